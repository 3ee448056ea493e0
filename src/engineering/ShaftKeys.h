#pragma once
// Parallel keys and keyways for a shaft diameter: ISO R773 and DIN 6885-1 share
// one metric table, ANSI B17.1 has an inch table.

#include "engineering/DriveRecord.h"

#include <string_view>

namespace torqa {

// Key standard numbers as the drive item stores them.
inline constexpr int kKeyStandardNone = 0;
inline constexpr int kKeyStandardIsoR773 = 1;
inline constexpr int kKeyStandardDin6885 = 2;
inline constexpr int kKeyStandardAnsiB17 = 3;

// One key and keyway, all in mm, in the order of the record's key groups.
struct ShaftKeySize {
    double keyWidth = 0;             // b
    double keyHeight = 0;            // h
    double shaftKeywayDepth = 0;     // t1
    double hubKeywayDepth = 0;       // t2
    double shaftKeywayTolerance = 0;
    double hubKeywayTolerance = 0;
    double keyChamferMin = 0;
    double keyChamferMax = 0;
    double keywayRadiusMin = 0;
    double keywayRadiusMax = 0;
};

// The table row for a shaft diameter (mm) under a key standard, converted to mm.
// A standard other than 1, 2, 3, or a diameter beyond the table, gives zeros.
// The inch table has no depth or tolerance columns: they read as 0 here.
ShaftKeySize LookupKeySize(int standard, double shaftDiameter);

// The standard as a number (1, 2, 3) or its name ("ISO R773", "DIN 6885-1",
// "ANSI B17.1"); any other text stands for no key standard (0).
int KeyStandardNumber(std::string_view standard);

// Key width b and key height h in mm for a shaft diameter in mm; 0 without a standard.
double KeyWidth(int standard, double shaftDiameter);
double KeyHeight(int standard, double shaftDiameter);
double KeyWidth(std::string_view standard, double shaftDiameter);
double KeyHeight(std::string_view standard, double shaftDiameter);

// Fills the driver and driven key groups of the record from DriverKeyStandard,
// DriverShaftDiameter, DrivenKeyStandard and DrivenShaftDiameter. Under ANSI
// B17.1 the keyway depths and their tolerances are computed from the shaft
// diameter; a shaft narrower than its key raises CalculationError.
void ComputeShaftKeys(DriveRecord& record);

}  // namespace torqa
