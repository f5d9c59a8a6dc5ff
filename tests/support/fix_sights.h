#pragma once
// The record of a celestial fix made from lines of position alone, for the tests of the fix and its
// judgement: each line its intercept and azimuth, as the sight entry screen leaves them.

#include <cstdint>
#include <initializer_list>

#include "keelwright/celestial/astro_fix_state.h"
#include "keelwright/celestial/fix_computation.h"

namespace kwtest {

/// One reduced sight: its intercept in minutes of arc (nautical miles), toward the body positive;
/// its azimuth in degrees; the body it was taken of ("" unnamed).
struct FixSight {
    double intercept;
    double azimuth;
    const char* body = "";
};

/// The record of a fix from the DR position `lat`, `lon` (degrees, north and west positive) with
/// these sights, 1 ... n, kept for the fix as the sight entry screen keeps them (SaveSightsForFix).
inline keelwright::AstroFixState WithSights(double lat, double lon, std::initializer_list<FixSight> sights) {
    keelwright::AstroFixState state;
    state.drLatitude = lat;
    state.drLongitude = lon;
    int i = 0;
    for (const FixSight& s : sights) {
        ++i;
        state.intercept[i] = s.intercept / 60;
        state.azimuth[i] = s.azimuth;
        state.bodyName[i] = s.body;
    }
    state.sightCount = static_cast<int16_t>(i);
    state.sightCounter = state.sightCount;
    keelwright::SaveSightsForFix(state);
    return state;
}

/// Every sight ticked for the fix.
inline keelwright::SightTicks AllTicked() { return {true, true, true, true, true, true}; }

}  // namespace kwtest
