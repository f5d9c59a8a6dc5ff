// The console commands noon, polaris and compass: what they print, their messages, and the command
// lines they refuse.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "keelwright/celestial/sight_console_arguments.h"
#include "keelwright/shell/console_commands.h"
#include "support/console_run.h"

namespace {

using kwtest::ConsoleRun;

ConsoleRun Keelwright(const std::string& line) { return kwtest::RunKeelwright(kwtest::Words(line)); }

// The names of the "name value" lines, in order.
std::vector<std::string> Names(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) names.push_back(line.substr(0, line.find(' ')));
    return names;
}

using Lines = std::vector<std::string>;

TEST(SightConsole, WhatEachCommandPrints) {
    struct Case {
        const char* line;
        Lines names;
    } const cases[] = {
        {"noon --dr 30:31N 76:47W --date 2006-10-26", {"passage", "declination"}},
        {"noon --date 2006-10-26 --hs 47:01.6 --eye 9.144 --dr 30:31N 76:47W", {"passage", "declination", "latitude"}},
        {"noon --dr 40N 70W --date 2025-01-20 --body kochab --hs 35 --bearing north",
         {"passage", "declination", "latitude"}},
        {"polaris --dr 45N 40W --date 2025-11-03 --time 05:40:00 --hs 45:10", {"latitude", "azimuth"}},
        {"compass --dr 30N 0W --date 2025-06-21 --amplitude rising --body sun --bearing 60",
         {"azimuth", "compass_error"}},
        {"compass --dr 30N 0W --date 2025-06-21 --time 10:00:00 --body sun --bearing 95 --variation 3.5W --heading 45",
         {"azimuth", "compass_error", "deviation"}},
        {"compass --dr 45N 10W --date 2025-11-03 --time 05:40:00 --body polaris --bearing 2", {"azimuth", "compass_error"}},
    };
    for (const Case& c : cases) {
        const ConsoleRun r = Keelwright(c.line);
        EXPECT_EQ(r.status, 0) << c.line << "\n" << r.err;
        EXPECT_EQ(Names(r.out), c.names) << c.line << "\n" << r.out;
    }
    // The published noon sight of the noon sight's tests, as the console gives it.
    const ConsoleRun eagle = Keelwright("noon --dr 30:31N 76:47W --date 2006-10-26 --hs 47:01.6 --eye 9.144");
    EXPECT_NE(eagle.out.find("passage 16:51:"), std::string::npos) << eagle.out;
    EXPECT_NE(eagle.out.find("declination 12 33."), std::string::npos) << eagle.out;
    EXPECT_NE(eagle.out.find(" S\nlatitude 30 1"), std::string::npos) << eagle.out;
}

TEST(SightConsole, DefaultsAndRoundingsOfTheSightEntryScreen) {
    // Lower limb, no dip, no index error, 10 C and 1010 mb unless given (a low Sun, where the
    // weather shows in the latitude).
    const std::string base = "noon --dr 60N 0W --date 2025-12-10 --hs 6:40";
    const std::string plain = Keelwright(base).out;
    EXPECT_EQ(Keelwright(base + " --limb l --eye 0 --ic 0 --temperature 10 --pressure 1010").out, plain);
    EXPECT_NE(Keelwright(base + " --temperature -40 --pressure 1050").out, plain);
    EXPECT_NE(Keelwright(base + " --limb U").out, plain);
    EXPECT_NE(Keelwright(base + " --ic -2.5").out, plain);
    EXPECT_NE(Keelwright(base + " --eye 4").out, plain);
    // Temperature and pressure in whole numbers, halves to even; the index correction a 32-bit
    // float of degrees.
    struct Row {
        const char *temperature, *pressure, *ic;
        int16_t t, p;
        float icDegrees;
    } const rows[] = {
        {"10.5", "1009.5", "-2.5", 10, 1010, static_cast<float>(-2.5 / 60)},
        {"11.5", "1010.5", "1", 12, 1010, static_cast<float>(1.0 / 60)},
        {"-2.5", "999.4", "0.3", -2, 999, static_cast<float>(0.3 / 60)},
    };
    for (const Row& r : rows) {
        const kwcon::ParsedArguments args = kwcon::ParseArguments(
            {"--hs", "30", "--temperature", r.temperature, "--pressure", r.pressure, "--ic", r.ic},
            keelwright::kSextantOptions, "noon");
        const astro::SextantObservation o = keelwright::ReadSextantOptions(args);
        EXPECT_EQ(o.temperature, r.t) << r.temperature;
        EXPECT_EQ(o.pressure, r.p) << r.pressure;
        EXPECT_EQ(o.indexCorrection, static_cast<double>(r.icDegrees)) << r.ic;
        EXPECT_FALSE(o.upperLimb);
        EXPECT_EQ(o.heightOfEye, 0);
    }
}

TEST(SightConsole, MessagesOfSightsThatCannotBeWorked) {
    struct Case {
        const char* line;
        const char* message;
    } const cases[] = {
        {"noon --dr 75N 20W --date 2025-12-21", "below the horizon"},
        {"noon --dr 23N 0W --date 2025-06-21 --hs 89:59", "above 90 degrees"},
        {"polaris --dr 12S 40W --date 2025-11-03 --time 05:40:00 --hs 10", "south of the equator"},
        {"polaris --dr 4N 40W --date 2025-11-03 --time 05:40:00 --hs 4:30", "below 5 degrees"},
        {"compass --dr 50N 0W --date 2025-03-10 --time 02:00:00 --body sun --bearing 90", "below the horizon"},
        {"compass --dr 75N 0W --date 2025-06-21 --amplitude setting --body sun --bearing 0", "does not set"},
    };
    for (const Case& c : cases) {
        const ConsoleRun r = Keelwright(c.line);
        EXPECT_EQ(r.status, 1) << c.line;
        EXPECT_EQ(r.out, "") << c.line;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.line << "\n" << r.err;
    }
}

TEST(SightConsole, CommandLinesRefused) {
    const char* const refused[] = {
        "noon --date 2025-01-01",
        "noon --dr 40N --date 2025-01-01",
        "noon --dr 40N 70W",
        "noon --dr 40N 70W --date 2025-02-30",
        "noon --dr 40N 70W --date 2025-01-01 --eye 3",
        "noon --dr 40N 70W --date 2025-01-01 --hs 40 --limb X",
        "noon --dr 40N 70W --date 2025-01-01 --hs 40 --bearing east",
        "noon --dr 40N 70W --date 2025-01-01 --hs 95",
        "noon --dr 40N 70W --date 2025-01-01 --hs 40 --eye -1",
        "noon --dr 40N 70W --date 2025-01-01 --hs 40 --pressure 2000",
        "noon --dr 40N 70W --date 2025-01-01 --body pluto",
        "noon --dr 40N 70W --date 2025-01-01 --star 3",
        "noon 40N 70W --date 2025-01-01",
        "noon --dr 91N 70W --date 2025-01-01",
        "polaris --dr 45N 40W --date 2025-11-03 --time 05:40:00",
        "polaris --dr 45N 40W --date 2025-11-03 --hs 45",
        "polaris --dr 45N 40W --date 2025-11-03 --time 25:00:00 --hs 45",
        "polaris --dr 45N 40W --date 2025-11-03 --time 05:40:00 --hs 45 --limb U",
        "compass --dr 30N 0W --date 2025-06-21 --body sun --bearing 60",
        "compass --dr 30N 0W --date 2025-06-21 --time 10:00:00 --amplitude rising --body sun --bearing 60",
        "compass --dr 30N 0W --date 2025-06-21 --amplitude noon --body sun --bearing 60",
        "compass --dr 30N 0W --date 2025-06-21 --time 10:00:00 --bearing 60",
        "compass --dr 30N 0W --date 2025-06-21 --time 10:00:00 --body sun",
        "compass --dr 30N 0W --date 2025-06-21 --time 10:00:00 --body sun --bearing 361",
        "compass --dr 30N 0W --date 2025-06-21 --time 10:00:00 --body sun --bearing 60 --variation 3",
        "compass --dr 30N 0W --date 2025-06-21 --time 10:00:00 --body sun --bearing 60 --variation -3W",
        "compass --dr 30N 0W --date 2025-06-21 --time 10:00:00 --body sun --bearing 60 --heading north",
    };
    for (const char* line : refused) {
        const ConsoleRun r = Keelwright(line);
        EXPECT_EQ(r.status, 2) << line << "\n" << r.out;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_NE(r.err.find("usage: keelwright "), std::string::npos) << line << "\n" << r.err;
    }
}

TEST(SightConsole, HelpListsTheSights) {
    const ConsoleRun r = Keelwright("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* command : {"keelwright noon ", "keelwright polaris ", "keelwright compass "}) {
        EXPECT_NE(r.out.find(command), std::string::npos) << command;
    }
}

}  // namespace
