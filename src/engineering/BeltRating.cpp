/*
 * Computes the power one belt transmits on the drive, and every value that follows from the number
 * of belts. The family code picks a rating group. The group and profile index give a reference
 * length for the length factor, and a row of constants keyed by edge and profile gives the base
 * rating. That rating is a horsepower formula over the smaller pulley's pitch diameter in inches
 * and its speed in thousands of rpm, plus a speed-ratio term. It is converted to kW and multiplied
 * by the length and arc factors. It reads BeltLength, SpanAngle, CentreDistance, pitch diameters
 * and speeds, which the geometry stage writes or the stages before it set.
 */
#include "engineering/BeltRating.h"

#include "engineering/DriveRecord.h"
#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace torqa {

namespace {

// The four rating groups; each has its reference lengths and base-rating rows.
enum class RatingGroup { Classical, Narrow, NarrowEffective, LightDuty, None };

// Any family code not listed maps to None. For None both lookups below fail, so ComputeBeltRating
// raises the no-belt-data error.
RatingGroup GroupOfFamily(const std::string& family) {
    if (family == "11" || family == "21" || family == "31") return RatingGroup::Classical;
    if (family == "12" || family == "22") return RatingGroup::Narrow;
    if (family == "13" || family == "32") return RatingGroup::NarrowEffective;
    if (family == "33") return RatingGroup::LightDuty;
    return RatingGroup::None;
}

// Only the fallback kUndefined has defined false. Table entries with length 0 still count as
// defined.
struct ReferenceLength {
    double length;    // mm; 0 where the profile is not rated by length
    double exponent;  // exponent of the length factor
    bool defined;
};

// Reference length and length-factor exponent by group and profile index 1..7.
ReferenceLength ReferenceLengthOf(RatingGroup group, int profileIndex) {
    static constexpr ReferenceLength kUndefined{0, 0, false};
    static constexpr ReferenceLength kClassical[7] = {
        {315, 0.5355, true}, {822, 0.5153, true}, {1760, 0.5435, true}, {2332, 0.5065, true},
        {3731, 0.4625, true}, {6116, 0.4178, true}, {7180, 0.507, true}};
    static constexpr ReferenceLength kNarrow[5] = {
        {0, 0, true}, {1600, 0.4245, true}, {2500, 0.3911, true}, {3550, 0.3708, true}, {5600, 0.3428, true}};
    static constexpr ReferenceLength kNarrowEffective[5] = {
        {0, 0, true}, {0, 0, true}, {1600, 0.4317, true}, {3175, 0.372, true}, {6350, 0.3317, true}};
    static constexpr ReferenceLength kLightDuty[4] = {
        {318, 0.5023, true}, {762, 0.3157, true}, {1067, 0.2685, true}, {1270, 0.3322, true}};
    // Profile index 1 is slot 0. An index past a group's table, such as 5 for LightDuty with its 4
    // entries, gives kUndefined.
    const int i = profileIndex - 1;
    switch (group) {
        case RatingGroup::Classical: return (i >= 0 && i < 7) ? kClassical[i] : kUndefined;
        case RatingGroup::Narrow: return (i >= 0 && i < 5) ? kNarrow[i] : kUndefined;
        case RatingGroup::NarrowEffective: return (i >= 0 && i < 5) ? kNarrowEffective[i] : kUndefined;
        case RatingGroup::LightDuty: return (i >= 0 && i < 4) ? kLightDuty[i] : kUndefined;
        case RatingGroup::None: break;
    }
    return kUndefined;
}

struct BaseRatingRow {
    // For example, edge 2 with profile index 3 is code 23.
    int code;  // edge digit followed by the profile index digit
    double k1, k2, k3, k4;
    double peakPowerBeltSpeed;  // m/s
};

constexpr BaseRatingRow kClassicalRows[] = {
    {11, 0.185, 0.092, 0.000028, 0.042, 46.3},  {21, 0.196, 0.088, 0.000026, 0.054, 45.1},
    {12, 0.52, 0.57, 0.000075, 0.122, 46.8},    {22, 0.55, 0.442, 0.00007, 0.168, 43.3},
    {13, 1.004, 1.652, 0.0001547, 0.2126, 47.1}, {23, 1.462, 2.239, 0.0002198, 0.4238, 41.6},
    {14, 1.769, 4.372, 0.0003081, 0.3658, 44.9}, {24, 2.051, 3.532, 0.0003097, 0.5735, 42.3},
    {15, 3.325, 12.07, 0.0005828, 0.6886, 44.7}, {25, 3.272, 6.655, 0.0005298, 0.8637, 42.2},
    {16, 7.16, 43.21, 0.001384, 1.454, 43.0},   {17, 8.64, 66.7, 0.0017, 1.74, 42.7},
};
constexpr BaseRatingRow kNarrowRows[] = {
    {12, 1.208, 1.989, 0.0002193, 0.165, 48.6},  {22, 1.224, 1.563, 0.0001544, 0.1597, 58.4},
    {13, 2.018, 4.601, 0.0003663, 0.2756, 48.6}, {23, 1.919, 3.239, 0.0002282, 0.2503, 60.0},
    {14, 3.349, 10.53, 0.0006078, 0.4573, 48.6}, {24, 3.393, 8.152, 0.0003743, 0.4426, 62.3},
    {15, 6.187, 28.72, 0.001123, 0.845, 48.6},   {25, 5.0, 14.5, 0.00055, 0.513, 64.7},
};
constexpr BaseRatingRow kNarrowEffectiveRows[] = {
    {13, 1.204, 1.904, 0.0002069, 0.1763, 49.2}, {23, 1.169, 1.53, 0.0001523, 0.1596, 57.1},
    {14, 3.314, 10.12, 0.0005876, 0.4653, 48.9}, {24, 3.304, 7.781, 0.0003643, 0.4334, 62.3},
    {15, 8.663, 49.32, 0.001581, 1.167, 48.6},
};
constexpr BaseRatingRow kLightDutyRows[] = {
    {11, 0.11, 0.08, 0.00007, 0, 25.4},
    {12, 0.2164, 0.2324, 0.0001396, 0, 25.3},
    {13, 0.4666, 0.7231, 0.0002286, 0, 28.8},
    {14, 0.7748, 1.727, 0.0003641, 0, 29.4},
};

// Linear search that returns the first row with the code, or null when none matches.
template <std::size_t N>
const BaseRatingRow* FindRow(const BaseRatingRow (&rows)[N], int code) {
    for (const auto& row : rows)
        if (row.code == code) return &row;
    return nullptr;
}

const BaseRatingRow* BaseRatingRowOf(RatingGroup group, int edge, int profileIndex) {
    // Both parts must be single digits, so that edge * 10 + profile names one pair only.
    if (edge < 0 || edge > 9 || profileIndex < 0 || profileIndex > 9) return nullptr;
    const int code = edge * 10 + profileIndex;
    switch (group) {
        case RatingGroup::Classical: return FindRow(kClassicalRows, code);
        case RatingGroup::Narrow: return FindRow(kNarrowRows, code);
        case RatingGroup::NarrowEffective: return FindRow(kNarrowEffectiveRows, code);
        case RatingGroup::LightDuty: return FindRow(kLightDutyRows, code);
        case RatingGroup::None: break;
    }
    return nullptr;
}

// The message carries the family edge code and the profile index that found no data.
[[noreturn]] void NoRating(const DriveRecord& r) {
    RaiseError(CalculationError::kInvalidArgument, error_text::kNoBeltData, {FamilyEdgeCode(r), std::to_string(r.ProfileIndex)});
}

constexpr double kKilowattPerHorsepower = 0.7456999;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kMaxBeltCount = 1000;

}  // namespace

// k is the span angle as a fraction of a quarter turn: 0 for equal pulleys and 1 at pi/2. At k = 1
// the first polynomial is 1 - 0.3998 - 0.2779 - 0.3223 = 0. For k = 0.5 it gives 1 - 0.1999 -
// 0.069475 - 0.0402875 = 0.6903375.
double ArcOfContactFactor(double spanAngle, int pulleyArrangement) {
    const double k = std::fabs(spanAngle) / (kPi / 2);
    double factor;
    // Below k = 0.283567 only arrangements other than 1 take the second curve, which starts at
    // 0.75 for k = 0.
    if (k >= 0.283567 || pulleyArrangement == 1)
        factor = 1 - 0.3998 * k - 0.2779 * k * k - 0.3223 * k * k * k;
    else
        factor = 0.75 + 0.4288 * k - 0.1823 * k * k;
    // Rounding and fabs keep a result that lands a hair below 0 near k = 1 from coming out
    // negative.
    return std::fabs(RoundDecimals(CheckedFinite(factor), 10));
}

double SpeedRatioFactor(double speedRatio, bool narrowSection) {
    // lambda is |ln ratio|, so a ratio of 2 and a ratio of 0.5 both give ln 2.
    const double lambda =
        speedRatio > 1 ? CheckedLog(speedRatio) : CheckedLog(CheckedDivide(1.0, speedRatio));
    const double l2 = lambda * lambda, l3 = l2 * lambda, l4 = l3 * lambda;
    // 1.1106 is the cubic's own value at lambda = 0.918 (a ratio of about 2.5), so the factor does
    // not jump there. The narrow quartic likewise reaches about 1.1278 at 1.341.
    if (!narrowSection)
        return lambda < 0.918 ? 1 + 0.461 * lambda - 0.667 * l2 + 0.3225 * l3 : 1.1106;
    return lambda < 1.341 ? 1 + 0.4252 * lambda - 0.5772 * l2 + 0.3442 * l3 - 0.0725 * l4 : 1.1278;
}

// Example: design power 10 kW and rating 3 kW give ceil(3.33) = 4 belts. A design power of 0 gives
// 0, which is raised to 1.
int BeltCountFor(double designPower, double powerRating) {
    double count;
    if (powerRating == 0) {
        count = kMaxBeltCount;
    } else {
        count = std::ceil(CheckedDivide(designPower, powerRating));
        if (count > kMaxBeltCount) count = kMaxBeltCount;
    }
    if (count < 1) count = 1;
    return static_cast<int>(count);
}

double HubAllowance(double centreDistance) {
    // Example: a centre distance of 500 gives 13.6 + 8.8 = 22.4, which rounds to 22. A distance of
    // 100 gives 11.52, which becomes 20. The 75 cap is reached from about 2434 mm.
    double h = RoundHalfEven(CheckedFinite(0.0272 * centreDistance + 8.8));
    if (h < 20) h = 20;
    if (h > 75) h = 75;
    return h;
}

std::string PulleyDrawingFileName(const std::string& pictureFamilyCode, int grooveVariant, int beltCount) {
    // Seven belts, for example, still write the digit 6, so the name keeps one count digit.
    const int countDigit = beltCount > 5 ? 6 : beltCount;
    return "P" + pictureFamilyCode + std::to_string(grooveVariant) + std::to_string(countDigit) + ".cmf";
}

void ComputeBeltRating(DriveRecord& r) {
    const RatingGroup group = GroupOfFamily(FamilyCode(r));

    // Length factor against the profile's reference length.
    const ReferenceLength ref = ReferenceLengthOf(group, r.ProfileIndex);
    // Raises before any field is written when the group or profile has no reference length.
    if (!ref.defined) NoRating(r);
    // The factor is 1 at the reference length. Example: classical index 2 with a 1644 mm belt
    // gives 1 + 0.5153 * log10(2) ≈ 1.155.
    r.LengthFactor = 1 + ref.exponent * CheckedLog10(CheckedDivide(r.BeltLength, ref.length));

    // Arc of contact on the smaller pulley.
    r.ArcFactor = ArcOfContactFactor(r.SpanAngle, r.PulleyArrangement);

    // The smaller pulley: diameter in inches, speed in thousands of rpm.
    double d, n;
    // A speed ratio above 1 takes the driver pulley as the smaller one, otherwise the driven
    // pulley.
    if (r.SpeedRatio > 1) {
        d = r.DriverPulleyPitchDiameter / kMillimetresPerInch;
        n = r.DriverSpeed / 1000;
    } else {
        d = r.DrivenPulleyPitchDiameter / kMillimetresPerInch;
        n = r.DrivenSpeed / 1000;
    }

    const double frv = SpeedRatioFactor(r.SpeedRatio, r.NarrowSectionFamily);

    // Base rating of one belt in horsepower.
    const BaseRatingRow* row = BaseRatingRowOf(group, r.BeltEdge, r.ProfileIndex);
    if (!row) NoRating(r);
    r.PeakPowerBeltSpeed = row->peakPowerBeltSpeed;
    // This term is 0 at a speed ratio of 1, where frv is 1.
    const double ratioTerm = row->k2 * n * (1 - CheckedDivide(1.0, frv));
    double p0;
    // Light-duty rows use the d^0.91 / n^0.09 form, and their k4 is 0. The other groups use the
    // n*d form with a log10 term.
    if (group == RatingGroup::LightDuty) {
        p0 = n * (CheckedDivide(row->k1 * CheckedPow(d, 0.91), CheckedPow(n, 0.09)) - row->k2 -
                  row->k3 * n * n * d * d * d) +
             ratioTerm;
    } else {
        const double nd = n * d;
        p0 = nd * (row->k1 - CheckedDivide(row->k2, d) - row->k3 * nd * nd - row->k4 * CheckedLog10(nd)) +
             ratioTerm;
    }
    p0 = CheckedFinite(p0);
    // A base rating that falls below 0, for example at high speed, becomes 0. BeltCountFor then
    // gives 1000 belts.
    if (p0 < 0) p0 = 0;

    // A belt far shorter than its reference length would give a negative
    // length factor; the rating of a belt is never below 0.
    double rating = CheckedFinite(p0 * kKilowattPerHorsepower * r.LengthFactor * r.ArcFactor);
    if (rating < 0) rating = 0;
    r.PowerRating = rating;

    // The count must come before the drawing name, face width and per-belt values, since all of
    // them use it.
    const int count = BeltCountFor(r.DesignPower, r.PowerRating);
    r.BeltCount = static_cast<decltype(r.BeltCount)>(count);

    r.PulleyDrawingFile = PulleyDrawingFileName(r.PulleyPictureFamilyCode, r.GrooveVariant, count);

    // Face width and its tolerances.
    const int m = std::min(count - 1, 2);
    // Example: 4 belts, spacing 15 and edge distance 10 give 3 * 15 + 2 * 10 = 65.
    r.PulleyFaceWidth = (count - 1) * r.GrooveSpacing + 2 * r.GrooveEdgeDistance;
    r.FaceWidthUpperTolerance = m * r.GrooveSpacingTolerance + 2 * r.EdgeDistanceTolerancePlus;
    // fabs makes the minus tolerance count the same whichever sign it is stored with; the result
    // is always 0 or less.
    r.FaceWidthLowerTolerance = -2 * std::fabs(r.EdgeDistanceToleranceMinus) - m * r.GrooveSpacingTolerance;

    r.PulleyHubLength = r.PulleyFaceWidth + HubAllowance(r.CentreDistance);

    r.TransmittedPower = r.DriverPower;
    r.EffectivePullPerBelt = CheckedDivide(r.EffectivePull, count);
    r.PowerPerBelt = CheckedDivide(r.DriverPower, count);
    // A driver power of 0 gives 0 rather than a division by zero.
    r.ActualServiceFactor = r.PowerPerBelt != 0 ? CheckedDivide(r.PowerRating, r.PowerPerBelt) : 0;
}

}  // namespace torqa
