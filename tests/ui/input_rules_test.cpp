// The input rules of the screen kit, held against every screen that the two programs' menus open:
// ordinary habits (clicking the chosen option again, tabbing through fields and hemisphere boxes)
// never change a value. A screen joins this sweep by being wired into its menu.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/ui/entry_box.h"
#include "common/ui/exclusive_checks.h"
#include "common/ui/hemisphere_pair.h"
#include "common/ui/option_group.h"
#include "keelwright/shell/main_window_screen.h"
#include "skyledger/menu_window_screen.h"
#include "support/feedback_recorder.h"
#include "support/menu_screens.h"
#include "support/scratch_dir.h"
#include "support/ui_events.h"

namespace {

using kwtest::Activate;
using kwtest::Click;
using kwtest::Settle;


void TabThrough(QWidget* w) {
    Activate(w);
    w->setFocus(Qt::TabFocusReason);
    Settle();
    QTest::keyClick(w, Qt::Key_Tab);
    Settle();
}

bool Usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

std::string Name(const QObject* o) { return o->objectName().toStdString(); }

// Every option set: clicking the chosen option keeps it, clicking another chooses it, and no other
// set of the screen changes.
void CheckOptionGroups(QWidget* screen) {
    const QList<kwui::OptionGroup*> groups = screen->findChildren<kwui::OptionGroup*>();
    for (kwui::OptionGroup* group : groups) {
        for (int i = 0; i < group->size(); ++i) {
            if (!Usable(group->option(i))) continue;
            std::vector<int> others;
            for (kwui::OptionGroup* g : groups) others.push_back(g == group ? -1 : g->chosen());
            const int before = group->chosen();
            Click(group->option(before >= 0 ? before : i));  // the chosen one, clicked again
            if (before >= 0) {
                EXPECT_EQ(group->chosen(), before) << Name(screen) << "." << Name(group->option(before));
            }
            Click(group->option(i));
            EXPECT_EQ(group->chosen(), i) << Name(screen) << "." << Name(group->option(i));
            for (int g = 0; g < groups.size(); ++g) {
                if (groups[g] != group) {
                    EXPECT_EQ(groups[g]->chosen(), others[static_cast<std::size_t>(g)])
                        << Name(screen) << ": choosing " << Name(group->option(i)) << " changed another set";
                }
            }
        }
    }
}

// Every input pair: Tab through both boxes changes nothing; a click chooses, a second click keeps.
void CheckHemispherePairs(QWidget* screen) {
    for (kwui::HemispherePair* pair : screen->findChildren<kwui::HemispherePair*>()) {
        if (!Usable(pair->positive()) || !Usable(pair->negative())) continue;
        const std::string name = Name(screen) + "." + Name(pair->positive());
        const bool before = pair->isNegative();
        TabThrough(pair->positive());
        TabThrough(pair->negative());
        EXPECT_EQ(pair->isNegative(), before) << name << ": tabbing through changed the pair";
        for (const bool negative : {true, true, false, false}) {
            Click(negative ? pair->negative() : pair->positive());
            EXPECT_EQ(pair->isNegative(), negative) << name;
            EXPECT_NE(pair->positive()->isChecked(), pair->negative()->isChecked()) << name;
        }
        pair->setNegative(before);
    }
}

// Every set of check boxes of which at most one is checked: Tab through changes nothing; a click
// on an unchecked box checks it and unchecks the one checked, a second click leaves none checked.
void CheckExclusiveChecks(QWidget* screen) {
    for (kwui::ExclusiveChecks* set : screen->findChildren<kwui::ExclusiveChecks*>()) {
        const int before = set->checked();
        for (int i = 0; i < set->size(); ++i) {
            if (Usable(set->box(i))) TabThrough(set->box(i));
        }
        EXPECT_EQ(set->checked(), before) << Name(screen) << "." << Name(set->box(0)) << ": tabbing through changed it";
        for (int i = 0; i < set->size(); ++i) {
            if (!Usable(set->box(i))) continue;
            set->check(set->size() > 1 ? (i + 1) % set->size() : -1);  // another box checked
            Click(set->box(i));
            EXPECT_EQ(set->checked(), i) << Name(screen) << "." << Name(set->box(i));
            for (int k = 0; k < set->size(); ++k) {
                if (k != i) {
                    EXPECT_FALSE(set->box(k)->isChecked()) << Name(screen) << "." << Name(set->box(k));
                }
            }
            Click(set->box(i));
            EXPECT_EQ(set->checked(), -1) << Name(screen) << "." << Name(set->box(i));
        }
        set->check(before);
    }
}

// Every entry box: passed through with Tab it keeps its text; typed again and left, it holds what
// was typed.
void CheckEntryBoxes(QWidget* screen, const kwtest::FeedbackRecorder& feedback) {
    for (kwui::EntryBox* box : screen->findChildren<kwui::EntryBox*>()) {
        if (!Usable(box) || box->isReadOnly()) continue;
        // Tab has just entered this box (and emptied it); leave it first to see its text.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        Settle();
        const QString before = box->text();
        const int heard = feedback.beeps + static_cast<int>(feedback.messages.size());
        TabThrough(box);
        // A field whose own check refuses its text (an empty year) may act; any other keeps it.
        if (feedback.beeps + feedback.messages.size() == heard) {
            EXPECT_EQ(box->text(), before) << Name(screen) << "." << Name(box) << ": tabbing through changed it";
        }
        if (before.isEmpty()) continue;
        Activate(box);
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // a box that keeps its text: replace it
        QTest::keyClicks(box, before);
        QTest::keyClick(box, Qt::Key_Tab);
        Settle();
        EXPECT_EQ(box->text(), before) << Name(screen) << "." << Name(box);
    }
}

// Messages and beeps are recorded for the whole sweep: no message box may wait for a user.
const kwtest::FeedbackRecorder* g_feedback = nullptr;

void CheckScreen(QWidget* screen) {
    SCOPED_TRACE(Name(screen));
    CheckOptionGroups(screen);
    CheckHemispherePairs(screen);
    CheckExclusiveChecks(screen);
    CheckEntryBoxes(screen, *g_feedback);
}

TEST(InputRules, HoldOnEveryKeelwrightScreen) {
    // The sweep's Enter in every box enters sights into the sight book: in a folder of its own, not
    // the program directory.
    const kwtest::ProgramFolder folder;
    kwtest::FeedbackRecorder feedback;
    g_feedback = &feedback;
    keelwright::MainWindow window;
    window.show();
    Settle();
    const int screens =
        kwtest::ForEachMenuScreen(window.menuBar(), {"Exit Program", "About the program", "Almanac"}, CheckScreen);
    EXPECT_GE(screens, 5);
    window.close();
    Settle();
}

TEST(InputRules, HoldOnEverySkyledgerScreen) {
    const kwtest::ProgramFolder folder;
    kwtest::FeedbackRecorder feedback;
    g_feedback = &feedback;
    skyledger::MenuWindow menu;
    menu.show();
    Settle();
    const int screens = kwtest::ForEachMenuScreen(menu.menuBar(), {"Exit", "About the Program"}, CheckScreen);
    EXPECT_GE(screens, 1);
    menu.close();
    Settle();
}

}  // namespace
