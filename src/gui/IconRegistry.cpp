/*
 * Draws the program's pictures from vector files compiled into the resources. A generated table of
 * entries (field flag, key, file name) is split once into two lookup hashes: one for the three
 * icon lists and one for the field list. A lookup maps a key to its file and renders it at the
 * list's pixel size, caching each file and size pair. A global pointer picks the registry that
 * CurrentIcons returns, and falls back to the built-in one.
 */
#include "gui/IconRegistry.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// The pictures are compiled into this static library; their resource has to be
// registered by hand, or the linker would leave it out.
static void InitIconResources() {
    // The lambda runs only on the first call, so the resource is registered once however many
    // renders follow.
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)done;
}

namespace torqa::gui {

namespace {

struct IconFile {
    bool field;
    const char16_t* key;
    const char16_t* file;
};

constexpr IconFile kIconFiles[] = {
#include "gui/icons/IconFiles.inc"
};

// Built on the first call. Entries with the field flag go to the second hash and all others to the
// first; a key listed twice in one group keeps the later file, because insert replaces.
const QHash<QString, QString>& Files(bool field) {
    static const auto tables = [] {
        std::pair<QHash<QString, QString>, QHash<QString, QString>> t;
        for (const IconFile& f : kIconFiles)
            (f.field ? t.second : t.first).insert(QString::fromUtf16(f.key), QString::fromUtf16(f.file));
        return t;
    }();
    return field ? tables.second : tables.first;
}

QPixmap Render(const QString& file, int size) {
    static QHash<QString, QPixmap> cache;
    // A file F rendered at 24 pixels is cached under "F@24", so the same file at 16 and 32 pixels
    // takes two cache entries.
    const QString cacheKey = file + QLatin1Char('@') + QString::number(size);
    auto it = cache.constFind(cacheKey);
    if (it != cache.constEnd()) return *it;
    InitIconResources();
    QSvgRenderer renderer(QStringLiteral(":/torqa/icons/") + file);
    QPixmap pixmap;
    // A file that does not load still caches a null pixmap, so it is not read again on later
    // calls.
    if (renderer.isValid()) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        pixmap = QPixmap::fromImage(image);
    }
    cache.insert(cacheKey, pixmap);
    return pixmap;
}

ResourceIconRegistry gOwnIcons;
IconRegistry* gIcons = &gOwnIcons;

}  // namespace

int ImageSize(ImageList list) {
    switch (list) {
        case ImageList::Icons16: return 16;
        case ImageList::Icons24: return 24;
        // Icons32 and Fields32 both land here and get 32 pixels.
        default: return 32;
    }
}

bool ResourceIconRegistry::Contains(ImageList list, const QString& key) const {
    return Files(list == ImageList::Fields32).contains(key);
}

QPixmap ResourceIconRegistry::Picture(ImageList list, const QString& key) const {
    const auto& files = Files(list == ImageList::Fields32);
    auto it = files.constFind(key);
    if (it == files.constEnd()) return QPixmap();
    return Render(*it, ImageSize(list));
}

QIcon ResourceIconRegistry::Icon(const QString& key) const {
    QIcon icon;
    // Fields32 is not tried, so a field picture never becomes part of the icon.
    for (ImageList list : {ImageList::Icons16, ImageList::Icons24, ImageList::Icons32}) {
        const QPixmap p = Picture(list, key);
        if (!p.isNull()) icon.addPixmap(p);
    }
    return icon;
}

QStringList ResourceIconRegistry::IconKeys() { return Files(false).keys(); }
QStringList ResourceIconRegistry::FieldKeys() { return Files(true).keys(); }

IconRegistry& CurrentIcons() { return *gIcons; }
// Passing null puts the built-in registry back, so CurrentIcons always has an object to return.
void SetIcons(IconRegistry* icons) { gIcons = icons ? icons : &gOwnIcons; }

}  // namespace torqa::gui
