#pragma once
// Checks of the coded inputs of a loaded drive item, so that a damaged or
// unsupported item stops its calculation with a clear message instead of
// running on the previous item's data.

#include "engineering/DriveRecord.h"

#include <string>

namespace torqa {

// The error number of an unsupported coded input.
inline constexpr int kUnsupportedDriveCode = 5;

// The family-and-edge codes the calculation supports (every family with both
// edge types, except RMA IP-23 with raw edges).
bool IsSupportedFamilyEdgeCode(const std::string& familyEdgeCode);

// Raises CalculationError (kUnsupportedDriveCode) describing the first coded
// input that is out of its range or a combination the calculation does not
// support: standards body, series within the body, edge type, belt family and
// edge, pulley arrangement, groove, rotation, take-up position and direction,
// idler position, load classes, key standards, start type, ventilation,
// profile index and the first three pollutant digits.
void ValidateDriveCodes(const DriveRecord& record);

}  // namespace torqa
