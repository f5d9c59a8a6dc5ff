#pragma once
// Altitude and azimuth of a body for an observer.

namespace astro {

/// Computed altitude and true azimuth, degrees.
struct AltAz {
    double altitude = 0;  ///< Hc, -90...90
    double azimuth = 0;   ///< Zn, 0...360 from north through east; 360 (not 0) for a body due north
};

/// Altitude and azimuth of a body at Greenwich hour angle `gha` and declination `declination`
/// (degrees, north positive) for an observer at `latitude` (degrees, north positive) and `longitudeWest`
/// (degrees, west positive, east negative). A body at LHA 0...180 inclusive counts as west of the
/// meridian. At an altitude of exactly +-90 the azimuth is undefined; 0 is returned there. Throws
/// kw::ComputationError only for arguments that are not numbers.
AltAz AltitudeAzimuth(double gha, double declination, double latitude, double longitudeWest);

}  // namespace astro
