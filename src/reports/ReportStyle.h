#pragma once
// The report style and the services the item pages share: the page size of
// the drawing pages, the preparation of a page's labels when it loads, and
// the user's report style (components shown, seven colours, three text fonts,
// logo) laid over a page at every refresh.

#include "reports/ReportModel.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <functional>

namespace torqa::core {
struct Settings;
}

namespace torqa::reports {

// ---- Components and colours ----------------------------------------------------

// The seven report components; flag k and colour k belong together.
enum ReportComponent : int {
    kBackground = 1,
    kMainTitle = 2,
    kTopicTitles = 3,
    kTexts = 4,
    kGridLines = 5,
    kPictureFrames = 6,
    kLogoFrame = 7,
};

struct ReportStyleValues {
    std::array<bool, 7> shown{};         // [k - 1]: component k is on
    std::array<RgbNumber, 7> colours{};  // [k - 1]: colour of component k
    bool Shown(int k) const { return shown[k - 1]; }
    RgbNumber Colour(int k) const { return colours[k - 1]; }
};

// The defaults of the two settings, component by component.
ReportStyleValues DefaultReportStyle();

// Reads the components text (one "0" or "1" per component) and the colours
// text (eight decimal digits per colour). Each is read group by group: a flag
// other than "0" or "1", a colour group that is not eight digits or is above
// 16777215, or a group the text is too short for, takes that component's default.
ReportStyleValues ParseReportStyle(const QString& components, const QString& colours);

// ---- Text classes and anchors ---------------------------------------------------

// The text class of a label from the length of its tag: 2 characters the main
// title (1), 3 characters the topic titles (2), any other length the texts (3).
int TextClassOfTag(const QString& tag);

// The height a label of a class is designed with, twips (its design font's line).
double DesignLabelHeight(int textClass);

// A label's anchor: the nearest integer to 10 x (top + height / 2), tenths of a twip.
std::int64_t LabelAnchor(double top, double height);

// ---- Page size of the drawing pages -----------------------------------------------

struct PageSizeTwips {
    float width = 0;
    float height = 0;
};

// The usable paper width and height, mm, of paper row 1..10 (ISO A4 .. ANSI E);
// any other row reads as row 1.
std::pair<int, int> UsablePaperMillimetres(int row);

// One length on the window grid: 120 n + 45, n the nearest integer to
// (x - 45) / 120 (single precision, halves to even).
float OnPageGrid(float twips);

// The page size of a drawing page for a paper row and orientation (2 landscape).
PageSizeTwips DrawingPageSize(int row, int orientation);

// Gives the page the drawing-page size of the settings. False, and nothing
// changed, when the page already has that size; otherwise the page takes the
// size and the background shape is stretched over it.
bool SizeCadReportPage(ReportPageModel& page, const core::Settings& settings);

// ---- Labels at load ---------------------------------------------------------------

// Every label gets its anchor and shows "&" literally; every vertical line is
// lengthened at its second end by one screen pixel.
void PrepareReportLabels(ReportPageModel& page, TwipsPerPixel tpp);

// ---- The report style -------------------------------------------------------------

// Reads the user's logo picture: PNG, JPEG, BMP, SVG and the other formats the
// image reader knows, with a limit on the memory it may take. Windows
// metafiles, unreadable or absent files and an empty path give a null image.
QImage LoadLogoPicture(const QString& path);

// True when a font can be applied: a family that is not empty and installed, and a size above 0.
bool FontCanBeApplied(const QString& family, int pointSize, const std::function<bool(const QString&)>& installed);

// What the style needs besides the page and the settings.
struct StyleEnvironment {
    std::array<QFont, 3> defaultFonts;  // the default report fonts of classes 1..3
    QImage productLogo;                 // the product's own logo
    int currentItemNumber = 0;
    std::function<bool(const QString&)> fontInstalled;
    std::function<QImage(const QString&)> loadLogo = LoadLogoPicture;
    TwipsPerPixel tpp;
};

// Lays the report style over an item page:
//  1. visible labels are hidden and marked, the others marked hidden;
//  2. every control is styled by its kind (logo picture; label colour, font
//     with the fallback to the default font written into the settings, and
//     re-centring on the anchor; lines by flag 5 and the value-table mark;
//     shapes by flags 1, 6 and 7);
//  3. the marked labels are shown again.
void ApplyReportStyle(ReportPageModel& page, core::Settings& settings, const StyleEnvironment& environment);

}  // namespace torqa::reports
