#include "astro/precise_places.h"

#include <erfam.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "astro/angles.h"
#include "astro/batch.h"
#include "astro/datafile.h"
#include "astro/stars.h"

namespace astro {
namespace precise {
namespace {

constexpr double kLightAuPerDay = ERFA_CMPS * 86400.0 / ERFA_DAU;
constexpr double kKmPerAu = ERFA_DAU / 1000.0;
constexpr double kEarthEquatorialRadiusKm = 6378.137;
constexpr double kSunRadiusArcsecAt1Au = 959.63;
constexpr double kMoonRadiusInEarthRadii = 0.272476;

using V3 = double[3];

double Norm(const Vector& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Right ascension and declination of a natural direction (unit vector, GCRS axes) after annual
// aberration, on the true equator and equinox of date, with GHA: the GhaDec angles in degrees.
GhaDec Apparent(const PreciseInstant& p, const Vector& natural) {
    V3 pnat = {natural[0], natural[1], natural[2]};
    V3 v = {p.astrom.v[0], p.astrom.v[1], p.astrom.v[2]};
    V3 proper;
    eraAb(pnat, v, p.astrom.em, p.astrom.bm1, proper);
    double rbpn[3][3];
    eraCr(const_cast<double(*)[3]>(p.rbpn), rbpn);
    V3 ofDate;
    eraRxp(rbpn, proper, ofDate);
    double ra = 0;
    double dec = 0;
    eraC2s(ofDate, &ra, &dec);
    GhaDec g;
    g.ghaAries = p.gastDegrees;
    g.rightAscension = AllTurnsInto0To360(ra * ERFA_DR2D);
    g.declination = dec * ERFA_DR2D;
    g.gha = OneTurnEachWayInto0To360Open(g.ghaAries - g.rightAscension);
    return g;
}

Vector Unit(const Vector& v) {
    const double n = Norm(v);
    return {v[0] / n, v[1] / n, v[2] / n};
}

double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Horizontal parallax, degrees, of a body at `distance` au from the Earth's centre.
double HorizontalParallax(double distanceAu) {
    return std::asin(kEarthEquatorialRadiusKm / (distanceAu * kKmPerAu)) * ERFA_DR2D;
}

GhaDec SunPlace(const PreciseInstant& p) {
    // The Sun as seen now left it one light time ago, from where the Sun then stood.
    const double tau = p.astrom.em / kLightAuPerDay;
    Vector toSun{};
    for (int k = 0; k < 3; ++k) toSun[k] = -p.astrom.eh[k] * p.astrom.em - tau * p.sunVelocity[k];
    GhaDec g = Apparent(p, Unit(toSun));
    g.semidiameter = kSunRadiusArcsecAt1Au / 3600 / p.astrom.em;
    return g;
}

GhaDec MoonPlace(SeriesSegments& segments, const PreciseInstant& p) {
    const double tt1 = p.time.ttDay;
    const double tt2 = p.time.ttFraction;
    const Vector now = segments.PositionAt(Series::Moon, tt1, tt2);
    double tau = Norm(now) / kLightAuPerDay;
    Vector moon = now;
    for (int i = 0; i < 2; ++i) {
        moon = segments.PositionAt(Series::Moon, tt1, tt2 - tau);
        tau = Norm(moon) / kLightAuPerDay;
    }
    // Seen from where the Earth's centre is now: the Earth moved on by its barycentric velocity
    // during the light time (aberration then takes the annual part off again).
    Vector toMoon{};
    for (int k = 0; k < 3; ++k) toMoon[k] = moon[k] - tau * p.astrom.v[k] * kLightAuPerDay;
    GhaDec g = Apparent(p, Unit(toMoon));
    g.horizontalParallax = HorizontalParallax(Norm(now));
    g.semidiameter = std::asin(kMoonRadiusInEarthRadii * std::sin(g.horizontalParallax * ERFA_DD2R)) * ERFA_DR2D * 60;
    return g;
}

// The planet's pole (IAU WGCCRE 2015), for Saturn's rings: ICRS unit vector at TT Julian centuries
// from J2000.
Vector SaturnPole(double centuries) {
    const double ra = (40.589 - 0.036 * centuries) * ERFA_DD2R;
    const double dec = (83.537 - 0.004 * centuries) * ERFA_DD2R;
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

GhaDec PlanetPlace(SeriesSegments& segments, const PreciseInstant& p, Body body) {
    Series series = Series::Venus;
    switch (body) {
        case Body::Venus: series = Series::Venus; break;
        case Body::Mars: series = Series::Mars; break;
        case Body::Jupiter: series = Series::Jupiter; break;
        case Body::Saturn: series = Series::Saturn; break;
        default: throw std::logic_error("PlanetPlace: not a planet");
    }
    const double tt1 = p.time.ttDay;
    const double tt2 = p.time.ttFraction;
    const Vector earth = segments.PositionAt(Series::Earth, tt1, tt2);
    // Light time: the planet where it was when the light left it, the Sun having moved meanwhile.
    double tau = 0;
    Vector helio{};
    Vector geo{};
    for (int i = 0; i < 4; ++i) {
        helio = segments.PositionAt(series, tt1, tt2 - tau);
        for (int k = 0; k < 3; ++k) geo[k] = helio[k] - earth[k] - tau * p.sunVelocity[k];
        tau = Norm(geo) / kLightAuPerDay;
    }
    const double delta = Norm(geo);
    const double r = Norm(helio);

    // Light deflection by the Sun.
    const Vector u = Unit(geo);
    const Vector q = Unit(helio);
    V3 pu = {u[0], u[1], u[2]};
    V3 qu = {q[0], q[1], q[2]};
    V3 e = {p.astrom.eh[0], p.astrom.eh[1], p.astrom.eh[2]};
    V3 deflected;
    eraLd(1.0, pu, qu, e, p.astrom.em, 1e-9, deflected);
    GhaDec g = Apparent(p, {deflected[0], deflected[1], deflected[2]});

    if (body == Body::Venus || body == Body::Mars) g.horizontalParallax = HorizontalParallax(delta);
    const double phase = std::acos(std::fmax(-1.0, std::fmin(1.0, Dot(helio, geo) / (r * delta)))) * ERFA_DR2D;
    double ringTilt = 0;
    if (body == Body::Saturn) {
        const Vector pole = SaturnPole(((tt1 - ERFA_DJ00) + tt2) / ERFA_DJC);
        // Saturnicentric latitudes of the Earth and of the Sun over the ring plane.
        const double earthSide = std::asin(-Dot(pole, geo) / delta);
        const double sunSide = std::asin(-Dot(pole, helio) / r);
        ringTilt = earthSide * sunSide > 0 ? (std::fabs(earthSide) + std::fabs(sunSide)) / 2 * ERFA_DR2D : 0;
    }
    g.magnitude = static_cast<float>(PlanetMagnitude(body, phase, r, delta, ringTilt));
    return g;
}

std::string Trimmed(const std::string& s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

GhaDec StarPlace(const DataSnapshot& data, const PreciseInstant& p, int16_t index) {
    // The lists come from STARPM.DAT: its record gives the index its meaning and its name.
    const StarRecord record = ReadStarRecordFrom(data, index);
    const PreciseStarTable& table = StarTableOf(data);
    const auto i = static_cast<std::size_t>(index);
    if (i >= table.byRecord.size()) {
        throw DataFileError("stars.csv", "holds no row for record " + std::to_string(index + 1));
    }
    const PreciseStarRow& row = table.byRecord[i];
    if (!row.usable) throw DataFileError("stars.csv", row.fault);
    const PreciseStar& s = row.star;
    if (s.name != Trimmed(record.starName)) {
        throw DataFileError("stars.csv", "record " + std::to_string(index + 1) + " is " + s.name +
                                             " where STARPM.DAT has " + Trimmed(record.starName) +
                                             ": the two catalogues do not belong together");
    }
    eraASTROM astrom = p.astrom;
    double ri = 0;
    double di = 0;
    eraAtciq(s.rightAscension, s.declination, s.pmRightAscension, s.pmDeclination, s.parallax, s.radialVelocity,
             &astrom, &ri, &di);
    GhaDec g;
    g.ghaAries = p.gastDegrees;
    g.rightAscension = AllTurnsInto0To360(eraAnp(ri - p.eo) * ERFA_DR2D);
    g.declination = di * ERFA_DR2D;
    g.gha = OneTurnEachWayInto0To360Open(g.ghaAries - g.rightAscension);
    g.magnitude = s.magnitude;
    return g;
}

}  // namespace

PreciseInstant MakePreciseInstant(SeriesSegments& segments, const CalendarInstant& instant) {
    PreciseInstant p;
    p.time = PreciseTimeOf(instant);
    const double tt1 = p.time.ttDay;
    const double tt2 = p.time.ttFraction;
    // eraApci13's steps, keeping the equinox-based matrix that it drops, with the slow terms from
    // their segments: eraPnm06a is the Fukushima-Williams angles of eraPfw06 with the nutation added,
    // and eraS06 its series less XY/2.
    const InstantTerms terms = segments.InstantTermsAt(tt1, tt2);
    double gamb = 0;
    double phib = 0;
    double psib = 0;
    double epsa = 0;
    eraPfw06(tt1, tt2, &gamb, &phib, &psib, &epsa);
    eraFw2m(gamb, phib, psib + terms.nutationLongitude, epsa + terms.nutationObliquity, p.rbpn);
    double x = 0;
    double y = 0;
    eraBpn2xy(p.rbpn, &x, &y);
    const double s = terms.cioLocatorPlusHalfXy - x * y / 2.0;
    double earthBarycentric[2][3];
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 3; ++k) earthBarycentric[i][k] = terms.earthBarycentric[i][k];
    }
    double earthHeliocentric[3] = {terms.earthHeliocentric[0][0], terms.earthHeliocentric[0][1],
                                   terms.earthHeliocentric[0][2]};
    eraApci(tt1, tt2, earthBarycentric, earthHeliocentric, x, y, s, &p.astrom);
    p.eo = eraEors(p.rbpn, s);
    // eraGst06a's steps with the same matrix.
    p.gast = eraAnp(eraEra00(p.time.utDay, p.time.utFraction) - p.eo);
    p.gastDegrees = AllTurnsInto0To360(p.gast * ERFA_DR2D);
    for (int k = 0; k < 3; ++k) p.sunVelocity[k] = terms.earthBarycentric[1][k] - terms.earthHeliocentric[1][k];
    return p;
}

const PreciseStarTable& StarTableOf(const DataSnapshot& data) {
    SnapshotState& state = data.preciseState();
    std::call_once(state.starsRead, [&] {
        try {
            const DataFileContent& file = data.Content(DataFile::StarTable);
            state.stars = ParsePreciseStarTable(
                std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
        } catch (const DataFileError&) {
            state.starsError = std::current_exception();
        }
    });
    if (state.starsError) std::rethrow_exception(state.starsError);
    return state.stars;
}

}  // namespace precise

GhaDec PreciseGhaDecAt(Body body, int16_t star, const InstantContext& at) {
    const precise::PreciseInstant* p = at.preciseInstant();
    if (p == nullptr) throw std::logic_error("PreciseGhaDecAt: the context is not a precise one");
    precise::SeriesSegments& segments = at.data().preciseState().segments;
    switch (body) {
        case Body::Sun: return precise::SunPlace(*p);
        case Body::Moon: return precise::MoonPlace(segments, *p);
        case Body::Venus:
        case Body::Mars:
        case Body::Jupiter:
        case Body::Saturn: return precise::PlanetPlace(segments, *p, body);
        case Body::Star: return precise::StarPlace(at.data(), *p, star);
    }
    throw std::logic_error("PreciseGhaDecAt: unknown body");
}

}  // namespace astro
