#pragma once
// The fields that the noon, Polaris and compass screens share, built alike on each: the UT date (and
// time) with "Today" (and "Now"), the DR position with its hemisphere pairs, and the sextant altitude
// with the corrections of the sight entry screen.

#include <QString>
#include <functional>
#include <string>

#include "astro/altitude_corrections.h"
#include "astro/types.h"
#include "keelwright/celestial/sight_fields.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace kwui {
struct BodyOptions;
class ClickableLabel;
class EntryBox;
class FormGrid;
class HemispherePair;
class OptionGroup;
}  // namespace kwui

namespace keelwright {

/// `inputyear`, `inputmonth`, `inputday` and with the time `inputhour`, `inputminute`, `inputsecond`
/// (titles "Year" ... "Second", range checks of the sight entry screen), `Label1` "Today" (the date
/// of the computer clock with the zone description) and with the time `Label2` "Now" (UT from the
/// clock, its error and the zone description), as one row of `screen`'s grid.
struct DateTimeFields {
    kwui::EntryBox* year = nullptr;
    kwui::EntryBox* month = nullptr;
    kwui::EntryBox* day = nullptr;
    kwui::EntryBox* hour = nullptr;  ///< null without the time
    kwui::EntryBox* minute = nullptr;
    kwui::EntryBox* second = nullptr;

    /// The instant of the fields (InstantFromFields; 0 h without the time).
    astro::CalendarInstant read() const;
    /// The time fields shown or hidden (they keep their place).
    void showTime(bool shown) const;
};
DateTimeFields AddDateTimeFields(QWidget* screen, kwui::FormGrid& grid, bool withTime);

/// "DR Latitude" `inputlatd`, `inputlatm` with `Checknorth`/`Checksouth`, "DR Longitude" `inputlond`,
/// `inputlonm` with `Checkwest`/`Checkeast`: two rows.
struct DrFields {
    kwui::EntryBox* latitudeDegrees = nullptr;
    kwui::EntryBox* latitudeMinutes = nullptr;
    kwui::EntryBox* longitudeDegrees = nullptr;
    kwui::EntryBox* longitudeMinutes = nullptr;
    kwui::HemispherePair* latitudeSide = nullptr;
    kwui::HemispherePair* longitudeSide = nullptr;

    DrPosition read() const;
};
DrFields AddDrFields(QWidget* screen, kwui::FormGrid& grid);

/// The column of when, where and which body of the screens that work one body's observation (the
/// noon sight, the compass check): the date (and with `withTime` the time) fields, the DR position,
/// and the body options stacked beside the star list. Returns the column; the fields go to
/// `instant`, `dr` and `bodies`.
QWidget* AddWhenWhereAndBody(QWidget* screen, bool withTime, DateTimeFields& instant, DrFields& dr,
                             kwui::BodyOptions& bodies);

/// "Sextant Angle" `inputsexd`, `inputsexm`; "Index Correction (min)" `inputic` ("0"); "Height of eye
/// (m)" `inputheye`; "Temperature (C)" `inputtemp` ("10"); "Pressure (mb)" `inputpress` ("1010");
/// the horizon options `seahor` "Sea horizon", `shortoh` "Sea short of horizon", `arth` "Artificial
/// horizon" in `Frame1`, with "Distance to obstruction (Nm)" `dsoh` shown for the second; and with
/// the limb `Labellimb` "Limb", `Checku` "U", `checkl` "L" (ticked). Rows of `grid`.
struct SextantFields {
    kwui::EntryBox* degrees = nullptr;
    kwui::EntryBox* minutes = nullptr;
    kwui::EntryBox* indexCorrection = nullptr;
    kwui::EntryBox* heightOfEye = nullptr;
    kwui::EntryBox* temperature = nullptr;
    kwui::EntryBox* pressure = nullptr;
    kwui::EntryBox* distance = nullptr;
    QRadioButton* seaHorizon = nullptr;
    QRadioButton* shortOfHorizon = nullptr;
    QRadioButton* artificialHorizon = nullptr;
    kwui::OptionGroup* horizons = nullptr;
    kwui::HemispherePair* limb = nullptr;  ///< null without the limb
    QLabel* limbLabel = nullptr;
    QLabel* heightLabel = nullptr;
    QLabel* distanceLabel = nullptr;

    /// The observation of the fields (SextantFromFields); the lower limb without the limb pair.
    astro::SextantObservation read() const;
    /// Shows the limb pair (the Sun and the Moon) or hides it.
    void showLimb(bool shown) const;
};
SextantFields AddSextantFields(QWidget* screen, kwui::FormGrid& grid, bool withLimb);

/// Runs a sight's command under the error trap (kwui::RunTrapped); a sight that cannot be worked
/// (SightNotWorkable, astro::UncorrectableAltitude) ends it with its own message instead, with an
/// exclamation icon. Returns true when the command ran to its end.
bool RunSightCommand(QWidget* screen, const std::function<void()>& command);

/// The chosen body's name for the messages: the star as the list names it without its blanks, any
/// other body by its option's caption ("Sun").
std::string ChosenBodyName(const kwui::BodyOptions& bodies);

/// A result row: a red title and a cyan output label named `name`.
QLabel* AddResultRow(QWidget* screen, kwui::FormGrid& grid, const QString& titleName, const QString& title,
                     const QString& name, const QString& unit = QString());

}  // namespace keelwright
