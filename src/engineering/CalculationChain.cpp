/*
 * Loads one drive item into a DriveRecord and runs the calculation stages in a fixed order.
 * CalculateDrive moves the source to the item and copies each declared input, using defaults and
 * type conversion. It then validates codes, builds display texts, works out the torque, keys,
 * service factor, design power, profile range and profile index, and runs every stage from profile
 * data to adjustment travel. The RunChainFrom functions start a new pass at a later stage after an
 * edit. CalculationComplete is false during a pass and becomes true only when a pass ends without
 * raising; a non-finite double in the record also raises. A global record and item source serve
 * the item-number overload.
 */
#include "engineering/CalculationChain.h"

#include "engineering/AdjustmentTravel.h"
#include "engineering/BeltGeometry.h"
#include "engineering/BeltRating.h"
#include "engineering/DriveStatus.h"
#include "engineering/DriveValidation.h"
#include "engineering/ErrorTexts.h"
#include "engineering/ProfileData.h"
#include "engineering/ProfileSelection.h"
#include "engineering/Pulleys.h"
#include "engineering/ServiceFactor.h"
#include "engineering/ShaftKeys.h"
#include "engineering/SizeSeries.h"
#include "engineering/Tensions.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <cctype>
#include <cmath>
#include <string>
#include <type_traits>
#include <variant>

namespace torqa {
namespace {

// ---------------------------------------------------------------------------
// Field conversions of the loading step.

[[noreturn]] void TypeMismatch(const DriveItemInput& input) {
    RaiseError(kTypeMismatch, error_text::kTypeMismatch, {FieldCaption(input.column)});
}

// Text is accepted only when ParseWholeNumber gives a value; any other text raises a type mismatch
// naming the field's caption.
double NumberOf(const ItemFieldValue& value, const DriveItemInput& input) {
    if (const double* n = std::get_if<double>(&value)) return *n;
    const auto parsed = ParseWholeNumber(std::get<std::string>(value));
    if (!parsed) TypeMismatch(input);
    return *parsed;
}

// A nonzero number is true. Otherwise the text, with spaces removed and in lower case, must read
// true or false, so " True " is true.
bool FlagOf(const ItemFieldValue& value, const DriveItemInput& input) {
    if (const double* n = std::get_if<double>(&value)) return *n != 0.0;
    const std::string& text = std::get<std::string>(value);
    if (const auto parsed = ParseWholeNumber(text)) return *parsed != 0.0;
    std::string word;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "true") return true;
    if (word == "false") return false;
    TypeMismatch(input);
}

std::string TextOf(const ItemFieldValue& value) {
    if (const double* n = std::get_if<double>(&value)) return FormatPlainNumber(*n);
    return std::get<std::string>(value);
}

// Stores one field value (or the default when the field holds no value).
void CopyInput(DriveRecord& record, const DriveItemInput& input, const ItemFieldValue& value) {
    // A field with no value and no default raises kNoValue. With a default, a string becomes
    // empty, a bool becomes false whatever defaultValue holds, and a number takes defaultValue.
    const bool none = HasNoValue(value);
    if (none && !input.hasDefault)
        RaiseError(CalculationError::kNoValue, error_text::kNoValue, {FieldCaption(input.column)});
    std::visit(
        [&](auto member) {
            using Member = decltype(member);
            // The branch is chosen at compile time from the member pointer's type. The final
            // branch serves bool members.
            if constexpr (std::is_same_v<Member, std::string DriveRecord::*>) {
                record.*member = none ? std::string() : TextOf(value);
            } else if constexpr (std::is_same_v<Member, std::int16_t DriveRecord::*>) {
                // Whole numbers pass through CheckedToInt16, so values outside the int16 range
                // raise instead of wrapping.
                record.*member = CheckedToInt16(none ? input.defaultValue : NumberOf(value, input));
            } else if constexpr (std::is_same_v<Member, double DriveRecord::*>) {
                record.*member = none ? input.defaultValue : CheckedFinite(NumberOf(value, input));
            } else {
                record.*member = none ? false : FlagOf(value, input);
            }
        },
        input.member);
}

// ---------------------------------------------------------------------------
// The chain.

enum class Stage { LoadProfileData, Pulleys, BeltGeometry, BeltRating, Tensions, DriveStatus, AdjustmentTravel };

// Runs `first` and every later stage, in chain order.
void RunStagesFrom(DriveRecord& r, Stage first) {
    // Each case falls through. Starting at BeltGeometry runs geometry, rating, tensions, status
    // and adjustment travel in that order, and later stages read what earlier ones wrote.
    switch (first) {
    case Stage::LoadProfileData: LoadProfileData(r); [[fallthrough]];
    case Stage::Pulleys: ComputePulleys(r); [[fallthrough]];
    case Stage::BeltGeometry: ComputeBeltGeometry(r); [[fallthrough]];
    case Stage::BeltRating: ComputeBeltRating(r); [[fallthrough]];
    case Stage::Tensions: ComputeTensions(r); [[fallthrough]];
    case Stage::DriveStatus: EvaluateDriveStatus(r); [[fallthrough]];
    case Stage::AdjustmentTravel: ComputeAdjustmentTravel(r);
    }
}

// The last line of defence: a finished record never holds an infinity or NaN,
// whatever a stage computed; such a result ends the calculation as an overflow.
void RequireFiniteRecord(const DriveRecord& r) {
    // Only double fields are checked; text, integer and flag fields are skipped at compile time.
    ForEachDriveRecordField(r, [](std::string_view, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
            if (!std::isfinite(value)) throw CalculationError(CalculationError::kOverflow);
        }
    });
}

// A re-entry: a new calculation pass from `first` to the end.
void ReenterChain(DriveRecord& r, Stage first) {
    // The flag is cleared first, so a pass that raises leaves it false.
    r.CalculationComplete = false;
    BeginSeriesPass();
    RunStagesFrom(r, first);
    RequireFiniteRecord(r);
    r.CalculationComplete = true;
}

DriveRecord gDriveRecord;
DriveItemSource* gDriveItemSource = nullptr;

}  // namespace

// Fields are copied in the order DriveItemInputs gives. A field that raises stops the loop, and
// the fields before it stay copied.
void LoadDriveItemInputs(DriveRecord& record, const DriveItemSource& source) {
    for (const DriveItemInput& input : DriveItemInputs()) CopyInput(record, input, source.Field(input.column));
}

// Example: d = 20, b = 6, t2 = 2.8 give 0.45 * 20^0.8 ≈ 4.94, plus 2 * sqrt(9 + 163.84) ≈ 26.29,
// for a total of about 31.24.
double MinimumRootDiameter(double d, double b, double t2) {
    const double halfWidth = b / 2;
    const double corner = d / 2 + t2;
    return 0.45 * CheckedPow(d, 0.8) + 2 * CheckedSqrt(halfWidth * halfWidth + corner * corner);
}

void ComputeDriveBasics(DriveRecord& r) {
    // Driver torque, N·m, from kW and rpm.
    r.DriverTorque = CheckedDivide(r.DriverPower * 1000, r.DriverSpeed * 2 * kPi / 60);

    // Runs before the root diameters, which read the key width and hub keyway depth fields.
    ComputeShaftKeys(r);
    r.DriverMinRootDiameter = MinimumRootDiameter(r.DriverShaftDiameter, r.DriverKeyWidth, r.DriverHubKeywayDepth);
    r.DrivenMinRootDiameter = MinimumRootDiameter(r.DrivenShaftDiameter, r.DrivenKeyWidth, r.DrivenHubKeywayDepth);

    // The service factor comes before the design power, and the profile range before the index is
    // clamped to it.
    ComputeServiceFactor(r);
    ComputeDesignPower(r);
    SetProfileRange(r);

    // Without a given driven speed the profile chart works with a provisional
    // one; the pulleys stage replaces it by the speed the diameters give.
    if (!r.PresetSpeedRatio) {
        // Arrangement 1 halves the driver speed, 2 takes a third and 3 triples it. Any other
        // arrangement leaves DrivenSpeed as loaded.
        switch (r.PulleyArrangement) {
        case 1: r.DrivenSpeed = r.DriverSpeed * 0.5; break;
        case 2: r.DrivenSpeed = r.DriverSpeed * (1.0 / 3.0); break;
        case 3: r.DrivenSpeed = r.DriverSpeed * 3; break;
        default: break;
        }
    }

    // An index of 0 asks for the recommended profile; any other index is kept within the profile
    // range.
    if (r.ProfileIndex == 0) {
        PreselectProfile(r);
        r.ProfileIndex = r.RecommendedProfileIndex;
    } else {
        r.ProfileIndex = ClampToProfileRange(r.ProfileIndex, r.ProfileRange);
    }
}

void CalculateDrive(DriveRecord& record, DriveItemSource& source, int itemNumber) {
    // Item 0 returns at once and leaves the record and its flag as they were.
    if (itemNumber == 0) return;
    record.CalculationComplete = false;
    BeginSeriesPass();

    source.MoveToItem(itemNumber);
    LoadDriveItemInputs(record, source);
    ValidateDriveCodes(record);
    BuildDisplayTexts(record);
    ComputeDriveBasics(record);
    RunStagesFrom(record, Stage::LoadProfileData);
    RequireFiniteRecord(record);

    record.CalculationComplete = true;
}

void RunChainFromLoadProfileData(DriveRecord& record) { ReenterChain(record, Stage::LoadProfileData); }
void RunChainFromPulleys(DriveRecord& record) { ReenterChain(record, Stage::Pulleys); }
void RunChainFromBeltGeometry(DriveRecord& record) { ReenterChain(record, Stage::BeltGeometry); }
void RunChainFromAdjustmentTravel(DriveRecord& record) { ReenterChain(record, Stage::AdjustmentTravel); }

DriveRecord& CurrentDriveRecord() { return gDriveRecord; }

void SetDriveItemSource(DriveItemSource* source) { gDriveItemSource = source; }

DriveItemSource* CurrentDriveItemSource() { return gDriveItemSource; }

void CalculateDrive(int itemNumber) {
    if (itemNumber == 0) return;
    // Item 0 returns before this check, so it needs no item source.
    if (gDriveItemSource == nullptr)
        throw CalculationError(CalculationError::kNoCurrentRow);
    CalculateDrive(gDriveRecord, *gDriveItemSource, itemNumber);
}

}  // namespace torqa
