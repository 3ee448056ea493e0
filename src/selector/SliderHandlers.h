#pragma once
// What each slider of the selector writes into the drive record, and which
// single stage of the calculation chain it re-enters.
//
// Every value handler turns a position into drive values, gives the text shown
// beside the thumb while it is dragged, re-enters the chain at the first stage
// that depends on the changed value and asks for a redraw:
//
//   length         NominalBeltLength, BeltLength             ComputeBeltGeometry
//   driver, driven nominal and reference diameter            ComputePulleys
//                  (a flat pulley also its outside diameter)
//   angle          Inclination                               ComputeAdjustmentTravel
//   profile        ProfileIndex (after the three scales)     LoadProfileData
//
// A stage that fails (CalculationError) is not followed by a redraw, so the
// drawing never shows a half-computed drive. Nothing here writes the item row.

#include "selector/SliderScales.h"

#include <QString>

#include <functional>
#include <optional>

namespace torqa {
struct DriveRecord;
class CalculationError;
}

namespace torqa::selector {

// The stages at which the selector re-enters the calculation chain; each runs
// the rest of the chain.
enum class ChainStage { LoadProfileData, ComputePulleys, ComputeBeltGeometry, ComputeAdjustmentTravel };

// The calculation and the redraw the handlers call. The program runs the chain
// on its record and redraws the selector's drawing; tests record the calls.
class SelectorHooks {
public:
    virtual ~SelectorHooks() = default;
    // Runs the stage and the rest of the chain; false when the calculation
    // stopped on an error (reported by the hooks themselves).
    virtual bool RunStage(ChainStage stage) = 0;
    // RedrawSelectorDrawing.
    virtual void Redraw() = 0;
};

// Runs the stages on a record through the calculation chain and redraws
// through a callback (none: no redraw). A CalculationError of a stage goes to
// `onError` (the window shows the standard error box there) and RunStage gives
// false; without `onError` the error propagates to the caller.
class ChainHooks final : public SelectorHooks {
public:
    explicit ChainHooks(DriveRecord& record, std::function<void()> redraw = {},
                        std::function<void(const CalculationError&)> onError = {});
    bool RunStage(ChainStage stage) override;
    void Redraw() override;

private:
    DriveRecord& record_;
    std::function<void()> redraw_;
    std::function<void(const CalculationError&)> onError_;
};

// ---------------------------------------------------------------------------
// Values written by the handlers, as plain functions.

// The reference length in mm of a nominal length, by the belt-geometry stage's
// designation rule backwards: the nominal itself for the families 11, 12, 13,
// 21 and 22; 25.4 x (nominal + offset) for 31, from the offset row that the
// stage takes for that length; nominal / 10 x 25.4 for 32 and 33; none for any
// other family or for an RMA IP-20 profile without offsets (BeltLength stays).
std::optional<double> ReferenceBeltLength(int familyCode, int profileIndex, double nominal);

// Thumb texts: numbers in their shortest form with the user's decimal separator.
QString LengthThumbText(const std::string& profileName, double nominal);  // "SPA 1250"
QString DiameterThumbText(double nominal, bool inches);                   // "125", "4.5\""
QString AngleThumbText(double degrees);                                   // "180°"

// Writes BeltLength by family and NominalBeltLength as the stage will designate
// that length; returns the thumb text, which names the same belt.
QString ApplyBeltLength(DriveRecord& record, double nominal);
// Writes the nominal and the reference diameter of the driver (or driven)
// pulley; a flat pulley's nominal is its face diameter, so its outside diameter
// is nominal x unit and its reference diameter outside + 2 x BeltHeightBelowDatum
// (the height of the section the record holds). Returns the thumb text.
QString ApplyPulleyDiameter(DriveRecord& record, bool driver, double nominal);
// Writes Inclination; returns the thumb text.
QString ApplyInclination(DriveRecord& record, double degrees);

// ---------------------------------------------------------------------------
// The value handlers of the length and diameter sliders and of the angle
// slider, given the scale and the position. Each returns the thumb text, or
// nothing when the position stands for no value (a list scale without that
// entry), in which case nothing is written and nothing recomputed. While
// `profileChanging` is set the length and diameter handlers only write.

std::optional<QString> HandleLengthPosition(DriveRecord& record, const SliderScale& scale, int position,
                                            bool profileChanging, SelectorHooks& hooks);
std::optional<QString> HandleDiameterPosition(DriveRecord& record, bool driver, const SliderScale& scale,
                                              int position, bool profileChanging, SelectorHooks& hooks);
QString HandleAnglePosition(DriveRecord& record, const AngleScale& scale, int position, SelectorHooks& hooks);

}  // namespace torqa::selector
