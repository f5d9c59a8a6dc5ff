#include "common/ui/script_runner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/core/clock.h"
#include "common/core/dates.h"
#include "common/core/errors.h"
#include "common/ui/feedback.h"

namespace kwui {
namespace {

// ---------------------------------------------------------------------------------------------------
// Parsing

enum class Op {
    Menu, Focus, Type, Keys, Click, ClickAt, Select, Close,
    ShowControl, ShowForm, ShowMenu, ExpectControl, ExpectMessage, ExpectBeep, Clock, Wait,
};

struct Step {
    int line = 0;
    Op op = Op::Focus;
    QString form;
    QString control;
    QString text;            // TEXT or ITEM, escapes resolved
    QStringList captions;    // menu path
    int x = 0, y = 0;        // click FORM X Y
    double serial = 0;       // clock
    int ms = 0;              // wait
    QString source;          // the line as written, for messages
};

struct ParseError {
    int line;
    QString what;
};

QString Unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar n = text[i + 1];
            if (n == u'n') { out += u'\n'; ++i; continue; }
            if (n == u'r') { out += u'\r'; ++i; continue; }
            if (n == u't') { out += u'\t'; ++i; continue; }
            if (n == u'\\') { out += u'\\'; ++i; continue; }
        }
        out += c;
    }
    return out;
}

QString Escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else if (c == u'\t') out += QStringLiteral("\\t");
        else out += c;
    }
    return out;
}

// Splits off the first blank-separated word; `rest` is what follows the single blank after it.
QString FirstWord(const QString& s, QString* rest) {
    const qsizetype blank = s.indexOf(u' ');
    if (blank < 0) {
        *rest = QString();
        return s;
    }
    *rest = s.mid(blank + 1);
    return s.left(blank);
}

bool SplitTarget(const QString& word, QString* form, QString* control) {
    const qsizetype dot = word.indexOf(u'.');
    if (dot <= 0 || dot == word.size() - 1) return false;
    *form = word.left(dot);
    *control = word.mid(dot + 1);
    return true;
}

// "[FORM:] CAPTION > CAPTION ..."
bool ParseMenuPath(const QString& s, Step* step) {
    QString rest;
    QString first = FirstWord(s.trimmed(), &rest);
    QString path = s.trimmed();
    if (first.size() > 1 && first.endsWith(u':') && !first.contains(u'>')) {
        step->form = first.chopped(1);
        path = rest;
    }
    const QStringList parts = path.split(u'>');
    for (const QString& p : parts) {
        const QString caption = p.trimmed();
        if (caption.isEmpty()) return false;
        step->captions << caption;
    }
    return !step->captions.isEmpty();
}

bool ParseInt(const QString& s, int* value) {
    bool ok = false;
    *value = s.trimmed().toInt(&ok);
    return ok;
}

Step ParseLine(int lineNumber, const QString& line) {
    Step step;
    step.line = lineNumber;
    step.source = line;
    QString rest;
    const QString command = FirstWord(line, &rest);
    auto fail = [&](const QString& what) { throw ParseError{lineNumber, what}; };
    auto target = [&](const QString& word) {
        if (!SplitTarget(word, &step.form, &step.control)) fail("expected FORM.CONTROL, got \"" + word + "\"");
    };

    if (command == "menu") {
        step.op = Op::Menu;
        if (!ParseMenuPath(rest, &step)) fail("expected menu [FORM:] CAPTION > CAPTION ...");
    } else if (command == "focus") {
        step.op = Op::Focus;
        target(rest.trimmed());
    } else if (command == "type" || command == "keys" || command == "select") {
        step.op = command == "type" ? Op::Type : command == "keys" ? Op::Keys : Op::Select;
        QString text;
        target(FirstWord(rest, &text));
        step.text = Unescape(text);
        if (step.op == Op::Select && step.text.isEmpty()) fail("select needs an ITEM");
    } else if (command == "click") {
        const QStringList words = rest.split(u' ', Qt::SkipEmptyParts);
        if (words.size() == 3) {
            step.op = Op::ClickAt;
            step.form = words[0];
            if (!ParseInt(words[1], &step.x) || !ParseInt(words[2], &step.y)) fail("expected click FORM X Y");
        } else if (words.size() == 1) {
            step.op = Op::Click;
            target(words[0]);
        } else {
            fail("expected click FORM.CONTROL or click FORM X Y");
        }
    } else if (command == "close") {
        step.op = Op::Close;
        step.form = rest.trimmed();
        if (step.form.isEmpty() || step.form.contains(u' ')) fail("expected close FORM");
    } else if (command == "show") {
        QString after;
        const QString word = FirstWord(rest, &after);
        if (word == "menu") {
            step.op = Op::ShowMenu;
            if (!ParseMenuPath(after, &step)) fail("expected show menu [FORM:] CAPTION > CAPTION ...");
        } else if (word.contains(u'.')) {
            step.op = Op::ShowControl;
            target(rest.trimmed());
        } else {
            step.op = Op::ShowForm;
            step.form = rest.trimmed();
            if (step.form.isEmpty() || step.form.contains(u' ')) fail("expected show FORM");
        }
    } else if (command == "expect") {
        QString text;
        const QString word = FirstWord(rest, &text);
        if (word == "beep") {
            step.op = Op::ExpectBeep;
            if (!text.trimmed().isEmpty()) fail("expect beep takes nothing more");
        } else if (word == "message") {
            step.op = Op::ExpectMessage;
            step.text = Unescape(text);
        } else {
            step.op = Op::ExpectControl;
            target(word);
            step.text = Unescape(text);
        }
    } else if (command == "clock") {
        step.op = Op::Clock;
        const QStringList words = rest.split(u' ', Qt::SkipEmptyParts);
        if (words.size() != 2) fail("expected clock MM-DD-YYYY HH:MM:SS");
        try {
            step.serial = kw::ParseDate(words[0].toStdString()) + kw::ParseTime(words[1].toStdString());
        } catch (const kw::ComputationError&) {
            fail("expected clock MM-DD-YYYY HH:MM:SS");
        }
    } else if (command == "wait") {
        step.op = Op::Wait;
        if (!ParseInt(rest, &step.ms) || step.ms < 0) fail("expected wait MS");
    } else {
        fail("unknown command \"" + command + "\"");
    }
    return step;
}

// ---------------------------------------------------------------------------------------------------
// Running

void Out(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString YesNo(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

// Lets queued work (leave checks, deferred deletions of closed screens, activations) finish.
void Settle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString StripAmpersands(QString caption) {
    caption = caption.section(u'\t', 0, 0);
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            out += caption[++i];
        } else if (caption[i] != u'&') {
            out += caption[i];
        }
    }
    return out;
}

class Runner {
public:
    explicit Runner(std::vector<Step> steps) : steps_(std::move(steps)) {
        // The main window: the shown window with a menu bar (a QMainWindow first).
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(w) != nullptr && w->isVisible()) {
                mainWindow_ = w;
                return;
            }
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->findChild<QMenuBar*>() != nullptr) {
                mainWindow_ = w;
                return;
            }
        }
    }

    int run() {
        SetFeedbackSink({[this](MessageIcon, const QString& title, const QString& text) {
                             Out("message " + Escape(title) + ": " + Escape(text));
                             lastMessage_ = text;
                             hasMessage_ = true;
                         },
                         [this] {
                             Out(QStringLiteral("beep"));
                             beeped_ = true;
                         }});
        // A window that a step opens modally would wait for a user who is not there: it is printed
        // and answered with its default button (message boxes), or cancelled (other dialogs).
        QTimer modalGuard;
        QObject::connect(&modalGuard, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Out("message " + Escape(box->windowTitle()) + ": " + Escape(box->text()));
                lastMessage_ = box->text();
                hasMessage_ = true;
                if (QAbstractButton* b = box->defaultButton()) b->click();
                else box->done(QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                Out("dialog " + Escape(dialog->objectName()) + ": cancelled");
                dialog->reject();
            }
        });
        modalGuard.start(50);
        Settle();
        for (const Step& step : steps_) {
            current_ = &step;
            execute(step);
            Settle();
        }
        SetFeedbackSink({});
        kw::SetClockSource({});
        return failures_ == 0 ? 0 : 1;
    }

private:
    void failStep(const QString& why) {
        ++failures_;
        Out(QStringLiteral("FAIL line %1: %2: %3").arg(current_->line).arg(current_->source, why));
    }

    QWidget* findForm(const QString& name) const {
        QWidget* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != name) continue;
            if (w->isVisible()) return w;
            if (found == nullptr) found = w;
        }
        return found;
    }

    QWidget* findControl(const Step& step, bool mustBeUsable) {
        QWidget* form = findForm(step.form);
        if (form == nullptr) {
            failStep(step.form + " is not open");
            return nullptr;
        }
        QWidget* control = form->findChild<QWidget*>(step.control);
        if (control == nullptr) {
            failStep(step.form + " has no control " + step.control);
            return nullptr;
        }
        if (mustBeUsable) {
            if (!control->isVisible()) {
                failStep(step.form + "." + step.control + " is not visible");
                return nullptr;
            }
            if (!control->isEnabled()) {
                failStep(step.form + "." + step.control + " is not enabled");
                return nullptr;
            }
        }
        return control;
    }

    // Brings the control's window forward as a click on it would, so that focus changes on it are
    // real focus changes (a window that is not active only records its focus widget).
    static void Activate(QWidget* control) {
        QWidget* window = control->window();
        if (QApplication::activeWindow() == window) return;
        window->raise();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 1000)) QApplication::setActiveWindow(window);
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

    static void MouseClick(QWidget* widget, QPoint at) {
        Activate(widget);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The keystrokes of text, each to the widget that has the focus at that moment, with the events
    // between them running as they would between a user's keystrokes.
    static void Keystrokes(QWidget* fallback, const QString& text) {
        for (const QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            if (target == nullptr) target = fallback;
            if (c == u'\n' || c == u'\r') {
                QTest::keyClick(target, Qt::Key_Return);
            } else if (c == u'\t') {
                QTest::keyClick(target, Qt::Key_Tab);
            } else {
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
                QTest::sendKeyEvent(QTest::Click, target, key, QString(c), modifiers);
            }
            Settle();
        }
    }

    static QString TextOf(QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        if (auto* l = qobject_cast<QListWidget*>(w)) {
            const QList<QListWidgetItem*> selected = l->selectedItems();
            if (!selected.isEmpty()) return selected.first()->text();
            return l->currentItem() != nullptr ? l->currentItem()->text() : QString();
        }
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
        if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text();
        const QVariant v = w->property("text");
        return v.isValid() ? v.toString() : QString();
    }

    static QString CheckedOf(QWidget* w) {
        if (auto* b = qobject_cast<QAbstractButton*>(w); b != nullptr && b->isCheckable()) return YesNo(b->isChecked());
        return QStringLiteral("-");
    }

    QAction* findMenuAction(const Step& step, QMenuBar** barOut = nullptr, QList<QAction*>* pathOut = nullptr) {
        QMenuBar* bar = nullptr;
        if (step.form.isEmpty()) {
            if (mainWindow_ == nullptr) {
                failStep(QStringLiteral("the program has no main window"));
                return nullptr;
            }
            auto* mw = qobject_cast<QMainWindow*>(mainWindow_.data());
            bar = mw != nullptr ? mw->menuBar() : mainWindow_->findChild<QMenuBar*>();
        } else {
            QWidget* form = findForm(step.form);
            if (form == nullptr) {
                failStep(step.form + " is not open");
                return nullptr;
            }
            if (auto* mw = qobject_cast<QMainWindow*>(form)) bar = mw->menuBar();
            if (bar == nullptr) bar = form->findChild<QMenuBar*>();
        }
        if (bar == nullptr) {
            failStep(QStringLiteral("no menu bar"));
            return nullptr;
        }
        QList<QAction*> actions = bar->actions();
        QAction* found = nullptr;
        for (const QString& caption : step.captions) {
            found = nullptr;
            for (QAction* a : actions) {
                if (!a->isSeparator() && StripAmpersands(a->text()) == caption) {
                    found = a;
                    break;
                }
            }
            if (found == nullptr) {
                failStep("no menu entry \"" + caption + "\"");
                return nullptr;
            }
            if (pathOut != nullptr) pathOut->push_back(found);
            if (&caption != &step.captions.back()) {
                if (found->menu() == nullptr) {
                    failStep("\"" + caption + "\" is not a menu");
                    return nullptr;
                }
                actions = found->menu()->actions();
            }
        }
        if (barOut != nullptr) *barOut = bar;
        return found;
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
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(path.front()).center());
        Settle();
        for (qsizetype i = 1; i < path.size() && !triggered; ++i) {
            if (path[i - 1].isNull() || path[i].isNull()) break;
            QPointer<QMenu> menu = path[i - 1]->menu();
            if (menu.isNull() || !menu->isVisible()) break;
            QPointer<QMenu> sub = path[i]->menu();
            const bool isSubmenu = !sub.isNull();
            const QPoint at = menu->actionGeometry(path[i]).center();
            QTest::mouseMove(menu, at);
            if (!menu.isNull()) QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
            Settle();
            // A submenu opens after a short delay.
            if (isSubmenu) {
                QElapsedTimer opening;
                opening.start();
                while (!sub.isNull() && !sub->isVisible() && opening.elapsed() < 1000) QTest::qWait(10);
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

    void execute(const Step& step) {
        switch (step.op) {
            case Op::Menu: {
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
                return;
            }
            case Op::Focus: {
                if (QWidget* c = findControl(step, true)) GiveFocus(c);
                return;
            }
            case Op::Type: {
                QWidget* c = findControl(step, true);
                if (c == nullptr) return;
                if (!c->hasFocus()) {
                    MouseClick(c, ClickPoint(c));
                    Settle();
                }
                QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : c;
                QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
                Settle();
                Keystrokes(c, step.text);
                return;
            }
            case Op::Keys: {
                QWidget* c = findControl(step, true);
                if (c == nullptr) return;
                GiveFocus(c);
                Keystrokes(c, step.text);
                return;
            }
            case Op::Click: {
                QWidget* c = findControl(step, true);
                if (c == nullptr) return;
                MouseClick(c, ClickPoint(c));
                return;
            }
            case Op::ClickAt: {
                QWidget* form = findForm(step.form);
                if (form == nullptr || !form->isVisible()) {
                    failStep(step.form + " is not open");
                    return;
                }
                const QPoint at(step.x, step.y);
                QWidget* under = form->childAt(at);
                if (under == nullptr) under = form;
                MouseClick(under, under->mapFrom(form, at));
                return;
            }
            case Op::Select: {
                QWidget* c = findControl(step, true);
                if (c != nullptr) select(c, step.text);
                return;
            }
            case Op::Close: {
                QWidget* form = findForm(step.form);
                if (form == nullptr) {
                    failStep(step.form + " is not open");
                    return;
                }
                form->close();
                return;
            }
            case Op::ShowControl: {
                // A form's menu entries are controls by their names too (Form15.CutItem).
                if (QWidget* form = findForm(step.form); form != nullptr && form->findChild<QWidget*>(step.control) == nullptr) {
                    if (auto* a = form->findChild<QAction*>(step.control)) {
                        Out(QStringLiteral("%1.%2 text=\"%3\" checked=%4 enabled=%5 visible=%6")
                                .arg(step.form, step.control, Escape(StripAmpersands(a->text())),
                                     a->isCheckable() ? YesNo(a->isChecked()) : QStringLiteral("-"),
                                     YesNo(a->isEnabled()), YesNo(a->isVisible())));
                        return;
                    }
                }
                QWidget* c = findControl(step, false);
                if (c == nullptr) return;
                QWidget* form = findForm(step.form);
                Out(QStringLiteral("%1.%2 text=\"%3\" checked=%4 enabled=%5 visible=%6")
                        .arg(step.form, step.control, Escape(TextOf(c)), CheckedOf(c), YesNo(c->isEnabled()),
                             YesNo(form->isVisible() && c->isVisibleTo(form))));
                return;
            }
            case Op::ShowForm: {
                QWidget* form = findForm(step.form);
                Out(QStringLiteral("%1 open=%2 visible=%3")
                        .arg(step.form, YesNo(form != nullptr), YesNo(form != nullptr && form->isVisible())));
                return;
            }
            case Op::ShowMenu: {
                QAction* a = findMenuAction(step);
                if (a == nullptr) return;
                Out(QStringLiteral("menu %1 checked=%2 enabled=%3")
                        .arg(step.captions.join(QStringLiteral(" > ")), YesNo(a->isChecked()), YesNo(a->isEnabled())));
                return;
            }
            case Op::ExpectControl: {
                QWidget* c = findControl(step, false);
                if (c == nullptr) return;
                const QString got = TextOf(c);
                if (got != step.text) {
                    failStep("got \"" + Escape(got) + "\", expected \"" + Escape(step.text) + "\"");
                }
                beeped_ = false;
                return;
            }
            case Op::ExpectMessage: {
                if (!hasMessage_) {
                    failStep("no message came, expected \"" + Escape(step.text) + "\"");
                } else if (lastMessage_ != step.text) {
                    failStep("got \"" + Escape(lastMessage_) + "\", expected \"" + Escape(step.text) + "\"");
                }
                hasMessage_ = false;
                beeped_ = false;
                return;
            }
            case Op::ExpectBeep: {
                if (!beeped_) failStep(QStringLiteral("no beep came"));
                beeped_ = false;
                return;
            }
            case Op::Clock: {
                fixed_ = std::make_shared<FixedClock>();
                fixed_->base = step.serial;
                auto clock = fixed_;
                kw::SetClockSource([clock] { return clock->now(); });
                return;
            }
            case Op::Wait: {
                // The fixed clock moves on by the whole wait at once, so every timer tick during the
                // wait sees its end time and what the displays show afterwards is the same on every
                // run (wait a little longer than a timer's interval to be sure of its tick).
                if (fixed_) fixed_->base += step.ms / 86400000.0;
                QElapsedTimer elapsed;
                elapsed.start();
                while (elapsed.elapsed() < step.ms) {
                    QTest::qWait(static_cast<int>(std::min<qint64>(20, step.ms - elapsed.elapsed())));
                }
                return;
            }
        }
    }

    void select(QWidget* c, const QString& item) {
        bool isIndex = false;
        const int index = item.toInt(&isIndex);
        if (auto* list = qobject_cast<QListWidget*>(c)) {
            int row = -1;
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->text() == item) {
                    row = i;
                    break;
                }
            }
            if (row < 0 && isIndex && index >= 0 && index < list->count()) row = index;
            if (row < 0) {
                failStep("no entry \"" + Escape(item) + "\"");
                return;
            }
            QListWidgetItem* entry = list->item(row);
            list->scrollToItem(entry);
            Settle();
            MouseClick(list->viewport(), list->visualItemRect(entry).center());
            return;
        }
        if (auto* combo = qobject_cast<QComboBox*>(c)) {
            int row = combo->findText(item, Qt::MatchExactly);
            if (row < 0 && isIndex && index >= 0 && index < combo->count()) row = index;
            if (row < 0) {
                failStep("no entry \"" + Escape(item) + "\"");
                return;
            }
            // Opened with the keyboard, its list walked to the entry and taken with Enter: one
            // choice, as a user makes it, without a change for each entry passed over.
            GiveFocus(combo);
            QTest::keyClick(combo, Qt::Key_F4);
            Settle();
            QAbstractItemView* view = combo->view();
            if (view == nullptr || !view->isVisible()) {
                failStep(QStringLiteral("the drop-down does not open"));
                return;
            }
            QTest::keyClick(view, Qt::Key_Home);
            for (int i = 0; i < row; ++i) QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_Return);
            return;
        }
        failStep(QStringLiteral("not a list or drop-down"));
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
};

}  // namespace

std::optional<QString> ScriptPathFromArguments(const QStringList& args) {
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--script")) return args[i + 1];
    }
    return std::nullopt;
}

int RunScript(const QString& path) {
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
    const QString text = QString::fromUtf8(file.readAll());
    std::vector<Step> steps;
    try {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(u'\r')) line.chop(1);
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
            // Leading blanks are layout; what follows the command keeps its blanks.
            while (!line.isEmpty() && (line[0] == u' ' || line[0] == u'\t')) line.remove(0, 1);
            steps.push_back(ParseLine(static_cast<int>(i + 1), line));
        }
    } catch (const ParseError& e) {
        std::fprintf(stderr, "script %s, line %d: %s\n", qPrintable(path), e.line, qPrintable(e.what));
        return 2;
    }
    Runner runner(std::move(steps));
    return runner.run();
}

}  // namespace kwui
