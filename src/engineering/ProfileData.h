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
// table, or when `ProfileIndex` names a position that the family or edge type
// does not offer; the record is then left unchanged.
void LoadProfileData(DriveRecord& record);

// The family-and-edge code of the record as text, e.g. "111" or "322".
std::string FamilyAndEdgeCode(const DriveRecord& record);

// The pulley picture family code of a family-and-edge code ("11", "12", "31",
// "32", "33"); empty for a code without a table.
std::string PulleyPictureFamilyCodeFor(const std::string& familyAndEdgeCode);

}  // namespace torqa
