// Speed of a report page: Exibir of an item page after the current item has
// changed, until the page is painted, and the calculation of the item alone
// in the same run. The difference is the page framework's share (style,
// fillers and painting), which should stay well under one display frame (16 ms).
#include "core/Settings.h"
#include "engineering/CalculationChain.h"
#include "engineering/MemoryItemSource.h"
#include "reports/ItemPage.h"
#include "reports/ReportPainter.h"
#include "shell/ReportPage.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using torqa::MemoryItemSource;

MemoryItemSource::Row ClassicalItem(double drivenSpeed) {
    return MemoryItemSource::Row{
        {"TAG", std::string("P-101 Fan drive")}, {"Instituição", 1.0}, {"Norma", 1.0}, {"Borda", 1.0},
        {"Polias Perfil", 1.0}, {"Polias Canal", 1.0}, {"Polias Sentido", 1.0}, {"Esticador Posição", 3.0},
        {"Esticador Direção", 1.0}, {"Roldana Posição", 2.0}, {"Motor Cadastrado", 1.0}, {"Motor TipoN", 1.0},
        {"Motor Modelo", std::string("W22 160M")}, {"Motor Carga", 1.0}, {"Motor Potência", 15.0},
        {"Motor Rotação", 1450.0}, {"Motor Eixo", 42.0}, {"Motor União", 1.0}, {"Equip Cadastrado", 1.0},
        {"Equip AplicaçãoN", 5.0}, {"Equip TipoN", 2.0}, {"Equip Carga", 2.0}, {"Equip RelaçãoPré", 1.0},
        {"Equip Rotação", drivenSpeed}, {"Equip Eixo", 48.0}, {"Equip União", 2.0}, {"Dias", 5.0}, {"Horas", 8.0},
        {"Partidas", 2.0}, {"Partida Tipo", 1.0}, {"Temperatura", 25.0}, {"Ventilação", 2.0},
        {"Poluentes", std::string("01100000")}, {"Inclinação", 30.0},
    };
}

// The main window as a page sees it, over an in-memory item table.
class BenchHost final : public torqa::reports::ReportHost {
public:
    MemoryItemSource source{{ClassicalItem(725), ClassicalItem(960)}};
    int item = 1;
    QImage logo{225, 81, QImage::Format_RGB32};
    QString family = QFontDatabase::families().value(0);

    int CurrentItemNumber() override { return item; }
    int ItemCount() override { return 2; }
    torqa::project::ProjectInfo ProjectHeader() override { return {}; }
    void CalculateDrive(int n) override { torqa::CalculateDrive(torqa::CurrentDriveRecord(), source, n); }
    void ShowCalculationError(int, const QString&) override {}
    void AtualizarMenuBarras() override {}
    void AtualizarStatus() override {}
    void AjustarJanela() override {}
    void GoToItem(int) override {}
    bool MainWindowEnabled() override { return true; }
    void SetMainWindowEnabled(bool) override {}
    void SetBusyPointer(bool) override {}
    QString ProgramFolder() override { return QCoreApplication::applicationDirPath(); }
    QImage ProductLogo() override { return logo; }
    QFont DefaultReportFont(int c) override {
        QFont f(family);
        f.setPointSize(c == 1 ? 11 : c == 2 ? 9 : 8);
        f.setBold(c < 3);
        return f;
    }
    bool FontInstalled(const QString& f) override { return QFontDatabase::families().contains(f); }
    torqa::core::Settings& Settings() override { return torqa::core::AppSettings(); }
    torqa::reports::TwipsPerPixel ScreenTwipsPerPixel() override { return {15.0f, 15.0f}; }
};

void PrepareSettings() {
    torqa::core::Settings& s = torqa::core::AppSettings();
    s.RelatComponentes = torqa::core::kDefaultRelatComponentes;
    s.RelatCores = torqa::core::kDefaultRelatCores;
    s.UnidadesMedida = torqa::core::kDefaultUnidadesMedida;
    s.AlgarismosSig = torqa::core::kDefaultAlgarismosSig;
    s.RelatCadTamanho = 1;
    s.RelatCadOrientacao = 1;
}

// The technical data page shown, the item changed, Exibir run and the page painted.
void BM_DataPageExibirToPainted(benchmark::State& state) {
    PrepareSettings();
    BenchHost host;
    QWidget client;
    client.resize(800, 1100);
    client.show();
    torqa::reports::ItemPage page(torqa::reports::ItemPageTable(torqa::shell::kDados), host, &client);
    page.show();
    QImage screen(page.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        host.item = host.item == 1 ? 2 : 1;
        page.Exibir();
        QPainter painter(&screen);
        torqa::reports::PaintReportPage(page.Model(), painter, {96, 96, {0, 0}});
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_DataPageExibirToPainted)->Unit(benchmark::kMillisecond);

// The drive drawing page for a new item: the calculation, the drawing and the
// page, until the page is painted (aim: under 50 ms at the default page size).
void BM_DrivePageExibirToPainted(benchmark::State& state) {
    PrepareSettings();
    BenchHost host;
    QWidget client;
    client.resize(800, 1100);
    client.show();
    torqa::reports::ItemPage page(torqa::reports::ItemPageTable(torqa::shell::kDrive), host, &client);
    page.show();
    QImage screen(page.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        host.item = host.item == 1 ? 2 : 1;
        page.Exibir();
        QPainter painter(&screen);
        torqa::reports::PaintReportPage(page.Model(), painter, {96, 96, {0, 0}});
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    // The drawing's width in pixels: 0 would mean the page showed the red square.
    state.counters["drawing_px"] = page.DrawingImage().width();
}
BENCHMARK(BM_DrivePageExibirToPainted)->Unit(benchmark::kMillisecond);

// The floor: the same item changes computed alone.
void BM_CalculateDriveAlone(benchmark::State& state) {
    BenchHost host;
    for (auto _ : state) {
        host.item = host.item == 1 ? 2 : 1;
        host.CalculateDrive(host.item);
        benchmark::DoNotOptimize(torqa::CurrentDriveRecord().BeltCount);
    }
}
BENCHMARK(BM_CalculateDriveAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
