// The selector's slider scales: mode decoding, steps, bounds, value lists and
// positions, all as functions of plain values.

#include "selector/SliderScales.h"

#include "core/SystemFacts.h"
#include "engineering/DriveRecord.h"
#include "engineering/SizeSeries.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace torqa::selector {

namespace {

// One decade of each Renard series, from 1.00 up. BuildSliderScale multiplies every entry by each
// factor of kDecades, so R5 yields 30 candidate values before the bounds filter.
constexpr std::array<double, 5> kR5{1.00, 1.60, 2.50, 4.00, 6.30};
constexpr std::array<double, 10> kR10{1.00, 1.25, 1.60, 2.00, 2.50, 3.15, 4.00, 5.00, 6.30, 8.00};
constexpr std::array<double, 20> kR20{1.00, 1.12, 1.25, 1.40, 1.60, 1.80, 2.00, 2.24, 2.50, 2.80,
                                      3.15, 3.55, 4.00, 4.50, 5.00, 5.60, 6.30, 7.10, 8.00, 9.00};
constexpr std::array<double, 40> kR40{1.00, 1.06, 1.12, 1.18, 1.25, 1.32, 1.40, 1.50, 1.60, 1.70,
                                      1.80, 1.90, 2.00, 2.12, 2.24, 2.36, 2.50, 2.65, 2.80, 3.00,
                                      3.15, 3.35, 3.55, 3.75, 4.00, 4.25, 4.50, 4.75, 5.00, 5.30,
                                      5.60, 6.00, 6.30, 6.70, 7.10, 7.50, 8.00, 8.50, 9.00, 9.50};
constexpr std::array<double, 80> kR80{
    1.00, 1.03, 1.06, 1.09, 1.12, 1.15, 1.18, 1.22, 1.25, 1.28, 1.32, 1.36, 1.40, 1.45, 1.50, 1.55,
    1.60, 1.65, 1.70, 1.75, 1.80, 1.85, 1.90, 1.95, 2.00, 2.06, 2.12, 2.18, 2.24, 2.30, 2.36, 2.43,
    2.50, 2.58, 2.65, 2.72, 2.80, 2.90, 3.00, 3.07, 3.15, 3.25, 3.35, 3.45, 3.55, 3.65, 3.75, 3.87,
    4.00, 4.12, 4.25, 4.37, 4.50, 4.62, 4.75, 4.87, 5.00, 5.15, 5.30, 5.45, 5.60, 5.80, 6.00, 6.15,
    6.30, 6.50, 6.70, 6.90, 7.10, 7.30, 7.50, 7.75, 8.00, 8.25, 8.50, 8.75, 9.00, 9.25, 9.50, 9.75};

// The decades a Renard scale spans: b x 10^k for k = -1..4, as exact factors.
constexpr std::array<double, 6> kDecades{0.1, 1.0, 10.0, 100.0, 1000.0, 10000.0};

// Step tables by index 1..5.
constexpr std::array<double, 5> kLengthStepMetric{1, 5, 10, 50, 100};         // mm
constexpr std::array<double, 5> kLengthStepInch{0.1, 0.25, 1, 2.5, 5};        // in (family 31)
constexpr std::array<double, 5> kLengthStepTenths{1, 2.5, 10, 25, 50};        // 0.1 in (32, 33)
constexpr std::array<double, 5> kDiameterStepMetric{0.1, 0.5, 1, 5, 10};      // mm
constexpr std::array<double, 5> kDiameterStepInch{0.01, 0.025, 0.1, 0.25, 0.5};  // in
constexpr std::array<double, 5> kAngleStep{0.01, 0.1, 1, 5, 15};              // degrees

// Values in the value list keep four decimals, as their fixed-width fields did.
constexpr int kValueDecimals = 4;
// Current values and values read from a position are compared and written with
// ten significant digits.
constexpr int kValueDigits = 10;

// Families 32 and 33 count lengths in tenths of an inch, so their length steps and the
// longest-belt bound are scaled to match.
bool IsRmaTenths(int familyCode) { return familyCode == 32 || familyCode == 33; }
// Every code from 30 to 39 counts as inch, so 31, 32 and 33 all take the inch diameter steps.
bool IsInchFamily(int familyCode) { return familyCode / 10 == 3; }

// Maps a 1-based mode index to its table entry; any index outside 1..5 gives 0 rather than reading
// past the table.
double TableStep(const std::array<double, 5>& table, int index) {
    if (index < 1 || index > 5) return 0.0;
    return table[static_cast<std::size_t>(index - 1)];
}

// Saturates instead of overflowing: NaN and infinities give 0, values at or beyond the int range
// give INT_MAX or INT_MIN, and anything else is truncated toward zero, which changes nothing once
// PositionOf has rounded it.
int ClampToInt(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

// ASCII decimal digit value, or -1 for any other character; ProfileSliderSettings reads -1 as an
// unusable range.
int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

}  // namespace

int StandardOrientation(SliderId slider) {
    return slider == SliderId::DriverDiameter || slider == SliderId::DrivenDiameter ? kVertical : kHorizontal;
}

bool IsValidValueScaleMode(int mode) {
    return mode == 11 || mode == 12 || (mode >= 21 && mode <= 25) || (mode >= 31 && mode <= 35);
}

int CorrectValueScaleMode(int mode) { return IsValidValueScaleMode(mode) ? mode : kCommercialListMode; }

// Unlike value scales, only interval modes are accepted here, so 11, 12 and the Renard modes all
// fall back to 33.
int CorrectAngleScaleMode(int mode) { return mode >= 31 && mode <= 35 ? mode : kDefaultAngleMode; }

// Only the tens digit decides, so 2x is Renard, 3x interval and anything else, negative and
// out-of-range modes included, a list. The builders here pass corrected modes.
ScaleKind KindOfMode(int mode) {
    switch (mode / 10) {
        case 2: return ScaleKind::Renard;
        case 3: return ScaleKind::Interval;
        default: return ScaleKind::List;
    }
}

// For a negative mode the C++ remainder is negative too (-21 % 10 = -1), so the index means
// something only for corrected modes.
int IndexOfMode(int mode) { return mode % 10; }

// Inverse of KindOfMode and IndexOfMode for valid pairs, relying on the enum values 1, 2 and 3:
// ModeOf(Renard, 3) = 23, the R20 series.
int ModeOf(ScaleKind kind, int index) { return 10 * static_cast<int>(kind) + index; }

// The span views a static table, so it stays valid for the whole run. The empty span for other
// indices makes the Renard loop in BuildSliderScale append nothing.
std::span<const double> RenardSeries(int index) {
    switch (index) {
        case 1: return kR5;
        case 2: return kR10;
        case 3: return kR20;
        case 4: return kR40;
        case 5: return kR80;
        default: return {};
    }
}

// Both fields must be single digits so the code fits two decimal places: institution 3 and norm 1
// give 31. Anything else gives 0, which every step and bound function here treats as a metric
// family.
int FamilyCodeOf(const DriveRecord& record) {
    const int institution = record.BeltInstitution;
    const int norm = record.BeltNorm;
    if (institution < 0 || institution > 9 || norm < 0 || norm > 9) return 0;
    return 10 * institution + norm;
}

// Diameters split only on inch versus metric, while lengths tell family 31 and families 32/33
// apart from the rest. For example a diameter with index 3 in family 32 gives 0.1 in.
double IntervalStep(ScaleQuantity quantity, int familyCode, int index) {
    if (quantity == ScaleQuantity::Diameter) {
        return TableStep(IsInchFamily(familyCode) ? kDiameterStepInch : kDiameterStepMetric, index);
    }
    if (familyCode == 31) return TableStep(kLengthStepInch, index);
    if (IsRmaTenths(familyCode)) return TableStep(kLengthStepTenths, index);
    return TableStep(kLengthStepMetric, index);
}

double AngleStep(int index) { return TableStep(kAngleStep, index); }

// A page covers a fixed span of value units converted to positions. A metric length scale with 5
// mm steps has factor 0.2, so one page is 0.2 x 100 = 20 positions, that is 100 mm.
int IntervalLargeChange(ScaleQuantity quantity, int familyCode, double factor) {
    double units;  // the value span of one page
    if (quantity == ScaleQuantity::Diameter) {
        units = IsInchFamily(familyCode) ? 1.0 : 10.0;
    } else {
        units = familyCode == 31 ? 10.0 : 100.0;
    }
    return PositionOf(factor * units);
}

// A page is 10 degrees: with the 0.1 degree step (factor 10) that is 100 positions.
int AngleLargeChange(double factor) { return PositionOf(factor * 10.0); }

// Example: a real position of 12.5 becomes 12 and 13.5 becomes 14. Non-finite input gives 0 before
// any rounding is tried.
int PositionOf(double x) {
    if (!std::isfinite(x)) return 0;
    return ClampToInt(RoundHalfEven(RoundDecimals(x, 9)));
}

// A standard minimum of 0 counts as none, so the commercial minimum takes over, as it does when it
// is the smaller one. Example: D = 100 mm gives longest = 300 + 314.16 = 614.16 mm, which raises
// hi when both listed maxima are shorter.
ScaleBounds LengthBounds(int familyCode, double minStandard, double minCommercial, double maxStandard,
                         double maxCommercial, double maxStandardDiameter, double maxCommercialDiameter) {
    ScaleBounds b;
    b.lo = minStandard;
    if (b.lo == 0.0 || b.lo > minCommercial) b.lo = minCommercial;
    b.hi = std::max(maxStandard, maxCommercial);
    // The belt around two of the largest listed pulleys set 1.5 D apart.
    const double d = std::max(maxStandardDiameter, maxCommercialDiameter);
    double longest = 3.0 * d + kPi * d;
    // Diameters of these families are in inches while their lengths are in tenths, so the belt
    // length is multiplied by 10 to share the length's unit.
    if (IsRmaTenths(familyCode)) longest *= 10.0;
    b.hi = std::max(b.hi, longest);
    return b;
}

// Same minimum rule as LengthBounds. If both minima are 0, lo stays 0.
ScaleBounds DiameterBounds(double firstMin, double secondMin, double firstMax, double secondMax) {
    ScaleBounds b;
    b.lo = firstMin;
    if (b.lo == 0.0 || b.lo > secondMin) b.lo = secondMin;
    b.hi = std::max(firstMax, secondMax);
    return b;
}

// Sets exactly one flag for a valid mode (12 checks list[1], 23 checks renard[2]) and none for an
// invalid one, so across the three arrays at most one item is ever checked.
ScaleMenuChecks ChecksForMode(int mode) {
    ScaleMenuChecks checks;
    for (int j = 1; j <= 2; ++j) checks.list[static_cast<std::size_t>(j - 1)] = (10 + j == mode);
    for (int j = 1; j <= 5; ++j) {
        checks.renard[static_cast<std::size_t>(j - 1)] = (20 + j == mode);
        checks.interval[static_cast<std::size_t>(j - 1)] = (30 + j == mode);
    }
    return checks;
}

// Fields are the pieces between '|' characters. A field that is empty or all spaces adds nothing,
// so '10| |20' gives 10 and 20, and a trailing bar adds no zero.
std::vector<double> SeriesValues(std::string_view series) {
    std::vector<double> values;
    if (series.size() <= 2) return values;
    std::size_t pos = 0;
    while (pos < series.size()) {
        const std::size_t bar = series.find('|', pos);
        const std::string_view field =
            series.substr(pos, bar == std::string_view::npos ? std::string_view::npos : bar - pos);
        if (field.find_first_not_of(' ') != std::string_view::npos) values.push_back(LeadingNumber(field));
        if (bar == std::string_view::npos) break;
        pos = bar + 1;
    }
    return values;
}

SliderScale BuildSliderScale(const ScaleInput& input) {
    SliderScale scale;
    scale.orientation = input.orientation;
    // Rounded to ten significant digits so the current value is compared with list entries at the
    // same precision that ScaleValueAt writes back.
    const double current = RoundSignificantValue(input.nominal, kValueDigits);

    // Step 4: an invalid mode becomes the commercial list.
    scale.mode = CorrectValueScaleMode(input.mode);
    scale.kind = KindOfMode(scale.mode);
    const int i = IndexOfMode(scale.mode);

    // Step 5: factor.
    if (scale.kind == ScaleKind::Interval) {
        scale.step = IntervalStep(input.quantity, input.familyCode, i);
        // Only interval scales get a step; list and Renard scales keep the default factor 1, so
        // their positions are plain entry numbers. Example: metric diameter mode 32 has step 0.5
        // mm and factor 2, so 120 mm lies at position 240.
        scale.factor = 1.0 / scale.step;
    }
    // Step 6: bounds, only for Renard and interval scales.
    if (scale.kind != ScaleKind::List) scale.bounds = input.bounds;
    const double lo = scale.bounds.lo;
    const double hi = scale.bounds.hi;

    // Steps 7 and 8: the list, and the index of its largest entry not above the
    // current value (1 when every entry is above it).
    int count = 0;
    scale.index = 1;
    // Each later entry not above current overwrites index, so for an ascending list it ends on the
    // largest such entry: values 10, 20, 30 with current 25 leave index 2.
    auto append = [&](double v) {
        scale.values.push_back(v);
        ++count;
        if (v <= current) scale.index = count;
    };
    if (scale.kind == ScaleKind::List) {
        // List entries are rounded to four decimals but not filtered by any bound, so every entry
        // of the series gets a position.
        for (double v : SeriesValues(input.series)) append(RoundDecimals(v, kValueDecimals));
    } else if (scale.kind == ScaleKind::Renard) {
        // With the decades outside and the series inside, the Renard values come out ascending: R5
        // yields 0.1, 0.16, ..., 0.63, 1, 1.6 and so on up to 63000.
        for (double decade : kDecades) {
            for (double base : RenardSeries(i)) {
                // Rounded before the bound test: 6.3 x 100 must meet a bound of 630.
                const double x = RoundDecimals(base * decade, kValueDecimals);
                // Both bounds are inclusive. With bounds 100..1000 and R10 this keeps 100, 125,
                // ..., 800 and 1000, eleven entries.
                if (lo <= x && x <= hi) append(x);
            }
        }
    }

    // Step 10: positions.
    SliderSettings& s = scale.settings;
    const bool vertical = input.orientation == kVertical;
    if (scale.kind == ScaleKind::Interval) {
        if (vertical) {
            // The minimum is the negated upper bound, so moving up, toward smaller positions,
            // raises the value. With factor 2 and bounds 50..200, min is -400 and max -100.
            s.min = PositionOf(-hi * scale.factor);
            s.max = PositionOf(-lo * scale.factor);
            s.value = PositionOf(-current * scale.factor);
        } else {
            s.min = PositionOf(lo * scale.factor);
            s.max = PositionOf(hi * scale.factor);
            s.value = PositionOf(current * scale.factor);
        }
        s.largeChange = IntervalLargeChange(input.quantity, input.familyCode, scale.factor);
    } else {
        if (vertical) {
            // A vertical list runs -count..-1: with 11 entries and index 3, min is -11, max -1 and
            // value -3. ScaleValueAt drops the sign again.
            s.min = -count;
            s.max = -1;
            s.value = -scale.index;
        } else {
            // An empty list gives min 1 and max 0 here, or 0 and -1 when vertical; HasPositions
            // reports such a scale.
            s.min = 1;
            s.max = count;
            s.value = scale.index;
        }
        // A page moves ten list entries, whatever their spacing.
        s.largeChange = 10;
    }
    s.smallChange = 1;

    // Step 12: menu checks.
    scale.checks = ChecksForMode(scale.mode);
    return scale;
}

// Works on the absolute position, so one function serves both orientations. An interval scale
// whose factor is not positive and finite has no value, and a list maps only positions 1..size,
// returning the stored entry unchanged.
std::optional<double> ScaleValueAt(const SliderScale& scale, int position) {
    const int p = position < 0 ? -position : position;
    if (scale.kind == ScaleKind::Interval) {
        if (!(scale.factor > 0.0) || !std::isfinite(scale.factor)) return std::nullopt;
        return RoundSignificantValue(p / scale.factor, kValueDigits);
    }
    if (p < 1 || p > static_cast<int>(scale.values.size())) return std::nullopt;
    return scale.values[static_cast<std::size_t>(p - 1)];
}

// Copies mode, nominal value and flatness from the record fields of the chosen slider, then looks
// up only what the corrected mode needs: a series text for 11 and 12, bounds for Renard and
// interval modes. in.mode itself stays uncorrected.
ScaleInput ScaleInputFor(const DriveRecord& r, SliderId slider, int orientation) {
    ScaleInput in;
    in.familyCode = FamilyCodeOf(r);
    in.orientation = orientation;
    switch (slider) {
        case SliderId::Length:
            in.quantity = ScaleQuantity::Length;
            in.mode = r.LengthScaleMode;
            in.nominal = r.NominalBeltLength;
            break;
        case SliderId::DriverDiameter:
            in.quantity = ScaleQuantity::Diameter;
            in.mode = r.DriverDiameterScaleMode;
            in.nominal = r.DriverNominalDiameter;
            in.flat = r.DriverPulleyFlat;
            break;
        case SliderId::DrivenDiameter:
            in.quantity = ScaleQuantity::Diameter;
            in.mode = r.DrivenDiameterScaleMode;
            in.nominal = r.DrivenNominalDiameter;
            in.flat = r.DrivenPulleyFlat;
            break;
        default:
            return in;  // the profile and angle scales are built elsewhere
    }

    // Matches the correction in BuildSliderScale, so an invalid mode fetches the commercial series
    // that the builder will then read as mode 12.
    const int mode = CorrectValueScaleMode(in.mode);
    const bool length = in.quantity == ScaleQuantity::Length;
    if (mode == kStandardListMode) {
        in.series = std::string(length ? StandardBeltLengths(r) : StandardPulleyDiameters(r));
    } else if (mode == kCommercialListMode) {
        if (length) {
            in.series = std::string(CommercialBeltLengths(r));
        } else {
            in.series = std::string(in.flat ? PulleyDiameterSeries(r) : CommercialPulleyDiameters(r));
        }
    } else if (length) {
        in.bounds = LengthBounds(in.familyCode, MinStandardBeltLength(r), MinCommercialBeltLength(r),
                                 MaxStandardBeltLength(r), MaxCommercialBeltLength(r),
                                 MaxStandardPulleyDiameter(r), MaxCommercialPulleyDiameter(r));
    } else if (in.flat) {
        in.bounds = DiameterBounds(MinPulleyDiameter(r), MinPulleyDiameterSeries(r), MaxPulleyDiameter(r),
                                   MaxPulleyDiameterSeries(r));
    } else {
        in.bounds = DiameterBounds(MinStandardPulleyDiameter(r), MinCommercialPulleyDiameter(r),
                                   MaxStandardPulleyDiameter(r), MaxCommercialPulleyDiameter(r));
    }
    return in;
}

// Only the first two characters count. '25' gives Min 2 and Max 5 and clamps an index of 7 to 5,
// while '52' gives Min and Max 5, since Max is the larger digit. An empty, one-character or
// non-digit range pins Min, Max and Value to the index.
SliderSettings ProfileSliderSettings(std::string_view profileRange, int profileIndex) {
    SliderSettings s;
    s.smallChange = 1;
    s.largeChange = 1;
    const int first = profileRange.size() >= 1 ? Digit(profileRange[0]) : -1;
    const int second = profileRange.size() >= 2 ? Digit(profileRange[1]) : -1;
    if (first < 0 || second < 0) {
        s.min = s.max = s.value = profileIndex;
        return s;
    }
    s.min = first;
    s.max = std::max(first, second);
    s.value = std::clamp(profileIndex, s.min, s.max);
    return s;
}

// Position 1 stands for 0 degrees, hence the +1. Example with mode 34 (5 degree step, factor 0.2):
// Max = round(72 + 1) = 73, an inclination of 30 gives round(6 + 1) = 7, and a page is round(2) =
// 2 positions.
AngleScale BuildAngleScale(int mode, double inclination) {
    AngleScale a;
    a.mode = CorrectAngleScaleMode(mode);
    const int i = IndexOfMode(a.mode);
    a.step = AngleStep(i);
    a.factor = 1.0 / a.step;
    a.settings.min = 1;
    a.settings.max = PositionOf(360.0 * a.factor + 1.0);
    a.settings.value = PositionOf(inclination * a.factor + 1.0);
    a.settings.smallChange = 1;
    a.settings.largeChange = AngleLargeChange(a.factor);
    for (int j = 1; j <= 5; ++j) a.intervalChecks[static_cast<std::size_t>(j - 1)] = (30 + j == a.mode);
    return a;
}

// Inverse of the value formula in BuildAngleScale: position 7 with factor 0.2 gives 6 / 0.2 = 30
// degrees. The sign is kept, so positions below 1 give negative angles.
double AngleAtPosition(const AngleScale& scale, int position) {
    return RoundSignificantValue((position - 1) / scale.factor, kValueDigits);
}

// With the 1 degree step (factor 1) this is position 181.
int StandardAnglePosition(double factor) { return PositionOf(factor * 180.0 + 1.0); }

// lo and hi are ordered, so a min above max still clamps. long long keeps value plus or minus a
// change from overflowing int before the clamp. Only codes that fit a 16-bit short go through the
// orientation remap; others are matched as they are.
int PositionAfterKey(int keyCode, int orientation, const SliderSettings& s) {
    const int lo = std::min(s.min, s.max);
    const int hi = std::max(s.min, s.max);
    const long long value = s.value;
    long long next = value;
    const int key = (keyCode >= SHRT_MIN && keyCode <= SHRT_MAX)
                        ? core::SliderKeyRemap(static_cast<std::int16_t>(keyCode), orientation)
                        : keyCode;
    switch (key) {
        case core::kKeyLeft:
        case core::kKeyUp: next = value - s.smallChange; break;
        case core::kKeyRight:
        case core::kKeyDown: next = value + s.smallChange; break;
        case core::kKeyPageUp: next = value - s.largeChange; break;
        case core::kKeyPageDown: next = value + s.largeChange; break;
        case core::kKeyHome: next = lo; break;
        case core::kKeyEnd: next = hi; break;
        default: break;
    }
    // Example: value 95, max 100, Page Down with largeChange 10 gives 105, clamped to 100.
    return static_cast<int>(std::clamp<long long>(next, lo, hi));
}

}  // namespace torqa::selector
