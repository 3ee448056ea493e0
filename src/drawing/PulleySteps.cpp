// Steps 6 to 13: the idler with its shaft and rotation arrow, the driven and
// the driver pulley with their hub keyways, the belt's datum line, and the
// two shafts with their keys.
#include "drawing/Colours.h"
#include "drawing/DrawSteps.h"
#include "engineering/DriveRecord.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <cmath>

namespace torqa::drawing {
namespace {

constexpr double kPi = torqa::kPi;

// The idler and its shaft and arrow appear only when not tensioning and when IdlerPosition is
// above 1; the pulley and shaft steps clear their regions otherwise.
bool IdlerShown(const DrawContext& c) { return !c.tensioning && c.record.IdlerPosition > 1; }

// Everything one pulley and its shaft need, so the same routines draw the driven and the driver
// side: radii and key sizes in pixels, the flat flag, style class indices into the colour tables,
// and region slots that may be nullptr.
struct PulleyParts {
    double x, y;
    double outside, reference, root;
    double shaft, keyWidth, keyHeight, hubKeyway, keyTop;
    bool flat;
    int pulleyClass, shaftClass;
    RegionSlot pulleyRegion, shaftRegion;
};

// The braced values follow PulleyParts' field order, so a reordered field would silently swap
// values here and in Driver.
PulleyParts Driven(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    return {L.DrivenCentreX, L.DrivenCentreY, L.DrivenOutsideRadiusPx, L.DrivenRadiusPx, L.DrivenRootRadiusPx,
            L.DrivenShaftDiameterPx, L.DrivenKeyWidthPx, L.DrivenKeyHeightPx, L.DrivenHubKeywayPx, L.DrivenKeyTopPx,
            c.record.DrivenPulleyFlat, kClassDrivenPulley, kClassDrivenShaft, c.regions.DrivenPulleyRegion,
            c.regions.DrivenShaftRegion};
}

PulleyParts Driver(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    return {L.DriverCentreX, L.DriverCentreY, L.DriverOutsideRadiusPx, L.DriverRadiusPx, L.DriverRootRadiusPx,
            L.DriverShaftDiameterPx, L.DriverKeyWidthPx, L.DriverKeyHeightPx, L.DriverHubKeywayPx, L.DriverKeyTopPx,
            c.record.DriverPulleyFlat, kClassDriverPulley, kClassDriverShaft, c.regions.DriverPulleyRegion,
            c.regions.DriverShaftRegion};
}

// A shaded disc from the outside radius down to the bore (half the shaft diameter), the hub keyway
// cut in the background colour, a dotted root circle unless the pulley is flat, dotted radii to
// the span angles, and a circular region of the outside radius.
void DrawPulley(const DrawContext& c, const PulleyParts& p) {
    Surface& s = c.surface;
    const Colour line = c.style.LineColours[p.pulleyClass];
    DrawShadedDisc(s, p.x, p.y, p.outside, p.shaft / 2, line, c.style.FillColours[p.pulleyClass]);
    // The hub keyway, when its outer corners lie inside the groove-bottom circle.
    const double e = p.hubKeyway - p.shaft / 2;
    if (p.keyWidth > 0 && std::sqrt(e * e + (p.keyWidth / 2) * (p.keyWidth / 2)) < p.root) {
        s.SetDrawStyle(kPenSolid);
        s.SetFillStyle(kFillSolid);
        // Filling with the background colour makes the keyway look cut out of the shaded disc.
        s.SetFillColor(s.BackColor());
        const double top = p.y + p.shaft / 2 - p.hubKeyway;
        s.Box(p.x - p.keyWidth / 2, top, p.x + p.keyWidth / 2, top + p.keyHeight, line);
    }
    s.SetDrawStyle(kPenDot);
    s.SetFillStyle(kFillTransparent);
    if (!p.flat) s.Circle(p.x, p.y, p.root, line);
    s.SetDrawStyle(kPenDot);
    // The reference-radius lines at the two span angles mark where the belt spans leave this
    // pulley.
    for (double g : {c.layout.FirstSpanAngle, c.layout.SecondSpanAngle})
        s.Line(p.x, p.y, PointX(p.x, p.reference, g), PointY(p.y, p.reference, g), line);
    SetCircleRegion(p.pulleyRegion, p.x, p.y, p.outside, RegionBounds(s));
}

// The shaft is a solid shaded disc (inner radius 0) with its key as a shaded box, its bottom
// keyTop above y + shaft/2 and keyHeight tall.
void DrawShaft(const DrawContext& c, const PulleyParts& p) {
    Surface& s = c.surface;
    const Colour line = c.style.LineColours[p.shaftClass];
    const Colour fill = c.style.FillColours[p.shaftClass];
    DrawShadedDisc(s, p.x, p.y, p.shaft / 2, 0, line, fill);
    if (p.keyWidth > 0) {
        const double bottom = p.y + p.shaft / 2 - p.keyTop;
        DrawShadedBox(s, p.x - p.keyWidth / 2, bottom, p.x + p.keyWidth / 2, bottom + p.keyHeight, line, fill);
    }
    SetCircleRegion(p.shaftRegion, p.x, p.y, p.shaft / 2, RegionBounds(s));
}

}  // namespace

void DrawIdlerPulley(const DrawContext& c) {
    if (!IdlerShown(c)) {
        ClearRegion(c.regions.IdlerPulleyRegion);
        return;
    }
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const Colour line = c.style.LineColours[kClassIdlerPulley];
    DrawShadedDisc(s, L.IdlerCentreX, L.IdlerCentreY, L.IdlerOutsideRadiusPx, L.IdlerShaftDiameterPx / 2, line,
                   c.style.FillColours[kClassIdlerPulley]);
    s.SetDrawStyle(kPenDot);
    s.SetFillStyle(kFillTransparent);
    // The root circle is skipped only when it equals the outside radius exactly.
    if (L.IdlerRootRadiusPx != L.IdlerOutsideRadiusPx) s.Circle(L.IdlerCentreX, L.IdlerCentreY, L.IdlerRootRadiusPx, line);
    SetCircleRegion(c.regions.IdlerPulleyRegion, L.IdlerCentreX, L.IdlerCentreY, L.IdlerOutsideRadiusPx,
                    RegionBounds(s));
}

void DrawIdlerShaft(const DrawContext& c) {
    if (!IdlerShown(c)) {
        ClearRegion(c.regions.IdlerShaftRegion);
        return;
    }
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    DrawShadedDisc(s, L.IdlerCentreX, L.IdlerCentreY, L.IdlerShaftDiameterPx / 2, 0,
                   c.style.LineColours[kClassIdlerShaft], c.style.FillColours[kClassIdlerShaft]);
    s.SetDrawStyle(kPenSolid);
    DrawCentreMark(s, L.IdlerCentreX, L.IdlerCentreY, c.style.LineColours[kClassGeneral]);
    SetCircleRegion(c.regions.IdlerShaftRegion, L.IdlerCentreX, L.IdlerCentreY, L.IdlerShaftDiameterPx / 2,
                    RegionBounds(s));
}

// Side and sense are products of ±1 factors from the inclination, belt side, idler position and
// slack span. With side 1 the arc runs from 2π - h to h about angle 0, and with side -1 from π - h
// to π + h. The tip lies at one end of that arc.
IdlerArrowSigns IdlerArrow(const DriveRecord& record, const DrawLayout& L) {
    IdlerArrowSigns a;
    const int f1 = std::cos(L.InclinationAngle / 2) < 0 ? 1 : -1;
    const int f2 = record.IdlerOnBeltBack ? -1 : 1;
    const int f3 = record.IdlerPosition > 3 ? -1 : 1;
    const int f4 = L.SlackSpanAngle == L.FirstSpanAngle ? 1 : -1;
    a.side = f1 * f2 * f3 * f4;
    a.sense = f2 * f4;
    a.radius = L.IdlerOutsideRadiusPx + 4;
    // The half angle spans about VectorLength of arc on each side, capped at π/6: radius 40 and
    // VectorLength 10 give 0.25 radians.
    a.halfAngle = a.radius > 0 ? std::min(double(L.VectorLength) / a.radius, kPi / 6) : kPi / 6;
    // A ratio that is not a number passes through std::min unchanged, so it is replaced here.
    if (!std::isfinite(a.halfAngle)) a.halfAngle = kPi / 6;
    a.start = 3 * kPi / 2 - a.halfAngle + a.side * kPi / 2;
    a.end = kPi / 2 + a.halfAngle - a.side * kPi / 2;
    a.tipX = L.IdlerCentreX + a.radius * a.side * std::cos(a.halfAngle);
    a.tipY = L.IdlerCentreY + a.radius * a.side * a.sense * std::sin(a.halfAngle);
    a.direction = 3.0 * a.side * a.sense * kPi / 2 - a.sense * a.halfAngle;
    return a;
}

void DrawIdlerArrow(const DrawContext& c) {
    if (!IdlerShown(c)) return;
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const IdlerArrowSigns a = IdlerArrow(c.record, L);
    const Colour line = c.style.LineColours[kClassIdlerPulley];
    s.SetDrawStyle(kPenSolid);
    s.SetFillStyle(kFillTransparent);
    s.Arc(L.IdlerCentreX, L.IdlerCentreY, a.radius, line, a.start, a.end);
    s.SetDrawStyle(kPenSolid);
    s.SetFillStyle(kFillSolid);
    s.SetFillColor(line);
    // After SetFillColor, FillColor() is the line colour, so the arrowhead is outlined and filled
    // alike.
    DrawArrowHead(s, a.tipX, a.tipY, s.FillColor(), a.direction);
}

void DrawDrivenPulley(const DrawContext& c) { DrawPulley(c, Driven(c)); }
void DrawDriverPulley(const DrawContext& c) { DrawPulley(c, Driver(c)); }

// Reference-radius arcs are drawn only where they differ from the outside circle by at least a
// pixel, on opposite sides for the two pulleys. The two straight spans then join the
// reference-circle points at each span angle.
void DrawDatumLine(const DrawContext& c) {
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const Colour line = c.style.LineColours[kClassBelts];
    const double g1 = L.FirstSpanAngle, g2 = L.SecondSpanAngle, R1 = L.DriverRadiusPx, R2 = L.DrivenRadiusPx;
    const double x1 = L.DriverCentreX, y1 = L.DriverCentreY, x2 = L.DrivenCentreX, y2 = L.DrivenCentreY;
    s.SetDrawStyle(kPenDot);
    s.SetFillStyle(kFillTransparent);
    if (std::abs(L.DrivenOutsideRadiusPx - R2) >= 1) s.Arc(x2, y2, R2, line, g2, g1);
    if (std::abs(L.DriverOutsideRadiusPx - R1) >= 1) s.Arc(x1, y1, R1, line, g1, g2);
    for (double g : {g1, g2}) s.Line(PointX(x1, R1, g), PointY(y1, R1, g), PointX(x2, R2, g), PointY(y2, R2, g), line);
}

void DrawDrivenShaft(const DrawContext& c) { DrawShaft(c, Driven(c)); }
void DrawDriverShaft(const DrawContext& c) { DrawShaft(c, Driver(c)); }

}  // namespace torqa::drawing
