#pragma once
// Numbers in files and fields are written with "." whatever the user's locale.
// These readers do not depend on the C library's locale (a program running in
// a locale with a decimal comma reads "7.5" as 7.5, never as 7).

#include <QString>

#include <optional>

namespace torqa::project {

struct ParsedNumber {
    double value = 0;       // 0 when the number is beyond the double range
    bool overflow = false;  // the number is beyond the double range
};

// The whole text (blanks around it allowed) as one number: sign, digits, ".",
// digits, an exponent "E" or "D" with sign and digits. Nothing when it is not one.
std::optional<ParsedNumber> ParseNumberText(QStringView text);

// The leading number of a text (blanks first); 0 when it does not begin with
// one or the number is beyond the double range.
double LeadingNumberText(QStringView text);

}  // namespace torqa::project
