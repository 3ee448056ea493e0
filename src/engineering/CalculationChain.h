#pragma once
// Loading a drive item and the calculation chain.
//
// CalculateDrive puts the working item table on one item, copies its fields
// into the drive record, builds the display texts, computes what needs only
// the inputs (driver torque, shaft keys, minimum root diameters, service
// factor, design power, profile range, provisional driven speed, profile) and
// runs the chain of stages to its end:
//
//   LoadProfileData -> ComputePulleys -> ComputeBeltGeometry -> ComputeBeltRating
//   -> ComputeTensions -> EvaluateDriveStatus -> ComputeAdjustmentTravel
//
// The stages themselves do not call each other; the order is kept here. The
// selector re-enters the chain after changing one selection value through the
// RunChainFrom... functions, each of which runs the rest of the chain.
//
// Failures: nothing here handles an error. A missing row, a required field
// without value, an unsupported code or an arithmetic fault raises
// CalculationError at once; the record keeps what was written up to then and
// its CalculationComplete flag stays false until a calculation runs to its end.

#include "engineering/DriveItemSource.h"
#include "engineering/DriveRecord.h"

namespace torqa {

// Error number of a field value that its record field cannot take (a text
// that is not a number in a numeric field).
inline constexpr int kTypeMismatch = 13;

// Computes drive item `itemNumber` (1-based in the table's row order) into
// `record`. Item 0 returns at once and changes nothing, neither the record
// nor the cursor. On a normal return the cursor of `source` stands on the
// item's row and record.CalculationComplete is true.
void CalculateDrive(DriveRecord& record, DriveItemSource& source, int itemNumber);

// Copies the fields of the source's current row into the record's item inputs
// and selection values, in input order, with their defaults for fields without
// value (Inclination 180, texts empty, other optional fields 0). A required
// field without value raises CalculationError 94 after the fields before it
// were copied. Integers are rounded half to even to 16 bits (error 6 beyond).
void LoadDriveItemInputs(DriveRecord& record, const DriveItemSource& source);

// Minimum root diameter of a pulley on a shaft of diameter d with key width b
// and hub keyway depth t2 (all mm): 0.45 d^0.8 + 2 sqrt((b/2)^2 + (d/2 + t2)^2).
double MinimumRootDiameter(double shaftDiameter, double keyWidth, double hubKeywayDepth);

// The values that need only the inputs, after the item was loaded and its
// texts built: DriverTorque, shaft keys, minimum root diameters, service
// factor, design power, profile range, provisional driven speed and the
// profile to use (chosen by the chart when 0, else held inside the range).
void ComputeDriveBasics(DriveRecord& record);

// Re-entry points: each runs the named stage and every later stage, and sets
// CalculationComplete when the chain ends. The record must hold a complete
// calculation of the same item.
void RunChainFromLoadProfileData(DriveRecord& record);   // after ProfileIndex changed
void RunChainFromPulleys(DriveRecord& record);           // after a pulley diameter changed
void RunChainFromBeltGeometry(DriveRecord& record);      // after BeltLength changed
void RunChainFromAdjustmentTravel(DriveRecord& record);  // after Inclination changed

// Whether the last calculation of the record (CalculateDrive or a re-entry)
// ran to its end; false after an error, so no reader takes a partial record
// for the item's.
inline bool LastCalculationCompleted(const DriveRecord& record) { return record.CalculationComplete; }

// ---------------------------------------------------------------------------
// The application's single record and item table. The calculation itself never
// assumes them: these are for the program's windows.

// The one drive record of the program, empty until the first calculation.
DriveRecord& CurrentDriveRecord();

// Installs the working item table the program's calculations read (not owned;
// nullptr removes it).
void SetDriveItemSource(DriveItemSource* source);
DriveItemSource* CurrentDriveItemSource();

// CalculateDrive on the program's record and item table. Without an installed
// table any item other than 0 raises CalculationError 3021.
void CalculateDrive(int itemNumber);

}  // namespace torqa
