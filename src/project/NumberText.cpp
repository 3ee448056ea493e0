/*
 * Reads numbers written with "." into doubles without using the C locale. Scan walks the
 * characters by hand and copies the ones it accepts into a NumberChars buffer in the form
 * std::from_chars takes, then converts them. ParseNumberText requires that only blanks surround
 * the number; LeadingNumberText takes whatever number starts the text.
 */
#include "project/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace torqa::project {

namespace {

// Only space and tab count as blanks, so a line break or other white space ends the number, or
// makes the whole text fail.
bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The characters of a number for the conversion: on the stack for the usual
// short numbers, on the heap for long ones.
class NumberChars {
public:
    void operator+=(char c) {
        // When the 65th character arrives, the 64 characters already held are first copied to
        // large_, so data() always hands out one contiguous run whichever buffer holds it.
        if (size_ < sizeof small_) small_[size_] = c;
        else if (size_ == sizeof small_) large_.assign(small_, sizeof small_), large_ += c;
        else large_ += c;
        ++size_;
    }
    void operator+=(const std::string& s) {
        for (char c : s) *this += c;
    }
    const char* data() const { return size_ <= sizeof small_ ? small_ : large_.data(); }
    std::size_t size() const { return size_; }

private:
    char small_[64];
    std::size_t size_ = 0;
    std::string large_;
};

// Scans a number at `pos`; returns the characters it used (0 when none).
qsizetype Scan(QStringView s, qsizetype pos, ParsedNumber& out) {
    qsizetype i = pos;
    NumberChars buf;
    // A '-' is kept for from_chars, but a '+' is consumed without being copied, because from_chars
    // accepts no plus sign.
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        if (s[i] == QLatin1Char('-')) buf += '-';
        ++i;
    }
    int digits = 0;
    int significantIntDigits = 0;  // integer digits after leading zeros
    while (i < s.size() && IsDigit(s[i])) {
        if (s[i] != QLatin1Char('0') || significantIntDigits > 0) ++significantIntDigits;
        buf += static_cast<char>(s[i].unicode());
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        buf += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            buf += static_cast<char>(s[i].unicode());
            ++i;
            ++digits;
        }
    }
    // A sign or a '.' without any digit is not a number, so "-." or "+" scans nothing.
    if (digits == 0) return 0;
    long long exponent = 0;
    // A D exponent is written as 'e' for the conversion; for example "-7.5D2" becomes "-7.5e2",
    // which is -750.
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d') || s[i] == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) {
            if (s[j] == QLatin1Char('-')) exp += '-';
            ++j;
        }
        int expDigits = 0;
        while (j < s.size() && IsDigit(s[j])) {
            exp += static_cast<char>(s[j].unicode());
            // The exponent stops growing past 100000000, so a long run of exponent digits cannot
            // overflow the integer and still marks the number as far out of range.
            if (exponent < 100000000) exponent = exponent * 10 + (s[j].unicode() - '0');
            ++j;
            ++expDigits;
        }
        if (expDigits > 0) {
            if (exp.size() > 1 && exp[1] == '-') exponent = -exponent;
            buf += exp;
            i = j;
        } else {
            exponent = 0;
        }
    }
    double v = 0;
    const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general);
    out = ParsedNumber{};
    // significantIntDigits + exponent estimates the decimal size: "1e400" gives 1 + 400 > 0, an
    // overflow, while "0.1e-400" gives 0 - 400, read as 0.
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range: too large is an overflow, too small is zero.
        if (significantIntDigits + exponent > 0) out.overflow = true;
    } else if (r.ec == std::errc()) {
        out.value = v;
        if (!std::isfinite(v)) {
            out.value = 0;
            out.overflow = true;
        }
    }
    return i - pos;
}

}  // namespace

std::optional<ParsedNumber> ParseNumberText(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    ParsedNumber n;
    const qsizetype used = Scan(text, i, n);
    if (used == 0) return std::nullopt;
    qsizetype j = i + used;
    while (j < text.size() && IsBlank(text[j])) ++j;
    if (j != text.size()) return std::nullopt;
    return n;
}

double LeadingNumberText(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    ParsedNumber n;
    if (Scan(text, i, n) == 0 || n.overflow) return 0;
    return n.value;
}

}  // namespace torqa::project
