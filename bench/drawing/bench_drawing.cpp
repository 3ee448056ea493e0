// Drawing benchmarks: each case against the floor of the same surface size,
// one QImage::fill and one full-surface drawImage, timed in the same run.
// Prints the median time of each and their ratio.
#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/Colours.h"
#include "drawing/DrawDrive.h"
#include "drawing/ImageSurface.h"
#include "engineering/CalculationChain.h"
#include "engineering/MemoryItemSource.h"
#include "../../tests/engineering/ChainTestItems.h"
#include "../ImageFloor.h"
#include "drawing/Primitives.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace torqa::drawing;

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

using torqa::bench::MedianMs;

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 31;
    torqa::core::AppSettings().CadLuz = true;

    const double floor = torqa::bench::FillAndBlitFloorMs(kWidth, kHeight, runs);
    ImageSurface surface(kWidth, kHeight);
    const double radius = std::hypot(kWidth / 2.0, kHeight / 2.0);
    const double disc = MedianMs(
        [&] {
            surface.Cls();
            DrawShadedDisc(surface, kWidth / 2.0, kHeight / 2.0, radius, 0, RGBColour(20, 80, 140),
                           RGBColour(220, 235, 250));
            (void)surface.Image();
        },
        runs);
    torqa::bench::ReportAgainstFloor("shaded disc filling 1280x1024", disc, floor);

    // A typical drive: 15 kW at 1450 rpm to 725 rpm, classical belts, as the
    // drive report page draws it (style applied, no status icons).
    torqa::MemoryItemSource source({torqa::testing::ClassicalItem()});
    torqa::DriveRecord record;
    torqa::CalculateDrive(record, source, 1);
    ImageTextMeasurer label;
    auto& settings = torqa::core::AppSettings();
    settings.CadAvisos = QStringLiteral("02");
    settings.CadStatus = QStringLiteral("12");
    settings.CadLinhas = torqa::core::kDefaultCadLinhas;
    settings.CadCorpos = torqa::core::kDefaultCadCorpos;
    settings.CadTextos = torqa::core::kDefaultCadTextos;
    settings.CadTermos = torqa::core::kDefaultCadTermos;
    settings.CadFonteNome = DefaultCadFont().name;
    settings.CadFonteTamanho = 8;
    settings.TwipsPerPixelX = settings.TwipsPerPixelY = 15;
    ApplyCadStyle(surface, label);
    SetDrawingYield([] {});
    const double drive = MedianMs(
        [&] {
            DrawDrive(surface, label, record);
            (void)surface.Image();
        },
        runs);
    torqa::bench::ReportAgainstFloor("DrawDrive of a typical drive at 1280x1024", drive, floor);
    return 0;
}
