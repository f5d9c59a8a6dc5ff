#include "keelwright/celestial/astro_fix_state.h"

#include <algorithm>

namespace keelwright {

AstroFixState& TheAstroFixState() {
    static AstroFixState state;
    return state;
}

void BeginAstroFix(AstroFixState& state, const AstroFixSetup& setup) {
    state.sightCount = std::clamp<int16_t>(setup.sightCount, 1, kMaxSights);
    state.timeOfFix = setup.timeOfFix;
    state.drLatitude = setup.drLatitude;
    state.drLongitude = setup.drLongitude;
    state.speed = setup.speed;
    state.course = setup.course;
    state.indexCorrection = setup.indexCorrection;
    state.sightCounter = 0;
}

}  // namespace keelwright
