#pragma once
// Belt rating and number of belts: the power one belt of the chosen profile
// transmits on this drive (an empirical base rating in horsepower with a term
// for the speed ratio, converted to kW and corrected for belt length and arc of
// contact), the number of belts the design power needs, the pulley face width
// with its tolerances, the hub length, the pulley section picture name and the
// per-belt values.

#include <string>

namespace torqa {

struct DriveRecord;

// Writes LengthFactor, ArcFactor, PeakPowerBeltSpeed, PowerRating, BeltCount,
// PulleyDrawingFile, PulleyFaceWidth and its tolerances, PulleyHubLength,
// TransmittedPower, EffectivePullPerBelt, PowerPerBelt and ActualServiceFactor,
// in that order. Raises CalculationError on an arithmetic fault or when the
// belt family and profile have no rating; the fields written before stay.
void ComputeBeltRating(DriveRecord& record);

// Arc-of-contact correction factor for a span angle (radians): 1 for equal
// pulleys on a V-V drive, 0.75 on a V-flat or flat-V drive, exactly 0 for a
// span angle of a quarter turn. Rounded to 10 decimals, never negative.
double ArcOfContactFactor(double spanAngle, int pulleyArrangement);

// Speed-ratio factor of the base rating; 1 for a ratio of 1. A ratio and its
// inverse give the same factor. Raises CalculationError for a ratio of 0.
double SpeedRatioFactor(double speedRatio, bool narrowSection);

// Number of belts for a design power and the rating of one belt: the quotient
// rounded up, 1000 when the rating is 0 or the count would exceed 1000, at
// least 1.
int BeltCountFor(double designPower, double powerRating);

// Hub length allowance added to the face width: 0.0272 x centre distance + 8.8
// rounded half to even, kept between 20 and 75 mm.
double HubAllowance(double centreDistance);

// File name of the pulley section picture: "P", the family code of the
// picture, the groove variant digit, the belt count (6 for six or more) and
// ".cmf".
std::string PulleyDrawingFileName(const std::string& pictureFamilyCode, int grooveVariant, int beltCount);

}  // namespace torqa
