#include "drawing/Regions.h"

#include "drawing/Surface.h"
#include "numeric/Numeric.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace torqa::drawing {
namespace {

constexpr int kRegionMargin = 2;
// Larger surfaces than this are not drawn on; their regions stop here.
constexpr double kLargestSurface = 1 << 20;

// x + ceil((y - top.y) * dx / dy) for an edge running down from top, dy > 0,
// in 64 bits: where the edge crosses pixel row y, as the polygon scan
// conversion steps it row by row from its top end.
// The product needs more than 64 bits for points near the ends of the int range.
std::int64_t CrossingX(const QPoint& top, std::int64_t dx, std::int64_t dy, int y) {
    const __int128 num = (static_cast<__int128>(y) - top.y()) * dx;
    __int128 q = num / dy;
    if (num % dy != 0 && num > 0) ++q;
    return static_cast<std::int64_t>(top.x() + q);
}

}  // namespace

QRect RegionBounds(const Surface& surface) {
    auto side = [](double v) {
        return static_cast<int>(std::isfinite(v) ? std::clamp(std::ceil(v), 0.0, kLargestSurface) : 0.0);
    };
    const int w = side(surface.ScaleWidth()), h = side(surface.ScaleHeight());
    return QRect(-kRegionMargin, -kRegionMargin, w + 2 * kRegionMargin, h + 2 * kRegionMargin);
}

QRegion PolygonRegionWithin(const QPolygon& polygon, const QRect& bounds) {
    const qsizetype n = polygon.size();
    if (n < 3 || bounds.isEmpty()) return {};
    const int top = bounds.top(), bottom = bounds.bottom();
    // Every edge gives one crossing on each pixel row from its upper end down
    // to the row above its lower end; level edges give none.
    std::vector<std::pair<int, std::int64_t>> crossings;  // (row, x)
    for (qsizetype i = 0; i < n; ++i) {
        QPoint a = polygon[i == 0 ? n - 1 : i - 1], b = polygon[i];
        if (a.y() == b.y()) continue;
        if (a.y() > b.y()) std::swap(a, b);
        const std::int64_t dx = std::int64_t(b.x()) - a.x(), dy = std::int64_t(b.y()) - a.y();
        const int from = std::max(a.y(), top), to = std::min(b.y() - 1, bottom);
        for (int y = from; y <= to; ++y) crossings.emplace_back(y, CrossingX(a, dx, dy, y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Odd-even: the pixels from each crossing up to (not including) the next one
    // on the same row, clipped to the bounds; rows of equal spans share a band.
    std::vector<QRect> rects;
    std::size_t bandStart = 0;  // first rectangle of the current band
    std::size_t previousBand = 0, previousCount = 0;
    int previousRow = 0;
    bool havePrevious = false;
    for (std::size_t k = 0; k < crossings.size();) {
        const int row = crossings[k].first;
        std::size_t end = k;
        while (end < crossings.size() && crossings[end].first == row) ++end;
        bandStart = rects.size();
        for (std::size_t p = k; p + 1 < end; p += 2) {
            const std::int64_t l = std::max<std::int64_t>(crossings[p].second, bounds.left());
            const std::int64_t r = std::min<std::int64_t>(crossings[p + 1].second - 1, bounds.right());
            if (l > r) continue;
            if (rects.size() > bandStart && rects.back().right() + 1 >= l) {
                rects.back().setRight(static_cast<int>(std::max<std::int64_t>(rects.back().right(), r)));
                continue;
            }
            rects.emplace_back(QPoint(static_cast<int>(l), row), QPoint(static_cast<int>(r), row));
        }
        const std::size_t count = rects.size() - bandStart;
        // The same spans as the row just above: that band grows by one row.
        bool same = havePrevious && count == previousCount && count > 0 && previousRow == row - 1;
        for (std::size_t q = 0; same && q < count; ++q)
            same = rects[previousBand + q].left() == rects[bandStart + q].left() &&
                   rects[previousBand + q].right() == rects[bandStart + q].right();
        if (same) {
            for (std::size_t q = 0; q < count; ++q) rects[previousBand + q].setBottom(row);
            rects.resize(bandStart);
        } else if (count > 0) {
            previousBand = bandStart;
            previousCount = count;
            havePrevious = true;
        } else {
            havePrevious = false;
        }
        previousRow = row;
        k = end;
    }
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

QRegion BoxRegionWithin(double left, double top, double right, double bottom, const QRect& bounds) {
    // Bounds beyond the region's reach are brought just outside it before they
    // become ints: the part within is the same.
    auto within = [](double v, int low, int high) {
        return static_cast<int>(std::clamp(torqa::RoundHalfEven(v), double(low) - 1, double(high) + 2));
    };
    const double values[4] = {left, top, right, bottom};
    for (double v : values)
        if (std::isnan(v)) return {};
    const QRect box = QRect(QPoint(within(left, bounds.left(), bounds.right()), within(top, bounds.top(), bounds.bottom())),
                            QPoint(within(right, bounds.left(), bounds.right()) - 1,
                                   within(bottom, bounds.top(), bounds.bottom()) - 1))
                          .normalized();
    return QRegion(box.intersected(bounds));
}

QRegion EllipseRegionWithin(const QRect& box, const QRect& bounds) {
    if (box.isEmpty() || bounds.isEmpty()) return {};
    // The polygon Qt makes of an elliptic region: the ellipse's path, flattened
    // and rounded to whole pixels.
    QPainterPath path;
    path.addEllipse(box.x(), box.y(), box.width(), box.height());
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    if (polygons.isEmpty()) return {};
    return PolygonRegionWithin(polygons.first().toPolygon(), bounds);
}

}  // namespace torqa::drawing
