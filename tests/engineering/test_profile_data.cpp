// The profile data stage and the section tables of every belt family.

#include "engineering/DriveRecord.h"
#include "engineering/ProfileData.h"
#include "engineering/SectionData.h"
#include "numeric/CalculationError.h"

#include "LanguageFileSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace torqa {
namespace {

// Tolerance for values that come through an inch-to-millimetre conversion or a subtraction, where
// exact double equality can fail.
constexpr double kTol = 1e-9;

// Sets only the six fields that choose a belt section; every other field keeps its default, so
// each load starts from an otherwise empty record.
DriveRecord MakeRecord(int institution, int norm, int edge, int profile, int groove = 1,
                       bool idlerOnBack = false) {
    DriveRecord r;
    r.BeltInstitution = static_cast<std::int16_t>(institution);
    r.BeltNorm = static_cast<std::int16_t>(norm);
    r.BeltEdge = static_cast<std::int16_t>(edge);
    r.ProfileIndex = static_cast<std::int16_t>(profile);
    r.GrooveVariant = static_cast<std::int16_t>(groove);
    r.IdlerOnBeltBack = idlerOnBack;
    return r;
}

// Runs the profile data stage on a fresh record and returns the filled copy; any CalculationError
// it throws reaches the calling test.
DriveRecord Loaded(int institution, int norm, int edge, int profile, int groove = 1,
                   bool idlerOnBack = false) {
    DriveRecord r = MakeRecord(institution, norm, edge, profile, groove, idlerOnBack);
    LoadProfileData(r);
    return r;
}

// Institution 1, norm 1, standard edge, position 3 with groove variant 1 selects ISO classical
// "A".
TEST(ProfileData, IsoClassicalAStandardGrooveTakesTheBeltSpeedLimit) {
    const DriveRecord r = Loaded(1, 1, 1, 3);
    EXPECT_EQ(r.ProfileName, "A");
    EXPECT_EQ(r.PulleyPictureFamilyCode, "11");
    EXPECT_DOUBLE_EQ(r.MinRecommendedDiameter, 75);
    EXPECT_DOUBLE_EQ(r.PitchLineOffset, 0);
    EXPECT_DOUBLE_EQ(r.GrooveHeightAboveDatum, 2.75);
    EXPECT_DOUBLE_EQ(r.MaxPracticableSpeed, 7970);
    EXPECT_DOUBLE_EQ(r.MaxAdmissibleSpeed, 10300);
    EXPECT_DOUBLE_EQ(r.MaxRecommendedBeltSpeed, 30);
    // At 30 m/s on 75 mm the shaft turns 30 / 0.075 / pi * 60 = 7639.44 rpm, below the rim limit
    // of 7833.98 and the practicable 7970, so it becomes the recommended speed.
    EXPECT_NEAR(BeltSpeedLimit(30, 75, 0), 7639.437268410984, 1e-7);
    EXPECT_NEAR(RimSpeedLimit(75, 2.75), 7833.981944190395, 1e-7);
    EXPECT_NEAR(r.MaxRecommendedSpeed, 7639.437268410984, 1e-7);
    EXPECT_NEAR(r.MaxRecommendedSpeed, 7639.437, 5e-4);
}

TEST(ProfileData, IsoClassicalADeepGrooveTakesTheRimSpeedLimit) {
    // Groove variant 2 selects the deep groove of the same section.
    const DriveRecord r = Loaded(1, 1, 1, 3, 2);
    EXPECT_DOUBLE_EQ(r.GrooveHeightAboveDatum, 6.5);
    EXPECT_DOUBLE_EQ(r.GrooveSpacing, 18);
    EXPECT_DOUBLE_EQ(r.GrooveEdgeDistance, 11.5);
    EXPECT_DOUBLE_EQ(r.GrooveDepth, 15.2);
    // The depth below the datum is the groove depth less the groove height above it: 15.2 - 6.5 =
    // 8.7 mm.
    EXPECT_NEAR(r.GrooveDepthBelowDatum, 15.2 - 6.5, kTol);
    // The higher groove lowers the rim limit to 7166.31 rpm, now below the 7639.44 belt-speed
    // limit, so the rim limit wins.
    EXPECT_NEAR(RimSpeedLimit(75, 6.5), 7166.313028492351, 1e-7);
    EXPECT_NEAR(r.MaxRecommendedSpeed, 7166.313028492351, 1e-7);
    EXPECT_NEAR(r.MaxRecommendedSpeed, 7166.313, 5e-4);
}

TEST(ProfileData, IsoYRimSpeedIsTheSmallestAndBackIdlerHasItsOwnMinimum) {
    const DriveRecord grooved = Loaded(1, 1, 1, 1);
    EXPECT_EQ(grooved.ProfileName, "Y");
    EXPECT_DOUBLE_EQ(grooved.MinRecommendedDiameter, 28);
    EXPECT_DOUBLE_EQ(grooved.MinIdlerDiameter, 28);
    EXPECT_DOUBLE_EQ(grooved.MaxPracticableSpeed, 25000);
    EXPECT_NEAR(BeltSpeedLimit(30, 28, 0), 20462.77839752942, 1e-7);
    // For Y on 28 mm the rim limit of 20212.68 rpm lies below both the belt-speed limit of
    // 20462.78 and the practicable 25000.
    EXPECT_NEAR(grooved.MaxRecommendedSpeed, 20212.67777267073, 1e-7);
    EXPECT_NEAR(grooved.MaxRecommendedSpeed, 20212.68, 5e-3);

    // An idler on the belt back raises only the idler minimum, here from 28 to 56 mm; the pulley
    // minimum stays at 28.
    const DriveRecord back = Loaded(1, 1, 1, 1, 1, true);
    EXPECT_DOUBLE_EQ(back.MinIdlerDiameter, 56);
    EXPECT_DOUBLE_EQ(back.MinRecommendedDiameter, 28);
}

TEST(ProfileData, Rma2LHasANegativePitchLineOffsetAndKeepsThePracticableSpeed) {
    const DriveRecord r = Loaded(3, 3, 1, 1);
    EXPECT_EQ(r.ProfileName, "2L");
    EXPECT_EQ(r.PulleyPictureFamilyCode, "33");
    // The offset is negative here, -0.508 mm, so the diameter the belt-speed limit uses shrinks by
    // twice that amount.
    EXPECT_NEAR(r.PitchLineOffset, -0.508, kTol);
    EXPECT_NEAR(r.MinRecommendedDiameter, 20.32, kTol);
    EXPECT_NEAR(r.GrooveHeightAboveDatum, 0, kTol);
    EXPECT_NEAR(r.BeltHeightAboveDatum, 0, kTol);
    EXPECT_NEAR(r.GrooveSpacingTolerance, 0.381, kTol);
    // The belt-speed limit works on the diameter plus twice the offset: 20.32 - 1.016 = 19.304 mm,
    // which gives 29680.78 rpm at 30 m/s.
    EXPECT_NEAR(BeltSpeedLimit(30, 20.32, -0.508), 30 / ((20.32 - 1.016) / 1000) / 3.14159265358979 * 60,
                1e-7);
    EXPECT_NEAR(BeltSpeedLimit(30, 20.32, -0.508), 29680.78093300993, 1e-6);
    EXPECT_DOUBLE_EQ(r.MaxPracticableSpeed, 10500);
    EXPECT_DOUBLE_EQ(r.MaxAdmissibleSpeed, 14040);
    // Both the belt-speed and rim limits lie far above the practicable 10500 rpm, so the
    // practicable speed is kept as the recommended one.
    EXPECT_DOUBLE_EQ(r.MaxRecommendedSpeed, 10500);
    EXPECT_DOUBLE_EQ(r.MaxRecommendedBeltSpeed, 30);

    const DriveRecord deep = Loaded(3, 3, 1, 1, 2);
    EXPECT_NEAR(deep.GrooveHeightAboveDatum, 1.524, kTol);
}

// DIN 2215 and ISO 4184 share the "A" section but differ in groove edge distance, depth, height
// above datum and edge tolerances.
TEST(ProfileData, DinAAgainstIsoA) {
    const DriveRecord iso = Loaded(1, 1, 1, 3);
    const DriveRecord din = Loaded(2, 1, 1, 3);
    EXPECT_EQ(din.ProfileName, "A");
    EXPECT_EQ(din.PulleyPictureFamilyCode, "11");
    EXPECT_DOUBLE_EQ(din.GrooveEdgeDistance, 10);
    EXPECT_DOUBLE_EQ(din.GrooveDepth, 13.8);
    EXPECT_DOUBLE_EQ(din.GrooveHeightAboveDatum, 2.8);
    EXPECT_DOUBLE_EQ(din.EdgeDistanceTolerancePlus, 0.6);
    EXPECT_DOUBLE_EQ(din.EdgeDistanceToleranceMinus, 0.6);
    EXPECT_DOUBLE_EQ(iso.GrooveEdgeDistance, 9);
    EXPECT_DOUBLE_EQ(iso.GrooveDepth, 11.45);
    EXPECT_DOUBLE_EQ(iso.GrooveHeightAboveDatum, 2.75);
    EXPECT_DOUBLE_EQ(iso.EdgeDistanceTolerancePlus, 0);
    EXPECT_DOUBLE_EQ(iso.EdgeDistanceToleranceMinus, 0);
    // The same section, spacing and diameters.
    EXPECT_DOUBLE_EQ(din.BeltTopWidth, iso.BeltTopWidth);
    EXPECT_DOUBLE_EQ(din.BeltHeight, iso.BeltHeight);
    EXPECT_DOUBLE_EQ(din.GrooveSpacing, iso.GrooveSpacing);
    EXPECT_DOUBLE_EQ(din.GrooveSpacingTolerance, iso.GrooveSpacingTolerance);
    EXPECT_DOUBLE_EQ(din.GrooveDatumWidth, iso.GrooveDatumWidth);
    EXPECT_DOUBLE_EQ(din.MinRecommendedDiameter, iso.MinRecommendedDiameter);
    EXPECT_DOUBLE_EQ(din.MinIdealDiameter, iso.MinIdealDiameter);
    EXPECT_DOUBLE_EQ(din.BeltMassPerMetre, iso.BeltMassPerMetre);
    EXPECT_DOUBLE_EQ(din.MaxPracticableSpeed, iso.MaxPracticableSpeed);
    // 13.8 - 2.8 = 11 mm of DIN groove below the datum.
    EXPECT_NEAR(din.GrooveDepthBelowDatum, 11, kTol);
    // The belt height below the datum is the 8 mm belt height less the groove height above the
    // datum.
    EXPECT_NEAR(din.BeltHeightBelowDatum, 8 - 2.8, kTol);
    EXPECT_NEAR(iso.BeltHeightBelowDatum, 8 - 2.75, kTol);
}

// Norm 2 holds the narrow belts; edge 1 is the wrapped SPA and edge 2 the raw-edge XPA at the same
// position.
TEST(ProfileData, SpaAgainstXpa) {
    const DriveRecord spa = Loaded(1, 2, 1, 3);
    const DriveRecord xpa = Loaded(1, 2, 2, 3);
    EXPECT_EQ(spa.ProfileName, "SPA");
    EXPECT_EQ(xpa.ProfileName, "XPA");
    EXPECT_EQ(spa.PulleyPictureFamilyCode, "12");
    EXPECT_DOUBLE_EQ(spa.BeltHeight, 10);
    EXPECT_DOUBLE_EQ(xpa.BeltHeight, 9);
    EXPECT_DOUBLE_EQ(spa.BeltTopWidth, 12.7);
    EXPECT_DOUBLE_EQ(xpa.BeltTopWidth, 12.7);
    EXPECT_DOUBLE_EQ(spa.BeltMassPerMetre, 0.114);
    EXPECT_DOUBLE_EQ(xpa.BeltMassPerMetre, 0.109);
    EXPECT_DOUBLE_EQ(spa.MinRecommendedDiameter, 90);
    EXPECT_DOUBLE_EQ(xpa.MinRecommendedDiameter, 63);
    EXPECT_DOUBLE_EQ(spa.MaxRecommendedBeltSpeed, 40);
    EXPECT_DOUBLE_EQ(spa.MaxPracticableSpeed, 6170);
    EXPECT_DOUBLE_EQ(xpa.MaxPracticableSpeed, 10620);
    EXPECT_DOUBLE_EQ(spa.MaxAdmissibleSpeed, 8720);
    EXPECT_DOUBLE_EQ(xpa.MaxAdmissibleSpeed, 14490);
    // The other narrow profiles have one height for both edges.
    for (int index : {2, 4, 5}) {
        EXPECT_DOUBLE_EQ(Loaded(1, 2, 1, index).BeltHeight, Loaded(1, 2, 2, index).BeltHeight) << index;
    }
    // XPA: 40 m/s on 63 mm and the rim speed on 68.5 mm bound the practicable 10620 rpm.
    EXPECT_NEAR(xpa.MaxRecommendedSpeed,
                std::min(BeltSpeedLimit(40, 63, 0), RimSpeedLimit(63, 2.75)), 1e-9);
}

TEST(ProfileData, Rma3VIsConvertedFromInches) {
    // RMA IP-22 position 3 is "3V"; its table is kept in inches and every length arrives in
    // millimetres, e.g. 9.652 mm is 0.38 in times 25.4.
    const DriveRecord r = Loaded(3, 2, 1, 3);
    EXPECT_EQ(r.ProfileName, "3V");
    EXPECT_EQ(r.PulleyPictureFamilyCode, "32");
    EXPECT_NEAR(r.BeltTopWidth, 9.652, kTol);
    EXPECT_NEAR(r.BeltHeight, 7.874, kTol);
    EXPECT_NEAR(r.GaugeBallDiameter, 8.73252, kTol);
    EXPECT_NEAR(r.GrooveSpacingTolerance, 0.381, kTol);
    EXPECT_NEAR(r.PitchLineOffset, 0, kTol);
    EXPECT_NEAR(r.BeltHeightAboveDatum, 0, kTol);
    EXPECT_NEAR(r.GrooveHeightAboveDatum, 0, kTol);
    EXPECT_NEAR(r.MinRecommendedDiameter, 2.65 * 25.4, kTol);
    // The minus tolerance keeps its sign through the conversion: -0.031 in becomes -0.7874 mm.
    EXPECT_NEAR(r.EdgeDistanceToleranceMinus, -0.031 * 25.4, kTol);
    // RMA IP-22 shares the speed lists of ISO 8419.
    EXPECT_DOUBLE_EQ(r.MaxPracticableSpeed, 9900);
    EXPECT_DOUBLE_EQ(r.MaxAdmissibleSpeed, 12520);
    EXPECT_DOUBLE_EQ(r.MaxRecommendedBeltSpeed, 40);
    // Positions 3 to 5 of IP-22 share the 0.381 mm spacing tolerance, i.e. 0.015 in.
    for (int index : {3, 4, 5}) {
        EXPECT_NEAR(Loaded(3, 2, 1, index).GrooveSpacingTolerance, 0.381, kTol) << index;
    }
}

// Each row loads the same section twice, with and without the back idler; the two minima differ
// and the ratio is not fixed, e.g. 110 against 67 for 9N.
TEST(ProfileData, BackIdlerMinima) {
    struct Case {
        int institution, norm, edge, profile;
        double backIdler, grooved;
    };
    const std::vector<Case> cases = {
        {1, 3, 1, 3, 110, 67},          // ISO 8419 9N
        {2, 2, 1, 2, 125, 63},          // DIN 7753 SPZ
        {2, 1, 1, 1, 56, 28},           // DIN 2215 Y
        {1, 1, 1, 1, 56, 28},           // ISO 4184 Y
        {3, 1, 1, 3, 4.3 * 25.4, 76.2}, // RMA IP-20 A
        {3, 3, 1, 4, 4.7 * 25.4, 3.5 * 25.4},  // RMA IP-23 5L
    };
    for (const Case& c : cases) {
        // The trace joins the three codes into the family-and-edge code, e.g. "131", followed by
        // the profile position.
        SCOPED_TRACE(std::to_string(c.institution) + std::to_string(c.norm) + std::to_string(c.edge) +
                     " profile " + std::to_string(c.profile));
        EXPECT_NEAR(Loaded(c.institution, c.norm, c.edge, c.profile, 1, true).MinIdlerDiameter, c.backIdler,
                    kTol);
        EXPECT_NEAR(Loaded(c.institution, c.norm, c.edge, c.profile, 1, false).MinIdlerDiameter, c.grooved,
                    kTol);
    }
}

// Every edge case of the section tables, one row per checked value.
TEST(ProfileData, SectionTableEdgeCases) {
    // Each row names one field through a pointer-to-member, so a single loop can check any double
    // field of the loaded record.
    struct Case {
        const char* what;
        int institution, norm, edge, profile, groove;
        double DriveRecord::*field;
        double expected;
    };
    using R = DriveRecord;
    const std::vector<Case> cases = {
        // "E" standard groove: ISO 4184 against DIN 2215.
        {"ISO E groove height", 1, 1, 1, 7, 1, &R::GrooveHeightAboveDatum, 9.6},
        {"ISO E belt height above datum", 1, 1, 1, 7, 1, &R::BeltHeightAboveDatum, 9.6},
        {"ISO E groove depth", 1, 1, 1, 7, 1, &R::GrooveDepth, 33},
        {"DIN E groove height", 2, 1, 1, 7, 1, &R::GrooveHeightAboveDatum, 12},
        {"DIN E belt height above datum", 2, 1, 1, 7, 1, &R::BeltHeightAboveDatum, 12},
        {"DIN E groove depth", 2, 1, 1, 7, 1, &R::GrooveDepth, 33},
        {"DIN E deep groove height", 2, 1, 1, 7, 2, &R::GrooveHeightAboveDatum, 23.8},
        {"ISO E deep groove height", 1, 1, 1, 7, 2, &R::GrooveHeightAboveDatum, 21.4},
        // Raw-edge classical stops at "CX".
        {"CX min diameter", 1, 1, 2, 5, 1, &R::MinRecommendedDiameter, 140},
        {"CX mass", 1, 1, 2, 5, 1, &R::BeltMassPerMetre, 0.264},
        // SPA and XPA.
        {"SPA height", 1, 2, 1, 3, 1, &R::BeltHeight, 10},
        {"XPA height", 1, 2, 2, 3, 1, &R::BeltHeight, 9},
        {"SPA width", 1, 2, 1, 3, 1, &R::BeltTopWidth, 12.7},
        {"XPA width", 1, 2, 2, 3, 1, &R::BeltTopWidth, 12.7},
        {"SPA mass", 1, 2, 1, 3, 1, &R::BeltMassPerMetre, 0.114},
        {"XPA mass", 1, 2, 2, 3, 1, &R::BeltMassPerMetre, 0.109},
        {"DIN XPA height", 2, 2, 2, 3, 1, &R::BeltHeight, 9},
        {"DIN SPA groove depth", 2, 2, 1, 3, 1, &R::GrooveDepth, 13.8},
        {"ISO SPA groove depth", 1, 2, 1, 3, 1, &R::GrooveDepth, 13.75},
        {"DIN SPZ edge tolerance minus", 2, 2, 1, 2, 1, &R::EdgeDistanceToleranceMinus, 0.6},
        // ISO 8419.
        {"25N min diameter", 1, 3, 1, 5, 1, &R::MinRecommendedDiameter, 315},
        {"15NX min diameter", 1, 3, 2, 4, 1, &R::MinRecommendedDiameter, 112},
        {"15N min diameter", 1, 3, 1, 4, 1, &R::MinRecommendedDiameter, 180},
        {"9N gauge ball", 1, 3, 1, 3, 1, &R::GaugeBallDiameter, 9},
        {"9N standard groove height", 1, 3, 1, 3, 1, &R::GrooveHeightAboveDatum, 0},
        {"9N deep groove height", 1, 3, 1, 3, 2, &R::GrooveHeightAboveDatum, 2.8},
        {"9N belt height above datum", 1, 3, 1, 3, 1, &R::BeltHeightAboveDatum, 0},
        {"9N speed (shared with IP-22)", 1, 3, 1, 3, 1, &R::MaxPracticableSpeed, 9900},
        {"ISO A gauge ball", 1, 1, 1, 3, 1, &R::GaugeBallDiameter, 0},
        // Back-idler rows are read through the idler flag, see BackIdlerMinima.
        // RMA IP-22 "3V".
        {"3V top width", 3, 2, 1, 3, 1, &R::BeltTopWidth, 9.652},
        {"3V height", 3, 2, 1, 3, 1, &R::BeltHeight, 7.874},
        {"3V gauge ball", 3, 2, 1, 3, 1, &R::GaugeBallDiameter, 8.73252},
        {"3V spacing tolerance", 3, 2, 1, 3, 1, &R::GrooveSpacingTolerance, 0.381},
        {"3V deep groove height", 3, 2, 1, 3, 2, &R::GrooveHeightAboveDatum, 0.218 * 25.4 / 2},
        // RMA IP-20 "A".
        {"RMA A pitch-line offset", 3, 1, 1, 3, 1, &R::PitchLineOffset, 3.175},
        {"RMA A belt height above datum", 3, 1, 1, 3, 1, &R::BeltHeightAboveDatum, 3.175},
        {"RMA A groove height standard", 3, 1, 1, 3, 1, &R::GrooveHeightAboveDatum, 3.175},
        {"RMA A groove height deep", 3, 1, 1, 3, 2, &R::GrooveHeightAboveDatum, 7.112},
        {"RMA A min diameter wrapped", 3, 1, 1, 3, 1, &R::MinRecommendedDiameter, 76.2},
        {"RMA AX min diameter raw edge", 3, 1, 2, 3, 1, &R::MinRecommendedDiameter, 55.88},
        {"RMA A spacing tolerance", 3, 1, 1, 3, 1, &R::GrooveSpacingTolerance, 0.635},
        {"RMA A practicable speed (shared)", 3, 1, 1, 3, 1, &R::MaxPracticableSpeed, 7970},
        {"RMA A groove depth below datum", 3, 1, 1, 3, 1, &R::GrooveDepthBelowDatum, (0.46 - 0.125) * 25.4},
        // RMA IP-20 "E".
        {"RMA E edge tolerance minus", 3, 1, 1, 7, 1, &R::EdgeDistanceToleranceMinus, 0},
        {"RMA E edge tolerance plus", 3, 1, 1, 7, 1, &R::EdgeDistanceTolerancePlus, 6.35},
        {"RMA D edge tolerance minus", 3, 1, 1, 6, 1, &R::EdgeDistanceToleranceMinus, -0.08 * 25.4},
        // RMA IP-23.
        {"2L pitch-line offset", 3, 3, 1, 1, 1, &R::PitchLineOffset, -0.508},
        {"2L groove height standard", 3, 3, 1, 1, 1, &R::GrooveHeightAboveDatum, 0},
        {"2L groove height deep", 3, 3, 1, 1, 2, &R::GrooveHeightAboveDatum, 1.524},
        {"2L spacing tolerance", 3, 3, 1, 1, 1, &R::GrooveSpacingTolerance, 0.381},
        {"3L spacing tolerance", 3, 3, 1, 2, 1, &R::GrooveSpacingTolerance, 0.381},
        {"4L spacing tolerance", 3, 3, 1, 3, 1, &R::GrooveSpacingTolerance, 0.635},
        {"5L spacing tolerance", 3, 3, 1, 4, 1, &R::GrooveSpacingTolerance, 0.635},
        {"5L belt height below datum", 3, 3, 1, 4, 1, &R::BeltHeightBelowDatum, 0.38 * 25.4},
        // Masses taken over unchanged.
        {"5V mass", 3, 2, 1, 4, 1, &R::BeltMassPerMetre, 0.224},
        {"5VX mass", 3, 2, 2, 4, 1, &R::BeltMassPerMetre, 0.207},
        {"RMA A mass", 3, 1, 1, 3, 1, &R::BeltMassPerMetre, 0.117},
    };
    for (const Case& c : cases) {
        const DriveRecord r = Loaded(c.institution, c.norm, c.edge, c.profile, c.groove);
        // Each row loads its own record, so no value carries over from a previous row.
        EXPECT_NEAR(r.*(c.field), c.expected, kTol) << c.what;
    }
}

// Positions a family or edge type does not offer: empty name, zero diameter
// and mass in the table, and a clear calculation error from the stage.
TEST(ProfileData, PositionsNotOfferedHaveNoDataAndAreRejected) {
    struct Case {
        int institution, norm, edge, profile;
    };
    const std::vector<Case> cases = {
        {1, 1, 2, 6}, {1, 1, 2, 7},  // ISO classical raw edge beyond CX
        {2, 1, 2, 6},                // DIN classical raw edge D
        {1, 2, 1, 1}, {1, 2, 2, 6},  // ISO narrow outside SPZ..SPC
        {1, 3, 1, 2}, {1, 3, 2, 5},  // ISO 8419 below 9N, raw-edge 25N
        {3, 1, 2, 6}, {3, 1, 2, 7},  // RMA raw-edge D and E
        {3, 1, 1, 2},                // RMA IP-20 position 2
        {3, 2, 2, 5},                // raw-edge 8V
        {3, 3, 1, 5},                // light duty beyond 5L
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.institution) + std::to_string(c.norm) + std::to_string(c.edge) +
                     " profile " + std::to_string(c.profile));
        // The family table for the code exists; only the position inside it is empty.
        DriveRecord r = MakeRecord(c.institution, c.norm, c.edge, c.profile);
        const auto* table = section_data::FindFamilyTable(FamilyEdgeCode(r));
        ASSERT_NE(table, nullptr);
        // The third argument is true for any edge other than 1, which picks the raw-edge column;
        // the last argument false reads without the back-idler row.
        const auto v = section_data::ReadSection(*table, c.profile, c.edge != 1, false);
        EXPECT_TRUE(v.profileName.empty());
        EXPECT_EQ(v.minRecommendedDiameter, 0);
        EXPECT_EQ(v.massPerMetre, 0);
        // Marker values show whether the stage writes anything before it fails.
        r.ProfileName = "previous";
        r.BeltTopWidth = 123;
        EXPECT_THROW(LoadProfileData(r), CalculationError);
        // The record keeps its old values, so the stage writes nothing when the table has no row
        // for the chosen belt.
        EXPECT_EQ(r.ProfileName, "previous");
        EXPECT_EQ(r.BeltTopWidth, 123);
    }
}

TEST(ProfileData, UnsupportedCodesAreCalculationErrorsAndKeepTheRecord) {
    struct Case {
        int institution, norm, edge, profile;
    };
    const std::vector<Case> cases = {
        {3, 3, 2, 1},  // light duty with raw edges
        {4, 1, 1, 3},  // institution from a damaged file
        {2, 3, 1, 3},  // DIN has no third series
        {1, 1, 3, 3},  // edge type 3
        {0, 0, 0, 0},  // empty record
        {1, 1, 1, 0},  // no profile
        {1, 1, 1, 8},  // beyond the seven positions
        {1, 1, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.institution) + std::to_string(c.norm) + std::to_string(c.edge) +
                     " profile " + std::to_string(c.profile));
        // The record starts fully loaded as ISO "A", so any field the failed call overwrites would
        // differ from the copy.
        DriveRecord r = Loaded(1, 1, 1, 3);
        const DriveRecord before = r;
        r.BeltInstitution = static_cast<std::int16_t>(c.institution);
        r.BeltNorm = static_cast<std::int16_t>(c.norm);
        r.BeltEdge = static_cast<std::int16_t>(c.edge);
        r.ProfileIndex = static_cast<std::int16_t>(c.profile);
        try {
            LoadProfileData(r);
            ADD_FAILURE() << "no error";
        } catch (const CalculationError& e) {
            // Each unsupported code throws kInvalidArgument with a non-empty description, whatever
            // part of the code is out of range.
            EXPECT_EQ(e.number(), CalculationError::kInvalidArgument);
            EXPECT_FALSE(e.description().empty());
        }
        EXPECT_EQ(r.ProfileName, before.ProfileName);
        EXPECT_EQ(r.MaxRecommendedSpeed, before.MaxRecommendedSpeed);
        EXPECT_EQ(r.PulleyPictureFamilyCode, before.PulleyPictureFamilyCode);
    }
    // The description says which belt the data lack, in the language in use.
    testing::LanguageFileSource english(testing::LanguagesFolder() / "English.lng");
    SetTextSource(&english);
    // Institution 3, norm 3, edge 2 yields the code "332" that the message quotes, with profile 1.
    DriveRecord r = MakeRecord(3, 3, 2, 1);
    try {
        LoadProfileData(r);
        ADD_FAILURE() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.description(),
                  "The belt data of the program hold no values for this belt (family and edge code 332, profile 1).");
    }
    // Clears the text source so later tests do not read English texts through a pointer to this
    // local object.
    SetTextSource(nullptr);
}

TEST(ProfileData, PictureFamilyCodes) {
    // The picture code depends on the first two digits and, for RMA, on the norm; ISO 8419 "13x"
    // shares the RMA narrow picture "32", and "332", "411" and the empty code have none.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"111", "11"}, {"112", "11"}, {"211", "11"}, {"212", "11"}, {"121", "12"}, {"122", "12"},
        {"221", "12"}, {"222", "12"}, {"131", "32"}, {"132", "32"}, {"311", "31"}, {"312", "31"},
        {"321", "32"}, {"322", "32"}, {"331", "33"}, {"332", ""},   {"411", ""},   {"", ""},
    };
    for (const auto& [code, picture] : cases) EXPECT_EQ(PulleyPictureFamilyCodeFor(code), picture) << code;
}

TEST(ProfileData, SpeedListsByGroup) {
    struct Case {
        const char* family;
        int edge, profile;
        double beltSpeed, practicable, admissible;
    };
    const std::vector<Case> cases = {
        {"11", 1, 1, 30, 25000, 32650}, {"21", 1, 7, 30, 990, 2050},   {"31", 2, 5, 30, 5730, 6870},
        {"11", 2, 3, 30, 6680, 8560},   {"12", 1, 5, 40, 3100, 4280},  {"22", 2, 2, 40, 13700, 18650},
        {"13", 1, 4, 40, 5110, 6500},   {"32", 2, 4, 40, 9030, 10710}, {"33", 1, 4, 30, 3680, 5220},
        {"33", 2, 2, 30, 7050, 9450},
    };
    for (const Case& c : cases) {
        ProfileSpeedLimits limits;
        // Lookup by picture family code, edge and position; the 30 or 40 m/s belt speed depends on
        // the group, e.g. 30 for "11" and "33", 40 for "12" and "32".
        ASSERT_TRUE(SpeedLimitsFor(c.family, c.edge, c.profile, limits)) << c.family;
        EXPECT_EQ(limits.maxRecommendedBeltSpeed, c.beltSpeed) << c.family;
        EXPECT_EQ(limits.maxPracticableSpeed, c.practicable) << c.family << " " << c.profile;
        EXPECT_EQ(limits.maxAdmissibleSpeed, c.admissible) << c.family << " " << c.profile;
    }
    ProfileSpeedLimits limits;
    // False for a family code without speed lists and for positions outside 1 to 7.
    EXPECT_FALSE(SpeedLimitsFor("14", 1, 3, limits));
    EXPECT_FALSE(SpeedLimitsFor("11", 1, 0, limits));
    EXPECT_FALSE(SpeedLimitsFor("11", 1, 8, limits));
}

// Every field of a record as text, to compare two whole records.
std::vector<std::string> FieldTexts(const DriveRecord& record) {
    // Writes each field as name=value; numbers go through std::to_string, so doubles compare to
    // six decimals and any difference beyond that is not seen.
    std::vector<std::string> texts;
    ForEachDriveRecordField(record, [&](std::string_view name, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        std::string text(name);
        text += '=';
        if constexpr (std::is_same_v<T, std::string>) {
            text += value;
        } else {
            text += std::to_string(value);
        }
        texts.push_back(text);
    });
    return texts;
}

TEST(ProfileData, RepeatableAndFollowsTheProfileIndex) {
    // Narrow SPA with a deep groove and a back idler, loaded twice to show the second load changes
    // nothing.
    DriveRecord r = MakeRecord(1, 2, 1, 3, 2, true);
    LoadProfileData(r);
    const DriveRecord first = r;
    LoadProfileData(r);
    EXPECT_EQ(FieldTexts(r), FieldTexts(first));
    EXPECT_EQ(r.PulleyPictureFamilyCode, "12");

    // Changing only the position and loading again replaces every section value, here with SPB,
    // whose back-idler minimum is 200 mm.
    r.ProfileIndex = 4;
    LoadProfileData(r);
    EXPECT_NE(FieldTexts(r), FieldTexts(first));
    EXPECT_EQ(r.ProfileName, "SPB");
    EXPECT_DOUBLE_EQ(r.BeltTopWidth, 16.3);
    EXPECT_DOUBLE_EQ(r.GrooveSpacing, 23);
    EXPECT_DOUBLE_EQ(r.MinIdlerDiameter, 200);
    EXPECT_DOUBLE_EQ(r.MaxPracticableSpeed, 4470);
    EXPECT_EQ(r.PulleyPictureFamilyCode, "12");
}

}  // namespace
}  // namespace torqa
