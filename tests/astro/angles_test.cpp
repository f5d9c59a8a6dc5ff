// The named angle wraps at their edges, and the altitude-azimuth triangle.
//
// Every expected value is worked by hand: a turn added or taken, or the whole turns counted off.
// A rule that drifts at one edge (a 360 that becomes 0, a -180 that becomes 180) is a different rule,
// and the tables that were made with it would no longer agree.

#include "astro/angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/altaz.h"

namespace {

using Wrap = double (*)(double);

struct WrapCase {
    const char* rule;
    Wrap wrap;
    double given;
    double expected;
    double tolerance = 0;  // 0: exactly (turns of 360 on these values are exact)
};

// OneTurnEachWayInto0To360 has a float form too: the double one is meant here.
constexpr Wrap kOneTurn0To360 = static_cast<Wrap>(astro::OneTurnEachWayInto0To360);

// The largest double below 360, 359.99999999999994: still below the edge.
const double kJustBelow360 = std::nextafter(360.0, 0.0);

TEST(AngleWraps, EachRuleAtItsEdges) {
    using namespace astro;
    const WrapCase cases[] = {
        {"AddTurnIfNegative", AddTurnIfNegative, -10, 350},
        {"AddTurnIfNegative", AddTurnIfNegative, 0, 0},
        {"AddTurnIfNegative", AddTurnIfNegative, 360, 360},
        {"AddTurnIfNegative", AddTurnIfNegative, 725, 725},
        {"AddTurnIfNegative", AddTurnIfNegative, -370, -10},  // one turn only

        {"TakeTurnIf360OrMore", TakeTurnIf360OrMore, 360, 0},
        {"TakeTurnIf360OrMore", TakeTurnIf360OrMore, 370, 10},
        {"TakeTurnIf360OrMore", TakeTurnIf360OrMore, kJustBelow360, kJustBelow360},
        {"TakeTurnIf360OrMore", TakeTurnIf360OrMore, -10, -10},
        {"TakeTurnIf360OrMore", TakeTurnIf360OrMore, 720, 360},  // one turn only

        {"OneTurnEachWayInto0To360", kOneTurn0To360, -10, 350},
        {"OneTurnEachWayInto0To360", kOneTurn0To360, 0, 0},
        {"OneTurnEachWayInto0To360", kOneTurn0To360, 360, 360},
        {"OneTurnEachWayInto0To360", kOneTurn0To360, 370, 10},
        {"OneTurnEachWayInto0To360", kOneTurn0To360, -360, 0},
        {"OneTurnEachWayInto0To360", kOneTurn0To360, -1e-14, 360},  // the added turn rounds to 360
        {"OneTurnEachWayInto0To360", kOneTurn0To360, 730, 370},     // one turn only
        {"OneTurnEachWayInto0To360", kOneTurn0To360, -370, -10},

        {"OneTurnEachWayInto0To360Open", OneTurnEachWayInto0To360Open, -10, 350},
        {"OneTurnEachWayInto0To360Open", OneTurnEachWayInto0To360Open, 360, 0},
        {"OneTurnEachWayInto0To360Open", OneTurnEachWayInto0To360Open, 370, 10},
        {"OneTurnEachWayInto0To360Open", OneTurnEachWayInto0To360Open, kJustBelow360, kJustBelow360},
        {"OneTurnEachWayInto0To360Open", OneTurnEachWayInto0To360Open, -1e-14, 0},  // 360 after the turn, then 0
        {"OneTurnEachWayInto0To360Open", OneTurnEachWayInto0To360Open, 730, 370},

        {"OneTurnEachWayIntoPlusMinus180", OneTurnEachWayIntoPlusMinus180, 190, -170},
        {"OneTurnEachWayIntoPlusMinus180", OneTurnEachWayIntoPlusMinus180, 180, 180},
        {"OneTurnEachWayIntoPlusMinus180", OneTurnEachWayIntoPlusMinus180, -180, -180},
        {"OneTurnEachWayIntoPlusMinus180", OneTurnEachWayIntoPlusMinus180, -190, 170},
        {"OneTurnEachWayIntoPlusMinus180", OneTurnEachWayIntoPlusMinus180, 540, 180},
        {"OneTurnEachWayIntoPlusMinus180", OneTurnEachWayIntoPlusMinus180, 541, 181},  // one turn only
        {"OneTurnEachWayIntoPlusMinus180", OneTurnEachWayIntoPlusMinus180, -541, -181},

        {"AllTurnsInto0To360", AllTurnsInto0To360, -730, 350},
        {"AllTurnsInto0To360", AllTurnsInto0To360, 720, 0},
        {"AllTurnsInto0To360", AllTurnsInto0To360, 360, 0},
        {"AllTurnsInto0To360", AllTurnsInto0To360, 1090.5, 10.5},
        {"AllTurnsInto0To360", AllTurnsInto0To360, -1e-14, 0},  // 360 after the turn, then 0

        {"AllTurnsInto0To360Closed", AllTurnsInto0To360Closed, 720, 360},
        {"AllTurnsInto0To360Closed", AllTurnsInto0To360Closed, 360, 360},
        {"AllTurnsInto0To360Closed", AllTurnsInto0To360Closed, 0, 0},
        {"AllTurnsInto0To360Closed", AllTurnsInto0To360Closed, -360, 0},
        {"AllTurnsInto0To360Closed", AllTurnsInto0To360Closed, -730, 350},
        {"AllTurnsInto0To360Closed", AllTurnsInto0To360Closed, 1090.5, 10.5},
        {"AllTurnsInto0To360Closed", AllTurnsInto0To360Closed, -1e-14, 360},  // the last turn rounds to 360

        {"AllTurnsIntoMinus180To180", AllTurnsIntoMinus180To180, 180, -180},
        {"AllTurnsIntoMinus180To180", AllTurnsIntoMinus180To180, -180, -180},
        {"AllTurnsIntoMinus180To180", AllTurnsIntoMinus180To180, 540, -180},
        {"AllTurnsIntoMinus180To180", AllTurnsIntoMinus180To180, -190, 170},
        {"AllTurnsIntoMinus180To180", AllTurnsIntoMinus180To180, 725, 5},

        {"AllTurnsIntoAboveMinus180To180", AllTurnsIntoAboveMinus180To180, -180, 180},
        {"AllTurnsIntoAboveMinus180To180", AllTurnsIntoAboveMinus180To180, 180, 180},
        {"AllTurnsIntoAboveMinus180To180", AllTurnsIntoAboveMinus180To180, 540, 180},
        {"AllTurnsIntoAboveMinus180To180", AllTurnsIntoAboveMinus180To180, -540, 180},
        {"AllTurnsIntoAboveMinus180To180", AllTurnsIntoAboveMinus180To180, 1260, 180},
        {"AllTurnsIntoAboveMinus180To180", AllTurnsIntoAboveMinus180To180, 190, -170},
        {"AllTurnsIntoAboveMinus180To180", AllTurnsIntoAboveMinus180To180, -725, -5},

        {"AllTurnsIntoPlusMinus180", AllTurnsIntoPlusMinus180, 180, 180},
        {"AllTurnsIntoPlusMinus180", AllTurnsIntoPlusMinus180, -180, -180},
        {"AllTurnsIntoPlusMinus180", AllTurnsIntoPlusMinus180, 540, 180},
        {"AllTurnsIntoPlusMinus180", AllTurnsIntoPlusMinus180, 900, 180},
        {"AllTurnsIntoPlusMinus180", AllTurnsIntoPlusMinus180, -540, -180},
        {"AllTurnsIntoPlusMinus180", AllTurnsIntoPlusMinus180, -900, -180},
        {"AllTurnsIntoPlusMinus180", AllTurnsIntoPlusMinus180, 190, -170},
        {"AllTurnsIntoPlusMinus180", AllTurnsIntoPlusMinus180, 1085, 5},
        {"AllTurnsIntoPlusMinus180", AllTurnsIntoPlusMinus180, -1085, -5},

        {"WholeTurnsDroppedTowardZero", WholeTurnsDroppedTowardZero, 370, 10},
        {"WholeTurnsDroppedTowardZero", WholeTurnsDroppedTowardZero, -370, -10},  // the sign stays
        {"WholeTurnsDroppedTowardZero", WholeTurnsDroppedTowardZero, 720, 0},
        {"WholeTurnsDroppedTowardZero", WholeTurnsDroppedTowardZero, 359, 359},
        {"WholeTurnsDroppedTowardZero", WholeTurnsDroppedTowardZero, -10, -10},

        // Radians, with the library's 2 pi = 6.28318530717958: these turns round in the last place.
        {"AddTurnIfNegativeRadians", AddTurnIfNegativeRadians, -0.5, 5.78318530717958, 1e-13},
        {"AddTurnIfNegativeRadians", AddTurnIfNegativeRadians, 7, 7},
        {"OneTurnEachWayInto0To2Pi", OneTurnEachWayInto0To2Pi, -0.5, 5.78318530717958, 1e-13},
        {"OneTurnEachWayInto0To2Pi", OneTurnEachWayInto0To2Pi, kTwoPi, kTwoPi},
        {"OneTurnEachWayInto0To2Pi", OneTurnEachWayInto0To2Pi, 6.78318530717958, 0.5, 1e-13},
        {"WholeTurnsDroppedTowardZeroRadians", WholeTurnsDroppedTowardZeroRadians, -7, -0.71681469282042, 1e-13},
        {"WholeTurnsDroppedTowardZeroRadians", WholeTurnsDroppedTowardZeroRadians, 13, 0.43362938564084, 1e-13},
    };
    for (const WrapCase& c : cases) {
        const double got = c.wrap(c.given);
        if (c.tolerance == 0) {
            EXPECT_EQ(got, c.expected) << c.rule << "(" << c.given << ")";
        } else {
            EXPECT_NEAR(got, c.expected, c.tolerance) << c.rule << "(" << c.given << ")";
        }
    }
}

// The closed rule of a period other than a turn: the rise and set search's day.
TEST(AngleWraps, AllPeriodsIntoClosedKeepsBothEndsOfADay) {
    const std::pair<double, double> cases[] = {{2.25, 0.25}, {2, 1}, {1, 1}, {0, 0}, {-1, 0}, {-0.75, 0.25}, {0.5, 0.5}};
    for (const auto& [value, into] : cases) EXPECT_EQ(astro::AllPeriodsIntoClosed(value, 1.0), into) << value;
}

TEST(AngleWraps, AWholeNumberOfTurnsBackwardsGivesPlusZero) {
    // As -360 + 360 does: a longitude of -0 would otherwise count as neither east nor west.
    EXPECT_FALSE(std::signbit(astro::AllTurnsInto0To360Closed(-360)));
    EXPECT_FALSE(std::signbit(astro::AllTurnsInto0To360Closed(-1080)));
    EXPECT_FALSE(std::signbit(astro::AllTurnsIntoPlusMinus180(-720)));
    EXPECT_FALSE(std::signbit(astro::AllTurnsIntoPlusMinus180(-360)));
}

TEST(AngleWraps, TheFloatTurnIsWorkedInFloats) {
    // -0.00001 + 360 is 359.99999 in doubles but rounds to 360 in floats, which the rule then keeps.
    EXPECT_EQ(astro::OneTurnEachWayInto0To360(-0.00001f), 360.0f);
    EXPECT_EQ(astro::OneTurnEachWayInto0To360(-10.5f), 349.5f);
    EXPECT_EQ(astro::OneTurnEachWayInto0To360(370.25f), 10.25f);
    EXPECT_EQ(astro::OneTurnEachWayInto0To360(360.0f), 360.0f);
}

TEST(AngleWraps, ShortWayDifference) {
    const struct {
        double from, to, expected;
    } cases[] = {
        {359, 1, 2}, {1, 359, -2}, {0, 180, -180}, {180, 0, -180}, {10, 10, 0}, {-170, 170, -20}, {90, 450, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(astro::ShortWayDifference(c.from, c.to), c.expected) << c.from << " to " << c.to;
    }
}

TEST(AngleWraps, NaNStaysNaN) {
    using namespace astro;
    for (const Wrap wrap : {static_cast<Wrap>(AddTurnIfNegative), static_cast<Wrap>(TakeTurnIf360OrMore), kOneTurn0To360,
                            static_cast<Wrap>(OneTurnEachWayInto0To360Open),
                            static_cast<Wrap>(OneTurnEachWayIntoPlusMinus180), static_cast<Wrap>(AllTurnsInto0To360),
                            static_cast<Wrap>(AllTurnsInto0To360Closed), static_cast<Wrap>(AllTurnsIntoMinus180To180),
                            static_cast<Wrap>(AllTurnsIntoAboveMinus180To180),
                            static_cast<Wrap>(AllTurnsIntoPlusMinus180), static_cast<Wrap>(WholeTurnsDroppedTowardZero)}) {
        EXPECT_TRUE(std::isnan(wrap(std::nan(""))));
    }
}

// ---- The altitude-azimuth triangle -----------------------------------------------------------------

TEST(AltAzTriangle, WorkedByHand) {
    // Worked by hand to four places, as sight reduction tables give it to 0.1': Hc 50 28.1', Z 108.4.
    const struct {
        const char* what;
        double lha, dec, lat;
        double s, k, hc, z, zn;
    } cases[] = {
        // sin 20 = 0.34202; cos 40 cos 20 = 0.76604 x 0.93969 = 0.71985; west of the meridian: Zn = 360 - Z
        {"LHA 40, dec 20 N, lat 40 N", 40, 20, 40, 0.342020, 0.719846, 50.4690, 108.3807, 251.6193},
        // east of the meridian: Zn = Z
        {"LHA 300, dec 15 S, lat 35 S", 300, -15, -35, -0.258819, 0.482963, 32.9613, 85.5566, 85.5566},
    };
    for (const auto& c : cases) {
        const astro::AltAzTriangle t = astro::SolveAltAzTriangle(c.lha, c.dec, c.lat);
        EXPECT_NEAR(t.sinDeclination, c.s, 1e-6) << c.what;
        EXPECT_NEAR(t.cosLhaCosDeclination, c.k, 1e-6) << c.what;
        EXPECT_NEAR(t.altitude, c.hc, 1e-4) << c.what;
        EXPECT_NEAR(t.azimuthAngle, c.z, 1e-4) << c.what;
        EXPECT_NEAR(t.azimuth, c.zn, 1e-4) << c.what;
        EXPECT_NEAR(t.cosAzimuthAngle, std::cos(c.z * 3.14159265358979 / 180), 1e-6) << c.what;
        EXPECT_NEAR(t.cosAltitude, std::cos(c.hc * 3.14159265358979 / 180), 1e-6) << c.what;
    }
}

TEST(AltAzTriangle, MeridianSidesAndZenith) {
    // LHA 180 exactly counts as west (360 - Z); a hair beyond it is east (Z).
    // (acos near 1 loses digits: the azimuths on the meridian are good to 1e-5.)
    EXPECT_NEAR(astro::SolveAltAzTriangle(180, 80, 30).azimuth, 360, 1e-5);
    EXPECT_NEAR(astro::SolveAltAzTriangle(180.0001, 80, 30).azimuth, 0, 1e-3);
    // On the upper meridian north of the observer: 360, not 0; south of it: 180.
    EXPECT_NEAR(astro::SolveAltAzTriangle(0, 60, 40).azimuth, 360, 1e-5);
    EXPECT_NEAR(astro::SolveAltAzTriangle(0, 10, 40).azimuth, 180, 1e-5);
    // At the zenith the cosine of the altitude is a rounding residue, and nothing fails.
    astro::AltAzTriangle zenith;
    ASSERT_NO_THROW(zenith = astro::SolveAltAzTriangle(0, 30, 30));
    EXPECT_EQ(zenith.altitude, 90);
    EXPECT_LT(std::fabs(zenith.cosAltitude), 1e-12);
    EXPECT_GE(zenith.cosAzimuthAngle, -1);
    EXPECT_LE(zenith.cosAzimuthAngle, 1);
}

TEST(AltAzTriangle, AltitudeAzimuthIsTheTriangleAtItsHourAngle) {
    // GHA 100, 60 W: LHA 40, the worked case above; GHA 10 at 20 E: LHA 30.
    const astro::AltAz a = astro::AltitudeAzimuth(100, 20, 40, 60);
    const astro::AltAzTriangle t = astro::SolveAltAzTriangle(40, 20, 40);
    EXPECT_EQ(a.altitude, t.altitude);
    EXPECT_EQ(a.azimuth, t.azimuth);
    const astro::AltAz east = astro::AltitudeAzimuth(10, 20, 40, -20);
    EXPECT_EQ(east.azimuth, astro::SolveAltAzTriangle(30, 20, 40).azimuth);
}

}  // namespace
