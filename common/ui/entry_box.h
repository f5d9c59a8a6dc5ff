#pragma once
// Entry boxes: emptied when the user enters them, given their text back when left untouched, and
// checked when left, before the control that took the focus acts.

#include <QLineEdit>
#include <functional>
#include <string>

#include "astro/types.h"

namespace kwui {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    /// A check run when the box is left for another control of its window. It returns false when it
    /// refuses the text (after beeping or correcting the box, as the field's rule says).
    using LeaveCheck = std::function<bool(EntryBox&)>;

    /// A light-blue entry box named `name` with the design text `text`. With clearOnEntry it empties
    /// when the user enters it (by click, Tab or a screen opening with the focus in it; not when its
    /// window is merely reactivated), so typing replaces the old value; left without a keystroke, it
    /// gets its text back, while a keystroke that deleted leaves it empty. Without clearOnEntry it
    /// keeps its text and selects it on entry (by Tab, by the click that enters it, or from the
    /// program) and at the first click in it since, so typing still replaces it; a second click, or
    /// one after typing, places the caret.
    EntryBox(QWidget* parent, const QString& name, const QString& text = QString(), bool clearOnEntry = true);

    void setClearOnEntry(bool clear) { clearOnEntry_ = clear; }
    bool clearOnEntry() const { return clearOnEntry_; }

    /// For a box that keeps its text: an ending that entering leaves unselected, the caret before it
    /// (a file name's ".log"), so typing replaces the name and keeps the extension.
    void setKeptEnding(const QString& ending) { keptEnding_ = ending; }

    /// Whether the box holds a number. A number box whose text the leading-prefix rule does not
    /// read whole ("abc" reads 0, "4o" reads 4: kw::ReadsWhole) shows a warning frame and the
    /// tooltip "read as 0" ("read as 4") while it holds that text; the reading itself is unchanged.
    /// True unless the design text is not a number (a file name); dates, times and names say false.
    void setReadsNumber(bool number);
    bool readsNumber() const { return readsNumber_; }
    /// True while the warning frame shows.
    bool showsReadWarning() const { return readWarning_; }

    /// The check run when the box is left. It runs at once, while the focus moves and before the
    /// control that took it acts; when it refuses, the mouse click that moved the focus is not
    /// delivered to a command button (see controls.h), so no command acts on a refused value.
    /// Replaces any earlier check.
    void setLeaveCheck(LeaveCheck check) { leaveCheck_ = std::move(check); }

    /// The text as typed, for the plain computations that read it themselves.
    std::string typed() const { return text().toStdString(); }

    /// The text's value by the leading-numeric-prefix rule (kw::NumericValue). Throws
    /// kw::ComputationError when the number is too large to read, like every number reader.
    double value() const;

    /// False when the last leave check refused the text (true when there is none).
    bool lastLeaveAccepted() const { return lastLeaveAccepted_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void selectKeptText();
    void updateReadWarning();

    bool clearOnEntry_;
    QString keptEnding_;
    bool readsNumber_ = true;
    bool readWarning_ = false;
    bool firstClick_ = false;     ///< entered with the kept text selected, not clicked nor typed in since
    bool clickSelected_ = false;  ///< the press that selected the kept text is still down
    bool lastLeaveAccepted_ = true;
    bool entered_ = false;  ///< the user is in the box (also while its window is inactive)
    bool edited_ = false;   ///< a keystroke changed or deleted something since entering
    QString textBeforeEntry_;
    LeaveCheck leaveCheck_;
};

/// Leaves the entry box that has the focus in `window`, if any, as a click elsewhere in the window
/// would: it gets its text back when untouched and its check runs. False when the check refused, so
/// a command given by a control that takes no focus (a clickable label) does not act on the value.
bool LeaveFieldOf(QWidget* window);

/// Leave check: a value outside lo...hi (unrounded), or one too large to read, beeps and empties the box.
EntryBox::LeaveCheck RangeCheck(double lo, double hi);

/// Leave check of the year fields: a year outside the chosen source's years sets the box to "2000"
/// and shows YearMessage with an exclamation icon (just after the focus has moved). The source is the
/// one chosen when the box is left (ChosenEphemeris, common/ui/program_options.h): with the compact
/// series a value below 1950 or from 2050 on is refused, with the precise ephemeris one below 1900
/// or above 2100.
EntryBox::LeaveCheck YearCheck();

/// The year message of the compact series, for screens that need the text.
inline const QString kYearMessage = QStringLiteral("The  year must be between 1950 and 2050");

/// The year message of `ephemeris`: kYearMessage for the compact series, "The  year must be between
/// 1900 and 2100" for the precise ephemeris.
QString YearMessage(astro::Ephemeris ephemeris);

}  // namespace kwui
