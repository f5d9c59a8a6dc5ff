#pragma once
// The printing layer on a QPrinter that the print dialog has set up: the printer it chose or Qt's
// PDF file, on its paper and orientation, with its copies and its page range; and the same pages
// drawn into the dialog's preview. Only the Qt side of the program includes this.

#include <memory>
#include <string>

#include "skyledger/print_device.h"

class QPrinter;

namespace skyledger {

/// The document on `printer`, which must outlive the device. Lines are laid out on the printer's
/// printable area. With a page range (QPrinter::PageRange) every page is laid out as in the whole
/// document but only those in the range are drawn, each on a sheet of its own; endDocument throws
/// PrintDeviceError, and nothing is printed, when none of the pages is in it. A printer whose output
/// is a PDF file (Qt's "Print to File") writes it to a temporary file and, at endDocument, replaces
/// the named file with it through kw::ReplaceFileContent, so a failure leaves a file already there as
/// it was and throws PrintDeviceError naming the file and the reason; its copy count is not repeated
/// in the file (see PdfCopiesNote). A native printer receives the job at endDocument; abortDocument
/// or destroying the device before then cancels it.
std::unique_ptr<PrintDevice> OpenPrinterDocument(QPrinter& printer);

/// The document drawn into the print preview's `printer` (the printer of QPrintPreviewDialog's
/// paintRequested): the same pages as OpenPrinterDocument on that printer, page range included.
/// endDocument delivers nothing; it throws as OpenPrinterDocument does when no page is in the range.
std::unique_ptr<PrintDevice> OpenPreviewDocument(QPrinter& printer);

/// The sheet `printer` prints on, in inches as it lies (width and height swapped in landscape): the
/// standard Letter or A4 when it is one of them, else "sheet" with its size.
PaperSize SheetOf(const QPrinter& printer);

/// The printable area of `printer`'s sheet, in inches as it lies, named "printer".
PaperSize PrintableAreaOf(const QPrinter& printer);

/// The sentence added to a saved PDF's message when the dialog asked for more than one copy of a file
/// (a file holds its pages once), else an empty text.
std::string PdfCopiesNote(const QPrinter& printer);

}  // namespace skyledger
