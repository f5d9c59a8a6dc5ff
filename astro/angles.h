#pragma once
// Constants of the library, trigonometry in degrees, and the angle wraps by their edge rules, used by
// the library and by the screens of both programs.
//
// The functions are inline so that the compiler sees repeated sines of one angle; each still computes
// x * pi / 180 with the pi below, in that order, so results are those of the out-of-line forms.

#include <cmath>

#include "common/core/checked_math.h"

namespace astro {

/// The library's pi and its multiples, as every formula of the library and the screens uses them.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPi = 1.570796326794895;
inline constexpr double kDegreesPerRadian = 57.29577951308238;
inline constexpr double kRadiansPerDegree = 0.017453292519943278;

/// Sine, cosine and tangent of an angle in degrees.
/// Given: degrees, any finite value. Returned: the platform's sin, cos, tan of degrees * kPi / 180,
///   in that order of operations. Notes: kPi is 3.14159265358979, 3.1e-15 short of pi, so the
///   argument falls short of the exact one by degrees x 1.7e-17 radians (3.1e-15 at 180): a cosine
///   of 90 is 1.6e-15, not 0, and CosD never returns exactly 0. Never throws; NaN for NaN or an
///   infinity.
inline double SinD(double degrees) { return std::sin(degrees * kPi / 180); }
inline double CosD(double degrees) { return std::cos(degrees * kPi / 180); }
inline double TanD(double degrees) { return std::tan(degrees * kPi / 180); }

/// Arcsine (-90...90) and arccosine (0...180) in degrees.
/// Given: x, a sine or cosine. Returned: degrees; the ends exact (AsinD(1) = 90, AcosD(-1) = 180):
///   the degree constant belongs to the library's pi, not to the platform's.
/// Notes: defined on the closed interval -1...1; an argument beyond it only by rounding is taken as
///   the nearest end. Throws kw::ComputationError for an argument beyond it by more, and for NaN.
inline double AsinD(double x) {
    const double c = x >= -1.0 && x <= 1.0 ? x : kw::ClampUnit(x);
    if (c == 1.0) return 90;
    if (c == -1.0) return -90;
    return std::asin(c) * kDegreesPerRadian;
}

inline double AcosD(double x) {
    const double c = x >= -1.0 && x <= 1.0 ? x : kw::ClampUnit(x);
    if (c == 1.0) return 0;
    if (c == -1.0) return 180;
    return std::acos(c) * kDegreesPerRadian;
}

/// Angle wraps, each named by what it does at its edges. A computation keeps the wrap its rule
/// gives: the sums and differences of the tables were made with these edges, and a result on an
/// edge (exactly 360, exactly -180) shows which one was used. "One turn" wraps add or take 360 at
/// most once, so a value further out stays out; "all turns" wraps bring any finite value into range.
/// "Both ends kept" means a value on either end comes back unchanged.
///
/// Given: degrees (radians for the three *Radians / 2 pi ones), any value.
/// Returned: the same angle, or the value itself where the rule leaves it, as the name says.
/// Notes: whole turns are counted off exactly (fmod, remainder). A turn added or taken rounds only
///   when the result is much smaller than the value: a value a hair below 0 plus 360 gives exactly
///   360, which the rule's edge then decides. AllTurnsIntoMinus180To180 also rounds in its shift by
///   180, and the WholeTurnsDropped forms in their product, as the series were made with. NaN comes
///   back as NaN; an infinity comes back unchanged from the one-turn forms and as NaN from the
///   all-turns forms. None throws.

/// One turn added when negative; nothing taken: -10 -> 350, 0 -> 0, 360 -> 360, -370 -> -10.
inline double AddTurnIfNegative(double degrees) { return degrees < 0 ? degrees + 360 : degrees; }

/// One turn taken at 360 or above; nothing added: 360 -> 0, 370 -> 10, -10 -> -10.
inline double TakeTurnIf360OrMore(double degrees) { return degrees >= 360 ? degrees - 360 : degrees; }

/// Into 0...360 adding or taking one turn, both ends kept: -10 -> 350, 360 -> 360, 370 -> 10.
inline double OneTurnEachWayInto0To360(double degrees) {
    if (degrees < 0) degrees += 360;
    if (degrees > 360) degrees -= 360;
    return degrees;
}

/// The same rule worked in 32-bit floats, for the values a rule holds as floats.
inline float OneTurnEachWayInto0To360(float degrees) {
    if (degrees < 0) degrees += 360;
    if (degrees > 360) degrees -= 360;
    return degrees;
}

/// Into 0 <= x < 360 adding or taking one turn: -10 -> 350, 360 -> 0, 370 -> 10.
inline double OneTurnEachWayInto0To360Open(double degrees) {
    if (degrees < 0) degrees += 360;
    if (degrees >= 360) degrees -= 360;
    return degrees;
}

/// Into -180...180 adding or taking one turn, both ends kept: 190 -> -170, 180 -> 180, -180 -> -180.
inline double OneTurnEachWayIntoPlusMinus180(double degrees) {
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

/// Into 0 <= x < 360 by as many turns as it takes: -730 -> 350, 720 -> 0. A value a hair below 0,
/// which plus 360 rounds to 360, gives 0.
inline double AllTurnsInto0To360(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360;
    if (r >= 360) r -= 360;
    return r;
}

/// Into 0...period (period > 0) by as many periods as it takes, both ends kept, as periods added one
/// at a time while negative and taken one at a time while above `period` would give (fmod is exact,
/// so this is that loop's result without stepping through a huge value one period at a time).
inline double AllPeriodsIntoClosed(double value, double period) {
    if (value > period) {
        const double r = std::fmod(value, period);
        return r == 0 ? period : r;
    }
    if (value < 0) {
        const double r = std::fmod(value, period);
        return r == 0 ? 0 : r + period;
    }
    return value;
}

/// Into 0...360 by as many turns as it takes, both ends kept, as turns added one at a time while
/// negative and taken one at a time while above 360 would give: 720 -> 360, 360 -> 360, 0 -> 0,
/// -360 -> 0, -730 -> 350. A value a hair below 0 gives 360 (the last added turn rounds).
inline double AllTurnsInto0To360Closed(double degrees) { return AllPeriodsIntoClosed(degrees, 360.0); }

/// Into -180 <= x < 180 by as many turns as it takes: 180 -> -180, 540 -> -180, -190 -> 170.
inline double AllTurnsIntoMinus180To180(double degrees) {
    return AllTurnsInto0To360(degrees + 180) - 180;
}

/// Into -180 < x <= 180 by as many turns as it takes: -180 -> 180, 540 -> 180, 190 -> -170.
inline double AllTurnsIntoAboveMinus180To180(double degrees) {
    const double r = std::remainder(degrees, 360.0);
    return r == -180 ? 180 : r;
}

/// Into -180...180 by as many turns as it takes, both ends kept, as turns taken one at a time while
/// above 180 and added one at a time while below -180 would give: 540 -> 180, 900 -> 180,
/// -540 -> -180, -720 -> 0, 190 -> -170. Within one turn of the range it is
/// OneTurnEachWayIntoPlusMinus180.
inline double AllTurnsIntoPlusMinus180(double degrees) {
    if (degrees > 180 || degrees < -180) {
        degrees = std::fmod(degrees, 360.0);
        if (degrees == 0) degrees = 0;  // a whole number of turns leaves +0, as -360 + 360 does
    }
    return OneTurnEachWayIntoPlusMinus180(degrees);
}

/// Whole turns dropped toward zero, x - trunc(x / 360) x 360, so a negative angle stays negative:
/// 370 -> 10, -370 -> -10, 720 -> 0. The fundamental arguments of the Moon's series are made so.
inline double WholeTurnsDroppedTowardZero(double degrees) { return degrees - std::trunc(degrees / 360) * 360; }

/// `to` - `from`, the short way round: -180 <= x < 180 (359 to 1 is 2, 1 to 359 is -2).
inline double ShortWayDifference(double from, double to) { return AllTurnsIntoMinus180To180(to - from); }

// Radians, with the library's 2 pi (kTwoPi), for the series that work in radians.

/// One turn of 2 pi added when negative; nothing taken.
inline double AddTurnIfNegativeRadians(double radians) { return radians < 0 ? radians + kTwoPi : radians; }

/// Into 0...2 pi adding or taking one turn of 2 pi, both ends kept.
inline double OneTurnEachWayInto0To2Pi(double radians) {
    if (radians < 0) radians += kTwoPi;
    if (radians > kTwoPi) radians -= kTwoPi;
    return radians;
}

/// Whole turns of 2 pi dropped toward zero, x - trunc(x / 2 pi) x 2 pi: a negative angle stays negative.
inline double WholeTurnsDroppedTowardZeroRadians(double radians) {
    return radians - std::trunc(radians / kTwoPi) * kTwoPi;
}

}  // namespace astro
