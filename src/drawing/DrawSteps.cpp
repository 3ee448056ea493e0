/*
 * Holds the fixed list of drawing steps as function pointers, ends a run by restoring the
 * surface's pen and fill, and fills region slots. A slot takes the region of a circle's or
 * ellipse's box, its bounds rounded half to even, or is emptied when the box cannot be used.
 */
#include "drawing/DrawSteps.h"

#include "numeric/Numeric.h"

#include <QRect>

namespace torqa::drawing {

const std::vector<DrawStep>& DrawSteps() {
    // Built once on the first call and returned by reference; the order is the paint order, so
    // moving an entry changes which figures cover which.
    static const std::vector<DrawStep> steps = {
        DrawPulleyShadows,  // 2
        DrawDeflectedSpanShadow,
        DrawBeltSections,
        DrawBeltSideView,  // 5
        DrawIdlerPulley,
        DrawIdlerShaft,
        DrawIdlerArrow,
        DrawDrivenPulley,
        DrawDriverPulley,  // 10
        DrawDatumLine,
        DrawDrivenShaft,
        DrawDriverShaft,
        DrawTensionerTravel,
        DrawCentreDistances,  // 15
        DrawDeflectionDimension,
        DrawSpanLengthDimension,
        DrawInclinationGauge,
        DrawTorqueVectors,
        DrawTractionForce,  // 20
        DrawDeflectionForce,
        DrawPulleyWeights,
        DrawStaticShaftLoads,
        DrawDynamicShaftLoads,
        DrawIdlerDiameterText,  // 25
        DrawTensionerTexts,
        DrawCentreDistanceTexts,
        DrawDeflectionText,
        DrawSpanLengthTexts,
        DrawInclinationText,  // 30
        DrawScaleText,
        DrawSpanAngleTexts,
        DrawDeflectionForceText,
        DrawPulleyWeightTexts,
        DrawStaticLoadTexts,  // 35
        DrawDynamicLoadTexts,
        DrawStaticTensionTexts,
        DrawBeltForceTexts,  // 38
        DrawBeltDesignation,
        DrawDrivenShaftTexts,  // 40
        DrawDriverShaftTexts,
        DrawDrivenPulleyTexts,
        DrawDriverPulleyTexts,
        DrawPowerTexts,  // 44
        DrawEnd,  // 45
    };
    return steps;
}

void DrawEnd(const DrawContext& c) {
    c.surface.SetDrawStyle(kPenSolid);
    c.surface.SetFillStyle(kFillTransparent);
}

// Passes the circle's bounding box: centre (10, 20) and radius 5 give the bounds 5, 15, 15, 25.
void SetCircleRegion(RegionSlot slot, double cx, double cy, double radius, const QRect& within) {
    SetEllipseRegion(slot, cx - radius, cy - radius, cx + radius, cy + radius, within);
}

void SetEllipseRegion(RegionSlot slot, double left, double top, double right, double bottom, const QRect& within) {
    // A null slot keeps no region, so nothing is rounded or built.
    if (!slot) return;
    const double bounds[4] = {RoundHalfEven(left), RoundHalfEven(top), RoundHalfEven(right), RoundHalfEven(bottom)};
    // A bound that is not finite or is beyond 1e9 empties the slot before any int conversion.
    // Otherwise bounds 5, 15, 15, 25 give a QRect from (5, 15) to (14, 24), ten pixels square, and
    // a right bound not past the left (or bottom not past top) gives an invalid box and an empty
    // region.
    for (double b : bounds)
        if (!std::isfinite(b) || std::abs(b) > 1.0e9) {
            *slot = QRegion();
            return;
        }
    // The box's right and bottom bounds lie just outside the ellipse, as for the
    // operating system's elliptic regions.
    const QRect box{QPoint(static_cast<int>(bounds[0]), static_cast<int>(bounds[1])),
                    QPoint(static_cast<int>(bounds[2]) - 1, static_cast<int>(bounds[3]) - 1)};
    *slot = box.isValid() ? EllipseRegionWithin(box, within) : QRegion();
}

void ClearRegion(RegionSlot slot) {
    if (slot) *slot = QRegion();
}

}  // namespace torqa::drawing
