// The preview's work for one zoom step: the layout of the frame and the pane's
// picture, for an A4 page at 100 % and at 2,000 % in a 1280 x 1024 pane, with
// the floor (filling a pane picture alone) measured in the same run; then the
// peak memory of an A0 landscape page shown at 2,000 %.
#include "printing/PreviewMath.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <sys/resource.h>

#include <cstdio>

using namespace torqa::printing;

namespace {

constexpr double kTpp = 15;  // 96 dpi
const QSize kPanePixels(1280, 1024);

// A page image at the screen's resolution with some content to scale.
QImage PageSnapshot(QSizeF twips) {
    QImage image(QSize(static_cast<int>(twips.width() / kTpp), static_cast<int>(twips.height() / kTpp)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int y = 20; y < image.height(); y += 24) p.drawLine(20, y, image.width() - 20, y + 3);
    p.drawText(QRect(40, 40, 600, 40), QStringLiteral("Kelvo Torqa"));
    return image;
}

PreviewPaper Paper(double width, double height) {
    PreviewPaper p;
    p.paperWidth = width;
    p.paperHeight = height;
    p.printableWidth = width - 567;
    p.printableHeight = height - 567;
    p.printerTwipsPerPixelX = p.printerTwipsPerPixelY = 2.4;
    p.physicalOffsetX = p.physicalOffsetY = 118;
    p.snapshot = QSizeF(p.printableWidth, p.printableHeight);
    return p;
}

// One zoom step to `position`, focused on the page's middle.
void ZoomStep(benchmark::State& state, const PreviewPaper& paper, const QImage& snapshot, int position) {
    const QSizeF pane(kPanePixels.width() * kTpp, kPanePixels.height() * kTpp);
    for (auto _ : state) {
        PreviewView view;
        view.zoomMode = kZoomStepMode;
        view.sliderPosition = position;
        view.zoomFactor = 1.0f;
        view.targetRect = QRectF(QPointF(), pane);
        const PreviewFrame frame = LayoutPreview(view, paper, pane, 120, kTpp, kTpp);
        QImage picture = DrawPreviewPicture(kPanePixels, frame, snapshot, kTpp, kTpp, 30, true, false, Qt::gray);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_FloorFillPane(benchmark::State& state) {
    for (auto _ : state) {
        QImage picture(kPanePixels, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

const PreviewPaper kA4 = Paper(11906, 16838);

void BM_ZoomStepA4At100(benchmark::State& state) {
    static const QImage snapshot = PageSnapshot(kA4.snapshot);
    ZoomStep(state, kA4, snapshot, kZoomStep100);
}

void BM_ZoomStepA4At2000(benchmark::State& state) {
    static const QImage snapshot = PageSnapshot(kA4.snapshot);
    ZoomStep(state, kA4, snapshot, kZoomSteps);
}

BENCHMARK(BM_FloorFillPane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStepA4At100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStepA4At2000)->Unit(benchmark::kMillisecond);

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A0 landscape (1189 x 841 mm) at 2,000 %: the whole scaled page would be
// about 89,900 x 63,600 pixels; the pane's picture is what is made.
void ReportA0Memory() {
    const PreviewPaper a0 = Paper(67408, 47679);
    const QImage snapshot = PageSnapshot(a0.snapshot);
    const long withSnapshot = PeakKilobytes();
    const QSizeF pane(kPanePixels.width() * kTpp, kPanePixels.height() * kTpp);
    PreviewView view;
    view.zoomMode = kZoomStepMode;
    view.sliderPosition = kZoomSteps;
    view.zoomFactor = 1.0f;
    view.targetRect = QRectF(QPointF(), pane);
    for (int i = 0; i < 5; ++i) {
        const PreviewFrame frame = LayoutPreview(view, a0, pane, 120, kTpp, kTpp);
        QImage picture = DrawPreviewPicture(kPanePixels, frame, snapshot, kTpp, kTpp, 30, true, false, Qt::gray);
        benchmark::DoNotOptimize(picture.constBits());
        view.zoomFactor = frame.zoomFactor;
        view.pageOrigin = frame.pageOrigin;
        view.targetRect = QRectF(pane.width() * 0.6, pane.height() * 0.6, 100, 100);  // pan a little each time
    }
    const long peak = PeakKilobytes();
    const double paneKb = kPanePixels.width() * kPanePixels.height() * 4 / 1024.0;
    const double scaledKb = a0.paperWidth * 20 / kTpp * a0.paperHeight * 20 / kTpp * 4 / 1024.0;
    const double snapshotKb = snapshot.sizeInBytes() / 1024.0;
    std::printf("A0 landscape at 2000 %%: peak memory of the process %ld KiB, of which the page snapshot %.0f KiB; "
                "rendering five steps raised the peak by %ld KiB (one pane picture is %.0f KiB; the whole scaled "
                "page would be %.0f KiB, %.0f times the process peak)\n",
                peak, snapshotKb, peak - withSnapshot, paneKb, scaledKb, scaledKb / peak);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ReportA0Memory();  // first, so that the benchmarks' own memory does not hide it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
