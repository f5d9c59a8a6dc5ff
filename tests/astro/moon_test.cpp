#include "astro/moon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/time_arguments.h"
#include "support/scratch_dir.h"

namespace {

using astro::CalendarInstant;

TEST(MoonEcliptic, KnownPlaceAndParallax) {
    // 1992 April 12, 0 h: the textbook instant of this series.
    const astro::MoonEclipticResult m = astro::MoonEcliptic(astro::JulianDate({1992, 4, 12, 0, 0, 0}).t);
    EXPECT_NEAR(m.longitude * astro::kDegreesPerRadian, 133.161, 0.0005);
    EXPECT_NEAR(m.latitude * astro::kDegreesPerRadian, -3.229, 0.0005);
    EXPECT_NEAR(m.horizontalParallax, 0.9928, 0.00005);
    EXPECT_NEAR(m.semidiameter, 16.23, 0.005);
}

TEST(MoonEcliptic, SemidiameterFollowsParallax) {
    for (int year = 1950; year <= 2049; year += 7) {
        const double t = astro::JulianDate({static_cast<int16_t>(year), 3, 1, 0, 0, 0}).t;
        const astro::MoonEclipticResult m = astro::MoonEcliptic(t);
        EXPECT_NEAR(m.semidiameter / m.horizontalParallax, 16.34856, 1e-9) << year;
        EXPECT_GT(m.horizontalParallax, 0.89) << year;
        EXPECT_LT(m.horizontalParallax, 1.03) << year;
        EXPECT_LE(std::fabs(m.latitude * astro::kDegreesPerRadian), 5.4) << year;
    }
}

TEST(MoonEcliptic, LongitudeIsNotReducedToOneTurn) {
    // The mean longitude is reduced, the periodic terms are added after it: near 0 h of right
    // ascension the result leaves 0...2 pi, and the conversion still gives 0...360.
    bool leftTheTurn = false;
    for (int hour = 0; hour < 24 * 365; hour += 3) {
        const astro::CalendarInstant at{2001, 1, 1, static_cast<int16_t>(hour % 24), 0, 0};
        astro::CalendarInstant day = at;
        day.day = static_cast<int16_t>(1 + hour / 24);  // runs on through the months
        const double lambda = astro::MoonEcliptic(astro::JulianDate(day).t).longitude;
        EXPECT_GT(lambda, -0.2);
        EXPECT_LT(lambda, astro::kTwoPi + 0.2);
        if (lambda < 0 || lambda > astro::kTwoPi) {
            leftTheTurn = true;
            const astro::GhaDec m = astro::MoonGhaDec(day);
            EXPECT_GE(m.rightAscension, 0);
            EXPECT_LT(m.rightAscension, 360);
        }
    }
    EXPECT_TRUE(leftTheTurn);
}

TEST(MoonGhaDec, KnownPlaceAndFieldsFilled) {
    const astro::GhaDec m = astro::MoonGhaDec({2000, 1, 1, 0, 0, 0});
    EXPECT_NEAR(m.rightAscension, 216.66, 0.005);
    EXPECT_NEAR(m.declination, -8.99, 0.005);
    EXPECT_NEAR(m.gha, 243.30, 0.005);
    EXPECT_NEAR(m.semidiameter, 14.90, 0.005);
    EXPECT_NEAR(m.ghaAries, 99.965, 0.001);
    EXPECT_NEAR(m.semidiameter / m.horizontalParallax, 16.34856, 1e-9);
    EXPECT_EQ(m.magnitude, 0);
}

TEST(MoonGhaDec, ReadsNoDataFileAndStaysInRange) {
    kwtest::ScratchDir empty;  // no SUN.DAT here: the Moon does not need it
    for (int month = 1; month <= 12; ++month) {
        for (int16_t hour : {0, 7, 13, 23}) {
            const astro::GhaDec m = astro::MoonGhaDec({2023, static_cast<int16_t>(month), 15, hour, 30, 0});
            EXPECT_GE(m.rightAscension, 0);
            EXPECT_LT(m.rightAscension, 360);
            EXPECT_GE(m.gha, 0);
            EXPECT_LT(m.gha, 360);
            EXPECT_LE(std::fabs(m.declination), 29);
        }
    }
}

TEST(MoonPhaseAge, AroundNewAndFullMoon) {
    struct Case {
        CalendarInstant instant;
        double age;
        double tolerance;
    };
    const Case cases[] = {
        {{2000, 1, 6, 12, 0, 0}, 29.27, 0.005},  // nearest lunation is the coming one
        {{2000, 1, 6, 18, 14, 0}, 0.00, 0.005},  // just after new moon
        {{2000, 1, 21, 4, 40, 0}, 14.19, 0.005}, // full moon: nearest new moon lies ahead
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(astro::MoonPhaseAge(c.instant), c.age, c.tolerance) << c.instant.day << " " << c.instant.hour;
    }
}

TEST(MoonPhaseAge, StaysInRangeAndGrowsWithTime) {
    for (int year = 1950; year <= 2049; year += 3) {
        for (int month = 1; month <= 12; month += 5) {
            const CalendarInstant a{static_cast<int16_t>(year), static_cast<int16_t>(month), 3, 0, 0, 0};
            const double age = astro::MoonPhaseAge(a);
            EXPECT_GE(age, 0) << year << "-" << month;
            EXPECT_LT(age, 29.53058868) << year << "-" << month;
            // A day later: a day older, unless a new moon fell between. Halfway through a lunation the
            // nearest new moon changes, and the two lunations' corrections differ by some hours.
            CalendarInstant b = a;
            b.day = 4;
            const double next = astro::MoonPhaseAge(b);
            if (next > age) {
                EXPECT_NEAR(next - age, 1.0, 0.3) << year << "-" << month;
            } else {
                EXPECT_LT(next, 1.3) << year << "-" << month;
            }
        }
    }
}

}  // namespace
