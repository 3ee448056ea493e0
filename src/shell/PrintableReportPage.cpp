#include "shell/PrintableReportPage.h"

#include "platform/ScreenFacts.h"

#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>

namespace torqa::shell {

namespace {
constexpr double kPictureDpi = 300.0;
PrintablePageProvider g_provider = nullptr;
}  // namespace

void SetPrintablePageProvider(PrintablePageProvider provider) { g_provider = provider; }

QSize ReportPagePrintable::SizeTwips() const {
    if (!page_) return {};
    return QSize(static_cast<int>(std::nearbyint(page_->width() * platform::TwipsPerPixelX())),
                 static_cast<int>(std::nearbyint(page_->height() * platform::TwipsPerPixelY())));
}

bool ReportPagePrintable::IsMainWindowPage() const { return page_ && page_->parentWidget() != nullptr; }

QString ReportPagePrintable::Name() const { return page_ ? page_->objectName() : QString(); }

// The widget is rendered into a picture of at most 300 dots per inch, which is
// then drawn at the device's resolution: rendering a widget straight through a
// painter scaled for a printer would make a picture of the printer's full size.
void ReportPagePrintable::Paint(QPainter& painter, double resolution) const {
    if (!page_ || resolution <= 0) return;
    const double screenDpiX = 1440.0 / platform::TwipsPerPixelX();
    const double screenDpiY = 1440.0 / platform::TwipsPerPixelY();
    const double factor = std::max(1.0, std::min(resolution, kPictureDpi) / screenDpiX);
    QImage picture(QSize(static_cast<int>(std::ceil(page_->width() * factor)),
                         static_cast<int>(std::ceil(page_->height() * factor))),
                   QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return;
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.scale(factor, factor);
        page_->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // One screen pixel is TwipsPerPixel twips; one twip is resolution / 1440 device pixels.
    const QRectF target(0, 0, page_->width() * resolution / screenDpiX, page_->height() * resolution / screenDpiY);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

printing::PrintablePage* PrintableReportPage(QWidget* page) {
    if (!page) return nullptr;
    if (g_provider) {
        if (printing::PrintablePage* printable = g_provider(page)) return printable;
    }
    static QHash<QWidget*, std::shared_ptr<ReportPagePrintable>> adapters;
    auto& adapter = adapters[page];
    if (!adapter) adapter = std::make_shared<ReportPagePrintable>(page);
    return adapter.get();
}

}  // namespace torqa::shell
