// Open and save times of projects with 1,000 and 10,000 fully filled drive
// items, each beside its floor (the least work that does the same job, see
// ProjectFloor.h). After the runs it prints each median time against its floor:
//
//   build/bench/bench_project [--benchmark_repetitions=N] [--benchmark_filter=...]
#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"

#include "ProjectFloor.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace torqa::project;

namespace {

// Several values vary with i so the rows differ: i = 5 sets field 2 to 3, field 22 to 6 and
// MotorPotencia to 2.6.
ItemValues MakeItem(int i) {
    ItemValues v;
    v[field::Tag] = QStringLiteral("Drive %1 - conveyor line %2").arg(i).arg(i % 17);
    // Each pair is a field position and the value stored there.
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
    // 980/3 + i has no short decimal form, so the saved text carries full-precision doubles.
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

// Everything is made before any timing: the working database, the project file in a temporary
// folder and a ProjectFloor whose database copy sits in the same folder.
struct Fixture {
    explicit Fixture(int items) : count(items) {
        torqa::core::DetectOperatingSystem();
        // None of the benchmarks can run without the working database, so the process aborts.
        if (!WorkingDatabase().IsOpen() && !OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString())) std::abort();
        std::vector<ItemValues> values;
        for (int i = 1; i <= items; ++i) values.push_back(MakeItem(i));
        path = dir.filePath(QStringLiteral("project-%1.tqa").arg(items));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        const QByteArray bytes = ComposeProjectFile(ProjectInfo{}, values);
        f.write(bytes);
        f.close();
        floor = std::make_unique<torqa::bench::ProjectFloor>(TORQA_BIN_DIR "/tpl.wdb", dir.path().toStdString());
        std::fprintf(stderr, "project file of %d items: %lld bytes\n", items, static_cast<long long>(bytes.size()));
    }
    int count;
    QTemporaryDir dir;
    QString path;
    // floor is declared after dir, so it is destroyed first and closes its database before the
    // folder is removed.
    std::unique_ptr<torqa::bench::ProjectFloor> floor;
    torqa::testing::RecordingShell shell;
    torqa::testing::ScriptedMessages messages;
};

// Keeps one fixture per item count, made on first use and kept until the process ends, so the open
// and save benchmarks of a size share one file and one floor database.
Fixture& Shared(int items) {
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& f = fixtures[items];
    if (!f) f = std::make_unique<Fixture>(items);
    return *f;
}

void BM_OpenProject(benchmark::State& state) {
    Fixture& f = Shared(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!OpenProject(f.path)) state.SkipWithError("open failed");
    }
    // Checked after the loop, against the document state that the last open left.
    if (Document().ItemCount != f.count) state.SkipWithError("wrong item count");
}

void BM_SaveProject(benchmark::State& state) {
    Fixture& f = Shared(static_cast<int>(state.range(0)));
    // Opened once before the loop so each timed save writes the loaded items; every save
    // overwrites saved.tqa.
    if (!OpenProject(f.path)) state.SkipWithError("open failed");
    const QString out = f.dir.filePath(QStringLiteral("saved.tqa"));
    for (auto _ : state) {
        if (!SaveProject(out)) state.SkipWithError("save failed");
    }
}

void BM_OpenFloor(benchmark::State& state) {
    Fixture& f = Shared(static_cast<int>(state.range(0)));
    const std::string path = f.path.toStdString();
    for (auto _ : state) {
        // Each Open deletes the previous rows, so the count stays equal to the items however many
        // iterations run.
        if (!f.floor->Open(path)) state.SkipWithError("floor open failed");
    }
    if (f.floor->RowCount() != f.count) state.SkipWithError("wrong floor row count");
}

void BM_SaveFloor(benchmark::State& state) {
    Fixture& f = Shared(static_cast<int>(state.range(0)));
    // Fills the floor's table once so that each timed Save selects the full item set.
    if (!f.floor->Open(f.path.toStdString())) state.SkipWithError("floor open failed");
    const std::string out = f.dir.filePath(QStringLiteral("floor-saved.tqa")).toStdString();
    for (auto _ : state) {
        if (!f.floor->Save(out)) state.SkipWithError("floor save failed");
    }
}

// The names these produce, such as BM_OpenProject/1000, are the keys PrintRatios looks up.
BENCHMARK(BM_OpenProject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Shows the runs as usual and keeps each benchmark's time per iteration: the
// median when the runs are repeated, else the single run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // A run that errored adds no time, so its ratio line can go missing.
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            // Iteration runs and the median share the key run_name.str(), so a later report
            // replaces an earlier one.
            if (r.run_type == Run::RT_Iteration || median)
                times_[r.run_name.str()] = r.GetAdjustedRealTime();  // milliseconds, the benchmarks' unit
        }
    }

    void PrintRatios() const {
        std::printf("\n%-7s %7s %12s %12s %7s\n", "", "items", "program ms", "floor ms", "ratio");
        for (const char* what : {"Open", "Save"}) {
            for (const char* items : {"1000", "10000"}) {
                const auto p = times_.find(std::string("BM_") + what + "Project/" + items);
                const auto f = times_.find(std::string("BM_") + what + "Floor/" + items);
                // A pair with one side missing, because it was filtered out or errored, prints
                // nothing.
                if (p == times_.end() || f == times_.end()) continue;
                // For example, 120 ms against a floor of 40 ms prints 3.00x.
                std::printf("%-7s %7s %12.2f %12.2f %6.2fx\n", what, items, p->second, f->second, p->second / f->second);
            }
            const auto small = times_.find(std::string("BM_") + what + "Project/1000");
            const auto large = times_.find(std::string("BM_") + what + "Project/10000");
            // Program times only: 40 ms at 1,000 items and 400 ms at 10,000 items print 10.00x.
            if (small != times_.end() && large != times_.end())
                std::printf("%-7s growth from 1,000 to 10,000 items: %.2fx the time\n", what, large->second / small->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // Repeated, interleaved runs by default: the machine may be busy with other work.
    std::vector<char*> args(argv, argv + argc);
    // Kept in main's scope because args points into their buffers.
    std::string repetitions = "--benchmark_repetitions=5", interleave = "--benchmark_enable_random_interleaving=true";
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i)
        repetitionsGiven = repetitionsGiven || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!repetitionsGiven) {
        args.push_back(repetitions.data());
        args.push_back(interleave.data());
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    // Initialize removes the flags it knows and updates n; anything left is rejected.
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed after all runs, once every benchmark's time is known.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
