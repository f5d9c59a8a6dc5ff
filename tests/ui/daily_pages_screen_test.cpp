// "Print Daily Pages" driven by real events: opened from the almanac menu, its fields read with a
// message for what is wrong with them, the pages saved as a PDF in the current folder on the paper
// chosen when there is no printer (the print dialog printed as it stands), and a long run cancelled
// from its progress dialog.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "skyledger/daily_pages_screen.h"
#include "skyledger/menu_window_screen.h"
#include "skyledger/print_device_qt.h"
#include "support/progress_cancel.h"
#include "support/feedback_recorder.h"
#include "support/output_folder.h"
#include "support/qt_print.h"
#include "support/scratch_dir.h"
#include "support/shown_screen.h"
#include "support/ui_events.h"

namespace {

namespace fs = std::filesystem;

using kwtest::ProgramFolder;

struct Form29 : kwtest::ShownScreen<skyledger::DailyPagesScreen> {
    Form29() : ShownScreen("Command2") {}
};

std::string Output(const std::string& command) { return kwtest::CommandOutput(command); }

bool NoPrinter() { return skyledger::DefaultPrinterName().empty(); }

TEST(DailyPagesScreen, OpensFromTheAlmanacMenu) {
    skyledger::MenuWindow menu;
    menu.show();
    kwtest::Settle();
    QAction* item = menu.findChild<QAction*>("printpages");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Print &Daily Pages");
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    kwtest::Settle();
    QPointer<QWidget> form;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "Form29" && w->isVisible()) form = w;
    }
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Print Daily Pages");
    QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());  // unloaded: the next opening starts afresh
}

TEST(DailyPagesScreen, WithoutAPrinterThePagesAreSavedAsAPdfOnThePaperChosen) {
    if (!NoPrinter()) GTEST_SKIP() << "this machine has a default printer";
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback;
    Form29 f;
    EXPECT_EQ(f.get<QLineEdit>("inputnd")->text(), "03");
    f.type("inputyear", "2025");
    f.type("inputmonth", "6");
    f.type("inputday", "20");
    f.type("inputnd", "4");
    f.click("picka4");
    f.click("Checkincrements");
    f.click("Command2");
    const fs::path pdf = fs::current_path() / "pages-2025-06-20-4d.pdf";
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.messages[0].toStdString(), "The daily pages were saved as " + pdf.string() + ".");
    EXPECT_EQ(feedback.icons[0], kwui::MessageIcon::Information);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string info = Output("pdfinfo '" + pdf.string() + "'");
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +34\n"));  // two pairs and the increments
    EXPECT_THAT(info, testing::ContainsRegex("Page size: +595 x 842 pts \\(A4\\)"));
    const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_THAT(text, testing::HasSubstr("Saturday 2025-06-21"));
    EXPECT_THAT(text, testing::HasSubstr("INCREMENTS AND CORRECTIONS: 58m, 59m"));
}

TEST(DailyPagesScreen, FieldsThatGiveNoRunAreSaidAndNothingIsSaved) {
    ProgramFolder dir;
    const std::set<std::string> before = dir.names();
    const struct {
        const char *year, *month, *day, *days, *message;
    } cases[] = {
        {"2025", "2", "29", "3", "The first day must be a date of the calendar from 1950-01-01 to 2049-12-31."},
        {"2025", "13", "1", "3", "The first day must be a date of the calendar from 1950-01-01 to 2049-12-31."},
        {"2025", "x", "1", "3", "The first day must be a date of the calendar from 1950-01-01 to 2049-12-31."},
        {"2025", "1", "1", "0", "The number of days must be a whole number from 1 to 9131 (the pages end by 2049-12-31)."},
        {"2025", "1", "1", "2.5", "The number of days must be a whole number from 1 to 9131 (the pages end by 2049-12-31)."},
        {"2049", "12", "30", "3", "The number of days must be a whole number from 1 to 2 (the pages end by 2049-12-31)."},
    };
    for (const auto& c : cases) {
        kwtest::FeedbackRecorder feedback;
        Form29 f;
        f.type("inputyear", c.year);
        f.type("inputmonth", c.month);
        f.type("inputday", c.day);
        f.type("inputnd", c.days);
        f.click("Command2");
        ASSERT_EQ(feedback.messages.size(), 1) << c.month << " " << c.day << " " << c.days;
        EXPECT_EQ(feedback.messages[0].toStdString(), c.message);
        EXPECT_EQ(feedback.icons[0], kwui::MessageIcon::Exclamation);
    }
    EXPECT_EQ(dir.names(), before);
}

// The year field takes the years of the source chosen; the date is judged at printing.
TEST(DailyPagesScreen, PreciseEphemerisTakesItsOwnYears) {
    if (!NoPrinter()) GTEST_SKIP() << "this machine has a default printer";
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback;
    Form29 f;
    f.type("inputyear", "1920");
    EXPECT_EQ(f.get<QLineEdit>("inputyear")->text(), "1920");  // no year message on leaving it
    f.type("inputmonth", "6");
    f.type("inputday", "20");
    f.type("inputnd", "1");
    f.click("Command2");
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.messages[0].toStdString(),
              "The first day must be a date of the calendar from 1950-01-01 to 2049-12-31.");
    f.click("pickprecise");
    f.click("Command2");
    ASSERT_EQ(feedback.messages.size(), 2);
    const fs::path pdf = fs::current_path() / "pages-1920-06-20-1d.pdf";
    EXPECT_EQ(feedback.messages[1].toStdString(), "The daily pages were saved as " + pdf.string() + ".");
    const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_THAT(text, testing::HasSubstr("Sunday 1920-06-20"));
    EXPECT_THAT(text, testing::HasSubstr("Positions of the precise ephemeris."));
    EXPECT_THAT(text, testing::ContainsRegex("VENUS -[34]\\.[0-9]"));
}

TEST(DailyPagesScreen, LongRunShowsItsProgressAndCancelSavesNothing) {
    if (!NoPrinter()) GTEST_SKIP() << "this machine has a default printer";
    ProgramFolder dir;
    const std::set<std::string> before = dir.names();
    kwtest::FeedbackRecorder feedback;
    Form29 f;
    // Twenty years: well over a second, whatever the machine (the run is cancelled at its start).
    f.type("inputyear", "2025");
    f.type("inputnd", "7300");
    {
        const kwtest::CancelProgressWhenShown user(f.screen, "printprogress");
        f.click("Command2");
        EXPECT_TRUE(user.shown());
    }
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
    // Nothing of the run is left behind: no temporary file either.
    EXPECT_EQ(dir.names(), before);
}

}  // namespace
