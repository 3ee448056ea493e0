#pragma once
// Belt length and centre distance: the belt length when the item gives none,
// the nominal length and designation of the belt in its family's notation,
// pitch, outside and inside lengths, flex frequency, centre distance, span
// angle, arcs of contact and span length; then the idler placement and the
// take-up and installation allowances.

#include <string>

namespace torqa {

struct DriveRecord;

// Offsets in inch between the datum length and the nominal length of RMA IP-20
// classical belts, profile indices 3 (A) to 7 (E). Row 2 applies when the row-1
// result is above kRmaClassicalRowLimit.
inline constexpr double kRmaClassicalRowLimit = 210.0;
double RmaClassicalLengthOffset(int row, int profileIndex);

// The nominal length of a belt of reference length `beltLength` mm in the
// notation of its family code ("11" ... "33"), rounded to 10 significant
// digits: mm for ISO and DIN, inch for RMA IP-20, tenths of an inch for RMA
// IP-22 and IP-23. `previous` is returned unchanged for any other code.
double NominalBeltLengthFor(const std::string& familyCode, int profileIndex, double beltLength, double previous);

// The inverse: the reference length in mm of a belt with the given nominal
// length (the selector sets a belt length from a nominal value through it).
// NominalBeltLengthFor turns the result back into the same nominal length, except
// for an RMA IP-20 nominal length that no belt has: one just above 210 in, less
// than the difference of the two offset rows above it (B 210 to 211.5, C to 212,
// D to 212.5, E to 213.5). Such a nominal length gives the belt of nominal length
// 210. Returns `previous` for a code without a rule.
double BeltLengthFromNominal(const std::string& familyCode, int profileIndex, double nominal, double previous);

// The designation text: profile name, one space and the nominal length to six
// significant digits as plain decimal text with the given decimal separator.
std::string BeltDesignationText(const std::string& profileName, double nominalLength,
                                const std::string& decimalSeparator);

// The decimal separator of designations (the user's locale; "." until set).
void SetDesignationDecimalSeparator(const std::string& separator);
const std::string& DesignationDecimalSeparator();

// Centre distance of a belt of reference length `beltLength` on pulleys of
// reference diameters d and D (mm); |D - d| / 2 when the belt is shorter than
// the circumference of either pulley.
double CentreDistanceForLength(double beltLength, double d, double D);

// Span angle (radians) for the reference diameters and centre distance.
double SpanAngleFor(double d, double D, double centreDistance);

// Belt length for the reference diameters, recomputed when `BeltLength` is 0,
// then every length, angle and distance that follows from it, the idler
// placement and the allowances. It does not run the rating stage.
void ComputeBeltGeometry(DriveRecord& record);

}  // namespace torqa
