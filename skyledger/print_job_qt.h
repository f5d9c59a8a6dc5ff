#pragma once
// The print command of the almanac's print screens: the print dialog, its preview, the printer or a
// PDF file, the progress of a long run and the message that ends it. Each screen says what it prints.

#include <QString>

#include <functional>
#include <string>

#include "skyledger/print_device.h"

class QWidget;

namespace skyledger {

/// How a run on a device ended, in the screen's words.
struct PrintRunEnd {
    enum class Ending { Printed, Refused, Cancelled, DeviceFailed };
    Ending ending = Ending::Printed;
    std::string message;  ///< why nothing was printed (Refused, DeviceFailed)
    std::string warning;  ///< what was printed that could not be computed (Printed), or empty
};

/// Called as the run goes, `done` of `total` steps; false cancels the run.
using PrintRunProgress = std::function<bool(int done, int total)>;

/// What a screen prints.
struct PrintJob {
    QString title;             ///< of the dialogs: the screen's command ("Print Almanac")
    QString documentName;      ///< the printer's name of the job ("Hourly almanac")
    QString pdfTitle;          ///< of the file dialog of "Save as PDF" ("Save the Almanac as PDF")
    std::string pdfPath;       ///< the PDF file suggested, a full path
    PaperSize pdfPaper;        ///< the sheet of the PDF file when no printer is configured
    QString savedAs;           ///< the message's beginning for a file ("The almanac was saved as ")
    QString wentTo;            ///< and for a printer ("The almanac went to the printer ")
    QString progressText;      ///< "Printing the almanac..."
    /// Lays the run out on `device`, whose lines go on `area` (the printable area, inches), and
    /// ends the document.
    std::function<PrintRunEnd(PrintDevice& device, const PaperSize& area, const PrintRunProgress& progress)> run;
};

/// The print command of `screen`: the print dialog on the default printer (or, without one, Qt's
/// PDF file `job.pdfPath` on `job.pdfPaper`), then as its button says: Print runs the job on the
/// printer or file with the dialog's settings (paper, orientation, copies, page range); Preview
/// shows the very pages in the print preview, whose Print prints them so; Save as PDF asks for a
/// file in the standard file dialog and writes it with the program's own PDF writer on the dialog's
/// sheet; Cancel does nothing. A run that takes more than a second shows a progress dialog that can
/// cancel it. A PDF file's message names its full path; a printer's run says nothing unless
/// something failed or could not be computed.
void RunPrintJob(QWidget* screen, const PrintJob& job);

}  // namespace skyledger
