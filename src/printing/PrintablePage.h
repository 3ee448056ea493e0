#pragma once
// What printing, page setup and the preview need of a page: its size in
// twips, whether it is a page of the main window (only those are placed on the
// paper by the page position), its name, and a routine that paints the whole
// page onto any paint device at a given resolution without touching the page
// on screen.

#include <QSize>
#include <QString>

class QPainter;

namespace torqa::printing {

class PrintablePage {
public:
    virtual ~PrintablePage() = default;
    // The page's inner size, twips.
    virtual QSize SizeTwips() const = 0;
    // True for a report page shown inside the main window.
    virtual bool IsMainWindowPage() const = 0;
    // The page's object name (the cover page is "RelatórioCapa").
    virtual QString Name() const = 0;
    // Paints the page with its top-left corner at the painter's origin, at
    // `resolution` dots per inch (one twip is resolution / 1440 device pixels).
    virtual void Paint(QPainter& painter, double resolution) const = 0;
};

}  // namespace torqa::printing
