// Draws the 60 pulley section pictures of the pulleys and shafts page: for each
// belt family (11 ISO classical, 12 ISO narrow, 31 RMA classical, 32 RMA narrow,
// 33 RMA light duty), groove type (1 standard, 2 deep) and number of grooves
// (1 to 6, 6 standing for six or more), a half section of the pulley through its
// axis with its grooves, web, hub and keyway, a groove enlarged and the shaft
// with its key, marked with the letters of the page's dimension tables.
//
//   torqa-sections OUTPUT_FOLDER [--contact-sheet FILE.png]
//
// Each picture is a PNG written under its ".cmf" name.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 840;

const QColor kInk(20, 20, 20);
const QColor kDimension(0, 70, 140);
const QColor kCentre(120, 120, 120);

struct Kind {
    int family;  // 11, 12, 31, 32, 33
    int groove;  // 1 standard, 2 deep
    int belts;   // 1..6
    bool Rma() const { return family >= 31; }
    bool Narrow() const { return family == 12 || family == 32; }
};

QFont LetterFont(int pixels, bool italic = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setItalic(italic);
    return f;
}

void Arrow(QPainter& p, QPointF tip, QPointF from) {
    const QLineF l(tip, from);
    const double a = qDegreesToRadians(l.angle());
    const double s = 11, w = 0.32;
    QPolygonF head;
    head << tip << tip + QPointF(std::cos(a + w) * s, -std::sin(a + w) * s)
         << tip + QPointF(std::cos(a - w) * s, -std::sin(a - w) * s);
    p.save();
    p.setBrush(kDimension);
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
    p.restore();
}

// A dimension line between two points with arrows at both ends and its letter beside it.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, QPointF textOffset = {0, -8}) {
    p.setPen(QPen(kDimension, 1.4));
    p.drawLine(a, b);
    Arrow(p, a, b);
    Arrow(p, b, a);
    p.setFont(LetterFont(22));
    const QPointF mid = (a + b) / 2 + textOffset;
    const QRectF box(mid.x() - 40, mid.y() - 14, 80, 28);
    p.drawText(box, Qt::AlignCenter, letter);
}

// A letter with a short leader to the feature it names.
void Leader(QPainter& p, QPointF feature, QPointF text, const QString& letter) {
    p.setPen(QPen(kDimension, 1.2));
    p.drawLine(feature, text);
    p.setBrush(kDimension);
    p.drawEllipse(feature, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setFont(LetterFont(22));
    p.drawText(QRectF(text.x() - 30, text.y() - 28, 60, 28), Qt::AlignCenter, letter);
}

void ExtensionLine(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kDimension, 0.9));
    p.drawLine(a, b);
}

void CentreLine(QPainter& p, QPointF a, QPointF b) {
    QPen pen(kCentre, 1.2);
    pen.setDashPattern({18, 4, 3, 4});
    p.setPen(pen);
    p.drawLine(a, b);
}

// Fills a cut surface with section hatching and outlines it.
void Section(QPainter& p, const QPainterPath& path) {
    p.save();
    p.setPen(Qt::NoPen);
    QBrush hatch(kInk, Qt::BDiagPattern);
    p.setBrush(QColor(236, 240, 244));
    p.drawPath(path);
    p.setBrush(hatch);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.4));
    p.drawPath(path);
    p.restore();
}

// The half section of the pulley, its grooves and the dimensions of the table.
void DrawHalfSection(QPainter& p, const Kind& k) {
    const int n = k.belts;
    const double axisY = 770;
    const double outerY = 170;  // outside diameter D
    const double pitch = std::min(92.0, 470.0 / (n + 0.5));  // E
    const double edge = pitch * (k.Narrow() ? 0.62 : 0.7);   // F
    const double faceWidth = 2 * edge + pitch * (n - 1);     // L
    const double x0 = 260, x1 = x0 + faceWidth;
    const double topWidth = pitch * (k.Narrow() ? 0.76 : 0.86);  // B
    const double depth = pitch * (k.groove == 2 ? 1.3 : 0.95) * (k.family == 33 ? 0.85 : 1.0);  // H
    const double aboveDatum = depth * (k.Narrow() ? 0.2 : 0.26);  // h
    const double half = qDegreesToRadians(k.groove == 2 ? 19.0 : 17.0);
    const double bottomWidth = std::max(6.0, topWidth - 2 * depth * std::tan(half));
    const double rootY = outerY + depth;
    const double datumY = outerY + aboveDatum;
    const double rimInnerY = rootY + 34;
    const double hubTopY = 520, boreY = 640, keywayY = boreY - 22;
    const double hubLeft = x0 - 30, hubRight = x1 + 30;
    const double webHalf = std::max(18.0, faceWidth * 0.16);
    const double centre = (x0 + x1) / 2;

    // The cut: rim with its grooves, web and hub down to the bore with its keyway.
    QPainterPath rim;
    rim.moveTo(x0, rimInnerY);
    rim.lineTo(x0, outerY);
    for (int g = 0; g < n; ++g) {
        const double c = x0 + edge + pitch * g;
        rim.lineTo(c - topWidth / 2, outerY);
        rim.lineTo(c - bottomWidth / 2, rootY);
        rim.lineTo(c + bottomWidth / 2, rootY);
        rim.lineTo(c + topWidth / 2, outerY);
    }
    rim.lineTo(x1, outerY);
    rim.lineTo(x1, rimInnerY);
    rim.lineTo(centre + webHalf, rimInnerY);
    rim.lineTo(centre + webHalf, hubTopY);
    rim.lineTo(hubRight, hubTopY);
    rim.lineTo(hubRight, boreY);
    rim.lineTo(hubLeft, boreY);
    rim.lineTo(hubLeft, hubTopY);
    rim.lineTo(centre - webHalf, hubTopY);
    rim.lineTo(centre - webHalf, rimInnerY);
    rim.closeSubpath();
    Section(p, rim);
    // The hub keyway, cut along the whole bore.
    p.setPen(QPen(kInk, 2.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(hubLeft, keywayY, hubRight - hubLeft, boreY - keywayY));
    p.setBrush(Qt::NoBrush);

    // Centre lines: the axis and the groove axes; the datum line.
    CentreLine(p, {hubLeft - 200, axisY}, {hubRight + 40, axisY});
    for (int g = 0; g < n; ++g) {
        const double c = x0 + edge + pitch * g;
        CentreLine(p, {c, outerY - 50}, {c, rootY + 14});
    }
    QPen datum(kCentre, 1.0, Qt::DashLine);
    p.setPen(datum);
    p.drawLine(QPointF(x0 - 200, datumY), QPointF(x1 + 10, datumY));

    // Diameters from the axis on the left: D, d, df; the bore P on the right.
    const double base = x0 - 40;
    ExtensionLine(p, {x0, outerY}, {base - 150, outerY});
    ExtensionLine(p, {x0, rootY}, {base - 20, rootY});
    Dimension(p, {base - 140, axisY}, {base - 140, outerY}, QStringLiteral("D"), {-22, 0});
    Dimension(p, {base - 80, axisY}, {base - 80, datumY}, QStringLiteral("d"), {-20, 40});
    Dimension(p, {base - 20, axisY}, {base - 20, rootY}, QStringLiteral("df"), {-22, 80});
    ExtensionLine(p, {hubRight, keywayY}, {hubRight + 70, keywayY});
    ExtensionLine(p, {hubRight, boreY}, {hubRight + 130, boreY});
    Dimension(p, {hubRight + 120, axisY}, {hubRight + 120, boreY}, QStringLiteral("P"), {22, 0});
    Dimension(p, {hubRight + 60, axisY}, {hubRight + 60, keywayY}, QStringLiteral("Q"), {-20, 30});

    // Widths across the top: L over the face, E between grooves, F to the edge.
    ExtensionLine(p, {x0, outerY}, {x0, 70});
    ExtensionLine(p, {x1, outerY}, {x1, 70});
    Dimension(p, {x0, 82}, {x1, 82}, QStringLiteral("L"));
    const double first = x0 + edge;
    Dimension(p, {x0, 130}, {first, 130}, QStringLiteral("F"));
    if (n >= 2) Dimension(p, {first, 130}, {first + pitch, 130}, QStringLiteral("E"));
}

// One groove enlarged: angle a, datum width b, top width B, h, H, and for the RMA
// families the gauge ball G with its extension g beyond the outside diameter.
void DrawGrooveDetail(QPainter& p, const Kind& k) {
    const QRectF area(800, 30, 380, 420);
    p.setPen(QPen(kCentre, 1.0, Qt::DashDotLine));
    p.drawRoundedRect(area, 10, 10);
    const double cx = area.center().x(), topY = 150;
    const double half = qDegreesToRadians(k.groove == 2 ? 19.0 : 17.0);
    const double depth = k.groove == 2 ? 230 : 175;
    const double topWidth = k.Narrow() ? 150 : 170;
    const double bottomWidth = std::max(24.0, topWidth - 2 * depth * std::tan(half));
    const double above = depth * (k.Narrow() ? 0.2 : 0.26);
    QPainterPath cut;
    cut.moveTo(area.left() + 20, topY);
    cut.lineTo(cx - topWidth / 2, topY);
    cut.lineTo(cx - bottomWidth / 2, topY + depth);
    cut.lineTo(cx + bottomWidth / 2, topY + depth);
    cut.lineTo(cx + topWidth / 2, topY);
    cut.lineTo(area.right() - 20, topY);
    cut.lineTo(area.right() - 20, topY + depth + 50);
    cut.lineTo(area.left() + 20, topY + depth + 50);
    cut.closeSubpath();
    Section(p, cut);
    CentreLine(p, {cx, topY - 90}, {cx, topY + depth + 60});

    const double datumY = topY + above;
    const double datumHalf = topWidth / 2 - above * std::tan(half);
    p.setPen(QPen(kCentre, 1.0, Qt::DashLine));
    p.drawLine(QPointF(cx - datumHalf - 40, datumY), QPointF(cx + datumHalf + 70, datumY));
    Dimension(p, {cx - topWidth / 2, topY - 78}, {cx + topWidth / 2, topY - 78}, QStringLiteral("B"));
    ExtensionLine(p, {cx - topWidth / 2, topY}, {cx - topWidth / 2, topY - 90});
    ExtensionLine(p, {cx + topWidth / 2, topY}, {cx + topWidth / 2, topY - 90});
    Dimension(p, {cx - datumHalf, datumY + 26}, {cx + datumHalf, datumY + 26}, QStringLiteral("b"), {0, 20});
    const double right = cx + topWidth / 2 + 50;
    Dimension(p, {right, topY}, {right, datumY}, QStringLiteral("h"), {18, 0});
    Dimension(p, {right + 45, topY}, {right + 45, topY + depth}, QStringLiteral("H"), {18, 0});
    ExtensionLine(p, {cx + bottomWidth / 2, topY + depth}, {right + 55, topY + depth});
    ExtensionLine(p, {cx + topWidth / 2, topY}, {right + 55, topY});

    // The groove angle between the two flanks, low in the groove.
    const QPointF apex(cx, topY + depth + (bottomWidth / 2) / std::tan(half));
    p.setPen(QPen(kDimension, 1.2));
    const double r = apex.y() - (topY + depth * 0.78);
    const double start = 90 - qRadiansToDegrees(half);
    p.drawArc(QRectF(apex.x() - r, apex.y() - r, 2 * r, 2 * r), int(start * 16), int(2 * qRadiansToDegrees(half) * 16));
    p.setFont(LetterFont(22));
    p.drawText(QRectF(cx - 20, apex.y() - r + 2, 40, 28), Qt::AlignCenter, QStringLiteral("a"));

    if (k.Rma()) {
        // The gauge ball resting on both flanks, its top g above the outside diameter.
        const double s = std::sin(half);
        const double ball = (apex.y() - topY + 14) / (1 / s + 1);
        const double cy = apex.y() - ball / s;
        p.setPen(QPen(kInk, 1.8));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(cx, cy), ball, ball);
        p.setBrush(Qt::NoBrush);
        Leader(p, {cx + ball * 0.7, cy - ball * 0.7}, {cx + topWidth / 2 + 40, topY - 30}, QStringLiteral("G"));
        ExtensionLine(p, {cx, cy - ball}, {cx - topWidth / 2 - 60, cy - ball});
        Dimension(p, {cx - topWidth / 2 - 50, cy - ball - 30}, {cx - topWidth / 2 - 50, cy - ball}, QStringLiteral("g"),
                  {-18, 0});
        Arrow(p, {cx - topWidth / 2 - 50, topY}, {cx - topWidth / 2 - 50, topY + 30});
        p.setPen(QPen(kDimension, 1.4));
        p.drawLine(QPointF(cx - topWidth / 2 - 50, topY), QPointF(cx - topWidth / 2 - 50, topY + 30));
        // The datum width stays readable over the ball.
        Dimension(p, {cx - datumHalf, datumY + 26}, {cx + datumHalf, datumY + 26}, QStringLiteral("b"), {0, 20});
    }
}

// The shaft with its key in the hub: p, u, U, v, y, q, r and R.
void DrawKeyDetail(QPainter& p) {
    const QRectF area(800, 470, 380, 340);
    p.setPen(QPen(kCentre, 1.0, Qt::DashDotLine));
    p.drawRoundedRect(area, 10, 10);
    const QPointF c(area.center().x() - 20, area.center().y() + 30);
    const double shaft = 95, hub = 150, key = 44, keyH = 34, t1 = 20;
    // The hub ring with its keyway.
    QPainterPath hubPath;
    hubPath.addEllipse(c, hub, hub);
    QPainterPath bore;
    bore.addEllipse(c, shaft, shaft);
    bore.addRect(QRectF(c.x() - key / 2, c.y() - shaft - (keyH - t1), key, keyH));
    Section(p, hubPath.subtracted(bore).intersected([&] {
        QPainterPath clip;
        clip.addRect(QRectF(area.left() + 10, area.top() + 10, area.width() - 20, area.height() - 20));
        return clip;
    }()));
    // The shaft with its keyway, and the key.
    QPainterPath shaftPath;
    shaftPath.addEllipse(c, shaft, shaft);
    QPainterPath seat;
    seat.addRect(QRectF(c.x() - key / 2, c.y() - shaft - 5, key, t1 + 5));
    p.setPen(QPen(kInk, 2.2));
    p.setBrush(QColor(248, 248, 248));
    p.drawPath(shaftPath.subtracted(seat));
    p.setBrush(QColor(200, 206, 214));
    p.drawRect(QRectF(c.x() - key / 2, c.y() - shaft + t1 - keyH, key, keyH));
    p.setBrush(Qt::NoBrush);
    CentreLine(p, {c.x() - shaft - 20, c.y()}, {c.x() + shaft + 20, c.y()});
    CentreLine(p, {c.x(), c.y() - hub + 6}, {c.x(), c.y() + shaft + 20});

    Dimension(p, {c.x() - shaft, c.y() + shaft * 0.55}, {c.x() + shaft, c.y() + shaft * 0.55}, QStringLiteral("p"),
              {40, -14});
    const double keyTop = c.y() - shaft + t1 - keyH;
    Leader(p, {c.x() - key / 2 + 6, c.y() - shaft + t1 - 4}, {c.x() - 75, c.y() - 40}, QStringLiteral("u"));
    Leader(p, {c.x() + key / 2 - 4, c.y() - shaft - (keyH - t1) + 4}, {c.x() + 90, c.y() - hub - 8},
           QStringLiteral("U"));
    Leader(p, {c.x() - key / 2, keyTop + 2}, {c.x() - 100, c.y() - hub + 10}, QStringLiteral("r"));
    Leader(p, {c.x() + key / 2, c.y() - shaft + t1}, {c.x() + 70, c.y() - 30}, QStringLiteral("R"));
    const double right = c.x() + hub + 14;
    ExtensionLine(p, {c.x() + key / 2, keyTop}, {right + 10, keyTop});
    ExtensionLine(p, {c.x() + key / 2, c.y() - shaft + t1}, {right - 20, c.y() - shaft + t1});
    ExtensionLine(p, {c.x(), c.y() + shaft}, {right + 10, c.y() + shaft});
    Dimension(p, {right - 22, c.y() - shaft + t1}, {right - 22, keyTop}, QStringLiteral("v"), {-16, 0});
    Dimension(p, {right + 4, c.y() + shaft}, {right + 4, keyTop}, QStringLiteral("q"), {16, 40});
    const double left = c.x() - hub - 4;
    Dimension(p, {left, c.y() - shaft - 30}, {left, c.y() - shaft}, QStringLiteral("y"), {-16, 0});
    Arrow(p, {left, c.y() - shaft + t1}, {left, c.y() - shaft + t1 + 30});
    p.drawLine(QPointF(left, c.y() - shaft + t1), QPointF(left, c.y() - shaft + t1 + 30));
    ExtensionLine(p, {c.x() - key / 2, c.y() - shaft}, {left - 10, c.y() - shaft});
    ExtensionLine(p, {c.x() - key / 2, c.y() - shaft + t1}, {left - 10, c.y() - shaft + t1});
}

QImage DrawPicture(const Kind& k) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawHalfSection(p, k);
    DrawGrooveDetail(p, k);
    DrawKeyDetail(p);
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: torqa-sections OUTPUT_FOLDER [--contact-sheet FILE.png]\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "torqa-sections: cannot make the folder %s\n", qPrintable(out.path()));
        return 1;
    }
    QString sheetPath;
    if (args.size() >= 4 && args[2] == QLatin1String("--contact-sheet")) sheetPath = args[3];

    const int families[] = {11, 12, 31, 32, 33};
    const int columns = 12, thumbW = 300, thumbH = 210, captionH = 22;
    QImage sheet;
    QPainter sheetPainter;
    if (!sheetPath.isEmpty()) {
        sheet = QImage(columns * thumbW, 5 * (thumbH + captionH), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        sheetPainter.begin(&sheet);
        sheetPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    int row = 0;
    for (int family : families) {
        int column = 0;
        for (int groove = 1; groove <= 2; ++groove) {
            for (int belts = 1; belts <= 6; ++belts, ++column) {
                const Kind kind{family, groove, belts};
                const QString name = QStringLiteral("P%1%2%3.cmf").arg(family).arg(groove).arg(belts);
                const QImage picture = DrawPicture(kind);
                if (!picture.save(out.filePath(name), "PNG")) {
                    std::fprintf(stderr, "torqa-sections: cannot write %s\n", qPrintable(out.filePath(name)));
                    return 1;
                }
                if (sheetPainter.isActive()) {
                    const QRect cell(column * thumbW, row * (thumbH + captionH), thumbW, thumbH);
                    sheetPainter.drawImage(cell.adjusted(4, 4, -4, -4), picture);
                    sheetPainter.setPen(Qt::black);
                    sheetPainter.drawRect(cell.adjusted(2, 2, -3, -3));
                    sheetPainter.drawText(QRect(cell.left(), cell.bottom(), thumbW, captionH), Qt::AlignCenter, name);
                }
            }
        }
        ++row;
    }
    if (sheetPainter.isActive()) {
        sheetPainter.end();
        if (!sheet.save(sheetPath, "PNG")) return 1;
    }
    return 0;
}
