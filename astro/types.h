#pragma once
// The records that every position operation takes and returns.

#include <cstdint>

namespace astro {

/// An instant in universal time, Gregorian calendar. Not validated: out-of-range fields run on
/// linearly (hour 25 is 1 h of the next day, 31 February is 3 March in a common year).
struct CalendarInstant {
    int16_t year = 2000;
    int16_t month = 1;
    int16_t day = 1;
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
};

/// Time arguments of an instant (see JulianDate).
struct TimeArguments {
    double jd = 0;           ///< Julian date with Delta-T added (dynamical time), days
    double u = 0;            ///< (jd - 2451545) / 3652500: units of 10 000 Julian years from J2000
    double dayFraction = 0;  ///< hour / 24 + minute / 1440 + second / 86400
    double t = 0;            ///< (UT Julian date - 2415020) / 36525: centuries from 1900 Jan 0.5, no Delta-T
};

/// Apparent place of a body at an instant. Angles in degrees; fields a body does not fill are 0.
struct GhaDec {
    double ghaAries = 0;            ///< Greenwich hour angle of Aries, 0 <= x < 360
    double rightAscension = 0;      ///< apparent right ascension, 0 <= x < 360
    double gha = 0;                 ///< ghaAries - rightAscension, plus 360 when negative
    double declination = 0;         ///< apparent declination, north positive
    double semidiameter = 0;        ///< Sun: degrees; Moon: minutes of arc
    double horizontalParallax = 0;  ///< Moon, Venus, Mars: degrees
    float magnitude = 0;            ///< stars: visual magnitude
};

/// Ecliptic longitude and latitude, radians.
struct Ecliptic {
    double longitude = 0;
    double latitude = 0;
};

/// Right ascension (0 <= x < 360) and declination, degrees.
struct Equatorial {
    double rightAscension = 0;
    double declination = 0;
};

}  // namespace astro
