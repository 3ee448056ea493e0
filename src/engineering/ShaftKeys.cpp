/*
 * Finds the parallel key and keyway for a shaft diameter in mm. ISO R773 and DIN 6885-1 read one
 * metric table, and ANSI B17.1 reads an inch table whose values are converted to mm. LookupKeySize
 * quietly gives zeros for an unknown standard or a diameter beyond the table; the KeyWidth and
 * KeyHeight overloads build on it and accept the standard as a number or a name. ComputeShaftKeys
 * goes through ShaftKeyFor for the driver and then the driven shaft. ShaftKeyFor rejects a
 * non-finite diameter, adds computed ANSI depths, and the result is copied into the record's key
 * group.
 */
#include "engineering/ShaftKeys.h"

#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <cmath>
#include <iterator>
#include <string>

namespace torqa {
namespace {

// One tolerance column serves both keyway depths; LookupKeySize copies it into the shaft and hub
// tolerance alike.
struct MetricKeyRow {
    double upTo, b, h, t1, t2, tolerance, chamferMin, chamferMax, radiusMin, radiusMax;
};

// Shaft diameter above the previous bound up to and including `upTo` (mm).
constexpr MetricKeyRow kMetricKeyTable[] = {
    {8, 2, 2, 1.2, 1, 0.1, 0.16, 0.25, 0.08, 0.16},
    {10, 3, 3, 1.8, 1.4, 0.1, 0.16, 0.25, 0.08, 0.16},
    {12, 4, 4, 2.5, 1.8, 0.1, 0.16, 0.25, 0.08, 0.16},
    {17, 5, 5, 3, 2.3, 0.1, 0.25, 0.40, 0.16, 0.25},
    {22, 6, 6, 3.5, 2.8, 0.1, 0.25, 0.40, 0.16, 0.25},
    {30, 8, 7, 4, 3.3, 0.2, 0.25, 0.40, 0.16, 0.25},
    {38, 10, 8, 5, 3.3, 0.2, 0.40, 0.60, 0.25, 0.40},
    {44, 12, 8, 5, 3.3, 0.2, 0.40, 0.60, 0.25, 0.40},
    {50, 14, 9, 5.5, 3.8, 0.2, 0.40, 0.60, 0.25, 0.40},
    {58, 16, 10, 6, 4.3, 0.2, 0.40, 0.60, 0.25, 0.40},
    {65, 18, 11, 7, 4.4, 0.2, 0.40, 0.60, 0.25, 0.40},
    {75, 20, 12, 7.5, 4.9, 0.2, 0.6, 0.8, 0.4, 0.6},
    {85, 22, 14, 9, 5.4, 0.2, 0.6, 0.8, 0.4, 0.6},
    {95, 25, 14, 9, 5.4, 0.2, 0.6, 0.8, 0.4, 0.6},
    {110, 28, 16, 10, 6.4, 0.2, 0.6, 0.8, 0.4, 0.6},
    {130, 32, 18, 11, 7.4, 0.2, 0.6, 0.8, 0.4, 0.6},
    {150, 36, 20, 12, 8.4, 0.3, 1.0, 1.2, 0.7, 1.0},
    {170, 40, 22, 13, 9.4, 0.3, 1.0, 1.2, 0.7, 1.0},
    {200, 45, 25, 15, 10.4, 0.3, 1.0, 1.2, 0.7, 1.0},
    {230, 50, 28, 17, 11.4, 0.3, 1.0, 1.2, 0.7, 1.0},
    {260, 56, 32, 20, 12.4, 0.3, 1.6, 2.0, 1.2, 1.6},
    {290, 63, 32, 20, 12.4, 0.3, 1.6, 2.0, 1.2, 1.6},
    {330, 70, 36, 22, 14.4, 0.3, 1.6, 2.0, 1.2, 1.6},
    {380, 80, 40, 25, 15.4, 0.3, 2.5, 3.0, 2.0, 2.5},
    {440, 90, 45, 28, 17.4, 0.3, 2.5, 3.0, 2.0, 2.5},
    {500, 100, 50, 31, 19.5, 0.3, 2.5, 3.0, 2.0, 2.5},
};

// Values are in inches and are converted to mm only when a row is read.
struct InchKeyRow {
    double upTo, b, h, chamfer, radius;
};

// Inch table: the chamfer and radius columns give minimum and maximum alike.
constexpr InchKeyRow kInchKeyTable[] = {
    {0.4375, 0.09375, 0.09375, 0.015625, 0.010000},
    {0.5625, 0.125, 0.125, 0.015625, 0.010000},
    {0.875, 0.1875, 0.1875, 0.031250, 0.015625},
    {1.25, 0.25, 0.25, 0.031250, 0.015625},
    {1.375, 0.3125, 0.3125, 0.046875, 0.031250},
    {1.75, 0.375, 0.375, 0.046875, 0.031250},
    {2.25, 0.5, 0.5, 0.046875, 0.031250},
    {2.75, 0.625, 0.625, 0.078125, 0.062500},
    {3.25, 0.75, 0.75, 0.078125, 0.062500},
    {3.75, 0.875, 0.875, 0.078125, 0.062500},
    {4.5, 1, 1, 0.078125, 0.062500},
    {5.5, 1.25, 1.25, 0.15625, 0.12500},
    {6.5, 1.5, 1.5, 0.15625, 0.12500},
    {7.5, 1.75, 1.5, 0.15625, 0.12500},
    {9, 2, 1.5, 0.15625, 0.12500},
    {11, 2.5, 1.75, 0.15625, 0.12500},
    {13, 3, 2, 0.21875, 0.18750},
    {15, 3.5, 2.5, 0.21875, 0.18750},
    {18, 4, 3, 0.28125, 0.25000},
    {22, 5, 3.5, 0.28125, 0.25000},
    {26, 6, 4, 0.40625, 0.37500},
    {30, 7, 5, 0.40625, 0.37500},
};

constexpr double kMmPerInch = 25.4;

// Index of the first row whose bound is not below q, or -1 beyond the last bound.
template <class Row, std::size_t N>
int FindRow(const Row (&table)[N], double q) {
    // Bounds are inclusive and searched in ascending order. In the metric table, 22 gives row 4 (b
    // = 6) and 23 gives row 5 (b = 8). Any diameter at or below the first bound, zero or negative
    // included, gives row 0. 500 gives the last row; 501 stops on the last row, fails the check
    // below and returns −1.
    std::size_t i = 0;
    while (q > table[i].upTo && i + 1 < N) ++i;
    if (q > table[i].upTo) return -1;
    return static_cast<int>(i);
}

// ANSI B17.1 keyway depths: from the chordal height of the key on the shaft.
void ApplyAnsiDepths(ShaftKeySize& key, double shaftDiameter) {
    // A 25.4 mm shaft with a 6.35 mm square key gives a chordal height of (25.4 − √(645.16 −
    // 40.3225)) / 2 ≈ 0.403. The shaft depth is then ≈ 3.578 and the hub depth ≈ 2.899. A key
    // wider than the shaft makes the radicand negative, and that value is passed to CheckedSqrt.
    const double d = shaftDiameter;
    const double b = key.keyWidth;
    const double h = key.keyHeight;
    const double chordalHeight = (d - CheckedSqrt(d * d - b * b)) / 2;
    key.shaftKeywayDepth = chordalHeight + h / 2;
    // When the lookup found no row, b and h are 0, so the shaft depth is 0 and the hub depth is
    // 0.127; the tolerances are still set.
    key.hubKeywayDepth = h / 2 - chordalHeight + 0.127;
    key.shaftKeywayTolerance = -0.381;
    key.hubKeywayTolerance = 0.254;
}

// Copies each of the ten key fields into the driver group; StoreDrivenKey does the same for the
// driven group.
void StoreDriverKey(DriveRecord& r, const ShaftKeySize& k) {
    r.DriverKeyWidth = k.keyWidth;
    r.DriverKeyHeight = k.keyHeight;
    r.DriverShaftKeywayDepth = k.shaftKeywayDepth;
    r.DriverHubKeywayDepth = k.hubKeywayDepth;
    r.DriverShaftKeywayTolerance = k.shaftKeywayTolerance;
    r.DriverHubKeywayTolerance = k.hubKeywayTolerance;
    r.DriverKeyChamferMin = k.keyChamferMin;
    r.DriverKeyChamferMax = k.keyChamferMax;
    r.DriverKeywayRadiusMin = k.keywayRadiusMin;
    r.DriverKeywayRadiusMax = k.keywayRadiusMax;
}

void StoreDrivenKey(DriveRecord& r, const ShaftKeySize& k) {
    r.DrivenKeyWidth = k.keyWidth;
    r.DrivenKeyHeight = k.keyHeight;
    r.DrivenShaftKeywayDepth = k.shaftKeywayDepth;
    r.DrivenHubKeywayDepth = k.hubKeywayDepth;
    r.DrivenShaftKeywayTolerance = k.shaftKeywayTolerance;
    r.DrivenHubKeywayTolerance = k.hubKeywayTolerance;
    r.DrivenKeyChamferMin = k.keyChamferMin;
    r.DrivenKeyChamferMax = k.keyChamferMax;
    r.DrivenKeywayRadiusMin = k.keywayRadiusMin;
    r.DrivenKeywayRadiusMax = k.keywayRadiusMax;
}

// Unlike LookupKeySize, a non-finite diameter here raises an error naming the shaft's column
// instead of giving zeros.
ShaftKeySize ShaftKeyFor(int standard, double shaftDiameter, const char* shaftColumn) {
    if (!std::isfinite(shaftDiameter))
        RaiseError(CalculationError::kInvalidArgument, error_text::kTypeMismatch, {FieldCaption(shaftColumn)});
    ShaftKeySize key = LookupKeySize(standard, shaftDiameter);
    if (standard == kKeyStandardAnsiB17) ApplyAnsiDepths(key, shaftDiameter);
    return key;
}

}  // namespace

ShaftKeySize LookupKeySize(int standard, double shaftDiameter) {
    ShaftKeySize key;
    if (!std::isfinite(shaftDiameter)) return key;
    if (standard == kKeyStandardIsoR773 || standard == kKeyStandardDin6885) {
        // Rounds to 12 significant digits before the search, as the inch branch does, so a value
        // meant to sit on a bound is compared against that bound.
        const double q = RoundSignificantValue(shaftDiameter, 12);
        const int row = FindRow(kMetricKeyTable, q);
        if (row < 0) return key;
        const MetricKeyRow& m = kMetricKeyTable[row];
        // The table's single tolerance fills both the shaft and the hub tolerance.
        key = {m.b, m.h, m.t1, m.t2, m.tolerance, m.tolerance, m.chamferMin, m.chamferMax, m.radiusMin, m.radiusMax};
    } else if (standard == kKeyStandardAnsiB17) {
        // The quotient is rounded to 12 significant digits before the walk, so that
        // a diameter converted from inches (22.225 mm = 0.875 in) lands on its own
        // bound instead of just above it.
        const double q = RoundSignificantValue(shaftDiameter / kMmPerInch, 12);
        const int row = FindRow(kInchKeyTable, q);
        if (row < 0) return key;
        const InchKeyRow& i = kInchKeyTable[row];
        const double f = kMmPerInch;
        // Min and max of chamfer and radius get the same value. Depths and tolerances stay 0
        // unless ShaftKeyFor applies the ANSI depths.
        key = {i.b * f, i.h * f, 0, 0, 0, 0, i.chamfer * f, i.chamfer * f, i.radius * f, i.radius * f};
    }
    return key;
}

// Only spaces and tabs are trimmed. The names of standards 1 to 3 are tried first, then a whole
// number. " 2 " gives 2; "4", "0" or unknown text give kKeyStandardNone.
int KeyStandardNumber(std::string_view standard) {
    // Trim blanks, then accept a standard's name or its number.
    while (!standard.empty() && (standard.front() == ' ' || standard.front() == '\t')) standard.remove_prefix(1);
    while (!standard.empty() && (standard.back() == ' ' || standard.back() == '\t')) standard.remove_suffix(1);
    for (int n = kKeyStandardIsoR773; n <= kKeyStandardAnsiB17; ++n)
        if (standard == KeyStandardName(n)) return n;
    if (const auto number = ParseWholeNumber(standard)) {
        if (*number == kKeyStandardIsoR773 || *number == kKeyStandardDin6885 || *number == kKeyStandardAnsiB17)
            return static_cast<int>(*number);
    }
    return kKeyStandardNone;
}

// Each call runs the full lookup and only returns width or height, so no ANSI depth is computed.
double KeyWidth(int standard, double shaftDiameter) { return LookupKeySize(standard, shaftDiameter).keyWidth; }

double KeyHeight(int standard, double shaftDiameter) { return LookupKeySize(standard, shaftDiameter).keyHeight; }

double KeyWidth(std::string_view standard, double shaftDiameter) {
    return KeyWidth(KeyStandardNumber(standard), shaftDiameter);
}

double KeyHeight(std::string_view standard, double shaftDiameter) {
    return KeyHeight(KeyStandardNumber(standard), shaftDiameter);
}

void ComputeShaftKeys(DriveRecord& record) {
    // The captions "Motor Eixo" and "Equip Eixo" name the field in the error for a non-finite
    // diameter.
    StoreDriverKey(record, ShaftKeyFor(record.DriverKeyStandard, record.DriverShaftDiameter, "Motor Eixo"));
    StoreDrivenKey(record, ShaftKeyFor(record.DrivenKeyStandard, record.DrivenShaftDiameter, "Equip Eixo"));
}

}  // namespace torqa
