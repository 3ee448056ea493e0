/*
 * Computes the selector's colour, font, focus and kept-selection results as plain values, without
 * widgets. A colour text is a string of eight-digit decimal fields, one per colour class.
 * ColourOfClass reads a field and falls back to the factory text, while WithColourField rewrites
 * one field and first completes a text that is too short. The two font functions convert between
 * the application settings and a font-dialog answer. KeepSelection and RestoreSelection copy the
 * same ten DriveRecord fields out and back in.
 */
#include "selector/SelectorCommands.h"

#include "core/Settings.h"
#include "engineering/DriveRecord.h"
#include "numeric/Numeric.h"
#include "platform/ScreenFacts.h"

#include <algorithm>
#include <cmath>

namespace torqa::selector {

namespace {

// Class c occupies characters 8*(c-1) through 8*c-1 of a colour text, so class 3 starts at
// character 16.
constexpr int kFieldLength = 8;
constexpr int kSmallestFontSize = 1;
constexpr int kLargestFontSize = 2048;  // the largest size the drawing style applies
// Colours are clamped to 0..kWhite before writing, and kWhite has eight digits, so a written field
// never grows past kFieldLength.
constexpr drawing::Colour kWhite = 16777215;
// Every hit code at or above this value belongs to a status icon.
constexpr int kStatusIconHits = 300;    // hit codes 300, 400, 500, 600

QString EightDigits(drawing::Colour colour) {
    // Zero-pads the decimal value to eight digits, so colour 255 becomes "00000255".
    return QStringLiteral("%1").arg(colour, kFieldLength, 10, QLatin1Char('0'));
}

}  // namespace

// Tests run in order: status icons give no class, codes of 0 or below give the general class, and
// 22 gives the belts. Codes above kClassIdlerShaft give the general class, and the remaining codes
// are their own class.
std::optional<int> ColourClassOfHit(int hitCode) {
    if (hitCode >= kStatusIconHits) return std::nullopt;
    if (hitCode <= 0) return drawing::kClassGeneral;
    if (hitCode == 22) return drawing::kClassBelts;
    if (hitCode > drawing::kClassIdlerShaft) return drawing::kClassGeneral;
    return hitCode;
}

// Returns a reference into the application settings, so assigning through it changes the stored
// text directly. Texts, and any value other than Lines or Fills, reach the texts entry.
QString& ColourSettingsText(ColourText which) {
    core::Settings& s = core::AppSettings();
    switch (which) {
    case ColourText::Lines: return s.CadLinhas;
    case ColourText::Fills: return s.CadCorpos;
    case ColourText::Texts: break;
    }
    return s.CadTextos;
}

const QString& DefaultColourText(ColourText which) {
    switch (which) {
    case ColourText::Lines: return core::kDefaultCadLinhas;
    case ColourText::Fills: return core::kDefaultCadCorpos;
    case ColourText::Texts: break;
    }
    return core::kDefaultCadTextos;
}

drawing::Colour ColourOfClass(const QString& text, const QString& defaults, int colourClass) {
    // Reads the field from the text first. If that field is not a colour, it reads the same field
    // of the defaults, and if neither holds a colour the result is 0.
    return drawing::ColourField(text, colourClass).value_or(drawing::ColourField(defaults, colourClass).value_or(0));
}

QString WithColourField(const QString& text, const QString& defaults, int colourClass, drawing::Colour colour) {
    QString result = text;
    // whole counts the complete fields. For example, a 20-character text has two complete fields.
    // For class 5 it is cut to 16 characters, and fields 3 to 5 are appended from ColourOfClass on
    // the original text before field 5 is overwritten below.
    const int whole = static_cast<int>(result.size()) / kFieldLength;
    if (whole < colourClass) {
        // Complete the text up to the field: the missing fields (and a last
        // field present only in part) take the colour the drawing read there.
        result.truncate(whole * kFieldLength);
        for (int i = whole + 1; i <= colourClass; ++i) result += EightDigits(ColourOfClass(text, defaults, i));
    }
    // When the text already holds the field, this overwrites those eight characters in place and
    // leaves the rest of the text as it was.
    result.replace((colourClass - 1) * kFieldLength, kFieldLength, EightDigits(std::clamp(colour, 0, kWhite)));
    return result;
}

platform::FontFacts DrawingFontRequest() {
    const core::Settings& s = core::AppSettings();
    platform::FontFacts facts;
    facts.family = s.CadFonteNome;
    facts.pointSize = s.CadFonteTamanho;
    // Bold is requested as weight 700 and normal as 400. DrawingFontFromAnswer reads any weight of
    // 600 or more back as bold.
    facts.weight = s.CadFonteNegrito ? 700 : 400;
    facts.italic = s.CadFonteItalico;
    facts.scalableOnly = true;  // the drawing is scaled to any surface
    return facts;
}

DrawingFontChoice DrawingFontFromAnswer(const platform::FontFacts& answer) {
    DrawingFontChoice choice;
    choice.name = answer.family;
    choice.bold = answer.weight >= 600;
    choice.italic = answer.italic;
    // A size the drawing cannot use would make the style fall back to its
    // defaults, colours included; the nearest usable size is kept instead.
    const double size = std::isfinite(answer.pointSize) ? RoundHalfEven(answer.pointSize) : kSmallestFontSize;
    choice.size = static_cast<std::int16_t>(std::clamp(size, double(kSmallestFontSize), double(kLargestFontSize)));
    return choice;
}

// Any hit code not listed, such as 0, shafts, idler parts or status icons, keeps the default
// result: focus on the drawing.
ComponentFocus SelectComponentFocus(int hitCode, bool drivenSliderEnabled) {
    switch (hitCode) {
    case 1: return {FocusTarget::Slider, SliderId::Angle};
    case 2: return {FocusTarget::Slider, SliderId::Length};
    case 3: return {FocusTarget::Slider, SliderId::DriverDiameter};
    case 4:
        // The Beep result still names the driven slider as the part that was hit.
        if (!drivenSliderEnabled) return {FocusTarget::Beep, SliderId::DrivenDiameter};
        return {FocusTarget::Slider, SliderId::DrivenDiameter};
    case 22: return {FocusTarget::Slider, SliderId::Profile};
    default: return {};
    }
}

KeptSelection KeepSelection(const DriveRecord& r) {
    // The brace list follows KeptSelection's member order. RestoreSelection writes the same ten
    // fields back, so keeping and then restoring leaves them unchanged.
    return {r.ProfileIndex,      r.BeltLength,       r.DriverPulleyDiameter,    r.DrivenPulleyDiameter,
            r.Inclination,       r.ProfileScaleMode, r.LengthScaleMode,         r.DriverDiameterScaleMode,
            r.DrivenDiameterScaleMode, r.InclinationScaleMode};
}

void RestoreSelection(DriveRecord& r, const KeptSelection& k) {
    r.ProfileIndex = k.ProfileIndex;
    r.BeltLength = k.BeltLength;
    r.DriverPulleyDiameter = k.DriverPulleyDiameter;
    r.DrivenPulleyDiameter = k.DrivenPulleyDiameter;
    r.Inclination = k.Inclination;
    r.ProfileScaleMode = k.ProfileScaleMode;
    r.LengthScaleMode = k.LengthScaleMode;
    r.DriverDiameterScaleMode = k.DriverDiameterScaleMode;
    r.DrivenDiameterScaleMode = k.DrivenDiameterScaleMode;
    r.InclinationScaleMode = k.InclinationScaleMode;
}

}  // namespace torqa::selector
