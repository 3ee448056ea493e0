#pragma once
// Idler placement on the straight span and the take-up and installation
// allowances of the centre distance. Both run inside ComputeBeltGeometry after
// the span length is known.

#include <string>

namespace torqa {

struct DriveRecord;

// Writes IdlerSpanPositionMin, IdlerSpanPositionMax, IdlerSpanPosition,
// IdlerDriverCentreDistance and IdlerDrivenCentreDistance.
void ComputeIdlerPlacement(DriveRecord& record);

// The 1-based range of the RMA allowance table of a family code ("31", "32",
// "33") in which a nominal length falls: the first range whose upper bound is
// at least the nominal length rounded to 10 significant digits. A nominal
// length of 0 or less falls into the first range. 0 for another family code.
int RmaAllowanceRange(const std::string& familyCode, double nominalLength);

// Take-up and installation allowances of an RMA belt in mm, before the raise
// to the family's minimum fractions of the belt length.
struct RmaAllowance {
    double takeUp = 0.0;
    double installation = 0.0;
};
RmaAllowance RmaTableAllowance(const std::string& familyCode, int range, int profileIndex);

// Writes TakeUpAllowance and InstallationAllowance by family code; any other
// family code leaves both unchanged.
void ComputeAllowances(DriveRecord& record);

// Both of the above, in that order.
void ComputeIdlerGeometry(DriveRecord& record);

}  // namespace torqa
