// The image surface: pixels of the primitives, lines without their end point,
// draw mode 9 as AND, refused figures, and the measuring label.
#include "DrawingTest.h"

#include "drawing/ImageSurface.h"
#include "numeric/Numeric.h"

#include <cmath>
#include <functional>

namespace torqa::drawing::testing {
namespace {

class ImageSurfaceTest : public DrawingTest {
protected:
    ImageSurface surface{40, 30};
    QRgb At(int x, int y) const { return surface.Image().pixel(x, y) & 0xFFFFFF; }
    static QRgb Rgb(int r, int g, int b) { return QColor(r, g, b).rgb() & 0xFFFFFF; }
    static QRgb Of(Colour c) { return ToQColor(c).rgb() & 0xFFFFFF; }
};

TEST_F(ImageSurfaceTest, CentreMarkLightsThreePixelsOnEachSide) {
    surface.Cls();
    DrawCentreMark(surface, 10, 10, RGBColour(255, 0, 0));
    const QRgb red = Rgb(255, 0, 0), white = Rgb(255, 255, 255);
    for (int k = 7; k <= 13; ++k) {
        EXPECT_EQ(At(10, k), red) << "vertical " << k;
        EXPECT_EQ(At(k, 10), red) << "horizontal " << k;
    }
    EXPECT_EQ(At(10, 6), white);
    EXPECT_EQ(At(10, 14), white);
    EXPECT_EQ(At(6, 10), white);
    EXPECT_EQ(At(14, 10), white);
    EXPECT_EQ(At(11, 11), white);
}

TEST_F(ImageSurfaceTest, LinesLeaveOutTheirEndPoint) {
    surface.Cls();
    struct Row {
        const char* name;
        int x1, y1, x2, y2;
        QPoint last;  // the last pixel drawn
        QPoint end;   // the end point, left out
    };
    const Row rows[] = {
        {"to the right", 2, 5, 8, 5, {7, 5}, {8, 5}},
        {"to the left", 30, 8, 24, 8, {25, 8}, {24, 8}},
        {"down", 3, 10, 3, 20, {3, 19}, {3, 20}},
        {"up", 35, 25, 35, 15, {35, 16}, {35, 15}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        surface.Line(row.x1, row.y1, row.x2, row.y2, RGBColour(0, 0, 255));
        EXPECT_EQ(At(row.x1, row.y1), Rgb(0, 0, 255));
        EXPECT_EQ(At(row.last.x(), row.last.y()), Rgb(0, 0, 255));
        EXPECT_EQ(At(row.end.x(), row.end.y()), Rgb(255, 255, 255));
    }
    // The current point moves to the end point.
    EXPECT_EQ(surface.CurrentX(), 35);
    EXPECT_EQ(surface.CurrentY(), 15);
}

TEST_F(ImageSurfaceTest, DrawModeNineAndsThePenWithTheImage) {
    surface.SetBackColor(RGBColour(255, 200, 100));
    surface.Cls();
    surface.SetDrawMode(kDrawMaskPen);
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(RGBColour(15, 255, 0));
    surface.Circle(20, 15, 8, RGBColour(15, 255, 0));
    EXPECT_EQ(At(20, 15), Rgb(15, 200, 0));
    EXPECT_EQ(At(2, 2), Rgb(255, 200, 100));
    // The shadow colours of the drawing on a white background and over a line.
    surface.SetDrawMode(kDrawCopyPen);
    surface.SetBackColor(kMaxColour);
    surface.Cls();
    surface.Line(0, 15, 40, 15, RGBColour(0, 0, 255));
    surface.SetDrawMode(kDrawMaskPen);
    surface.SetFillColor(RGBColour(240, 240, 240));
    surface.Circle(20, 15, 8, RGBColour(220, 220, 220));
    EXPECT_EQ(At(20, 12), Rgb(240, 240, 240));
    EXPECT_EQ(At(20, 15), Rgb(0, 0, 240));  // the line shows through
    EXPECT_EQ(At(20, 7), Rgb(220, 220, 220));  // the rim in the pen colour
    // Copy mode paints over.
    surface.SetDrawMode(kDrawCopyPen);
    surface.SetFillColor(RGBColour(15, 255, 0));
    surface.Circle(20, 15, 3, RGBColour(15, 255, 0));
    EXPECT_EQ(At(20, 15), Rgb(15, 255, 0));
}

TEST_F(ImageSurfaceTest, FiguresThatAreNotFiniteAreSkipped) {
    surface.Cls();
    const QImage before = surface.Image();
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(0);
    surface.Line(std::nan(""), 1, 10, 10, 0);
    surface.Line(1, 1, INFINITY, 10, 0);
    surface.Box(1, 1, 10, std::nan(""), 0);
    surface.Circle(10, 10, std::nan(""), 0);
    surface.Circle(10, 10, -3, 0);
    surface.Arc(10, 10, 5, 0, std::nan(""), 1);
    surface.Pie(std::nan(""), 10, 5, 0, 1, 2);
    surface.PaintPicture(QImage(4, 4, QImage::Format_RGB32), std::nan(""), 0);
    surface.SetCurrentPoint(std::nan(""), 3);
    EXPECT_EQ(surface.Image(), before);
    EXPECT_EQ(surface.CurrentX(), 0);
}

TEST_F(ImageSurfaceTest, ShadedDiscIsDarkAtTheRimAndWhiteInTheMiddle) {
    ImageSurface big(120, 120);
    big.Cls();
    const Colour fill = RGBColour(220, 235, 250);  // factor 1.5
    DrawShadedDisc(big, 60, 60, 50, 0, RGBColour(20, 80, 140), fill);
    const QImage& image = big.Image();
    EXPECT_EQ(image.pixel(60, 60) & 0xFFFFFF, Rgb(255, 255, 255));
    // Just inside the border: close to the darkened colour 255 - 1.5 (255 - c).
    const QColor nearRim(image.pixel(60, 12));
    EXPECT_NEAR(nearRim.red(), 203, 6);
    EXPECT_NEAR(nearRim.green(), 225, 4);
    EXPECT_EQ(image.pixel(60, 10) & 0xFFFFFF, Rgb(20, 80, 140));  // the border
    EXPECT_EQ(image.pixel(60, 8) & 0xFFFFFF, Rgb(255, 255, 255));  // outside
    // The middle band grows lighter towards the centre.
    EXPECT_LT(QColor(image.pixel(60, 20)).red(), QColor(image.pixel(60, 40)).red());
    // A ring with a bore leaves the bore as the last ring's colour, near white.
    big.Cls();
    DrawShadedDisc(big, 60, 60, 50, 20, RGBColour(20, 80, 140), fill);
    EXPECT_GE(QColor(big.Image().pixel(60, 60)).red(), 250);
}

TEST_F(ImageSurfaceTest, AHugeDiscFillsTheSurfacePromptly) {
    ImageSurface small(200, 200);
    small.Cls();
    DrawShadedDisc(small, 100, 100, 1.0e6, 0, 0, RGBColour(200, 100, 50));
    EXPECT_EQ(small.Image().pixel(100, 100) & 0xFFFFFF, Rgb(255, 255, 255));
    // Far out, the rings there are almost the rim colour of a disc this big.
    const QColor corner(small.Image().pixel(0, 0));
    EXPECT_GE(corner.red(), 250);
    small.Cls();
    DrawShadedDisc(small, -1.0e6 + 50, 100, 1.0e6, 0, 0, RGBColour(200, 100, 50));
    EXPECT_EQ(small.Image().pixel(199, 100) & 0xFFFFFF, Rgb(255, 255, 255));
    EXPECT_NE(small.Image().pixel(20, 100) & 0xFFFFFF, Rgb(255, 255, 255));
}

TEST_F(ImageSurfaceTest, ArcsRunCounterClockwise) {
    ImageSurface s(60, 60);
    s.Cls();
    // The upper right quarter only: from 0 to pi/2.
    s.Arc(30, 30, 20, 0, 0.0001, 3.14159265358979 / 2);
    auto dark = [&](int x, int y) { return (s.Image().pixel(x, y) & 0xFFFFFF) == 0; };
    EXPECT_TRUE(dark(30, 10));   // top
    EXPECT_TRUE(dark(44, 16));   // upper right
    EXPECT_FALSE(dark(16, 44));  // lower left not drawn
    EXPECT_FALSE(dark(30, 50));  // bottom not drawn
    // From 3 pi / 2 across 0 to pi / 2: the right half.
    s.Cls();
    s.Arc(30, 30, 20, 0, 3 * 3.14159265358979 / 2, 3.14159265358979 / 2);
    EXPECT_TRUE(dark(50, 30));
    EXPECT_FALSE(dark(10, 30));
}

TEST_F(ImageSurfaceTest, PrintWritesInTheForeColourAndMovesToTheNextLine) {
    ImageSurface s(120, 60);
    s.Cls();
    s.SetFont(kTestDefaultFont);
    s.SetForeColor(RGBColour(255, 0, 0));
    s.SetCurrentPoint(5, 5);
    s.Print(QStringLiteral("WWW"));
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_GT(s.CurrentY(), 10);
    int red = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            if (QColor(s.Image().pixel(x, y)).red() > 200 && QColor(s.Image().pixel(x, y)).green() < 100) ++red;
    EXPECT_GT(red, 5);
    // An opaque print paints its background in the back colour.
    s.SetBackColor(RGBColour(0, 255, 0));
    s.SetFontTransparent(false);
    s.SetCurrentPoint(5, 30);
    s.Print(QStringLiteral("  "));
    EXPECT_EQ(s.Image().pixel(7, 33) & 0xFFFFFF, Rgb(0, 255, 0));
}

TEST_F(ImageSurfaceTest, MeasuringLabelMeasuresInTheDrawingFont) {
    ImageTextMeasurer label;
    label.SetFont(kTestDefaultFont);
    const QSizeF three = label.Measure(QStringLiteral("000"));
    EXPECT_GT(three.height(), 8);
    EXPECT_LT(three.height(), 20);
    EXPECT_GT(label.Measure(QStringLiteral("888.88°")).width(), three.width());
    EXPECT_DOUBLE_EQ(label.Measure(QStringLiteral("a\r\nb")).height(), 2 * label.Measure(QStringLiteral("a")).height());
    CadFont larger = kTestDefaultFont;
    larger.size = 16;
    label.SetFont(larger);
    EXPECT_GT(label.Measure(QStringLiteral("000")).height(), three.height());
}

}  // namespace
}  // namespace torqa::drawing::testing

namespace torqa::drawing::testing {
namespace {

TEST_F(ImageSurfaceTest, BoxesCoverBothCornersWithTheOutlineOverNothing) {
    surface.SetBackColor(RGBColour(255, 255, 255));
    surface.Cls();
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(RGBColour(240, 240, 240));
    surface.SetDrawMode(kDrawMaskPen);
    surface.Box(5, 5, 15, 12, RGBColour(220, 220, 220));
    EXPECT_EQ(At(5, 5), Rgb(220, 220, 220));
    EXPECT_EQ(At(15, 12), Rgb(220, 220, 220));  // both corners belong to the box
    EXPECT_EQ(At(10, 8), Rgb(240, 240, 240));
    EXPECT_EQ(At(16, 12), Rgb(255, 255, 255));
    // Under draw mode 9 a second box over the first ANDs with it.
    surface.Box(10, 8, 20, 20, RGBColour(220, 220, 220));
    EXPECT_EQ(At(12, 10), Rgb(240, 240, 240));
    EXPECT_EQ(At(15, 10), Rgb(208, 208, 208));  // 220 AND 240
}

}  // namespace
}  // namespace torqa::drawing::testing

namespace torqa::drawing::testing {
namespace {

// Figures of any finite size are painted where they meet the surface and
// nowhere else: a rim or a disc far larger than the surface, or far beside it,
// never reaches outside the image (their sizes do not fit an int).
TEST_F(ImageSurfaceTest, FiguresBeyondAnyIntStayOnTheSurface) {
    const Colour ink = RGBColour(200, 40, 10);
    const QRgb white = Rgb(255, 255, 255), painted = Of(ink);
    struct Row {
        const char* name;
        bool filled;
        double cx, cy, radius;
        int paintedRows;  // rows 0 .. paintedRows - 1 are painted all across, the others not at all
    };
    const Row rows[] = {
        {"the rim of a huge shaft about the middle", false, 20, 15, 3.0e9, 0},
        {"the rim of a huge shaft beside the surface, crossing it", false, -3.0e9, 15, 3.0e9 + 20, -1},
        {"a small rim far to the right", false, 3.0e9, 15, 1, 0},
        {"a small rim far to the left", false, -3.0e9, 15, 1, 0},
        {"a small rim far below", false, 20, 3.0e9, 1, 0},
        {"a small disc far to the right", true, 3.0e9, 15, 1, 0},
        {"a small disc far above", true, 20, -3.0e9, 1, 0},
        {"a huge disc about the middle", true, 20, 15, 3.0e9, 30},
        {"a huge disc from far above, down to row 10", true, 20, -3.0e9, 3.0e9 + 10, 11},
        {"a disc of 1e300 about the middle", true, 20, 15, 1.0e300, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        surface.SetBackColor(kMaxColour);
        surface.Cls();
        surface.SetDrawStyle(kPenSolid);
        surface.SetFillStyle(row.filled ? kFillSolid : kFillTransparent);
        surface.SetFillColor(ink);
        surface.Circle(row.cx, row.cy, row.radius, ink);
        if (row.paintedRows >= 0) {
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) ASSERT_EQ(At(x, y), y < row.paintedRows ? painted : white) << x << "," << y;
        } else {
            // The rim crosses the surface as a column of pixels near x = 20.
            for (int y = 0; y < 30; ++y) {
                EXPECT_EQ(At(20, y), painted) << y;
                EXPECT_EQ(At(10, y), white) << y;
                EXPECT_EQ(At(30, y), white) << y;
            }
        }
    }
}

// Arc angles of any size: the whole turns are taken off, so an arc from 10^10
// degrees is drawn as the arc from the same direction within one turn.
TEST_F(ImageSurfaceTest, ArcsFromAngleOfAnySize) {
    auto draw = [](bool pie, double start, double end) {
        ImageSurface s(60, 60);
        s.Cls();
        s.SetFillStyle(kFillSolid);
        s.SetFillColor(RGBColour(0, 200, 0));
        if (pie) s.Pie(30, 30, 20, 0, start, end);
        else s.Arc(30, 30, 20, 0, start, end);
        return s.Image();
    };
    struct Row {
        const char* name;
        double start, end;
    };
    const Row rows[] = {
        {"an inclination of 1E+10 degrees", 1e10 * torqa::kPi / 180, torqa::kTwoPi},
        {"an inclination of -1E+10 degrees", -1e10 * torqa::kPi / 180, torqa::kTwoPi},
        {"to an end of 1E+10 degrees", 0, 1e10 * torqa::kPi / 180},
        {"an inclination of 1E+308 degrees (the radians overflow to infinity)", 1e308, 1},
        {"both ends huge", 1.79e308, -1.79e308},
    };
    for (bool pie : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(pie ? "pie" : "arc");
            const QImage big = draw(pie, row.start, row.end);
            EXPECT_EQ(big, draw(pie, std::fmod(row.start, torqa::kTwoPi), std::fmod(row.end, torqa::kTwoPi)));
            ImageSurface blank(60, 60);
            blank.Cls();
            EXPECT_NE(big, blank.Image()) << "something is drawn";
        }
    }
}

// With lighting off a shaded disc or box is one plain colour, also when it is
// larger than the surface.
TEST_F(ImageSurfaceTest, UnlitShadedFiguresLargerThanTheSurfaceFillIt) {
    core::AppSettings().CadLuz = false;
    const Colour fill = RGBColour(250, 220, 235);
    struct Row {
        const char* name;
        std::function<void(Surface&)> draw;
    };
    const Row rows[] = {
        {"disc", [&](Surface& s) { DrawShadedDisc(s, 20, 15, 500, 0, 0, fill); }},
        {"ring with a bore beyond the surface", [&](Surface& s) { DrawShadedDisc(s, 20, 15, 500, 100, 0, fill); }},
        {"disc centred off the surface", [&](Surface& s) { DrawShadedDisc(s, -300, 15, 500, 0, 0, fill); }},
        {"box", [&](Surface& s) { DrawShadedBox(s, -500, -400, 500, 400, 0, fill); }},
        {"tall box", [&](Surface& s) { DrawShadedBox(s, -100, -4000, 100, 4000, 0, fill); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        surface.SetBackColor(kMaxColour);
        surface.Cls();
        row.draw(surface);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(At(x, y), Of(fill)) << x << "," << y;
    }
}

}  // namespace
}  // namespace torqa::drawing::testing

namespace torqa::drawing::testing {
namespace {

// Lines whose ends lie beyond any pixel are drawn clipped to the surface: at
// most one pixel per column or row of it is lit, and the current point is the
// end given.
TEST_F(ImageSurfaceTest, LinesWithEndsBeyondAnyPixelStayOnTheSurface) {
    struct Row {
        const char* name;
        double x1, y1, x2, y2;
        int row;  // the row the line crosses the surface on, or -1 when its place is not exact
    };
    const Row rows[] = {
        {"3e9 either side, level", -3e9, 15, 3e9, 15, 15},
        {"3e9 either side, falling 20 rows", -3e9, 5, 3e9, 25, 15},
        {"1.34e154 either side", -1.34e154, 5, 1.34e154, 25, -1},
        {"from the largest number to the smallest", 1.79e308, 3, -1.79e308, 27, -1},
        {"down from far above", 20, -1.34e154, 21, 1.34e154, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        surface.SetBackColor(kMaxColour);
        surface.Cls();
        surface.SetDrawStyle(kPenSolid);
        surface.Line(row.x1, row.y1, row.x2, row.y2, 0);
        int lit = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) lit += At(x, y) == Rgb(0, 0, 0);
        EXPECT_LE(lit, 40 + 30);
        if (row.row >= 0) {
            for (int x = 0; x < 40; ++x) EXPECT_EQ(At(x, row.row), Rgb(0, 0, 0)) << x;
        }
        EXPECT_EQ(surface.CurrentX(), row.x2);
        EXPECT_EQ(surface.CurrentY(), row.y2);
    }
}

}  // namespace
}  // namespace torqa::drawing::testing
