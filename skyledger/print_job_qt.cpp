#include "skyledger/print_job_qt.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "common/ui/feedback.h"
#include "skyledger/print_device_painter_qt.h"
#include "skyledger/print_device_printer_qt.h"
#include "skyledger/print_device_qt.h"
#include "skyledger/print_dialog_qt.h"

namespace skyledger {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Runs the job on `device` under the busy pointer, with the progress dialog of a long run.
PrintRunEnd Run(QWidget* screen, const PrintJob& job, std::unique_ptr<PrintDevice> device, const PaperSize& area) {
    kwui::BusyPointer busy;
    // Shown only once the run looks like taking more than a second; while it shows, only its Cancel
    // button takes input, so nothing else changes under the run.
    QProgressDialog progress(job.progressText, QStringLiteral("Cancel"), 0, 1, screen);
    progress.setObjectName("printprogress");
    progress.setWindowTitle(screen->windowTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(1000);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    PrintRunEnd end = job.run(*device, area, [&progress](int done, int total) {
        if (total > 0 && progress.maximum() != total) progress.setMaximum(total);
        progress.setValue(std::min(done, progress.maximum()));
        return !progress.wasCanceled();
    });
    device.reset();  // a dropped document is gone before the message
    return end;
}

// The message that ends a run: where it went when that is a file, and what failed.
void Report(QWidget* screen, const PrintRunEnd& end, QString where, bool file, const std::string& note) {
    switch (end.ending) {
        case PrintRunEnd::Ending::Printed:
            if (!note.empty()) where += u' ' + Q(note);
            if (!end.warning.empty()) {
                kwui::ShowMessage(screen, kwui::MessageIcon::Exclamation, QString(), where + u'\n' + Q(end.warning));
            } else if (file) {
                kwui::ShowMessage(screen, kwui::MessageIcon::Information, QString(), where);
            }
            break;
        case PrintRunEnd::Ending::Refused:
            kwui::ShowMessage(screen, kwui::MessageIcon::None, QString(), Q(end.message));
            break;
        case PrintRunEnd::Ending::Cancelled:
            break;  // the navigator's own choice: nothing was printed or saved
        case PrintRunEnd::Ending::DeviceFailed:
            kwui::ShowMessage(screen, kwui::MessageIcon::Exclamation, QString(), Q(end.message));
            break;
    }
}

// Print: the printer or Qt's PDF file as the dialog left them.
void PrintOn(QWidget* screen, const PrintJob& job, QPrinter& printer) {
    const bool file = printer.outputFormat() == QPrinter::PdfFormat;
    const QString where = file ? job.savedAs + QFileInfo(printer.outputFileName()).absoluteFilePath() + u'.'
                               : job.wentTo + printer.printerName() + u'.';
    std::unique_ptr<PrintDevice> device;
    try {
        device = OpenPrinterDocument(printer);
    } catch (const PrintDeviceError& e) {
        kwui::ShowMessage(screen, kwui::MessageIcon::Exclamation, QString(), Q(e.what()));
        return;
    }
    Report(screen, Run(screen, job, std::move(device), PrintableAreaOf(printer)), where, file, PdfCopiesNote(printer));
}

// Preview: the pages drawn into the preview; a run that cannot be drawn says why and closes it.
bool Preview(QWidget* screen, const PrintJob& job, QPrinter& printer) {
    return ShowPrintPreview(screen, printer, job.title, [&](QPrinter& drawn) {
        std::unique_ptr<PrintDevice> device;
        PrintRunEnd end;
        try {
            device = OpenPreviewDocument(drawn);
            end = Run(screen, job, std::move(device), PrintableAreaOf(drawn));
        } catch (const PrintDeviceError& e) {
            end = {PrintRunEnd::Ending::DeviceFailed, e.what(), {}};
        }
        if (end.ending == PrintRunEnd::Ending::Printed) return true;  // the dashes show on the pages
        Report(screen, end, QString(), false, {});
        return false;
    });
}

// Save as PDF: the program's own writer, every page on the dialog's sheet as it lies.
void SaveAsPdf(QWidget* screen, const PrintJob& job, const QPrinter& printer) {
    const bool file = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const QString suggested = file ? QFileInfo(printer.outputFileName()).absoluteFilePath() : Q(job.pdfPath);
    const QString path =
        kwui::AskSaveFileName(screen, job.pdfTitle, suggested, QStringLiteral("PDF documents (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty()) return;  // cancelled: nothing is printed or saved
    const PaperSize sheet = SheetOf(printer);
    std::unique_ptr<PrintDevice> device;
    try {
        device = OpenPdfDocument(path.toStdString(), sheet);
    } catch (const PrintDeviceError& e) {
        kwui::ShowMessage(screen, kwui::MessageIcon::Exclamation, QString(), Q(e.what()));
        return;
    }
    const bool range = printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty();
    Report(screen, Run(screen, job, std::move(device), sheet), job.savedAs + path + u'.', true,
           range ? "Every page is in it: the page range is for printing." : "");
}

}  // namespace

void RunPrintJob(QWidget* screen, const PrintJob& job) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(job.documentName);
    if (info.isNull()) {
        // No printer: Qt's PDF file, named after the run in the current folder, on the job's sheet.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Q(job.pdfPath));
        printer.setPageSize(PageSizeOf(job.pdfPaper));
    }
    switch (AskPrint(screen, printer, job.title)) {
        case PrintButton::Print:
            PrintOn(screen, job, printer);
            break;
        case PrintButton::Preview:
            if (Preview(screen, job, printer)) PrintOn(screen, job, printer);
            break;
        case PrintButton::SaveAsPdf:
            SaveAsPdf(screen, job, printer);
            break;
        case PrintButton::Cancel:
            break;
    }
}

}  // namespace skyledger
