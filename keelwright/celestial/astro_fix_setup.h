#pragma once
// The set-up of a celestial fix from the field values of the "Astro Fix " screen.

#include "keelwright/celestial/astro_fix_state.h"

namespace keelwright {

/// The field values of the set-up screen, as read by the leading-numeric-prefix rule.
struct SetupFieldValues {
    double fixHour = 0, fixMinute = 0, fixSecond = 0;
    double latDegrees = 0, latMinutes = 0;
    bool south = false;  ///< the latitude pair reads south
    double lonDegrees = 0, lonMinutes = 0;
    bool west = false;   ///< the longitude pair reads west
    double speed = 0, course = 0;
    double indexMinutes = 0;
    double sightCount = 1;
};

/// The set-up: time of fix = h + m / 60 + s / 3600 (each rounded to a 16-bit integer), DR latitude
/// and longitude = whole degrees (rounded) + minutes (as a 32-bit float) / 60, south and west
/// negative; speed and course as they are; index correction = minutes / 60 as a 32-bit float; sight
/// count rounded to a 16-bit integer. Throws kw::ComputationError when a value does not fit.
AstroFixSetup SetupFromFields(const SetupFieldValues& values);

}  // namespace keelwright
