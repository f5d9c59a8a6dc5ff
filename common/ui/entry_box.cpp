#include "common/ui/entry_box.h"

#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "common/core/errors.h"
#include "common/core/numbers.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"

namespace kwui {
namespace {

// Focus that comes and goes with the window (another program, a message box, a menu) is not the
// user entering or leaving the field.
bool IsFieldFocusChange(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The box's value for a range check; none when the number is too large to read (out of any range).
std::optional<double> CheckedValue(const EntryBox& box) {
    try {
        return kw::NumericValue(box.text().toStdString());
    } catch (const kw::ComputationError&) {
        return std::nullopt;
    }
}

}  // namespace

EntryBox::EntryBox(QWidget* parent, const QString& name, const QString& text, bool clearOnEntry)
    : QLineEdit(text, parent), clearOnEntry_(clearOnEntry) {
    setObjectName(name);
    ApplyLook(this, Look::Entry);
}

double EntryBox::value() const {
    try {
        return kw::NumericValue(text().toStdString());
    } catch (const kw::ComputationError&) {
        return 0;
    }
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    if (clearOnEntry_ && IsFieldFocusChange(event->reason())) clear();
    QLineEdit::focusInEvent(event);
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!leaveCheck_ || !IsFieldFocusChange(event->reason())) return;
    QPointer<EntryBox> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->leaveCheck_) self->leaveCheck_(*self);
    });
}

std::function<void(EntryBox&)> RangeCheck(double lo, double hi) {
    return [lo, hi](EntryBox& box) {
        const std::optional<double> v = CheckedValue(box);
        if (!v || *v < lo || *v > hi) {
            Beep();
            box.clear();
        }
    };
}

std::function<void(EntryBox&)> YearCheck() {
    return [](EntryBox& box) {
        const std::optional<double> v = CheckedValue(box);
        if (!v || *v < 1950 || *v >= 2050) {
            ShowMessage(box.window(), MessageIcon::Exclamation, QString(), kYearMessage);
            box.setText(QStringLiteral("2000"));
        }
    };
}

}  // namespace kwui
