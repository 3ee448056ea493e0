/*
 * Checks profile range selection and the chart-based preselection of recommended and alternative
 * profile positions. ChartPoint builds a record for one chart point and runs SetProfileRange, so
 * the range is in place before PreselectProfile runs. PreselectProfile reads the chart region for
 * the family and edge code and sets both indices; the raw-edge, RMA 312 and chartless cases show
 * the indices being held inside the range. A record that fails keeps its earlier indices.
 */
#include "engineering/ProfileSelection.h"
#include "numeric/CalculationError.h"

#include <gtest/gtest.h>

namespace torqa {
namespace {

// A record of the given family-and-edge code whose chart point is (x, y):
// x the faster shaft's speed, y that speed per horsepower of design power.
DriveRecord ChartPoint(int institution, int norm, int edge, double x, double y) {
    DriveRecord r;
    r.BeltInstitution = static_cast<std::int16_t>(institution);
    r.BeltNorm = static_cast<std::int16_t>(norm);
    r.BeltEdge = static_cast<std::int16_t>(edge);
    r.DriverSpeed = x;
    // Half the driver speed keeps the driver as the faster shaft, so x is the chart speed.
    r.DrivenSpeed = x / 2;
    // x / y horsepower turned into kilowatts, e.g. 1450 / 100 gives 14.5 hp, about 10.81 kW.
    r.DesignPower = x / y * 0.7456999;
    SetProfileRange(r);
    return r;
}

TEST(ProfileRange, ByFamilyAndEdgeCode) {
    struct Case {
        int institution, norm, edge;
        const char* range;
    };
    const Case cases[] = {
        {1, 1, 1, "17"}, {2, 1, 1, "17"}, {1, 1, 2, "15"}, {2, 1, 2, "15"}, {1, 2, 1, "25"},
        {2, 2, 1, "25"}, {1, 2, 2, "25"}, {2, 2, 2, "25"}, {1, 3, 1, "35"}, {3, 2, 1, "35"},
        {3, 1, 2, "35"}, {1, 3, 2, "34"}, {3, 2, 2, "34"}, {3, 1, 1, "37"}, {3, 3, 1, "14"},
    };
    for (const Case& c : cases) {
        DriveRecord r;
        r.BeltInstitution = static_cast<std::int16_t>(c.institution);
        r.BeltNorm = static_cast<std::int16_t>(c.norm);
        r.BeltEdge = static_cast<std::int16_t>(c.edge);
        SetProfileRange(r);
        // The range string holds the first and last offered positions, e.g. "17" for all seven
        // classical sections or "25" for positions 2 to 5.
        EXPECT_EQ(r.ProfileRange, c.range) << FamilyEdgeCode(r);
    }
}

TEST(ProfileRange, CodeWithoutARangeKeepsThePreviousOne) {
    DriveRecord r;
    r.ProfileRange = "25";
    r.BeltInstitution = 3;
    r.BeltNorm = 3;
    r.BeltEdge = 2;  // RMA IP-23 has no raw-edge belts
    SetProfileRange(r);
    EXPECT_EQ(r.ProfileRange, "25");
}

TEST(ProfileRange, ClampHoldsAnIndexInsideTheRange) {
    // A range "25" raises 1 to 2 and lowers 7 to 5; an empty range, or one whose characters are
    // not both digits, leaves the index as it is.
    EXPECT_EQ(ClampToProfileRange(1, "25"), 2);
    EXPECT_EQ(ClampToProfileRange(7, "25"), 5);
    EXPECT_EQ(ClampToProfileRange(3, "25"), 3);
    EXPECT_EQ(ClampToProfileRange(0, "17"), 1);
    EXPECT_EQ(ClampToProfileRange(6, ""), 6);
    EXPECT_EQ(ClampToProfileRange(6, "x5"), 6);
}

TEST(PreselectProfile, ChartEdges) {
    struct Case {
        const char* what;
        int institution, norm, edge;
        double x, y;
        int recommended, alternative;
    };
    const Case cases[] = {
        {"classical 1450/100: band 3/4", 1, 1, 1, 1450, 100, 3, 4},
        {"classical 1450/50: inside the inner pair", 1, 1, 1, 1450, 50, 4, 4},
        {"classical x = 8000 fails the first region", 1, 1, 1, 8000, 10, 1, 2},
        {"classical x just below 8000: region 2 only, band 1/2", 1, 1, 1, 7999.999, 10, 2, 1},
        {"DIN classical follows the same chart", 2, 1, 1, 1450, 100, 3, 4},
        {"narrow 1000/5", 1, 2, 1, 1000, 5, 5, 5},
        {"narrow 4800/100: band 2/3 after recommendation 3", 1, 2, 1, 4800, 100, 3, 2},
        {"narrow high y stays at the start index", 2, 2, 1, 1000, 500, 2, 2},
        {"ISO 8419 1000/30: band 3/4 after recommendation 4", 1, 3, 1, 1000, 30, 4, 3},
        {"RMA IP-22 3000/50", 3, 2, 1, 3000, 50, 3, 4},
        {"RMA 311 500/1: alternative forced to 6", 3, 1, 1, 500, 1, 7, 6},
        {"ISO 111 500/1: no RMA rule", 1, 1, 1, 500, 1, 7, 7},
        {"RMA 312 clamps a recommendation of 1", 3, 1, 2, 9000, 10, 3, 3},
        {"RMA 312 clamps a recommendation of 2", 3, 1, 2, 7000, 500, 3, 3},
        {"RMA 312 clamps alternative 6 and recommendation 7", 3, 1, 2, 500, 1, 5, 5},
        {"light duty y above 8000: band 1/2", 3, 3, 1, 1000, 8001, 1, 2},
        {"light duty y far above 8000", 3, 3, 1, 100, 20000, 1, 1},
        {"light duty 3000/300", 3, 3, 1, 3000, 300, 4, 4},
        {"classical raw edge clamps 6 and 7 to 5", 1, 1, 2, 500, 1, 5, 5},
    };
    // Each row shows a boundary of one chart region; the recommended position may be above or
    // below the alternative, as in the narrow 4800/100 row with 3 and 2.
    for (const Case& c : cases) {
        DriveRecord r = ChartPoint(c.institution, c.norm, c.edge, c.x, c.y);
        PreselectProfile(r);
        EXPECT_EQ(r.RecommendedProfileIndex, c.recommended) << c.what;
        EXPECT_EQ(r.AlternativeProfileIndex, c.alternative) << c.what;
    }
}

TEST(PreselectProfile, FasterShaftGivesTheChartSpeed) {
    DriveRecord r = ChartPoint(1, 1, 1, 1450, 100);
    // With the speeds swapped, the driven shaft's 1450 rpm is the chart speed, so the result
    // matches the 1450/100 classical point.
    r.DriverSpeed = 725;
    r.DrivenSpeed = 1450;  // the driven shaft is the faster one
    PreselectProfile(r);
    EXPECT_EQ(r.RecommendedProfileIndex, 3);
    EXPECT_EQ(r.AlternativeProfileIndex, 4);
}

TEST(PreselectProfile, FamilyWithoutAChartOnlyClamps) {
    DriveRecord r;
    // Institution 4 has no chart, so only the range "25" applies: 7 falls to 5 and 1 rises to 2.
    r.BeltInstitution = 4;
    r.BeltNorm = 1;
    r.BeltEdge = 1;
    r.DriverSpeed = 1450;
    r.DesignPower = 10;
    r.ProfileRange = "25";
    r.RecommendedProfileIndex = 7;
    r.AlternativeProfileIndex = 1;
    PreselectProfile(r);
    EXPECT_EQ(r.RecommendedProfileIndex, 5);
    EXPECT_EQ(r.AlternativeProfileIndex, 2);
}

TEST(PreselectProfile, ZeroDesignPowerIsADivisionByZero) {
    DriveRecord r = ChartPoint(1, 1, 1, 1450, 100);
    // With zero power the speed per horsepower cannot be formed; the stage throws kDivisionByZero
    // and the recommended index keeps its 4.
    r.DesignPower = 0;
    r.RecommendedProfileIndex = 4;
    try {
        PreselectProfile(r);
        FAIL() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.number(), CalculationError::kDivisionByZero);
    }
    EXPECT_EQ(r.RecommendedProfileIndex, 4);
}

}  // namespace
}  // namespace torqa
