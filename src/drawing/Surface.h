#pragma once
// The drawing surface: the picture-box operations the drive drawing uses.
// Coordinates are pixels of the surface, origin top-left, y downwards; angles
// are radians counted counter-clockwise as seen on the screen. Colours are the
// program's numbers, red + 256 green + 65536 blue.
//
// Figures are outlined with the pen (pen pattern, in the colour given to the
// call) and filled with the fill colour when the fill style is solid, all
// under the current draw mode. A line leaves out its end point. A call whose
// coordinates are not finite, or whose radius is negative, is refused and
// draws nothing: the drawing never fails because of one bad figure.

#include <QImage>
#include <QPolygon>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <vector>

namespace torqa::drawing {

using Colour = std::int32_t;

// Pen patterns (DrawStyle).
enum PenPattern : int { kPenSolid = 0, kPenDot = 2, kPenInvisible = 5 };
// Fill styles (FillStyle).
enum FillStyle : int { kFillSolid = 0, kFillTransparent = 1 };
// Draw modes: the mix of the pen with what is already on the surface.
enum DrawMode : int { kDrawMaskPen = 9, kDrawCopyPen = 13 };

// One ring of a shaded disc: a filled circle of this radius, outlined with the
// solid pen in its fill colour.
struct ShadedRing {
    double radius;
    Colour colour;
};

// One box of a shaded box: filled with its colour; outlined with the solid pen
// in the border colour when it carries the border, else without outline.
struct ShadedBoxRing {
    double x1, y1, x2, y2;
    Colour colour;
    bool border;
};

// A drawing font: name, bold, italic and whole point size.
struct CadFont {
    QString name;
    bool bold = false;
    bool italic = false;
    int size = 8;
    friend bool operator==(const CadFont&, const CadFont&) = default;
};

class Surface {
public:
    virtual ~Surface() = default;

    // The drawing area in pixels.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // Paints the whole surface in the back colour and puts the current point at (0, 0).
    virtual void Cls() = 0;

    virtual Colour BackColor() const = 0;
    virtual void SetBackColor(Colour colour) = 0;
    // The colour of printed text and of polygon outlines.
    virtual Colour ForeColor() const = 0;
    virtual void SetForeColor(Colour colour) = 0;
    virtual int DrawStyle() const = 0;
    virtual void SetDrawStyle(int pattern) = 0;
    virtual int FillStyle() const = 0;
    virtual void SetFillStyle(int style) = 0;
    virtual Colour FillColor() const = 0;
    virtual void SetFillColor(Colour colour) = 0;
    virtual int DrawMode() const = 0;
    virtual void SetDrawMode(int mode) = 0;
    // Printed text paints its background in the back colour when not transparent.
    virtual bool FontTransparent() const = 0;
    virtual void SetFontTransparent(bool transparent) = 0;
    virtual CadFont Font() const = 0;
    virtual void SetFont(const CadFont& font) = 0;
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentPoint(double x, double y) = 0;

    // A segment from (x1, y1) towards (x2, y2), without the end point.
    virtual void Line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // A box with the corners (x1, y1) and (x2, y2).
    virtual void Box(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // A full circle.
    virtual void Circle(double cx, double cy, double radius, Colour colour) = 0;
    // An arc without radii, counter-clockwise from start to end (radians).
    virtual void Arc(double cx, double cy, double radius, Colour colour, double start, double end) = 0;
    // A pie: the arc and both radii, filled like any figure.
    virtual void Pie(double cx, double cy, double radius, Colour colour, double start, double end) = 0;
    // A closed polygon through device pixels, outlined in the fore colour.
    virtual void Polygon(const QPolygon& points) = 0;
    // Text at the current point in the fore colour and the surface's font;
    // afterwards the current point is at the start of the next line.
    virtual void Print(const QString& text) = 0;
    // A picture with its top-left corner at (x, y).
    virtual void PaintPicture(const QImage& picture, double x, double y) = 0;

    // The rings of a shaded disc about (cx, cy), whose radii never grow,
    // painted as one after the other: for each, the fill colour set to its
    // colour and a circle outlined in it, under the current pen, fill style
    // and draw mode (a shaded disc sets a solid pen and fill). A surface that
    // can paint them in one pass does (PaintRingsAtOnce); the others get one
    // circle call per ring.
    void FillRings(double cx, double cy, const std::vector<ShadedRing>& rings);
    // The boxes of a shaded box, each inside the one before, painted as one
    // after the other: for each, the fill colour set to its colour, the pen
    // solid when it carries the border and invisible otherwise, and a box with
    // the border colour. In one pass where the surface can (PaintBoxesAtOnce).
    void FillBoxes(const std::vector<ShadedBoxRing>& boxes, Colour borderColour);

    // One pass over the pixels for FillRings and FillBoxes, leaving the surface
    // as the calls one by one would (fill colour, pen, current point); false
    // when this surface paints them call by call.
    virtual bool PaintRingsAtOnce(double cx, double cy, const std::vector<ShadedRing>& rings);
    virtual bool PaintBoxesAtOnce(const std::vector<ShadedBoxRing>& boxes, Colour borderColour);
};

// The hidden measuring label: the size a caption takes in the drawing font.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual void SetFont(const CadFont& font) = 0;
    virtual CadFont Font() const = 0;
    // Width and height in pixels of the caption on one line (or more, for line breaks).
    virtual QSizeF Measure(const QString& caption) const = 0;
};

}  // namespace torqa::drawing
