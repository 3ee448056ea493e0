#pragma once
// The options window's values without the window: what each control holds,
// how the settings are put into those values when the window opens and taken
// back on OK, the defaults each page restores, and the small rules the window
// follows (start tab, tab order, the padlock's common digit, the help text,
// the font and colour tags of the buttons).

#include "core/Settings.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace torqa::options {

inline constexpr int kTabCount = 4;
inline constexpr int kQuantityCount = 10;
inline constexpr int kReportRows = 7;
inline constexpr int kFontClasses = 3;
inline constexpr int kCadClasses = 8;
inline constexpr int kCadColourRows = 3;  // line, fill, text
inline constexpr int kCadTermCount = 39;
inline constexpr int kIconSizeEntries = 3;  // small, medium, large
inline constexpr int kPaperSizes = 10;
// Entries of the eight text-item lists of the drawing tab, in the order of the drawing flags.
inline constexpr std::array<int, kCadClasses> kCadTermListSizes{6, 9, 6, 6, 5, 5, 1, 1};

// A font as the dialog edits it.
struct FontValue {
    QString name;
    bool bold = false;
    bool italic = false;
    double size = 0;  // points
    bool operator==(const FontValue&) const = default;
};

// General tab: check boxes 1 set / 0 clear as booleans, list entries from 0.
struct GeneralValues {
    bool dicas = true;         // CheckDicas: DicaDoDia
    bool ajusteJanela = true;  // CheckAjusteJanela: MainWindowAutoFit
    int historico = 5;         // UpDownHistórico: FileCount, 0..9
    std::array<bool, 4> barra{true, true, true, true};     // CheckBarra: BandVisible
    std::array<bool, 4> titulo{false, true, false, true};  // CheckTítulo: BandCaptions
    std::array<int, 4> icone{1, 1, 1, 1};                  // ComboÍcone: BandIconSizes - 1
    bool barraStatus = true;  // CheckBarraStatus: BarraStatusPai
    int statusIcone = 1;      // ComboStatusÍcone: BarraStatusÍcones - 1
    bool guias = true;        // CheckGuias: GuiasComÍcones
    int guiasIcone = 1;       // ComboGuiasÍcone: GuiasÍcones - 1
    bool campos = true;       // CheckCampos: CamposComÍcones
    bool operator==(const GeneralValues&) const = default;
};

// Units tab, row q at index q - 1.
struct UnitsValues {
    std::array<int, kQuantityCount> unit{};    // ComboUnidade: entry = unit digit - 1
    std::array<int, kQuantityCount> digits{};  // SliderAlgarismos: 1..9
    bool operator==(const UnitsValues&) const = default;
};

// Reports tab.
struct ReportsValues {
    std::array<QString, kReportRows> colourTags;  // button 1 of ToolbarRelatórios(i)
    std::array<QString, kFontClasses> fontTags;   // button 2 of ToolbarRelatórios(c + 1)
    std::array<int, kReportRows> components{};    // CheckRelatórios(i): 0 or 1
    QString logoPath;                             // TextLogotipo
    bool logo = false;                            // CheckLogotipo
    int paperSize = 0;                            // ComboRelTamanho entry
    int orientation = 0;                          // ComboRelOrientação entry
    bool operator==(const ReportsValues&) const = default;
};

// Drawing tab.
struct DrawingValues {
    bool avisos = true;  // CheckCadAvisos
    int avisosSize = 1;  // ComboCadAvisos entry
    bool status = true;  // CheckCadStatus
    int statusSize = 1;  // ComboCadStatus entry
    bool light = true;   // button "Luz" down
    FontValue font;      // the font of LabelCad
    // Tag of button (class) j of ToolbarCadCor(row): colourTags[row - 1][j - 1].
    std::array<std::array<QString, kCadClasses>, kCadColourRows> colourTags;
    std::array<bool, kCadTermCount> terms{};  // entries of ListCadTermo(1..8), in flag order
    bool operator==(const DrawingValues&) const = default;
};

struct OptionValues {
    GeneralValues general;
    UnitsValues units;
    ReportsValues reports;
    DrawingValues drawing;
    bool operator==(const OptionValues&) const = default;
};

// ---- loading and storing ---------------------------------------------------------
// Values outside what a control can hold keep that control's default.

GeneralValues LoadGeneral(const core::Settings& s);
UnitsValues LoadUnits(const core::Settings& s);
ReportsValues LoadReports(const core::Settings& s);
// A report font that cannot be applied (no name, no size: the settings before
// the first styling) takes its class's default report font, size to whole points.
void DefaultUnusableReportFonts(ReportsValues& v, const std::array<FontValue, kFontClasses>& defaultFonts);
// The drawing settings as they are; the window applies them to its preview first,
// which replaces settings the drawing cannot apply.
DrawingValues LoadDrawing(const core::Settings& s);
OptionValues LoadOptionValues(const core::Settings& s);

void StoreGeneral(const GeneralValues& v, core::Settings& s);
// Characters q of UnidadesMedida and AlgarismosSig replaced in place; the others stay.
void StoreUnits(const UnitsValues& v, core::Settings& s);
void StoreReports(const ReportsValues& v, core::Settings& s);
// The colour texts are rebuilt from their defaults and then overwritten from the tags.
void StoreDrawing(const DrawingValues& v, core::Settings& s);
void StoreOptionValues(const OptionValues& v, core::Settings& s);

// ---- "Padrão" of each page -------------------------------------------------------

GeneralValues DefaultGeneral();
UnitsValues DefaultUnits();
// The reports page's defaults; the logo path stays as it is in `current`.
ReportsValues DefaultReports(const ReportsValues& current, const std::array<FontValue, kFontClasses>& defaultFonts);
DrawingValues DefaultDrawing(const FontValue& defaultFont);

// ---- units -------------------------------------------------------------------------

// Number of units of quantity q (1..10): digit q of "2236292474".
int UnitCount(int quantity);
// The labels of units 1..n of quantity q, asked of UnitLabel by setting digit q of
// the process-wide UnidadesMedida to each unit in turn; the setting ends unchanged.
QStringList UnitListLabels(int quantity);
// The one number of digits of the closed padlock: the mean of the rows, halves to even.
int CommonDigits(const std::array<int, kQuantityCount>& digits);

// ---- tags ----------------------------------------------------------------------------

// "1"/"0" bold, "1"/"0" italic, the size to whole points (halves to even) in five digits, the name.
QString FontTag(const FontValue& font);
// Bold and italic from characters 1 and 2 ("0" false, any other digit true),
// size from characters 3 to 7, the name from character 8 on.
FontValue ReadFontTag(const QString& tag);
// The colour of a tag: its text as a number to the nearest whole number; 0 when not a colour.
std::int32_t ColourTagValue(const QString& tag);
// Group `index` (1-based) of a colour text; the same group of `defaults` when
// it is missing, not a number or out of range.
QString ColourGroup(const QString& colours, int index, const QString& defaults);
// Size 1..3 of the icon-size entry 0..2, and the pixel size of the icon list.
inline int IconPixels(int sizeEntry) { return sizeEntry == 0 ? 16 : sizeEntry == 2 ? 32 : 24; }

// ---- the window's rules ------------------------------------------------------------------

// The start tab, repairing the remembered value in place: with the selector
// open OptionsSelectorTab (4 when outside 1..4), else OptionsTab (1 when outside).
int StartTab(bool selectorOpen, int& optionsTab, int& optionsSelectorTab);
// Ctrl+Tab and Ctrl+Shift+Tab: the next or previous tab, wrapping around.
int NextTab(int tab, bool backwards);
// The help text from the "hlp" texts (carriage returns between lines, "•  " bullets).
QString OptionsHelpText(const std::function<QString(int)>& hlp);
// The ten paper sizes of the drawing pages as the list shows them.
QStringList PaperSizeEntries();

// ---- the drawing preview's schematic drive ---------------------------------------------------------

// Sizes and centres (pixels) of the schematic drive in a W x H preview, each a
// whole number, halves to even. `iconSize` is the status icon drawn above it
// (0 when none), which moves the drive down by half its size.
struct CadPreviewGeometry {
    int R1 = 0, R2 = 0, R3 = 0;  // driver, driven, idler pulley radii
    int s1 = 0, s2 = 0, s3 = 0;  // shaft radii
    int k1 = 0, k2 = 0;          // key half sizes
    int t = 0;                   // belt thickness
    int x1 = 0, x2 = 0, y = 0;   // driver and driven centres
    int x3 = 0, y3 = 0;          // idler centre
    bool operator==(const CadPreviewGeometry&) const = default;
};
CadPreviewGeometry ComputeCadPreviewGeometry(int W, int H, int iconSize);
// Height of the preview's status bar for icons of `iconSize` pixels.
inline int CadStatusBarHeight(int iconSize) { return iconSize + 4; }

// ---- the own logo ------------------------------------------------------------------------------

// The open-file filter of the own logo from the "flt" texts: description and
// patterns in pairs, joined with "|" and ending with "|".
QString LogoFilter(const std::function<QString(int)>& flt);
// Why a logo picture could not be read.
enum class LogoReadError {
    None,
    Unreadable,   // the file is gone or cannot be opened
    NotAPicture,  // no picture of a kind the program reads
    Damaged,      // a picture whose data cannot be decoded
    Metafile,     // a Windows metafile (WMF, EMF), which the program cannot show
};
// The "msg" key of the description of each reason (none for None).
int LogoReadErrorKey(LogoReadError error);
// The error number and the message text of a logo picture that cannot be loaded:
// what failed, the file, then the error number and its description.
inline constexpr int kInvalidPictureError = 481;
inline constexpr int kLogoCannotBeReadKey = 76001;  // "msg": the logo picture could not be read
QString LogoLoadFailureText(const QString& cannotLoad, const QString& path, const QString& errorWord, int number,
                            const QString& description);
// The help text of the own logo: the warning first when its picture failed, then
// the help and the logo size in pixels that fills the area.
QString LogoHelpText(bool failed, const QString& warning, const QString& help, const QString& widthWord,
                     const QString& heightWord, int widthPixels, int heightPixels);
// The logo area of the report miniature in whole pixels (halves to even).
int LogoAreaPixels(double twips, double twipsPerPixel);
// Reads a logo picture through an allocation-limited reader; WMF and EMF pictures
// cannot be read. On failure `error` tells why and `picture` is left as it was.
bool ReadLogoPicture(const QString& path, QImage& picture, LogoReadError& error);

}  // namespace torqa::options
