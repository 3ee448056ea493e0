// Steps 19 to 24: the force vectors — torques, traction or mounting tension,
// the deflection force, pulley weights and the static or dynamic shaft loads.
// A vector shows a direction only: its length is a multiple of VectorLength.
#include "drawing/Colours.h"
#include "drawing/DrawSteps.h"
#include "engineering/DriveRecord.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <cmath>

namespace torqa::drawing {
namespace {

constexpr double kPi = torqa::kPi;

// Solid pen and fill, the fill colour the vector's colour; the arrowhead is
// filled with the fill colour read back from the surface.
void VectorPen(Surface& s, Colour colour) {
    // Arrow takes its colour from the surface's fill colour, so this (or SetFillColor) must run
    // before each Arrow, or the head keeps the previous colour.
    s.SetDrawStyle(kPenSolid);
    s.SetFillStyle(kFillSolid);
    s.SetFillColor(colour);
}

void Arrow(Surface& s, double x, double y, double direction) { DrawArrowHead(s, x, y, s.FillColor(), direction); }

}  // namespace

// Inclination pi gives cos -1 and so +1; inclination 0, or a cosine of exactly 0, gives -1.
int SideSign(const DrawLayout& L) { return std::cos(L.InclinationAngle) < 0 ? 1 : -1; }
// Compares exactly, so it holds only when the layout stored the same value in both angles.
int RotationSign(const DrawLayout& L) { return L.SlackSpanAngle == L.FirstSpanAngle ? 1 : -1; }

// Radius is the outside radius plus 4 px, and the half-angle is VectorLength over it, capped at pi
// / 6: VectorLength 20 and outside radius 36 give radius 40 and half-angle 0.5. With s = +1 the
// arc runs from 2 pi - a to a about angle 0, and with s = -1 from pi - a to pi + a. The tip lies
// at the start end when t = +1 and at the end when t = -1.
TorqueArc DrivenTorqueArc(const DrawLayout& L) {
    const int s = SideSign(L), t = RotationSign(L);
    TorqueArc arc;
    arc.radius = L.DrivenOutsideRadiusPx + 4;
    arc.halfAngle = std::min(double(L.VectorLength) / arc.radius, kPi / 6);
    // A non-positive radius or a non-finite quotient falls back to pi / 6.
    if (!std::isfinite(arc.halfAngle) || arc.radius <= 0) arc.halfAngle = kPi / 6;
    const double a = arc.halfAngle;
    arc.start = 3 * kPi / 2 - a + s * kPi / 2;
    arc.end = a + kPi / 2 - s * kPi / 2;
    arc.tipX = L.DrivenCentreX + arc.radius * s * std::cos(a);
    arc.tipY = L.DrivenCentreY + arc.radius * s * t * std::sin(a);
    arc.direction = 3.0 * s * t * kPi / 2 - t * a;
    return arc;
}

// Mirrors the driven arc: with s = +1 it lies about angle pi, with s = -1 about angle 0, so each
// arc sits on the side away from the other pulley; the tip rule is the same.
TorqueArc DriverTorqueArc(const DrawLayout& L) {
    const int s = SideSign(L), t = RotationSign(L);
    TorqueArc arc;
    arc.radius = L.DriverOutsideRadiusPx + 4;
    arc.halfAngle = std::min(double(L.VectorLength) / arc.radius, kPi / 6);
    if (!std::isfinite(arc.halfAngle) || arc.radius <= 0) arc.halfAngle = kPi / 6;
    const double a = arc.halfAngle;
    arc.start = 3 * kPi / 2 - a - s * kPi / 2;
    arc.end = a + kPi / 2 + s * kPi / 2;
    arc.tipX = L.DriverCentreX - arc.radius * s * std::cos(a);
    arc.tipY = L.DriverCentreY - arc.radius * s * t * std::sin(a);
    arc.direction = -3.0 * s * t * kPi / 2 - t * a;
    return arc;
}

void DrawTorqueVectors(const DrawContext& c) {
    // Drive view only; the arc is stroked with a transparent fill, then the fill is made solid in
    // the pulley's colour for the head.
    if (c.tensioning) return;
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const struct {
        TorqueArc arc;
        double x, y;
        Colour colour;
    } pulleys[] = {{DrivenTorqueArc(L), L.DrivenCentreX, L.DrivenCentreY, c.style.LineColours[kClassDrivenPulley]},
                   {DriverTorqueArc(L), L.DriverCentreX, L.DriverCentreY, c.style.LineColours[kClassDriverPulley]}};
    for (const auto& p : pulleys) {
        s.SetDrawStyle(kPenSolid);
        s.SetFillStyle(kFillTransparent);
        s.Arc(p.x, p.y, p.arc.radius, p.colour, p.arc.start, p.arc.end);
        s.SetFillStyle(kFillSolid);
        s.SetFillColor(p.colour);
        Arrow(s, p.arc.tipX, p.arc.tipY, p.arc.direction);
    }
}

void DrawTractionForce(const DrawContext& c) {
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const int t = RotationSign(L);
    const Colour colour = c.style.LineColours[kClassBelts];
    const double len = L.VectorLength, tau = L.TightSpanAngle, mx = L.TightLabelX, my = L.TightLabelY;
    VectorPen(s, colour);
    s.Line(mx + len * std::sin(tau), my + len * std::cos(tau), mx - len * std::sin(tau), my - len * std::cos(tau), colour);
    Arrow(s, mx + t * len * std::sin(tau), my + t * len * std::cos(tau), tau - t * kPi / 2);
    if (c.tensioning) Arrow(s, mx - t * len * std::sin(tau), my - t * len * std::cos(tau), tau + t * kPi / 2);
}

void DrawDeflectionForce(const DrawContext& c) {
    // Tensioning view only: the line runs VectorLength from the slack outer midpoint along
    // SlackSpanAngle, with the head at the midpoint pointing opposite the line.
    if (!c.tensioning) return;
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const Colour colour = c.style.LineColours[kClassBelts];
    const double len = L.VectorLength, sigma = L.SlackSpanAngle, px = L.SlackOuterMidX, py = L.SlackOuterMidY;
    VectorPen(s, colour);
    s.Line(px, py, px + len * std::cos(sigma), py - len * std::sin(sigma), colour);
    Arrow(s, px, py, sigma + kPi);
}

void DrawPulleyWeights(const DrawContext& c) {
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    // Each weight hangs 1.6 × VectorLength straight down from its centre and is drawn only when
    // CadTermo holds for its number. The pen is set even when a weight is skipped, so the fill
    // colour afterwards is the driver shaft's.
    const double len = 1.6 * L.VectorLength;
    const struct {
        int flag;
        int colourClass;
        double x, y;
    } weights[] = {{37, kClassDrivenShaft, L.DrivenCentreX, L.DrivenCentreY},
                   {32, kClassDriverShaft, L.DriverCentreX, L.DriverCentreY}};
    for (const auto& w : weights) {
        const Colour colour = c.style.LineColours[w.colourClass];
        VectorPen(s, colour);
        if (!CadTermo(w.flag)) continue;
        s.Line(w.x, w.y, w.x, w.y + len, colour);
        Arrow(s, w.x, w.y + len, 3 * kPi / 2);
    }
}

namespace {

// The shaft loads along direction psi: the driven one at psi, the driver one opposite.
void DrawShaftLoads(const DrawContext& c, double psi) {
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    // The driven vector is drawn only when CadTermo holds for 35 or 36, and the driver vector for
    // 30 or 31; psi = 0 puts the driven head to the right and the driver head to the left.
    const double len = 2.0 * L.VectorLength;
    if (CadTermo(35) || CadTermo(36)) {
        const Colour colour = c.style.LineColours[kClassDrivenShaft];
        VectorPen(s, colour);
        const double x = L.DrivenCentreX + len * std::cos(psi), y = L.DrivenCentreY - len * std::sin(psi);
        s.Line(L.DrivenCentreX, L.DrivenCentreY, x, y, colour);
        Arrow(s, x, y, psi);
    }
    if (CadTermo(30) || CadTermo(31)) {
        const Colour colour = c.style.LineColours[kClassDriverShaft];
        VectorPen(s, colour);
        const double x = L.DriverCentreX - len * std::cos(psi), y = L.DriverCentreY + len * std::sin(psi);
        s.Line(L.DriverCentreX, L.DriverCentreY, x, y, colour);
        Arrow(s, x, y, psi - kPi);
    }
}

}  // namespace

void DrawStaticShaftLoads(const DrawContext& c) {
    if (!c.tensioning) return;
    DrawShaftLoads(c, c.layout.InclinationAngle);
}

void DrawDynamicShaftLoads(const DrawContext& c) {
    if (c.tensioning) return;
    const DrawLayout& L = c.layout;
    // With inclination 0, DrawLoadAngle 0.2 and RotationSign +1 the loads lie along -0.2; with
    // RotationSign -1 they lie along +0.2.
    DrawShaftLoads(c, L.InclinationAngle - RotationSign(L) * L.DrawLoadAngle);
}

}  // namespace torqa::drawing
