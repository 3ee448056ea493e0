// Belt tensions and shaft loads.
#include "engineering/DriveRecord.h"
#include "engineering/Tensions.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torqa {
namespace {

// Standard gravity in m/s², used to rebuild the expected mass term of the test force.
constexpr double g = 9.80665;

// Five ISO B belts on 150/300 mm pulleys at 1450 rpm, 19.5 kW design power.
DriveRecord FiveBelts() {
    // Belt speed from diameter in mm and rpm: π·150·1450/60000 ≈ 11.388 m/s. The span angle is the
    // angle whose sine is 0.15.
    DriveRecord r;
    r.DesignPower = 19.5;
    r.BeltSpeed = kPi * 150 * 1450 / 60000;
    r.BeltCount = 5;
    r.ArcFactor = 0.95884;
    r.BeltMassPerMetre = 0.19;
    r.BeltEdge = 1;
    r.SpanLength = 494.3;
    r.BeltLength = 2000;
    r.SpanAngle = std::asin(0.15);
    return r;
}

// Worked values: centrifugal 0.19·11.388² ≈ 24.64 N per belt, ×5 = 123.2. Tight minus slack is
// 19500/11.388 ≈ 1712.3 N. Static shaft load is 2·1499.30·cos(asin 0.15) ≈ 2964.68. Deflection is
// 494.3/64. The minimum force is (299.86 + 9.80665·0.19·20)/16 ≈ 21.07, with the full mass term
// because there are five belts.
TEST(Tensions, FiveBeltDrive) {
    DriveRecord r = FiveBelts();
    ComputeTensions(r);
    EXPECT_NEAR(r.BeltSpeed, 11.388273369263, 1e-11);
    EXPECT_NEAR(r.CentrifugalTension, 24.641626363282, 1e-9);
    EXPECT_NEAR(r.TotalCentrifugalTension, 123.208131816411, 1e-9);
    EXPECT_NEAR(r.StaticTension, 299.860563375526, 1e-9);
    EXPECT_NEAR(r.TotalStaticTension, 1499.302816877630, 1e-9);
    EXPECT_NEAR(r.Deflection, 7.7234375, 1e-12);
    EXPECT_NEAR(r.MinDeflectionForce, 21.070364585970, 1e-9);
    EXPECT_NEAR(r.MaxDeflectionForce, 30.441007191456, 1e-9);
    EXPECT_NEAR(r.StaticShaftLoad, 2964.679399612383, 1e-8);
    EXPECT_NEAR(r.TightSideTension, 2232.238516865898, 1e-8);
    EXPECT_NEAR(r.SlackSideTension, 519.950853256540, 1e-8);
    EXPECT_NEAR(r.DynamicShaftLoad, 2733.146070022321, 1e-8);
    EXPECT_NEAR(r.DynamicShaftLoadAngle, 0.094112310075078, 1e-12);
}

// A zero or negative arc factor zeroes every static and dynamic tension and load. Each deflection
// force is then only the mass term (g·0.19·20, with k = 20 and y = 1 for five wrapped belts) over
// 16, and the load angle is still half the span angle.
TEST(Tensions, NoArcOfContactGivesNoTension) {
    for (double arc : {0.0, -0.2}) {
        DriveRecord r = FiveBelts();
        r.ArcFactor = arc;
        r.SpanAngle = 0.4;
        ComputeTensions(r);
        EXPECT_EQ(r.StaticTension, 0);
        EXPECT_EQ(r.TotalStaticTension, 0);
        EXPECT_EQ(r.TightSideTension, 0);
        EXPECT_EQ(r.SlackSideTension, 0);
        EXPECT_EQ(r.StaticShaftLoad, 0);
        EXPECT_EQ(r.DynamicShaftLoad, 0);
        EXPECT_DOUBLE_EQ(r.MinDeflectionForce, g * 0.19 * 20 / 16);
        EXPECT_DOUBLE_EQ(r.MaxDeflectionForce, g * 0.19 * 20 / 16);
        EXPECT_DOUBLE_EQ(r.DynamicShaftLoadAngle, 0.2);
        EXPECT_GT(r.CentrifugalTension, 0);
    }
    // Without an arc of contact a standing belt is no error.
    DriveRecord r = FiveBelts();
    // With no arc of contact, a standing belt returns without an exception, unlike the case in
    // StandingBeltOrZeroLengthRaise.
    r.ArcFactor = 0;
    r.BeltSpeed = 0;
    ComputeTensions(r);
    EXPECT_EQ(r.CentrifugalTension, 0);
    EXPECT_EQ(r.DynamicShaftLoad, 0);
}

// k is 20 for edge 1 and 28 for any other edge. y is the span-to-length share for a single belt
// and 1 for two or more.
TEST(Tensions, TestForceMassTermByBeltCountAndEdge) {
    struct Case {
        int belts;
        int edge;
        double k;
        double y;
    };
    const double spanShare = 494.3 / 2000;
    const Case cases[] = {
        {1, 1, 20, spanShare},
        {2, 1, 20, 1},
        {1, 2, 28, spanShare},
        {3, 2, 28, 1},
        {1, 3, 28, spanShare},  // any edge other than wrapped counts as raw edge
    };
    for (const Case& c : cases) {
        DriveRecord r = FiveBelts();
        r.BeltCount = static_cast<std::int16_t>(c.belts);
        r.BeltEdge = static_cast<std::int16_t>(c.edge);
        ComputeTensions(r);
        const double massTerm = g * 0.19 * c.k * c.y;
        EXPECT_NEAR(r.MinDeflectionForce, (r.StaticTension + massTerm) / 16, 1e-12) << c.belts << "/" << c.edge;
        EXPECT_NEAR(r.MaxDeflectionForce, (1.5 * r.StaticTension + massTerm) / 16, 1e-12);
    }
    // The static tension uses the pull per belt: one belt carries five times the pull share.
    DriveRecord one = FiveBelts();
    one.BeltCount = 1;
    ComputeTensions(one);
    DriveRecord five = FiveBelts();
    ComputeTensions(five);
    EXPECT_NEAR(one.StaticTension - one.CentrifugalTension, 5 * (five.StaticTension - five.CentrifugalTension),
                1e-9);
    EXPECT_NEAR(one.TightSideTension, five.TightSideTension, 1e-9);
}

// With span angle 0, cos 0 = 1, so the static load is twice the total static tension, and the
// dynamic load is the plain sum of the tight and slack sides at angle 0.
TEST(Tensions, EqualPulleys) {
    DriveRecord r = FiveBelts();
    r.SpanAngle = 0;
    ComputeTensions(r);
    EXPECT_DOUBLE_EQ(r.StaticShaftLoad, 2 * r.TotalStaticTension);
    EXPECT_DOUBLE_EQ(r.DynamicShaftLoad, r.TightSideTension + r.SlackSideTension);
    EXPECT_EQ(r.DynamicShaftLoadAngle, 0);
}

// At ±π/2 the cosine is 0, so the static shaft load vanishes; the dynamic load must still be
// finite, at half the span angle.
TEST(Tensions, QuarterTurnSpanAngle) {
    for (double span : {kPi / 2, -kPi / 2}) {
        DriveRecord r = FiveBelts();
        r.SpanAngle = span;
        ComputeTensions(r);
        EXPECT_DOUBLE_EQ(r.DynamicShaftLoadAngle, span / 2);
        EXPECT_NEAR(r.StaticShaftLoad, 0, 1e-9);
        EXPECT_TRUE(std::isfinite(r.DynamicShaftLoad));
    }
}

// The spread between the maximum and minimum force is 0.5·StaticTension/16 for every belt count
// and arc, including arc 0, where both sides are zero.
TEST(Tensions, TestForceSpreadIsHalfTheStaticTension) {
    for (int belts : {1, 2, 7}) {
        for (double arc : {0.0, 0.5, 0.95884, 1.0}) {
            DriveRecord r = FiveBelts();
            r.BeltCount = static_cast<std::int16_t>(belts);
            r.ArcFactor = arc;
            ComputeTensions(r);
            EXPECT_NEAR(r.MaxDeflectionForce - r.MinDeflectionForce, 0.5 * r.StaticTension / 16, 1e-12);
        }
    }
}

// A standing belt with a nonzero arc throws kDivisionByZero. The centrifugal tension (0) is
// already written and the preset tight side is left as it was, which shows where the throw
// happens.
TEST(Tensions, StandingBeltOrZeroLengthRaise) {
    DriveRecord r = FiveBelts();
    r.BeltSpeed = 0;
    r.TightSideTension = 123;
    try {
        ComputeTensions(r);
        FAIL() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.number(), CalculationError::kDivisionByZero);
    }
    EXPECT_EQ(r.CentrifugalTension, 0);      // written before the fault
    EXPECT_EQ(r.TightSideTension, 123);      // not reached

    // One belt with length 0 makes the span share divide by zero; Deflection (494.3/64) is written
    // before the throw.
    DriveRecord single = FiveBelts();
    single.BeltCount = 1;
    single.BeltLength = 0;
    EXPECT_THROW(ComputeTensions(single), CalculationError);
    EXPECT_DOUBLE_EQ(single.Deflection, 494.3 / 64);
}

}  // namespace
}  // namespace torqa
