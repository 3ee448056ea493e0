#pragma once
// Profile data: the belt section and pulley groove of the selected family,
// edge type and profile, the belt mass, the smallest pulley and idler
// diameters, the speed limits of the profile and the pulley picture family
// code. All values are stored in the record's units (mm, kg/m, rpm, m/s); the
// inch tables of the RMA families are converted as they are read.

#include <string>

namespace torqa {

struct DriveRecord;

// Fills the section, groove, mass, diameter-limit and speed-limit fields of the
// record from the family tables and derives `MaxRecommendedSpeed`. It does not
// run the next stage; the caller keeps the chain order.
//
// Raises CalculationError (number 5) when the family-and-edge code has no
// table (for example light duty with raw edges, or an institution a damaged
// file carries), or when `ProfileIndex` names a position that the family or
// edge type does not offer; the record is then left unchanged, so no value of
// an earlier item is passed off as this item's.
void LoadProfileData(DriveRecord& record);

// The pulley picture family code of a family-and-edge code ("11", "12", "31",
// "32", "33"); empty for a code without a table.
std::string PulleyPictureFamilyCodeFor(const std::string& familyAndEdgeCode);

// The speed limits of a profile, chosen by the group of the family code
// (classical 11, 21, 31; narrow 12, 22; narrow effective-length 13, 32; light
// duty 33), the edge and the profile position. False for a family code outside
// the groups or a position outside 1..7.
struct ProfileSpeedLimits {
    double maxRecommendedBeltSpeed = 0;  // m/s
    double maxPracticableSpeed = 0;      // rpm
    double maxAdmissibleSpeed = 0;       // rpm
};
bool SpeedLimitsFor(const std::string& familyCode, int beltEdge, int profileIndex,
                    ProfileSpeedLimits& limits);

// The speed, rpm, at which the pitch line of a pulley of the given reference
// diameter (mm) runs at the given belt speed (m/s).
double BeltSpeedLimit(double beltSpeed, double referenceDiameter, double pitchLineOffset);

// The speed, rpm, at which the outside diameter of a pulley of the given
// reference diameter (mm) reaches the rim speed permitted for iron pulleys.
double RimSpeedLimit(double referenceDiameter, double grooveHeightAboveDatum);

}  // namespace torqa
