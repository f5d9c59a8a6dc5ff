#include "skyledger/almanac_bodies.h"

#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/stars.h"
#include "astro/sun.h"

namespace skyledger {

astro::GhaDec BodyGhaDec(Body body, int16_t star, const astro::CalendarInstant& instant) {
    switch (body) {
        case Body::Sun: return astro::SunGhaDec(instant);
        case Body::Moon: return astro::MoonGhaDec(instant);
        case Body::Venus: return astro::VenusGhaDec(instant);
        case Body::Mars: return astro::MarsGhaDec(instant);
        case Body::Jupiter: return astro::JupiterGhaDec(instant);
        case Body::Saturn: return astro::SaturnGhaDec(instant);
        case Body::Star: return astro::StarGhaDec(star, instant);
    }
    return {};
}

}  // namespace skyledger
