#include "common/script/runner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/clock.h"
#include "common/core/dates.h"
#include "common/core/errors.h"
#include "common/core/file_replace.h"
#include "common/script/controls.h"
#include "common/script/monkey.h"
#include "common/script/parser.h"
#include "common/script/user_events.h"
#include "common/ui/clock_timer.h"
#include "common/ui/feedback.h"
#include "common/ui/stale_outputs.h"

namespace kwscript {
namespace {

void Out(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Lets queued work (leave checks, deferred deletions of closed screens, activations) finish.
void Settle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class Runner {
public:
    explicit Runner(std::vector<Step> steps) : steps_(std::move(steps)), mainWindow_(FindMainWindow()) {}

    int run() {
        begin();
        for (const Step& step : steps_) {
            current_ = &step;
            execute(step);
            Settle();
            watch();
        }
        end();
        return failures_ == 0 ? 0 : 1;
    }

    // The monkey's run: each step is printed as the script line it is, then done as a script does
    // it; everything else it prints is a comment, so the output is a script that does the same
    // again. The run stops at the first forbidden text.
    int runMonkey(quint64 seed, int steps) {
        monkey_ = true;
        begin();
        Monkey monkey(seed, steps, mainWindow_);
        Out(QStringLiteral("# monkey %1 %2: %3").arg(seed).arg(steps).arg(QCoreApplication::applicationName()));
        QStringList lines = monkey.prologue();
        int result = 0;
        for (int i = 0; result == 0 && i < steps + lines.size(); ++i) {
            const QString line = i < lines.size() ? lines[i] : monkey.next();
            Out(line);
            Step step;
            try {
                step = ParseScript(line).at(0);
            } catch (const ParseError& e) {
                Out("# FAIL the monkey wrote a line that does not parse: " + e.what);
                result = 1;
                break;
            }
            step.line = i + 1;
            current_ = &step;
            execute(step);
            Settle();
            watch();
            if (failures_ > 0) result = 1;
            current_ = nullptr;
        }
        end();
        return result;
    }

private:
    // Output besides the steps: a comment in the monkey's script.
    void Note(const QString& line) { Out(monkey_ ? QStringLiteral("# ") + line : line); }

    void failStep(const QString& why) {
        if (monkey_) {
            // A step the monkey chose that cannot be done (a click that changed the window under
            // it) is not a fault of the program.
            Note(QStringLiteral("not done: ") + why);
            return;
        }
        ++failures_;
        Out(QStringLiteral("FAIL line %1: %2: %3").arg(current_->line).arg(current_->source, why));
    }

    // A forbidden text is a failure in both modes.
    void failWatch(const QString& why) {
        ++failures_;
        if (monkey_) Out(QStringLiteral("# FAIL step %1: %2").arg(current_->line).arg(why));
        else Out(QStringLiteral("FAIL line %1: %2: %3").arg(current_->line).arg(current_->source, why));
    }

    void begin() {
        kwui::SetFeedbackSink({[this](kwui::MessageIcon, const QString& title, const QString& text) {
                             Note("message " + Escape(title) + ": " + Escape(text));
                             lastMessage_ = text;
                             hasMessage_ = true;
                             watchMessage(title, text);
                         },
                         [this] {
                             Note(QStringLiteral("beep"));
                             beeped_ = true;
                         },
                         [this](const QString& title, const QString& text, const QStringList& answers) {
                             return answerQuestion(title, text, answers);
                         },
                         [this](const QString& title, const QString& suggested) {
                             return answerFileDialog(title, suggested);
                         },
                         [this](const QString& what, const QString& shown, const QString& defaultAnswer,
                                const std::function<QString(const QString&)>& take) {
                             answerDialog(what, shown, defaultAnswer, take);
                         }});
        // A window that a step opens modally would wait for a user who is not there: it is printed
        // and answered with its default button (message boxes), or cancelled (other dialogs).
        QObject::connect(&modalGuard_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Note("message " + Escape(box->windowTitle()) + ": " + Escape(box->text()));
                lastMessage_ = box->text();
                hasMessage_ = true;
                watchMessage(box->windowTitle(), box->text());
                if (QAbstractButton* b = box->defaultButton()) b->click();
                else box->done(QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                Note("dialog " + Escape(dialog->objectName()) + ": cancelled");
                // As its Cancel button does: a progress dialog that is only closed lets its work go on.
                if (auto* progress = qobject_cast<QProgressDialog*>(dialog)) progress->cancel();
                else dialog->reject();
            }
        });
        modalGuard_.start(50);
        Settle();
    }

    // A question is answered by the script's "answer", else by its default (first) button.
    int answerQuestion(const QString& title, const QString& text, const QStringList& answers) {
        int chosen = 0;
        if (!answers_.isEmpty()) {
            const QString wanted = answers_.takeFirst();
            const qsizetype i = answers.indexOf(wanted);
            if (i < 0) failStep("the question has no answer \"" + Escape(wanted) + "\"");
            else chosen = static_cast<int>(i);
        }
        Note("question " + Escape(title) + ": " + Escape(text) + " [" + answers.join(u'|') + "] -> " +
             answers.value(chosen));
        lastMessage_ = text;
        hasMessage_ = true;
        watchMessage(title, text);
        return chosen;
    }

    // A file dialog takes the script's "answer" (a name, or Cancel), else the name it suggests.
    QString answerFileDialog(const QString& title, const QString& suggested) {
        QString chosen = suggested;
        if (!answers_.isEmpty()) {
            const QString wanted = answers_.takeFirst();
            chosen = wanted == QStringLiteral("Cancel") ? QString() : wanted;
        }
        Note("file dialog " + Escape(title) + ": " + Escape(suggested) + " -> " +
             (chosen.isEmpty() ? QStringLiteral("Cancel") : Escape(chosen)));
        return chosen;
    }

    // A dialog of the program's own takes the script's "answer", else its default.
    void answerDialog(const QString& what, const QString& shown, const QString& defaultAnswer,
                      const std::function<QString(const QString&)>& take) {
        const QString answer = answers_.isEmpty() ? defaultAnswer : answers_.takeFirst();
        Note(what + ": " + Escape(shown) + " -> " + Escape(answer));
        if (const QString wrong = take(answer); !wrong.isEmpty()) failStep(wrong);
    }

    void end() {
        modalGuard_.stop();
        kwui::SetFeedbackSink({});
        kw::SetClockSource({});
    }

    // After a step under "watch texts": every visible text that shows a forbidden word, each once
    // for as long as it shows, and the messages that came during the step.
    void watch() {
        if (!watching_) return;
        std::set<QString> showing;
        for (const ForbiddenText& hit : FindForbiddenTexts(userTexts_)) {
            const QString why = QStringLiteral("forbidden text \"%1\" in %2: \"%3\"")
                                    .arg(hit.word, hit.where, Escape(hit.text.left(200)));
            showing.insert(why);
            if (reported_.count(why) == 0) failWatch(why);
        }
        reported_ = std::move(showing);
        for (const QString& why : messageHits_) failWatch(why);
        messageHits_.clear();
    }

    void watchMessage(const QString& title, const QString& text) {
        if (!watching_) return;
        const QStringList user = ExplainingUserTexts(userTexts_);
        for (const QString& part : {title, text}) {
            if (const QString word = UnexplainedForbiddenWord(part, user); !word.isEmpty()) {
                messageHits_ << QStringLiteral("forbidden text \"%1\" in a message: \"%2\"")
                                    .arg(word, Escape(part.left(200)));
            }
        }
    }

    // An editor of many lines, where Return and Tab are typed into the text (in a box they act).
    static bool IsEditor(const QPointer<QWidget>& w) {
        return qobject_cast<QPlainTextEdit*>(w.data()) != nullptr || qobject_cast<QTextEdit*>(w.data()) != nullptr;
    }

    // The box's text as the user's keystroke or paste left it, before the events it causes.
    void RecordUserText(const QPointer<QWidget>& target) {
        if (target.isNull() || target->objectName().isEmpty()) return;
        userTexts_.record(target->window()->objectName(), target->objectName(), TextOf(target));
    }

    QWidget* findControl(const Step& step, bool mustBeUsable) {
        QString why;
        QWidget* control = FindControl(step.form, step.control, mustBeUsable, &why);
        if (control == nullptr) failStep(why);
        return control;
    }

    // Brings the control's window forward as a click on it would, so that focus changes on it are
    // real focus changes (a window that is not active only records its focus widget).
    static void Activate(QWidget* control) {
        QWidget* window = control->window();
        if (QApplication::activeWindow() == window) return;
        window->raise();
        window->activateWindow();
        if (!WaitForWindowActive(window, 1000)) QApplication::setActiveWindow(window);
        Settle();
    }

    static void GiveFocus(QWidget* control) {
        Activate(control);
        if (control->hasFocus()) return;
        QWidget* proxy = control->focusProxy() != nullptr ? control->focusProxy() : control;
        // Not the Tab key: that would select the whole text, and keys go to the caret.
        proxy->setFocus(Qt::OtherFocusReason);
        Settle();
    }

    static QPoint ClickPoint(QWidget* control) {
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            QStyleOptionButton option;
            option.initFrom(box);
            return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        }
        if (auto* option = qobject_cast<QRadioButton*>(control)) {
            QStyleOptionButton opt;
            opt.initFrom(option);
            return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option).center();
        }
        return control->rect().center();
    }

    // A click as a user gives it: the press (which moves the focus and runs the leave check of the
    // field being left), the events it causes, then the release.
    static void MouseClickAsUser(QWidget* widget, QPoint at) {
        Activate(widget);
        QPointer<QWidget> target(widget);
        MousePress(widget, at);
        Settle();
        if (!target.isNull()) MouseRelease(target, at);
    }

    // The keystrokes of text, each to the widget that has the focus at that moment, with the events
    // between them running as they would between a user's keystrokes. Escape and Delete arrive as
    // their keys; a letter outside the first plane arrives whole, as one keystroke.
    void Keystrokes(QWidget* fallback, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            QWidget* target = QApplication::focusWidget();
            if (target == nullptr) target = fallback;
            const QPointer<QWidget> typedInto(target);
            if (c == u'\n' || c == u'\r') {
                KeyClick(target, Qt::Key_Return);
                if (IsEditor(typedInto)) RecordUserText(typedInto);
            } else if (c == u'\b') {
                KeyClick(target, Qt::Key_Backspace);
                RecordUserText(typedInto);
            } else if (c == u'\t') {
                KeyClick(target, Qt::Key_Tab);
                if (IsEditor(typedInto)) RecordUserText(typedInto);
            } else if (c == u'\x1b') {
                KeyClick(target, Qt::Key_Escape);
            } else if (c == u'\x7f') {
                KeyClick(target, Qt::Key_Delete);
                RecordUserText(typedInto);
            } else {
                QString typed(c);
                if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) typed += text[++i];
                const char16_t u = c.unicode();
                Qt::Key key = Qt::Key_unknown;
                Qt::KeyboardModifiers modifiers = Qt::NoModifier;
                if (u >= u'a' && u <= u'z') {
                    key = static_cast<Qt::Key>(Qt::Key_A + (u - u'a'));
                } else if (u >= u'A' && u <= u'Z') {
                    key = static_cast<Qt::Key>(u);
                    modifiers = Qt::ShiftModifier;
                } else if (u >= 0x20 && u < 0x7f) {
                    key = static_cast<Qt::Key>(u);
                }
                KeyClick(target, key, typed, modifiers);
                RecordUserText(typedInto);
            }
            Settle();
        }
    }

    QAction* findMenuAction(const Step& step, QMenuBar** barOut = nullptr, QList<QAction*>* pathOut = nullptr) {
        QString why;
        QAction* entry = FindMenuEntry(mainWindow_, step.form, step.captions, barOut, pathOut, &why);
        if (entry == nullptr) failStep(why);
        return entry;
    }

    // Chooses a menu entry with the mouse: a click on the menu bar's title opens its menu, a click on
    // a submenu's entry opens that, and a click on the entry triggers it. True when it was triggered.
    bool ClickMenu(QMenuBar* bar, const QList<QAction*>& actions) {
        // The chosen entry may close its window and so delete the menus on the way.
        QList<QPointer<QAction>> path;
        for (QAction* a : actions) path << QPointer<QAction>(a);
        bool triggered = false;
        const QMetaObject::Connection watch =
            QObject::connect(path.back(), &QAction::triggered, [&triggered] { triggered = true; });
        Activate(bar);
        MouseClick(bar, bar->actionGeometry(path.front()).center());
        Settle();
        for (qsizetype i = 1; i < path.size() && !triggered; ++i) {
            if (path[i - 1].isNull() || path[i].isNull()) break;
            QPointer<QMenu> menu = path[i - 1]->menu();
            if (menu.isNull() || !menu->isVisible()) break;
            QPointer<QMenu> sub = path[i]->menu();
            const bool isSubmenu = !sub.isNull();
            const QPoint at = menu->actionGeometry(path[i]).center();
            MouseMove(menu, at);
            if (!menu.isNull()) MouseClick(menu, at);
            Settle();
            // A submenu opens after a short delay.
            if (isSubmenu) {
                QElapsedTimer opening;
                opening.start();
                while (!sub.isNull() && !sub->isVisible() && opening.elapsed() < 1000) WaitRealTime(10);
            }
        }
        QObject::disconnect(watch);  // harmless when the entry is gone already
        // Whatever stayed open (a click that missed) is closed, as Escape would.
        for (int guard = 0; guard < 10; ++guard) {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr) break;
            popup->close();
            Settle();
        }
        return triggered;
    }

    // Whether a user could reach the entry: it and every menu above it visible and enabled.
    bool reachable(const Step& step) {
        // Re-walk the path: the entries above were found by the same captions.
        Step partial = step;
        for (qsizetype n = 1; n <= step.captions.size(); ++n) {
            partial.captions = step.captions.mid(0, n);
            QAction* a = findMenuAction(partial);
            if (a == nullptr) return false;
            if (!a->isEnabled() || !a->isVisible()) return false;
        }
        return true;
    }

    // One step: the method of its command.
    void execute(const Step& step) {
        using Command = void (Runner::*)(const Step&);
        static const std::map<Op, Command> kCommands = {
            {Op::Menu, &Runner::menu},
            {Op::Focus, &Runner::focus},
            {Op::Type, &Runner::type},
            {Op::Paste, &Runner::paste},
            {Op::WatchTexts, &Runner::watchTexts},
            {Op::Answer, &Runner::answer},
            {Op::Keys, &Runner::keys},
            {Op::Click, &Runner::click},
            {Op::ClickAt, &Runner::clickAt},
            {Op::ClickUnits, &Runner::clickUnits},
            {Op::Select, &Runner::select},
            {Op::Close, &Runner::close},
            {Op::ShowControl, &Runner::showControl},
            {Op::ShowForm, &Runner::showForm},
            {Op::ShowMenu, &Runner::showMenu},
            {Op::ExpectControl, &Runner::expectControl},
            {Op::ExpectMessage, &Runner::expectMessage},
            {Op::ExpectBeep, &Runner::expectBeep},
            {Op::Clock, &Runner::clock},
            {Op::SaveClipboard, &Runner::saveClipboard},
            {Op::Wait, &Runner::wait},
        };
        (this->*kCommands.at(step.op))(step);
    }

    void menu(const Step& step) {
        QMenuBar* bar = nullptr;
        QList<QAction*> path;
        QAction* action = findMenuAction(step, &bar, &path);
        if (action == nullptr) return;
        if (action->menu() != nullptr) {
            failStep(QStringLiteral("a menu, not an entry"));
            return;
        }
        if (!reachable(step)) {
            failStep(QStringLiteral("the entry is not enabled"));
            return;
        }
        if (!ClickMenu(bar, path)) failStep(QStringLiteral("the click on the entry did not choose it"));
    }

    void focus(const Step& step) {
        if (QWidget* c = findControl(step, true)) GiveFocus(c);
    }

    // Entered as a click would enter it, and what is left in it selected (Ctrl+A): the widget that
    // has the focus then.
    static QWidget* EnterAndSelectAll(QWidget* c) {
        if (!c->hasFocus()) {
            MouseClickAsUser(c, ClickPoint(c));
            Settle();
        }
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : c;
        KeyClick(target, Qt::Key_A, Qt::ControlModifier);
        Settle();
        return target;
    }

    void type(const Step& step) {
        QWidget* c = findControl(step, true);
        if (c == nullptr) return;
        EnterAndSelectAll(c);
        Keystrokes(c, step.text);
    }

    void paste(const Step& step) {
        QWidget* c = findControl(step, true);
        if (c == nullptr) return;
        EnterAndSelectAll(c);
        QGuiApplication::clipboard()->setText(step.text.repeated(step.count));
        Settle();
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : c;
        QPointer<QWidget> pasted(target);
        KeyClick(target, Qt::Key_V, Qt::ControlModifier);
        RecordUserText(pasted);
    }

    void watchTexts(const Step&) { watching_ = true; }

    void answer(const Step& step) { answers_ << step.text; }

    void keys(const Step& step) {
        QWidget* c = findControl(step, true);
        if (c == nullptr) return;
        const bool entering = !c->hasFocus();
        GiveFocus(c);
        // A box that keeps its text selects it on entry; these keys go to the caret at its end.
        if (auto* box = qobject_cast<QLineEdit*>(c); box != nullptr && entering) box->end(false);
        Keystrokes(c, step.text);
    }

    void click(const Step& step) {
        if (QWidget* c = findControl(step, true)) MouseClickAsUser(c, ClickPoint(c));
    }

    void clickAt(const Step& step) {
        QWidget* form = FindForm(step.form);
        if (form == nullptr || !form->isVisible()) {
            failStep(step.form + " is not open");
            return;
        }
        const QPoint at(step.x, step.y);
        QWidget* under = form->childAt(at);
        if (under == nullptr) under = form;
        MouseClickAsUser(under, under->mapFrom(form, at));
    }

    void clickUnits(const Step& step) {
        QString why;
        QWidget* surface = FindDrawingSurface(step.form, &why);
        if (surface == nullptr) {
            failStep(why);
            return;
        }
        const std::optional<QPoint> at = DrawingUnitsToPixel(surface, step.unitsX, step.unitsY);
        if (!at) {
            failStep(QStringLiteral("(%1, %2) lies outside the drawing surface").arg(step.unitsX).arg(step.unitsY));
            return;
        }
        // Whatever lies there takes the click, as it would take a user's.
        QWidget* under = surface->childAt(*at);
        if (under == nullptr) under = surface;
        MouseClickAsUser(under, under->mapFrom(surface, *at));
    }

    void select(const Step& step) {
        QWidget* c = findControl(step, true);
        if (c == nullptr) return;
        bool isIndex = false;
        const int index = step.text.toInt(&isIndex);
        if (auto* list = qobject_cast<QListWidget*>(c)) {
            selectInList(list, step.text, isIndex ? index : -1);
        } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
            selectInDropDown(combo, step.text, isIndex ? index : -1);
        } else {
            failStep(QStringLiteral("not a list or drop-down"));
        }
    }

    // The entry of that text, else of that index (-1: none), clicked.
    void selectInList(QListWidget* list, const QString& item, int index) {
        int row = -1;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() == item) {
                row = i;
                break;
            }
        }
        if (row < 0 && index >= 0 && index < list->count()) row = index;
        if (row < 0) {
            failStep("no entry \"" + Escape(item) + "\"");
            return;
        }
        QListWidgetItem* entry = list->item(row);
        list->scrollToItem(entry);
        Settle();
        MouseClickAsUser(list->viewport(), list->visualItemRect(entry).center());
    }

    // Opened with the keyboard, its list walked to the entry and taken with Enter: one choice, as a
    // user makes it, without a change for each entry passed over.
    void selectInDropDown(QComboBox* combo, const QString& item, int index) {
        int row = combo->findText(item, Qt::MatchExactly);
        if (row < 0 && index >= 0 && index < combo->count()) row = index;
        if (row < 0) {
            failStep("no entry \"" + Escape(item) + "\"");
            return;
        }
        GiveFocus(combo);
        KeyClick(combo, Qt::Key_F4);
        Settle();
        QAbstractItemView* view = combo->view();
        if (view == nullptr || !view->isVisible()) {
            failStep(QStringLiteral("the drop-down does not open"));
            return;
        }
        KeyClick(view, Qt::Key_Home);
        for (int i = 0; i < row; ++i) KeyClick(view, Qt::Key_Down);
        KeyClick(view, Qt::Key_Return);
    }

    void close(const Step& step) {
        QWidget* form = FindForm(step.form);
        if (form == nullptr) {
            failStep(step.form + " is not open");
            return;
        }
        form->close();
    }

    void showControl(const Step& step) {
        // A form's menu entries are controls by their names too (Form15.CutItem).
        if (QWidget* form = FindForm(step.form);
            form != nullptr && form->findChild<QWidget*>(step.control) == nullptr) {
            if (auto* a = form->findChild<QAction*>(step.control)) {
                Out(QStringLiteral("%1.%2 text=\"%3\" checked=%4 enabled=%5 visible=%6")
                        .arg(step.form, step.control, Escape(StripAmpersands(a->text())),
                             a->isCheckable() ? YesNo(a->isChecked()) : QStringLiteral("-"), YesNo(a->isEnabled()),
                             YesNo(a->isVisible())));
                return;
            }
        }
        QWidget* c = findControl(step, false);
        if (c == nullptr) return;
        QWidget* form = FindForm(step.form);
        // An output left from before a failed command says so.
        Out(QStringLiteral("%1.%2 text=\"%3\" checked=%4 enabled=%5 visible=%6%7")
                .arg(step.form, step.control, Escape(TextOf(c)), CheckedOf(c), YesNo(c->isEnabled()),
                     YesNo(form->isVisible() && c->isVisibleTo(form)),
                     kwui::IsStale(c) ? QStringLiteral(" dimmed=yes") : QString()));
    }

    void showForm(const Step& step) {
        QWidget* form = FindForm(step.form);
        Out(QStringLiteral("%1 open=%2 visible=%3")
                .arg(step.form, YesNo(form != nullptr), YesNo(form != nullptr && form->isVisible())));
    }

    void showMenu(const Step& step) {
        QAction* a = findMenuAction(step);
        if (a == nullptr) return;
        Out(QStringLiteral("menu %1 checked=%2 enabled=%3")
                .arg(step.captions.join(QStringLiteral(" > ")), YesNo(a->isChecked()), YesNo(a->isEnabled())));
    }

    void expectControl(const Step& step) {
        QWidget* c = findControl(step, false);
        if (c == nullptr) return;
        const QString got = TextOf(c);
        if (got != step.text) failStep("got \"" + Escape(got) + "\", expected \"" + Escape(step.text) + "\"");
        beeped_ = false;
    }

    void expectMessage(const Step& step) {
        if (!hasMessage_) {
            failStep("no message came, expected \"" + Escape(step.text) + "\"");
        } else if (lastMessage_ != step.text && !lastMessage_.startsWith(step.text + u'\n')) {
            failStep("got \"" + Escape(lastMessage_) + "\", expected \"" + Escape(step.text) + "\"");
        }
        hasMessage_ = false;
        beeped_ = false;
    }

    void expectBeep(const Step&) {
        if (!beeped_) failStep(QStringLiteral("no beep came"));
        beeped_ = false;
    }

    void clock(const Step& step) {
        fixed_ = std::make_shared<FixedClock>();
        fixed_->base = step.serial;
        auto clock = fixed_;
        kw::SetClockSource([clock] { return clock->now(); });
    }

    void saveClipboard(const Step& step) {
        const QImage image = QGuiApplication::clipboard()->image();
        if (image.isNull()) {
            failStep(QStringLiteral("the clipboard holds no picture"));
            return;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            failStep(QStringLiteral("the picture could not be encoded as PNG"));
            return;
        }
        try {
            kw::ReplaceFileContent(step.text.toStdString(),
                                   std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
        } catch (const kw::FileWriteError& e) {
            failStep(QStringLiteral("cannot write ") + step.text + ": " + QString::fromStdString(e.what()));
        }
    }

    // Under the fixed clock the clock moves on by the whole wait at once, so every tick during the
    // wait sees its end time and what the displays show afterwards is the same on every run; the
    // timers that follow the clock tick as often as the wait holds their interval, without the real
    // time passing. Without a fixed clock the wait is real time.
    void wait(const Step& step) {
        if (!fixed_) {
            WaitRealTime(step.ms);
            return;
        }
        fixed_->base += step.ms / 86400000.0;
        TickClockTimers(step.ms);
    }

    // The ticks that `ms` of time holds, of every clock timer that runs, in the order they fall due
    // (a timer the first time its interval has passed); each timer starts its interval afresh after.
    static void TickClockTimers(int ms) {
        struct Running {
            QPointer<QTimer> timer;
            qint64 due;
        };
        std::vector<Running> running;
        for (QTimer* t : kwui::ClockTimers()) {
            if (t->isActive() && t->interval() > 0) running.push_back({t, t->interval()});
        }
        for (;;) {
            Running* next = nullptr;
            for (Running& r : running) {
                if (r.timer.isNull() || !r.timer->isActive()) continue;
                if (next == nullptr || r.due < next->due) next = &r;
            }
            if (next == nullptr || next->due > ms) break;
            next->due += std::max(1, next->timer->interval());
            QTimerEvent tick(next->timer->timerId());
            QCoreApplication::sendEvent(next->timer, &tick);
            Settle();
        }
        for (const Running& r : running) {
            if (!r.timer.isNull() && r.timer->isActive()) r.timer->start();
        }
        Settle();
    }

    // The fixed clock of "clock".
    struct FixedClock {
        double base = 0;
        double now() const { return base; }
    };

    std::vector<Step> steps_;
    const Step* current_ = nullptr;
    QPointer<QWidget> mainWindow_;
    int failures_ = 0;
    QString lastMessage_;
    bool hasMessage_ = false;
    bool beeped_ = false;
    std::shared_ptr<FixedClock> fixed_;
    QTimer modalGuard_;
    QStringList answers_;  // what the next questions and file dialogs are answered with
    bool monkey_ = false;
    bool watching_ = false;
    UserTexts userTexts_;                // what the user's keystrokes left in each box
    std::set<QString> reported_;         // forbidden texts showing since they were reported
    QStringList messageHits_;
};

}  // namespace

namespace {

// A monkey run travels as the "path" of a script: a text no file name can be (it starts with NUL).
const QString kMonkeyMark = QStringLiteral("%1monkey").arg(QChar(0));

}  // namespace

std::optional<QString> ScriptPathFromArguments(const QStringList& args) {
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--script")) return args[i + 1];
        if (args[i] == QStringLiteral("--monkey")) {
            const QString seed = args[i + 1];
            const QString steps = i + 2 < args.size() ? args[i + 2] : QString();
            return kMonkeyMark + QChar(0) + seed + QChar(0) + steps;
        }
    }
    return std::nullopt;
}

int RunScript(const QString& path) {
    if (path.startsWith(kMonkeyMark)) {
        const QStringList parts = path.split(QChar(0));
        bool seedOk = false;
        bool stepsOk = false;
        const quint64 seed = parts.value(2).toULongLong(&seedOk);
        const int steps = parts.value(3).toInt(&stepsOk);
        if (!seedOk || !stepsOk || steps < 1 || steps > kMaxMonkeySteps) {
            std::fprintf(stderr, "--monkey: expected SEED (a whole number from 0) and STEPS (1 to %d)\n",
                         kMaxMonkeySteps);
            return 2;
        }
        Runner runner({});
        return runner.runMonkey(seed, steps);
    }
    QFile file;
    bool opened = false;
    if (path == QStringLiteral("-")) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        std::fprintf(stderr, "script %s: cannot be read: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return 2;
    }
    std::vector<Step> steps;
    try {
        steps = ParseScript(QString::fromUtf8(file.readAll()));
    } catch (const ParseError& e) {
        std::fprintf(stderr, "script %s, line %d: %s\n", qPrintable(path), e.line, qPrintable(e.what));
        return 2;
    }
    Runner runner(std::move(steps));
    return runner.run();
}

}  // namespace kwscript
