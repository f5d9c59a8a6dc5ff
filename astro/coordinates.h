#pragma once
// Nutation, the Sun's aberration, and ecliptic to equatorial conversions.

#include "astro/types.h"

namespace astro {

/// Nutation in longitude and the true obliquity of the ecliptic, radians.
struct NutationResult {
    double deltaPsi = 0;   ///< nutation in longitude
    double obliquity = 0;  ///< true obliquity (mean obliquity with the nutation in obliquity added)
};

/// Two-term nutation and true obliquity at time argument u (TimeArguments::u).
NutationResult Nutation(double u);

/// The Sun's aberration in longitude at time argument u, radians.
double SunAberration(double u);

/// Ecliptic longitude and latitude (radians) to right ascension (0...360) and declination, degrees,
/// for true obliquity `obliquity` (radians). Rounding excesses of the inner sines are clamped.
Equatorial EclipticToEquatorial(double longitude, double latitude, double obliquity);

/// As EclipticToEquatorial for a latitude of zero (the Sun).
Equatorial EclipticLongitudeToEquatorial(double longitude, double obliquity);

/// Aberration and nutation applied to a geocentric ecliptic position (radians):
/// longitude + dLongitude + deltaPsi, plus 2 pi once when negative; latitude + dLatitude.
Ecliptic AddCorrections(double longitude, double latitude, double dLongitude, double dLatitude,
                        double deltaPsi);

/// a + b + c.
double SumOfThree(double a, double b, double c);

}  // namespace astro
