#pragma once
// The drawing surface over an image: what the report pages, the selector, the
// options preview and the tools draw on. Drawing is not antialiased, a line
// leaves out its end point, draw mode 9 ANDs the pen with the image, and the
// image has 96 dots per inch so that point sizes give the pixels of the screen.

#include "drawing/Surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <optional>

#include <cstdint>
#include <vector>

namespace torqa::drawing {

class ImageSurface final : public Surface {
public:
    // A white surface of the given size in pixels (at least 1 x 1).
    ImageSurface(int width, int height);

    // The picture as drawn so far.
    const QImage& Image() const;
    // Makes the surface the given size; the picture is cleared to the back colour.
    void Resize(int width, int height);

    double ScaleWidth() const override { return image_.width(); }
    double ScaleHeight() const override { return image_.height(); }
    void Cls() override;
    Colour BackColor() const override { return backColor_; }
    void SetBackColor(Colour colour) override { backColor_ = colour; }
    Colour ForeColor() const override { return foreColor_; }
    void SetForeColor(Colour colour) override { foreColor_ = colour; }
    int DrawStyle() const override { return drawStyle_; }
    void SetDrawStyle(int pattern) override { drawStyle_ = pattern; }
    int FillStyle() const override { return fillStyle_; }
    void SetFillStyle(int style) override { fillStyle_ = style; }
    Colour FillColor() const override { return fillColor_; }
    void SetFillColor(Colour colour) override { fillColor_ = colour; }
    int DrawMode() const override { return drawMode_; }
    void SetDrawMode(int mode) override { drawMode_ = mode; }
    bool FontTransparent() const override { return fontTransparent_; }
    void SetFontTransparent(bool transparent) override { fontTransparent_ = transparent; }
    CadFont Font() const override { return font_; }
    void SetFont(const CadFont& font) override;
    double CurrentX() const override { return currentX_; }
    double CurrentY() const override { return currentY_; }
    void SetCurrentPoint(double x, double y) override;

    void Line(double x1, double y1, double x2, double y2, Colour colour) override;
    void Box(double x1, double y1, double x2, double y2, Colour colour) override;
    void Circle(double cx, double cy, double radius, Colour colour) override;
    void Arc(double cx, double cy, double radius, Colour colour, double start, double end) override;
    void Pie(double cx, double cy, double radius, Colour colour, double start, double end) override;
    void Polygon(const QPolygon& points) override;
    void Print(const QString& text) override;
    void PaintPicture(const QImage& picture, double x, double y) override;
    // The rings of a shaded disc and the boxes of a shaded box in one pass:
    // each pixel is worked out and written once.
    bool PaintRingsAtOnce(double cx, double cy, const std::vector<ShadedRing>& rings) override;
    bool PaintBoxesAtOnce(const std::vector<ShadedBoxRing>& boxes, Colour borderColour) override;

private:
    // Filled circles are rasterised here. A disc of radius r holds the pixels
    // whose centres lie within r + 1/2 of its centre (its rim included); nested
    // discs about one centre (the rings of a shaded disc) are painted in one
    // pass, every pixel once, with what painting them one after the other
    // gives: the colour of the smallest disc that holds it, or under draw mode
    // 9 the AND of the colours of all discs that hold it.
    struct Disc {
        double radius;
        Colour colour;
    };
    void FillRing(double cx, double cy, double radius, Colour colour, bool maskPen);
    void PlotLine(int x0, int y0, int x1, int y1, Colour colour, bool withEnd);
    void FillDiscs(double cx, double cy, const std::vector<Disc>& discs, bool maskPen);
    // The box a Box call paints: its corners brought just beyond the image and
    // rounded to whole pixels.
    QRect PixelBox(double x1, double y1, double x2, double y2) const;

    QImage image_;
    // Working space of FillDiscs and PaintBoxesAtOnce, kept between calls.
    std::vector<double> reach_;
    std::vector<QRgb> colours_;
    std::vector<std::int32_t> boxColumns_;
    std::vector<std::int32_t> boxRows_;
    Colour backColor_ = 16777215;
    Colour foreColor_ = 0;
    int drawStyle_ = kPenSolid;
    int fillStyle_ = kFillTransparent;
    Colour fillColor_ = 0;
    int drawMode_ = kDrawCopyPen;
    bool fontTransparent_ = true;
    CadFont font_;
    // The Qt font of font_ and its metrics on this image, made when first needed.
    std::optional<QFont> qfont_;
    std::optional<QFontMetricsF> metrics_;
    double currentX_ = 0;
    double currentY_ = 0;
};

// The measuring label of an image surface: the drawing font at 96 dots per inch.
// A drawing measures the same captions again and again (each text where it is
// placed and where it is printed, and in every redraw), so the sizes measured
// in the current font are kept.
class ImageTextMeasurer final : public TextMeasurer {
public:
    void SetFont(const CadFont& font) override;
    CadFont Font() const override { return font_; }
    QSizeF Measure(const QString& caption) const override;

private:
    CadFont font_;
    mutable std::optional<QFontMetricsF> metrics_;
    mutable QHash<QString, QSizeF> sizes_;
};

// The Qt font of a drawing font.
QFont ToQFont(const CadFont& font);

}  // namespace torqa::drawing
