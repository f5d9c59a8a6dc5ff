#pragma once
// Opens every screen that a program's menu bar reaches, one after the other, for tests that hold a
// rule against all screens (a new screen joins by being wired into its menu).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <set>
#include <vector>

#include "common/ui/clickable_label.h"
#include "support/ui_events.h"

namespace kwtest {

inline void SettleScreens() { Settle(); }

inline std::set<QWidget*> OpenWindows() {
    std::set<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) open.insert(w);
    }
    return open;
}

// Runs `step` and calls `check` for every window it opened.
inline int CheckOpened(const std::function<void()>& step, const std::function<void(QWidget*)>& check) {
    const std::set<QWidget*> before = OpenWindows();
    step();
    SettleScreens();
    int opened = 0;
    for (QWidget* w : OpenWindows()) {
        if (before.count(w) == 0) {
            ++opened;
            check(w);
        }
    }
    return opened;
}

// The celestial fix's chain: from "Astro Fix " (Form1) with one sight to "Sight Entry" (Form2), with
// that sight entered to "Fix" (Form3), and from there to its "Plot" (Formplot); `check` sees each.
inline int OpenCelestialChain(QWidget* astroFix, const std::function<void(QWidget*)>& check) {
    if (astroFix->objectName() != "Form1" || astroFix->findChild<QPushButton*>("Command1") == nullptr) return 0;
    int opened = 0;
    QWidget* sightEntry = nullptr;
    opened += CheckOpened(
        [&] {
            astroFix->findChild<QLineEdit*>("inputnums")->setText("1");
            astroFix->findChild<QPushButton*>("Command1")->click();
        },
        [&](QWidget* w) {
            sightEntry = w;
            check(w);
        });
    if (sightEntry == nullptr || sightEntry->objectName() != "Form2") return opened;
    const std::pair<const char*, const char*> sight[] = {{"inputyear", "2024"}, {"inputmonth", "6"},
                                                        {"inputday", "21"},     {"inputhour", "12"},
                                                        {"inputsexd", "66"},    {"inputsexm", "30"}, {"inputheye", "3"}};
    for (const auto& [name, text] : sight) sightEntry->findChild<QLineEdit*>(name)->setText(text);
    if (auto* sun = sightEntry->findChild<QAbstractButton*>("picksun")) sun->click();
    QWidget* fix = nullptr;
    opened += CheckOpened([&] { sightEntry->findChild<QPushButton*>("computesight")->click(); },
                          [&](QWidget* w) {
                              fix = w;
                              check(w);
                          });
    // "Fix" opens the plot of its sights.
    if (fix == nullptr || fix->objectName() != "Form3") return opened;
    if (auto* plot = fix->findChild<QPushButton*>("Command2")) opened += CheckOpened([&] { plot->click(); }, check);
    return opened;
}

// The commands a user gives on a screen: its buttons, options and clickable labels, as they stand.
// Not given here: the return to the menu (it closes the screen), printing (it would reach a real
// printer), and the buttons of the celestial fix's chain, which move on to the next screen.
inline std::vector<QPointer<QWidget>> ScreenCommands(QWidget* screen) {
    const QStringList chain = {"Form1", "Form2", "Form3"};
    std::vector<QPointer<QWidget>> commands;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(screen) || w->objectName().isEmpty()) continue;
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->text().startsWith(QLatin1String("Return")) || chain.contains(screen->objectName())) continue;
            if (screen->objectName() == "Form25" && button->objectName() == "Command2") continue;
            commands.emplace_back(w);
        } else if (qobject_cast<QRadioButton*>(w) != nullptr || qobject_cast<kwui::ClickableLabel*>(w) != nullptr) {
            commands.emplace_back(w);
        }
    }
    return commands;
}

// Triggers every enabled entry of `bar` but the options and those captioned in `skip`, calls `check`
// for each window that opens (and for the windows the celestial chain opens from it), then closes them.
inline int ForEachMenuScreen(QMenuBar* bar, const QStringList& skip, const std::function<void(QWidget*)>& check) {
    int screens = 0;
    for (QAction* menu : bar->actions()) {
        if (menu->menu() == nullptr) continue;
        for (QAction* entry : menu->menu()->actions()) {
            const QString caption = QString(entry->text()).remove(u'&');
            if (entry->isSeparator() || !entry->isEnabled() || skip.contains(caption)) continue;
            // The options open no screen, and turned on they would stay on for the screens after.
            if (entry->objectName() == "mnuPrecise" || entry->objectName() == "mnuNight") continue;
            const std::set<QWidget*> before = OpenWindows();
            screens += CheckOpened([entry] { entry->trigger(); },
                                   [&](QWidget* w) {
                                       check(w);
                                       screens += OpenCelestialChain(w, check);
                                   });
            for (QWidget* w : OpenWindows()) {
                if (before.count(w) == 0) w->close();
            }
            SettleScreens();
        }
    }
    return screens;
}

}  // namespace kwtest
