#pragma once
// The precise ephemeris's work per command and per instant, for the library's own sources (the
// public side is astro/precise.h and the ...At operations of astro/batch.h).

#include <erfa.h>

#include <exception>
#include <mutex>

#include "astro/precise.h"
#include "astro/precise_series.h"
#include "astro/precise_stars.h"

namespace astro {

class DataSnapshot;

namespace precise {

/// What one command keeps of the precise ephemeris (DataSnapshot::preciseState).
struct SnapshotState {
    SeriesSegments segments;
    std::once_flag starsRead;
    PreciseStarTable stars;
    std::exception_ptr starsError;  ///< stars.csv could not be read or has no header
};

/// The work every body of one instant shares: time scales, the astrometry context of eraApci13,
/// the bias-precession-nutation matrix, the equation of the origins and GAST.
struct PreciseInstant {
    PreciseTime time;
    eraASTROM astrom{};     ///< eraApci: Earth's state (eraEpv00), CIO-based matrix, aberration terms
    double rbpn[3][3]{};    ///< GCRS to the true equator and equinox of date (eraPnm06a)
    double eo = 0;          ///< equation of the origins, radians (eraEors)
    double gast = 0;        ///< Greenwich apparent sidereal time, radians 0...2 pi (as eraGst06a)
    double gastDegrees = 0; ///< the same in degrees, 0 <= x < 360
    double sunVelocity[3]{};  ///< the Sun's barycentric velocity, au/day (eraEpv00)
};

/// The instant's shared work, its slow terms (nutation, CIO locator, the Earth's state) from the
/// command's segments (SeriesSegments::InstantTermsAt), the rest as eraApci13 and eraGst06a do it.
/// Throws OutsideEphemerisYears as PreciseTimeOf.
PreciseInstant MakePreciseInstant(SeriesSegments& segments, const CalendarInstant& instant);

/// The star table of the command's snapshot, read at the first use. Throws the DataFileError of
/// stars.csv when it is missing, unreadable or lacks a column.
const PreciseStarTable& StarTableOf(const DataSnapshot& data);

}  // namespace precise
}  // namespace astro
