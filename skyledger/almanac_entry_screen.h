#pragma once
// The entry conventions shared by the almanac screens (GHA and declination, rise and set, altitudes
// and azimuths, the printed almanac, the sky map): the date, time and position fields with their
// default texts, checks and reading; the hemisphere pairs; the body options with the star list;
// the "Today"/"Now" fill; the return button. Each screen makes the parts it has with these and places
// them; it adds only its own fields and commands.

#include <QString>
#include <cstdint>
#include <vector>

#include "astro/types.h"
#include "common/core/dates.h"
#include "common/ui/body_options.h"
#include "common/ui/hemisphere_pair.h"
#include "skyledger/almanac_reading.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kwui {
class ClickableLabel;
class EntryBox;
}  // namespace kwui

namespace skyledger {

/// Entry boxes as wide as the longest usual value of the almanac's fields ("-000.000"), so a row of
/// them stays compact.
void FitToValues(const std::vector<kwui::EntryBox*>& boxes);

/// Makes `screen` an almanac entry screen: its form name and caption, the cyan window, the standard
/// font, and unloading when it is closed.
void PrepareAlmanacScreen(QWidget* screen, const QString& name, const QString& caption);

/// Which leave checks the date and time fields get. Every screen checks the year; only the GHA and
/// declination screen checks the month, day, hour, minute and second.
enum class DateChecks { YearOnly, YearDateAndTime };

/// `inputyear`, `inputmonth`, `inputday` ("2000", "01", "01") and, with time, `inputhour`,
/// `inputminute`, `inputsecond` ("00" each), with their red titles "Year" ... "Second". All are
/// emptied on entry.
struct DateFields {
    kwui::EntryBox* year = nullptr;
    kwui::EntryBox* month = nullptr;
    kwui::EntryBox* day = nullptr;
    kwui::EntryBox* hour = nullptr;  ///< null on a screen without time fields, as minute and second
    kwui::EntryBox* minute = nullptr;
    kwui::EntryBox* second = nullptr;
    /// Titles in field order (three or six).
    std::vector<QLabel*> titles;
    /// The fields in order, year first (three or six), for placing them under their titles.
    std::vector<kwui::EntryBox*> boxes() const;

    /// The texts as typed (the time texts empty when the screen has no time fields).
    kw::InstantTexts texts() const;

    /// The UT instant of the fields (0 h when the screen has no time fields). Throws
    /// kw::ComputationError when a value does not fit 16 bits.
    astro::CalendarInstant read() const;
};
DateFields AddDateFields(QWidget* screen, bool withTime, DateChecks checks);

/// `inputlatd` "00", `inputlatm` "00.0" with `Checkn` (checked) / `Checks`, and `inputlond` "000",
/// `inputlonm` "00.0" with `Checkw` (checked) / `Checke`, titles "Latitude" and "Longitude".
struct PositionFields {
    QLabel* latitudeTitle = nullptr;
    kwui::EntryBox* latd = nullptr;
    kwui::EntryBox* latm = nullptr;
    QCheckBox* checkn = nullptr;
    QCheckBox* checks = nullptr;
    QLabel* longitudeTitle = nullptr;
    kwui::EntryBox* lond = nullptr;
    kwui::EntryBox* lonm = nullptr;
    QCheckBox* checkw = nullptr;
    QCheckBox* checke = nullptr;
    kwui::HemispherePair* latitudePair = nullptr;
    kwui::HemispherePair* longitudePair = nullptr;

    /// The texts as typed with the pairs' senses, for the computations' own reading.
    PositionTexts texts() const;

    /// Degrees, north positive; west positive for the longitude, read by ReadLatitude and
    /// ReadLongitude. Throws kw::ComputationError when the degrees do not fit 16 bits.
    double latitude() const;
    double longitude() const;
};
PositionFields AddPositionFields(QWidget* screen);

/// The body options with the star list: kwui::AddBodyOptions (common/ui/body_options.h).

/// A yellow clickable label `name` ("Now" or "Today") that fills the fields with the present UT
/// instant (kw::UniversalTimeNow): the date, and with `withTime` also the time. The fill does not
/// pass through the fields' checks.
kwui::ClickableLabel* AddFillLabel(QWidget* screen, const QString& name, const QString& caption,
                                   const DateFields& fields, bool withTime);

/// The return button `name`: unloads the screen under the busy pointer.
QPushButton* AddReturnButton(QWidget* screen, const QString& name, const QString& caption);

}  // namespace skyledger
