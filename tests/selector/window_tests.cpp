// The selector window driven headless on a drive computed by the chain.
#include "core/EngineBindings.h"
#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/DrawDrive.h"
#include "engineering/CalculationChain.h"
#include "engineering/ChainTestItems.h"
#include "engineering/DriveRecord.h"
#include "engineering/MemoryItemSource.h"
#include "engineering/StatusTexts.h"
#include "selector/SelectorWidgets.h"
#include "selector/SelectorWindow.h"
#include "selector/WindowTestSupport.h"
#include "shell/ShellServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <QToolButton>

namespace torqa::selector {
namespace {

// One captured call of the window's showMessage callback, with its fields in the order of the
// callback's parameters, so that tests can check the text, topic, title and beep of each message
// the window asked to show.
struct Message {
    QString title, topic, text, icon, picture;
    int beep;
};

// Each test gets a DriveRecord computed from a single in-memory item. The Env callbacks write into
// the fixture's fields, so tests can see which items were recalculated, how often the active page
// was refreshed and which messages were shown.
class SelectorWindowTest : public ::testing::Test {
protected:
    // StartSelectorWindowTest runs before the item source is built, and EndSelectorWindowTest in
    // TearDown is its counterpart.
    void SetUp() override {
        testing::StartSelectorWindowTest();
        MemoryItemSource::Row row = ::torqa::testing::ClassicalItem();
        // The driven-arrow test reloads this row without this change to get a preset speed ratio,
        // so with it the fixture's drive leaves the driven slider usable.
        row["Equip RelaçãoPré"] = 0.0;
        source = std::make_unique<MemoryItemSource>(std::vector<MemoryItemSource::Row>{row});
        // Item 1 is calculated into record before any window opens. The ASSERT ends the test at
        // once if the chain did not complete, because every test reads values from this record.
        CalculateDrive(record, *source, 1);
        ASSERT_TRUE(LastCalculationCompleted(record));
    }
    void TearDown() override { testing::EndSelectorWindowTest(); }
    // item and count feed the caption: Env(2, 3) gives "Item 2 of 3". The work area is 800 by 600
    // pixels given in units of 15 per pixel, the same scale as the remembered Placement, so a
    // 700-pixel width is stored as 10500.
    SelectorEnvironment Env(int item = 1, int count = 1) {
        SelectorEnvironment env;
        env.record = &record;
        env.currentItem = item;
        env.itemCount = count;
        env.workArea = {0, 0, 800 * 15, 600 * 15};
        // The strip and slider thicknesses that the layout test expects (24, 25 and 33 pixels)
        // follow from this scroll-bar size of 17.
        env.scrollBarSize = 17;
        // Each call records the item number and recalculates it into the same record, so a test
        // can check that closing the window, whether by accept or by cancel, recalculated the
        // current item exactly once.
        env.calculateDrive = [this](int n) {
            calculated.push_back(n);
            CalculateDrive(record, *source, n);
        };
        // std::nullopt stands for a page without a drawing. The closing test compares a set value
        // with drawing::DrawingSettingsFingerprint().
        env.activePageFingerprint = [this] { return pageFingerprint; };
        env.refreshActivePage = [this] { ++refreshes; };
        env.showMessage = [this](const QString& title, const QString& topic, const QString& text, const QString& icon,
                                 const QString& picture, int beep) {
            messages.push_back({title, topic, text, icon, picture, beep});
        };
        // Counts the calls only; the widget passed in is ignored.
        env.showProjectStatus = [this](QWidget*) { ++projectStatus; };
        return env;
    }
    // Shows the window and waits for its first complete drawing.
    static void ShowAndDraw(CadWindow& w) {
        w.show();
        // QTRY_VERIFY keeps running the event loop until KeyPreview turns on, and fails the test
        // if it never does. A window that is not shown reports false here.
        QTRY_VERIFY(w.KeyPreview());
    }
    // Returns the centre of the first rectangle of inside minus outside, or {-1, -1} when nothing
    // remains. Callers check the result with ASSERT_GE. The rectangles of a QRegion are disjoint
    // pieces of it, so the centre lies in the region that remains.
    static QPoint Inside(const QRegion& inside, const QRegion& outside) {
        const QRegion r = inside.subtracted(outside);
        for (const QRect& rect : r)
            if (rect.width() >= 1 && rect.height() >= 1) return rect.center();
        return {-1, -1};
    }

    // The window edits this record through env.record, so tests read the drive's values straight
    // from here.
    DriveRecord record;
    // Held by pointer so that a test can swap in another item row and recalculate.
    std::unique_ptr<MemoryItemSource> source;
    // Item numbers passed to calculateDrive, in call order.
    std::vector<int> calculated;
    std::optional<QString> pageFingerprint;
    int refreshes = 0;
    int projectStatus = 0;
    std::vector<Message> messages;
};

// First window: a 680 by 510 window centred in the 800 by 600 work area leaves (800-680)/2 = 60
// and (600-510)/2 = 45. After it moves to 100,80 at 700 by 520, Cancel stores 1500, 1200, 10500
// and 7800 (each value times 15), and the next window opens there.
TEST_F(SelectorWindowTest, FirstPlacementIsCentredAndRememberedForTheRun) {
    {
        CadWindow w(nullptr, Env());
        EXPECT_EQ(w.geometry(), QRect(60, 45, 680, 510));
        // SelectorWindowOpen is true while a window exists and becomes false once Cancel has
        // closed it.
        EXPECT_TRUE(shell::SelectorWindowOpen());
        w.show();
        w.setGeometry(100, 80, 700, 520);
        w.Cancel();
        EXPECT_FALSE(shell::SelectorWindowOpen());
    }
    EXPECT_EQ(SelectorPlacementMemory().placement, (Placement{1500, 1200, 10500, 7800}));
    {
        CadWindow w(nullptr, Env());
        EXPECT_EQ(w.geometry(), QRect(100, 80, 700, 520));
        w.show();
        w.showMaximized();
        w.Cancel();
    }
    // Closing a maximised window records state 2 but keeps the last normal placement, and the next
    // window then opens maximised.
    EXPECT_EQ(SelectorPlacementMemory().state, 2);
    EXPECT_EQ(SelectorPlacementMemory().placement, (Placement{1500, 1200, 10500, 7800}))
        << "closing maximised keeps the last normal placement";
    CadWindow w(nullptr, Env());
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

TEST_F(SelectorWindowTest, CaptionNamesTheItemAndTheCount) {
    CadWindow w(nullptr, Env(2, 3));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("CAD Selector - Item 2 of 3"));
}

// Strips 0 and 1 are checked by height and strips 2 and 3 by width, so the first two lie
// horizontally and the other two vertically. The sliders come in two thicknesses.
TEST_F(SelectorWindowTest, StripsAndSlidersTakeTheirThicknessFromTheScrollBarSize) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    EXPECT_EQ(w.Strip(0)->height(), 24);
    EXPECT_EQ(w.Strip(1)->height(), 24);
    EXPECT_EQ(w.Strip(2)->width(), 24);
    EXPECT_EQ(w.Strip(3)->width(), 24);
    EXPECT_EQ(w.Slider(SliderId::Profile)->height(), 25);
    EXPECT_EQ(w.Slider(SliderId::Length)->height(), 25);
    EXPECT_EQ(w.Slider(SliderId::Angle)->height(), 33);
    EXPECT_EQ(w.Slider(SliderId::DriverDiameter)->width(), 25);
    EXPECT_EQ(w.Slider(SliderId::DrivenDiameter)->width(), 33);
    // The drawing fills the room between the strips, and the image is its size.
    EXPECT_EQ(w.Drawing()->geometry().left(), 24);
    EXPECT_EQ(w.DrawingImage().size(), w.Drawing()->size());
    EXPECT_TRUE(w.StatusBarC()->isVisible());
    w.Cancel();
}

// The buttons beside the sliders are as wide (on the horizontal strips) or as
// high (on the vertical ones) as their arrows, 10 pixels, so the sliders
// start right after them; each arrow lies centred across its button.
TEST_F(SelectorWindowTest, ScaleButtonsAreAsLargeAsTheirArrowsAndTheSlidersFollowThem) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    // Each case pairs a slider with the expected rectangles of its button and its arrow. The arrow
    // is 14 pixels across a 24-pixel strip, so (24-14)/2 = 5 centres it.
    struct Case {
        const char* name;
        SliderId slider;
        QRect button, arrow;  // in the strip
    };
    // The buttons of the length and angle sliders sit at the far end of their strips, so their
    // expected x is the strip width minus the 10-pixel button.
    const int length = w.Strip(0)->width();
    const int angleLength = w.Strip(1)->width();
    const Case cases[] = {
        {"profile", SliderId::Profile, QRect(0, 0, 10, 24), QRect(0, 5, 10, 14)},
        {"length", SliderId::Length, QRect(length - 10, 0, 10, 24), QRect(length - 10, 5, 10, 14)},
        {"inclination", SliderId::Angle, QRect(angleLength - 10, 0, 10, 24), QRect(angleLength - 10, 5, 10, 14)},
        {"driver", SliderId::DriverDiameter, QRect(0, 0, 24, 10), QRect(5, 0, 14, 10)},
        {"driven", SliderId::DrivenDiameter, QRect(0, 0, 24, 10), QRect(5, 0, 14, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.ScaleButton(c.slider)->geometry(), c.button) << c.name;
        // An ASSERT inside the loop ends the whole test at the first missing arrow, because the
        // lines after it would dereference a null pointer.
        ASSERT_NE(w.ScaleArrow(c.slider), nullptr) << c.name;
        EXPECT_EQ(w.ScaleArrow(c.slider)->geometry(), c.arrow) << c.name;
        // The pixmap matches the label's size, so the arrow picture is made at the arrow's size.
        EXPECT_EQ(w.ScaleArrow(c.slider)->pixmap().size(), c.arrow.size()) << c.name;
        EXPECT_TRUE(w.ScaleArrow(c.slider)->isVisible()) << c.name;
    }
    EXPECT_EQ(w.Slider(SliderId::Profile)->geometry().left(), 10);
    // QRect::right() is left + width - 1, so adding 1 gives the exclusive edge that is compared
    // with the button's left.
    EXPECT_EQ(w.Slider(SliderId::Length)->geometry().right() + 1, length - 10);
    EXPECT_EQ(w.Slider(SliderId::Angle)->geometry().left(), 10);
    EXPECT_EQ(w.Slider(SliderId::Angle)->geometry().right() + 1, angleLength - 10);
    EXPECT_EQ(w.Slider(SliderId::DriverDiameter)->geometry().top(), 10);
    EXPECT_EQ(w.Slider(SliderId::DrivenDiameter)->geometry().top(), 10);
    EXPECT_EQ(w.Slider(SliderId::DrivenDiameter)->geometry().bottom() + 1, w.Strip(3)->height());
    // A click on an arrow reaches its button.
    const QPoint onArrow = w.ScaleArrow(SliderId::DriverDiameter)->geometry().center();
    EXPECT_EQ(w.Strip(2)->childAt(onArrow), w.ScaleButton(SliderId::DriverDiameter));
    w.Cancel();
}

// The driven strip's arrow takes the driver's picture while the driven slider
// can be used; with a preset speed ratio it keeps its own, unavailable picture
// and its button is hidden.
TEST_F(SelectorWindowTest, TheDrivenArrowTakesTheDriversPictureUnlessTheRatioIsPreset) {
    // Compares QImages, so the pictures must match pixel for pixel, not only as pixmap objects.
    const auto picture = [](CadWindow& w, SliderId slider) { return w.ScaleArrow(slider)->pixmap().toImage(); };
    {
        CadWindow w(nullptr, Env());
        ShowAndDraw(w);
        ASSERT_NE(w.ScaleArrow(SliderId::DrivenDiameter), nullptr);
        EXPECT_TRUE(w.Slider(SliderId::DrivenDiameter)->isEnabled());
        EXPECT_TRUE(w.ScaleButton(SliderId::DrivenDiameter)->isVisible());
        EXPECT_EQ(picture(w, SliderId::DrivenDiameter), picture(w, SliderId::DriverDiameter));
        w.Cancel();
    }
    // The unmodified row is recalculated into the same record, replacing the fixture's drive,
    // before the second window opens.
    MemoryItemSource::Row row = ::torqa::testing::ClassicalItem();  // a preset ratio
    source = std::make_unique<MemoryItemSource>(std::vector<MemoryItemSource::Row>{row});
    CalculateDrive(record, *source, 1);
    ASSERT_TRUE(record.PresetSpeedRatio);
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    EXPECT_FALSE(w.Slider(SliderId::DrivenDiameter)->isEnabled());
    EXPECT_FALSE(w.ScaleButton(SliderId::DrivenDiameter)->isVisible());
    EXPECT_TRUE(w.ScaleArrow(SliderId::DrivenDiameter)->isVisible());
    // The driven arrow keeps a picture of its own while staying visible, and it is the same size
    // as the driver's.
    EXPECT_NE(picture(w, SliderId::DrivenDiameter), picture(w, SliderId::DriverDiameter));
    EXPECT_EQ(picture(w, SliderId::DrivenDiameter).size(), picture(w, SliderId::DriverDiameter).size());
    w.Cancel();
}

TEST_F(SelectorWindowTest, StatusBarsHiddenByTheSettingStillRefresh) {
    // With this setting value both status bars are hidden. The test expects strip 1 to reach the
    // window's bottom, and the panel text to still be filled from the record's short status text.
    core::AppSettings().CadStatus = QStringLiteral("02");
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    EXPECT_FALSE(w.StatusBarC()->isVisible());
    EXPECT_FALSE(w.StatusBarD()->isVisible());
    EXPECT_EQ(w.Strip(1)->geometry().bottom() + 1, w.height());
    EXPECT_EQ(w.StatusBarC()->PanelText(1),
              QString::fromStdString(StatusText(record, record.ProfileStatusCode, false)));
    w.Cancel();
}

// Before show, a redraw request draws nothing, fills no panel and leaves KeyPreview off.
// ShowAndDraw waits on that flag.
TEST_F(SelectorWindowTest, NothingIsDrawnBeforeTheWindowShows) {
    CadWindow w(nullptr, Env());
    w.RedrawSelectorDrawing();
    EXPECT_EQ(w.DrawCount(), 0);
    EXPECT_TRUE(w.StatusBarC()->PanelText(1).isEmpty());
    EXPECT_FALSE(w.KeyPreview());
}

TEST_F(SelectorWindowTest, EnterBeforeTheFirstDrawingIsIgnoredAndAcceptsAfterIt) {
    CadWindow w(nullptr, Env());
    // Neither key has any effect before the first drawing. An empty calculated list proves this,
    // because any close would have recalculated the item.
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(calculated.empty()) << "the window did not close";
    ShowAndDraw(w);
    // Pressed while the length slider has focus, Return still reaches the window, which accepts,
    // hides and recalculates item 1.
    QTest::keyClick(w.Slider(SliderId::Length), Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(calculated, std::vector<int>{1}) << "closing recomputes the current item";
}

TEST_F(SelectorWindowTest, EscapeCancelsAndTheSlidersChangesAreDropped) {
    const double length = record.BeltLength;
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    QSlider* s = w.Slider(SliderId::Length);
    // Moving the slider changes record.BeltLength at once. After Escape the length is back to its
    // value from before the window opened.
    s->setValue(s->maximum());
    EXPECT_NE(record.BeltLength, length);
    QTest::keyClick(s, Qt::Key_Escape);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(record.BeltLength, length);
}

TEST_F(SelectorWindowTest, PanelsShowTheFourChecksAndOnlyALeftClickOpensOne) {
    // The panel tooltips are set once, when the window loads.
    const std::string loaded[] = {record.ProfileStatusCode, record.LengthStatusCode, record.DriverPulleyStatusCode,
                                  record.DrivenPulleyStatusCode};
    std::vector<QString> categories;
    for (const std::string& code : loaded) categories.push_back(QString::fromStdString(StatusCategoryText(record, code)));
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    // The four checks sit in panels 1 and 3 of each bar: profile and length on bar C, driver and
    // driven pulley on bar D. Panel 2 is the spacer.
    const std::pair<StatusStrip*, int> panels[] = {
        {w.StatusBarC(), 1}, {w.StatusBarC(), 3}, {w.StatusBarD(), 1}, {w.StatusBarD(), 3}};
    const std::string codes[] = {record.ProfileStatusCode, record.LengthStatusCode, record.DriverPulleyStatusCode,
                                 record.DrivenPulleyStatusCode};
    for (int i = 0; i < 4; ++i) {
        // The panels show the short form of each status text (false), while a message shows the
        // long form (true).
        EXPECT_EQ(panels[i].first->PanelText(panels[i].second), QString::fromStdString(StatusText(record, codes[i], false)));
        // The category, followed by the whole text when the panel shows it shortened.
        EXPECT_TRUE(panels[i].first->PanelToolTip(panels[i].second).startsWith(categories[static_cast<std::size_t>(i)]));
        EXPECT_FALSE(panels[i].first->PanelText(panels[i].second).contains(QChar(0x2022))) << "no placeholder";
    }
    // StatusBarPress takes the mouse button (2 right, 1 left) and StatusPanelClick takes the
    // panel. A click opens a message only after a left press, and only on panels 1 and 3.
    w.StatusBarPress(w.StatusBarD(), 2);
    w.StatusPanelClick(w.StatusBarD(), 1);
    EXPECT_TRUE(messages.empty()) << "a right click opens nothing";
    w.StatusBarPress(w.StatusBarD(), 1);
    w.StatusPanelClick(w.StatusBarD(), 2);
    EXPECT_TRUE(messages.empty()) << "the spacer opens nothing";
    // No new press comes before these clicks. The earlier left press still counts for them,
    // including the click on bar C.
    w.StatusPanelClick(w.StatusBarD(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromStdString(StatusText(record, record.DriverPulleyStatusCode, true)));
    EXPECT_EQ(messages[0].topic, QString::fromStdString(StatusCategoryText(record, record.DriverPulleyStatusCode)));
    EXPECT_EQ(messages[0].title, QStringLiteral("Component status"));
    // The message's beep comes from the driver pulley's status code through StatusBeepType.
    EXPECT_EQ(messages[0].beep, StatusBeepType(record.DriverPulleyStatusCode));
    w.StatusPanelClick(w.StatusBarC(), 3);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QString::fromStdString(StatusText(record, record.LengthStatusCode, true)));
    w.Cancel();
}

// A status text wider than its panel ends in "…" instead of being cut
// anywhere, and the panel's tooltip then shows it whole: under the category,
// or alone when it begins with the category.
TEST_F(SelectorWindowTest, PanelTextsTooLongEndInAnEllipsisAndTheTooltipShowsThemWhole) {
    const QChar ellipsis(0x2026);
    // The panels' own tooltips: the categories of the checks as the item was loaded.
    std::vector<QString> categories;
    for (const std::string& code : {record.ProfileStatusCode, record.LengthStatusCode, record.DriverPulleyStatusCode,
                                    record.DrivenPulleyStatusCode})
        categories.push_back(QString::fromStdString(StatusCategoryText(record, code)));
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    // The label showing the text of a panel, and the tooltip over the panel.
    const auto textLabel = [](StatusStrip* bar, int panel) -> QLabel* {
        for (QLabel* label : bar->findChildren<QLabel*>())
            if (label->pixmap().isNull() && label->parentWidget()->geometry() == bar->PanelRect(panel)) return label;
        return nullptr;
    };
    // Sends a tooltip help event to the centre of the panel, reads the text QToolTip then shows,
    // and hides it so the next call starts clean.
    const auto hoverTip = [](StatusStrip* bar, int panel) {
        const QPoint at = bar->PanelRect(panel).center();
        QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &help);
        const QString tip = QToolTip::text();
        QToolTip::hideText();
        return tip;
    };
    const std::pair<StatusStrip*, int> panels[] = {
        {w.StatusBarC(), 1}, {w.StatusBarC(), 3}, {w.StatusBarD(), 1}, {w.StatusBarD(), 3}};
    // At 240 pixels every panel is too narrow for its text. At 1200 none is. QTRY_COMPARE waits
    // until the resize has reached the status bar.
    for (int width : {240, 1200}) {
        w.resize(width, w.height());
        QTRY_COMPARE(w.StatusBarD()->width(), width);
        int shortened = 0;
        for (int i = 0; i < 4; ++i) {
            const auto [bar, panel] = panels[i];
            const QString& category = categories[static_cast<std::size_t>(i)];
            QLabel* label = textLabel(bar, panel);
            ASSERT_NE(label, nullptr);
            const QString whole = bar->PanelText(panel);
            const QString shown = label->text();
            // Shortened or not, the shown text must fit inside the label's width.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width()) << shown.toStdString();
            if (shown == whole) {
                EXPECT_FALSE(whole.isEmpty());
                EXPECT_EQ(hoverTip(bar, panel), category) << "the tooltip is the category alone";
                continue;
            }
            ++shortened;
            EXPECT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
            // chopped(1) removes the ellipsis, so what remains must be the start of the whole
            // text.
            EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
            // The category above the whole text, unless the text begins with it.
            const QString tip = hoverTip(bar, panel);
            // A text that already begins with its category is shown alone. Otherwise the category
            // comes first, then a newline, then the whole text.
            EXPECT_EQ(tip, whole.startsWith(category) ? whole : category + QLatin1Char('\n') + whole);
            EXPECT_EQ(bar->PanelToolTip(panel), tip);
        }
        if (width == 240)
            EXPECT_EQ(shortened, 4) << "every panel is too narrow";
        else
            EXPECT_EQ(shortened, 0) << "every panel shows its text whole";
    }
    w.Cancel();
}

// left + width is one past a panel's last pixel, yet it still counts as over the panel. Panel 3
// keeps the custom pointer one pixel further than that, but not two. Inside the 3-pixel spacer it
// is off.
TEST_F(SelectorWindowTest, StatusBarPointerIsCustomOverBothPanelsUpToTheirEdges) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    StatusStrip* bar = w.StatusBarC();
    const QRect p1 = bar->PanelRect(1), p2 = bar->PanelRect(2), p3 = bar->PanelRect(3);
    EXPECT_EQ(p2.width(), 3);
    EXPECT_TRUE(bar->CustomPointerAt(0));
    EXPECT_TRUE(bar->CustomPointerAt(p1.left() + p1.width()));
    EXPECT_FALSE(bar->CustomPointerAt(p2.left() + 1));
    EXPECT_TRUE(bar->CustomPointerAt(p3.left()));
    EXPECT_TRUE(bar->CustomPointerAt(p3.left() + p3.width()));
    EXPECT_FALSE(bar->CustomPointerAt(p3.left() + p3.width() + 1));
    w.Cancel();
}

TEST_F(SelectorWindowTest, HitCodesPointersTooltipsAndMenusOnTheDrawing) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    // The hit regions are indexed by component. An empty region means the drawing has no such
    // part, as here with the idler.
    const HitRegions& r = w.Regions();
    ASSERT_FALSE(r[kDriverPulleyRegion].isEmpty());
    ASSERT_FALSE(r[kDriverShaftRegion].isEmpty());
    EXPECT_TRUE(r[kIdlerPulleyRegion].isEmpty()) << "the drive has no idler";

    // Over the driver pulley, outside its shaft.
    QPoint p = Inside(r[kDriverPulleyRegion], r[kDriverShaftRegion].united(r[kDriverStatusIconRegion])
                                                   .united(r[kFirstSpanRegion]).united(r[kSecondSpanRegion]));
    ASSERT_GE(p.x(), 0);
    w.DrawingMouseMove(p.x(), p.y());
    // Hit codes seen in this test: 3 for the driver pulley, 5 for its shaft, 300 for the profile
    // status icon and 0 for nowhere.
    EXPECT_EQ(w.CurrentHitCode(), 3);
    EXPECT_EQ(w.Drawing()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.Drawing()->toolTip(), w.Slider(SliderId::DriverDiameter)->toolTip());
    // PrepareDrawingMouseUp takes the button: 2 returns the menu to open, and 1 returns nullptr
    // and acts at once.
    QMenu* menu = w.PrepareDrawingMouseUp(2);
    ASSERT_EQ(menu, w.ComponentMenu());
    EXPECT_TRUE(w.SelectItemAction()->isVisible());
    EXPECT_EQ(menu->defaultAction(), w.SelectItemAction());
    EXPECT_EQ(w.SelectItemAction()->text(), QStringLiteral("&Select Component - ") + w.Drawing()->toolTip());
    EXPECT_EQ(w.ColourAction(1)->text(), QStringLiteral("Select Component - Line colour"));
    // A left click moves the focus to the driver slider.
    EXPECT_EQ(w.PrepareDrawingMouseUp(1), nullptr);
    // The focus may not move in a run where the window is not active, so that case also passes.
    EXPECT_EQ(QApplication::focusWidget() == w.Slider(SliderId::DriverDiameter) || !w.isActiveWindow(), true);

    // Over the driver shaft: its own code, the arrow and its name.
    p = Inside(r[kDriverShaftRegion], r[kDriverStatusIconRegion]);
    w.DrawingMouseMove(p.x(), p.y());
    EXPECT_EQ(w.CurrentHitCode(), 5);
    EXPECT_EQ(w.Drawing()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(w.Drawing()->toolTip(), QStringLiteral("Driver shaft"));
    w.PrepareDrawingMouseUp(2);
    EXPECT_FALSE(w.SelectItemAction()->isVisible());

    // Nowhere: no tooltip, the general colours.
    w.DrawingMouseMove(-50, -50);
    EXPECT_EQ(w.CurrentHitCode(), 0);
    EXPECT_TRUE(w.Drawing()->toolTip().isEmpty());
    w.PrepareDrawingMouseUp(2);
    EXPECT_FALSE(w.SelectItemAction()->isVisible());
    // With no component under the pointer, the colour entries switch to the general dimension and
    // background colours.
    EXPECT_EQ(w.ColourAction(1)->text(), QStringLiteral("Select Component - Dimension colour"));
    EXPECT_EQ(w.ColourAction(2)->text(), QStringLiteral("Select Component - Background colour"));

    // A status icon: its status text; the status menu with its default item; a left click shows the check.
    if (!r[kProfileStatusIconRegion].isEmpty()) {
        p = Inside(r[kProfileStatusIconRegion], QRegion());
        w.DrawingMouseMove(p.x(), p.y());
        EXPECT_EQ(w.CurrentHitCode(), 300);
        EXPECT_EQ(w.Drawing()->toolTip(), QString::fromStdString(StatusText(record, record.ProfileStatusCode, false)));
        QMenu* status = w.PrepareDrawingMouseUp(2);
        ASSERT_EQ(status, w.StatusMenu());
        EXPECT_NE(status->defaultAction(), nullptr);
        // A left click on a status icon opens no menu. It shows the check's long text through
        // showMessage.
        EXPECT_EQ(w.PrepareDrawingMouseUp(1), nullptr);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromStdString(StatusText(record, record.ProfileStatusCode, true)));
    } else {
        ADD_FAILURE() << "the drawing has no profile status icon";
    }
    w.Cancel();
}

// On closing, the window compares the active page's fingerprint with the current drawing settings.
// It refreshes the page only when the two differ, and never when the page has no drawing.
TEST_F(SelectorWindowTest, ClosingRefreshesTheActivePageOnlyWhenItsDrawingSettingsDiffer) {
    struct Case {
        const char* name;
        std::optional<QString> page;
        int refreshes;
    } cases[] = {
        {"same settings", drawing::DrawingSettingsFingerprint(), 0},
        {"other settings", QStringLiteral("older settings"), 1},
        {"a page without a drawing", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        refreshes = 0;
        pageFingerprint = c.page;
        // A new window for each case, so each close is counted alone after refreshes is reset.
        CadWindow w(nullptr, Env());
        ShowAndDraw(w);
        w.Cancel();
        EXPECT_EQ(refreshes, c.refreshes) << c.name;
    }
}

TEST_F(SelectorWindowTest, ACloseDuringADrawingRunsRightAfterIt) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    const int before = w.DrawCount();
    bool asked = false;
    // The drawing calls this yield while it runs, possibly more than once. The asked flag makes
    // the close happen only on the first call.
    drawing::SetDrawingYield([&] {
        if (asked) return;
        asked = true;
        // A close during the drawing is only recorded: the window stays visible and nothing is
        // recalculated until the drawing returns.
        w.Cancel();  // the close box during the drawing's yield
        EXPECT_TRUE(w.isVisible()) << "deferred while the drawing runs";
        EXPECT_TRUE(calculated.empty());
    });
    w.RedrawSelectorDrawing();
    EXPECT_TRUE(asked);
    // The deferred close runs right after the drawing completes: the window hides and item 1 is
    // recalculated once.
    EXPECT_EQ(w.DrawCount(), before + 1) << "the drawing completed";
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(calculated, std::vector<int>{1});
}

// The close box (and a quit of the program, which closes every window) cancels
// the selection and lets the close through; during a drawing both wait for it.
TEST_F(SelectorWindowTest, TheCloseBoxCancelsAndClosesTheWindow) {
    {
        CadWindow w(nullptr, Env());
        ShowAndDraw(w);
        // close() goes through the same path as Cancel: the result is Rejected and the item is
        // recalculated.
        EXPECT_TRUE(w.close()) << "the close is accepted";
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_EQ(calculated, std::vector<int>{1}) << "the item was recalculated as after Cancel";
    }
    // Cleared so that the second window's single recalculation can be checked on its own.
    calculated.clear();
    {
        CadWindow w(nullptr, Env());
        ShowAndDraw(w);
        bool asked = false;
        bool closedInYield = true;
        drawing::SetDrawingYield([&] {
            if (asked) return;
            asked = true;
            // Inside the drawing's yield, close() returns false because the close is refused for
            // now. The window still closes once the drawing ends.
            closedInYield = w.close();
        });
        w.RedrawSelectorDrawing();
        EXPECT_TRUE(asked);
        EXPECT_FALSE(closedInYield) << "refused while the drawing runs";
        EXPECT_FALSE(w.isVisible()) << "closed right after the drawing";
        EXPECT_EQ(calculated, std::vector<int>{1});
        // The yield is reset before asked and w leave scope, because the old lambda holds
        // references to both.
        drawing::SetDrawingYield([] {});
    }
}

TEST_F(SelectorWindowTest, ARedrawDuringADrawingLeavesThePanelsToTheOuterDrawing) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    const int before = w.DrawCount();
    bool inner = false;
    drawing::SetDrawingYield([&] {
        if (inner) return;
        inner = true;
        // A redraw requested from inside a running drawing does not start a second drawing. The
        // draw count rises by one only.
        w.RedrawSelectorDrawing();
    });
    w.RedrawSelectorDrawing();
    EXPECT_EQ(w.DrawCount(), before + 1);
    w.Cancel();
}

TEST_F(SelectorWindowTest, DraggingASliderMovesTheDriveAndRedraws) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    struct Case {
        SliderId id;
        // A pointer to the record field that each slider drives, read through record.*field.
        double DriveRecord::*field;
    } cases[] = {
        {SliderId::Length, &DriveRecord::BeltLength},
        {SliderId::DriverDiameter, &DriveRecord::DriverPulleyDiameter},
        {SliderId::DrivenDiameter, &DriveRecord::DrivenPulleyDiameter},
        {SliderId::Angle, &DriveRecord::Inclination},
    };
    for (const Case& c : cases) {
        QSlider* s = w.Slider(c.id);
        ASSERT_TRUE(s->isEnabled());
        const double before = record.*c.field;
        const int draws = w.DrawCount();
        const QImage image = w.DrawingImage();
        // Jumps to the opposite end of the range, so the value changes whatever the starting
        // position.
        s->setValue(s->value() == s->maximum() ? s->minimum() : s->maximum());
        EXPECT_NE(record.*c.field, before) << static_cast<int>(c.id);
        // Each slider move redraws exactly once, and the new image differs from the old one.
        EXPECT_EQ(w.DrawCount(), draws + 1) << static_cast<int>(c.id);
        EXPECT_NE(w.DrawingImage(), image) << static_cast<int>(c.id);
    }
    // Up on a vertical slider and Right on a horizontal one give a larger value.
    QSlider* driver = w.Slider(SliderId::DriverDiameter);
    // Starting in the middle leaves room for the key to move the slider in either direction.
    driver->setValue((driver->minimum() + driver->maximum()) / 2);
    double d = record.DriverPulleyDiameter;
    QTest::keyClick(driver, Qt::Key_Up);
    EXPECT_GT(record.DriverPulleyDiameter, d);
    QSlider* length = w.Slider(SliderId::Length);
    length->setValue((length->minimum() + length->maximum()) / 2);
    d = record.BeltLength;
    QTest::keyClick(length, Qt::Key_Right);
    EXPECT_GT(record.BeltLength, d);
    // Page Up gives a larger value on both kinds of slider.
    for (SliderId id : {SliderId::Length, SliderId::DriverDiameter}) {
        QSlider* s = w.Slider(id);
        s->setValue((s->minimum() + s->maximum()) / 2);
        const double before = id == SliderId::Length ? record.BeltLength : record.DriverPulleyDiameter;
        QTest::keyClick(s, Qt::Key_PageUp);
        EXPECT_GT(id == SliderId::Length ? record.BeltLength : record.DriverPulleyDiameter, before)
            << static_cast<int>(id);
    }
    // Home gives the smallest value on every slider, the vertical ones included.
    for (SliderId id : {SliderId::Length, SliderId::DriverDiameter, SliderId::DrivenDiameter}) {
        QSlider* s = w.Slider(id);
        // After Home, one Up step must give a larger value, which holds only if Home went to the
        // smallest end. The driven slider is included because the fixture's drive leaves it
        // enabled.
        QTest::keyClick(s, Qt::Key_Home);
        const double smallest = id == SliderId::Length ? record.BeltLength
                                : id == SliderId::DriverDiameter ? record.DriverPulleyDiameter
                                                                 : record.DrivenPulleyDiameter;
        QTest::keyClick(s, Qt::Key_Up);
        const double next = id == SliderId::Length ? record.BeltLength
                            : id == SliderId::DriverDiameter ? record.DriverPulleyDiameter
                                                             : record.DrivenPulleyDiameter;
        EXPECT_GT(next, smallest) << static_cast<int>(id);
    }
    w.Cancel();
}

}  // namespace
}  // namespace torqa::selector

namespace torqa::selector {
namespace {

TEST_F(SelectorWindowTest, ScaleMenusCheckTheCurrentModeChangeItAndOpenBesideTheirStrips) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    // The length scale menu: indices 0 and 1 are the two lists, 2 is a separator, 3 to 7 are the
    // series (4 is R10), 8 is a separator and 9 to 13 are the intervals.
    QMenu* menu = w.PrepareScaleMenu(SliderId::Length);
    const QList<QAction*> items = menu->actions();
    // Two lists, a separator, five series, a separator, five intervals.
    ASSERT_EQ(items.size(), 14);
    EXPECT_EQ(items[3]->text(), QStringLiteral("Series R&5"));
    EXPECT_EQ(items[9]->text(), QStringLiteral("Interval = 1 mm"));
    int checked = 0;
    for (QAction* a : items) checked += a->isChecked() ? 1 : 0;
    // Exactly one entry reflects the current scale mode.
    EXPECT_EQ(checked, 1);

    // Choosing the checked item changes nothing; choosing R10 rebuilds the scale and redraws.
    QAction* current = *std::find_if(items.begin(), items.end(), [](QAction* a) { return a->isChecked(); });
    int draws = w.DrawCount();
    // Triggering the entry that is already checked must not redraw.
    current->trigger();
    EXPECT_EQ(w.DrawCount(), draws);
    draws = w.DrawCount();
    w.PrepareScaleMenu(SliderId::Length)->actions()[4]->trigger();
    // After R10 the test expects scale mode 22, at least one redraw and R10 checked when the menu
    // is built again.
    EXPECT_EQ(record.LengthScaleMode, 22);
    EXPECT_GT(w.DrawCount(), draws);
    EXPECT_TRUE(w.PrepareScaleMenu(SliderId::Length)->actions()[4]->isChecked());

    // The length menu's right edge at the left of its button, at the top of the strip.
    const QPoint at = w.ScaleMenuPoint(SliderId::Length, 100);
    const QRect vv = w.Strip(0)->geometry();
    EXPECT_EQ(at.y(), vv.top());
    EXPECT_EQ(at.x() + 100, vv.left() + w.Strip(0)->findChildren<QToolButton*>()[1]->geometry().left());
    // The driver menu's left edge at the left of its strip, below its button.
    const QPoint driver = w.ScaleMenuPoint(SliderId::DriverDiameter, 100);
    // The driver menu opens at its strip's left edge. Its top is where the slider begins, which is
    // just below the 10-pixel button.
    EXPECT_EQ(driver.x(), w.Strip(2)->geometry().left());
    EXPECT_EQ(driver.y(), w.Strip(2)->geometry().top() + w.Slider(SliderId::DriverDiameter)->geometry().top());

    // The angle menu: "Standard Angle" checked on 180 degrees.
    QMenu* angle = w.PrepareScaleMenu(SliderId::Angle);
    ASSERT_EQ(angle->actions().size(), 7);
    EXPECT_EQ(angle->actions()[0]->text(), QStringLiteral("Standard &Angle"));
    // The first angle entry is checked only when the inclination is exactly 180.
    EXPECT_EQ(angle->actions()[0]->isChecked(), record.Inclination == 180.0);
    w.Cancel();
}

}  // namespace
}  // namespace torqa::selector
