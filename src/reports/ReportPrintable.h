#pragma once
// The report pages as printing sees them: the page model painted by the one
// page painting routine at the printer's resolution.

#include "printing/PrintablePage.h"

#include <QPointer>
#include <QWidget>

namespace torqa::reports {

class ReportPagePrintable final : public printing::PrintablePage {
public:
    explicit ReportPagePrintable(QWidget* page) : page_(page) {}
    QSize SizeTwips() const override;
    bool IsMainWindowPage() const override;
    QString Name() const override;
    void Paint(QPainter& painter, double resolution) const override;

private:
    QPointer<QWidget> page_;
};

// The printable form of a report page window (one per page, kept for the run);
// nullptr for any other widget.
printing::PrintablePage* PrintableOfReportPage(QWidget* page);

}  // namespace torqa::reports
