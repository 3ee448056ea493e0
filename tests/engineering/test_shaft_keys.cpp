/*
 * Tests the shaft key lookups. LookupKeySize maps a key standard and a shaft diameter in
 * millimetres to a ShaftKeySize row, and KeyWidth and KeyHeight read single values by standard
 * number or name. ComputeShaftKeys writes the driver fields of a DriveRecord, then the driven
 * ones. Standards 1 and 2 share one metric table whose depths are used as they stand. Standard 3
 * is an inch table in millimetres whose depths ComputeShaftKeys derives from the key and the
 * shaft. Unknown standards and diameters past a table give zeros.
 */
#include "engineering/ShaftKeys.h"
#include "numeric/CalculationError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torqa {
namespace {

// Absolute tolerance for table values in millimetres.
constexpr double kTol = 1e-9;

struct MetricCase {
    double diameter;
    ShaftKeySize expected;
};

// Row bounds are inclusive: 8 stays in the first row, 8.5 moves on, 500 is in the last row and 501
// gives all zeros.
TEST(ShaftKeys, MetricRowsAtAndAcrossTheirBounds) {
    const MetricCase cases[] = {
        {0, {2, 2, 1.2, 1, 0.1, 0.1, 0.16, 0.25, 0.08, 0.16}},
        {8, {2, 2, 1.2, 1, 0.1, 0.1, 0.16, 0.25, 0.08, 0.16}},
        {8.5, {3, 3, 1.8, 1.4, 0.1, 0.1, 0.16, 0.25, 0.08, 0.16}},
        // Rounded to 12 significant digits first: 8 + 1e-13 is the bound itself,
        // 8 + 1e-11 is still above it.
        {8.0000000000001, {2, 2, 1.2, 1, 0.1, 0.1, 0.16, 0.25, 0.08, 0.16}},
        {8.00000000001, {3, 3, 1.8, 1.4, 0.1, 0.1, 0.16, 0.25, 0.08, 0.16}},
        {24, {8, 7, 4, 3.3, 0.2, 0.2, 0.25, 0.40, 0.16, 0.25}},
        {150, {36, 20, 12, 8.4, 0.3, 0.3, 1.0, 1.2, 0.7, 1.0}},
        {150.0000001, {40, 22, 13, 9.4, 0.3, 0.3, 1.0, 1.2, 0.7, 1.0}},
        {500, {100, 50, 31, 19.5, 0.3, 0.3, 2.5, 3.0, 2.0, 2.5}},
        {501, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Both metric standards must return the same rows.
    for (int standard : {1, 2}) {
        for (const MetricCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "standard " << standard << ", d = " << c.diameter);
            const ShaftKeySize k = LookupKeySize(standard, c.diameter);
            EXPECT_NEAR(k.keyWidth, c.expected.keyWidth, kTol);
            EXPECT_NEAR(k.keyHeight, c.expected.keyHeight, kTol);
            EXPECT_NEAR(k.shaftKeywayDepth, c.expected.shaftKeywayDepth, kTol);
            EXPECT_NEAR(k.hubKeywayDepth, c.expected.hubKeywayDepth, kTol);
            EXPECT_NEAR(k.shaftKeywayTolerance, c.expected.shaftKeywayTolerance, kTol);
            EXPECT_NEAR(k.hubKeywayTolerance, c.expected.hubKeywayTolerance, kTol);
            EXPECT_NEAR(k.keyChamferMin, c.expected.keyChamferMin, kTol);
            EXPECT_NEAR(k.keyChamferMax, c.expected.keyChamferMax, kTol);
            EXPECT_NEAR(k.keywayRadiusMin, c.expected.keywayRadiusMin, kTol);
            EXPECT_NEAR(k.keywayRadiusMax, c.expected.keywayRadiusMax, kTol);
        }
    }
}

// 22.225 mm is 0.875 in, the upper bound of row 3, so only the rounding keeps it out of row 4.
TEST(ShaftKeys, InchDiameterOnARowBoundNeedsTheTwelveDigitRounding) {
    // 22.225 mm / 25.4 is slightly above 0.875 in double precision.
    ASSERT_GT(22.225 / 25.4, 0.875);
    EXPECT_NEAR(KeyWidth(3, 22.225), 4.7625, kTol);   // row 3: 0.1875 in
    EXPECT_NEAR(KeyHeight(3, 22.225), 4.7625, kTol);
    const ShaftKeySize k = LookupKeySize(3, 22.225);
    EXPECT_NEAR(k.keyChamferMin, 0.03125 * 25.4, kTol);
    EXPECT_NEAR(k.keywayRadiusMax, 0.015625 * 25.4, kTol);
    // Just above the bound takes row 4.
    EXPECT_NEAR(KeyWidth(3, 22.2251), 6.35, kTol);
}

TEST(ShaftKeys, InchTableHasNoDepthsUntilTheChainComputesThem) {
    const ShaftKeySize k = LookupKeySize(3, 25.4);
    EXPECT_NEAR(k.keyWidth, 6.35, kTol);
    EXPECT_EQ(k.shaftKeywayDepth, 0);
    EXPECT_EQ(k.hubKeywayDepth, 0);
    EXPECT_EQ(k.shaftKeywayTolerance, 0);
    EXPECT_EQ(k.hubKeywayTolerance, 0);
    // Beyond 30 in every value is 0.
    const ShaftKeySize beyond = LookupKeySize(3, 30 * 25.4 + 0.01);
    EXPECT_EQ(beyond.keyWidth, 0);
    // 30 in (762 mm) is the last inclusive bound, with a 7 in key.
    EXPECT_NEAR(LookupKeySize(3, 30 * 25.4).keyWidth, 7 * 25.4, kTol);
}

// For a 1 in shaft and a 1/4 in key, the chordal height is 12.7 − √(12.7² − 3.175²) ≈ 0.4033. The
// shaft depth adds half the key height, 3.175, and the hub depth is the key height minus the shaft
// depth plus 0.127. The chamfer is 1/32 in and the radius 1/64 in.
TEST(ShaftKeys, AnsiShaftOfOneInchWithEveryDepthAndTolerance) {
    DriveRecord r;
    r.DriverKeyStandard = 3;
    r.DriverShaftDiameter = 25.4;
    r.DrivenKeyStandard = 3;
    r.DrivenShaftDiameter = 25.4;
    ComputeShaftKeys(r);
    for (const bool driver : {true, false}) {
        SCOPED_TRACE(driver ? "driver" : "driven");
        EXPECT_NEAR(driver ? r.DriverKeyWidth : r.DrivenKeyWidth, 6.35, kTol);
        EXPECT_NEAR(driver ? r.DriverKeyHeight : r.DrivenKeyHeight, 6.35, kTol);
        // chordal height 0.403277875791451
        EXPECT_NEAR(driver ? r.DriverShaftKeywayDepth : r.DrivenShaftKeywayDepth, 3.578277875791451, 1e-12);
        EXPECT_NEAR(driver ? r.DriverHubKeywayDepth : r.DrivenHubKeywayDepth, 2.8987221242085486, 1e-12);
        EXPECT_EQ(driver ? r.DriverShaftKeywayTolerance : r.DrivenShaftKeywayTolerance, -0.381);
        EXPECT_EQ(driver ? r.DriverHubKeywayTolerance : r.DrivenHubKeywayTolerance, 0.254);
        EXPECT_NEAR(driver ? r.DriverKeyChamferMin : r.DrivenKeyChamferMin, 0.79375, kTol);
        EXPECT_NEAR(driver ? r.DriverKeyChamferMax : r.DrivenKeyChamferMax, 0.79375, kTol);
        EXPECT_NEAR(driver ? r.DriverKeywayRadiusMin : r.DrivenKeywayRadiusMin, 0.396875, kTol);
        EXPECT_NEAR(driver ? r.DriverKeywayRadiusMax : r.DrivenKeywayRadiusMax, 0.396875, kTol);
    }
}

// The same chain for a 7/8 in shaft and a 3/16 in key: a chordal height of about 0.2581 plus
// 2.38125 gives 2.6394, and 4.7625 − 2.6394 + 0.127 ≈ 2.2501.
TEST(ShaftKeys, AnsiRowThreeDepths) {
    DriveRecord r;
    r.DriverKeyStandard = 3;
    r.DriverShaftDiameter = 22.225;
    ComputeShaftKeys(r);
    EXPECT_NEAR(r.DriverShaftKeywayDepth, 2.639381999627984, 1e-12);
    EXPECT_NEAR(r.DriverHubKeywayDepth, 2.250118000372015, 1e-12);
}

// With width and height at 0, the chord and the half height are 0, so only the 0.127 hub allowance
// and the fixed tolerances remain.
TEST(ShaftKeys, AnsiShaftBeyondTheTableKeepsOnlyTheFixedHubAllowance) {
    DriveRecord r;
    r.DriverKeyStandard = 3;
    r.DriverShaftDiameter = 800;
    ComputeShaftKeys(r);
    EXPECT_EQ(r.DriverKeyWidth, 0);
    EXPECT_EQ(r.DriverShaftKeywayDepth, 0);
    EXPECT_NEAR(r.DriverHubKeywayDepth, 0.127, 1e-15);
    EXPECT_EQ(r.DriverShaftKeywayTolerance, -0.381);
    EXPECT_EQ(r.DriverHubKeywayTolerance, 0.254);
}

// For standards 1 and 2 the depths and tolerances come straight from the row, here for 42 mm and
// 8.5 mm.
TEST(ShaftKeys, MetricChainUsesTheTableAsItStands) {
    DriveRecord r;
    r.DriverKeyStandard = 1;
    r.DriverShaftDiameter = 42;
    r.DrivenKeyStandard = 2;
    r.DrivenShaftDiameter = 8.5;
    ComputeShaftKeys(r);
    EXPECT_EQ(r.DriverKeyWidth, 12);
    EXPECT_EQ(r.DriverKeyHeight, 8);
    EXPECT_EQ(r.DriverShaftKeywayDepth, 5);
    EXPECT_EQ(r.DriverHubKeywayDepth, 3.3);
    EXPECT_EQ(r.DriverShaftKeywayTolerance, 0.2);
    EXPECT_EQ(r.DriverHubKeywayTolerance, 0.2);
    EXPECT_EQ(r.DrivenKeyWidth, 3);
    EXPECT_EQ(r.DrivenKeyHeight, 3);
    EXPECT_EQ(r.DrivenShaftKeywayDepth, 1.8);
    EXPECT_EQ(r.DrivenHubKeywayDepth, 1.4);
}

// DriverKeyStandard keeps its default, so both shafts get no key. The field walk counts non-zero
// doubles whose name contains "Key" but not "Standard", and none may remain.
TEST(ShaftKeys, StandardZeroOrUnknownGivesNoKey) {
    for (int standard : {0, 4, -1}) {
        EXPECT_EQ(KeyWidth(standard, 40), 0) << standard;
        EXPECT_EQ(KeyHeight(standard, 40), 0) << standard;
    }
    DriveRecord r;
    r.DriverKeyWidth = 99;  // a previous item's value is overwritten
    r.DriverShaftDiameter = 40;
    r.DrivenShaftDiameter = 0;  // no key: a zero shaft is no error
    ComputeShaftKeys(r);
    int nonZero = 0;
    ForEachDriveRecordField(r, [&](std::string_view name, const auto& value) {
        if (name.find("Key") != std::string_view::npos && name.find("Standard") == std::string_view::npos) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) nonZero += value != 0;
        }
    });
    EXPECT_EQ(nonZero, 0);
}

// Names and digit strings select the same standards, and surrounding spaces are ignored. An empty,
// partial, out-of-range or fractional entry gives 0, while 42 mm in the inch table gives a 3/8 in
// key.
TEST(ShaftKeys, StandardGivenByNumberOrName) {
    struct Case {
        const char* standard;
        double width;
        double height;
    };
    const Case cases[] = {
        {"ISO R773", 12, 8}, {"DIN 6885-1", 12, 8}, {"ANSI B17.1", 0.375 * 25.4, 0.375 * 25.4},
        {"1", 12, 8},        {"2", 12, 8},          {"3", 0.375 * 25.4, 0.375 * 25.4},
        {" ISO R773 ", 12, 8}, {"0", 0, 0},         {"", 0, 0},
        {"ISO", 0, 0},       {"4", 0, 0},           {"2.5", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(KeyWidth(c.standard, 42), c.width, kTol) << '"' << c.standard << '"';
        EXPECT_NEAR(KeyHeight(c.standard, 42), c.height, kTol) << '"' << c.standard << '"';
    }
    EXPECT_NEAR(KeyWidth(std::string("DIN 6885-1"), 42), 12, kTol);
    EXPECT_EQ(KeyStandardNumber("ANSI B17.1"), 3);
}

// Shafts of 0, 1 and 2.38 mm are narrower than the row 1 key of 2.38125 mm, so the chordal height
// needs the root of a negative number and kInvalidArgument is thrown. The 20 mm metric driver,
// with width 6, was already written by then.
TEST(ShaftKeys, AnsiShaftNarrowerThanItsKeyIsACalculationError) {
    for (double d : {0.0, 1.0, 2.38}) {
        DriveRecord r;
        r.DriverKeyStandard = 1;
        r.DriverShaftDiameter = 20;
        r.DrivenKeyStandard = 3;
        r.DrivenShaftDiameter = d;
        try {
            ComputeShaftKeys(r);
            ADD_FAILURE() << "no error for d = " << d;
        } catch (const CalculationError& e) {
            EXPECT_EQ(e.number(), CalculationError::kInvalidArgument);
        }
        // The driver shaft was written before the driven one failed.
        EXPECT_EQ(r.DriverKeyWidth, 6);
        EXPECT_FALSE(std::isnan(r.DrivenShaftKeywayDepth));
    }
    // Exactly the key width of row 1 still works (the shaft is as wide as the key).
    DriveRecord r;
    // At 2.38125 the radius equals half the key width, so the chord is the full radius 1.190625.
    // Adding the half height 1.190625 gives 2.38125.
    r.DriverKeyStandard = 3;
    r.DriverShaftDiameter = 2.38125;
    ComputeShaftKeys(r);
    EXPECT_NEAR(r.DriverShaftKeywayDepth, 2.38125, 1e-6);
}

// A NaN shaft makes ComputeShaftKeys throw, while KeyWidth on its own returns 0.
TEST(ShaftKeys, ShaftDiameterThatIsNotANumberIsACalculationError) {
    DriveRecord r;
    r.DriverKeyStandard = 1;
    r.DriverShaftDiameter = std::nan("");
    EXPECT_THROW(ComputeShaftKeys(r), CalculationError);
    EXPECT_EQ(KeyWidth(1, std::nan("")), 0);
}

}  // namespace
}  // namespace torqa
