// Apparent places of the library against ERFA's precise models, at the same dynamical time.
//
// ERFA gets the library's jd as TT, so the comparison measures the series, the data files and the
// reductions, not Delta-T; sidereal time gets UT1 = the UT Julian date. Reference places are on the
// true equator and equinox of date (IAU 2006/2000A bias-precession-nutation), with light time,
// light deflection by the Sun and annual aberration. The Sun and the planets come from eraEpv00 and
// eraPlan94 (itself about 1' off for the outer planets), the Moon from eraMoon98, the stars from
// data/stars.csv with straight-line space motion from the catalogue epoch (eraPmpx).

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/stars.h"
#include "astro/sun.h"
#include "astro/time_arguments.h"

namespace {

constexpr double kArcsecPerRadian = 206264.80624709636;
constexpr double kCatalogueEpochJd = 2451544.50118422;
constexpr double kLightAuPerDay = ERFA_CMPS * 86400.0 / ERFA_DAU;

// A few hundred instants spread over 1950-2049, every month, day of month and time of day visited.
std::vector<astro::CalendarInstant> Instants() {
    std::vector<astro::CalendarInstant> out;
    const int n = 360;
    for (int i = 0; i < n; ++i) {
        out.push_back({static_cast<int16_t>(1950 + i * 100 / n), static_cast<int16_t>(1 + (i * 7) % 12),
                       static_cast<int16_t>(1 + (i * 13) % 28), static_cast<int16_t>((i * 5) % 24),
                       static_cast<int16_t>((i * 17) % 60), static_cast<int16_t>((i * 31) % 60)});
    }
    // The ends of the range.
    out.push_back({1950, 1, 1, 0, 0, 0});
    out.push_back({2049, 12, 31, 23, 59, 59});
    return out;
}

struct Place {
    double ra = 0;   // radians
    double dec = 0;  // radians
};

// Error statistics of one body, arcseconds.
struct Stats {
    double maxSky = 0, sumSky2 = 0, maxRa = 0, sumRa2 = 0, maxDec = 0, sumDec2 = 0;
    int n = 0;
    void add(const Place& lib, const Place& ref) {
        double dra = lib.ra - ref.ra;
        dra = std::remainder(dra, 2 * ERFA_DPI);
        const double raCos = std::fabs(dra * std::cos(ref.dec)) * kArcsecPerRadian;
        const double dDec = std::fabs(lib.dec - ref.dec) * kArcsecPerRadian;
        const double sky = eraSeps(lib.ra, lib.dec, ref.ra, ref.dec) * kArcsecPerRadian;
        maxSky = std::max(maxSky, sky);
        maxRa = std::max(maxRa, raCos);
        maxDec = std::max(maxDec, dDec);
        sumSky2 += sky * sky;
        sumRa2 += raCos * raCos;
        sumDec2 += dDec * dDec;
        ++n;
    }
    double rms(double s2) const { return n ? std::sqrt(s2 / n) : 0; }
};

// Everything about the observer at one instant.
struct Epoch {
    double tt1 = ERFA_DJM0, tt2 = 0;  // TT = library jd, split
    double earthHelio[2][3]{};        // eraEpv00, AU and AU/day, BCRS axes
    double earthBary[2][3]{};
    double rbpn[3][3]{};              // GCRS to true equator and equinox of date
    double v[3]{};                    // Earth's barycentric velocity / c
    double bm1 = 1;
    double sunDistance = 0;
    double sunToEarth[3]{};           // unit vector
};

Epoch MakeEpoch(double jd) {
    Epoch e;
    e.tt2 = jd - ERFA_DJM0;
    eraEpv00(e.tt1, e.tt2, e.earthHelio, e.earthBary);
    eraPnm06a(e.tt1, e.tt2, e.rbpn);
    eraSxp(1.0 / kLightAuPerDay, e.earthBary[1], e.v);
    e.bm1 = std::sqrt(1 - eraPdp(e.v, e.v));
    eraPn(e.earthHelio[0], &e.sunDistance, e.sunToEarth);
    return e;
}

// Natural direction (unit, BCRS axes) to apparent place of date.
Place Apparent(const Epoch& e, double natural[3]) {
    double proper[3], ofDate[3];
    eraAb(natural, const_cast<double*>(e.v), e.sunDistance, e.bm1, proper);
    eraRxp(const_cast<double(*)[3]>(e.rbpn), proper, ofDate);
    Place p;
    eraC2s(ofDate, &p.ra, &p.dec);
    p.ra = eraAnp(p.ra);
    return p;
}

Place SunReference(const Epoch& e) {
    double toSun[3];
    eraSxp(-1.0 / e.sunDistance, const_cast<double*>(e.earthHelio[0]), toSun);
    return Apparent(e, toSun);
}

// Planet np of eraPlan94 at the instant, with light time iterated and deflection by the Sun.
Place PlanetReference(const Epoch& e, int np) {
    double pv[2][3], geo[3];
    double tau = 0;
    for (int k = 0; k < 3; ++k) {
        eraPlan94(e.tt1, e.tt2 - tau, np, pv);
        eraPmp(pv[0], const_cast<double*>(e.earthHelio[0]), geo);
        tau = eraPm(geo) / kLightAuPerDay;
    }
    double p[3], q[3], deflected[3], dist;
    eraPn(geo, &dist, p);
    eraPn(pv[0], &dist, q);
    eraLd(1.0, p, q, const_cast<double*>(e.sunToEarth), e.sunDistance, 1e-9, deflected);
    return Apparent(e, deflected);
}

// The Moon: geocentric GCRS position at the time of emission; Earth and Moon share the annual
// motion, so only light time shifts it (the series includes that constant part).
Place MoonReference(const Epoch& e) {
    double pv[2][3];
    eraMoon98(e.tt1, e.tt2, pv);
    const double tau = eraPm(pv[0]) / kLightAuPerDay;
    eraMoon98(e.tt1, e.tt2 - tau, pv);
    double ofDate[3];
    eraRxp(const_cast<double(*)[3]>(e.rbpn), pv[0], ofDate);
    Place p;
    eraC2s(ofDate, &p.ra, &p.dec);
    p.ra = eraAnp(p.ra);
    return p;
}

struct CatalogueStar {
    int record = 0;
    std::string name;
    double ra = 0, dec = 0, pmRa = 0, pmDec = 0, plx = 0, rv = 0;  // radians, rad/yr (dRA/dt), arcsec, km/s
};

std::vector<CatalogueStar> ReadStarsCsv() {
    const std::string path = std::string(KW_SOURCE_DIR) + "/data/stars.csv";
    std::ifstream in(path);
    std::vector<CatalogueStar> stars;
    std::string line;
    if (!std::getline(in, line)) return stars;
    std::map<std::string, std::size_t> column;
    {
        std::stringstream header(line);
        std::string name;
        for (std::size_t i = 0; std::getline(header, name, ','); ++i) column[name] = i;
    }
    const auto number = [](const std::string& s) { return s.empty() ? 0.0 : std::stod(s); };
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, ',')) f.push_back(cell);
        f.resize(column.size());
        CatalogueStar s;
        s.record = std::stoi(f[column.at("record")]);
        s.name = f[column.at("name")];
        s.ra = number(f[column.at("ra2000_deg")]) * ERFA_DD2R;
        s.dec = number(f[column.at("dec2000_deg")]) * ERFA_DD2R;
        s.pmRa = number(f[column.at("pmra2000_mas_cosdec")]) / 1000 * ERFA_DAS2R / std::cos(s.dec);
        s.pmDec = number(f[column.at("pmdec2000_mas")]) / 1000 * ERFA_DAS2R;
        s.plx = number(f[column.at("plx_mas")]) / 1000;
        s.rv = number(f[column.at("rv_kms")]);
        stars.push_back(s);
    }
    return stars;
}

Place StarReference(const Epoch& e, const CatalogueStar& s) {
    const double years = (e.tt1 - kCatalogueEpochJd + e.tt2) / ERFA_DJY;
    double coordinate[3], natural[3];
    eraPmpx(s.ra, s.dec, s.pmRa, s.pmDec, s.plx, s.rv, years, const_cast<double*>(e.earthBary[0]), coordinate);
    eraLdsun(coordinate, const_cast<double*>(e.sunToEarth), e.sunDistance, natural);
    return Apparent(e, natural);
}

Place FromLibrary(const astro::GhaDec& g) { return {g.rightAscension * ERFA_DD2R, g.declination * ERFA_DD2R}; }

struct Row {
    std::string body;
    Stats stats;
    double boundMax;  // arcseconds on the sky (for Aries, of sidereal angle)
    double boundRms;
};

TEST(Accuracy, ApparentPlacesAgainstErfa) {
    const std::vector<CatalogueStar> catalogue = ReadStarsCsv();
    ASSERT_EQ(catalogue.size(), 173u) << "data/stars.csv not found or incomplete";

    // Bounds: what the implementation measures, with some headroom; a slip in a sign, a unit or a
    // term of any series shows far above them.
    std::vector<Row> rows = {
        {"Sun", {}, 2.5, 1.0},
        {"Moon", {}, 135, 70},
        {"Moon, series", {}, 30, 15},
        {"Venus", {}, 12, 2.8},
        {"Mars", {}, 55, 12},
        {"Jupiter", {}, 60, 19},
        {"Saturn", {}, 100, 33},
        {"Stars, all 173", {}, 3.2, 0.95},
        {"Polaris", {}, 0.8, 0.3},
        {"Arcturus", {}, 2.4, 1.1},
        {"Rigil Kentaurus", {}, 2.4, 1.1},
        {"Sirius", {}, 2.4, 1.1},
        {"Beta Hyi", {}, 1.6, 0.9},
        {"Mintaka", {}, 2.1, 1.0},
        {"Sadalmelik", {}, 2.3, 1.2},
        {"GHA of Aries", {}, 6.5, 3.5},
    };
    const auto row = [&](const std::string& name) -> Stats& {
        for (Row& r : rows) {
            if (r.body == name) return r.stats;
        }
        throw std::logic_error(name);
    };

    for (const astro::CalendarInstant& at : Instants()) {
        const astro::TimeArguments args = astro::JulianDate(at);
        const Epoch e = MakeEpoch(args.jd);

        row("Sun").add(FromLibrary(astro::SunGhaDec(at)), SunReference(e));
        const Place moon = FromLibrary(astro::MoonGhaDec(at));
        row("Moon").add(moon, MoonReference(e));
        // The Moon's series runs on UT without Delta-T: at TT = UT the rest is the series itself.
        const double utJd = args.t * 36525 + 2415020;
        row("Moon, series").add(moon, MoonReference(MakeEpoch(utJd)));
        row("Venus").add(FromLibrary(astro::VenusGhaDec(at)), PlanetReference(e, 2));
        row("Mars").add(FromLibrary(astro::MarsGhaDec(at)), PlanetReference(e, 4));
        row("Jupiter").add(FromLibrary(astro::JupiterGhaDec(at)), PlanetReference(e, 5));
        row("Saturn").add(FromLibrary(astro::SaturnGhaDec(at)), PlanetReference(e, 6));

        for (const CatalogueStar& s : catalogue) {
            const Place lib = FromLibrary(astro::StarGhaDec(static_cast<int16_t>(s.record - 1), at));
            const Place ref = StarReference(e, s);
            row("Stars, all 173").add(lib, ref);
            for (Row& r : rows) {
                if (r.body == s.name) r.stats.add(lib, ref);
            }
        }

        // Sidereal angle: compare as a place on the equator.
        const double gast = eraGst06a(ERFA_DJM0, utJd - ERFA_DJM0, e.tt1, e.tt2);
        const double gha = astro::GhaAries(at.hour, at.minute, at.second, args.jd) * ERFA_DD2R;
        row("GHA of Aries").add({gha, 0}, {gast, 0});
    }

    std::printf("\nLibrary against ERFA, %d instants 1950-2049, arcseconds\n",
                static_cast<int>(Instants().size()));
    std::printf("%-16s %9s %9s %9s %9s %9s %9s %11s\n", "body", "sky max", "sky rms", "RAcos max", "RAcos rms",
                "Dec max", "Dec rms", "bounds");
    for (const Row& r : rows) {
        const Stats& s = r.stats;
        std::printf("%-16s %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %5.1f %5.2f\n", r.body.c_str(), s.maxSky,
                    s.rms(s.sumSky2), s.maxRa, s.rms(s.sumRa2), s.maxDec, s.rms(s.sumDec2), r.boundMax, r.boundRms);
    }
    std::fflush(stdout);
    for (const Row& r : rows) {
        EXPECT_GT(r.stats.n, 0) << r.body;
        EXPECT_LE(r.stats.maxSky, r.boundMax) << r.body;
        EXPECT_LE(r.stats.rms(r.stats.sumSky2), r.boundRms) << r.body;
    }
}

}  // namespace
