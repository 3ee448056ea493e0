#pragma once
// Design checks and status codes: judges the computed drive slot by slot
// (belt profile, belt length and centre distance, driver pulley, driven
// pulley), derives the overall drive code from them and tells whether the
// nominal belt length and pulley diameters are listed sizes.
//
// A code is a three-digit text: slot, level (1 in order, 2 warning, 3 error)
// and message. A code ending in "10" means in order without remark. Each check
// slot also holds a detail code (a 9xx text number) or nothing.

#include <string>
#include <string_view>

namespace torqa {

struct DriveRecord;

// Writes the codes and details of slots 3 to 6, then slot 2, then the four
// listed flags. Never raises for an out-of-range design: every verdict is a
// code. The project slot (1) is not touched.
void EvaluateDriveStatus(DriveRecord& record);

// The overall drive code from the codes of slots 3 to 6: "210", or the first
// code of the highest level when that level is above 1.
std::string DriveOverallStatusCode(const std::string& profile, const std::string& length,
                                   const std::string& driverPulley, const std::string& drivenPulley);

// True when `size`, rounded to 10 significant digits, equals one of the
// entries of a series text ("|  200|  224|" or "| 2.50|100.0|"). Entries are
// compared as numbers, so 2.5 is found as "2.50" and 200 is not found in
// "| 1200|".
bool IsListedSize(std::string_view series, double size);

}  // namespace torqa
