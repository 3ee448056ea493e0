// Steps 30 to 37: the inclination value in the gauge, the drawing scale, the
// span angles, the deflection test force, the pulley weight labels, the static
// and dynamic shaft loads and the static belt tension.
#include "core/Language.h"
#include "core/Units.h"
#include "drawing/DrawSteps.h"
#include "drawing/TextBlocks.h"
#include "engineering/DriveRecord.h"
#include "numeric/Numeric.h"

#include <QLocale>

#include <cmath>
#include <vector>

namespace torqa::drawing {
namespace {

// Local copies of the shared circle constants, so the angle wrapping below reads without the
// namespace prefix.
constexpr double kPi = torqa::kPi;
constexpr double kTwoPi = torqa::kTwoPi;

// Looks up the translated text for a numeric key within the named section of the language tables.
QString Label(const char* section, long long key) { return core::Translate(QString::fromLatin1(section), key); }
// A force followed by a slash and a translated unit label, used for the values given per belt.
QString PerBelt(double force) { return ForceText(force) + QLatin1Char('/') + Label("lbl", 5921222); }

// One line of a pushed block: its caption, printed only when shown.
struct BlockLine {
    QString caption;
    bool shown = true;
};

// A block centred beyond its anchor in direction (cosA, sinA): the push
// distances may hold the line's width and the block's height; lines stack
// downwards without gaps, a hidden line taking no room.
template <class PushX, class PushY>
void PrintPushed(const DrawContext& c, const std::vector<BlockLine>& lines, double ax, double ay, double cosA,
                 double sinA, PushX px, PushY py, bool clamped = false) {
    // Only shown lines are counted, so a hidden line neither takes room nor shifts the block's
    // vertical centre.
    int n = 0;
    for (const BlockLine& l : lines) n += l.shown;
    int k = 0;
    for (const BlockLine& l : lines) {
        if (!l.shown) continue;
        const QSizeF size = c.label.Measure(l.caption);
        const double w = size.width(), h = size.height();
        TextLine t;
        t.caption = l.caption;
        // The block's centre is pushed px(w) along the direction, and half the width is taken off
        // so each line is centred on that point.
        t.anchorX = ax + px(w) * cosA - w / 2;
        t.anchorY = ay - py(n, h) * sinA - n * h / 2 + k * h;
        t.clamped = clamped;
        // The line's index among the shown lines and their count go to PrintTextLine with the
        // caption.
        t.line = k;
        t.lines = n;
        PrintTextLine(c, t);
        ++k;
    }
}

// The driven shaft's direction and the driver's, for the load blocks.
void PrintLoadBlocks(const DrawContext& c, const QString& load, double direction, const QString& drivenAngle,
                     const QString& driverAngle) {
    const DrawLayout& L = c.layout;
    const double len = L.VectorLength;
    // Pushes the block past twice the vector length plus half its width and a 2-pixel gap.
    // Example: len = 20, w = 40 gives 40 + 20 + 2 = 62.
    auto px = [len](double w) { return 2 * len + w / 2 + 2; };
    auto py = [len](int n, double h) { return 2 * len + n * h / 2; };
    c.surface.SetForeColor(c.style.TextColours[kClassDrivenShaft]);
    // The driven block is pushed along the load direction, the driver block (below) the opposite
    // way by negating cos and sin; the CadTermo flags decide which lines are shown.
    PrintPushed(c, {{load, CadTermo(35)}, {drivenAngle, CadTermo(36)}}, L.DrivenCentreX, L.DrivenCentreY,
                std::cos(direction), std::sin(direction), px, py);
    c.surface.SetForeColor(c.style.TextColours[kClassDriverShaft]);
    PrintPushed(c, {{load, CadTermo(30)}, {driverAngle, CadTermo(31)}}, L.DriverCentreX, L.DriverCentreY,
                -std::cos(direction), -std::sin(direction), px, py);
}

}  // namespace

QString AngleText(double radians, int decimals) {
    // Radians become degrees, rounded to the requested decimals, formatted for the locale and
    // followed by a degree sign. Example: pi/4 with 2 decimals gives 45.
    return core::FormatLocaleNumber(RoundDecimals(radians * 180 / kPi, decimals)) + QStringLiteral("\u00B0");
}

QString ForceText(double newtons) { return core::FormatQuantity(newtons, core::kQuantityForce); }

QString ScaleRatioText(double ratio) {
    // Always two decimals, with the point swapped for the locale's decimal separator.
    auto twoDecimals = [](double v) {
        return QString::number(RoundDecimals(v, 2), 'f', 2).replace(QLatin1Char('.'), QLocale().decimalPoint());
    };
    // A zero or non-finite ratio gives "0:0" and no division is tried.
    if (ratio == 0 || !std::isfinite(ratio)) return QStringLiteral("0:0");
    // Example: 2.5 gives "1:2.50"; 0.4 falls through and gives 1/0.4 = "2.50:1", as does 1 give
    // "1.00:1".
    if (ratio > 1) return QStringLiteral("1:") + twoDecimals(ratio);
    return twoDecimals(1 / ratio) + QStringLiteral(":1");
}

void DrawInclinationText(const DrawContext& c) {
    if (!CadTermo(2)) return;
    const DrawLayout& L = c.layout;
    c.surface.SetForeColor(c.style.TextColours[kClassGeneral]);
    TextLine t;
    t.caption = AngleText(L.InclinationAngle, 2);
    t.anchorX = L.GaugeCentreX;
    t.anchorY = L.GaugeCentreY;
    t.alignX = t.alignY = 0.5;
    t.opaque = true;
    // Only outside tensioning and for an idler position above 1 can the label overlap the idler
    // and lose its opaque background.
    if (!c.tensioning && c.record.IdlerPosition > 1) {
        const QSizeF size = c.label.Measure(t.caption);
        // Reach is the caption's half diagonal plus the idler's outer radius. Example: a 40 x 20
        // caption gives 22.4; with radius 30 the reach is 52.4, so centres 50 apart make the text
        // transparent.
        const double reach = std::hypot(size.width() / 2, size.height() / 2) + L.IdlerOutsideRadiusPx;
        if (reach >= std::hypot(L.IdlerCentreX - L.GaugeCentreX, L.IdlerCentreY - L.GaugeCentreY)) t.opaque = false;
    }
    PrintTextLine(c, t);
}

void DrawScaleText(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    c.surface.SetForeColor(c.style.TextColours[kClassGeneral]);
    if (!CadTermo(1)) return;
    // The product is negative in the second and fourth quadrants of the inclination; then the text
    // sits at the left edge, otherwise 2 pixels in from the right.
    const bool left = std::cos(L.InclinationAngle) * std::sin(L.InclinationAngle) < 0;
    auto print = [&](const QString& caption, double y) {
        const QSizeF size = c.label.Measure(caption);
        TextLine t;
        t.caption = caption;
        t.anchorX = left ? 2 : L.SurfaceWidth - 2 - size.width();
        t.anchorY = y;
        PrintTextLine(c, t);
        // The height is returned so a second line can start directly below the first.
        return size.height();
    };
    const double h = print(Label("lst", 59411) + QLatin1Char(' ') + ScaleRatioText(L.ScaleRatio), 0);
    if (c.tensioning) print(QStringLiteral("* ") + Label("lst", 59410), h);
}

double SpanLineAngle(const DrawLayout& L, double normal) {
    const double theta = L.InclinationAngle, phi = L.DrawSpanAngle;
    // The first span adds the drawn span angle to the inclination, any other span subtracts it; a
    // single wrap keeps the result in range. Example: 6 + 0.5 = 6.5 becomes 0.217.
    if (normal == L.FirstSpanAngle) {
        const double a = theta + phi;
        return a > kTwoPi ? a - kTwoPi : a;
    }
    const double a = theta - phi;
    return a < 0 ? a + kTwoPi : a;
}

void DrawSpanAngleTexts(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    c.surface.SetForeColor(c.style.TextColours[kClassBelts]);
    // Negative pushes pull the one-line label back against the span direction by half its size.
    auto px = [](double w) { return -w / 2; };
    auto py = [](int, double h) { return -h / 2; };
    if (CadTermo(14))
        PrintPushed(c, {{AngleText(SpanLineAngle(L, L.TightSpanAngle), 1)}}, L.TightInnerLabelX, L.TightInnerLabelY,
                    std::cos(L.TightSpanAngle), std::sin(L.TightSpanAngle), px, py);
    if (!c.tensioning && CadTermo(15))
        PrintPushed(c, {{AngleText(SpanLineAngle(L, L.SlackSpanAngle), 1)}}, L.SlackInnerLabelX, L.SlackInnerLabelY,
                    std::cos(L.SlackSpanAngle), std::sin(L.SlackSpanAngle), px, py);
}

void DrawDeflectionForceText(const DrawContext& c) {
    if (!c.tensioning) return;
    const DrawLayout& L = c.layout;
    c.surface.SetForeColor(c.style.TextColours[kClassBelts]);
    const double len = L.VectorLength;
    // The slack-side force range is printed as two per-belt lines, clamped, pushed past one vector
    // length.
    PrintPushed(c, {{PerBelt(c.record.MinDeflectionForce)}, {PerBelt(c.record.MaxDeflectionForce)}}, L.SlackOuterMidX,
                L.SlackOuterMidY, std::cos(L.SlackSpanAngle), std::sin(L.SlackSpanAngle),
                [len](double w) { return len + w / 2 + 2; }, [len](int, double h) { return len + h; }, true);
}

void DrawPulleyWeightTexts(const DrawContext& c) {
    const DrawLayout& L = c.layout;
    const struct {
        int flag;
        int colourClass;
        double x, y;
    } weights[] = {{37, kClassDrivenShaft, L.DrivenCentreX, L.DrivenCentreY},
                   {32, kClassDriverShaft, L.DriverCentreX, L.DriverCentreY}};
    for (const auto& wt : weights) {
        // The colour is set before the flag check, so it changes even when the label is skipped.
        c.surface.SetForeColor(c.style.TextColours[wt.colourClass]);
        if (!CadTermo(wt.flag)) continue;
        TextLine t;
        t.caption = Label("lbl", 5921231);
        t.anchorX = wt.x;
        t.alignX = 0.5;
        // The weight label sits 1.6 vector lengths below the shaft centre, centred horizontally.
        t.anchorY = wt.y + 1.6 * L.VectorLength;
        PrintTextLine(c, t);
    }
}

void DrawStaticLoadTexts(const DrawContext& c) {
    if (!c.tensioning) return;
    const double theta = c.layout.InclinationAngle;
    PrintLoadBlocks(c, ForceText(c.record.StaticShaftLoad), theta, AngleText(theta, 1),
                    AngleText(theta < kPi ? theta + kPi : theta - kPi, 1));
}

void DrawDynamicLoadTexts(const DrawContext& c) {
    if (c.tensioning) return;
    const DrawLayout& L = c.layout;
    // The load direction turns from the inclination by the load angle, its way given by
    // RotationSign.
    const double psi = L.InclinationAngle - RotationSign(L) * L.DrawLoadAngle;
    // Example: psi = -0.3 gives driven 5.98 and driver -0.3 + pi = 2.84.
    const double driven = psi < 0 ? psi + kTwoPi : (psi > kTwoPi ? psi - kTwoPi : psi);
    const double driver = psi > kPi ? psi - kPi : psi + kPi;
    PrintLoadBlocks(c, ForceText(c.record.DynamicShaftLoad), psi, AngleText(driven, 1), AngleText(driver, 1));
}

void DrawStaticTensionTexts(const DrawContext& c) {
    if (!c.tensioning) return;
    const DrawLayout& L = c.layout;
    c.surface.SetForeColor(c.style.TextColours[kClassBelts]);
    // The total static tension is shown only under flag 11; the per-belt value is always printed.
    PrintPushed(c, {{ForceText(c.record.TotalStaticTension), CadTermo(11)}, {PerBelt(c.record.StaticTension)}},
                L.TightLabelX, L.TightLabelY, std::cos(L.TightSpanAngle), std::sin(L.TightSpanAngle),
                [](double w) { return w / 2 + 6; }, [](int n, double h) { return n * h / 2 + 2; });
}

}  // namespace torqa::drawing
