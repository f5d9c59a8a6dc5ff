#pragma once
// A screen made by a widget test on its own, without its menu: shown, active, and deleted at the end
// unless it unloaded itself; its controls reached by name and used as a user uses them.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/ui_events.h"

namespace kwtest {

template <typename Screen>
struct ShownScreen {
    /// `made` (a new Screen unless given), shown and active. A field typed into hands the focus to
    /// `leaveTo` afterwards (the screen's command), as the click on the command that follows does.
    explicit ShownScreen(const char* leaveTo, Screen* made = new Screen) : screen(made), leaveTo_(leaveTo) {
        screen->show();
        screen->activateWindow();
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(screen);
        Settle();
    }
    ~ShownScreen() { delete screen.data(); }
    ShownScreen(const ShownScreen&) = delete;
    ShownScreen& operator=(const ShownScreen&) = delete;

    /// The control `name`; a test failure when there is none.
    template <typename W = QWidget>
    W* get(const char* name) const {
        W* w = screen->template findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) const { return get<QLabel>(name)->text(); }
    bool shown(const char* name) const { return get(name)->isVisibleTo(screen); }

    /// A click into the field (which empties it), the keys, then the focus to the command.
    void type(const char* field, const QString& text) const {
        auto* box = get<QLineEdit>(field);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, text);
        get<QPushButton>(leaveTo_)->setFocus(Qt::MouseFocusReason);
        Settle();
    }

    /// A click on a button, or on the indicator of a check box or option button (Click).
    void click(const char* name) const { Click(get<QAbstractButton>(name)); }

    QPointer<Screen> screen;

private:
    const char* leaveTo_;
};

}  // namespace kwtest
