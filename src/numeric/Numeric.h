#pragma once
// Numeric rules shared by every part of Torqa: the literal pi, half-to-even
// rounding, the decimal logarithm, rounding to significant digits, reading
// numbers and flags from text, and checked arithmetic for the calculation.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torqa {

// Pi and 2 pi as the literals every calculation uses (not the full-precision values).
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;

// Rounds to a whole number, a value exactly halfway going to the even neighbour.
double RoundHalfEven(double x);

// Rounds to the given number of decimal places (negative: tens, hundreds, ...), halves to even.
double RoundDecimals(double x, int decimals);

// Decimal logarithm computed as ln(x) / ln(10), so results match the stored figures exactly.
double Log10(double x);

// Rounds to `digits` significant digits. On return `digits` holds the number of
// decimal places the value was rounded to (negative for tens, hundreds, ...); it
// is left unchanged when the value is 0.
double RoundSignificant(double value, std::int16_t& digits);

// Convenience form that keeps the caller's digit count.
double RoundSignificantValue(double value, int digits);

// Reads the leading decimal number of a text: blanks, sign, digits, ".", exponent.
// A text that does not begin with a number reads as 0. Always "." as separator.
double LeadingNumber(std::string_view text);

// True when the whole text (blanks around it allowed) is one decimal number.
bool IsWholeNumberText(std::string_view text);

// Parses a text that must be one decimal number as a whole; nothing when it is not.
std::optional<double> ParseWholeNumber(std::string_view text);

// A stored truth value: a number (0 off, any other value on) or the words
// true / false in any letter case; any other text is off.
bool ReadFlag(std::string_view text);

// Formats a double the way files and series store it: "." separator, up to 15
// significant digits, no trailing zeros, no digit grouping.
std::string FormatPlainNumber(double value);

// A number as printf writes it in the "C" locale, whatever the C library's
// locale is (printf itself writes "7,5" in a decimal-comma locale): `format`
// 'g' for "%.*g", 'G' for "%.*G", 'f' for "%.*f", 'e' for "%.*e". "0" for a
// number that is not finite or whose text would be too long.
std::string FormatNumberC(double value, char format, int precision);

// Checked arithmetic for the calculation chain: each raises CalculationError
// instead of giving an infinity or NaN.
double CheckedDivide(double numerator, double denominator);
double CheckedSqrt(double x);
double CheckedLog(double x);
double CheckedLog10(double x);
double CheckedPow(double base, double exponent);
// Converts to a 16-bit integer with half-to-even rounding; overflow raises error 6.
std::int16_t CheckedToInt16(double x);
// Checks a finished value: a non-finite result raises the overflow error.
double CheckedFinite(double x);

}  // namespace torqa
