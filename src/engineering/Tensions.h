#pragma once
// Belt tensions and shaft loads: the installation tension of the belts, the
// test force and deflection that check it on the mounted drive, and the loads
// on the shafts at rest and while running with the direction of the running
// load.

namespace torqa {

struct DriveRecord;

// Writes CentrifugalTension, TotalCentrifugalTension, StaticTension,
// TotalStaticTension, Deflection, MinDeflectionForce, MaxDeflectionForce,
// StaticShaftLoad, TightSideTension, SlackSideTension, DynamicShaftLoad and
// DynamicShaftLoadAngle, in that order. An arc factor of 0 or below sets the
// tensions that divide by it to 0. A zero belt speed (with a positive arc
// factor) or a zero belt length (with one belt) raises CalculationError; the
// fields written before stay.
void ComputeTensions(DriveRecord& record);

}  // namespace torqa
