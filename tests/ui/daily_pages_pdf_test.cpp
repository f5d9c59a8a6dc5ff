// "skyledger pages" through the real program, without a display or the toolkit: the text of a year,
// and the PDF document on either paper, whose words (the boxes of the tables among them) a PDF reader
// finds inside the sheet, apart from each other, and in the lines of the text.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/extracted_text.h"
#include "support/output_folder.h"

namespace {

namespace fs = std::filesystem;
using kwtest::OutputFolder;

struct Result {
    int status = -1;
    std::string out;
};

Result Shell(const std::string& command) {
    Result run;
    run.out = kwtest::CommandOutput(command, &run.status);
    return run;
}

// The program of the working folder (the program folder), with no display to be had.
Result Pages(const std::string& arguments) {
    return Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./skyledger pages " + arguments + " 2>&1");
}

using kwtest::Squeezed;

TEST(DailyPagesProgram, AYearOfTextWithoutTheToolkit) {
    const Result year = Pages("2025-01-01 366 --text");
    ASSERT_EQ(year.status, 0) << year.out.substr(0, 500);
    EXPECT_EQ(std::count(year.out.begin(), year.out.end(), '\f'), 243);  // 244 pages
    EXPECT_THAT(year.out, testing::StartsWith("ARIES, PLANETS AND STARS: 2025 JANUARY 1, 2, 3 (WED., THU., FRI.)\n"));
    EXPECT_THAT(year.out, testing::HasSubstr("\n\f\nSUN AND MOON: 2025 JANUARY 1, 2, 3"));

    const Result usage = Pages("2025-01-01 366");
    EXPECT_EQ(usage.status, 2);
    EXPECT_THAT(usage.out, testing::HasSubstr("usage: skyledger pages YYYY-MM-DD DAYS (--pdf FILE | --text)"));
}

// A word's box as the reader places it on its page, in points.
struct WordBox {
    double xMin, yMin, xMax, yMax;
    std::string word;
};

struct PageBoxes {
    double width = 0, height = 0;
    std::vector<WordBox> words;
};

std::vector<PageBoxes> Boxes(const fs::path& pdf) {
    const Result html = Shell("pdftotext -bbox '" + pdf.string() + "' - 2>&1");
    EXPECT_EQ(html.status, 0) << html.out.substr(0, 300);
    std::vector<PageBoxes> pages;
    const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::istringstream in(html.out);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, page)) pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        if (std::regex_search(line, m, word) && !pages.empty()) {
            pages.back().words.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
        }
    }
    return pages;
}

TEST(DailyPagesProgram, PdfWordsStayOnTheSheetApartAndReadAsTheText) {
    OutputFolder folder;
    const struct {
        const char* paper;
        double width, height;  // points
    } papers[] = {{"letter", 612, 792}, {"a4", 595.276, 841.89}};
    const Result text = Pages("2024-12-30 3 --text --increments");
    ASSERT_EQ(text.status, 0) << text.out.substr(0, 500);
    for (const auto& paper : papers) {
        const fs::path pdf = folder.path / (std::string(paper.paper) + ".pdf");
        const Result run = Pages("2024-12-30 3 --increments --paper " + std::string(paper.paper) + " --pdf '" + pdf.string() + "'");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "");
        const std::vector<PageBoxes> pages = Boxes(pdf);
        ASSERT_EQ(pages.size(), 32u) << paper.paper;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const PageBoxes& page = pages[p];
            EXPECT_NEAR(page.width, paper.width, 0.5);
            EXPECT_NEAR(page.height, paper.height, 0.5);
            ASSERT_GT(page.words.size(), 300u);
            for (std::size_t i = 0; i < page.words.size(); ++i) {
                const WordBox& a = page.words[i];
                const std::string what = std::string(paper.paper) + " page " + std::to_string(p + 1) + " '" + a.word + "'";
                // Inside the sheet, a quarter of an inch from its edges.
                EXPECT_GE(a.xMin, 18) << what;
                EXPECT_GE(a.yMin, 18) << what;
                EXPECT_LE(a.xMax, page.width - 18) << what;
                EXPECT_LE(a.yMax, page.height - 18) << what;
                for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                    const WordBox& b = page.words[j];
                    const bool meet = a.xMin < b.xMax - 0.01 && b.xMin < a.xMax - 0.01 && a.yMin < b.yMax - 0.01 &&
                                      b.yMin < a.yMax - 0.01;
                    EXPECT_FALSE(meet) << what << " meets '" << b.word << "'";
                }
            }
        }
        // Searchable text: every line of the text document stands, as its words, on the PDF's page.
        const Result extracted = Shell("pdftotext -layout '" + pdf.string() + "' -");
        std::istringstream lines(text.out);
        std::string squeezedPdf;
        for (std::istringstream in(extracted.out); !in.eof();) {
            std::string line;
            std::getline(in, line);
            squeezedPdf += Squeezed(line) + "\n";
        }
        int checked = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::string words = Squeezed(line);
            if (words.empty() || words == "\f") continue;
            // The blocks stand side by side on the sheet, so a reader joins their lines: each of ours is
            // found whole within one of its lines.
            EXPECT_NE(squeezedPdf.find(words), std::string::npos) << paper.paper << ": " << words;
            ++checked;
        }
        EXPECT_GT(checked, 2000);
    }
}

}  // namespace
