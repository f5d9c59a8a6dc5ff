#include "skyledger/print_device_painter_qt.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include <algorithm>
#include <cmath>

#include "skyledger/print_device_qt.h"

namespace skyledger {
namespace {

constexpr double kLargestSize = 1000;  // points; beyond it the font engines' integer metrics overflow

QString ToQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::string FixedPitchFontFamily() {
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("DejaVu Sans Mono"))) return "DejaVu Sans Mono";
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(system).fixedPitch()) return QFontInfo(system).family().toStdString();
    for (const QString& family : families) {
        if (QFontDatabase::isFixedPitch(family)) return family.toStdString();
    }
    return system.family().toStdString();
}

PainterPrintDevice::PainterPrintDevice(bool keepText) : keepText_(keepText) {
    font_.setFamily(ToQString(FixedPitchFontFamily()));
    font_.setStyleHint(QFont::TypeWriter);
    font_.setPointSizeF(10);
    // The columns of an hour line are measured character by character: no kerning between them.
    font_.setKerning(false);
}

std::vector<std::string> PainterPrintDevice::fontNames() const {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
    return names;
}

void PainterPrintDevice::setFontName(const std::string& name) {
    if (font_.family() == ToQString(name)) return;
    flush();
    font_.setFamily(ToQString(name));
    metrics_.reset();
}

void PainterPrintDevice::setFontSize(double points) {
    if (!(points > 0) || points > kLargestSize) {
        throw PrintDeviceError(deviceName() + " cannot print in a font of " + std::to_string(points) + " points.");
    }
    if (font_.pointSizeF() == points) return;
    flush();
    font_.setPointSizeF(points);
    metrics_.reset();
}

void PainterPrintDevice::setInchCoordinates(double leftEdge, double topEdge) {
    leftEdge_ = leftEdge;
    topEdge_ = topEdge;
}

const QFontMetricsF& PainterPrintDevice::metrics() {
    if (!metrics_) metrics_.emplace(font_, &paper());
    return *metrics_;
}

double PainterPrintDevice::textWidth(const std::string& text) {
    return metrics().horizontalAdvance(ToQString(text)) / paper().logicalDpiX();
}

double PainterPrintDevice::textHeight(const std::string& text) {
    const auto lineCount = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<double>(lineCount) * metrics().lineSpacing() / paper().logicalDpiY();
}

void PainterPrintDevice::start() {
    if (finished_) throw PrintDeviceError(deviceName() + ": the document has already ended.");
    if (started_) return;
    if (!painter_.begin(&paper())) throw PrintDeviceError(deviceName() + " cannot start the document.");
    started_ = true;
}

void PainterPrintDevice::startLine() {
    start();
    if (lineOpen_) return;
    // A line that would pass the bottom of the printable area goes to the next sheet; a line taller
    // than a sheet stays, rather than making empty sheets.
    const double pageHeight = paper().height() / static_cast<double>(paper().logicalDpiY());
    const double lineHeight = metrics().lineSpacing() / paper().logicalDpiY();
    if (pageHasLines_ && (y_ - topEdge_) + lineHeight > pageHeight) newPage();
    if (keepText_) {
        if (textPages_.empty()) textPages_.emplace_back();
        textPages_.back().emplace_back();
    }
    lineOpen_ = true;
    pageHasLines_ = true;
}

void PainterPrintDevice::print(const std::string& text, bool endLine) {
    startLine();
    // Pieces printed one after another are drawn as one run: the same places (no kerning), far
    // fewer text items in the document.
    pending_ += ToQString(text);
    if (keepText_) textPages_.back().back() += text;
    if (endLine) {
        flush(false);
        y_ += metrics().lineSpacing() / paper().logicalDpiY();
        x_ = 0;
        lineOpen_ = false;
    }
}

bool PainterPrintDevice::printsPage(int) const { return true; }

void PainterPrintDevice::checkPages(int, int) const {}

void PainterPrintDevice::takeSheet() {
    if (sheetPage_ == page_) return;
    // The painter starts on the first sheet; every later printed page asks for the next.
    if (sheetPage_ != 0 && !paper().newPage()) throw PrintDeviceError(deviceName() + " cannot start a new page.");
    sheetPage_ = page_;
    ++sheets_;
}

void PainterPrintDevice::flush(bool lineGoesOn) {
    if (pending_.isEmpty()) return;
    const double dpiX = paper().logicalDpiX();
    if (printsPage(page_)) {
        takeSheet();
        painter_.setFont(font_);
        const QPointF baseline((x_ - leftEdge_) * dpiX, (y_ - topEdge_) * paper().logicalDpiY() + metrics().ascent());
        painter_.drawText(baseline, pending_);
    }
    // Measuring shapes the text again: only when something follows on the line.
    if (lineGoesOn) x_ += metrics().horizontalAdvance(pending_) / dpiX;
    pending_.clear();
}

void PainterPrintDevice::moveToColumn(int column) {
    startLine();
    flush();
    const double target = (column - 1) * metrics().averageCharWidth() / paper().logicalDpiX();
    if (target > x_) x_ = target;
    if (!keepText_) return;
    std::string& line = textPages_.back().back();
    if (column > 1 && line.size() < static_cast<std::size_t>(column - 1)) line.resize(static_cast<std::size_t>(column - 1), ' ');
}

void PainterPrintDevice::newPage() {
    start();
    flush(false);
    // A page left empty still takes its sheet, as it does in the whole document.
    if (printsPage(page_)) takeSheet();
    ++page_;
    if (keepText_) {
        if (textPages_.empty()) textPages_.emplace_back();
        textPages_.emplace_back();
    }
    x_ = 0;
    y_ = 0;
    lineOpen_ = false;
    pageHasLines_ = false;
}

void PainterPrintDevice::endDocument() {
    start();
    flush(false);
    if (printsPage(page_)) takeSheet();
    checkPages(page_, sheets_);
    finished_ = true;
    if (!painter_.end()) throw PrintDeviceError(deviceName() + " could not finish the document.");
    deliver();
}

void PainterPrintDevice::abortDocument() { dropIfOpen(); }

void PainterPrintDevice::dropIfOpen() {
    if (finished_) return;
    finished_ = true;
    pending_.clear();
    if (started_) {
        drop();
        painter_.end();
    }
}

}  // namespace skyledger
