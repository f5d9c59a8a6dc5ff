// The "almanac" console command in any font of the toolkit: the printed almanac into a PDF file or as
// text, without a window.

#include <memory>

#include "astro/datafile.h"
#include "skyledger/almanac_print_console.h"
#include "skyledger/console_toolkit_qt.h"
#include "skyledger/print_device_qt.h"

namespace skyledger {
namespace {

int Almanac(const std::vector<std::string>& operands, std::ostream& out) {
    // The command line is read before the toolkit starts, so a usage error needs no fonts.
    AlmanacConsoleRequest request = ParseAlmanacArguments(operands);
    // The fixed-pitch font is laid out without the toolkit, here as in the launcher.
    if (!AlmanacNeedsToolkit(request)) return RunPlainAlmanac(std::move(request), out);

    const ConsoleToolkit toolkit;  // the fonts and the PDF writer

    std::unique_ptr<PrintDevice> device;
    if (request.text) {
        device = OpenTextDocument([&out](const TextPages& pages) { WriteAlmanacText(pages, out); });
    } else {
        device = OpenPdfDocument(request.pdfPath, request.paper);
    }
    AlmanacChoices& choices = request.choices;
    choices.fontName = FontArgument(choices.fontName, device->fontNames());
    const AlmanacPrintResult result = PrintAlmanac(astro::DataSnapshot(request.ephemeris), choices, *device);
    device.reset();
    CheckAlmanacRun(result);
    return 0;
}

}  // namespace

ConsoleCommand AlmanacConsoleCommand() { return {"almanac", kAlmanacUsage, kAlmanacSummary, Almanac}; }

}  // namespace skyledger
