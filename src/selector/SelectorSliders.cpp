// The selector's sliders: applying scales to the controls, the value handlers
// and the scale-mode menus.

#include "selector/SelectorSliders.h"

#include "core/SystemFacts.h"
#include "engineering/DriveRecord.h"

#include <climits>

namespace torqa::selector {

namespace {

// Sets a flag for the life of a scope, also when a stage raises.
class FlagScope {
public:
    // The flag is set and cleared, not counted. A nested scope over the same flag would clear it
    // on exit while the outer scope is still running.
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

// Only these three sliders have an entry in scales_ and a ValueScaleMenu. Profile and Angle are
// handled on their own paths.
bool IsValueSlider(SliderId slider) {
    return slider == SliderId::Length || slider == SliderId::DriverDiameter || slider == SliderId::DrivenDiameter;
}

// One shared default-built scale, returned for any slider that has no list scale of its own.
const SliderScale& EmptyScale() {
    static const SliderScale empty;
    return empty;
}

const ValueScaleMenu& EmptyMenu() {
    static const ValueScaleMenu empty;
    return empty;
}

}  // namespace

// Keeps references only, so the record and the hooks must outlive this object.
SelectorSliders::SelectorSliders(DriveRecord& record, SelectorHooks& hooks) : record_(record), hooks_(hooks) {}

// Once a slider has no control, OnSliderMoved returns for it and the set-up code skips the control
// calls.
void SelectorSliders::Attach(SliderId slider, SliderControl* control) { controls_[Slot(slider)] = control; }

// Returns nullptr for Profile and Angle. ChooseValueScale checks for this. BuildSliderScale calls
// it only after IsValueSlider has passed.
ValueScaleMenu* SelectorSliders::MenuOf(SliderId slider) {
    switch (slider) {
        case SliderId::Length: return &lengthMenu_;
        case SliderId::DriverDiameter: return &driverMenu_;
        case SliderId::DrivenDiameter: return &drivenMenu_;
        default: return nullptr;
    }
}

const ValueScaleMenu& SelectorSliders::Menu(SliderId slider) const {
    // The const_cast only lets the const accessor reuse the lookup. Profile and Angle get the
    // shared empty menu.
    const ValueScaleMenu* menu = const_cast<SelectorSliders*>(this)->MenuOf(slider);
    return menu ? *menu : EmptyMenu();
}

// Unlike MenuOf this also covers Angle, whose mode lives in InclinationScaleMode. Profile and any
// other slider give nullptr.
std::int16_t* SelectorSliders::ModeField(SliderId slider) {
    switch (slider) {
        case SliderId::Length: return &record_.LengthScaleMode;
        case SliderId::DriverDiameter: return &record_.DriverDiameterScaleMode;
        case SliderId::DrivenDiameter: return &record_.DrivenDiameterScaleMode;
        case SliderId::Angle: return &record_.InclinationScaleMode;
        default: return nullptr;
    }
}

const SliderScale& SelectorSliders::Scale(SliderId slider) const {
    // Reading from scales_ is limited to the value sliders, so Profile and Angle never see a stale
    // or unused slot.
    return IsValueSlider(slider) ? scales_[Slot(slider)] : EmptyScale();
}

bool SelectorSliders::Available(SliderId slider) const { return available_[Slot(slider)]; }

bool SelectorSliders::ScaleButtonVisible(SliderId slider) const {
    // Only the driven diameter's button can be hidden. Every other slider answers true.
    return slider != SliderId::DrivenDiameter || drivenButtonVisible_;
}

// ---------------------------------------------------------------------------
// Set-up.

void SelectorSliders::InitSelectorSliders() {
    // The checks below compare this code with fixed values, so it must be read before the menus
    // are touched.
    const int family = FamilyCodeOf(record_);
    // Disables item 0 of the list array. A stored mode that names that list moves to the
    // commercial list, so the next build never starts from a disabled item.
    auto noStandardList = [](ValueScaleMenu& menu, std::int16_t& mode) {
        menu.list[0].enabled = false;
        if (mode == kStandardListMode) mode = kCommercialListMode;
    };
    // 1. No standard belt lengths for DIN 2215.
    if (family == 21) noStandardList(lengthMenu_, record_.LengthScaleMode);
    // 2. No standard pulley diameters for RMA IP-20 and IP-23.
    if (family == 31 || family == 33) {
        noStandardList(driverMenu_, record_.DriverDiameterScaleMode);
        noStandardList(drivenMenu_, record_.DrivenDiameterScaleMode);
    }
    // 3. A flat pulley has no standard diameters of the belt family.
    if (record_.DriverPulleyFlat) noStandardList(driverMenu_, record_.DriverDiameterScaleMode);
    if (record_.DrivenPulleyFlat) noStandardList(drivenMenu_, record_.DrivenDiameterScaleMode);
    // 4. With a preset speed ratio the driven pulley follows from the ratio.
    if (record_.PresetSpeedRatio) {
        // Once unavailable, the driven slider is skipped by BuildSliderScale and ChooseValueScale,
        // so its control stays disabled and its mode is never rewritten.
        available_[Slot(SliderId::DrivenDiameter)] = false;
        if (SliderControl* c = Control(SliderId::DrivenDiameter)) c->SetEnabled(false);
        drivenButtonVisible_ = false;
    } else {
        // Read by the window after set-up to give the driven arrow the driver's picture.
        drivenArrowFromDriver_ = true;
    }
    // 5.
    SetupProfileSlider();
    // The profile comes first because its handler builds the length and diameter scales. The angle
    // scale does not depend on them.
    SetupAngleSlider();
}

void SelectorSliders::SetupProfileSlider() {
    SliderControl* c = Control(SliderId::Profile);
    {
        // While rebuilding_ is set, the change reports that the setters send synchronously reach
        // OnSliderMoved and return at once.
        FlagScope rebuilding(rebuilding_);
        const SliderSettings s = ProfileSliderSettings(record_.ProfileRange, record_.ProfileIndex);
        if (c) {
            c->SetMinimum(s.min);
            c->SetMaximum(s.max);
            c->SetSmallChange(s.smallChange);
            c->SetLargeChange(s.largeChange);
            c->SetPosition(record_.ProfileIndex);  // the control keeps it inside Min..Max
        }
    }
    // Runs after the scope has closed, so rebuilding_ is false again and the profile handler runs
    // exactly once.
    OnSliderMoved(SliderId::Profile);
}

void SelectorSliders::SetupAngleSlider() {
    SliderControl* c = Control(SliderId::Angle);
    {
        FlagScope rebuilding(rebuilding_);
        // The mode is corrected and written back before the scale is built, so the record, the
        // scale and the menu check all agree.
        record_.InclinationScaleMode = static_cast<std::int16_t>(CorrectAngleScaleMode(record_.InclinationScaleMode));
        angle_ = BuildAngleScale(record_.InclinationScaleMode, record_.Inclination);
        // From here on AngleHandler, PrepareAngleMenu and ChooseStandardAngle act. Before this
        // they treat the slider as having no meaningful position.
        angleBuilt_ = true;
        if (c) {
            c->SetMinimum(angle_.settings.min);
            c->SetMaximum(angle_.settings.max);
            c->SetPosition(angle_.settings.value);
            c->SetSmallChange(angle_.settings.smallChange);
            c->SetLargeChange(angle_.settings.largeChange);
        }
        angleMenu_.CheckMode(angle_.mode);
    }
    OnSliderMoved(SliderId::Angle);
}

void SelectorSliders::BuildSliderScale(SliderId slider) {
    // A profile, angle or unavailable slider gets no scale, no menu change and no handler call.
    if (!IsValueSlider(slider) || !Available(slider)) return;
    SliderControl* c = Control(slider);
    bool hasPositions;
    {
        FlagScope rebuilding(rebuilding_);
        // Without a control the slider's standard orientation is used, so the scale is built the
        // same way it would be on screen.
        const int orientation = c ? c->Orientation() : StandardOrientation(slider);
        const SliderScale scale = selector::BuildSliderScale(ScaleInputFor(record_, slider, orientation));
        // Stored before the handler runs at the end, because ValueHandler reads the scale from
        // scales_ and not from this local copy.
        scales_[Slot(slider)] = scale;
        hasPositions = scale.HasPositions();
        if (c) {
            // A scale with no positions only disables the control, and its range and position keep
            // their old values.
            c->SetEnabled(hasPositions);
            if (hasPositions) {
                const SliderSettings& s = scale.settings;
                c->SetSmallChange(s.smallChange);
                c->SetMinimum(s.min);
                c->SetMaximum(s.max);
                c->SetMinimum(s.min);  // again, so the range takes whatever the previous one was
                c->SetPosition(s.value);
                c->SetLargeChange(s.largeChange);
            }
        }
        // MenuOf cannot return nullptr here because IsValueSlider passed at the top. The mode the
        // builder settled on is checked in the menu and stored in the record.
        MenuOf(slider)->CheckMode(scale.mode);
        *ModeField(slider) = static_cast<std::int16_t>(scale.mode);
    }
    // An empty list leaves the drive as it is.
    if (hasPositions) OnSliderMoved(slider);
}

// ---------------------------------------------------------------------------
// Value handlers.

void SelectorSliders::OnSliderMoved(SliderId slider) {
    // This is how every setter report made while a scale is being applied is dropped.
    if (rebuilding_) return;
    SliderControl* c = Control(slider);
    if (!c) return;
    switch (slider) {
        case SliderId::Profile: ProfileHandler(*c); break;
        case SliderId::Angle: AngleHandler(*c); break;
        default: ValueHandler(slider, *c); break;
    }
}

void SelectorSliders::ProfileHandler(SliderControl& c) {
    const int position = c.Position();
    // A position that does not fit the record's 16-bit field is ignored, and the profile, the
    // scales and the drive stay as they were.
    if (position < SHRT_MIN || position > SHRT_MAX) return;
    record_.ProfileIndex = static_cast<std::int16_t>(position);
    {
        // The three scales of the new profile, each value snapped onto its
        // scale without a calculation of its own.
        FlagScope changing(profileChanging_);
        // Each build runs its own slider's handler while profileChanging_ is set. The order is
        // length, driver, then driven.
        BuildSliderScale(SliderId::Length);
        BuildSliderScale(SliderId::DriverDiameter);
        BuildSliderScale(SliderId::DrivenDiameter);
    }
    // The stage runs after all three scales have been rebuilt. The thumb shows the profile name in
    // either case, but the drawing is redrawn only when the stage reports that it computed.
    const bool computed = hooks_.RunStage(ChainStage::LoadProfileData);
    c.SetThumbText(QString::fromStdString(record_.ProfileName));
    if (computed) hooks_.Redraw();
}

void SelectorSliders::ValueHandler(SliderId slider, SliderControl& c) {
    // Reached for Length and both diameters, so the slot always holds a scale built by
    // BuildSliderScale. A nullopt result leaves the thumb text unchanged.
    const SliderScale& scale = scales_[Slot(slider)];
    std::optional<QString> text;
    if (slider == SliderId::Length) {
        text = HandleLengthPosition(record_, scale, c.Position(), profileChanging_, hooks_);
    } else {
        text = HandleDiameterPosition(record_, slider == SliderId::DriverDiameter, scale, c.Position(),
                                      profileChanging_, hooks_);
    }
    if (text) c.SetThumbText(*text);
}

void SelectorSliders::AngleHandler(SliderControl& c) {
    if (!angleBuilt_) return;  // no step yet: no position has a meaning
    c.SetThumbText(HandleAnglePosition(record_, angle_, c.Position(), hooks_));
}

int SelectorSliders::RemapKey(SliderId slider, int keyCode) const {
    // Codes outside the 16-bit range pass through unchanged, because the remap works on int16
    // codes.
    if (keyCode < SHRT_MIN || keyCode > SHRT_MAX) return keyCode;
    const SliderControl* c = Control(slider);
    const int orientation = c ? c->Orientation() : StandardOrientation(slider);
    return core::SliderKeyRemap(static_cast<std::int16_t>(keyCode), orientation);
}

// ---------------------------------------------------------------------------
// Menus.

void SelectorSliders::PrepareAngleMenu() {
    const SliderControl* c = Control(SliderId::Angle);
    // The item is unchecked when the scale is not built or no control is attached, as well as when
    // the position is off the standard angle.
    angleMenu_.standardAngle.checked =
        angleBuilt_ && c && c->Position() == StandardAnglePosition(angle_.factor);
}

void SelectorSliders::ChooseValueScale(SliderId slider, ScaleKind kind, int index) {
    ValueScaleMenu* menu = MenuOf(slider);
    // Profile and Angle have no value menu, and an unavailable slider ignores menu clicks.
    if (!menu || !Available(slider)) return;
    const MenuItemState* item = menu->Item(kind, index);
    // Picking the checked item would only rebuild the same scale. A disabled item is one that
    // InitSelectorSliders turned off.
    if (!item || item->checked || !item->enabled) return;
    *ModeField(slider) = static_cast<std::int16_t>(ModeOf(kind, index));
    // The build reads the mode just stored, checks it in the menu and runs the slider's handler.
    BuildSliderScale(slider);
}

void SelectorSliders::ChooseAngleInterval(int index) {
    // Only items 1 to 5 exist, so the index maps onto interval slots 0 to 4.
    if (index < 1 || index > 5) return;
    if (angleMenu_.interval[static_cast<std::size_t>(index - 1)].checked) return;
    record_.InclinationScaleMode = static_cast<std::int16_t>(ModeOf(ScaleKind::Interval, index));
    // Rebuilds the angle scale from the new mode and runs the angle handler once.
    SetupAngleSlider();
}

void SelectorSliders::ChooseStandardAngle() {
    SliderControl* c = Control(SliderId::Angle);
    if (!c || !angleBuilt_) return;
    const int target = StandardAnglePosition(angle_.factor);
    if (c->Position() == target) return;
    c->SetPosition(target);
}

}  // namespace torqa::selector
