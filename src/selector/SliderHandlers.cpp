// The values the selector's sliders write and the stage each re-enters.

#include "selector/SliderHandlers.h"

#include "core/Units.h"
#include "engineering/BeltGeometry.h"
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "numeric/CalculationError.h"

#include <utility>

namespace torqa::selector {

namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

ChainHooks::ChainHooks(DriveRecord& record, std::function<void()> redraw,
                       std::function<void(const CalculationError&)> onError)
    : record_(record), redraw_(std::move(redraw)), onError_(std::move(onError)) {}

// Each RunChainFrom call recomputes from its stage to the end of the chain. A CalculationError
// goes to onError_ when one is set and the result is false; the caller then skips Redraw. Redraw
// is never called from here.
bool ChainHooks::RunStage(ChainStage stage) {
    try {
        switch (stage) {
            case ChainStage::LoadProfileData: RunChainFromLoadProfileData(record_); break;
            case ChainStage::ComputePulleys: RunChainFromPulleys(record_); break;
            case ChainStage::ComputeBeltGeometry: RunChainFromBeltGeometry(record_); break;
            case ChainStage::ComputeAdjustmentTravel: RunChainFromAdjustmentTravel(record_); break;
        }
    } catch (const CalculationError& error) {
        // Without an error callback, the original CalculationError is rethrown unchanged to
        // whoever asked for the stage.
        if (!onError_) throw;
        onError_(error);
        return false;
    }
    return true;
}

void ChainHooks::Redraw() {
    // An empty redraw callback makes Redraw do nothing, so the chain can run headless.
    if (redraw_) redraw_();
}

// Only the eight listed family codes have a reference length. Any other family returns nothing,
// and ApplyBeltLength then keeps the record's BeltLength but still writes the nominal.
std::optional<double> ReferenceBeltLength(int familyCode, int profileIndex, double nominal) {
    switch (familyCode) {
        case 11:
        case 12:
        case 13:
        case 21:
        case 22:
        case 31:
        case 32:
        case 33: break;
        default: return std::nullopt;
    }
    try {
        // The family code goes to the geometry routine as its decimal text, e.g. 31 becomes "31".
        return BeltLengthFromNominal(std::to_string(familyCode), profileIndex, nominal, 0.0);
    } catch (const CalculationError&) {
        return std::nullopt;  // a profile without offsets: the stage reports it
    }
}

QString LengthThumbText(const std::string& profileName, double nominal) {
    return QString::fromStdString(profileName) + QLatin1Char(' ') + core::FormatLocaleNumber(nominal);
}

QString DiameterThumbText(double nominal, bool inches) {
    QString text = core::FormatLocaleNumber(nominal);
    if (inches) text += QLatin1Char('"');
    return text;
}

QString AngleThumbText(double degrees) { return core::FormatLocaleNumber(degrees) + QChar(0x00B0); }

QString ApplyBeltLength(DriveRecord& r, double nominal) {
    const int family = FamilyCodeOf(r);
    // When there is no reference length, the designation lookup below is skipped too, and the
    // slider's nominal is stored as it stands.
    if (const auto length = ReferenceBeltLength(family, r.ProfileIndex, nominal)) {
        r.BeltLength = *length;
        // The nominal length the belt-geometry stage designates that length
        // with, so that the thumb names the belt that is computed and stored:
        // the nominal itself, but 210 for an RMA IP-20 nominal length just
        // above 210 in that no belt has.
        try {
            // If the lookup throws, nominal keeps the slider value. NominalBeltLength and the
            // thumb text then still name what the user picked.
            nominal = NominalBeltLengthFor(std::to_string(family), r.ProfileIndex, *length, nominal);
        } catch (const CalculationError&) {
            // a length out of the range of numbers: the stage reports it
        }
    }
    r.NominalBeltLength = nominal;
    return LengthThumbText(r.ProfileName, nominal);
}

QString ApplyPulleyDiameter(DriveRecord& r, bool driver, double nominal) {
    // Institution 3 gives nominals in inches, converted to millimetres by the unit factor. For
    // example, 4.5 in becomes 114.3 mm.
    const bool inches = r.BeltInstitution == 3;
    const double unit = inches ? kMillimetresPerInch : 1.0;
    // References into the record select the driver or driven fields once, so the code below is the
    // same for both pulleys.
    double& nominalField = driver ? r.DriverNominalDiameter : r.DrivenNominalDiameter;
    double& reference = driver ? r.DriverPulleyDiameter : r.DrivenPulleyDiameter;
    double& outside = driver ? r.DriverPulleyOutsideDiameter : r.DrivenPulleyOutsideDiameter;
    const bool flat = driver ? r.DriverPulleyFlat : r.DrivenPulleyFlat;

    nominalField = nominal;
    const QString text = DiameterThumbText(nominal, inches);
    // Example of a flat pulley: nominal 100 mm with BeltHeightBelowDatum 2 gives outside 100 and
    // reference 104.
    if (flat) {
        outside = nominal * unit;
        reference = outside + 2.0 * r.BeltHeightBelowDatum;
    } else {
        // For a grooved pulley, the outside diameter field keeps its old value until the
        // ComputePulleys stage recomputes it.
        reference = nominal * unit;  // the outside diameter is left to the calculation
    }
    return text;
}

QString ApplyInclination(DriveRecord& r, double degrees) {
    r.Inclination = degrees;
    return AngleThumbText(degrees);
}

std::optional<QString> HandleLengthPosition(DriveRecord& record, const SliderScale& scale, int position,
                                            bool profileChanging, SelectorHooks& hooks) {
    // A scale without positions has no value to map, so nothing is written or recomputed.
    if (!scale.HasPositions()) return std::nullopt;
    const auto value = ScaleValueAt(scale, position);
    if (!value) return std::nullopt;
    QString text = ApplyBeltLength(record, *value);
    // While the profile is changing, only the record is written. The profile handler runs
    // LoadProfileData afterwards, so running geometry here would be redundant. Redraw follows only
    // a successful stage.
    if (!profileChanging && hooks.RunStage(ChainStage::ComputeBeltGeometry)) hooks.Redraw();
    return text;
}

std::optional<QString> HandleDiameterPosition(DriveRecord& record, bool driver, const SliderScale& scale,
                                              int position, bool profileChanging, SelectorHooks& hooks) {
    if (!scale.HasPositions()) return std::nullopt;
    const auto value = ScaleValueAt(scale, position);
    if (!value) return std::nullopt;
    QString text = ApplyPulleyDiameter(record, driver, *value);
    if (!profileChanging && hooks.RunStage(ChainStage::ComputePulleys)) hooks.Redraw();
    return text;
}

QString HandleAnglePosition(DriveRecord& record, const AngleScale& scale, int position, SelectorHooks& hooks) {
    // The angle handler has no profileChanging guard. It always writes the inclination and
    // re-enters ComputeAdjustmentTravel.
    QString text = ApplyInclination(record, AngleAtPosition(scale, position));
    if (hooks.RunStage(ChainStage::ComputeAdjustmentTravel)) hooks.Redraw();
    return text;
}

}  // namespace torqa::selector
