#pragma once
// The ship's zone description and the computer clock's error, kept in "tzone.dat" in the current
// directory, and the two rules that turn the computer clock into corrected zone time and UT.

namespace kw {

/// The two settings of "tzone.dat", in hours.
struct ZoneSettings {
    float zoneDescription = 0;  ///< added to zone time to obtain UT: + west of Greenwich, - east
    float clockError = 0;       ///< how far the computer clock is off: + fast, - slow
};

/// The settings read afresh from "tzone.dat" in the current directory: its first two numbers,
/// separated by blanks, a comma or a line end, in any decimal or exponent notation. A missing or
/// unreadable file, or one holding fewer than two numbers, gives both settings 0. Never throws.
ZoneSettings ReadZoneSettings();

/// Replaces "tzone.dat" in the current directory whole with one line: the zone description and, from
/// column 15, the clock error, each in the general form of a 32-bit float, ended by CR LF. The text
/// goes to a temporary file that is then renamed over the old one, so a failed write leaves the old
/// file as it was. Throws std::runtime_error, saying why, when the file cannot be written.
void WriteZoneSettings(const ZoneSettings& settings);

/// Corrected zone date and time as a date serial: the clock (kw::ClockNow) minus the clock error.
/// Reads "tzone.dat" afresh.
double ZoneTimeNow();

/// UT date and time as a date serial: the clock minus the clock error plus the zone description.
/// Reads "tzone.dat" afresh.
double UniversalTimeNow();

}  // namespace kw
