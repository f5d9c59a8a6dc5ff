#pragma once
// The precise ephemeris: apparent places for 1900-2100 within a few tenths of a second of arc, beside
// the compact series, chosen per command with DataSnapshot(Ephemeris::Precise) (astro/datafile.h) and
// reached through the same operations (SunGhaDecAt ... StarGhaDecAt, astro/batch.h).
//
// The chain, per instant (one InstantContext, shared by every body):
// - Time: the UT entered is taken as UT1 (DUT1 stays under 0.9 s, at most 0.23' of GHA);
//   TT = UT + Delta-T of DeltaTSeconds (Espenak and Meeus 2006).
// - ERFA (IAU SOFA's routines, liberfa): IAU 2006/2000A bias-precession-nutation (eraPnm06a), the
//   CIO locator (eraS06), the Earth's barycentric and heliocentric state (eraEpv00), the astrometry
//   context of eraApci13, Greenwich apparent sidereal time as eraGst06a gives it (ERA less the
//   equation of the origins). The slowly varying terms (the nutation, the CIO locator's series, the
//   Earth's state) come from Chebyshev segments, the rest as ERFA's routines compute it.
// - Sun: the geocentric direction of the Sun from eraEpv00, the Sun's own motion during the light
//   time, annual aberration (eraAb).
// - Venus, Mars, Jupiter, Saturn: heliocentric positions from the full VSOP87 series of libnova
//   (ln_get_*_helio_coords, J2000 ecliptic, rotated to the ICRS with the IAU 2006 obliquity of J2000,
//   84381.406", and the frame bias, eraEcm06), the Earth from the same series, light time iterated,
//   light deflection by the Sun (eraLd), annual aberration.
// - Moon: the complete ELP2000-82B of libnova (ln_get_lunar_geo_posn, J2000 ecliptic, rotated as the
//   planets), light time, aberration with the Earth's motion during the light time.
// - Stars: stars.csv (Hipparcos, new reduction; positions, proper motions, parallaxes, radial
//   velocities) carried to J2000.0 by rigorous space motion (eraPmsafe), then eraAtciq with the
//   instant's context: the place of eraAtci13 (space motion, parallax, light deflection, aberration).
// - Every place is referred to the true equator and equinox of date: right ascension = CIRS right
//   ascension less the equation of the origins; GHA = GAST - right ascension.
// libnova's own apparent-place, nutation and sidereal-time functions are not used: they convert J2000
// longitudes with the obliquity of date (up to 1.4 degrees wrong).
//
// The slow series (ELP2000-82B takes 2.6 ms a position, the nutation and the Earth's state 0.12 ms an
// instant) are evaluated at the nodes of Chebyshev segments on a fixed grid of TT, fitted at their
// first use and kept in the snapshot for the rest of the command (astro/precise_series.h): every
// value of an instant comes from the same segment whatever the command computed before. The
// segments reproduce the series within 0.0001" and ERFA's nutation, CIO locator and GAST within
// 2e-9" (measured), so an instant's context costs a few microseconds once its segment is there.
//
// Accuracy, measured (tests/accuracy/precise_accuracy_test.cpp, printed by test.sh): against JPL
// DE431 (the Swiss Ephemeris files reduced with ERFA) at 410 instants of 1900-2100, at the same TT,
// on the sky: Sun 0.014" (rms 0.005"), Moon 1.63" (0.57"), Venus 0.09" (0.05"), Mars 0.29"
// (0.06"), Jupiter 0.41" (0.20"), Saturn 0.33" (0.16"); the Moon's series reproduce the published
// values of ELP2000-82B within 0.1 m. The stars are eraAtci13's places of stars.csv (Hipparcos, new
// reduction: its proper motions put about 0.1" of error into 1900 and 2100; Rigil Kentaurus is the
// barycentre of alpha Cen A and B, up to 4" from the light centre). Against the printed Nautical
// Almanac every value agrees within its 0.1' (tests/astro/precise_test.cpp). The error that remains
// in use is Delta-T's: after 2005 the polynomials run ahead of the observed value (see
// DeltaTSeconds), 2.9" of the Moon's place in 2025.
//
// Semidiameter and horizontal parallax keep the units of the compact records: the Sun's SD in
// degrees (959.63" at 1 au), the Moon's in minutes of arc (asin(0.272476 sin HP)), horizontal
// parallax in degrees from the equatorial radius 6378.137 km (Moon, Venus, Mars). Planet magnitudes
// follow Mallama and Hilton (2018), the formulas of the Astronomical Almanac (PlanetMagnitude).

#include <stdexcept>
#include <string>

#include "astro/bodies.h"
#include "astro/planets.h"
#include "astro/types.h"

namespace astro {

/// An instant outside the span of the precise ephemeris: the years 1900-2100 of EphemerisYears, from
/// 1899 December 31, 0 h UT, to 2101 January 2, 0 h UT (one day of margin at each end, for the
/// searches of the rise and set times that step past midnight). The same kind as the compact
/// series' failure outside their tables: a handler of OutsideBlockTable takes it too.
class OutsideEphemerisYears : public OutsideBlockTable {
public:
    using OutsideBlockTable::OutsideBlockTable;
};

/// TT - UT, seconds, at the decimal year `year` (2000.0 is 2000 January 1, 0 h UT; see PreciseTimeOf),
/// from the polynomials of F. Espenak and J. Meeus, "Five Millennium Canon of Solar Eclipses:
/// -1999 to +3000", NASA/TP-2006-214141 (2006), section 2.6: their pieces for 1860-1900, 1900-1920,
/// 1920-1941, 1941-1961, 1961-1986, 1986-2005, 2005-2050 and 2050-2150 (beyond 2150 the long-term
/// parabola). Against the observed values (IERS) the pieces stand within about 1 s up to 2005; after
/// 2005 they are an extrapolation: 74.5 s for 2025.0 where 69.2 s was observed, which moves the Moon
/// by 2.9" and the Sun by 0.2". Never fails; not defined for NaN.
double DeltaTSeconds(double year);

/// The time scales of one instant, each a Julian date split in two parts for ERFA (the first a
/// whole day number and a half, the second the time of day; their sum the date).
struct PreciseTime {
    double utDay = 0;          ///< UT (taken as UT1), Julian date of 0 h of the day
    double utFraction = 0;     ///< fraction of the day, 0 <= x < 1
    double ttDay = 0;          ///< TT = UT + deltaT: utDay
    double ttFraction = 0;     ///< utFraction + deltaT / 86400
    double decimalYear = 0;    ///< 2000 + (UT Julian date - 2451544.5) / 365.2425
    double deltaT = 0;         ///< TT - UT, seconds (DeltaTSeconds)
};

/// The time scales of a UT instant. Fields outside their ranges run on as everywhere in the library
/// (hour 25 is 1 h of the next day). Throws OutsideEphemerisYears when the instant lies outside the
/// span of the precise ephemeris (see there), naming the instant.
PreciseTime PreciseTimeOf(const CalendarInstant& instant);

/// The visual magnitude of a planet from its distances and phase angle, by the formulas that
/// A. Mallama and J. L. Hilton, "Computing apparent planetary magnitudes for The Astronomical
/// Almanac", Astronomy and Computing 25 (2018) 10-24, give for the geocentric observer
/// (V = V(1, alpha) + 5 log10(r Delta)):
/// - Venus, alpha <= 163.7: -4.384 - 1.044e-3 a + 3.687e-4 a^2 - 2.814e-6 a^3 + 8.938e-9 a^4;
///   beyond: 236.05828 - 2.81914 a + 8.39034e-3 a^2 (fitted up to 179 degrees);
/// - Mars, alpha <= 50: -1.601 + 0.02267 a - 0.0001302 a^2 (beyond: -0.367 - 0.02573 a +
///   0.0003445 a^2); the corrections for the longitudes of the central meridian and of the Sun as
///   seen from Mars (up to about 0.1 mag) are left out;
/// - Jupiter: -9.395 - 3.7e-4 a + 6.16e-4 a^2 (alpha never exceeds 12 degrees from the Earth);
/// - Saturn, globe and rings: -8.914 - 1.825 sin B + 0.026 a - 0.378 sin B exp(-2.25 a), B the tilt
///   of the rings given in ringTilt.
/// Given: planet, Body::Venus ... Body::Saturn; phaseAngle, the angle Sun-planet-Earth, degrees;
///   sunDistance r and earthDistance Delta, au; ringTilt, Saturn only: the mean of the
///   saturnicentric latitudes of the Earth and of the Sun over the ring plane, degrees, 0 when they
///   lie on opposite sides of it (as the Astronomical Almanac takes it).
/// Returned: the magnitude. Throws std::invalid_argument for another body.
double PlanetMagnitude(Body planet, double phaseAngle, double sunDistance, double earthDistance, double ringTilt);

}  // namespace astro
