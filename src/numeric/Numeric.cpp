/*
 * Rounding goes through std::nearbyint under the default round-to-nearest-even mode. One text
 * scanner serves LeadingNumber, ParseWholeNumber, IsWholeNumberText and ReadFlag. Formatting uses
 * std::to_chars, so the C library's locale never applies. The checked functions throw
 * CalculationError with its standard description through Fail.
 */
#include "numeric/Numeric.h"

#include "numeric/CalculationError.h"

#include <cctype>
#include <charconv>
#include <system_error>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace torqa {

double RoundHalfEven(double x) {
    // nearbyint honours the current rounding mode, which is round-to-nearest-even by default.
    return std::nearbyint(x);
}

double RoundDecimals(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    if (decimals >= 0) {
        const double p = std::pow(10.0, decimals);
        const double scaled = x * p;
        // Scaling can overflow, e.g. 1e300 with 10 decimals gives infinity; the value is then
        // returned unrounded.
        if (!std::isfinite(scaled)) return x;
        return std::nearbyint(scaled) / p;
    }
    const double p = std::pow(10.0, decimals);  // e.g. 10^-3 = 0.001
    return std::nearbyint(x * p) / p;
}

double Log10(double x) {
    const double ln10 = std::log(10.0);
    return std::log(x) / ln10;
}

double RoundSignificant(double value, std::int16_t& digits) {
    if (value == 0.0 || !std::isfinite(value)) return value;
    const double c = Log10(std::fabs(value));
    // e is the number of decimal places that keeps `digits` significant digits. Example: 1234.5
    // with digits 3 gives floor(log10) 3, e = 3 - 3 - 1 = -1, so nearbyint(123.45) = 123 times 10
    // gives 1230, and digits becomes -1. Zero and non-finite values returned earlier, leaving
    // digits as it was.
    const int e = static_cast<int>(digits) - static_cast<int>(std::floor(c)) - 1;
    digits = static_cast<std::int16_t>(e);
    if (e >= 0) return RoundDecimals(value, e);
    const double p = std::pow(10.0, e);
    return std::nearbyint(value * p) / p;
}

double RoundSignificantValue(double value, int digits) {
    auto d = static_cast<std::int16_t>(digits);
    return RoundSignificant(value, d);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Scans a decimal number at text[pos]; returns the number of characters used (0 when none).
std::size_t ScanNumber(std::string_view text, std::size_t pos, double& out) {
    std::size_t i = pos;
    std::string buf;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) buf += text[i++];
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        buf += text[i++];
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        buf += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            buf += text[i++];
            ++digits;
        }
    }
    // A sign or a lone "." without digits is no number, so LeadingNumber gives 0 and
    // ParseWholeNumber nothing.
    if (digits == 0) return 0;
    // 'd' and 'D' mark an exponent like 'e' and are written as 'e' for from_chars; an exponent
    // letter without digits stays unread, so "12e" uses two characters and reads 12.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
        std::size_t expDigits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            exp += text[j++];
            ++expDigits;
        }
        if (expDigits > 0) {
            buf += exp;
            i = j;
        }
    }
    // from_chars reads "." whatever the C library's locale says (strtod would follow it).
    const char* first = buf.data();
    const char* last = buf.data() + buf.size();
    if (*first == '+') ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    // An out-of-range text such as "1e999" reads as 0, yet its characters still count as used, so
    // ParseWholeNumber accepts it as 0.
    out = (result.ec == std::errc() && std::isfinite(value)) ? value : 0.0;
    return i - pos;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    double v = 0.0;
    if (ScanNumber(text, i, v) == 0) return 0.0;
    return v;
}

std::optional<double> ParseWholeNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    double v = 0.0;
    const std::size_t used = ScanNumber(text, i, v);
    if (used == 0) return std::nullopt;
    std::size_t j = i + used;
    while (j < text.size() && IsBlank(text[j])) ++j;
    if (j != text.size()) return std::nullopt;
    return v;
}

bool IsWholeNumberText(std::string_view text) { return ParseWholeNumber(text).has_value(); }

bool ReadFlag(std::string_view text) {
    // Numbers are tried first, so " 0.0 " is off and "2" on; only then is the trimmed, lower-cased
    // text compared with "true", so "FALSE" and "yes" are both off.
    if (auto n = ParseWholeNumber(text)) return *n != 0.0;
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    std::string lower;
    for (std::size_t i = b; i < e; ++i) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return lower == "true";
}

std::string FormatNumberC(double value, char format, int precision) {
    if (!std::isfinite(value)) return "0";
    std::chars_format f = std::chars_format::general;
    if (format == 'f') f = std::chars_format::fixed;
    if (format == 'e') f = std::chars_format::scientific;
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, f, precision);
    if (r.ec != std::errc()) return "0";
    std::string s(buf, r.ptr);
    if (format == 'G')
        for (char& c : s)
            if (c == 'e') c = 'E';
    return s;
}

std::string FormatPlainNumber(double value) {
    if (!std::isfinite(value)) return "0";
    // Zero is answered here so that -0.0 prints as "0" rather than "-0".
    if (value == 0.0) return "0";
    // %g may give an exponent form; that is still a valid leading number for every reader.
    return FormatNumberC(value, 'g', 15);
}

[[noreturn]] static void Fail(int number) { throw CalculationError(number); }

double CheckedDivide(double numerator, double denominator) {
    // Tested before dividing so 0/0 raises 11 rather than giving NaN; a quotient that overflows,
    // like 1e308 / 1e-10, raises 6.
    if (denominator == 0.0) Fail(CalculationError::kDivisionByZero);
    return CheckedFinite(numerator / denominator);
}

double CheckedSqrt(double x) {
    // Written as !(x >= 0) so a NaN argument also raises error 5.
    if (!(x >= 0.0)) Fail(CalculationError::kInvalidArgument);
    return std::sqrt(x);
}

double CheckedLog(double x) {
    if (!(x > 0.0)) Fail(CalculationError::kInvalidArgument);
    return std::log(x);
}

double CheckedLog10(double x) {
    if (!(x > 0.0)) Fail(CalculationError::kInvalidArgument);
    return Log10(x);
}

double CheckedPow(double base, double exponent) {
    // E.g. CheckedPow(-8, 1.0 / 3) raises 5, while CheckedPow(-8, 3) gives -512.
    if (base < 0.0 && exponent != std::floor(exponent))
        Fail(CalculationError::kInvalidArgument);
    if (base == 0.0 && exponent < 0.0) Fail(CalculationError::kDivisionByZero);
    return CheckedFinite(std::pow(base, exponent));
}

std::int16_t CheckedToInt16(double x) {
    if (!std::isfinite(x)) Fail(CalculationError::kOverflow);
    const double r = std::nearbyint(x);
    // Rounding comes before the range test: 32767.4 gives 32767, but 32767.5 rounds to the even
    // 32768 and raises 6.
    if (r < -32768.0 || r > 32767.0) Fail(CalculationError::kOverflow);
    return static_cast<std::int16_t>(r);
}

double CheckedFinite(double x) {
    if (!std::isfinite(x)) Fail(CalculationError::kOverflow);
    return x;
}

}  // namespace torqa
