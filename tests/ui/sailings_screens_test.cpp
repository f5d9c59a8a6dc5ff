// The sailings screens, driven by real mouse and key events, for what their scenario scripts cannot
// show: the captions, a voyage tick while a message box waits for the user, where the focus goes,
// and the window fitting whichever controls a choice shows.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "common/core/clock.h"
#include "common/core/dates.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"
#include "keelwright/sailings/dead_reckoning_screen.h"
#include "keelwright/sailings/great_circle_screen.h"
#include "keelwright/shell/main_window_screen.h"
#include "support/scratch_dir.h"
#include "support/screens.h"
#include "support/ui_events.h"

namespace {

using kwtest::Activate;
using kwtest::Child;
using kwtest::Click;
using kwtest::ExpectAllInside;
using kwtest::Settle;
using kwtest::TextOf;
using kwtest::Type;

// The computer clock fixed at an instant that the test moves on.
struct FixedClock {
    std::shared_ptr<double> now = std::make_shared<double>(kw::DateSerial(2026, 6, 15) + kw::TimeSerial(8, 0, 0));
    FixedClock() {
        auto at = now;
        kw::SetClockSource([at] { return *at; });
    }
    ~FixedClock() { kw::SetClockSource({}); }
    void advanceSeconds(double s) const { *now += s / 86400; }
};

struct SailingsScreens : ::testing::Test {
    kwtest::ScratchDir dir;  // no tzone.dat: no clock error
    FixedClock clock;
    QStringList messages;

    void SetUp() override {
        kwui::SetFeedbackSink({[this](kwui::MessageIcon, const QString&, const QString& text) { messages.push_back(text); },
                               [] {}, {}, {}, {}});
    }
    void TearDown() override {
        kwui::SetFeedbackSink({});
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) w->close();
        }
        Settle();
    }
};

// A text that reads as 0 is marked while it stands ("abc" as an intermediate longitude gives the
// crossing of Greenwich, as the rule says): a warning frame and the tooltip "read as 0"; the
// computation is that of 0, and a number typed over it takes the mark away.
TEST_F(SailingsScreens, ATextThatDoesNotReadAsItLooksIsMarkedAndReadAsBefore) {
    keelwright::MainWindow window;
    window.show();
    window.menuEntry({"The Sailings", "Great Circle Sailing"})->trigger();
    Settle();
    QWidget* screen = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == "Form6") screen = w;
    }
    ASSERT_NE(screen, nullptr);
    for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"inputlatsd", "50"}, {"inputlonsd", "5"}, {"inputlatdd", "40"}, {"inputlondd", "20"}}) {
        Type(screen, field, text);
    }
    Click(Child<QCheckBox>(screen, "ceastd"));
    auto* longitude = Child<kwui::EntryBox>(screen, "inputlondi");
    const struct {
        const char* typed;
        bool marked;
        const char* tooltip;
    } cases[] = {{"0", false, ""}, {"abc", true, "read as 0"}, {"4o", true, "read as 4"}, {"\b", false, ""}};
    QStringList latitudes;
    for (const auto& c : cases) {
        Type(screen, "inputlondi", c.typed);
        Click(Child<QPushButton>(screen, "Command3"));
        EXPECT_EQ(longitude->showsReadWarning(), c.marked) << c.typed;
        EXPECT_EQ(longitude->toolTip(), c.tooltip) << c.typed;
        // The frame is drawn on the box: its border pixels take the warning colour.
        const QImage picture = longitude->grab().toImage();
        EXPECT_EQ(picture.pixelColor(1, picture.height() / 2) == kwui::kReadWarningColour, c.marked) << c.typed;
        latitudes << TextOf(screen, "answerlatid") + " " + TextOf(screen, "answerlatim");
    }
    EXPECT_EQ(latitudes[1], latitudes[0]);  // "abc" is the crossing of Greenwich
    EXPECT_EQ(latitudes[3], latitudes[0]);
    EXPECT_NE(latitudes[2], latitudes[0]);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// A tick that fails stops the run before its message shows: while the box waits for the user, the
// next ticks do not bring the message again, and the screen says the timer has stopped.
TEST_F(SailingsScreens, AFailingTickShowsItsMessageOnceWhileTheBoxIsOpen) {
    QWidget* screen = keelwright::OpenDeadReckoning();
    Settle();
    Type(screen, "inputlatsd", "89");
    Type(screen, "inputlatsm", "59.9");
    Type(screen, "inputspeed", "60");
    Click(Child(screen, "Command3"));
    clock.advanceSeconds(1);
    QTest::qWait(1200);
    EXPECT_EQ(TextOf(screen, "answerlatm"), "59.9");

    // A message box waits for the user: while it is open the event loop runs on, timers included.
    QString stateWhileOpen;
    kwui::SetFeedbackSink({[&](kwui::MessageIcon, const QString&, const QString& text) {
                               messages.push_back(text);
                               stateWhileOpen = TextOf(screen, "voyagestate");
                               QTest::qWait(2500);
                           },
                           [] {},
                           {},
                           {},
                           {}});
    clock.advanceSeconds(20);  // 0.33 miles north of the start: beyond the pole
    QTest::qWait(1200);
    Settle();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), kwui::kComputationErrorText + "\nLogarithm of a non-positive number.");
    EXPECT_EQ(stateWhileOpen, "Voyage timer stopped by the error");
    QTest::qWait(1200);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(TextOf(screen, "answerlatm"), "59.9");
}

// "Resume" starts the leg and puts the focus on "Start Voyage Now", so Enter starts it again.
TEST_F(SailingsScreens, ResumeGivesTheFocusToStartVoyageNow) {
    QWidget* screen = keelwright::OpenDeadReckoning();
    Settle();
    Type(screen, "inputlatsd", "10");
    Type(screen, "inputspeed", "6");
    Click(Child(screen, "Label12"));
    EXPECT_EQ(QApplication::focusWidget(), Child(screen, "Command3"));
    EXPECT_EQ(TextOf(screen, "stime"), "08:00:00");
    EXPECT_EQ(TextOf(screen, "inputspeed"), "6");
    clock.advanceSeconds(600);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(TextOf(screen, "stime"), "08:10:00");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// The window fits whichever controls a choice shows: the distance in place of the voyage, and the
// composite sailing once a route offers it.
TEST_F(SailingsScreens, ChoicesKeepEveryControlInsideTheWindow) {
    QWidget* dr = keelwright::OpenDeadReckoning();
    Settle();
    ExpectAllInside(dr);
    Click(Child(dr, "Odmg"));
    EXPECT_TRUE(Child(dr, "inputdmg")->isVisible());
    EXPECT_FALSE(Child(dr, "sdate")->isVisible());
    ExpectAllInside(dr);
    Click(Child(dr, "Ost"));
    Click(Child(dr, "Command3"));
    EXPECT_TRUE(Child(dr, "inputdmg")->isVisible());
    EXPECT_TRUE(Child(dr, "sdate")->isVisible());
    ExpectAllInside(dr);
    Click(Child(dr, "Command4"));

    QWidget* gc = keelwright::OpenGreatCircle();
    Settle();
    const int heightBefore = gc->height();
    Type(gc, "inputlatsd", "35");
    Type(gc, "inputlonsd", "139");
    Click(Child(gc, "Ceasts"));
    Type(gc, "inputlatdd", "37");
    Type(gc, "inputlondd", "122");
    Click(Child(gc, "Command1"));
    ASSERT_TRUE(Child(gc, "clon2d")->isVisible());
    EXPECT_EQ(gc->height(), heightBefore);  // laid out for the composite rows from the start
    ExpectAllInside(gc);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

}  // namespace
