#pragma once
// The texts that the tests of hostile input put into every field of a computation: empty, signs and
// points alone, numbers at and beyond the ends of the 32-bit float and the double, words for
// non-numbers, other number forms, dates and times out of range, blanks, and texts of 10,000
// characters. Each test adds what its own fields make hostile (a temperature at absolute zero).

#include <string>
#include <vector>

namespace kwtest {

inline const std::vector<std::string>& HostileTexts() {
    static const std::vector<std::string> texts = {
        "", "-", "+", ".", "e5", "1e400", "-1e400", "1e308", "-1e308", "4e307", "1e-320", "NaN", "nan", "inf",
        "-Infinity", "1e38", "3.5e38", "32767.5", "-32768.5", "65536", "0x1F", "12-31-9999", "99:99:99", "00:00:60",
        "1/1/1", "\t 7 \n", "7 knots", "--3", std::string(10000, '9'), "-" + std::string(400, '9'),
        std::string(10000, '1') + "-01-2026", std::string(10000, 'x')};
    return texts;
}

}  // namespace kwtest
