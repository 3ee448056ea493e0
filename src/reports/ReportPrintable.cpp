/*
 * Adapts a report page window to the printing interface. Each adapter watches its widget through a
 * guarded pointer. When printing, it paints the widget's page model at the printer's resolution
 * rather than grabbing the widget.
 */
#include "reports/ReportPrintable.h"

#include "reports/ReportPainter.h"

#include <QHash>

#include <cmath>
#include <memory>

namespace torqa::reports {

QSize ReportPagePrintable::SizeTwips() const {
    const ReportPageModel* model = PageModelOf(page_);
    if (!model) return {};
    const QSizeF size = PageSizeTwips(*model);
    return QSize(static_cast<int>(std::nearbyint(size.width())), static_cast<int>(std::nearbyint(size.height())));
}

bool ReportPagePrintable::IsMainWindowPage() const { return page_ && page_->parentWidget() != nullptr; }

QString ReportPagePrintable::Name() const { return page_ ? page_->objectName() : QString(); }

void ReportPagePrintable::Paint(QPainter& painter, double resolution) const {
    const ReportPageModel* model = PageModelOf(page_);
    if (!model || !(resolution > 0)) return;
    PaintReportPage(*model, painter, PageGeometry{resolution, resolution, QPointF(0, 0)});
}

printing::PrintablePage* PrintableOfReportPage(QWidget* page) {
    if (!PageModelOf(page)) return nullptr;
    // Adapters are cached by widget address and made on the first request, so repeated calls for
    // one page return the same object.
    static QHash<QWidget*, std::shared_ptr<ReportPagePrintable>> adapters;
    auto& adapter = adapters[page];
    if (!adapter) adapter = std::make_shared<ReportPagePrintable>(page);
    return adapter.get();
}

}  // namespace torqa::reports
