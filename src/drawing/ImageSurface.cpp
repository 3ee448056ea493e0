#include "drawing/ImageSurface.h"

#include "drawing/Colours.h"
#include "numeric/Numeric.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace torqa::drawing {
namespace {

constexpr int kDotsPerMetre96 = 3780;  // 96 dots per inch
// Beyond this many pixels a figure cannot be rasterised exactly; such figures
// are handled by their visible effect or refused.
constexpr double kLargestCoordinate = 1.0e7;
constexpr double kRadiansToSixteenthDegrees = 180.0 / torqa::kPi * 16.0;

bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

int Pixel(double v) { return static_cast<int>(torqa::RoundHalfEven(v)); }

// A pixel index brought into [lo, hi] before it becomes an int: figures far
// larger than the surface give values beyond any int (and nothing that is not
// a number may be converted). A NaN gives lo.
int PixelWithin(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (v >= hi) return hi;
    return static_cast<int>(v);
}

QImage NewImage(int width, int height) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMetre96);
    image.setDotsPerMeterY(kDotsPerMetre96);
    image.fill(Qt::white);
    return image;
}

// Clips the segment to the rectangle (Liang-Barsky); false when nothing is left.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

QString LineBreaksAsNewLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

const QImage& MeasuringDevice() {
    static const QImage device = NewImage(1, 1);
    return device;
}

// An angle in sixteenths of a degree. Beyond a thousand turns the whole turns
// are taken off first, so that the number fits an int.
long long SixteenthDegrees(double radians) {
    constexpr double kLargest = 1000.0 * 360 * 16;
    double v = torqa::RoundHalfEven(radians * kRadiansToSixteenthDegrees);
    if (!(std::abs(v) <= kLargest)) v = torqa::RoundHalfEven(std::fmod(radians, torqa::kTwoPi) * kRadiansToSixteenthDegrees);
    return static_cast<long long>(v);
}

// Qt angles: sixteenths of a degree. The span runs counter-clockwise from the
// start to the end angle, a full turn when both are the same.
void ArcAngles(double start, double end, int& start16, int& span16) {
    const long long from = SixteenthDegrees(start);
    start16 = static_cast<int>(from);
    span16 = static_cast<int>((SixteenthDegrees(end) - from) % (360 * 16));
    if (span16 <= 0) span16 += 360 * 16;
}

}  // namespace

QFont ToQFont(const CadFont& font) {
    QFont f(font.name);
    f.setPointSize(std::max(1, font.size));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

ImageSurface::ImageSurface(int width, int height) : image_(NewImage(width, height)) {}

void ImageSurface::Resize(int width, int height) {
    image_ = NewImage(width, height);
    metrics_.reset();
    Cls();
}

void ImageSurface::SetCurrentPoint(double x, double y) {
    if (!Finite({x, y})) return;
    currentX_ = x;
    currentY_ = y;
}

namespace {

// One painter per call, set up for the surface's pen, fill and draw mode.
class FigurePainter {
public:
    FigurePainter(QImage& image, int drawMode) : painter_(&image) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setCompositionMode(drawMode == kDrawMaskPen ? QPainter::RasterOp_SourceAndDestination
                                                             : QPainter::CompositionMode_SourceOver);
    }
    void SetPen(int pattern, Colour colour) {
        if (pattern == kPenInvisible) {
            painter_.setPen(Qt::NoPen);
            return;
        }
        QPen pen(ToQColor(colour), 0, pattern == kPenDot ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
        pen.setCosmetic(true);
        painter_.setPen(pen);
    }
    void SetFill(int style, Colour colour) {
        painter_.setBrush(style == kFillSolid ? QBrush(ToQColor(colour)) : QBrush(Qt::NoBrush));
    }
    QPainter* operator->() { return &painter_; }

private:
    QPainter painter_;
};

}  // namespace

const QImage& ImageSurface::Image() const { return image_; }

void ImageSurface::Cls() {
    image_.fill(ToQColor(backColor_));
    currentX_ = 0;
    currentY_ = 0;
}

void ImageSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    if (!Finite({x1, y1, x2, y2})) return;
    currentX_ = x2;
    currentY_ = y2;
    if (drawStyle_ == kPenInvisible) return;
    // Only the part near the surface is drawn; a clipped end lies off the image,
    // so leaving out the end point still holds.
    const double margin = 16;
    const bool endClipped = x2 < -margin || y2 < -margin || x2 > image_.width() + margin || y2 > image_.height() + margin;
    const double right = image_.width() + margin, bottom = image_.height() + margin;
    if (!ClipSegment(x1, y1, x2, y2, -margin, -margin, right, bottom)) return;
    // Ends given far beyond any pixel place the clipped ends only roughly (the
    // difference of such numbers keeps no pixels); they are kept in the rectangle.
    if (!Finite({x1, y1, x2, y2})) return;
    auto x = [&](double v) { return Pixel(std::clamp(v, -margin, right)); };
    auto y = [&](double v) { return Pixel(std::clamp(v, -margin, bottom)); };
    PlotLine(x(x1), y(y1), x(x2), y(y2), colour, endClipped);
}

void ImageSurface::PlotLine(int x0, int y0, int x1, int y1, Colour colour, bool withEnd) {
    // Bresenham from the start towards the end point, which is left out; a dotted
    // pen lights one pixel in three.
    const QRgb rgb = ToQColor(colour).rgb();
    const bool mask = drawMode_ == kDrawMaskPen;
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int step = 0;
    const int width = image_.width(), height = image_.height();
    while (true) {
        const bool atEnd = x0 == x1 && y0 == y1;
        if (atEnd && !withEnd) break;
        if (x0 >= 0 && y0 >= 0 && x0 < width && y0 < height && (drawStyle_ != kPenDot || step % 3 == 0)) {
            QRgb* px = reinterpret_cast<QRgb*>(image_.scanLine(y0)) + x0;
            *px = mask ? (*px & rgb) : rgb;
        }
        if (atEnd) break;
        ++step;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

QRect ImageSurface::PixelBox(double x1, double y1, double x2, double y2) const {
    // Corners clamped just beyond the image: what lies further out is never seen.
    const int w = image_.width(), h = image_.height();
    auto clampX = [w](double v) { return Pixel(std::clamp(v, -2.0, w + 2.0)); };
    auto clampY = [h](double v) { return Pixel(std::clamp(v, -2.0, h + 2.0)); };
    return QRect(QPoint(clampX(std::min(x1, x2)), clampY(std::min(y1, y2))),
                 QPoint(clampX(std::max(x1, x2)), clampY(std::max(y1, y2))));
}

void ImageSurface::Box(double x1, double y1, double x2, double y2, Colour colour) {
    if (!Finite({x1, y1, x2, y2})) return;
    currentX_ = x2;
    currentY_ = y2;
    const QRect box = PixelBox(x1, y1, x2, y2);
    const int left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
    const int w = image_.width(), h = image_.height();
    const bool mask = drawMode_ == kDrawMaskPen;
    auto paint = [&](int l, int t, int r, int b, Colour c) {
        const QRgb rgb = ToQColor(c).rgb();
        for (int y = std::max(0, t); y <= std::min(h - 1, b); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = std::max(0, l); x <= std::min(w - 1, r); ++x) line[x] = mask ? (line[x] & rgb) : rgb;
        }
    };
    const bool pen = drawStyle_ != kPenInvisible;
    // The inside in the fill colour, the outline with the pen, neither over the other.
    if (fillStyle_ == kFillSolid) {
        if (pen) paint(left + 1, top + 1, right - 1, bottom - 1, fillColor_);
        else paint(left, top, right, bottom, fillColor_);
    }
    if (!pen) return;
    if (drawStyle_ == kPenSolid) {
        paint(left, top, right, top, colour);
        if (bottom > top) paint(left, bottom, right, bottom, colour);
        paint(left, top + 1, left, bottom - 1, colour);
        if (right > left) paint(right, top + 1, right, bottom - 1, colour);
        return;
    }
    PlotLine(left, top, right, top, colour, false);
    PlotLine(right, top, right, bottom, colour, false);
    PlotLine(right, bottom, left, bottom, colour, false);
    PlotLine(left, bottom, left, top, colour, false);
}

void ImageSurface::Circle(double cx, double cy, double radius, Colour colour) {
    if (!Finite({cx, cy, radius}) || radius < 0) return;
    currentX_ = cx;
    currentY_ = cy;
    const bool filled = fillStyle_ == kFillSolid;
    const bool rimIsFill = drawStyle_ == kPenInvisible || (drawStyle_ == kPenSolid && colour == fillColor_);
    const bool mask = drawMode_ == kDrawMaskPen;
    if (filled && rimIsFill) {
        FillDiscs(cx, cy, {{drawStyle_ == kPenInvisible ? radius - 0.5 : radius, fillColor_}}, mask);
        return;
    }
    // The inside in the fill colour, the rim (the pixels within half a pixel of
    // the radius) in the pen colour, neither over the other.
    if (filled) FillDiscs(cx, cy, {{radius - 1, fillColor_}}, mask);
    if (drawStyle_ == kPenInvisible) return;
    if (drawStyle_ == kPenSolid) {
        FillRing(cx, cy, radius, colour, mask);
        return;
    }
    const double w = image_.width(), h = image_.height();
    const double nearX = std::max({0.0, -cx, cx - w}), nearY = std::max({0.0, -cy, cy - h});
    if (std::hypot(nearX, nearY) > radius + 2) return;  // the rim lies wholly off the surface
    const double far = std::hypot(std::max(std::abs(cx), std::abs(cx - w)), std::max(std::abs(cy), std::abs(cy - h)));
    if (radius > far + 2) return;                       // the rim encloses the whole surface
    if (std::abs(cx) > kLargestCoordinate || std::abs(cy) > kLargestCoordinate) return;
    FigurePainter p(image_, drawMode_);
    p.SetPen(drawStyle_, colour);
    p.SetFill(kFillTransparent, 0);
    p->drawEllipse(QPointF(cx, cy), radius, radius);
}

void ImageSurface::FillRing(double cx, double cy, double radius, Colour colour, bool maskPen) {
    const int width = image_.width(), height = image_.height();
    const double outer = radius + 0.5, inner = radius - 0.5;
    const int firstRow = PixelWithin(std::ceil(cy - outer), 0, height);
    const int lastRow = PixelWithin(std::floor(cy + outer), -1, height - 1);
    const QRgb rgb = ToQColor(colour).rgb();
    for (int y = firstRow; y <= lastRow; ++y) {
        const double dy = y - cy;
        const double halfOut = std::sqrt(std::max(0.0, outer * outer - dy * dy));
        const int l = PixelWithin(std::ceil(cx - halfOut), 0, width);
        const int r = PixelWithin(std::floor(cx + halfOut), -1, width - 1);
        // Pixels strictly inside the inner radius are left alone.
        int il = r + 1, ir = r;
        if (inner > 0 && inner * inner > dy * dy) {
            const double halfIn = std::sqrt(inner * inner - dy * dy);
            il = PixelWithin(std::floor(cx - halfIn) + 1, 0, width);
            ir = PixelWithin(std::ceil(cx + halfIn) - 1, -1, width - 1);
        }
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = l; x <= r; ++x) {
            if (x >= il && x <= ir) {
                x = ir;
                continue;
            }
            line[x] = maskPen ? (line[x] & rgb) : rgb;
        }
    }
}

namespace {

// Beyond this radius the ring of a pixel is not estimated in single precision.
constexpr double kLargestEstimatedRadius = 8192;

// How close to a ring's edge an estimate is worked out exactly: the estimate
// of a disc of radius r errs by less than r / 2^21 + 1/2^13 of a pixel (every
// single-precision step rounds by half a unit of a value below 2r), so a
// margin of four times that is safe.
float EdgeMargin(double radius) { return static_cast<float>(std::clamp(radius / (1 << 19), 1.0 / 4096, 1.0 / 64)); }

// The discs of one FillDiscs call: disc k holds the pixels whose squared
// distance d2 from the centre is at most reach[k] (reach[n] is -1), and paints
// colours[k]. The radii never grow.
struct DiscSet {
    const double* reach;
    const QRgb* colours;
    int last;        // n - 1
    double a;        // radius of disc 0 + 1/2; with radii falling by one pixel
                     // per disc, a pixel at distance d lies in ring floor(a - d)
    float margin;    // see EdgeMargin
    // The last disc holding a pixel at squared distance d2, exactly.
    int Ring(double d2) const {
        int k = std::clamp(static_cast<int>(std::floor(a - std::sqrt(d2))), 0, last);
        while (k > 0 && d2 > reach[k]) --k;
        while (d2 <= reach[k + 1]) ++k;
        return k;
    }
};

#if defined(__x86_64__) && defined(__GNUC__)
// The processor has the eight-wide instructions of AVX2 (asked once).
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// PaintRingRow, eight pixels at a time, where the processor allows; returns
// how many pixels it painted (a multiple of eight).
template <bool Mask>
__attribute__((target("avx2"))) int PaintRingRowAvx2(QRgb* out, int count, double dx0, double dy2,
                                                      const DiscSet& discs) {
    const float fdx0 = static_cast<float>(dx0), fdy2 = static_cast<float>(dy2), fa = static_cast<float>(discs.a);
    const float top = static_cast<float>(discs.last) + 0.5f, margin = discs.margin;
    const __m256 va = _mm256_set1_ps(fa), vdy2 = _mm256_set1_ps(fdy2), vzero = _mm256_setzero_ps();
    const __m256 vtop = _mm256_set1_ps(top), vlow = _mm256_set1_ps(margin), vhigh = _mm256_set1_ps(1 - margin);
    const __m256 steps = _mm256_set_ps(7, 6, 5, 4, 3, 2, 1, 0);
    const int* colours = reinterpret_cast<const int*>(discs.colours);
    alignas(32) std::int32_t ring[8];
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 dx = _mm256_add_ps(_mm256_set1_ps(fdx0 + static_cast<float>(i)), steps);
        const __m256 e = _mm256_min_ps(
            _mm256_max_ps(_mm256_sub_ps(va, _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), vdy2))), vzero), vtop);
        __m256i k = _mm256_cvttps_epi32(e);
        const __m256 fraction = _mm256_sub_ps(e, _mm256_cvtepi32_ps(k));
        const int unsure = _mm256_movemask_ps(
            _mm256_or_ps(_mm256_cmp_ps(fraction, vlow, _CMP_LT_OQ), _mm256_cmp_ps(fraction, vhigh, _CMP_GT_OQ)));
        if (unsure != 0) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(ring), k);
            for (int l = 0; l < 8; ++l)
                if (unsure & (1 << l)) {
                    const double d = dx0 + (i + l);
                    ring[l] = discs.Ring(d * d + dy2);
                }
            k = _mm256_load_si256(reinterpret_cast<const __m256i*>(ring));
        }
        const __m256i c = _mm256_i32gather_epi32(colours, k, 4);
        __m256i* p = reinterpret_cast<__m256i*>(out + i);
        if constexpr (Mask) _mm256_storeu_si256(p, _mm256_and_si256(_mm256_loadu_si256(p), c));
        else _mm256_storeu_si256(p, c);
    }
    return i;
}
#endif

// Paints count pixels of a row, the first at dx0 = x - cx, on a row whose
// squared distance from the centre is dy2, each in the colour of its ring
// (ANDed under draw mode 9). The ring is estimated in single precision, eight
// or four pixels at a time, and worked out exactly where the estimate lies
// within the margin of a ring's edge. Estimates beyond the last ring (inside
// it, towards the centre) are brought back into it first: those pixels are
// the last ring's whatever the error.
template <bool Mask>
void PaintRingRow(QRgb* out, int count, double dx0, double dy2, const DiscSet& discs) {
    int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2()) i = PaintRingRowAvx2<Mask>(out, count, dx0, dy2, discs);
#endif
    const float fdx0 = static_cast<float>(dx0), fdy2 = static_cast<float>(dy2), fa = static_cast<float>(discs.a);
    const float top = static_cast<float>(discs.last) + 0.5f, margin = discs.margin;
    auto put = [&](int i, int k) {
        if constexpr (Mask) out[i] &= discs.colours[k];
        else out[i] = discs.colours[k];
    };
    auto exact = [&](int i) {
        const double dx = dx0 + i;
        return discs.Ring(dx * dx + dy2);
    };
#if defined(__SSE2__)
    const __m128 va = _mm_set1_ps(fa), vdy2 = _mm_set1_ps(fdy2), vzero = _mm_setzero_ps(), vtop = _mm_set1_ps(top);
    const __m128 vlow = _mm_set1_ps(margin), vhigh = _mm_set1_ps(1 - margin);
    const __m128 steps = _mm_set_ps(3, 2, 1, 0);
    alignas(16) std::int32_t ring[4];
    for (; i + 4 <= count; i += 4) {
        const __m128 dx = _mm_add_ps(_mm_set1_ps(fdx0 + static_cast<float>(i)), steps);
        const __m128 e = _mm_min_ps(_mm_max_ps(_mm_sub_ps(va, _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), vdy2))), vzero), vtop);
        const __m128i k = _mm_cvttps_epi32(e);
        const __m128 fraction = _mm_sub_ps(e, _mm_cvtepi32_ps(k));
        const int unsure = _mm_movemask_ps(_mm_or_ps(_mm_cmplt_ps(fraction, vlow), _mm_cmpgt_ps(fraction, vhigh)));
        _mm_store_si128(reinterpret_cast<__m128i*>(ring), k);
        if (unsure != 0)
            for (int l = 0; l < 4; ++l)
                if (unsure & (1 << l)) ring[l] = exact(i + l);
        const __m128i c = _mm_setr_epi32(static_cast<int>(discs.colours[ring[0]]), static_cast<int>(discs.colours[ring[1]]),
                                         static_cast<int>(discs.colours[ring[2]]), static_cast<int>(discs.colours[ring[3]]));
        __m128i* p = reinterpret_cast<__m128i*>(out + i);
        if constexpr (Mask) _mm_storeu_si128(p, _mm_and_si128(_mm_loadu_si128(p), c));
        else _mm_storeu_si128(p, c);
    }
#endif
    for (; i < count; ++i) {
        const float dx = fdx0 + static_cast<float>(i);
        const float e = std::min(std::max(fa - std::sqrt(dx * dx + fdy2), 0.0f), top);
        const int k = static_cast<int>(e);
        const float fraction = e - static_cast<float>(k);
        put(i, fraction < margin || fraction > 1 - margin ? exact(i) : k);
    }
}

// Paints a row's pixels in the colours of their rings found by walking in from
// each end of the span: the distance only shrinks towards the centre, so the
// ring is found by stepping an index forwards.
template <bool Mask>
void WalkRingRow(QRgb* line, int left, int right, double cx, double dy2, const DiscSet& discs) {
    const int middle = static_cast<int>(std::clamp(std::floor(cx), double(left) - 1, double(right)));
    auto walk = [&](int from, int to, int step) {
        int k = 0;
        for (int x = from; step > 0 ? x <= to : x >= to; x += step) {
            const double d2 = (x - cx) * (x - cx) + dy2;
            while (d2 <= discs.reach[k + 1]) ++k;
            if constexpr (Mask) line[x] &= discs.colours[k];
            else line[x] = discs.colours[k];
        }
    };
    walk(left, middle, 1);
    walk(right, middle + 1, -1);
}

// ANDs count pixels with the colour.
void AndSpan(QRgb* pixels, int count, QRgb colour) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i c = _mm_set1_epi32(static_cast<int>(colour));
    for (; i + 4 <= count; i += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(pixels + i);
        _mm_storeu_si128(p, _mm_and_si128(_mm_loadu_si128(p), c));
    }
#endif
    for (; i < count; ++i) pixels[i] &= colour;
}

}  // namespace

void ImageSurface::FillDiscs(double cx, double cy, const std::vector<Disc>& discs, bool maskPen) {
    const std::size_t n = discs.size();
    if (n == 0) return;
    // Disc k holds the pixels whose squared distance d2 from the centre is at
    // most reach[k]; its colour is colours[k], or under draw mode 9 the AND of
    // the colours of discs 0 to k. The radii never grow, so the discs holding a
    // pixel are discs 0 to k for the largest k with d2 <= reach[k].
    reach_.resize(n + 1);
    colours_.resize(n);
    QRgb and_ = 0xFFFFFFFF;
    bool unitSteps = true;  // the radii fall by exactly one pixel from disc to disc
    for (std::size_t k = 0; k < n; ++k) {
        const double r = discs[k].radius + 0.5;
        reach_[k] = r > 0 ? r * r : -1;
        const QRgb rgb = ToQColor(discs[k].colour).rgb();
        and_ &= rgb;
        colours_[k] = maskPen ? and_ : rgb;
        unitSteps = unitSteps && discs[k].radius == discs[0].radius - static_cast<double>(k);
    }
    reach_[n] = -1;  // no pixel lies in a disc after the last
    const double* reach = reach_.data();
    const QRgb* colours = colours_.data();
    const double outer = discs.front().radius + 0.5;
    if (!(outer > 0)) return;
    const int width = image_.width(), height = image_.height();
    const int firstRow = PixelWithin(std::ceil(cy - outer), 0, height);
    const int lastRow = PixelWithin(std::floor(cy + outer), -1, height - 1);
    // The ring of a pixel is estimated from its distance, in single precision,
    // for radii that allow it; any doubt is settled exactly.
    const bool estimate = n > 1 && unitSteps && discs[0].radius <= kLargestEstimatedRadius;
    const DiscSet set{reach, colours, static_cast<int>(n) - 1, discs[0].radius + 0.5, EdgeMargin(discs[0].radius)};
    uchar* const bits = image_.bits();  // detaches once, not once per row
    const qsizetype stride = image_.bytesPerLine();
    for (int y = firstRow; y <= lastRow; ++y) {
        const double dy2 = (y - cy) * (y - cy);
        if (reach[0] < dy2) continue;
        const double half = std::sqrt(reach[0] - dy2);
        const int left = PixelWithin(std::ceil(cx - half), 0, width);
        const int right = PixelWithin(std::floor(cx + half), -1, width - 1);
        if (left > right) continue;
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        // Every pixel of the span lies in disc 0.
        if (n == 1) {
            if (maskPen) AndSpan(line + left, right - left + 1, colours[0]);
            else std::fill(line + left, line + right + 1, colours[0]);
        } else if (estimate) {
            if (maskPen) PaintRingRow<true>(line + left, right - left + 1, left - cx, dy2, set);
            else PaintRingRow<false>(line + left, right - left + 1, left - cx, dy2, set);
        } else {
            if (maskPen) WalkRingRow<true>(line, left, right, cx, dy2, set);
            else WalkRingRow<false>(line, left, right, cx, dy2, set);
        }
    }
}

bool ImageSurface::PaintRingsAtOnce(double cx, double cy, const std::vector<ShadedRing>& rings) {
    // What one filled circle per ring, outlined in its own colour, paints.
    if (drawStyle_ != kPenSolid || fillStyle_ != kFillSolid || rings.empty()) return false;
    // A circle with a radius that is not a number or negative is refused; the
    // others are nested discs as long as the radii never grow.
    std::vector<Disc> discs;
    discs.reserve(rings.size());
    for (const ShadedRing& ring : rings) {
        if (!std::isfinite(ring.radius) || ring.radius < 0) continue;
        if (!discs.empty() && ring.radius > discs.back().radius) return false;
        discs.push_back({ring.radius, ring.colour});
    }
    fillColor_ = rings.back().colour;
    if (!Finite({cx, cy}) || discs.empty()) return true;
    currentX_ = cx;
    currentY_ = cy;
    FillDiscs(cx, cy, discs, drawMode_ == kDrawMaskPen);
    return true;
}

bool ImageSurface::PaintBoxesAtOnce(const std::vector<ShadedBoxRing>& boxes, Colour borderColour) {
    // What one filled box per ring paints, the first outlined with the solid
    // pen in the border colour when it carries the border.
    if (fillStyle_ != kFillSolid || boxes.empty()) return false;
    const std::size_t n = boxes.size();
    std::vector<QRect> pixels(n);
    for (std::size_t j = 0; j < n; ++j) {
        const ShadedBoxRing& b = boxes[j];
        if (!Finite({b.x1, b.y1, b.x2, b.y2}) || (j > 0 && b.border)) return false;
        pixels[j] = PixelBox(b.x1, b.y1, b.x2, b.y2);
        if (j > 0 && !pixels[j - 1].contains(pixels[j])) return false;
    }
    // Each box lies in the one before it, so the boxes covering a pixel are
    // boxes 0 to j for the largest j whose columns hold the pixel's column and
    // whose rows hold its row. A pixel of box j > 0 takes its colour; one of
    // box 0 alone its colour inside and the border colour on its edge. Under
    // draw mode 9 the pixel is ANDed with the part of box 0 it lies on and with
    // the colours of boxes 1 to j.
    const bool mask = drawMode_ == kDrawMaskPen;
    colours_.resize(n);
    QRgb and_ = 0xFFFFFFFF;
    for (std::size_t j = 0; j < n; ++j) {
        const QRgb rgb = ToQColor(boxes[j].colour).rgb();
        if (j > 0) and_ &= rgb;
        colours_[j] = mask && j > 0 ? and_ : rgb;
    }
    const QRgb fill0 = colours_[0], border = boxes[0].border ? ToQColor(borderColour).rgb() : fill0;
    fillColor_ = boxes.back().colour;
    drawStyle_ = boxes.back().border ? kPenSolid : kPenInvisible;
    currentX_ = boxes.back().x2;
    currentY_ = boxes.back().y2;
    const QRect outline = pixels[0];
    const QRect covered = outline.intersected(image_.rect());
    if (covered.isEmpty()) return true;
    // For each column (row) of box 0 on the image, the last box holding it.
    auto lastHolding = [&](std::vector<std::int32_t>& out, int from, int to, bool columns) {
        out.resize(static_cast<std::size_t>(to - from + 1));
        for (int v = from; v <= to; ++v) {
            std::size_t holding = 0, notHolding = n;  // boxes below the first hold v, from the second on none
            while (holding < notHolding) {
                const std::size_t mid = holding + (notHolding - holding) / 2;
                const QRect& b = pixels[mid];
                if (columns ? (b.left() <= v && v <= b.right()) : (b.top() <= v && v <= b.bottom())) holding = mid + 1;
                else notHolding = mid;
            }
            out[static_cast<std::size_t>(v - from)] = static_cast<std::int32_t>(holding) - 1;
        }
    };
    lastHolding(boxColumns_, covered.left(), covered.right(), true);
    lastHolding(boxRows_, covered.top(), covered.bottom(), false);
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        const std::int32_t rowBox = boxRows_[static_cast<std::size_t>(y - covered.top())];
        const bool edgeRow = y == outline.top() || y == outline.bottom();
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const std::int32_t j = std::min(rowBox, boxColumns_[static_cast<std::size_t>(x - covered.left())]);
            const QRgb first = edgeRow || x == outline.left() || x == outline.right() ? border : fill0;
            if (mask) line[x] &= j > 0 ? first & colours_[static_cast<std::size_t>(j)] : first;
            else line[x] = j > 0 ? colours_[static_cast<std::size_t>(j)] : first;
        }
    }
    return true;
}

void ImageSurface::Arc(double cx, double cy, double radius, Colour colour, double start, double end) {
    if (!Finite({cx, cy, radius, start, end}) || radius < 0) return;
    if (std::abs(cx) + radius > kLargestCoordinate || std::abs(cy) + radius > kLargestCoordinate) return;
    currentX_ = cx;
    currentY_ = cy;
    int start16 = 0, span16 = 0;
    ArcAngles(start, end, start16, span16);
    FigurePainter p(image_, drawMode_);
    p.SetPen(drawStyle_, colour);
    p->drawArc(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius), start16, span16);
}

void ImageSurface::Pie(double cx, double cy, double radius, Colour colour, double start, double end) {
    if (!Finite({cx, cy, radius, start, end}) || radius < 0) return;
    if (std::abs(cx) + radius > kLargestCoordinate || std::abs(cy) + radius > kLargestCoordinate) return;
    currentX_ = cx;
    currentY_ = cy;
    int start16 = 0, span16 = 0;
    ArcAngles(start, end, start16, span16);
    FigurePainter p(image_, drawMode_);
    p.SetPen(drawStyle_, colour);
    p.SetFill(fillStyle_, fillColor_);
    p->drawPie(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius), start16, span16);
}

void ImageSurface::Polygon(const QPolygon& points) {
    if (points.size() < 2) return;
    for (const QPoint& pt : points)
        if (std::abs(pt.x()) > kLargestCoordinate || std::abs(pt.y()) > kLargestCoordinate) return;
    FigurePainter p(image_, drawMode_);
    p.SetPen(drawStyle_, foreColor_);
    p.SetFill(fillStyle_, fillColor_);
    p->drawPolygon(points, Qt::OddEvenFill);
}

void ImageSurface::SetFont(const CadFont& font) {
    if (font == font_) return;
    font_ = font;
    qfont_.reset();
    metrics_.reset();
}

void ImageSurface::Print(const QString& text) {
    if (!qfont_) {
        qfont_ = ToQFont(font_);
        metrics_.emplace(*qfont_, &image_);
    }
    const QFontMetricsF& metrics = *metrics_;
    QPainter painter(&image_);
    painter.setFont(*qfont_);
    const QStringList lines = LineBreaksAsNewLines(text).split(QLatin1Char('\n'));
    double y = currentY_;
    for (const QString& line : lines) {
        if (!fontTransparent_)
            painter.fillRect(QRectF(currentX_, y, metrics.horizontalAdvance(line), metrics.height()), ToQColor(backColor_));
        painter.setPen(ToQColor(foreColor_));
        painter.drawText(QPointF(currentX_, y + metrics.ascent()), line);
        y += metrics.height();
    }
    currentX_ = 0;
    currentY_ = y;
}

void ImageSurface::PaintPicture(const QImage& picture, double x, double y) {
    if (!Finite({x, y}) || picture.isNull()) return;
    if (std::abs(x) > kLargestCoordinate || std::abs(y) > kLargestCoordinate) return;
    QPainter painter(&image_);
    painter.drawImage(QPoint(Pixel(x), Pixel(y)), picture);
}

void ImageTextMeasurer::SetFont(const CadFont& font) {
    if (font == font_) return;
    font_ = font;
    metrics_.reset();
    sizes_.clear();
}

QSizeF ImageTextMeasurer::Measure(const QString& caption) const {
    constexpr qsizetype kKeptSizes = 4096;  // a drawing has a few hundred captions
    if (const auto kept = sizes_.constFind(caption); kept != sizes_.cend()) return *kept;
    if (!metrics_) metrics_.emplace(ToQFont(font_), &MeasuringDevice());
    const QStringList lines = LineBreaksAsNewLines(caption).split(QLatin1Char('\n'));
    double width = 0;
    for (const QString& line : lines) width = std::max(width, metrics_->horizontalAdvance(line));
    const QSizeF size(std::ceil(width), std::ceil(metrics_->height()) * lines.size());
    if (sizes_.size() >= kKeptSizes) sizes_.clear();
    sizes_.insert(caption, size);
    return size;
}

}  // namespace torqa::drawing
