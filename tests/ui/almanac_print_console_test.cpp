// "skyledger almanac" through the real program: the text of --text is the document's text, page by
// page, and a header too wide prints the message, exits 1 and writes nothing.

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
#include "skyledger/almanac_print_console.h"
#include "skyledger/print_device_recording.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// A command line of our own paths; its standard error goes through a file of `folder`.
Result Shell(const std::string& commandLine, const kwtest::OutputFolder& folder) {
    Result run;
    const fs::path err = folder.path / "stderr.txt";
    const std::string command = commandLine + " 2>'" + err.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int rc = ::pclose(pipe);
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    run.err = kwtest::ReadFile(err);
    fs::remove(err);
    return run;
}

// The program of the working folder (the program folder) with `arguments`.
Result Skyledger(const std::string& arguments, const kwtest::OutputFolder& folder) {
    return Shell("./skyledger " + arguments, folder);
}

using kwtest::Squeezed;

// The pages of a text whose pages end at form feeds, each its non-empty lines with blanks squeezed
// (as a text extractor spaces them).
std::vector<std::vector<std::string>> Pages(const std::string& text) {
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    auto endLine = [&] {
        if (!Squeezed(line).empty()) pages.back().push_back(Squeezed(line));
        line.clear();
    };
    for (char c : text) {
        if (c == '\n') {
            endLine();
        } else if (c == '\f') {
            endLine();
            pages.emplace_back();
        } else {
            line += c;
        }
    }
    endLine();
    while (pages.size() > 1 && pages.back().empty()) pages.pop_back();  // after the last page's form feed
    return pages;
}

// One Sun column and all 173 stars one to a line in 11 points: the star table runs over its forced
// break and the sheets' bottoms, so the pages come from both.
TEST(AlmanacConsole, TextIsTheDocumentsTextPageByPage) {
    kwtest::OutputFolder folder("kwalmanac");
    const std::string run = "almanac 2000-01-31 3 --bodies sun --stars all --size 11";
    const Result text = Skyledger(run + " --text", folder);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    const fs::path pdf = folder.path / "a.pdf";
    const Result written = Skyledger(run + " --pdf '" + pdf.string() + "'", folder);
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(written.err, "");

    const Result extracted = Shell("pdftotext -layout '" + pdf.string() + "' -", folder);
    ASSERT_EQ(extracted.status, 0) << "pdftotext (poppler-utils): " << extracted.err;
    const auto pdfPages = Pages(extracted.out);
    const auto textPages = Pages(text.out);
    EXPECT_EQ(textPages.size(), 5u);
    EXPECT_EQ(textPages, pdfPages);
    // A page of text is a line holding only a form feed and the page's lines.
    EXPECT_THAT(text.out, testing::StartsWith("\nDay 1 =  2000 / 1 / 31 \nDay  1 \nHr  Aries    Sun               \n"
                                              " 0  129 32.1 176 40.9 S17 37.9 \n"));
    EXPECT_THAT(text.out, testing::HasSubstr("\n\f\n\nAcamar          "));
}

// In the fixed-pitch family and with no page passing a sheet's bottom, the text is exactly the
// recording device's document: every blank of every line.
TEST(AlmanacConsole, TextHoldsEveryBlankOfTheLines) {
    kwtest::OutputFolder folder("kwalmanac");
    const Result text = Skyledger("almanac 2024-02-28 3 --text", folder);
    ASSERT_EQ(text.status, 0) << text.err;
    skyledger::AlmanacChoices choices;
    choices.year = "2024";
    choices.month = "02";
    choices.day = "28";
    choices.days = "3";
    choices.fontName = "DejaVu Sans Mono";
    skyledger::RecordingPrintDevice recording;
    ASSERT_EQ(skyledger::PrintAlmanac(choices, recording).ending, skyledger::AlmanacPrintResult::Ending::Printed);
    std::ostringstream expected;
    skyledger::WriteAlmanacText(recording.pages(), expected);
    EXPECT_EQ(text.out, expected.str());
}

TEST(AlmanacConsole, HeaderTooWideSaysSoExitsOneAndWritesNothing) {
    kwtest::OutputFolder folder("kwalmanac");
    const Result text = Skyledger("almanac 2000-01-01 1 --size 40 --text", folder);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, "skyledger: The line length is too long. Either print fewer bodies or change the font.\n");

    const fs::path pdf = folder.path / "wide.pdf";
    const Result written = Skyledger("almanac 2000-01-01 1 --size 40 --pdf '" + pdf.string() + "'", folder);
    EXPECT_EQ(written.status, 1);
    EXPECT_EQ(written.err, text.err);
    EXPECT_FALSE(fs::exists(pdf));

    // Fewer bodies fit the same size; a day's budget of 19 inches starts it on a page of its own.
    const Result fewer = Skyledger("almanac 2000-01-01 1 --size 40 --bodies sun --stars none --text", folder);
    EXPECT_EQ(fewer.status, 0) << fewer.err;
    EXPECT_THAT(fewer.out, testing::StartsWith("\nDay 1 =  2000 / 1 / 1 \n\f\n\nDay  1 \nHr  Sun               \n"));
}

TEST(AlmanacConsole, UsageErrorsExitTwoAndAFontTheDeviceLacksNamesItsFonts) {
    kwtest::OutputFolder folder("kwalmanac");
    const Result font = Skyledger("almanac 2000-01-01 1 --font 'No Such Family' --text", folder);
    EXPECT_EQ(font.status, 2);
    EXPECT_EQ(font.out, "");
    EXPECT_THAT(font.err, testing::HasSubstr("no font 'No Such Family'; the fonts are: "));
    EXPECT_THAT(font.err, testing::HasSubstr("DejaVu Sans Mono"));
    EXPECT_THAT(font.err, testing::HasSubstr("usage: skyledger"));

    for (const char* line : {"almanac 2000-01-01 1", "almanac 2000-02-30 1 --text", "almanac 2000-01-01 1 --size x --text",
                             "almanac 2000-01-01 1 --pdf x.pdf --paper b5", "almanac 2000-01-01 1 --pdf x.pdf --paper"}) {
        const Result r = Skyledger(line, folder);
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_EQ(r.out, "") << line;
    }
    // Any family of the device, in any letter case.
    const Result mono = Skyledger("almanac 2000-01-01 1 --font 'dejavu sans mono' --bodies none --stars none --text", folder);
    EXPECT_EQ(mono.status, 0) << mono.err;
}

// Every sheet of the PDF is the paper asked for: ISO A4 is 210 x 297 mm, US Letter 8.5 x 11 inches
// (72 points an inch). The toolkit's writer, for another font, gives whole points.
TEST(AlmanacConsole, ThePdfsSheetsAreThePaperAskedFor) {
    kwtest::OutputFolder folder("kwalmanac");
    struct Row {
        const char* options;
        const char* size;  // as pdfinfo gives the size of every page
    };
    const Row rows[] = {
        {"", "612 x 792 pts (letter)"},
        {"--paper letter", "612 x 792 pts (letter)"},
        {"--paper a4", "595.276 x 841.89 pts (A4)"},
        {"--paper=A4", "595.276 x 841.89 pts (A4)"},
        {"--paper a4 --font 'DejaVu Sans'", "595 x 842 pts (A4)"},
        {"--font 'DejaVu Sans' --paper Letter", "612 x 792 pts (letter)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.options);
        const fs::path pdf = folder.path / "sheets.pdf";
        // A day and the star table: two pages.
        const Result r = Skyledger("almanac 2000-01-01 1 --pdf '" + pdf.string() + "' " + row.options, folder);
        ASSERT_EQ(r.status, 0) << r.err;
        const Result info = Shell("pdfinfo -f 1 -l 9 '" + pdf.string() + "'", folder);
        EXPECT_THAT(info.out, testing::ContainsRegex("Pages: +2\n"));
        std::vector<std::string> lines;
        std::istringstream in(info.out);
        for (std::string line; std::getline(in, line);) lines.push_back(Squeezed(line));
        for (const char* page : {"1", "2"}) {
            EXPECT_THAT(lines, testing::Contains("Page " + std::string(page) + " size: " + row.size));
        }
        fs::remove(pdf);
    }
}

TEST(AlmanacConsole, ValuesPastTheTablesAreWrittenAndFailTheRun) {
    kwtest::OutputFolder folder("kwalmanac");
    const Result r = Skyledger("almanac 2049-12-30 10 --text", folder);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out, testing::HasSubstr("\nDay  10 \n"));
    EXPECT_THAT(r.out, testing::HasSubstr(" --- --.- --- --.- --- --.- --- --.- \n"));
    EXPECT_THAT(r.err, testing::HasSubstr(
                           "Jupiter and Saturn are tabulated to 2050 January 4: their columns are blank from 2050 January 5."));
}

}  // namespace
