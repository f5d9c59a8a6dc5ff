// The precise ephemeris against the best references at hand, 1900-2100:
// - the Sun and the stars against ERFA's own full chain (eraEpv00; eraAtci13 from the catalogue
//   values of data/stars.csv), and GAST against eraGst06a;
// - the Sun, the Moon and the planets against JPL DE431 (the Swiss Ephemeris files reduced with ERFA,
//   de431_apparent_places.csv, made by tools/reference/de431_places.cpp), magnitudes against the
//   Swiss Ephemeris's;
// - the Moon's series against the values of the complete ELP2000-82B published with it.
// The comparisons are made at the same TT (the library's UT + Delta-T), so they measure the series
// and the reductions; Delta-T itself is tested against the observed values in tests/astro.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/batch.h"
#include "astro/precise.h"
#include "astro/precise_places.h"
#include "astro/precise_series.h"

namespace {

using astro::Body;
using astro::CalendarInstant;

constexpr double kArcsecPerRadian = 206264.80624709636;

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    std::string cell;
    while (std::getline(row, cell, ',')) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

// Error statistics, arcseconds on the sky.
struct Stats {
    double max = 0, sum2 = 0;
    int n = 0;
    void add(double ra1, double dec1, double ra2, double dec2) {
        const double sky = eraSeps(ra1, dec1, ra2, dec2) * kArcsecPerRadian;
        max = std::max(max, sky);
        sum2 += sky * sky;
        ++n;
    }
    double rms() const { return n ? std::sqrt(sum2 / n) : 0; }
};

struct Row {
    std::string name;
    double boundMax, boundRms;
    Stats stats;
};

Body BodyNamed(const std::string& name) {
    const std::map<std::string, Body> bodies = {{"sun", Body::Sun},   {"moon", Body::Moon},       {"venus", Body::Venus},
                                                {"mars", Body::Mars}, {"jupiter", Body::Jupiter}, {"saturn", Body::Saturn}};
    return bodies.at(name);
}

// The catalogue values of data/stars.csv as ERFA takes them, read here on their own.
struct CatalogueStar {
    int record = 0;
    double ra = 0, dec = 0, pmRa = 0, pmDec = 0, plx = 0, rv = 0, epoch = 0;
};

std::vector<CatalogueStar> ReadCatalogue() {
    std::ifstream in(std::string(KW_SOURCE_DIR) + "/data/stars.csv");
    std::string line;
    std::getline(in, line);
    std::map<std::string, std::size_t> column;
    const std::vector<std::string> header = Split(line);
    for (std::size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
    std::vector<CatalogueStar> stars;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Split(line);
        CatalogueStar s;
        s.record = std::stoi(f.at(column.at("record")));
        s.dec = std::stod(f.at(column.at("dec_deg"))) * ERFA_DD2R;
        s.ra = std::stod(f.at(column.at("ra_deg"))) * ERFA_DD2R;
        s.pmRa = std::stod(f.at(column.at("pmra_mas_cosdec"))) / 1000 * ERFA_DAS2R / std::cos(s.dec);
        s.pmDec = std::stod(f.at(column.at("pmdec_mas"))) / 1000 * ERFA_DAS2R;
        s.plx = std::stod(f.at(column.at("plx_mas"))) / 1000;
        s.rv = std::stod(f.at(column.at("rv_kms")));
        s.epoch = std::stod(f.at(column.at("pos_epoch")).substr(1));
        stars.push_back(s);
    }
    return stars;
}

// Every 73 days and 5 hours or so from 1900 to 2100, and the first and last seconds.
std::vector<CalendarInstant> Instants() {
    std::vector<CalendarInstant> out = {{1900, 1, 1, 0, 0, 0}, {2100, 12, 31, 23, 59, 59}};
    for (int i = 0; i < 200; ++i) {
        out.push_back({static_cast<int16_t>(1900 + i), static_cast<int16_t>(1 + (i * 5) % 12),
                       static_cast<int16_t>(1 + (i * 11) % 28), static_cast<int16_t>((i * 7) % 24),
                       static_cast<int16_t>((i * 13) % 60), static_cast<int16_t>((i * 29) % 60)});
    }
    return out;
}

TEST(Accuracy, PreciseEphemerisAgainstErfaAndDe431) {
    std::vector<Row> rows = {
        // Against JPL DE431 (measured: Sun 0.014", Moon 1.6", Venus 0.09", Mars 0.29", Jupiter 0.41",
        // Saturn 0.33" at most); the bounds leave some headroom, a slip in a reduction shows far above.
        {"Sun, DE431", 0.05, 0.01, {}},
        {"Moon, DE431", 2.0, 0.8, {}},
        {"Venus, DE431", 0.2, 0.08, {}},
        {"Mars, DE431", 0.5, 0.12, {}},
        {"Jupiter, DE431", 0.6, 0.3, {}},
        {"Saturn, DE431", 0.5, 0.25, {}},
        // Against ERFA's own chain: the same reductions, so only the wiring can differ.
        {"Sun, ERFA", 0.1, 0.05, {}},
        {"Stars, ERFA", 0.1, 0.05, {}},
        {"GHA of Aries", 1e-6, 1e-6, {}},  // the nutation's segments leave 1e-8" at most
    };
    const auto row = [&](const std::string& name) -> Stats& {
        for (Row& r : rows) {
            if (r.name == name) return r.stats;
        }
        throw std::logic_error(name);
    };
    const std::map<std::string, std::string> rowOf = {{"sun", "Sun, DE431"},   {"moon", "Moon, DE431"},
                                                      {"venus", "Venus, DE431"}, {"mars", "Mars, DE431"},
                                                      {"jupiter", "Jupiter, DE431"}, {"saturn", "Saturn, DE431"}};

    const astro::DataSnapshot data(astro::Ephemeris::Precise);
    double worstMagnitude = 0;
    int instantsOfTable = 0;
    {
        std::ifstream in(std::string(KW_SOURCE_DIR) + "/tests/accuracy/de431_apparent_places.csv");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#' || line.rfind("year,", 0) == 0) continue;
            const std::vector<std::string> f = Split(line);
            const CalendarInstant t{static_cast<int16_t>(std::stoi(f[0])), static_cast<int16_t>(std::stoi(f[1])),
                                    static_cast<int16_t>(std::stoi(f[2])), static_cast<int16_t>(std::stoi(f[3])),
                                    static_cast<int16_t>(std::stoi(f[4])), static_cast<int16_t>(std::stoi(f[5]))};
            // The same TT as the reference (its Delta-T is the same polynomials, computed apart).
            ASSERT_NEAR(astro::PreciseTimeOf(t).deltaT, std::stod(f[6]), 1e-5) << line;
            const astro::InstantContext at(data, t);
            const astro::GhaDec g = astro::BodyGhaDecAt(BodyNamed(f[7]), 0, at);
            row(rowOf.at(f[7])).add(g.rightAscension * ERFA_DD2R, g.declination * ERFA_DD2R, std::stod(f[8]) * ERFA_DD2R,
                                    std::stod(f[9]) * ERFA_DD2R);
            if (f.size() > 11 && !f[11].empty()) {
                worstMagnitude = std::max(worstMagnitude, std::fabs(g.magnitude - std::stod(f[11])));
            }
            if (f[7] == "sun") ++instantsOfTable;
        }
    }
    ASSERT_GT(instantsOfTable, 400) << "tests/accuracy/de431_apparent_places.csv not found or short";

    const std::vector<CatalogueStar> catalogue = ReadCatalogue();
    ASSERT_EQ(catalogue.size(), 173u);
    const std::vector<CalendarInstant> instants = Instants();
    for (std::size_t i = 0; i < instants.size(); ++i) {
        const CalendarInstant& t = instants[i];
        const astro::PreciseTime time = astro::PreciseTimeOf(t);
        const double tt1 = time.ttDay;
        const double tt2 = time.ttFraction;
        const astro::InstantContext at(data, t);

        // GAST: the sidereal time of the precise GHA, its nutation and CIO locator from their segments
        // (InstantSegmentsAgainstErfa below measures them).
        const double gst = eraGst06a(time.utDay, time.utFraction, tt1, tt2);
        EXPECT_NEAR(at.ghaAries(), gst * ERFA_DR2D, 1e-8 / 3600) << t.year;
        row("GHA of Aries").add(at.ghaAries() * ERFA_DD2R, 0, gst, 0);

        // The Sun: the opposite of the Earth's heliocentric position, aberration, precession-nutation.
        double pvh[2][3], pvb[2][3], rbpn[3][3];
        eraEpv00(tt1, tt2, pvh, pvb);
        eraPnm06a(tt1, tt2, rbpn);
        double toSun[3], unit[3], distance = 0, v[3], proper[3], ofDate[3], ra = 0, dec = 0;
        eraSxp(-1, pvh[0], toSun);
        eraPn(toSun, &distance, unit);
        eraSxp(1 / (ERFA_CMPS * 86400 / ERFA_DAU), pvb[1], v);
        eraAb(unit, v, distance, std::sqrt(1 - eraPdp(v, v)), proper);
        eraRxp(rbpn, proper, ofDate);
        eraC2s(ofDate, &ra, &dec);
        const astro::GhaDec sun = astro::SunGhaDecAt(at);
        row("Sun, ERFA").add(sun.rightAscension * ERFA_DD2R, sun.declination * ERFA_DD2R, ra, dec);

        // Every fourth instant, every star through eraAtci13 from its catalogue epoch.
        if (i % 4 != 0) continue;
        for (const CatalogueStar& s : catalogue) {
            double e1 = 0, e2 = 0, r2 = 0, d2 = 0, pr = 0, pd = 0, px = 0, rv = 0, ri = 0, di = 0, eo = 0;
            eraEpj2jd(s.epoch, &e1, &e2);
            eraPmsafe(s.ra, s.dec, s.pmRa, s.pmDec, s.plx, s.rv, e1, e2, ERFA_DJ00, 0, &r2, &d2, &pr, &pd, &px, &rv);
            eraAtci13(r2, d2, pr, pd, px, rv, tt1, tt2, &ri, &di, &eo);
            const astro::GhaDec star = astro::StarGhaDecAt(static_cast<int16_t>(s.record - 1), at);
            row("Stars, ERFA").add(star.rightAscension * ERFA_DD2R, star.declination * ERFA_DD2R, eraAnp(ri - eo), di);
        }
    }

    std::printf("\nLibrary against ERFA and DE431, precise ephemeris, %d instants 1900-2100, arcseconds\n",
                instantsOfTable);
    std::printf("Planet magnitudes against the Swiss Ephemeris's (Mallama and Hilton 2018): %.3f mag at most\n",
                worstMagnitude);
    std::printf("%-16s %9s %9s %11s\n", "body", "sky max", "sky rms", "bounds");
    for (const Row& r : rows) {
        std::printf("%-16s %9.3f %9.3f %5.2f %5.2f\n", r.name.c_str(), r.stats.max, r.stats.rms(), r.boundMax, r.boundRms);
    }
    std::fflush(stdout);
    for (const Row& r : rows) {
        EXPECT_GT(r.stats.n, 0) << r.name;
        EXPECT_LE(r.stats.max, r.boundMax) << r.name;
        EXPECT_LE(r.stats.rms(), r.boundRms) << r.name;
    }
    // Saturn's ring tilt is taken from its pole here and from the ring elements of Meeus there.
    EXPECT_LE(worstMagnitude, 0.05);
}

// The slow terms of an instant from their segments (nutation, CIO locator and the Earth's state,
// astro/precise_series.h) against ERFA's own routines at the same TT: at instants spread over
// 1900-2100, at the ends of the segments, and through the instant's context into what the places
// use (the precession-nutation matrix, GAST, the Earth's velocity of the aberration).
TEST(Accuracy, InstantSegmentsAgainstErfa) {
    struct Worst {
        const char* name;
        const char* unit;
        double bound;
        double max = 0;
        void add(double error) { max = std::max(max, std::fabs(error)); }
    };
    Worst nutationLongitude{"nutation in longitude", "arcsec", 1e-8};
    Worst nutationObliquity{"nutation in obliquity", "arcsec", 1e-8};
    Worst cioLocator{"s + XY/2", "arcsec", 1e-8};
    Worst earthPosition{"Earth's position", "m", 0.1};
    Worst earthVelocity{"Earth's velocity", "mm/s", 1e-4};
    Worst matrix{"precession-nutation", "arcsec", 1e-8};
    Worst sidereal{"GAST", "arcsec", 1e-8};
    Worst aberration{"aberration", "arcsec", 1e-8};
    Worst origins{"equation of the origins", "arcsec", 1e-8};

    constexpr double kMetresPerAu = ERFA_DAU;
    const auto compareTerms = [&](astro::precise::SeriesSegments& segments, double tt1, double tt2) {
        const astro::precise::InstantTerms t = segments.InstantTermsAt(tt1, tt2);
        double dpsi = 0, deps = 0, pvh[2][3], pvb[2][3];
        eraNut06a(tt1, tt2, &dpsi, &deps);
        eraEpv00(tt1, tt2, pvh, pvb);
        nutationLongitude.add((t.nutationLongitude - dpsi) * kArcsecPerRadian);
        nutationObliquity.add((t.nutationObliquity - deps) * kArcsecPerRadian);
        cioLocator.add((t.cioLocatorPlusHalfXy - eraS06(tt1, tt2, 0, 0)) * kArcsecPerRadian);
        for (int k = 0; k < 3; ++k) {
            earthPosition.add((t.earthHeliocentric[0][k] - pvh[0][k]) * kMetresPerAu);
            earthPosition.add((t.earthBarycentric[0][k] - pvb[0][k]) * kMetresPerAu);
            earthVelocity.add((t.earthHeliocentric[1][k] - pvh[1][k]) * kMetresPerAu / 86400 * 1000);
            earthVelocity.add((t.earthBarycentric[1][k] - pvb[1][k]) * kMetresPerAu / 86400 * 1000);
        }
    };

    // The segments' grid: 8 days from J2000.0. Both ends of segments over the years, and the
    // moments just inside them.
    {
        astro::precise::SeriesSegments segments;
        for (int k = -4566; k <= 4566; k += 83) {
            const double start = ERFA_DJ00 + 8.0 * k;
            for (const double offset : {0.0, 1e-9, 4.0, 8.0 - 1e-9}) compareTerms(segments, start, offset);
        }
    }
    // Instants of 1900-2100, each in a command of its own, through its context.
    uint64_t seed = 12345;
    const auto next = [&seed](int n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((seed >> 33) % static_cast<uint64_t>(n));
    };
    for (int i = 0; i < 600; ++i) {
        const CalendarInstant t{static_cast<int16_t>(1900 + next(201)), static_cast<int16_t>(1 + next(12)),
                                static_cast<int16_t>(1 + next(28)),   static_cast<int16_t>(next(24)),
                                static_cast<int16_t>(next(60)),       static_cast<int16_t>(next(60))};
        const astro::DataSnapshot data(astro::Ephemeris::Precise);
        const astro::InstantContext at(data, t);
        const astro::precise::PreciseInstant& p = *at.preciseInstant();
        const double tt1 = p.time.ttDay;
        const double tt2 = p.time.ttFraction;
        compareTerms(data.preciseState().segments, tt1, tt2);

        double rbpn[3][3];
        eraPnm06a(tt1, tt2, rbpn);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) matrix.add((p.rbpn[r][c] - rbpn[r][c]) * kArcsecPerRadian);
        }
        sidereal.add(eraAnpm(p.gast - eraGst06a(p.time.utDay, p.time.utFraction, tt1, tt2)) * kArcsecPerRadian);
        eraASTROM astrom{};
        double eo = 0;
        eraApci13(tt1, tt2, &astrom, &eo);
        for (int k = 0; k < 3; ++k) aberration.add((p.astrom.v[k] - astrom.v[k]) * kArcsecPerRadian);
        origins.add((p.eo - eo) * kArcsecPerRadian);
    }

    std::printf("\nThe instant's terms from their segments against ERFA, 1900-2100\n");
    std::printf("%-26s %12s %12s %s\n", "term", "max", "bound", "unit");
    for (const Worst* w : {&nutationLongitude, &nutationObliquity, &cioLocator, &earthPosition, &earthVelocity, &matrix,
                           &sidereal, &aberration, &origins}) {
        std::printf("%-26s %12.2e %12.2e %s\n", w->name, w->max, w->bound, w->unit);
        EXPECT_LE(w->max, w->bound) << w->name;
    }
    std::fflush(stdout);
}

TEST(Accuracy, MoonSeriesAgainstThePublishedValuesOfElp2000) {
    // Table H of the ELP2000-82B notice (M. Chapront-Touze and J. Chapront, 1988): the complete
    // theory's geocentric rectangular coordinates, km, on the inertial mean ecliptic and equinox of
    // J2000, at three TDB instants of the years here.
    const struct {
        double jd, x, y, z;
    } published[] = {
        {2469000.5, -361602.98536, 44996.99510, -30696.65316},  // 2047 October 17
        {2449000.5, -363132.34248, 35863.65378, -33196.00409},  // 1993 January 13
        {2429000.5, -371577.58161, 75271.14315, -32227.94618},  // 1938 April 12
    };
    double ecliptic[3][3];
    eraEcm06(ERFA_DJ00, 0, ecliptic);
    astro::precise::SeriesSegments segments;
    for (const auto& p : published) {
        for (const bool fromSegments : {false, true}) {
            const astro::precise::Vector icrs =
                fromSegments ? segments.PositionAt(astro::precise::Series::Moon, p.jd, 0)
                             : astro::precise::SeriesPosition(astro::precise::Series::Moon, p.jd);
            double in[3] = {icrs[0], icrs[1], icrs[2]}, out[3];
            eraRxp(ecliptic, in, out);
            const double km = ERFA_DAU / 1000;
            const double miss = std::hypot(out[0] * km - p.x, out[1] * km - p.y, out[2] * km - p.z);
            // 1 m of the Moon's 370 000 km is 0.0006".
            EXPECT_LT(miss, 0.001) << p.jd << (fromSegments ? " from the segments" : " from the series");
        }
    }
}

}  // namespace
