// Printing sees a report page through the page painting routine: the
// printable form has the model's size and paints exactly the page image,
// at any resolution, without touching the page on screen.

#include "ReportsTestSupport.h"

#include "reports/CoverPage.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPrintable.h"
#include "shell/PrintableReportPage.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace torqa::reports {
namespace {

class ReportPrintableTest : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        torqa::testing::ResetReportSettings(core::AppSettings());
        client.resize(1000, 600);
        client.show();
    }
    torqa::testing::RecordingTextSource texts;
    torqa::testing::RecordingHost host;
    QWidget client;
};

QImage PaintedThrough(const printing::PrintablePage& printable, double dpi) {
    const QSize twips = printable.SizeTwips();
    QImage image(QSize(TwipsToDevice(twips.width(), dpi), TwipsToDevice(twips.height(), dpi)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    QPainter painter(&image);
    printable.Paint(painter, dpi);
    return image;
}

TEST_F(ReportPrintableTest, PaintsThePageModelAtTheDeviceResolution) {
    CoverPage page(host, &client);
    page.Exibir();
    printing::PrintablePage* printable = PrintableOfReportPage(&page);
    ASSERT_NE(printable, nullptr);
    EXPECT_EQ(printable, PrintableOfReportPage(&page));  // one per page
    EXPECT_EQ(printable->SizeTwips(), QSize(10575, 5415));
    EXPECT_TRUE(printable->IsMainWindowPage());
    EXPECT_EQ(printable->Name(), page.objectName());
    const QPoint before = page.pos();
    for (double dpi : {96.0, 300.0}) {
        const QImage printed = PaintedThrough(*printable, dpi).convertToFormat(QImage::Format_RGB32);
        const QImage expected = RenderReportPage(page.Model(), dpi).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(printed.size(), expected.size()) << dpi;
        EXPECT_EQ(printed, expected) << dpi;
    }
    EXPECT_EQ(page.pos(), before);
}

TEST_F(ReportPrintableTest, TheShellAsksTheInstalledProviderFirst) {
    CoverPage page(host, &client);
    QWidget plain(&client);
    shell::SetPrintablePageProvider(&PrintableOfReportPage);
    EXPECT_EQ(shell::PrintableReportPage(&page), PrintableOfReportPage(&page));
    // A widget that is no report page falls back to the rendering of the widget.
    printing::PrintablePage* fallback = shell::PrintableReportPage(&plain);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(PrintableOfReportPage(&plain), nullptr);
    shell::SetPrintablePageProvider(nullptr);
    EXPECT_NE(shell::PrintableReportPage(&page), PrintableOfReportPage(&page));
}

}  // namespace
}  // namespace torqa::reports
