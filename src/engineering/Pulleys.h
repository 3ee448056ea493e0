#pragma once
// The pulleys stage: reference, pitch, outside and root diameters of both
// pulleys, nominal diameters, speed ratio and final driven speed, the profile
// pre-selection for the final speeds, groove angles and gauge-ball extensions,
// groove top widths, driven torque, rim and belt speeds, effective pull, the
// idler's diameters and allowance, and the recommended centre-distance range.

namespace torqa {

struct DriveRecord;

// Nominal diameter of a pulley in the family's unit (mm for ISO and DIN, inch
// for RMA) at 10 significant digits; `diameter` is the reference diameter of a
// grooved pulley or the face diameter of a flat one, in mm.
double NominalPulleyDiameter(int beltInstitution, double diameter);

// Runs the pulleys stage on the record. It does not run the belt geometry stage.
void ComputePulleys(DriveRecord& record);

}  // namespace torqa
