#include "astro/altaz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

struct Case {
    const char* what;
    double gha, dec, lat, lonWest;
    double altitude, azimuth;
};

TEST(AltitudeAzimuth, MeridianAndHorizonCases) {
    const Case cases[] = {
        {"upper meridian, south of observer", 30, 10, 40, 30, 60, 180},
        {"upper meridian, north of observer", 30, 60, 40, 30, 70, 360},
        {"LHA 180 counts as west", 180, 80, 10, 0, 0, 360},
        {"east longitude raises LHA", 10, 0, 0, -20, 60, 270},
        {"one hour west of the zenith", 15, 0, 0, 0, 75, 270},
        {"one hour east of the zenith", 345, 0, 0, 0, 75, 90},
        {"rounding excess in c is clamped", 0, 30, 0, 0, 60, 360},
        {"southern observer, body north", 0, 20, -30, 0, 40, 360},
    };
    for (const Case& c : cases) {
        const astro::AltAz r = astro::AltitudeAzimuth(c.gha, c.dec, c.lat, c.lonWest);
        EXPECT_NEAR(r.altitude, c.altitude, 1e-9) << c.what;
        EXPECT_NEAR(r.azimuth, c.azimuth, 1e-5) << c.what;  // acos near 1 loses digits
    }
}

TEST(AltitudeAzimuth, ZenithAndNadirGiveNorthWithoutFailing) {
    const Case cases[] = {
        {"zenith on the equator", 20, 0, 0, 20, 90, 0},
        {"zenith at 45 N", 0, 45, 45, 0, 90, 0},
        {"nadir", 180, 30, -30, 0, -90, 0},
        {"pole star over the pole", 123, 90, 90, 0, 90, 0},
    };
    for (const Case& c : cases) {
        astro::AltAz r;
        ASSERT_NO_THROW(r = astro::AltitudeAzimuth(c.gha, c.dec, c.lat, c.lonWest)) << c.what;
        EXPECT_NEAR(r.altitude, c.altitude, 1e-9) << c.what;
        EXPECT_EQ(r.azimuth, c.azimuth) << c.what;
    }
}

TEST(AltitudeAzimuth, AgreesWithTheVectorForm) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> gha(0, 360), dec(-89, 89), lat(-80, 80), lon(-180, 180);
    const double d = 3.14159265358979 / 180;
    for (int i = 0; i < 2000; ++i) {
        const double g = gha(random), de = dec(random), la = lat(random), lo = lon(random);
        const double lha = (g - lo) * d;
        const double x = std::sin(de * d) * std::cos(la * d) - std::cos(de * d) * std::sin(la * d) * std::cos(lha);
        const double y = -std::cos(de * d) * std::sin(lha);
        const double z = std::sin(la * d) * std::sin(de * d) + std::cos(la * d) * std::cos(de * d) * std::cos(lha);
        double zn = std::atan2(y, x) / d;
        if (zn <= 0) zn += 360;
        const double hc = std::atan2(z, std::hypot(x, y)) / d;
        const astro::AltAz r = astro::AltitudeAzimuth(g, de, la, lo);
        EXPECT_NEAR(r.altitude, hc, 1e-8) << g << " " << de << " " << la << " " << lo;
        // Far from the zenith the azimuth is well conditioned.
        if (hc < 89) {
            EXPECT_NEAR(r.azimuth, zn, 1e-5) << g << " " << de << " " << la << " " << lo;
        }
        EXPECT_GE(r.azimuth, 0);
        EXPECT_LE(r.azimuth, 360);
    }
}

}  // namespace
