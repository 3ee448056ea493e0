#pragma once
// The profiles a belt family offers and the pre-selection of a profile from
// the selection chart of the family (speed of the faster shaft against that
// speed per horsepower of design power).

#include "engineering/DriveRecord.h"

#include <cstdint>
#include <string>

namespace torqa {

// Sets ProfileRange from the family-and-edge code; a code without a range
// leaves the previous value.
void SetProfileRange(DriveRecord& record);

// The range for a family-and-edge code ("17", "15", ...), or "" when it has none.
std::string ProfileRangeFor(const std::string& familyEdgeCode);

// Reads the two digits of a profile range; false when the text is not two digits.
bool ProfileRangeBounds(const std::string& range, int& lowest, int& highest);

// Holds an index inside a range: below the lowest it becomes the lowest, then
// above the highest it becomes the highest. A malformed range changes nothing.
std::int16_t ClampToProfileRange(std::int16_t index, const std::string& range);

// Sets RecommendedProfileIndex and AlternativeProfileIndex from DriverSpeed,
// DrivenSpeed and DesignPower, and holds both inside ProfileRange. A
// DesignPower of 0 raises CalculationError (division by zero).
void PreselectProfile(DriveRecord& record);

}  // namespace torqa
