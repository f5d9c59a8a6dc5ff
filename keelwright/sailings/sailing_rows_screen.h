#pragma once
// What the sailing screens build alike: the row of a position (whole degrees, decimal minutes and
// its hemisphere pair), the four rows of a passage, the texts of their fields for the computations,
// and the labels that act as commands.

#include <QString>
#include <functional>
#include <string>

#include "keelwright/sailings/sailing_fields.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kwui {
class ClickableLabel;
class EntryBox;
class FormGrid;
class HemispherePair;
}  // namespace kwui

namespace keelwright {

/// The controls of one position row.
struct PositionRow {
    kwui::EntryBox* degrees = nullptr;
    kwui::EntryBox* minutes = nullptr;
    kwui::HemispherePair* pair = nullptr;  ///< reads true (isNegative) for S, or E where W is positive
};

/// The names and captions of a position row.
struct PositionNames {
    const char* titleName;  ///< the red title
    const char* title;
    const char* degrees;   ///< entry box of the whole degrees
    const char* minutes;   ///< entry box of the decimal minutes
    const char* positive;  ///< "N" or "W" box, checked at start
    const char* positiveCaption;
    const char* negative;  ///< "S" or "E" box
    const char* negativeCaption;
};

/// Adds a row: the title, the two entry boxes (cleared on entry), the input pair and the unit
/// "deg min". Returns its controls.
PositionRow AddPositionRow(kwui::FormGrid& grid, QWidget* screen, const PositionNames& names);

/// The four rows of a passage, from the start to the destination, as the Mercator and the
/// great-circle screens have them: "Starting Latitude" (Label1; inputlatsd, inputlatsm, Cnorths /
/// Csouths), "Starting Longitude" (Label2; inputlonsd, inputlonsm, Cwests / Ceasts), "Destination
/// Latitude" (Label3; inputlatdd, inputlatdm, cnorthd / csouthd), "Destination Longitude" (Label4;
/// inputlondd, inputlondm, cwestd / ceastd).
struct PassageRows {
    PositionRow startLat, startLon, destinationLat, destinationLon;

    /// The texts and senses of the four rows, as the computations take them.
    PassageFields fields() const;
};

/// Adds the four rows of a passage (AddPositionRow each).
PassageRows AddPassageRows(kwui::FormGrid& grid, QWidget* screen);

/// The controls of a computed position's row: two result labels and two boxes that only the
/// program sets.
struct AnswerRow {
    QLabel* degrees = nullptr;
    QLabel* minutes = nullptr;
    QCheckBox* positive = nullptr;
    QCheckBox* negative = nullptr;
};

/// Adds the row of a computed position: title, result labels, the program's boxes ("positive"
/// checked at start when positiveChecked) and the unit "deg min".
AnswerRow AddAnswerRow(kwui::FormGrid& grid, QWidget* screen, const PositionNames& names, bool positiveChecked);

/// Shows the sense of a result in an answer row's boxes: negative checks the negative box and
/// unchecks the positive one; false the reverse.
void ShowSense(const AnswerRow& row, bool negative);

/// The text of a field or of a result label, as the computations take it.
std::string Text(const QLineEdit* box);
std::string Text(const QLabel* label);

/// A label that acts as a command ("Next Course", "Resume"). A click ends the entry in the field
/// the user is in before `command` runs, as a click on a button does: a field entered and left
/// untouched has its text back, so the command reads what the user sees there afterwards.
kwui::ClickableLabel* MakeCommandLabel(QWidget* screen, const QString& name, const QString& caption,
                                       const std::function<void()>& command);

}  // namespace keelwright
