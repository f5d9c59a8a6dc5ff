#include "keelwright/coastal/compass_fix.h"

#include <cmath>

#include "astro/angles.h"
#include "common/core/checked_math.h"
#include "common/core/format.h"
#include "common/core/numbers.h"
#include "keelwright/base/plotting_scales.h"
#include "keelwright/coastal/bearings.h"

namespace keelwright {
FixPosition CompassFixPosition(const CompassFixInput& in) {
    const bool simultaneous = in.mode == CompassFixMode::Simultaneous;
    const double deviation = kw::WesterlyPositive(in.deviation, in.deviationEast);
    const double variation = kw::WesterlyPositive(in.variation, in.variationEast);

    const double lat1 = kw::ReadAngle(in.firstLatDegrees, in.firstLatMinutes, in.firstSouth);
    const double lon1 = kw::ReadAngle(in.firstLonDegrees, in.firstLonMinutes, in.firstEast);
    double lat2 = 0;
    double lon2 = 0;
    if (simultaneous) {
        lat2 = kw::ReadAngle(in.secondLatDegrees, in.secondLatMinutes, in.secondSouth);
        lon2 = kw::ReadAngle(in.secondLonDegrees, in.secondLonMinutes, in.secondEast);
    }
    double courseMadeGood = 0;
    double run = 0;
    if (!simultaneous) {
        courseMadeGood = kw::NumericValue(in.course);
        const double hours = HoursBetween(in.time1, in.time2);
        run = kw::NumericValue(in.speed) * hours;
        RequireRun(run);
    }

    const double b1 = kw::NumericValue(in.bearing1) - deviation - variation;
    const double b2 = kw::NumericValue(in.bearing2) - deviation - variation;

    const double workingLatitude = simultaneous ? (lat1 + lat2) / 2 : lat1;
    const double mlat = Mlat(workingLatitude);
    const double mlon = Mlon(workingLatitude);

    FixPosition ship;
    if (simultaneous) {
        const double dlat = lat2 - lat1;
        // The short way round, so objects either side of the 180th meridian lie a few miles apart.
        const double x = -mlon * astro::OneTurnEachWayIntoPlusMinus180(lon2 - lon1) / mlat;
        const double d12 = std::sqrt(dlat * dlat + x * x);
        double beta = std::atan(kw::Divide(x, dlat)) * astro::kDegreesPerRadian;
        if (dlat < 0) beta += 180;
        beta = astro::AddTurnIfNegative(beta);
        RequireLinesCut(b1, b2);
        const double r = kw::Divide(60 * d12 * astro::SinD(beta - b2), astro::SinD(b2 - b1));
        ship.latitude = lat1 - r * astro::CosD(b1) / 60;
        ship.longitude = lon1 + kw::Divide(r * astro::SinD(b1) * mlat / 60, mlon);
    } else {
        RequireLinesCut(b1, b2);
        const double r = kw::Divide(run * astro::SinD(courseMadeGood - b1), astro::SinD(b1 - b2));
        const double q = b2 - 180;
        ship.latitude = lat1 + r * astro::CosD(q) / 60;
        ship.longitude = lon1 - kw::Divide(r * astro::SinD(q) * mlat / 60, mlon);
    }
    ship.latitude = kw::Finite(ship.latitude);
    ship.longitude = astro::OneTurnEachWayIntoPlusMinus180(kw::Finite(ship.longitude));
    return ship;
}

CompassFixResult ComputeCompassFix(const CompassFixInput& input) {
    CompassFixResult result;
    result.writes = kw::RunUnderTrap([&](kw::FieldWrites& out) {
        FixPosition ship = CompassFixPosition(input);
        std::optional<bool> south;
        std::optional<bool> east;
        if (ship.latitude > 0) south = false;
        if (ship.latitude < 0) {
            south = true;
            ship.latitude = -ship.latitude;
        }
        if (ship.longitude > 0) east = false;
        if (ship.longitude < 0) {
            east = true;
            ship.longitude = -ship.longitude;
        }
        // Everything is worked before anything is shown: new boxes beside the old degrees and
        // minutes would show the old position in the other hemisphere.
        const int16_t latDegrees = kw::FloorInt16(ship.latitude);
        const float latMinutes = kw::ToSingle((ship.latitude - latDegrees) * 60);
        const int16_t lonDegrees = kw::FloorInt16(ship.longitude);
        const float lonMinutes = kw::ToSingle((ship.longitude - lonDegrees) * 60);
        result.south = south;
        result.east = east;
        out.set("answerlatd", kw::FormatPattern(latDegrees, "00"));
        out.set("answerlatm", kw::FormatPattern(latMinutes, "00.0"));
        out.set("answerlond", kw::FormatPattern(lonDegrees, "00"));
        out.set("answerlonm", kw::FormatPattern(lonMinutes, "00.0"));
    });
    return result;
}

ModeControls CompassFixModeControls(CompassFixMode mode) {
    std::vector<std::string> running = {"Labelcc", "Labelsmg", "Label2", "Label3",
                                        "stime",   "etime",    "inputsmg", "inputcc"};
    std::vector<std::string> secondObject = {"Labellats", "Labellons", "inputlatsd", "inputlatsm", "inputlonsd",
                                             "inputlonsm", "cnorths",  "csouths",    "cwests",     "ceasts"};
    if (mode == CompassFixMode::Simultaneous) return {"csim", std::move(secondObject), std::move(running)};
    return {"crun", std::move(running), std::move(secondObject)};
}

}  // namespace keelwright
