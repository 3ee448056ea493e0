/*
 * Holds the IEC and NEMA frame tables and turns them into shaft diameters in both units, and reads
 * rated speeds from the fixed "|"-lists of the header through SplitMotorList and LeadingNumber.
 * The tables are built once and never changed, and every function reads them only through
 * MotorFrames, so a frame index always refers to the same list the sheet shows for that
 * institution.
 */
#include "engineering/MotorFrames.h"

#include "engineering/MotorCatalogue.h"
#include "numeric/Numeric.h"

#include <cmath>

namespace torqa {
namespace {

// One factor serves both directions: IEC diameters are divided by it, NEMA diameters multiplied.
constexpr double kMmPerInch = 25.4;
// Both units of a shaft are rounded to the same 5 significant digits.
constexpr int kSignificantDigits = 5;

// IEC diameters in mm, two-pole column first; the columns only part from 225S on, e.g. 315S gives
// 65 mm for 2 poles and 80 mm otherwise.
const std::vector<MotorFrame> kIecFrames = {
    {"56", 9, 9},
    {"63", 11, 11},
    {"71", 14, 14},
    {"80", 19, 19},
    {"90S", 24, 24},
    {"90L", 24, 24},
    {"100S", 28, 28},
    {"100L", 28, 28},
    {"112S", 28, 28},
    {"112M", 28, 28},
    {"132S", 38, 38},
    {"132M", 38, 38},
    {"160S", 42, 42},
    {"160M", 42, 42},
    {"160L", 42, 42},
    {"180S", 48, 48},
    {"180M", 48, 48},
    {"180L", 48, 48},
    {"200S", 55, 55},
    {"200M", 55, 55},
    {"200L", 55, 55},
    {"225S", 55, 60},
    {"225M", 55, 60},
    {"250S", 60, 65},
    {"250M", 60, 65},
    {"280S", 65, 75},
    {"280M", 65, 75},
    {"315S", 65, 80},
    {"315M", 65, 80},
    {"315L", 65, 80},
    {"355S", 65, 100},
    {"355M", 65, 100},
    {"355L", 65, 100},
    {"400S", 70, 100},
    {"400M", 70, 100},
    {"400L", 70, 100},
};

// NEMA diameters in inches; both columns hold the same value, so the pole count never changes a
// NEMA shaft.
const std::vector<MotorFrame> kNemaFrames = {
    {"42", 0.375, 0.375}, {"48", 0.5, 0.5}, {"48H", 0.5, 0.5}, {"56", 0.625, 0.625},
    {"56H", 0.625, 0.625}, {"66", 0.75, 0.75}, {"143", 0.75, 0.75}, {"143T", 0.875, 0.875},
    {"145", 0.75, 0.75}, {"145T", 0.875, 0.875}, {"182", 0.875, 0.875}, {"182T", 1.125, 1.125},
    {"184", 0.875, 0.875}, {"184T", 1.125, 1.125}, {"203", 0.75, 0.75}, {"204", 0.75, 0.75},
    {"213", 1.125, 1.125}, {"213T", 1.375, 1.375}, {"215", 1.125, 1.125}, {"215T", 1.375, 1.375},
    {"224", 1, 1}, {"225", 1, 1}, {"254", 1.125, 1.125}, {"254U", 1.375, 1.375},
    {"254T", 1.625, 1.625}, {"256", 1.125, 1.125}, {"256U", 1.375, 1.375}, {"256T", 1.625, 1.625},
    {"284", 1.25, 1.25}, {"284U", 1.625, 1.625}, {"284T", 1.875, 1.875}, {"284TS", 1.625, 1.625},
    {"286", 1.25, 1.25}, {"286U", 1.625, 1.625}, {"286T", 1.875, 1.875}, {"286TS", 1.625, 1.625},
    {"324", 1.625, 1.625}, {"324S", 1.625, 1.625}, {"324U", 1.875, 1.875}, {"324US", 1.625, 1.625},
    {"324T", 2.125, 2.125}, {"324TS", 1.875, 1.875}, {"326", 1.625, 1.625}, {"326S", 1.625, 1.625},
    {"326U", 1.875, 1.875}, {"326US", 1.625, 1.625}, {"326T", 2.125, 2.125}, {"326TS", 1.875, 1.875},
    {"364", 1.875, 1.875}, {"364S", 1.625, 1.625}, {"364U", 2.125, 2.125}, {"364US", 1.875, 1.875},
    {"364T", 2.375, 2.375}, {"364TS", 1.875, 1.875}, {"365", 1.875, 1.875}, {"365S", 1.625, 1.625},
    {"365U", 2.125, 2.125}, {"365US", 1.875, 1.875}, {"365T", 2.375, 2.375}, {"365TS", 1.875, 1.875},
    {"404", 2.125, 2.125}, {"404S", 1.875, 1.875}, {"404U", 2.375, 2.375}, {"404US", 2.125, 2.125},
    {"404T", 2.875, 2.875}, {"404TS", 2.125, 2.125}, {"405", 2.125, 2.125}, {"405S", 1.875, 1.875},
    {"405U", 2.375, 2.375}, {"405US", 2.125, 2.125}, {"405T", 2.875, 2.875}, {"405TS", 2.125, 2.125},
    {"444", 2.375, 2.375}, {"444S", 2.125, 2.125}, {"444U", 2.875, 2.875}, {"444US", 2.125, 2.125},
    {"444T", 3.375, 3.375}, {"444TS", 2.375, 2.375}, {"445", 2.375, 2.375}, {"445S", 2.125, 2.125},
    {"445U", 2.875, 2.875}, {"445US", 2.125, 2.125}, {"445T", 3.375, 3.375}, {"445TS", 2.375, 2.375},
    {"447T", 3.375, 3.375}, {"447TS", 2.375, 2.375}, {"449T", 3.375, 3.375}, {"449TS", 2.375, 2.375},
    {"504", 2.875, 2.875}, {"504S", 2.125, 2.125}, {"504U", 2.875, 2.875}, {"504T", 3.625, 3.625},
    {"504TS", 2.375, 2.375}, {"505", 2.875, 2.875}, {"505S", 2.125, 2.125}, {"505U", 2.875, 2.875},
    {"505T", 3.625, 3.625}, {"505TS", 2.375, 2.375}, {"586T", 3.875, 3.875}, {"586TS", 2.375, 2.375},
    {"587T", 3.875, 3.875}, {"587TS", 2.375, 2.375}, {"5007S", 2.5, 2.5}, {"5007L", 3.875, 3.875},
    {"5008T", 3.875, 3.875}, {"5008TS", 2.375, 2.375}, {"5009S", 2.5, 2.5}, {"5009L", 3.875, 3.875},
    {"5011S", 2.5, 2.5}, {"5011L", 3.875, 3.875},
};

}  // namespace

// Example: 60 Hz and 4 poles give 2 pairs and the second field, "1740" once SplitMotorList drops
// the leading blanks, which is handed to LeadingNumber. Any frequency other than exactly 50 uses
// the 60 Hz list.
double RatedSpeed(double frequency, double poles) {
    const std::string_view list = frequency == 50 ? kRatedSpeeds50Hz : kRatedSpeeds60Hz;
    // Halves go to the even neighbour: 3 poles and 5 poles both give 2 pairs, and 1 pole gives 0
    // pairs.
    const double pairs = RoundHalfEven(poles / 2);
    const std::vector<std::string> fields = SplitMotorList(list);
    // The negated test also rejects a NaN pole count; 0 pairs, or more pairs than the six fields,
    // give 0 instead of an index outside the list.
    if (!(pairs >= 1) || pairs > static_cast<double>(fields.size())) return 0;
    return LeadingNumber(fields[static_cast<std::size_t>(pairs) - 1]);
}

const std::vector<MotorFrame>& MotorFrames(int institution) {
    // A function-local static gives callers a reference that stays valid for an unknown
    // institution.
    static const std::vector<MotorFrame> none;
    if (institution == 0) return kIecFrames;
    if (institution == 1) return kNemaFrames;
    return none;
}

MotorShaft MotorFrameShaft(int institution, int frameIndex, double poles) {
    const std::vector<MotorFrame>& frames = MotorFrames(institution);
    if (frameIndex < 0 || frameIndex >= static_cast<int>(frames.size())) return {};
    const MotorFrame& frame = frames[static_cast<std::size_t>(frameIndex)];
    // Only exactly 2 poles picks the first column; 1, 4 or 2.5 all take the second.
    const double value = poles == 2 ? frame.shaftTwoPoles : frame.shaftOtherPoles;
    MotorShaft shaft;
    if (institution == 0) {
        // IEC values are stored in mm, so only the inch side is converted: 24 mm / 25.4 =
        // 0.944881… rounds to 0.94488.
        shaft.mm = RoundSignificantValue(value, kSignificantDigits);
        shaft.inch = RoundSignificantValue(value / kMmPerInch, kSignificantDigits);
    } else {
        // NEMA values are stored in inches: 0.875 in × 25.4 = 22.225 mm, already 5 significant
        // digits.
        shaft.mm = RoundSignificantValue(value * kMmPerInch, kSignificantDigits);
        shaft.inch = RoundSignificantValue(value, kSignificantDigits);
    }
    return shaft;
}

// No range check: institution 0 gives 2 and 1 gives 3, and any other value is shifted the same
// way.
int MotorKeyStandard(int institution) { return institution + 2; }

}  // namespace torqa
