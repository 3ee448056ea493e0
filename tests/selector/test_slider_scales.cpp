// The slider scales as functions of plain values: modes, Renard series, steps,
// page steps, bounds, value lists, positions, the profile and angle scales.

#include "selector/SliderScales.h"

#include "SelectorTestSupport.h"
#include "core/SystemFacts.h"
#include "engineering/SizeSeries.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace torqa::selector {
namespace {

using testing::FamilyRecord;

// ---------------------------------------------------------------------------
// Modes.

TEST(ScaleModeTest, InvalidValueModesReadAsTheCommercialList) {
    // The valid value modes are 11 and 12, 21 to 25 and 31 to 35; every other number, including 0,
    // negatives and large values, becomes 12.
    struct Case {
        int mode;
        int corrected;
    };
    const Case cases[] = {
        {0, 12},   // a new item: the field was empty
        {11, 11}, {12, 12}, {21, 21}, {22, 22}, {23, 23}, {24, 24}, {25, 25},
        {31, 31}, {32, 32}, {33, 33}, {34, 34}, {35, 35},
        {10, 12}, {13, 12}, {20, 12}, {26, 12}, {30, 12}, {36, 12}, {41, 12},
        {-12, 12}, {112, 12}, {32767, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorrectValueScaleMode(c.mode), c.corrected) << "mode " << c.mode;
        // A mode is valid exactly when correcting it leaves it unchanged.
        EXPECT_EQ(IsValidValueScaleMode(c.mode), c.mode == c.corrected) << "mode " << c.mode;
    }
}

TEST(ScaleModeTest, TheAngleTakesOnlyIntervalsAndFallsBackToOneDegree) {
    // Only the interval modes 31 to 35 suit the angle; every other mode becomes 33.
    const int valid[] = {31, 32, 33, 34, 35};
    for (int mode : valid) EXPECT_EQ(CorrectAngleScaleMode(mode), mode);
    const int invalid[] = {0, 11, 12, 21, 25, 30, 36, -33};
    for (int mode : invalid) EXPECT_EQ(CorrectAngleScaleMode(mode), 33) << "mode " << mode;
}

TEST(ScaleModeTest, KindAndIndexAreTheTwoDigits) {
    // The tens digit gives the kind (1 list, 2 Renard, 3 interval) and the units digit the index
    // within it; ModeOf rebuilds the mode from the two.
    EXPECT_EQ(KindOfMode(11), ScaleKind::List);
    EXPECT_EQ(KindOfMode(12), ScaleKind::List);
    EXPECT_EQ(KindOfMode(23), ScaleKind::Renard);
    EXPECT_EQ(KindOfMode(35), ScaleKind::Interval);
    EXPECT_EQ(IndexOfMode(12), 2);
    EXPECT_EQ(IndexOfMode(25), 5);
    for (int mode : {11, 12, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35})
        EXPECT_EQ(ModeOf(KindOfMode(mode), IndexOfMode(mode)), mode);
}

TEST(ScaleModeTest, EveryValidModeChecksExactlyItsOwnMenuItem) {
    for (int mode : {11, 12, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35}) {
        // The menu checks hold one array per kind; a mode sets a single flag, at its index minus
        // one in the array of its kind.
        const ScaleMenuChecks c = ChecksForMode(mode);
        int checked = 0;
        for (bool b : c.list) checked += b;
        for (bool b : c.renard) checked += b;
        for (bool b : c.interval) checked += b;
        EXPECT_EQ(checked, 1) << "mode " << mode;
        const int j = IndexOfMode(mode) - 1;
        switch (KindOfMode(mode)) {
            case ScaleKind::List: EXPECT_TRUE(c.list[j]); break;
            case ScaleKind::Renard: EXPECT_TRUE(c.renard[j]); break;
            case ScaleKind::Interval: EXPECT_TRUE(c.interval[j]); break;
        }
    }
}

// ---------------------------------------------------------------------------
// Renard series.

TEST(RenardSeriesTest, OneDecadeOfEachSeries) {
    struct Case {
        int index;
        std::size_t count;
        double last;
    };
    // Index 1 to 5 gives R5, R10, R20, R40 and R80, 5 x 2^(index - 1) numbers over one decade from
    // 1.00, strictly increasing since sorted with no equal neighbours.
    const Case cases[] = {{1, 5, 6.30}, {2, 10, 8.00}, {3, 20, 9.00}, {4, 40, 9.50}, {5, 80, 9.75}};
    for (const Case& c : cases) {
        const auto series = RenardSeries(c.index);
        ASSERT_EQ(series.size(), c.count) << "R" << c.count;
        EXPECT_DOUBLE_EQ(series.front(), 1.00);
        EXPECT_DOUBLE_EQ(series.back(), c.last);
        EXPECT_TRUE(std::is_sorted(series.begin(), series.end()));
        EXPECT_TRUE(std::adjacent_find(series.begin(), series.end()) == series.end());
    }
    // Indexes outside 1 to 5 give an empty series.
    EXPECT_TRUE(RenardSeries(0).empty());
    EXPECT_TRUE(RenardSeries(6).empty());
}

TEST(RenardSeriesTest, EachSeriesIsEveryOtherNumberOfTheNextFiner) {
    for (int index = 1; index <= 4; ++index) {
        const auto coarse = RenardSeries(index);
        const auto fine = RenardSeries(index + 1);
        // Each rounded series is built so that R(n) entry i equals R(2n) entry 2i; for example,
        // the second R5 entry 1.6 is the third R10 entry.
        for (std::size_t i = 0; i < coarse.size(); ++i)
            EXPECT_DOUBLE_EQ(coarse[i], fine[2 * i]) << "R" << coarse.size() << " entry " << i;
    }
}

TEST(RenardSeriesTest, TheRoundedNumbersStayWithinOnePercentOfTheExactOnes) {
    for (int index = 1; index <= 5; ++index) {
        const auto series = RenardSeries(index);
        const double n = static_cast<double>(series.size());
        for (std::size_t i = 0; i < series.size(); ++i) {
            const double exact = std::pow(10.0, static_cast<double>(i) / n);
            // Entry i of an n-entry series is compared with 10^(i/n), with a tolerance of 0.013 on
            // the ratio.
            EXPECT_NEAR(series[i] / exact, 1.0, 0.013) << "R" << series.size() << " entry " << i;
        }
    }
}

// ---------------------------------------------------------------------------
// Steps and page steps.

struct StepRow {
    // One row per quantity and unit: the families listed share the same steps and page sizes for
    // interval indexes 1 to 5.
    const char* column;
    ScaleQuantity quantity;
    std::vector<int> families;
    double steps[5];
    int pages[5];
};

// In each row a page covers the same span: length mm 100 x 1 = 20 x 5 = 100 mm, length inches 100
// x 0.1 = 40 x 0.25 = 10 in, tenths 100 x 1 = 4 x 25 = 100, diameter mm 10 mm and diameter inches
// 1 in.
TEST(IntervalStepTest, TheStepAndPageTablesCellByCell) {
    const StepRow rows[] = {
        {"length, mm", ScaleQuantity::Length, {11, 12, 13, 21, 22}, {1, 5, 10, 50, 100}, {100, 20, 10, 2, 1}},
        {"length, inches", ScaleQuantity::Length, {31}, {0.1, 0.25, 1, 2.5, 5}, {100, 40, 10, 4, 2}},
        {"length, tenths of an inch", ScaleQuantity::Length, {32, 33}, {1, 2.5, 10, 25, 50}, {100, 40, 10, 4, 2}},
        {"diameter, mm", ScaleQuantity::Diameter, {11, 12, 13, 21, 22}, {0.1, 0.5, 1, 5, 10}, {100, 20, 10, 2, 1}},
        {"diameter, inches", ScaleQuantity::Diameter, {31, 32, 33}, {0.01, 0.025, 0.1, 0.25, 0.5}, {100, 40, 10, 4, 2}},
    };
    for (const StepRow& row : rows) {
        for (int family : row.families) {
            for (int i = 1; i <= 5; ++i) {
                const double step = IntervalStep(row.quantity, family, i);
                EXPECT_DOUBLE_EQ(step, row.steps[i - 1]) << row.column << ", family " << family << ", mode 3" << i;
                // The page size is derived from the scale factor, the reciprocal of the step, not
                // from the mode.
                EXPECT_EQ(IntervalLargeChange(row.quantity, family, 1.0 / step), row.pages[i - 1])
                    << row.column << ", family " << family << ", mode 3" << i;
            }
        }
    }
    // Interval indexes outside 1 to 5 give a step of 0.
    EXPECT_EQ(IntervalStep(ScaleQuantity::Length, 11, 0), 0.0);
    EXPECT_EQ(IntervalStep(ScaleQuantity::Diameter, 31, 6), 0.0);
}

TEST(IntervalStepTest, TheAngleStepsAndPages) {
    // A page is 10 degrees for the steps 0.01 to 5, 1000 x 0.01 = 2 x 5 = 10, but a single
    // 15-degree step for index 5.
    const double steps[] = {0.01, 0.1, 1, 5, 15};
    const int pages[] = {1000, 100, 10, 2, 1};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(AngleStep(i), steps[i - 1]);
        EXPECT_EQ(AngleLargeChange(1.0 / AngleStep(i)), pages[i - 1]) << "mode 3" << i;
    }
}

TEST(PositionTest, HalvesGoToTheEvenNeighbourWhateverTheBinaryNoise) {
    // Positions round to the nearest integer, with exact halves going to the even neighbour: 2.5
    // and -2.5 give 2 and -2, 3.5 gives 4.
    EXPECT_EQ(PositionOf(25.26), 25);
    EXPECT_EQ(PositionOf(2.5), 2);
    EXPECT_EQ(PositionOf(3.5), 4);
    EXPECT_EQ(PositionOf(-2.5), -2);
    // A product meant to be 124.5 but off by binary noise still counts as a half and goes to 124.
    EXPECT_EQ(PositionOf(1245 * 0.1), 124);           // 124.5 with noise
    EXPECT_EQ(PositionOf(124.50000000000001), 124);
    // NaN maps to position 0.
    EXPECT_EQ(PositionOf(std::nan("")), 0);
}

// ---------------------------------------------------------------------------
// Bounds.

TEST(ScaleBoundsTest, TheLowerBoundFallsBackToTheCommercialMinimum) {
    struct Case {
        const char* what;
        double minStandard, minCommercial, lo;
    };
    // The lower bound is the smaller of the standard and commercial minima; a standard minimum of
    // 0 means no standard series, and then the commercial minimum is used.
    const Case cases[] = {
        {"standard below commercial", 630, 650, 630},
        {"standard equal to commercial", 630, 630, 630},
        {"standard above commercial", 700, 650, 650},
        {"no standard series", 0, 650, 650},
    };
    for (const Case& c : cases) {
        // Length and diameter bounds apply the same lower-bound rule.
        EXPECT_DOUBLE_EQ(LengthBounds(12, c.minStandard, c.minCommercial, 3550, 4000, 0, 0).lo, c.lo) << c.what;
        EXPECT_DOUBLE_EQ(DiameterBounds(c.minStandard, c.minCommercial, 10, 20).lo, c.lo) << c.what;
    }
}

TEST(ScaleBoundsTest, TheUpperLengthBoundCoversTheBeltAroundTheLargestPulleys) {
    // D = 630: L = 3 x 630 + pi x 630 = 3869.203...
    const double longest = 3 * 630 + kPi * 630;
    // The upper length bound is the largest of the standard maximum, the commercial maximum and 3D
    // + πD: 3869.2 beats 3550 and 3000 here, 5000 wins in the next case and 4500 in the third.
    EXPECT_DOUBLE_EQ(LengthBounds(12, 800, 800, 3550, 3000, 630, 500).hi, longest);
    EXPECT_DOUBLE_EQ(LengthBounds(12, 800, 800, 3550, 5000, 500, 630).hi, 5000);
    EXPECT_DOUBLE_EQ(LengthBounds(12, 800, 800, 4500, 3000, 100, 100).hi, 4500);
    // In tenths of an inch (RMA IP-22 and IP-23) the diameter length is x 10.
    const double inches = 3 * 24 + kPi * 24;
    // Families 32 and 33 count lengths in tenths of an inch, so 3 x 24 + π x 24 = 147.4 in becomes
    // 1474 on the scale.
    EXPECT_DOUBLE_EQ(LengthBounds(32, 250, 250, 1400, 1000, 24, 20).hi, inches * 10);
    EXPECT_DOUBLE_EQ(LengthBounds(33, 80, 80, 200, 100, 24, 20).hi, inches * 10);
    EXPECT_DOUBLE_EQ(LengthBounds(31, 26, 26, 128, 100, 24, 20).hi, inches);  // 31: in inches, no x 10
    // The diameter upper bound is the larger of the two maxima, here 2500 against 630.
    EXPECT_DOUBLE_EQ(DiameterBounds(63, 50, 2500, 630).hi, 2500);
}

// ---------------------------------------------------------------------------
// Building length and diameter scales.

ScaleInput ListInput(std::string series, double current, int mode = 12, int orientation = kHorizontal) {
    // Builds a length input for family 12 in a list mode, 12 by default, from a series text and
    // the current nominal value.
    ScaleInput in;
    in.quantity = ScaleQuantity::Length;
    in.familyCode = 12;
    in.mode = mode;
    in.nominal = current;
    in.series = std::move(series);
    in.orientation = orientation;
    return in;
}

// The index is the 1-based position of the largest entry not above the current value, and 1 when
// the value lies below the first entry; list scales always have factor 1, a small change of 1 and
// a page of 10 entries.
TEST(BuildSliderScaleTest, TheListIndexIsTheLargestEntryNotAboveTheCurrentValue) {
    const std::string series = "|  200|  224|  250|  280|";
    struct Case {
        const char* what;
        double current;
        int index;
    };
    const Case cases[] = {
        {"0.1 below the second entry", 223.9, 1},
        {"on the second entry", 224, 2},
        {"between two entries", 240, 2},
        {"0.1 below the last entry", 279.9, 3},
        {"on the last entry", 280, 4},
        {"above the last entry", 400, 4},
        {"below the first entry", 100, 1},
        {"zero", 0, 1},
        {"within 10 significant digits of an entry", 224 - 1e-9, 2},
    };
    for (const Case& c : cases) {
        const SliderScale s = BuildSliderScale(ListInput(series, c.current));
        ASSERT_EQ(s.values, (std::vector<double>{200, 224, 250, 280})) << c.what;
        EXPECT_EQ(s.index, c.index) << c.what;
        EXPECT_EQ(s.settings.min, 1) << c.what;
        EXPECT_EQ(s.settings.max, 4) << c.what;
        EXPECT_EQ(s.settings.value, c.index) << c.what;
        EXPECT_EQ(s.settings.smallChange, 1);
        EXPECT_EQ(s.settings.largeChange, 10);
        EXPECT_DOUBLE_EQ(s.factor, 1.0);
        // ScaleValueAt on the scale's own position reads back the entry the index points at.
        EXPECT_EQ(ScaleValueAt(s, s.settings.value), s.values[static_cast<std::size_t>(c.index - 1)]) << c.what;
    }
}

TEST(BuildSliderScaleTest, AVerticalSliderNegatesEveryPosition) {
    // A vertical slider uses negated positions, -4 to -1 for four entries, so the largest value
    // sits at the top: 100, the third entry, is at -3.
    const SliderScale s = BuildSliderScale(ListInput("|   63|   80|  100|  125|", 100, 12, kVertical));
    EXPECT_EQ(s.settings.min, -4);
    EXPECT_EQ(s.settings.max, -1);
    EXPECT_EQ(s.settings.value, -3);
    EXPECT_EQ(ScaleValueAt(s, -3), 100.0);
    EXPECT_EQ(ScaleValueAt(s, -4), 125.0);  // the top of the slider is the largest value
}

TEST(BuildSliderScaleTest, ListScalesTakeTheWholeSeriesWhateverTheBounds) {
    ScaleInput in = ListInput("|  200|  224|  250|", 224, 11);
    // Bounds that exclude most entries do not shorten a list; the list scale does not compute its
    // own bounds.
    in.bounds = {230, 240};
    const SliderScale s = BuildSliderScale(in);
    EXPECT_EQ(s.values.size(), 3u);
    EXPECT_EQ(s.bounds.lo, 0.0);  // not computed for lists
}

TEST(BuildSliderScaleTest, RenardR10BetweenTheBoundsIncludesBothBounds) {
    ScaleInput in;
    in.quantity = ScaleQuantity::Diameter;
    in.familyCode = 12;
    in.mode = 22;
    in.nominal = 140;
    in.bounds = {63, 630};
    // Mode 22 is R10: its numbers are repeated over the decades and kept where they lie within 63
    // to 630, both ends included, 11 entries in all.
    const SliderScale s = BuildSliderScale(in);
    EXPECT_EQ(s.values, (std::vector<double>{63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630}));
    EXPECT_EQ(s.index, 4);  // 125, the largest entry not above 140
    EXPECT_EQ(s.kind, ScaleKind::Renard);
    EXPECT_EQ(s.settings.max, 11);
    EXPECT_EQ(s.settings.largeChange, 10);
    // The Renard check for index 2 sits at position 1 of its array.
    EXPECT_TRUE(s.checks.renard[1]);
}

TEST(BuildSliderScaleTest, RenardProductsAreRoundedBeforeTheBoundTest) {
    ScaleInput in = ListInput("", 112, 23);
    in.bounds = {112, 112};  // 1.12 x 100 is 112.00000000000001 unrounded
    // Each decade product is rounded before it is tested against the bounds, so 112 lies within
    // bounds of 112 to 112.
    SliderScale s = BuildSliderScale(in);
    EXPECT_EQ(s.values, std::vector<double>{112});
    EXPECT_EQ(s.index, 1);
    // Mode 23 is R20, scaled into the decade from 0.1, and both bounds are kept.
    in.bounds = {0.1, 0.2};  // the decade below 1: 1.12 x 0.1 = 0.112
    in.mode = 23;
    s = BuildSliderScale(in);
    EXPECT_EQ(s.values, (std::vector<double>{0.1, 0.112, 0.125, 0.14, 0.16, 0.18, 0.2}));
}

TEST(BuildSliderScaleTest, RenardEntriesSpanTheDecadesFromATenthToTenThousand) {
    // Mode 21 is R5, taken over six decades, 0.1 to 10000, with bounds that exclude nothing: 5 x 6
    // = 30 entries, the last 6.3 x 10000 = 63000.
    ScaleInput in = ListInput("", 0, 21);
    in.bounds = {0, 1e9};
    const SliderScale s = BuildSliderScale(in);
    ASSERT_EQ(s.values.size(), 30u);
    EXPECT_DOUBLE_EQ(s.values.front(), 0.1);
    EXPECT_DOUBLE_EQ(s.values.back(), 63000);
    EXPECT_TRUE(std::is_sorted(s.values.begin(), s.values.end()));
}

TEST(BuildSliderScaleTest, AnIntervalOfFiveMillimetresAroundADiameterOf126_3) {
    ScaleInput in;
    in.quantity = ScaleQuantity::Diameter;
    in.familyCode = 12;
    in.mode = 34;  // 5 mm
    in.nominal = 126.3;
    in.bounds = {50, 630};
    // Interval scales hold no value list; the factor is 1 / 5 = 0.2, the position round(126.3 x
    // 0.2) = 25, the limits 50 x 0.2 = 10 and 630 x 0.2 = 126, and position 25 reads 25 x 5 = 125.
    SliderScale s = BuildSliderScale(in);
    EXPECT_TRUE(s.values.empty());
    EXPECT_TRUE(s.HasPositions());
    EXPECT_DOUBLE_EQ(s.factor, 0.2);
    EXPECT_EQ(s.settings.value, 25);  // round(25.26)
    EXPECT_EQ(s.settings.min, 10);
    EXPECT_EQ(s.settings.max, 126);
    EXPECT_EQ(s.settings.largeChange, 2);
    EXPECT_EQ(ScaleValueAt(s, 25), 125.0);

    in.orientation = kVertical;
    // Vertically every position is negated, so the minimum and maximum swap places as -126 and -10
    // while position -25 still reads 125.
    s = BuildSliderScale(in);
    EXPECT_EQ(s.settings.value, -25);
    EXPECT_EQ(s.settings.min, -126);
    EXPECT_EQ(s.settings.max, -10);
    EXPECT_EQ(ScaleValueAt(s, -25), 125.0);
}

TEST(BuildSliderScaleTest, IntervalValuesCarryNoBinaryNoise) {
    struct Case {
        ScaleQuantity quantity;
        int family;
        int mode;
        int position;
        double value;
    };
    // Exact equality shows position times step equals the decimal value: 1263 x 0.1 = 126.3, 450 x
    // 0.01 = 4.5, 180 x 0.025 = 4.5, 200 x 2.5 = 500, 603 x 0.1 = 60.3 and 97 x 2.5 = 242.5.
    const Case cases[] = {
        {ScaleQuantity::Diameter, 12, 31, 1263, 126.3},
        {ScaleQuantity::Diameter, 31, 31, 450, 4.5},
        {ScaleQuantity::Diameter, 31, 32, 180, 4.5},
        {ScaleQuantity::Length, 32, 32, 200, 500},
        {ScaleQuantity::Length, 31, 31, 603, 60.3},
        {ScaleQuantity::Length, 31, 34, 97, 242.5},
    };
    for (const Case& c : cases) {
        ScaleInput in;
        in.quantity = c.quantity;
        in.familyCode = c.family;
        in.mode = c.mode;
        in.bounds = {0, 10000};
        EXPECT_EQ(ScaleValueAt(BuildSliderScale(in), c.position), c.value)
            << "family " << c.family << " mode " << c.mode << " position " << c.position;
    }
}

TEST(BuildSliderScaleTest, ScalesWithoutEntries) {
    struct Case {
        const char* what;
        ScaleInput input;
    };
    ScaleInput renardOutside = ListInput("", 500, 21);
    renardOutside.bounds = {1.7, 2.4};  // R5 has 1.6 and 2.5 on either side
    // An empty series, a series text with no numbers, and a Renard range that lies wholly between
    // two entries all leave the scale with no entries.
    const Case cases[] = {
        {"no series", ListInput("", 500, 12)},
        {"a series text of two characters", ListInput("||", 500, 12)},
        {"a Renard series wholly outside the bounds", renardOutside},
    };
    for (const Case& c : cases) {
        const SliderScale s = BuildSliderScale(c.input);
        EXPECT_TRUE(s.values.empty()) << c.what;
        EXPECT_FALSE(s.HasPositions()) << c.what;
        // Without positions ScaleValueAt gives no value for any position, 0 included.
        EXPECT_FALSE(ScaleValueAt(s, 0).has_value()) << c.what;
        EXPECT_FALSE(ScaleValueAt(s, 1).has_value()) << c.what;
    }
}

TEST(BuildSliderScaleTest, AnInvalidModeBuildsTheCommercialListAndSaysSo) {
    // Mode 0 is built as mode 12, and the result reports the corrected mode, the list kind and the
    // list check at index 2 minus one.
    const SliderScale s = BuildSliderScale(ListInput("|  200|  224|", 224, 0));
    EXPECT_EQ(s.mode, 12);
    EXPECT_EQ(s.kind, ScaleKind::List);
    EXPECT_TRUE(s.checks.list[1]);
    EXPECT_FALSE(s.checks.list[0]);
}

TEST(SeriesValuesTest, ReadsTheNumbersOfASeriesText) {
    // Fields lie between vertical bars, may be padded with spaces and may carry trailing zeros; a
    // text with no fields gives an empty list.
    EXPECT_EQ(SeriesValues("|   20| 22.4|   25|"), (std::vector<double>{20, 22.4, 25}));
    EXPECT_EQ(SeriesValues("| 2.50|100.0|"), (std::vector<double>{2.5, 100}));
    EXPECT_TRUE(SeriesValues("").empty());
    EXPECT_TRUE(SeriesValues("||").empty());
    EXPECT_EQ(SeriesValues("|5|"), std::vector<double>{5});
}

// ---------------------------------------------------------------------------
// The inputs of the current drive.

TEST(ScaleInputForTest, ListModesReadTheSeriesOfTheirTable) {
    DriveRecord r = FamilyRecord(1, 2, 3);  // ISO 4184 narrow, SPA
    r.NominalBeltLength = 1250;
    r.LengthScaleMode = 11;
    // ScaleInputFor takes the family code and nominal from the record, and list mode 11 reads the
    // standard belt lengths.
    ScaleInput in = ScaleInputFor(r, SliderId::Length, kHorizontal);
    EXPECT_EQ(in.series, std::string(StandardBeltLengths(r)));
    EXPECT_EQ(SeriesValues(in.series).front(), 800);
    EXPECT_EQ(in.nominal, 1250);
    EXPECT_EQ(in.familyCode, 12);

    // Mode 0 is corrected before the series is chosen, so a new item reads the commercial series
    // of mode 12.
    r.LengthScaleMode = 0;  // a new item reads the commercial series
    in = ScaleInputFor(r, SliderId::Length, kHorizontal);
    EXPECT_EQ(in.series, std::string(CommercialBeltLengths(r)));
    EXPECT_FALSE(in.series.empty());

    r.DriverDiameterScaleMode = 11;
    in = ScaleInputFor(r, SliderId::DriverDiameter, kVertical);
    // The diameter sliders read the pulley diameter series of the same list mode and mark the
    // quantity as diameter.
    EXPECT_EQ(in.series, std::string(StandardPulleyDiameters(r)));
    EXPECT_EQ(in.quantity, ScaleQuantity::Diameter);
    r.DrivenDiameterScaleMode = 12;
    in = ScaleInputFor(r, SliderId::DrivenDiameter, kVertical);
    EXPECT_EQ(in.series, std::string(CommercialPulleyDiameters(r)));
}

TEST(ScaleInputForTest, AFlatPulleyTakesTheGeneralDiameterSeriesAndLimits) {
    DriveRecord r = FamilyRecord(1, 2, 3);
    r.DriverPulleyFlat = true;
    r.DriverDiameterScaleMode = 12;
    // A flat pulley uses the general pulley diameter series instead of the family's own.
    ScaleInput in = ScaleInputFor(r, SliderId::DriverDiameter, kVertical);
    EXPECT_TRUE(in.flat);
    EXPECT_EQ(in.series, std::string(PulleyDiameterSeries(r)));
    EXPECT_EQ(SeriesValues(in.series).front(), 63);
    EXPECT_EQ(SeriesValues(in.series).back(), 630);

    r.DriverDiameterScaleMode = 33;  // 1 mm: bounds from the limits 63..2500 and the series 63..630
    in = ScaleInputFor(r, SliderId::DriverDiameter, kVertical);
    EXPECT_DOUBLE_EQ(in.bounds.lo, 63);
    EXPECT_DOUBLE_EQ(in.bounds.hi, 2500);

    DriveRecord rma = FamilyRecord(3, 2, 3);
    rma.DrivenPulleyFlat = true;
    rma.DrivenDiameterScaleMode = 21;
    in = ScaleInputFor(rma, SliderId::DrivenDiameter, kVertical);
    EXPECT_DOUBLE_EQ(in.bounds.lo, 2.5);
    EXPECT_DOUBLE_EQ(in.bounds.hi, 100);
    // The grooved driver of the same drive keeps the family's own bounds.
    rma.DriverDiameterScaleMode = 21;
    in = ScaleInputFor(rma, SliderId::DriverDiameter, kVertical);
    // The grooved pulley's bounds are DiameterBounds computed from the family's own minima and
    // maxima.
    EXPECT_DOUBLE_EQ(in.bounds.lo, DiameterBounds(MinStandardPulleyDiameter(rma), MinCommercialPulleyDiameter(rma),
                                                  MaxStandardPulleyDiameter(rma), MaxCommercialPulleyDiameter(rma))
                                       .lo);
}

TEST(ScaleInputForTest, DinWrappedBeltsHaveNoStandardLengthsSoTheBoundStartsAtTheCommercialOne) {
    DriveRecord r = FamilyRecord(2, 1, 3);  // DIN 2215, A
    r.LengthScaleMode = 33;
    // This family has no standard lengths, so its standard minimum is 0.
    ASSERT_EQ(MinStandardBeltLength(r), 0.0);
    const ScaleInput in = ScaleInputFor(r, SliderId::Length, kHorizontal);
    // Because the standard minimum is 0, the lower bound falls back to the commercial minimum;
    // interval mode 33 needs no series text.
    EXPECT_DOUBLE_EQ(in.bounds.lo, MinCommercialBeltLength(r));
    EXPECT_GT(in.bounds.lo, 0.0);
    EXPECT_GE(in.bounds.hi, MaxCommercialBeltLength(r));
    EXPECT_TRUE(in.series.empty());
}

// ---------------------------------------------------------------------------
// Profile and angle scales.

TEST(ProfileScaleTest, OnePositionPerProfileOfTheRange) {
    struct Case {
        const char* range;
        int index;
        int min, max, value;
    };
    // The range text gives the first and last profile as digits, and the index is clamped into
    // them: 7 becomes 5 and 1 becomes 3 for "35". An empty text or one with a non-digit gives a
    // single position at the index.
    const Case cases[] = {
        {"25", 3, 2, 5, 3}, {"35", 7, 3, 5, 5}, {"35", 1, 3, 5, 3}, {"17", 7, 1, 7, 7},
        {"44", 4, 4, 4, 4}, {"", 3, 3, 3, 3},   {"x5", 4, 4, 4, 4},
    };
    for (const Case& c : cases) {
        const SliderSettings s = ProfileSliderSettings(c.range, c.index);
        EXPECT_EQ(s.min, c.min) << c.range;
        EXPECT_EQ(s.max, c.max) << c.range;
        EXPECT_EQ(s.value, c.value) << c.range;
        EXPECT_EQ(s.smallChange, 1);
        EXPECT_EQ(s.largeChange, 1);
    }
}

TEST(AngleScaleTest, TheTableOfAngleModes) {
    struct Case {
        int mode;
        double factor;
        int max;
        int largeChange;
        int positionOf180;
    };
    // The factor is 1 / step; position 1 is 0 degrees, so the maximum is 360 x factor + 1 and 180
    // degrees lies at 180 x factor + 1, for example 36001 and 18001 for 0.01-degree steps and 25
    // and 13 for 15-degree steps.
    const Case cases[] = {
        {31, 100, 36001, 1000, 18001}, {32, 10, 3601, 100, 1801}, {33, 1, 361, 10, 181},
        {34, 0.2, 73, 2, 37},          {35, 1.0 / 15, 25, 1, 13},
    };
    for (const Case& c : cases) {
        const AngleScale a = BuildAngleScale(c.mode, 180);
        EXPECT_EQ(a.mode, c.mode);
        EXPECT_DOUBLE_EQ(a.factor, c.factor) << "mode " << c.mode;
        EXPECT_EQ(a.settings.min, 1);
        EXPECT_EQ(a.settings.max, c.max) << "mode " << c.mode;
        EXPECT_EQ(a.settings.value, c.positionOf180) << "mode " << c.mode;
        EXPECT_EQ(a.settings.smallChange, 1);
        EXPECT_EQ(a.settings.largeChange, c.largeChange) << "mode " << c.mode;
        // StandardAnglePosition gives the position of 180 degrees from the factor alone.
        EXPECT_EQ(StandardAnglePosition(a.factor), c.positionOf180) << "mode " << c.mode;
        EXPECT_EQ(AngleAtPosition(a, c.positionOf180), 180.0) << "mode " << c.mode;
        EXPECT_EQ(AngleAtPosition(a, 1), 0.0);
        EXPECT_EQ(AngleAtPosition(a, c.max), 360.0) << "mode " << c.mode;
        // The angle menu's interval checks are indexed by mode - 31.
        EXPECT_TRUE(a.intervalChecks[static_cast<std::size_t>(c.mode - 31)]);
    }
}

TEST(AngleScaleTest, FifteenDegreeStepsGiveTwentyFivePositions) {
    const AngleScale a = BuildAngleScale(35, 97);
    EXPECT_EQ(a.settings.max, 25);
    EXPECT_EQ(a.settings.value, 7);  // round(97 / 15 + 1) = round(7.47)
    // Position 7 reads back as 90, so an angle of 97 is shown at the nearest 15-degree mark.
    EXPECT_EQ(AngleAtPosition(a, 7), 90.0);
    EXPECT_EQ(AngleAtPosition(a, 13), 180.0);
    EXPECT_EQ(AngleAtPosition(a, 25), 360.0);
}

TEST(AngleScaleTest, AnInvalidModeIsTheOneDegreeStep) {
    for (int mode : {0, 12, 22, 36}) {
        // Every non-interval mode becomes mode 33: 361 positions, with 45.4 degrees at round(45.4
        // + 1) = 46.
        const AngleScale a = BuildAngleScale(mode, 45.4);
        EXPECT_EQ(a.mode, 33);
        EXPECT_EQ(a.settings.max, 361);
        EXPECT_EQ(a.settings.value, 46);
        EXPECT_TRUE(a.intervalChecks[2]);
    }
}

// ---------------------------------------------------------------------------
// Keys: the value a key gives, on the positions of each orientation.

TEST(SliderKeysTest, UpRightAndPageUpGiveALargerValueAndHomeTheSmallest) {
    struct Scale {
        const char* what;
        SliderScale scale;
    };
    // Horizontal and vertical versions of one list and one interval scale show that keys act on
    // values, whichever sign the positions have.
    ScaleInput interval;
    interval.quantity = ScaleQuantity::Diameter;
    interval.familyCode = 12;
    interval.mode = 33;
    interval.nominal = 200;
    interval.bounds = {50, 630};
    ScaleInput verticalInterval = interval;
    verticalInterval.orientation = kVertical;
    const std::string series = "|  100|  112|  125|  140|  160|  180|  200|  224|  250|  280|  315|  355|  400|";
    const Scale scales[] = {
        {"horizontal list", BuildSliderScale(ListInput(series, 200))},
        {"vertical list", BuildSliderScale(ListInput(series, 200, 12, kVertical))},
        {"horizontal interval", BuildSliderScale(interval)},
        {"vertical interval", BuildSliderScale(verticalInterval)},
    };
    for (const Scale& s : scales) {
        const SliderSettings& at = s.scale.settings;
        const int orientation = s.scale.orientation;
        const double now = *ScaleValueAt(s.scale, at.value);
        // Maps the position a key gives back through ScaleValueAt, so the checks compare values,
        // not signed positions.
        auto after = [&](int key) { return *ScaleValueAt(s.scale, PositionAfterKey(key, orientation, at)); };
        EXPECT_GT(after(core::kKeyUp), now) << s.what;
        EXPECT_GT(after(core::kKeyRight), now) << s.what;
        EXPECT_GT(after(core::kKeyPageUp), now) << s.what;
        EXPECT_LT(after(core::kKeyDown), now) << s.what;
        EXPECT_LT(after(core::kKeyLeft), now) << s.what;
        EXPECT_LT(after(core::kKeyPageDown), now) << s.what;
        // Home and End reach the bounds 50 and 630 on an interval scale, and the first and last
        // entries, 100 and 400, on a list.
        const double smallest = s.scale.kind == ScaleKind::Interval ? 50 : 100;
        const double largest = s.scale.kind == ScaleKind::Interval ? 630 : 400;
        EXPECT_EQ(after(core::kKeyHome), smallest) << s.what;
        EXPECT_EQ(after(core::kKeyEnd), largest) << s.what;
        // A key that is not a navigation key leaves the position unchanged.
        EXPECT_EQ(PositionAfterKey('A', orientation, at), at.value) << s.what;
    }
}

TEST(SliderKeysTest, APageIsTenEntriesOfAListAndStopsAtTheEnds) {
    // Twelve entries of 1 to 12, with the current value 3 at index 3.
    const SliderScale s = BuildSliderScale(ListInput("|    1|    2|    3|    4|    5|    6|    7|    8|    9|   10|   11|   12|", 3));
    EXPECT_EQ(*ScaleValueAt(s, PositionAfterKey(core::kKeyPageUp, kHorizontal, s.settings)), 12.0);  // 3 + 10 → 12 (the end)
    SliderSettings at = s.settings;
    at.value = 1;
    // From index 1 a page goes ten entries forward, to 11, and Page Down stops at the first entry.
    EXPECT_EQ(*ScaleValueAt(s, PositionAfterKey(core::kKeyPageUp, kHorizontal, at)), 11.0);
    EXPECT_EQ(*ScaleValueAt(s, PositionAfterKey(core::kKeyPageDown, kHorizontal, at)), 1.0);
}

}  // namespace
}  // namespace torqa::selector
