// Any text in any field of the sailing screens: each command either completes or is trapped, and no
// field is ever given "nan", "inf" or a number that no computation made.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "common/core/dates.h"
#include "common/core/forbidden_words.h"
#include "keelwright/sailings/current_sailing.h"
#include "keelwright/sailings/dead_reckoning.h"
#include "keelwright/sailings/great_circle.h"
#include "keelwright/sailings/mercator_sailing.h"
#include "support/hostile_texts.h"

namespace {

using kwtest::HostileTexts;

// A written text looks like a number, a date or a time that a computation made: no forbidden word,
// no letters at all, and not the 32-bit overflow's magnitude with either sign.
void ExpectSound(const kw::FieldWrites& w, const std::string& context) {
    EXPECT_NE(w.ending, kw::FieldWrites::Ending::Failed) << context << ": " << w.reason;
    for (const auto& write : w.writes) {
        EXPECT_FALSE(kw::ShowsForbiddenWord(write.text)) << context << " " << write.control << "=" << write.text;
        EXPECT_TRUE(std::none_of(write.text.begin(), write.text.end(),
                                 [](unsigned char c) { return std::isalpha(c) != 0; }))
            << context << " " << write.control << "=" << write.text;
        EXPECT_EQ(write.text.find("2147483648"), std::string::npos) << context << " " << write.control;
    }
}

// Puts each hostile text into each field of a sound base case in turn.
template <typename Fields>
void EachFieldEachText(Fields base, const std::vector<std::string Fields::*>& fields,
                       const std::function<kw::FieldWrites(const Fields&)>& command, const char* name) {
    ASSERT_TRUE(command(base).completed()) << name;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (const std::string& text : HostileTexts()) {
            Fields f = base;
            f.*fields[i] = text;
            ExpectSound(command(f), std::string(name) + " field " + std::to_string(i) + " '" + text.substr(0, 20) + "'");
        }
    }
}

const std::vector<std::string keelwright::PassageFields::*> kPassageTexts = {
    &keelwright::PassageFields::inputlatsd, &keelwright::PassageFields::inputlatsm,
    &keelwright::PassageFields::inputlonsd, &keelwright::PassageFields::inputlonsm,
    &keelwright::PassageFields::inputlatdd, &keelwright::PassageFields::inputlatdm,
    &keelwright::PassageFields::inputlondd, &keelwright::PassageFields::inputlondm};

const keelwright::PassageFields kBase{"35", "40", false, "139", "45", true, "37", "48", false, "122", "27", false};

TEST(SailingsHostileInput, Mercator) {
    EachFieldEachText<keelwright::PassageFields>(kBase, kPassageTexts, keelwright::MercatorCourseAndDistance,
                                                 "course and distance");
    EachFieldEachText<keelwright::ElapsedTimeFields>(
        {"4459.3", "12"}, {&keelwright::ElapsedTimeFields::answerdis, &keelwright::ElapsedTimeFields::inputspeed},
        keelwright::MercatorElapsedTime, "elapsed time");
    using E = keelwright::EtaFields;
    EachFieldEachText<E>({"12-31-2026", "23:00:00", "0371", "36", "30"},
                         {&E::sdate, &E::stime, &E::answerhour, &E::answerminute, &E::answersecond},
                         keelwright::MercatorEta, "ETA");
}

TEST(SailingsHostileInput, DeadReckoning) {
    using F = keelwright::DeadReckoningFields;
    const std::vector<std::string F::*> texts = {&F::inputlatsd, &F::inputlatsm, &F::inputlonsd, &F::inputlonsm,
                                                  &F::inputcourse, &F::inputspeed, &F::inputdmg,  &F::sdate,
                                                  &F::stime,      &F::drdate,     &F::drtime};
    for (const auto mode : {keelwright::DeadReckoningMode::SpeedAndTime, keelwright::DeadReckoningMode::InputDistance}) {
        F base;
        base.mode = mode;
        base.inputlatsd = "40";
        base.inputlatsm = "30";
        base.inputlonsd = "70";
        base.inputlonsm = "15";
        base.inputcourse = "045";
        base.inputspeed = "6";
        base.inputdmg = "250";
        base.sdate = "06-15-2026";
        base.stime = "08:00:00";
        base.drdate = "06-16-2026";
        base.drtime = "08:00:00";
        EachFieldEachText<F>(base, texts, [](const F& f) { return keelwright::DeadReckoningPosition(f).writes; },
                             "dead reckoning");
        EachFieldEachText<F>(
            base, texts,
            [](const F& f) {
                return keelwright::VoyageTick(f, kw::DateSerial(2026, 6, 15) + kw::TimeSerial(9, 0, 0), 0.0f).writes;
            },
            "voyage tick");
    }
    for (const float error : {0.0f, 1e30f, -1e30f, 3e38f}) {
        ExpectSound(keelwright::StartVoyageNow(kw::DateSerial(2026, 6, 15), {0.0f, error}).writes, "start");
    }
}

TEST(SailingsHostileInput, GreatCircle) {
    EachFieldEachText<keelwright::PassageFields>(
        kBase, kPassageTexts, [](const keelwright::PassageFields& p) { return keelwright::GreatCircleRoute(p).writes; },
        "route");
    using I = keelwright::IntermediateLatitudeFields;
    EachFieldEachText<I>({kBase, "170", "0", false}, {&I::inputlondi, &I::inputlonmi},
                         [](const I& f) { return keelwright::GreatCircleIntermediateLatitude(f).writes; },
                         "intermediate latitude");
    using C = keelwright::CompositeFields;
    EachFieldEachText<C>({kBase, "054.4", "45", false}, {&C::answercoursei, &C::inputll},
                         [](const C& f) { return keelwright::CompositeLongitudes(f).writes; }, "composite");
    for (const std::string& text : HostileTexts()) {
        keelwright::PassageFields p = kBase;
        p.inputlatsm = text;
        ExpectSound(keelwright::CompositeLongitudes({p, "054.4", "45", false}).writes, "composite passage");
    }
}

TEST(SailingsHostileInput, Current) {
    using F = keelwright::CurrentFields;
    const std::vector<std::string F::*> texts = {&F::inputdoc, &F::inputsoc, &F::inputstw,
                                                  &F::inputcts, &F::inputsmg, &F::inputcmg};
    for (const auto unknowns : {keelwright::CurrentUnknowns::SmgAndCmg, keelwright::CurrentUnknowns::SmgAndCts,
                                keelwright::CurrentUnknowns::StwAndCts, keelwright::CurrentUnknowns::DriftAndSet}) {
        F base;
        base.unknowns = unknowns;
        base.inputdoc = "2";
        base.inputsoc = "090";
        base.inputstw = "10";
        base.inputcts = "350";
        base.inputsmg = "9.5";
        base.inputcmg = "005";
        EachFieldEachText<F>(base, texts, keelwright::CurrentSailing, "current");
    }
}

}  // namespace
