// Steps 2 to 5: the shadows of the movable pulley at the ends of its travel,
// the shadow of the deflected slack span, the belt cross-sections beside the
// drive and the belt's side view around both pulleys.
#include "core/Settings.h"
#include "drawing/Colours.h"
#include "drawing/DrawSteps.h"
#include "engineering/DriveRecord.h"
#include "numeric/Numeric.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace torqa::drawing {
namespace {

// Light grey fill and pen for the shadows, drawn in the mask pen mode that ShadowSettings sets.
constexpr Colour kShadowFill = RGBColour(240, 240, 240);
constexpr Colour kShadowPen = RGBColour(220, 220, 220);
constexpr double kPi = torqa::kPi;

// Callers must set kDrawCopyPen again when done, as both shadow steps do. Otherwise later steps
// would still draw in mask mode.
void ShadowSettings(Surface& s) {
    s.SetDrawStyle(kPenSolid);
    s.SetFillStyle(kFillSolid);
    s.SetFillColor(kShadowFill);
    s.SetDrawMode(kDrawMaskPen);
    s.SetForeColor(kShadowPen);
}

// Gives 1 or 0, so it can multiply a text height when a line takes room only if it is shown.
int CadTermoValue(int n) { return CadTermo(n) ? 1 : 0; }

// Which belt sections and which of their rings are painted. Sections that lie
// wholly beside the surface are left out. Only where the numbers are absurd
// for a drawing (sections less than a pixel apart across the surface, sections
// wider than the surface by far) are sections and rings thinned out, evenly
// and keeping the first and the last, so that the work stays within a budget
// set by the surface's size, not by the record's values.
struct SectionPlan {
    // A default plan paints nothing, since belts and rings are 0.
    double firstBelt = 0, beltStep = 1, lastBelt = 0;
    std::int64_t belts = 0;  // sections painted
    std::int64_t rings = 0;  // rings of each
    // The last painted section is always lastBelt exactly; the others step from firstBelt by
    // beltStep, rounded down. First 0, last 999 and 101 belts give a step of 9.99 and sections 0,
    // 9, …, 499, …, 999.
    double Belt(std::int64_t b) const { return b + 1 == belts ? lastBelt : firstBelt + std::floor(b * beltStep); }
    double Ring(std::int64_t r, double m) const {
        if (!std::isfinite(m)) return 0;
        // Ring r is an inset of floor(r·(m + 1)/rings), and the last ring is always m. With m =
        // 10, 11 rings give 0 to 10 and 4 rings give 0, 2, 5 and 10; a non-finite m gives 0.
        return r + 1 == rings ? m : std::floor(r * (rings > 1 ? (m + 1) / double(rings) : 0.0));
    }
};

SectionPlan PlanSections(int count, double x0, double spacing, std::initializer_list<double> corners, double m,
                         double surfaceWidth, double surfaceHeight) {
    SectionPlan plan;
    // Non-finite or negative surface sizes count as 0.
    const double sw = std::isfinite(surfaceWidth) ? std::max(0.0, surfaceWidth) : 0;
    const double sh = std::isfinite(surfaceHeight) ? std::max(0.0, surfaceHeight) : 0;
    constexpr double kMargin = 2;
    // The sections j whose corners' x, x0 + j spacing + corner, can reach the surface.
    const double lo = std::min(corners), hi = std::max(corners);
    // Section j spans x0 + j·spacing + lo to x0 + j·spacing + hi. It reaches the strip from −2 to
    // sw + 2 exactly when j·spacing lies between from and to.
    const double from = -kMargin - hi - x0, to = sw + kMargin - lo - x0;
    double first = 0, last = count - 1.0;
    if (spacing > 0) {
        first = std::max(first, std::ceil(from / spacing));
        // Example: x0 = 2, spacing 10, corners 0 to 20 and sw = 100 give from = −24 and to = 100,
        // so at most sections 0 to 10 are kept.
        last = std::min(last, std::floor(to / spacing));
    } else if (spacing < 0) {
        // Dividing by a negative spacing swaps the bounds.
        first = std::max(first, std::ceil(to / spacing));
        last = std::min(last, std::floor(from / spacing));
    } else if (!(from <= 0 && 0 <= to)) {
        last = -1;
    }
    if (!(first <= last)) return plan;  // also for values that are not numbers
    // The total work is about belts × rings quads, held near 8·(width + height) + 1024.
    const double budget = 8 * (sw + sh) + 1024;
    const double sections = last - first + 1;
    // At most floor(width + height + 64) sections are painted, and at least one. An 800 × 600
    // surface allows 1464.
    const double belts = std::min(sections, std::max(1.0, std::floor(sw + sh + 64)));
    plan.firstBelt = first;
    plan.lastBelt = last;
    plan.belts = static_cast<std::int64_t>(belts);
    // The painted sections are spread evenly from first to last; a single section has step 0.
    plan.beltStep = belts > 1 ? (sections - 1) / (belts - 1) : 0;
    // Rings 0 to m are wanted when m is a usable number, otherwise only one.
    const double rings = std::isfinite(m) && m >= 0 ? m + 1 : 1;
    // Rings per section are cut to the budget divided by the painted sections, with at least one.
    // 1464 sections and a budget of 12224 give 8.
    plan.rings = static_cast<std::int64_t>(std::min(rings, std::max(1.0, std::floor(budget / belts))));
    return plan;
}

}  // namespace

// Codes 12, 13 and 14 shift the driver's centre, and 22, 23 and 24 the driven pulley's:
// horizontally, vertically or along the inclination. The outside circle is drawn at the take-up
// and installation positions. Other codes draw nothing but still restore copy mode.
void DrawPulleyShadows(const DrawContext& c) {
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    ShadowSettings(s);
    const double a = L.InclinationAngle;
    const double dx = L.DriverCentreX, dy = L.DriverCentreY, nx = L.DrivenCentreX, ny = L.DrivenCentreY;
    double tx = 0, ty = 0, ix = 0, iy = 0, radius = 0;
    bool listed = true;
    switch (c.record.TakeUpArrangement) {
    case 12:
        tx = dx + L.HorizontalTakeUpTravelPx, ty = dy;
        ix = dx - L.HorizontalInstallationTravelPx, iy = dy;
        radius = L.DriverOutsideRadiusPx;
        break;
    case 13:
        tx = dx, ty = dy - L.VerticalTakeUpTravelPx;
        ix = dx, iy = dy + L.VerticalInstallationTravelPx;
        radius = L.DriverOutsideRadiusPx;
        break;
    case 14:
        tx = dx + L.TakeUpAllowancePx * std::cos(a), ty = dy - L.TakeUpAllowancePx * std::sin(a);
        ix = dx - L.InstallationAllowancePx * std::cos(a), iy = dy + L.InstallationAllowancePx * std::sin(a);
        radius = L.DriverOutsideRadiusPx;
        break;
    case 22:
        // In each direction the driven pulley's offsets have the opposite signs to the driver's.
        tx = nx - L.HorizontalTakeUpTravelPx, ty = ny;
        ix = nx + L.HorizontalInstallationTravelPx, iy = ny;
        radius = L.DrivenOutsideRadiusPx;
        break;
    case 23:
        tx = nx, ty = ny + L.VerticalTakeUpTravelPx;
        ix = nx, iy = ny - L.VerticalInstallationTravelPx;
        radius = L.DrivenOutsideRadiusPx;
        break;
    case 24:
        tx = nx - L.TakeUpAllowancePx * std::cos(a), ty = ny + L.TakeUpAllowancePx * std::sin(a);
        ix = nx + L.InstallationAllowancePx * std::cos(a), iy = ny - L.InstallationAllowancePx * std::sin(a);
        radius = L.DrivenOutsideRadiusPx;
        break;
    default:
        listed = false;
    }
    if (listed) {
        // Both positions get the outside circle in the shadow pen and a centre mark in the general
        // line colour.
        s.Circle(tx, ty, radius, s.ForeColor());
        s.Circle(ix, iy, radius, s.ForeColor());
        DrawCentreMark(s, tx, ty, c.style.LineColours[kClassGeneral]);
        DrawCentreMark(s, ix, iy, c.style.LineColours[kClassGeneral]);
    }
    s.SetDrawMode(kDrawCopyPen);
}

void DrawDeflectedSpanShadow(const DrawContext& c) {
    // This shadow exists only while tensioning.
    if (!c.tensioning) return;
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    ShadowSettings(s);
    const double gs = L.SlackSpanAngle, hA = L.BeltAboveDatumPx, hB = L.BeltBelowDatumPx;
    const double R1 = L.DriverRadiusPx, R2 = L.DrivenRadiusPx;
    // The outer (R + hA) and inner (R − hB) edge points of the belt at each pulley, along the
    // slack span angle.
    const double dox = PointX(L.DriverCentreX, R1 + hA, gs), doy = PointY(L.DriverCentreY, R1 + hA, gs);
    const double dix = PointX(L.DriverCentreX, R1 - hB, gs), diy = PointY(L.DriverCentreY, R1 - hB, gs);
    const double nox = PointX(L.DrivenCentreX, R2 + hA, gs), noy = PointY(L.DrivenCentreY, R2 + hA, gs);
    const double nix = PointX(L.DrivenCentreX, R2 - hB, gs), niy = PointY(L.DrivenCentreY, R2 - hB, gs);
    const double ox = L.DeflectedOuterMidX, oy = L.DeflectedOuterMidY;
    const double ix = L.DeflectedInnerMidX, iy = L.DeflectedInnerMidY;
    // Two quads from each pulley's edge points to the deflected midpoints form the bent band; the
    // four lines then outline it.
    FillQuad(s, dox, doy, dix, diy, ix, iy, ox, oy, s.FillColor(), nullptr);
    FillQuad(s, nox, noy, nix, niy, ix, iy, ox, oy, s.FillColor(), nullptr);
    s.Line(dox, doy, ox, oy, s.ForeColor());
    s.Line(dix, diy, ix, iy, s.ForeColor());
    s.Line(nox, noy, ox, oy, s.ForeColor());
    s.Line(nix, niy, ix, iy, s.ForeColor());
    s.SetDrawMode(kDrawCopyPen);
}

void DrawBeltSections(const DrawContext& c) {
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const int n = L.DrawnBeltCount;
    const double e = L.GrooveSpacingPx, w = L.BeltTopWidthPx;
    const double hA = L.BeltAboveDatumPx, H = L.BeltAboveDatumPx + L.BeltBelowDatumPx;
    // The pack covers n sections of pitch e, the last only w wide, plus one pixel. n = 3, e = 20
    // and w = 15 give 56.
    const float packWidth = ToSingle(n * e - (e - w) + 1);
    const double a = L.InclinationAngle;
    // The same quadrant test as DrawBeltDesignation: the pack sits 2 px from the left edge, or
    // ends 2 px from the right one.
    const double x0 = std::cos(a) * std::sin(a) >= 0 ? 2 : L.SurfaceWidth - packWidth - 2;
    const double y0 = L.StatusIconHeight + L.TextHeight * CadTermoValue(7) + L.TextHeight * CadTermoValue(8);
    // k is tan(π/9), the tangent of 20°. Each flank runs inward by H·k over the height H, so the
    // sides lean 20° from the vertical.
    const double k = std::tan(kPi / 9);
    const Colour beltFill = c.style.FillColours[kClassBelts];
    const Colour beltLine = c.style.LineColours[kClassBelts];
    // A zero, negative or NaN width draws only the datum line.
    if (w / 2 > 0) {
        // q narrows the bottom edge with the inset. At i = w/2 both edges shrink to the section's
        // centre point (xj + w/2, y0 + H/2).
        const double q = (w - 2 * H * k) / w;
        s.SetDrawStyle(kPenSolid);
        s.SetFillStyle(kFillSolid);
        ComputeShadeFactor(beltFill);
        const bool light = core::AppSettings().CadLuz;
        // With light on, the rings run from the edge inward to half the width, rounded half to
        // even. With light off there is one ring of plain fill.
        const double m = light ? RoundHalfEven(w / 2) : 0;
        // The corners are the x offsets of the section's four corners, used to leave out sections
        // beside the surface.
        const SectionPlan plan = PlanSections(n, x0, e, {0, w, w - H * k, H * k}, m, s.ScaleWidth(), s.ScaleHeight());
        // Each ring is painted on every section before the next ring inward, so the smaller inner
        // quads cover the outer ones.
        for (std::int64_t r = 0; r < plan.rings; ++r) {
            const double i = plan.Ring(r, m);
            // The gradient weight is 1 at the outer ring and falls to 0 at the centre.
            const Colour gradient = GradientColour(beltFill, 1 - i / (w / 2));
            s.SetFillColor(light ? gradient : beltFill);
            for (std::int64_t b = 0; b < plan.belts; ++b) {
                const double xj = x0 + plan.Belt(b) * e;
                FillQuad(s, xj + i, y0 + i * H / w, xj + w - i, y0 + i * H / w, xj + w - H * k - i * q,
                         y0 + H - i * H / w, xj + H * k + i * q, y0 + H - i * H / w, s.FillColor(), nullptr);
            }
        }
        s.SetFillStyle(kFillTransparent);
        // The outlines are drawn with transparent fill over the finished sections.
        for (std::int64_t b = 0; b < plan.belts; ++b) {
            const double xj = x0 + plan.Belt(b) * e;
            FillQuad(s, xj, y0, xj + w, y0, xj + w - H * k, y0 + H, xj + H * k, y0 + H, beltLine, nullptr);
        }
    }
    s.SetDrawStyle(kPenDot);
    // A dotted datum line runs hA below the top edge across the whole pack.
    s.Line(x0, y0 + hA, x0 + packWidth, y0 + hA, beltLine);
    // The region is set only when the slot is present, as the pack's box limited to the surface's
    // bounds.
    if (RegionSlot slot = c.regions.BeltProfileRegion) *slot = BoxRegionWithin(x0, y0, x0 + packWidth, y0 + H, RegionBounds(s));
}

// Order matters here. The filled pies and spans come first. Back-coloured circles of the inner
// radius then cut out the middle, leaving a band. Arcs and straight edges then outline it.
void DrawBeltSideView(const DrawContext& c) {
    Surface& s = c.surface;
    const DrawLayout& L = c.layout;
    const double g1 = L.FirstSpanAngle, g2 = L.SecondSpanAngle;
    const double hA = L.BeltAboveDatumPx, hB = L.BeltBelowDatumPx;
    const double R1 = L.DriverRadiusPx, R2 = L.DrivenRadiusPx;
    const double dx = L.DriverCentreX, dy = L.DriverCentreY, nx = L.DrivenCentreX, ny = L.DrivenCentreY;
    const Colour beltLine = c.style.LineColours[kClassBelts];
    s.SetDrawStyle(kPenSolid);
    s.SetFillStyle(kFillSolid);
    s.SetFillColor(ShadeColour(c.style.FillColours[kClassBelts]));
    // A pulley's wrap is drawn only when the belt's outer radius exceeds the pulley's outside
    // radius by at least one pixel.
    auto cN = [&] { return R2 + hA - L.DrivenOutsideRadiusPx >= 1; };
    auto cD = [&] { return R1 + hA - L.DriverOutsideRadiusPx >= 1; };
    if (cN()) s.Pie(nx, ny, R2 + hA, s.FillColor(), g2, g1);
    if (cD()) s.Pie(dx, dy, R1 + hA, s.FillColor(), g1, g2);
    auto span = [&](double g, RegionSlot slot) {
        FillQuad(s, PointX(dx, R1 + hA, g), PointY(dy, R1 + hA, g), PointX(dx, R1 - hB, g), PointY(dy, R1 - hB, g),
                 PointX(nx, R2 - hB, g), PointY(ny, R2 - hB, g), PointX(nx, R2 + hA, g), PointY(ny, R2 + hA, g),
                 s.FillColor(), slot);
    };
    // Each span quad records its region in the given slot.
    span(g1, c.regions.FirstSpanRegion);
    span(g2, c.regions.SecondSpanRegion);
    s.SetDrawStyle(kPenSolid);
    s.SetFillStyle(kFillSolid);
    s.SetFillColor(s.BackColor());
    if (cN()) s.Circle(nx, ny, R2 - hB, s.BackColor());
    if (cD()) s.Circle(dx, dy, R1 - hB, s.BackColor());
    s.SetDrawStyle(kPenSolid);
    s.SetFillStyle(kFillTransparent);
    if (cN()) {
        s.Arc(nx, ny, R2 + hA, beltLine, g2, g1);
        s.Arc(nx, ny, R2 - hB, beltLine, g2, g1);
    }
    if (cD()) {
        s.Arc(dx, dy, R1 + hA, beltLine, g1, g2);
        s.Arc(dx, dy, R1 - hB, beltLine, g1, g2);
    }
    for (double g : {g1, g2}) {
        s.Line(PointX(dx, R1 + hA, g), PointY(dy, R1 + hA, g), PointX(nx, R2 + hA, g), PointY(ny, R2 + hA, g), beltLine);
        s.Line(PointX(dx, R1 - hB, g), PointY(dy, R1 - hB, g), PointX(nx, R2 - hB, g), PointY(ny, R2 - hB, g), beltLine);
    }
}

}  // namespace torqa::drawing
