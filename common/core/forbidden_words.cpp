#include "common/core/forbidden_words.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <locale.h>

namespace kw {
namespace {

// The UTF-8 locale whose character classes are Unicode's, whatever locale the program runs in.
locale_t UnicodeLocale() {
    static const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return unicode;
}

// The code point at `at` and its length in bytes; a byte that does not begin a UTF-8 sequence, or a
// sequence cut short, is one byte of no code point (-1).
std::pair<long, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    long value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return {-1, 1};
    }
    if (at + length > text.size()) return {-1, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {-1, 1};
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    return {value, length};
}

bool IsLetter(long codePoint) {
    if (codePoint < 0) return false;
    if (codePoint < 0x80) return std::isalpha(static_cast<int>(codePoint)) != 0;
    // Without the Unicode classes, every letter beyond ASCII is one: a word joined to one is not
    // counted, as it would not be with them.
    if (UnicodeLocale() == static_cast<locale_t>(nullptr)) return true;
    return ::iswalpha_l(static_cast<wint_t>(codePoint), UnicodeLocale()) != 0;
}

bool IsWordOfNoNumber(std::string_view word) {
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "nan" || lower == "inf" || lower == "infinity";
}

}  // namespace

std::vector<ForbiddenWord> ForbiddenWordsAt(std::string_view text) {
    std::vector<ForbiddenWord> found;
    for (std::size_t i = 0; i < text.size();) {
        auto [codePoint, length] = CodePointAt(text, i);
        if (!IsLetter(codePoint)) {
            i += length;
            continue;
        }
        std::size_t end = i;
        while (end < text.size()) {
            const auto [next, nextLength] = CodePointAt(text, end);
            if (!IsLetter(next)) break;
            end += nextLength;
        }
        const std::string_view word = text.substr(i, end - i);
        if (IsWordOfNoNumber(word)) found.push_back({std::string(word), i, end - i});
        i = end;
    }
    static constexpr std::string_view kLowest = "-2147483648";
    for (std::size_t at = text.find(kLowest); at != std::string_view::npos; at = text.find(kLowest, at + 1)) {
        const std::size_t after = at + kLowest.size();
        if (after < text.size() && text[after] >= '0' && text[after] <= '9') continue;
        found.push_back({std::string(kLowest), at, kLowest.size()});
    }
    std::sort(found.begin(), found.end(), [](const ForbiddenWord& a, const ForbiddenWord& b) { return a.at < b.at; });
    return found;
}

std::vector<std::string> ForbiddenWords(std::string_view text) {
    std::vector<std::string> words;
    for (const ForbiddenWord& w : ForbiddenWordsAt(text)) {
        if (std::find(words.begin(), words.end(), w.word) == words.end()) words.push_back(w.word);
    }
    return words;
}

bool ShowsForbiddenWord(std::string_view text) { return !ForbiddenWordsAt(text).empty(); }

}  // namespace kw
