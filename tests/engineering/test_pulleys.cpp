// The pulleys stage: diameters, speed ratio, driven speed, groove data,
// speeds, pull, idler and centre-distance range.
#include "engineering/DriveRecord.h"
#include "engineering/Pulleys.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torqa {
namespace {

// Millimetres per inch. The record holds millimetres, so inch sizes below are written as multiples
// of this.
constexpr double kInch = 25.4;

// A record as the profile data stage leaves it for an ISO 4184 classical A belt
// (figures chosen for the test, PitchLineOffset 1 so that pitch and reference differ).
DriveRecord PulleyRecord() {
    // With these figures the tests below expect each pitch diameter to be the reference diameter
    // plus 2, which is twice PitchLineOffset. Each outside diameter is the reference plus 2 × 2.75
    // and each root diameter the reference minus 2 × 11, so a 100 mm pulley gives 102, 105.5 and
    // 78.
    DriveRecord r;
    r.BeltInstitution = 1;
    r.BeltNorm = 1;
    r.BeltEdge = 1;
    r.ProfileIndex = 3;
    r.ProfileRange = "17";
    r.GrooveVariant = 1;
    r.PulleyArrangement = 1;
    r.IdlerPosition = 1;
    r.DriverPower = 7.5;
    r.DesignPower = 9;
    r.DriverSpeed = 1450;
    r.DriverTorque = 49.39;
    r.DriverShaftDiameter = 38;
    r.DrivenShaftDiameter = 48;
    r.PitchLineOffset = 1;
    // When no driver diameter is given, the driver takes this size, as the first test shows.
    r.MinIdealDiameter = 100;
    r.MinIdlerDiameter = 90;
    r.BeltHeight = 8;
    r.BeltHeightAboveDatum = 2.75;
    r.BeltHeightBelowDatum = 5.25;
    r.GrooveDatumWidth = 11;
    r.GrooveHeightAboveDatum = 2.75;
    r.GrooveDepthBelowDatum = 11;
    // A zero gauge ball leaves both ball extensions at 0.
    r.GaugeBallDiameter = 0;
    return r;
}

// Keeps the flat flags in step with the code: 3 makes the driver flat, 2 the driven pulley, and 1
// neither.
void SetArrangement(DriveRecord& r, int arrangement) {
    r.PulleyArrangement = static_cast<std::int16_t>(arrangement);
    r.DriverPulleyFlat = arrangement == 3;
    r.DrivenPulleyFlat = arrangement == 2;
}

// Only positions 3 and 5 set the belt-back flag.
void SetIdler(DriveRecord& r, int position) {
    r.IdlerPosition = static_cast<std::int16_t>(position);
    r.IdlerOnBeltBack = position == 3 || position == 5;
}

// Only the minimum ideal size is given. The driver takes 100 (pitch 102) and the driven pitch
// defaults to twice that, 204, so the ratio is 2 and 1450 rpm drops to 725. In this metric family
// the nominal diameter equals the reference diameter.
TEST(Pulleys, DefaultDiametersOfAVVDrive) {
    DriveRecord r = PulleyRecord();
    ComputePulleys(r);
    EXPECT_EQ(r.DriverPulleyDiameter, 100);
    EXPECT_EQ(r.DriverPulleyPitchDiameter, 102);
    EXPECT_EQ(r.DrivenPulleyPitchDiameter, 204);
    EXPECT_EQ(r.DrivenPulleyDiameter, 202);
    EXPECT_DOUBLE_EQ(r.SpeedRatio, 2);
    EXPECT_DOUBLE_EQ(r.DrivenSpeed, 725);
    EXPECT_EQ(r.DriverPulleyOutsideDiameter, 105.5);
    EXPECT_EQ(r.DriverPulleyRootDiameter, 78);
    EXPECT_EQ(r.DrivenPulleyOutsideDiameter, 207.5);
    EXPECT_EQ(r.DrivenPulleyRootDiameter, 180);
    EXPECT_EQ(r.DriverNominalDiameter, 100);
    EXPECT_EQ(r.DrivenNominalDiameter, 202);
}

TEST(Pulleys, DefaultDiametersOfAFlatVDrive) {
    DriveRecord r = PulleyRecord();
    SetArrangement(r, 3);
    ComputePulleys(r);
    // The flat driver's default pitch is three times the V driven pulley's 102, which is 306 with
    // a reference of 304. The 10.5 is twice BeltHeightBelowDatum, 5.25.
    EXPECT_DOUBLE_EQ(r.DriverPulleyPitchDiameter, 3 * (100 + 2));
    EXPECT_DOUBLE_EQ(r.DriverPulleyDiameter, 304);
    // The flat driver's outside and root diameter is its face, and its nominal size too.
    EXPECT_DOUBLE_EQ(r.DriverPulleyOutsideDiameter, 304 - 10.5);
    EXPECT_DOUBLE_EQ(r.DriverPulleyRootDiameter, 304 - 10.5);
    EXPECT_DOUBLE_EQ(r.DriverNominalDiameter, 293.5);
    EXPECT_NEAR(r.DrivenPulleyPitchDiameter, 102, 1e-12);
    EXPECT_NEAR(r.DrivenPulleyDiameter, 100, 1e-12);
    // The ratio is 102 / 306 = 1/3, so the driven shaft turns at 3 × 1450 = 4350 rpm.
    EXPECT_NEAR(r.SpeedRatio, 1.0 / 3, 1e-15);
    EXPECT_NEAR(r.DrivenSpeed, 4350, 1e-9);
}

// This mirrors the flat-V case: the flat driven pulley takes three times the driver pitch, 3 × 102
// = 306, which gives a ratio of 3.
TEST(Pulleys, DefaultDiametersOfAVFlatDrive) {
    DriveRecord r = PulleyRecord();
    SetArrangement(r, 2);
    ComputePulleys(r);
    EXPECT_DOUBLE_EQ(r.DriverPulleyDiameter, 100);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyPitchDiameter, 306);
    EXPECT_DOUBLE_EQ(r.SpeedRatio, 3);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyOutsideDiameter, 304 - 10.5);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyRootDiameter, 304 - 10.5);
    EXPECT_DOUBLE_EQ(r.DrivenNominalDiameter, 293.5);
}

// A driven speed of 2900 above the driver's 1450 gives a ratio of 0.5. The smaller driven pulley
// takes the 100 mm minimum (pitch 102), the driver pitch follows as 102 / 0.5 = 204, and the
// preset driven speed is kept.
TEST(Pulleys, PresetSpeedIncreasingRatioGivesTheDrivenPulleyTheMinimumIdealSize) {
    DriveRecord r = PulleyRecord();
    r.PresetSpeedRatio = true;
    r.DrivenSpeed = 2900;
    ComputePulleys(r);
    EXPECT_DOUBLE_EQ(r.DriverPulleyPitchDiameter, 2 * 102);
    EXPECT_DOUBLE_EQ(r.SpeedRatio, 0.5);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyPitchDiameter, 102);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyDiameter, 100);
    EXPECT_EQ(r.DrivenSpeed, 2900);
}

// The ratio 1450 / 1000 = 1.45 applied to the given driver pitch 142 yields a driven pitch of
// 205.9 and a reference of 203.9, which overwrites the given 500.
TEST(Pulleys, PresetRatioReplacesAGivenDrivenDiameter) {
    DriveRecord r = PulleyRecord();
    r.PresetSpeedRatio = true;
    r.DrivenSpeed = 1000;
    r.DriverPulleyDiameter = 140;
    r.DrivenPulleyDiameter = 500;
    ComputePulleys(r);
    EXPECT_EQ(r.DriverPulleyDiameter, 140);
    EXPECT_DOUBLE_EQ(r.SpeedRatio, 1.45);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyPitchDiameter, 1.45 * 142);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyDiameter, 1.45 * 142 - 2);
    EXPECT_EQ(r.DrivenSpeed, 1000);
}

// At a ratio of 1 the driver keeps the 100 mm minimum, and the driven pulley matches it.
TEST(Pulleys, PresetSpeedReducingRatioKeepsTheMinimumIdealDriver) {
    DriveRecord r = PulleyRecord();
    r.PresetSpeedRatio = true;
    r.DrivenSpeed = 1450;  // equal speeds: k = 1
    ComputePulleys(r);
    EXPECT_EQ(r.DriverPulleyDiameter, 100);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyDiameter, 100);
}

// The ratio (315 + 2) / (125 + 2) ≈ 2.496 gives a driven speed near 580.9 rpm. A second call on
// the computed record must change none of these, so the stage can be re-entered.
TEST(Pulleys, GivenDiametersStandAndASecondCallKeepsThem) {
    DriveRecord r = PulleyRecord();
    r.DriverPulleyDiameter = 125;
    r.DrivenPulleyDiameter = 315;
    ComputePulleys(r);
    EXPECT_EQ(r.DriverPulleyDiameter, 125);
    EXPECT_EQ(r.DrivenPulleyDiameter, 315);
    EXPECT_DOUBLE_EQ(r.SpeedRatio, 317.0 / 127);
    EXPECT_DOUBLE_EQ(r.DrivenSpeed, 1450 / (317.0 / 127));
    const DriveRecord first = r;
    ComputePulleys(r);
    EXPECT_EQ(r.DriverPulleyDiameter, first.DriverPulleyDiameter);
    EXPECT_EQ(r.DrivenPulleyDiameter, first.DrivenPulleyDiameter);
    EXPECT_EQ(r.DrivenSpeed, first.DrivenSpeed);
}

// A negative driver diameter is not replaced by the 100 mm minimum; it stays as given.
TEST(Pulleys, NegativeDriverDiameterIsLeftUnchanged) {
    DriveRecord r = PulleyRecord();
    r.DriverPulleyDiameter = -20;
    r.DrivenPulleyDiameter = 100;
    ComputePulleys(r);
    EXPECT_EQ(r.DriverPulleyDiameter, -20);
}

// Institution 3 with range "37" gives nominal diameters in inches: 127 mm is exactly 5, and 130 mm
// is 130 / 25.4 rounded to nine decimals. The direct calls show a first argument of 1 rounding to
// six decimals and 2 passing 80 through.
TEST(Pulleys, RmaNominalDiametersInInch) {
    DriveRecord r = PulleyRecord();
    r.BeltInstitution = 3;
    r.ProfileRange = "37";
    r.DriverPulleyDiameter = 5 * kInch;
    r.DrivenPulleyDiameter = 130;
    ComputePulleys(r);
    EXPECT_EQ(r.DriverNominalDiameter, 5);
    EXPECT_EQ(r.DrivenNominalDiameter, 5.118110236);
    EXPECT_EQ(NominalPulleyDiameter(1, 123.456789012345), 123.456789);
    EXPECT_EQ(NominalPulleyDiameter(2, 80), 80);
}

TEST(Pulleys, GrooveAnglesInRadiansAndTopWidths) {
    DriveRecord r = PulleyRecord();
    r.DriverPulleyDiameter = 118;  // A: 34 degrees up to 118 mm
    r.DrivenPulleyDiameter = 250;  // 38 degrees above
    ComputePulleys(r);
    EXPECT_DOUBLE_EQ(r.DriverGrooveAngle, 34 * kPi / 180);
    EXPECT_DOUBLE_EQ(r.DrivenGrooveAngle, 38 * kPi / 180);
    EXPECT_DOUBLE_EQ(r.GrooveAngleTolerance, 0.5 * kPi / 180);
    // The top width is the datum width plus 2 × GrooveHeightAboveDatum × tan of half the groove
    // angle, so 11 + 5.5 × tan 17° ≈ 12.6815.
    EXPECT_NEAR(r.DriverGrooveTopWidth, 2 * 2.75 * std::tan(17 * kPi / 180) + 11, 1e-12);
    EXPECT_NEAR(r.DrivenGrooveTopWidth, 2 * 2.75 * std::tan(19 * kPi / 180) + 11, 1e-12);
    EXPECT_NEAR(r.DriverGrooveTopWidth, 12.6815187, 1e-7);
}

TEST(Pulleys, BallExtensionsOnlyWithAGaugeBall) {
    DriveRecord r = PulleyRecord();
    r.BeltInstitution = 3;
    r.ProfileRange = "37";
    r.DriverPulleyDiameter = 5 * kInch;
    r.DrivenPulleyDiameter = 10 * kInch;
    r.GaugeBallDiameter = 0;
    ComputePulleys(r);
    EXPECT_EQ(r.DriverBallExtension, 0);
    EXPECT_EQ(r.DrivenBallExtension, 0);

    // This is a second call on the same record, now with a 7/16 in ball of 11.1125 mm, so both
    // extensions must be recomputed. The expected values are written in inches and converted.
    r.GaugeBallDiameter = 0.4375 * kInch;
    ComputePulleys(r);
    EXPECT_NEAR(r.DriverBallExtension, 0.148 * kInch, 1e-12);
    EXPECT_NEAR(r.DrivenBallExtension, 0.149 * kInch, 1e-12);
}

TEST(Pulleys, TorqueSpeedsAndPull) {
    DriveRecord r = PulleyRecord();
    r.DriverPulleyDiameter = 125;
    r.DrivenPulleyDiameter = 250;
    ComputePulleys(r);
    const double ratio = 252.0 / 127;
    EXPECT_DOUBLE_EQ(r.DrivenTorque, 49.39 * ratio);
    EXPECT_NEAR(r.DriverRimSpeed, 1450.0 / 60 * kPi * 0.1305, 1e-12);
    EXPECT_NEAR(r.DrivenRimSpeed, (1450 / ratio) / 60 * kPi * 0.2555, 1e-12);
    EXPECT_NEAR(r.BeltSpeed, 1450.0 / 60 * kPi * 0.127, 1e-12);
    EXPECT_NEAR(r.BeltSpeed, 9.6421, 1e-4);
    EXPECT_NEAR(r.EffectivePull, 49.39 / 0.0635, 1e-9);
}

// Without an idler, the idler figures follow the smaller pulley, 112 mm: outside 117.5, root 90
// and shaft 0.7 × 38 = 26.6. The allowance is reset to 0 whatever was left in it, and the centre
// distance spans 0.7 to 2 times the diameter sum of 336.
TEST(Pulleys, NoIdler) {
    DriveRecord r = PulleyRecord();
    r.DriverPulleyDiameter = 112;
    r.DrivenPulleyDiameter = 224;
    r.IdlerAllowance = 50;  // left over from another item
    ComputePulleys(r);
    EXPECT_EQ(r.IdlerDiameter, 112);
    EXPECT_EQ(r.IdlerOutsideDiameter, 117.5);
    EXPECT_EQ(r.IdlerRootDiameter, 90);
    EXPECT_DOUBLE_EQ(r.IdlerShaftDiameter, 0.7 * 38);
    EXPECT_EQ(r.IdlerAllowance, 0);
    EXPECT_DOUBLE_EQ(r.MinCentreDistance, 0.7 * 336);
    EXPECT_DOUBLE_EQ(r.MaxCentreDistance, 2 * 336);
}

TEST(Pulleys, InnerIdlerAddsItsOutsideDiameter) {
    DriveRecord r = PulleyRecord();
    SetIdler(r, 4);
    r.DriverPulleyDiameter = 250;
    r.DrivenPulleyDiameter = 80;  // smaller than MinIdlerDiameter 90
    ComputePulleys(r);
    EXPECT_EQ(r.IdlerDiameter, 90);
    EXPECT_EQ(r.IdlerOutsideDiameter, 95.5);
    EXPECT_DOUBLE_EQ(r.IdlerShaftDiameter, 0.7 * 38);  // below half the root diameter, 34
    r.DriverShaftDiameter = 60;
    r.DrivenShaftDiameter = 70;
    ComputePulleys(r);
    EXPECT_DOUBLE_EQ(r.IdlerShaftDiameter, 34.0);  // half the root diameter 68, below 0.7 x 60
    EXPECT_EQ(r.IdlerAllowance, 95.5);
    EXPECT_DOUBLE_EQ(r.MinCentreDistance, 0.7 * 330 + 95.5);
    EXPECT_DOUBLE_EQ(r.MaxCentreDistance, 2 * 330 + 95.5);
}

// On the belt back the idler is the larger of MinIdlerDiameter and 1.35 × 100. First 140 wins,
// then 135 wins over 120.
TEST(Pulleys, EqualPulleysWithABackIdler) {
    DriveRecord r = PulleyRecord();
    SetIdler(r, 3);
    r.DriverPulleyDiameter = 100;
    r.DrivenPulleyDiameter = 100;
    r.MinIdlerDiameter = 140;  // above 1.35 x 100
    ComputePulleys(r);
    EXPECT_EQ(r.IdlerDiameter, 140);
    // A flat roller on the belt back: outside and root both reference minus the belt above datum.
    EXPECT_EQ(r.IdlerOutsideDiameter, 134.5);
    EXPECT_EQ(r.IdlerRootDiameter, 134.5);
    EXPECT_EQ(r.IdlerAllowance, 134.5);

    r.MinIdlerDiameter = 120;  // below 1.35 x 100
    ComputePulleys(r);
    EXPECT_DOUBLE_EQ(r.IdlerDiameter, 135);
}

// On this outer idler the diameter is 1.35 × 100 = 135 and the outside diameter is 135 − 5.5 =
// 129.5. Adding the belt height of 8 gives an allowance of 137.5.
TEST(Pulleys, VFlatDriveWithAnOuterIdlerAddsOneBeltHeight) {
    DriveRecord r = PulleyRecord();
    SetArrangement(r, 2);
    SetIdler(r, 5);
    r.DriverPulleyDiameter = 100;
    r.DrivenPulleyDiameter = 300;
    ComputePulleys(r);
    EXPECT_DOUBLE_EQ(r.IdlerDiameter, 135);
    EXPECT_DOUBLE_EQ(r.IdlerAllowance, r.IdlerOutsideDiameter + 8);
    EXPECT_DOUBLE_EQ(r.IdlerAllowance, 135 - 5.5 + 8);
}

TEST(Pulleys, ProfileRecommendationFollowsTheFinalSpeeds) {
    DriveRecord r = PulleyRecord();
    r.ProfileIndex = 5;  // given by the item
    r.DriverPulleyDiameter = 100;
    r.DrivenPulleyDiameter = 100;
    // Classical chart at x = 1450, y = 100 rpm/hp: recommendation 3, alternative 4.
    r.DesignPower = 1450 * 0.7456999 / 100;
    // These 7s are stale values that the stage must overwrite, while the item's own ProfileIndex 5
    // is kept.
    r.RecommendedProfileIndex = 7;
    r.AlternativeProfileIndex = 7;
    ComputePulleys(r);
    EXPECT_EQ(r.RecommendedProfileIndex, 3);
    EXPECT_EQ(r.AlternativeProfileIndex, 4);
    EXPECT_EQ(r.ProfileIndex, 5);

    // A speed-increasing pair: the chart reads the driven shaft's final speed.
    DriveRecord up = PulleyRecord();
    up.DriverSpeed = 1000;
    up.DriverPulleyDiameter = 200;
    up.DrivenPulleyDiameter = 60;
    // 1 kW is about 1.34 hp, so y is about 3258 / 1.34 ≈ 2430 rpm per hp.
    up.DesignPower = 1;
    ComputePulleys(up);
    EXPECT_NEAR(up.DrivenSpeed, 1000 * 202.0 / 62, 1e-9);
    EXPECT_EQ(up.RecommendedProfileIndex, 1);  // x = 3258 rpm, y above 1000
}

// A code set before the stage runs is not cleared by it.
TEST(Pulleys, PulleyPictureFamilyCodeSurvives) {
    DriveRecord r = PulleyRecord();
    r.PulleyPictureFamilyCode = "11";
    ComputePulleys(r);
    EXPECT_EQ(r.PulleyPictureFamilyCode, "11");
}

// The preset ratio divides the driver speed by a driven speed of 0. The stage must throw
// kDivisionByZero before it writes a non-finite ratio.
TEST(Pulleys, ZeroDrivenSpeedWithAPresetRatioIsADivisionByZero) {
    DriveRecord r = PulleyRecord();
    r.PresetSpeedRatio = true;
    r.DrivenSpeed = 0;
    try {
        ComputePulleys(r);
        FAIL() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.number(), CalculationError::kDivisionByZero);
    }
    EXPECT_TRUE(std::isfinite(r.SpeedRatio));
}

// With the driven shaft faster, the ratio 0 / 100 is 0 and the driver pitch would be divided by
// it. The throw comes before the driver diameter leaves its starting value of 0.
TEST(Pulleys, ZeroDriverSpeedWithAFasterDrivenShaftIsADivisionByZero) {
    DriveRecord r = PulleyRecord();
    r.PresetSpeedRatio = true;
    r.DriverSpeed = 0;
    r.DrivenSpeed = 100;
    EXPECT_THROW(ComputePulleys(r), CalculationError);
    EXPECT_EQ(r.DriverPulleyDiameter, 0);
}

// A zero driver pitch makes the ratio's denominator 0, and the throw must come before any write of
// DrivenSpeed.
TEST(Pulleys, ZeroDriverPitchDiameterIsADivisionByZero) {
    DriveRecord r = PulleyRecord();
    r.DriverPulleyDiameter = -2;  // pitch diameter 0
    r.DrivenPulleyDiameter = 100;
    EXPECT_THROW(ComputePulleys(r), CalculationError);
    EXPECT_TRUE(std::isfinite(r.DrivenSpeed));
}

// Arrangement 4 has no default rule for a missing driven diameter, so the stage throws instead.
TEST(Pulleys, UnknownArrangementWithoutDrivenDiameterIsAnError) {
    DriveRecord r = PulleyRecord();
    r.PulleyArrangement = 4;
    EXPECT_THROW(ComputePulleys(r), CalculationError);
}

// Sweeps 54 records over the three arrangements, both ratio modes and zero, small and large given
// diameters. It checks relations that every result must keep.
TEST(Pulleys, InvariantsOverManyDrives) {
    for (int arrangement = 1; arrangement <= 3; ++arrangement) {
        for (bool preset : {false, true}) {
            for (double d : {0.0, 80.0, 180.0}) {
                for (double D : {0.0, 140.0, 400.0}) {
                    DriveRecord r = PulleyRecord();
                    SetArrangement(r, arrangement);
                    r.PresetSpeedRatio = preset;
                    r.DrivenSpeed = 960;
                    r.DriverPulleyDiameter = d;
                    r.DrivenPulleyDiameter = D;
                    ComputePulleys(r);
                    EXPECT_DOUBLE_EQ(r.DriverPulleyPitchDiameter, r.DriverPulleyDiameter + 2);
                    EXPECT_NEAR(r.DrivenPulleyPitchDiameter, r.DrivenPulleyDiameter + 2, 1e-9);
                    // The ratio is the driven pitch over the driver pitch, and the two shaft
                    // speeds divide in that same ratio.
                    EXPECT_NEAR(r.SpeedRatio, r.DrivenPulleyPitchDiameter / r.DriverPulleyPitchDiameter, 1e-12);
                    EXPECT_NEAR(r.DriverSpeed / r.DrivenSpeed, r.SpeedRatio, 1e-9);
                    if (r.DriverPulleyFlat) {
                        EXPECT_EQ(r.DriverPulleyOutsideDiameter, r.DriverPulleyRootDiameter);
                    }
                    if (r.DrivenPulleyFlat) {
                        EXPECT_EQ(r.DrivenPulleyOutsideDiameter, r.DrivenPulleyRootDiameter);
                    }
                    EXPECT_LT(r.DriverGrooveAngle, 1.0);  // radians
                }
            }
        }
    }
}

}  // namespace
}  // namespace torqa
