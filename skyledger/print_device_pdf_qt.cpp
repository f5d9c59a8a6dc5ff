// The almanac as a PDF document: real text, so a reader can search and copy it, in an embedded font
// or in Courier text runs; and as the text of the toolkit's document, line by line.

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <filesystem>

#include "common/core/file_replace.h"
#include "skyledger/print_device_painter_qt.h"
#include "skyledger/print_device_pdf.h"
#include "skyledger/print_device_qt.h"

namespace skyledger {
namespace {

// Sheets without margins, Letter unless told, drawn into memory.
class PdfPaperDevice : public PainterPrintDevice {
public:
    explicit PdfPaperDevice(bool keepText, const PaperSize& paper = kLetterPaper) : PainterPrintDevice(keepText) {
        buffer_.open(QIODevice::WriteOnly);
        writer_.setPageSize(PageSizeOf(paper));
        writer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
        writer_.setTitle(QStringLiteral("Hourly almanac"));
        writer_.setCreator(QStringLiteral("Skyledger"));
    }
    ~PdfPaperDevice() override { dropIfOpen(); }

protected:
    QPagedPaintDevice& paper() override { return writer_; }
    const QByteArray& document() const { return buffer_.data(); }

private:
    QBuffer buffer_;
    QPdfWriter writer_{&buffer_};
};

class PdfPrintDevice : public PdfPaperDevice {
public:
    PdfPrintDevice(std::string path, const PaperSize& paper) : PdfPaperDevice(false, paper), path_(std::move(path)) {}

protected:
    std::string deviceName() const override { return "The PDF document " + shownPath(); }

    void deliver() override {
        const QByteArray& pdf = document();
        try {
            kw::ReplaceFileContent(path_, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        } catch (const kw::FileWriteError& e) {
            throw PrintDeviceError("The almanac could not be saved as " + shownPath() + ": " + e.what());
        }
    }

private:
    std::string shownPath() const {
        std::error_code ignored;
        const std::filesystem::path absolute = std::filesystem::absolute(path_, ignored);
        return absolute.empty() ? path_ : absolute.string();
    }

    std::string path_;
};

class TextPrintDevice : public PdfPaperDevice {
public:
    explicit TextPrintDevice(std::function<void(const TextPages&)> deliver)
        : PdfPaperDevice(true), deliver_(std::move(deliver)) {}

protected:
    std::string deviceName() const override { return "The text of the almanac"; }
    void deliver() override {
        if (deliver_) deliver_(textPages());
    }

private:
    std::function<void(const TextPages&)> deliver_;
};

// The PDF document of text runs in the fixed-pitch font, the toolkit's in any other: the writer is
// chosen by the font named before the first line, and every call goes to it.
class ChoosingPdfDevice : public PrintDevice {
public:
    ChoosingPdfDevice(std::string path, const PaperSize& paper) : path_(std::move(path)), paper_(paper) {
        textRuns_ = IsLayoutFontFamily(FixedPitchFontFamily());
        writer_ = open(textRuns_);
    }

    std::vector<std::string> fontNames() const override { return OpenToolkitPdfDocument(std::string())->fontNames(); }
    void setFontName(const std::string& name) override {
        const bool textRuns = IsLayoutFontFamily(name);
        if (textRuns != textRuns_) {
            if (started_) throw PrintDeviceError("The PDF document changes its font only before its first line.");
            textRuns_ = textRuns;
            writer_ = open(textRuns);
            if (size_ > 0) writer_->setFontSize(size_);
            if (coordinates_) writer_->setInchCoordinates(left_, top_);
        }
        writer_->setFontName(name);
    }
    void setFontSize(double points) override {
        writer_->setFontSize(points);
        size_ = points;
    }
    void setInchCoordinates(double leftEdge, double topEdge) override {
        writer_->setInchCoordinates(leftEdge, topEdge);
        coordinates_ = true;
        left_ = leftEdge;
        top_ = topEdge;
    }
    double textWidth(const std::string& text) override { return writer_->textWidth(text); }
    double textHeight(const std::string& text) override { return writer_->textHeight(text); }
    void print(const std::string& text, bool endLine) override {
        started_ = true;
        writer_->print(text, endLine);
    }
    void moveToColumn(int column) override {
        started_ = true;
        writer_->moveToColumn(column);
    }
    void newPage() override {
        started_ = true;
        writer_->newPage();
    }
    void endDocument() override {
        started_ = true;
        writer_->endDocument();
    }
    void abortDocument() override { writer_->abortDocument(); }

private:
    std::unique_ptr<PrintDevice> open(bool textRuns) const {
        return textRuns ? OpenTextPdfDocument(path_, paper_) : OpenToolkitPdfDocument(path_, paper_);
    }

    std::string path_;
    PaperSize paper_;
    std::unique_ptr<PrintDevice> writer_;
    bool textRuns_ = false;
    bool started_ = false;
    double size_ = 0;
    bool coordinates_ = false;
    double left_ = 0, top_ = 0;
};

}  // namespace

QPageSize PageSizeOf(const PaperSize& paper) {
    if (paper.width == kLetterPaper.width && paper.height == kLetterPaper.height) return QPageSize(QPageSize::Letter);
    if (paper.width == kA4Paper.width && paper.height == kA4Paper.height) return QPageSize(QPageSize::A4);
    return QPageSize(QSizeF(paper.width, paper.height), QPageSize::Inch);
}

std::unique_ptr<PrintDevice> OpenPdfDocument(const std::string& path, const PaperSize& paper) {
    return std::make_unique<ChoosingPdfDevice>(path, paper);
}

std::unique_ptr<PrintDevice> OpenToolkitPdfDocument(const std::string& path, const PaperSize& paper) {
    return std::make_unique<PdfPrintDevice>(path, paper);
}

std::unique_ptr<PrintDevice> OpenTextDocument(std::function<void(const TextPages&)> deliver) {
    return std::make_unique<TextPrintDevice>(std::move(deliver));
}

}  // namespace skyledger
