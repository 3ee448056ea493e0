#pragma once
// The main window's rules that need no window: placement limits, the band
// layout and its repair, the toolbar and menu tables, the version text and the
// splash gradient. Everything here is a plain function over plain values so it
// can be checked without a screen.

#include <QString>
#include <QStringList>
#include <QColor>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace torqa::shell {

// ---- Version -------------------------------------------------------------

inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 2;
inline constexpr const char* kApplicationTitle = "Kelvo Torqa 3.0";
inline constexpr const char* kProductName = "Kelvo Torqa";
inline constexpr const char* kEditionName = "Professional Edition";
// The edition's name in the user's language: this key of section "lbl". The
// splash shows kEditionName, since it appears before the language file is chosen.
inline constexpr int kEditionNameKey = 76001;
inline constexpr const char* kLegalNotice = "\u00A9 2026 Kelvo. All rights reserved.";

// "3.00.0002": major, ".", minor as two digits and, only for a revision other
// than 0, "." and the revision as four digits. Shared by the splash and the About box.
QString VersionNumberText(int major, int minor, int revision);
// The application title, a line break and "Version " followed by the version number.
QString SoftwareVersionText(int major = kVersionMajor, int minor = kVersionMinor,
                            int revision = kVersionRevision);

// ---- Splash ----------------------------------------------------------------

// Colour of line i (0..n) of the splash gradient: white at i = 0 fading to
// RGB(178, 222, 255) at i = n; each channel rounded to the nearest whole number.
QColor SplashGradientColour(int i, int n);
inline const QColor kSplashBorderColour{0, 87, 153};

// ---- Placement -------------------------------------------------------------

// A rectangle in twips.
struct TwipsRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// Holds a stored normal placement inside the work area: size first (a size
// above the work area is cut, the minimum 320 x 240 pixels wins over the work
// area), then the edges (top and left win over bottom and right).
TwipsRect ClampPlacement(TwipsRect placement, const TwipsRect& workArea, float twipsPerPixelX,
                         float twipsPerPixelY);

// Keeps a window of the given size inside the work area (the edge rule alone).
TwipsRect KeepInsideWorkArea(TwipsRect placement, const TwipsRect& workArea);

// The size the main window is fitted to around its page, in pixels: what the
// window has besides its client area (menus, bands, status bar) plus the page,
// at most the largest size the work area leaves it. The client area scrolls a
// page that is cut: when the height is cut, the window is made wider by the
// vertical scroll bar (`scrollBars` width), so the page's whole width stays in
// view, and likewise taller by the horizontal one (`scrollBars` height) when
// the width is cut, each as far as the work area allows.
QSize FittedWindowSize(QSize allowance, QSize page, QSize largest, QSize scrollBars);

// Twips per pixel of a logical resolution: 1440 / dpi (15 at 96 dpi).
float TwipsPerPixel(double logicalDpi);

// True when the smaller logo (225 x 81) suits the screen: its twips per pixel
// lie nearer 15 (96 dpi) than 12 (120 dpi). An equal distance takes the larger one.
bool UseSmallLogo(float twipsPerPixelX);

// ---- Toolbars and bands ---------------------------------------------------------

inline constexpr int kToolbarCount = 4;
enum ToolbarNumber : int { kToolbarPadrao = 1, kToolbarRelatorios = 2, kToolbarCriacao = 3, kToolbarNavegacao = 4 };

// The band values of the settings (section "Pai"). Arrays are 0-based here:
// element i belongs to toolbar i + 1 (positions, visible, captions, icon sizes)
// or to band position i + 1 (new rows, widths).
struct BandSettings {
    std::array<std::int16_t, 4> positions{1, 2, 3, 4};
    std::array<bool, 4> newRows{false, false, true, false};
    std::array<std::int32_t, 4> widthsTwips{440 * 15, 99999 * 15, 440 * 15, 99999 * 15};
    std::array<bool, 4> visible{true, true, true, true};
    std::array<bool, 4> captions{false, true, false, true};
    std::array<std::int16_t, 4> iconSizes{2, 2, 2, 2};
    friend bool operator==(const BandSettings&, const BandSettings&) = default;
};

// Default widths in pixels by band position.
inline constexpr std::array<std::int32_t, 4> kDefaultBandWidthsPixels{440, 99999, 440, 99999};

// Which toolbar each band holds after applying the stored positions: element b
// (band b + 1) is the toolbar number, or 0 when no toolbar was given to it.
std::array<int, 4> BandChildren(const std::array<std::int16_t, 4>& positions);

// Applies the stored positions; when a band is left without a toolbar (the
// positions repeat a number or lie outside 1..4) every toolbar goes back to its
// own band (1, 2, 3, 4). Returns true when that repair was needed.
bool RepairBandPositions(std::array<std::int16_t, 4>& positions);

// The values Reset all gives: positions 1234, rows "0010", widths 440, 99999,
// 440, 99999 pixels, all shown, captions "0101", icons "2222".
BandSettings ResetBandSettings(float twipsPerPixelX);

// The help-context number a toolbar carries for its band flags: 100 + 10 when
// shown + 1 when its title is shown (111, 110, 101 or 100).
int ToolbarFlagsNumber(bool visible, bool caption);
bool FlagsNumberVisible(int flags);
bool FlagsNumberCaption(int flags);

// The order of the bands as found at close: `order` lists toolbar numbers by
// band position. Visible toolbars are read from the window (their observed
// order); hidden ones keep the place they had. Returns the toolbar numbers by
// band position.
std::array<int, 4> MergeBandOrder(const std::array<int, 4>& previousOrder,
                                  const std::vector<int>& visibleObservedOrder);

// ---- Toolbar buttons ------------------------------------------------------------

struct ToolbarButtonSpec {
    const char* key;  // empty: a separator
    const char* tag;  // the "mnu" key of the menu item with the same command
};

// Buttons of toolbar 1..4 in their order; positions count separators.
const std::vector<ToolbarButtonSpec>& ToolbarButtons(int toolbar);
// Object name of toolbar 1..4.
QString ToolbarObjectName(int toolbar);
// Language key ("tlb") of the title of toolbar 1..4: 5131..5134.
int ToolbarTitleKey(int toolbar);

// ---- Menu tree ----------------------------------------------------------------

struct MenuSpec {
    QString name;       // object name of the item (separators are named too)
    int mnu = 0;        // help-context number: the "mnu" key (100: captions set by the program)
    QString shortcut;   // portable key sequence text, empty for none
    std::vector<MenuSpec> children;
    bool separator = false;
};

// The five menus of the main window (File, Edit, Item, View, Help) with their
// items, "mnu" keys and shortcuts, plus the status bar's pop-up menu which is
// never shown in the menu bar.
const std::vector<MenuSpec>& MainMenuTree();
const MenuSpec& StatusPopupMenu();

// ---- Fonts ----------------------------------------------------------------------

struct FontChoice {
    QString family;
    bool bold = false;
    bool italic = false;
    int pointSize = 8;
};

// Gives a label the names of its list in turn and keeps the last one that is
// available: the result is that name, or `current` when none is.
QString LastAvailableFont(const QStringList& names, const QString& current,
                          const std::function<bool(const QString&)>& available);

struct DefaultFonts {
    QString defaultFontName;    // the design font of the windows
    QString preferredFontName;  // "Tahoma" when available, else the design font
    std::array<FontChoice, 3> report;  // title, topic titles, texts
    FontChoice drawing;
};

// Fills the default fonts from a design font and an availability test.
DefaultFonts DetectDefaultFonts(const QString& designFont,
                                const std::function<bool(const QString&)>& available);

// ---- Status panel --------------------------------------------------------------

// The project status code of the status panel: 111 or 123 (cover or other
// page), 121 or 124 once the project has a path or changes, and 122 on the
// cover page when it has items. Empty when an item page with items shows the
// drive's own code.
QString ProjectStatusCodeFor(bool coverPage, int itemCount, bool hasPath, bool modified);

// ---- Help ------------------------------------------------------------------------

// The help text of Help > Help topics, assembled from the "hlp" texts: line
// breaks are single carriage returns, bulleted lines begin with "•  ".
QString HelpTopicsText(const std::function<QString(int)>& hlp);

// ---- Band widths ------------------------------------------------------------------

// The minimum width in pixels a toolbar band is given from its stored width:
// the stored width when it is wider than the band's buttons need and the row
// allows, else 0 (no minimum: the band takes what its buttons need, as a Qt
// toolbar never shows less). The last band of a row always takes the rest of
// the row, so its stored width is not applied (0).
int BandMinimumWidth(std::int32_t storedTwips, float tppX, int contentWidth, bool lastInRow, int rowWidth);

// ---- Recent files --------------------------------------------------------------

// Moves `path` to the top of the recent-file list (nine entries, newest first),
// dropping its duplicate or the ninth entry. Two spellings of one file (through
// a symbolic link, "..", a relative path) are one entry: paths are compared in
// their canonical form, with case, as the file system does. Nothing changes
// when the path is empty or already first.
void PushRecentFile(std::array<QString, 9>& files, const QString& path);
// True when two paths name the same file: their canonical paths agree (a path
// that does not exist is taken absolute and cleaned).
bool SameFilePath(const QString& a, const QString& b);
// "&n name": the recent item's caption with the file-name part after the last
// "\" or "/"; a "&" in the name is doubled so it shows literally.
QString RecentFileCaption(int n, const QString& path);

}  // namespace torqa::shell
