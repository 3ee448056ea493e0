#include "drawing/ImageSurface.h"

#include "drawing/Colours.h"
#include "numeric/Numeric.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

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
    pendingDiscs_.clear();
    image_ = NewImage(width, height);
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

const QImage& ImageSurface::Image() const {
    FlushDiscs();
    return image_;
}

void ImageSurface::Cls() {
    pendingDiscs_.clear();
    image_.fill(ToQColor(backColor_));
    currentX_ = 0;
    currentY_ = 0;
}

void ImageSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    FlushDiscs();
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

void ImageSurface::Box(double x1, double y1, double x2, double y2, Colour colour) {
    FlushDiscs();
    if (!Finite({x1, y1, x2, y2})) return;
    currentX_ = x2;
    currentY_ = y2;
    // Corners clamped just beyond the image: what lies further out is never seen.
    const int w = image_.width(), h = image_.height();
    auto clampX = [w](double v) { return Pixel(std::clamp(v, -2.0, w + 2.0)); };
    auto clampY = [h](double v) { return Pixel(std::clamp(v, -2.0, h + 2.0)); };
    const int left = clampX(std::min(x1, x2)), right = clampX(std::max(x1, x2));
    const int top = clampY(std::min(y1, y2)), bottom = clampY(std::max(y1, y2));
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
    if (filled && rimIsFill && drawMode_ == kDrawCopyPen) {
        // One more ring of a shaded disc: kept until something else is drawn.
        if (!pendingDiscs_.empty() && (pendingX_ != cx || pendingY_ != cy || pendingDiscs_.back().radius < radius))
            FlushDiscs();
        pendingX_ = cx;
        pendingY_ = cy;
        pendingDiscs_.push_back({drawStyle_ == kPenInvisible ? radius - 0.5 : radius, fillColor_});
        return;
    }
    FlushDiscs();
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

void ImageSurface::FlushDiscs() const {
    if (pendingDiscs_.empty()) return;
    std::vector<Disc> discs;
    discs.swap(pendingDiscs_);
    FillDiscs(pendingX_, pendingY_, discs, false);
}

void ImageSurface::FillDiscs(double cx, double cy, const std::vector<Disc>& discs, bool maskPen) const {
    // Disc k covers the pixels whose centres lie within its radius plus half a
    // pixel (its rim). Walking a row from its outer end towards the centre, the
    // distance only shrinks, so the smallest disc holding the pixel is found by
    // stepping an index forwards: every pixel is written once.
    if (discs.empty()) return;
    const int width = image_.width(), height = image_.height();
    std::vector<double> reach(discs.size());
    std::vector<QRgb> rgb(discs.size());
    for (size_t k = 0; k < discs.size(); ++k) {
        const double r = std::max(0.0, discs[k].radius + 0.5);
        reach[k] = discs[k].radius + 0.5 > 0 ? r * r : -1;
        rgb[k] = ToQColor(discs[k].colour).rgb();
    }
    const double outer = discs.front().radius + 0.5;
    if (outer <= 0) return;
    const int firstRow = PixelWithin(std::ceil(cy - outer), 0, height);
    const int lastRow = PixelWithin(std::floor(cy + outer), -1, height - 1);
    const size_t last = discs.size() - 1;
    uchar* const bits = image_.bits();  // detaches once, not once per row
    const qsizetype stride = image_.bytesPerLine();
    for (int y = firstRow; y <= lastRow; ++y) {
        const double dy2 = (y - cy) * (y - cy);
        if (reach[0] < dy2) continue;
        const double half = std::sqrt(reach[0] - dy2);
        const int left = PixelWithin(std::ceil(cx - half), 0, width);
        const int right = PixelWithin(std::floor(cx + half), -1, width - 1);
        if (left > right) continue;
        if (last == 0 && !maskPen) {
            // One disc: the row's span in one colour.
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(line + left, line + right + 1, rgb[0]);
            continue;
        }
        const int middle = static_cast<int>(std::clamp(std::floor(cx), double(left) - 1, double(right)));
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        auto walk = [&](int from, int to, int step) {
            size_t k = 0;
            for (int x = from; step > 0 ? x <= to : x >= to; x += step) {
                const double d2 = (x - cx) * (x - cx) + dy2;
                while (k < last && d2 <= reach[k + 1]) ++k;
                line[x] = maskPen ? (line[x] & rgb[k]) : rgb[k];
            }
        };
        walk(left, middle, 1);
        walk(right, middle + 1, -1);
    }
}

void ImageSurface::Arc(double cx, double cy, double radius, Colour colour, double start, double end) {
    FlushDiscs();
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
    FlushDiscs();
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
    FlushDiscs();
    if (points.size() < 2) return;
    for (const QPoint& pt : points)
        if (std::abs(pt.x()) > kLargestCoordinate || std::abs(pt.y()) > kLargestCoordinate) return;
    FigurePainter p(image_, drawMode_);
    p.SetPen(drawStyle_, foreColor_);
    p.SetFill(fillStyle_, fillColor_);
    p->drawPolygon(points, Qt::OddEvenFill);
}

void ImageSurface::Print(const QString& text) {
    FlushDiscs();
    const QFont font = ToQFont(font_);
    QPainter painter(&image_);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &image_);
    const QStringList lines = LineBreaksAsNewLines(text).split(QLatin1Char('\n'));
    double y = currentY_;
    for (const QString& line : lines) {
        const QRectF box(currentX_, y, metrics.horizontalAdvance(line), metrics.height());
        if (!fontTransparent_) painter.fillRect(box, ToQColor(backColor_));
        painter.setPen(ToQColor(foreColor_));
        painter.drawText(QPointF(currentX_, y + metrics.ascent()), line);
        y += metrics.height();
    }
    currentX_ = 0;
    currentY_ = y;
}

void ImageSurface::PaintPicture(const QImage& picture, double x, double y) {
    FlushDiscs();
    if (!Finite({x, y}) || picture.isNull()) return;
    if (std::abs(x) > kLargestCoordinate || std::abs(y) > kLargestCoordinate) return;
    QPainter painter(&image_);
    painter.drawImage(QPoint(Pixel(x), Pixel(y)), picture);
}

QSizeF ImageTextMeasurer::Measure(const QString& caption) const {
    const QFontMetricsF metrics(ToQFont(font_), &MeasuringDevice());
    const QStringList lines = LineBreaksAsNewLines(caption).split(QLatin1Char('\n'));
    double width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return {std::ceil(width), std::ceil(metrics.height()) * lines.size()};
}

}  // namespace torqa::drawing
