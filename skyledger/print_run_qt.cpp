#include "skyledger/print_run_qt.h"

#include <QProgressDialog>
#include <QWidget>

#include <algorithm>

#include "common/ui/feedback.h"
#include "common/ui/texts.h"

namespace skyledger {

PrintProgress::PrintProgress(QWidget* screen, const QString& text, int total)
    : dialog_(std::make_unique<QProgressDialog>(text, QStringLiteral("Cancel"), 0, total, screen)) {
    dialog_->setObjectName("printprogress");
    dialog_->setWindowTitle(screen->windowTitle());
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(1000);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
}

PrintProgress::~PrintProgress() = default;

bool PrintProgress::step(int done, int total) {
    if (dialog_->maximum() != total && total > 0) dialog_->setMaximum(total);
    dialog_->setValue(std::min(done, dialog_->maximum()));
    return !dialog_->wasCanceled();
}

void ShowWherePrinted(QWidget* screen, const QString& savedAs, const QString& wentTo, const std::string& printer,
                      const std::string& pdfPath, const QString& warning) {
    const QString where = printer.empty() ? savedAs + kwui::Q(pdfPath) + "." : wentTo + kwui::Q(printer) + ".";
    if (!warning.isEmpty()) {
        kwui::ShowMessage(screen, kwui::MessageIcon::Exclamation, QString(), where + "\n" + warning);
    } else if (printer.empty()) {
        kwui::ShowMessage(screen, kwui::MessageIcon::Information, QString(), where);
    }
}

}  // namespace skyledger
