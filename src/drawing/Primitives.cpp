#include "drawing/Primitives.h"

#include "core/Settings.h"
#include "drawing/Colours.h"
#include "drawing/Regions.h"
#include "numeric/Numeric.h"

#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace torqa::drawing {
namespace {

constexpr double kArrowHalfAngle = 0.2617993877991492;  // 15 degrees
constexpr double kFactorCap = 1.5;
// Rings and boxes this many pixels beyond the surface are certainly hidden or off it.
constexpr double kSafetyMargin = 2;

bool Lighting() { return core::AppSettings().CadLuz; }

// The width or height of the surface, 0 when it is not a number.
double SurfaceExtent(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

// The nearest 16-bit integer; 0 for a value that is not a number.
std::int16_t Nearest16(double v) {
    const double r = torqa::RoundHalfEven(v);
    if (std::isnan(r)) return 0;
    return static_cast<std::int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// Gradient channel of one ring or box: 255 - t (255 - c) factor, to the nearest
// integer, above 255 counting as 255.
std::int16_t GradientChannel(int channel, double t, double factor) {
    const std::int16_t v = Nearest16(255.0 - t * (255.0 - channel) * factor);
    return std::min<std::int16_t>(v, 255);
}

// Ring count: the nearest integer to the difference with lighting on, else 0.
double RingCount(double difference) {
    if (!Lighting()) return 0;
    const double n = torqa::RoundHalfEven(difference);
    return std::isfinite(n) ? n : 0;
}

}  // namespace

ShadeState& Shade() {
    static ShadeState state;
    return state;
}

float& ArrowSize() {
    static float size = 0;
    return size;
}

Colour GradientColour(Colour fill, double t) {
    ShadeState& s = Shade();
    s.ShadeFraction = t;
    s.ShadeRed = GradientChannel(RedOf(fill), t, s.ShadeFactor);
    s.ShadeGreen = GradientChannel(GreenOf(fill), t, s.ShadeFactor);
    s.ShadeBlue = GradientChannel(BlueOf(fill), t, s.ShadeFactor);
    // A channel below 0 is no colour; the surface takes the number as it comes.
    return s.ShadeRed + 256 * s.ShadeGreen + 65536 * s.ShadeBlue;
}

double NormaliseAngle(double angle) {
    if (!std::isfinite(angle)) return angle;
    // Whole turns first, so that a huge angle cannot keep the loops below busy.
    if (std::abs(angle) > 64 * torqa::kTwoPi) angle = std::fmod(angle, torqa::kTwoPi);
    while (angle <= 0) angle += torqa::kTwoPi;
    while (angle > torqa::kTwoPi) angle -= torqa::kTwoPi;
    return angle;
}

void DrawCentreMark(Surface& surface, double x, double y, Colour colour) {
    surface.Line(x, y - 3, x, y + 4, colour);
    surface.Line(x - 3, y, x + 4, y, colour);
}

void DrawArrowHead(Surface& surface, double x, double y, Colour colour, double direction) {
    const double start = NormaliseAngle(direction + torqa::kPi - kArrowHalfAngle);
    const double end = NormaliseAngle(direction + torqa::kPi + kArrowHalfAngle);
    surface.Pie(x, y, ArrowSize(), colour, start, end);
}

void FillQuad(Surface& surface, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4, Colour colour, RegionSlot region) {
    const double values[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    int p[8];
    bool valid = true;
    for (int i = 0; i < 8; ++i) {
        const double r = torqa::RoundHalfEven(values[i]);
        // Points beyond a 32-bit integer cannot be handed to the polygon call.
        if (!std::isfinite(r) || r < std::numeric_limits<std::int32_t>::min() ||
            r > std::numeric_limits<std::int32_t>::max()) {
            valid = false;
            p[i] = 0;
        } else {
            p[i] = static_cast<int>(r);
        }
    }
    const QPolygon polygon({QPoint(p[0], p[1]), QPoint(p[2], p[3]), QPoint(p[4], p[5]), QPoint(p[6], p[7])});
    if (valid) {
        const Colour fore = surface.ForeColor();
        surface.SetForeColor(colour);
        surface.Polygon(polygon);
        surface.SetForeColor(fore);
    }
    if (!region) return;
    *region = valid ? PolygonRegionWithin(polygon, RegionBounds(surface)) : QRegion();
}

void ComputeShadeFactor(Colour colour) {
    ShadeState& s = Shade();
    s.ShadeRed = static_cast<std::int16_t>(RedOf(colour));
    s.ShadeGreen = static_cast<std::int16_t>(GreenOf(colour));
    s.ShadeBlue = static_cast<std::int16_t>(BlueOf(colour));
    const int m = std::min({s.ShadeRed, s.ShadeGreen, s.ShadeBlue});
    if (m >= 255) {
        s.ShadeFactor = 1;
    } else {
        s.ShadeFactor = std::min(255.0 / (255.0 - m), kFactorCap);
    }
}

Colour ShadeColour(Colour colour) {
    if (!Lighting()) return colour;
    ComputeShadeFactor(colour);
    ShadeState& s = Shade();
    const double multiplier = s.ShadeFactor / 2 + 0.5;
    s.ShadeRed = Nearest16(255.0 - multiplier * (255.0 - RedOf(colour)));
    s.ShadeGreen = Nearest16(255.0 - multiplier * (255.0 - GreenOf(colour)));
    s.ShadeBlue = Nearest16(255.0 - multiplier * (255.0 - BlueOf(colour)));
    return s.ShadeRed + 256 * s.ShadeGreen + 65536 * s.ShadeBlue;
}

void DrawShadedDisc(Surface& surface, double cx, double cy, double outerRadius, double innerRadius,
                    Colour borderColour, Colour fillColour) {
    const int pen = surface.DrawStyle();
    const int fillStyle = surface.FillStyle();
    const Colour fill = surface.FillColor();
    if (outerRadius > innerRadius) {
        surface.SetDrawStyle(kPenSolid);
        surface.SetFillStyle(kFillSolid);
        ComputeShadeFactor(fillColour);
        const double difference = outerRadius - innerRadius;
        const double n = RingCount(difference);
        // Rings the later, smaller circles cover wholly are never seen, and once
        // a circle misses the surface every smaller one does too: only the rings
        // that can show are painted, at most one per pixel between the nearest
        // and the farthest point of the surface, so an absurd radius cannot hang
        // the drawing. The last ring always shows when it covers the surface (it
        // is the only ring with lighting off). A circle about a point that is not
        // a number cannot be drawn at all.
        double first = 0, last = -1, most = 0;
        if (std::isfinite(cx) && std::isfinite(cy)) {
            const double w = SurfaceExtent(surface.ScaleWidth()), h = SurfaceExtent(surface.ScaleHeight());
            const double farthest = std::hypot(std::max(std::abs(cx), std::abs(cx - w)), std::max(std::abs(cy), std::abs(cy - h)));
            const double nearest = std::hypot(std::max({0.0, -cx, cx - w}), std::max({0.0, -cy, cy - h}));
            // Circle i + 1 covers the whole surface while outer - i - 1 >= farthest + margin.
            first = std::min(n, std::max(0.0, std::floor(outerRadius - farthest - kSafetyMargin)));
            // Circle i misses the surface once outer - i < nearest - margin.
            last = std::min(n, std::ceil(outerRadius - nearest + kSafetyMargin));
            // No more rings than pixels across the surface, also where the
            // distances are too large for their difference to be exact.
            most = std::ceil(std::hypot(w, h)) + 2 * kSafetyMargin + 2;
        }
        const std::int64_t count = first <= last ? static_cast<std::int64_t>(std::min(last - first, most)) + 1 : 0;
        std::vector<ShadedRing> rings;
        rings.reserve(static_cast<std::size_t>(count));
        const bool light = Lighting();
        for (std::int64_t k = 0; k < count; ++k) {
            const double i = first + static_cast<double>(k);
            const Colour gradient = GradientColour(fillColour, 1 - i / difference);
            rings.push_back({outerRadius - i, light ? gradient : fillColour});
        }
        surface.FillRings(cx, cy, rings);
        surface.SetFillStyle(kFillTransparent);
        surface.Circle(cx, cy, outerRadius, borderColour);
    }
    surface.SetDrawStyle(pen);
    surface.SetFillStyle(fillStyle);
    surface.SetFillColor(fill);
}

void DrawShadedBox(Surface& surface, double x1, double y1, double x2, double y2, Colour borderColour,
                   Colour fillColour) {
    if (x1 > x2 || y1 > y2) return;
    const double w = x2 - x1, h = y2 - y1;
    const bool wide = h < w;
    const double longSide = wide ? w : h;
    const double shortSide = wide ? h : w;
    const double a = longSide > 0 ? shortSide / longSide : 0;
    const int pen = surface.DrawStyle();
    const int fillStyle = surface.FillStyle();
    const Colour fill = surface.FillColor();
    const double half = longSide / 2;
    if (half > 0) {
        surface.SetFillStyle(kFillSolid);
        ComputeShadeFactor(fillColour);
        const double n = RingCount(half);
        // Box i, shrunk by i along the long side and i A along the short side.
        auto box = [&](double i, double& l, double& t, double& r, double& b) {
            l = x1 + (wide ? i : i * a);
            r = x2 - (wide ? i : i * a);
            t = y1 + (wide ? i * a : i);
            b = y2 - (wide ? i * a : i);
        };
        const double sw = SurfaceExtent(surface.ScaleWidth()), sh = SurfaceExtent(surface.ScaleHeight());
        // Box i as whole pixels of the surface: its edges brought to the surface
        // and its margin, then rounded (halves to even). Each edge moves one way
        // as i grows, so boxes with the same pixels follow one another.
        auto pixels = [&](double i) {
            double l, t, r, b;
            box(i, l, t, r, b);
            auto edge = [](double v, double extent) {
                return torqa::RoundHalfEven(std::clamp(v, -kSafetyMargin, extent + kSafetyMargin));
            };
            return std::array<double, 4>{edge(std::min(l, r), sw), edge(std::min(t, b), sh),
                                         edge(std::max(l, r), sw), edge(std::max(t, b), sh)};
        };
        // The last box from i on with the same pixels as box i.
        auto runEnd = [&](double i) {
            const auto here = pixels(i);
            double same = i, other = n;
            if (!(i + 1 <= n) || pixels(i + 1) != here) return i;
            if (pixels(n) == here) return n;
            while (true) {
                const double middle = std::floor(same + (other - same) / 2);
                if (middle <= same || middle >= other) return same;
                (pixels(middle) == here ? same : other) = middle;
            }
        };
        // As with the disc, boxes that cannot show are skipped: of boxes with the
        // same pixels only the last is painted (it covers the others), so the
        // boxes covering the whole surface give one, and the loop ends once a box
        // misses the surface. At most one box is painted per pixel each edge
        // moves across the surface.
        const double visits = 2 * (sw + sh) + 8 * kSafetyMargin + 8;
        const bool light = Lighting();
        std::vector<ShadedBoxRing> boxes;
        double i = 0;
        for (double v = 0; v < visits && i <= n; ++v) {
            double l, t, r, b;
            box(i, l, t, r, b);
            if (l > sw + kSafetyMargin || t > sh + kSafetyMargin || r < -kSafetyMargin || b < -kSafetyMargin) break;
            const double last = runEnd(i);
            box(last, l, t, r, b);
            const Colour gradient = GradientColour(fillColour, 1 - last / half);
            boxes.push_back({l, t, r, b, light ? gradient : fillColour, last == 0});
            if (!(last + 1 > last)) break;  // beyond whole numbers: no further box differs
            i = last + 1;
        }
        surface.FillBoxes(boxes, borderColour);
    }
    surface.SetDrawStyle(pen);
    surface.SetFillStyle(fillStyle);
    surface.SetFillColor(fill);
}

}  // namespace torqa::drawing
