#pragma once
// A drawing surface for tests: it keeps every drawing call with the surface
// state it was made under, and refuses what the image surface refuses (a
// coordinate that is not finite, a negative radius), counting those calls.

#include "drawing/Surface.h"

#include <QPolygon>
#include <QString>

#include <vector>

namespace torqa::drawing::testing {

enum class CallKind { Cls, Line, Box, Circle, Arc, Pie, Polygon, Print, Picture };

struct SurfaceCall {
    CallKind kind = CallKind::Cls;
    // Line and Box: x1, y1, x2, y2. Circle, Arc, Pie: cx, cy, radius, start, end.
    // Print and Picture: x, y (the current point or the corner).
    std::vector<double> args;
    Colour colour = 0;  // the colour argument (Polygon: the fore colour)
    QPolygon points;    // Polygon
    QString text;       // Print
    // Surface state at the call.
    int drawStyle = 0;
    int fillStyle = 0;
    Colour fillColor = 0;
    Colour foreColor = 0;
    Colour backColor = 0;
    int drawMode = 0;
    bool fontTransparent = true;
    CadFont font;
};

class RecordingSurface final : public Surface {
public:
    RecordingSurface(double width = 800, double height = 600) : width_(width), height_(height) {}

    std::vector<SurfaceCall> calls;
    int refused = 0;    // every refused call
    int nonFinite = 0;  // of those, the calls with a coordinate that is not a number
    // When not negative, the drawing call with this index (0-based, counting
    // every drawing call) throws, as a failing drawing statement would.
    int failAtCall = -1;

    // The calls of one kind, in order.
    std::vector<SurfaceCall> Of(CallKind kind) const;
    void Clear() {
        calls.clear();
        refused = 0;
        nonFinite = 0;
    }

    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    void SetSize(double width, double height) {
        width_ = width;
        height_ = height;
    }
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
    void SetFont(const CadFont& font) override { font_ = font; }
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

    // Line height and character width of printed text (as the fixed measurer).
    double lineHeight = 13;
    double charWidth = 7;

private:
    bool Accept(std::initializer_list<double> values);
    void Count();
    int callIndex_ = 0;
    SurfaceCall Make(CallKind kind, std::vector<double> args, Colour colour) const;

    double width_;
    double height_;
    Colour backColor_ = 16777215;
    Colour foreColor_ = 0;
    int drawStyle_ = kPenSolid;
    int fillStyle_ = kFillTransparent;
    Colour fillColor_ = 0;
    int drawMode_ = kDrawCopyPen;
    bool fontTransparent_ = true;
    CadFont font_;
    double currentX_ = 0;
    double currentY_ = 0;
};

// A measuring label with fixed metrics: every character is charWidth pixels
// wide and every line lineHeight pixels high, whatever the font.
class FixedTextMeasurer final : public TextMeasurer {
public:
    explicit FixedTextMeasurer(double charWidth = 7, double lineHeight = 13)
        : charWidth_(charWidth), lineHeight_(lineHeight) {}
    void SetFont(const CadFont& font) override { font_ = font; }
    CadFont Font() const override { return font_; }
    QSizeF Measure(const QString& caption) const override;

private:
    double charWidth_;
    double lineHeight_;
    CadFont font_;
};

}  // namespace torqa::drawing::testing
