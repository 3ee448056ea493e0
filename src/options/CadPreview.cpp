#include "options/CadPreview.h"

#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/Primitives.h"
#include "numeric/Numeric.h"

#include <QPainter>

#include <algorithm>

namespace torqa::options {
namespace {

using drawing::kClassBelts;
using drawing::kClassDrivenPulley;
using drawing::kClassDrivenShaft;
using drawing::kClassDriverPulley;
using drawing::kClassDriverShaft;
using drawing::kClassGeneral;
using drawing::kClassIdlerPulley;
using drawing::kClassIdlerShaft;

// Sets the lighting for the preview and gives it back on leaving, however the drawing ends.
class LightingForPreview {
public:
    explicit LightingForPreview(bool light) : saved_(core::AppSettings().CadLuz) { core::AppSettings().CadLuz = light; }
    ~LightingForPreview() { core::AppSettings().CadLuz = saved_; }
    LightingForPreview(const LightingForPreview&) = delete;
    LightingForPreview& operator=(const LightingForPreview&) = delete;

private:
    bool saved_;
};

double Nearest(double v) { return RoundHalfEven(v); }

// One sample text in its class's text colour with its top left corner at (left, top).
void PrintAt(drawing::Surface& surface, const QString& text, drawing::Colour colour, double left, double top) {
    surface.SetForeColor(colour);
    surface.SetCurrentPoint(left, top);
    surface.Print(text);
}

}  // namespace

CadPreviewGeometry DrawCadPreview(drawing::Surface& surface, drawing::TextMeasurer& label,
                                  const CadPreviewStyle& style) {
    const LightingForPreview lighting(style.light);

    // Geometry of the schematic drive from the surface's size; a status icon
    // drawn above the drive moves it down by half the icon's size.
    const int W = static_cast<int>(surface.ScaleWidth());
    const int H = static_cast<int>(surface.ScaleHeight());
    const int iconSize = style.statusIcon > 0 ? drawing::StatusIconSize(style.statusIcon) : 0;
    const CadPreviewGeometry g = ComputeCadPreviewGeometry(W, H, iconSize);

    // A clean surface in the background colour and the label's font.
    surface.SetDrawMode(drawing::kDrawCopyPen);
    surface.SetDrawStyle(drawing::kPenSolid);
    surface.SetFillStyle(drawing::kFillTransparent);
    surface.SetFontTransparent(true);
    surface.SetBackColor(style.Fill(kClassGeneral));
    surface.Cls();
    surface.SetFont(label.Font());

    // The belt: both spans as t + 1 parallel lines, the outer ones in the line
    // colour, the inner ones in the (shaded) fill colour; the pulleys cover the ends.
    for (int i = 0; i <= g.t; ++i) {
        const drawing::Colour colour =
            (i == 0 || i == g.t) ? style.Line(kClassBelts) : drawing::ShadeColour(style.Fill(kClassBelts));
        surface.Line(g.x1, g.y - g.R1 + i, g.x2, g.y - g.R2 + i, colour);
        surface.Line(g.x1, g.y + g.R1 - i, g.x2, g.y + g.R2 - i, colour);
    }

    // Pulleys: rings down to their shafts.
    auto ring = [&](int c, double x, double y, double outer, double inner) {
        drawing::DrawShadedDisc(surface, x, y, outer, inner, style.Line(c), style.Fill(c));
    };
    ring(kClassDriverPulley, g.x1, g.y, g.R1, g.s1);
    ring(kClassDrivenPulley, g.x2, g.y, g.R2, g.s2);
    ring(kClassIdlerPulley, g.x3, g.y3, g.R3, g.s3);

    // Shafts, and the keys of the driver and driven shafts centred on the top of the shaft.
    auto key = [&](int c, double x, double s, double k) {
        drawing::DrawShadedBox(surface, x - k, g.y - s - k, x + k, g.y - s + k, style.Line(c), style.Fill(c));
    };
    ring(kClassDriverShaft, g.x1, g.y, g.s1, 0);
    key(kClassDriverShaft, g.x1, g.s1, g.k1);
    ring(kClassDrivenShaft, g.x2, g.y, g.s2, 0);
    key(kClassDrivenShaft, g.x2, g.s2, g.k2);
    ring(kClassIdlerShaft, g.x3, g.y3, g.s3, 0);

    // The centre distance along the bottom edge.
    const drawing::Colour dimension = style.Line(kClassGeneral);
    surface.Line(g.x1, H - 3, g.x2, H - 3, dimension);
    surface.Line(g.x1, H - 6, g.x1, H, dimension);
    surface.Line(g.x2, H - 6, g.x2, H, dimension);

    // Sample texts by the parts they describe.
    const double middle = (g.x1 + g.x2) / 2.0;
    const struct {
        const char* text;
        int colourClass;
        double centre;  // the text's horizontal centre
        double top;     // its top, or the bottom when `above` is set
        bool above;
    } samples[] = {
        {"1234", kClassGeneral, middle, double(H - 3), true},
        {"12", kClassIdlerShaft, double(g.x3), double(g.y3 + g.s3), false},
        {"12", kClassDrivenShaft, double(g.x2), double(g.y + g.s2), false},
        {"12", kClassDriverShaft, double(g.x1), double(g.y + g.s1), false},
        {"123", kClassIdlerPulley, double(g.x3), 0, false},  // top computed below
        {"123", kClassDrivenPulley, double(g.x2), double(g.y - g.R2), true},
        {"123", kClassDriverPulley, double(g.x1), double(g.y - g.R1), true},
        {"1234", kClassBelts, middle, g.y - (g.R1 + g.R2) / 2.0, true},
    };
    for (const auto& sample : samples) {
        const QString text = QString::fromLatin1(sample.text);
        const QSizeF size = label.Measure(text);
        double top = sample.above ? sample.top - size.height() : sample.top;
        if (sample.colourClass == kClassIdlerPulley)
            top = Nearest(g.y3 - g.s3 - (g.R3 - g.s3) / 2.0 - size.height() / 2.0);
        PrintAt(surface, text, style.Text(sample.colourClass), sample.centre - size.width() / 2.0, top);
    }

    // The status icon at the top, centred between the pulley centres.
    if (iconSize > 0)
        surface.PaintPicture(drawing::StatusIconPicture(style.statusIcon, QStringLiteral("OK")),
                             middle - iconSize / 2.0, 2);
    return g;
}

CadPreviewPicture::CadPreviewPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureCad"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CadPreviewPicture::Redraw(const CadPreviewStyle& style, const drawing::CadFont& font) {
    const QImage& image = surface_.Image();
    if (image.width() != std::max(1, width()) || image.height() != std::max(1, height()))
        surface_.Resize(std::max(1, width()), std::max(1, height()));
    label_.SetFont(font);
    geometry_ = DrawCadPreview(surface_, label_, style);
    update();
}

void CadPreviewPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.Image());
}

}  // namespace torqa::options
