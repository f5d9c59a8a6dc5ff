#pragma once
// The standard print dialog with a preview and a PDF save beside its Print button, and the print
// preview of the very pages that would print. A scenario script answers both in the words of the
// dialog's settings (kwui::AnswerByScript): "Print pages=2-3 paper=A4 orientation=landscape".

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace skyledger {

/// The button that closed the print dialog.
enum class PrintButton { Print, Preview, SaveAsPdf, Cancel };

/// The standard print dialog (QPrintDialog: printer or "Print to File (PDF)", copies, page range,
/// paper size and orientation under Properties), titled `title`, with "Preview" and "Save as PDF"
/// beside "Print" and "Cancel". Every button but Cancel leaves the dialog's settings in `printer`.
/// Under a script: the answer's settings are applied to `printer` as the dialog would (an answer the
/// dialog cannot take is a failed step and answers Cancel); no answer is "Print" as it stands.
PrintButton AskPrint(QWidget* parent, QPrinter& printer, const QString& title);

/// What the print dialog shows of `printer`, in the words of a script's answer: "printer=NAME
/// [file=PATH] copies=N pages=all|N-M paper=NAME orientation=portrait|landscape".
QString PrintSettingsText(const QPrinter& printer);

/// Applies the settings of a script's answer ("SETTING=VALUE ...", a value running to the next
/// setting) to `printer`. Returns what is wrong with them (nothing is changed then), or an empty text.
QString ApplyPrintSettings(QPrinter& printer, const QString& settings);

/// The pages of `printer` drawn by `paint` for the print preview (QPrintPreviewDialog, titled
/// `title`): `paint` lays the whole document out on the printer it is given and returns false when
/// the navigator cancelled it, which closes the preview. It is called again when the preview's paper
/// or orientation changes. Returns true when the preview's Print was chosen (the caller then prints
/// with the printer as the preview leaves it), false when it was closed. Under a script the pages are
/// drawn without a window and counted ("pages=N paper=NAME orientation=..."), and the answer is
/// Print or Close (the default).
bool ShowPrintPreview(QWidget* parent, QPrinter& printer, const QString& title,
                      const std::function<bool(QPrinter&)>& paint);

}  // namespace skyledger
