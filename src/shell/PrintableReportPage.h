#pragma once
// A report page of the main window as printing sees it: its size in twips and
// a painting of the whole page at any resolution, made by rendering the page
// widget through a scaled painter. The page on screen is neither moved nor hidden.

#include "printing/PrintablePage.h"

class QWidget;

namespace torqa::shell {

class ReportPagePrintable final : public printing::PrintablePage {
public:
    explicit ReportPagePrintable(QWidget* page) : page_(page) {}
    QSize SizeTwips() const override;
    bool IsMainWindowPage() const override;
    QString Name() const override;
    void Paint(QPainter& painter, double resolution) const override;

private:
    QWidget* page_;
};

// The printable form of a page widget (kept for the run, one per page); nullptr for no page.
// An installed provider is asked first; a page it does not know is rendered as a widget.
printing::PrintablePage* PrintableReportPage(QWidget* page);

// Gives the printable form of a page, or nullptr for a page it does not paint itself.
using PrintablePageProvider = printing::PrintablePage* (*)(QWidget* page);
// The report pages install the provider that paints their page model; nullptr removes it.
void SetPrintablePageProvider(PrintablePageProvider provider);

}  // namespace torqa::shell
