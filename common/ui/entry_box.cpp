#include "common/ui/entry_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <optional>

#include "common/core/errors.h"
#include "common/core/numbers.h"
#include "common/ui/command_guard.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"
#include "common/ui/program_options.h"

namespace kwui {
namespace {

// Focus that comes and goes with the window (another program, a message box, a menu) is not the
// user entering or leaving the field.
bool IsWindowFocusChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// The box's value for a range check; none when the number is too large to read (out of any range).
std::optional<double> CheckedValue(const EntryBox& box) {
    try {
        return kw::NumericValue(box.text().toStdString());
    } catch (const kw::ComputationError&) {
        return std::nullopt;
    }
}

// A key that edits the text (typing, deleting, cutting, pasting, undoing), as opposed to one that
// only moves the caret or the focus.
bool IsEditingKey(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) return true;
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::DeleteStartOfWord) ||
        event->matches(QKeySequence::DeleteEndOfLine)) {
        return true;
    }
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

EntryBox::EntryBox(QWidget* parent, const QString& name, const QString& text, bool clearOnEntry)
    : QLineEdit(text, parent), clearOnEntry_(clearOnEntry) {
    setObjectName(name);
    ApplyLook(this, Look::Entry);
    // Edits by mouse (the context menu's paste, a drop) count as keystrokes do.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    // A box whose design text is no number holds a name.
    readsNumber_ = kw::ReadsWhole(text.toStdString());
    connect(this, &QLineEdit::textChanged, this, [this] { updateReadWarning(); });
}

void EntryBox::setReadsNumber(bool number) {
    readsNumber_ = number;
    updateReadWarning();
}

void EntryBox::updateReadWarning() {
    const std::string typed = text().toStdString();
    const bool warn = readsNumber_ && !kw::ReadsWhole(typed);
    if (warn) {
        QString reading;
        try {
            reading = QStringLiteral("read as ") + QString::number(kw::NumericValue(typed), 'g', 15);
        } catch (const kw::ComputationError&) {
            reading = QStringLiteral("a number too large to read");
        }
        setToolTip(reading);
    } else if (readWarning_) {
        setToolTip(QString());
    }
    if (warn != readWarning_) {
        readWarning_ = warn;
        update();
    }
}

void EntryBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!readWarning_) return;
    // The frame over the box's own border, so the layout does not move.
    QPainter painter(this);
    QPen pen(ReadWarningColour());
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

double EntryBox::value() const { return kw::NumericValue(text().toStdString()); }

void EntryBox::focusInEvent(QFocusEvent* event) {
    // Coming back from another window or a menu, the user is still in the box: nothing is emptied.
    // Otherwise this is an entry, also when a screen opens with the focus here.
    const bool entering = !entered_;
    if (entering) {
        entered_ = true;
        edited_ = false;
        textBeforeEntry_ = text();
        if (clearOnEntry_) clear();
    }
    QLineEdit::focusInEvent(event);
    if (entering && !clearOnEntry_) {
        // A kept text is selected, so what is typed replaces it instead of joining it ("00.0" and
        // "8" must not make "00.08"). The first click in the box (the one that enters it, or the
        // first after a window opened with the focus here) selects it too; the next one places the
        // caret.
        selectKeptText();
        firstClick_ = true;
    }
}

void EntryBox::selectKeptText() {
    const QString t = text();
    const qsizetype keep = !keptEnding_.isEmpty() && t.endsWith(keptEnding_) ? keptEnding_.size() : 0;
    // Selected from the end back to the start, so the caret stands at the start of what is kept.
    setSelection(static_cast<int>(t.size() - keep), -static_cast<int>(t.size() - keep));
    if (t.size() == keep) setCursorPosition(0);
}

void EntryBox::mousePressEvent(QMouseEvent* event) {
    // The first press does not place the caret: the kept text is selected.
    if (firstClick_ && event->button() == Qt::LeftButton) {
        selectKeptText();
        clickSelected_ = true;
        firstClick_ = false;
        event->accept();
        return;
    }
    firstClick_ = false;
    QLineEdit::mousePressEvent(event);
}

void EntryBox::mouseMoveEvent(QMouseEvent* event) {
    if (clickSelected_) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
    if (clickSelected_ && event->button() == Qt::LeftButton) {
        clickSelected_ = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryBox::mouseDoubleClickEvent(QMouseEvent* event) {
    firstClick_ = false;
    clickSelected_ = false;
    QLineEdit::mouseDoubleClickEvent(event);
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (IsWindowFocusChange(event->reason())) return;
    entered_ = false;
    firstClick_ = false;
    clickSelected_ = false;
    // Passed through without a keystroke: the value stays what it was.
    if (!edited_ && text().isEmpty()) setText(textBeforeEntry_);
    lastLeaveAccepted_ = !leaveCheck_ || leaveCheck_(*this);
    if (!lastLeaveAccepted_ && event->reason() == Qt::MouseFocusReason) HoldBackFocusClick();
}

bool LeaveFieldOf(QWidget* window) {
    auto* box = qobject_cast<EntryBox*>(QApplication::focusWidget());
    if (box == nullptr || box->window() != window) return true;
    box->clearFocus();
    return box->lastLeaveAccepted();
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    if (IsEditingKey(event)) edited_ = true;
    firstClick_ = false;  // a click after typing corrects what was typed
    QLineEdit::keyPressEvent(event);
}

EntryBox::LeaveCheck RangeCheck(double lo, double hi) {
    return [lo, hi](EntryBox& box) {
        const std::optional<double> v = CheckedValue(box);
        if (v && *v >= lo && *v <= hi) return true;
        Beep(&box);
        box.clear();
        return false;
    };
}

EntryBox::LeaveCheck YearCheck() {
    return [](EntryBox& box) {
        const astro::Ephemeris ephemeris = ChosenEphemeris();
        const astro::YearRange years = astro::EphemerisYears(ephemeris);
        const std::optional<double> v = CheckedValue(box);
        // The compact test is the designed one, v < 2050, so 2049.99 still passes.
        if (v && *v >= years.first && *v < years.last + 1) return true;
        box.setText(QStringLiteral("2000"));
        ShowMessageLater(box.window(), MessageIcon::Exclamation, QString(), YearMessage(ephemeris));
        return false;
    };
}

QString YearMessage(astro::Ephemeris ephemeris) {
    if (ephemeris == astro::Ephemeris::Compact) return kYearMessage;
    const astro::YearRange years = astro::EphemerisYears(ephemeris);
    return QStringLiteral("The  year must be between %1 and %2").arg(years.first).arg(years.last);
}

}  // namespace kwui
