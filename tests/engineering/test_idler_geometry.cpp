// Idler placement on the span and take-up and installation allowances.
#include "engineering/BeltGeometry.h"
#include "engineering/DriveRecord.h"
#include "engineering/IdlerGeometry.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace torqa {
namespace {

// Millimetres per inch, for RMA allowances that are tabulated in inches.
constexpr double kInch = 25.4;

// A record with the belt geometry the placement reads: reference and outside
// diameters, the idler, the centre distance and the angles that follow from it.
DriveRecord PlacementRecord(int idlerPosition, double d, double D, double C, double idlerDiameter,
                            double idlerOutside) {
    DriveRecord r;
    r.BeltInstitution = 1;
    r.BeltNorm = 1;
    r.BeltEdge = 1;
    r.ProfileIndex = 3;
    r.IdlerPosition = static_cast<std::int16_t>(idlerPosition);
    // Positions 3 and 5 put the idler on the back of the belt; 2 and 4 are inner positions and 1
    // has no idler, as the test names below show.
    r.IdlerOnBeltBack = idlerPosition == 3 || idlerPosition == 5;
    r.DriverPulleyDiameter = d;
    r.DrivenPulleyDiameter = D;
    // Outside diameters are 6 mm above the reference ones; the placement limits use the outside
    // radii, e.g. 53 mm for a 100 mm pulley in the tests below.
    r.DriverPulleyOutsideDiameter = d + 6;
    r.DrivenPulleyOutsideDiameter = D + 6;
    r.IdlerDiameter = idlerDiameter;
    r.IdlerOutsideDiameter = idlerOutside;
    r.CentreDistance = C;
    r.SpanAngle = SpanAngleFor(d, D, C);
    // SpanLength is cos(SpanAngle) × C rounded to 10 decimals, so a span at π/2 gives exactly 0
    // instead of a tiny residue from cos.
    r.SpanLength = RoundDecimals(std::cos(r.SpanAngle) * C, 10);
    return r;
}

TEST(IdlerPlacement, NoIdlerStillGivesCentreDistances) {
    DriveRecord r = PlacementRecord(1, 100, 200, 400, 130, 136);
    r.IdlerSpanPosition = 55;  // left over from another item
    ComputeIdlerPlacement(r);
    // Without an idler the limits and the position are zeroed, overwriting the leftover 55.
    EXPECT_EQ(r.IdlerSpanPositionMin, 0);
    EXPECT_EQ(r.IdlerSpanPositionMax, 0);
    EXPECT_EQ(r.IdlerSpanPosition, 0);
    // x = 0 and s = -1.
    EXPECT_NEAR(r.IdlerDriverCentreDistance, 15, 1e-12);
    EXPECT_NEAR(r.IdlerDrivenCentreDistance, std::hypot(r.SpanLength, 100 - 65), 1e-9);
}

TEST(IdlerPlacement, InnerIdlerBetweenEqualPulleysSitsInTheMiddleOfTheGap) {
    DriveRecord r = PlacementRecord(2, 100, 100, 300, 100, 106);
    ComputeIdlerPlacement(r);
    EXPECT_DOUBLE_EQ(r.IdlerSpanPositionMin, 106);  // Rd + Ri
    EXPECT_DOUBLE_EQ(r.IdlerSpanPositionMax, 194);  // C - Ro - Ri
    // 53 + 97 = 150 is halfway between the limits 106 and 194 and halfway along C = 300, so each
    // pulley centre is 150 away.
    EXPECT_DOUBLE_EQ(r.IdlerSpanPosition, 53 + 194.0 / 2);
    EXPECT_DOUBLE_EQ(r.IdlerDriverCentreDistance, 150);
    EXPECT_DOUBLE_EQ(r.IdlerDrivenCentreDistance, 150);
}

TEST(IdlerPlacement, BackIdlersSitAtTheirLimits) {
    // Back idler with reference diameter 110 and outside diameter 100: the limits are 53 + 50 =
    // 103 and 300 − 53 − 50 = 197 from the outside radii, while the centre offset is 50 + 55 =
    // 105, the driver reference radius plus the idler's.
    DriveRecord slack = PlacementRecord(3, 100, 100, 300, 110, 100);
    ComputeIdlerPlacement(slack);
    EXPECT_DOUBLE_EQ(slack.IdlerSpanPositionMin, 103);
    EXPECT_DOUBLE_EQ(slack.IdlerSpanPositionMax, 197);
    EXPECT_DOUBLE_EQ(slack.IdlerSpanPosition, 103);
    EXPECT_DOUBLE_EQ(slack.IdlerDriverCentreDistance, std::hypot(103, 105));
    EXPECT_DOUBLE_EQ(slack.IdlerDrivenCentreDistance, std::hypot(197, 105));

    // Position 5, the tight side, puts the idler at the upper limit 197, where the slack side put
    // it at the lower limit 103.
    DriveRecord tight = PlacementRecord(5, 100, 100, 300, 110, 100);
    ComputeIdlerPlacement(tight);
    EXPECT_DOUBLE_EQ(tight.IdlerSpanPosition, 197);
}

// Expected values for one idler case: min, max and pos are along the span, toDriver and toDriven
// the centre distances.
struct PlacementCase {
    const char* name;
    int position;
    double d, D, C, idlerDiameter, idlerOutside;
    double min, max, pos, toDriver, toDriven;
};

class IdlerPlacementCases : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(IdlerPlacementCases, LimitsPositionAndDistances) {
    const PlacementCase& c = GetParam();
    DriveRecord r = PlacementRecord(c.position, c.d, c.D, c.C, c.idlerDiameter, c.idlerOutside);
    ComputeIdlerPlacement(r);
    EXPECT_NEAR(r.IdlerSpanPositionMin, c.min, 1e-9) << c.name;
    EXPECT_NEAR(r.IdlerSpanPositionMax, c.max, 1e-9) << c.name;
    EXPECT_NEAR(r.IdlerSpanPosition, c.pos, 1e-9) << c.name;
    EXPECT_NEAR(r.IdlerDriverCentreDistance, c.toDriver, 1e-9) << c.name;
    EXPECT_NEAR(r.IdlerDrivenCentreDistance, c.toDriven, 1e-9) << c.name;
}

// Both back cases share the limits 133.799… and 248.700…; slack takes the lower one and tight the
// upper one, as with equal pulleys. In the two cases that do not fit, the max lies below the min,
// e.g. −6.36 against 112.43.
INSTANTIATE_TEST_SUITE_P(
    Drives, IdlerPlacementCases,
    ::testing::Values(
        // Inner idlers move toward the larger pulley by the ratio of the reference diameters.
        PlacementCase{"inner slack, driven larger", 2, 100, 200, 400, 100, 106, 106.83795770394156,
                      245.92888377133718, 234.1489910292163, 234.1489910292163, 170.22264831685504},
        PlacementCase{"inner tight, driver larger", 4, 200, 100, 400, 100, 106, 150.9338128883514,
                      290.024738955747, 162.71370563047233, 170.22264831684416, 234.1489910292277},
        PlacementCase{"back slack", 3, 100, 200, 400, 135, 130, 133.79942344526643, 248.7006232400715,
                      133.79942344526643, 178.0689072080966, 311.8630079286284},
        PlacementCase{"back tight", 5, 100, 200, 400, 135, 130, 133.79942344526643, 248.7006232400715,
                      248.7006232400715, 275.0604479019112, 223.62524454990182},
        // Limits that cross: an inner idler goes to their mean, a back idler to half the span.
        PlacementCase{"inner idler does not fit", 2, 100, 200, 150, 100, 106, 112.42997820866105,
                      -6.363961030678928, 53.033008588991066, 53.033008588991066, 101.55048005794121},
        PlacementCase{"back idler does not fit", 3, 100, 200, 150, 135, 130, 166.8772003600252,
                      22.627416997969515, 70.71067811865, 137.13588151902232, 181.81377835576524}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        std::string name;
        // Replaces each character that gtest does not accept in a name with '_'.
        for (const char* p = info.param.name; *p != '\0'; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// b swaps the pulleys of a and moves the inner idler from position 2 to 4, so the whole drive is
// mirrored: a's position from one end equals b's from the other, and a's distance to the driver
// equals b's distance to the driven.
TEST(IdlerPlacement, MirroredDriveMirrorsThePosition) {
    DriveRecord a = PlacementRecord(2, 100, 250, 500, 90, 96);
    DriveRecord b = PlacementRecord(4, 250, 100, 500, 90, 96);
    ComputeIdlerPlacement(a);
    ComputeIdlerPlacement(b);
    EXPECT_NEAR(a.IdlerSpanPosition, a.SpanLength - b.IdlerSpanPosition, 1e-9);
    EXPECT_NEAR(a.IdlerDriverCentreDistance, b.IdlerDrivenCentreDistance, 1e-9);
}

// Radii 50 and 150 differ by 100, which equals C, so the span is perpendicular to the line of
// centres and its length rounds to 0; all three placement values are 0 and the distances must
// still be finite.
TEST(IdlerPlacement, SpanPerpendicularToTheLineOfCentresHasNoLimits) {
    DriveRecord r = PlacementRecord(2, 100, 300, 100, 100, 106);  // span angle pi / 2
    ASSERT_DOUBLE_EQ(r.SpanAngle, kPi / 2);
    ComputeIdlerPlacement(r);
    EXPECT_EQ(r.IdlerSpanPositionMin, 0);
    EXPECT_EQ(r.IdlerSpanPositionMax, 0);
    EXPECT_EQ(r.IdlerSpanPosition, 0);
    EXPECT_TRUE(std::isfinite(r.IdlerDriverCentreDistance));
    EXPECT_TRUE(std::isfinite(r.IdlerDrivenCentreDistance));
}

// Both reference diameters are 0; for an inner idler this must raise CalculationError instead of
// writing a position.
TEST(IdlerPlacement, ZeroDiameterOfAnInnerIdlerDriveIsAnError) {
    DriveRecord r = PlacementRecord(2, 0, 0, 400, 100, 106);
    EXPECT_THROW(ComputeIdlerPlacement(r), CalculationError);
}

// A record for the allowances: family, profile, lengths and wrap angles.
DriveRecord AllowanceRecord(int institution, int norm, int profile, double beltLength, double nominal) {
    DriveRecord r;
    r.BeltInstitution = static_cast<std::int16_t>(institution);
    r.BeltNorm = static_cast<std::int16_t>(norm);
    r.BeltEdge = 1;
    r.ProfileIndex = static_cast<std::int16_t>(profile);
    r.BeltLength = beltLength;
    r.NominalBeltLength = nominal;
    // Both wraps start at π; tests that need other arcs overwrite them.
    r.DriverWrapAngle = kPi;
    r.DrivenWrapAngle = kPi;
    return r;
}

// Metric ISO classical (body 1, standard 1), profile 3; the expected allowances are fixed results
// for these lengths, wrap angles and datum heights.
TEST(Allowances, MetricWorkedExample) {
    DriveRecord r = AllowanceRecord(1, 1, 3, 1020.4981572977277, 1020.498157);
    r.DriverWrapAngle = 2.7690720464366776;
    r.DrivenWrapAngle = 3.5141132607429024;
    r.GrooveHeightAboveDatum = 2.75;
    r.BeltHeightBelowDatum = 4.75;
    ComputeAllowances(r);
    EXPECT_NEAR(r.TakeUpAllowance, 20.7691946, 1e-7);
    EXPECT_NEAR(r.InstallationAllowance, 19.91292467199935, 1e-9);
}

TEST(Allowances, WorkedExampleThroughTheStage) {
    // Body 2, standard 2 with SPA, pulleys of 100 and 200 mm and no idler; the lengths are left at
    // 0 for ComputeBeltGeometry to fill, and the stage also computes the take-up, giving the same
    // 20.769 mm as the metric example.
    DriveRecord r = AllowanceRecord(2, 2, 3, 0, 0);
    r.ProfileName = "SPA";
    r.DriverPulleyDiameter = 100;
    r.DrivenPulleyDiameter = 200;
    r.IdlerPosition = 1;
    ComputeBeltGeometry(r);
    EXPECT_NEAR(r.TakeUpAllowance, 20.7691946, 1e-7);
}

TEST(Allowances, MetricSmallArcGivesNoAllowance) {
    // limit is 2·asin(0.1) ≈ 0.2003 rad, the arc whose half has a sine of 0.1.
    const double limit = 2 * std::asin(0.1);
    DriveRecord below = AllowanceRecord(2, 1, 3, 1000, 1000);
    below.DriverWrapAngle = limit - 1e-9;
    below.DrivenWrapAngle = 2 * kPi - below.DriverWrapAngle;
    // Both allowances start at 7, so the test sees them set to 0 rather than left alone.
    below.TakeUpAllowance = below.InstallationAllowance = 7;
    ComputeAllowances(below);
    EXPECT_EQ(below.TakeUpAllowance, 0);
    EXPECT_EQ(below.InstallationAllowance, 0);

    DriveRecord above = AllowanceRecord(2, 1, 3, 1000, 1000);
    // The driver keeps π and the driven arc sits just above the limit; 200 mm is 0.02 × 1000 /
    // 0.1.
    above.DrivenWrapAngle = limit + 1e-9;
    ComputeAllowances(above);
    EXPECT_NEAR(above.TakeUpAllowance, 0.02 * 1000 / 0.1, 1e-4);
}

TEST(Allowances, RmaClassicalNominalAtABoundStaysInItsRange) {
    const double L = 922.02;
    // 922.02 mm is exactly 36.3 in, but less 1.3 the value comes out slightly above 35 in double,
    // and range 1, whose bound of 35 is inclusive, must still hold it.
    const double nominal = L / kInch - 1.3;  // 35 plus a rounding residue
    EXPECT_GT(nominal, 35.0);
    EXPECT_EQ(RmaAllowanceRange("31", nominal), 1);
    DriveRecord r = AllowanceRecord(3, 1, 3, L, nominal);
    ComputeAllowances(r);
    // 1 in and 0.75 in, the range-1 values for profile 3 in the classical table.
    EXPECT_NEAR(r.TakeUpAllowance, 25.4, 1e-12);
    EXPECT_NEAR(r.InstallationAllowance, 19.05, 1e-12);

    // The same through the belt geometry stage.
    DriveRecord chain = AllowanceRecord(3, 1, 3, L, 0);
    chain.ProfileName = "A";
    chain.DriverPulleyDiameter = 100;
    chain.DrivenPulleyDiameter = 200;
    chain.IdlerPosition = 1;
    ComputeBeltGeometry(chain);
    // The stage stores the nominal length as exactly 35 and reaches the same allowances.
    EXPECT_EQ(chain.NominalBeltLength, 35);
    EXPECT_NEAR(chain.TakeUpAllowance, 25.4, 1e-12);
    EXPECT_NEAR(chain.InstallationAllowance, 19.05, 1e-12);
}

TEST(Allowances, RmaNarrowRaisedToTheMinimumFractions) {
    // 12700 mm is 500 in, and a nominal of 5000 lies in range 12; 139.7 mm is 0.011 × 12700 and
    // 41.91 mm is 0.0033 × 12700.
    DriveRecord r = AllowanceRecord(3, 2, 3, 12700, 5000);
    ComputeAllowances(r);
    EXPECT_NEAR(r.TakeUpAllowance, 139.7, 1e-9);
    EXPECT_NEAR(r.InstallationAllowance, 41.91, 1e-9);
}

TEST(Allowances, RmaRanges) {
    // Upper bounds are inclusive: 35 stays in range 1 while 35.1 moves to 2, and 390 is range 10
    // while 390.5 is range 11. Zero and negative lengths fall in the first range, 2e9 in the last,
    // and the non-RMA code "11" gives 0.
    EXPECT_EQ(RmaAllowanceRange("31", 35), 1);
    EXPECT_EQ(RmaAllowanceRange("31", 35.1), 2);
    EXPECT_EQ(RmaAllowanceRange("31", 390), 10);
    EXPECT_EQ(RmaAllowanceRange("31", 390.5), 11);
    EXPECT_EQ(RmaAllowanceRange("31", 0), 1);
    EXPECT_EQ(RmaAllowanceRange("31", -4), 1);
    EXPECT_EQ(RmaAllowanceRange("31", 2e9), 11);
    EXPECT_EQ(RmaAllowanceRange("32", 475), 1);
    EXPECT_EQ(RmaAllowanceRange("32", 5000), 12);
    EXPECT_EQ(RmaAllowanceRange("32", 5001), 13);
    EXPECT_EQ(RmaAllowanceRange("33", 249), 1);
    EXPECT_EQ(RmaAllowanceRange("33", 999.5), 6);
    EXPECT_EQ(RmaAllowanceRange("11", 500), 0);
}

// Table values in inches; the test compares them after multiplying by 25.4.
struct TableCase {
    std::string code;
    int range;
    int profile;
    double takeUpInch;
    double installationInch;
};

TEST(Allowances, RmaTableValues) {
    const TableCase cases[] = {
        {"31", 1, 3, 1, 0.75},    {"31", 4, 3, 2.5, 1},     {"31", 3, 4, 2, 1.25},    {"31", 7, 4, 4, 1.5},
        {"31", 6, 5, 3.5, 2},     {"31", 11, 5, 6, 2.5},    {"31", 10, 6, 6, 2.6},    {"31", 8, 6, 4.5, 2.5},
        {"31", 11, 6, 6, 3},      {"31", 9, 7, 5, 3},       {"31", 11, 7, 6, 3.5},    {"31", 2, 7, 1.5, 2.5},
        {"32", 1, 3, 1, 0.5},     {"32", 2, 3, 1.2, 0.8},   {"32", 7, 4, 3, 1.2},     {"32", 6, 4, 2.5, 1},
        {"32", 6, 5, 2.5, 1.8},   {"32", 10, 5, 4, 2},      {"32", 11, 5, 4.5, 2},    {"32", 13, 5, 5.5, 2},
        {"33", 1, 1, 0.5, 0.38},  {"33", 3, 2, 0.75, 0.75}, {"33", 2, 2, 0.5, 0.62},  {"33", 3, 3, 0.75, 0.88},
        {"33", 4, 3, 1.12, 1},    {"33", 5, 3, 1.5, 1.12},  {"33", 4, 4, 1.12, 1.12}, {"33", 6, 4, 1.5, 1.25},
    };
    for (const TableCase& c : cases) {
        const RmaAllowance a = RmaTableAllowance(c.code, c.range, c.profile);
        EXPECT_NEAR(a.takeUp, c.takeUpInch * kInch, 1e-12) << c.code << " " << c.range << " " << c.profile;
        EXPECT_NEAR(a.installation, c.installationInch * kInch, 1e-12) << c.code << " " << c.range << " " << c.profile;
    }
    // Profiles outside each family's table throw: classical 2, narrow 6 and light duty 5.
    EXPECT_THROW(RmaTableAllowance("31", 1, 2), CalculationError);
    EXPECT_THROW(RmaTableAllowance("32", 1, 6), CalculationError);
    EXPECT_THROW(RmaTableAllowance("33", 1, 5), CalculationError);
}

TEST(Allowances, RmaMinimumFractionsOfTheLength) {
    // Light duty: 0.012 and 0.01 of the length win over the table for a long belt.
    DriveRecord r = AllowanceRecord(3, 3, 1, 5000, 200);
    ComputeAllowances(r);
    // 60 = 0.012 × 5000 and 50 = 0.01 × 5000.
    EXPECT_NEAR(r.TakeUpAllowance, 60, 1e-9);
    EXPECT_NEAR(r.InstallationAllowance, 50, 1e-9);
    // Classical: 0.015 and 0.005.
    DriveRecord c = AllowanceRecord(3, 1, 4, 3000, 100);
    ComputeAllowances(c);
    // For 3000 mm the fractions give only 45 and 15 mm, below the table's 2.5 in (63.5 mm) and
    // 1.25 in (31.75 mm), so the table values stand.
    EXPECT_NEAR(c.TakeUpAllowance, 2.5 * kInch, 1e-9);
    EXPECT_NEAR(c.InstallationAllowance, 1.25 * kInch, 1e-9);
    DriveRecord cl = AllowanceRecord(3, 1, 4, 8000, 100);
    ComputeAllowances(cl);
    // For 8000 mm, 0.015 and 0.005 give 120 and 40 mm, above the table values, so the fractions
    // win.
    EXPECT_NEAR(cl.TakeUpAllowance, 120, 1e-9);
    EXPECT_NEAR(cl.InstallationAllowance, 40, 1e-9);
}

TEST(Allowances, UnknownFamilyKeepsBoth) {
    // Body 4 has no allowance rule, so the preset 3 and 4 must come through the call unchanged.
    DriveRecord r = AllowanceRecord(4, 1, 3, 1000, 1000);
    r.TakeUpAllowance = 3;
    r.InstallationAllowance = 4;
    ComputeAllowances(r);
    EXPECT_EQ(r.TakeUpAllowance, 3);
    EXPECT_EQ(r.InstallationAllowance, 4);
}

}  // namespace
}  // namespace torqa
