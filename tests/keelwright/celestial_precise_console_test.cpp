// keelwright's console with --precise: each command gives what its computation gives from a precise
// snapshot, for years the compact series do not have (1900, 2100), which it refuses without the
// option as it always has.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "astro/datafile.h"
#include "common/console/arguments.h"
#include "keelwright/celestial/astro_fix_setup.h"
#include "keelwright/celestial/compass_check.h"
#include "keelwright/celestial/fix_computation.h"
#include "keelwright/celestial/noon_sight.h"
#include "keelwright/celestial/polaris_sight.h"
#include "keelwright/celestial/sight_book.h"
#include "keelwright/celestial/sight_console_arguments.h"
#include "keelwright/celestial/sight_reduction.h"
#include "keelwright/celestial/sight_texts.h"
#include "keelwright/shell/console_commands.h"
#include "skyledger/sight_plan.h"
#include "support/console_run.h"
#include "support/scratch_dir.h"

namespace {

using kwtest::ConsoleRun;
using kwtest::Words;

ConsoleRun Keelwright(const std::vector<std::string>& words) { return kwtest::RunKeelwright(words); }

// The value of the line `name VALUE` of a command's output, or "<none>".
std::string Value(const std::string& out, const std::string& name) {
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);) {
        if (l.rfind(name + " ", 0) == 0) return l.substr(name.size() + 1);
    }
    return "<none>";
}

const astro::DataSnapshot& Precise() {
    static const astro::DataSnapshot data(astro::Ephemeris::Precise);
    return data;
}

// The precise ephemeris needs no SUN.DAT (its Sun and its stars' aberration come from ERFA's Earth), the
// compact series cannot do without it: in a folder without it each command shows which one it used.
TEST(PreciseSightConsole, NoonPolarisAndCompassWorkTheirSightsWithThePreciseSnapshot) {
    kwtest::ScratchDir dir;
    dir.copyFromProgramDir("STARPM.DAT");
    dir.copyFromProgramDir("stars.csv");
    for (const char* line : {"noon --dr 30:31N 76:47W --date 1950-10-26",
                             "polaris --dr 45N 40W --date 2049-11-03 --time 05:40:00 --hs 45:10 --eye 12",
                             "compass --dr 30N 0W --date 1950-06-21 --time 10:00:00 --body sun --bearing 95"}) {
        const ConsoleRun compact = Keelwright(Words(line));
        EXPECT_EQ(compact.status, 1) << line;
        EXPECT_NE(compact.err.find("SUN.DAT"), std::string::npos) << line << "\n" << compact.err;
    }
    {
        keelwright::NoonSightInput in;
        in.drLatitude = 30 + 31.0 / 60;
        in.drLongitudeWest = 76 + 47.0 / 60;
        in.date = {1900, 10, 26, 0, 0, 0};
        const keelwright::NoonSight sight = keelwright::WorkNoonSight(Precise(), in);
        const ConsoleRun r = Keelwright(Words("noon --dr 30:31N 76:47W --date 1900-10-26 --precise"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "passage " + keelwright::TimeOfDayText(sight.passage.seconds) + "\ndeclination " +
                             keelwright::LatitudeText(sight.declination) + "\n");
    }
    {
        keelwright::PolarisSightInput in;
        in.drLatitude = 45;
        in.drLongitudeWest = 40;
        in.instant = {2100, 11, 3, 5, 40, 0};
        in.sextant = keelwright::ReadSextantOptions(
            kwcon::ParseArguments(Words("--hs 45:10 --eye 12"), keelwright::kSextantOptions, "polaris"));
        const keelwright::PolarisSight sight = keelwright::WorkPolarisSight(Precise(), in);
        const ConsoleRun r = Keelwright(
            Words("polaris --precise --dr 45N 40W --date 2100-11-03 --time 05:40:00 --hs 45:10 --eye 12"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "latitude " + keelwright::LatitudeText(sight.latitude) + "\nazimuth " +
                             keelwright::BearingText(sight.azimuth) + "\n");
    }
    {
        keelwright::CompassCheckInput in;
        in.drLatitude = 30;
        in.drLongitudeWest = 0;
        in.instant = {1900, 6, 21, 10, 0, 0};
        in.compassBearing = 95;
        const keelwright::CompassCheck check = keelwright::WorkCompassCheck(Precise(), in);
        const ConsoleRun r =
            Keelwright(Words("compass --dr 30N 0W --date 1900-06-21 --time 10:00:00 --body sun --bearing 95 --precise"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "azimuth " + keelwright::BearingText(check.trueBearing) + "\ncompass_error " +
                             keelwright::EastWestText(check.compassError) + "\n");
    }
}

TEST(PreciseSightConsole, TheYearsOfThePreciseEphemerisOnlyWithTheOption) {
    const struct {
        const char* line;  // DATE stands for the date
        const char* monthAndDay;
    } cases[] = {
        {"noon --dr 30:31N 76:47W --date DATE", "-10-26"},
        {"polaris --dr 45N 40W --date DATE --time 05:40:00 --hs 45:10", "-11-03"},
        {"compass --dr 30N 0W --date DATE --amplitude rising --body sun --bearing 60", "-06-21"},
    };
    for (const auto& c : cases) {
        const auto line = [&](const std::string& year) {
            std::string text = c.line;
            return text.replace(text.find("DATE"), 4, year + c.monthAndDay);
        };
        for (const std::string year : {"1900", "2100"}) {
            SCOPED_TRACE(line(year));
            const ConsoleRun compact = Keelwright(Words(line(year)));
            EXPECT_EQ(compact.status, 2);
            EXPECT_EQ(compact.out, "");
            EXPECT_EQ(compact.err.substr(0, compact.err.find('\n')),
                      "keelwright: the year must be between 1950 and 2049: '" + year + c.monthAndDay + "'");
            const ConsoleRun precise = Keelwright(Words(line(year) + " --precise"));
            EXPECT_EQ(precise.status, 0) << precise.err;
        }
        // Beyond them the precise mode refuses the year as the compact one does its own.
        const ConsoleRun beyond = Keelwright(Words(line("2101") + " --precise"));
        EXPECT_EQ(beyond.status, 2) << line("2101");
        EXPECT_EQ(beyond.err.substr(0, beyond.err.find('\n')),
                  std::string("keelwright: the year must be between 1900 and 2100: '2101") + c.monthAndDay + "'");
    }
}

// A star fix of 1900 from the planner's sextant altitudes, which Sight Entry reduces to intercepts
// of 0 at the planner's position: with --precise the fix command gives that position back, its
// intercepts those of the sights reduced with the precise places; without it the file's year is
// refused, naming the row.
TEST(PreciseSightConsole, TheFixOfAYearBeforeTheCompactSeriesWithThePreciseOption) {
    skyledger::SightPlanRequest request;
    request.latitude = 40;
    request.longitudeWest = 70;
    request.year = 1900;
    request.month = 3;
    request.day = 15;
    request.when = skyledger::PlanInstant::Given;
    request.hour = 1;
    request.heightOfEye = 3;
    const skyledger::SightPlan plan = skyledger::PlanSights(Precise(), request);
    ASSERT_FALSE(plan.triads.empty());
    std::string sights = "date,time,body,limb,hs,horizon,eye,distance,temperature,pressure\r\n";
    for (int member : plan.triads.front().members) {
        const skyledger::PlannedBody& b = plan.bodies[static_cast<std::size_t>(member)];
        std::string hs = skyledger::SextantSettingText(b.sextantAltitude);
        hs[hs.find(' ')] = ':';
        sights += "1900-03-15,01:00:00," + b.name + ",," + hs + ",sea,3,,10,1010\r\n";
    }
    kwtest::ScratchDir dir;
    dir.copyDataFilesFromProgramDir();
    dir.write("1900.csv", sights);

    const ConsoleRun compact = Keelwright({"fix", "--dr", "40N", "70W", "1900.csv"});
    EXPECT_EQ(compact.status, 2);
    EXPECT_NE(compact.err.find("1900.csv, row 1 (line 2), column date: the year must be between 1950 and 2049"),
              std::string::npos)
        << compact.err;

    const ConsoleRun r = Keelwright({"fix", "--dr", "40N", "70W", "1900.csv", "--precise"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Hs is set to the tenth of a minute: each line stands within 0.05' of the position.
    EXPECT_NEAR(std::stod(Value(r.out, "latitude_deg")), 40, 0.1 / 60) << r.out;
    EXPECT_NEAR(std::stod(Value(r.out, "longitude_deg")), -70, 0.1 / 60) << r.out;

    // The same sights reduced here, each with the precise place of its body.
    keelwright::SetupFieldValues setup;
    setup.latDegrees = 40;
    setup.lonDegrees = 70;
    setup.west = true;
    setup.sightCount = 3;
    keelwright::AstroFixState state;
    keelwright::BeginAstroFix(state, keelwright::SetupFromFields(setup));
    const std::vector<keelwright::SightFileRow> rows =
        keelwright::ReadSightFile(sights, astro::EphemerisYears(astro::Ephemeris::Precise));
    for (const keelwright::SightFileRow& row : rows) {
        const keelwright::SightInput sight = keelwright::SightInputFromFields(row.values, row.choice);
        keelwright::ReduceSight(state, sight, keelwright::LibraryBodyPosition(Precise(), sight));
    }
    std::istringstream lines(r.out);
    for (int n = 1; n <= 3; ++n) {
        std::string line;
        std::getline(lines, line);
        std::string intercept = keelwright::InterceptText(state.intercept[n]);
        while (!intercept.empty() && intercept.front() == ' ') intercept.erase(0, 1);
        EXPECT_EQ(line.substr(0, line.find(" residual")), "sight " + std::to_string(n) + " intercept " + intercept +
                                                              " azimuth " + keelwright::AzimuthText(state.azimuth[n]));
        EXPECT_LE(std::fabs(state.intercept[n]), 0.05 / 60 + 1e-9) << line;
    }
}

TEST(PreciseSightConsole, HelpSaysWhatThePreciseOptionDoesAndHowUtIsTaken) {
    const ConsoleRun r = Keelwright({"--help"});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--precise"), std::string::npos);
    EXPECT_NE(r.out.find("1900 to 2100"), std::string::npos);
    EXPECT_NE(r.out.find("UT is taken as UT1: DUT1 stays under 0.9 s, at most 0.23' of GHA"), std::string::npos) << r.out;
}

}  // namespace
