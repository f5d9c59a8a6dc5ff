#include "skyledger/almanac_print_console.h"

#include <charconv>
#include <memory>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "astro/datafile.h"
#include "common/core/format.h"
#include "common/console/console.h"
#include "skyledger/console_arguments.h"
#include "skyledger/print_device_layout.h"
#include "skyledger/print_device_pdf.h"
#include "skyledger/print_device_text.h"

namespace skyledger {

const char* const kAlmanacUsage =
    "almanac YYYY-MM-DD DAYS [--bodies sun,moon,venus,mars,jupiter,saturn] [--stars selected|all|none]\n"
    "        [--font FAMILY] [--size PT] (--pdf FILE | --text) [--paper a4|letter]";
const char* const kAlmanacSummary =
    "  the printed hourly almanac of DAYS (1 to 32767) days from the date (UT): GHA of Aries and GHA\n"
    "  and declination (degrees and minutes) of the bodies (default all six) for every hour, then\n"
    "  SHA and declination of the selected (57, the default), all (173) or no stars; in FAMILY\n"
    "  (default a fixed-pitch font) of PT points (default 7). --pdf writes the PDF document FILE on\n"
    "  letter (default) or a4 paper; --text prints each line of the document, a line holding only a\n"
    "  form feed between pages. A header too wide for the page: the message, exit 1, nothing\n"
    "  written. With --precise the first date's line ends in [precise].\n";

namespace {

// A whole number of decimal digits only.
std::optional<long> WholeNumber(const std::string& s) {
    if (s.empty() || s.size() > 9) return std::nullopt;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return std::stol(s);
}

// Points: digits with at most one decimal point, above 0.
std::optional<double> Points(const std::string& s) {
    if (s.empty() || s.size() > 24) return std::nullopt;
    bool point = false, digit = false;
    for (char c : s) {
        if (c == '.' && !point) point = true;
        else if (c >= '0' && c <= '9') digit = true;
        else return std::nullopt;
    }
    if (!digit) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value) || !(value > 0)) return std::nullopt;
    return value;
}

void SetBodies(AlmanacChoices& c, const std::string& list) {
    c.sun = c.moon = c.venus = c.mars = c.jupiter = c.saturn = false;
    if (Lower(list) == "none") return;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string name = Lower(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (name == "sun") c.sun = true;
        else if (name == "moon") c.moon = true;
        else if (name == "venus") c.venus = true;
        else if (name == "mars") c.mars = true;
        else if (name == "jupiter") c.jupiter = true;
        else if (name == "saturn") c.saturn = true;
        else throw UsageError("bad body '" + name + "' in --bodies (sun, moon, venus, mars, jupiter, saturn or none)");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

}  // namespace

AlmanacConsoleRequest ParseAlmanacArguments(const std::vector<std::string>& operands) {
    const kwcon::ParsedArguments parsed = kwcon::ParseArguments(
        operands,
        {{"--bodies", 1}, {"--stars", 1}, {"--font", 1}, {"--size", 1}, {"--pdf", 1}, {"--text", 0}, {"--paper", 1}, kwcon::kPreciseOption},
        "almanac");
    AlmanacConsoleRequest request;
    AlmanacChoices& c = request.choices;
    if (parsed.has("--bodies")) SetBodies(c, parsed.value("--bodies"));
    if (parsed.has("--stars")) {
        const std::string value = parsed.value("--stars");
        const std::string stars = Lower(value);
        if (stars != "selected" && stars != "all" && stars != "none") {
            throw UsageError("bad --stars '" + value + "' (selected, all or none)");
        }
        c.selectedStars = stars == "selected";
        c.allStars = stars == "all";
    }
    if (parsed.has("--font")) {
        c.fontName = parsed.value("--font");
        if (c.fontName.empty()) throw UsageError("--font needs a font family");
    }
    if (parsed.has("--size")) {
        const std::string value = parsed.value("--size");
        if (!Points(value)) throw UsageError("bad --size '" + value + "' (points above 0, as 7 or 8.5)");
        c.fontSize = value;
    }
    request.text = parsed.has("--text");
    if (parsed.has("--pdf")) {
        request.pdfPath = parsed.value("--pdf");
        if (request.pdfPath.empty()) throw UsageError("--pdf needs a file name");
    }
    if (parsed.has("--paper")) request.paper = ParsePaperArgument(parsed.value("--paper"));
    const std::vector<std::string>& positional = parsed.operands;
    if (positional.size() != 2) throw UsageError("almanac needs a date and a number of days");
    if (parsed.has("--pdf") == request.text) throw UsageError("almanac needs either --pdf FILE or --text");

    request.ephemeris = kwcon::EphemerisOf(parsed);
    const astro::CalendarInstant date = ParseDateArgument(positional[0], astro::EphemerisYears(request.ephemeris));
    // No days would be an empty document reported as printed.
    const std::optional<long> days = WholeNumber(positional[1]);
    if (!days || *days < 1 || *days > 32767) {
        throw UsageError("bad DAYS '" + positional[1] + "' (a whole number from 1 to 32767)");
    }
    c.year = std::to_string(date.year);
    c.month = kw::FormatPattern(date.month, "00");
    c.day = kw::FormatPattern(date.day, "00");
    c.days = std::to_string(*days);
    return request;
}

std::string FontArgument(const std::string& requested, const std::vector<std::string>& fonts) {
    for (const std::string& f : fonts) {
        if (Lower(f) == Lower(requested)) return f;
    }
    std::string list;
    for (const std::string& f : fonts) list += (list.empty() ? "" : ", ") + f;
    throw UsageError("no font '" + requested + "'; the fonts are: " + (list.empty() ? "(none)" : list));
}

void WriteAlmanacText(const std::vector<std::vector<std::string>>& pages, std::ostream& out) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) out << "\f\n";
        for (const std::string& line : pages[p]) out << line << "\n";
    }
}

bool AlmanacNeedsToolkit(const AlmanacConsoleRequest& request) {
    return !request.choices.fontName.empty() && !IsLayoutFontFamily(request.choices.fontName);
}

int RunPlainAlmanac(AlmanacConsoleRequest request, std::ostream& out) {
    if (AlmanacNeedsToolkit(request)) {
        throw UsageError("--font '" + request.choices.fontName + "' needs the window toolkit, which this program cannot load");
    }
    request.choices.fontName = kDejaVuSansMono.family;
    const std::unique_ptr<PrintDevice> device =
        request.text ? OpenTextStream(out) : OpenTextPdfDocument(request.pdfPath, request.paper);
    CheckAlmanacRun(PrintAlmanac(astro::DataSnapshot(request.ephemeris), request.choices, *device));
    return 0;
}

ConsoleCommand PlainAlmanacCommand() {
    ConsoleCommand c;
    c.name = "almanac";
    c.usage = kAlmanacUsage;
    c.summary = kAlmanacSummary;
    c.run = [](const std::vector<std::string>& operands, std::ostream& out) {
        return RunPlainAlmanac(ParseAlmanacArguments(operands), out);
    };
    c.needsToolkit = [](const std::vector<std::string>& operands) {
        return AlmanacNeedsToolkit(ParseAlmanacArguments(operands));
    };
    return c;
}

void CheckAlmanacRun(const AlmanacPrintResult& result) {
    if (result.ending != AlmanacPrintResult::Ending::Printed) throw std::runtime_error(result.message);
    if (result.failedValues > 0) throw std::runtime_error(FailedValuesWarning(result));
}

}  // namespace skyledger
