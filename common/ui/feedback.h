#pragma once
// Message boxes, beeps and the busy pointer. Scenario scripts replace how messages and beeps are
// presented (they are printed instead of shown); screens always go through these functions.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kwui {

enum class MessageIcon { None, Information, Exclamation, Critical };

/// Shows a modal message box with one OK button. An empty title gives the program's name.
void ShowMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text);

/// ShowMessage just after the event being handled is done (a focus change must not be interrupted
/// by a modal box). Nothing is shown when `parent` is gone by then.
void ShowMessageLater(QWidget* parent, MessageIcon icon, const QString& title, const QString& text);

/// Asks `text` in a modal box with one button for each of `answers` (their captions; the first is
/// the default, taken by Enter; the last is taken by Escape and the close box). An empty title gives
/// the program's name. Returns the position of the answer in `answers`.
int AskQuestion(QWidget* parent, const QString& title, const QString& text, const QStringList& answers);

/// The name of a file to save, from the standard file dialog: `title` (an empty one gives the
/// program's name), first showing `suggested` (a full path), offering the files that `filter`
/// names ("PDF documents (*.pdf)"), asking before an existing file is replaced. A name typed without
/// an extension gets `.` + `suffix`. Returns the full path chosen, or an empty text when cancelled.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                        const QString& suffix);

/// A dialog of the program's own making (the print dialog, its preview) answered by a scenario
/// script instead of shown: `what` names it ("print dialog Print Almanac"); `shown`, called only for
/// a script, gives what it shows in the words of its answers, or a null text when the dialog closed
/// itself while opening (nothing is asked then); `take` gets the script's answer (`defaultAnswer`
/// when the script gives none) and returns what is wrong with it, or an empty text. Returns false,
/// taking nothing, when no script answers the program's dialogs: the caller then shows its dialog.
bool AnswerByScript(const QString& what, const std::function<QString()>& shown, const QString& defaultAnswer,
                    const std::function<QString(const QString& answer)>& take);

/// The computer's beep.
void Beep();

/// The beep about `field`, which also flashes (a coloured frame over it, three times in a little
/// under a second): many desktops make no sound, and the frame shows which field was refused.
void Beep(QWidget* field);

/// How long the flash of Beep(field) lasts, in milliseconds.
inline constexpr int kFieldFlashMs = 900;

/// How messages, questions and beeps reach the user; an empty function restores the standard
/// presentation.
struct FeedbackSink {
    std::function<void(MessageIcon icon, const QString& title, const QString& text)> message;
    std::function<void()> beep;
    std::function<int(const QString& title, const QString& text, const QStringList& answers)> question;
    /// Answers the file dialog of AskSaveFileName: the path chosen (relative to the current folder)
    /// or an empty text for Cancel.
    std::function<QString(const QString& title, const QString& suggested)> saveFile;
    /// Answers the dialogs of AnswerByScript; empty: they are shown.
    std::function<void(const QString& what, const QString& shown, const QString& defaultAnswer,
                       const std::function<QString(const QString& answer)>& take)>
        dialog;
};
void SetFeedbackSink(FeedbackSink sink);

/// The hourglass pointer for the lifetime of the object (nested uses are fine).
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace kwui
