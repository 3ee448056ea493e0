#include "reports/ReportPainter.h"

#include "numeric/Numeric.h"
#include "reports/ReportPageWindow.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace torqa::reports {

int TwipsToDevice(double twips, double dotsPerInch) {
    return static_cast<int>(RoundHalfEven(twips * dotsPerInch / 1440.0));
}

namespace {

struct Mapper {
    const PageGeometry& g;
    int X(double twips) const { return TwipsToDevice(twips, g.dotsPerInchX) + int(std::lround(g.origin.x())); }
    int Y(double twips) const { return TwipsToDevice(twips, g.dotsPerInchY) + int(std::lround(g.origin.y())); }
    // A box from its left, top, width and height in twips; at least one pixel each way.
    QRect Box(double left, double top, double width, double height) const {
        const int x = X(left), y = Y(top);
        const int w = std::max(1, X(left + width) - x), h = std::max(1, Y(top + height) - y);
        return QRect(x, y, w, h);
    }
    // A hairline is one screen pixel: as many device pixels as the device has per screen pixel.
    int Hairline() const { return std::max(1, int(std::lround(g.dotsPerInchX / 96.0))); }
};

void PaintLine(QPainter& p, const Mapper& m, const ReportControl& c) {
    if (!c.border) return;
    const QColor colour = ToColour(c.borderColour);
    const int w = m.Hairline();
    const int x1 = m.X(c.x1), y1 = m.Y(c.y1), x2 = m.X(c.x2), y2 = m.Y(c.y2);
    // Lines are drawn as the screen draws them: without their end point.
    if (y1 == y2) {
        const int a = std::min(x1, x2), b = std::max(x1, x2);
        if (b > a) p.fillRect(QRect(a, y1, b - a, w), colour);
    } else if (x1 == x2) {
        const int a = std::min(y1, y2), b = std::max(y1, y2);
        if (b > a) p.fillRect(QRect(x1, a, w, b - a), colour);
    } else {
        p.setPen(QPen(colour, w));
        p.setBrush(Qt::NoBrush);
        p.drawLine(x1, y1, x2, y2);
    }
}

void PaintShape(QPainter& p, const Mapper& m, const ReportControl& c) {
    const QRect r = m.Box(c.left, c.top, c.width, c.height);
    if (c.filled) p.fillRect(r, ToColour(c.fillColour));
    if (c.border) {
        const QColor colour = ToColour(c.borderColour);
        const int w = std::min({m.Hairline(), r.width(), r.height()});
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
    }
}

void PaintImage(QPainter& p, const Mapper& m, const ReportControl& c) {
    if (c.picture.isNull()) return;
    const QRect r = m.Box(c.left, c.top, c.width, c.height);
    p.save();
    p.setClipRect(r);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (c.stretch) {
        p.drawImage(r, c.picture);
    } else {
        // Natural size: the picture's pixels are screen pixels.
        const QSize natural(std::max(1, int(std::lround(c.picture.width() * m.g.dotsPerInchX / 96.0))),
                            std::max(1, int(std::lround(c.picture.height() * m.g.dotsPerInchY / 96.0))));
        p.drawImage(QRect(r.topLeft(), natural), c.picture);
    }
    p.restore();
}

// The scale across at which a text of a table cell is drawn: 1 when it fits the
// cell, else the factor that makes it end at the cell's edge (widths in device
// pixels). A value is condensed, never cut.
double CondensedTextScale(double textWidth, double cellWidth) {
    if (!(textWidth > cellWidth)) return 1;
    return cellWidth > 0 ? cellWidth / textWidth : 0;
}

void PaintLabel(QPainter& p, const Mapper& m, const ReportControl& c) {
    const QString text = ShownText(c);
    if (text.isEmpty()) return;
    QRect r = m.Box(c.left, c.top, c.width, c.height);
    p.save();
    p.setFont(DeviceFont(c.font, m.g.dotsPerInchY));
    if (c.cellRight > 0 && !c.wordWrap) {
        // Measured on this device: a screen, an image or a printer each set the text their own way.
        const double scale = CondensedTextScale(QFontMetricsF(p.font(), p.device()).horizontalAdvance(text),
                                                m.X(c.cellRight) - r.left());
        if (scale < 1) {
            p.translate(r.left(), 0);
            p.scale(scale, 1);
            r.moveLeft(0);
        }
    }
    p.setPen(ToColour(c.textColour));
    int flags = Qt::AlignTop | (c.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    if (c.wordWrap) {
        flags |= Qt::TextWordWrap;
        // A fixed box shows what fits; the rest is cut off.
        p.setClipRect(r);
    } else {
        // A label that sizes itself is never cut: a device whose font is a
        // little wider than the screen's still shows the whole text.
        flags |= Qt::TextDontClip;
    }
    p.drawText(r, flags, text);
    p.restore();
}

}  // namespace

void PaintReportPage(const ReportPageModel& page, QPainter& painter, const PageGeometry& geometry) {
    const Mapper m{geometry};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(m.Box(0, 0, page.width, page.height), ToColour(page.background));
    for (const ReportControl& c : page.Controls()) {
        if (!c.visible) continue;
        switch (c.kind) {
        case ControlKind::Line: PaintLine(painter, m, c); break;
        case ControlKind::Shape: PaintShape(painter, m, c); break;
        case ControlKind::Image: PaintImage(painter, m, c); break;
        case ControlKind::Label: PaintLabel(painter, m, c); break;
        }
    }
    painter.restore();
}

QImage RenderReportPage(const ReportPageModel& page, double dotsPerInch) {
    const int w = std::max(1, TwipsToDevice(page.width, dotsPerInch));
    const int h = std::max(1, TwipsToDevice(page.height, dotsPerInch));
    QImage image(w, h, QImage::Format_RGB32);
    const int dotsPerMetre = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(page, painter, PageGeometry{dotsPerInch, dotsPerInch, {0, 0}});
    painter.end();
    return image;
}

const ReportPageModel* PageModelOf(const QWidget* page) {
    const auto* window = qobject_cast<const ReportPageWindow*>(page);
    return window ? &window->Model() : nullptr;
}

QSizeF PageSizeTwips(const ReportPageModel& page) { return QSizeF(page.width, page.height); }

int PageOrientation(const ReportPageModel& page) { return page.width > page.height ? 2 : 1; }

}  // namespace torqa::reports
