// Steps 38 to 44: belt forces and speeds, the belt designation with the
// profile status icon, shaft diameters and keys, the two pulley blocks with
// their status icons, and the power texts with the belt length icon.
#include "core/Language.h"
#include "core/Units.h"
#include "drawing/DrawSteps.h"
#include "drawing/TextBlocks.h"
#include "engineering/DriveRecord.h"
#include "engineering/StatusTexts.h"
#include "numeric/Numeric.h"

#include <QRect>

#include <cmath>
#include <vector>

namespace torqa::drawing {
namespace {

constexpr double kPi = torqa::kPi;
// Separator placed between a count and a designation, or between two dimensions, in the captions
// below.
const QString kTimes = QStringLiteral(" \u00D7 ");
const QString kDiameter = QStringLiteral("\u00D8");

// True only when character n of the CadTermos setting is '1'. Each text item below is shown or
// hidden by its own number.
bool F(int n) { return CadTermo(n); }
QString FQ(double value, std::int16_t quantity) { return core::FormatQuantity(value, quantity); }
// Code 101 puts any unit sign right after the number with no space, so each dimension stays
// together inside the × captions.
QString Len(double millimetres) { return FQ(millimetres, core::kQuantityLengthNoUnit); }
QString Label(long long key) { return core::Translate(QStringLiteral("lbl"), key); }

// One line of a pushed block. Hidden lines stay in the list, so the indices used by the order list
// keep their meaning.
struct PushedLine {
    QString caption;
    bool shown;
};

// Pushed placement as for the load texts; returns the size of the last line printed.
template <class PushX, class PushY>
QSizeF PrintPushedLines(const DrawContext& c, const std::vector<PushedLine>& lines, const std::vector<int>& order,
                        double ax, double ay, double direction, PushX px, PushY py) {
    // n, the count of shown lines, sets the block's height n·h. The whole block is centred on the
    // anchor and pushed out.
    int n = 0;
    for (const PushedLine& l : lines) n += l.shown;
    QSizeF last;
    // The order list only sets the sequence of printing, and so which shown line's size is
    // returned. Each line's vertical place comes from its index, not from its position in the
    // order.
    for (int index : order) {
        const PushedLine& l = lines[index];
        if (!l.shown) continue;
        // The stacking position is the line's place in the block, hidden lines taking no room.
        int k = 0;
        for (int j = 0; j < index; ++j) k += lines[j].shown;
        const QSizeF size = c.label.Measure(l.caption);
        const double w = size.width(), h = size.height();
        TextLine t;
        t.caption = l.caption;
        // The centre is pushed along the direction by px(w), then moved left by half the width.
        // For example, w = 40, px = w/2 + 6 and direction 0 give ax + 26 − 20 = ax + 6, so the
        // text starts 6 px past the anchor.
        t.anchorX = ax + px(w) * std::cos(direction) - w / 2;
        // The block is pushed by py(n, h) against the sine and centred on its height. With n = 3,
        // h = 10 and direction 0, the lines sit at ay − 15, ay − 5 and ay + 5.
        t.anchorY = ay - py(n, h) * std::sin(direction) - n * h / 2 + k * h;
        PrintTextLine(c, t);
        last = size;
    }
    // When no line is shown this is a default QSizeF, which is invalid (−1 by −1).
    return last;
}

// The caption is placed with its anchor exactly at x, y, without centring.
void PrintAt(const DrawContext& c, const QString& caption, double x, double y) {
    TextLine t;
    t.caption = caption;
    t.anchorX = x;
    t.anchorY = y;
    PrintTextLine(c, t);
}

// A status icon: its old region goes; with icons on, the picture at the centre and its region.
void StatusIcon(const DrawContext& c, const std::string& code, RegionSlot slot, double cx, double cy) {
    if (!c.style.DrawStatusIcons) {
        ClearRegion(slot);
        return;
    }
    const double w = c.style.StatusIconWidth, h = c.style.StatusIconHeight;
    const QImage picture =
        StatusIconPicture(c.style.DrawingStatusIcons, QString::fromStdString(StatusIconKey(c.record, code)));
    // A null picture paints nothing, but the region below is still set.
    if (!picture.isNull()) c.surface.PaintPicture(picture, cx - w / 2, cy - h / 2);
    // The region is the ellipse inside the icon's square, limited to the surface's bounds.
    SetEllipseRegion(slot, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, RegionBounds(c.surface));
}

}  // namespace

QString SpeedRatioText(double ratio) {
    // The negated test also rejects NaN. Zero, negative and infinite ratios give an empty text,
    // which DrawPulleyTexts then leaves out.
    if (!(ratio > 0) || !std::isfinite(ratio)) return {};
    std::int16_t digits = 3;
    // Ratios above 1 are written as 1:x, the rest as x:1 with x = 1/ratio, to three significant
    // digits. So 2.5 gives "1:2.5", 0.4 gives 1/0.4 = 2.5 and "2.5:1", and 1 gives "1:1".
    if (ratio > 1) return QStringLiteral("1:") + core::FormatLocaleNumber(RoundSignificant(ratio, digits));
    return core::FormatLocaleNumber(RoundSignificant(1 / ratio, digits)) + QStringLiteral(":1");
}

QString ArcText(double radians) {
    // Radians become degrees with one decimal. 2.5 rad is 143.239… degrees and prints as "143.2°"
    // with the locale's separator.
    return core::FormatLocaleNumber(RoundDecimals(radians * 180 / kPi, 1)) + QStringLiteral("\u00B0");
}

void DrawBeltForceTexts(const DrawContext& c) {
    // The force, belt speed and flex frequency lines are left out while tensioning.
    if (c.tensioning) return;
    const DrawLayout& L = c.layout;
    c.surface.SetForeColor(c.style.TextColours[kClassBelts]);
    const DriveRecord& r = c.record;
    PrintPushedLines(c,
                     {{FQ(r.EffectivePull, core::kQuantityForce), F(11)},
                      {FQ(r.BeltSpeed, core::kQuantityLinearSpeed), F(12)},
                      {FQ(r.FlexFrequency, core::kQuantityFlexFrequency), F(13)}},
                     {0, 1, 2}, L.TightLabelX, L.TightLabelY, L.TightSpanAngle, [](double w) { return w / 2 + 6; },
                     [](int n, double h) { return n * h / 2 + 2; });
}

void DrawBeltDesignation(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    const DriveRecord& r = c.record;
    c.surface.SetForeColor(c.style.TextColours[kClassBelts]);
    // The product of cosine and sine is negative when the inclination lies in the second or fourth
    // quadrant. Then the icon and the texts go to the right corner, otherwise to the left.
    // DrawBeltSections picks its side with the same test.
    const bool corner = std::cos(L.InclinationAngle) * std::sin(L.InclinationAngle) < 0;
    const double w = c.style.StatusIconWidth, h = c.style.StatusIconHeight;
    // The icon's centre sits half an icon from the side edge and the top edge, so the icon fills
    // the corner.
    StatusIcon(c, r.ProfileStatusCode, c.regions.ProfileStatusIconRegion, corner ? L.SurfaceWidth - w / 2 : w / 2, h / 2);
    double lineHeight = 0;
    if (F(7)) {
        const QString caption = QString::number(r.BeltCount) + kTimes + QString::fromStdString(r.BeltDesignation);
        const QSizeF size = c.label.Measure(caption);
        lineHeight = size.height();
        // The first line starts one icon height down, 2 px in from the chosen side. On the right
        // its width is subtracted, so it ends 2 px from the edge.
        PrintAt(c, caption, corner ? L.SurfaceWidth - 2 - size.width() : 2, h);
    }
    if (F(8)) {
        const QString caption = Len(r.BeltTopWidth) + kTimes + Len(r.BeltHeight) + kTimes + Len(r.BeltLength);
        const QSizeF size = c.label.Measure(caption);
        // The dimension line moves down by the first line's height only when that line is shown.
        PrintAt(c, caption, corner ? L.SurfaceWidth - 2 - size.width() : 2, h + (F(7) ? lineHeight : 0));
    }
}

namespace {

// The centre, the diameter d and the keyway depth u are in pixels. The diameter and key sizes are
// record values formatted as lengths, and the two flags pick which texts show.
struct ShaftTexts {
    int colourClass;
    double cx, cy, d, u;
    int diameterFlag, keyFlag;
    double diameter, keyWidthPx, keyWidth, keyHeight;
};

void DrawShaftTexts(const DrawContext& c, const ShaftTexts& s) {
    c.surface.SetForeColor(c.style.TextColours[s.colourClass]);
    if (F(s.diameterFlag)) {
        const QString caption = kDiameter + Len(s.diameter);
        // The diameter is centred on the shaft, at cy + d/2.
        PrintAt(c, caption, s.cx - c.label.Measure(caption).width() / 2, s.cy + s.d / 2);
    }
    // The key text needs both its flag and a key drawn at a positive pixel width. It goes one text
    // height above cy + d/2 − u.
    if (F(s.keyFlag) && s.keyWidthPx > 0) {
        const QString caption = Len(s.keyWidth) + kTimes + Len(s.keyHeight);
        const QSizeF size = c.label.Measure(caption);
        PrintAt(c, caption, s.cx - size.width() / 2, s.cy + s.d / 2 - s.u - size.height());
    }
}

// s is +1 for the driver and −1 for the driven pulley, and it mirrors the arc text and the torque
// side. ro and rr are the outside and root radii in pixels, and second is the optional line under
// the speed.
struct PulleyTexts {
    int colourClass;
    double cx, cy, ro, rr;
    int s;
    std::string code;
    RegionSlot region;
    int outsideFlag, referenceFlag, arcFlag, speedFlag, secondFlag, torqueFlag;
    double outside;
    bool flat;
    double reference, arc, speed;
    QString second;
    double torque;
};

void DrawPulleyTexts(const DrawContext& c, const PulleyTexts& p) {
    const DrawLayout& L = c.layout;
    const DriveRecord& r = c.record;
    const double a = L.InclinationAngle;
    c.surface.SetForeColor(c.style.TextColours[p.colourClass]);
    // H, the height of "000", is the fixed step for stacking the diameter lines and the speed
    // lines.
    const double H = c.label.Measure(QStringLiteral("000")).height();
    const int fRef = F(p.referenceFlag) ? 1 : 0, fOut = F(p.outsideFlag) ? 1 : 0;
    // The icon stacks above the outside radius and above whichever diameter lines are shown. With
    // ro = 50, H = 12 and both lines on, its centre is at cy − 50 − 24 − half the icon's height.
    StatusIcon(c, p.code, p.region, p.cx, p.cy - p.ro - c.style.StatusIconHeight / 2 - fRef * H - fOut * H);
    auto centred = [&](const QString& caption, double y) {
        PrintAt(c, caption, p.cx - c.label.Measure(caption).width() / 2, y);
    };
    // The outside line sits one H above the reference line when that line is shown. Flat pulleys
    // show the hub length after the diameter, the others the face width.
    if (fOut)
        centred(kDiameter + Len(p.outside) + kTimes + Len(p.flat ? r.PulleyHubLength : r.PulleyFaceWidth),
                p.cy - p.ro - H - fRef * H);
    if (fRef) centred(kDiameter + Len(p.reference), p.cy - p.ro - H);
    if (F(p.arcFlag)) {
        const QString caption = ArcText(p.arc);
        const QSizeF size = c.label.Measure(caption);
        const double w = size.width(), h = size.height();
        // The arc text is centred at rr − half its size − 2 px from the centre, along the
        // inclination. It goes toward +a for the driver and the opposite way for the driven
        // pulley.
        PrintAt(c, caption, p.cx + p.s * (p.rr - w / 2 - 2) * std::cos(a) - w / 2,
                p.cy - p.s * (p.rr - h / 2 - 2) * std::sin(a) - h / 2);
    }
    // While tensioning, only the diameters, the arc and the icon are drawn.
    if (c.tensioning) return;
    if (F(p.speedFlag)) centred(FQ(p.speed, core::kQuantitySpeed), p.cy + p.ro);
    // The second line drops one H when the speed is shown. An empty second text, such as an
    // invalid ratio, prints nothing.
    if (F(p.secondFlag) && !p.second.isEmpty()) centred(p.second, p.cy + p.ro + (F(p.speedFlag) ? H : 0));
    if (F(p.torqueFlag)) {
        const QString caption = FQ(p.torque, core::kQuantityTorque);
        const QSizeF size = c.label.Measure(caption);
        const double w = size.width(), h = size.height();
        const bool right = p.s > 0 ? std::cos(a) >= 0 : std::cos(a) < 0;  // the side away from the other pulley
        const bool above = p.s > 0 ? std::sin(a) >= 0 : std::sin(a) < 0;
        // The torque starts 6 px outside the outside radius. The clamps keep it 2 px from the
        // surface's edges, and the right clamp, applied last, wins when the text is too wide.
        double x = right ? p.cx + p.ro + 6 : p.cx - p.ro - 6 - w;
        // Above means two text heights above the centre, otherwise one text height below it.
        const double y = above ? p.cy - 2 * h : p.cy + h;
        if (x < 2) x = 2;
        if (x > L.SurfaceWidth - w - 2) x = L.SurfaceWidth - w - 2;
        PrintAt(c, caption, x, y);
    }
}

}  // namespace

void DrawDrivenShaftTexts(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    const DriveRecord& r = c.record;
    // Flags 33 and 34 choose the driven shaft's diameter and key texts; the driver below uses 28
    // and 29.
    DrawShaftTexts(c, {kClassDrivenShaft, L.DrivenCentreX, L.DrivenCentreY, L.DrivenShaftDiameterPx, L.DrivenHubKeywayPx,
                       33, 34, r.DrivenShaftDiameter, L.DrivenKeyWidthPx, r.DrivenKeyWidth, r.DrivenKeyHeight});
}

void DrawDriverShaftTexts(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    const DriveRecord& r = c.record;
    DrawShaftTexts(c, {kClassDriverShaft, L.DriverCentreX, L.DriverCentreY, L.DriverShaftDiameterPx, L.DriverHubKeywayPx,
                       28, 29, r.DriverShaftDiameter, L.DriverKeyWidthPx, r.DriverKeyWidth, r.DriverKeyHeight});
}

void DrawDrivenPulleyTexts(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    const DriveRecord& r = c.record;
    // The driven pulley takes side −1, flags 22 to 27 and the speed ratio as its second line. The
    // driver below takes side +1, flags 16 to 21 and its power.
    DrawPulleyTexts(c, {kClassDrivenPulley, L.DrivenCentreX, L.DrivenCentreY, L.DrivenOutsideRadiusPx, L.DrivenRootRadiusPx,
                        -1, r.DrivenPulleyStatusCode, c.regions.DrivenStatusIconRegion, 22, 23, 27, 24, 25, 26,
                        r.DrivenPulleyOutsideDiameter, r.DrivenPulleyFlat, r.DrivenPulleyDiameter, r.DrivenWrapAngle,
                        r.DrivenSpeed, SpeedRatioText(r.SpeedRatio), r.DrivenTorque});
}

void DrawDriverPulleyTexts(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    const DriveRecord& r = c.record;
    DrawPulleyTexts(c, {kClassDriverPulley, L.DriverCentreX, L.DriverCentreY, L.DriverOutsideRadiusPx, L.DriverRootRadiusPx,
                        1, r.DriverPulleyStatusCode, c.regions.DriverStatusIconRegion, 16, 17, 21, 18, 19, 20,
                        r.DriverPulleyOutsideDiameter, r.DriverPulleyFlat, r.DriverPulleyDiameter, r.DriverWrapAngle,
                        r.DriverSpeed, FQ(r.DriverPower, core::kQuantityPower), r.DriverTorque});
}

void DrawPowerTexts(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    const DriveRecord& r = c.record;
    c.surface.SetForeColor(c.style.TextColours[kClassBelts]);
    // last starts as the size of an empty text, so when no line is printed the icon is placed from
    // the anchor point itself.
    QSizeF last = c.label.Measure(QString());
    if (!c.tensioning) {
        // Printing in the order 1, 0 makes the returned size that of the PowerRating line whenever
        // that line is shown.
        const QSizeF printed = PrintPushedLines(
            c,
            {{FQ(r.PowerRating, core::kQuantityPower) + QLatin1Char('/') + Label(5921222), F(9)},
             {FQ(r.DesignPower, core::kQuantityPower) + QStringLiteral(" (") + Label(5921221) + QLatin1Char(')'), F(10)}},
            {1, 0}, L.SlackLabelX, L.SlackLabelY, L.SlackSpanAngle, [](double w) { return w / 2; },
            [](int n, double h) { return n * h / 2; });
        // The returned size is used only when a line was printed, since otherwise it is the
        // invalid default.
        if (F(9) || F(10)) last = printed;
    }
    const double t = L.SlackSpanAngle, W = last.width();
    // A zero height falls back to the height of "000".
    const double H = last.height() > 0 ? last.height() : c.label.Measure(QStringLiteral("000")).height();
    const int n = (F(9) ? 1 : 0) + (F(10) ? 1 : 0);
    // The icon centre is pushed half the line width along the slack angle. It sits half an icon
    // above the top of the n-line block, matching the push of the texts.
    StatusIcon(c, r.LengthStatusCode, c.regions.LengthStatusIconRegion, L.SlackLabelX + W / 2 * std::cos(t),
               L.SlackLabelY - n * (H / 2) * std::sin(t) - n * H / 2 - c.style.StatusIconHeight / 2);
}

}  // namespace torqa::drawing
