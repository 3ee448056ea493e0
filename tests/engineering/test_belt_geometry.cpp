// Belt length, nominal length and designation, centre distance, span angle,
// arcs of contact and span length.
#include "engineering/BeltGeometry.h"
#include "engineering/DriveRecord.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace torqa {
namespace {

// Millimetres per inch, used to turn inch nominal lengths into belt lengths in millimetres in the
// tests below.
constexpr double kInch = 25.4;

// A record prepared for the belt geometry stage alone: family, profile,
// section data, pulley diameters and belt speed as the earlier stages leave them.
DriveRecord GeometryRecord(int institution, int norm, int profile, const std::string& profileName, double d,
                           double D, double beltLength) {
    DriveRecord r;
    r.BeltInstitution = static_cast<std::int16_t>(institution);
    r.BeltNorm = static_cast<std::int16_t>(norm);
    r.BeltEdge = 1;
    r.ProfileIndex = static_cast<std::int16_t>(profile);
    r.ProfileName = profileName;
    r.DriverPulleyDiameter = d;
    r.DrivenPulleyDiameter = D;
    // A beltLength of 0 makes ComputeBeltGeometry derive the length from an estimated centre
    // distance; any other value is kept as the given length, as the tests below show.
    r.BeltLength = beltLength;
    r.IdlerPosition = 1;
    r.IdlerAllowance = 0;
    r.PitchLineOffset = 0;
    // The heights above and below the datum give the outside and inside belt lengths: each adds or
    // subtracts 2π times its height, as DerivedLengthsAndFlexFrequency checks.
    r.BeltHeightAboveDatum = 2.75;
    r.BeltHeightBelowDatum = 5.25;
    r.GrooveHeightAboveDatum = 2.75;
    // The 5.5 added to each pitch diameter equals twice the 2.75 groove height above the datum.
    r.DriverPulleyOutsideDiameter = d + 5.5;
    r.DrivenPulleyOutsideDiameter = D + 5.5;
    r.IdlerDiameter = 100;
    r.IdlerOutsideDiameter = 105.5;
    r.BeltSpeed = 10;
    return r;
}

TEST(BeltGeometry, WorkedExampleComputesLengthAndComesBackToTheEstimate) {
    DriveRecord r = GeometryRecord(1, 1, 3, "A", 100, 200, 0);
    ComputeBeltGeometry(r);
    // With length 0 the centre distance estimate for 100 and 200 mm pulleys is 270, and 2C +
    // π/2·(D + d) + (D − d)²/(4C) gives 540 + 471.2389 + 9.2593 = 1020.4982.
    EXPECT_NEAR(r.BeltLength, 1020.4981573, 1e-7);
    // Feeding that length back through the inverse of the length formula returns the 270 estimate,
    // so the centre distance can be checked to 1e-9.
    EXPECT_NEAR(r.CentreDistance, 270, 1e-9);
    // The span angle is asin((D − d)/(2C)) = asin(100/540) = 0.18626.
    EXPECT_NEAR(r.SpanAngle, 0.1862603, 1e-7);
    // The driver wrap is π − 2·0.18626 = 2.76907 rad, about 158.66°; the driven wrap is π plus
    // twice the span angle.
    EXPECT_NEAR(r.DriverWrapAngle, 2.7690720, 1e-7);
    EXPECT_NEAR(r.DriverWrapAngle * 180 / kPi, 158.66, 5e-3);
    EXPECT_NEAR(r.DrivenWrapAngle, kPi + 2 * 0.18626030357655626, 1e-9);
    // The span length is sqrt(C² − ((D − d)/2)²) = sqrt(72900 − 2500) = 265.33.
    EXPECT_NEAR(r.SpanLength, 265.3299832, 1e-7);
    // Nominal length of a metric belt is the length itself, at 10 significant digits.
    EXPECT_DOUBLE_EQ(r.NominalBeltLength, 1020.498157);
    // The designation is the profile name, a space and the nominal length at six significant
    // digits with trailing zeros dropped: 1020.498157 becomes 1020.50 and then 1020.5.
    EXPECT_EQ(r.BeltDesignation, "A 1020.5");
}

TEST(BeltGeometry, DerivedLengthsAndFlexFrequency) {
    DriveRecord r = GeometryRecord(1, 2, 2, "SPZ", 100, 200, 1250);
    r.PitchLineOffset = 1.5;
    r.BeltSpeed = 12;
    ComputeBeltGeometry(r);
    // A given length is taken over exactly, with no rounding.
    EXPECT_EQ(r.BeltLength, 1250);
    // The pitch length adds 2π times PitchLineOffset: 1250 + 9.4248.
    EXPECT_NEAR(r.BeltPitchLength, 1250 + 2 * kPi * 1.5, 1e-9);
    EXPECT_NEAR(r.BeltOutsideLength, 1250 + 2 * kPi * 2.75, 1e-9);
    EXPECT_NEAR(r.BeltInsideLength, 1250 - 2 * kPi * 5.25, 1e-9);
    // The flex frequency is twice the belt speed over the pitch length in metres: 24 / 1.2594248 ≈
    // 19.06.
    EXPECT_NEAR(r.FlexFrequency, 2 * 12 / ((1250 + 2 * kPi * 1.5) / 1000), 1e-9);
    // A length with no fraction is written without a decimal separator.
    EXPECT_EQ(r.BeltDesignation, "SPZ 1250");
}

TEST(BeltGeometry, GivenLengthComesBackThroughTheLengthFormula) {
    // The centre distance is the exact inverse of the length formula.
    for (double d : {63.0, 100.0, 224.0}) {
        // Ratio 1.0 covers equal pulleys, where the (D − d)² term vanishes.
        for (double ratio : {1.0, 1.5, 3.2}) {
            const double D = d * ratio;
            // One short and one long centre distance per pulley pair, relative to the diameter
            // sum.
            for (double C : {0.8 * (D + d), 1.7 * (D + d)}) {
                // L is built forward with the length formula, so the relative tolerance of 1e-9·C
                // tests an exact inverse rather than an approximation.
                const double L = 2 * C + (kPi / 2) * (D + d) + (D - d) * (D - d) / (4 * C);
                EXPECT_NEAR(CentreDistanceForLength(L, d, D), C, 1e-9 * C) << d << " " << D << " " << C;
            }
        }
    }
}

TEST(BeltGeometry, EqualPulleysHaveStraightSpans) {
    DriveRecord r = GeometryRecord(1, 1, 4, "B", 150, 150, 1500);
    ComputeBeltGeometry(r);
    // The span angle is exactly 0, not merely close to it.
    EXPECT_EQ(r.SpanAngle, 0);
    EXPECT_DOUBLE_EQ(r.DriverWrapAngle, kPi);
    EXPECT_DOUBLE_EQ(r.DrivenWrapAngle, kPi);
    // With D = d the length is 2C + π·d, so C = (1500 − 471.24)/2 = 514.38.
    EXPECT_NEAR(r.CentreDistance, (1500 - kPi * 150) / 2, 1e-9);
    // With straight spans the span length is the centre distance itself, rounded to 10 decimals.
    EXPECT_DOUBLE_EQ(r.SpanLength, RoundDecimals(r.CentreDistance, 10));
}

TEST(BeltGeometry, BeltShorterThanAPulleyCircumference) {
    DriveRecord r = GeometryRecord(1, 1, 3, "A", 100, 300, 900);  // pi x 300 > 900
    ComputeBeltGeometry(r);
    // The centre distance falls to half the diameter difference, (300 − 100)/2 = 100, where the
    // span angle reaches π/2 and the span length 0.
    EXPECT_DOUBLE_EQ(r.CentreDistance, 100);
    EXPECT_DOUBLE_EQ(r.SpanAngle, kPi / 2);
    EXPECT_NEAR(r.DriverWrapAngle, 0, 1e-12);
    EXPECT_NEAR(r.DrivenWrapAngle, 2 * kPi, 1e-12);
    EXPECT_EQ(r.SpanLength, 0);

    // Swapping the pulleys flips the sign of the span angle and swaps the two wraps.
    DriveRecord reversed = GeometryRecord(1, 1, 3, "A", 300, 100, 900);
    ComputeBeltGeometry(reversed);
    EXPECT_DOUBLE_EQ(reversed.CentreDistance, 100);
    EXPECT_DOUBLE_EQ(reversed.SpanAngle, -kPi / 2);
    EXPECT_NEAR(reversed.DriverWrapAngle, 2 * kPi, 1e-12);
    EXPECT_NEAR(reversed.DrivenWrapAngle, 0, 1e-12);
    EXPECT_EQ(reversed.SpanLength, 0);
}

TEST(BeltGeometry, SpanAngleIsNegativeWhenTheDriverIsLarger) {
    // The same drive as the worked example with the pulleys swapped: same magnitude, negative
    // sign.
    EXPECT_NEAR(SpanAngleFor(200, 100, 270), -0.18626030357655626, 1e-12);
    // SpanAngleFor with equal diameters and no centre distance gives π/2 rather than dividing by
    // zero.
    EXPECT_DOUBLE_EQ(SpanAngleFor(100, 100, 0), kPi / 2);  // no centre distance at all
}

TEST(BeltGeometry, IdlerAllowanceEntersTheLengthEstimate) {
    DriveRecord r = GeometryRecord(1, 1, 3, "A", 100, 200, 0);
    r.IdlerAllowance = 30;
    ComputeBeltGeometry(r);
    // An IdlerAllowance of 30 raises the centre distance estimate from 270 to 300.
    const double c0 = 300.0;
    // 600 + 471.2389 + 100²/1200 = 1079.572.
    EXPECT_NEAR(r.BeltLength, 2 * c0 + kPi / 2 * 300 + 10000 / (4 * c0), 1e-9);
    // The centre distance from the length ignores the idler: it comes back to C0.
    EXPECT_NEAR(r.CentreDistance, c0, 1e-9);
}

TEST(BeltGeometry, GivenLengthIsNeverRounded) {
    DriveRecord r = GeometryRecord(1, 1, 3, "A", 100, 200, 1234.5678);
    ComputeBeltGeometry(r);
    EXPECT_EQ(r.BeltLength, 1234.5678);
    EXPECT_DOUBLE_EQ(r.NominalBeltLength, 1234.5678);
    // Six significant digits: 1234.5678 becomes 1234.57.
    EXPECT_EQ(r.BeltDesignation, "A 1234.57");
}

TEST(BeltGeometry, RmaClassicalDesignation) {
    // Institution 3 with norm 1 is the family the tests address with the code "31".
    DriveRecord r = GeometryRecord(3, 1, 4, "B", 100, 200, 1100);
    ComputeBeltGeometry(r);
    // 1100 / 25.4 = 43.30709 inches, less the row-1 offset 1.8 of profile 4, gives 41.50709.
    EXPECT_NEAR(r.NominalBeltLength, 41.50708661, 1e-8);
    EXPECT_EQ(r.BeltDesignation, "B 41.5071");
}

TEST(BeltGeometry, RmaClassicalSwitchesOffsetRowAbove210) {
    // A row-1 result of exactly 210 keeps row 1.
    EXPECT_DOUBLE_EQ(NominalBeltLengthFor("31", 4, (210 + 1.8) * kInch, 0), 210);
    // 210.0001 switches to row 2: offset 0.3 instead of 1.8, so the nominal length jumps by 1.5.
    EXPECT_NEAR(NominalBeltLengthFor("31", 4, (210.0001 + 1.8) * kInch, 0), 211.5001, 1e-9);
    // Every profile keeps row 1 at the limit itself.
    for (int profile = 3; profile <= 7; ++profile) {
        // Each profile's own row-1 offset is used, so the converted length sits exactly at the 210
        // limit for profiles 3 to 7.
        const double L = (210 + RmaClassicalLengthOffset(1, profile)) * kInch;
        EXPECT_DOUBLE_EQ(NominalBeltLengthFor("31", profile, L, 0), 210) << profile;
    }
    EXPECT_DOUBLE_EQ(RmaClassicalLengthOffset(1, 3), 1.3);
    EXPECT_DOUBLE_EQ(RmaClassicalLengthOffset(2, 4), 0.3);
    EXPECT_DOUBLE_EQ(RmaClassicalLengthOffset(1, 7), 4.5);
    EXPECT_DOUBLE_EQ(RmaClassicalLengthOffset(2, 7), 1.0);
    // Profile 2 has no row in the offset table, so asking for it raises.
    EXPECT_THROW(RmaClassicalLengthOffset(1, 2), CalculationError);
}

TEST(BeltGeometry, RmaNarrowAndLightDutyInTenthsOfAnInch) {
    DriveRecord narrow = GeometryRecord(3, 2, 4, "5V", 200, 400, 2540);
    // A narrow belt of 2540 mm is 100 inches, written as 1000 tenths of an inch.
    ComputeBeltGeometry(narrow);
    EXPECT_EQ(narrow.NominalBeltLength, 1000);
    EXPECT_EQ(narrow.BeltDesignation, "5V 1000");

    DriveRecord light = GeometryRecord(3, 3, 3, "4L", 60, 120, 2540);
    ComputeBeltGeometry(light);
    EXPECT_EQ(light.NominalBeltLength, 1000);
    EXPECT_EQ(light.BeltDesignation, "4L 1000");
}

TEST(BeltGeometry, UnknownFamilyKeepsTheNominalLength) {
    // Institution 4 is no known family, so the stage keeps the NominalBeltLength it finds and
    // builds the designation from it.
    DriveRecord r = GeometryRecord(4, 1, 3, "X", 100, 200, 1000);
    r.NominalBeltLength = 77;
    ComputeBeltGeometry(r);
    EXPECT_EQ(r.NominalBeltLength, 77);
    EXPECT_EQ(r.BeltDesignation, "X 77");
}

TEST(BeltGeometry, NominalLengthBackToBeltLength) {
    // The family code "22" takes the nominal length as the belt length itself.
    EXPECT_DOUBLE_EQ(BeltLengthFromNominal("22", 3, 1250, 0), 1250);
    // The inverse of the RMA classical rule: (41.50709 + 1.8) × 25.4 = 1100.
    EXPECT_NEAR(BeltLengthFromNominal("31", 4, 41.50708661, 0), 1100, 1e-6);
    EXPECT_NEAR(BeltLengthFromNominal("31", 4, 211.5001, 0), (210.0001 + 1.8) * kInch, 1e-9);
    // Tenths of an inch back to millimetres: 1000 / 10 × 25.4 = 2540, and 250 / 10 × 25.4 = 635
    // below.
    EXPECT_NEAR(BeltLengthFromNominal("32", 4, 1000, 0), 2540, 1e-9);
    EXPECT_NEAR(BeltLengthFromNominal("33", 2, 250, 0), 635, 1e-9);
    // For an unknown family the last argument comes back unchanged.
    EXPECT_EQ(BeltLengthFromNominal("41", 2, 250, 12), 12);
}

// Every RMA IP-20 nominal length from 205 to 220 in, in steps of 0.01 in: the
// length it gives turns back into the same nominal length, except just above
// 210 where no belt has that nominal length (row 1 gives at most 210, row 2
// more than 210 + row 1 - row 2): there it is the belt of nominal length 210.
TEST(BeltGeometry, NominalLengthAndBeltLengthAgreeAcrossTheOffsetRowSwitch) {
    struct Profile {
        int index;
        const char* name;
        double gapEnd;  // the largest nominal length of the gap above 210
    };
    // Each gapEnd is 210 plus the row-1 offset minus the row-2 offset, which the first expectation
    // in the loop checks.
    const Profile profiles[] = {{3, "A", 210}, {4, "B", 211.5}, {5, "C", 212}, {6, "D", 212.5}, {7, "E", 213.5}};
    for (const Profile& p : profiles) {
        EXPECT_DOUBLE_EQ(210 + RmaClassicalLengthOffset(1, p.index) - RmaClassicalLengthOffset(2, p.index), p.gapEnd)
            << p.name;
        // Integer hundredths keep each step exact instead of summing 0.01 repeatedly.
        for (int hundredths = 20500; hundredths <= 22000; ++hundredths) {
            const double nominal = hundredths / 100.0;
            // gapEnd is compared as rounded integer hundredths; for A the gap end is 210, so no
            // nominal length of A is in the gap.
            const bool inGap = hundredths > 21000 && hundredths <= std::lround(p.gapEnd * 100);
            const double length = BeltLengthFromNominal("31", p.index, nominal, 0);
            const double back = NominalBeltLengthFor("31", p.index, length, 0);
            EXPECT_NEAR(back, inGap ? 210.0 : nominal, 1e-9) << p.name << " " << nominal;
        }
    }
}

TEST(BeltGeometry, DesignationUsesTheLocaleSeparatorAndPlainDigits) {
    // The separator replaces the decimal point in the six-digit form.
    EXPECT_EQ(BeltDesignationText("B", 41.50708661, ","), "B 41,5071");
    EXPECT_EQ(BeltDesignationText("SPC", 12500, "."), "SPC 12500");
    // Large and small values keep plain digits with no exponent: 123456789 gives 123457000, and
    // 0.000123456789 gives 0.000123457.
    EXPECT_EQ(BeltDesignationText("8V", 123456789, "."), "8V 123457000");
    EXPECT_EQ(BeltDesignationText("A", 0.000123456789, "."), "A 0.000123457");
    // The separator is process-wide state read when ComputeBeltGeometry builds the designation; it
    // is restored before the assertions so that a failing expectation still leaves "." for later
    // tests.
    SetDesignationDecimalSeparator(",");
    DriveRecord r = GeometryRecord(3, 1, 4, "B", 100, 200, 1100);
    ComputeBeltGeometry(r);
    SetDesignationDecimalSeparator(".");
    EXPECT_EQ(r.BeltDesignation, "B 41,5071");
    EXPECT_EQ(DesignationDecimalSeparator(), ".");
}

TEST(BeltGeometry, BothDiametersZeroWithComputedLengthIsADivisionByZero) {
    // Both diameters 0 with a length to derive make the estimate 0, and the length formula divides
    // by 4C.
    DriveRecord r = GeometryRecord(1, 1, 3, "A", 0, 0, 0);
    try {
        ComputeBeltGeometry(r);
        FAIL() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.number(), CalculationError::kDivisionByZero);
    }
    EXPECT_EQ(r.CentreDistance, 0);  // the estimate C0 was written before the fault
    // The length is never written, since the fault comes before it.
    EXPECT_EQ(r.BeltLength, 0);
}

TEST(BeltGeometry, ZeroPitchLengthGivesAnErrorNotAnInfiniteFrequency) {
    // With length 2π and offset −1 the pitch length is 2π + 2π·(−1) = 0, which the flex frequency
    // divides by.
    DriveRecord r = GeometryRecord(1, 1, 3, "A", 100, 200, 2 * kPi);
    r.PitchLineOffset = -1;
    EXPECT_THROW(ComputeBeltGeometry(r), CalculationError);
    // The flex frequency keeps its earlier finite value instead of an infinity.
    EXPECT_TRUE(std::isfinite(r.FlexFrequency));
}

TEST(BeltGeometry, PulleyPictureFamilyCodeSurvives) {
    DriveRecord r = GeometryRecord(1, 1, 3, "A", 100, 200, 0);
    // The geometry stage leaves the picture family code as it finds it.
    r.PulleyPictureFamilyCode = "11";
    ComputeBeltGeometry(r);
    EXPECT_EQ(r.PulleyPictureFamilyCode, "11");
}

}  // namespace
}  // namespace torqa
