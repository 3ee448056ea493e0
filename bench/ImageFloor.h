#pragma once
// What the drawing benchmarks share: the median time of a piece of work, the
// floor of a surface of a given size (one fill and one full-surface blit,
// the least any redraw of that surface costs), the surface sizes of the
// common screens they are measured at and the table they print.

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <algorithm>
#include <cstdlib>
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

// The surfaces measured: the drawing area of a window on the common screens.
inline const std::vector<QSize>& ScreenSizes() {
    static const std::vector<QSize> sizes = {{1280, 1024}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    return sizes;
}

// Runs from the first argument (15 by default, at least 3).
inline int RunsFromArguments(int argc, char* argv[]) { return argc > 1 ? std::max(3, std::atoi(argv[1])) : 15; }

// A table of figures per surface: the header names the figures; each row gives
// the surface, the figures and the floor, and the ratio of the last figure to the floor.
inline void PrintTableHeader(const std::vector<const char*>& figures) {
    std::printf("| surface     |");
    for (const char* f : figures) std::printf(" %s |", f);
    std::printf(" floor | ratio |\n|---|");
    for (std::size_t i = 0; i < figures.size(); ++i) std::printf("---|");
    std::printf("---|---|\n");
}
inline void PrintTableRow(const QSize& size, const std::vector<double>& ms, double floor) {
    std::printf("| %4d x %4d |", size.width(), size.height());
    for (double v : ms) std::printf(" %.2f ms |", v);
    std::printf(" %.2f ms | %.1f |\n", floor, ms.back() / floor);
    std::fflush(stdout);
}

}  // namespace torqa::bench
