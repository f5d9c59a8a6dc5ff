// The compass deviation and coastal screens, driven by real mouse and key events, for what their
// scenario scripts cannot show: the icon of a file's message, boxes that take no input, and how
// the controls of one mode take the place of the other's.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "common/ui/error_trap.h"
#include "keelwright/coastal/compass_fix_screen.h"
#include "keelwright/coastal/course_made_good_screen.h"
#include "keelwright/shell/main_window_screen.h"
#include "keelwright/utilities/deviation_screen.h"
#include "support/feedback_recorder.h"
#include "support/scratch_dir.h"
#include "support/screens.h"
#include "support/ui_events.h"

namespace {

using kwtest::Activate;
using kwtest::Child;
using kwtest::Click;
using kwtest::ExpectAllInside;
using kwtest::Settle;
using kwtest::Type;

int Top(QWidget* screen, const char* name) { return Child(screen, name)->mapTo(screen, QPoint(0, 0)).y(); }

struct CoastalScreens : ::testing::Test {
    kwtest::ScratchDir dir;
    kwtest::FeedbackRecorder feedback;
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) w->close();
        }
        Settle();
    }
};

// A dev.dat that cannot be used is the file's own message with an exclamation, not the error trap's
// text, on each of the three screens that read it and when a swing cannot be saved.
TEST_F(CoastalScreens, DeviationFileProblemIsItsOwnMessage) {
    QWidget* fix = keelwright::OpenCompassFix(keelwright::CompassFixMode::Simultaneous);
    Settle();
    Click(Child(fix, "Command3"));
    QWidget* cmg = keelwright::OpenCourseMadeGood();
    Settle();
    Click(Child(cmg, "Command3"));
    QWidget* deviation = keelwright::OpenCompassDeviation();
    Settle();
    Type(deviation, "inputcourse", "090");
    Click(Child(deviation, "Command5"));
    ASSERT_EQ(feedback.messages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(feedback.icons[static_cast<std::size_t>(i)], kwui::MessageIcon::Exclamation);
        EXPECT_EQ(feedback.messages[i],
                  "dev.dat was not found: swing the ship and save the deviation coefficients first.");
    }

    std::filesystem::create_directory(dir.path() / "dev.dat");
    Click(Child(deviation, "Option1"));
    Type(deviation, "inpute", "2");
    Click(Child(deviation, "Command1"));
    ASSERT_EQ(feedback.messages.size(), 4);
    EXPECT_EQ(feedback.icons.back(), kwui::MessageIcon::Exclamation);
    EXPECT_TRUE(feedback.messages.back().startsWith("The deviation coefficients were not saved"));
    EXPECT_FALSE(feedback.messages.back().contains(kwui::kComputationErrorText));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "dev.dat"));
}

// The answer's hemisphere boxes show what the program found: a click, Space or Tab never reaches
// them, while the input pairs beside them still answer a click.
TEST_F(CoastalScreens, AnswerBoxesTakeNoInput) {
    QWidget* fix = keelwright::OpenCompassFix(keelwright::CompassFixMode::Simultaneous);
    Settle();
    auto* north = Child<QCheckBox>(fix, "Canswern");
    auto* south = Child<QCheckBox>(fix, "Canswers");
    Click(north);
    Click(south);
    QTest::keyClick(south, Qt::Key_Space);
    Settle();
    EXPECT_FALSE(north->isChecked());
    EXPECT_FALSE(south->isChecked());

    // Tab from the first field to the last command never stops on an answer box.
    Click(Child(fix, "inputhead"));
    for (int i = 0; i < 60; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_FALSE(focused->objectName().startsWith("Canswer")) << focused->objectName().toStdString();
        QTest::keyClick(focused, Qt::Key_Tab);
        Settle();
    }

    QWidget* deviation = keelwright::OpenCompassDeviation();
    Settle();
    auto* west = Child<QCheckBox>(deviation, "Cwest");
    auto* east = Child<QCheckBox>(deviation, "Ceast");
    Click(east);
    Click(west);
    EXPECT_FALSE(west->isChecked());
    EXPECT_FALSE(east->isChecked());
    Click(Child(deviation, "Cvare"));
    EXPECT_TRUE(Child<QCheckBox>(deviation, "Cvare")->isChecked());
}

// The fields of one mode take the place of the other's: the rows close up, and the window fits
// whichever mode is shown.
TEST_F(CoastalScreens, ModesShareOnePlace) {
    QWidget* fix = keelwright::OpenCompassFix(keelwright::CompassFixMode::Running);
    Settle();
    const int rowStep = Top(fix, "Labellonf") - Top(fix, "Labellatf");
    EXPECT_EQ(Top(fix, "Labelcbf") - Top(fix, "Labellonf"), rowStep) << "a gap where the second object was";
    ExpectAllInside(fix);
    keelwright::OpenCompassFix(keelwright::CompassFixMode::Simultaneous);
    Settle();
    EXPECT_EQ(Top(fix, "Labelcbs") - Top(fix, "Labelcbf"), rowStep) << "a gap where Time 1 was";
    ExpectAllInside(fix);

    // "Return to Menu" follows the last command of whichever mode is shown, at the same distance.
    QWidget* deviation = keelwright::OpenCompassDeviation();
    Settle();
    const auto gapAbove = [deviation](const char* last) {
        QWidget* w = Child(deviation, last);
        return Top(deviation, "Command3") - (w->mapTo(deviation, QPoint(0, 0)).y() + w->height());
    };
    const int courseGap = gapAbove("Command2");
    ExpectAllInside(deviation);
    Click(Child(deviation, "Option1"));
    EXPECT_EQ(gapAbove("Command1"), courseGap);
    EXPECT_LT(Top(deviation, "Labelhead"), Top(deviation, "Labeln"));
    ExpectAllInside(deviation);
    Click(Child(deviation, "Option2"));
    EXPECT_EQ(gapAbove("Command2"), courseGap);
    ExpectAllInside(deviation);
}

}  // namespace
