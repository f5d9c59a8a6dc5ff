// `keelwright fix`: a file of sights reduced on the command line to the Fix screen's texts, judged
// as the screen judges it, and every fault of the command line or the file named with exit 2.
//
// The evening's five sights are those of the scenario celestial_fix_judgement (a running fix, the
// vessel making good 075 at 14 knots, Kochab's sextant angle typed 10' high), as its sight book
// holds them; the texts expected are those its Fix screen shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "keelwright/shell/console_commands.h"
#include "support/console_run.h"
#include "support/scratch_dir.h"

namespace {

const std::string kHeader =
    "date,time,body,limb,hs,horizon,eye,distance,temperature,pressure,sight,sights,dr_latitude,dr_longitude,"
    "time_of_fix,course,speed,ic,intercept,azimuth\r\n";
const std::string kEvening =
    kHeader +
    "2026-03-15,15:30:00,sun,L,39:29.7,sea,3,,10,1010,1,5,36:40N,014:20W,19:40:00,75,14,0,-6.6,227.9\r\n"
    "2026-03-15,19:32:00,Regulus,,30:50.8,sea,3,,10,1010,2,5,36:40N,014:20W,19:40:00,75,14,0,5.2,098.3\r\n"
    "2026-03-15,19:35:00,Kochab,,25:58.2,sea,3,,10,1010,3,5,36:40N,014:20W,19:40:00,75,14,0,14.8,013.5\r\n"
    "2026-03-15,19:38:00,Hamal,,36:11,sea,3,,10,1010,4,5,36:40N,014:20W,19:40:00,75,14,0,-5.5,274.2\r\n"
    "2026-03-15,19:41:00,Sirius,,36:10.3,sea,3,,10,1010,5,5,36:40N,014:20W,19:40:00,75,14,0,-2.6,171.4\r\n";

struct Ran {
    int status = 0;
    std::string out, err;
    // The value of the line that begins with `name` and a blank, or "<none>".
    std::string line(const std::string& name) const {
        std::istringstream lines(out);
        for (std::string l; std::getline(lines, l);) {
            if (l.rfind(name + " ", 0) == 0) return l.substr(name.size() + 1);
        }
        return "<none>";
    }
};

struct FixConsole : ::testing::Test {
    kwtest::ScratchDir dir;
    FixConsole() {
        dir.copyDataFilesFromProgramDir();
        dir.write("evening.csv", kEvening);
    }
    Ran fix(const std::vector<std::string>& arguments) {
        std::vector<std::string> args{"fix"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        const kwtest::ConsoleRun run = kwtest::RunKeelwright(args);
        return {run.status, run.out, run.err};
    }
    const std::vector<std::string> evening{"--dr", "36:40N", "014:20W", "--running", "19:40:00", "75", "14"};
    std::vector<std::string> with(std::vector<std::string> more) const {
        std::vector<std::string> args = evening;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
};

TEST_F(FixConsole, TheEveningFixAsTheFixScreenShowsIt) {
    const Ran r = fix(with({"evening.csv"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The Fix table's texts, the sights in the file's order.
    EXPECT_EQ(r.line("sight 1").substr(0, 31), "intercept -6.6 azimuth 227.9 re");
    EXPECT_EQ(r.line("sight 2").substr(0, 28), "intercept 5.2 azimuth 098.3 ");
    EXPECT_EQ(r.line("sight 3").substr(0, 29), "intercept 14.8 azimuth 013.5 ");
    EXPECT_EQ(r.line("latitude"), "36 47.5 North");
    EXPECT_EQ(r.line("longitude"), "014 12.4 West");
    EXPECT_NEAR(std::stod(r.line("latitude_deg")), 36 + 47.5 / 60, 0.05 / 60);
    EXPECT_NEAR(std::stod(r.line("longitude_deg")), -(14 + 12.4 / 60), 0.05 / 60);
    EXPECT_EQ(r.line("warning"),
              "The lines disagree by more than sights of 1.0' allow (chi-square 60.3 against a limit of 11.34). "
              "Sight 3 (Kochab) lies 10.0 miles from the fix of the others: check its time and sextant angle.");
    EXPECT_EQ(r.line("agreement").substr(r.line("agreement").find(' ')), " 11.3449");
    EXPECT_EQ(r.line("cut"), "<none>");  // five sights
    EXPECT_NE(r.line("ellipse_major"), "<none>");
    // The lines in the order of the help, each once.
    std::vector<std::string> names;
    std::istringstream lines(r.out);
    for (std::string l; std::getline(lines, l);) names.push_back(l.substr(0, l.find(' ')));
    EXPECT_EQ(names, (std::vector<std::string>{"sight", "sight", "sight", "sight", "sight", "latitude", "longitude",
                                               "latitude_deg", "longitude_deg", "rms", "ellipse_major",
                                               "ellipse_minor", "ellipse_bearing", "agreement", "warning"}));

    // The four stars alone: Kochab and Sirius cannot be told apart. Options stand anywhere.
    const Ran stars = fix({"--leave", "1", "evening.csv", "--running", "19:40:00", "75", "14", "--dr", "36:40N", "014:20W"});
    ASSERT_EQ(stars.status, 0) << stars.err;
    EXPECT_EQ(stars.line("sight 1").substr(0, 26), "intercept 0 azimuth 000.0 ");  // as the table shows a sight left out
    EXPECT_NE(stars.line("warning").find("Sight 3 (Kochab) lies 10.0 miles and Sight 5 (Sirius) 9.7 miles"),
              std::string::npos)
        << stars.line("warning");
    // Judged as sights of 3', the slip passes.
    const Ran rough = fix(with({"--leave", "1", "--sigma", "3", "evening.csv"}));
    EXPECT_EQ(rough.status, 0);
    EXPECT_EQ(rough.line("warning"), "<none>");
    // Kochab left out: the fix is the truth's (36 43.5 N, 014 12.9 W).
    const Ran good = fix(with({"--leave", "3", "evening.csv"}));
    EXPECT_EQ(good.line("latitude"), "36 43.5 North");
    EXPECT_EQ(good.line("longitude"), "014 12.9 West");
    EXPECT_EQ(good.line("warning"), "<none>");
    // The index correction is the screen's: -1.5' on every sextant angle, every intercept 1.5' less.
    const Ran ic = fix(with({"--leave", "3", "--ic", "-1.5", "evening.csv"}));
    EXPECT_EQ(ic.line("sight 2").substr(0, 13), "intercept 3.7");
}

TEST_F(FixConsole, FewLinesGiveTheCutTheDrOrNoFix) {
    // Two lines: the cut, the ellipse, no agreement, and no w (they cannot judge each other).
    dir.write("two.csv", kHeader + "2026-03-15,19:32:00,Regulus,,30:50.8,sea,3,,10,1010\r\n"
                             "2026-03-15,19:35:00,Kochab,,25:48.2,sea,3,,10,1010\r\n");
    Ran r = fix(with({"two.csv"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.line("sight 1").substr(r.line("sight 1").find(" w ")), " w -");
    EXPECT_NEAR(std::stod(r.line("cut")), 84.8, 0.1);  // 098.3 and 013.5
    EXPECT_NE(r.line("ellipse_bearing"), "<none>");
    EXPECT_EQ(r.line("agreement"), "<none>");
    // Every sight left out: the DR position, as the screen shows it.
    r = fix(with({"--leave", "1,2", "two.csv"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.line("latitude"), "36 40.0 North");
    EXPECT_EQ(r.line("longitude"), "014 20.0 West");
    EXPECT_EQ(r.line("rms"), "<none>");
    // One line: the table, and no fix.
    r = fix(with({"--leave", "2", "two.csv"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.line("sight 1"), "<none>");
    EXPECT_EQ(r.line("latitude"), "<none>");
    EXPECT_EQ(r.err, "keelwright: one line of position gives no fix\n");
    // The same star twice: parallel lines, the screen's message.
    dir.write("same.csv", kHeader + "2026-03-15,19:35:00,Kochab,,25:48.2,sea,3,,10,1010\r\n"
                                    "2026-03-15,19:35:00,Kochab,,25:38.2,sea,3,,10,1010\r\n");
    r = fix({"--dr", "36:40N", "014:20W", "same.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("keelwright: The lines of position of the ticked sights are parallel", 0), 0u) << r.err;
}

TEST_F(FixConsole, FaultsOfTheCommandLineAndTheFileAreNamed) {
    std::string six = kHeader;
    for (int i = 0; i < 6; ++i) six += "2026-03-15,19:35:00,Kochab,,25:48.2,sea,3,,10,1010\r\n";
    dir.write("six.csv", six);
    dir.write("nohs.csv", "date,time,body,horizon,eye,temperature,pressure\r\n2026-03-15,19:35:00,sun,sea,3,10,1010\r\n");
    dir.write("badbody.csv", kHeader + "2026-03-15,19:35:00,Kochab,,25:48.2,sea,3,,10,1010\r\n"
                                       "2026-03-15,19:35:00,Pluto,,25:48.2,sea,3,,10,1010\r\n");
    const struct {
        std::vector<std::string> args;
        std::string first;  // the first line of standard error
    } cases[] = {
        {{"evening.csv"}, "keelwright: fix needs --dr LAT LON, the DR position at the time of fix"},
        {{"--dr", "36:40N", "014:20W"}, "keelwright: fix needs a FILE of sights"},
        {{"--dr", "36:40N", "014:20W", "evening.csv", "more.csv"}, "keelwright: fix takes one FILE, not 'more.csv' too"},
        {{"--dr", "91N", "014:20W", "evening.csv"}, "keelwright: bad latitude '91N' (as 41.5N or 41:30N)"},
        {{"--dr", "36:40N", "014:20W", "--sigma", "0", "evening.csv"},
         "keelwright: bad --sigma '0' (minutes of arc from 0.01 to 60, as 1.0)"},
        {{"--dr", "36:40N", "014:20W", "--sigma", "1e0", "evening.csv"},
         "keelwright: bad --sigma '1e0' (minutes of arc from 0.01 to 60, as 1.0)"},
        {{"--dr", "36:40N", "014:20W", "--leave", "6", "evening.csv"},
         "keelwright: bad --leave sight '6' (a whole number from 1 to 5)"},
        {{"--dr", "36:40N", "014:20W", "--leave", "1,,2", "evening.csv"},
         "keelwright: bad --leave sight '' (a whole number from 1 to 5)"},
        {{"--dr", "36:40N", "014:20W", "--running", "24:00:00", "75", "14", "evening.csv"},
         "keelwright: bad time '24:00:00' (HH:MM:SS)"},
        {{"--dr", "36:40N", "014:20W", "--running", "19:40:00", "075", "fast", "evening.csv"},
         "keelwright: bad speed 'fast' (knots, as 12.5)"},
        {{"--dr", "36:40N", "014:20W", "--exact", "evening.csv"}, "keelwright: unknown option '--exact' of fix"},
        {{"--dr", "36:40N", "014:20W", "six.csv"},
         "keelwright: six.csv, row 6 (line 7): more than 5 sights (a fix holds at most 5)"},
        {{"--dr", "36:40N", "014:20W", "nohs.csv"}, "keelwright: nohs.csv, header line: the header line names no column 'hs'"},
        {{"--dr", "36:40N", "014:20W", "badbody.csv"},
         "keelwright: badbody.csv, row 2 (line 3), column body: no star named 'Pluto' in the catalogue"},
    };
    for (const auto& c : cases) {
        const Ran r = fix(c.args);
        SCOPED_TRACE(c.first);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");  // nothing printed as a fix
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.first);
        EXPECT_NE(r.err.find("see keelwright --help"), std::string::npos);
    }
}

TEST_F(FixConsole, AFileOrASightThatFailsIsADataFailure) {
    Ran r = fix({"--dr", "36:40N", "014:20W", "nowhere.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "keelwright: no file of sights nowhere.csv\n");
    std::filesystem::create_directory(dir.path() / "folder.csv");
    r = fix({"--dr", "36:40N", "014:20W", "folder.csv"});
    EXPECT_EQ(r.status, 1);
    // A sight the reduction refuses, as "Enter Sight" refuses it.
    dir.write("near.csv", kHeader + "2026-03-15,19:35:00,Kochab,,25:48.2,short,3,0,10,1010\r\n");
    r = fix({"--dr", "36:40N", "014:20W", "near.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "keelwright: row 1 (line 2): The distance to the obstruction cannot be 0: the dip has no value.\n");
}

}  // namespace
