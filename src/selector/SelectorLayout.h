#pragma once
// What the selector window computes without widgets: its first placement, the
// thickness of the slider strips, the places of strips, drawing and status
// bars, the text buttons' captions, the hit-testing on the drawing and the
// preparation of its two popup menus. The window only applies the results.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

namespace torqa::selector {

// A placement in twips.
struct Placement {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// The first placement of the window in a run: 85 % of the work area (at least
// 640 x 480 pixels), centred on it.
Placement FirstSelectorPlacement(const Placement& workArea, float twipsPerPixelX, float twipsPerPixelY);

// Thickness of the strips and sliders from the scroll-bar size (pixels).
struct StripMetrics {
    int stripVV = 0, stripAA = 0, stripD1 = 0, stripD2 = 0;  // strip heights (VV, AA) and widths (D1, D2)
    int sliderVV = 0, sliderCC = 0, sliderAA = 0, sliderD1 = 0, sliderD2 = 0;  // across the strip
    int offsetVV = -1, offsetCC = -1, offsetAA = -9, offsetD1 = -1, offsetD2 = -9;  // start before the strip edge
};
// `rangeStyle` tells per slider (VV, CC, AA, D1, D2) whether it shows a selected range.
StripMetrics SizeSliderStrips(int scrollBarX, int scrollBarY, const std::array<bool, 5>& rangeStyle = {});

// The arrow pictures beside the sliders, in pixels: on the horizontal strips
// (profile, length, inclination) 10 wide and 14 high, on the vertical strips
// (driver and driven diameter) 14 wide and 10 high. An image button is as wide
// as its arrow on a horizontal strip and as high as its arrow on a vertical one.
inline constexpr QSize kHorizontalStripArrow{10, 14};
inline constexpr QSize kVerticalStripArrow{14, 10};

// Places of the window's parts for an inner size (pixels).
struct SelectorLayoutInput {
    int innerWidth = 0, innerHeight = 0;
    int toolbarHeight = 0;
    int statusBarHeight = 0;  // each bar
    bool statusBarsVisible = true;
    StripMetrics strips;
    QSize arrowVV = kHorizontalStripArrow, arrowCC = kHorizontalStripArrow, arrowAA = kHorizontalStripArrow;
    QSize arrowD1 = kVerticalStripArrow, arrowD2 = kVerticalStripArrow;
};
struct SelectorLayoutResult {
    QRect statusD, statusC, stripVV, stripAA, stripD1, stripD2, drawing;
    // Inside their strips:
    QRect sliderVV, sliderCC, sliderAA, sliderD1, sliderD2;
    QRect imageVV, imageCC, imageAA, imageD1, imageD2;
    // The arrows on their image buttons: at the button's left edge and centred
    // across a horizontal strip, at its top edge and centred across a vertical one.
    QRect arrowVV, arrowCC, arrowAA, arrowD1, arrowD2;
    std::array<int, 4> etchedDark{};  // y of the dark etched lines (the light one lies a pixel lower); -1 none
};
// A part whose size would come out negative keeps an empty rectangle; the rest
// is laid out.
SelectorLayoutResult ArrangeSelectorLayout(const SelectorLayoutInput& in);

// The captions of the two text buttons, made the same length with spaces at
// both ends of the shorter one.
struct TextButtonCaptions {
    QString select, cancel;
};
TextButtonCaptions EqualLengthCaptions(const QString& selectText, const QString& cancelText);

// The caption of an interval entry: base, " = ", the step in the user's number
// format, the unit. `rmaBelt` picks the inch steps.
enum class IntervalMenu { Length, Diameter, Angle };
QString IntervalCaption(const QString& base, IntervalMenu menu, bool rmaBelt, int index);
QString SeriesCaption(const QString& base, int index);

// The 14 regions of the last drawing, in DrawDrive's argument order.
enum RegionIndex {
    kBeltProfileRegion, kFirstSpanRegion, kSecondSpanRegion, kDriverPulleyRegion, kDrivenPulleyRegion,
    kIdlerPulleyRegion, kDriverShaftRegion, kDrivenShaftRegion, kIdlerShaftRegion, kGaugeRegion,
    kDriverStatusIconRegion, kDrivenStatusIconRegion, kLengthStatusIconRegion, kProfileStatusIconRegion,
    kRegionCount
};
using HitRegions = std::array<QRegion, kRegionCount>;

// The HitCode of the part under a point of the drawing (rounded half to even);
// a later match in the test order wins; the idler counts only with an idler.
int HitCodeAt(const HitRegions& regions, int idlerPosition, double x, double y);
// The custom pointer shows over the parts a left click selects or whose status it shows.
bool HitShowsCustomPointer(int hitCode);

// The component popup menu as prepared for a right click.
struct ComponentMenuState {
    QString selectCaption;
    std::array<QString, 3> colourCaptions;
    bool selectVisible = false;
    bool selectEnabled = true;
    bool selectIsDefault = false;
};
struct ComponentMenuTexts {
    QString selectComponent;  // "mnu" 420, ampersand kept
    QString dimensionColour, lineColour, backgroundColour, fillColour, textColour;
};
ComponentMenuState PrepareComponentMenu(int hitCode, const QString& tooltip, bool drivenSliderEnabled,
                                        const ComponentMenuTexts& texts);

}  // namespace torqa::selector
