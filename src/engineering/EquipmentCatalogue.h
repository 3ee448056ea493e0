#pragma once
// The catalogue of driven machines: 20 applications, each with its machine
// types in catalogue order and, for every type, the load class the catalogue
// gives it. The names live in the language files: application n is key n of
// section "ind", and its type i is key i of section "eqp" followed by n.

#include <string>
#include <string_view>

namespace torqa {

inline constexpr int kEquipmentApplicationCount = 20;

// The load classes of the machine types of application n (1..20), one digit
// per type, type 1 first (1 uniform load, 2 moderate shocks, 3 heavy shocks,
// 4 very heavy shocks); empty for any other n.
std::string_view EquipmentLoadClassDigits(int application);

// The number of machine types of an application (0 outside 1..20).
int EquipmentTypeCount(int application);

// The load class (1..4) of machine type `type` (1-based) of an application;
// 0 when either number is outside the catalogue.
int EquipmentLoadClass(int application, int type);

// The language-file section holding the type names of an application: "eqp" + n.
std::string EquipmentTypeSection(int application);

// The language-file section holding the application names.
inline constexpr std::string_view kEquipmentApplicationSection = "ind";

}  // namespace torqa
