#pragma once
// The values no screen and no console output may show: the words a number's failed conversion
// writes ("nan", "inf", "infinity") and the 32-bit integer's overflow value. The monkey and the
// scripts' "watch texts" look for them on the screens, the fuzz targets and the tests of hostile
// input in what the computations write.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

/// A forbidden word where it stands in a text: as written there, its first byte and its length in
/// bytes of the UTF-8 text.
struct ForbiddenWord {
    std::string word;
    std::size_t at = 0;
    std::size_t size = 0;
};

/// Every forbidden word of `text` (UTF-8), in the order they stand: "nan", "inf" and "infinity" as
/// words in any letter case (a run of letters standing alone, letters of any script counting:
/// "NaN", "-inf", "1.#INF", "inf3" count, "Info" and "banana" do not), and "-2147483648" not joined to
/// further digits ("-21474836480" does not count). Bytes that are not UTF-8 are no letters.
std::vector<ForbiddenWord> ForbiddenWordsAt(std::string_view text);

/// The forbidden words of `text` as ForbiddenWordsAt finds them, each once, in the order found.
std::vector<std::string> ForbiddenWords(std::string_view text);

/// True when `text` holds a forbidden word.
bool ShowsForbiddenWord(std::string_view text);

}  // namespace kw
