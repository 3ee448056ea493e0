// Steps 25 to 29: the idler diameter, the tensioner travels and allowances,
// the centre distances, and the deflection and span texts of the tensioning view.
#include "core/Units.h"
#include "drawing/DrawSteps.h"
#include "drawing/TextBlocks.h"
#include "engineering/DriveRecord.h"

#include <cmath>

namespace torqa::drawing {
namespace {

constexpr double kTravelThreshold = 0.1;  // mm: smaller travels and distances print nothing
const QString kDiameterSign = QStringLiteral("\u00D8");

// Formats a millimetre length through the no-unit length quantity; the dimension texts here use
// it, while travels and deflection go through TravelText and DeflectionText.
QString Length(double millimetres) { return core::FormatQuantity(millimetres, core::kQuantityLengthNoUnit); }

}  // namespace

void DrawIdlerDiameterText(const DrawContext& c) {
    // Returns before setting any colour in the tensioning view or when IdlerPosition is 1 or less.
    if (c.tensioning || c.record.IdlerPosition <= 1) return;
    const DrawLayout& L = c.layout;
    c.surface.SetForeColor(c.style.TextColours[kClassIdlerPulley]);
    // The fore colour is set before this check, so it stays changed even when the text is skipped.
    if (!CadTermo(38)) return;
    // An idler on the belt back is labelled with its outside diameter.
    const double d = c.record.IdlerOnBeltBack ? c.record.IdlerOutsideDiameter : c.record.IdlerDiameter;
    TextLine t;
    t.caption = kDiameterSign + Length(d);
    t.anchorX = L.IdlerCentreX;
    t.alignX = 0.5;
    // Centred halfway out to the root circle: a shaft of 20 px and a root radius of 50 px put the
    // text 30 px above the idler centre.
    t.anchorY = L.IdlerCentreY - (L.IdlerShaftDiameterPx / 2 + L.IdlerRootRadiusPx) / 2;
    t.alignY = 0.5;
    t.clamped = true;
    PrintTextLine(c, t);
}

void DrawTensionerTexts(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    const DriveRecord& r = c.record;
    c.surface.SetForeColor(c.style.TextColours[kClassGeneral]);
    if (!CadTermo(6)) return;
    const double cd = r.CentreDistance, theta = L.InclinationAngle;
    // An installation travel that equals the centre-distance text beside it is left out.
    const bool horizontalInstallationShown =
        !CadTermo(4) || std::abs(cd * std::abs(std::cos(theta)) - r.HorizontalInstallationTravel) > kTravelThreshold;
    // The vertical counterpart uses cd·|sin θ|: with CadTermo(5) on, a centre distance of 400 at
    // 90° and a vertical installation travel of 400.05 differ by 0.05, so that travel is not
    // printed.
    const bool verticalInstallationShown =
        !CadTermo(5) || std::abs(cd * std::abs(std::sin(theta)) - r.VerticalInstallationTravel) > kTravelThreshold;
    // Travel texts on the bottom edge, centred at x and not clamped.
    auto bottom = [&](double value, double x) {
        TextLine t;
        t.caption = TravelText(value);
        t.anchorX = x;
        t.alignX = 0.5;
        t.edge = TextEdge::Bottom;
        t.margin = 6;
        PrintTextLine(c, t);
    };
    // Travel texts on the right edge, centred at y, 6 px plus the two extra pixels from that edge.
    auto right = [&](double value, double y) {
        TextLine t;
        t.caption = TravelText(value);
        t.anchorY = y;
        t.alignY = 0.5;
        t.edge = TextEdge::Right;
        t.margin = 6;
        PrintTextLine(c, t);
    };
    const double xd = L.DriverCentreX, yd = L.DriverCentreY, xn = L.DrivenCentreX, yn = L.DrivenCentreY;
    const double ht = L.HorizontalTakeUpTravelPx, hi = L.HorizontalInstallationTravelPx;
    const double vt = L.VerticalTakeUpTravelPx, vi = L.VerticalInstallationTravelPx;
    // Travels of 0.1 mm or less are left out, and an installation travel must also pass the
    // duplicate test above.
    const bool hTake = r.HorizontalTakeUpTravel > kTravelThreshold;
    const bool hInst = r.HorizontalInstallationTravel > kTravelThreshold && horizontalInstallationShown;
    const bool vTake = r.VerticalTakeUpTravel > kTravelThreshold;
    const bool vInst = r.VerticalInstallationTravel > kTravelThreshold && verticalInstallationShown;
    // Codes as ComputeAdjustmentTravel builds them, (TakeUpPosition − 1)·10 + direction: units 2
    // horizontal, 3 vertical, 4 along the centre line; tens 1 places travels about the driver
    // centre, 2 about the driven centre.
    switch (r.TakeUpArrangement) {
    case 12:
        // Take-up and installation travel sit on opposite sides of the centre, each half its pixel
        // length away: a driver at x 200 with 40 px of take-up prints it at 220.
        if (hTake) bottom(r.HorizontalTakeUpTravel, xd + ht / 2);
        if (hInst) bottom(r.HorizontalInstallationTravel, xd - hi / 2);
        break;
    case 13:
        if (vTake) right(r.VerticalTakeUpTravel, yd - vt / 2);
        if (vInst) right(r.VerticalInstallationTravel, yd + vi / 2);
        break;
    case 22:
        if (hTake) bottom(r.HorizontalTakeUpTravel, xn - ht / 2);
        if (hInst) bottom(r.HorizontalInstallationTravel, xn + hi / 2);
        break;
    case 23:
        // The signs are mirrored from arrangement 13.
        if (vTake) right(r.VerticalTakeUpTravel, yn + vt / 2);
        if (vInst) right(r.VerticalInstallationTravel, yn - vi / 2);
        break;
    case 14:
    case 24: {
        // Beside the centre-distance text: the plus allowance on the line above G's
        // height, the minus allowance on the line below, both where that text ends.
        const QSizeF centre = c.label.Measure(Length(cd));
        auto allowance = [&](const QString& sign, double value, double y) {
            TextLine t;
            t.caption = sign + TravelText(value);
            // Each allowance starts where the centred centre-distance text ends: GapMidX 300 and a
            // text 60 px wide give x 330.
            t.anchorX = L.GapMidX + centre.width() / 2;
            t.anchorY = y;
            PrintTextLine(c, t);
        };
        // Allowances are compared by magnitude against 0.1 mm.
        if (std::abs(r.TakeUpAllowance) > kTravelThreshold)
            allowance(QStringLiteral(" +"), r.TakeUpAllowance, L.GapMidY - centre.height());
        if (std::abs(r.InstallationAllowance) > kTravelThreshold)
            allowance(QStringLiteral(" -"), r.InstallationAllowance, L.GapMidY);
        break;
    }
    // Any other arrangement prints no travel text.
    default: break;
    }
}

// Opaque only if the outside circles do not overlap, the text's diagonal is shorter than the gap
// between them, and, with an idler drawn, the text's half-diagonal plus the idler radius stays
// short of the idler's distance from the gap middle.
bool CentreDistanceOpaque(const DrawContext& c, const QSizeF& size) {
    const DrawLayout& L = c.layout;
    const double C = L.CentreDistancePx, rd = L.DriverOutsideRadiusPx, rn = L.DrivenOutsideRadiusPx;
    const double w = size.width(), h = size.height();
    if (rd + rn >= C) return false;
    // C 300, rd 100 and rn 80 leave a gap of 120; a 60 by 13 text has a squared diagonal of 3769,
    // under 14400, so it passes.
    if (w * w + h * h >= (C - rd - rn) * (C - rd - rn)) return false;
    if (!c.tensioning && c.record.IdlerPosition > 1) {
        const double reach = std::sqrt((w / 2) * (w / 2) + (h / 2) * (h / 2)) + L.IdlerOutsideRadiusPx;
        if (reach >= std::hypot(L.IdlerCentreX - L.GapMidX, L.IdlerCentreY - L.GapMidY)) return false;
    }
    return true;
}

void DrawCentreDistanceTexts(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    const double cd = c.record.CentreDistance, theta = L.InclinationAngle;
    c.surface.SetForeColor(c.style.TextColours[kClassGeneral]);
    if (CadTermo(3)) {
        TextLine t;
        t.caption = Length(cd);
        t.anchorX = L.GapMidX;
        t.anchorY = L.GapMidY;
        t.alignX = t.alignY = 0.5;
        t.opaque = CentreDistanceOpaque(c, c.label.Measure(t.caption));
        PrintTextLine(c, t);
    }
    // The magnitudes are taken, so any inclination gives positive dimensions.
    const double horizontal = std::abs(cd * std::cos(theta)), vertical = std::abs(cd * std::sin(theta));
    if (CadTermo(4) && horizontal > kTravelThreshold) {
        TextLine t;
        t.caption = Length(horizontal);
        t.anchorX = L.CentresMidX;
        t.alignX = 0.5;
        t.edge = TextEdge::Bottom;
        // A margin of 3, against 6 for the travel texts on the same edges.
        t.margin = 3;
        PrintTextLine(c, t);
    }
    if (CadTermo(5) && vertical > kTravelThreshold) {
        TextLine t;
        t.caption = Length(vertical);
        t.anchorY = L.CentresMidY;
        t.alignY = 0.5;
        t.edge = TextEdge::Right;
        t.margin = 3;
        PrintTextLine(c, t);
    }
}

void DrawDeflectionText(const DrawContext& c) {
    if (!c.tensioning) return;
    const DrawLayout& L = c.layout;
    c.surface.SetForeColor(c.style.TextColours[kClassGeneral]);
    TextLine t;
    t.caption = DeflectionText(c.record.Deflection);
    // Centred between the midpoints of the slack and the deflected inner belt lines.
    t.anchorX = (L.SlackInnerMidX + L.DeflectedInnerMidX) / 2;
    t.anchorY = (L.SlackInnerMidY + L.DeflectedInnerMidY) / 2;
    t.alignX = t.alignY = 0.5;
    PrintTextLine(c, t);
}

void DrawSpanLengthTexts(const DrawContext& c) {
    if (!c.tensioning) return;
    const DrawLayout& L = c.layout;
    c.surface.SetForeColor(c.style.TextColours[kClassGeneral]);
    // Both halves of the span dimension carry half the span length.
    const QString caption = Length(c.record.SpanLength / 2);
    for (double k : {0.75, 0.25}) {
        TextLine t;
        t.caption = caption;
        // k 0.75 sits a quarter of the way from the start and k 0.25 three quarters: start x 100
        // and end x 300 give 150 and then 250.
        t.anchorX = k * L.SpanDimensionStartX + (1 - k) * L.SpanDimensionEndX;
        t.anchorY = k * L.SpanDimensionStartY + (1 - k) * L.SpanDimensionEndY;
        t.alignX = t.alignY = 0.5;
        PrintTextLine(c, t);
    }
}

}  // namespace torqa::drawing
