#pragma once
// Units of measure and the formatting of values with their unit. Each value is
// held in one internal unit per quantity and converted only when shown or
// typed; the unit and the significant digits come from the settings
// UnidadesMedida and AlgarismosSig at every call.

#include <QString>

#include <cstdint>

namespace torqa::core {

// Quantity codes and their internal units.
enum Quantity : std::int16_t {
    kQuantityLength = 1,         // mm
    kQuantityPower = 2,          // kW
    kQuantityForce = 3,          // N
    kQuantityTorque = 4,         // N.m
    kQuantitySpeed = 5,          // rpm
    kQuantityLinearSpeed = 6,    // m/s
    kQuantityTemperature = 7,    // degree Celsius
    kQuantityMass = 8,           // kg
    kQuantityMassPerLength = 9,  // kg/m
    kQuantityFlexFrequency = 10, // per second
    kQuantityLengthNoUnit = 101, // mm, written with no unit word ("" or the inch sign)
};

// The label of the unit chosen for the quantity ("mm", "HP", "°F", the flex
// frequency words of the language file followed by "/s" or "/min", ...). An
// undefined code is reported through the MessageService and gives "".
QString UnitLabel(std::int16_t quantity);

// The factor that turns an internal value into the chosen unit (divide by it to
// go back). Temperature gives the unit number instead: 1 Celsius, 2 Fahrenheit.
// Code 101 gives the factor of code 1. An undefined code is reported and gives 0.
double UnitFactor(std::int16_t quantity);

// The internal value in the chosen unit, rounded to the quantity's significant
// digits, with one space and the label ("68 °F", "4921.3 ft/min"); code 101
// puts the label right after the number ("25.4", "1\""). The number uses the
// locale's decimal separator. An undefined code is reported and gives "".
QString FormatQuantity(double value, std::int16_t quantity);

// A number as the locale shows it: its decimal separator, no digit grouping, at
// most 15 significant digits, no trailing zeros.
QString FormatLocaleNumber(double value);

// The unit number (1-based) chosen for a quantity of 1..10 or 101; 1 when the
// setting holds no valid digit there.
int UnitChoice(std::int16_t quantity);
// The significant digits (1..9) for a quantity of 1..10 or 101; 5 when the
// setting holds no valid digit there.
int SignificantDigits(std::int16_t quantity);

// True for the codes of the table (1..10 and 101).
bool IsDefinedQuantity(std::int16_t quantity);

}  // namespace torqa::core
