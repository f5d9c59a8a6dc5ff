#pragma once
// Many positions in one command: the printed almanac, the sky map, the rise and set search, the
// daily page.
//
// A command takes one DataSnapshot at its start, then one InstantContext per instant, and asks the
// context for each body and star:
//
//     const astro::DataSnapshot data;                     // once per command
//     const std::vector<std::string> names = astro::StarCatalogueNamesFrom(data);
//     for (const astro::CalendarInstant& t : hours) {
//         const astro::InstantContext at(data, t);        // once per instant
//         const astro::GhaDec sun = astro::SunGhaDecAt(at);
//         const astro::GhaDec star = astro::StarGhaDecAt(12, at);
//         ... at.ghaAries() for the Aries column ...
//     }
//
// The context holds what every body of the instant shares (its time arguments, the GHA of Aries,
// the nutation, the Sun's longitude and distance, the stars' precession, nutation and aberration
// terms), computed once; the snapshot reads each data file once for the whole command. Every value
// is bit for bit the value of the single call (SunGhaDec(instant) ...), and every failure is the
// single call's failure: a body fails alone (a missing JUPITER.DAT fails Jupiter only, a missing
// SUN.DAT fails the Sun, the planets and the stars but not the Moon).
//
// A snapshot taken as DataSnapshot(astro::Ephemeris::Precise) makes the same operations give the
// precise places (astro/precise.h): the context then also holds the instant's precise work (the ERFA
// astrometry context, precession-nutation, the Earth's state, GAST), and ghaAries() is the precise
// GAST. There is no single call of the precise places: a command builds a context (or calls
// BodyGhaDecFrom with its snapshot, astro/bodies.h).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "astro/bodies.h"
#include "astro/coordinates.h"
#include "astro/datafile.h"
#include "astro/stars.h"
#include "astro/sun.h"
#include "astro/types.h"

namespace astro {

namespace precise {
struct PreciseInstant;
}

/// Work shared by every body and star of one UT instant, in the manner of an astrometry context.
///
/// Given: data, the command's snapshot (kept by the context: the snapshot's files stay read);
///   instant, UT, not validated (as every position operation).
/// Returned: the context; its accessors give the instant, its TimeArguments (JulianDate), the GHA
///   of Aries (GhaAries), the nutation (Nutation), the Sun's geometric longitude and distance
///   (SunLongitudeRadius).
/// Notes: with a compact snapshot building it never fails. SUN.DAT is read (through the snapshot)
///   and its series evaluated here; when the file cannot be read, sun() and every operation that
///   needs the Sun throw its DataFileError. With a precise snapshot the instant's precise work is
///   done here too (a few microseconds; the first instant of each 8 days of TT fits the slow terms'
///   segment, 1.8 ms), and building it throws OutsideEphemerisYears for an instant
///   outside 1900-2100 (astro/precise.h); timeArguments(), nutation(), sun() and starTerms() stay
///   the compact series' (MoonPhaseAgeAt uses them in both modes). A context is a value: copy it,
///   keep it, use it from any thread.
class InstantContext {
public:
    InstantContext(const DataSnapshot& data, const CalendarInstant& instant);

    const CalendarInstant& instant() const { return instant_; }
    const TimeArguments& timeArguments() const { return args_; }
    /// GHA of Aries, degrees 0 <= x < 360: the compact GhaAries, or in precise mode GAST (IAU 2006/2000A,
    /// as eraGst06a gives it for UT1 = UT and TT = UT + Delta-T).
    double ghaAries() const { return ghaAries_; }
    /// True when the snapshot is a precise one.
    bool precise() const { return precise_ != nullptr; }
    /// The instant's precise work, for the precise places; null in compact mode.
    const precise::PreciseInstant* preciseInstant() const { return precise_.get(); }
    const NutationResult& nutation() const { return nutation_; }
    const DataSnapshot& data() const { return data_; }
    /// Throws DataFileError when SUN.DAT could not be read.
    const SunLongitudeRadiusResult& sun() const;
    /// The stars' shared terms (StarTermsAt). Throws as sun().
    const StarInstantTerms& starTerms() const;

private:
    DataSnapshot data_;
    CalendarInstant instant_;
    TimeArguments args_;
    double ghaAries_ = 0;
    NutationResult nutation_;
    bool haveSun_ = false;
    SunLongitudeRadiusResult sun_;
    StarInstantTerms starTerms_;
    std::shared_ptr<const precise::PreciseInstant> precise_;
};

/// The apparent places of the single calls (the same names without "At") at the context's instant,
/// from the context's shared work and its snapshot's files.
///
/// Given: at, the instant's context; for StarGhaDec the star index (catalogue record from 0).
/// Returned: the GhaDec of SunGhaDec, MoonGhaDec, VenusGhaDec, MarsGhaDec, JupiterGhaDec,
///   SaturnGhaDec, StarGhaDec (astro/sun.h, moon.h, planets.h, stars.h), equal bit for bit.
/// Notes: each throws what its single call throws (DataFileError, OutsideBlockTable,
///   StarIndexOutOfRange, kw::ComputationError), in the same order; the Moon never fails.
///   In precise mode each gives PreciseGhaDecAt instead.
GhaDec SunGhaDecAt(const InstantContext& at);
GhaDec MoonGhaDecAt(const InstantContext& at);
GhaDec VenusGhaDecAt(const InstantContext& at);
GhaDec MarsGhaDecAt(const InstantContext& at);
GhaDec JupiterGhaDecAt(const InstantContext& at);
GhaDec SaturnGhaDecAt(const InstantContext& at);
GhaDec StarGhaDecAt(int16_t index, const InstantContext& at);

/// BodyGhaDec at the context's instant: `star` is used only for Body::Star. Throws as the body's
/// operation.
GhaDec BodyGhaDecAt(Body body, int16_t star, const InstantContext& at);

/// MoonPhaseAge at the context's instant (days, 0 <= age < 29.53058868), in both modes: the age
/// from the mean lunation is what the phase picture needs. Never fails.
double MoonPhaseAgeAt(const InstantContext& at);

/// The precise place of `body` (`star` for Body::Star) at a precise context's instant; the ...At
/// operations above give it when at.precise().
///
/// Returned: ghaAries (GAST), rightAscension and declination on the true equator and equinox of
///   date, gha, and as the compact places have them semidiameter (Sun: degrees; Moon: minutes of
///   arc) and horizontalParallax (Moon, Venus, Mars: degrees); magnitude for the stars and, here
///   also, the planets (PlanetMagnitude). Degrees throughout.
/// Accuracy against a JPL DE431-based place at the same TT, 1900-2100: see astro/precise.h and the
///   README.
/// Notes: the Sun, the planets and the Moon never fail (the series need no file). A star throws
///   StarIndexOutOfRange for an index outside STARPM.DAT's records, DataFileError when STARPM.DAT or
///   stars.csv cannot be read, when stars.csv has no usable row for the star's record, or when the
///   two files name the record differently (they no longer belong together). Throws
///   std::logic_error for a compact context.
GhaDec PreciseGhaDecAt(Body body, int16_t star, const InstantContext& at);

}  // namespace astro
