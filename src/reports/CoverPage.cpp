/*
 * Builds the cover page's content: three pictures drawn in code at their pixel size and three text
 * labels, which are filled and placed when the page is shown. The constructor adds every control
 * with an empty caption and sizes the page. Exibir must run afterwards: it sets the labels' fonts
 * and captions and then places the edition label from its measured width. When the page is
 * visible, Exibir also runs the drive calculation for the current item, and it reports a
 * calculation error only after the page and the main window are refreshed.
 */
#include "reports/CoverPage.h"

#include "engineering/CalculationChain.h"
#include "gui/TextSource.h"
#include "numeric/CalculationError.h"
#include "shell/Artwork.h"
#include "shell/ShellModel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <optional>

namespace torqa::reports {

QString CoverVersionText(const QString& versionWord, int major, int minor, int revision, const QString& legalNotice,
                         const QString& closingText) {
    return versionWord + QLatin1Char(' ') + shell::VersionNumberText(major, minor, revision) + QLatin1Char('\r') +
           legalNotice + QLatin1Char('\r') + closingText;
}

// The logo pixmap is converted as drawn, so pixels it leaves transparent stay transparent in the
// returned image, unlike the title picture below.
QImage CoverLogoPicture() { return shell::DrawProductLogo(QSize(106, 136)).toImage(); }

QImage CoverTitlePicture() {
    QImage image(112, 24, QImage::Format_ARGB32_Premultiplied);
    // The white fill comes before the artwork because a new QImage's pixels are not initialised;
    // any pixel the artwork leaves transparent ends up white.
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawPixmap(0, 0, shell::DrawTitleArtwork(QSize(112, 24)));
    return image;
}

// A workshop photograph of a two-pulley V-belt drive on a machine base,
// rendered in code: a lit back wall, the base plate, a motor, the pulleys with
// their grooves and the belts between them.
QImage CoverPhotograph() {
    // Positions below are fractions of w and h, while the pulley radii and the pen widths are
    // absolute pixels.
    const int w = 314, h = 277;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, QColor(214, 226, 236));
    wall.setColorAt(0.72, QColor(160, 178, 194));
    wall.setColorAt(1, QColor(92, 104, 116));
    p.fillRect(image.rect(), wall);
    // A white glow centred at (94.2, 55.4) for a 314 × 277 image fades to transparent over 219.8
    // pixels and is blended over the wall gradient.
    QRadialGradient light(QPointF(w * 0.3, h * 0.2), w * 0.7);
    light.setColorAt(0, QColor(255, 255, 255, 110));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), light);

    // Base plate.
    QLinearGradient base(0, h * 0.78, 0, h);
    base.setColorAt(0, QColor(70, 84, 98));
    base.setColorAt(1, QColor(36, 44, 52));
    // The plate covers the bottom fifth of the image, from y = 221.6; its gradient starts at 0.78
    // h, so the plate begins a little way into that gradient.
    p.fillRect(QRectF(0, h * 0.8, w, h * 0.2), base);

    // Motor body on the left, behind the small pulley.
    const QPointF small(w * 0.27, h * 0.52), large(w * 0.70, h * 0.42);
    const double rs = 34, rl = 74;
    QLinearGradient motor(0, h * 0.36, 0, h * 0.8);
    motor.setColorAt(0, QColor(40, 110, 170));
    motor.setColorAt(0.5, QColor(20, 80, 140));
    motor.setColorAt(1, QColor(10, 50, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(motor);
    // The motor is painted before the belts and pulleys so that they overlap it.
    p.drawRoundedRect(QRectF(w * 0.04, h * 0.38, w * 0.26, h * 0.42), 8, 8);
    p.setPen(QPen(QColor(8, 40, 72), 1));
    // Seven lines split the motor's 0.42 h height into eight equal bands, each about 14.5 pixels
    // high for h = 277.
    for (int i = 1; i < 8; ++i) {
        const double y = h * 0.38 + i * h * 0.42 / 8;
        p.drawLine(QPointF(w * 0.06, y), QPointF(w * 0.28, y));
    }

    // Belts: the outer tangents of the two pulleys, three belts side by side.
    const double dx = large.x() - small.x(), dy = large.y() - small.y();
    const double d = std::hypot(dx, dy);
    const double base_angle = std::atan2(dy, dx);
    // a is the tilt of the outer tangents against the centre line: with d ≈ 137.8 and radii 34 and
    // 74, a = asin(40 / 137.8) ≈ 0.294 rad. asin needs d to exceed rl - rs, which these fixed
    // centres satisfy.
    const double a = std::asin((rl - rs) / d);
    auto tangent = [&](QPointF c, double r, double side) {
        // Both pulleys use the same angle, base_angle ± (π/2 + a), so the two points taken on one
        // side lie on one common outer tangent; side -1 gives one belt run and +1 the other.
        const double t = base_angle + side * (3.14159265358979 / 2 + a);
        return QPointF(c.x() + r * std::cos(t), c.y() + r * std::sin(t));
    };
    for (int b = 0; b < 3; ++b) {
        // off is -3, 0 and 3 pixels, which shifts the three belts vertically; each belt's colour
        // is 10 levels lighter than the one before.
        const double off = (b - 1) * 3.0;
        p.setPen(QPen(QColor(28 + b * 10, 30 + b * 10, 34 + b * 10), 3.2, Qt::SolidLine, Qt::RoundCap));
        // Radius r + 2 puts each belt on the dark rim ring drawn at that radius below; the pulleys
        // are painted after the belts and cover their ends.
        p.drawLine(tangent(small, rs + 2, -1) + QPointF(0, off), tangent(large, rl + 2, -1) + QPointF(0, off));
        p.drawLine(tangent(small, rs + 2, 1) + QPointF(0, off), tangent(large, rl + 2, 1) + QPointF(0, off));
    }

    // Pulleys: a machined face with grooves, hub and shaft.
    for (auto [c, r] : {std::pair{small, rs}, std::pair{large, rl}}) {
        p.setPen(QPen(QColor(24, 26, 30), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r + 2, r + 2);
        // The face's highlight centre sits 0.3 r up and left of the centre, with radius 1.3 r, so
        // the face darkens towards the lower right.
        QRadialGradient face(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
        face.setColorAt(0, QColor(236, 240, 244));
        face.setColorAt(0.6, QColor(170, 180, 190));
        face.setColorAt(1, QColor(100, 110, 120));
        p.setPen(QPen(QColor(60, 66, 72), 1));
        p.setBrush(face);
        p.drawEllipse(c, r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 128, 136), 1));
        // The two groove rings are outlines only; a brush is set again before the hub and the
        // shaft are filled.
        p.drawEllipse(c, r * 0.8, r * 0.8);
        p.drawEllipse(c, r * 0.62, r * 0.62);
        p.setBrush(QColor(84, 92, 100));
        p.drawEllipse(c, r * 0.3, r * 0.3);
        p.setBrush(QColor(30, 34, 38));
        p.drawEllipse(c, r * 0.12, r * 0.12);
    }
    // Guard rail in the foreground.
    p.setPen(QPen(QColor(230, 180, 20), 5));
    p.drawLine(QPointF(0, h * 0.86), QPointF(w, h * 0.86));
    // Ending the painter releases the image before it is returned.
    p.end();
    return image;
}

CoverPage::CoverPage(ReportHost& host, QWidget* parent) : ReportPageWindow(shell::kCapa, host, parent) {
    model_.width = kCoverWidth;
    model_.height = kCoverHeight;
    model_.background = kWhite;
    const TwipsPerPixel tpp = host.ScreenTwipsPerPixel();
    // The pictures are shown at their natural size.
    auto picture = [&](const QString& name, double left, double top, const QImage& image) {
        // The size is the pixel size times the screen's twips per pixel, so the picture shows one
        // to one; at 15 twips per pixel, the 106-pixel logo is 1590 twips wide.
        ReportControl& c = model_.AddImage(name, -1, left, top, image.width() * tpp.x, image.height() * tpp.y);
        c.picture = image;
    };
    picture(QStringLiteral("ImageLogo"), 720, 480, CoverLogoPicture());
    picture(QStringLiteral("ImageTítulo"), 3960, 480, CoverTitlePicture());
    picture(QStringLiteral("ImageFoto"), 5400, 720, CoverPhotograph());
    // The labels start with empty captions; Exibir writes and places them.
    model_.AddLabel(QStringLiteral("LabelSoftware"), -1, QString(), 720, 3840);
    model_.AddLabel(QStringLiteral("LabelVersão"), -1, QString(), 720, 4080);
    model_.AddLabel(QStringLiteral("LabelEdição"), -1, QString(), 3960, 840);
    // accessKeys is turned off for each label control in the model.
    for (ReportControl& c : model_.Controls())
        if (c.kind == ControlKind::Label) c.accessKeys = false;
    move(0, 0);
    // SyncSize runs once the model's size and all its controls are set.
    SyncSize();
}

void CoverPage::Exibir() {
    ReportHost& h = Host();
    const TwipsPerPixel tpp = h.ScreenTwipsPerPixel();
    // Exibir relies on the constructor having added these four controls, because the pointers are
    // used without a check.
    ReportControl* software = model_.Find(QStringLiteral("LabelSoftware"));
    ReportControl* version = model_.Find(QStringLiteral("LabelVersão"));
    ReportControl* edition = model_.Find(QStringLiteral("LabelEdição"));
    const ReportControl* title = model_.Find(QStringLiteral("ImageTítulo"));
    // The fonts are set before the captions; the placement below reads edition->width only after
    // its caption has been written.
    software->font = h.DefaultReportFont(2);
    version->font = h.DefaultReportFont(3);
    edition->font = h.DefaultReportFont(3);
    for (ReportControl* c : {software, version, edition}) c->textColour = kBlack;

    SetCaption(*software, QString::fromUtf8(shell::kApplicationTitle), tpp);
    // Every text in the user's language; the legal notice in the words the About box uses.
    SetCaption(*version,
               CoverVersionText(gui::Tr(QStringLiteral("lbl"), 991101, QStringLiteral("Versão"), true),
                                shell::kVersionMajor, shell::kVersionMinor, shell::kVersionRevision,
                                gui::Tr(QStringLiteral("lbl"), 991102, QString::fromUtf8(shell::kLegalNotice), true),
                                gui::Tr(QStringLiteral("lbl"), 991103, QStringLiteral("Licença"), true)),
               tpp);
    SetCaption(*edition, gui::Tr(QStringLiteral("lbl"), shell::kEditionNameKey, QString::fromUtf8(shell::kEditionName), true),
               tpp);
    // The edition caption sits right-aligned under the title artwork.
    edition->left = title->left + title->width - edition->width - tpp.x;
    edition->top = title->top + title->height + tpp.y;

    // The error is held here so it can be shown after the refresh calls below.
    std::optional<CalculationError> failure;
    if (isVisible()) {
        const int item = h.CurrentItemNumber();
        // Without a current item (0 or less), no calculation runs, but the menu and bars are still
        // updated.
        if (item > 0) {
            // The calculation is counted before it is tried, so a failed attempt counts too.
            CountCalculation();
            try {
                h.CalculateDrive(item);
            } catch (const CalculationError& e) {
                // Only CalculationError is caught; any other exception leaves Exibir before the
                // refresh calls.
                failure = e;
            }
        }
        h.AtualizarMenuBarras();
    }
    // The page, the status and the window are refreshed whether or not the calculation failed, and
    // also when the page is hidden.
    update();
    h.AtualizarStatus();
    h.AjustarJanela();
    // The error box opens over the page as it now stands.
    if (failure) h.ShowCalculationError(failure->number(), QString::fromStdString(failure->description()));
}

}  // namespace torqa::reports
