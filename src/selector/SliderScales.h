#pragma once
// The scales of the selector's sliders as functions of plain values.
//
// A slider position is an integer; its scale says which drive value each
// position stands for. The profile slider has one position per profile of the
// belt family. The length and the two diameter sliders take a list of allowed
// values (the family's standard or commercial series, or a Renard series
// between the family's bounds) or a fixed step, chosen by their ScaleMode. The
// angle slider always takes a fixed step.
//
// ScaleMode = 10 x kind + index: 11 standard list, 12 commercial list, 21..25
// Renard series R5, R10, R20, R40, R80, 31..35 fixed steps. Any other value is
// invalid: a length or diameter scale reads it as 12, the angle scale as 33.
//
// Values are nominal values in the family's unit: belt lengths in mm for the
// families 11 to 22, inches for 31 and tenths of an inch for 32 and 33; pulley
// diameters in mm for ISO and DIN, inches for RMA; the inclination in degrees.
// Vertical sliders negate every position so that the larger value sits at the
// top. Rounding to whole positions is half to even.

#include <QRect>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torqa {
struct DriveRecord;
}

namespace torqa::selector {

// The five sliders of the selector window: SliderVV, SliderCC, SliderD1,
// SliderD2 and SliderAA.
enum class SliderId { Profile, Length, DriverDiameter, DrivenDiameter, Angle };

// Slider orientations as the controls report them.
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

// The orientation each slider of the window is built with: the two diameter
// sliders stand upright, the others lie across.
int StandardOrientation(SliderId slider);

// ---------------------------------------------------------------------------
// Scale modes.

enum class ScaleKind { List = 1, Renard = 2, Interval = 3 };

inline constexpr int kStandardListMode = 11;
inline constexpr int kCommercialListMode = 12;
inline constexpr int kDefaultAngleMode = 33;  // the 1 degree step

// True for 11, 12, 21..25 and 31..35.
bool IsValidValueScaleMode(int mode);
// The mode a length or diameter scale uses: the mode itself when valid, else 12.
int CorrectValueScaleMode(int mode);
// The mode the angle scale uses: 31..35 as they are, anything else 33.
int CorrectAngleScaleMode(int mode);
// Kind and index (the last digit) of a valid mode.
ScaleKind KindOfMode(int mode);
int IndexOfMode(int mode);
// 10 x kind + index.
int ModeOf(ScaleKind kind, int index);

// The Renard series of ISO 3 by index 1..5 (R5, R10, R20, R40, R80): the rounded
// preferred numbers of one decade, 1.00 up to 6.30, 8.00, 9.00, 9.50 and 9.75.
// An index outside 1..5 gives the empty series.
std::span<const double> RenardSeries(int index);

// What a value scale measures, which decides the unit of its steps.
enum class ScaleQuantity { Length, Diameter };

// The family code 11..33: BeltInstitution followed by BeltNorm (0 when either
// is not a single digit).
int FamilyCodeOf(const DriveRecord& record);

// The step of an interval scale, mode index 1..5 (31..35), in the family's unit:
// lengths 1, 5, 10, 50, 100 mm (families 11-22), 0.1, 0.25, 1, 2.5, 5 in (31)
// and 1, 2.5, 10, 25, 50 tenths of an inch (32, 33); diameters 0.1, 0.5, 1, 5,
// 10 mm (ISO, DIN) and 0.01, 0.025, 0.1, 0.25, 0.5 in (RMA). 0 for an index
// outside 1..5.
double IntervalStep(ScaleQuantity quantity, int familyCode, int index);
// The step of the angle scale in degrees: 0.01, 0.1, 1, 5, 15 for index 1..5.
double AngleStep(int index);

// The page step (LargeChange) of an interval scale with `factor` positions per
// unit: lengths factor x 100 (mm), x 10 (family 31), x 100 (32, 33); diameters
// factor x 10 (mm) or x 1 (RMA inches); rounded half to even.
int IntervalLargeChange(ScaleQuantity quantity, int familyCode, double factor);
// The page step of the angle scale: factor x 10, rounded.
int AngleLargeChange(double factor);

// A whole slider position from a real one, halves to even. The product is first
// rounded to nine decimals so that binary noise (124.50000000000001) cannot
// decide the side of a half.
int PositionOf(double x);

// ---------------------------------------------------------------------------
// Bounds of Renard and interval scales.

struct ScaleBounds {
    double lo = 0.0;
    double hi = 0.0;
};

// Belt length: lo = the standard minimum, replaced by the commercial minimum
// when it is 0 or above it; hi = the greater of both maxima and of the length
// L = 3 D + pi D (x 10 for the families 32 and 33), D being the greater of the
// largest standard and commercial pulley diameters.
ScaleBounds LengthBounds(int familyCode, double minStandard, double minCommercial, double maxStandard,
                         double maxCommercial, double maxStandardDiameter, double maxCommercialDiameter);
// Pulley diameter: lo = `firstMin`, replaced by `secondMin` when it is 0 or above
// it; hi = the greater of both maxima. A grooved pulley passes the standard and
// commercial ends, a flat pulley the general limits and the general series.
ScaleBounds DiameterBounds(double firstMin, double secondMin, double firstMax, double secondMax);

// ---------------------------------------------------------------------------
// Building a length or diameter scale.

// Everything a length or diameter scale is built from.
struct ScaleInput {
    ScaleQuantity quantity = ScaleQuantity::Length;
    int familyCode = 0;
    int mode = 0;            // as the record holds it; corrected by the builder
    double nominal = 0.0;    // current nominal value in the family's unit
    bool flat = false;       // a diameter of a flat pulley
    int orientation = kHorizontal;
    // The series text of the list mode (the standard series for mode 11, the
    // commercial or, for a flat pulley, the general diameter series for 12);
    // empty for other modes.
    std::string series;
    // Bounds of Renard and interval scales (unused by list scales).
    ScaleBounds bounds;
};

// Integer settings of a slider control, in the order the builder applies them.
struct SliderSettings {
    int smallChange = 1;
    int min = 0;
    int max = 0;
    int value = 0;
    int largeChange = 1;
};

// Which item of a value slider's three menu arrays is checked: the list array
// (standard, commercial), the Renard array (R5..R80), the interval array.
struct ScaleMenuChecks {
    std::array<bool, 2> list{};
    std::array<bool, 5> renard{};
    std::array<bool, 5> interval{};
};
ScaleMenuChecks ChecksForMode(int mode);

struct SliderScale {
    int mode = kCommercialListMode;   // the corrected mode, to be written back
    ScaleKind kind = ScaleKind::List;
    double factor = 1.0;              // positions per unit: 1 / step, or 1 for lists
    double step = 0.0;                // interval step, 0 for lists
    ScaleBounds bounds;               // for Renard and interval scales
    std::vector<double> values;       // the allowed values, ascending; empty for intervals
    int index = 1;                    // 1-based entry of the current value (lists)
    int orientation = kHorizontal;
    SliderSettings settings;
    ScaleMenuChecks checks;

    // False for a list or Renard scale without any entry: such a slider is
    // disabled and its value is never written.
    bool HasPositions() const { return kind == ScaleKind::Interval || !values.empty(); }
};

// The numbers of a "|"-separated series text, read with "." as separator. A
// text of two characters or fewer is the empty series.
std::vector<double> SeriesValues(std::string_view series);

// Builds a length or diameter scale (steps 3 to 12 of the builder): the mode
// corrected, the factor, the list with the index of its largest entry not above
// the current value (the value rounded to 10 significant digits), the positions
// for the slider's orientation and the menu checks. List scales take the whole
// series; Renard entries b x 10^k (k = -1..4), rounded to 4 decimals as the
// value list holds them, are kept between the bounds inclusive.
SliderScale BuildSliderScale(const ScaleInput& input);

// The value a position stands for: an interval scale gives |position| / factor
// (rounded to 10 significant digits), a list scale the entry |position|; none
// when a list has no such entry.
std::optional<double> ScaleValueAt(const SliderScale& scale, int position);

// The scale input of a length or diameter slider of the current drive: its mode
// and nominal value from the record, the series of its list mode and, for
// Renard and interval modes, the bounds. Only what the mode needs is looked up.
ScaleInput ScaleInputFor(const DriveRecord& record, SliderId slider, int orientation);

// ---------------------------------------------------------------------------
// The profile and angle scales.

// Profile slider: Min and Max the two digits of ProfileRange, SmallChange and
// LargeChange 1, Value the profile index kept inside Min..Max. A range that is
// not two digits gives the profile index alone.
SliderSettings ProfileSliderSettings(std::string_view profileRange, int profileIndex);

struct AngleScale {
    int mode = kDefaultAngleMode;  // the corrected mode
    double step = 1.0;
    double factor = 1.0;           // positions per degree
    SliderSettings settings;       // Min 1, Max round(360 f + 1), Value round(incl f + 1)
    std::array<bool, 5> intervalChecks{};
};
AngleScale BuildAngleScale(int mode, double inclination);
// The inclination of a position: (position - 1) / factor degrees, rounded to
// 10 significant digits.
double AngleAtPosition(const AngleScale& scale, int position);
// The position of 180 degrees in an angle scale: round(factor x 180 + 1).
int StandardAnglePosition(double factor);

// ---------------------------------------------------------------------------
// Keys.

// The position a slider moves to for a key (a Windows virtual-key code) after
// the orientation's remapping: Left/Up a line towards Min, Right/Down a line
// towards Max, Page Up/Page Down a page, Home Min, End Max; any other key
// leaves the position. The result stays inside Min..Max.
int PositionAfterKey(int keyCode, int orientation, const SliderSettings& slider);

}  // namespace torqa::selector
