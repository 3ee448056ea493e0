// Groove angles, tolerance and gauge-ball extensions from the groove tables.
#include "engineering/DriveRecord.h"
#include "engineering/GrooveAngles.h"
#include "numeric/CalculationError.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace torqa {
namespace {

// Millimetres per inch; RMA limits and extensions are written in inches and multiplied by this,
// e.g. 5.4 in is 137.16 mm.
constexpr double kInch = 25.4;

// One row of expectations for a single pulley; variant 1 is the standard groove and 2 the deep
// one, as the row names show.
struct OnePulleyCase {
    const char* name;
    std::string code;
    int profile;
    int variant;
    double diameter;  // mm
    double angle;     // degrees
    double tolerance; // degrees
    double extension; // mm, after any deep-groove reduction
};

// Parameterised fixture; each OnePulleyCase becomes one test.
class GroovePerPulley : public ::testing::TestWithParam<OnePulleyCase> {};

TEST_P(GroovePerPulley, DriverAndDrivenJudgedAlike) {
    const OnePulleyCase& c = GetParam();
    // The same diameter on both pulleys gives the same groove on both.
    const GrooveData g = SelectGrooves(c.code, c.profile, c.variant, c.diameter, c.diameter);
    EXPECT_DOUBLE_EQ(g.driverAngleDegrees, c.angle) << c.name;
    EXPECT_DOUBLE_EQ(g.drivenAngleDegrees, c.angle) << c.name;
    EXPECT_DOUBLE_EQ(g.toleranceDegrees, c.tolerance) << c.name;
    // Extensions are products and differences of inch values, e.g. 0.148 × 25.4 = 3.7592, which
    // need not be exact in double, so they are compared within 1e-9 instead of with
    // EXPECT_DOUBLE_EQ.
    EXPECT_NEAR(g.driverBallExtension, c.extension, 1e-9) << c.name;
    EXPECT_NEAR(g.drivenBallExtension, c.extension, 1e-9) << c.name;
}

// Rows are name, family code, profile index, variant, diameter in mm, angle, tolerance and
// extension. Most limits come in pairs, one at the limit and one just above, to pin down which
// side is inclusive: ISO Z gives 34° at 80 mm and 38° at 80.001 mm. Deep rows show the reduction,
// e.g. 9N 5.5 − 2.8 = 2.7 mm, and for 25N above 560 mm 14.5 − 7.8 = 6.7 mm, the same 6.7 taken
// from 14 giving 7.3 at 560 mm.
const std::vector<OnePulleyCase> kPulleyCases = {
    // ISO 4184 classical: up to the limit and above it; tolerance 0.5 everywhere.
    {"iso classical Z at 80", "111", 2, 1, 80, 34, 0.5, 0},
    {"iso classical Z above 80", "111", 2, 1, 80.001, 38, 0.5, 0},
    {"iso classical Y at 60", "112", 1, 1, 60, 32, 0.5, 0},
    {"iso classical Y above 60", "112", 1, 1, 61, 36, 0.5, 0},
    {"iso classical A at 118", "111", 3, 1, 118, 34, 0.5, 0},
    {"iso classical B above 190", "111", 4, 1, 191, 38, 0.5, 0},
    {"iso classical C at 315", "111", 5, 1, 315, 34, 0.5, 0},
    {"iso classical D at 475", "111", 6, 1, 475, 36, 0.5, 0},
    {"iso classical D above 475", "111", 6, 1, 476, 38, 0.5, 0},
    {"iso classical E at 600", "111", 7, 2, 600, 36, 0.5, 0},
    {"iso classical E above 600", "111", 7, 1, 600.5, 38, 0.5, 0},
    // DIN 2215: its own limits and tolerances.
    {"din classical Y at 62", "211", 1, 1, 62, 32, 1, 0},
    {"din classical Y at 63", "211", 1, 1, 63, 32, 1, 0},
    {"din classical Y at 63.5", "211", 1, 1, 63.5, 36, 1, 0},
    {"din classical B", "212", 4, 1, 100, 34, 1, 0},
    {"din classical C", "211", 5, 1, 400, 38, 0.5, 0},
    {"din classical D at 500", "211", 6, 1, 500, 36, 0.5, 0},
    {"din classical D above 500", "211", 6, 1, 501, 38, 0.5, 0},
    {"din classical E at 630", "211", 7, 1, 630, 36, 0.5, 0},
    {"din classical E above 630", "211", 7, 1, 631, 38, 0.5, 0},
    // Narrow families: 34 up to the limit, 38 above.
    {"iso narrow SPZ at 80", "121", 2, 1, 80, 34, 0.5, 0},
    {"iso narrow SPA above 118", "122", 3, 1, 119, 38, 0.5, 0},
    {"iso narrow SPB at 190", "121", 4, 1, 190, 34, 0.5, 0},
    {"iso narrow SPC above 315", "121", 5, 1, 316, 38, 0.5, 0},
    {"din narrow SPZ", "221", 2, 1, 90, 38, 1, 0},
    {"din narrow SPA", "221", 3, 1, 100, 34, 1, 0},
    {"din narrow SPB", "222", 4, 1, 100, 34, 1, 0},
    {"din narrow SPC", "221", 5, 1, 300, 34, 0.5, 0},
    // ISO 8419: four angles, extension e / 2, deep groove subtracts the whole reduction.
    {"9N at 90", "131", 3, 1, 90, 36, 0.25, 5.5},
    {"9N above 90", "131", 3, 1, 91, 38, 0.25, 5.5},
    {"9N at 150", "131", 3, 1, 150, 38, 0.25, 5.5},
    {"9N above 150", "131", 3, 1, 151, 40, 0.25, 5.5},
    {"9N above 300", "132", 3, 1, 301, 42, 0.25, 5.5},
    {"9N deep", "131", 3, 2, 100, 38, 0.25, 5.5 - 2.8},
    {"15N at 250", "131", 4, 1, 250, 38, 0.25, 8},
    {"15N above 250", "131", 4, 1, 251, 40, 0.25, 8},
    {"15N above 400", "131", 4, 2, 401, 42, 0.25, 8 - 4.1},
    {"25N at 400", "131", 5, 1, 400, 38, 0.25, 14},
    {"25N at 560", "131", 5, 1, 560, 40, 0.25, 14},
    {"25N above 560", "131", 5, 1, 561, 42, 0.25, 14.5},
    {"25N at 560 deep", "131", 5, 2, 560, 40, 0.25, 7.3},
    {"25N above 560 deep", "131", 5, 2, 561, 42, 0.25, 7.8},
    // RMA IP-20: limits in inch, extension value x 25.4, standard or deep column.
    {"A up to 5.4", "311", 3, 1, 5.4 * kInch, 34, 0.33, 0.148 * kInch},
    {"A up to 5.4 deep", "311", 3, 2, 5.4 * kInch, 34, 0.33, -0.007 * kInch},
    {"A above 5.4", "312", 3, 1, 5.5 * kInch, 38, 0.33, 0.149 * kInch},
    {"A above 5.4 deep", "312", 3, 2, 5.5 * kInch, 38, 0.33, -0.006 * kInch},
    {"B up to 7", "311", 4, 1, 7.0 * kInch, 34, 0.33, 0.189 * kInch},
    {"B above 7 deep", "311", 4, 2, 7.1 * kInch, 38, 0.33, 0.008 * kInch},
    {"C up to 7.99", "311", 5, 1, 7.99 * kInch, 34, 0.33, 0.274 * kInch},
    {"C above 7.99", "311", 5, 1, 8 * kInch, 36, 0.33, 0.276 * kInch},
    {"C at 12", "311", 5, 2, 12 * kInch, 36, 0.33, -0.032 * kInch},
    {"C above 12", "311", 5, 2, 12.1 * kInch, 38, 0.33, -0.031 * kInch},
    {"D up to 12.99", "311", 6, 1, 12.99 * kInch, 34, 0.33, 0.410 * kInch},
    {"D above 12.99", "311", 6, 2, 13 * kInch, 36, 0.33, -0.009 * kInch},
    {"D above 17", "311", 6, 1, 17.5 * kInch, 38, 0.33, 0.411 * kInch},
    {"E up to 24", "311", 7, 1, 24 * kInch, 36, 0.33, 0.496 * kInch},
    {"E above 24 deep", "311", 7, 2, 25 * kInch, 38, 0.33, 0.051 * kInch},
    // Inch limits typed as millimetres: 177.8 mm is 7.0 in, although it lies above
    // 7.0 x 25.4 in double precision.
    {"B at 177.8 mm", "311", 4, 1, 177.8, 34, 0.33, 0.189 * kInch},
    {"C at 304.8 mm", "311", 5, 1, 304.8, 36, 0.33, 0.276 * kInch},
    {"D at 329.946 mm", "311", 6, 1, 329.946, 34, 0.33, 0.410 * kInch},
    {"D at 431.8 mm", "311", 6, 2, 431.8, 36, 0.33, -0.009 * kInch},
    {"E at 609.6 mm", "311", 7, 1, 609.6, 36, 0.33, 0.496 * kInch},
    {"E at 609.61 mm", "311", 7, 1, 609.61, 38, 0.33, 0.496 * kInch},
    // RMA IP-22.
    {"3V at 3.49", "321", 3, 1, 3.49 * kInch, 36, 0.25, 0.181 * kInch},
    {"3V just above 3.49", "321", 3, 1, 3.49 * kInch + 0.001, 38, 0.25, 0.183 * kInch},
    {"3V above 6 deep", "322", 3, 2, 6.5 * kInch, 40, 0.25, 0.076 * kInch},
    {"3V above 12", "321", 3, 1, 12.5 * kInch, 42, 0.25, 0.188 * kInch},
    {"5V up to 9.99 deep", "321", 4, 2, 9.99 * kInch, 38, 0.25, 0.168 * kInch},
    {"5V above 9.99", "321", 4, 1, 10 * kInch, 40, 0.25, 0.332 * kInch},
    {"5V above 16 deep", "321", 4, 2, 16.5 * kInch, 42, 0.25, 0.175 * kInch},
    {"8V up to 15.99", "321", 5, 1, 15.99 * kInch, 38, 0.25, 0.575 * kInch},
    {"8V above 15.99 deep", "321", 5, 2, 16 * kInch, 40, 0.25, 0.316 * kInch},
    {"8V above 22.4", "321", 5, 1, 22.5 * kInch, 42, 0.25, 0.585 * kInch},
    {"3V at 152.4 mm", "321", 3, 1, 152.4, 38, 0.25, 0.183 * kInch},
    {"5V at 253.746 mm", "321", 4, 1, 253.746, 38, 0.25, 0.329 * kInch},
    {"8V at 406.146 mm", "321", 5, 2, 406.146, 38, 0.25, 0.312 * kInch},
    {"8V at 568.96 mm", "321", 5, 1, 568.96, 40, 0.25, 0.580 * kInch},
    // RMA IP-23: "from" limits include the limit, the last one needs more; extensions halved.
    {"2L below 1.5", "331", 1, 1, 1.49 * kInch, 32, 0.33, 0.176 * kInch / 2},
    {"2L from 1.5", "331", 1, 1, 1.5 * kInch, 34, 0.33, 0.182 * kInch / 2},
    {"2L from 2.0", "331", 1, 1, 2.0 * kInch, 36, 0.33, 0.188 * kInch / 2},
    {"2L at 2.5", "331", 1, 1, 2.5 * kInch, 36, 0.33, 0.188 * kInch / 2},
    {"2L above 2.5", "331", 1, 1, 2.51 * kInch, 38, 0.33, 0.194 * kInch / 2},
    {"2L from 2.0 deep", "331", 1, 2, 2.0 * kInch, 36, 0.33, 0.188 * kInch / 2 - 1.524},
    {"3L from 2.2", "331", 2, 1, 2.2 * kInch, 34, 0.33, 0.191 * kInch / 2},
    {"3L above 4.2 deep", "331", 2, 2, 4.3 * kInch, 38, 0.33, (0.215 - 0.188) * kInch / 2},
    {"4L below 2.65", "331", 3, 1, 2.6 * kInch, 30, 0.33, 0.299 * kInch / 2},
    {"4L from 3.25", "331", 3, 1, 3.25 * kInch, 34, 0.33, 0.331 * kInch / 2},
    {"4L above 5.65 deep", "331", 3, 2, 6 * kInch, 38, 0.33, (0.358 - 0.25) * kInch / 2},
    {"5L from 3.95", "331", 4, 1, 3.95 * kInch, 32, 0.33, 0.406 * kInch / 2},
    {"5L at 7.35 deep", "331", 4, 2, 7.35 * kInch, 34, 0.33, (0.426 - 0.3) * kInch / 2},
    {"5L above 7.35", "331", 4, 1, 7.4 * kInch, 38, 0.33, 0.461 * kInch / 2},
    {"2L at 38.1 mm", "331", 1, 1, 38.1, 34, 0.33, 0.182 * kInch / 2},
    {"3L at 106.68 mm", "331", 2, 1, 106.68, 36, 0.33, 0.203 * kInch / 2},
    {"5L at 186.69 mm", "331", 4, 1, 186.69, 34, 0.33, 0.426 * kInch / 2},
};

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// becomes '_', e.g. "9N at 90" becomes "9N_at_90". The cast keeps isalnum from receiving a
// negative char value.
std::string CaseName(const ::testing::TestParamInfo<OnePulleyCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// One test per row of kPulleyCases, named by CaseName.
INSTANTIATE_TEST_SUITE_P(GrooveTables, GroovePerPulley, ::testing::ValuesIn(kPulleyCases), CaseName);

// 560 mm is the last diameter of the 40° range for 25N and 561 mm the first of the 42° range, so
// one call returns a different angle and extension for each pulley but a single tolerance.
TEST(GrooveAngles, DriverAndDrivenMayDifferButShareTheTolerance) {
    const GrooveData g = SelectGrooves("131", 5, 1, 560, 561);
    EXPECT_EQ(g.driverAngleDegrees, 40);
    EXPECT_EQ(g.drivenAngleDegrees, 42);
    EXPECT_DOUBLE_EQ(g.driverBallExtension, 14);
    EXPECT_DOUBLE_EQ(g.drivenBallExtension, 14.5);
    EXPECT_DOUBLE_EQ(g.toleranceDegrees, 0.25);
}

// 1.524 mm is 0.06 in, half of the 0.12 in deep reduction, because light-duty extensions are
// halved after the reduction is taken off.
TEST(GrooveAngles, DeepGrooveReductionOfLightDutyIsHalfAnInchValue) {
    const GrooveData standard = SelectGrooves("331", 1, 1, 2.0 * kInch, 2.0 * kInch);
    const GrooveData deep = SelectGrooves("331", 1, 2, 2.0 * kInch, 2.0 * kInch);
    EXPECT_NEAR(standard.driverBallExtension - deep.driverBallExtension, 1.524, 1e-12);
    EXPECT_NEAR(standard.drivenBallExtension - deep.drivenBallExtension, 1.524, 1e-12);
}

// Each pair differs only in the edge digit. For every profile the wrapped family has, both
// variants and six diameters, with the driven pulley at 1.5 times the driver so the two can fall
// in different ranges, the results must match exactly, since EXPECT_EQ compares the doubles with
// ==.
TEST(GrooveAngles, WrappedAndRawEdgeBeltsShareTheirFamilyData) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"111", "112"}, {"121", "122"}, {"131", "132"}, {"211", "212"}, {"221", "222"}, {"311", "312"}, {"321", "322"}};
    for (const auto& [wrapped, raw] : pairs) {
        for (int profile = 1; profile <= 7; ++profile) {
            // Profiles without a table would throw, so they are skipped.
            if (!HasGrooveTable(wrapped, profile)) continue;
            for (int variant = 1; variant <= 2; ++variant) {
                for (double d : {50.0, 100.0, 150.0, 250.0, 450.0, 700.0}) {
                    const GrooveData a = SelectGrooves(wrapped, profile, variant, d, d * 1.5);
                    const GrooveData b = SelectGrooves(raw, profile, variant, d, d * 1.5);
                    EXPECT_EQ(a.driverAngleDegrees, b.driverAngleDegrees) << wrapped << " " << profile;
                    EXPECT_EQ(a.drivenAngleDegrees, b.drivenAngleDegrees) << wrapped << " " << profile;
                    EXPECT_EQ(a.toleranceDegrees, b.toleranceDegrees) << wrapped << " " << profile;
                    EXPECT_EQ(a.driverBallExtension, b.driverBallExtension) << wrapped << " " << profile;
                    EXPECT_EQ(a.drivenBallExtension, b.drivenBallExtension) << wrapped << " " << profile;
                }
            }
        }
    }
}

// Profile indexes run from 1 to 7, but each family covers only part of them; the unsupported "332"
// has no table even for profile 1.
TEST(GrooveAngles, ProfilesOfferedByEachFamily) {
    EXPECT_TRUE(HasGrooveTable("111", 1));
    EXPECT_TRUE(HasGrooveTable("111", 7));
    EXPECT_FALSE(HasGrooveTable("121", 1));
    EXPECT_TRUE(HasGrooveTable("121", 5));
    EXPECT_FALSE(HasGrooveTable("121", 6));
    EXPECT_FALSE(HasGrooveTable("131", 2));
    EXPECT_FALSE(HasGrooveTable("311", 2));
    EXPECT_TRUE(HasGrooveTable("311", 7));
    EXPECT_FALSE(HasGrooveTable("321", 6));
    EXPECT_TRUE(HasGrooveTable("331", 4));
    EXPECT_FALSE(HasGrooveTable("331", 5));
    EXPECT_FALSE(HasGrooveTable("332", 1));
}

TEST(GrooveAngles, UnknownFamilyOrProfileIsACalculationError) {
    // Each pair lacks a table: "332" is unsupported, "411" names an unknown body, "131" has no
    // profile 1, and 0 and 8 lie outside 1..7.
    for (const auto& [code, profile] : std::vector<std::pair<std::string, int>>{{"332", 1}, {"411", 3}, {"131", 1}, {"111", 0}, {"111", 8}}) {
        try {
            SelectGrooves(code, profile, 1, 100, 200);
            ADD_FAILURE() << code << " " << profile << " gave groove data";
        } catch (const CalculationError& e) {
            // The number here is kInvalidArgument, not the kUnsupportedDriveCode that
            // ValidateDriveCodes raises.
            EXPECT_EQ(e.number(), CalculationError::kInvalidArgument);
            EXPECT_FALSE(e.description().empty());
        }
    }
}

// Body 3, standard 3, edge 1 gives family "331", here with profile 1 and the deep groove. The
// driver at 2.0 in lies in the 36° range and the driven at 2.6 in is above 2.5 in, so 38°. Each
// extension loses 0.12 in and is halved: (0.188 − 0.12) × 25.4 / 2 = 0.8636 mm for the driver and
// (0.194 − 0.12) × 25.4 / 2 = 0.9398 mm for the driven.
TEST(GrooveAngles, WritesTheRecordInDegreesAndMillimetres) {
    DriveRecord r;
    r.BeltInstitution = 3;
    r.BeltNorm = 3;
    r.BeltEdge = 1;
    r.ProfileIndex = 1;
    r.GrooveVariant = 2;
    r.DriverPulleyDiameter = 2.0 * kInch;
    r.DrivenPulleyDiameter = 2.6 * kInch;
    r.GrooveAngleTolerance = 99;  // left over from another item
    ComputeGrooveAngles(r);
    EXPECT_EQ(r.DriverGrooveAngle, 36);
    EXPECT_EQ(r.DrivenGrooveAngle, 38);
    // The leftover 99 must be replaced by 0.33, so the tolerance is written, not kept.
    EXPECT_DOUBLE_EQ(r.GrooveAngleTolerance, 0.33);
    EXPECT_NEAR(r.DriverBallExtension, (0.188 - 0.12) * kInch / 2, 1e-12);
    EXPECT_NEAR(r.DrivenBallExtension, (0.194 - 0.12) * kInch / 2, 1e-12);
}

// Family "332" has no table, so the call throws, and the preset 0.5 shows that no angle was
// written before the throw.
TEST(GrooveAngles, UnknownCodeLeavesTheRecordUntouched) {
    DriveRecord r;
    r.BeltInstitution = 3;
    r.BeltNorm = 3;
    r.BeltEdge = 2;
    r.ProfileIndex = 1;
    r.GrooveVariant = 1;
    r.DriverPulleyDiameter = 50;
    r.DrivenPulleyDiameter = 60;
    r.DriverGrooveAngle = 0.5;
    EXPECT_THROW(ComputeGrooveAngles(r), CalculationError);
    EXPECT_EQ(r.DriverGrooveAngle, 0.5);
}

}  // namespace
}  // namespace torqa
