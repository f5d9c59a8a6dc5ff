#pragma once
// The monkey: a scenario script written as it runs, one step at a time, from what the program's
// windows show at that moment. With a fixed seed it opens every entry of the main window's menus
// (but those that end the program or start another one), types hostile texts into every entry box
// and clicks every button, option, check box, clickable label, list, drawing surface and window
// menu it finds, in an order drawn from the seed (never the log book's drive list, and a folder
// list only within the working folder: the rest of the file system differs from machine to
// machine). Each step is a script line (runner.h), so the lines it prints
// are a script that does the same again with "--script".
//
// Also here: the check of every visible text for the values no screen may show ("nan", "inf",
// "-2147483648"), used by the monkey after each step and by a script's "watch texts".

#include <QPointer>
#include <QString>
#include <QStringList>
#include <map>
#include <random>
#include <vector>

class QWidget;

namespace kwscript {

/// The values no screen may show that `text` holds (kw::ForbiddenWords, common/core/forbidden_words.h),
/// each once, in the order found; empty when the text is sound.
QStringList ForbiddenWords(const QString& text);

/// What the user typed: each box's whole text as the user's last keystroke or paste there left it
/// ("FORM.CONTROL"), and of each window ("FORM") every such text that held a forbidden word.
struct UserTexts {
    std::map<QString, QString> last;
    std::map<QString, QStringList> ever;
    void record(const QString& form, const QString& control, const QString& text);
};

/// The texts the program may show again, of the window `form` (all windows when empty): those its
/// boxes still hold as the user left them, and those the user ever left there unless they are a
/// word alone as the program's number formatting writes it ("inf", "-nan", "INF"), which a copy
/// cannot be told from a value of the program's own.
QStringList ExplainingUserTexts(const UserTexts& user, const QString& form = QString());

/// The first forbidden word of `text` that is not part of a copy of one of `userTexts` within it
/// (letter case counting): the program may show what the user typed, in the box or elsewhere ("Saved
/// as nan.png", a position carried to the next leg), never a value of its own. Empty when none.
QString UnexplainedForbiddenWord(const QString& text, const QStringList& userTexts);

/// A visible text that shows a forbidden word: `where` is "FORM.CONTROL" (or "FORM" for a window's
/// caption), `word` the first such word, `text` the whole text.
struct ForbiddenText {
    QString where;
    QString word;
    QString text;
};

/// Every visible text of every visible window (captions, labels, buttons, boxes, editors, list and
/// drop-down entries, the text property of any other control, as a plot declares its legend) that
/// shows a forbidden word no user text of its window explains (ExplainingUserTexts,
/// UnexplainedForbiddenWord), windows in the order of their names.
std::vector<ForbiddenText> FindForbiddenTexts(const UserTexts& user);

/// The texts the monkey types into entry boxes: the hostile ones ("", "-", ".", "1e308", "1e400",
/// "NaN", "Inf", "&H7FFF", control characters, letters beyond Latin-1...) and ordinary values
/// that let the commands run to their results. A text of 10,000 characters is pasted, not typed
/// (see Monkey::next).
const std::vector<QString>& MonkeyTexts();

class Monkey {
public:
    /// A monkey of `steps` steps for the program whose main window is `mainWindow` (its menus are
    /// read now: every enabled entry but "Exit", "Exit Program" and "Almanac" is opened once in the
    /// run, spread over its steps).
    Monkey(quint64 seed, int steps, QWidget* mainWindow);

    /// The lines that start the run: a fixed clock drawn from the seed and "watch texts".
    QStringList prologue();

    /// The next step as a script line, chosen from the windows as they are now.
    QString next();

private:
    struct MenuPath {
        QString form;  // empty: the main window
        QStringList captions;
    };
    std::size_t pick(std::size_t n);
    bool chance(int percent);
    QString menuLine(const MenuPath& path) const;
    QString textStep(const QString& target);
    QString windowStep(QWidget* window);
    std::vector<MenuPath> menuEntries(QWidget* window) const;
    std::vector<QWidget*> windowsNow();

    std::mt19937_64 rng_;
    int steps_;
    int done_ = 0;
    QPointer<QWidget> mainWindow_;
    std::vector<MenuPath> plan_;  // the main menu's entries, each opened once, in a drawn order
    std::size_t planned_ = 0;
    QStringList seenWindows_;  // window names in the order they last came to show
    QStringList lastVisible_;
    QString startFolder_;
};

}  // namespace kwscript
