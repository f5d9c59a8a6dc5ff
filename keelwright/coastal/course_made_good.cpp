#include "keelwright/coastal/course_made_good.h"

#include <cmath>

#include "astro/angles.h"
#include "common/core/checked_math.h"
#include "common/core/format.h"
#include "common/core/numbers.h"
#include "keelwright/coastal/bearings.h"

namespace keelwright {
double CourseMadeGood(const CourseMadeGoodInput& in) {
    using astro::CosD;
    using astro::SinD;
    const double t12 = HoursBetween(in.time1, in.time2);
    const double t23 = HoursBetween(in.time2, in.time3);
    RequireRun(t23);  // t12 = 0 fails below, dividing by it
    const double variation = kw::WesterlyPositive(in.variation, in.variationEast);
    const double deviation = kw::WesterlyPositive(in.deviation, in.deviationEast);
    const double b1 = kw::NumericValue(in.bearing1);
    const double b2 = kw::NumericValue(in.bearing2);
    const double b3 = kw::NumericValue(in.bearing3);

    RequireLinesCut(b2, b3);
    const double k = kw::Divide(kw::Divide(t23 * SinD(b1 - b2), t12), SinD(b2 - b3));
    const double p = CosD(b1) - k * CosD(b3);
    double c = std::atan(kw::Divide(SinD(b1) - k * SinD(b3), p)) * astro::kDegreesPerRadian;
    if (p < 0) c += 180;
    c = astro::AddTurnIfNegative(c);
    // Variation and deviation of any size may take the course past north either way.
    return astro::AllTurnsInto0To360(kw::Finite(c - variation - deviation));
}

kw::FieldWrites ComputeCourseMadeGood(const CourseMadeGoodInput& input) {
    return kw::RunUnderTrap([&](kw::FieldWrites& out) {
        std::string shown = kw::FormatPattern(CourseMadeGood(input), "000.0");
        if (shown == "360.0") shown = "000.0";  // 359.95 and above round to north
        out.set("answercmg", shown);
    });
}

}  // namespace keelwright
