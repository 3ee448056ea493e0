// Steps 14 to 18: the travel of the tensioner, the centre marks and centre
// distances, the deflection and the span length of the tensioning view, and
// the inclination gauge. Graphics only; their texts come later.
#include "drawing/Colours.h"
#include "drawing/DrawSteps.h"
#include "engineering/DriveRecord.h"
#include "numeric/Numeric.h"

#include <cmath>

namespace torqa::drawing {
namespace {

constexpr double kPi = torqa::kPi;
constexpr double kLevelThreshold = 0.1;  // mm: a smaller horizontal or vertical distance gets no dimension
constexpr Colour kGaugeGrey = RGBColour(240, 240, 240);

}  // namespace

// The solid pen is set before flag 6 is checked, so it is reset even when the travel is hidden.
// The travel is marked along the bottom edge (ticks from H−6 to H−9, dotted lines at H−6) or at
// the same insets from the right edge, and the pen is left dotted for the next step to reset.
void DrawTensionerTravel(const DrawContext& c) {
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    s.SetDrawStyle(kPenSolid);
    if (!CadTermo(6)) return;
    const Colour line = c.style.LineColours[kClassGeneral];
    const double W = L.SurfaceWidth, H = L.SurfaceHeight;
    const double Ht = L.HorizontalTakeUpTravelPx, Hi = L.HorizontalInstallationTravelPx;
    const double Vt = L.VerticalTakeUpTravelPx, Vi = L.VerticalInstallationTravelPx;
    // Travels arrive already signed by the layout, so either end can fall on either side of the
    // centre. Example, case 12 with DriverCentreX 100, Ht 20 and Hi 10: ticks at 100, 120 and 90,
    // dotted lines from 100 to 120 and to 90.
    auto horizontal = [&](double x, double takeUp, double installation) {
        for (double tick : {x, takeUp, installation}) s.Line(tick, H - 6, tick, H - 9, line);
        s.SetDrawStyle(kPenDot);
        s.Line(x, H - 6, takeUp, H - 6, line);
        s.Line(x, H - 6, installation, H - 6, line);
    };
    auto vertical = [&](double y, double takeUp, double installation) {
        for (double tick : {y, takeUp, installation}) s.Line(W - 6, tick, W - 9, tick, line);
        s.SetDrawStyle(kPenDot);
        s.Line(W - 6, y, W - 6, takeUp, line);
        s.Line(W - 6, y, W - 6, installation, line);
    };
    const double x1 = L.DriverCentreX, y1 = L.DriverCentreY, x2 = L.DrivenCentreX, y2 = L.DrivenCentreY;
    // Only these four arrangement values draw anything; any other value leaves the travel out.
    switch (c.record.TakeUpArrangement) {
    case 12: horizontal(x1, x1 + Ht, x1 - Hi); break;
    case 13: vertical(y1, y1 - Vt, y1 + Vi); break;
    case 22: horizontal(x2, x2 - Ht, x2 + Hi); break;
    case 23: vertical(y2, y2 + Vt, y2 - Vi); break;
    default: break;
    }
}

void DrawCentreDistances(const DrawContext& c) {
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const Colour line = c.style.LineColours[kClassGeneral];
    const double W = L.SurfaceWidth, H = L.SurfaceHeight;
    const double x1 = L.DriverCentreX, y1 = L.DriverCentreY, x2 = L.DrivenCentreX, y2 = L.DrivenCentreY;
    s.SetDrawStyle(kPenSolid);
    DrawCentreMark(s, x1, y1, line);
    DrawCentreMark(s, x2, y2, line);
    if (CadTermo(3)) {
        s.SetDrawStyle(kPenDot);
        s.Line(x1, y1, x2, y2, line);
        s.SetDrawStyle(kPenSolid);
    }
    const double cd = c.record.CentreDistance;
    // The threshold is tested against the record's centre distance in millimetres, not pixels.
    // Example: CentreDistance 500 at an inclination of 90 degrees gives |500·cos| of about 3e-14,
    // below 0.1, so no horizontal dimension.
    if (CadTermo(4) && std::abs(cd * std::cos(L.InclinationAngle)) > kLevelThreshold) {
        s.Line(x1, H, x1, H - 6, line);
        s.Line(x2, H, x2, H - 6, line);
        s.Line(x1, H - 3, x2, H - 3, line);
    }
    if (CadTermo(5) && std::abs(cd * std::sin(L.InclinationAngle)) > kLevelThreshold) {
        s.Line(W, y1, W - 6, y1, line);
        s.Line(W, y2, W - 6, y2, line);
        s.Line(W - 3, y1, W - 3, y2, line);
    }
}

void DrawDeflectionDimension(const DrawContext& c) {
    // Only the tensioning view shows it. Both ticks run along (sin, cos) of the slack span angle,
    // across the dotted line from the slack to the deflected inner midpoint, 3 pixels to one side
    // and 4 to the other.
    if (!c.tensioning) return;
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const Colour line = c.style.LineColours[kClassGeneral];
    const double gs = L.SlackSpanAngle, sn = std::sin(gs), cs = std::cos(gs);
    const double px = L.SlackInnerMidX, py = L.SlackInnerMidY, qx = L.DeflectedInnerMidX, qy = L.DeflectedInnerMidY;
    s.SetDrawStyle(kPenSolid);
    s.Line(px - 3 * sn, py - 3 * cs, px + 4 * sn, py + 4 * cs, line);
    s.Line(qx - 3 * sn, qy - 3 * cs, qx + 4 * sn, qy + 4 * cs, line);
    s.SetDrawStyle(kPenDot);
    s.Line(px, py, qx, qy, line);
    s.SetDrawStyle(kPenSolid);
}

void DrawSpanLengthDimension(const DrawContext& c) {
    if (!c.tensioning) return;
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const Colour line = c.style.LineColours[kClassGeneral];
    const double gs = L.SlackSpanAngle, sn = std::sin(gs), cs = std::cos(gs);
    const double sx = L.SpanDimensionStartX, sy = L.SpanDimensionStartY, ex = L.SpanDimensionEndX, ey = L.SpanDimensionEndY;
    s.SetDrawStyle(kPenSolid);
    // These ticks run along (cos, −sin) of the slack span angle, across the span, at the two ends
    // of the dimension line the layout places beyond the belt.
    s.Line(sx - 3 * cs, sy + 3 * sn, sx + 4 * cs, sy - 4 * sn, line);
    s.Line(ex - 3 * cs, ey + 3 * sn, ex + 4 * cs, ey - 4 * sn, line);
    s.SetDrawStyle(kPenDot);
    s.Line(sx, sy, ex, ey, line);
    s.SetDrawStyle(kPenSolid);
}

void DrawInclinationGauge(const DrawContext& c) {
    // With flag 2 off nothing is drawn and the gauge's region slot is emptied.
    if (!CadTermo(2)) {
        ClearRegion(c.regions.GaugeRegion);
        return;
    }
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const Colour line = c.style.LineColours[kClassGeneral];
    const double xg = L.GaugeCentreX, yg = L.GaugeCentreY, rg = L.GaugeRadius, theta = L.InclinationAngle;
    s.SetDrawStyle(kPenSolid);
    s.SetFillStyle(kFillTransparent);
    // The grey rest of the circle, from the inclination round to a full turn, goes through the
    // mask pen. Copy mode is then restored for the coloured arc from 0 to the inclination, where
    // an inclination of 0 becomes 0.1 degrees so the sweep is never zero.
    s.SetDrawMode(kDrawMaskPen);
    s.Arc(xg, yg, rg, kGaugeGrey, theta, torqa::kTwoPi);
    s.SetDrawMode(kDrawCopyPen);
    s.Arc(xg, yg, rg, line, 0, theta == 0 ? 0.1 * kPi / 180 : theta);
    s.Line(xg, yg, xg + rg + 4, yg, line);
    // Both radii reach 4 pixels past the rim; the second ends at (cos θ, −sin θ) from the centre,
    // the same convention the layout uses for its span points.
    s.Line(xg, yg, xg + (rg + 4) * std::cos(theta), yg - (rg + 4) * std::sin(theta), line);
    SetCircleRegion(c.regions.GaugeRegion, xg, yg, rg, RegionBounds(s));
}

}  // namespace torqa::drawing
