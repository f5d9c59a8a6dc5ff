#include "skyledger/console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/moon.h"
#include "astro/stars.h"
#include "support/scratch_dir.h"

namespace {

struct ConsoleRun {
    int status = -1;
    std::string out, err;
};

ConsoleRun Console(std::vector<std::string> args) {
    args.insert(args.begin(), "skyledger");
    std::ostringstream out, err;
    ConsoleRun r;
    r.status = skyledger::RunConsole(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// "name value" lines into a map, in order of appearance kept in `names`.
std::map<std::string, double> Fields(const std::string& text, std::vector<std::string>* names = nullptr) {
    std::map<std::string, double> fields;
    std::istringstream in(text);
    std::string name;
    double value;
    while (in >> name >> value) {
        fields[name] = value;
        if (names) names->push_back(name);
    }
    return fields;
}

TEST(ConsoleInvocation, WindowOptionsStartTheWindow) {
    const struct {
        std::vector<std::string> args;
        bool console;
    } cases[] = {
        {{"skyledger"}, false},
        {{"skyledger", "--script", "x.script"}, false},
        {{"skyledger", "-platform", "offscreen"}, false},
        {{"skyledger", "-style=fusion"}, false},
        {{"skyledger", "position", "sun"}, true},
        {{"skyledger", "--help"}, true},
        {{"skyledger", "-h"}, true},
        {{"skyledger", "positon"}, true},  // a typing slip gets the usage, not a window
    };
    for (const auto& c : cases) {
        EXPECT_EQ(skyledger::IsConsoleInvocation(c.args), c.console) << (c.args.size() > 1 ? c.args[1] : "");
    }
    EXPECT_FALSE(skyledger::IsConsoleInvocation({}));
}

TEST(ConsolePosition, SunAtAKnownInstant) {
    const ConsoleRun r = Console({"position", "sun", "1987-04-10", "19:21:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    std::vector<std::string> names;
    const auto f = Fields(r.out, &names);
    EXPECT_EQ(names, (std::vector<std::string>{"ghaAries", "rightAscension", "gha", "declination", "semidiameter"}));
    EXPECT_NE(r.out.find("ghaAries 128.7377"), std::string::npos) << r.out;
    EXPECT_NEAR(f.at("rightAscension"), 18.832, 0.005);
    EXPECT_NEAR(f.at("declination"), 7.968, 0.005);
}

TEST(ConsolePosition, EachBodyPrintsItsFields) {
    const struct {
        std::vector<std::string> body;
        std::vector<std::string> extras;
    } cases[] = {
        {{"moon"}, {"semidiameter", "horizontalParallax", "age"}},
        {{"Venus"}, {"horizontalParallax"}},
        {{"MARS"}, {"horizontalParallax"}},
        {{"jupiter"}, {}},
        {{"saturn"}, {}},
        {{"star", "57"}, {"magnitude"}},
        {{"star", "polaris"}, {"magnitude"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"position"};
        args.insert(args.end(), c.body.begin(), c.body.end());
        args.push_back("1987-04-10");
        args.push_back("19:21:00");
        const ConsoleRun r = Console(args);
        ASSERT_EQ(r.status, 0) << c.body[0] << ": " << r.err;
        std::vector<std::string> names;
        Fields(r.out, &names);
        std::vector<std::string> expected = {"ghaAries", "rightAscension", "gha", "declination"};
        expected.insert(expected.end(), c.extras.begin(), c.extras.end());
        EXPECT_EQ(names, expected) << c.body[0];
    }
    // Full precision: the Moon's age reads back as the library's value.
    const ConsoleRun moon = Console({"position", "moon", "2000-01-06", "12:00:00"});
    EXPECT_EQ(Fields(moon.out).at("age"), astro::MoonPhaseAge({2000, 1, 6, 12, 0, 0}));
}

TEST(ConsolePosition, StarByIndexOrByName) {
    const std::vector<std::string> names = astro::StarCatalogueNames();
    const auto placeOf = [](std::vector<std::string> star) {
        std::vector<std::string> args = {"position"};
        args.insert(args.end(), star.begin(), star.end());
        args.push_back("2010-06-01");
        args.push_back("03:00:00");
        const ConsoleRun r = Console(args);
        EXPECT_EQ(r.status, 0) << star.back() << ": " << r.err;
        return r.out;
    };
    int gammaCas = -1;
    int alNair = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "Gamma Cas      ") gammaCas = static_cast<int>(i);
        if (names[i] == "Al Na'ir       ") alNair = static_cast<int>(i);
    }
    ASSERT_GE(gammaCas, 0);
    ASSERT_GE(alNair, 0);
    const std::string byIndex = placeOf({"star", std::to_string(gammaCas)});
    EXPECT_EQ(placeOf({"star", "Gamma Cas"}), byIndex);
    EXPECT_EQ(placeOf({"star", "gamma", "cas"}), byIndex);
    EXPECT_EQ(placeOf({"star", "GAMMA CAS   "}), byIndex);
    EXPECT_EQ(placeOf({"star", "al na'ir"}), placeOf({"star", std::to_string(alNair)}));
    EXPECT_EQ(placeOf({"star", "0"}), placeOf({"star", "acamar"}));
    EXPECT_EQ(placeOf({"star", "172"}), placeOf({"star", "Zubeneschamali"}));
}

TEST(ConsolePosition, UsageErrorsExitTwoWithUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"position"},
        {"position", "sun"},
        {"position", "sun", "1987-04-10"},
        {"position", "pluto", "1987-04-10", "19:21:00"},
        {"position", "sun", "extra", "1987-04-10", "19:21:00"},
        {"position", "star", "1987-04-10", "19:21:00"},
        {"position", "star", "173", "1987-04-10", "19:21:00"},
        {"position", "star", "Vega Prime", "1987-04-10", "19:21:00"},
        {"position", "sun", "1987-4-10x", "19:21:00"},
        {"position", "sun", "10-04-1987", "19:21:00"},
        {"position", "sun", "1987-02-29", "19:21:00"},
        {"position", "sun", "1987-13-01", "19:21:00"},
        {"position", "sun", "1949-12-31", "12:00:00"},
        {"position", "sun", "2050-01-01", "12:00:00"},
        {"position", "sun", "1987-04-10", "24:00:00"},
        {"position", "sun", "1987-04-10", "19:60:00"},
        {"position", "sun", "1987-04-10", "19:21"},
        {"position", "sun", "1987-04-10", "-1:21:00"},
        {"positon", "sun", "1987-04-10", "19:21:00"},
        {"--verbose"},
    };
    for (const auto& args : cases) {
        const ConsoleRun r = Console(args);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(r.status, 2) << joined;
        EXPECT_TRUE(r.out.empty()) << joined;
        EXPECT_NE(r.err.find("usage: skyledger position BODY"), std::string::npos) << joined;
        EXPECT_EQ(r.err.rfind("skyledger: ", 0), 0u) << joined;
    }
    // A leap day is a date.
    EXPECT_EQ(Console({"position", "sun", "2000-02-29", "12:00:00"}).status, 0);
}

TEST(ConsolePosition, HelpGoesToStandardOutput) {
    for (const char* option : {"--help", "-h"}) {
        const ConsoleRun r = Console({option});
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("usage: skyledger position BODY"), std::string::npos);
        EXPECT_TRUE(r.err.empty());
    }
}

TEST(ConsolePosition, MissingOrDamagedDataFileExitsOneNamingIt) {
    kwtest::ScratchDir dir;  // the test executable's folder holds no data files
    const struct {
        std::vector<std::string> args;
        const char* file;
    } cases[] = {
        {{"position", "sun", "1987-04-10", "19:21:00"}, "SUN.DAT"},
        {{"position", "jupiter", "1987-04-10", "19:21:00"}, "SUN.DAT"},
        {{"position", "star", "polaris", "1987-04-10", "19:21:00"}, "STARPM.DAT"},
    };
    for (const auto& c : cases) {
        const ConsoleRun r = Console(c.args);
        EXPECT_EQ(r.status, 1) << c.file;
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
    }
    dir.copyFromProgramDir("SUN.DAT");
    dir.write("VENUS.DAT", "1, 2, 3\r\n");
    const ConsoleRun shortFile = Console({"position", "venus", "1987-04-10", "19:21:00"});
    EXPECT_EQ(shortFile.status, 1);
    EXPECT_NE(shortFile.err.find("VENUS.DAT"), std::string::npos) << shortFile.err;
    // The Moon needs no file.
    EXPECT_EQ(Console({"position", "moon", "1987-04-10", "19:21:00"}).status, 0);
}

}  // namespace
