// Each entry of keelwright's menu opens its screen, one form of that name with its caption, blanks
// included.

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "keelwright/shell/main_window_screen.h"
#include "support/feedback_recorder.h"
#include "support/scratch_dir.h"
#include "support/screens.h"

namespace {

TEST(MenuEntries, EachOpensItsScreenWithItsCaption) {
    const kwtest::ScratchDir dir;  // no tzone.dat, no dev.dat
    kwtest::FeedbackRecorder feedback;
    keelwright::MainWindow window;
    window.show();
    kwtest::Settle();
    const struct {
        QStringList entry;
        const char* form;
        const char* caption;
    } cases[] = {
        {{"The Sailings", "Mercator Sailing1 (Course and Distance)"}, "form4",
         "Mercator Sailing  Course,  Distance , Time, and ETA"},
        {{"The Sailings", "Mercator Sailing2 (Dead Reckoning)"}, "Form5",
         "Mercator Sailing              Dead Reckoning Position"},
        {{"The Sailings", "Great Circle Sailing"}, "Form6", "Great Circle Sailing"},
        {{"The Sailings", "Sailing in a Current"}, "Form8", "Current Sailing"},
        {{"Coastal Navigation", "Compass Fix (Simultaneous Sights)"}, "Form9", "Fix from Compass Bearings"},
        {{"Coastal Navigation", "Compass Fix (Running Fix)"}, "Form9", "Fix from Compass Bearings"},
        {{"Coastal Navigation", "Course Made Good (3 Compass Sights)"}, "Form12", "CMG from Three Compass Bearings "},
        {{"Coastal Navigation", "Distance Off (Vertical Angle)"}, "Form11", "Distance by Vertical Angle"},
        {{"Coastal Navigation", "Distance Off (Horizontal Angle)"}, "Form14",
         "Distance Off an Object and Time of Nearest Approach"},
        {{"Miscellaneous", "Compass Deviation and Courses"}, "Form16", "Compass Deviation and True Bearings"},
    };
    for (const auto& c : cases) {
        QAction* entry = window.menuEntry(c.entry);
        ASSERT_NE(entry, nullptr) << c.form;
        ASSERT_TRUE(entry->isEnabled()) << c.form;
        entry->trigger();
        kwtest::Settle();
        QWidget* opened = kwtest::Form(c.form);
        ASSERT_NE(opened, nullptr) << c.form;
        EXPECT_EQ(opened->windowTitle(), c.caption);
        opened->close();
        kwtest::Settle();
    }
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
}

}  // namespace
