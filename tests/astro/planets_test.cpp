#include "astro/planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "astro/angles.h"
#include "astro/datafile.h"
#include "astro/sun.h"
#include "astro/time_arguments.h"
#include "support/scratch_dir.h"

namespace {

using astro::CalendarInstant;

// The first `count` numbers of a data file of the program directory, rewritten one per line.
std::string FirstNumbers(const std::string& name, std::size_t count) {
    std::ostringstream out;
    out.precision(17);
    for (double v : astro::ReadNumbers(name, count)) out << v << "\r\n";
    return out.str();
}

TEST(JupiterSaturnHeliocentric, ValuesAtBlockEdges) {
    struct Case {
        CalendarInstant instant;
        double jupiter[3];
        double saturn[3];
    };
    const Case cases[] = {
        {{1950, 1, 1, 0, 0, 0}, {5.4362458699, -0.0119254331, 5.0744586941}, {2.8586202962, 0.0335558171, 9.3532548763}},
        {{2000, 1, 3, 0, 0, 0}, {6.9190319016, -0.0204790515, 4.9655642540}, {7.0821372249, -0.0401829677, 9.1835265347}},
        {{2000, 1, 5, 0, 0, 0}, {0.6390387971, -0.0204433027, 4.9658427890}, {0.8002148846, -0.0401623446, 9.1830929959}},
        {{2049, 12, 31, 23, 59, 59}, {8.3399014524, 0.0065799118, 5.2413741006}, {5.2222215835, -0.0038884501, 9.9848139625}},
    };
    for (const Case& c : cases) {
        const double jd = astro::JulianDate(c.instant).jd;
        const astro::Heliocentric j = astro::JupiterHeliocentric(jd);
        const astro::Heliocentric s = astro::SaturnHeliocentric(jd);
        SCOPED_TRACE(c.instant.year);
        EXPECT_NEAR(j.longitude, c.jupiter[0], 5e-11);
        EXPECT_NEAR(j.latitude, c.jupiter[1], 5e-11);
        EXPECT_NEAR(j.radius, c.jupiter[2], 5e-11);
        EXPECT_NEAR(s.longitude, c.saturn[0], 5e-11);
        EXPECT_NEAR(s.latitude, c.saturn[1], 5e-11);
        EXPECT_NEAR(s.radius, c.saturn[2], 5e-11);
    }
}

TEST(PlanetGhaDec, JupiterAndSaturnAtAKnownInstant) {
    const CalendarInstant at{1987, 4, 10, 19, 21, 0};
    const astro::GhaDec j = astro::JupiterGhaDec(at);
    const astro::GhaDec s = astro::SaturnGhaDec(at);
    EXPECT_NEAR(j.ghaAries, 128.737713, 5e-7);
    EXPECT_NEAR(j.rightAscension, 9.058925, 5e-7);
    EXPECT_NEAR(j.gha, 119.678788, 5e-7);
    EXPECT_NEAR(j.declination, 2.722832, 5e-7);
    EXPECT_NEAR(s.rightAscension, 260.396788, 5e-7);
    EXPECT_NEAR(s.gha, 228.340926, 5e-7);
    EXPECT_NEAR(s.declination, -21.548586, 5e-7);
    EXPECT_EQ(j.horizontalParallax, 0);
    EXPECT_EQ(s.horizontalParallax, 0);
    EXPECT_EQ(j.semidiameter, 0);
}

TEST(PlanetGhaDec, VenusAndMarsParallaxFollowsTheirDistance) {
    struct Case {
        const char* name;
        std::function<astro::GhaDec(const CalendarInstant&)> ghaDec;
        std::function<astro::Heliocentric(double)> heliocentric;
        double minDistance;
        double maxDistance;
    };
    const Case cases[] = {
        {"Venus", astro::VenusGhaDec, astro::VenusHeliocentric, 0.26, 1.74},
        {"Mars", astro::MarsGhaDec, astro::MarsHeliocentric, 0.37, 2.68},
    };
    for (const Case& c : cases) {
        for (int year = 1950; year <= 2049; year += 11) {
            const CalendarInstant at{static_cast<int16_t>(year), 6, 15, 12, 0, 0};
            const astro::TimeArguments a = astro::JulianDate(at);
            const astro::SunLongitudeRadiusResult sun = astro::SunLongitudeRadius(a.u);
            const astro::Geocentric geo = astro::HelioToGeocentric(sun.longitude, sun.radius, c.heliocentric(a.u));
            const astro::GhaDec g = c.ghaDec(at);
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(year));
            EXPECT_GT(geo.distance, c.minDistance);
            EXPECT_LT(geo.distance, c.maxDistance);
            EXPECT_DOUBLE_EQ(g.horizontalParallax, 8.794 / geo.distance / 3600);
            EXPECT_GE(g.rightAscension, 0);
            EXPECT_LT(g.rightAscension, 360);
            const double gha = g.ghaAries - g.rightAscension;
            EXPECT_DOUBLE_EQ(g.gha, gha < 0 ? gha + 360 : gha);
        }
    }
    // One astronomical unit gives 8.794 seconds of arc.
    EXPECT_NEAR(8.794 / 1.0 / 3600, 0.002443, 5e-7);
}

TEST(VenusMarsHeliocentric, LongitudeIsReducedIntoOneTurn) {
    for (int year = 1950; year <= 2049; year += 3) {
        const double u = astro::JulianDate({static_cast<int16_t>(year), 1, 1, 0, 0, 0}).u;
        for (const astro::Heliocentric& h : {astro::VenusHeliocentric(u), astro::MarsHeliocentric(u)}) {
            EXPECT_GE(h.longitude, 0) << year;
            EXPECT_LE(h.longitude, astro::kTwoPi) << year;
            EXPECT_LT(std::fabs(h.latitude), 0.06) << year;
        }
        EXPECT_NEAR(astro::VenusHeliocentric(u).radius, 0.7233, 0.006) << year;
        EXPECT_NEAR(astro::MarsHeliocentric(u).radius, 1.524, 0.15) << year;
    }
}

TEST(HelioToGeocentric, PlanetAtTheSunAndBehindIt) {
    // r = 0: the direction of the Sun, whatever the planet's angles.
    for (double sunL : {-2.0, 0.3, 2.0, 4.0}) {
        const astro::Geocentric g = astro::HelioToGeocentric(sunL, 0.99, {1.1, 0.2, 0.0});
        const double turns = (g.longitude - sunL) / astro::kTwoPi;
        EXPECT_NEAR(turns, std::round(turns), 1e-12) << sunL;
        EXPECT_DOUBLE_EQ(g.latitude, 0);
        EXPECT_NEAR(g.distance, 0.99, 1e-15);
    }
    // X < 0: lambda lies between pi/2 and 3 pi/2.
    const astro::Geocentric behind = astro::HelioToGeocentric(astro::kPi, 1.0, {astro::kPi + 0.3, 0.01, 5.2});
    EXPECT_GT(behind.longitude, astro::kHalfPi);
    EXPECT_LT(behind.longitude, 3 * astro::kHalfPi);
    EXPECT_NEAR(behind.distance, 6.2, 0.05);
    // Opposition: planet and Earth on one line, Delta = r - R.
    const astro::Geocentric opposite = astro::HelioToGeocentric(0.0, 1.0, {astro::kPi, 0.0, 5.0});
    EXPECT_NEAR(opposite.distance, 4.0, 1e-12);
    EXPECT_NEAR(opposite.longitude, astro::kPi, 1e-12);
}

TEST(JupiterSaturnHeliocentric, OutsideTheBlockTableThrows) {
    struct Case {
        CalendarInstant instant;
        bool inside;
    };
    const Case cases[] = {
        {{1949, 12, 31, 23, 59, 0}, false},  // jd with Delta-T still before 1950 January 1
        {{1950, 1, 1, 0, 0, 0}, true},
        {{2050, 1, 4, 23, 50, 0}, true},     // 172 s of Delta-T keep it below 2050 January 5
        {{2050, 1, 4, 23, 58, 0}, false},    // Delta-T carries it past the last bound
        {{2050, 6, 1, 0, 0, 0}, false},
        {{1900, 1, 1, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        const double jd = astro::JulianDate(c.instant).jd;
        SCOPED_TRACE(c.instant.year);
        if (c.inside) {
            EXPECT_NO_THROW(astro::JupiterHeliocentric(jd));
            EXPECT_NO_THROW(astro::SaturnGhaDec(c.instant));
        } else {
            EXPECT_THROW(astro::JupiterHeliocentric(jd), astro::OutsideBlockTable);
            EXPECT_THROW(astro::SaturnHeliocentric(jd), std::out_of_range);
            EXPECT_THROW(astro::JupiterGhaDec(c.instant), astro::OutsideBlockTable);
        }
    }
    EXPECT_THROW(astro::JupiterHeliocentric(std::nan("")), astro::OutsideBlockTable);
}

TEST(PlanetDataFiles, MissingFilesFailNamingTheFile) {
    kwtest::ScratchDir dir;
    dir.copyFromProgramDir("SUN.DAT");
    const CalendarInstant at{1951, 3, 1, 0, 0, 0};
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"VENUS.DAT", [&] { astro::VenusGhaDec(at); }},
        {"MARS.DAT", [&] { astro::MarsGhaDec(at); }},
        {"JUPITER.DAT", [&] { astro::JupiterGhaDec(at); }},
        {"SATURN.DAT", [&] { astro::SaturnGhaDec(at); }},
    };
    for (const auto& [file, call] : cases) {
        try {
            call();
            ADD_FAILURE() << "no error without " << file;
        } catch (const astro::DataFileError& e) {
            EXPECT_EQ(e.file(), file);
        }
    }
    // Without SUN.DAT a planet has no position either.
    std::filesystem::remove(dir.path() / "SUN.DAT");
    dir.copyFromProgramDir("VENUS.DAT");
    try {
        astro::VenusGhaDec(at);
        ADD_FAILURE() << "no error without SUN.DAT";
    } catch (const astro::DataFileError& e) {
        EXPECT_EQ(e.file(), "SUN.DAT");
    }
}

TEST(PlanetDataFiles, VenusAndMarsNeedEveryRowAndIgnoreWhatFollows) {
    struct Case {
        const char* file;
        std::size_t numbers;
        std::function<astro::Heliocentric(double)> heliocentric;
    };
    const Case cases[] = {
        {"VENUS.DAT", 93, astro::VenusHeliocentric},
        {"MARS.DAT", 288, astro::MarsHeliocentric},
    };
    const double u = astro::JulianDate({1987, 4, 10, 19, 21, 0}).u;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string whole = FirstNumbers(c.file, c.numbers);  // read in the program directory
        const astro::Heliocentric expected = c.heliocentric(u);
        kwtest::ScratchDir dir;
        dir.write(c.file, whole + "garbage after the rows\r\n");
        const astro::Heliocentric got = c.heliocentric(u);
        EXPECT_EQ(got.longitude, expected.longitude);
        EXPECT_EQ(got.latitude, expected.latitude);
        EXPECT_EQ(got.radius, expected.radius);

        const std::string shortened = FirstNumbers(c.file, c.numbers - 1);
        dir.write(c.file, shortened);
        EXPECT_THROW(c.heliocentric(u), astro::DataFileError);
        dir.write(c.file, shortened + "0x1F\r\n");
        EXPECT_THROW(c.heliocentric(u), astro::DataFileError);
        dir.write(c.file, "");
        EXPECT_THROW(c.heliocentric(u), astro::DataFileError);
    }
}

TEST(PlanetDataFiles, JupiterAndSaturnReadOnlyTheBlocksUpToTheInstant) {
    struct Case {
        const char* file;
        std::function<astro::Heliocentric(double)> heliocentric;
    };
    const Case cases[] = {{"JUPITER.DAT", astro::JupiterHeliocentric}, {"SATURN.DAT", astro::SaturnHeliocentric}};
    const double jdBlock1 = astro::JulianDate({1952, 7, 1, 0, 0, 0}).jd;
    const double jdBlock2 = astro::JulianDate({1957, 7, 1, 0, 0, 0}).jd;
    const double jdBlock20 = astro::JulianDate({2047, 7, 1, 0, 0, 0}).jd;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string block1 = FirstNumbers(c.file, 21);
        const std::string blocks1to2 = FirstNumbers(c.file, 42);
        const astro::Heliocentric expected1 = c.heliocentric(jdBlock1);
        const astro::Heliocentric expected2 = c.heliocentric(jdBlock2);
        kwtest::ScratchDir dir;
        // One block: the first five years work, later instants fail.
        dir.write(c.file, block1);
        EXPECT_EQ(c.heliocentric(jdBlock1).longitude, expected1.longitude);
        EXPECT_THROW(c.heliocentric(jdBlock2), astro::DataFileError);
        EXPECT_THROW(c.heliocentric(jdBlock20), astro::DataFileError);
        // Garbage after block 2 matters only to instants beyond it.
        dir.write(c.file, blocks1to2 + "1.0, 2.0, three\r\n");
        EXPECT_EQ(c.heliocentric(jdBlock2).radius, expected2.radius);
        EXPECT_THROW(c.heliocentric(jdBlock20), astro::DataFileError);
        // Garbage inside block 1 spoils every instant.
        dir.write(c.file, "5.43, abc\r\n" + blocks1to2);
        EXPECT_THROW(c.heliocentric(jdBlock1), astro::DataFileError);
    }
}

}  // namespace
