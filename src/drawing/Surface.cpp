/*
 * Gives every surface the shaded-disc and shaded-box painting, each trying the surface's one-pass
 * override first and otherwise falling back to one figure call per ring or box.
 */
#include "drawing/Surface.h"

namespace torqa::drawing {

void Surface::FillRings(double cx, double cy, const std::vector<ShadedRing>& rings) {
    if (PaintRingsAtOnce(cx, cy, rings)) return;
    for (const ShadedRing& ring : rings) {
        SetFillColor(ring.colour);
        // The fill colour was just set to the ring's colour, so the circle is outlined in that
        // same colour.
        Circle(cx, cy, ring.radius, FillColor());
    }
}

void Surface::FillBoxes(const std::vector<ShadedBoxRing>& boxes, Colour borderColour) {
    if (PaintBoxesAtOnce(boxes, borderColour)) return;
    for (const ShadedBoxRing& box : boxes) {
        SetFillColor(box.colour);
        SetDrawStyle(box.border ? kPenSolid : kPenInvisible);
        Box(box.x1, box.y1, box.x2, box.y2, borderColour);
    }
}

// The default hooks report false, which sends FillRings and FillBoxes to the call-by-call loops.
bool Surface::PaintRingsAtOnce(double, double, const std::vector<ShadedRing>&) { return false; }

bool Surface::PaintBoxesAtOnce(const std::vector<ShadedBoxRing>&, Colour) { return false; }

}  // namespace torqa::drawing
