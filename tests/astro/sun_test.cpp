#include "astro/sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "astro/angles.h"
#include "astro/datafile.h"
#include "astro/time_arguments.h"
#include "support/scratch_dir.h"

namespace {

std::string ZeroTerms(int rows) {
    std::string s;
    for (int i = 0; i < rows; ++i) s += "0, 0, 0, 0\r\n";
    return s;
}

TEST(SunLongitudeRadius, WithAllTermsZeroOnlyTheSecularPartRemains) {
    kwtest::ScratchDir dir;
    dir.write("SUN.DAT", ZeroTerms(50));
    const astro::SunLongitudeRadiusResult r = astro::SunLongitudeRadius(0);
    EXPECT_DOUBLE_EQ(r.longitude, 4.9353929);
    EXPECT_DOUBLE_EQ(r.radius, 1.0001026);
    EXPECT_NEAR(959.63 / 3600 / r.radius, 0.266536, 1e-6);
    // Reduced by whole turns toward zero: a negative value stays negative.
    const double u = -0.0001;
    const double unreduced = 4.9353929 + 62833.196168 * u;
    const double got = astro::SunLongitudeRadius(u).longitude;
    EXPECT_NEAR(got, unreduced - std::trunc(unreduced / astro::kTwoPi) * astro::kTwoPi, 1e-12);
}

TEST(SunLongitudeRadius, OnlyTheFirstFiftyTermsAreRead) {
    kwtest::ScratchDir dir;
    dir.write("SUN.DAT", ZeroTerms(50) + "1e6 1e6 0 0\r\ngarbage follows");
    EXPECT_DOUBLE_EQ(astro::SunLongitudeRadius(0).radius, 1.0001026);
}

TEST(SunGhaDec, SemidiameterAtPerihelionAndAphelion) {
    const astro::GhaDec perihelion = astro::SunGhaDec({2000, 1, 3, 5, 0, 0});
    const astro::GhaDec aphelion = astro::SunGhaDec({2000, 7, 4, 0, 0, 0});
    EXPECT_NEAR(perihelion.semidiameter, 0.2711, 0.0002);
    EXPECT_NEAR(aphelion.semidiameter, 0.2622, 0.0002);
}

TEST(SunGhaDec, RightAscensionWrapsAtTheMarchEquinox) {
    // The 2000 March equinox fell on 20 March at about 07:35 UT.
    const astro::GhaDec before = astro::SunGhaDec({2000, 3, 20, 6, 0, 0});
    const astro::GhaDec after = astro::SunGhaDec({2000, 3, 20, 9, 0, 0});
    EXPECT_GT(before.rightAscension, 359.9);
    EXPECT_LT(before.declination, 0);
    EXPECT_LT(after.rightAscension, 0.1);
    EXPECT_GT(after.declination, 0);
    const astro::GhaDec september = astro::SunGhaDec({2000, 9, 22, 17, 28, 0});
    EXPECT_NEAR(september.rightAscension, 180, 0.05);
}

TEST(SunGhaDec, ResultsLieInTheirRangesAndAgreeWithTheAlmanac) {
    // 1987 April 10, 19:21 UT: apparent longitude about 20.5 degrees.
    const astro::GhaDec s = astro::SunGhaDec({1987, 4, 10, 19, 21, 0});
    EXPECT_NEAR(s.ghaAries, 128.7377, 0.0001);
    EXPECT_NEAR(s.rightAscension, 18.832, 0.005);
    EXPECT_NEAR(s.declination, 7.968, 0.005);
    EXPECT_NEAR(s.gha, s.ghaAries - s.rightAscension + (s.ghaAries < s.rightAscension ? 360 : 0), 1e-12);
    EXPECT_EQ(s.horizontalParallax, 0);
    EXPECT_EQ(s.magnitude, 0);
}

TEST(SunGhaDec, An1950InstantHasANegativeUnreducedLongitude) {
    const astro::TimeArguments a = astro::JulianDate({1950, 6, 1, 0, 0, 0});
    const double l = astro::SunLongitudeRadius(a.u).longitude;
    EXPECT_LT(l, 0);
    EXPECT_GT(l, -astro::kTwoPi);
    const astro::GhaDec s = astro::SunGhaDec({1950, 6, 1, 0, 0, 0});
    EXPECT_GE(s.rightAscension, 0);
    EXPECT_NEAR(s.declination, 22.0, 0.2);
}

TEST(SunDataFile, MissingShortOrGarbageFailsNamingTheFile) {
    kwtest::ScratchDir dir;
    const auto expectFailure = [](const char* why) {
        try {
            astro::SunGhaDec({2000, 1, 1, 0, 0, 0});
            ADD_FAILURE() << "no failure for " << why;
        } catch (const astro::DataFileError& e) {
            EXPECT_EQ(e.file(), "SUN.DAT") << why;
            EXPECT_NE(std::string(e.what()).find("SUN.DAT"), std::string::npos) << why;
        }
    };
    expectFailure("a missing file");
    dir.write("SUN.DAT", ZeroTerms(49) + "0, 0, 0\r\n");  // 199 numbers
    expectFailure("a file of 199 numbers");
    dir.write("SUN.DAT", ZeroTerms(10) + "zero, 0, 0, 0\r\n" + ZeroTerms(40));
    expectFailure("a file with a word among its numbers");
    dir.write("SUN.DAT", "");
    expectFailure("an empty file");
}

TEST(SunDataFile, AChangedFileIsReadAfresh) {
    kwtest::ScratchDir dir;
    dir.copyFromProgramDir("SUN.DAT");
    const astro::GhaDec real = astro::SunGhaDec({2000, 1, 1, 0, 0, 0});
    dir.write("SUN.DAT", ZeroTerms(50));
    const astro::GhaDec zero = astro::SunGhaDec({2000, 1, 1, 0, 0, 0});
    EXPECT_NE(real.rightAscension, zero.rightAscension);
    std::filesystem::remove(dir.path() / "SUN.DAT");
    EXPECT_THROW(astro::SunGhaDec({2000, 1, 1, 0, 0, 0}), astro::DataFileError);
    dir.copyFromProgramDir("SUN.DAT", "sun.dat");  // letter case is ignored
    EXPECT_DOUBLE_EQ(astro::SunGhaDec({2000, 1, 1, 0, 0, 0}).rightAscension, real.rightAscension);
}

}  // namespace
