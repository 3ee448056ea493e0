// Speed of the selector window at the drawing sizes of the common screens: one
// redraw (the drive drawing and the status bars) and one step of each slider
// (the value handler, the calculation stage and the redraw), each against the
// floor of the same surface size (one fill and one full-surface blit) in the
// same run. Prints a table of the median times; the ratio is that of the
// slowest slider step to the floor. The first argument is the number of runs (15).
#include "core/EngineBindings.h"
#include "core/Settings.h"
#include "drawing/DrawDrive.h"
#include "engineering/CalculationChain.h"
#include "engineering/MemoryItemSource.h"
#include "selector/SelectorWindow.h"
#include "../../tests/engineering/ChainTestItems.h"
#include "../ImageFloor.h"

#include <QApplication>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using torqa::bench::MedianMs;

struct Step {
    const char* name;
    torqa::selector::SliderId id;
};
constexpr Step kSteps[] = {
    {"profile", torqa::selector::SliderId::Profile},
    {"length", torqa::selector::SliderId::Length},
    {"driver diameter", torqa::selector::SliderId::DriverDiameter},
    {"driven diameter", torqa::selector::SliderId::DrivenDiameter},
    {"inclination", torqa::selector::SliderId::Angle},
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = torqa::bench::RunsFromArguments(argc, argv);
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

    std::printf("Selector window: a redraw and one step of each slider with its stage and redraw "
                "(median of %d runs)\n\n",
                runs);
    std::vector<const char*> columns = {"redraw"};
    for (const Step& s : kSteps) columns.push_back(s.name);
    columns.push_back("slowest step");
    torqa::bench::PrintTableHeader(columns);
    for (const QSize& size : torqa::bench::ScreenSizes()) {
        const double floor = torqa::bench::FillAndBlitFloorMs(size.width(), size.height(), runs);
        selector::SelectorEnvironment env;
        env.record = &record;
        env.currentItem = env.itemCount = 1;
        env.workArea = {0, 0, (size.width() + 400) * 15, (size.height() + 400) * 15};
        selector::CadWindow window(nullptr, env);
        window.show();
        for (int i = 0; i < 3; ++i) app.processEvents();
        // The window grows until its drawing has the size measured.
        const QSize extra = window.size() - window.Drawing()->size();
        window.resize(size + extra);
        for (int i = 0; i < 3; ++i) app.processEvents();
        if (window.DrawingImage().size() != size) {
            std::fprintf(stderr, "drawing is %dx%d, not %dx%d\n", window.DrawingImage().width(),
                         window.DrawingImage().height(), size.width(), size.height());
            return 1;
        }
        std::vector<double> ms = {MedianMs([&] { window.RedrawSelectorDrawing(); }, runs)};
        double slowest = 0;
        for (const Step& s : kSteps) {
            QSlider* slider = window.Slider(s.id);
            const int start = slider->value();
            const int other = start < slider->maximum() ? start + 1 : start - 1;
            bool flip = false;
            const double step = MedianMs(
                [&] {
                    flip = !flip;
                    slider->setValue(flip ? other : start);
                },
                runs);
            ms.push_back(step);
            slowest = std::max(slowest, step);
        }
        ms.push_back(slowest);
        torqa::bench::PrintTableRow(size, ms, floor);
        window.Cancel();
        for (int i = 0; i < 3; ++i) app.processEvents();
    }
    return 0;
}
