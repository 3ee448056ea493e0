#pragma once
// Descriptions of the errors the calculation raises. They come from the
// language file in use through the text source, so an error reads in the
// user's language; a field of the drive item is named as the engineer sees it,
// by its caption in the drive data sheet.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace torqa {

// Keys of the descriptions in section "msg" of the language files.
namespace error_text {
inline constexpr int kDivisionByZero = 74001;
inline constexpr int kInvalidArgument = 74002;
inline constexpr int kOverflow = 74003;
inline constexpr int kNoValue = 74004;           // %1 the field
inline constexpr int kTypeMismatch = 74005;      // %1 the field
inline constexpr int kNoCurrentItem = 74006;
inline constexpr int kNotAChoice = 74007;        // %1 the field, %2 its value
inline constexpr int kNotANumber = 74008;        // %1 the field, %2 its text
inline constexpr int kUnsupportedEdge = 74009;   // %1 the belt standard, %2 the edge type
inline constexpr int kNoBeltData = 74010;        // %1 the family and edge code, %2 the profile
inline constexpr int kStandardBeltLengthsUndefined = 74011;
inline constexpr int kCommercialBeltLengthsUndefined = 74012;
inline constexpr int kStandardPulleyDiametersUndefined = 74013;
inline constexpr int kCommercialPulleyDiametersUndefined = 74014;
// The selection fields, which the drive data sheet does not show, are named by
// the texts 74237 to 74246 (74200 + the field's position).
}  // namespace error_text

// `text` with "%1" to "%9" replaced by the arguments in one pass (an argument
// that holds "%2" stays as it is); a placeholder without argument stays.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& arguments);

// Text `key` of section "msg" with its placeholders filled.
std::string ErrorText(int key, std::initializer_list<std::string> arguments = {});

// The caption of the drive item field stored in `column`: for the fields of the
// drive data sheet the caption of its frame, " - " and the caption of its label
// ("Driver - Load Character"), without access-key marks; for the selection
// fields their name. An unknown column is named as it is.
std::string FieldCaption(std::string_view column);

// Raises CalculationError(number) described by ErrorText(key, arguments).
[[noreturn]] void RaiseError(int number, int key, std::initializer_list<std::string> arguments = {});

// Describes the errors that carry only their number (division by zero, invalid
// argument, overflow, no current row) through the text source; installed as the
// numeric checks' describer while a text source is installed.
std::string DescribeStandardError(int number);

}  // namespace torqa
