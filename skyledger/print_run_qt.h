#pragma once
// What the two printing screens (the printed almanac, the daily pages) do alike around a print run:
// the progress the navigator can cancel, and the message that says where the document went.

#include <QString>
#include <memory>
#include <string>

class QProgressDialog;
class QWidget;

namespace skyledger {

/// The progress of a run of `screen`: a modal dialog with `text` and Cancel, shown only once the run
/// looks like taking more than a second; while it shows, only its Cancel button takes input, so
/// nothing else changes under the run.
class PrintProgress {
public:
    PrintProgress(QWidget* screen, const QString& text, int total);
    ~PrintProgress();
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    /// `done` of `total` items printed (a total of 0 or less keeps the one before). False when the
    /// navigator has cancelled.
    bool step(int done, int total);

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

/// Where a printed run went, for `screen`: "SAVEDAS path." for a PDF document (`printer` empty),
/// "WENTTO printer." otherwise, with `warning` on a second line when there is one (exclamation
/// icon). A run that went to the printer without a warning says nothing.
void ShowWherePrinted(QWidget* screen, const QString& savedAs, const QString& wentTo, const std::string& printer,
                      const std::string& pdfPath, const QString& warning);

}  // namespace skyledger
