#pragma once
// The bodies that the almanac screens offer, and their positions from the library.

#include <cstdint>

#include "astro/types.h"

namespace skyledger {

/// The body options of the almanac screens, in the order they stand on the screens.
enum class Body { Sun, Moon, Venus, Mars, Jupiter, Saturn, Star };

/// The body's apparent place at a UT instant from its library operation (SunGhaDec ... StarGhaDec);
/// `star` is the star index (list position from 0) and is used only for Body::Star.
/// Throws what the operation throws: astro::DataFileError for a missing or damaged data file,
/// astro::OutsideBlockTable for Jupiter and Saturn outside their table, astro::StarIndexOutOfRange.
astro::GhaDec BodyGhaDec(Body body, int16_t star, const astro::CalendarInstant& instant);

}  // namespace skyledger
