// Heights and times of tide by the cosine rule: the ends and the middle of the interval, low water
// before or after high water, tides across midnight, and the failures of the trap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "keelwright/utilities/tides.h"
#include "support/hostile_texts.h"

namespace {

using keelwright::ComputeTide;
using keelwright::TideInput;
using keelwright::TideQuestion;

struct Water {
    const char* height;
    const char* hours;
    const char* minutes;
};

TideInput Tide(Water high, Water low) {
    TideInput in;
    in.highHeight = high.height;
    in.highHours = high.hours;
    in.highMinutes = high.minutes;
    in.lowHeight = low.height;
    in.lowHours = low.hours;
    in.lowMinutes = low.minutes;
    return in;
}

std::string HeightAt(TideInput in, const char* hours, const char* minutes = "0") {
    in.question = TideQuestion::Height;
    in.hours = hours;
    in.minutes = minutes;
    const kw::FieldWrites out = ComputeTide(in);
    EXPECT_TRUE(out.completed()) << out.reason;
    EXPECT_EQ(out.writes.size(), 1u);
    return out.text("answerht").value_or("(not written)");
}

// "hh:mm" from the two fields the command writes, in the order it writes them.
std::string TimeOf(TideInput in, const char* height) {
    in.question = TideQuestion::Time;
    in.height = height;
    const kw::FieldWrites out = ComputeTide(in);
    EXPECT_TRUE(out.completed()) << out.reason;
    if (out.writes.size() != 2 || out.writes[0].control != "inputtoth" || out.writes[1].control != "inputtotm") {
        return "(not written)";
    }
    return out.writes[0].text + ":" + out.writes[1].text;
}

// High water 04:00 at 5.0, low water 10:00 at 1.0: a six-hour fall of 4.0 about a mean of 3.0.
const TideInput kMorningFall = Tide({"5.0", "4", "0"}, {"1.0", "10", "00"});
// Low water first: 04:00 at 1.0, high water 10:00 at 5.0.
const TideInput kMorningRise = Tide({"5.0", "10", ""}, {"1.0", "4", ""});

TEST(Tides, HeightAtTheEndsAndTheMiddleOfTheInterval) {
    EXPECT_EQ(HeightAt(kMorningFall, "4"), "05.0");
    EXPECT_EQ(HeightAt(kMorningFall, "10"), "01.0");
    EXPECT_EQ(HeightAt(kMorningFall, "7"), "03.0");
    EXPECT_EQ(HeightAt(kMorningFall, "5"), "04.7");      // 3 + 2 cos 30
    EXPECT_EQ(HeightAt(kMorningFall, "6", "30"), "03.5");  // 3 + 2 cos 75
    EXPECT_EQ(HeightAt(kMorningRise, "4"), "01.0");
    EXPECT_EQ(HeightAt(kMorningRise, "10"), "05.0");
    EXPECT_EQ(HeightAt(kMorningRise, "7"), "03.0");
    EXPECT_EQ(HeightAt(kMorningRise, "5"), "01.3");  // 3 + 2 cos 150
    // Equal heights are a stand of the tide: the height throughout.
    EXPECT_EQ(HeightAt(Tide({"2.5", "4", "0"}, {"2.5", "10", "0"}), "8"), "02.5");
}

TEST(Tides, TimeOfAHeightIsTheInverse) {
    EXPECT_EQ(TimeOf(kMorningFall, "3.0"), "07:00");
    EXPECT_EQ(TimeOf(kMorningFall, "5"), "04:00");
    EXPECT_EQ(TimeOf(kMorningFall, "1"), "10:00");
    EXPECT_EQ(TimeOf(kMorningFall, "4"), "06:00");    // arccos 0.5 = 60, a third of the fall
    EXPECT_EQ(TimeOf(kMorningFall, "4.7"), "05:04");  // arccos 0.85 = 31.79, 4 h + 63.58 min
    EXPECT_EQ(TimeOf(kMorningRise, "3"), "07:00");
    EXPECT_EQ(TimeOf(kMorningRise, "1"), "04:00");
    EXPECT_EQ(TimeOf(kMorningRise, "4.7"), "08:56");  // 10 h less 63.58 min
}

// The arccosine of 0, 0.5 and -0.5 in degrees comes out a hair above 90, 60 and 120, so with low
// water first the time of these heights is a hair before the whole hour; it shows as the hour.
TEST(Tides, ATimeAHairBeforeTheHourShowsTheHour) {
    EXPECT_EQ(TimeOf(kMorningRise, "2"), "06:00");
    EXPECT_EQ(TimeOf(kMorningRise, "4"), "08:00");
}

// High water 22:00 at 5.0, low water 04:00 at 1.0 is a six-hour fall through midnight.
const TideInput kNightFall = Tide({"5.0", "22", "0"}, {"1.0", "4", "0"});
// Low water 23:30 at 0.4, high water 05:30 at 4.4.
const TideInput kNightRise = Tide({"4.4", "5", "30"}, {"0.4", "23", "30"});

TEST(Tides, ATideAcrossMidnightIsOneInterval) {
    EXPECT_EQ(HeightAt(kNightFall, "22"), "05.0");
    EXPECT_EQ(HeightAt(kNightFall, "23"), "04.7");
    EXPECT_EQ(HeightAt(kNightFall, "1"), "03.0");
    EXPECT_EQ(HeightAt(kNightFall, "3"), "01.3");
    EXPECT_EQ(HeightAt(kNightFall, "4"), "01.0");
    EXPECT_EQ(HeightAt(kNightFall, "25"), "03.0");  // the next day's 01:00 written on from the day before
    EXPECT_EQ(HeightAt(kNightRise, "2", "30"), "02.4");
    EXPECT_EQ(HeightAt(kNightRise, "0", "30"), "00.7");  // an hour after low water: 2.4 + 2 cos 150

    EXPECT_EQ(TimeOf(kNightFall, "5"), "22:00");
    EXPECT_EQ(TimeOf(kNightFall, "3"), "01:00");
    EXPECT_EQ(TimeOf(kNightFall, "4"), "00:00");  // 24:00 is the next day's midnight
    EXPECT_EQ(TimeOf(kNightFall, "2"), "02:00");
    EXPECT_EQ(TimeOf(kNightFall, "1"), "04:00");
    EXPECT_EQ(TimeOf(kNightRise, "3.4"), "03:30");
}

// Two waters less than half a day apart on the clock are one day's tide; more, a tide across
// midnight. A height of 2.0 lies two thirds of the way from high to low water.
TEST(Tides, HalfADayApartDecidesWhetherATideRunsAcrossMidnight) {
    EXPECT_EQ(TimeOf(Tide({"5", "23", "0"}, {"1", "11", "1"}), "2"), "15:01");  // low water 11 h 59 min before
    EXPECT_EQ(TimeOf(Tide({"5", "23", "0"}, {"1", "10", "59"}), "2"), "06:59");  // low water at 10:59 next day
}

TEST(Tides, MinutesThatRoundToSixtyCarryIntoTheHour) {
    // Low water at 06:59.99 and at 23:59.8 of the next day's tide.
    EXPECT_EQ(TimeOf(Tide({"3", "1", "0"}, {"1", "6", "59.99"}), "1"), "07:00");
    EXPECT_EQ(TimeOf(Tide({"3", "1", "0"}, {"1", "6", "59.4"}), "1"), "06:59");
    EXPECT_EQ(TimeOf(Tide({"3", "18", "0"}, {"1", "23", "59.8"}), "1"), "00:00");
}

TEST(Tides, EqualTimesEqualHeightsAndHeightsOutsideTheRangeAreTrapped) {
    struct Case {
        const char* name;
        TideInput tide;
        TideQuestion question;
        const char* height;
    };
    const Case cases[] = {
        {"equal times, height", Tide({"5", "4", "0"}, {"1", "4", "0"}), TideQuestion::Height, ""},
        {"equal times, time", Tide({"5", "4", "0"}, {"1", "4", "0"}), TideQuestion::Time, "3"},
        {"equal heights, time", Tide({"2.5", "4", "0"}, {"2.5", "10", "0"}), TideQuestion::Time, "2.5"},
        {"above high water", kMorningFall, TideQuestion::Time, "5.5"},
        {"below low water", kMorningFall, TideQuestion::Time, "0.5"},
        {"below low water, across midnight", kNightFall, TideQuestion::Time, "-1"},
        {"empty screen, height", TideInput{}, TideQuestion::Height, ""},
        {"empty screen, time", TideInput{}, TideQuestion::Time, ""},
    };
    for (const Case& c : cases) {
        TideInput in = c.tide;
        in.question = c.question;
        in.height = c.height;
        in.hours = "7";
        const kw::FieldWrites out = ComputeTide(in);
        EXPECT_EQ(out.ending, kw::FieldWrites::Ending::Trapped) << c.name;
        EXPECT_TRUE(out.writes.empty()) << c.name;
    }
}

// Any text in any field either gives digits or ends in the trap; never "nan", "inf" or a crash.
TEST(Tides, HostileTextsInEveryFieldNeverShowANonNumber) {
    const std::vector<std::string>& hostile = kwtest::HostileTexts();
    std::string TideInput::*fields[] = {&TideInput::highHeight, &TideInput::highHours, &TideInput::highMinutes,
                                        &TideInput::lowHeight,  &TideInput::lowHours,  &TideInput::lowMinutes,
                                        &TideInput::height,     &TideInput::hours,     &TideInput::minutes};
    for (TideQuestion question : {TideQuestion::Height, TideQuestion::Time}) {
        for (auto field : fields) {
            for (const std::string& text : hostile) {
                TideInput in = kMorningFall;
                in.question = question;
                in.height = "3";
                in.hours = "7";
                in.*field = text;
                const kw::FieldWrites out = ComputeTide(in);
                EXPECT_NE(out.ending, kw::FieldWrites::Ending::Failed) << out.reason;
                for (const kw::FieldWrites::Write& w : out.writes) {
                    EXPECT_TRUE(!w.text.empty() && std::all_of(w.text.begin(), w.text.end(), [](char ch) {
                        return std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '.';
                    })) << w.control << " = " << w.text.substr(0, 20) << " from " << text.substr(0, 12);
                }
            }
        }
    }
}

}  // namespace
