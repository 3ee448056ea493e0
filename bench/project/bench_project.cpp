// Open and save times of a project with 1,000 fully filled drive items.
#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace torqa::project;

namespace {

constexpr int kItems = 1000;

ItemValues MakeItem(int i) {
    ItemValues v;
    v[field::Tag] = QStringLiteral("Drive %1 - conveyor line %2").arg(i).arg(i % 17);
    const int codes[][2] = {{2, 1 + i % 3}, {3, 1 + i % 2}, {4, 1 + i % 2}, {5, 1}, {6, 1}, {7, 1 + i % 2}, {8, 2}, {9, 1},
                            {10, 1}, {13, 1}, {15, 1}, {19, 2}, {22, 1 + i % 20}, {24, 1 + i % 8}, {25, 2}, {29, 2},
                            {30, 5}, {31, 16}, {32, 10}, {33, 2}, {35, 2}, {37, 3}, {42, 0}, {43, 11}, {44, 21}, {45, 21}, {46, 31}};
    for (const auto& c : codes) v[c[0]] = c[1];
    v[field::MotorCadastrado] = true;
    v[field::EquipCadastrado] = true;
    v[field::EquipRelacaoPre] = (i % 2) == 0;
    v[field::MotorModelo] = QStringLiteral("W22 IE3 4-pole %1").arg(i);
    v[field::MotorPotencia] = 0.75 + i * 0.37;
    v[field::MotorRotacao] = 1450.0 + (i % 7);
    v[field::MotorEixo] = 38.0;
    v[field::EquipRotacao] = 980.0 / 3.0 + i;
    v[field::EquipEixo] = 42.5;
    v[field::Temperatura] = 25.0 + (i % 10) / 3.0;
    v[field::Poluentes] = QStringLiteral("01000000");
    v[field::Comprimento] = 1800.0 + i;
    v[field::DiametroMotor] = 140.0;
    v[field::DiametroEquip] = 224.0;
    v[field::Inclinacao] = 180.0;
    return v;
}

struct Fixture {
    Fixture() {
        torqa::core::DetectOperatingSystem();
        if (!WorkingDatabase().IsOpen() && !OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString())) std::abort();
        std::vector<ItemValues> items;
        for (int i = 1; i <= kItems; ++i) items.push_back(MakeItem(i));
        path = dir.filePath(QStringLiteral("thousand.tqa"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        const QByteArray bytes = ComposeProjectFile(ProjectInfo{}, items);
        f.write(bytes);
        f.close();
        std::fprintf(stderr, "project file of %d items: %lld bytes\n", kItems, static_cast<long long>(bytes.size()));
    }
    QTemporaryDir dir;
    QString path;
    torqa::testing::RecordingShell shell;
    torqa::testing::ScriptedMessages messages;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_OpenProject1000(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        if (!OpenProject(f.path)) state.SkipWithError("open failed");
    }
    state.counters["items"] = Document().ItemCount;
}
BENCHMARK(BM_OpenProject1000)->Unit(benchmark::kMillisecond);

void BM_SaveProject1000(benchmark::State& state) {
    Fixture& f = Shared();
    if (!OpenProject(f.path)) state.SkipWithError("open failed");
    const QString out = f.dir.filePath(QStringLiteral("saved.tqa"));
    for (auto _ : state) {
        if (!SaveProject(out)) state.SkipWithError("save failed");
    }
    state.counters["items"] = Document().ItemCount;
}
BENCHMARK(BM_SaveProject1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
