/*
 * Turns work-area, scroll-bar and control sizes into the selector window's placement, strip
 * thicknesses and part rectangles, and builds menu captions, hit codes and the component menu's
 * state, all without widgets. All rounding goes through Round, which rounds half to even.
 * SizeSliderStrips produces the StripMetrics that ArrangeSelectorLayout takes as input.
 * ArrangeSelectorLayout places the status bars at the bottom, the VV strip under the toolbar and
 * the AA strip above the bars. It then fills the space between them with the side strips and the
 * drawing, and finally places buttons, sliders and arrows inside each strip. HitCodeAt yields the
 * code that HitShowsCustomPointer and PrepareComponentMenu act on.
 */
#include "selector/SelectorLayout.h"

#include "core/Units.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <cmath>

namespace torqa::selector {

namespace {

// Rounds half to even, so 2.5 gives 2 and 3.5 gives 4.
int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// A rectangle whose width or height would be negative is left empty, so the
// window keeps that control as it was.
QRect Sized(int left, int top, int width, int height) {
    // Only a negative size collapses to the default QRect; a width or height of zero still gives a
    // rectangle at the requested position.
    if (width < 0 || height < 0) return {};
    return {left, top, width, height};
}

}  // namespace

// The work area is in twips, and the 640 x 480 minimum is converted to twips with the
// twips-per-pixel factors. For example, a 19200 x 11520 work area gives a wanted size of 16320 x
// 9792, which beats the minimum of 9600 x 7200 at 15 twips per pixel, and the left offset is 1440.
Placement FirstSelectorPlacement(const Placement& workArea, float twipsPerPixelX, float twipsPerPixelY) {
    const float wantWidth = 0.85f * static_cast<float>(workArea.width);
    const float wantHeight = 0.85f * static_cast<float>(workArea.height);
    const float minWidth = 640.0f * twipsPerPixelX;
    const float minHeight = 480.0f * twipsPerPixelY;
    Placement p;
    p.width = Round(minWidth < wantWidth ? wantWidth : minWidth);
    p.height = Round(minHeight < wantHeight ? wantHeight : minHeight);
    // When the minimum is larger than the work area, the difference is negative and the window
    // starts before the work area's left or top edge.
    p.left = workArea.left + Round((workArea.width - p.width) / 2.0);
    p.top = workArea.top + Round((workArea.height - p.height) / 2.0);
    return p;
}

StripMetrics SizeSliderStrips(int scrollBarX, int scrollBarY, const std::array<bool, 5>& rangeStyle) {
    // With a scroll bar 17 pixels high, by = round(22.33) = 22 and ey = round(0.4 * 5) = 2.
    const int by = Round(4.0 / 3.0 * scrollBarY - 1.0 / 3.0);
    const int ey = Round(2.0 / 5.0 * (by - scrollBarY));
    const int bx = Round(4.0 / 3.0 * scrollBarX - 1.0 / 3.0);
    const int ex = Round(2.0 / 5.0 * (bx - scrollBarX));
    // s(i) is 1 when slider i shows a selected range, which adds the extra thickness ey or ex to
    // that slider and its strip.
    const auto s = [&](int i) { return rangeStyle[static_cast<std::size_t>(i)] ? 1 : 0; };
    StripMetrics m;
    // The VV strip holds both the VV and CC sliders, so it takes the larger extra of the two. With
    // 17-pixel scroll bars and no ranges, the strip is 24, sliderVV is 25 and sliderAA is 33. The
    // sliders are thicker than their strips and start before the strip edge by the offsets in
    // StripMetrics.
    m.stripVV = std::max(s(0), s(1)) * ey + by + 2;
    m.stripAA = s(2) * ey + by + 2;
    m.stripD1 = s(3) * ex + bx + 2;
    m.stripD2 = s(4) * ex + bx + 2;
    m.sliderVV = s(0) * ey + by + 3;
    m.sliderCC = s(1) * ey + by + 3;
    m.sliderAA = s(2) * ey + by + 11;
    m.sliderD1 = s(3) * ex + bx + 3;
    m.sliderD2 = s(4) * ex + bx + 11;
    return m;
}

SelectorLayoutResult ArrangeSelectorLayout(const SelectorLayoutInput& in) {
    SelectorLayoutResult r;
    const StripMetrics& m = in.strips;
    const int sw = in.innerWidth;
    const int sh = in.innerHeight;
    // With the status bars hidden, both bars get zero height, and v = 0 also drops their spacing
    // from the AA strip's position.
    const int barHeight = in.statusBarsVisible ? in.statusBarHeight : 0;
    const int v = in.statusBarsVisible ? 1 : 0;

    // statusD lies along the bottom edge, and statusC sits directly above it with a gap of two
    // pixels.
    r.statusD = Sized(0, sh - barHeight, sw, barHeight);
    const int dTop = sh - barHeight;
    r.statusC = Sized(0, dTop - barHeight - 2, sw, barHeight);
    // The side strips keep their fixed widths, and the horizontal strips and the drawing share
    // what is left. A window narrower than both side strips makes this negative, and those
    // rectangles come out empty.
    const int stripWidth = sw - m.stripD1 - m.stripD2;
    const int vvTop = in.toolbarHeight + 2;
    r.stripVV = Sized(m.stripD1, vvTop, stripWidth, m.stripVV);
    // Example: with sh 600, stripAA 24 and visible bars 20 high, aaTop = 600 - 24 - 44 = 532. The
    // AA strip then ends at 556, statusC starts at 558 and statusD starts at 580.
    const int aaTop = sh - m.stripAA - (2 * barHeight + 4) * v;
    r.stripAA = Sized(m.stripD1, aaTop, stripWidth, m.stripAA);
    // The side strips and the drawing span the height from the bottom of the VV strip to the top
    // of the AA strip.
    const int dHeight = aaTop - vvTop - m.stripVV;
    const int dTopStrip = vvTop + m.stripVV;
    r.stripD1 = Sized(0, dTopStrip, m.stripD1, dHeight);
    r.stripD2 = Sized(sw - m.stripD2, dTopStrip, m.stripD2, dHeight);
    r.drawing = Sized(m.stripD1, dTopStrip, stripWidth, dHeight);

    // The first dark line always lies at the toolbar's height. The next two exist only with
    // visible status bars, in the example above at 556 and 578. The fourth entry stays -1.
    r.etchedDark = {in.toolbarHeight, -1, -1, -1};
    if (in.statusBarsVisible) {
        r.etchedDark[1] = aaTop + m.stripAA;
        r.etchedDark[2] = aaTop + m.stripAA + barHeight + 2;
    }

    // Image buttons and sliders inside their strips.
    const int vvButton = in.arrowVV.width();
    const int ccButton = in.arrowCC.width();
    const int aaButton = in.arrowAA.width();
    r.imageVV = Sized(0, 0, vvButton, m.stripVV);
    // After both image buttons, the rest is split one sixth to VV and the remainder to CC using
    // integer division. A room of 600 gives 100 and 500, and a room of 605 gives 100 and 505.
    const int room = stripWidth - vvButton - ccButton;
    const int vvWidth = room / 6;
    r.sliderVV = Sized(vvButton, m.offsetVV, vvWidth, m.sliderVV);
    const int ccLeft = vvButton + vvWidth;
    r.sliderCC = Sized(ccLeft, m.offsetCC, room - vvWidth, m.sliderCC);
    // max(0, ...) keeps imageCC from moving left of ccLeft when the CC share is negative.
    r.imageCC = Sized(ccLeft + std::max(0, room - vvWidth), 0, ccButton, m.stripVV);
    // The AA slider starts one button width in, and imageAA sits right after the slider's end.
    const int aaWidth = stripWidth - 2 * aaButton;
    r.sliderAA = Sized(aaButton, m.offsetAA, aaWidth, m.sliderAA);
    r.imageAA = Sized(aaButton + std::max(0, aaWidth), 0, aaButton, m.stripAA);
    r.imageD1 = Sized(0, 0, m.stripD1, in.arrowD1.height());
    r.imageD2 = Sized(0, 0, m.stripD2, in.arrowD2.height());
    // The vertical sliders start below their image button and take the rest of the strip's height.
    r.sliderD1 = Sized(m.offsetD1, in.arrowD1.height(), m.sliderD1, dHeight - in.arrowD1.height());
    r.sliderD2 = Sized(m.offsetD2, in.arrowD2.height(), m.sliderD2, dHeight - in.arrowD2.height());

    // Arrows: on their buttons, centred across the strip; none on a button left out.
    const auto acrossHorizontal = [](const QRect& button, QSize arrow) {
        // A null button gets no arrow. Otherwise the arrow is placed at the button's left edge and
        // centred across its height: a 24-pixel button with a 14-pixel arrow gives y 5.
        if (button.isNull()) return QRect();
        return QRect(QPoint(button.left(), Round((button.height() - arrow.height()) / 2.0)), arrow);
    };
    const auto acrossVertical = [](const QRect& button, QSize arrow) {
        if (button.isNull()) return QRect();
        // The vertical case mirrors the horizontal one, at the button's top edge and centred
        // across its width.
        return QRect(QPoint(Round((button.width() - arrow.width()) / 2.0), button.top()), arrow);
    };
    r.arrowVV = acrossHorizontal(r.imageVV, in.arrowVV);
    r.arrowCC = acrossHorizontal(r.imageCC, in.arrowCC);
    r.arrowAA = acrossHorizontal(r.imageAA, in.arrowAA);
    r.arrowD1 = acrossVertical(r.imageD1, in.arrowD1);
    r.arrowD2 = acrossVertical(r.imageD2, in.arrowD2);
    return r;
}

TextButtonCaptions EqualLengthCaptions(const QString& selectText, const QString& cancelText) {
    // Each caption first gets two trailing spaces, and the shorter one is then padded with half
    // the difference on both ends. "OK  " against "Cancel  " gives d = -4, so two spaces go on
    // each side of "OK  ".
    TextButtonCaptions c{selectText + QStringLiteral("  "), cancelText + QStringLiteral("  ")};
    const int d = static_cast<int>(c.select.size() - c.cancel.size());
    if (d > 0) {
        const QString pad(Round(d / 2.0), QLatin1Char(' '));
        c.cancel = pad + c.cancel + pad;
    } else if (d < 0) {
        const QString pad(Round(-d / 2.0), QLatin1Char(' '));
        c.select = pad + c.select + pad;
    }
    return c;
}

QString IntervalCaption(const QString& base, IntervalMenu menu, bool rmaBelt, int index) {
    static constexpr double kLengthInch[] = {0.1, 0.25, 1, 2.5, 5};
    static constexpr double kLengthMm[] = {1, 5, 10, 50, 100};
    static constexpr double kDiameterInch[] = {0.01, 0.025, 0.1, 0.25, 0.5};
    static constexpr double kDiameterMm[] = {0.1, 0.5, 1, 5, 10};
    static constexpr double kAngle[] = {0.01, 0.1, 1, 5, 15};
    // The index is clamped to 1..5, so 0 acts as 1 and 9 acts as 5. For example, Diameter in
    // millimetres at index 3 gives base + " = " + the formatted 1 + " mm".
    const int i = std::clamp(index, 1, 5) - 1;
    double step = 0;
    QString unit;
    switch (menu) {
    case IntervalMenu::Length:
        step = rmaBelt ? kLengthInch[i] : kLengthMm[i];
        unit = rmaBelt ? QStringLiteral(" in") : QStringLiteral(" mm");
        break;
    case IntervalMenu::Diameter:
        step = rmaBelt ? kDiameterInch[i] : kDiameterMm[i];
        unit = rmaBelt ? QStringLiteral(" in") : QStringLiteral(" mm");
        break;
    case IntervalMenu::Angle:
        step = kAngle[i];
        // The angle steps ignore rmaBelt, and the degree sign follows the number with no space.
        unit = QStringLiteral("°");
        break;
    }
    return base + QStringLiteral(" = ") + core::FormatLocaleNumber(step) + unit;
}

QString SeriesCaption(const QString& base, int index) {
    static const char* const kSeries[] = {"R&5", "R&10", "R&20", "R&40", "R&80"};
    // The index is clamped to 1..5 like the interval captions, so index 2 appends "R&10".
    return base + QLatin1Char(' ') + QLatin1String(kSeries[std::clamp(index, 1, 5) - 1]);
}

int HitCodeAt(const HitRegions& regions, int idlerPosition, double x, double y) {
    // Both coordinates are rounded half to even before testing, so x 10.5 tests column 10.
    const QPoint p(Round(x), Round(y));
    struct Test {
        RegionIndex region;
        int code;
        bool idlerOnly;
    };
    // Every entry is tested, and each match overwrites code, so the last matching entry wins. A
    // point inside both the driven pulley (4) and the driver pulley (3) gives 3, and a point also
    // inside a status icon gives that icon's code.
    static constexpr Test kOrder[] = {
        {kBeltProfileRegion, 22, false},      {kFirstSpanRegion, 2, false},
        {kSecondSpanRegion, 2, false},        {kIdlerPulleyRegion, 7, true},
        {kIdlerShaftRegion, 8, true},         {kGaugeRegion, 1, false},
        {kDrivenPulleyRegion, 4, false},      {kDriverPulleyRegion, 3, false},
        {kDrivenShaftRegion, 6, false},       {kDriverShaftRegion, 5, false},
        {kProfileStatusIconRegion, 300, false}, {kDrivenStatusIconRegion, 600, false},
        {kDriverStatusIconRegion, 500, false},  {kLengthStatusIconRegion, 400, false},
    };
    int code = 0;
    for (const Test& t : kOrder) {
        // The idler pulley and idler shaft entries are skipped when idlerPosition is 1 or less.
        if (t.idlerOnly && idlerPosition <= 1) continue;
        if (regions[t.region].contains(p)) code = t.code;
    }
    return code;
}

// Returns false for 0 and for codes 5 to 8, and true for every other code, including 22 and the
// status-icon codes.
bool HitShowsCustomPointer(int hitCode) { return !(hitCode == 0 || (hitCode >= 5 && hitCode <= 8)); }

ComponentMenuState PrepareComponentMenu(int hitCode, const QString& tooltip, bool drivenSliderEnabled,
                                        const ComponentMenuTexts& texts) {
    ComponentMenuState s;
    // The select caption keeps the ampersand from the menu text, while the colour captions below
    // use a copy with it removed.
    s.selectCaption = texts.selectComponent + QStringLiteral(" - ") + tooltip;
    QString plain = texts.selectComponent;
    plain.remove(QLatin1Char('&'));
    const QString lead = plain + QStringLiteral(" - ");
    // Codes 0 and 1 use the dimension and background captions, and every other code uses the line
    // and fill captions.
    const bool general = hitCode == 0 || hitCode == 1;
    s.colourCaptions[0] = lead + (general ? texts.dimensionColour : texts.lineColour);
    s.colourCaptions[1] = lead + (general ? texts.backgroundColour : texts.fillColour);
    s.colourCaptions[2] = lead + texts.textColour;
    // Select is disabled only for code 4 while the driven slider is disabled. It is the default
    // only when it is both visible and enabled.
    s.selectEnabled = hitCode != 4 || drivenSliderEnabled;
    s.selectVisible = HitShowsCustomPointer(hitCode);
    s.selectIsDefault = s.selectVisible && s.selectEnabled;
    return s;
}

}  // namespace torqa::selector
