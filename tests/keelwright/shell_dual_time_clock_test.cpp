#include "keelwright/shell/dual_time_clock.h"

#include <gtest/gtest.h>

#include "common/core/format.h"

#include "common/core/dates.h"
#include "common/core/errors.h"

namespace {

using keelwright::ClockFields;

TEST(DualTimeClockFields, LoadFromSettings) {
    struct Case {
        kw::ZoneSettings settings;
        const char* zone;
        const char* minutes;
        const char* seconds;
        bool fast;
    };
    const Case cases[] = {
        {{5.0f, -0.025f}, "05.0", "01", "30", false},  // saved slow 1 min 30 s
        {{-3.5f, 30.0f / 3600.0f}, "-03.5", "00", "30", true},
        {{0.0f, 0.0f}, "00.0", "00", "00", true},
        {{12.0f, 1.0f}, "12.0", "60", "00", true},
        {{0.0f, -0.5f}, "00.0", "30", "00", false},
        {{9.5f, 0.0083333f}, "09.5", "00", "30", true},  // 29.99988 s rounds to 30
        {{0.0f, 17.0f / 60.0f}, "00.0", "17", "00", true},  // the float is 16.99999 min: not 16 and 60
    };
    for (const Case& c : cases) {
        const ClockFields f = keelwright::FieldsFromSettings(c.settings);
        EXPECT_EQ(f.zonetd, c.zone);
        EXPECT_EQ(f.inputcemin, c.minutes) << c.settings.clockError;
        EXPECT_EQ(f.inputcesec, c.seconds) << c.settings.clockError;
        EXPECT_EQ(f.fast, c.fast);
    }
}

TEST(DualTimeClockFields, ASavedErrorLoadsBackAsTyped) {
    for (int minutes = 0; minutes < 120; ++minutes) {
        for (int seconds = 0; seconds < 60; ++seconds) {
            for (bool fast : {true, false}) {
                ClockFields typed;
                typed.zonetd = "05.0";
                typed.inputcemin = kw::FormatPattern(minutes, "00");
                typed.inputcesec = kw::FormatPattern(seconds, "00");
                typed.fast = fast;
                const ClockFields loaded = keelwright::FieldsFromSettings(keelwright::SettingsFromFields(typed));
                ASSERT_EQ(loaded.inputcemin, typed.inputcemin) << minutes << ":" << seconds;
                ASSERT_EQ(loaded.inputcesec, typed.inputcesec) << minutes << ":" << seconds;
                ASSERT_EQ(loaded.fast, fast || (minutes == 0 && seconds == 0));
            }
        }
    }
}

TEST(DualTimeClockFields, TooLargeAnErrorStillGivesTheZone) {
    ClockFields partial;
    EXPECT_THROW(keelwright::FieldsFromSettings({5.0f, 1e6f}, &partial), kw::ComputationError);
    EXPECT_EQ(partial.zonetd, "05.0");
    EXPECT_TRUE(partial.inputcemin.empty());
}

TEST(DualTimeClockFields, SaveRoundsMinutesAndSecondsAndSignsTheError) {
    struct Case {
        ClockFields fields;
        float zone;
        float error;
    };
    const Case cases[] = {
        {{"5", "1", "30", false}, 5.0f, -0.025f},
        {{"-3.5", "0", "", true}, -3.5f, 0.0f},           // empty seconds count as 0
        {{"05.0", "0", "30.5", true}, 5.0f, static_cast<float>(30 / 3600.0)},  // halves to even
        {{"", "0", "31.5", true}, 0.0f, static_cast<float>(32 / 3600.0)},
        {{"4.25 hours", "2x", "0", true}, 4.25f, static_cast<float>(2 / 60.0)},
    };
    for (const Case& c : cases) {
        const kw::ZoneSettings s = keelwright::SettingsFromFields(c.fields);
        EXPECT_EQ(s.zoneDescription, c.zone) << c.fields.zonetd;
        EXPECT_EQ(s.clockError, c.error) << c.fields.inputcesec;
    }
    EXPECT_THROW(keelwright::SettingsFromFields({"0", "40000", "0", true}), kw::ComputationError);
}

TEST(DualTimeClockDisplays, ZoneAndUtFromTheFieldsAsTheyStand) {
    const double clock = kw::DateSerial(2026, 12, 31) + kw::TimeSerial(21, 0, 0);
    const auto d = keelwright::DisplaysFromFields(clock, {"05.0", "00", "30", true});
    EXPECT_EQ(d.displaydate, "Thursday,December 31,2026");
    EXPECT_EQ(d.displaytime, "08:59:30 pm");
    EXPECT_EQ(d.displaygmd, "Friday,January 1,2027");
    EXPECT_EQ(d.displaygmt, "01:59:30");
    // Slow, with an empty seconds field: the zone time is ahead of the clock by the minutes only.
    const auto slow = keelwright::DisplaysFromFields(clock, {"-3.5", "2", "", false});
    EXPECT_EQ(slow.displaytime, "09:02:00 pm");
    EXPECT_EQ(slow.displaygmt, "17:32:00");
    EXPECT_THROW(keelwright::DisplaysFromFields(clock, {"1e300", "0", "0", true}), kw::ComputationError);
}

}  // namespace
