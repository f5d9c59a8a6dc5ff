#pragma once
// The display forms of numbers: digit patterns, the general number form, the print form.

#include <string>
#include <string_view>

namespace kw {

/// value through a digit pattern such as "000.0", "00", "0000.00" or "0.0": as many integer digits as
/// the pattern has zeros before the point (more when the value needs them), zero-padded, and exactly
/// the pattern's decimals. Rounding is judged on the exact binary value, an exact half away from zero
/// (0.125 with "0.00" shows 0.13; 0.15, held as 0.1499..., shows 0.1 with "0.0"). A negative value
/// keeps its minus sign, even when it rounds to zero ("-0.0"). Each field is formatted on its own, so
/// 59.96 minutes show "60.0" with no carry into the degrees.
/// Throws std::invalid_argument for a pattern that is not zeros with an optional point.
std::string FormatPattern(double value, std::string_view pattern);

/// The general number form: a leading blank instead of a plus sign, no leading zero before the point,
/// no trailing zeros, at most significantDigits significant digits, and exponent form ("1E-05",
/// "-2.5E+07") when the decimal exponent is below -4 or not below significantDigits.
/// 2.5 -> " 2.5", 0.4 -> " .4", 3 -> " 3", -1.3 -> "-1.3".
std::string GeneralNumber(double value, int significantDigits);

/// A 32-bit float in general form (7 significant digits), as a float value is shown or written.
std::string GeneralSingle(float value);

/// A 64-bit float in general form (15 significant digits).
std::string GeneralDouble(double value);

/// The print form of a number: the general form followed by one blank (2000 -> " 2000 ", 7 -> " 7 ").
std::string PrintNumber(double value);

}  // namespace kw
