/*
 * Turns a drive record and measurements of the surface into the pixel geometry the drawing steps
 * read. Record lengths are first copied in millimetres, the drive's extents give a scale that fits
 * both the height and the width budget of the surface, and every copied length is then multiplied
 * by that scale. From the scaled values it places the pulley centres in the drawing band, the
 * idler on its span, and the midpoints, label points and dimension ends of the slack and tight
 * spans. CurrentDrawLayout holds the one shared result, which DrawDrive overwrites before each
 * drawing.
 */
#include "drawing/DrawLayout.h"

#include "drawing/Primitives.h"
#include "engineering/DriveRecord.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace torqa::drawing {
namespace {

using torqa::kPi;

constexpr double kTwipsPerInch = 1440;
constexpr double kMillimetresPerInch = 25.4;

// The extent quotient of the scale; a box of no size leaves the scale to the other side.
double Quotient(double budget, double extent) {
    if (!(extent > 0)) return std::numeric_limits<double>::infinity();
    return budget / extent;
}

// Rounds half to even, then narrows to single precision.
float RoundSingle(double v) { return ToSingle(torqa::RoundHalfEven(v)); }

}  // namespace

DrawLayout& CurrentDrawLayout() {
    static DrawLayout layout;
    return layout;
}

DrawLayout ComputeDrawLayout(const DriveRecord& r, const DrawLayoutInput& in) {
    DrawLayout L;
    const double h = in.textHeight;

    // Step 3: record values in millimetres, angles and signed travels.
    L.DriverShaftDiameterPx = r.DriverShaftDiameter;
    L.DrivenShaftDiameterPx = r.DrivenShaftDiameter;
    L.IdlerShaftDiameterPx = r.IdlerShaftDiameter;
    L.DriverKeyWidthPx = r.DriverKeyWidth;
    L.DriverKeyHeightPx = r.DriverKeyHeight;
    // Still millimetres here: shaft diameter minus shaft keyway depth plus key height, scaled to
    // pixels with the rest in step 7.
    L.DriverKeyTopPx = r.DriverShaftDiameter - r.DriverShaftKeywayDepth + r.DriverKeyHeight;
    L.DriverHubKeywayPx = r.DriverShaftDiameter + r.DriverHubKeywayDepth;
    L.DrivenKeyWidthPx = r.DrivenKeyWidth;
    L.DrivenKeyHeightPx = r.DrivenKeyHeight;
    L.DrivenKeyTopPx = r.DrivenShaftDiameter - r.DrivenShaftKeywayDepth + r.DrivenKeyHeight;
    L.DrivenHubKeywayPx = r.DrivenShaftDiameter + r.DrivenHubKeywayDepth;
    L.BeltAboveDatumPx = r.BeltHeightAboveDatum;
    L.BeltBelowDatumPx = r.BeltHeightBelowDatum;
    L.BeltTopWidthPx = r.BeltTopWidth;
    L.GrooveSpacingPx = r.GrooveSpacing;
    L.DriverRadiusPx = r.DriverPulleyDiameter / 2;
    L.DrivenRadiusPx = r.DrivenPulleyDiameter / 2;
    L.IdlerRadiusPx = r.IdlerDiameter / 2;
    L.DriverOutsideRadiusPx = r.DriverPulleyOutsideDiameter / 2;
    L.DrivenOutsideRadiusPx = r.DrivenPulleyOutsideDiameter / 2;
    L.IdlerOutsideRadiusPx = r.IdlerOutsideDiameter / 2;
    L.DriverRootRadiusPx = r.DriverPulleyRootDiameter / 2;
    L.DrivenRootRadiusPx = r.DrivenPulleyRootDiameter / 2;
    L.IdlerRootRadiusPx = r.IdlerRootDiameter / 2;
    L.CentreDistancePx = r.CentreDistance;
    L.TakeUpAllowancePx = r.TakeUpAllowance;
    L.InstallationAllowancePx = r.InstallationAllowance;
    L.IdlerSpanPositionPx = r.IdlerSpanPosition;
    // The deflection is magnified five times so that it can be seen in the tensioning view.
    L.DeflectionPx = 5 * r.Deflection;
    L.DrawSpanAngle = r.SpanAngle;
    L.DrawLoadAngle = r.DynamicShaftLoadAngle;
    L.InclinationAngle = r.Inclination * kPi / 180;
    const double a = L.InclinationAngle;
    const double cosA = std::cos(a), sinA = std::sin(a);
    // Each travel takes the sign of the cosine or sine of the inclination. Example: at 120 degrees
    // the cosine is −0.5, so a horizontal take-up travel of 10 becomes −10.
    L.HorizontalTakeUpTravelPx = cosA < 0 ? -r.HorizontalTakeUpTravel : r.HorizontalTakeUpTravel;
    L.HorizontalInstallationTravelPx = cosA < 0 ? -r.HorizontalInstallationTravel : r.HorizontalInstallationTravel;
    L.VerticalTakeUpTravelPx = sinA < 0 ? -r.VerticalTakeUpTravel : r.VerticalTakeUpTravel;
    L.VerticalInstallationTravelPx = sinA < 0 ? -r.VerticalInstallationTravel : r.VerticalInstallationTravel;

    // Step 4: span angles.
    L.FirstSpanAngle = NormaliseAngle(a + L.DrawSpanAngle - kPi / 2);
    L.SecondSpanAngle = NormaliseAngle(a - L.DrawSpanAngle + kPi / 2);
    // RotationDirection 2 makes the second span the slack one; any other value makes the first
    // span slack.
    const bool anticlockwise = r.RotationDirection == 2;
    L.SlackSpanAngle = anticlockwise ? L.SecondSpanAngle : L.FirstSpanAngle;
    L.TightSpanAngle = anticlockwise ? L.FirstSpanAngle : L.SecondSpanAngle;

    // Step 5: surface and text height.
    L.SurfaceWidth = ToSingle(in.surfaceWidth);
    L.SurfaceHeight = ToSingle(in.surfaceHeight);
    L.TextHeight = h;
    L.StatusIconHeight = in.statusIconHeight;
    const double sw = L.SurfaceWidth, sh = L.SurfaceHeight;

    // Step 6: extents in millimetres, scale and scale ratio.
    auto extents = [&](double& height, double& width) {
        const double r1o = L.DriverOutsideRadiusPx, r2o = L.DrivenOutsideRadiusPx, c = L.CentreDistancePx;
        const double both = 2 * std::max(r1o, r2o);
        height = std::max(both, std::abs(sinA) * c + r1o + r2o);
        width = std::max(both, std::abs(cosA) * c + r1o + r2o);
    };
    extents(L.DriveHeightExtent, L.DriveWidthExtent);
    // Height budget: surface height less four text lines, the status icon height and one text line
    // plus 4; width budget: width less 4 and one text line plus 4. Example: height 600, text 13,
    // icons 16: 600−52−16−17 = 515, scale 515/200 = 2.575.
    double scale = Quotient(sh - 4 * h - L.StatusIconHeight - (h + 4), L.DriveHeightExtent);
    const double byWidth = Quotient(sw - 4 - (h + 4), L.DriveWidthExtent);
    if (byWidth < scale) scale = byWidth;
    const double twips = in.twipsPerPixelX > 0 ? in.twipsPerPixelX : 15;
    // Infinity from two empty extents, or a budget of zero or less, sets the fallback scale and a
    // ScaleRatio of 0.
    if (std::isfinite(scale) && scale > 0) {
        L.DrawingScale = scale;
        // Screen pixels per millimetre over drawing pixels per millimetre. Example: 15 twips per
        // pixel and scale 2 give 1440/15/25.4/2 ≈ 1.89.
        L.ScaleRatio = kTwipsPerInch / twips / kMillimetresPerInch / scale;
    } else {
        L.DrawingScale = kFallbackDrawingScale;
        L.ScaleRatio = 0;
    }
    const double s = L.DrawingScale;

    // Step 7: every copied length in pixels.
    for (double* v : {&L.DriverShaftDiameterPx, &L.DrivenShaftDiameterPx, &L.IdlerShaftDiameterPx,
                      &L.DriverKeyWidthPx, &L.DriverKeyHeightPx, &L.DriverKeyTopPx, &L.DriverHubKeywayPx,
                      &L.DrivenKeyWidthPx, &L.DrivenKeyHeightPx, &L.DrivenKeyTopPx, &L.DrivenHubKeywayPx,
                      &L.BeltAboveDatumPx, &L.BeltBelowDatumPx, &L.BeltTopWidthPx, &L.GrooveSpacingPx,
                      &L.DriverRadiusPx, &L.DrivenRadiusPx, &L.IdlerRadiusPx, &L.DriverOutsideRadiusPx,
                      &L.DrivenOutsideRadiusPx, &L.IdlerOutsideRadiusPx, &L.DriverRootRadiusPx,
                      &L.DrivenRootRadiusPx, &L.IdlerRootRadiusPx, &L.CentreDistancePx, &L.TakeUpAllowancePx,
                      &L.InstallationAllowancePx, &L.IdlerSpanPositionPx, &L.DeflectionPx,
                      &L.HorizontalTakeUpTravelPx, &L.HorizontalInstallationTravelPx, &L.VerticalTakeUpTravelPx,
                      &L.VerticalInstallationTravelPx})
        *v *= s;

    // Step 8: belts drawn side by side, no more than fit across the surface.
    L.DrawnBeltCount = std::max<std::int16_t>(0, r.BeltCount);
    const float packWidth = ToSingle(double(r.BeltCount) * L.GrooveSpacingPx);
    if (packWidth > L.SurfaceWidth && L.GrooveSpacingPx > 0) {
        const double fit = torqa::RoundHalfEven(sw / L.GrooveSpacingPx + 1);
        L.DrawnBeltCount = static_cast<std::int16_t>(std::clamp(fit, 0.0, double(L.DrawnBeltCount)));
    }

    // Step 9: extents in pixels.
    extents(L.DriveHeightExtent, L.DriveWidthExtent);

    // Step 10: gauge, arrows, vectors.
    L.GaugeRadius = RoundSingle(in.gaugeLabelWidth / 2) + 2;
    L.GaugeCentreX = sw - L.GaugeRadius - 6;
    L.GaugeCentreY = sh - L.GaugeRadius - 6;
    // Example: text height 16 gives arrows of RoundHalfEven(11.2) = 11 and vectors of 40 + 11 = 51
    // pixels.
    L.ArrowSize = RoundSingle(2.8 * std::sqrt(std::max(0.0, h)));
    L.VectorLength = RoundSingle(2.5 * h) + L.ArrowSize;

    // Step 11: pulley centres, centred in the drawing band.
    const double W = L.DriveWidthExtent, H = L.DriveHeightExtent, C = L.CentreDistancePx;
    const double R1o = L.DriverOutsideRadiusPx, R2o = L.DrivenOutsideRadiusPx;
    double x1, x2, y1, y2;
    // When both outside diameters are narrower than the width extent, the cosine's sign picks
    // which pulley starts at the band's left edge; otherwise the larger outside radius anchors it,
    // the driver on a tie.
    const bool driverFirstX = (2 * R2o < W && 2 * R1o < W) ? !(cosA >= 0) : !(R2o > R1o);
    if (!driverFirstX) {
        x2 = (sw - W) / 2 + R2o;
        x1 = x2 + C * cosA;
    } else {
        x1 = (sw - W) / 2 + R1o;
        x2 = x1 - C * cosA;
    }
    // The vertical placement follows the same rule, with the sine's sign choosing the top pulley.
    if (2 * R2o < H && 2 * R1o < H) {
        if (sinA >= 0) {
            y1 = (sh - H) / 2 + R1o;
            y2 = y1 + C * sinA;
        } else {
            y2 = (sh - H) / 2 + R2o;
            y1 = y2 - C * sinA;
        }
    } else if (R2o > R1o) {
        y2 = (sh - H) / 2 + R2o;
        y1 = y2 - C * sinA;
    } else {
        y1 = (sh - H) / 2 + R1o;
        y2 = y1 + C * sinA;
    }
    // Example: text height 13 and icon height 16 give dy = −0.5 and dx = −6.5; the centres are
    // re-read so the idler and span points use the shifted ones.
    const double dy = (L.StatusIconHeight - (h + 4)) / 2, dx = (4 - (h + 4)) / 2;
    L.DriverCentreX = x1 + dx;
    L.DrivenCentreX = x2 + dx;
    L.DriverCentreY = y1 + dy;
    L.DrivenCentreY = y2 + dy;
    x1 = L.DriverCentreX;
    x2 = L.DrivenCentreX;
    y1 = L.DriverCentreY;
    y2 = L.DrivenCentreY;

    // The idler: on the first or second span, inside the loop or on its back.
    const double R1 = L.DriverRadiusPx, R2 = L.DrivenRadiusPx, Ri = L.IdlerRadiusPx;
    const double g1 = L.FirstSpanAngle, g2 = L.SecondSpanAngle, p = L.IdlerSpanPositionPx;
    // Idler position digits followed by the rotation direction: position 3 with direction 1 gives
    // "31". A code not listed here leaves the idler centre at its DrawLayout default.
    const std::string code = std::to_string(r.IdlerPosition) + std::to_string(r.RotationDirection);
    // Both placements start from the driver centre: d is taken along the span's radial direction
    // (cos g, −sin g) and p along the span itself, with the sign of p opposite on the second span.
    auto onFirst = [&](double d) {
        L.IdlerCentreX = x1 + d * std::cos(g1) + p * std::sin(g1);
        L.IdlerCentreY = y1 - d * std::sin(g1) + p * std::cos(g1);
    };
    auto onSecond = [&](double d) {
        L.IdlerCentreX = x1 + d * std::cos(g2) - p * std::sin(g2);
        L.IdlerCentreY = y1 - d * std::sin(g2) - p * std::cos(g2);
    };
    if (code == "21" || code == "42") onFirst(R1 - Ri);
    else if (code == "31" || code == "52") onFirst(R1 + Ri);
    else if (code == "22" || code == "41") onSecond(R1 - Ri);
    else if (code == "32" || code == "51") onSecond(R1 + Ri);

    // Midpoints and label points.
    const double hA = L.BeltAboveDatumPx, hB = L.BeltBelowDatumPx;
    const double gs = L.SlackSpanAngle, gt = L.TightSpanAngle;
    // Midpoint of the points r1 from the driver centre and r2 from the driven centre, both along
    // the radial direction of span angle g.
    auto midX = [&](double r1, double r2, double g) { return ((x1 + r1 * std::cos(g)) + (x2 + r2 * std::cos(g))) / 2; };
    auto midY = [&](double r1, double r2, double g) { return ((y1 - r1 * std::sin(g)) + (y2 - r2 * std::sin(g))) / 2; };
    L.CentresMidX = (x1 + x2) / 2;
    L.CentresMidY = (y1 + y2) / 2;
    // Midpoint between the point one outside radius from the driven centre along the inclination
    // and the point one outside radius from the driver centre in the opposite direction.
    L.GapMidX = ((x2 + R2o * cosA) + (x1 - L.DriverOutsideRadiusPx * cosA)) / 2;
    L.GapMidY = ((y2 - R2o * sinA) + (y1 + L.DriverOutsideRadiusPx * sinA)) / 2;
    L.SlackOuterMidX = midX(R1 + hA, R2 + hA, gs);
    L.SlackOuterMidY = midY(R1 + hA, R2 + hA, gs);
    L.SlackInnerMidX = midX(R1 - hB, R2 - hB, gs);
    L.SlackInnerMidY = midY(R1 - hB, R2 - hB, gs);
    // The deflected points lie the magnified deflection closer to the centres than the slack
    // points.
    const double f = L.DeflectionPx;
    L.DeflectedOuterMidX = midX(R1 + hA - f, R2 + hA - f, gs);
    L.DeflectedOuterMidY = midY(R1 + hA - f, R2 + hA - f, gs);
    L.DeflectedInnerMidX = midX(R1 - hB - f, R2 - hB - f, gs);
    L.DeflectedInnerMidY = midY(R1 - hB - f, R2 - hB - f, gs);
    L.SlackLabelX = midX(R1 + hA + 6, R2 + hA + 6, gs);
    L.SlackLabelY = midY(R1o, R2o, gs);
    L.TightLabelX = midX(R1 + hA + 4, R2 + hA + 4, gt);
    L.TightLabelY = midY(R1 + hA + 4, R2 + hA + 4, gt);
    L.SlackInnerLabelX = midX(R1 - hB - 2, R2 - hB - 2, gs);
    L.SlackInnerLabelY = midY(R1 - hB, R2 - hB, gs);
    L.TightInnerLabelX = midX(R1 - hB - 2, R2 - hB - 2, gt);
    L.TightInnerLabelY = midY(R1 - hB, R2 - hB, gt);
    // The span dimension runs parallel to the slack span, two text heights beyond the belt's outer
    // edge.
    L.SpanDimensionStartX = x1 + (R1 + hA + 2 * h) * std::cos(gs);
    L.SpanDimensionStartY = y1 - (R1 + hA + 2 * h) * std::sin(gs);
    L.SpanDimensionEndX = x2 + (R2 + hA + 2 * h) * std::cos(gs);
    L.SpanDimensionEndY = y2 - (R2 + hA + 2 * h) * std::sin(gs);
    return L;
}

}  // namespace torqa::drawing
