#pragma once
// The one routine that paints a report page: on the screen, into the page
// image for the clipboard and the preview, and on the printer. It draws the
// page model on any paint device at a given resolution and changes nothing on
// screen: no control is hidden, moved or shown.

#include "reports/ReportModel.h"

#include <QImage>
#include <QSize>

class QPainter;
class QWidget;

namespace torqa::reports {

// Where and how large the page goes on the device: the device's dots per inch
// across and down (a twip is 1/1440 inch, so one twip is dpi / 1440 device
// pixels), and the device position of the page's top-left corner.
struct PageGeometry {
    double dotsPerInchX = 96.0;
    double dotsPerInchY = 96.0;
    QPointF origin{0, 0};
};

// Paints the whole page: its white sheet, then every visible control in order
// from back to front. The painter's state is saved and restored.
void PaintReportPage(const ReportPageModel& page, QPainter& painter, const PageGeometry& geometry);

// The page as an image at the given resolution (the page image of the
// clipboard and the preview; 96 dpi gives the page as the screen shows it).
QImage RenderReportPage(const ReportPageModel& page, double dotsPerInch);

// Device pixels of a length in twips at a resolution, to the nearest pixel (halves to even).
int TwipsToDevice(double twips, double dotsPerInch);

// The page model behind a page window of the main window; nullptr for any other widget.
const ReportPageModel* PageModelOf(const QWidget* page);

// The page's outer size in twips and its orientation from its aspect:
// 2 (landscape) when it is wider than tall, else 1 (portrait).
QSizeF PageSizeTwips(const ReportPageModel& page);
int PageOrientation(const ReportPageModel& page);

}  // namespace torqa::reports
