#pragma once
// The desktop clipboard. Putting something on it clears what was there;
// failures are not reported (the callers ignore them). Tests install a
// recording fake.

#include <QString>

class QImage;  // a picture; only callers and implementations with the picture library need it

namespace torqa::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void Clear() = 0;
    virtual void SetText(const QString& text) = 0;
    virtual QString Text() const = 0;
    // Puts a picture on the clipboard; false when that failed.
    virtual bool SetImage(const QImage& image) = 0;
    // True when the clipboard offers a bitmap.
    virtual bool HasImage() const = 0;
};

// The process-wide clipboard; until the application installs the desktop's, a private text store.
Clipboard& CurrentClipboard();
void SetClipboard(Clipboard* clipboard);

}  // namespace torqa::platform
