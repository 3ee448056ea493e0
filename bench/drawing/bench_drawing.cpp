// Drawing benchmarks at the surface sizes of the common screens: one shaded
// disc filling the surface and DrawDrive of a typical drive, each against the
// floor of the same surface size (one QImage::fill and one full-surface
// drawImage) timed in the same run. Prints a table of the median times and the
// ratio of each to its floor. The first argument is the number of runs (15).
#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/Colours.h"
#include "drawing/DrawDrive.h"
#include "drawing/ImageSurface.h"
#include "drawing/Primitives.h"
#include "engineering/CalculationChain.h"
#include "engineering/MemoryItemSource.h"
#include "../../tests/engineering/ChainTestItems.h"
#include "../ImageFloor.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace torqa::drawing;
using torqa::bench::MedianMs;

struct Row {
    QSize size;
    double disc = 0, drive = 0, floor = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = torqa::bench::RunsFromArguments(argc, argv);

    // A typical drive: 15 kW at 1450 rpm to 725 rpm, classical belts, as the
    // drive report page draws it (style applied, no status icons).
    torqa::MemoryItemSource source({torqa::testing::ClassicalItem()});
    torqa::DriveRecord record;
    torqa::CalculateDrive(record, source, 1);
    auto& settings = torqa::core::AppSettings();
    settings.CadLuz = true;
    settings.CadAvisos = QStringLiteral("02");
    settings.CadStatus = QStringLiteral("12");
    settings.CadLinhas = torqa::core::kDefaultCadLinhas;
    settings.CadCorpos = torqa::core::kDefaultCadCorpos;
    settings.CadTextos = torqa::core::kDefaultCadTextos;
    settings.CadTermos = torqa::core::kDefaultCadTermos;
    settings.CadFonteNome = DefaultCadFont().name;
    settings.CadFonteTamanho = 8;
    settings.TwipsPerPixelX = settings.TwipsPerPixelY = 15;
    SetDrawingYield([] {});

    std::vector<Row> rows;
    for (const QSize& size : torqa::bench::ScreenSizes()) {
        const int w = size.width(), h = size.height();
        Row row;
        row.size = size;
        row.floor = torqa::bench::FillAndBlitFloorMs(w, h, runs);
        ImageSurface surface(w, h);
        row.disc = MedianMs(
            [&] {
                surface.Cls();
                DrawShadedDisc(surface, w / 2.0, h / 2.0, std::hypot(w / 2.0, h / 2.0), 0, RGBColour(20, 80, 140),
                               RGBColour(220, 235, 250));
                (void)surface.Image();
            },
            runs);
        ImageTextMeasurer label;
        ApplyCadStyle(surface, label);
        row.drive = MedianMs(
            [&] {
                DrawDrive(surface, label, record);
                (void)surface.Image();
            },
            runs);
        rows.push_back(row);
    }

    std::printf("Shaded disc filling the surface (median of %d runs)\n\n", runs);
    torqa::bench::PrintTableHeader({"shaded disc"});
    for (const Row& r : rows) torqa::bench::PrintTableRow(r.size, {r.disc}, r.floor);
    std::printf("\nDrawDrive of the typical drive (median of %d runs)\n\n", runs);
    torqa::bench::PrintTableHeader({"DrawDrive of the typical drive"});
    for (const Row& r : rows) torqa::bench::PrintTableRow(r.size, {r.drive}, r.floor);
    return 0;
}
