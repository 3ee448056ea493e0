// The item page window: its load, the order of Exibir for a visible and a
// hidden page, the item keys, the release of a drawing page's picture, and
// the pixels of an empty page as the painting routine draws it.
#include "ReportsTestSupport.h"

#include "reports/ItemPage.h"
#include "reports/ReportPainter.h"
#include "shell/ReportPage.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTest>

using namespace torqa;
using namespace torqa::reports;

namespace {

class ItemPageTest : public ::testing::Test {
protected:
    // Each test starts with reset settings, an empty record and a shown 1200 x 1200 client widget
    // that is the parent of the pages.
    void SetUp() override {
        torqa::testing::TestApp();
        torqa::testing::ResetReportSettings(core::AppSettings());
        CurrentDriveRecord() = DriveRecord{};
        client.resize(1200, 1200);
        client.show();
    }
    void TearDown() override { torqa::testing::ResetReportSettings(core::AppSettings()); }

    // A page of the table whose fillers also record when they run and what the page looked like then.
    std::unique_ptr<ItemPage> MakePage(int index) {
        ItemPageSpec spec = ItemPageTable(index);
        // This extra filler is inserted first. It logs the page size in twips, whether styling has
        // already run and hasValues, at the moment the fillers start.
        spec.fillers.insert(spec.fillers.begin(), [this](FillContext& c) {
            host.calls << QStringLiteral("fillers %1x%2 styled=%3 values=%4")
                              .arg(c.page.width)
                              .arg(c.page.height)
                              .arg(Styled(c.page))
                              .arg(c.hasValues);
        });
        auto page = std::make_unique<ItemPage>(std::move(spec), host, &client);
        // The calculate hook appends the styled state to the last log line and marks the record
        // complete, which shows whether styling ran before the calculation. It holds a pointer to
        // the page's model, which stays valid while the page exists.
        host.calculate = [this, model = &page->Model()](int) {
            host.calls.last() += QStringLiteral(" styled=%1").arg(Styled(*model));
            CurrentDriveRecord().CalculationComplete = true;
        };
        return page;
    }

    // The report style has run: the grid lines carry colour 5 (they are black before).
    static bool Styled(const ReportPageModel& page) {
        // The page counts as styled when element 0 of Line1 has the border value the report style
        // sets.
        return page.Find(QStringLiteral("Line1"), 0)->borderColour == 8404992;
    }

    torqa::testing::RecordingHost host;
    QWidget client;
};

TEST_F(ItemPageTest, TheTableGivesEachItemPageItsSizeRuleAndRelease) {
    struct Case {
        int index;
        bool sized;
        bool releases;
    } cases[] = {{shell::kDados, false, false}, {shell::kPolias, true, true}, {shell::kDrive, true, true},
                 {shell::kMontagem, true, true}};
    for (const Case& c : cases) {
        const ItemPageSpec spec = ItemPageTable(c.index);
        EXPECT_EQ(spec.index, c.index);
        EXPECT_EQ(spec.sizedFromDrawingSettings, c.sized) << c.index;
        EXPECT_EQ(spec.releasesImageOnDeactivation, c.releases) << c.index;
    }
}

TEST_F(ItemPageTest, LoadPlacesThePageAndPutsTheBackgroundBehindEverything) {
    auto page = MakePage(shell::kDados);
    EXPECT_EQ(page->pos(), QPoint(0, 0));
    // The page is placed at (0, 0) with a size of 705 x 1033 pixels.
    EXPECT_EQ(page->size(), QSize(705, 1033));  // 10575 x 15495 twips at 15 twips a pixel
    const ReportPageModel& m = page->Model();
    // ShapeFundo is the first control, so it is painted first. It has no border and spans the full
    // 10575-twip width.
    EXPECT_EQ(m.Controls().front().name, QStringLiteral("ShapeFundo"));
    EXPECT_FALSE(m.Controls().front().border);
    EXPECT_EQ(m.Controls().front().width, 10575);
    EXPECT_TRUE(m.Find(QStringLiteral("ImageLogo"))->stretch);
    // The vertical header lines were lengthened by one pixel when the page loaded.
    EXPECT_EQ(m.Find(QStringLiteral("Line2"), 0)->y2, 1335);
}

TEST_F(ItemPageTest, ExibirOfAVisiblePageRunsItsStepsInOrder) {
    // Orientation setting 2 gives the drive page, which is sized from the drawing settings, a
    // landscape size of 15525 x 10605 twips. The widget size checked below is 1035 x 707 pixels.
    core::AppSettings().RelatCadOrientacao = 2;
    auto page = MakePage(shell::kDrive);
    host.currentItem = 2;
    host.itemCount = 3;
    page->show();
    host.calls.clear();
    page->Exibir();
    // A visible page with an item calculates after styling, then refreshes the menus, fills with
    // values, updates the status and adjusts the window.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("CalculateDrive 2 styled=1"), QStringLiteral("AtualizarMenuBarras"),
                                       QStringLiteral("fillers 15525x10605 styled=1 values=1"),
                                       QStringLiteral("AtualizarStatus"), QStringLiteral("AjustarJanela")}));
    EXPECT_EQ(page->CalculationCount(), 1);
    EXPECT_EQ(page->size(), QSize(1035, 707));
}

TEST_F(ItemPageTest, ExibirOfAHiddenPageRestylesAndFillsWithoutComputing) {
    auto page = MakePage(shell::kDados);
    host.currentItem = 1;
    host.itemCount = 1;
    host.calls.clear();
    page->Exibir();
    // A hidden page skips the calculation and the menu refresh and fills without values.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("fillers 10575x15495 styled=1 values=0"),
                                       QStringLiteral("AtualizarStatus"), QStringLiteral("AjustarJanela")}));
    EXPECT_EQ(page->CalculationCount(), 0);
}

TEST_F(ItemPageTest, AVisiblePageWithoutItemsComputesNothingButRefreshesTheMenus) {
    auto page = MakePage(shell::kPolias);
    page->show();
    host.calls.clear();
    page->Exibir();
    // No item is set here, so nothing is calculated. The pulley page is portrait, 10605 x 15525.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("AtualizarMenuBarras"),
                                       QStringLiteral("fillers 10605x15525 styled=1 values=0"),
                                       QStringLiteral("AtualizarStatus"), QStringLiteral("AjustarJanela")}));
}

TEST_F(ItemPageTest, ACalculationErrorIsShownAndThePageShowsNoValues) {
    auto page = MakePage(shell::kDados);
    host.currentItem = 1;
    host.itemCount = 1;
    page->show();
    host.calls.clear();
    // The hook is replaced, so no styled flag is appended. After the error, the page is still
    // filled without values, and the error box with code 11 is the last step.
    host.calculate = [](int) { throw CalculationError(11, "Division by zero"); };
    page->Exibir();
    // The box opens over the page filled without values and with its status.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("CalculateDrive 1"), QStringLiteral("AtualizarMenuBarras"),
                                       QStringLiteral("fillers 10575x15495 styled=1 values=0"),
                                       QStringLiteral("AtualizarStatus"), QStringLiteral("AjustarJanela"),
                                       QStringLiteral("ShowCalculationError 11")}));
}

TEST_F(ItemPageTest, KeyTable) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool enabled;
        int action;
    } cases[] = {
        {"Home", Qt::Key_Home, Qt::NoModifier, true, 1},
        {"PageUp", Qt::Key_PageUp, Qt::NoModifier, true, 2},
        {"PageDown", Qt::Key_PageDown, Qt::NoModifier, true, 3},
        {"End", Qt::Key_End, Qt::NoModifier, true, 4},
        {"KeypadPageDown", Qt::Key_PageDown, Qt::KeypadModifier, true, 3},
        {"OtherKey", Qt::Key_Down, Qt::NoModifier, true, 0},
        {"ShiftPageDown", Qt::Key_PageDown, Qt::ShiftModifier, true, 0},
        {"CtrlHome", Qt::Key_Home, Qt::ControlModifier, true, 0},
        {"AltEnd", Qt::Key_End, Qt::AltModifier, true, 0},
        {"MainWindowDisabled", Qt::Key_PageDown, Qt::NoModifier, false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemKeyAction(c.key, c.modifiers, c.enabled), c.action) << c.name;

    auto page = MakePage(shell::kDados);
    page->show();
    // Real key events give PageDown → 3. Shift+End and Home with the host disabled are ignored,
    // and the last Home gives 1.
    QTest::keyClick(page.get(), Qt::Key_PageDown);
    QTest::keyClick(page.get(), Qt::Key_End, Qt::ShiftModifier);
    host.enabled = false;
    QTest::keyClick(page.get(), Qt::Key_Home);
    host.enabled = true;
    QTest::keyClick(page.get(), Qt::Key_Home);
    EXPECT_EQ(host.goTo, (std::vector<int>{3, 1}));
}

TEST_F(ItemPageTest, AHiddenDrawingPageLetsItsPictureGoAndTheDataPageKeepsNothingToRelease) {
    // Hiding the drive page drops its picture, while the data page keeps the one it was given.
    for (int index : {shell::kDrive, shell::kDados}) {
        auto page = MakePage(index);
        page->show();
        QImage drawing(10, 10, QImage::Format_RGB32);
        page->SetDrawingImage(drawing);
        page->hide();
        EXPECT_EQ(page->DrawingImage().isNull(), index == shell::kDrive) << index;
    }
}

// ---- Pixels of an empty page ----------------------------------------------------------

QColor Pixel(const QImage& image, double xTwips, double yTwips) {
    // Converts a twips position to a pixel at the given resolution, so the expectations can be
    // written in page units.
    return image.pixelColor(TwipsToDevice(xTwips, 96), TwipsToDevice(yTwips, 96));
}

TEST_F(ItemPageTest, AnEmptyPagePaintsItsBackgroundGridAndFrame) {
    core::Settings& s = core::AppSettings();
    s.RelatComponentes = QStringLiteral("1111111");
    // The colour and component settings are fixed so the expected pixel colours below are stable.
    s.RelatCores = QStringLiteral("14811135052430401050624000000000084049920000025500032768");
    auto page = MakePage(shell::kDados);
    page->Exibir();
    const QImage image = RenderReportPage(page->Model(), 96);
    ASSERT_EQ(image.size(), QSize(705, 1033));
    const QColor background(255, 255, 225), grid(0, 64, 128), frame(0, 128, 0);
    EXPECT_EQ(Pixel(image, 5000, 8000), background);
    EXPECT_EQ(Pixel(image, 10560, 15480), background);  // the background covers the whole page
    // Header grid: vertical line at x = 3600 and horizontal line at y = 600.
    EXPECT_EQ(Pixel(image, 3600, 300), grid);
    // One pixel (15 twips) beside each grid line is background again, so the lines are one pixel
    // wide.
    EXPECT_EQ(Pixel(image, 3615, 300), background);
    EXPECT_EQ(Pixel(image, 5000, 600), grid);
    EXPECT_EQ(Pixel(image, 5000, 615), background);
    // The logo frame (colour 7) on the box's edges; the stretched logo inside.
    EXPECT_EQ(Pixel(image, 120, 700), frame);
    EXPECT_EQ(Pixel(image, 1500, 120), frame);
    EXPECT_EQ(Pixel(image, 1500, 700), QColor(0, 87, 153));

    // Without background, grid and frames the page is a white sheet with its logo.
    s.RelatComponentes = QStringLiteral("0000000");
    page->Exibir();
    const QImage bare = RenderReportPage(page->Model(), 96);
    EXPECT_EQ(Pixel(bare, 5000, 8000), QColor(Qt::white));
    EXPECT_EQ(Pixel(bare, 3600, 300), QColor(Qt::white));
    EXPECT_EQ(Pixel(bare, 120, 700), QColor(0, 87, 153));
}

TEST_F(ItemPageTest, TheSameRoutinePaintsTheScreenAndAHigherResolution) {
    auto page = MakePage(shell::kDados);
    page->show();
    page->Exibir();
    const QImage screen = page->grab().toImage();
    const QImage rendered = RenderReportPage(page->Model(), 96);
    ASSERT_EQ(screen.size(), rendered.size());
    // The widget's own painting and RenderReportPage at 96 dpi give the same pixels.
    EXPECT_EQ(screen.convertToFormat(QImage::Format_RGB32), rendered.convertToFormat(QImage::Format_RGB32));
    // At 600 dpi the grid line sits at the same place in inches.
    const QImage fine = RenderReportPage(page->Model(), 600);
    EXPECT_EQ(fine.size(), QSize(TwipsToDevice(10575, 600), TwipsToDevice(15495, 600)));
    EXPECT_EQ(fine.pixelColor(TwipsToDevice(3600, 600), TwipsToDevice(300, 600)), QColor(0, 64, 128));
    EXPECT_EQ(PageOrientation(page->Model()), 1);
    // PageModelOf gives the model of an ItemPage and nullptr for any other widget.
    EXPECT_EQ(PageModelOf(page.get()), &page->Model());
    EXPECT_EQ(PageModelOf(&client), nullptr);
}

}  // namespace

namespace {

TEST_F(ItemPageTest, ALongValueStaysInsideItsCellAndNeverRunsOverTheGrid) {
    auto page = MakePage(shell::kDados);
    host.currentItem = 1;
    host.itemCount = 1;
    // Both header values are 200 characters, far wider than their cells.
    host.info.From = QString(200, QLatin1Char('W'));
    CurrentDriveRecord().ItemTag = std::string(200, 'W');
    page->Exibir();
    const ReportControl* tag = page->Model().Find(QStringLiteral("LabelH"), 8);
    ASSERT_TRUE(tag);
    EXPECT_EQ(page->ItemText(), tag->caption);
    EXPECT_TRUE(tag->caption.endsWith(QStringLiteral("WWW")));
    // The label itself runs past the grid at 10440, so only clipping at the cell can keep its ink
    // off the grid.
    EXPECT_GT(tag->left + tag->width, 10440);  // the text itself is longer than its cell
    const QImage image = RenderReportPage(page->Model(), 96);
    auto inkBetween = [&](double x1, double x2, double y1, double y2) {
        int ink = 0;
        for (int y = TwipsToDevice(y1, 96); y < TwipsToDevice(y2, 96); ++y)
            for (int x = TwipsToDevice(x1, 96); x < TwipsToDevice(x2, 96); ++x)
                ink += image.pixelColor(x, y).lightness() < 200;
        return ink;
    };
    // No dark pixels to the right of the grid or before the From column line, yet the tag row
    // still shows its text.
    EXPECT_EQ(inkBetween(10460, 10575, 1095, 1315), 0);  // right of the header grid
    EXPECT_EQ(inkBetween(7820, 7900, 615, 835), 0);      // the From row stops before the column line
    EXPECT_GT(inkBetween(7920, 10400, 1100, 1300), 50);  // while the tag row shows its text
    // Cells of the data sections end at their divider or box side.
    EXPECT_EQ(page->Model().Find(QStringLiteral("LabelC"), 1)->cellRight, 5235);
    EXPECT_EQ(page->Model().Find(QStringLiteral("LabelC"), 2)->cellRight, 10395);
    EXPECT_EQ(page->Model().Find(QStringLiteral("LabelT"), 5)->cellRight, 5235);
    EXPECT_EQ(page->Model().Find(QStringLiteral("LabelT"), 7)->cellRight, 10395);
    EXPECT_EQ(page->Model().Find(QStringLiteral("LabelPM"), 3)->cellRight, 5115);
}

}  // namespace
