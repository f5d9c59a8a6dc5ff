#pragma once
// The slow series of the precise ephemeris (libnova's VSOP87 and ELP2000-82B, ERFA's nutation, CIO
// locator and Earth) and the Chebyshev segments that stand in for them, kept per command in the
// DataSnapshot. Used by the precise places (astro/precise_places.cpp); plain C++, no Qt.

#include <array>
#include <cstddef>

#include "astro/chebyshev_segments.h"

namespace astro::precise {

/// The bodies whose positions come from the slow series.
enum class Series { Earth, Venus, Mars, Jupiter, Saturn, Moon };
inline constexpr int kSeriesCount = 6;

/// A position vector, ICRS axes, astronomical units.
using Vector = std::array<double, 3>;

/// The series themselves at TT Julian date `jd` (TT stands for TDB, which differs by under 2 ms:
/// 2 mm of the Moon's path). Earth ... Saturn: heliocentric, the full VSOP87 of libnova
/// (ln_get_*_helio_coords); Moon: geocentric, the complete ELP2000-82B of libnova
/// (ln_get_lunar_geo_posn). libnova gives them on the ecliptic and equinox of J2000; they are
/// rotated to the ICRS with the IAU 2006 obliquity of J2000 (84381.406") and the frame bias
/// (eraEcm06 at J2000). libnova keeps static caches, so the calls are made one at a time.
/// Never fails for a finite jd.
Vector SeriesPosition(Series series, double jd);

/// The slowly varying part of an instant's precise work, at TT: what ERFA's IAU 2006/2000A
/// precession-nutation, CIO locator and Earth ephemeris give, before the quick steps that build the
/// instant's matrices and astrometry context from them (MakePreciseInstant, astro/precise_places.h).
struct InstantTerms {
    double nutationLongitude = 0;      ///< dpsi, radians (eraNut06a: IAU 2000A adjusted to IAU 2006)
    double nutationObliquity = 0;      ///< deps, radians (eraNut06a)
    double cioLocatorPlusHalfXy = 0;   ///< s + XY/2, radians: the series of eraS06 (eraS06 at X = Y = 0)
    double earthHeliocentric[2][3]{};  ///< the Earth's position (au) and velocity (au/day), BCRS axes (eraEpv00)
    double earthBarycentric[2][3]{};   ///< the same about the solar system's barycentre (eraEpv00)
};

/// The instant's terms from ERFA itself at TT = tt1 + tt2 (a Julian date in two parts), about 0.12 ms.
/// Never fails for a finite date (eraEpv00 warns outside 1900-2100 and is still accurate a day past).
InstantTerms InstantTermsFromErfa(double tt1, double tt2);

/// The Chebyshev segments of one command (one DataSnapshot), on fixed grids of TT from J2000.0
/// (astro/chebyshev_segments.h), each fitted when first needed and kept until the snapshot goes; the
/// segment is chosen by the time asked for alone, so a value never depends on what the command asked
/// before. Thread-safe.
/// - The series: Moon 4 days, degree 10; Earth 8 days, degree 10; the planets 32 days, degree 10.
///   Against the series the segments stay within 3 cm for the Moon and 1 m for the others (measured
///   over 1900-2100, tests/astro/precise_test.cpp), under 0.0001" as seen from the Earth. Fitting a
///   segment takes eleven positions of its series: 28 ms for the Moon, 0.4 to 1.4 ms for the others.
/// - The instant's terms (InstantTerms): 8 days, degree 14 (the nutation's shortest terms have
///   periods of a few days). Against ERFA itself over 1900-2100 (tests/accuracy/
///   precise_accuracy_test.cpp: 600 random instants and both ends of 111 segments): the nutation
///   within 2.2e-9" in longitude and 0.9e-9" in obliquity, s + XY/2 within 1e-14", the Earth's
///   positions within 3 cm and its velocities within 1e-5 mm/s (4e-12" of aberration); so the
///   precession-nutation matrix, the equation of the origins and GAST stay within 2e-9" of ERFA's
///   own (the test holds them to 1e-8"). Fitting a segment takes fifteen evaluations of ERFA's
///   routines: 1.8 ms.
class SeriesSegments {
public:
    SeriesSegments();

    /// The position of `series` at TT = ttDay + ttFraction (Julian date in two parts, as PreciseTime
    /// gives it).
    Vector PositionAt(Series series, double ttDay, double ttFraction);

    /// The instant's terms at TT = ttDay + ttFraction.
    InstantTerms InstantTermsAt(double ttDay, double ttFraction);

    /// Segments fitted so far, of the series and of the instant's terms (for the tests and the
    /// benchmarks).
    std::size_t SegmentCount() const;

private:
    std::array<ChebyshevSegments, kSeriesCount> series_;
    ChebyshevSegments instantTerms_;
};

}  // namespace astro::precise
