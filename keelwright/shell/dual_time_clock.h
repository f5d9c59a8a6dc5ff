#pragma once
// What the dual-time clock shows and saves: the settings fields made from tzone.dat, the four
// time displays made from the fields and the computer clock, and the settings made from the fields.

#include <string>

#include "common/core/zone_time.h"

namespace keelwright {

/// The texts of the settings fields.
struct ClockFields {
    std::string zonetd;      ///< zone description, pattern "00.0"
    std::string inputcemin;  ///< whole minutes of the clock error, pattern "00"
    std::string inputcesec;  ///< seconds of the clock error, pattern "00"
    bool fast = true;        ///< Ofast selected (else Oslow)
};

/// The four displays.
struct ClockDisplays {
    std::string displaydate;  ///< zone date, "dddd,mmmm d,yyyy"
    std::string displaytime;  ///< zone time, "hh:mm:ss am/pm"
    std::string displaygmd;   ///< UT date, "dddd,mmmm d,yyyy"
    std::string displaygmt;   ///< UT time, "hh:mm:ss"
};

/// The fields for settings read from tzone.dat: the zone description, and the clock error split into
/// whole minutes (floor of the magnitude x 60) and seconds (the rest, both rounded to 16-bit integers,
/// halves to even) with its sign as Fast (>= 0) or Slow. Throws kw::ComputationError when the error
/// is too large for 16-bit minutes; the zone description is always filled before that.
ClockFields FieldsFromSettings(const kw::ZoneSettings& settings, ClockFields* partial = nullptr);

/// The displays for the computer clock `clock` (a date serial) and the field texts as they stand:
/// zone time = clock - (minutes / 60 + seconds / 3600) / 24 when fast (+ when slow), UT = zone time +
/// zone description / 24. Texts are read by their leading numeric prefix; empty reads 0.
/// Throws kw::ComputationError when a text holds a number too large to read or show.
ClockDisplays DisplaysFromFields(double clock, const ClockFields& fields);

/// The settings to save from the field texts: the zone description as a 32-bit float, the minutes and
/// seconds each rounded to a 16-bit integer (halves to even), error = minutes / 60 + seconds / 3600
/// as a 32-bit float, negated when slow. Throws kw::ComputationError for a value out of range.
kw::ZoneSettings SettingsFromFields(const ClockFields& fields);

}  // namespace keelwright
