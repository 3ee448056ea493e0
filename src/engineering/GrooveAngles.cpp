/*
 * Picks groove angles, a groove-angle tolerance and gauge-ball extensions for both pulleys from
 * hard-coded groove tables, with no state kept between calls. FamilyOf maps a family-and-edge code
 * to a table and a DIN flag. RowsOf builds that table's rows for one profile index, and RowFor
 * picks, for each pulley diameter, the row whose limit it last passes. Tolerance, Extension and
 * DeepGrooveReduction then read the chosen rows. SelectGrooves collects the results, and
 * ComputeGrooveAngles copies them into the record.
 */
#include "engineering/GrooveAngles.h"

#include "engineering/DriveRecord.h"
#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <array>
#include <limits>
#include <initializer_list>

namespace torqa {

namespace {

constexpr double kInch = 25.4;

// One row of a groove table: the row applies from its limit on (strictly above
// the limit, or from it when `fromLimit` is set); the first row of a profile is
// its base row and has no limit. Extensions are in the table's own unit.
struct GrooveRow {
    double limit;
    bool fromLimit;
    double angle;
    double standardExtension;
    double deepExtension;
};

// This is the limit of every base row. RowFor starts comparing at the second row, so this value is
// never compared and only marks the base row.
constexpr double kBase = -std::numeric_limits<double>::infinity();

enum class Table { Classical, Narrow, Iso8419, RmaClassical, RmaNarrow, RmaLightDuty };

struct Family {
    Table table;
    bool din;  // DIN tolerances in tables 1 and 2
};

// A known code fills `family` and returns true. Codes come in pairs that share a table, except
// "331". Only the codes starting with 2 set the DIN flag. Any other code returns false and leaves
// `family` as it was.
bool FamilyOf(const std::string& code, Family& family) {
    if (code == "111" || code == "112") family = {Table::Classical, false};
    else if (code == "211" || code == "212") family = {Table::Classical, true};
    else if (code == "121" || code == "122") family = {Table::Narrow, false};
    else if (code == "221" || code == "222") family = {Table::Narrow, true};
    else if (code == "131" || code == "132") family = {Table::Iso8419, false};
    else if (code == "311" || code == "312") family = {Table::RmaClassical, false};
    else if (code == "321" || code == "322") family = {Table::RmaNarrow, false};
    else if (code == "331") family = {Table::RmaLightDuty, false};
    else return false;
    return true;
}

// Limits of the classical table, mm, by profile index 1..7.
constexpr std::array<double, 7> kIsoClassicalLimit{60, 80, 118, 190, 315, 475, 600};
// The DIN and ISO limits differ only for profiles 1, 6 and 7. For example, a 480 mm classical
// pulley at profile index 6 lies above the ISO limit 475 and gets 38°, but below the DIN limit 500
// and gets 36°.
constexpr std::array<double, 7> kDinClassicalLimit{63, 80, 118, 190, 315, 500, 630};
constexpr std::array<double, 7> kClassicalAngleUpTo{32, 34, 34, 34, 34, 36, 36};
constexpr std::array<double, 7> kClassicalAngleAbove{36, 38, 38, 38, 38, 38, 38};
constexpr std::array<double, 7> kDinClassicalTolerance{1, 1, 1, 1, 0.5, 0.5, 0.5};

// Narrow table, profile indices 2..5 (SPZ..SPC).
constexpr std::array<double, 4> kNarrowLimit{80, 118, 190, 315};
constexpr std::array<double, 4> kDinNarrowTolerance{1, 1, 1, 0.5};

// The rows of one profile (at most four), without heap allocation.
struct GrooveRows {
    // Fixed storage for up to four rows, the most any profile in RowsOf lists. `count` says how
    // many are set.
    std::array<GrooveRow, 4> row{};
    std::size_t count = 0;
    GrooveRows() = default;
    // The rows are copied in the order given, which must be base row first and then rising limits,
    // because RowFor keeps the last row whose limit is passed.
    GrooveRows(std::initializer_list<GrooveRow> rows) {
        for (const GrooveRow& r : rows) row[count++] = r;
    }
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    const GrooveRow& front() const { return row[0]; }
    const GrooveRow& operator[](std::size_t i) const { return row[i]; }
};

// An index outside the table's profiles gives an empty set, which HasGrooveTable and SelectGrooves
// treat as "no groove table". Classical profiles 1..7 and narrow profiles 2..5 get two rows each
// from the arrays above, with the DIN flag choosing the classical limit. The other tables list
// their rows per profile, and row extensions are filled only in the inch tables.
GrooveRows RowsOf(Table table, int index, const Family& family) {
    switch (table) {
    case Table::Classical: {
        if (index < 1 || index > 7) return {};
        const auto i = static_cast<std::size_t>(index - 1);
        const double limit = family.din ? kDinClassicalLimit[i] : kIsoClassicalLimit[i];
        return {{kBase, false, kClassicalAngleUpTo[i], 0, 0}, {limit, false, kClassicalAngleAbove[i], 0, 0}};
    }
    case Table::Narrow: {
        if (index < 2 || index > 5) return {};
        const double limit = kNarrowLimit[static_cast<std::size_t>(index - 2)];
        return {{kBase, false, 34, 0, 0}, {limit, false, 38, 0, 0}};
    }
    case Table::Iso8419:
        switch (index) {
        case 3: return {{kBase, false, 36, 0, 0}, {90, false, 38, 0, 0}, {150, false, 40, 0, 0}, {300, false, 42, 0, 0}};
        case 4: return {{kBase, false, 38, 0, 0}, {250, false, 40, 0, 0}, {400, false, 42, 0, 0}};
        case 5: return {{kBase, false, 38, 0, 0}, {400, false, 40, 0, 0}, {560, false, 42, 0, 0}};
        default: return {};
        }
    case Table::RmaClassical:
        switch (index) {
        case 3: return {{kBase, false, 34, 0.148, -0.007}, {5.4, false, 38, 0.149, -0.006}};
        case 4: return {{kBase, false, 34, 0.189, 0.007}, {7.0, false, 38, 0.190, 0.008}};
        case 5: return {{kBase, false, 34, 0.274, -0.035}, {7.99, false, 36, 0.276, -0.032}, {12.0, false, 38, 0.277, -0.031}};
        case 6: return {{kBase, false, 34, 0.410, -0.010}, {12.99, false, 36, 0.410, -0.009}, {17.0, false, 38, 0.411, -0.008}};
        case 7: return {{kBase, false, 36, 0.496, 0.051}, {24.0, false, 38, 0.496, 0.051}};
        default: return {};
        }
    case Table::RmaNarrow:
        switch (index) {
        case 3: return {{kBase, false, 36, 0.181, 0.070}, {3.49, false, 38, 0.183, 0.073}, {6.0, false, 40, 0.186, 0.076}, {12.0, false, 42, 0.188, 0.078}};
        case 4: return {{kBase, false, 38, 0.329, 0.168}, {9.99, false, 40, 0.332, 0.172}, {16.0, false, 42, 0.336, 0.175}};
        case 5: return {{kBase, false, 38, 0.575, 0.312}, {15.99, false, 40, 0.580, 0.316}, {22.4, false, 42, 0.585, 0.321}};
        default: return {};
        }
    case Table::RmaLightDuty:
        switch (index) {
        // The two middle limits here use fromLimit. At profile index 1, a 38.1 mm pulley is
        // exactly 1.5 in and already takes the 34° row. A 2.5 in pulley keeps 36°, because the
        // last limit is strict.
        case 1: return {{kBase, false, 32, 0.176, 0}, {1.5, true, 34, 0.182, 0}, {2.0, true, 36, 0.188, 0}, {2.5, false, 38, 0.194, 0}};
        case 2: return {{kBase, false, 32, 0.177, 0}, {2.2, true, 34, 0.191, 0}, {3.2, true, 36, 0.203, 0}, {4.2, false, 38, 0.215, 0}};
        case 3: return {{kBase, false, 30, 0.299, 0}, {2.65, true, 32, 0.316, 0}, {3.25, true, 34, 0.331, 0}, {5.65, false, 38, 0.358, 0}};
        case 4: return {{kBase, false, 30, 0.385, 0}, {3.95, true, 32, 0.406, 0}, {4.95, true, 34, 0.426, 0}, {7.35, false, 38, 0.461, 0}};
        default: return {};
        }
    }
    return {};
}

bool InchTable(Table table) {
    return table == Table::RmaClassical || table == Table::RmaNarrow || table == Table::RmaLightDuty;
}

// The row of the last limit that the diameter passes. The inch tables compare
// the diameter in inch at 10 significant digits, like the nominal diameter: a
// pulley typed as 177.8 mm is the 7.0 in pulley of the limit "up to 7.0",
// although 177.8 lies above 7.0 x 25.4 in double precision.
const GrooveRow& RowFor(const GrooveRows& rows, bool inch, double d) {
    // Example for RMA classical profile index 4: 177.8 mm gives 7.0 in, which does not pass the
    // strict limit 7.0, so the pulley stays on the 34° base row. 180 mm gives about 7.087 in and
    // the 38° row.
    const double size = inch ? RoundSignificantValue(d / kInch, 10) : d;
    const GrooveRow* chosen = &rows.front();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double limit = rows[i].limit;
        // Each passed limit replaces the earlier choice, so with rising limits the highest passed
        // row wins. A diameter below every limit, including zero or a negative one, keeps the base
        // row.
        const bool passed = rows[i].fromLimit ? size >= limit : size > limit;
        if (passed) chosen = &rows[i];
    }
    return *chosen;
}

double Tolerance(const Family& family, int index) {
    switch (family.table) {
    // SelectGrooves calls this only after RowsOf has accepted the index, which keeps these array
    // indices in range.
    case Table::Classical: return family.din ? kDinClassicalTolerance[static_cast<std::size_t>(index - 1)] : 0.5;
    case Table::Narrow: return family.din ? kDinNarrowTolerance[static_cast<std::size_t>(index - 2)] : 0.5;
    case Table::Iso8419: return 0.25;
    case Table::RmaClassical: return 0.33;
    case Table::RmaNarrow: return 0.25;
    case Table::RmaLightDuty: return 0.33;
    }
    return 0.0;
}

// Extension of one pulley before the deep-groove reductions of tables 3 and 6.
double Extension(Table table, int index, bool standardGroove, const GrooveRow& row) {
    // ISO 8419 halves a fixed value per profile; profile 5 takes 29 only in its 42° row, giving
    // 14.5 mm instead of 14. RMA classical and narrow convert the standard or deep row value from
    // inch; for example, profile 3 standard base row gives 0.148 × 25.4 = 3.7592 mm. Light duty
    // always halves its standard value and leaves the deep variant to DeepGrooveReduction.
    switch (table) {
    case Table::Classical:
    case Table::Narrow: return 0.0;  // these profiles are not gauged with a ball
    case Table::Iso8419: {
        double e = 0.0;
        if (index == 3) e = 11;
        else if (index == 4) e = 16;
        else e = row.angle == 42 ? 29 : 28;
        return e / 2;
    }
    case Table::RmaClassical:
    case Table::RmaNarrow: return (standardGroove ? row.standardExtension : row.deepExtension) * kInch;
    case Table::RmaLightDuty: return row.standardExtension * kInch / 2;
    }
    return 0.0;
}

// Deep-groove reduction subtracted from each extension, mm.
double DeepGrooveReduction(Table table, int index) {
    // Only ISO 8419 (indices 3..5) and RMA light duty (indices 1..4) subtract anything. Example
    // for light duty profile 1 deep: 2.2352 mm minus 0.12 × 25.4 / 2 = 1.524 mm leaves 0.7112 mm.
    if (table == Table::Iso8419) {
        constexpr std::array<double, 3> reduction{2.8, 4.1, 6.7};
        return reduction[static_cast<std::size_t>(index - 3)];
    }
    if (table == Table::RmaLightDuty) {
        constexpr std::array<double, 4> reduction{0.12, 0.188, 0.25, 0.3};
        return reduction[static_cast<std::size_t>(index - 1)] * kInch / 2;
    }
    return 0.0;
}

}  // namespace

bool HasGrooveTable(const std::string& familyEdgeCode, int profileIndex) {
    Family family{};
    if (!FamilyOf(familyEdgeCode, family)) return false;
    return !RowsOf(family.table, profileIndex, family).empty();
}

GrooveData SelectGrooves(const std::string& familyEdgeCode, int profileIndex, int grooveVariant,
                         double driverDiameter, double drivenDiameter) {
    Family family{};
    if (!FamilyOf(familyEdgeCode, family))
        RaiseError(CalculationError::kInvalidArgument, error_text::kNoBeltData, {familyEdgeCode, std::to_string(profileIndex)});
    const GrooveRows rows = RowsOf(family.table, profileIndex, family);
    if (rows.empty())
        RaiseError(CalculationError::kInvalidArgument, error_text::kNoBeltData, {familyEdgeCode, std::to_string(profileIndex)});
    const bool inch = InchTable(family.table);
    // Any variant other than 1 counts as deep. A deep variant reads the deep row extensions and
    // also applies the deep-groove reduction.
    const bool standardGroove = grooveVariant == 1;
    // Each pulley is judged by its own diameter, so the driver and driven pulley can land in
    // different rows.
    const GrooveRow& driver = RowFor(rows, inch, driverDiameter);
    const GrooveRow& driven = RowFor(rows, inch, drivenDiameter);

    GrooveData out;
    out.driverAngleDegrees = driver.angle;
    out.drivenAngleDegrees = driven.angle;
    out.toleranceDegrees = Tolerance(family, profileIndex);
    out.driverBallExtension = Extension(family.table, profileIndex, standardGroove, driver);
    out.drivenBallExtension = Extension(family.table, profileIndex, standardGroove, driven);
    if (!standardGroove) {
        const double reduction = DeepGrooveReduction(family.table, profileIndex);
        out.driverBallExtension -= reduction;
        out.drivenBallExtension -= reduction;
    }
    return out;
}

// A CalculationError from SelectGrooves leaves all five groove fields untouched, because they are
// written only after it returns.
void ComputeGrooveAngles(DriveRecord& record) {
    const GrooveData g = SelectGrooves(FamilyEdgeCode(record), record.ProfileIndex, record.GrooveVariant,
                                       record.DriverPulleyDiameter, record.DrivenPulleyDiameter);
    record.DriverGrooveAngle = g.driverAngleDegrees;
    record.DrivenGrooveAngle = g.drivenAngleDegrees;
    record.GrooveAngleTolerance = g.toleranceDegrees;
    record.DriverBallExtension = g.driverBallExtension;
    record.DrivenBallExtension = g.drivenBallExtension;
}

}  // namespace torqa
