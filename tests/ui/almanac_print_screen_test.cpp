// "Print Hourly GHA and DEC  (SHA for stars)" driven by real events: without a printer the print
// dialog, printed as it stands (print_dialog_test.cpp drives it), writes a PDF document in the current
// folder, named after the run; a long run can be cancelled from its
// progress dialog; values that could not be computed print as dashes and are said.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "skyledger/almanac_print.h"
#include "skyledger/almanac_print_screen.h"
#include "skyledger/print_device_qt.h"
#include "support/progress_cancel.h"
#include "support/extracted_text.h"
#include "support/feedback_recorder.h"
#include "support/qt_print.h"
#include "support/output_folder.h"
#include "support/scratch_dir.h"
#include "support/shown_screen.h"

namespace {

namespace fs = std::filesystem;

using kwtest::ProgramFolder;

struct Form25 : kwtest::ShownScreen<skyledger::AlmanacPrintScreen> {
    Form25() : ShownScreen("Command2") {}
    void print() const { click("Command2"); }
};

std::string Output(const std::string& command) { return kwtest::CommandOutput(command); }

using kwtest::Squeezed;


bool NoPrinter() { return skyledger::DefaultPrinterName().empty(); }

TEST(AlmanacPrintScreen, FontListIsTheDevicesWithTheFixedPitchFamilyChosen) {
    Form25 f;
    auto* list = f.get<QListWidget>("fontlist");
    const std::vector<std::string> fonts = skyledger::OfferedFontNames();
    ASSERT_EQ(list->count(), static_cast<int>(fonts.size()));
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->item(i)->text().toStdString(), fonts[i]);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text().toStdString(), skyledger::FixedPitchFontFamily());
}

TEST(AlmanacPrintScreen, WithoutAPrinterTheRunIsSavedAsAPdfInTheCurrentFolder) {
    if (!NoPrinter()) GTEST_SKIP() << "this machine has a default printer";
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback;
    Form25 f;
    f.type("inputyear", "2025");
    f.type("inputmonth", "6");
    f.type("inputday", "1");
    f.type("inputnd", "2");
    f.print();
    const fs::path pdf = fs::current_path() / "almanac-2025-06-01-2d.pdf";
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.messages[0].toStdString(), "The almanac was saved as " + pdf.string() + ".");
    EXPECT_EQ(feedback.icons[0], kwui::MessageIcon::Information);
    ASSERT_TRUE(fs::exists(pdf));

    // The document holds the lines of the screen's run, from "Day 1 =  2025 / 6 / 1 " on.
    std::string text;
    auto device = skyledger::OpenTextDocument([&text](const skyledger::TextPages& pages) {
        for (const auto& page : pages)
            for (const auto& line : page) text += line + "\n";
    });
    ASSERT_EQ(skyledger::PrintAlmanac(f.screen->choices(), *device).ending, skyledger::AlmanacPrintResult::Ending::Printed);
    const std::vector<std::string> expected = kwtest::SqueezedLines(text);
    EXPECT_EQ(expected.front(), "Day 1 = 2025 / 6 / 1");
    EXPECT_EQ(kwtest::SqueezedLines(Output("pdftotext -layout '" + pdf.string() + "' -")), expected);
}

TEST(AlmanacPrintScreen, TooLargeAFontSaysSoAndSavesNothing) {
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback;
    Form25 f;
    f.type("inputfontsize", "40");
    f.print();
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.messages[0].toStdString(), skyledger::kLineTooLongMessage);
    EXPECT_FALSE(fs::exists("almanac-2000-01-01-3d.pdf"));
}

TEST(AlmanacPrintScreen, LongRunShowsItsProgressAndCancelSavesNothing) {
    if (!NoPrinter()) GTEST_SKIP() << "this machine has a default printer";
    ProgramFolder dir;
    const std::set<std::string> before = dir.names();
    kwtest::FeedbackRecorder feedback;
    Form25 f;
    // Ten years: well over a second, whatever the machine (the run is cancelled at its start).
    f.type("inputyear", "2024");
    f.type("inputnd", "3653");
    QTest::mouseClick(f.get<QCheckBox>("Checkallstars"), Qt::LeftButton);
    {
        const kwtest::CancelProgressWhenShown user(f.screen, "printprogress");
        f.print();
        EXPECT_TRUE(user.shown());
    }
    EXPECT_FALSE(fs::exists("almanac-2024-01-01-3653d.pdf"));
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
    // Nothing of the run is left behind: no temporary file either.
    EXPECT_EQ(dir.names(), before);
}

// Jupiter's and Saturn's tables end within 4 January 2050: their columns print dashes from the
// first hour past them, the values before stay, and the message says which bodies from when.
TEST(AlmanacPrintScreen, ValuesThatCouldNotBeComputedAreDashesAndSaidInWords) {
    if (!NoPrinter()) GTEST_SKIP() << "this machine has a default printer";
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback;
    Form25 f;
    f.type("inputyear", "2049");
    f.type("inputmonth", "12");
    f.type("inputday", "30");
    f.type("inputnd", "10");
    f.print();
    ASSERT_EQ(feedback.messages.size(), 1);
    const fs::path pdf = fs::current_path() / "almanac-2049-12-30-10d.pdf";
    EXPECT_EQ(feedback.messages[0].toStdString(),
              "The almanac was saved as " + pdf.string() +
                  ".\nJupiter and Saturn are tabulated to 2050 January 4: their columns are blank from 2050 "
                  "January 5.");
    EXPECT_EQ(feedback.icons[0], kwui::MessageIcon::Exclamation);

    // In the document: day 6 (4 January 2050) to its last hour with values, day 7 dashes from 0 h.
    const std::vector<std::string> lines = kwtest::SqueezedLines(Output("pdftotext -layout '" + pdf.string() + "' -"));
    const auto day = [&](const std::string& head) {
        return std::find(lines.begin(), lines.end(), head) - lines.begin();
    };
    const std::ptrdiff_t day6 = day("Day 6"), day7 = day("Day 7");
    ASSERT_LT(day7, static_cast<std::ptrdiff_t>(lines.size()));
    const std::string blank = "--- --.- --- --.- --- --.- --- --.-";
    const std::string lastWithValues = lines.at(day6 + 2 + 23);
    EXPECT_EQ(lastWithValues.rfind("23 ", 0), 0u) << lastWithValues;
    EXPECT_EQ(lastWithValues.find("--"), std::string::npos) << lastWithValues;
    for (int hour = 0; hour < 24; ++hour) {
        const std::string line = lines.at(day7 + 2 + hour);
        EXPECT_EQ(line.rfind(std::to_string(hour) + " ", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - blank.size()), blank) << line;
        EXPECT_EQ(line.find("--"), line.size() - blank.size()) << line;  // only the outer planets
    }
}

}  // namespace
