#include "skyledger/daily_pages_console.h"

#include <stdexcept>

#include <memory>

#include "skyledger/console_arguments.h"
#include "skyledger/print_device_pdf.h"
#include "skyledger/print_device_text.h"

namespace skyledger {

const char* const kDailyPagesUsage =
    "pages YYYY-MM-DD DAYS (--pdf FILE | --text) [--precise] [--paper a4|letter] [--increments]";
const char* const kDailyPagesSummary =
    "  the almanac's daily pages of DAYS days from the date (UT), a pair of pages for every three days:\n"
    "  GHA of Aries, GHA and Dec of the planets with v, d and magnitude, the 57 selected stars' SHA and\n"
    "  Dec, the planets' SHA and meridian passages; GHA and Dec of the Sun and the Moon with v, d, HP\n"
    "  and SD, twilight, sunrise, sunset, moonrise and moonset by latitude from 72 N to 60 S, the\n"
    "  equation of time, meridian passages, the Moon's age and phase; with --precise the planets'\n"
    "  magnitudes too. --increments adds the increments and corrections. --pdf writes the PDF\n"
    "  document FILE on letter (default) or a4 paper; --text prints each line of the document, a\n"
    "  line holding only a form feed between pages. Values that could not be computed print as\n"
    "  dashes: the message, exit 1.\n";

DailyPagesRequest ParseDailyPagesArguments(const std::vector<std::string>& operands) {
    const kwcon::ParsedArguments parsed = kwcon::ParseArguments(
        operands, {{"--pdf", 1}, {"--text", 0}, kwcon::kPreciseOption, {"--paper", 1}, {"--increments", 0}}, "pages");
    DailyPagesRequest request;
    request.text = parsed.has("--text");
    if (parsed.has("--pdf")) {
        request.pdfPath = parsed.value("--pdf");
        if (request.pdfPath.empty()) throw UsageError("--pdf needs a file name");
    }
    if (parsed.has("--paper")) request.choices.paper = ParsePaperArgument(parsed.value("--paper"));
    request.choices.increments = parsed.has("--increments");
    if (parsed.operands.size() != 2) throw UsageError("pages needs a date and a number of days");
    if (parsed.has("--pdf") == request.text) throw UsageError("pages needs either --pdf FILE or --text");

    DailyPagesChoices& c = request.choices;
    c.ephemeris = kwcon::EphemerisOf(parsed);
    c.firstDay = ParseDateArgument(parsed.operands[0], astro::EphemerisYears(c.ephemeris));
    c.days = static_cast<int>(
        kwcon::ParseWholeArgument(parsed.operands[1], "DAYS", 1, MostDailyPagesDays(c.firstDay, c.ephemeris)));
    return request;
}

void CheckDailyPagesRun(const DailyPagesResult& result) {
    if (result.ending != DailyPagesResult::Ending::Printed) throw std::runtime_error(result.message);
    if (result.failedValues > 0) throw std::runtime_error(DailyPagesWarning(result));
}

int RunDailyPages(const DailyPagesRequest& request, std::ostream& out) {
    DailyPagesChoices choices = request.choices;
    // The text's lines do not depend on the paper: it is laid out on the sheets it is measured for.
    if (request.text) choices.paper = kLetterPaper;
    const std::unique_ptr<PrintDevice> device =
        request.text ? OpenTextStream(out) : OpenTextPdfDocument(request.pdfPath, choices.paper);
    CheckDailyPagesRun(PrintDailyPages(choices, *device));
    return 0;
}

kwcon::ConsoleCommand DailyPagesCommand() {
    kwcon::ConsoleCommand c;
    c.name = "pages";
    c.usage = kDailyPagesUsage;
    c.summary = kDailyPagesSummary;
    c.run = [](const std::vector<std::string>& operands, std::ostream& out) {
        return RunDailyPages(ParseDailyPagesArguments(operands), out);
    };
    return c;
}

}  // namespace skyledger
