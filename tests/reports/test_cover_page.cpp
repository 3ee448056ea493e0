// The cover page: its version strings, its own fonts, the edition caption
// under the title artwork, and its refresh for a visible and a hidden page.
#include "ReportsTestSupport.h"

#include "reports/CoverPage.h"
#include "reports/ReportPainter.h"
#include "shell/ShellModel.h"

using namespace torqa;
using namespace torqa::reports;

namespace {

TEST(CoverVersion, ComposesTheThreeLines) {
    struct Case {
        int major, minor, revision;
        const char* text;
    } cases[] = {
        {3, 0, 0, "Version 3.00\rLegal\rClosing"},
        {3, 0, 2, "Version 3.00.0002\rLegal\rClosing"},
        {3, 12, 345, "Version 3.12.0345\rLegal\rClosing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoverVersionText(QStringLiteral("Version"), c.major, c.minor, c.revision, QStringLiteral("Legal"),
                                   QStringLiteral("Closing")),
                  QString::fromUtf8(c.text));
}

TEST(CoverArtwork, HasItsNaturalSizes) {
    torqa::testing::TestApp();
    EXPECT_EQ(CoverLogoPicture().size(), QSize(106, 136));
    EXPECT_EQ(CoverTitlePicture().size(), QSize(112, 24));
    EXPECT_EQ(CoverPhotograph().size(), QSize(314, 277));
}

class CoverPageTest : public ::testing::Test {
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

TEST_F(CoverPageTest, ShowsTitleVersionAndEditionInItsOwnFonts) {
    CoverPage page(host, &client);
    EXPECT_EQ(page.size(), QSize(705, 361));  // 10575 x 5415 twips
    page.Exibir();
    const ReportPageModel& m = page.Model();
    const ReportControl* software = m.Find(QStringLiteral("LabelSoftware"));
    const ReportControl* version = m.Find(QStringLiteral("LabelVersão"));
    const ReportControl* edition = m.Find(QStringLiteral("LabelEdição"));
    const ReportControl* title = m.Find(QStringLiteral("ImageTítulo"));
    EXPECT_EQ(software->caption, QString::fromUtf8(shell::kApplicationTitle));
    // Every text comes from the language file: the version word, the legal notice, the closing text and the edition.
    EXPECT_EQ(version->caption, QStringLiteral("lbl:991101 3.00.0002\rlbl:991102\rlbl:991103"));
    EXPECT_EQ(edition->caption, QStringLiteral("lbl:76001"));
    EXPECT_EQ(software->font.pointSizeF(), 9);
    EXPECT_TRUE(software->font.bold());
    EXPECT_EQ(version->font.pointSizeF(), 8);
    EXPECT_FALSE(edition->font.bold());
    for (const ReportControl* c : {software, version, edition}) EXPECT_EQ(c->textColour, kBlack);
    // Three lines, and the edition right-aligned one pixel inside the artwork's right edge, one pixel below it.
    EXPECT_GT(version->height, 2.5 * software->height);
    EXPECT_DOUBLE_EQ(edition->left + edition->width, title->left + title->width - 15);
    EXPECT_DOUBLE_EQ(edition->top, title->top + title->height + 15);
    EXPECT_EQ(title->width, 112 * 15);
    EXPECT_EQ(m.Find(QStringLiteral("ImageFoto"))->height, 277 * 15);
}

TEST_F(CoverPageTest, RefreshComputesOnlyWhenVisibleAndIgnoresTheReportStyle) {
    CoverPage page(host, &client);
    host.currentItem = 1;
    host.itemCount = 2;
    page.Exibir();
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("AtualizarStatus"), QStringLiteral("AjustarJanela")}));
    host.calls.clear();
    page.show();
    core::AppSettings().RelatCores = QStringLiteral("00000255000002550000025500000255000002550000025500000255");
    core::AppSettings().RelatFonteNome[1] = torqa::testing::TestFontFamily();
    core::AppSettings().RelatFonteTamanho[1] = 20;
    page.Exibir();
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("CalculateDrive 1"), QStringLiteral("AtualizarMenuBarras"),
                                       QStringLiteral("AtualizarStatus"), QStringLiteral("AjustarJanela")}));
    EXPECT_EQ(page.CalculationCount(), 1);
    EXPECT_EQ(page.Model().Find(QStringLiteral("LabelSoftware"))->font.pointSizeF(), 9);
    EXPECT_EQ(page.Model().Find(QStringLiteral("LabelSoftware"))->textColour, kBlack);
    // With no item nothing is computed, and the cover looks the same.
    host.currentItem = 0;
    host.calls.clear();
    page.Exibir();
    EXPECT_EQ(host.calls.first(), QStringLiteral("AtualizarMenuBarras"));
    EXPECT_EQ(PageOrientation(page.Model()), 2);
}

TEST_F(CoverPageTest, PaintsAWhiteSheetWithItsPictures) {
    CoverPage page(host, &client);
    page.Exibir();
    const QImage image = RenderReportPage(page.Model(), 96);
    ASSERT_EQ(image.size(), QSize(705, 361));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(700, 355), QColor(Qt::white));
    // The photograph fills its box (5400, 720 twips: 360, 48 pixels; 314 x 277).
    int coloured = 0;
    for (int y = 48; y < 48 + 277; y += 7)
        for (int x = 360; x < 360 + 314; x += 7) coloured += image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(coloured, 1500);
    // Text of the title label is drawn (some dark pixels in its row).
    int dark = 0;
    for (int x = 48; x < 300; ++x) dark += image.pixelColor(x, 262).lightness() < 128;
    EXPECT_GT(dark, 5);
}

}  // namespace
