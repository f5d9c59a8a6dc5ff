// The printed almanac as a PDF document: its text read back with pdftotext, its measures in inches,
// and a failed or cancelled write that leaves the old file alone.

#include <QFontDatabase>
#include <QFontInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "skyledger/almanac_print.h"
#include "support/extracted_text.h"
#include "support/output_folder.h"
#include "skyledger/print_device_qt.h"
#include "skyledger/print_device_recording.h"

namespace {

namespace fs = std::filesystem;
using skyledger::AlmanacChoices;
using Ending = skyledger::AlmanacPrintResult::Ending;

// Runs of blanks as one blank, none at the ends: how a text extractor's spacing is compared.
using kwtest::Squeezed;

AlmanacChoices OneDay() {
    AlmanacChoices c;
    c.year = "2000";
    c.month = "01";
    c.day = "01";
    c.days = "1";
    c.fontName = skyledger::FixedPitchFontFamily();
    return c;
}

TEST(AlmanacPdf, DocumentTextHoldsTheFirstDaysLines) {
    kwtest::OutputFolder out("kwpdf");
    const fs::path pdf = out.path / "almanac-2000-01-01-1d.pdf";
    auto device = skyledger::OpenPdfDocument(pdf.string());
    const auto result = skyledger::PrintAlmanac(OneDay(), *device);
    ASSERT_EQ(result.ending, Ending::Printed) << result.message;
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(kwtest::ReadFile(pdf).substr(0, 5), "%PDF-");

    int status = -1;
    const std::string text = kwtest::CommandOutput("pdftotext -layout '" + pdf.string() + "' - 2>&1", &status);
    ASSERT_EQ(status, 0) << "pdftotext (poppler-utils) failed: " << text;
    std::vector<std::string> extracted;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!Squeezed(line).empty()) extracted.push_back(Squeezed(line));
    }

    // The same run through the recording device gives the lines the document must hold.
    skyledger::RecordingPrintDevice recording;
    ASSERT_EQ(skyledger::PrintAlmanac(OneDay(), recording).ending, Ending::Printed);
    const auto& firstPage = recording.pages().at(0);
    ASSERT_EQ(firstPage.size(), 31u);
    std::vector<std::string> expected;
    for (const std::string& line : firstPage) {
        if (!Squeezed(line).empty()) expected.push_back(Squeezed(line));
    }
    ASSERT_GE(extracted.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(extracted.begin(), extracted.begin() + expected.size()), expected);
    EXPECT_EQ(extracted.front(), "Day 1 = 2000 / 1 / 1");

    const std::string info = kwtest::CommandOutput("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +2\n"));
    EXPECT_THAT(info, testing::ContainsRegex("Page size: +612 x 792 pts"));  // Letter
}

// DejaVu Sans Mono advances 1233/2048 of the size a character and its lines are 2384/2048 high
// (within half a percent: the size is held in whole pixels of the 1200 dpi document).
TEST(AlmanacPdf, MeasuresInInches) {
    kwtest::OutputFolder out("kwpdf");
    auto device = skyledger::OpenPdfDocument((out.path / "m.pdf").string());
    device->setFontName("DejaVu Sans Mono");
    device->setFontSize(7);
    device->setInchCoordinates(-0.5, -0.5);
    const std::string header = skyledger::AlmanacHeader(AlmanacChoices{});
    EXPECT_NEAR(device->textWidth(header), 126 * 1233.0 / 2048 * 7 / 72, 0.005 * 7.375);
    EXPECT_NEAR(device->textHeight(header), 2384.0 / 2048 * 7 / 72, 0.005 * 0.113);
    device->setFontSize(72);
    EXPECT_GE(device->textWidth(header), 8);
    device->abortDocument();
    EXPECT_FALSE(fs::exists(out.path / "m.pdf"));
}

TEST(AlmanacPdf, FailedWriteSaysSoAndDamagesNothing) {
    kwtest::OutputFolder out("kwpdf");
    // The target is a folder: the rename over it fails.
    const fs::path folder = out.path / "taken.pdf";
    fs::create_directory(folder);
    std::ofstream(folder / "keep.txt") << "kept";
    auto device = skyledger::OpenPdfDocument(folder.string());
    auto result = skyledger::PrintAlmanac(OneDay(), *device);
    EXPECT_EQ(result.ending, Ending::DeviceFailed);
    EXPECT_THAT(result.message, testing::HasSubstr(folder.string()));
    EXPECT_EQ(kwtest::ReadFile(folder / "keep.txt"), "kept");

    // No such folder.
    const fs::path nowhere = out.path / "missing" / "a.pdf";
    device = skyledger::OpenPdfDocument(nowhere.string());
    result = skyledger::PrintAlmanac(OneDay(), *device);
    EXPECT_EQ(result.ending, Ending::DeviceFailed);
    EXPECT_THAT(result.message, testing::HasSubstr(nowhere.string()));
    EXPECT_FALSE(fs::exists(out.path / "missing"));

    // Only the folder made above is left: no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(out.path), fs::directory_iterator()), 1);
}

TEST(AlmanacPdf, CancelledOrRefusedRunLeavesTheOldFileAndACompleteOneReplacesIt) {
    kwtest::OutputFolder out("kwpdf");
    const fs::path pdf = out.path / "a.pdf";
    std::ofstream(pdf) << "old almanac";

    auto device = skyledger::OpenPdfDocument(pdf.string());
    auto result = skyledger::PrintAlmanac(OneDay(), *device, [](const skyledger::AlmanacProgress& p) { return p.done < 5; });
    EXPECT_EQ(result.ending, Ending::Cancelled);
    EXPECT_EQ(kwtest::ReadFile(pdf), "old almanac");

    AlmanacChoices tooLarge = OneDay();
    tooLarge.fontSize = "40";
    device = skyledger::OpenPdfDocument(pdf.string());
    result = skyledger::PrintAlmanac(tooLarge, *device);
    EXPECT_EQ(result.ending, Ending::Refused);
    EXPECT_EQ(result.message, skyledger::kLineTooLongMessage);
    device.reset();
    EXPECT_EQ(kwtest::ReadFile(pdf), "old almanac");

    // A device dropped before its end writes nothing either.
    device = skyledger::OpenPdfDocument(pdf.string());
    device->setFontSize(7);
    device->print("half a document", true);
    device.reset();
    EXPECT_EQ(kwtest::ReadFile(pdf), "old almanac");

    device = skyledger::OpenPdfDocument(pdf.string());
    result = skyledger::PrintAlmanac(OneDay(), *device);
    EXPECT_EQ(result.ending, Ending::Printed);
    EXPECT_EQ(kwtest::ReadFile(pdf).substr(0, 5), "%PDF-");
}

TEST(AlmanacPdf, FixedPitchFontIsOfferedAndUsedByDefault) {
    const std::string family = skyledger::FixedPitchFontFamily();
    EXPECT_EQ(family, "DejaVu Sans Mono");  // installed with the build's packages
    kwtest::OutputFolder out("kwpdf");
    auto device = skyledger::OpenPdfDocument((out.path / "f.pdf").string());
    const std::vector<std::string> names = device->fontNames();
    EXPECT_THAT(names, testing::Contains(family));
    // Without a font name the run prints in the fixed-pitch family: every character the same width.
    device->setFontSize(7);
    EXPECT_DOUBLE_EQ(device->textWidth("iiiiiiiiii"), device->textWidth("MMMMMMMMMM"));
    device->abortDocument();
}

TEST(AlmanacPrinter, NoConfiguredPrinterIsSaid) {
    if (!skyledger::DefaultPrinterName().empty()) GTEST_SKIP() << "this machine has a default printer";
    try {
        skyledger::OpenDefaultPrinter();
        FAIL() << "a printer was opened";
    } catch (const skyledger::PrintDeviceError& e) {
        EXPECT_STREQ(e.what(), "No printer is configured on this computer.");
    }
}

}  // namespace
