#pragma once
// The part the printer and the PDF document share: text at inch positions on the pages of a
// QPagedPaintDevice, drawn through one QPainter. Only the *_qt.cpp devices include this.

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "skyledger/print_device.h"

namespace skyledger {

/// The standard sheet of that size (Letter, A4), so a reader and the print dialog name it; any other
/// by its inches.
QPageSize PageSizeOf(const PaperSize& paper);

class PainterPrintDevice : public PrintDevice {
public:
    /// With keepText the device also keeps the document as text (textPages).
    explicit PainterPrintDevice(bool keepText = false);
    ~PainterPrintDevice() override = default;

    std::vector<std::string> fontNames() const override;
    void setFontName(const std::string& name) override;
    void setFontSize(double points) override;
    void setInchCoordinates(double leftEdge, double topEdge) override;
    double textWidth(const std::string& text) override;
    double textHeight(const std::string& text) override;
    void print(const std::string& text, bool endLine) override;
    void moveToColumn(int column) override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() override;

protected:
    /// The sheets drawn on.
    virtual QPagedPaintDevice& paper() = 0;
    /// What the device is called in a message ("The printer HP4", "The PDF document /x/a.pdf").
    virtual std::string deviceName() const = 0;
    /// After the painter has ended the document: deliver it (write the file). Throws PrintDeviceError.
    virtual void deliver() = 0;
    /// Before the painter ends a document that is dropped (cancel the printer's job).
    virtual void drop() {}

    /// Ends a document that was never ended: nothing is delivered.
    void dropIfOpen();

    /// Whether the document's page `page` (from 1) goes onto a sheet; the others are laid out as
    /// well, so every page has the lines it has in the whole document, but not drawn, and take no
    /// sheet. All pages unless a device says otherwise (a print dialog's page range).
    virtual bool printsPage(int page) const;
    /// Before the painter ends the document, with the number of pages laid out and of those that
    /// went onto sheets: throws PrintDeviceError when the document should not be delivered.
    virtual void checkPages(int laidOut, int printed) const;

    /// The document as text, page by page and line by line, exactly as it is laid out on the sheets
    /// (the new pages of the run and those of a line passing the bottom): each line the texts printed
    /// on it, a move to a column filling blanks up to that column. Empty before anything is printed,
    /// and always without keepText.
    const std::vector<std::vector<std::string>>& textPages() const { return textPages_; }

private:
    void start();
    void startLine();
    /// Draws the text pending on the line; with lineGoesOn the position moves past it.
    void flush(bool lineGoesOn = true);
    /// Puts the current page on a sheet of its own, unless it has one: the paper's next sheet.
    void takeSheet();
    const QFontMetricsF& metrics();

    QPainter painter_;
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
    bool started_ = false;
    bool finished_ = false;
    bool lineOpen_ = false;
    bool pageHasLines_ = false;
    double leftEdge_ = 0;
    double topEdge_ = 0;
    double x_ = 0;  ///< inches from the origin, where `pending_` starts
    QString pending_;  ///< text printed on the line since the last move, drawn as one run
    double y_ = 0;  ///< top of the current line, inches from the origin
    int page_ = 1;  ///< the document's current page
    int sheetPage_ = 0;  ///< the page on the paper's current sheet; 0 before the first
    int sheets_ = 0;  ///< the pages that went onto sheets
    bool keepText_;
    std::vector<std::vector<std::string>> textPages_;  ///< the current line is textPages_.back().back()
};

}  // namespace skyledger
