// What the value handlers write into the drive record, their thumb texts and
// the single stage each re-enters.

#include "selector/SliderHandlers.h"

#include "SelectorTestSupport.h"
#include "engineering/CalculationChain.h"
#include "numeric/CalculationError.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace torqa::selector {
namespace {

using testing::FamilyRecord;
using testing::RecordingHooks;

// Thumb texts use the user's number format; the tests choose it.
class LocaleScope {
public:
    // Reads the current default with QLocale() before replacing it, so the destructor can put it
    // back and the chosen number format lasts only for the enclosing block or loop iteration.
    explicit LocaleScope(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    // The default locale that was active when the scope was opened; restored on destruction.
    QLocale previous_;
};

// RMA IP-20: the offsets of the first row up to a nominal length of 210 in, of
// the second row above it; just above 210 a nominal length of no belt (all but
// A at 210.1) gives the belt of 210, the one the belt-geometry stage designates.
TEST(BeltLengthTest, RmaClassicalReferenceLengthsByProfileAndRow) {
    // Offsets in inches for profiles 3 to 7, indexed by profile - 3; for example profile 4 at a
    // nominal 60 in gives 25.4 x 61.8 = 1569.72 mm.
    const double firstRow[] = {1.3, 1.8, 2.9, 3.3, 4.5};
    const double secondRow[] = {1.3, 0.3, 0.9, 0.8, 1};
    for (int profile = 3; profile <= 7; ++profile) {
        const auto i = static_cast<std::size_t>(profile - 3);
        // The reference length at 210 in, which every profile except 3 also expects at 210.1;
        // profile 3 keeps 210.1 and adds its first-row offset, 210.1 + 1.3 = 211.4 in.
        const double atTheSwitch = 25.4 * (210 + firstRow[i]);
        EXPECT_NEAR(*ReferenceBeltLength(31, profile, 60), 25.4 * (60 + firstRow[i]), 1e-9) << profile;
        EXPECT_NEAR(*ReferenceBeltLength(31, profile, 210), atTheSwitch, 1e-9) << profile;
        EXPECT_NEAR(*ReferenceBeltLength(31, profile, 210.1), profile == 3 ? 25.4 * 211.4 : atTheSwitch, 1e-9)
            << profile;
        // From 240 in the second row applies; profile 4 gives 240.3 in, that is 6103.62 mm.
        EXPECT_NEAR(*ReferenceBeltLength(31, profile, 240), 25.4 * (240 + secondRow[i]), 1e-9) << profile;
    }
    // Profiles below 3 and above 7 of family 31 give an empty optional rather than a length.
    EXPECT_FALSE(ReferenceBeltLength(31, 2, 60).has_value()) << "RMA IP-20 has no profile 2";
    EXPECT_FALSE(ReferenceBeltLength(31, 8, 60).has_value());
}

TEST(BeltLengthTest, TheReferenceLengthByFamily) {
    struct Case {
        const char* what;
        int family;
        int profile;
        double nominal;
        double length;
    };
    // The metric families return the nominal length unchanged; families 32 and 33 read the nominal
    // in tenths of an inch, so 500 gives 50 in = 1270 mm and 250 gives 25 in = 635 mm.
    const Case cases[] = {
        {"ISO 4184 classical", 11, 3, 1250, 1250},
        {"ISO 4184 narrow", 12, 3, 1250, 1250},
        {"ISO 8419: the nominal length in mm is the reference length", 13, 4, 2540, 2540},
        {"DIN 2215", 21, 3, 1250, 1250},
        {"DIN 7753", 22, 3, 1250, 1250},
        {"RMA IP-20, B60", 31, 4, 60, 25.4 * (60 + 1.8)},
        {"RMA IP-20, B240", 31, 4, 240, 25.4 * (240 + 0.3)},
        {"RMA IP-20, A60", 31, 3, 60, 25.4 * 61.3},
        {"RMA IP-22, 3V500", 32, 3, 500, 1270},
        {"RMA IP-23, 3L250", 33, 2, 250, 635},
    };
    for (const Case& c : cases) {
        const auto length = ReferenceBeltLength(c.family, c.profile, c.nominal);
        ASSERT_TRUE(length.has_value()) << c.what;
        EXPECT_NEAR(*length, c.length, 1e-9) << c.what;
    }
    // Family codes without a table, here 0 and 14, give no value for any profile.
    EXPECT_FALSE(ReferenceBeltLength(0, 3, 1250).has_value());
    EXPECT_FALSE(ReferenceBeltLength(14, 3, 1250).has_value());
}

TEST(BeltLengthTest, TheLengthHandlerWritesNominalAndReferenceLengthAndItsText) {
    // The thumb text uses the default locale's number format, so the locale is fixed before any
    // text is compared.
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    DriveRecord r = FamilyRecord(3, 2, 3);
    r.ProfileName = "3V";
    // Preset to a value no table gives, so the next checks show that the handler overwrote the
    // length.
    r.BeltLength = 999;
    // The thumb text is the profile name and the nominal length, and the reference length written
    // matches the 1270 mm of the family-32 case above.
    EXPECT_EQ(ApplyBeltLength(r, 500), QStringLiteral("3V 500"));
    EXPECT_EQ(r.NominalBeltLength, 500);
    EXPECT_DOUBLE_EQ(r.BeltLength, 1270);

    // B 210.1 in is the nominal length of no belt: the handler writes, and the
    // thumb names, the belt the stage will designate.
    DriveRecord b = FamilyRecord(3, 1, 4);
    b.ProfileName = "B";
    // 210.1 snaps to the belt of 210: the nominal written and the text both say 210, and the
    // reference length takes profile B's first-row offset, 210 + 1.8 = 211.8 in.
    EXPECT_EQ(ApplyBeltLength(b, 210.1), QStringLiteral("B 210"));
    EXPECT_EQ(b.NominalBeltLength, 210);
    EXPECT_NEAR(b.BeltLength, 25.4 * 211.8, 1e-9);

    // When ReferenceBeltLength has no value the handler still writes the nominal but leaves
    // BeltLength as it was.
    DriveRecord unknown = FamilyRecord(1, 4, 3);  // no such family: the length stays
    unknown.BeltLength = 999;
    ApplyBeltLength(unknown, 500);
    EXPECT_EQ(unknown.NominalBeltLength, 500);
    EXPECT_EQ(unknown.BeltLength, 999);
}

// For a flat pulley the reference diameter is the face diameter plus twice the belt height below
// the datum: 100 + 2 x 2.5 = 105, 400 + 2 x 3.5 = 407, and for 10 in the face is 254 mm and the
// reference 254 + 2 x 2 = 258. Inch pulleys take the nominal in inches, 4.5 in giving 114.3 mm.
TEST(PulleyDiameterTest, GroovedFlatMetricAndInchPulleys) {
    struct Case {
        const char* what;
        int institution;
        bool driver;
        bool flat;
        double heightBelowDatum;
        double nominal;
        double reference;
        // A negative expected value means the handler must leave the outside diameter at its
        // preset.
        double outside;  // < 0: not written
        const char* text;
    };
    const Case cases[] = {
        {"grooved metric driver", 1, true, false, 2.5, 125, 125, -1, "125"},
        {"grooved metric driven", 2, false, false, 2.5, 250, 250, -1, "250"},
        {"flat metric driver: face 100, reference 105", 1, true, true, 2.5, 100, 105, 100, "100"},
        {"flat metric driven", 1, false, true, 3.5, 400, 407, 400, "400"},
        {"grooved RMA: 4.5 in", 3, true, false, 2.5, 4.5, 114.3, -1, "4.5\""},
        {"flat RMA driven: 10 in face", 3, false, true, 2.0, 10, 258, 254, "10\""},
    };
    for (const Case& c : cases) {
        LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        DriveRecord r = FamilyRecord(c.institution, 2, 3);
        // Only the pulley under test is made flat; the other keeps its grooved default.
        r.DriverPulleyFlat = c.driver && c.flat;
        r.DrivenPulleyFlat = !c.driver && c.flat;
        r.BeltHeightBelowDatum = c.heightBelowDatum;
        // A sentinel in both outside diameters shows whether the handler wrote one.
        r.DriverPulleyOutsideDiameter = r.DrivenPulleyOutsideDiameter = -7;
        // Inch families mark the thumb text with a trailing double quote; metric ones show the
        // bare number.
        EXPECT_EQ(ApplyPulleyDiameter(r, c.driver, c.nominal), QString::fromUtf8(c.text)) << c.what;
        const double nominal = c.driver ? r.DriverNominalDiameter : r.DrivenNominalDiameter;
        const double reference = c.driver ? r.DriverPulleyDiameter : r.DrivenPulleyDiameter;
        const double outside = c.driver ? r.DriverPulleyOutsideDiameter : r.DrivenPulleyOutsideDiameter;
        EXPECT_EQ(nominal, c.nominal) << c.what;
        EXPECT_NEAR(reference, c.reference, 1e-9) << c.what;
        // Grooved pulleys keep the sentinel: their outside diameter is not set by the handler.
        if (c.outside < 0) {
            EXPECT_EQ(outside, -7) << c.what << ": the outside diameter is left to the calculation";
        } else {
            EXPECT_NEAR(outside, c.outside, 1e-9) << c.what;
        }
        // The other pulley is untouched.
        EXPECT_EQ(c.driver ? r.DrivenPulleyDiameter : r.DriverPulleyDiameter, 0.0) << c.what;
    }
}

// Numbers are written without trailing zeros, 1250 rather than 1250.0, and with the locale's
// decimal separator.
TEST(ThumbTextTest, NumbersInTheUsersFormatInTheirShortestForm) {
    {
        LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(LengthThumbText("SPA", 1250), QStringLiteral("SPA 1250"));
        EXPECT_EQ(DiameterThumbText(126.3, false), QStringLiteral("126.3"));
        EXPECT_EQ(DiameterThumbText(4.5, true), QStringLiteral("4.5\""));
        EXPECT_EQ(AngleThumbText(180), QString::fromUtf8("180°"));
        EXPECT_EQ(AngleThumbText(22.5), QString::fromUtf8("22.5°"));
    }
    // The Portuguese (Brazil) locale writes a decimal comma; an integer length looks the same as
    // in English, and 0.01 keeps both decimals.
    LocaleScope brazil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(DiameterThumbText(126.3, false), QStringLiteral("126,3"));
    EXPECT_EQ(LengthThumbText("3V", 500), QStringLiteral("3V 500"));
    EXPECT_EQ(AngleThumbText(0.01), QString::fromUtf8("0,01°"));
}

// ---------------------------------------------------------------------------
// Handlers with their stage.

SliderScale IntervalScale(ScaleQuantity quantity, int family, int mode) {
    // Bounds of 0 to 10000 keep every position used by the tests inside the scale, so none is
    // clipped; with mode 33 a length position of 125 reads 10 mm steps, giving 1250, and a
    // diameter position reads 1 mm steps.
    ScaleInput in;
    in.quantity = quantity;
    in.familyCode = family;
    in.mode = mode;
    in.bounds = {0, 10000};
    return BuildSliderScale(in);
}

TEST(HandlerStageTest, EachHandlerWritesItsFieldsAndRunsOneStageAndOneRedraw) {
    RecordingHooks hooks;
    DriveRecord r = FamilyRecord(1, 2, 3);
    r.ProfileName = "SPA";

    // The fourth argument false lets the handler run its stage and redraw; the returned optional
    // holds a value once a position maps to a value.
    ASSERT_TRUE(HandleLengthPosition(r, IntervalScale(ScaleQuantity::Length, 12, 33), 125, false, hooks));
    EXPECT_EQ(r.NominalBeltLength, 1250);
    EXPECT_EQ(r.BeltLength, 1250);
    // Exactly one stage per handler: the length handler re-enters the chain at the belt geometry,
    // not at an earlier stage.
    EXPECT_EQ(hooks.stages, std::vector<ChainStage>{ChainStage::ComputeBeltGeometry});
    EXPECT_EQ(hooks.redraws, 1);

    // Clear resets the recorded stages and redraw count so each handler is checked on its own.
    hooks.Clear();
    ASSERT_TRUE(HandleDiameterPosition(r, true, IntervalScale(ScaleQuantity::Diameter, 12, 33), -140, false, hooks));
    EXPECT_EQ(r.DriverNominalDiameter, 140);
    EXPECT_EQ(r.DriverPulleyDiameter, 140);
    EXPECT_EQ(hooks.stages, std::vector<ChainStage>{ChainStage::ComputePulleys});
    EXPECT_EQ(hooks.redraws, 1);

    hooks.Clear();
    ASSERT_TRUE(HandleDiameterPosition(r, false, IntervalScale(ScaleQuantity::Diameter, 12, 33), -280, false, hooks));
    EXPECT_EQ(r.DrivenNominalDiameter, 280);
    EXPECT_EQ(r.DrivenPulleyDiameter, 280);
    EXPECT_EQ(hooks.stages, std::vector<ChainStage>{ChainStage::ComputePulleys});
    EXPECT_EQ(hooks.redraws, 1);

    hooks.Clear();
    // With the 15-degree mode, position 7 is (7 - 1) x 15 = 90 degrees.
    HandleAnglePosition(r, BuildAngleScale(35, 180), 7, hooks);
    EXPECT_EQ(r.Inclination, 90);
    EXPECT_EQ(hooks.stages, std::vector<ChainStage>{ChainStage::ComputeAdjustmentTravel});
    EXPECT_EQ(hooks.redraws, 1);
}

TEST(HandlerStageTest, WhileTheProfileChangesTheValueHandlersOnlyWrite) {
    RecordingHooks hooks;
    DriveRecord r = FamilyRecord(1, 2, 3);
    // With the fourth argument true the handlers write their fields but run no stage and request
    // no redraw: 180 x 10 = 1800 mm and a 1 mm step giving 90.
    ASSERT_TRUE(HandleLengthPosition(r, IntervalScale(ScaleQuantity::Length, 12, 33), 180, true, hooks));
    ASSERT_TRUE(HandleDiameterPosition(r, true, IntervalScale(ScaleQuantity::Diameter, 12, 33), -90, true, hooks));
    EXPECT_EQ(r.NominalBeltLength, 1800);
    EXPECT_EQ(r.DriverPulleyDiameter, 90);
    EXPECT_TRUE(hooks.stages.empty());
    EXPECT_EQ(hooks.redraws, 0);
}

TEST(HandlerStageTest, APositionWithoutAValueWritesNothingAndRunsNothing) {
    RecordingHooks hooks;
    DriveRecord r = FamilyRecord(1, 2, 3);
    r.NominalBeltLength = 1250;
    r.BeltLength = 1250;
    r.DriverPulleyDiameter = 125;
    ScaleInput empty;
    // A list mode with no series text builds a scale with no positions.
    empty.mode = 12;  // no series
    const SliderScale none = BuildSliderScale(empty);
    // Without positions the handlers return an empty optional and leave the record as it was.
    EXPECT_FALSE(HandleLengthPosition(r, none, 1, false, hooks).has_value());
    EXPECT_FALSE(HandleDiameterPosition(r, true, none, 0, false, hooks).has_value());
    ScaleInput two = empty;
    two.series = "|  100|  200|";
    // A two-entry list has positions 1 and 2 only, so position 3 maps to no value.
    EXPECT_FALSE(HandleLengthPosition(r, BuildSliderScale(two), 3, false, hooks).has_value());
    EXPECT_EQ(r.NominalBeltLength, 1250);
    EXPECT_EQ(r.BeltLength, 1250);
    EXPECT_EQ(r.DriverPulleyDiameter, 125);
    EXPECT_TRUE(hooks.stages.empty());
    EXPECT_EQ(hooks.redraws, 0);
}

}  // namespace
}  // namespace torqa::selector

namespace torqa::selector {
namespace {

TEST(HandlerStageTest, AStageThatStopsOnAnErrorIsNotFollowedByARedraw) {
    RecordingHooks hooks;
    // Makes RunStage report that the stage did not complete, which is what the handlers test
    // before they redraw.
    hooks.completes = false;
    DriveRecord r = FamilyRecord(1, 2, 3);
    ASSERT_TRUE(HandleLengthPosition(r, IntervalScale(ScaleQuantity::Length, 12, 33), 125, false, hooks));
    ASSERT_TRUE(HandleDiameterPosition(r, true, IntervalScale(ScaleQuantity::Diameter, 12, 33), -140, false, hooks));
    // In the 1-degree mode, position 11 is (11 - 1) x 1 = 10 degrees.
    HandleAnglePosition(r, BuildAngleScale(33, 180), 11, hooks);
    // Each of the three handlers still ran its stage once; only the redraws were skipped.
    EXPECT_EQ(hooks.stages.size(), 3u);
    EXPECT_EQ(hooks.redraws, 0);
    // The values the user chose are in the record all the same.
    EXPECT_EQ(r.NominalBeltLength, 1250);
    EXPECT_EQ(r.DriverNominalDiameter, 140);
    EXPECT_EQ(r.Inclination, 10);
}

TEST(ChainHooksTest, ACalculationErrorGoesToTheErrorCallbackOrToTheCaller) {
    // A record that was never loaded cannot be computed from its profile data on.
    DriveRecord r;
    int redraws = 0;
    std::vector<int> errors;
    // The error callback receives the CalculationError, and this test keeps only its number.
    ChainHooks reporting(r, [&] { ++redraws; }, [&](const CalculationError& e) { errors.push_back(e.number()); });
    // A failed stage is passed to the callback and reported as false instead of being thrown.
    EXPECT_FALSE(reporting.RunStage(ChainStage::LoadProfileData));
    ASSERT_EQ(errors.size(), 1u);
    // After a failed stage the record reports its last calculation as not completed.
    EXPECT_FALSE(LastCalculationCompleted(r));

    ChainHooks plain(r);
    // Without an error callback the same failure leaves RunStage as a CalculationError for the
    // caller.
    EXPECT_THROW(plain.RunStage(ChainStage::LoadProfileData), CalculationError);
    plain.Redraw();  // no callback: nothing happens
    reporting.Redraw();
    EXPECT_EQ(redraws, 1);
}

}  // namespace
}  // namespace torqa::selector
