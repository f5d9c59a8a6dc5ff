#pragma once
// Calendar instant to time arguments, and the Greenwich hour angle of Aries.

#include <cstdint>

#include "astro/types.h"

namespace astro {

/// Julian date of a UT instant with Delta-T = 32.5 ((J - 2378497) / 36525 - 0.1)^2 - 15 seconds added,
/// and the series arguments derived from it. Never fails; instants outside 1950-2049 carry no
/// guarantee of accuracy.
TimeArguments JulianDate(const CalendarInstant& instant);

/// Apparent sidereal angle at Greenwich (GHA of Aries), degrees 0 <= x < 360, for the UT time of day
/// hour:minute:second of the instant whose JulianDate().jd is `jd`.
double GhaAries(int16_t hour, int16_t minute, int16_t second, double jd);

}  // namespace astro
