// The fix from the lines of position, its display and the table of sights.

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "common/core/format.h"
#include "keelwright/celestial/fix_computation.h"
#include "keelwright/base/plotting_scales.h"
#include "support/fix_sights.h"

namespace {

using keelwright::AstroFixState;
using keelwright::FixOutcome;
using keelwright::SightTicks;

using Sight = kwtest::FixSight;
using kwtest::WithSights;

SightTicks All() { return kwtest::AllTicked(); }

TEST(Fix, TwoPerpendicularLines) {
    AstroFixState state = WithSights(40, -60, {{6, 0}, {-3, 90}});
    const auto r = keelwright::ComputeFix(state, All());
    ASSERT_EQ(r.outcome, FixOutcome::Fix);
    EXPECT_EQ(r.ticked, 2);
    EXPECT_NEAR(r.latitude, 40 + 0.1, 1e-12);
    EXPECT_NEAR(r.longitude, -60 - 0.05 / astro::CosD(40), 1e-12);
    EXPECT_EQ(state.fixLatitude, r.latitude);
}

TEST(Fix, ThreeSymmetricLinesGiveTheDrPosition) {
    AstroFixState state = WithSights(-33.5, 151.25, {{4, 0}, {4, 120}, {4, 240}});
    const auto r = keelwright::ComputeFix(state, All());
    ASSERT_EQ(r.outcome, FixOutcome::Fix);
    EXPECT_NEAR(r.latitude, -33.5, 1e-12);
    EXPECT_NEAR(r.longitude, 151.25, 1e-12);
}

TEST(Fix, ThreeLinesByLeastSquares) {
    // Three lines through a point 5' N and 4' E of the DR, shifted by a cocked hat of +-1'.
    const double lat = 20, dn = 5.0, de = 4.0 * astro::CosD(lat);  // minutes of latitude
    auto p = [&](double zn, double err) { return dn * astro::CosD(zn) + de * astro::SinD(zn) + err; };
    AstroFixState exact = WithSights(lat, 10, {{p(30, 0), 30}, {p(150, 0), 150}, {p(270, 0), 270}});
    auto r = keelwright::ComputeFix(exact, All());
    EXPECT_NEAR(r.latitude, lat + dn / 60, 1e-12);
    EXPECT_NEAR(r.longitude, 10 + 4.0 / 60, 1e-12);
    // Equal errors on three lines 120 degrees apart do not move the least-squares point.
    AstroFixState hat = WithSights(lat, 10, {{p(30, 1), 30}, {p(150, 1), 150}, {p(270, 1), 270}});
    r = keelwright::ComputeFix(hat, All());
    EXPECT_NEAR(r.latitude, lat + dn / 60, 1e-12);
    EXPECT_NEAR(r.longitude, 10 + 4.0 / 60, 1e-12);
}

TEST(Fix, TicksDecideWhichSightsCount) {
    AstroFixState state = WithSights(40, -60, {{6, 0}, {-3, 90}, {2, 45}});
    SightTicks ticks = All();
    ticks[3] = false;
    auto r = keelwright::ComputeFix(state, ticks);
    EXPECT_EQ(r.ticked, 2);
    EXPECT_EQ(state.intercept[3], 0);
    EXPECT_EQ(state.azimuth[3], 0);
    EXPECT_NEAR(r.latitude, 40.1, 1e-12);
    // Ticked again, the sight has its values back.
    r = keelwright::ComputeFix(state, All());
    EXPECT_EQ(r.ticked, 3);
    EXPECT_DOUBLE_EQ(state.intercept[3], 2.0 / 60);
    EXPECT_EQ(state.azimuth[3], 45);
    // One line gives no position; none ticked gives the DR position.
    r = keelwright::ComputeFix(state, {false, true, false, false, false, false});
    EXPECT_EQ(r.outcome, FixOutcome::OneLine);
    r = keelwright::ComputeFix(state, SightTicks{});
    EXPECT_EQ(r.outcome, FixOutcome::DrPosition);
    EXPECT_EQ(r.latitude, 40);
    EXPECT_EQ(r.longitude, -60);
}

TEST(Fix, ParallelLinesGiveNoPosition) {
    for (double second : {45.0, 225.0}) {
        AstroFixState state = WithSights(40, -60, {{6, 45}, {-3, second}});
        state.fixLatitude = 1;
        const auto r = keelwright::ComputeFix(state, All());
        EXPECT_EQ(r.outcome, FixOutcome::ParallelLines) << second;
        EXPECT_EQ(state.fixLatitude, 1);
    }
}

TEST(Fix, LongitudeIsBroughtIntoHalfATurn) {
    AstroFixState east = WithSights(0, 179.95, {{0, 0}, {6, 90}});
    EXPECT_NEAR(keelwright::ComputeFix(east, All()).longitude, -179.95, 1e-9);
    AstroFixState west = WithSights(0, -179.95, {{0, 0}, {-6, 90}});
    EXPECT_NEAR(keelwright::ComputeFix(west, All()).longitude, 179.95, 1e-9);
}

// Near a pole the straight-line solution from the DR position can land beyond the pole or many
// turns of longitude away (it once showed 90 29.1 North and 31894 04.2 East): no position.
TEST(Fix, BeyondAPoleOrMoreThanATurnAwayIsNoPosition) {
    const struct {
        const char* name;
        double drLatitude;
        Sight a, b;
        FixOutcome outcome;
    } cases[] = {
        {"39.1' north of 89 50 N", 89 + 50.0 / 60, {39.1, 0}, {3, 90}, FixOutcome::NoPosition},
        {"lines crossing at the pole itself", 89 + 50.0 / 60, {10, 0}, {0, 90}, FixOutcome::Fix},
        {"3' east of 89 59.9 N", 89 + 59.9 / 60, {1, 0}, {3, 90}, FixOutcome::NoPosition},
        {"the same off 60 N", 60, {1, 0}, {3, 90}, FixOutcome::Fix},
        {"south of the south pole", -89.9, {-7, 0}, {0, 90}, FixOutcome::NoPosition},
    };
    for (const auto& c : cases) {
        AstroFixState state = WithSights(c.drLatitude, 10, {c.a, c.b});
        const auto r = keelwright::ComputeFix(state, All());
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        if (r.outcome == FixOutcome::Fix) {
            EXPECT_LE(std::fabs(r.latitude), 90) << c.name;
            EXPECT_LE(std::fabs(r.longitude), 180) << c.name;
        }
    }
}

TEST(FixSetup, ADrLatitudeBeyondNinetyIsRefused) {
    keelwright::AstroFixSetup setup;
    for (const double lat : {0.0, 90.0, -90.0, 45.5}) {
        setup.drLatitude = lat;
        EXPECT_EQ(keelwright::SetupProblem(setup), "") << lat;
    }
    for (const double lat : {90.01, -95.0, 300.0, std::nan("")}) {
        setup.drLatitude = lat;
        EXPECT_EQ(keelwright::SetupProblem(setup), "The DR latitude must lie between 90 S and 90 N.") << lat;
    }
}

TEST(FixDisplay, DegreesMinutesAndSides) {
    auto d = keelwright::FixDisplayOf(-50.5083333333, 4.25);
    EXPECT_EQ(d.latitudeDegrees, 50);
    EXPECT_EQ(kw::FormatPattern(d.latitudeMinutes, "00.0"), "30.5");
    EXPECT_EQ(d.latitudeSide, "South");
    EXPECT_EQ(d.longitudeDegrees, 4);
    EXPECT_EQ(d.longitudeSide, "East");
    d = keelwright::FixDisplayOf(0, -0.5);
    EXPECT_EQ(d.latitudeSide, "");
    EXPECT_EQ(d.longitudeSide, "West");
    EXPECT_EQ(d.longitudeDegrees, 0);
    EXPECT_FLOAT_EQ(d.longitudeMinutes, 30);
}

TEST(FixTable, RowsAtTheirColumns) {
    EXPECT_EQ(keelwright::FixTableHeading(), "Sight number  Intercept Azimuth");
    struct Case {
        int sight;
        double p, zn;
        const char* row;
    } const cases[] = {
        {1, 2.5 / 60, 45, "     1         2.5      045.0"},
        {2, 0.4 / 60, 5.04, "     2         .4       005.0"},
        {3, -1.3 / 60, 300, "     3        -1.3      300.0"},
        {4, 0, 0, "     4         0        000.0"},
        {5, 3.0 / 60, 359.96, "     5         3        360.0"},
        {2, 0.05 / 60, 10, "     2         .1       010.0"},  // halves upward
        {2, -0.05 / 60, 10, "     2         0        010.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(keelwright::FixTableRow(c.sight, c.p, c.zn), c.row) << c.row;
}

TEST(PlottingScales, AtTheEquatorAndAt60) {
    EXPECT_EQ(kw::FormatPattern(keelwright::Mlat(0), "00.00"), "59.70");
    EXPECT_EQ(kw::FormatPattern(keelwright::Mlon(0), "00.00"), "60.11");
    EXPECT_EQ(kw::FormatPattern(keelwright::Mlat(60), "00.00"), "60.16");
    EXPECT_EQ(kw::FormatPattern(keelwright::Mlon(60), "00.00"), "30.13");
    EXPECT_DOUBLE_EQ(keelwright::Mlat(-35), keelwright::Mlat(35));
}

}  // namespace
