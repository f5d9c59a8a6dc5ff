#include "keelwright/celestial/astro_fix_setup.h"

#include "common/core/numbers.h"

namespace keelwright {

AstroFixSetup SetupFromFields(const SetupFieldValues& v) {
    AstroFixSetup setup;
    const int h = kw::RoundInt16(v.fixHour);
    const int m = kw::RoundInt16(v.fixMinute);
    const int s = kw::RoundInt16(v.fixSecond);
    setup.timeOfFix = h + m / 60.0 + s / 3600.0;
    double lat = kw::DegreesAndMinutes(v.latDegrees, v.latMinutes);
    if (v.south) lat = -lat;
    double lon = kw::DegreesAndMinutes(v.lonDegrees, v.lonMinutes);
    if (v.west) lon = -lon;
    setup.drLatitude = lat;
    setup.drLongitude = lon;
    setup.speed = v.speed;
    setup.course = v.course;
    setup.indexCorrection = kw::ToSingle(v.indexMinutes / 60);
    setup.sightCount = kw::RoundInt16(v.sightCount);
    return setup;
}

}  // namespace keelwright
