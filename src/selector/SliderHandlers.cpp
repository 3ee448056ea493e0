// The values the selector's sliders write and the stage each re-enters.

#include "selector/SliderHandlers.h"

#include "core/Units.h"
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "numeric/CalculationError.h"

#include <array>
#include <utility>

namespace torqa::selector {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// RMA IP-20 nominal lengths up to this take the first row of offsets.
constexpr double kRmaOffsetRowLimit = 210.0;
constexpr std::array<double, 7> kRmaOffsetShort{0, 0, 1.3, 1.8, 2.9, 3.3, 4.5};
constexpr std::array<double, 7> kRmaOffsetLong{0, 0, 1.3, 0.3, 0.9, 0.8, 1};

}  // namespace

ChainHooks::ChainHooks(DriveRecord& record, std::function<void()> redraw,
                       std::function<void(const CalculationError&)> onError)
    : record_(record), redraw_(std::move(redraw)), onError_(std::move(onError)) {}

bool ChainHooks::RunStage(ChainStage stage) {
    try {
        switch (stage) {
            case ChainStage::LoadProfileData: RunChainFromLoadProfileData(record_); break;
            case ChainStage::ComputePulleys: RunChainFromPulleys(record_); break;
            case ChainStage::ComputeBeltGeometry: RunChainFromBeltGeometry(record_); break;
            case ChainStage::ComputeAdjustmentTravel: RunChainFromAdjustmentTravel(record_); break;
        }
    } catch (const CalculationError& error) {
        if (!onError_) throw;
        onError_(error);
        return false;
    }
    return true;
}

void ChainHooks::Redraw() {
    if (redraw_) redraw_();
}

double RmaClassicalLengthOffset(int profileIndex, double nominal) {
    if (profileIndex < 1 || profileIndex > 7) return 0.0;
    const auto& row = nominal <= kRmaOffsetRowLimit ? kRmaOffsetShort : kRmaOffsetLong;
    return row[static_cast<std::size_t>(profileIndex - 1)];
}

std::optional<double> ReferenceBeltLength(int familyCode, int profileIndex, double nominal) {
    switch (familyCode) {
        case 11:
        case 12:
        case 13:
        case 21:
        case 22: return nominal;
        case 31: return kMillimetresPerInch * (nominal + RmaClassicalLengthOffset(profileIndex, nominal));
        case 32:
        case 33: return nominal / 10.0 * kMillimetresPerInch;
        default: return std::nullopt;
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
    r.NominalBeltLength = nominal;
    const QString text = LengthThumbText(r.ProfileName, nominal);
    if (const auto length = ReferenceBeltLength(FamilyCodeOf(r), r.ProfileIndex, nominal)) r.BeltLength = *length;
    return text;
}

QString ApplyPulleyDiameter(DriveRecord& r, bool driver, double nominal) {
    const bool inches = r.BeltInstitution == 3;
    const double unit = inches ? kMillimetresPerInch : 1.0;
    double& nominalField = driver ? r.DriverNominalDiameter : r.DrivenNominalDiameter;
    double& reference = driver ? r.DriverPulleyDiameter : r.DrivenPulleyDiameter;
    double& outside = driver ? r.DriverPulleyOutsideDiameter : r.DrivenPulleyOutsideDiameter;
    const bool flat = driver ? r.DriverPulleyFlat : r.DrivenPulleyFlat;

    nominalField = nominal;
    const QString text = DiameterThumbText(nominal, inches);
    if (flat) {
        outside = nominal * unit;
        reference = outside + 2.0 * r.BeltHeightBelowDatum;
    } else {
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
    if (!scale.HasPositions()) return std::nullopt;
    const auto value = ScaleValueAt(scale, position);
    if (!value) return std::nullopt;
    QString text = ApplyBeltLength(record, *value);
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
    QString text = ApplyInclination(record, AngleAtPosition(scale, position));
    if (hooks.RunStage(ChainStage::ComputeAdjustmentTravel)) hooks.Redraw();
    return text;
}

}  // namespace torqa::selector
