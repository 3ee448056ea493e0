#pragma once
// What the drawing benchmarks share: the median time of a piece of work, the
// floor of a surface of a given size (one fill and one full-surface blit,
// the least any redraw of that surface costs) and the line each figure prints.

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace torqa::bench {

// Median milliseconds of one run of the work, after one run to warm up.
inline double MedianMs(const std::function<void()>& work, int runs) {
    std::vector<double> times;
    work();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline double FillAndBlitFloorMs(int width, int height, int runs) {
    QImage target(width, height, QImage::Format_RGB32);
    QImage source(width, height, QImage::Format_RGB32);
    source.fill(Qt::white);
    return MedianMs(
        [&] {
            target.fill(Qt::white);
            QPainter p(&target);
            p.drawImage(0, 0, source);
        },
        runs);
}

inline void ReportAgainstFloor(const char* name, double ms, double floor) {
    std::printf("%-44s %8.3f ms   floor %7.3f ms   ratio %6.2f\n", name, ms, floor, ms / floor);
}

}  // namespace torqa::bench
