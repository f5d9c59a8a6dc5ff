#include "astro/time_arguments.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/coordinates.h"
#include "common/core/errors.h"

namespace {

using astro::CalendarInstant;

double DeltaTSeconds(const astro::TimeArguments& a, double utJulianDate) { return (a.jd - utJulianDate) * 86400; }

TEST(JulianDate, KnownInstants) {
    struct Case {
        CalendarInstant instant;
        double j;       // UT Julian date
        double deltaT;  // seconds
        double t;
    };
    const Case cases[] = {
        {{2000, 1, 1, 0, 0, 0}, 2451544.5, 102.32, 0.9999863107},
        {{2000, 1, 1, 12, 0, 0}, 2451545.0, 102.32, 1.0},
        {{1950, 1, 1, 0, 0, 0}, 2433282.5, 48.70, 0.5},
        {{2000, 2, 29, 12, 0, 0}, 2451604.0, 102.518, (2451604.0 - 2415020) / 36525},
        {{2000, 3, 1, 0, 0, 0}, 2451604.5, 102.520, (2451604.5 - 2415020) / 36525},
    };
    for (const auto& c : cases) {
        const astro::TimeArguments a = astro::JulianDate(c.instant);
        EXPECT_NEAR(a.t * 36525 + 2415020, c.j, 1e-6) << c.instant.year << "-" << c.instant.month;
        EXPECT_NEAR(DeltaTSeconds(a, c.j), c.deltaT, 0.01);
        EXPECT_NEAR(a.t, c.t, 1e-10);
    }
    EXPECT_EQ(astro::JulianDate({2000, 1, 1, 12, 0, 0}).t, 1.0);
    EXPECT_NEAR(astro::JulianDate({2000, 1, 1, 0, 0, 0}).jd, 2451544.50118422, 1e-8);
}

TEST(JulianDate, TimeArgumentsCarryDeltaT) {
    const astro::TimeArguments noon = astro::JulianDate({2000, 1, 1, 12, 0, 0});
    EXPECT_NEAR(noon.u, 3.24e-10, 0.01e-10);
    EXPECT_GT(noon.u, 0);
    const astro::TimeArguments last = astro::JulianDate({2049, 12, 31, 23, 59, 59});
    EXPECT_NEAR(DeltaTSeconds(last, last.t * 36525 + 2415020), 172.19, 0.01);
    EXPECT_NEAR(last.u, 0.005, 0.0001);
    EXPECT_NEAR(last.dayFraction, 86399.0 / 86400, 1e-12);
}

TEST(JulianDate, HoursBeyondTheDayCarryIntoTheNextDay) {
    EXPECT_DOUBLE_EQ(astro::JulianDate({2000, 1, 1, 24, 0, 0}).jd, astro::JulianDate({2000, 1, 2, 0, 0, 0}).jd);
    EXPECT_DOUBLE_EQ(astro::JulianDate({2000, 1, 1, -1, 0, 0}).t, astro::JulianDate({1999, 12, 31, 23, 0, 0}).t);
}

TEST(GhaAries, KnownInstants) {
    const std::pair<CalendarInstant, double> cases[] = {
        {{2000, 1, 1, 0, 0, 0}, 99.965},
        {{1987, 4, 10, 19, 21, 0}, 128.7377},
    };
    for (const auto& [instant, gha] : cases) {
        const double got = astro::GhaAries(instant.hour, instant.minute, instant.second, astro::JulianDate(instant).jd);
        EXPECT_NEAR(got, gha, 0.0006) << instant.year;
        EXPECT_GE(got, 0);
        EXPECT_LT(got, 360);
    }
}

TEST(EclipticToEquatorial, Solstices) {
    const double eps = astro::Nutation(0).obliquity;
    const astro::Equatorial summer = astro::EclipticToEquatorial(90 * astro::kRadiansPerDegree, 0, eps);
    EXPECT_NEAR(summer.rightAscension, 90, 1e-9);
    EXPECT_NEAR(summer.declination, eps * astro::kDegreesPerRadian, 1e-9);
    const astro::Equatorial autumn = astro::EclipticToEquatorial(180 * astro::kRadiansPerDegree, 0, eps);
    EXPECT_NEAR(autumn.rightAscension, 180, 1e-9);
    EXPECT_NEAR(autumn.declination, 0, 1e-9);
    const astro::Equatorial winter = astro::EclipticLongitudeToEquatorial(270 * astro::kRadiansPerDegree, eps);
    EXPECT_NEAR(winter.rightAscension, 270, 1e-9);
    EXPECT_NEAR(winter.declination, -eps * astro::kDegreesPerRadian, 1e-9);
}

TEST(EclipticToEquatorial, BothConversionsAgreeForZeroLatitudeAllRound) {
    const double eps = 0.4090928;
    for (int deg = 0; deg < 360; deg += 7) {
        const double l = deg * astro::kRadiansPerDegree;
        const astro::Equatorial a = astro::EclipticToEquatorial(l, 0, eps);
        const astro::Equatorial b = astro::EclipticLongitudeToEquatorial(l, eps);
        EXPECT_NEAR(a.declination, b.declination, 1e-9) << deg;
        EXPECT_NEAR(std::remainder(a.rightAscension - b.rightAscension, 360), 0, 1e-7) << deg;
        EXPECT_GE(b.rightAscension, 0);
        EXPECT_LT(b.rightAscension, 360);
    }
}

TEST(AddCorrections, ShiftsASlightlyNegativeLongitudeOnce) {
    const astro::Ecliptic e = astro::AddCorrections(1e-6, 0.1, -2e-6, 0.01, -1e-6);
    EXPECT_NEAR(e.longitude, astro::kTwoPi - 2e-6, 1e-12);
    EXPECT_LT(e.longitude, astro::kTwoPi);
    EXPECT_DOUBLE_EQ(e.latitude, 0.11);
    // Only a negative value is shifted; one beyond 2 pi stays.
    EXPECT_DOUBLE_EQ(astro::AddCorrections(7, 0, 0, 0, 0).longitude, 7);
}

TEST(AngleFunctions, DegreesAndTheEndsOfTheInterval) {
    EXPECT_DOUBLE_EQ(astro::AsinD(1), 90);
    EXPECT_DOUBLE_EQ(astro::AsinD(-1), -90);
    EXPECT_DOUBLE_EQ(astro::AcosD(1), 0);
    EXPECT_DOUBLE_EQ(astro::AcosD(-1), 180);
    EXPECT_DOUBLE_EQ(astro::AsinD(1.0000000000000002), 90);
    EXPECT_NEAR(astro::AsinD(0.5), 30, 1e-12);
    EXPECT_NEAR(astro::AcosD(0.5), 60, 1e-12);
    EXPECT_NEAR(astro::SinD(30), 0.5, 1e-14);
    EXPECT_NEAR(astro::CosD(60), 0.5, 1e-14);
    EXPECT_NEAR(astro::TanD(45), 1, 1e-14);
    EXPECT_THROW(astro::AsinD(1.1), kw::ComputationError);
    EXPECT_THROW(astro::AcosD(-2), kw::ComputationError);
}

}  // namespace
