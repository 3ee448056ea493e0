// Belt rating and number of belts: the worked ISO B drive and the edge cases
// of the rating, the belt count, the face width, the hub and the picture name.
#include "engineering/BeltRating.h"
#include "engineering/DriveRecord.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torqa {
namespace {

// Kilowatts per horsepower: dividing PowerRating by this and by the two factors gives the base
// rating in horsepower.
constexpr double kHp = 0.7456999;

// ISO 4184 classical B, wrapped, V-V: 150 mm at 1450 rpm driving 300 mm,
// belt 2000 mm, centre distance 500 mm, design power 19.5 kW.
DriveRecord IsoBDrive() {
    DriveRecord r;
    r.BeltInstitution = 1;
    r.BeltNorm = 1;
    r.BeltEdge = 1;
    r.ProfileIndex = 4;
    r.PulleyArrangement = 1;
    r.GrooveVariant = 1;
    r.NarrowSectionFamily = false;
    r.DriverPulleyPitchDiameter = 150;
    r.DrivenPulleyPitchDiameter = 300;
    r.DriverSpeed = 1450;
    r.DrivenSpeed = 725;
    r.SpeedRatio = 2;
    r.BeltLength = 2000;
    // Preset to asin((D − d)/(2C)) = asin(150/1000); the rating reads SpanAngle for the arc
    // factor, as the tests that change it show.
    r.SpanAngle = std::asin(0.15);
    r.CentreDistance = 500;
    r.DriverPower = 15;
    r.DesignPower = 19.5;
    // Divided by the belt count into EffectivePullPerBelt.
    r.EffectivePull = 1000;
    // The first two characters of the drawing file name after "P".
    r.PulleyPictureFamilyCode = "11";
    // Spacing, edge distance and their tolerances build the face width and its tolerances.
    r.GrooveSpacing = 19;
    r.GrooveSpacingTolerance = 0.4;
    r.GrooveEdgeDistance = 12.5;
    r.EdgeDistanceTolerancePlus = 1;
    r.EdgeDistanceToleranceMinus = -1;
    return r;
}

TEST(BeltRating, WorkedExampleIsoB) {
    DriveRecord r = IsoBDrive();
    ComputeBeltRating(r);
    EXPECT_NEAR(r.SpanAngle, 0.1505683, 1e-7);
    EXPECT_NEAR(SpeedRatioFactor(2, false), 1.1064791, 1e-7);
    EXPECT_NEAR(r.LengthFactor, 0.9662172, 1e-7);
    EXPECT_NEAR(r.ArcFactor, 0.9588400, 1e-7);
    EXPECT_NEAR(r.PowerRating, 4.3550177, 1e-7);
    // The base rating in horsepower behind the corrected rating.
    EXPECT_NEAR(r.PowerRating / (kHp * r.LengthFactor * r.ArcFactor), 6.3038363, 1e-7);
    // 19.5 / 4.355 = 4.4776, rounded up to 5 belts.
    EXPECT_NEAR(r.DesignPower / r.PowerRating, 4.4776, 1e-4);
    EXPECT_EQ(r.BeltCount, 5);
    EXPECT_DOUBLE_EQ(r.PeakPowerBeltSpeed, 44.9);
    // "P", the family code "11", the groove variant 1, the belt count 5 and ".cmf".
    EXPECT_EQ(r.PulleyDrawingFile, "P1115.cmf");
    // Five belts: four spacings and two edge distances; m = 2.
    EXPECT_DOUBLE_EQ(r.PulleyFaceWidth, 4 * 19 + 2 * 12.5);
    // The upper tolerance is m times the spacing tolerance plus twice the plus edge tolerance.
    EXPECT_DOUBLE_EQ(r.FaceWidthUpperTolerance, 2 * 0.4 + 2 * 1);
    // The lower tolerance is the negated sum of twice the size of the minus edge tolerance and m
    // times the spacing tolerance.
    EXPECT_DOUBLE_EQ(r.FaceWidthLowerTolerance, -2 * 1 - 2 * 0.4);
    // 0.0272 x 500 + 8.8 = 22.4, rounded 22.
    EXPECT_DOUBLE_EQ(r.PulleyHubLength, 101 + 22);
    // The transmitted power is the driver power, not the design power.
    EXPECT_DOUBLE_EQ(r.TransmittedPower, 15);
    // 1000 N of effective pull over 5 belts.
    EXPECT_DOUBLE_EQ(r.EffectivePullPerBelt, 200);
    // 15 kW over 5 belts; the service factor then divides the rating by this.
    EXPECT_DOUBLE_EQ(r.PowerPerBelt, 3);
    EXPECT_NEAR(r.ActualServiceFactor, 4.3550177 / 3, 1e-7);
}

TEST(BeltRating, BeltCountFromTheQuotient) {
    struct Case {
        double designPower, rating;
        int belts;
    };
    // BeltCountFor rounds the quotient up and keeps it between 1 and 1000; a zero rating gives the
    // cap of 1000.
    const Case cases[] = {
        {19.5, 0, 1000},   // no rating at all
        {1000.2, 1, 1000}, // above 1000
        {999.2, 1, 1000},  // rounded up to 1000
        {12, 4, 3},        // a whole quotient stays
        {12.0001, 4, 4},   // just above a whole quotient
        {0, 4.355, 1},     // no power still needs one belt
        {-5, 4.355, 1},    // never below one belt
        {0, 0, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BeltCountFor(c.designPower, c.rating), c.belts) << c.designPower << " / " << c.rating;
}

TEST(BeltRating, DesignPowerZeroGivesOneBelt) {
    DriveRecord r = IsoBDrive();
    r.DesignPower = 0;
    r.DriverPower = 0;
    ComputeBeltRating(r);
    EXPECT_EQ(r.BeltCount, 1);
    EXPECT_DOUBLE_EQ(r.PowerPerBelt, 0);
    // With 0 kW per belt the actual service factor is set to 0 instead of being divided out.
    EXPECT_DOUBLE_EQ(r.ActualServiceFactor, 0);  // no division by a zero power per belt
}

TEST(BeltRating, ArcFactorForEqualPulleysAndTheThreshold) {
    // At zero span angle arrangement 1 gives 1.0 and arrangements 2 and 3 give 0.75.
    EXPECT_DOUBLE_EQ(ArcOfContactFactor(0, 1), 1.0);
    EXPECT_DOUBLE_EQ(ArcOfContactFactor(0, 2), 0.75);
    EXPECT_DOUBLE_EQ(ArcOfContactFactor(0, 3), 0.75);
    // Both branches meet at the threshold.
    const double atThreshold = 0.283567 * (kPi / 2);
    EXPECT_NEAR(ArcOfContactFactor(atThreshold, 1), 0.856935, 1e-6);
    EXPECT_NEAR(ArcOfContactFactor(atThreshold, 2), 0.856935, 1e-6);
    // Just below the threshold the second branch already gives the joint value.
    EXPECT_NEAR(ArcOfContactFactor(atThreshold * 0.999999, 2), 0.856935, 1e-6);
    // The sign of the span angle does not matter.
    EXPECT_DOUBLE_EQ(ArcOfContactFactor(-0.3, 1), ArcOfContactFactor(0.3, 1));
    EXPECT_DOUBLE_EQ(ArcOfContactFactor(-0.1, 2), ArcOfContactFactor(0.1, 2));
}

TEST(BeltRating, EqualPulleysOnEachArrangement) {
    struct Case {
        int arrangement;
        double arcFactor;
    };
    // The same three arrangements as above, now through the whole rating stage with equal 150 mm
    // pulleys.
    for (const Case c : {Case{1, 1.0}, Case{2, 0.75}, Case{3, 0.75}}) {
        DriveRecord r = IsoBDrive();
        r.PulleyArrangement = static_cast<std::int16_t>(c.arrangement);
        r.SpanAngle = 0;
        r.DrivenPulleyPitchDiameter = 150;
        r.DrivenSpeed = 1450;
        r.SpeedRatio = 1;
        ComputeBeltRating(r);
        EXPECT_DOUBLE_EQ(r.ArcFactor, c.arcFactor) << c.arrangement;
    }
}

TEST(BeltRating, BeltShorterThanAPulleyCircumference) {
    // A span angle of ±π/2 is the limit ComputeBeltGeometry reaches for a belt too short for its
    // pulleys.
    for (double span : {kPi / 2, -kPi / 2}) {
        DriveRecord r = IsoBDrive();
        r.SpanAngle = span;
        ComputeBeltRating(r);
        EXPECT_EQ(r.ArcFactor, 0.0);
        // The factor is +0, not −0.
        EXPECT_FALSE(std::signbit(r.ArcFactor));
        EXPECT_EQ(r.PowerRating, 0.0);
        // A zero rating gives the capped count of 1000.
        EXPECT_EQ(r.BeltCount, 1000);
        // The belt count in the file name is capped at 6.
        EXPECT_EQ(r.PulleyDrawingFile, "P1116.cmf");
        EXPECT_DOUBLE_EQ(r.ActualServiceFactor, 0);
    }
}

TEST(BeltRating, SpeedRatioFactor) {
    EXPECT_EQ(SpeedRatioFactor(1, false), 1.0);
    EXPECT_EQ(SpeedRatioFactor(1, true), 1.0);
    // A ratio and its inverse give the same factor, for either flag.
    EXPECT_DOUBLE_EQ(SpeedRatioFactor(0.5, false), SpeedRatioFactor(2, false));
    EXPECT_DOUBLE_EQ(SpeedRatioFactor(0.25, true), SpeedRatioFactor(4, true));
    // The constants continue the polynomials at their thresholds.
    EXPECT_NEAR(SpeedRatioFactor(std::exp(0.918) * (1 - 1e-12), false), 1.1106, 5e-5);
    EXPECT_DOUBLE_EQ(SpeedRatioFactor(std::exp(0.918) * 1.001, false), 1.1106);
    EXPECT_NEAR(SpeedRatioFactor(std::exp(1.341) * (1 - 1e-12), true), 1.1278, 5e-5);
    EXPECT_DOUBLE_EQ(SpeedRatioFactor(20, true), 1.1278);
    // A ratio of 0 raises instead of giving a factor.
    EXPECT_THROW(SpeedRatioFactor(0, false), CalculationError);
}

TEST(BeltRating, RatioOneLeavesOnlyTheBaseTerm) {
    DriveRecord r = IsoBDrive();
    r.DrivenPulleyPitchDiameter = 150;
    r.DrivenSpeed = 1450;
    r.SpeedRatio = 1;
    r.SpanAngle = 0;
    ComputeBeltRating(r);
    // The diameter in inches and the speed in thousands of rpm: 150 / 25.4 = 5.906 and 1450 /
    // 1000.
    const double d = 150 / 25.4, n = 1.45;
    const double p0 = n * d * (1.769 - 4.372 / d - 0.0003081 * (n * d) * (n * d) - 0.3658 * Log10(n * d));
    // With ratio 1 the speed-ratio term adds nothing, and with span 0 on arrangement 1 the arc
    // factor is 1.0.
    EXPECT_NEAR(r.PowerRating, p0 * kHp * r.LengthFactor * 1.0, 1e-12);
}

TEST(BeltRating, ReductionAndSpeedUpRateTheSmallerPulley) {
    DriveRecord down = IsoBDrive();
    DriveRecord up = IsoBDrive();
    up.DriverPulleyPitchDiameter = 300;
    up.DriverSpeed = 725;
    up.DrivenPulleyPitchDiameter = 150;
    up.DrivenSpeed = 1450;
    up.SpeedRatio = 0.5;
    // The mirrored drive: larger driver, the smaller pulley turning at 1450, and the span angle
    // negated.
    up.SpanAngle = -down.SpanAngle;
    ComputeBeltRating(down);
    ComputeBeltRating(up);
    // Both directions rate the 150 mm pulley at 1450 rpm, so the ratings agree.
    EXPECT_NEAR(up.PowerRating, down.PowerRating, 1e-12);
    EXPECT_EQ(up.BeltCount, down.BeltCount);
}

TEST(BeltRating, FaceWidthByBeltCount) {
    struct Case {
        double designPower;
        int belts;
        int m;
    };
    // Ratings are 4.355 kW per belt.
    for (const Case c : {Case{1, 1, 0}, Case{8, 2, 1}, Case{12, 3, 2}, Case{28, 7, 2}}) {
        DriveRecord r = IsoBDrive();
        r.DesignPower = c.designPower;
        // A negative minus tolerance enters the lower face tolerance by its size.
        r.EdgeDistanceToleranceMinus = -0.75;
        ComputeBeltRating(r);
        ASSERT_EQ(r.BeltCount, c.belts);
        EXPECT_DOUBLE_EQ(r.PulleyFaceWidth, (c.belts - 1) * 19 + 2 * 12.5);
        EXPECT_DOUBLE_EQ(r.FaceWidthUpperTolerance, c.m * 0.4 + 2 * 1);
        EXPECT_DOUBLE_EQ(r.FaceWidthLowerTolerance, -2 * 0.75 - c.m * 0.4);
    }
    // A positive minus tolerance is taken by its size.
    DriveRecord r = IsoBDrive();
    r.DesignPower = 1;
    r.EdgeDistanceToleranceMinus = 0.5;
    ComputeBeltRating(r);
    // One belt gives m = 0, so the lower tolerance is −2·0.5 = −1.0.
    EXPECT_DOUBLE_EQ(r.FaceWidthLowerTolerance, -1.0);
}

TEST(BeltRating, HubAllowanceIsClamped) {
    EXPECT_DOUBLE_EQ(HubAllowance(300), 20);    // 16.96 -> 17 -> 20
    EXPECT_DOUBLE_EQ(HubAllowance(1500), 50);   // 49.6 -> 50
    EXPECT_DOUBLE_EQ(HubAllowance(2500), 75);   // 76.8 -> 77 -> 75
    // The centre distance of the ISO B drive, giving the 22 used in the worked example.
    EXPECT_DOUBLE_EQ(HubAllowance(500), 22);    // 22.4 -> 22
    for (const double c : {300.0, 1500.0, 2500.0}) {
        DriveRecord r = IsoBDrive();
        r.CentreDistance = c;
        ComputeBeltRating(r);
        // The hub length is the face width plus the allowance, at each clamp and in between.
        EXPECT_DOUBLE_EQ(r.PulleyHubLength - r.PulleyFaceWidth, HubAllowance(c)) << c;
    }
}

TEST(BeltRating, PictureNameCountsUpToSix) {
    EXPECT_EQ(PulleyDrawingFileName("11", 1, 1), "P1111.cmf");
    EXPECT_EQ(PulleyDrawingFileName("32", 2, 5), "P3225.cmf");
    EXPECT_EQ(PulleyDrawingFileName("12", 1, 6), "P1216.cmf");
    // Counts above 6 are written as 6, up to the 1000 cap.
    EXPECT_EQ(PulleyDrawingFileName("12", 1, 7), "P1216.cmf");
    EXPECT_EQ(PulleyDrawingFileName("33", 1, 1000), "P3316.cmf");

    DriveRecord r = IsoBDrive();
    r.DesignPower = 28;  // 6.43 -> 7 belts
    r.GrooveVariant = 2;
    ComputeBeltRating(r);
    EXPECT_EQ(r.BeltCount, 7);
    // Groove variant 2 and the count 7 capped at 6 give "P1126".
    EXPECT_EQ(r.PulleyDrawingFile, "P1126.cmf");
    // The family code of the picture stays beside the name for later runs.
    EXPECT_EQ(r.PulleyPictureFamilyCode, "11");
}

TEST(BeltRating, LightDutyFormula) {
    // RMA IP-23 3L: 60 mm at 1750 rpm driving 120 mm, belt 800 mm, centre distance 300 mm.
    DriveRecord r;
    r.BeltInstitution = 3;
    r.BeltNorm = 3;
    r.BeltEdge = 1;
    r.ProfileIndex = 2;
    r.PulleyArrangement = 1;
    r.GrooveVariant = 1;
    r.DriverPulleyPitchDiameter = 60;
    r.DrivenPulleyPitchDiameter = 120;
    r.DriverSpeed = 1750;
    r.DrivenSpeed = 875;
    r.SpeedRatio = 2;
    r.BeltLength = 800;
    // asin((120 − 60)/(2·300)).
    r.SpanAngle = std::asin(60.0 / 600);
    r.CentreDistance = 300;
    r.DesignPower = 1.2;
    r.DriverPower = 1;
    r.PulleyPictureFamilyCode = "33";
    ComputeBeltRating(r);
    EXPECT_NEAR(r.LengthFactor, 1.0066723244, 1e-9);
    EXPECT_NEAR(r.ArcFactor, 0.9732916929, 1e-10);
    EXPECT_NEAR(r.PowerRating / (kHp * r.LengthFactor * r.ArcFactor), 0.4098770679, 1e-9);
    EXPECT_NEAR(r.PowerRating, 0.2994669169, 1e-9);
    EXPECT_DOUBLE_EQ(r.PeakPowerBeltSpeed, 25.3);
    // 1.2 / 0.29947 = 4.007, rounded up to 5.
    EXPECT_EQ(r.BeltCount, 5);
    EXPECT_EQ(r.PulleyDrawingFile, "P3315.cmf");
}

TEST(BeltRating, NarrowRawEdgeRow) {
    // ISO 4184 narrow XPA: 100 mm at 2900 rpm driving 250 mm, belt 1800 mm.
    DriveRecord r;
    r.BeltInstitution = 1;
    r.BeltNorm = 2;
    r.BeltEdge = 2;
    r.ProfileIndex = 3;
    r.PulleyArrangement = 1;
    r.GrooveVariant = 1;
    r.NarrowSectionFamily = true;
    r.DriverPulleyPitchDiameter = 100;
    r.DrivenPulleyPitchDiameter = 250;
    r.DriverSpeed = 2900;
    r.DrivenSpeed = 1160;
    r.SpeedRatio = 2.5;
    r.BeltLength = 1800;
    // asin((250 − 100)/(2·600)).
    r.SpanAngle = std::asin(150.0 / 1200);
    r.CentreDistance = 600;
    r.DesignPower = 30;
    r.DriverPower = 25;
    r.PulleyPictureFamilyCode = "12";
    ComputeBeltRating(r);
    EXPECT_NEAR(SpeedRatioFactor(2.5, true), 1.1186858915, 1e-9);
    EXPECT_NEAR(r.LengthFactor, 0.9442027394, 1e-9);
    EXPECT_NEAR(r.ArcFactor, 0.9661687239, 1e-10);
    EXPECT_NEAR(r.PowerRating, 6.9057099854, 1e-9);
    EXPECT_DOUBLE_EQ(r.PeakPowerBeltSpeed, 60.0);
    // 30 / 6.9057 = 4.344, rounded up to 5.
    EXPECT_EQ(r.BeltCount, 5);
}

TEST(BeltRating, ArithmeticFaultsRaiseAndKeepEarlierFields) {
    {
        DriveRecord r = IsoBDrive();
        r.BeltLength = 0;  // logarithm of 0
        r.LengthFactor = 7;
        try {
            ComputeBeltRating(r);
            FAIL() << "no error";
        } catch (const CalculationError& e) {
            EXPECT_EQ(e.number(), CalculationError::kInvalidArgument);
        }
        // The fault comes before the length factor is written, so the earlier 7 survives.
        EXPECT_EQ(r.LengthFactor, 7);
    }
    {
        DriveRecord r = IsoBDrive();
        r.SpeedRatio = 0;
        EXPECT_THROW(ComputeBeltRating(r), CalculationError);
        // The arc factor is computed before the speed-ratio factor that fails on ratio 0.
        EXPECT_NEAR(r.ArcFactor, 0.95884, 1e-6);  // written before the fault
        // The length factor is never left non-finite by the fault.
        EXPECT_TRUE(std::isfinite(r.LengthFactor));
    }
    {
        DriveRecord r = IsoBDrive();
        r.DriverSpeed = 0;  // logarithm of a zero speed-diameter product
        EXPECT_THROW(ComputeBeltRating(r), CalculationError);
    }
    {
        // Narrow profile index 1 has no reference length.
        DriveRecord r = IsoBDrive();
        r.BeltNorm = 2;
        // Index 1 of the narrow norm has no reference length, which surfaces as a division by
        // zero.
        r.ProfileIndex = 1;
        try {
            ComputeBeltRating(r);
            FAIL() << "no error";
        } catch (const CalculationError& e) {
            EXPECT_EQ(e.number(), CalculationError::kDivisionByZero);
        }
    }
}

TEST(BeltRating, CombinationWithoutARatingIsAnError) {
    struct Case {
        int institution, norm, edge, profile;
    };
    const Case cases[] = {
        {3, 3, 2, 1},  // light duty has no raw-edge belts
        {1, 2, 1, 6},  // narrow has no index 6
        {1, 1, 2, 6},  // no cogged D
        {4, 1, 1, 3},  // no such family
        {1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        DriveRecord r = IsoBDrive();
        r.BeltInstitution = static_cast<std::int16_t>(c.institution);
        r.BeltNorm = static_cast<std::int16_t>(c.norm);
        r.BeltEdge = static_cast<std::int16_t>(c.edge);
        r.ProfileIndex = static_cast<std::int16_t>(c.profile);
        // A marker value that shows the stage raised before writing PeakPowerBeltSpeed.
        r.PeakPowerBeltSpeed = 99;
        EXPECT_THROW(ComputeBeltRating(r), CalculationError) << c.institution << c.norm << c.edge << c.profile;
        EXPECT_EQ(r.PeakPowerBeltSpeed, 99);
    }
}

}  // namespace
}  // namespace torqa
