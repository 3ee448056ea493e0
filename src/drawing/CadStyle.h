#pragma once
// The drawing style: the user's drawing settings (section Cad of the settings
// store) turned into the working values every drawing reads — the font of the
// surface and of its measuring label, the line, fill and text colour of each
// colour class, the item flags and the status icon sizes. A setting that
// cannot be applied puts every drawing setting back to its default.

#include "drawing/Surface.h"

#include <QImage>
#include <QString>

#include <array>
#include <optional>

namespace torqa::drawing {

// Colour classes: the index of every drawn element in the colour tables.
enum ColourClass : int {
    kClassGeneral = 1,
    kClassBelts = 2,
    kClassDriverPulley = 3,
    kClassDrivenPulley = 4,
    kClassDriverShaft = 5,
    kClassDrivenShaft = 6,
    kClassIdlerPulley = 7,
    kClassIdlerShaft = 8,
};

// The working values, rebuilt by every ApplyCadStyle. The colour tables are
// indexed 1..8 by colour class (entry 0 is unused).
struct CadStyle {
    std::array<Colour, 9> LineColours{};
    std::array<Colour, 9> FillColours{};  // FillColours[1] is the background
    std::array<Colour, 9> TextColours{};  // TextColours[1] is the default text colour
    bool DrawStatusIcons = false;
    int DrawingStatusIcons = 2;           // icon size digit: 1 small, 2 medium, 3 large
    float StatusIconWidth = 0;            // pixels; 0 when no icons are drawn
    float StatusIconHeight = 0;
    int StatusBarIcons = 2;               // icon size digit of the selector's status bars
    float StatusBarHeight = 0;            // twips: (icon height + 4) x TwipsPerPixelY
};

CadStyle& CurrentCadStyle();

// Set while a drawing runs; a drawing asked for meanwhile returns at once.
bool& DrawingBusyFlag();

// The default drawing font: the font of the main window's hidden drawing-font
// label. Until the program sets it, the application's font at 8 points.
CadFont DefaultCadFont();
void SetDefaultCadFont(const CadFont& font);
// A drawing font from a label's font: the point size rounded to a whole number, halves to even.
CadFont CadFontFromLabel(const QString& family, bool bold, bool italic, double pointSize);

// Pictures of the status icons by size digit (1, 2, 3: 16, 24, 32 pixels) and
// icon key ("OK", "ErroAst", ...). The drawing links no window library, so the
// program installs a source over its icon lists; without one the icons are
// empty pictures of the right size.
class StatusIconSource {
public:
    virtual ~StatusIconSource() = default;
    virtual QImage Picture(int sizeDigit, const QString& key) const = 0;
};
void SetStatusIconSource(const StatusIconSource* source);
QImage StatusIconPicture(int sizeDigit, const QString& key);
// Width and height of the icons of a size digit (16, 24 or 32 pixels).
int StatusIconSize(int sizeDigit);

// Applies the drawing settings to the surface and its measuring label and
// rebuilds the working values; a setting that cannot be applied restores all
// drawing settings to their defaults, which are then applied. Also normalises
// CadTermos and clears DrawingBusyFlag.
void ApplyCadStyle(Surface& surface, TextMeasurer& measureLabel);

// Colour field i (1-based) of a colour text (CadLinhas, CadCorpos, CadTextos):
// the digits there, a last field that is only partly present read as far as it
// goes; none when the field is missing, holds anything but digits or is not a
// colour.
std::optional<Colour> ColourField(const QString& text, int index);

// Flag n (1..39) of CadTermos: the drawing shows data item n.
bool CadTermo(int n);

// The fingerprint of the drawing settings a drawing was made with: CadTermos,
// CadTextos, CadCorpos, CadLinhas, CadLuz, the font name, bold, italic and size,
// in this order. Two fingerprints are equal exactly when these settings are.
QString DrawingSettingsFingerprint();
inline QString CadStyleFingerprint() { return DrawingSettingsFingerprint(); }

}  // namespace torqa::drawing
