// The values no screen or console output may show, found as words in UTF-8 texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/forbidden_words.h"

namespace {

TEST(ForbiddenWords, WordsOfNoNumberInAnyCaseAndTheLowestInteger) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"12.5", {}},
        {"nan", {"nan"}},
        {"-NaN", {"NaN"}},
        {"1.#INF", {"INF"}},
        {"Infinity", {"Infinity"}},
        {"inf3 and nan(ind) and nan", {"inf", "nan"}},
        {"Info banana nano infer", {}},
        {"lat -2147483648 deg", {"-2147483648"}},
        {"-21474836480", {}},
        {"2147483648", {}},
        // Letters of any script join a word; signs, degrees and bytes that are not UTF-8 do not.
        {"\xce\xa9nan", {}},               // Omega
        {"inf\xc3\xa9", {}},               // e acute
        {"\xe2\x88\x92inf", {"inf"}},      // the minus sign
        {"12\xc2\xb0nan\xe2\x80\xb2", {"nan"}},  // degree and minute signs
        {"\xffnan\xc3", {"nan"}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(kw::ForbiddenWords(text), words) << text;
}

TEST(ForbiddenWords, WhereEachStandsInBytes) {
    const std::vector<kw::ForbiddenWord> found = kw::ForbiddenWordsAt("\xc2\xb0nan -2147483648 Inf");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].word, "nan");
    EXPECT_EQ(found[0].at, 2u);
    EXPECT_EQ(found[1].at, 6u);
    EXPECT_EQ(found[1].size, 11u);
    EXPECT_EQ(found[2].word, "Inf");
    EXPECT_EQ(found[2].at, 18u);
    EXPECT_TRUE(kw::ShowsForbiddenWord("x = -inf"));
    EXPECT_FALSE(kw::ShowsForbiddenWord("information"));
}

}  // namespace
