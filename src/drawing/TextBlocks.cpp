/*
 * Places and prints text lines, and formats travel and deflection lengths. PrintTextLine measures
 * the caption on the context's label and has PlaceText turn anchor, alignment, edge and clamping
 * into a top-left corner. It then prints there, switching opaque lines back to transparent text
 * afterwards.
 */
#include "drawing/TextBlocks.h"

#include "core/Units.h"
#include "drawing/DrawSteps.h"
#include "numeric/Numeric.h"

#include <algorithm>

namespace torqa::drawing {

QPointF PlaceText(const QSizeF& size, const TextLine& t, double surfaceWidth, double surfaceHeight) {
    const double w = size.width(), h = size.height();
    // Alignment shifts by a fraction of the size: anchor 100, alignX 0.5 and width 40 give x = 80.
    double x = t.anchorX - t.alignX * w;
    double y = t.anchorY - t.alignY * h;
    if (t.edge == TextEdge::Bottom) y = surfaceHeight - t.margin - h;
    // A right-edge text keeps two pixels more than its margin from the edge.
    if (t.edge == TextEdge::Right) x = surfaceWidth - t.margin - w - 2;
    if (t.clamped) {
        // Lower limits first, then the upper ones: a text wider than the surface
        // ends two pixels from its right edge.
        if (x < 2) x = 2;
        // In a stack, line k keeps at least k line heights above it, and the lines below it stay
        // above the bottom limit.
        if (y < t.line * h) y = t.line * h;
        if (x > surfaceWidth - 2 - w) x = surfaceWidth - 2 - w;
        if (y > surfaceHeight - 1 - (t.lines - t.line) * h) y = surfaceHeight - 1 - (t.lines - t.line) * h;
    }
    return {x, y};
}

QPointF PrintTextLine(const DrawContext& c, const TextLine& t) {
    const QSizeF size = c.label.Measure(t.caption);
    const QPointF at = PlaceText(size, t, c.layout.SurfaceWidth, c.layout.SurfaceHeight);
    c.surface.SetCurrentPoint(at.x(), at.y());
    if (t.opaque) c.surface.SetFontTransparent(false);
    c.surface.Print(t.caption);
    if (t.opaque) c.surface.SetFontTransparent(true);
    return at;
}

QString TravelText(double millimetres) {
    const bool mm = core::UnitLabel(core::kQuantityLength) == QStringLiteral("mm");
    // Millimetres are rounded to whole numbers, any other length unit to one decimal.
    const double value = RoundDecimals(millimetres * core::UnitFactor(core::kQuantityLength), mm ? 0 : 1);
    return core::FormatLocaleNumber(value) + core::UnitLabel(core::kQuantityLengthNoUnit);
}

QString DeflectionText(double millimetres) {
    std::int16_t digits = 3;
    const double value = RoundSignificant(millimetres * core::UnitFactor(core::kQuantityLength), digits);
    return core::FormatLocaleNumber(value) + core::UnitLabel(core::kQuantityLengthNoUnit) + QStringLiteral(" *");
}

}  // namespace torqa::drawing
