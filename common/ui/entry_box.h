#pragma once
// Entry boxes: emptied when they receive the input focus, checked when they lose it.

#include <QLineEdit>
#include <functional>

namespace kwui {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    /// A light-blue entry box named `name` with the design text `text`. With clearOnEntry it is
    /// emptied whenever it receives the input focus (not when its window is merely reactivated).
    EntryBox(QWidget* parent, const QString& name, const QString& text = QString(), bool clearOnEntry = true);

    void setClearOnEntry(bool clear) { clearOnEntry_ = clear; }
    bool clearOnEntry() const { return clearOnEntry_; }

    /// A check run after the box has lost the focus (queued, so the focus change completes first and
    /// a message box it shows does not fight it). Replaces any earlier check.
    void setLeaveCheck(std::function<void(EntryBox&)> check) { leaveCheck_ = std::move(check); }

    /// The text's value by the leading-numeric-prefix rule (0 for an unreadable or too large number).
    double value() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool clearOnEntry_;
    std::function<void(EntryBox&)> leaveCheck_;
};

/// Leave check: a value outside lo...hi (unrounded) beeps and empties the box.
std::function<void(EntryBox&)> RangeCheck(double lo, double hi);

/// Leave check of the year fields: a value below 1950 or from 2050 on shows "The  year must be between
/// 1950 and 2050" with an exclamation icon and sets the box to "2000".
std::function<void(EntryBox&)> YearCheck();

/// The year message, for screens that need the text.
inline const QString kYearMessage = QStringLiteral("The  year must be between 1950 and 2050");

}  // namespace kwui
