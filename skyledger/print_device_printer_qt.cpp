// The almanac on a printer through Qt Print Support: the system's default printer as it stands, or a
// printer (or Qt's PDF file) as the print dialog set it up, and the dialog's preview.

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>

#include "common/core/file_replace.h"
#include "skyledger/print_device_painter_qt.h"
#include "skyledger/print_device_printer_qt.h"
#include "skyledger/print_device_qt.h"

namespace skyledger {
namespace {

std::string FullPath(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.string();
}

class PrinterPrintDevice : public PainterPrintDevice {
public:
    enum class Kind { Printer, Preview };

    PrinterPrintDevice(QPrinter& printer, Kind kind, std::unique_ptr<QPrinter> owned = nullptr)
        : owned_(std::move(owned)), printer_(printer), preview_(kind == Kind::Preview) {
        if (printer_.printRange() == QPrinter::PageRange) range_ = printer_.pageRanges();
        if (preview_ || printer_.outputFormat() != QPrinter::PdfFormat) return;
        // Qt's PDF file: drawn into a temporary file, which replaces the chosen one only when whole.
        target_ = printer_.outputFileName().toStdString();
        if (target_.empty()) throw PrintDeviceError("Choose the name of the PDF file to print to.");
        temporary_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/skyledger-XXXXXX.pdf"));
        if (!temporary_->open()) {
            throw PrintDeviceError("The almanac could not be saved as " + FullPath(target_) +
                                   ": no temporary file can be made (" + temporary_->errorString().toStdString() + ").");
        }
        temporary_->close();
        printer_.setOutputFileName(temporary_->fileName());
    }

    ~PrinterPrintDevice() override {
        dropIfOpen();
        if (temporary_) printer_.setOutputFileName(QString::fromStdString(target_));
    }

protected:
    QPagedPaintDevice& paper() override { return printer_; }

    std::string deviceName() const override {
        if (preview_) return "The preview";
        if (temporary_) return "The PDF document " + FullPath(target_);
        return "The printer " + printer_.printerName().toStdString();
    }

    bool printsPage(int page) const override { return range_.isEmpty() || range_.contains(page); }

    void checkPages(int laidOut, int printed) const override {
        if (printed > 0 || range_.isEmpty()) return;
        throw PrintDeviceError("The pages chosen (" + range_.toString().toStdString() +
                               ") are past the end of the document, which has " + std::to_string(laidOut) +
                               (laidOut == 1 ? " page." : " pages."));
    }

    void deliver() override {
        if (preview_) return;
        if (!temporary_) {
            if (printer_.printerState() == QPrinter::Error) {
                throw PrintDeviceError(deviceName() + " did not accept the document.");
            }
            return;
        }
        const std::string shown = FullPath(target_);
        QFile drawn(temporary_->fileName());
        // The writer does not say when the disk fills up under it: a document without its end
        // marker was not written in full.
        const bool whole = printer_.printerState() != QPrinter::Error && drawn.open(QIODevice::ReadOnly) &&
                           drawn.seek(std::max<qint64>(0, drawn.size() - 32)) && drawn.read(32).trimmed().endsWith("%%EOF");
        if (!whole) {
            throw PrintDeviceError("The almanac could not be saved as " + shown +
                                   ": the document could not be written in full.");
        }
        try {
            kw::FileReplacement replacement(target_);
            drawn.seek(0);
            for (QByteArray piece = drawn.read(1 << 20); !piece.isEmpty(); piece = drawn.read(1 << 20)) {
                replacement.write(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
            }
            if (!drawn.atEnd()) {
                throw PrintDeviceError("The almanac could not be saved as " + shown + ": " +
                                       drawn.errorString().toStdString());
            }
            replacement.commit();
        } catch (const kw::FileWriteError& e) {
            throw PrintDeviceError("The almanac could not be saved as " + shown + ": " + e.what());
        }
    }

    void drop() override {
        if (!preview_) printer_.abort();
    }

private:
    std::unique_ptr<QPrinter> owned_;  // the default printer's, when the device made it
    QPrinter& printer_;
    bool preview_;
    QPageRanges range_;  // empty: every page
    std::string target_;  // the PDF file chosen, when the printer writes one
    std::unique_ptr<QTemporaryFile> temporary_;
};

PaperSize InchesOf(const QRectF& rect, const char* name) { return {name, rect.width(), rect.height()}; }

}  // namespace

std::string DefaultPrinterName() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? std::string() : info.printerName().toStdString();
}

std::vector<std::string> OfferedFontNames() {
    if (DefaultPrinterName().empty()) return OpenPdfDocument(std::string())->fontNames();
    try {
        return OpenDefaultPrinter()->fontNames();
    } catch (const PrintDeviceError&) {
        // The printer went away since it was asked for: the PDF document's fonts, as without one.
        return OpenPdfDocument(std::string())->fontNames();
    }
}

std::unique_ptr<PrintDevice> OpenDefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw PrintDeviceError("No printer is configured on this computer.");
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Hourly almanac"));
    QPrinter& device = *printer;
    return std::make_unique<PrinterPrintDevice>(device, PrinterPrintDevice::Kind::Printer, std::move(printer));
}

std::unique_ptr<PrintDevice> OpenPrinterDocument(QPrinter& printer) {
    return std::make_unique<PrinterPrintDevice>(printer, PrinterPrintDevice::Kind::Printer);
}

std::unique_ptr<PrintDevice> OpenPreviewDocument(QPrinter& printer) {
    return std::make_unique<PrinterPrintDevice>(printer, PrinterPrintDevice::Kind::Preview);
}

PaperSize SheetOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    if (layout.orientation() == QPageLayout::Portrait) {
        if (layout.pageSize().id() == QPageSize::Letter) return kLetterPaper;
        if (layout.pageSize().id() == QPageSize::A4) return kA4Paper;
    }
    return InchesOf(layout.fullRect(QPageLayout::Inch), "sheet");
}

PaperSize PrintableAreaOf(const QPrinter& printer) {
    return InchesOf(printer.pageLayout().paintRect(QPageLayout::Inch), "printer");
}

std::string PdfCopiesNote(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.copyCount() <= 1) return {};
    return "A file holds its pages once: print it for the " + std::to_string(printer.copyCount()) + " copies.";
}

}  // namespace skyledger
