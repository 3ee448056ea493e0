/*
 * Pure computations for the print preview, with no shared state. ZoomTable maps slider positions
 * to percentages, and ZoomPositionFor maps a factor back to a position. LayoutPreview turns the
 * zoom mode, paper and pane into a PreviewFrame: the zoom factor, the page origin, and the
 * snapshot source and pane destination rectangles, clipped so drawing stays in bounds.
 * DrawPreviewPicture paints that frame into a pixel image, and ScrollBarFor derives scroll-bar
 * ranges from page size and origin. ComputePageMetrics and the text helpers convert twips into
 * displayed units.
 */
#include "printing/PreviewMath.h"

#include "numeric/Numeric.h"

#include <QLocale>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace torqa::printing {

int ZoomTable(int position) {
    if (position < 1 || position > kZoomSteps) return 0;
    // Positions outside the table give 0. For example, position 20 gives 15 + 9 * 5 = 60 %.
    if (position <= 10) return position;                     // 1 .. 10 by 1
    if (position <= 28) return 15 + (position - 11) * 5;     // 15 .. 100 by 5
    if (position <= 38) return 110 + (position - 29) * 10;   // 110 .. 200 by 10
    if (position <= 46) return 225 + (position - 39) * 25;   // 225 .. 400 by 25
    if (position <= 54) return 450 + (position - 47) * 50;   // 450 .. 800 by 50
    return 900 + (position - 55) * 100;                      // 900 .. 2000 by 100
}

// Returns the first step at or above the factor, so values between steps round up: 0.62 passes 60
// % and lands on position 21 (65 %). The float cast makes a factor equal to a step, such as 0.6f,
// match that step exactly.
int ZoomPositionFor(float factor) {
    for (int i = 1; i <= kZoomSteps; ++i) {
        if (static_cast<double>(factor) <= static_cast<double>(static_cast<float>(ZoomTable(i) / 100.0))) return i;
    }
    return kZoomSteps;
}

PreviewFrame LayoutPreview(const PreviewView& view, const PreviewPaper& paper, QSizeF pane, double pageMargin,
                           double tppX, double tppY) {
    PreviewFrame f;
    const double W = pane.width();
    const double H = pane.height();
    f.previousZoomFactor = view.zoomFactor;
    float F = view.zoomFactor;
    const double prev = view.zoomFactor;

    switch (view.zoomMode) {
    case kZoomActual: F = 1.0f; break;
    // Takes the smaller fit so the whole sheet plus margins shows: for a pane of 12000 x 9000, a
    // margin of 300 and paper of 12240 x 15840, the width fit is 0.931 and the height fit is
    // 0.530, so F is 0.530. Zero-size paper keeps the previous factor.
    case kZoomPage:
        if (paper.paperWidth > 0 && paper.paperHeight > 0) {
            const double fitWidth = (W - 2 * pageMargin) / paper.paperWidth;
            const double fitHeight = (H - 2 * pageMargin) / paper.paperHeight;
            F = static_cast<float>(fitHeight > fitWidth ? fitWidth : fitHeight);
        }
        break;
    case kZoomWidth:
        if (paper.paperWidth > 0) F = static_cast<float>((W - 2 * pageMargin) / paper.paperWidth);
        break;
    case kZoomHeight:
        if (paper.paperHeight > 0) F = static_cast<float>((H - 2 * pageMargin) / paper.paperHeight);
        break;
    // The band is in pane twips at the previous zoom; the axis it fills relatively more is scaled
    // to the pane. A band 3000 wide in a 12000 pane at 0.5 gives 2.0.
    case kZoomTarget:
        if (W > 0 && H > 0) {
            const double widthRatio = view.targetRect.width() / W;
            const double heightRatio = view.targetRect.height() / H;
            if (heightRatio < widthRatio) {
                if (view.targetRect.width() > 0) F = static_cast<float>(prev / view.targetRect.width() * W);
            } else if (view.targetRect.height() > 0) {
                F = static_cast<float>(prev / view.targetRect.height() * H);
            }
        }
        break;
    case kZoomStepMode:
    case kZoomClickStep: F = static_cast<float>(ZoomTable(view.sliderPosition) / 100.0); break;
    default: break;
    }
    // NaN fails the comparison and becomes the minimum; only the upper clamp beeps.
    if (!(F >= kMinZoom)) F = kMinZoom;  // also a factor that is not a number
    if (F > kMaxZoom) {
        F = kMaxZoom;
        f.beep = true;
    }
    f.zoomFactor = F;

    // Keeps the page point under the focus at the pane centre after rescaling: with W 12000, focus
    // x 4000, origin 0, and zoom going from 0.5 to 1, the origin x becomes 6000 - 8000 = -2000. A
    // previous factor of 0 keeps the stored origin.
    const QPointF focus = view.targetRect.center();
    QPointF origin = view.pageOrigin;
    if (prev != 0) {
        origin.setX(W / 2 - (focus.x() - origin.x()) * F / prev);
        origin.setY(H / 2 - (focus.y() - origin.y()) * F / prev);
    }
    f.scaledPage = QSizeF(F * paper.paperWidth, F * paper.paperHeight);

    // A page smaller than the pane is centred; a larger one is held between pane - scaled and 0,
    // so no gap opens at either edge.
    auto place = [](double& o, double pane, double scaled) {
        if (scaled < pane) {
            o = (pane - scaled) / 2;
        } else {
            if (pane - scaled > o) o = pane - scaled;
            if (o > 0) o = 0;
        }
    };
    double ox = origin.x(), oy = origin.y();
    place(ox, W, f.scaledPage.width());
    place(oy, H, f.scaledPage.height());
    f.pageOrigin = QPointF(ox, oy);

    // The physical offset is in printer pixels, so multiplying by twips per pixel turns it into
    // paper twips before scaling.
    f.printableRect = QRectF(paper.printerTwipsPerPixelX * paper.physicalOffsetX * F + ox,
                             paper.printerTwipsPerPixelY * paper.physicalOffsetY * F + oy, paper.printableWidth * F,
                             paper.printableHeight * F);

    // D and S as plain numbers: x, y, width, height.
    double dx = f.printableRect.x(), dy = f.printableRect.y(), dw = f.printableRect.width(), dh = f.printableRect.height();
    // The source rectangle is the printable area in snapshot coordinates. Each cut below trims one
    // side and adjusts its partner by F, so that dest stays source times F.
    double sx = -paper.printOffsetX, sy = -paper.printOffsetY, sw = paper.printableWidth, sh = paper.printableHeight;
    // Cut at the snapshot's left and top.
    if (sx < 0) {
        dw = (sx + sw) * F;
        dx = dx - sx * F;
        sw = sx + sw;
        sx = 0;
    }
    if (sy < 0) {
        dh = (sy + sh) * F;
        dy = dy - sy * F;
        sh = sy + sh;
        sy = 0;
    }
    // Cut at the snapshot's right and bottom.
    if (paper.snapshot.width() - sx < sw) {
        dw = (paper.snapshot.width() - sx) * F;
        sw = paper.snapshot.width() - sx;
    }
    if (paper.snapshot.height() - sy < sh) {
        dh = (paper.snapshot.height() - sy) * F;
        sh = paper.snapshot.height() - sy;
    }
    // Cut at the pane's left and top.
    if (dx < 0) {
        sw = (dx + dw) / F;
        sx = sx - dx / F;
        dw = dx + dw;
        dx = 0;
    }
    if (dy < 0) {
        sh = (dy + dh) / F;
        sy = sy - dy / F;
        dh = dy + dh;
        dy = 0;
    }
    // Cut at the visible extent (the pane rounded up to whole snapshot pixels).
    auto extent = [F](double pane, double tpp) {
        if (tpp <= 0) return pane;
        const double e = pane / tpp / F;
        if (F >= 1 && e != std::floor(e)) return (std::floor(e) + 1) * tpp * F;
        return pane;
    };
    const double ex = extent(W, tppX);
    const double ey = extent(H, tppY);
    if (ex - dx < dw) {
        sw = (ex - dx) / F;
        dw = ex - dx;
    }
    if (ey - dy < dh) {
        sh = (ey - dy) / F;
        dh = ey - dy;
    }
    f.dest = QRectF(dx, dy, dw, dh);
    f.source = QRectF(sx, sy, sw, sh);
    // False when any side collapsed, for instance when the printable area is scrolled out of view.
    f.imageVisible = dw > 0 && dh > 0 && sw > 0 && sh > 0;
    return f;
}

QImage DrawPreviewPicture(QSize panePixels, const PreviewFrame& frame, const QImage& snapshot, double tx, double ty,
                          double shadowTwips, bool showMargins, bool smooth, const QColor& background) {
    QImage picture(panePixels, QImage::Format_RGB32);
    // Without a valid image or scale, the picture is returned unpainted.
    if (picture.isNull() || tx <= 0 || ty <= 0) return picture;
    picture.fill(background);
    const auto px = [tx, ty](const QRectF& r) { return QRectF(r.x() / tx, r.y() / ty, r.width() / tx, r.height() / ty); };
    QPainter p(&picture);
    const QRectF paper = px(QRectF(frame.pageOrigin, frame.scaledPage));
    // Only what lies in the pane is drawn: a paper far larger than the pane is cut to it first.
    const QRectF pane(QPointF(-4, -4), QSizeF(picture.width() + 8, picture.height() + 8));
    const double shadow = shadowTwips / tx;
    // The shadow goes first, and the white paper then covers all but its offset strip.
    p.fillRect(paper.translated(shadow, shadow).intersected(pane), Qt::black);
    p.fillRect(paper.intersected(pane), Qt::white);
    if (frame.imageVisible && !snapshot.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        p.drawImage(px(frame.dest), snapshot, px(frame.source));
    }
    p.setPen(QPen(QColor(0, 64, 128), 1));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the one-pixel pen inside the rectangle.
    p.drawRect(paper.intersected(pane).adjusted(0, 0, -1, -1));
    if (showMargins) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(px(frame.printableRect).intersected(pane).adjusted(0, 0, -1, -1));
    }
    return picture;
}

QString ZoomText(float factor) {
    // For example, 0.5304 becomes 53.04, rounded to 53, giving "53 %".
    const double percent = RoundDecimals(static_cast<double>(factor) * 100.0, 1);
    return MetricText(percent) + QStringLiteral(" %");
}

// Ranges beyond 32767 are scaled by unit: a range of 50000 gives a unit of about 1.526 and a
// maximum of 32767. An out-of-range origin leaves the default position. A zoom of 3.4 gives steps
// of 3 and 30, and the bar is disabled when the page fits.
ScrollBarState ScrollBarFor(double scaledPageSize, double barLength, double pageOrigin, double tpp, float zoomFactor) {
    ScrollBarState s;
    if (tpp <= 0) return s;
    const double range = (scaledPageSize - barLength) / tpp;
    s.unit = range > 32767 ? static_cast<float>(range / 32767) : 1.0f;
    const double units = range / s.unit;
    s.maximum = units > 0 ? static_cast<int>(RoundHalfEven(units)) : 0;
    const double position = RoundHalfEven(-pageOrigin / tpp / s.unit);
    if (position >= 0 && position <= s.maximum) s.position = static_cast<int>(position);
    s.smallStep = zoomFactor < 1 ? 1 : static_cast<int>(RoundHalfEven(zoomFactor));
    s.largeStep = 10 * s.smallStep;
    s.enabled = s.maximum > 0;
    return s;
}

PageMetrics ComputePageMetrics(const PageMetricsInputs& in) {
    PageMetrics m;
    // There are 1440 twips to an inch, so this is millimetres times unitFactor. A factor of 1
    // shows whole millimetres: 11906 twips gives 210.
    const double unitScale = in.unitFactor * 25.4 / 1440.0;
    m.UnitScale = static_cast<float>(unitScale);
    m.SizeDecimals = in.unitFactor == 1.0 ? 0 : 1;
    auto size = [&](double twips) { return static_cast<float>(RoundDecimals(twips * m.UnitScale, m.SizeDecimals)); };
    m.ImageWidth = size(in.image.width());
    m.ImageHeight = size(in.image.height());
    m.PaperWidth = size(in.paperWidth);
    m.PaperHeight = size(in.paperHeight);
    m.PrintableWidth = size(in.printableWidth);
    m.PrintableHeight = size(in.printableHeight);
    const int offsetDecimals = m.SizeDecimals + 1;
    m.OffsetLeft = static_cast<float>(
        RoundDecimals(in.physicalOffsetX * in.printerTwipsPerPixelX * m.UnitScale, offsetDecimals));
    m.OffsetTop = static_cast<float>(
        RoundDecimals(in.physicalOffsetY * in.printerTwipsPerPixelY * m.UnitScale, offsetDecimals));
    // Right and bottom margins come from the already rounded values, so they agree with the
    // figures shown.
    m.MarginRight = static_cast<float>(
        RoundDecimals(static_cast<double>(m.PaperWidth) - m.PrintableWidth - m.OffsetLeft, offsetDecimals));
    m.MarginBottom = static_cast<float>(
        RoundDecimals(static_cast<double>(m.PaperHeight) - m.PrintableHeight - m.OffsetTop, offsetDecimals));
    // Bit 1 is set when the image is wider than the printable area, and bit 2 when it is taller.
    m.FitFlags = (in.printableWidth < in.image.width() ? 1 : 0) + (in.printableHeight < in.image.height() ? 2 : 0);
    return m;
}

QString MetricText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("?");
    // Also catches -0, which would otherwise print as "-0".
    if (value == 0) return QStringLiteral("0");
    char buf[64];
    // %.7G gives up to seven significant digits, drops trailing zeros and switches to an exponent
    // for very large or small values. The dot is then swapped for the locale's decimal point.
    std::snprintf(buf, sizeof buf, "%.7G", value);
    QString text = QString::fromLatin1(buf);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

QString SizeText(double width, double height, const QString& unit) {
    // For example, "210 x 297 mm".
    return MetricText(width) + QStringLiteral(" x ") + MetricText(height) + QLatin1Char(' ') + unit;
}

}  // namespace torqa::printing
