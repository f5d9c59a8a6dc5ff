#pragma once
// The printed almanac from the command line:
//
//   skyledger almanac YYYY-MM-DD DAYS [--bodies sun,moon,venus,mars,jupiter,saturn]
//                     [--stars selected|all|none] [--font FAMILY] [--size PT] (--pdf FILE | --text)
//                     [--paper a4|letter]
//
// In the fixed-pitch font DejaVu Sans Mono (the default) the command is plain C++ and needs no
// toolkit: --text is written as it is laid out, --pdf streams a document of text runs. Another
// --font needs the toolkit's fonts and PDF writer (AlmanacConsoleCommand, almanac_print_console_qt.cpp),
// where the launcher hands the command line over.

#include <ostream>
#include <string>
#include <vector>

#include "astro/types.h"
#include "skyledger/almanac_print.h"
#include "skyledger/console.h"

namespace skyledger {

/// What the command line asks for.
struct AlmanacConsoleRequest {
    AlmanacChoices choices;  ///< fontName empty: the fixed-pitch default of the device
    bool text = false;       ///< --text: the document's lines on standard output
    std::string pdfPath;     ///< --pdf FILE (empty with --text)
    PaperSize paper = kLetterPaper;  ///< --paper: the PDF document's sheets (the text does not depend on it)
    astro::Ephemeris ephemeris = astro::Ephemeris::Compact;  ///< Precise with --precise
};

/// Reads the arguments after "almanac". YYYY-MM-DD: a UT date of 1950 to 2049 (1900 to 2100 with
/// --precise, which prints the precise ephemeris's positions) that the calendar has;
/// DAYS: a whole number 1 to 32767; --bodies: a comma list of sun, moon, venus, mars, jupiter,
/// saturn in any order and letter case, or "none" (default all six); --stars: selected (the first 57,
/// the default), all (173) or none; --font: a family name (checked against the device by
/// FontArgument); --size: points, a decimal number above 0 (default 7). Options come in any place
/// after the command, as "--size 7" or "--size=7", each at most once; exactly one of --pdf FILE and
/// --text; --paper: the PDF's sheets, a4 or letter (the default). Throws UsageError for any other
/// command line.
AlmanacConsoleRequest ParseAlmanacArguments(const std::vector<std::string>& operands);

/// The family of `fonts` that `requested` names (letter case ignored), spelled as the device spells
/// it. Throws UsageError naming the device's fonts when it has no such family.
std::string FontArgument(const std::string& requested, const std::vector<std::string>& fonts);

/// The document's pages as the console prints them: each line of a page on a line of its own, and
/// between two pages a line holding only a form feed.
void WriteAlmanacText(const std::vector<std::vector<std::string>>& pages, std::ostream& out);

/// The exit of a run: nothing for a clean run; throws std::runtime_error with the message of a run
/// that printed nothing (the header too wide, the file not written), and with the warning of
/// FailedValuesWarning for one that printed values it could not compute.
void CheckAlmanacRun(const AlmanacPrintResult& result);

/// The usage line and summary of the command, for the console's usage text.
extern const char* const kAlmanacUsage;
extern const char* const kAlmanacSummary;

/// True when the request asks for a font other than the fixed-pitch one laid out without the
/// toolkit (IsLayoutFontFamily).
bool AlmanacNeedsToolkit(const AlmanacConsoleRequest& request);

/// The run of a request in the fixed-pitch font, without the toolkit: --text through OpenTextStream
/// onto `out`, --pdf through OpenTextPdfDocument. Returns 0; throws as CheckAlmanacRun, and
/// UsageError for a request that needs the toolkit.
int RunPlainAlmanac(AlmanacConsoleRequest request, std::ostream& out);

/// The "almanac" console command of the launcher: runs here in the fixed-pitch font; its
/// needsToolkit hands any other --font to the window program's side.
ConsoleCommand PlainAlmanacCommand();

/// The "almanac" console command of the window program's side: any font of the toolkit (it makes an
/// offscreen QGuiApplication when the program has none), the fixed-pitch font as RunPlainAlmanac.
ConsoleCommand AlmanacConsoleCommand();

}  // namespace skyledger
