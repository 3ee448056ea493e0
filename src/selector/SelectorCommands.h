#pragma once
// What the selector's style and focus commands compute without widgets: which
// colour class a command on the drawing edits, the colour texts with one
// field replaced, the drawing font from a font-dialog answer, the slider a
// "select component" moves the focus to, and the ten selection values kept
// around the options window.

#include "drawing/CadStyle.h"
#include "selector/SliderScales.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace torqa {
struct DriveRecord;
}

namespace torqa::platform {
struct FontFacts;
}

namespace torqa::selector {

// The colour class a colour command edits for the part under the mouse: the
// general class (whose fill is the background) over nothing, the belts for the
// belt cross-section, the part's own class for 1 to 8; none over a status icon.
std::optional<int> ColourClassOfHit(int hitCode);

// The three colour texts of the drawing settings, by colour-menu entry.
enum class ColourText { Lines = 1, Fills = 2, Texts = 3 };
// The settings text an entry edits, and that text's factory value.
QString& ColourSettingsText(ColourText which);
const QString& DefaultColourText(ColourText which);

// Field `colourClass` of a colour text as the drawing reads it (the factory
// colour when the field is not a colour).
drawing::Colour ColourOfClass(const QString& text, const QString& defaults, int colourClass);
// The text with field `colourClass` (8 digits, leading zeros) replaced by
// `colour`. A text too short for that field is first completed with the
// colours the drawing was using for the missing fields, so no class changes
// colour but the one chosen.
QString WithColourField(const QString& text, const QString& defaults, int colourClass, drawing::Colour colour);

// The drawing font as the font dialog is asked for it, and the settings' font
// from its answer: the size rounded to a whole number, halves to even, and
// kept within the sizes the drawing accepts.
platform::FontFacts DrawingFontRequest();
struct DrawingFontChoice {
    QString name;
    bool bold = false;
    bool italic = false;
    std::int16_t size = 8;
    friend bool operator==(const DrawingFontChoice&, const DrawingFontChoice&) = default;
};
DrawingFontChoice DrawingFontFromAnswer(const platform::FontFacts& answer);

// Where "select component" moves the focus for the part under the mouse.
enum class FocusTarget { Drawing, Slider, Beep };
struct ComponentFocus {
    FocusTarget target = FocusTarget::Drawing;
    SliderId slider = SliderId::Profile;  // when target is Slider
    friend bool operator==(const ComponentFocus&, const ComponentFocus&) = default;
};
// The driven pulley's slider is disabled with a preset speed ratio: a beep then.
ComponentFocus SelectComponentFocus(int hitCode, bool drivenSliderEnabled);

// The ten values of the selection the options window must not disturb: the
// page refresh behind its OK recomputes the stored item into the same record.
struct KeptSelection {
    std::int16_t ProfileIndex = 0;
    double BeltLength = 0;
    double DriverPulleyDiameter = 0;
    double DrivenPulleyDiameter = 0;
    double Inclination = 0;
    std::int16_t ProfileScaleMode = 0;
    std::int16_t LengthScaleMode = 0;
    std::int16_t DriverDiameterScaleMode = 0;
    std::int16_t DrivenDiameterScaleMode = 0;
    std::int16_t InclinationScaleMode = 0;
    friend bool operator==(const KeptSelection&, const KeptSelection&) = default;
};
KeptSelection KeepSelection(const DriveRecord& record);
void RestoreSelection(DriveRecord& record, const KeptSelection& kept);

}  // namespace torqa::selector
