#include "astro/precise_series.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

#include <array>
#include <cmath>
#include <mutex>
#include <span>

namespace astro::precise {
namespace {

// libnova keeps the last position of each body in static variables: one caller at a time.
std::mutex& LibnovaMutex() {
    static std::mutex m;
    return m;
}

// J2000 ecliptic (libnova's frame) to ICRS: the transpose of eraEcm06 at J2000, which is the
// rotation by the J2000 obliquity 84381.406" after the frame bias.
struct EclipticToIcrs {
    double r[3][3];
    EclipticToIcrs() {
        double m[3][3];
        eraEcm06(ERFA_DJ00, 0.0, m);
        eraTr(m, r);
    }
};

Vector Rotated(double x, double y, double z) {
    static const EclipticToIcrs rotation;
    double in[3] = {x, y, z};
    double out[3];
    eraRxp(const_cast<double(*)[3]>(rotation.r), in, out);
    return {out[0], out[1], out[2]};
}

constexpr double kKmPerAu = ERFA_DAU / 1000.0;

struct Grid {
    double days;  // segment length
    int degree;
};

// Lengths and degrees that keep the segments within a few centimetres (Moon) and metres (the
// others) of the series; the Earth's 8 days follow its monthly swing about the Earth-Moon
// barycentre. The instant's terms (kInstantGrid) follow the nutation, whose shortest terms have
// periods of a few days (the largest of them 0.03" at 9.1 days).
constexpr Grid kGrid[kSeriesCount] = {
    {8, 10},   // Earth
    {32, 10},  // Venus
    {32, 10},  // Mars
    {32, 10},  // Jupiter
    {32, 10},  // Saturn
    {4, 10},   // Moon
};
constexpr Grid kInstantGrid = {8, 14};

}  // namespace

Vector SeriesPosition(Series series, double jd) {
    std::lock_guard<std::mutex> lock(LibnovaMutex());
    if (series == Series::Moon) {
        ln_rect_posn moon{};
        ln_get_lunar_geo_posn(jd, &moon, 0);  // precision 0: every term of the theory
        return Rotated(moon.X / kKmPerAu, moon.Y / kKmPerAu, moon.Z / kKmPerAu);
    }
    ln_helio_posn h{};
    switch (series) {
        case Series::Earth: ln_get_earth_helio_coords(jd, &h); break;
        case Series::Venus: ln_get_venus_helio_coords(jd, &h); break;
        case Series::Mars: ln_get_mars_helio_coords(jd, &h); break;
        case Series::Jupiter: ln_get_jupiter_helio_coords(jd, &h); break;
        case Series::Saturn: ln_get_saturn_helio_coords(jd, &h); break;
        case Series::Moon: break;
    }
    const double l = h.L * ERFA_DD2R;
    const double b = h.B * ERFA_DD2R;
    return Rotated(h.R * std::cos(b) * std::cos(l), h.R * std::cos(b) * std::sin(l), h.R * std::sin(b));
}

InstantTerms InstantTermsFromErfa(double tt1, double tt2) {
    InstantTerms t;
    eraNut06a(tt1, tt2, &t.nutationLongitude, &t.nutationObliquity);
    t.cioLocatorPlusHalfXy = eraS06(tt1, tt2, 0, 0);  // eraS06 gives the series less XY/2
    eraEpv00(tt1, tt2, t.earthHeliocentric, t.earthBarycentric);
    return t;
}

namespace {

constexpr int kInstantTermCount = 15;

// The terms as one vector for their segments, and back.
void InstantTermValues(double day, double offset, std::span<double> out) {
    const InstantTerms t = InstantTermsFromErfa(day, offset);
    out[0] = t.nutationLongitude;
    out[1] = t.nutationObliquity;
    out[2] = t.cioLocatorPlusHalfXy;
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 3; ++k) {
            out[static_cast<std::size_t>(3 + 3 * i + k)] = t.earthHeliocentric[i][k];
            out[static_cast<std::size_t>(9 + 3 * i + k)] = t.earthBarycentric[i][k];
        }
    }
}

ChebyshevSegments SeriesSegmentsOf(Series series) {
    const Grid grid = kGrid[static_cast<std::size_t>(series)];
    return ChebyshevSegments(grid.days, grid.degree, 3, [series](double day, double offset, std::span<double> out) {
        const Vector v = SeriesPosition(series, day + offset);
        for (std::size_t c = 0; c < 3; ++c) out[c] = v[c];
    });
}

}  // namespace

SeriesSegments::SeriesSegments()
    : series_{SeriesSegmentsOf(Series::Earth), SeriesSegmentsOf(Series::Venus), SeriesSegmentsOf(Series::Mars),
              SeriesSegmentsOf(Series::Jupiter), SeriesSegmentsOf(Series::Saturn), SeriesSegmentsOf(Series::Moon)},
      instantTerms_(kInstantGrid.days, kInstantGrid.degree, kInstantTermCount, InstantTermValues) {}

Vector SeriesSegments::PositionAt(Series series, double ttDay, double ttFraction) {
    Vector out{};
    series_[static_cast<std::size_t>(series)].ValuesAt(ttDay, ttFraction, out);
    return out;
}

InstantTerms SeriesSegments::InstantTermsAt(double ttDay, double ttFraction) {
    std::array<double, kInstantTermCount> v{};
    instantTerms_.ValuesAt(ttDay, ttFraction, v);
    InstantTerms t;
    t.nutationLongitude = v[0];
    t.nutationObliquity = v[1];
    t.cioLocatorPlusHalfXy = v[2];
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 3; ++k) {
            t.earthHeliocentric[i][k] = v[static_cast<std::size_t>(3 + 3 * i + k)];
            t.earthBarycentric[i][k] = v[static_cast<std::size_t>(9 + 3 * i + k)];
        }
    }
    return t;
}

std::size_t SeriesSegments::SegmentCount() const {
    std::size_t n = instantTerms_.SegmentCount();
    for (const ChebyshevSegments& s : series_) n += s.SegmentCount();
    return n;
}

}  // namespace astro::precise
