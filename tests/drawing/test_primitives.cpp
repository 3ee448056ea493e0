// The drawing primitives on the recording surface: shade factors and colours,
// the rings of shaded discs and boxes, arrowheads, quads and centre marks.
#include "DrawingTest.h"

#include "drawing/ImageSurface.h"
#include "numeric/Numeric.h"

#include <cmath>
#include <functional>

namespace torqa::drawing::testing {
namespace {

using core::AppSettings;
constexpr double kPi = torqa::kPi;
constexpr double kDegree = kPi / 180;

class PrimitivesTest : public DrawingTest {
protected:
    RecordingSurface surface{200, 200};
};

TEST_F(PrimitivesTest, ShadeFactors) {
    struct Row {
        const char* name;
        Colour colour;
        double factor;
    };
    const Row rows[] = {
        {"white", RGBColour(255, 255, 255), 1},
        {"pure red", RGBColour(255, 0, 0), 1},
        {"grey 128 is capped", RGBColour(128, 128, 128), 1.5},
        {"darkest channel 85 gives exactly 1.5", RGBColour(85, 200, 200), 1.5},
        {"darkest channel 40", RGBColour(40, 200, 200), 255.0 / 215.0},
        {"darkest channel in blue", RGBColour(200, 200, 20), 255.0 / 235.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ComputeShadeFactor(row.colour);
        EXPECT_DOUBLE_EQ(Shade().ShadeFactor, row.factor);
        EXPECT_EQ(Shade().ShadeRed, RedOf(row.colour));
        EXPECT_EQ(Shade().ShadeGreen, GreenOf(row.colour));
        EXPECT_EQ(Shade().ShadeBlue, BlueOf(row.colour));
    }
}

TEST_F(PrimitivesTest, ShadeColours) {
    struct Row {
        const char* name;
        bool light;
        Colour colour;
        Colour shaded;
    };
    const Row rows[] = {
        {"lighting off: unchanged", false, RGBColour(128, 128, 128), RGBColour(128, 128, 128)},
        {"white unchanged", true, RGBColour(255, 255, 255), RGBColour(255, 255, 255)},
        {"pure red unchanged", true, RGBColour(255, 0, 0), RGBColour(255, 0, 0)},
        {"grey 128 becomes 96", true, RGBColour(128, 128, 128), RGBColour(96, 96, 96)},
        // Factor capped at 1.5, multiplier 1.25: 211.25, 167.5 (to even 168), 148.75
        {"belt fill", true, RGBColour(220, 185, 170), RGBColour(211, 168, 149)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppSettings().CadLuz = row.light;
        Shade() = ShadeState{7, 7, 7, 1.25, 0.5};
        EXPECT_EQ(ShadeColour(row.colour), row.shaded);
        if (!row.light) {
            EXPECT_EQ(Shade().ShadeRed, 7);  // untouched
            EXPECT_EQ(Shade().ShadeFactor, 1.25);
        } else {
            EXPECT_EQ(Shade().ShadeRed + 256 * Shade().ShadeGreen + 65536 * Shade().ShadeBlue, row.shaded);
        }
    }
}

TEST_F(PrimitivesTest, ShadedDiscWithNothingBetweenItsRadiiDrawsNothing) {
    for (double inner : {10.0, 12.0}) {
        surface.Clear();
        DrawShadedDisc(surface, 50, 50, 10, inner, 1, 2);
        EXPECT_TRUE(surface.calls.empty());
        EXPECT_EQ(surface.refused, 0);
    }
}

TEST_F(PrimitivesTest, ShadedDiscWithoutLightingIsOneFilledCircleAndTheBorder) {
    AppSettings().CadLuz = false;
    surface.SetDrawStyle(kPenDot);
    surface.SetFillStyle(kFillTransparent);
    surface.SetFillColor(123);
    const Colour fill = RGBColour(250, 220, 235), border = RGBColour(140, 20, 80);
    DrawShadedDisc(surface, 50, 60, 30, 5, border, fill);
    ASSERT_EQ(surface.calls.size(), 2u);
    const SurfaceCall& ring = surface.calls[0];
    EXPECT_EQ(ring.kind, CallKind::Circle);
    EXPECT_EQ(ring.args, (std::vector<double>{50, 60, 30}));
    EXPECT_EQ(ring.colour, fill);
    EXPECT_EQ(ring.fillColor, fill);
    EXPECT_EQ(ring.fillStyle, kFillSolid);
    EXPECT_EQ(ring.drawStyle, kPenSolid);
    const SurfaceCall& rim = surface.calls[1];
    EXPECT_EQ(rim.args, (std::vector<double>{50, 60, 30}));
    EXPECT_EQ(rim.colour, border);
    EXPECT_EQ(rim.fillStyle, kFillTransparent);
    // The surface's pen, fill style and fill colour are put back.
    EXPECT_EQ(surface.DrawStyle(), kPenDot);
    EXPECT_EQ(surface.FillStyle(), kFillTransparent);
    EXPECT_EQ(surface.FillColor(), 123);
}

TEST_F(PrimitivesTest, ShadedDiscRingsRunFromTheDarkenedRimToWhite) {
    // Radius difference 11.5: N = 12, so 13 circles are tried; the last has
    // radius -0.5 and is refused by the surface.
    const Colour fill = RGBColour(128, 200, 240);  // factor 255/127 capped to 1.5
    DrawShadedDisc(surface, 100, 100, 11.5, 0, 0, fill);
    const auto circles = surface.Of(CallKind::Circle);
    ASSERT_EQ(circles.size(), 13u);  // 12 rings and the border
    EXPECT_EQ(surface.refused, 1);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(circles[i].args[2], 11.5 - i);
        const double t = 1 - i / 11.5;
        auto channel = [t](int c) {
            return std::min(255, int(torqa::RoundHalfEven(255 - t * (255 - c) * 1.5)));
        };
        EXPECT_EQ(circles[i].fillColor, RGBColour(channel(128), channel(200), channel(240)));
        EXPECT_EQ(circles[i].colour, circles[i].fillColor);
    }
    // The first ring: 255 - 1.5 x (255 - c).
    EXPECT_EQ(circles[0].fillColor, RGBColour(64, 172, 232));  // 232.5 to even
    EXPECT_EQ(circles[12].colour, 0);
    EXPECT_EQ(circles[12].fillStyle, kFillTransparent);
    // The last ring tried had a fraction below 0: its channels count as 255.
    EXPECT_LT(Shade().ShadeFraction, 0);
    EXPECT_EQ(Shade().ShadeRed, 255);
    EXPECT_EQ(Shade().ShadeBlue, 255);
}

TEST_F(PrimitivesTest, AHugeShadedDiscPaintsOnlyTheRingsThatCanShow) {
    // Radius 10^6 on a 200 x 200 surface: a few hundred calls at most, not a million.
    DrawShadedDisc(surface, 100, 100, 1.0e6, 0, 0, RGBColour(200, 100, 50));
    EXPECT_LT(surface.calls.size(), 400u);
    // The innermost rings, which do show, are painted, down to white.
    const auto circles = surface.Of(CallKind::Circle);
    ASSERT_GE(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[circles.size() - 2].args[2], 0);
    EXPECT_EQ(circles[circles.size() - 2].fillColor, RGBColour(255, 255, 255));
    // The first ring painted already covers the whole surface.
    EXPECT_GE(circles[0].args[2], std::hypot(100.0, 100.0));

    // Far off the surface: nothing but the border is tried.
    surface.Clear();
    DrawShadedDisc(surface, 5.0e6, 100, 1.0e6, 0, 0, RGBColour(200, 100, 50));
    EXPECT_LE(surface.calls.size(), 3u);
    // A centre off to one side with the rim crossing the surface.
    surface.Clear();
    DrawShadedDisc(surface, -1.0e6 + 100, 100, 1.0e6, 0, 0, RGBColour(200, 100, 50));
    EXPECT_LT(surface.calls.size(), 400u);
    EXPECT_GE(surface.calls.size(), 2u);
}

TEST_F(PrimitivesTest, ShadedBoxOutOfOrderDrawsNothingAndChangesNothing) {
    surface.SetDrawStyle(kPenDot);
    DrawShadedBox(surface, 10, 10, 5, 20, 1, 2);
    DrawShadedBox(surface, 10, 20, 15, 10, 1, 2);
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_EQ(surface.DrawStyle(), kPenDot);
    // A box of no size has no long side: nothing either.
    DrawShadedBox(surface, 10, 10, 10, 10, 1, 2);
    EXPECT_TRUE(surface.calls.empty());
}

TEST_F(PrimitivesTest, ShadedBoxNestsAlongTheLongSide) {
    // 20 wide, 10 high: L = 20, S = 10, A = 0.5, N = 10.
    const Colour fill = RGBColour(224, 224, 224), border = RGBColour(96, 96, 96);
    surface.SetFillColor(77);
    DrawShadedBox(surface, 10, 40, 30, 50, border, fill);
    const auto boxes = surface.Of(CallKind::Box);
    ASSERT_EQ(boxes.size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i].args, (std::vector<double>{10.0 + i, 40 + i * 0.5, 30.0 - i, 50 - i * 0.5}));
        EXPECT_EQ(boxes[i].drawStyle, i == 0 ? kPenSolid : kPenInvisible);
        EXPECT_EQ(boxes[i].colour, border);
        EXPECT_EQ(boxes[i].fillStyle, kFillSolid);
    }
    // Factor 1.5 (darkest channel 224): the rim box 255 - 1.5 x 31 = 208.5 -> 208, the middle white.
    EXPECT_EQ(boxes[0].fillColor, RGBColour(208, 208, 208));
    EXPECT_EQ(boxes[10].fillColor, RGBColour(255, 255, 255));
    EXPECT_EQ(surface.FillColor(), 77);

    // A tall box nests along y; a square box equally on both axes.
    surface.Clear();
    DrawShadedBox(surface, 0, 0, 4, 8, border, fill);
    auto tall = surface.Of(CallKind::Box);
    ASSERT_EQ(tall.size(), 5u);
    EXPECT_EQ(tall[2].args, (std::vector<double>{1, 2, 3, 6}));
    surface.Clear();
    DrawShadedBox(surface, 0, 0, 6, 6, border, fill);
    auto square = surface.Of(CallKind::Box);
    ASSERT_EQ(square.size(), 4u);
    EXPECT_EQ(square[3].args, (std::vector<double>{3, 3, 3, 3}));
}

TEST_F(PrimitivesTest, ShadedBoxWithoutLightingIsOneBorderedBox) {
    AppSettings().CadLuz = false;
    const Colour fill = RGBColour(224, 224, 224);
    DrawShadedBox(surface, 10, 40, 30, 50, 5, fill);
    ASSERT_EQ(surface.calls.size(), 1u);
    EXPECT_EQ(surface.calls[0].fillColor, fill);
    EXPECT_EQ(surface.calls[0].drawStyle, kPenSolid);
}

TEST_F(PrimitivesTest, AHugeShadedBoxStaysBounded) {
    DrawShadedBox(surface, -1.0e6, -1.0e6, 1.0e6, 1.0e6, 0, RGBColour(224, 224, 224));
    EXPECT_LT(surface.calls.size(), 400u);
    const auto boxes = surface.Of(CallKind::Box);
    ASSERT_FALSE(boxes.empty());
    EXPECT_LE(boxes.front().args[0], -2);       // the first box painted still covers the surface
    EXPECT_EQ(boxes.back().fillColor, kMaxColour);  // and the middle is reached
}

// Shaded discs and boxes of any finite size end after at most a few calls per
// pixel of the surface, whatever their own number of rings: ring numbers above
// 2^53 (where adding one no longer changes a double), radii whose squares
// overflow, a box far longer than the surface whose short side creeps across it.
TEST_F(PrimitivesTest, ShadedFiguresOfAnySizeEndPromptly) {
    const Colour fill = RGBColour(200, 100, 50);
    struct Row {
        const char* name;
        std::function<void()> draw;
    };
    const Row rows[] = {
        {"disc of radius 1e16 about the middle", [&] { DrawShadedDisc(surface, 100, 100, 1e16, 0, 0, fill); }},
        {"disc of radius 3e9 about the middle", [&] { DrawShadedDisc(surface, 100, 100, 3e9, 0, 0, fill); }},
        {"disc of radius 1e300 about the middle", [&] { DrawShadedDisc(surface, 100, 100, 1e300, 0, 0, fill); }},
        {"disc whose radius difference overflows", [&] { DrawShadedDisc(surface, 100, 100, 1.79e308, -1.79e308, 0, fill); }},
        {"disc of 1e300 whose rim crosses the surface",
         [&] { DrawShadedDisc(surface, 1e300 + 100, 100, 1e300, 0, 0, fill); }},
        {"disc of 1e16 from far left", [&] { DrawShadedDisc(surface, -1e16, 100, 1e16 + 100, 0, 0, fill); }},
        {"box 2e16 long and 10 high across the middle", [&] { DrawShadedBox(surface, -1e16, 95, 1e16, 105, 0, fill); }},
        {"box 10 wide and 2e16 high across the middle", [&] { DrawShadedBox(surface, 95, -1e16, 105, 1e16, 0, fill); }},
        {"box of 1e300", [&] { DrawShadedBox(surface, -1e300, -1e300, 1e300, 1e300, 0, fill); }},
        {"box 2e16 by 2e15 about the middle", [&] { DrawShadedBox(surface, -1e16, -1e15, 1e16, 1e15, 0, fill); }},
        {"box 2e16 long above the surface", [&] { DrawShadedBox(surface, -1e16, -50, 1e16, -10, 0, fill); }},
    };
    for (bool light : {true, false}) {
        AppSettings().CadLuz = light;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(light);
            surface.Clear();
            row.draw();
            EXPECT_LT(surface.calls.size(), 4u * (200 + 200) + 64);
            // The surface's state is put back.
            EXPECT_EQ(surface.DrawStyle(), kPenSolid);
            EXPECT_EQ(surface.FillStyle(), kFillTransparent);
        }
    }
}

// A box far longer than the surface whose short side crosses it: the rows it
// covers are painted, graded towards the middle row, which ends white.
TEST_F(PrimitivesTest, AHugeThinBoxGradesItsRowsToWhite) {
    ImageSurface image(200, 200);
    image.Cls();
    const Colour fill = RGBColour(200, 100, 50);
    DrawShadedBox(image, -1e16, 90, 1e16, 110, 0, fill);
    auto red = [&](int y) { return QColor(image.Image().pixel(100, y)).red(); };
    EXPECT_EQ(red(80), 255);   // above the box
    EXPECT_EQ(red(120), 255);  // below it
    EXPECT_EQ(image.Image().pixel(100, 100) & 0xFFFFFF, QColor(255, 255, 255).rgb() & 0xFFFFFF);
    EXPECT_LT(red(91), red(95));
    EXPECT_LT(red(95), red(99));
    EXPECT_LT(red(109), red(105));
    EXPECT_EQ(image.Image().pixel(0, 95), image.Image().pixel(199, 95));
}

TEST_F(PrimitivesTest, ArrowHeads) {
    struct Row {
        const char* name;
        double direction;
        double start;
        double end;
    };
    const Row rows[] = {
        {"pointing right", 0, 165 * kDegree, 195 * kDegree},
        {"pointing left (-pi)", -kPi, 345 * kDegree, 15 * kDegree},
        {"pointing up", kPi / 2, 255 * kDegree, 285 * kDegree},
        {"pointing down (3 pi / 2)", 3 * kPi / 2, 75 * kDegree, 105 * kDegree},
        {"pointing left (pi)", kPi, 345 * kDegree, 15 * kDegree},
    };
    ArrowSize() = 9;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        surface.Clear();
        DrawArrowHead(surface, 40, 50, 321, row.direction);
        ASSERT_EQ(surface.calls.size(), 1u);
        const SurfaceCall& pie = surface.calls[0];
        EXPECT_EQ(pie.kind, CallKind::Pie);
        EXPECT_EQ(pie.colour, 321);
        EXPECT_DOUBLE_EQ(pie.args[0], 40);
        EXPECT_DOUBLE_EQ(pie.args[1], 50);
        EXPECT_DOUBLE_EQ(pie.args[2], 9);
        EXPECT_NEAR(pie.args[3], row.start, 1e-9);
        EXPECT_NEAR(pie.args[4], row.end, 1e-9);
        EXPECT_GT(pie.args[3], 0);
        EXPECT_GT(pie.args[4], 0);
    }
}

TEST_F(PrimitivesTest, AnglesAreBroughtIntoTheOpenTurn) {
    EXPECT_DOUBLE_EQ(NormaliseAngle(0), torqa::kTwoPi);
    EXPECT_DOUBLE_EQ(NormaliseAngle(torqa::kTwoPi), torqa::kTwoPi);
    EXPECT_NEAR(NormaliseAngle(-kPi / 2), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(NormaliseAngle(5 * kPi), kPi, 1e-9);
    EXPECT_GT(NormaliseAngle(1e300), 0);  // no endless loop for an absurd angle
}

TEST_F(PrimitivesTest, FillQuadRoundsItsPointsAndFillsItsRegionSlot) {
    surface.SetForeColor(444);
    FillQuad(surface, 2.5, 3.5, 10, 3.5, 10, 12, 2.5, 12, 555, nullptr);
    ASSERT_EQ(surface.calls.size(), 1u);
    EXPECT_EQ(surface.calls[0].points, QPolygon({QPoint(2, 4), QPoint(10, 4), QPoint(10, 12), QPoint(2, 12)}));
    EXPECT_EQ(surface.calls[0].foreColor, 555);
    EXPECT_EQ(surface.ForeColor(), 444);

    QRegion slot(QRect(100, 100, 5, 5));
    FillQuad(surface, 0, 0, 10, 0, 10, 10, 0, 10, 555, &slot);
    EXPECT_FALSE(slot.contains(QPoint(101, 101)));  // the old region is gone
    EXPECT_TRUE(slot.contains(QPoint(5, 5)));
    EXPECT_FALSE(slot.contains(QPoint(15, 5)));
    // A quad that cannot be drawn leaves an empty region, never the old one.
    FillQuad(surface, std::nan(""), 0, 10, 0, 10, 10, 0, 10, 555, &slot);
    EXPECT_TRUE(slot.isEmpty());
}

TEST_F(PrimitivesTest, CentreMarkIsTwoSegmentsOfSevenPixels) {
    DrawCentreMark(surface, 10, 20, 99);
    const auto lines = surface.Of(CallKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].args, (std::vector<double>{10, 17, 10, 24}));
    EXPECT_EQ(lines[1].args, (std::vector<double>{7, 20, 14, 20}));
    EXPECT_EQ(lines[0].colour, 99);
    EXPECT_EQ(lines[1].colour, 99);
}

}  // namespace
}  // namespace torqa::drawing::testing
