/*
 * Places an idler on the straight span and sets the take-up and installation allowances of the
 * centre distance, writing both into the drive record. Placement works out the stretch of span
 * where the idler clears both pulleys, picks a position by the idler's place code, clamps it to
 * that stretch, and measures the distances from the idler centre to both shafts. Allowances use a
 * formula for the metric family codes, or one of three inch tables chosen by family code, raised
 * to fractions of the belt length.
 */
#include "engineering/IdlerGeometry.h"

#include "engineering/DriveRecord.h"
#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace torqa {

namespace {

constexpr double kInch = 25.4;
// This bound is large enough that any real nominal length falls inside the last range.
constexpr double kLastBound = 1000000000.0;

// One RMA family's allowance table, all values in inch. `installation` holds
// one row per profile index starting at `firstProfile`.
struct RmaAllowanceTable {
    std::vector<double> bounds;
    std::vector<double> takeUp;
    int firstProfile;
    std::vector<std::vector<double>> installation;
    double minTakeUpFraction;
    double minInstallationFraction;
};

const RmaAllowanceTable& ClassicalTable() {
    static const RmaAllowanceTable table{
        {35, 55, 85, 112, 144, 180, 210, 240, 300, 390, kLastBound},
        {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 6},
        3,
        {
            {0.75, 0.75, 0.75, 1, 1, 1, 1, 1, 1, 1, 1},                    // A, AX
            {1, 1, 1.25, 1.25, 1.25, 1.25, 1.5, 1.5, 1.5, 1.5, 1.5},        // B, BX
            {1.5, 1.5, 1.5, 1.5, 1.5, 2, 2, 2, 2, 2, 2.5},                  // C, CX
            {2, 2, 2, 2, 2, 2, 2, 2.5, 2.5, 2.6, 3},                        // D
            {2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 3, 3, 3.5},            // E
        },
        0.015,
        0.005};
    return table;
}

const RmaAllowanceTable& NarrowTable() {
    static const RmaAllowanceTable table{
        {475, 710, 1060, 1250, 1700, 2000, 2360, 2650, 3000, 3550, 3750, 5000, kLastBound},
        {1, 1.2, 1.5, 1.8, 2.2, 2.5, 3, 3.2, 3.5, 4, 4.5, 5.5, 5.5},
        3,
        {
            {0.5, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8},  // 3V, 3VX
            {1, 1, 1, 1, 1, 1, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2},              // 5V, 5VX
            {1.5, 1.5, 1.5, 1.5, 1.5, 1.8, 1.8, 1.8, 1.8, 2, 2, 2, 2},          // 8V
        },
        0.011,
        0.0033};
    return table;
}

const RmaAllowanceTable& LightDutyTable() {
    static const RmaAllowanceTable table{
        {249, 359, 609, 799, 999, kLastBound},
        {0.5, 0.5, 0.75, 1.12, 1.5, 1.5},
        1,
        {
            {0.38, 0.38, 0.38, 0.38, 0.38, 0.38},  // 2L
            {0.62, 0.62, 0.75, 0.75, 0.75, 0.75},  // 3L
            {0.75, 0.75, 0.88, 1, 1.12, 1.12},     // 4L
            {1, 1, 1, 1.12, 1.25, 1.25},           // 5L
        },
        0.012,
        0.01};
    return table;
}

const RmaAllowanceTable* TableOf(const std::string& familyCode) {
    if (familyCode == "31") return &ClassicalTable();
    if (familyCode == "32") return &NarrowTable();
    if (familyCode == "33") return &LightDutyTable();
    return nullptr;
}

bool IsMetricFamily(const std::string& code) {
    return code == "11" || code == "12" || code == "13" || code == "21" || code == "22";
}

}  // namespace

void ComputeIdlerPlacement(DriveRecord& record) {
    const double Rd = record.DriverPulleyOutsideDiameter / 2;
    const double Ro = record.DrivenPulleyOutsideDiameter / 2;
    const double Ri = record.IdlerOutsideDiameter / 2;
    const double s = record.IdlerOnBeltBack ? 1.0 : -1.0;
    const double C = record.CentreDistance;
    const double a = record.SpanAngle;
    const double d = record.DriverPulleyDiameter;
    const double D = record.DrivenPulleyDiameter;
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);

    // 1. The stretch of the span on which the idler clears both pulleys.
    if (record.IdlerPosition > 1 && RoundDecimals(cosA, 10) != 0) {
        record.IdlerSpanPositionMin = CheckedDivide(Rd + Ri + sinA * (Rd + s * Ri), cosA);
        record.IdlerSpanPositionMax = CheckedDivide(C - Ro - Ri + sinA * (Rd + s * Ri), cosA);
    } else {
        record.IdlerSpanPositionMin = 0;
        record.IdlerSpanPositionMax = 0;
    }
    const double minPos = record.IdlerSpanPositionMin;
    const double maxPos = record.IdlerSpanPositionMax;

    // 2. Position by the idler's place in the drive.
    switch (record.IdlerPosition) {
    case 1: record.IdlerSpanPosition = 0; break;
    case 2:
    case 4: {
        // Inside the belt: in the free gap, moved toward the larger pulley by the diameter ratio.
        const double g = C - Rd - Ro;
        if (record.DriverPulleyOutsideDiameter > record.DrivenPulleyOutsideDiameter)
            record.IdlerSpanPosition = CheckedFinite(cosA * (Rd + CheckedDivide(D, d) * g / 2));
        else
            record.IdlerSpanPosition = CheckedFinite(cosA * (Rd + g - CheckedDivide(d, D) * g / 2));
        break;
    }
    case 3: record.IdlerSpanPosition = minPos; break;
    case 5: record.IdlerSpanPosition = maxPos; break;
    // Any other place code keeps the position already in the record, and step 3 still clamps it.
    default: break;
    }

    // 3. Keep the position inside the limits; an idler that does not fit goes to the middle.
    if (minPos > maxPos) {
        record.IdlerSpanPosition = record.IdlerOnBeltBack ? record.SpanLength / 2 : (minPos + maxPos) / 2;
    } else {
        if (record.IdlerSpanPosition < minPos) record.IdlerSpanPosition = minPos;
        if (record.IdlerSpanPosition > maxPos) record.IdlerSpanPosition = maxPos;
    }

    // 4. Distances from the idler centre to both shaft centres, from reference diameters.
    const double x = record.IdlerSpanPosition;
    const double Di = record.IdlerDiameter;
    // On the belt back (s = +1) the idler's half diameter is added to each pulley's reference
    // radius; inside the belt (s = −1) it is subtracted.
    const double driverOffset = d / 2 + s * Di / 2;
    const double drivenOffset = D / 2 + s * Di / 2;
    record.IdlerDriverCentreDistance = CheckedFinite(CheckedSqrt(x * x + driverOffset * driverOffset));
    const double rest = record.SpanLength - x;
    record.IdlerDrivenCentreDistance = CheckedFinite(CheckedSqrt(rest * rest + drivenOffset * drivenOffset));
}

int RmaAllowanceRange(const std::string& familyCode, double nominalLength) {
    const RmaAllowanceTable* table = TableOf(familyCode);
    if (table == nullptr) return 0;
    // Nominal lengths come from a division by 25.4; at 10 significant digits a
    // length equal to a bound lands in the range that includes it.
    const double nominal = RoundSignificantValue(nominalLength, 10);
    for (std::size_t k = 0; k < table->bounds.size(); ++k)
        if (table->bounds[k] >= nominal) return static_cast<int>(k + 1);
    return static_cast<int>(table->bounds.size());  // beyond the last bound: the last range
}

RmaAllowance RmaTableAllowance(const std::string& familyCode, int range, int profileIndex) {
    const RmaAllowanceTable* table = TableOf(familyCode);
    if (table == nullptr) return {};
    const int row = profileIndex - table->firstProfile;
    // A profile index outside the family's rows raises a CalculationError instead of reading
    // another profile's row.
    if (row < 0 || row >= static_cast<int>(table->installation.size()))
        RaiseError(CalculationError::kInvalidArgument, error_text::kNoBeltData, {familyCode, std::to_string(profileIndex)});
    // The range is clamped to 1..number of bounds, so 0 reads the first column. Example for
    // classical profile index 3 at range 3: take-up 2 in = 50.8 mm and installation 0.75 in =
    // 19.05 mm.
    const int k = std::clamp(range, 1, static_cast<int>(table->bounds.size())) - 1;
    RmaAllowance out;
    out.takeUp = table->takeUp[static_cast<std::size_t>(k)] * kInch;
    out.installation = table->installation[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] * kInch;
    return out;
}

void ComputeAllowances(DriveRecord& record) {
    const std::string family = FamilyCode(record);
    const double L = record.BeltLength;
    if (IsMetricFamily(family)) {
        // t is half the smaller wrap angle. When sin t is 0.1 or less, both allowances become 0
        // instead of dividing by a small sine. Example: L = 2000 with a smaller wrap of π gives t
        // = π/2, sin t = 1 and a take-up of 0.02 × 2000 = 40.
        const double t = std::min(record.DriverWrapAngle, record.DrivenWrapAngle) / 2;
        const double sinT = std::sin(t);
        if (sinT > 0.1) {
            record.TakeUpAllowance = CheckedFinite(0.02 * L / sinT);
            record.InstallationAllowance = CheckedFinite(
                ((record.GrooveHeightAboveDatum + record.BeltHeightBelowDatum) * t + 0.009 * L) / sinT);
        } else {
            record.TakeUpAllowance = 0;
            record.InstallationAllowance = 0;
        }
        return;
    }
    const RmaAllowanceTable* table = TableOf(family);
    if (table == nullptr) return;  // a family without allowance rules keeps both values
    const RmaAllowance base =
        RmaTableAllowance(family, RmaAllowanceRange(family, record.NominalBeltLength), record.ProfileIndex);
    // Each table value is raised to its fraction of the belt length. For example, a 5000 mm
    // classical belt needs at least 0.015 × 5000 = 75 mm of take-up, so a table value of 50.8 mm
    // becomes 75.
    record.TakeUpAllowance = CheckedFinite(std::max(base.takeUp, table->minTakeUpFraction * L));
    record.InstallationAllowance = CheckedFinite(std::max(base.installation, table->minInstallationFraction * L));
}

void ComputeIdlerGeometry(DriveRecord& record) {
    ComputeIdlerPlacement(record);
    ComputeAllowances(record);
}

}  // namespace torqa
