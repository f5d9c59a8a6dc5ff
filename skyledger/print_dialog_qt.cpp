#include "skyledger/print_dialog_qt.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <optional>
#include <vector>

#include "common/ui/feedback.h"

namespace skyledger {
namespace {

// The name the dialog gives its PDF file among the printers.
const QString& PdfPrinterName() {
    static const QString name = QStringLiteral("Print to File (PDF)");
    return name;
}

constexpr int kMostPage = 9999;  // the dialog's page fields go to this
constexpr int kMostCopies = 999;

struct ButtonName {
    PrintButton button;
    const char* caption;
};
constexpr ButtonName kButtons[] = {{PrintButton::Print, "Print"},
                                   {PrintButton::Preview, "Preview"},
                                   {PrintButton::SaveAsPdf, "Save as PDF"},
                                   {PrintButton::Cancel, "Cancel"}};

// A sheet by its short name ("A4", "Letter"), a custom one by its size as the dialog names it.
QString PaperName(const QPrinter& printer) {
    const QPageSize size = printer.pageLayout().pageSize();
    return size.id() == QPageSize::Custom ? size.name() : size.key();
}

QString OrientationName(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                         : QStringLiteral("portrait");
}

// A whole number from `least` to `most`, digits only.
std::optional<int> Whole(const QString& text, int least, int most) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const int value = text.toInt();
    if (value < least || value > most) return std::nullopt;
    return value;
}

std::optional<QPageSize> PaperNamed(const QString& name) {
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
        if (size.isValid() && (size.key().compare(name, Qt::CaseInsensitive) == 0 ||
                               size.name().compare(name, Qt::CaseInsensitive) == 0)) {
            return size;
        }
    }
    return std::nullopt;
}

}  // namespace

QString PrintSettingsText(const QPrinter& printer) {
    const bool file = printer.outputFormat() == QPrinter::PdfFormat;
    QString text = QStringLiteral("printer=") + (file ? PdfPrinterName() : printer.printerName());
    if (file) text += QStringLiteral(" file=") + printer.outputFileName();
    text += QStringLiteral(" copies=%1").arg(printer.copyCount());
    const bool range = printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty();
    text += QStringLiteral(" pages=") + (range ? printer.pageRanges().toString() : QStringLiteral("all"));
    text += QStringLiteral(" paper=") + PaperName(printer) + QStringLiteral(" orientation=") + OrientationName(printer);
    return text;
}

QString ApplyPrintSettings(QPrinter& printer, const QString& settings) {
    // SETTING=VALUE pairs; a value runs to the next setting, so a printer's name may hold blanks.
    static const QRegularExpression key(QStringLiteral("(?:^|\\s)([A-Za-z]+)="));
    const QString text = settings.trimmed();
    std::vector<QRegularExpressionMatch> matches;
    for (QRegularExpressionMatchIterator it = key.globalMatch(text); it.hasNext();) matches.push_back(it.next());
    const qsizetype first = matches.empty() ? text.size() : matches.front().capturedStart();
    if (first > 0) return QStringLiteral("the print dialog has no setting \"%1\"").arg(text.left(first).trimmed());
    std::vector<std::pair<QString, QString>> pairs;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const qsizetype from = matches[i].capturedEnd();
        const qsizetype to = i + 1 < matches.size() ? matches[i + 1].capturedStart() : text.size();
        pairs.emplace_back(matches[i].captured(1).toLower(), text.mid(from, to - from).trimmed());
    }

    // Checked whole before anything changes, then applied in the dialog's order: the printer first,
    // as its choice resets what it offers.
    std::optional<QString> printerName, file;
    std::optional<int> copies;
    std::optional<QPageRanges> pages;
    std::optional<QPageSize> paper;
    std::optional<QPageLayout::Orientation> orientation;
    for (const auto& [name, value] : pairs) {
        if (name == "printer") {
            if (value != PdfPrinterName() && !QPrinterInfo::availablePrinterNames().contains(value)) {
                return QStringLiteral("the print dialog has no printer \"%1\"").arg(value);
            }
            printerName = value;
        } else if (name == "file") {
            if (value.isEmpty()) return QStringLiteral("the print dialog needs the name of the file");
            file = QFileInfo(value).absoluteFilePath();
        } else if (name == "copies") {
            copies = Whole(value, 1, kMostCopies);
            if (!copies) return QStringLiteral("the print dialog takes 1 to %1 copies, not \"%2\"").arg(kMostCopies).arg(value);
        } else if (name == "pages") {
            QPageRanges ranges;
            if (value.compare(QStringLiteral("all"), Qt::CaseInsensitive) != 0) {
                const QStringList ends = value.split(u'-');
                const std::optional<int> first = Whole(ends.value(0).trimmed(), 1, kMostPage);
                const std::optional<int> last = ends.size() == 2 ? Whole(ends[1].trimmed(), 1, kMostPage) : first;
                if (ends.size() > 2 || !first || !last || *last < *first) {
                    return QStringLiteral("the print dialog takes the pages all, N or N-M (1 to %1), not \"%2\"")
                        .arg(kMostPage)
                        .arg(value);
                }
                ranges.addRange(*first, *last);
            }
            pages = ranges;
        } else if (name == "paper") {
            paper = PaperNamed(value);
            if (!paper) return QStringLiteral("the print dialog has no paper \"%1\"").arg(value);
        } else if (name == "orientation") {
            if (value.compare(QStringLiteral("portrait"), Qt::CaseInsensitive) == 0) orientation = QPageLayout::Portrait;
            else if (value.compare(QStringLiteral("landscape"), Qt::CaseInsensitive) == 0) orientation = QPageLayout::Landscape;
            else return QStringLiteral("the print dialog takes the orientation portrait or landscape, not \"%1\"").arg(value);
        } else {
            return QStringLiteral("the print dialog has no setting \"%1\"").arg(name);
        }
    }
    const bool toFile = printerName ? *printerName == PdfPrinterName() : printer.outputFormat() == QPrinter::PdfFormat;
    if (file && !toFile) return QStringLiteral("the print dialog takes a file only for \"%1\"").arg(PdfPrinterName());
    if (paper && !toFile) {
        // A printer offers its own sheets.
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName ? *printerName : printer.printerName());
        bool offered = info.supportsCustomPageSizes();
        for (const QPageSize& size : info.supportedPageSizes()) offered = offered || size.id() == paper->id();
        if (!offered) return QStringLiteral("the printer %1 has no paper \"%2\"").arg(info.printerName(), paper->key());
    }

    if (printerName) {
        if (*printerName == PdfPrinterName()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
        } else {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(*printerName);
        }
    }
    if (file) printer.setOutputFileName(*file);
    if (copies) printer.setCopyCount(*copies);
    if (pages) {
        printer.setPrintRange(pages->isEmpty() ? QPrinter::AllPages : QPrinter::PageRange);
        printer.setPageRanges(*pages);
    }
    if (paper) printer.setPageSize(*paper);
    if (orientation) printer.setPageOrientation(*orientation);
    return {};
}

PrintButton AskPrint(QWidget* parent, QPrinter& printer, const QString& title) {
    PrintButton chosen = PrintButton::Cancel;
    const bool answered = kwui::AnswerByScript(
        QStringLiteral("print dialog ") + title, [&printer] { return PrintSettingsText(printer); }, QStringLiteral("Print"),
        [&](const QString& answer) -> QString {
            for (const ButtonName& b : kButtons) {
                const QString caption = QString::fromLatin1(b.caption);
                if (answer != caption && !answer.startsWith(caption + u' ')) continue;
                if (const QString wrong = ApplyPrintSettings(printer, answer.mid(caption.size())); !wrong.isEmpty()) {
                    return wrong;
                }
                chosen = b.button;
                return {};
            }
            return QStringLiteral("the print dialog has no button \"%1\" (Print, Preview, Save as PDF, Cancel)").arg(answer);
        });
    if (answered) return chosen;

    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printdialog"));
    dialog.setWindowTitle(title);
    // Beside Print: the same settings to the preview, or to a PDF file of the program's own writer.
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (buttons != nullptr) {
        const auto add = [&](const char* objectName, const char* caption, PrintButton button) {
            QPushButton* b = buttons->addButton(QString::fromLatin1(caption), QDialogButtonBox::ActionRole);
            b->setObjectName(QString::fromLatin1(objectName));
            QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, &chosen, button] {
                chosen = button;
                dialog.accept();  // takes the settings into the printer
            });
        };
        add("previewbutton", "Preview", PrintButton::Preview);
        add("savepdfbutton", "Save as PDF", PrintButton::SaveAsPdf);
    }
    if (dialog.exec() != QDialog::Accepted) return PrintButton::Cancel;
    return chosen == PrintButton::Cancel ? PrintButton::Print : chosen;
}

bool ShowPrintPreview(QWidget* parent, QPrinter& printer, const QString& title,
                      const std::function<bool(QPrinter&)>& paint) {
    constexpr int kPrintChosen = 2;  // the result of the preview's own Print
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printpreview"));
    preview.setWindowTitle(title);
    bool cancelled = false;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* drawn) {
        if (cancelled) return;
        if (!paint(*drawn)) {
            cancelled = true;
            QTimer::singleShot(0, &preview, &QDialog::reject);
        }
    });
    // The preview's Print prints the pages shown, with the settings already chosen, through the
    // caller's printing (its messages and its safe PDF file), not into the preview's own printer.
    const QString printCaption = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() != printCaption) continue;
        QObject::disconnect(action, nullptr, &preview, nullptr);
        action->setObjectName(QStringLiteral("printpreviewprint"));
        QObject::connect(action, &QAction::triggered, &preview, [&preview] { preview.done(kPrintChosen); });
    }

    bool print = false;
    auto* pages = preview.findChild<QPrintPreviewWidget*>();
    // A script sees the pages' count without a window: the preview draws them all the same.
    const auto shown = [&] {
        pages->updatePreview();
        if (cancelled) return QString();  // closed as it opened: nothing to answer
        return QStringLiteral("pages=%1 paper=%2 orientation=%3")
            .arg(pages->pageCount())
            .arg(PaperName(printer), OrientationName(printer));
    };
    const bool answered =
        pages != nullptr &&
        kwui::AnswerByScript(QStringLiteral("print preview ") + title, shown, QStringLiteral("Close"),
                             [&](const QString& answer) -> QString {
                                 if (answer == QStringLiteral("Print")) print = true;
                                 else if (answer != QStringLiteral("Close")) {
                                     return QStringLiteral("the print preview has no button \"%1\" (Print, Close)").arg(answer);
                                 }
                                 return {};
                             });
    if (answered) return print;
    return preview.exec() == kPrintChosen && !cancelled;
}

}  // namespace skyledger
