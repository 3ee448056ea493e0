/*
 * Sizes and paints a report page window from its page model, turning twips into screen pixels
 * through the host's twips per pixel, so the screen and the page image share one painting routine.
 */
#include "reports/ReportPageWindow.h"

#include "reports/ReportPainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace torqa::reports {

ReportPageWindow::ReportPageWindow(int index, ReportHost& host, QWidget* parent)
    : shell::ReportPage(index, parent), host_(host) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReportPageWindow::SyncSize() {
    const TwipsPerPixel tpp = host_.ScreenTwipsPerPixel();
    // At 15 twips per pixel, an 11160-twip width gives 744 pixels, and even a tiny model yields at
    // least one pixel.
    const QSize size(std::max(1, int(std::lround(model_.width / tpp.x))),
                     std::max(1, int(std::lround(model_.height / tpp.y))));
    if (size != this->size()) setFixedSize(size);
}

QImage ReportPageWindow::PageImage() const {
    const TwipsPerPixel tpp = host_.ScreenTwipsPerPixel();
    return RenderReportPage(model_, 1440.0 / tpp.x);
}

void ReportPageWindow::paintEvent(QPaintEvent*) {
    const TwipsPerPixel tpp = host_.ScreenTwipsPerPixel();
    QPainter painter(this);
    PaintReportPage(model_, painter, PageGeometry{1440.0 / tpp.x, 1440.0 / tpp.y, {0, 0}});
}

}  // namespace torqa::reports
