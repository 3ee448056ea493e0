#pragma once
// The small drawing operations every drawing step paints with: the centre
// mark, the arrowhead, the filled quadrilateral (which can hand back its hit
// region), and the lighting effect — the shade factor and shaded colour, and
// the shaded disc and shaded box of pulleys, shafts and keys.

#include "drawing/Surface.h"

#include <QRegion>

#include <cstdint>

namespace torqa::drawing {

// The shade state: the channels of the colour last split or graded, the
// darkening factor of the colour last given to ComputeShadeFactor (1 to 1.5),
// and the gradient fraction of the ring or box last painted.
struct ShadeState {
    std::int16_t ShadeRed = 0;
    std::int16_t ShadeGreen = 0;
    std::int16_t ShadeBlue = 0;
    double ShadeFactor = 1;
    double ShadeFraction = 0;
};
ShadeState& Shade();

// The radius of every arrowhead in pixels, set by the drawing's set-up.
float& ArrowSize();

// A region slot: nullptr when the caller wants no region; else the caller's
// region, replaced by the new one (an empty region when the part is not drawn).
// Regions hold the part's pixels over the surface and a margin around it.
using RegionSlot = QRegion*;

// A cross of three pixels on each side of (x, y), in the colour.
void DrawCentreMark(Surface& surface, double x, double y, Colour colour);
// A 30-degree wedge of radius ArrowSize with its tip at (x, y), pointing in
// direction (radians), outlined in the colour and filled with the surface's
// fill colour and fill style.
void DrawArrowHead(Surface& surface, double x, double y, Colour colour, double direction);
// The polygon of the four points (rounded to whole pixels, halves to even),
// outlined in the colour; its region goes into the slot unless the slot is absent.
void FillQuad(Surface& surface, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4, Colour colour, RegionSlot region);
// Splits the colour into the shade channels and sets the shade factor.
void ComputeShadeFactor(Colour colour);
// The colour darkened by the lighting effect (the colour itself with lighting off).
Colour ShadeColour(Colour colour);
// The gradient colour of a ring or box at fraction t (1 at the rim, 0 at the
// inner end) of the fill colour, with the shade factor last computed: each
// channel 255 - t (255 - c) ShadeFactor to the nearest integer, above 255
// counting as 255; left in the shade state with the fraction.
Colour GradientColour(Colour fill, double t);
// A ring from the outer to the inner radius, graded to white inwards with
// lighting on, one flat colour with it off, and its border.
void DrawShadedDisc(Surface& surface, double cx, double cy, double outerRadius, double innerRadius,
                    Colour borderColour, Colour fillColour);
// A box graded to white towards its middle with lighting on, and its border.
void DrawShadedBox(Surface& surface, double x1, double y1, double x2, double y2, Colour borderColour,
                   Colour fillColour);

// Brings an angle into (0, 2 pi].
double NormaliseAngle(double angle);

}  // namespace torqa::drawing
