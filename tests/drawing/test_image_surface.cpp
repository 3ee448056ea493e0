// The image surface: pixels of the primitives, lines without their end point,
// draw mode 9 as AND, refused figures, and the measuring label.
#include "DrawingTest.h"

#include "drawing/ImageSurface.h"

#include <cmath>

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
