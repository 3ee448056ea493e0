// The sliders of the selector over fake controls: the opening sequence, the
// disabled scales, each slider's handler with its one stage and one redraw,
// the profile change, the rebuilding guard, the keys and the scale menus.

#include "selector/SelectorSliders.h"

#include "SelectorTestSupport.h"
#include "core/SystemFacts.h"
#include "engineering/BeltGeometry.h"
#include "engineering/CalculationChain.h"
#include "engineering/ChainTestItems.h"
#include "engineering/MemoryItemSource.h"
#include "engineering/SizeSeries.h"
#include "numeric/CalculationError.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace torqa::selector {
namespace {

using testing::FakeSlider;
using testing::FakeSliders;
using testing::FamilyRecord;
using testing::RecordingHooks;
using testing::SliderName;

// The five sliders in the order FakeSliders::Wire attaches them, for the tests that check each
// one.
constexpr SliderId kAllSliders[] = {SliderId::Profile, SliderId::Length, SliderId::DriverDiameter,
                                    SliderId::DrivenDiameter, SliderId::Angle};

// The comparison is exact: a value written from a scale must be the scale's own entry, not a
// nearby number.
bool Contains(const std::vector<double>& values, double v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// An ISO 4184 narrow drive set by hand, as the chain leaves it: SPA, a length
// and two diameters on the commercial lists, no preset ratio.
DriveRecord NarrowDrive() {
    // Institution 1, norm 2 and profile 3 with range "25". The two characters of ProfileRange set
    // the profile slider's range, which is 2 to 5 in the opening test. Nominal and actual fields
    // start equal, because the move tests expect both to take the same scale value.
    DriveRecord r = FamilyRecord(1, 2, 3);
    r.ProfileRange = "25";
    r.ProfileName = "SPA";
    r.NominalBeltLength = 1250;
    r.BeltLength = 1250;
    r.DriverNominalDiameter = 125;
    r.DriverPulleyDiameter = 125;
    r.DrivenNominalDiameter = 250;
    r.DrivenPulleyDiameter = 250;
    r.BeltHeightBelowDatum = 2.8;
    r.Inclination = 180;
    r.LengthScaleMode = 12;
    r.DriverDiameterScaleMode = 12;
    r.DrivenDiameterScaleMode = 12;
    r.InclinationScaleMode = 33;
    return r;
}

// Members are built in declaration order, so the record and the hooks exist before the model takes
// them. The model writes into r, which the tests read, and the fake controls are wired in the body
// once the model exists.
struct Selector {
    explicit Selector(DriveRecord record) : r(std::move(record)), model(r, hooks) { sliders.Wire(model); }
    DriveRecord r;
    RecordingHooks hooks;
    SelectorSliders model;
    FakeSliders sliders;
};

// ---------------------------------------------------------------------------
// Opening.

TEST(InitSelectorSlidersTest, TheOpeningSequenceRunsOneProfileStageAndOneAngleStage) {
    // The opening runs the profile stage and the angle stage, each with its redraw. It runs no
    // stage for the length or the diameters, although their controls are positioned.
    Selector s(NarrowDrive());
    s.model.InitSelectorSliders();
    EXPECT_EQ(s.hooks.stages,
              (std::vector<ChainStage>{ChainStage::LoadProfileData, ChainStage::ComputeAdjustmentTravel}));
    EXPECT_EQ(s.hooks.redraws, 2);
    EXPECT_FALSE(s.model.SlidersRebuilding());
    EXPECT_FALSE(s.model.ProfileChanging());
    // Every scale was built and every slider carries the current value.
    EXPECT_EQ(s.sliders.profile.Position(), 3);
    EXPECT_EQ(s.sliders.profile.Minimum(), 2);
    EXPECT_EQ(s.sliders.profile.Maximum(), 5);
    // The three value positions are read back through ScaleValueAt, so they must land on 1250, 125
    // and 250 exactly.
    EXPECT_EQ(*ScaleValueAt(s.model.Scale(SliderId::Length), s.sliders.length.Position()), 1250);
    EXPECT_EQ(*ScaleValueAt(s.model.Scale(SliderId::DriverDiameter), s.sliders.driver.Position()), 125);
    EXPECT_EQ(*ScaleValueAt(s.model.Scale(SliderId::DrivenDiameter), s.sliders.driven.Position()), 250);
    EXPECT_EQ(s.sliders.angle.Position(), 181);
    for (SliderId id : kAllSliders) EXPECT_TRUE(s.sliders.Of(id).IsEnabled()) << SliderName(id);
    // With the driven slider available, its arrow takes the driver's picture and its scale button
    // shows. The preset-ratio test below shows both the other way round.
    EXPECT_TRUE(s.model.DrivenArrowTakesDriverPicture());
    EXPECT_TRUE(s.model.ScaleButtonVisible(SliderId::DrivenDiameter));
}

// Stored modes of 0 open as 12 on the three value scales and as 33 on the angle, and the new modes
// are written into the record. list[1], the second list item, is mode 12.
TEST(InitSelectorSlidersTest, ANewItemOpensOnTheCommercialListsAndTheOneDegreeStep) {
    DriveRecord r = NarrowDrive();
    r.LengthScaleMode = r.DriverDiameterScaleMode = r.DrivenDiameterScaleMode = r.InclinationScaleMode = 0;
    Selector s(r);
    s.model.InitSelectorSliders();
    EXPECT_EQ(s.r.LengthScaleMode, 12);
    EXPECT_EQ(s.r.DriverDiameterScaleMode, 12);
    EXPECT_EQ(s.r.DrivenDiameterScaleMode, 12);
    EXPECT_EQ(s.r.InclinationScaleMode, 33);
    EXPECT_TRUE(s.model.Menu(SliderId::Length).list[1].checked);
    EXPECT_EQ(s.model.Menu(SliderId::Length).CheckedMode(), 12);
    EXPECT_EQ(s.model.AngleMenu().CheckedMode(), 33);
}

// The value-scale modes 26, -1 and 99 and an angle mode of 12 fall back to the same 12 and 33, and
// are written back.
TEST(InitSelectorSlidersTest, InvalidStoredModesAreCorrectedAndWrittenBack) {
    DriveRecord r = NarrowDrive();
    r.LengthScaleMode = 26;
    r.DriverDiameterScaleMode = -1;
    r.DrivenDiameterScaleMode = 99;
    r.InclinationScaleMode = 12;
    Selector s(r);
    s.model.InitSelectorSliders();
    EXPECT_EQ(s.r.LengthScaleMode, 12);
    EXPECT_EQ(s.r.DriverDiameterScaleMode, 12);
    EXPECT_EQ(s.r.DrivenDiameterScaleMode, 12);
    EXPECT_EQ(s.r.InclinationScaleMode, 33);
}

// Each case gives a family and which pulleys are flat, and whether list item 1, the standard list
// (mode 11), is enabled for the length, driver and driven scales.
TEST(InitSelectorSlidersTest, ScalesAFamilyOrAFlatPulleyCannotUseAreDisabled) {
    struct Case {
        const char* what;
        int institution, norm, profile;
        bool driverFlat, drivenFlat;
        bool lengthStandard, driverStandard, drivenStandard;  // item 1 enabled
    };
    const Case cases[] = {
        {"ISO 4184 narrow", 1, 2, 3, false, false, true, true, true},
        {"DIN 2215: no standard lengths", 2, 1, 3, false, false, false, true, true},
        {"RMA IP-20: no standard diameters", 3, 1, 4, false, false, true, false, false},
        {"RMA IP-22 has standard diameters", 3, 2, 3, false, false, true, true, true},
        {"RMA IP-23: no standard diameters", 3, 3, 2, false, false, true, false, false},
        {"a flat driver pulley", 1, 2, 3, true, false, true, false, true},
        {"a flat driven pulley", 1, 1, 3, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        DriveRecord r = FamilyRecord(c.institution, c.norm, c.profile);
        // The range is the profile digit twice, so the family has a single profile and the slider
        // stays on it.
        r.ProfileRange = std::to_string(c.profile) + std::to_string(c.profile);
        r.DriverPulleyFlat = c.driverFlat;
        r.DrivenPulleyFlat = c.drivenFlat;
        // All three scales start on mode 11, so each case also shows what happens to a stored mode
        // that its family cannot use.
        r.LengthScaleMode = r.DriverDiameterScaleMode = r.DrivenDiameterScaleMode = 11;
        Selector s(r);
        s.model.InitSelectorSliders();
        EXPECT_EQ(s.model.Menu(SliderId::Length).list[0].enabled, c.lengthStandard) << c.what;
        EXPECT_EQ(s.model.Menu(SliderId::DriverDiameter).list[0].enabled, c.driverStandard) << c.what;
        EXPECT_EQ(s.model.Menu(SliderId::DrivenDiameter).list[0].enabled, c.drivenStandard) << c.what;
        // A stored standard mode that cannot be used opens as the commercial list.
        EXPECT_EQ(s.r.LengthScaleMode, c.lengthStandard ? 11 : 12) << c.what;
        EXPECT_EQ(s.r.DriverDiameterScaleMode, c.driverStandard ? 11 : 12) << c.what;
        EXPECT_EQ(s.r.DrivenDiameterScaleMode, c.drivenStandard ? 11 : 12) << c.what;
        // The other items stay available.
        EXPECT_TRUE(s.model.Menu(SliderId::Length).list[1].enabled) << c.what;
        EXPECT_TRUE(s.model.Menu(SliderId::DriverDiameter).renard[0].enabled) << c.what;
        // A disabled item cannot be chosen.
        s.hooks.Clear();
        // List item 1 is mode 11. When that item is disabled the choice is ignored and the mode
        // stays 12.
        s.model.ChooseValueScale(SliderId::DriverDiameter, ScaleKind::List, 1);
        EXPECT_EQ(s.r.DriverDiameterScaleMode, c.driverStandard ? 11 : 12) << c.what;
    }
}

// With a preset ratio the driven slider is disabled and marked not available, unlike an empty
// list, which leaves it available. The record's driven mode and diameter are left as loaded.
TEST(InitSelectorSlidersTest, APresetRatioDisablesTheDrivenSliderWhichIsNeverBuilt) {
    DriveRecord r = NarrowDrive();
    r.PresetSpeedRatio = true;
    r.DrivenDiameterScaleMode = 0;  // as loaded from a new item
    Selector s(r);
    s.model.InitSelectorSliders();
    EXPECT_FALSE(s.sliders.driven.IsEnabled());
    EXPECT_FALSE(s.model.Available(SliderId::DrivenDiameter));
    EXPECT_FALSE(s.model.ScaleButtonVisible(SliderId::DrivenDiameter));
    EXPECT_FALSE(s.model.DrivenArrowTakesDriverPicture());
    EXPECT_TRUE(s.model.ScaleButtonVisible(SliderId::DriverDiameter));
    EXPECT_EQ(s.sliders.driven.ChangeEvents(), 0);
    EXPECT_TRUE(s.model.Scale(SliderId::DrivenDiameter).values.empty());
    EXPECT_EQ(s.r.DrivenDiameterScaleMode, 0);  // the mode stays as loaded
    EXPECT_EQ(s.r.DrivenPulleyDiameter, 250);
    // Neither a profile change nor the menu builds it.
    s.sliders.profile.UserMoves(4);
    s.model.ChooseValueScale(SliderId::DrivenDiameter, ScaleKind::Interval, 3);
    EXPECT_EQ(s.sliders.driven.ChangeEvents(), 0);
    EXPECT_EQ(s.r.DrivenDiameterScaleMode, 0);
}

// ---------------------------------------------------------------------------
// Moving each slider.

TEST(SliderMoveTest, EachMoveWritesItsFieldsAndRunsExactlyOneStageAndOneRedraw) {
    // Each handler writes both the nominal and the actual field from the value at the new
    // position, then runs one stage and one redraw. The length runs the belt geometry stage,
    // either diameter runs the pulley stage, and the angle runs the adjustment travel stage.
    Selector s(NarrowDrive());
    s.model.InitSelectorSliders();
    const SliderScale& length = s.model.Scale(SliderId::Length);
    const SliderScale& driver = s.model.Scale(SliderId::DriverDiameter);
    const SliderScale& driven = s.model.Scale(SliderId::DrivenDiameter);

    s.hooks.Clear();
    s.sliders.length.UserMoves(s.sliders.length.Position() + 1);
    // The length slider is horizontal, so one position more is the next larger entry of its list.
    const double nextLength = *ScaleValueAt(length, s.sliders.length.Position());
    EXPECT_GT(nextLength, 1250);
    EXPECT_EQ(s.r.NominalBeltLength, nextLength);
    EXPECT_EQ(s.r.BeltLength, nextLength);
    EXPECT_EQ(s.hooks.stages, std::vector<ChainStage>{ChainStage::ComputeBeltGeometry});
    EXPECT_EQ(s.hooks.redraws, 1);
    // The length thumb shows the profile name, a blank and the new length.
    EXPECT_EQ(s.sliders.length.ThumbText(), QStringLiteral("SPA ") + QString::number(nextLength));

    s.hooks.Clear();
    s.sliders.driver.UserMoves(s.sliders.driver.Position() - 1);  // up: a larger diameter
    const double nextDriver = *ScaleValueAt(driver, s.sliders.driver.Position());
    EXPECT_GT(nextDriver, 125);
    EXPECT_EQ(s.r.DriverNominalDiameter, nextDriver);
    EXPECT_EQ(s.r.DriverPulleyDiameter, nextDriver);
    EXPECT_EQ(s.hooks.stages, std::vector<ChainStage>{ChainStage::ComputePulleys});
    EXPECT_EQ(s.hooks.redraws, 1);

    s.hooks.Clear();
    s.sliders.driven.UserMoves(s.sliders.driven.Position() + 1);  // down: a smaller diameter
    const double nextDriven = *ScaleValueAt(driven, s.sliders.driven.Position());
    EXPECT_LT(nextDriven, 250);
    EXPECT_EQ(s.r.DrivenNominalDiameter, nextDriven);
    EXPECT_EQ(s.r.DrivenPulleyDiameter, nextDriven);
    EXPECT_EQ(s.hooks.stages, std::vector<ChainStage>{ChainStage::ComputePulleys});
    EXPECT_EQ(s.hooks.redraws, 1);

    s.hooks.Clear();
    // Position 91 on the one-degree step writes 90 degrees, and the thumb shows it with a degree
    // sign.
    s.sliders.angle.UserMoves(91);
    EXPECT_EQ(s.r.Inclination, 90);
    EXPECT_EQ(s.hooks.stages, std::vector<ChainStage>{ChainStage::ComputeAdjustmentTravel});
    EXPECT_EQ(s.hooks.redraws, 1);
    EXPECT_EQ(s.sliders.angle.ThumbText(), QString::fromUtf8("90°"));
}

TEST(SliderMoveTest, DraggingRecalculatesOnEveryScrollAndOnceMoreOnTheChange) {
    // The window forwards the slider's Scroll (each thumb move while dragging)
    // and its Change (after the drag) to the same handler.
    Selector s(NarrowDrive());
    s.model.InitSelectorSliders();
    s.hooks.Clear();
    // Removing the change callback stands for a drag. The control moves silently, and the test
    // calls the handler itself, once per Scroll and once more for the closing Change.
    s.sliders.length.onChange = nullptr;  // the drag: Scroll notifications first
    const int start = s.sliders.length.Position();
    std::vector<double> lengths;
    for (int step = 1; step <= 3; ++step) {
        s.sliders.length.UserMoves(start + step);
        s.model.OnSliderMoved(SliderId::Length);  // Scroll
        lengths.push_back(s.r.NominalBeltLength);
    }
    s.model.OnSliderMoved(SliderId::Length);  // Change, at the end of the drag
    // Four calls give four stages and four redraws. The closing Change reaches the handler at an
    // unchanged position and still recalculates.
    EXPECT_EQ(s.hooks.stages.size(), 4u);
    EXPECT_EQ(s.hooks.redraws, 4);
    // The three lengths grow with the thumb, so each Scroll wrote the record before the next one
    // came.
    EXPECT_LT(lengths[0], lengths[1]);  // the drive follows the thumb
    EXPECT_LT(lengths[1], lengths[2]);
    EXPECT_EQ(s.r.NominalBeltLength, lengths[2]);
}

TEST(SliderMoveTest, AProfileChangeRebuildsThreeScalesAndRunsOneProfileStage) {
    DriveRecord r = NarrowDrive();
    // The values start one unit above the SPA list entries, so the new SPB scales must snap each
    // of them.
    r.NominalBeltLength = 1251;  // off the lists: the new scales snap it
    r.DriverNominalDiameter = 126;
    r.DrivenNominalDiameter = 251;
    Selector s(r);
    s.model.InitSelectorSliders();
    const int lengthEvents = s.sliders.length.ChangeEvents();
    s.hooks.Clear();
    // The chain loads the new profile's section in its first stage.
    std::vector<double> lengthsAtStage;
    // The stage callback records the length the stage sees, and sets the profile name as the test
    // comment says the first stage loads it. The thumb text is set after the stage, so it shows
    // SPB.
    s.hooks.onStage = [&](ChainStage) {
        lengthsAtStage.push_back(s.r.NominalBeltLength);
        s.r.ProfileName = "SPB";
    };
    s.sliders.profile.UserMoves(4);

    EXPECT_EQ(s.r.ProfileIndex, 4);
    EXPECT_EQ(s.hooks.stages, std::vector<ChainStage>{ChainStage::LoadProfileData});
    EXPECT_EQ(s.hooks.redraws, 1);
    EXPECT_EQ(s.sliders.profile.ThumbText(), QStringLiteral("SPB"));
    // The three scales are those of SPB, and each value sits on its scale
    // before the one calculation.
    DriveRecord spb = FamilyRecord(1, 2, 4);
    // The expected scales are built the same way from a record of profile 4, so all three must be
    // SPB's commercial lists.
    EXPECT_EQ(s.model.Scale(SliderId::Length).values, SeriesValues(CommercialBeltLengths(spb)));
    EXPECT_EQ(s.model.Scale(SliderId::DriverDiameter).values, SeriesValues(CommercialPulleyDiameters(spb)));
    EXPECT_EQ(s.model.Scale(SliderId::DrivenDiameter).values, SeriesValues(CommercialPulleyDiameters(spb)));
    ASSERT_EQ(lengthsAtStage.size(), 1u);
    // The length the stage saw is already on SPB's list and not above 1251, so the snap happens
    // before the single stage.
    EXPECT_TRUE(Contains(s.model.Scale(SliderId::Length).values, lengthsAtStage[0]));
    EXPECT_LE(lengthsAtStage[0], 1251);
    EXPECT_TRUE(Contains(s.model.Scale(SliderId::DriverDiameter).values, s.r.DriverNominalDiameter));
    EXPECT_TRUE(Contains(s.model.Scale(SliderId::DrivenDiameter).values, s.r.DrivenNominalDiameter));
    EXPECT_GT(s.sliders.length.ChangeEvents(), lengthEvents);  // the rebuild moved the control ...
    EXPECT_FALSE(s.model.ProfileChanging());                 // ... without a stage of its own
}

TEST(SliderMoveTest, AFlatPulleyDuringAProfileChangeIsConvertedWithThePreviousSection) {
    // The driver handler runs before the new section is loaded, so the face
    // diameter becomes a reference diameter with the previous profile's height
    // below the datum; the calculation then derives the face from it with the
    // new profile's height.
    DriveRecord r = NarrowDrive();
    // A flat driver of 160 with SPA's 2.8 below the datum gives a reference diameter of 160 + 2 *
    // 2.8 = 165.6 at the stage. The callback then sets SPB's 3.5, and the face diameter stays 160.
    r.DriverPulleyFlat = true;
    r.DriverNominalDiameter = 160;
    r.BeltHeightBelowDatum = 2.8;  // SPA
    Selector s(r);
    s.model.InitSelectorSliders();
    double referenceAtStage = 0;
    s.hooks.onStage = [&](ChainStage) {
        referenceAtStage = s.r.DriverPulleyDiameter;
        s.r.BeltHeightBelowDatum = 3.5;  // SPB, as the profile stage loads it
    };
    s.sliders.profile.UserMoves(4);
    EXPECT_EQ(s.r.DriverNominalDiameter, 160);  // 160 is in the general series
    EXPECT_DOUBLE_EQ(s.r.DriverPulleyOutsideDiameter, 160);
    EXPECT_DOUBLE_EQ(referenceAtStage, 160 + 2 * 2.8);
}

TEST(SliderMoveTest, NestedChangesWhileAScaleIsAppliedReturnAtOnce) {
    DriveRecord r = NarrowDrive();
    r.LengthScaleMode = 31;  // 1 mm
    r.NominalBeltLength = 1237;
    Selector s(r);
    s.model.InitSelectorSliders();
    s.hooks.Clear();
    // Choosing the 10 mm interval rebuilds the scale and moves the control, which calls
    // OnSliderMoved from inside the rebuild. Those nested calls return at once, leaving only the
    // builder's own stage.
    const int before = s.sliders.length.ChangeEvents();
    s.model.ChooseValueScale(SliderId::Length, ScaleKind::Interval, 3);  // 10 mm
    EXPECT_GT(s.sliders.length.ChangeEvents(), before);  // the control reported its changes
    EXPECT_EQ(s.hooks.stages, std::vector<ChainStage>{ChainStage::ComputeBeltGeometry});  // the builder's one call
    EXPECT_EQ(s.hooks.redraws, 1);
    // On the 10 mm step, 1237 becomes 1240 at position 124. The mode becomes 33, the third
    // interval item, and the large change becomes 10.
    EXPECT_EQ(s.sliders.length.Position(), 124);
    EXPECT_EQ(s.r.NominalBeltLength, 1240);
    EXPECT_EQ(s.r.BeltLength, 1240);
    EXPECT_EQ(s.r.LengthScaleMode, 33);
    EXPECT_EQ(s.sliders.length.LargeChange(), 10);
    EXPECT_TRUE(s.model.Menu(SliderId::Length).interval[2].checked);
    EXPECT_FALSE(s.model.Menu(SliderId::Length).interval[0].checked);
}

// The callback throws in every stage. Both the profile flag and the rebuilding flag must be clear
// once the exception has left the model, and the closing angle move then runs its redraw as usual.
TEST(SliderMoveTest, AStageThatRaisesLeavesNoFlagSet) {
    Selector s(NarrowDrive());
    s.model.InitSelectorSliders();
    s.hooks.onStage = [](ChainStage) { throw CalculationError(CalculationError::kDivisionByZero, "Division by zero"); };
    EXPECT_THROW(s.sliders.profile.UserMoves(4), CalculationError);
    EXPECT_FALSE(s.model.ProfileChanging());
    EXPECT_FALSE(s.model.SlidersRebuilding());
    EXPECT_THROW(s.model.ChooseValueScale(SliderId::Length, ScaleKind::Interval, 1), CalculationError);
    EXPECT_FALSE(s.model.SlidersRebuilding());
    // The next move works as before.
    s.hooks.onStage = nullptr;
    s.hooks.Clear();
    s.sliders.angle.UserMoves(2);
    // Position 2 on the one-degree step is 1 degree.
    EXPECT_EQ(s.r.Inclination, 1);
    EXPECT_EQ(s.hooks.redraws, 1);
}

TEST(SliderMoveTest, AnIntervalValueOutsideTheBoundsMovesToTheBound) {
    DriveRecord r = NarrowDrive();
    // Mode 33 is used with a driver of 5000, beyond the SPA bounds. The value becomes the upper
    // bound, and because the slider is vertical its position is the negated position of that
    // bound.
    r.DriverDiameterScaleMode = 33;  // 1 mm between the SPA bounds
    r.DriverNominalDiameter = 5000;
    Selector s(r);
    s.model.InitSelectorSliders();
    const ScaleBounds b = s.model.Scale(SliderId::DriverDiameter).bounds;
    EXPECT_EQ(s.sliders.driver.Position(), -PositionOf(b.hi));
    EXPECT_EQ(s.r.DriverNominalDiameter, b.hi);
}

// ---------------------------------------------------------------------------
// A list without entries.

TEST(EmptyScaleTest, AListWithoutEntriesDisablesTheSliderAndWritesNothing) {
    DriveRecord r = NarrowDrive();
    // Profile index 7 has no series (range "77"), so all three value lists are empty.
    r.ProfileIndex = 7;  // no SPA-family series for this index
    r.ProfileRange = "77";
    Selector s(r);
    s.model.InitSelectorSliders();
    // An empty list disables the control without moving it, but the slider stays available, unlike
    // the preset-ratio case.
    for (SliderId id : {SliderId::Length, SliderId::DriverDiameter, SliderId::DrivenDiameter}) {
        EXPECT_FALSE(s.sliders.Of(id).IsEnabled()) << SliderName(id);
        EXPECT_FALSE(s.model.Scale(id).HasPositions()) << SliderName(id);
        EXPECT_EQ(s.sliders.Of(id).ChangeEvents(), 0) << SliderName(id);
        EXPECT_TRUE(s.model.Available(id)) << SliderName(id);
    }
    // The record keeps its values: no length or diameter is written, and the outside diameter
    // stays 0.
    EXPECT_EQ(s.r.NominalBeltLength, 1250);
    EXPECT_EQ(s.r.BeltLength, 1250);
    EXPECT_EQ(s.r.DriverPulleyDiameter, 125);
    EXPECT_EQ(s.r.DrivenPulleyDiameter, 250);
    EXPECT_EQ(s.r.DriverPulleyOutsideDiameter, 0);
    // The opening still runs the profile and angle stages, but no value stage.
    EXPECT_EQ(s.hooks.stages,
              (std::vector<ChainStage>{ChainStage::LoadProfileData, ChainStage::ComputeAdjustmentTravel}));

    // A direct move of a disabled control cannot write either.
    s.hooks.Clear();
    // A call for a disabled control writes nothing and runs no stage.
    s.model.OnSliderMoved(SliderId::Length);
    EXPECT_TRUE(s.hooks.stages.empty());
    EXPECT_EQ(s.r.NominalBeltLength, 1250);

    // Back on a profile with series, the sliders work again.
    s.r.ProfileRange = "27";
    // The "77" range left the profile slider at 7 to 7. The lower minimum widens it to 2 to 7
    // without moving it, so the move to 3 is a real change and rebuilds the lists.
    s.sliders.profile.SetMinimum(2);
    s.sliders.profile.UserMoves(3);
    EXPECT_TRUE(s.sliders.length.IsEnabled());
    EXPECT_TRUE(s.sliders.driver.IsEnabled());
    // Back on profile 3, 1250 is on its list and stays.
    EXPECT_EQ(s.r.NominalBeltLength, 1250);
}

TEST(EmptyScaleTest, ARenardSeriesWithoutEntriesBetweenTheBoundsLeavesTheDriveAlone) {
    DriveRecord r = NarrowDrive();
    Selector s(r);
    s.model.InitSelectorSliders();
    // No series at all for this profile index: every bound is 0.
    s.r.ProfileIndex = 7;
    s.hooks.Clear();
    s.model.ChooseValueScale(SliderId::DriverDiameter, ScaleKind::Renard, 5);
    EXPECT_FALSE(s.sliders.driver.IsEnabled());
    EXPECT_TRUE(s.hooks.stages.empty());
    EXPECT_EQ(s.hooks.redraws, 0);
    EXPECT_EQ(s.r.DriverNominalDiameter, 125);
    EXPECT_EQ(s.r.DriverPulleyDiameter, 125);
    // The choice itself is kept: the menu shows it and the user can leave it.
    EXPECT_EQ(s.r.DriverDiameterScaleMode, 25);
    EXPECT_EQ(s.model.Menu(SliderId::DriverDiameter).CheckedMode(), 25);
    s.r.ProfileIndex = 3;
    s.model.ChooseValueScale(SliderId::DriverDiameter, ScaleKind::List, 2);
    EXPECT_TRUE(s.sliders.driver.IsEnabled());
    EXPECT_EQ(s.hooks.stages, std::vector<ChainStage>{ChainStage::ComputePulleys});
}

// ---------------------------------------------------------------------------
// Keys.

TEST(SliderKeysTest, OnEverySliderUpRightAndPageUpGiveMoreAndHomeTheLeast) {
    // What the user sees: the value behind the thumb, after the key.
    auto valueOf = [](Selector& s, SliderId id) -> double {
        // The value behind each slider is read from the record, not from the control, so a
        // vertical slider counts as going up when its diameter grows.
        switch (id) {
            case SliderId::Profile: return s.r.ProfileIndex;
            case SliderId::Length: return s.r.NominalBeltLength;
            case SliderId::DriverDiameter: return s.r.DriverNominalDiameter;
            case SliderId::DrivenDiameter: return s.r.DrivenNominalDiameter;
            case SliderId::Angle: break;
        }
        return s.r.Inclination;
    };
    // Each key is tried on a fresh selector. The model's remapping must agree with
    // core::SliderKeyRemap for the control's orientation, and the new position comes from
    // PositionAfterKey with the control's current settings.
    for (SliderId id : kAllSliders) {
        for (int key : {core::kKeyUp, core::kKeyRight, core::kKeyPageUp, core::kKeyDown, core::kKeyLeft,
                        core::kKeyPageDown, core::kKeyHome, core::kKeyEnd}) {
            Selector s(NarrowDrive());
            s.model.InitSelectorSliders();
            FakeSlider& c = s.sliders.Of(id);
            const double before = valueOf(s, id);
            const int remapped = s.model.RemapKey(id, key);
            EXPECT_EQ(remapped, core::SliderKeyRemap(static_cast<std::int16_t>(key), c.Orientation()));
            c.UserMoves(PositionAfterKey(key, c.Orientation(), c.Settings()));
            const double after = valueOf(s, id);
            // Up, Right and Page Up must give a larger value, and Down, Left and Page Down a
            // smaller one, on the vertical diameter sliders as well as on the horizontal ones.
            const bool up = key == core::kKeyUp || key == core::kKeyRight || key == core::kKeyPageUp;
            const bool down = key == core::kKeyDown || key == core::kKeyLeft || key == core::kKeyPageDown;
            if (up) {
                EXPECT_GT(after, before) << SliderName(id) << " key " << key;
            }
            if (down) {
                EXPECT_LT(after, before) << SliderName(id) << " key " << key;
            }
            if (key == core::kKeyHome || key == core::kKeyEnd) {
                // Home gives the smallest value of the scale, End the largest.
                Selector low(NarrowDrive()), high(NarrowDrive());
                low.model.InitSelectorSliders();
                high.model.InitSelectorSliders();
                FakeSlider& l = low.sliders.Of(id);
                FakeSlider& h = high.sliders.Of(id);
                const bool vertical = l.Orientation() == kVertical;
                l.UserMoves(vertical ? l.Maximum() : l.Minimum());
                h.UserMoves(vertical ? h.Minimum() : h.Maximum());
                const double expected = key == core::kKeyHome ? valueOf(low, id) : valueOf(high, id);
                EXPECT_EQ(after, expected) << SliderName(id) << " key " << key;
                // Home must also lower the value, which holds only if no slider opens at its
                // smallest value.
                if (key == core::kKeyHome) {
                    EXPECT_LT(after, before) << SliderName(id);
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Menus.

TEST(ScaleMenuTest, TheCheckedItemShowsTheCurrentModeAndChoosingItDoesNothing) {
    DriveRecord r = NarrowDrive();
    // Modes 23, 34, 11 and 35 are Renard 3, interval 4, list 1 and angle interval 5, the items
    // chosen below. Choosing an item that is already checked gives no stage, no redraw, no control
    // change and no changed record field.
    r.LengthScaleMode = 23;
    r.DriverDiameterScaleMode = 34;
    r.DrivenDiameterScaleMode = 11;
    r.InclinationScaleMode = 35;
    Selector s(r);
    s.model.InitSelectorSliders();
    EXPECT_EQ(s.model.Menu(SliderId::Length).CheckedMode(), 23);
    EXPECT_EQ(s.model.Menu(SliderId::DriverDiameter).CheckedMode(), 34);
    EXPECT_EQ(s.model.Menu(SliderId::DrivenDiameter).CheckedMode(), 11);
    EXPECT_EQ(s.model.AngleMenu().CheckedMode(), 35);
    const DriveRecord before = s.r;
    const int events = s.sliders.length.ChangeEvents() + s.sliders.driver.ChangeEvents() +
                       s.sliders.driven.ChangeEvents() + s.sliders.angle.ChangeEvents();
    s.hooks.Clear();
    s.model.ChooseValueScale(SliderId::Length, ScaleKind::Renard, 3);
    s.model.ChooseValueScale(SliderId::DriverDiameter, ScaleKind::Interval, 4);
    s.model.ChooseValueScale(SliderId::DrivenDiameter, ScaleKind::List, 1);
    s.model.ChooseAngleInterval(5);
    EXPECT_TRUE(s.hooks.stages.empty());
    EXPECT_EQ(s.hooks.redraws, 0);
    EXPECT_EQ(s.sliders.length.ChangeEvents() + s.sliders.driver.ChangeEvents() +
                  s.sliders.driven.ChangeEvents() + s.sliders.angle.ChangeEvents(),
              events);
    EXPECT_EQ(::torqa::testing::DifferentFields(before, s.r), std::vector<std::string>{});
}

TEST(ScaleMenuTest, ChoosingAnotherAngleStepKeepsTheInclinationOnTheNewStep) {
    DriveRecord r = NarrowDrive();
    // Inclination 97 is used on the 15-degree step (mode 35). The maximum becomes 25 and the
    // position 7, which is (7 - 1) * 15 = 90, so 90 is written and one adjustment stage runs.
    r.Inclination = 97;
    Selector s(r);
    s.model.InitSelectorSliders();
    EXPECT_EQ(s.r.Inclination, 97);
    s.hooks.Clear();
    s.model.ChooseAngleInterval(5);  // 15 degrees
    EXPECT_EQ(s.r.InclinationScaleMode, 35);
    EXPECT_EQ(s.sliders.angle.Maximum(), 25);
    EXPECT_EQ(s.sliders.angle.Position(), 7);
    EXPECT_EQ(s.r.Inclination, 90);
    EXPECT_EQ(s.sliders.angle.LargeChange(), 1);
    EXPECT_EQ(s.model.AngleMenu().CheckedMode(), 35);
    EXPECT_EQ(s.hooks.stages, std::vector<ChainStage>{ChainStage::ComputeAdjustmentTravel});
    EXPECT_EQ(s.hooks.redraws, 1);
}

TEST(ScaleMenuTest, TheStandardAngleIsOneEightyDegreesOnEveryStep) {
    struct Case {
        int index;
        int position;
    };
    // 180 degrees sits at inclination / step + 1: 181 on one degree and 13 on fifteen. By the same
    // reckoning, 18001, 1801 and 37 belong to steps of 0.01, 0.1 and 5 degrees.
    const Case cases[] = {{1, 18001}, {2, 1801}, {3, 181}, {4, 37}, {5, 13}};
    for (const Case& c : cases) {
        DriveRecord r = NarrowDrive();
        r.Inclination = 45;
        r.InclinationScaleMode = static_cast<std::int16_t>(30 + c.index);
        Selector s(r);
        s.model.InitSelectorSliders();
        // PrepareAngleMenu sets the standard-angle mark, so it is called before each reading of
        // the mark.
        s.model.PrepareAngleMenu();
        EXPECT_FALSE(s.model.AngleMenu().standardAngle.checked) << c.index;
        s.hooks.Clear();
        s.model.ChooseStandardAngle();
        EXPECT_EQ(s.sliders.angle.Position(), c.position) << c.index;
        EXPECT_EQ(s.r.Inclination, 180) << c.index;
        EXPECT_EQ(s.hooks.stages, std::vector<ChainStage>{ChainStage::ComputeAdjustmentTravel}) << c.index;
        EXPECT_EQ(s.hooks.redraws, 1) << c.index;
        s.model.PrepareAngleMenu();
        EXPECT_TRUE(s.model.AngleMenu().standardAngle.checked) << c.index;
        // Already there: nothing happens.
        s.hooks.Clear();
        s.model.ChooseStandardAngle();
        EXPECT_TRUE(s.hooks.stages.empty()) << c.index;
        EXPECT_EQ(s.hooks.redraws, 0) << c.index;
    }
}

// The part rectangles are positions inside their strips, and an anchor adds the strip's left and
// top to them. The length menu opens at 40 + 876 = 916 across and at the strip's top, 30.
TEST(ScaleMenuTest, EachMenuOpensAtItsStripDerivedPoint) {
    StripGeometry g;
    g.pictureVV = QRect(40, 30, 900, 24);
    g.sliderVV = QRect(24, -1, 140, 25);
    g.imageCC = QRect(876, 0, 24, 24);
    g.pictureD1 = QRect(16, 54, 24, 700);
    g.sliderD1 = QRect(-1, 24, 25, 676);
    g.pictureD2 = QRect(940, 54, 24, 700);
    g.sliderD2 = QRect(-9, 24, 33, 676);
    g.pictureAA = QRect(40, 754, 900, 24);
    g.imageAA = QRect(876, 0, 24, 24);
    struct Case {
        SliderId slider;
        int x, y;
        MenuAlignment alignment;
    };
    const Case cases[] = {
        {SliderId::Profile, 40 + 24, 30, MenuAlignment::LeftEdge},
        {SliderId::Length, 40 + 876, 30, MenuAlignment::RightEdge},
        {SliderId::DriverDiameter, 16, 54 + 24, MenuAlignment::LeftEdge},
        {SliderId::DrivenDiameter, 940 + 24, 54 + 24, MenuAlignment::RightEdge},
        {SliderId::Angle, 40 + 876, 754 + 24, MenuAlignment::RightEdge},
    };
    for (const Case& c : cases) {
        const MenuAnchor a = ScaleMenuAnchor(c.slider, g);
        EXPECT_EQ(a.point, QPoint(c.x, c.y)) << SliderName(c.slider);
        EXPECT_EQ(a.alignment, c.alignment) << SliderName(c.slider);
        // A right-edge menu of width 180 starts 180 to the left of its point, and a left-edge menu
        // starts at its point. In every case here the top is the point's height.
        const QPoint topLeft = MenuTopLeft(a, 180);
        EXPECT_EQ(topLeft.x(), c.alignment == MenuAlignment::RightEdge ? c.x - 180 : c.x) << SliderName(c.slider);
        EXPECT_EQ(topLeft.y(), c.y) << SliderName(c.slider);
    }
}

TEST(ScaleMenuTest, EveryChoiceOfAValueMenuRebuildsItsSliderOnce) {
    for (SliderId id : {SliderId::Length, SliderId::DriverDiameter, SliderId::DrivenDiameter}) {
        for (ScaleKind kind : {ScaleKind::List, ScaleKind::Renard, ScaleKind::Interval}) {
            // The list menus have two items, and the Renard and interval menus five each. Mode 12
            // is NarrowDrive's current mode, so that one choice runs nothing.
            const int count = kind == ScaleKind::List ? 2 : 5;
            for (int j = 1; j <= count; ++j) {
                Selector s(NarrowDrive());
                s.model.InitSelectorSliders();
                s.hooks.Clear();
                s.model.ChooseValueScale(id, kind, j);
                const int mode = ModeOf(kind, j);
                const bool unchanged = mode == 12;  // already checked
                EXPECT_EQ(s.model.Menu(id).CheckedMode(), mode) << SliderName(id) << " mode " << mode;
                EXPECT_EQ(s.hooks.stages.size(), unchanged ? 0u : 1u) << SliderName(id) << " mode " << mode;
                EXPECT_EQ(s.hooks.redraws, unchanged ? 0 : 1) << SliderName(id) << " mode " << mode;
                EXPECT_TRUE(s.sliders.Of(id).IsEnabled()) << SliderName(id) << " mode " << mode;
                // The value now sits on the new scale.
                const double value = id == SliderId::Length           ? s.r.NominalBeltLength
                                     : id == SliderId::DriverDiameter ? s.r.DriverNominalDiameter
                                                                      : s.r.DrivenNominalDiameter;
                // The record's value must equal the entry at the control's new position, so the
                // rebuild both snaps the value and places the control on it.
                EXPECT_EQ(ScaleValueAt(s.model.Scale(id), s.sliders.Of(id).Position()), value)
                    << SliderName(id) << " mode " << mode;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// On a drive computed by the chain.

MemoryItemSource::Row OpenRatioItem() {
    // This is the ClassicalItem row with that one column set to 0.0. Every item built from it is
    // expected to open with the driven slider enabled.
    MemoryItemSource::Row row = ::torqa::testing::ClassicalItem();
    row["Equip RelaçãoPré"] = 0.0;
    return row;
}

struct ComputedSelector {
    // The record is calculated once from item 1 of the source before the chain hooks exist. Each
    // stage the model asks for is then recorded and also run by the real chain on the same record.
    explicit ComputedSelector(MemoryItemSource::Row row) : source({std::move(row)}), model(r, hooks) {
        CalculateDrive(r, source, 1);
        chain = std::make_unique<ChainHooks>(r);
        hooks.onStage = [this](ChainStage stage) { chain->RunStage(stage); };
        sliders.Wire(model);
    }
    MemoryItemSource source;
    DriveRecord r;
    RecordingHooks hooks;
    std::unique_ptr<ChainHooks> chain;
    SelectorSliders model;
    FakeSliders sliders;
};

TEST(ComputedDriveTest, OpeningSnapsEveryValueOntoItsScaleAndTheChainAgrees) {
    ComputedSelector s(OpenRatioItem());
    // The opening must leave a completed calculation, with every value on its scale and the
    // default modes 12 and 33.
    ASSERT_TRUE(LastCalculationCompleted(s.r));
    s.model.InitSelectorSliders();
    ASSERT_TRUE(LastCalculationCompleted(s.r));
    EXPECT_TRUE(Contains(s.model.Scale(SliderId::Length).values, s.r.NominalBeltLength)) << s.r.NominalBeltLength;
    EXPECT_TRUE(Contains(s.model.Scale(SliderId::DriverDiameter).values, s.r.DriverNominalDiameter));
    EXPECT_TRUE(Contains(s.model.Scale(SliderId::DrivenDiameter).values, s.r.DrivenNominalDiameter));
    EXPECT_EQ(s.r.LengthScaleMode, 12);
    EXPECT_EQ(s.r.InclinationScaleMode, 33);
    EXPECT_EQ(s.sliders.profile.ThumbText(), QString::fromStdString(s.r.ProfileName));
}

TEST(ComputedDriveTest, EverySliderMovesTheComputedDrive) {
    ComputedSelector s(OpenRatioItem());
    s.model.InitSelectorSliders();

    // Two length entries up lengthen the centre distance, and one driver entry up, which is a
    // larger driver, lowers the speed ratio.
    const double centres = s.r.CentreDistance;
    s.sliders.length.UserMoves(s.sliders.length.Position() + 2);
    ASSERT_TRUE(LastCalculationCompleted(s.r));
    EXPECT_GT(s.r.CentreDistance, centres);
    EXPECT_EQ(s.r.BeltLength, s.r.NominalBeltLength);  // ISO: the nominal is the reference length

    const double ratio = s.r.SpeedRatio;
    s.sliders.driver.UserMoves(s.sliders.driver.Position() - 1);
    ASSERT_TRUE(LastCalculationCompleted(s.r));
    EXPECT_LT(s.r.SpeedRatio, ratio);
    EXPECT_EQ(s.r.DriverPulleyDiameter, s.r.DriverNominalDiameter);

    s.sliders.driven.UserMoves(s.sliders.driven.Position() - 1);
    ASSERT_TRUE(LastCalculationCompleted(s.r));
    EXPECT_GT(s.r.SpeedRatio, 0.0);

    s.sliders.angle.UserMoves(91);
    ASSERT_TRUE(LastCalculationCompleted(s.r));
    EXPECT_EQ(s.r.Inclination, 90);

    // One profile position up gives a new profile name, which the thumb shows, and a length on the
    // new list.
    const std::string profile = s.r.ProfileName;
    s.sliders.profile.UserMoves(s.sliders.profile.Position() + 1);
    ASSERT_TRUE(LastCalculationCompleted(s.r));
    EXPECT_NE(s.r.ProfileName, profile);
    EXPECT_TRUE(Contains(s.model.Scale(SliderId::Length).values, s.r.NominalBeltLength));
    EXPECT_EQ(s.sliders.profile.ThumbText(), QString::fromStdString(s.r.ProfileName));
}

}  // namespace
}  // namespace torqa::selector

namespace torqa::selector {
namespace {

// Items of other families, each with the chain choosing profile, pulleys and belt.
struct FamilyItem {
    const char* what;
    double institution, norm, edge, arrangement;
};

// The four fields of FamilyItem overwrite four columns of the open-ratio row, and the other
// columns stay as OpenRatioItem leaves them.
MemoryItemSource::Row ItemOf(const FamilyItem& f) {
    MemoryItemSource::Row row = OpenRatioItem();
    row["Instituição"] = f.institution;
    row["Norma"] = f.norm;
    row["Borda"] = f.edge;
    row["Polias Perfil"] = f.arrangement;
    return row;
}

// RMA IP-20 belts around a nominal length of 210 in, where the designation
// switches to the second row of offsets, for every profile of both edges on
// interval, Renard and list scales: the slider shows the belt the stage
// designates, which is the belt of the length an accept stores. A nominal
// length just above 210 that no belt has (B 210 to 211.5 in, C to 212, D to
// 212.5, E to 213.5) shows and gives the belt of 210.
TEST(ComputedDriveTest, RmaClassicalLengthsAcrossTheOffsetRowSwitchAreTheOnesComputedAndStored) {
    // The C locale is the default during the checks, and the previous default is restored at the
    // end.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    struct Profile {
        int edge, index;
        double gapEnd;  // the largest nominal length of no belt above 210
    };
    // gapEnd is given per edge and profile index. Lengths above 210 up to gapEnd have no belt of
    // their own and must come out as 210.
    const Profile profiles[] = {{1, 3, 210},   {1, 4, 211.5}, {1, 5, 212}, {1, 6, 212.5},
                                {1, 7, 213.5}, {2, 3, 210},   {2, 4, 211.5}, {2, 5, 212}};
    struct Scale {
        const char* what;
        int mode;
    };
    // Each profile is opened on two interval scales, two Renard scales and both lists, by setting
    // the length mode column.
    const Scale scales[] = {{"interval 0.1 in", 31}, {"interval 0.25 in", 32}, {"R80", 25},
                            {"R40", 24},             {"commercial", 12},       {"standard", 11}};
    for (const Profile& p : profiles) {
        for (const Scale& scale : scales) {
            MemoryItemSource::Row row = ItemOf({"RMA IP-20", 3, 1, static_cast<double>(p.edge), 1});
            row["Perfil"] = static_cast<double>(p.index);
            row["Comprimento Grupo"] = static_cast<double>(scale.mode);
            ComputedSelector s(row);
            s.model.InitSelectorSliders();
            ASSERT_EQ(s.r.ProfileIndex, p.index);
            ASSERT_EQ(s.r.LengthScaleMode, scale.mode);
            const std::string what = s.r.ProfileName + ", " + scale.what + ", ";
            int positions = 0;
            FakeSlider& slider = s.sliders.length;
            // Every position of the length slider whose value lies from 205 to 216 is visited, and
            // positions without a value are skipped.
            for (int position = slider.Minimum(); position <= slider.Maximum(); ++position) {
                const auto value = ScaleValueAt(s.model.Scale(SliderId::Length), position);
                if (!value || *value < 205 || *value > 216) continue;
                ++positions;
                slider.UserMoves(position);
                ASSERT_EQ(slider.Position(), position);
                ASSERT_TRUE(LastCalculationCompleted(s.r)) << what << *value;
                // With a gapEnd of 211.5, a value of 211 must give 210 while 212 keeps 212.
                // Profiles with a gapEnd of 210 keep every value.
                const double belt = *value > 210 && *value <= p.gapEnd ? 210 : *value;
                EXPECT_NEAR(s.r.NominalBeltLength, belt, 1e-9) << what << *value;
                // What the slider shows, what the drive is designated, what is stored.
                EXPECT_EQ(slider.ThumbText(), QString::fromStdString(s.r.BeltDesignation)) << what << *value;
                // The stored belt length is turned back into a nominal length, and its designation
                // is built with a point. It must match both the thumb and the stage's designation.
                const double stored = NominalBeltLengthFor("31", p.index, s.r.BeltLength, 0);
                EXPECT_EQ(slider.ThumbText(), QString::fromStdString(BeltDesignationText(s.r.ProfileName, stored, ".")))
                    << what << *value;
            }
            // Every scale but a list ending below 205 in (A and AX) has lengths there.
            const std::vector<double>& list = s.model.Scale(SliderId::Length).values;
            // A list that ends below 216 may have nothing in the window, so a count above zero is
            // required only of empty lists and lists reaching 216.
            if (list.empty() || list.back() >= 216) {
                EXPECT_GT(positions, 0) << what;
            }
        }
    }
    QLocale::setDefault(previous);
}

TEST(ComputedDriveTest, EveryFamilyOpensAndFollowsEachSlider) {
    // Each item differs from the open-ratio row in institution, norm, edge and arrangement, and
    // every one must open with all three value sliders enabled.
    const FamilyItem items[] = {
        {"ISO 4184 classical", 1, 1, 1, 1}, {"ISO 4184 narrow", 1, 2, 1, 1}, {"ISO 8419", 1, 3, 1, 1},
        {"DIN 2215", 2, 1, 1, 1},           {"DIN 7753 raw edge", 2, 2, 2, 1}, {"RMA IP-20", 3, 1, 1, 1},
        {"RMA IP-22", 3, 2, 1, 1},          {"RMA IP-23", 3, 3, 1, 1},     {"flat driven pulley", 1, 2, 1, 2},
        {"flat driver pulley, RMA", 3, 2, 1, 3},
    };
    for (const FamilyItem& f : items) {
        ComputedSelector s(ItemOf(f));
        ASSERT_TRUE(LastCalculationCompleted(s.r)) << f.what;
        s.model.InitSelectorSliders();
        ASSERT_TRUE(LastCalculationCompleted(s.r)) << f.what;
        for (SliderId id : {SliderId::Length, SliderId::DriverDiameter, SliderId::DrivenDiameter}) {
            EXPECT_TRUE(s.sliders.Of(id).IsEnabled()) << f.what << " " << SliderName(id);
        }
        // The length slider one entry up: the chain keeps the chosen length.
        s.sliders.length.UserMoves(s.sliders.length.Position() + 1);
        ASSERT_TRUE(LastCalculationCompleted(s.r)) << f.what;
        const double nominal = *ScaleValueAt(s.model.Scale(SliderId::Length), s.sliders.length.Position());
        EXPECT_EQ(s.r.NominalBeltLength, nominal) << f.what;
        // The actual length must be the family's reference length for the chosen nominal, to
        // within 1e-9.
        EXPECT_NEAR(s.r.BeltLength, *ReferenceBeltLength(FamilyCodeOf(s.r), s.r.ProfileIndex, nominal), 1e-9)
            << f.what;
        // The driver slider one entry up (towards the top).
        s.sliders.driver.UserMoves(s.sliders.driver.Position() - 1);
        ASSERT_TRUE(LastCalculationCompleted(s.r)) << f.what;
        const double diameter = *ScaleValueAt(s.model.Scale(SliderId::DriverDiameter), s.sliders.driver.Position());
        EXPECT_NEAR(s.r.DriverNominalDiameter, diameter, 1e-9) << f.what;
        // The angle, and another profile when the family has one.
        s.sliders.angle.UserMoves(46);
        ASSERT_TRUE(LastCalculationCompleted(s.r)) << f.what;
        EXPECT_EQ(s.r.Inclination, 45) << f.what;
        const int profile = s.sliders.profile.Position();
        // The profile moves one up, or one down at the top. A range with a single profile fails
        // the minimum check, and the move is skipped.
        const int next = profile < s.sliders.profile.Maximum() ? profile + 1 : profile - 1;
        if (next >= s.sliders.profile.Minimum()) {
            s.sliders.profile.UserMoves(next);
            ASSERT_TRUE(LastCalculationCompleted(s.r)) << f.what;
            EXPECT_EQ(s.r.ProfileIndex, next) << f.what;
        }
    }
}

}  // namespace
}  // namespace torqa::selector
