#pragma once
// The built-in catalogue of AC asynchronous low-voltage electric motors: by
// standards institution (IEC, NEMA), supply frequency (50, 60 Hz), motor type
// (11 types) and number of poles (2, 4, 6, 8) it gives the rated powers in kW,
// the same powers in HP, and the frame of each motor.
//
// The motor sheet keeps the three lists as texts in which every entry is
// followed by "|" ("0.12|0.18|"); numbers are written with "." whatever the
// user's number format. A combination without motors gives "|" for all three.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace torqa {

// Entry counts of the motor sheet's four choice lists.
inline constexpr int kMotorInstitutionCount = 2;  // 0 IEC, 1 NEMA
inline constexpr int kMotorFrequencyCount = 2;    // 0 50 Hz, 1 60 Hz
inline constexpr int kMotorTypeCount = 11;        // positions 0..10 for types 1..11
inline constexpr int kMotorPoleCount = 4;         // 0..3 for 2, 4, 6, 8 poles
inline constexpr int kMotorCatalogueGroupCount = 18;

// The list text of "no motor": one empty entry.
inline constexpr std::string_view kNoMotorList = "|";

// The type codes of the 11 motor types, in list order ("1F_GA" .. "3F_BF").
const std::array<std::string_view, kMotorTypeCount>& MotorTypeCodes();

// The 9-character catalogue code of the chosen list positions (0-based):
// institution "IE"/"NE", frequency "5H"/"6H", then the type code, e.g. IEC,
// 50 Hz, fourth type: "IE5H3F_GF". Empty when a position is outside its list.
std::string MotorCatalogueCode(int institution, int frequency, int type);

// The group (1..18) holding the code, the groups tested in order and the
// comparison exact and case-sensitive; 0 when no group holds it.
int MotorCatalogueGroup(std::string_view code);

// The codes a group covers, in the order the catalogue lists them; empty outside 1..18.
std::vector<std::string> MotorCatalogueGroupCodes(int group);

// One catalogue result: the kW, HP and frame lists as "|"-texts.
struct MotorCatalogueLists {
    std::string kw{kNoMotorList};
    std::string hp{kNoMotorList};
    std::string frames{kNoMotorList};
    bool operator==(const MotorCatalogueLists&) const = default;
};

// The lists of a code for a number of pole pairs (1..4 for 2..8 poles). A code
// of no group, a pole count the group has no motor for, or pole pairs outside
// 1..4 give "|" for all three.
MotorCatalogueLists MotorCatalogueEntries(std::string_view code, int polePairs);

// The selected positions of the sheet's four lists (0-based; -1 nothing selected).
struct MotorChoice {
    int institution = -1;
    int frequency = -1;
    int type = -1;
    int poles = -1;
};

// The lookup the motor sheet runs before it reads the lists. When one of the
// four lists (institution, frequency, type, poles, tested in this order) has
// no selection, it returns false and leaves `lists` as they were; otherwise it
// sets `lists` for the code and pole count of the choice and returns true.
bool LookupMotorCatalogue(const MotorChoice& choice, MotorCatalogueLists& lists);

// What the sheet tells the user when a choice offers no motor: nothing while
// the catalogue has motors for it; a warning when the code's group has no
// motor at that pole count; an error when no group holds the code at all.
enum class MotorCatalogueNotice { None, Warning, Error };
MotorCatalogueNotice MotorCatalogueNoticeFor(std::string_view code, int polePairs);
// The choice form: nothing to tell while one of the four lists has no selection.
MotorCatalogueNotice MotorCatalogueNoticeFor(const MotorChoice& choice);

// One pair of the rated power table: a kW rating and the HP rating that goes with it.
struct RatedPowerPair {
    std::string_view kw;
    std::string_view hp;
};
// The 47 pairs, kW rising.
const std::vector<RatedPowerPair>& RatedPowerTable();

// The fields of a "|"-list text: each entry up to its "|", leading blanks
// removed. Text after the last "|" is not an entry. "|" alone gives one empty field.
std::vector<std::string> SplitMotorList(std::string_view list);

}  // namespace torqa
