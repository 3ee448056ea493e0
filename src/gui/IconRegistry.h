#pragma once
// The program's pictures by key: the icons of the main window's three icon
// sizes (16, 24 and 32 pixels, the same keys in each) and the 32-pixel field
// pictures of the input sheets. A missing key gives an empty picture, never an
// error. Tests may install their own registry.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace torqa::gui {

enum class ImageList {
    Icons16,   // ImageList16
    Icons24,   // ImageList24
    Icons32,   // ImageList32
    Fields32,  // ImageList32X
};

// Pixel size of the pictures of a list.
int ImageSize(ImageList list);

class IconRegistry {
public:
    virtual ~IconRegistry() = default;
    virtual bool Contains(ImageList list, const QString& key) const = 0;
    // The picture of a key; a null pixmap when the list does not hold the key.
    virtual QPixmap Picture(ImageList list, const QString& key) const = 0;
    // All three icon sizes of a key as one icon (for windows and actions); empty when missing.
    virtual QIcon Icon(const QString& key) const = 0;
};

// The program's own artwork, drawn from the vector pictures in the resources.
class ResourceIconRegistry final : public IconRegistry {
public:
    bool Contains(ImageList list, const QString& key) const override;
    QPixmap Picture(ImageList list, const QString& key) const override;
    QIcon Icon(const QString& key) const override;
    // Every key of the icon lists and of the field-picture list.
    static QStringList IconKeys();
    static QStringList FieldKeys();
};

IconRegistry& CurrentIcons();
// Installs a registry (not owned); nullptr restores the program's own.
void SetIcons(IconRegistry* icons);

}  // namespace torqa::gui
