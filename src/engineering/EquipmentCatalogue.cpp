/*
 * Stores each application's load classes as one digit per machine type. The lookups turn the
 * 1-based application and type numbers into 0-based indexes. A number outside the catalogue gives
 * an empty string or 0 instead of raising. The type count is simply the length of the digit
 * string.
 */
#include "engineering/EquipmentCatalogue.h"

#include <array>

namespace torqa {
namespace {

// One digit string per application, in catalogue order (396 types in all).
constexpr std::array<std::string_view, kEquipmentApplicationCount> kLoadClassDigits = {
    "1221222111112322221112232221222444444444433222212121223121224",
    "23222323322242",
    "223213222223",
    "444222444222233",
    "2233344222222222",
    "321222123312332223332233321212121232121",
    "232424223223222",
    "2132233221",
    "1321111233224332222311",
    "3222233342323",
    "222444333333443222233234442224344",
    "223222",
    "22322222333223223423222343",
    "222122222222122212222222",
    "121212112",
    "3211122212222",
    "3233323221233444443432322232322",
    "1212212222324",
    "1221222331222",
    "22232222333",
};

}  // namespace

std::string_view EquipmentLoadClassDigits(int application) {
    if (application < 1 || application > kEquipmentApplicationCount) return {};
    return kLoadClassDigits[static_cast<std::size_t>(application - 1)];
}

int EquipmentTypeCount(int application) {
    return static_cast<int>(EquipmentLoadClassDigits(application).size());
}

int EquipmentLoadClass(int application, int type) {
    const std::string_view digits = EquipmentLoadClassDigits(application);
    // The type is checked against the length of the digit string. An application outside 1..20
    // therefore yields an empty string, which gives 0 for any type. Subtracting '0' turns the
    // stored character into its class number 1 to 4.
    if (type < 1 || type > static_cast<int>(digits.size())) return 0;
    return digits[static_cast<std::size_t>(type - 1)] - '0';
}

std::string EquipmentTypeSection(int application) {
    // No range check is made here, so 7 gives "eqp7" and 25 gives "eqp25".
    return "eqp" + std::to_string(application);
}

}  // namespace torqa
