// Speed of the drive calculation. The selector re-runs the chain on every
// slider step, and every page shows an item through CalculateDrive.
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "engineering/MemoryItemSource.h"

#ifdef TORQA_BENCH_WORKING_TABLE
#include "project/DriveItemFields.h"
#include "project/ProjectDocument.h"
#include "project/RecordStore.h"
#include "project/WorkingItemSource.h"
#endif

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using torqa::MemoryItemSource;

// An ISO 4184 classical item, 15 kW at 1450 rpm to 725 rpm; the chart chooses
// the profile and the stages the pulleys and the belt.
MemoryItemSource::Row ClassicalItem() {
    return MemoryItemSource::Row{
        {"TAG", std::string("P-101 Fan drive")}, {"Instituição", 1.0}, {"Norma", 1.0}, {"Borda", 1.0},
        {"Polias Perfil", 1.0}, {"Polias Canal", 1.0}, {"Polias Sentido", 1.0}, {"Esticador Posição", 3.0},
        {"Esticador Direção", 1.0}, {"Roldana Posição", 2.0}, {"Motor Cadastrado", 1.0}, {"Motor TipoN", 1.0},
        {"Motor Modelo", std::string("W22 160M")}, {"Motor Carga", 1.0}, {"Motor Potência", 15.0},
        {"Motor Rotação", 1450.0}, {"Motor Eixo", 42.0}, {"Motor União", 1.0}, {"Equip Cadastrado", 1.0},
        {"Equip AplicaçãoN", 5.0}, {"Equip TipoN", 2.0}, {"Equip Carga", 2.0}, {"Equip RelaçãoPré", 1.0},
        {"Equip Rotação", 725.0}, {"Equip Eixo", 48.0}, {"Equip União", 2.0}, {"Dias", 5.0}, {"Horas", 8.0},
        {"Partidas", 2.0}, {"Partida Tipo", 1.0}, {"Temperatura", 25.0}, {"Ventilação", 2.0},
        {"Poluentes", std::string("01100000")}, {"Inclinação", 30.0},
    };
}

// The chain from the profile data to the take-up travel on a loaded record.
void BM_ChainOnLoadedRecord(benchmark::State& state) {
    MemoryItemSource source({ClassicalItem()});
    torqa::DriveRecord record;
    torqa::CalculateDrive(record, source, 1);
    for (auto _ : state) {
        torqa::RunChainFromLoadProfileData(record);
        benchmark::DoNotOptimize(record.BeltCount);
    }
}
BENCHMARK(BM_ChainOnLoadedRecord);

// The selector's inclination slider: the last stage alone.
void BM_ChainFromAdjustmentTravel(benchmark::State& state) {
    MemoryItemSource source({ClassicalItem()});
    torqa::DriveRecord record;
    torqa::CalculateDrive(record, source, 1);
    for (auto _ : state) {
        torqa::RunChainFromAdjustmentTravel(record);
        benchmark::DoNotOptimize(record.AdjustmentTravel);
    }
}
BENCHMARK(BM_ChainFromAdjustmentTravel);

// CalculateDrive with the row read from an in-memory table.
void BM_CalculateDriveMemoryTable(benchmark::State& state) {
    MemoryItemSource source({ClassicalItem(), ClassicalItem(), ClassicalItem()});
    torqa::DriveRecord record;
    int item = 0;
    for (auto _ : state) {
        torqa::CalculateDrive(record, source, item % 3 + 1);
        ++item;
        benchmark::DoNotOptimize(record.BeltCount);
    }
}
BENCHMARK(BM_CalculateDriveMemoryTable);

#ifdef TORQA_BENCH_WORKING_TABLE
// CalculateDrive with the row read from the working item table (SQLite record
// store), moving between three items so that every call reads its row anew.
void BM_CalculateDriveWorkingTable(benchmark::State& state) {
    namespace project = torqa::project;
    if (!project::WorkingDatabase().IsOpen() &&
        !project::OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString())) {
        state.SkipWithError("the working item table cannot be opened");
        return;
    }
    project::RecordStore& store = project::WorkingDatabase();
    store.DeleteAllRows();
    for (int i = 0; i < 3; ++i) {
        store.AddNew();
        for (const auto& [name, value] : ClassicalItem()) {
            const QString column = QString::fromStdString(name);
            if (const double* n = std::get_if<double>(&value)) store.SetValue(column, *n);
            else store.SetValue(column, QString::fromStdString(std::get<std::string>(value)));
        }
        store.Update();
    }
    torqa::DriveRecord record;
    int item = 0;
    for (auto _ : state) {
        torqa::CalculateDrive(record, project::WorkingItemSource(), item % 3 + 1);
        ++item;
        benchmark::DoNotOptimize(record.BeltCount);
    }
    project::CloseWorkingDatabase();
}
BENCHMARK(BM_CalculateDriveWorkingTable);
#endif

}  // namespace

BENCHMARK_MAIN();
