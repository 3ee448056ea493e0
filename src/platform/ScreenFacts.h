#pragma once
// What the windows read of the screen and the desktop: the work area, the
// logical resolution and the fonts and sizes of window captions and message
// boxes. Tests install a fixed set of facts.

#include <QRect>
#include <QString>

namespace torqa::platform {

// A font as the desktop describes it, without depending on the widget library.
struct FontFacts {
    QString family;
    double pointSize = 0;  // points
    int weight = 400;      // 100 (thin) .. 900 (black), 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool scalableOnly = false;  // a font dialog asked with it lists scalable fonts only
};

// The desktop's window metrics (the fonts and caption sizes of its windows).
struct WindowMetrics {
    bool available = false;       // false: the metrics could not be read
    FontFacts messageFont;        // font of message boxes
    FontFacts captionFont;        // font of window captions
    int captionButtonWidth = 0;   // pixels, one caption button
};

class ScreenFacts {
public:
    virtual ~ScreenFacts() = default;
    // The part of the screen not taken by panels and docks, in pixels.
    virtual QRect WorkArea() const = 0;
    // Logical dots per inch, across and down (96 on an ordinary screen).
    virtual double LogicalDpiX() const = 0;
    virtual double LogicalDpiY() const = 0;
    // Width of a small (caption) icon, pixels.
    virtual int SmallIconWidth() const = 0;
    virtual WindowMetrics Metrics() const = 0;
};

// The process-wide facts; until the application installs its own, a 96-dpi
// screen with a work area of 1280 x 984 pixels and no window metrics.
ScreenFacts& CurrentScreenFacts();
void SetScreenFacts(ScreenFacts* facts);

// Twips per pixel (1440 / logical dpi) of the current screen, single precision.
float TwipsPerPixelX();
float TwipsPerPixelY();

}  // namespace torqa::platform
