/*
 * Draws the product's pictures with QPainter at whatever size is asked, so no picture files are
 * loaded. DrawDrive is the shared belt-drive figure: the product logo shows it on white inset by 4
 * pixels, and the report logo puts it in a left column beside a title pixmap from DrawTitleArtwork
 * and a caption row. Each function returns a new pixmap and keeps no state.
 */
#include "shell/Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace torqa::shell {

namespace {

const QColor kDeepBlue(0, 87, 153);
const QColor kBrightBlue(0, 140, 255);
const QColor kSteel(96, 110, 124);

// Two pulleys and the two straight belt spans touching both, drawn in a box.
void DrawDrive(QPainter& p, QRectF box) {
    const double w = box.width(), h = box.height();
    const QPointF c1(box.left() + w * 0.5, box.top() + h * 0.27);
    const QPointF c2(box.left() + w * 0.5, box.top() + h * 0.74);
    // Both radii scale with the shorter side, so the pulleys stay round in any box; the lower
    // pulley is the larger.
    const double r1 = std::min(w, h) * 0.17, r2 = std::min(w, h) * 0.30;
    // Belt: the outer tangents of the two circles (same x, so the spans are symmetric).
    const double d = c2.y() - c1.y();
    // asin needs r2 - r1 to stay below the centre distance d. For a 100 x 100 box, d = 47, r1 = 17
    // and r2 = 30, so a = asin(13/47), about 16 degrees.
    const double a = std::asin((r2 - r1) / d);
    QPainterPath belt;
    // Each tangent point lies at angle a above its centre's horizontal, left or right; screen y
    // grows downward, hence the minus.
    const QPointF t1L(c1.x() - r1 * std::cos(a), c1.y() - r1 * std::sin(a));
    const QPointF t2L(c2.x() - r2 * std::cos(a), c2.y() - r2 * std::sin(a));
    const QPointF t1R(c1.x() + r1 * std::cos(a), c1.y() - r1 * std::sin(a));
    const QPointF t2R(c2.x() + r2 * std::cos(a), c2.y() - r2 * std::sin(a));
    p.setPen(QPen(kDeepBlue, std::max(2.0, w * 0.05), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(t1L, t2L);
    p.drawLine(t1R, t2R);
    p.setBrush(Qt::NoBrush);
    const double deg = qRadiansToDegrees(a);
    // drawArc takes angles in sixteenths of a degree, counted counter-clockwise from three
    // o'clock.
    p.drawArc(QRectF(c1.x() - r1, c1.y() - r1, 2 * r1, 2 * r1), int((deg) * 16), int((180 - 2 * deg) * 16));
    p.drawArc(QRectF(c2.x() - r2, c2.y() - r2, 2 * r2, 2 * r2), int((180 + deg) * 16), int((180 - 2 * deg) * 16));
    // Pulleys with hub and shaft.
    for (auto [c, r] : {std::pair{c1, r1}, std::pair{c2, r2}}) {
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(235, 243, 250));
        g.setColorAt(1, QColor(150, 180, 205));
        p.setPen(QPen(kSteel, 1.2));
        p.setBrush(g);
        p.drawEllipse(c, r * 0.86, r * 0.86);
        p.setBrush(kSteel);
        p.drawEllipse(c, r * 0.22, r * 0.22);
        p.setBrush(Qt::white);
        p.drawEllipse(c, r * 0.09, r * 0.09);
    }
}

}  // namespace

QPixmap DrawProductLogo(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    DrawDrive(p, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4));
    return pm;
}

QPixmap DrawTitleArtwork(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(8, int(size.height() * 0.95)));
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    QPainterPath text;
    text.addText(0, 0, f, QStringLiteral("TORQA"));
    const QRectF b = text.boundingRect();
    // One scale for both axes keeps the letters' proportions, and the smaller factor makes them
    // fit: a 300 x 100 outline in a 150 x 40 pixmap gives s = 0.4 and a 120-pixel text centred 15
    // pixels in.
    const double sx = size.width() / b.width(), sy = size.height() / b.height();
    const double s = std::min(sx, sy);
    p.translate((size.width() - b.width() * s) / 2 - b.left() * s, (size.height() - b.height() * s) / 2 - b.top() * s);
    p.scale(s, s);
    QLinearGradient g(0, b.top(), 0, b.bottom());
    g.setColorAt(0, kBrightBlue);
    g.setColorAt(1, kDeepBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(text);
    return pm;
}

QPixmap DrawReportLogo(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = size.height();
    // With a height of 81: the drive takes the left 65 pixels, the title starts at 72, is 34 high,
    // and the caption row spans 52 to 72.
    DrawDrive(p, QRectF(0, 0, h * 0.8, h));
    const QPixmap title = DrawTitleArtwork(QSize(size.width() - int(h * 0.9), int(h * 0.42)));
    p.drawPixmap(int(h * 0.9), int(h * 0.18), title);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(6, int(h * 0.14)));
    p.setFont(f);
    p.setPen(kSteel);
    p.drawText(QRectF(h * 0.9, h * 0.64, size.width() - h * 0.9, h * 0.25), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Kelvo"));
    return pm;
}

}  // namespace torqa::shell
