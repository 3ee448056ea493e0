#pragma once
// Groove angles, groove-angle tolerance and gauge-ball extensions of the two
// pulleys, chosen from the groove tables of the pulley standard that belongs to
// the belt family. Angles and the tolerance are in degrees here; the pulleys
// stage converts them to radians.

#include <string>

namespace torqa {

struct DriveRecord;

// The groove of one pulley: its angle in degrees and its gauge-ball extension
// in mm before any deep-groove reduction of the families that subtract one.
struct PulleyGroove {
    double angleDegrees = 0.0;
    double ballExtension = 0.0;
};

// The groove data of one drive, both pulleys judged by their own reference
// diameters; angles and tolerance in degrees, extensions in mm.
struct GrooveData {
    double driverAngleDegrees = 0.0;
    double drivenAngleDegrees = 0.0;
    double toleranceDegrees = 0.0;
    double driverBallExtension = 0.0;
    double drivenBallExtension = 0.0;
};

// True when the family-and-edge code (for example "111", "331") has groove
// tables and the profile index is one of its profiles.
bool HasGrooveTable(const std::string& familyEdgeCode, int profileIndex);

// Groove data for a family-and-edge code, profile index, groove variant
// (1 standard, 2 deep) and the reference diameters of driver and driven
// pulley in mm. A code or profile without groove tables raises a
// CalculationError: the angles would otherwise be left over from another item.
GrooveData SelectGrooves(const std::string& familyEdgeCode, int profileIndex, int grooveVariant,
                         double driverDiameter, double drivenDiameter);

// Writes DriverGrooveAngle, DrivenGrooveAngle, GrooveAngleTolerance (degrees)
// and DriverBallExtension, DrivenBallExtension (mm) from the record's family,
// profile, groove variant and reference diameters.
void ComputeGrooveAngles(DriveRecord& record);

}  // namespace torqa
