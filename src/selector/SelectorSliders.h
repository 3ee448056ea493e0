#pragma once
// The sliders of the selector window without the widgets: their scales, the
// value handlers, the scale-mode menus and the window variables they share.
//
// The window attaches one SliderControl per slider and forwards the slider's
// Scroll and Change notifications (both) to OnSliderMoved, the menu clicks to
// the Choose... operations, and key presses through RemapKey. Setting a range
// or a position of a control reports the change synchronously, from inside the
// setter; while the model applies a scale (SlidersRebuilding) every handler
// returns at once, and the builder runs the slider's handler itself exactly
// once afterwards.
//
// Opening sequence (InitSelectorSliders): the standard-list items a family or
// a flat pulley cannot use are disabled, a preset speed ratio disables the
// driven slider and hides its menu button; then the profile scale and its
// handler (which builds the length, driver and driven scales and recomputes
// from the profile data on), the angle scale and its handler.
//
// A list scale without any entry disables its slider and writes no value: no
// drive field changes and no stage runs. Its mode is still the checked and
// stored one, so the user can pick another scale from the menu, which enables
// the slider again.

#include "selector/ScaleMenus.h"
#include "selector/SliderHandlers.h"
#include "selector/SliderScales.h"

#include <QString>

#include <array>
#include <optional>

namespace torqa {
struct DriveRecord;
}

namespace torqa::selector {

// What the model needs of one slider control (the window implements it over a
// QSlider). A setter may report the change of the position synchronously; a
// control keeps its position inside Min..Max.
class SliderControl {
public:
    virtual ~SliderControl() = default;
    virtual int Orientation() const = 0;  // kHorizontal or kVertical
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual int Position() const = 0;
    virtual void SetMinimum(int value) = 0;
    virtual void SetMaximum(int value) = 0;
    virtual void SetPosition(int value) = 0;
    virtual void SetSmallChange(int value) = 0;
    virtual void SetLargeChange(int value) = 0;
    // The text shown beside the thumb while it is dragged.
    virtual void SetThumbText(const QString& text) = 0;
};

class SelectorSliders {
public:
    SelectorSliders(DriveRecord& record, SelectorHooks& hooks);
    SelectorSliders(const SelectorSliders&) = delete;
    SelectorSliders& operator=(const SelectorSliders&) = delete;

    // The control of a slider (not owned; nullptr detaches it).
    void Attach(SliderId slider, SliderControl* control);

    // Set-up, once, when the window loads.
    void InitSelectorSliders();
    // The profile scale from ProfileRange, then the profile handler.
    void SetupProfileSlider();
    // The angle scale from InclinationScaleMode (corrected to 33 when not
    // 31..35), then the angle handler.
    void SetupAngleSlider();
    // Rebuilds the scale of the length or a diameter slider around its current
    // value, moves the menu checks, writes the corrected mode back and runs the
    // slider's handler once. Nothing at all for an unavailable slider (the
    // driven diameter with a preset speed ratio).
    void BuildSliderScale(SliderId slider);

    // Scroll and Change of a slider: its value handler.
    void OnSliderMoved(SliderId slider);

    // The key code a slider acts on for a pressed key (Windows virtual-key
    // code), so that Up, Right and Page Up give a larger value and Home the
    // smallest on every slider.
    int RemapKey(SliderId slider, int keyCode) const;

    // Menus.
    const ValueScaleMenu& Menu(SliderId slider) const;  // length, driver or driven
    const AngleScaleMenu& AngleMenu() const { return angleMenu_; }
    // The menu button of a slider is shown (the driven one is hidden with a
    // preset speed ratio).
    bool ScaleButtonVisible(SliderId slider) const;
    // The driven slider's arrow shows the driver's picture (no preset ratio).
    bool DrivenArrowTakesDriverPicture() const { return drivenArrowFromDriver_; }
    // Before the angle menu opens: checks "Ângulo Padrão" when the angle slider
    // stands on 180 degrees.
    void PrepareAngleMenu();
    // Item `index` (1-based) of a length or diameter menu array. The checked
    // item, a disabled item or an unavailable slider does nothing.
    void ChooseValueScale(SliderId slider, ScaleKind kind, int index);
    // Item `index` of the angle interval array; the checked item does nothing.
    void ChooseAngleInterval(int index);
    // "Ângulo Padrão": puts the angle slider on 180 degrees; the control's change
    // runs the angle handler. Nothing when it already stands there.
    void ChooseStandardAngle();

    // Window variables.
    bool SlidersRebuilding() const { return rebuilding_; }
    bool ProfileChanging() const { return profileChanging_; }
    // The scale of the length or a diameter slider (value list and factor);
    // empty until it is built.
    const SliderScale& Scale(SliderId slider) const;
    const AngleScale& Angle() const { return angle_; }
    bool Available(SliderId slider) const;

private:
    static std::size_t Slot(SliderId slider) { return static_cast<std::size_t>(slider); }
    SliderControl* Control(SliderId slider) const { return controls_[Slot(slider)]; }
    ValueScaleMenu* MenuOf(SliderId slider);
    std::int16_t* ModeField(SliderId slider);
    void ProfileHandler(SliderControl& control);
    void ValueHandler(SliderId slider, SliderControl& control);
    void AngleHandler(SliderControl& control);

    DriveRecord& record_;
    SelectorHooks& hooks_;
    std::array<SliderControl*, 5> controls_{};
    std::array<SliderScale, 5> scales_{};  // used by the length and diameter slots
    std::array<bool, 5> available_{true, true, true, true, true};
    AngleScale angle_;
    bool angleBuilt_ = false;
    ValueScaleMenu lengthMenu_, driverMenu_, drivenMenu_;
    AngleScaleMenu angleMenu_;
    bool drivenButtonVisible_ = true;
    bool drivenArrowFromDriver_ = false;
    bool rebuilding_ = false;
    bool profileChanging_ = false;
};

}  // namespace torqa::selector
