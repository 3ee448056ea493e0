// The one-pass fill of shaded discs and boxes on the image surface against
// the per-ring painting it replaces: the previous algorithm, which painted one
// circle or box per ring through the surface's own calls, is kept here as the
// reference, and both must give the same pixels for discs and boxes of many
// sizes, centres on, partly off and far off the surface, lighting on and off,
// and every draw mode, over a background that shows what draw mode 9 ANDs.
#include "DrawingTest.h"

#include "drawing/ImageSurface.h"
#include "numeric/Numeric.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace torqa::drawing::testing {
namespace {

constexpr double kMargin = 2;

bool Lit() { return core::AppSettings().CadLuz; }

double RingCount(double difference) {
    if (!Lit()) return 0;
    const double n = torqa::RoundHalfEven(difference);
    return std::isfinite(n) ? n : 0;
}

// The previous shaded disc: the rings that can show, one filled circle each.
// With everyRing, all rings from the rim to the inner radius instead.
void ReferenceShadedDisc(Surface& surface, double cx, double cy, double outerRadius, double innerRadius,
                         Colour borderColour, Colour fillColour, bool everyRing = false) {
    const int pen = surface.DrawStyle();
    const int fillStyle = surface.FillStyle();
    const Colour fill = surface.FillColor();
    if (outerRadius > innerRadius) {
        surface.SetDrawStyle(kPenSolid);
        surface.SetFillStyle(kFillSolid);
        ComputeShadeFactor(fillColour);
        const double difference = outerRadius - innerRadius;
        const double n = RingCount(difference);
        double first = 0, last = n, most = n;
        if (!everyRing) {
            const double w = surface.ScaleWidth(), h = surface.ScaleHeight();
            const double farthest =
                std::hypot(std::max(std::abs(cx), std::abs(cx - w)), std::max(std::abs(cy), std::abs(cy - h)));
            const double nearest = std::hypot(std::max({0.0, -cx, cx - w}), std::max({0.0, -cy, cy - h}));
            first = std::min(n, std::max(0.0, std::floor(outerRadius - farthest - kMargin)));
            last = std::min(n, std::ceil(outerRadius - nearest + kMargin));
            most = std::ceil(std::hypot(w, h)) + 2 * kMargin + 2;
        }
        const std::int64_t count = first <= last ? static_cast<std::int64_t>(std::min(last - first, most)) + 1 : 0;
        for (std::int64_t k = 0; k < count; ++k) {
            const double i = first + static_cast<double>(k);
            const Colour gradient = GradientColour(fillColour, 1 - i / difference);
            surface.SetFillColor(Lit() ? gradient : fillColour);
            surface.Circle(cx, cy, outerRadius - i, surface.FillColor());
        }
        surface.SetFillStyle(kFillTransparent);
        surface.Circle(cx, cy, outerRadius, borderColour);
    }
    surface.SetDrawStyle(pen);
    surface.SetFillStyle(fillStyle);
    surface.SetFillColor(fill);
}

// The previous shaded box: of the boxes with the same pixels on the surface
// only the last, one filled box each. With everyRing, every box from 0 to N.
void ReferenceShadedBox(Surface& surface, double x1, double y1, double x2, double y2, Colour borderColour,
                        Colour fillColour, bool everyRing = false) {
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
        auto box = [&](double i, double& l, double& t, double& r, double& b) {
            l = x1 + (wide ? i : i * a);
            r = x2 - (wide ? i : i * a);
            t = y1 + (wide ? i * a : i);
            b = y2 - (wide ? i * a : i);
        };
        const double sw = surface.ScaleWidth(), sh = surface.ScaleHeight();
        auto pixels = [&](double i) {
            double l, t, r, b;
            box(i, l, t, r, b);
            auto edge = [](double v, double extent) {
                return torqa::RoundHalfEven(std::clamp(v, -kMargin, extent + kMargin));
            };
            return std::array<double, 4>{edge(std::min(l, r), sw), edge(std::min(t, b), sh), edge(std::max(l, r), sw),
                                         edge(std::max(t, b), sh)};
        };
        auto runEnd = [&](double i) {
            const auto here = pixels(i);
            double same = i, other = n;
            if (everyRing || !(i + 1 <= n) || pixels(i + 1) != here) return i;
            if (pixels(n) == here) return n;
            while (true) {
                const double middle = std::floor(same + (other - same) / 2);
                if (middle <= same || middle >= other) return same;
                (pixels(middle) == here ? same : other) = middle;
            }
        };
        for (double i = 0; i <= n;) {
            double l, t, r, b;
            box(i, l, t, r, b);
            if (!everyRing && (l > sw + kMargin || t > sh + kMargin || r < -kMargin || b < -kMargin)) break;
            const double last = runEnd(i);
            box(last, l, t, r, b);
            const Colour gradient = GradientColour(fillColour, 1 - last / half);
            surface.SetFillColor(Lit() ? gradient : fillColour);
            surface.SetDrawStyle(last == 0 ? kPenSolid : kPenInvisible);
            surface.Box(l, t, r, b, borderColour);
            i = last + 1;
        }
    }
    surface.SetDrawStyle(pen);
    surface.SetFillStyle(fillStyle);
    surface.SetFillColor(fill);
}

class ShadedFillTest : public DrawingTest {
protected:
    static constexpr int kWidth = 200, kHeight = 150;
    // Vertical stripes of colours, so that draw mode 9 ANDs with more than white.
    static void Background(ImageSurface& s) {
        s.SetBackColor(kMaxColour);
        s.Cls();
        s.SetFillStyle(kFillSolid);
        s.SetDrawStyle(kPenInvisible);
        QRandomGenerator random(37);
        for (int x = 0; x < kWidth; x += 9) {
            s.SetFillColor(static_cast<Colour>(random.bounded(0x1000000)));
            s.Box(x, 0, x + 8, kHeight, 0);
        }
        s.SetDrawStyle(kPenSolid);
        s.SetFillStyle(kFillTransparent);
        s.SetFillColor(0);
    }
    // The same figure drawn with the one-pass fill and with a reference, on
    // the same background, in the draw mode. Against the previous algorithm,
    // which makes the same calls one by one, the surface is also left the same.
    template <class Fast, class Reference>
    static void ExpectSamePixels(int drawMode, Fast fast, Reference reference, bool sameCalls = true) {
        ImageSurface a(kWidth, kHeight), b(kWidth, kHeight);
        Background(a);
        Background(b);
        a.SetDrawMode(drawMode);
        b.SetDrawMode(drawMode);
        fast(a);
        reference(b);
        const QImage& one = a.Image();
        const QImage& other = b.Image();
        int differing = 0;
        QPoint firstDifference;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (one.pixel(x, y) != other.pixel(x, y) && differing++ == 0) firstDifference = QPoint(x, y);
        EXPECT_EQ(differing, 0) << "first at " << firstDifference.x() << "," << firstDifference.y();
        if (!sameCalls) return;
        EXPECT_EQ(a.FillColor(), b.FillColor());
        EXPECT_EQ(a.DrawStyle(), b.DrawStyle());
        EXPECT_EQ(a.FillStyle(), b.FillStyle());
        EXPECT_EQ(a.CurrentX(), b.CurrentX());
        EXPECT_EQ(a.CurrentY(), b.CurrentY());
    }
};

constexpr int kDrawModes[] = {kDrawCopyPen, kDrawMaskPen, 7};

TEST_F(ShadedFillTest, DiscsGiveThePixelsOfOneCirclePerRing) {
    struct Radii {
        const char* name;
        double outer, inner;
    };
    const Radii radii[] = {
        {"under a pixel", 0.4, 0},           {"one pixel", 1, 0},
        {"11.5: the last ring negative", 11.5, 0}, {"a ring with a bore", 30, 5},
        {"fractional radii", 60.25, 20.5},   {"a thin ring", 80, 79.5},
        {"larger than the surface", 260, 0}, {"larger than the surface, with a bore beyond it", 900, 320.3},
        // With the centre some 8000 pixels away the rims cross the surface as
        // gentle curves: single precision no longer tells every pixel's ring.
        {"8000, the rim crossing the surface", 8000.4, 0}, {"8100 with a bore of 7950", 8100.6, 7950.1},
    };
    struct Centre {
        const char* name;
        double x, y;
    };
    const Centre centres[] = {
        {"inside", 100.3, 70.7},           {"on a pixel", 60, 80},
        {"partly off the left", -20.5, 60}, {"partly off the bottom right", 190.4, 140.25},
        {"off the top", 90.1, -200.6},     {"far to the left", -700.2, 75.5},
        {"8000 to the left", -7900.3, 75.2}, {"8000 above", 100.1, -7940.8},
    };
    const Colour fill = RGBColour(220, 235, 250), border = RGBColour(20, 80, 140);
    for (bool light : {true, false}) {
        core::AppSettings().CadLuz = light;
        for (int mode : kDrawModes)
            for (const Radii& r : radii)
                for (const Centre& c : centres) {
                    SCOPED_TRACE(::testing::Message() << r.name << ", " << c.name << ", mode " << mode << ", light " << light);
                    auto fast = [&](Surface& s) { DrawShadedDisc(s, c.x, c.y, r.outer, r.inner, border, fill); };
                    ExpectSamePixels(mode, fast, [&](Surface& s) {
                        ReferenceShadedDisc(s, c.x, c.y, r.outer, r.inner, border, fill);
                    });
                    // The rings skipped cannot show where a ring paints over the ones before
                    // (checked where painting every ring is quick).
                    if (mode != kDrawMaskPen && r.outer < 1000)
                        ExpectSamePixels(
                            mode, fast,
                            [&](Surface& s) { ReferenceShadedDisc(s, c.x, c.y, r.outer, r.inner, border, fill, true); },
                            false);
                }
    }
}

TEST_F(ShadedFillTest, BoxesGiveThePixelsOfOneBoxPerRing) {
    struct Box {
        const char* name;
        double x1, y1, x2, y2;
    };
    const Box boxes[] = {
        {"a key", 90.3, 60.2, 104.7, 75.9},          {"one pixel", 50, 50, 51, 51},
        {"wide", 20, 40, 180.5, 60.25},               {"tall", 70.5, 5, 80, 140},
        {"square", 40, 40, 100, 100},                  {"partly off the left", -30.2, 20, 40, 90.6},
        {"partly off the bottom right", 150, 100, 260, 210.5},
        {"wider than the surface", -120, 50, 330, 80}, {"around the surface", -300, -250, 500, 420},
        {"beside the surface", 250, 10, 300, 60},
    };
    const Colour fill = RGBColour(224, 210, 200), border = RGBColour(96, 96, 96);
    for (bool light : {true, false}) {
        core::AppSettings().CadLuz = light;
        for (int mode : kDrawModes)
            for (const Box& b : boxes) {
                SCOPED_TRACE(::testing::Message() << b.name << ", mode " << mode << ", light " << light);
                auto fast = [&](Surface& s) { DrawShadedBox(s, b.x1, b.y1, b.x2, b.y2, border, fill); };
                ExpectSamePixels(mode, fast, [&](Surface& s) {
                    ReferenceShadedBox(s, b.x1, b.y1, b.x2, b.y2, border, fill);
                });
                if (mode != kDrawMaskPen)
                    ExpectSamePixels(
                        mode, fast, [&](Surface& s) { ReferenceShadedBox(s, b.x1, b.y1, b.x2, b.y2, border, fill, true); },
                        false);
            }
    }
}

}  // namespace
}  // namespace torqa::drawing::testing
