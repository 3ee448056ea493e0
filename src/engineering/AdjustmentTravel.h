#pragma once
// Adjustment travel: how far the movable shaft travels to put the belts on
// (shortening the centre distance by the installation allowance) and to
// tension them (lengthening it by the take-up allowance), horizontally,
// vertically or along the centre line, with the automatic direction resolved
// from the inclination of the drive.

namespace torqa {

struct DriveRecord;

// Writes TakeUpDirectionText (only for the automatic direction, in the
// resolved direction's words), TakeUpArrangement, HorizontalTakeUpTravel,
// HorizontalInstallationTravel, VerticalTakeUpTravel,
// VerticalInstallationTravel and AdjustmentTravel. Reads only Inclination,
// TakeUpPosition, TakeUpDirection, CentreDistance, TakeUpAllowance and
// InstallationAllowance, so it may run alone after the inclination changed.
void ComputeAdjustmentTravel(DriveRecord& record);

// The direction an item's take-up direction resolves to at an inclination in
// degrees: the automatic direction (1) becomes horizontal (2) when the line of
// centres lies at most 45 degrees off the horizontal, else vertical (3); any
// other direction stays.
int ResolveTakeUpDirection(int takeUpDirection, double inclinationDegrees);

}  // namespace torqa
