// Speed of the selector window at a drawing of 1280x1024: one redraw (the
// drive drawing and the status bars) and one slider step of each slider (the
// value handler, the calculation stage and the redraw), each against the floor
// of the same surface size (one fill and one full-surface blit) in the same
// run. Prints the median time of each and the ratio.
#include "core/EngineBindings.h"
#include "core/Settings.h"
#include "drawing/DrawDrive.h"
#include "engineering/CalculationChain.h"
#include "engineering/MemoryItemSource.h"
#include "selector/SelectorWindow.h"
#include "../../tests/engineering/ChainTestItems.h"
#include "../ImageFloor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

using torqa::bench::MedianMs;

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 31;
    using namespace torqa;
    core::InstallEngineBindings();
    auto& settings = core::AppSettings();
    settings.CadAvisos = core::kDefaultCadAvisos;
    settings.CadStatus = core::kDefaultCadStatus;
    settings.CadLuz = true;
    settings.CadLinhas = core::kDefaultCadLinhas;
    settings.CadCorpos = core::kDefaultCadCorpos;
    settings.CadTextos = core::kDefaultCadTextos;
    settings.CadTermos = core::kDefaultCadTermos;
    settings.CadFonteTamanho = 8;
    settings.TwipsPerPixelX = settings.TwipsPerPixelY = 15;

    MemoryItemSource::Row row = testing::ClassicalItem();
    row["Equip RelaçãoPré"] = 0.0;  // the driven slider is free
    MemoryItemSource source({row});
    DriveRecord record;
    CalculateDrive(record, source, 1);
    drawing::SetDrawingYield([] {});

    const double floor = torqa::bench::FillAndBlitFloorMs(kWidth, kHeight, runs);
    selector::SelectorEnvironment env;
    env.record = &record;
    env.currentItem = env.itemCount = 1;
    env.workArea = {0, 0, 1600 * 15, 1300 * 15};
    selector::CadWindow window(nullptr, env);
    window.show();
    for (int i = 0; i < 3; ++i) app.processEvents();
    // The window grows until its drawing is 1280 x 1024.
    const QSize extra = window.size() - window.Drawing()->size();
    window.resize(QSize(kWidth, kHeight) + extra);
    for (int i = 0; i < 3; ++i) app.processEvents();
    if (window.DrawingImage().size() != QSize(kWidth, kHeight)) {
        std::fprintf(stderr, "drawing is %dx%d\n", window.DrawingImage().width(), window.DrawingImage().height());
        return 1;
    }
    torqa::bench::ReportAgainstFloor("selector redraw at 1280x1024",
                                     MedianMs([&] { window.RedrawSelectorDrawing(); }, runs), floor);

    struct Step {
        const char* name;
        selector::SliderId id;
    } steps[] = {
        {"step of the profile slider", selector::SliderId::Profile},
        {"step of the length slider", selector::SliderId::Length},
        {"step of the driver diameter slider", selector::SliderId::DriverDiameter},
        {"step of the driven diameter slider", selector::SliderId::DrivenDiameter},
        {"step of the inclination slider", selector::SliderId::Angle},
    };
    for (const Step& s : steps) {
        QSlider* slider = window.Slider(s.id);
        const int start = slider->value();
        const int other = start < slider->maximum() ? start + 1 : start - 1;
        bool flip = false;
        const double ms = MedianMs(
            [&] {
                flip = !flip;
                slider->setValue(flip ? other : start);
            },
            runs);
        torqa::bench::ReportAgainstFloor(s.name, ms, floor);
    }
    window.Cancel();
    return 0;
}
