/*
 * Draws small pictures of the belt cross sections of each profile key and hands them out cached by
 * key and width. BeltProfileKeys lists the twelve keys. BeltProfilePicture picks a width from the
 * list number, looks in a static cache and otherwise calls Draw. Draw finds the key in the static
 * Subjects table, scales all its sections to fit side by side, and paints each as a tapered
 * outline with a label. Keys that IsEdgeErrorKey flags are drawn greyed and struck through, and an
 * unknown key gives an empty pixmap, which is cached like any other.
 */
#include "sheets/BeltProfilePictures.h"

#include "sheets/DriveSheetRules.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace torqa::sheets {

namespace {

// name points at a string literal in Subjects, so it stays valid as long as the table.
struct Section {
    const char* name;
    double top;     // top width, mm
    double height;  // mm
};

// cogged picks the drawing style: notches in the base instead of a coloured cover outline.
struct Subject {
    std::vector<Section> sections;
    bool cogged;
};

// The profiles of each key (top width and height of the section, mm).
const QHash<QString, Subject>& Subjects() {
    // Built once, on the first call. RMA3A and RMA3B share their sections and differ only in
    // cogged.
    static const QHash<QString, Subject> subjects = {
        {"ISO1A", {{{"Z", 10, 6}, {"A", 13, 8}, {"B", 17, 11}, {"C", 22, 14}, {"D", 32, 19}, {"E", 38, 23}}, false}},
        {"ISO1B", {{{"ZX", 10, 6}, {"AX", 13, 8}, {"BX", 17, 11}, {"CX", 22, 14}}, true}},
        {"ISO2A", {{{"SPZ", 9.7, 8}, {"SPA", 12.7, 10}, {"SPB", 16.3, 13}, {"SPC", 22, 18}}, false}},
        {"ISO2B", {{{"XPZ", 9.7, 8}, {"XPA", 12.7, 10}, {"XPB", 16.3, 13}, {"XPC", 22, 18}}, true}},
        {"ISO3A", {{{"9N", 9.5, 8}, {"15N", 16, 13.5}, {"25N", 25.5, 23}}, false}},
        {"ISO3B", {{{"9NX", 9.5, 8}, {"15NX", 16, 13.5}}, true}},
        {"RMA1A", {{{"A", 12.7, 8}, {"B", 16.5, 10.3}, {"C", 22.2, 13.5}, {"D", 31.8, 19}, {"E", 38.1, 23}}, false}},
        {"RMA1B", {{{"AX", 12.7, 8}, {"BX", 16.5, 10.3}, {"CX", 22.2, 13.5}}, true}},
        {"RMA2A", {{{"3V", 9.5, 8}, {"5V", 16, 13.5}, {"8V", 25.5, 23}}, false}},
        {"RMA2B", {{{"3VX", 9.5, 8}, {"5VX", 16, 13.5}}, true}},
        {"RMA3A", {{{"2L", 6.4, 3.6}, {"3L", 9.5, 5.6}, {"4L", 12.7, 7.9}, {"5L", 16.7, 9.9}}, false}},
        {"RMA3B", {{{"2L", 6.4, 3.6}, {"3L", 9.5, 5.6}, {"4L", 12.7, 7.9}, {"5L", 16.7, 9.9}}, true}},
    };
    return subjects;
}

QPixmap Draw(const QString& key, int width) {
    const auto it = Subjects().constFind(key);
    if (it == Subjects().constEnd()) return {};
    const Subject& s = *it;
    const int height = kProfilePictureHeight;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const bool unavailable = IsEdgeErrorKey(key);
    const double labelHeight = 16;
    double totalTop = 0, maxHeight = 0;
    for (const Section& c : s.sections) {
        totalTop += c.top;
        maxHeight = std::max(maxHeight, c.height);
    }
    const int n = static_cast<int>(s.sections.size());
    const double gap = 8;
    // One scale serves all sections, the smaller of two fits. Across, the width minus n+1 gaps is
    // divided by the summed top widths; down, the height minus label and margin by the tallest
    // section. For ISO2A the tops sum to 60.7 mm, so a width of 200 gives (200 - 40) / 60.7 ≈ 2.64
    // px per mm before the height check.
    const double scale = std::min((width - gap * (n + 1)) / totalTop, (height - labelHeight - 8) / maxHeight);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    // used counts only the n-1 inner gaps, so centring by (width - used) / 2 leaves both outer
    // margins equal, one gap each when the width decides the scale.
    const double used = totalTop * scale + gap * (n - 1);
    double x = (width - used) / 2;
    const double top = 4;
    const QColor fill = unavailable ? QColor(200, 200, 200) : QColor(60, 60, 66);
    const QColor cover = unavailable ? QColor(170, 170, 170) : QColor(214, 120, 40);
    for (const Section& c : s.sections) {
        const double w = c.top * scale;
        const double h = c.height * scale;
        // A 40-degree wedge: each side narrows by h * tan(20°).
        const double inset = h * 0.364;
        QPainterPath section;
        section.moveTo(x, top);
        section.lineTo(x + w, top);
        section.lineTo(x + w - inset, top + h);
        section.lineTo(x + inset, top + h);
        section.closeSubpath();
        p.fillPath(section, fill);
        if (!s.cogged) {
            // The fabric cover of a wrapped belt.
            p.setPen(QPen(cover, std::max(1.0, h / 10)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(section);
        } else {
            // Raw flanks; the moulded cogs show as notches in the base.
            p.setPen(QPen(Qt::white, std::max(1.0, w / 14)));
            const double notch = h * 0.28;
            // Three notches, at a quarter, half and three quarters of the bottom width.
            for (int k = 1; k <= 3; ++k) {
                const double nx = x + inset + (w - 2 * inset) * k / 4.0;
                p.drawLine(QPointF(nx, top + h - notch), QPointF(nx, top + h));
            }
        }
        // The cord line.
        p.setPen(QPen(unavailable ? QColor(230, 230, 230) : QColor(235, 235, 235), 1));
        p.drawLine(QPointF(x + w * 0.12, top + h * 0.3), QPointF(x + w * 0.88, top + h * 0.3));
        p.setPen(unavailable ? QColor(150, 150, 150) : QColor(20, 20, 20));
        // The label box reaches half a gap beyond each side, so a name wider than a narrow section
        // has room, and neighbouring boxes meet without overlapping.
        p.drawText(QRectF(x - gap / 2, height - labelHeight, w + gap, labelHeight), Qt::AlignCenter,
                   QString::fromLatin1(c.name));
        x += w + gap;
    }
    // The red stroke runs from lower left to upper right across the whole picture.
    if (unavailable) {
        p.setPen(QPen(QColor(200, 30, 30), 3));
        p.drawLine(QPointF(width * 0.2, height - 6), QPointF(width * 0.8, 6));
    }
    p.end();
    return QPixmap::fromImage(image);
}

}  // namespace

const QStringList& BeltProfileKeys() {
    static const QStringList keys = {"ISO1A", "ISO1B", "ISO2A", "ISO2B", "ISO3A", "ISO3B",
                                     "RMA1A", "RMA1B", "RMA2A", "RMA2B", "RMA3A", "RMA3B"};
    return keys;
}

// List 1 picks one width and any other value the second. The width is part of the cache key, so
// one key can hold two pictures; the cache lasts for the whole run and is never trimmed.
QPixmap BeltProfilePicture(const QString& key, int list) {
    static QHash<QString, QPixmap> cache;
    const int width = list == 1 ? kProfilePictureWidth1 : kProfilePictureWidth2;
    const QString cacheKey = key + QLatin1Char('/') + QString::number(width);
    auto it = cache.constFind(cacheKey);
    if (it != cache.constEnd()) return *it;
    const QPixmap picture = Draw(key, width);
    cache.insert(cacheKey, picture);
    return picture;
}

}  // namespace torqa::sheets
