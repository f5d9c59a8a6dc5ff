// Relative humidity and dew point from psychrometer readings: the saturation pressure against
// published values, the worked readings, saturation, the refusals, and a search that always ends.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/core/errors.h"
#include "keelwright/utilities/humidity.h"
#include "support/hostile_texts.h"

namespace {

using keelwright::ComputeHumidity;
using keelwright::SaturationVapourPressure;

double Fahrenheit(double celsius) { return celsius * 9 / 5 + 32; }

TEST(Humidity, SaturationPressureAtTheIcePointAndTheSteamPoint) {
    EXPECT_NEAR(SaturationVapourPressure(32), 6.1066, 5e-5);
    EXPECT_NEAR(SaturationVapourPressure(212), 1013.246, 5e-4);
}

// Goff-Gratch over water as tabled in the Smithsonian Meteorological Tables (steam point 373.16 K;
// 373.15 K here moves the values by about 0.02 %).
TEST(Humidity, SaturationPressureAgreesWithPublishedTables) {
    const struct {
        double celsius;
        double millibars;
    } table[] = {{-10, 2.8627}, {0, 6.1078}, {10, 12.272}, {20, 23.373}, {30, 42.430}, {40, 73.777}};
    for (const auto& row : table) {
        EXPECT_NEAR(SaturationVapourPressure(Fahrenheit(row.celsius)), row.millibars, 5e-4 * row.millibars)
            << row.celsius << " C";
    }
}

TEST(Humidity, SaturationPressureFailsAtAndBelowAbsoluteZero) {
    EXPECT_THROW(SaturationVapourPressure(-459.67), kw::ComputationError);
    EXPECT_THROW(SaturationVapourPressure(-500), kw::ComputationError);
    EXPECT_THROW(SaturationVapourPressure(-1e308), kw::ComputationError);
}

struct Shown {
    std::string humidity;
    std::string dewPoint;
};

Shown Compute(const std::string& dry, const std::string& wet) {
    const kw::FieldWrites out = ComputeHumidity({dry, wet});
    EXPECT_TRUE(out.completed()) << dry << "/" << wet << ": " << out.reason;
    if (out.writes.size() != 2 || out.writes[0].control != "outputrh" || out.writes[1].control != "outputdp") {
        return {"(not written)", "(not written)"};
    }
    return {out.writes[0].text, out.writes[1].text};
}

// The worked reading and readings of a published psychrometric table at sea-level pressure
// (30/25 C: 67 %, dew point 23 C; 10/8 C: 76 %, dew point 6 C).
TEST(Humidity, ReadingsGiveTheTabledHumidityAndDewPoint) {
    const struct {
        const char* dry;
        const char* wet;
        const char* humidity;
        const char* dewPoint;
    } cases[] = {
        {"20", "15", "58", "11"},
        {"30", "25", "67", "23"},
        {"10", "8", "76", "06"},
        {"-5", "-6", "77", "-09"},  // below freezing the pattern keeps the sign: -8.9 C
    };
    for (const auto& c : cases) {
        const Shown s = Compute(c.dry, c.wet);
        EXPECT_EQ(s.humidity, c.humidity) << c.dry << "/" << c.wet;
        EXPECT_EQ(s.dewPoint, c.dewPoint) << c.dry << "/" << c.wet;
    }
}

// Equal bulbs: saturated air. The search stops at the dry bulb and takes half a degree F below it,
// 0.28 C, which the whole degrees of the display do not show.
TEST(Humidity, EqualBulbsAreSaturatedAndTheDewPointShowsAsTheDryBulb) {
    const struct {
        const char* bulbs;
        const char* dewPoint;
    } cases[] = {{"-5", "-05"}, {"10", "10"}, {"20", "20"}, {"30", "30"}, {"37", "37"}};
    for (const auto& c : cases) {
        const Shown s = Compute(c.bulbs, c.bulbs);
        EXPECT_EQ(s.humidity, "100") << c.bulbs;
        EXPECT_EQ(s.dewPoint, c.dewPoint) << c.bulbs;
    }
}

TEST(Humidity, AWetBulbAboveTheDryOrADryBulbAbove100FIsRefused) {
    EXPECT_TRUE(ComputeHumidity({"37.5", "30"}).completed());
    EXPECT_TRUE(ComputeHumidity({"37.7", "37.7"}).completed());  // 99.86 F
    const keelwright::HumidityInput refused[] = {
        {"37.8", "30"},  // 100.04 F
        {"38", "30"},
        {"20", "20.1"},
        {"1e308", "0"},
    };
    for (const keelwright::HumidityInput& in : refused) {
        const kw::FieldWrites out = ComputeHumidity(in);
        EXPECT_EQ(out.ending, kw::FieldWrites::Ending::Trapped) << in.dryBulb << "/" << in.wetBulb;
        EXPECT_TRUE(out.writes.empty());
    }
}

// A wet bulb far below the dry leaves no vapour pressure: no temperature saturates, and the command
// fails instead of searching down to absolute zero.
TEST(Humidity, NoVapourPressureLeavesNoDewPoint) {
    for (const keelwright::HumidityInput& in : {keelwright::HumidityInput{"37", "10"}, {"37", "-40"}, {"20", "-273"}}) {
        const kw::FieldWrites out = ComputeHumidity(in);
        EXPECT_EQ(out.ending, kw::FieldWrites::Ending::Trapped) << in.dryBulb << "/" << in.wetBulb;
        EXPECT_TRUE(out.writes.empty());
    }
}

bool IsShownNumber(const std::string& text) {
    if (text.empty()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && i == 0))) return false;
    }
    return true;
}

// Every reading ends, with digits or with the trap: absolute zero and beyond, the largest numbers,
// texts that are no number, a sweep across the whole range of a thermometer and far beyond.
TEST(Humidity, AnyReadingEndsWithDigitsOrTheTrap) {
    std::vector<std::string> hostile = kwtest::HostileTexts();
    hostile.insert(hostile.end(), {"-273.15", "-273.16", "-459.67"});
    for (const std::string& dry : hostile) {
        for (const std::string& wet : hostile) {
            const kw::FieldWrites out = ComputeHumidity({dry, wet});
            EXPECT_NE(out.ending, kw::FieldWrites::Ending::Failed) << out.reason;
            for (const kw::FieldWrites::Write& w : out.writes) EXPECT_TRUE(IsShownNumber(w.text)) << w.text;
        }
    }
    int computed = 0;
    for (double dry = -280; dry <= 40; dry += 3.7) {
        for (double wet = dry; wet >= dry - 320; wet -= 6.1) {
            const kw::FieldWrites out = ComputeHumidity({std::to_string(dry), std::to_string(wet)});
            EXPECT_NE(out.ending, kw::FieldWrites::Ending::Failed) << out.reason;
            for (const kw::FieldWrites::Write& w : out.writes) EXPECT_TRUE(IsShownNumber(w.text)) << w.text;
            computed += out.completed();
        }
    }
    EXPECT_GT(computed, 0);
}

}  // namespace
