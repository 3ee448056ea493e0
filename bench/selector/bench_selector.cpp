// One slider step of the selector: the slider's value handler and the stage of
// the calculation chain it re-enters, for each of the five sliders. The redraw
// is a no-op here; the window's benchmark adds the drawing.
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "engineering/MemoryItemSource.h"
#include "selector/SelectorSliders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using torqa::MemoryItemSource;
using torqa::selector::SliderId;

// An ISO 4184 classical item, 15 kW at 1450 rpm to 725 rpm, the driven pulley free.
MemoryItemSource::Row FanItem() {
    return MemoryItemSource::Row{
        {"TAG", std::string("P-101 Fan drive")}, {"Instituição", 1.0}, {"Norma", 1.0}, {"Borda", 1.0},
        {"Polias Perfil", 1.0}, {"Polias Canal", 1.0}, {"Polias Sentido", 1.0}, {"Esticador Posição", 3.0},
        {"Esticador Direção", 1.0}, {"Roldana Posição", 2.0}, {"Motor Cadastrado", 1.0}, {"Motor TipoN", 1.0},
        {"Motor Modelo", std::string("W22 160M")}, {"Motor Carga", 1.0}, {"Motor Potência", 15.0},
        {"Motor Rotação", 1450.0}, {"Motor Eixo", 42.0}, {"Motor União", 1.0}, {"Equip Cadastrado", 1.0},
        {"Equip AplicaçãoN", 5.0}, {"Equip TipoN", 2.0}, {"Equip Carga", 2.0}, {"Equip RelaçãoPré", 0.0},
        {"Equip Rotação", 725.0}, {"Equip Eixo", 48.0}, {"Equip União", 2.0}, {"Dias", 5.0}, {"Horas", 8.0},
        {"Partidas", 2.0}, {"Partida Tipo", 1.0}, {"Temperatura", 25.0}, {"Ventilação", 2.0},
        {"Poluentes", std::string("01100000")}, {"Inclinação", 30.0},
    };
}

// A slider control that keeps its position inside its range and reports each
// change at once, as the window's slider does.
class BenchSlider final : public torqa::selector::SliderControl {
public:
    // The slider keeps a reference to the model, so the model must outlive it; Selector declares
    // model before the sliders, so it is built first and destroyed last.
    BenchSlider(int orientation, torqa::selector::SelectorSliders& model, SliderId id)
        : orientation_(orientation), model_(model), id_(id) {}
    int Orientation() const override { return orientation_; }
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    int Position() const override { return value_; }
    // If the new minimum is above the maximum, the maximum is raised to it; for example, with
    // range 0..10, SetMinimum(12) gives 12..12 and moves the value to 12.
    void SetMinimum(int v) override { Range(v, std::max(max_, v)); }
    // If the new maximum is below the minimum, the minimum is lowered to it, so the range never
    // inverts.
    void SetMaximum(int v) override { Range(std::min(min_, v), v); }
    // With range 0..10, SetPosition(15) lands on 10; if the slider already sits at 10, nothing is
    // reported.
    void SetPosition(int v) override { Move(std::clamp(v, min_, max_)); }
    void SetSmallChange(int) override {}
    void SetLargeChange(int) override {}
    void SetThumbText(const QString& text) override { text_ = text; }
    int Minimum() const { return min_; }
    int Maximum() const { return max_; }

private:
    // Re-clamping here means a narrowing range can move the value and call the model's handler by
    // itself.
    void Range(int lo, int hi) {
        min_ = lo;
        max_ = hi;
        Move(std::clamp(value_, min_, max_));
    }
    // Only a real change reaches the model, and value_ is stored first so the handler reads the
    // new position.
    void Move(int v) {
        if (v == value_) return;
        value_ = v;
        model_.OnSliderMoved(id_);
    }
    int orientation_;
    torqa::selector::SelectorSliders& model_;
    SliderId id_;
    bool enabled_ = true;
    // These defaults hold only until InitSelectorSliders sets each range.
    int min_ = 0, max_ = 10, value_ = 0;
    QString text_;
};

struct Selector {
    // Members are built in declaration order, so hooks and model bind to record before the sliders
    // exist. The item is calculated before the sliders are attached, so InitSelectorSliders reads
    // a filled record, and all five are attached before it runs.
    Selector() : source({FanItem()}), hooks(record), model(record, hooks) {
        torqa::CalculateDrive(record, source, 1);
        model.Attach(SliderId::Profile, &profile);
        model.Attach(SliderId::Length, &length);
        model.Attach(SliderId::DriverDiameter, &driver);
        model.Attach(SliderId::DrivenDiameter, &driven);
        model.Attach(SliderId::Angle, &angle);
        model.InitSelectorSliders();
    }
    // Angle, or any value outside the listed ones, falls through to the angle slider.
    BenchSlider& Of(SliderId id) {
        switch (id) {
            case SliderId::Profile: return profile;
            case SliderId::Length: return length;
            case SliderId::DriverDiameter: return driver;
            case SliderId::DrivenDiameter: return driven;
            case SliderId::Angle: break;
        }
        return angle;
    }
    MemoryItemSource source;
    torqa::DriveRecord record;
    torqa::selector::ChainHooks hooks;
    torqa::selector::SelectorSliders model;
    BenchSlider profile{torqa::selector::kHorizontal, model, SliderId::Profile};
    BenchSlider length{torqa::selector::kHorizontal, model, SliderId::Length};
    BenchSlider driver{torqa::selector::kVertical, model, SliderId::DriverDiameter};
    BenchSlider driven{torqa::selector::kVertical, model, SliderId::DrivenDiameter};
    BenchSlider angle{torqa::selector::kHorizontal, model, SliderId::Angle};
};

// Moves one slider back and forth between two neighbouring positions.
void BM_SliderStep(benchmark::State& state) {
    // The argument is the SliderId's integer value, as registered below.
    const auto id = static_cast<SliderId>(state.range(0));
    Selector s;
    BenchSlider& slider = s.Of(id);
    const int from = slider.Position();
    // The step goes up unless the slider is at its maximum; for example, 10 of 0..10 gives 9. With
    // a one-value range, the target clamps back to from, and each step reports nothing.
    const int to = from < slider.Maximum() ? from + 1 : from - 1;
    bool forth = true;
    for (auto _ : state) {
        // Alternating makes every iteration a real change, so each one runs the handler and its
        // stage.
        slider.SetPosition(forth ? to : from);
        forth = !forth;
        benchmark::DoNotOptimize(s.record.BeltCount);
    }
}
// Registers one run per slider, labelled "slider=" with the enum value.
BENCHMARK(BM_SliderStep)
    ->ArgName("slider")
    ->Arg(static_cast<int>(SliderId::Profile))
    ->Arg(static_cast<int>(SliderId::Length))
    ->Arg(static_cast<int>(SliderId::DriverDiameter))
    ->Arg(static_cast<int>(SliderId::DrivenDiameter))
    ->Arg(static_cast<int>(SliderId::Angle));

}  // namespace

// Supplies main, which parses the benchmark flags and runs every registered benchmark.
BENCHMARK_MAIN();
