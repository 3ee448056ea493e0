#pragma once
// Fakes for the selector's slider model: a slider control that behaves like
// the real one (keeps its position inside its range and reports a change of
// the position synchronously from inside its setters) and hooks that record
// the stages and redraws the handlers ask for.

#include "engineering/DriveRecord.h"
#include "selector/SelectorSliders.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace torqa::selector::testing {

class FakeSlider final : public SliderControl {
public:
    explicit FakeSlider(int orientation = kHorizontal) : orientation_(orientation) {}

    // Called on every change of the position, as the control's Change event.
    std::function<void()> onChange;

    int Orientation() const override { return orientation_; }
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    int Position() const override { return value_; }
    int Minimum() const { return min_; }
    int Maximum() const { return max_; }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    const QString& ThumbText() const { return text_; }
    int ChangeEvents() const { return changes_; }

    // The range rules of the real control: a new minimum above the maximum
    // lifts the maximum, a new maximum below the minimum lowers the minimum.
    void SetMinimum(int value) override { SetRange(value, std::max(max_, value)); }
    void SetMaximum(int value) override { SetRange(std::min(min_, value), value); }
    void SetPosition(int value) override { Move(std::clamp(value, min_, max_)); }
    void SetSmallChange(int value) override { small_ = value; }
    void SetLargeChange(int value) override { large_ = value; }
    void SetThumbText(const QString& text) override { text_ = text; }

    // The user drags the thumb or presses a key: the position changes and the
    // control reports it.
    void UserMoves(int value) { SetPosition(value); }

    SliderSettings Settings() const { return {small_, min_, max_, value_, large_}; }

private:
    void SetRange(int min, int max) {
        min_ = min;
        max_ = max;
        Move(std::clamp(value_, min_, max_));
    }
    void Move(int value) {
        if (value == value_) return;
        value_ = value;
        ++changes_;
        if (onChange) onChange();
    }

    int orientation_;
    bool enabled_ = true;
    int min_ = 0, max_ = 10, value_ = 0, small_ = 1, large_ = 1;
    int changes_ = 0;
    QString text_;
};

class RecordingHooks final : public SelectorHooks {
public:
    std::vector<ChainStage> stages;
    int redraws = 0;
    // Optional work done in a stage (for example the real chain).
    std::function<void(ChainStage)> onStage;
    // What RunStage reports: false stands for a calculation that stopped on an error.
    bool completes = true;

    bool RunStage(ChainStage stage) override {
        stages.push_back(stage);
        if (onStage) onStage(stage);
        return completes;
    }
    void Redraw() override { ++redraws; }
    void Clear() {
        stages.clear();
        redraws = 0;
    }
};

// The five controls of a window, wired to a model as the window wires them.
struct FakeSliders {
    FakeSlider profile{kHorizontal};
    FakeSlider length{kHorizontal};
    FakeSlider driver{kVertical};
    FakeSlider driven{kVertical};
    FakeSlider angle{kHorizontal};

    FakeSlider& Of(SliderId id) {
        switch (id) {
            case SliderId::Profile: return profile;
            case SliderId::Length: return length;
            case SliderId::DriverDiameter: return driver;
            case SliderId::DrivenDiameter: return driven;
            case SliderId::Angle: break;
        }
        return angle;
    }

    void Wire(SelectorSliders& model) {
        for (SliderId id : {SliderId::Profile, SliderId::Length, SliderId::DriverDiameter,
                            SliderId::DrivenDiameter, SliderId::Angle}) {
            model.Attach(id, &Of(id));
            Of(id).onChange = [&model, id] { model.OnSliderMoved(id); };
        }
    }
};

inline const char* SliderName(SliderId id) {
    switch (id) {
        case SliderId::Profile: return "SliderVV";
        case SliderId::Length: return "SliderCC";
        case SliderId::DriverDiameter: return "SliderD1";
        case SliderId::DrivenDiameter: return "SliderD2";
        case SliderId::Angle: return "SliderAA";
    }
    return "?";
}

// A record of a family and profile with the fields the scales read.
inline DriveRecord FamilyRecord(int institution, int norm, int profileIndex, int edge = 1) {
    DriveRecord r;
    r.BeltInstitution = static_cast<std::int16_t>(institution);
    r.BeltNorm = static_cast<std::int16_t>(norm);
    r.BeltEdge = static_cast<std::int16_t>(edge);
    r.ProfileIndex = static_cast<std::int16_t>(profileIndex);
    r.PulleyArrangement = 1;
    r.Inclination = 180.0;
    return r;
}

}  // namespace torqa::selector::testing
