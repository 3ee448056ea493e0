// The preview window driven as a user would: first placement and its memory,
// the zoom commands, keys, wheel, click, rubber band and pan, the status
// panels, and the one-time warning of an incomplete page image.
#include "PrintingTest.h"

#include "gui/MessageBox.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/PrinterFakes.h"
#include "printing/PageSetup.h"
#include "printing/Preview.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

using namespace torqa;
using namespace torqa::printing;
using torqa::testing::BlockPage;
using torqa::testing::FakePrinterSystem;
using torqa::testing::PrintableFormScope;

namespace {

class PreviewTest : public ::testing::Test {
protected:
    // Each test starts from no remembered placement, a 1280 x 1000 work area and fixed unit
    // settings, so sizes and panel texts are predictable.
    void SetUp() override {
        torqa::testing::TestApp();
        torqa::testing::SetLayout(2, 2, false);
        PreviewValues() = PreviewMemory{};
        screen.workArea = QRect(0, 0, 1280, 1000);
        core::AppSettings().UnidadesMedida = QStringLiteral("1111111111");
    }
    // The memory is cleared again so a placement saved by one test cannot reach the next.
    void TearDown() override { PreviewValues() = PreviewMemory{}; }

    // Shows the window and waits for its first rendering.
    void Open(Visualizar& w) {
        w.show();
        // The window must be on screen before the layout has a pane size to work with; the short
        // wait lets queued events run before the rendering is forced.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(20);
        w.RenderPreviewPage();
    }

    torqa::testing::FixedScreenFacts screen;
    torqa::testing::LanguageInUse english{QStringLiteral("English.lng")};
    FakePrinterSystem printers;
    // A 7200 x 4320 twip block, the same size as the snapshot in the layout tests.
    BlockPage page{QSize(7200, 4320)};
    // The scope refers to page, which is declared above it and so is destroyed after it.
    PrintableFormScope form{&page};
};

void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The event goes straight to the widget through sendEvent, which handles it before returning,
    // so its effect can be checked on the next line.
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QApplication::sendEvent(w, &e);
}

void Wheel(QWidget* w, int notches) {
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    // 120 units of angle delta are one wheel notch; a positive value rolls away from the user.
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Closes the program's own message window when it opens and keeps its request.
struct MessageCatcher {
    MessageCatcher() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* m = qobject_cast<gui::MessageWindow*>(QApplication::activeModalWidget())) {
                seen.push_back(gui::CurrentMessageRequest());
                m->close();
            }
        });
        timer.start(10);
    }
    // The timer is a member, so it stops when the catcher goes out of scope.
    QTimer timer;
    std::vector<gui::MessageRequest> seen;
};

}  // namespace

TEST_F(PreviewTest, FirstOpeningTakesEightyFivePerCentOfTheWorkAreaCentred) {
    Visualizar w;
    // 85 % of 1280 x 1000 is 1088 x 850, centred at ((1280 - 1088) / 2, (1000 - 850) / 2) = (96,
    // 75).
    EXPECT_EQ(w.geometry(), QRect(96, 75, 1088, 850));
    screen.workArea = QRect(0, 0, 700, 500);
    Visualizar small;
    // 85 % of 700 x 500 would be 595 x 425, below 640 x 480, so the window takes 640 x 480,
    // centred at (30, 10).
    EXPECT_EQ(small.geometry().size(), QSize(640, 480));
    EXPECT_EQ(small.geometry().topLeft(), QPoint(30, 10));
}

TEST_F(PreviewTest, ClosingRemembersThePlacementForTheNextOpening) {
    {
        Visualizar w;
        Open(w);
        w.setGeometry(50, 60, 800, 600);
        w.close();
    }
    EXPECT_EQ(PreviewValues().state, 0);
    // The width is remembered in twips: 800 pixels at 15 twips each.
    EXPECT_EQ(PreviewValues().width, 800 * 15);
    Visualizar again;
    EXPECT_EQ(again.geometry(), QRect(50, 60, 800, 600));
    // A remembered state of 2 opens the next window maximised.
    PreviewValues().state = 2;
    Visualizar maximised;
    EXPECT_TRUE(maximised.windowState() & Qt::WindowMaximized);
}

TEST_F(PreviewTest, OpensOnTheWholePageWithTheTranslatedControls) {
    Visualizar w;
    Open(w);
    EXPECT_EQ(w.ZoomMode(), kZoomPage);
    EXPECT_TRUE(w.Button(QStringLiteral("ZoomPapel"))->isChecked());
    EXPECT_FALSE(w.Button(QStringLiteral("Zoom100"))->isChecked());
    EXPECT_TRUE(w.PopupEntry(QStringLiteral("MenuZoomPara2"))->isChecked());
    EXPECT_TRUE(w.Button(QStringLiteral("Margens"))->isChecked());
    EXPECT_EQ(w.BaseCaption(), QStringLiteral("Print Preview"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Print Preview: Zoom = ") + ZoomText(w.ZoomFactor()));
    EXPECT_EQ(w.SliderZ()->value(), ZoomPositionFor(w.ZoomFactor()));
    EXPECT_TRUE(w.SliderRoda()->isEnabled());
    EXPECT_EQ(w.PopupEntry(QStringLiteral("MenuZoomMais"))->text(), QStringLiteral("Zoom &In\t+"));
    EXPECT_EQ(w.Button(QStringLiteral("ZoomLargura"))->toolTip(), QStringLiteral("Zoom to Width"));
    // The whole paper fits the pane: nothing to scroll.
    EXPECT_FALSE(w.HScroll()->isEnabled());
    EXPECT_FALSE(w.VScroll()->isEnabled());
    // The page image: the black block on the white paper, centred by the print offsets.
    EXPECT_EQ(w.Snapshot().size(), QSize(480, 288));
    const QRectF dest(w.Frame().dest.topLeft() / 15, w.Frame().dest.size() / 15);
    EXPECT_EQ(w.Pane()->picture.pixel(dest.center().toPoint()), qRgb(0, 0, 0));
    const QRectF paper(w.PageOrigin() / 15, w.Frame().scaledPage / 15);
    EXPECT_EQ(w.Pane()->picture.pixel(QPoint(qRound(paper.center().x()), qRound(paper.top()) + 4)), qRgb(255, 255, 255));
    // The print offsets centre the block on the printable area, so its centre lies within two
    // pixels of the paper's centre.
    EXPECT_NEAR(dest.center().x(), paper.center().x(), 2.0);
}

TEST_F(PreviewTest, StatusPanelsShowPaperPrintableAreaImageAndPrinter) {
    Visualizar w;
    // The panels are read without Open: their texts exist as soon as the window is constructed.
    EXPECT_EQ(w.PanelText(1), QStringLiteral("210 x 297 mm"));
    EXPECT_EQ(w.PanelText(3), QStringLiteral("200 x 287 mm"));
    EXPECT_EQ(w.PanelText(5), QStringLiteral("127 x 76 mm"));
    EXPECT_EQ(w.PanelText(7), QStringLiteral("Office"));
    EXPECT_EQ(w.PanelPictureKey(1), QStringLiteral("Novo"));
    EXPECT_EQ(w.PanelPictureKey(3), QStringLiteral("MargemOK"));
    EXPECT_EQ(w.Panel(3)->toolTip(), QStringLiteral("Printable area"));
}

TEST_F(PreviewTest, APanelClickShowsItsDetailsWithTheFitWarnings) {
    // A block of 20000 x 20000 twips is larger than the 11338 x 16271 twip printable area in both
    // directions.
    BlockPage big(QSize(20000, 20000));
    PrintLayout().PrintableForm = &big;
    Visualizar w;
    Open(w);
    EXPECT_EQ(w.PanelPictureKey(3), QStringLiteral("MargemErro"));
    MessageCatcher catcher;
    QWidget* panel = w.Panel(3);
    QTest::mouseClick(panel, Qt::RightButton);
    EXPECT_TRUE(catcher.seen.empty()) << "a right click opens nothing";
    QTest::mouseClick(panel, Qt::LeftButton);
    ASSERT_EQ(catcher.seen.size(), 1u);
    const gui::MessageRequest& m = catcher.seen[0];
    EXPECT_EQ(m.title, QStringLiteral("Print Preview"));
    EXPECT_EQ(m.topic, QStringLiteral("Printable area"));
    EXPECT_EQ(m.pictureKey, QStringLiteral("MargemErro"));
    EXPECT_EQ(m.beepType, 16);
    // Lines of the message are separated by carriage returns, and the warnings follow after an
    // empty line.
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("•  Printable width:   200 mm\r"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("\r\rWARNING\r•  The page image is wider"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("\r•  The page image is taller")));
}

TEST_F(PreviewTest, KeypadKeysAndZoomCommandsStepThroughTheTable) {
    Visualizar w;
    Open(w);
    // Zoom100 puts the slider on the 100 % step, position 28.
    w.Command(QStringLiteral("Zoom100"));
    EXPECT_FLOAT_EQ(w.ZoomFactor(), 1.0f);
    EXPECT_EQ(w.SliderZ()->value(), kZoomStep100);
    // The keypad modifier is needed: keypad plus steps one position, to 29 (110 %), and turns on
    // step mode.
    QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w.ZoomMode(), kZoomStepMode);
    EXPECT_EQ(w.SliderZ()->value(), 29);
    EXPECT_FLOAT_EQ(w.ZoomFactor(), 1.1f);
    // The zoom command steps five positions: 29 + 5 = 34, 160 %.
    w.Command(QStringLiteral("ZoomMais"));
    EXPECT_EQ(w.SliderZ()->value(), 34);
    EXPECT_FLOAT_EQ(w.ZoomFactor(), 1.6f);
    QTest::keyClick(&w, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(w.SliderZ()->value(), 33);
    // Keypad divide chooses actual size and keypad multiply the whole page.
    QTest::keyClick(&w, Qt::Key_Slash, Qt::KeypadModifier);
    EXPECT_EQ(w.ZoomMode(), kZoomActual);
    QTest::keyClick(&w, Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(w.ZoomMode(), kZoomPage);
    // At the end of the table zoom in is disabled.
    w.SliderZ()->setValue(kZoomSteps);
    // Zooming out first to 61 makes the next zoom in land exactly on the last position, 66.
    w.Command(QStringLiteral("ZoomMenos"));
    w.Command(QStringLiteral("ZoomMais"));
    EXPECT_EQ(w.SliderZ()->value(), kZoomSteps);
    EXPECT_FALSE(w.Button(QStringLiteral("ZoomMais"))->isEnabled());
    EXPECT_FALSE(w.PopupEntry(QStringLiteral("MenuZoomMais"))->isEnabled());
    EXPECT_TRUE(w.Button(QStringLiteral("ZoomMenos"))->isEnabled());
}

TEST_F(PreviewTest, TheFirstWheelNotchInAFitModeOnlyLeavesItTheNextOnesZoom) {
    Visualizar w;
    Open(w);
    // The fit factor usually lies between two steps; the slider is already on the step
    // ZoomPositionFor gives it.
    const float fit = w.ZoomFactor();
    const int renderings = w.Renderings();
    Wheel(w.Pane(), 1);
    EXPECT_EQ(w.ZoomMode(), kZoomStepMode);
    EXPECT_FLOAT_EQ(w.ZoomFactor(), fit) << "nothing changes on screen";
    // No rendering is counted for the first notch, so the page does not jump.
    EXPECT_EQ(w.Renderings(), renderings);
    const int step = w.SliderZ()->value();
    Wheel(w.Pane(), 1);
    EXPECT_EQ(w.SliderZ()->value(), step + 1);
    // From the second notch on, each notch moves one step, up or down by its sign.
    EXPECT_FLOAT_EQ(w.ZoomFactor(), ZoomTable(step + 1) / 100.0f);
    Wheel(w.Pane(), -1);
    EXPECT_EQ(w.SliderZ()->value(), step);
}

TEST_F(PreviewTest, AClickZoomsFiveStepsAboutThePointAndShiftClickOut) {
    Visualizar w;
    Open(w);
    w.SliderZ()->setValue(38);
    // From 38 (200 %) five steps out give 33, 150 %.
    w.Command(QStringLiteral("ZoomMenos"));  // 150 %: the paper is larger than the pane
    ASSERT_FLOAT_EQ(w.ZoomFactor(), 1.5f);
    const QPoint at(w.Pane()->width() / 2 + 40, w.Pane()->height() / 2 + 30);
    const QPointF before = w.PageOrigin();
    QTest::mouseClick(w.Pane(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(w.ZoomMode(), kZoomClickStep);
    // A click zooms five steps in, 33 + 5 = 38.
    EXPECT_EQ(w.SliderZ()->value(), 38);
    EXPECT_FLOAT_EQ(w.ZoomFactor(), 2.0f);
    // The clicked point of the page now lies at the pane's centre.
    const double tpp = 15;
    // The clicked pixel is turned into a page point with the old origin and factor; after the
    // zoom, that point times the new factor plus the new origin must be the pane centre.
    const double pageX = (at.x() * tpp - before.x()) / 1.5;
    const double pageY = (at.y() * tpp - before.y()) / 1.5;
    EXPECT_NEAR(w.PageOrigin().x() + pageX * 2, w.Pane()->width() * tpp / 2, 1.0);
    EXPECT_NEAR(w.PageOrigin().y() + pageY * 2, w.Pane()->height() * tpp / 2, 1.0);

    const QImage plusPointer = w.Pane()->cursor().pixmap().toImage();
    // The key goes to the window, which follows Shift alone and sets state 1.
    QTest::keyPress(&w, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(w.ModifierState(), 1);
    EXPECT_NE(w.Pane()->cursor().pixmap().toImage(), plusPointer) << "the minus magnifier";
    EXPECT_EQ(w.Pane()->cursor().hotSpot(), QPoint(15, 15));
    QTest::mouseClick(w.Pane(), Qt::LeftButton, Qt::ShiftModifier, at);
    // Shift with a click zooms five steps out: 38 - 5 = 33.
    EXPECT_EQ(w.SliderZ()->value(), 33);
    QTest::keyRelease(&w, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(w.ModifierState(), 0);

    // At step 62 or above a click keeps the step and only centres the point.
    w.SliderZ()->setValue(63);
    QTest::mouseClick(w.Pane(), Qt::LeftButton, Qt::NoModifier, at);
    // 62 + 5 = 67 would pass the last position, 66, so from 62 up the click only recentres.
    EXPECT_EQ(w.SliderZ()->value(), 63);
}

TEST_F(PreviewTest, ARubberBandZoomsSoThatTheRectangleFillsThePane) {
    Visualizar w;
    Open(w);
    const float fit = w.ZoomFactor();
    QWidget* pane = w.Pane();
    Mouse(pane, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    // A move with the left button held draws the band from the press point to the pointer.
    Mouse(pane, QEvent::MouseMove, QPoint(300, 180), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w.Pane()->rubberBand, QRect(QPoint(100, 100), QPoint(300, 180)));
    // Shift pressed during the drag changes neither the pointer nor the meaning of the drag.
    QTest::keyPress(&w, Qt::Key_Shift, Qt::ShiftModifier);
    // Shift reaches both the window and the wheel slider, and still the state stays 0 while the
    // band is drawn.
    QTest::keyPress(w.SliderRoda(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(w.ModifierState(), 0);
    Mouse(pane, QEvent::MouseButtonRelease, QPoint(300, 180), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.ZoomMode(), kZoomTarget);
    EXPECT_TRUE(w.Pane()->rubberBand.isEmpty()) << "the rendering removes the band";
    // The band is 200 x 80 pixels, so as with a target the factor grows by the smaller of pane
    // over band.
    const double expected = fit * std::min(pane->width() / 200.0, pane->height() / 80.0);
    EXPECT_NEAR(w.ZoomFactor(), expected, expected * 1e-5);

    // A drag of 8 pixels in one direction and none in the other is a rectangle too.
    w.Command(QStringLiteral("ZoomPapel"));
    Mouse(pane, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    // The band is 8 pixels wide and 0 high; the release still counts as a rectangle and chooses
    // target mode.
    Mouse(pane, QEvent::MouseButtonRelease, QPoint(108, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.ZoomMode(), kZoomTarget);
}

TEST_F(PreviewTest, CtrlDragPansOnceThePointerHasMovedAZoomStep) {
    Visualizar w;
    Open(w);
    w.SliderZ()->setValue(42);
    // From 42, five steps in give 47, 450 %.
    w.Command(QStringLiteral("ZoomMais"));  // step 47
    ASSERT_FLOAT_EQ(w.ZoomFactor(), 4.5f);
    QTest::keyPress(&w, Qt::Key_Control, Qt::ControlModifier);
    ASSERT_EQ(w.ModifierState(), 2);
    EXPECT_EQ(w.Pane()->cursor().hotSpot(), QPoint(6, 8)) << "the open hand";
    QWidget* pane = w.Pane();
    const QPointF start = w.PageOrigin();
    Mouse(pane, QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Mouse(pane, QEvent::MouseMove, QPoint(303, 302), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    // A move of 3 by 2 pixels is less than the 4.5 pixels of the factor, so the page stays put.
    EXPECT_EQ(w.PageOrigin(), start) << "less than the factor in pixels: no pan";
    Mouse(pane, QEvent::MouseMove, QPoint(250, 260), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    // From (300, 300) to (250, 260) is 50 and 40 pixels, 750 and 600 twips at 15 twips a pixel.
    EXPECT_NEAR(w.PageOrigin().x() - start.x(), -50 * 15, 1.0) << "the page follows the hand";
    EXPECT_NEAR(w.PageOrigin().y() - start.y(), -40 * 15, 1.0);
    Mouse(pane, QEvent::MouseButtonRelease, QPoint(250, 260), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    QTest::keyRelease(&w, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(w.ModifierState(), 0);
    EXPECT_TRUE(w.HScroll()->isEnabled());
    // The scroll bar follows the pan: its value is the negated origin in pixels, rounded.
    EXPECT_EQ(w.HScroll()->value(), static_cast<int>(std::nearbyint(-w.PageOrigin().x() / 15)));
}

TEST_F(PreviewTest, AnIncompletePageImageIsReportedOnceAtActivation) {
    BlockPage huge(QSize(1440 * 4000, 1440 * 4000));  // far too large a picture for memory
    PrintLayout().PrintableForm = &huge;
    Visualizar w;
    // The capture is already marked incomplete when the window is constructed, before it is shown.
    EXPECT_TRUE(w.CaptureIncomplete());
    MessageCatcher catcher;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    // The wait lets the activation run and the catcher close the warning.
    QTest::qWait(100);
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_EQ(catcher.seen[0].pictureKey, QStringLiteral("Erro"));
    EXPECT_EQ(catcher.seen[0].topic, QStringLiteral("Page image"));
    // Showing the warning clears the mark, which is why a second activation stays silent.
    EXPECT_FALSE(w.CaptureIncomplete());
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&w);
    QTest::qWait(50);
    EXPECT_EQ(catcher.seen.size(), 1u) << "only once";
}

TEST_F(PreviewTest, WithoutAPrinterThePreviewWarnsAndOpensNothing) {
    // A printer system with no printers; ScriptedMessages records the system message instead of
    // showing it.
    FakePrinterSystem none(std::vector<torqa::testing::FakePrinterSpec>{});
    torqa::testing::ScriptedMessages messages;
    ShowPrintPreview(nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Print Preview"));
}

TEST_F(PreviewTest, PrintingFromThePreviewClosesIt) {
    // The fake accepts the print dialog, so one page is printed and the window hides.
    printers.dialogAnswer = FakePrinterSystem::Confirm;
    Visualizar w;
    Open(w);
    w.Command(QStringLiteral("Imprimir"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(printers.pages.size(), 1u);
}

TEST_F(PreviewTest, TheHelpTextHasItsSixGroups) {
    const QString help = BuildPreviewHelpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("\rZooming:\r•  Click the page")));
    // The groups are separated by empty lines, each a pair of carriage returns.
    EXPECT_EQ(help.count(QStringLiteral("\r\r")), 6);
    EXPECT_TRUE(help.endsWith(QStringLiteral("\r\rThe preview shows the page as it will be printed on the chosen printer.")));
}

TEST_F(PreviewTest, ScreenshotsOfTheZoomModesInBothLanguages) {
    for (const char* language : {"English.lng", "Portugues.lng"}) {
        torqa::testing::LanguageInUse inUse{QString::fromLatin1(language)};
        for (bool margins : {true, false}) {
            // The margin setting is stored before the window is constructed so the new window
            // starts with it.
            PreviewValues().showMargins = margins;
            Visualizar w;
            w.setGeometry(0, 0, 900, 700);
            Open(w);
            const char* modes[] = {"Zoom100", "ZoomPapel", "ZoomLargura", "ZoomAltura"};
            for (const char* mode : modes) {
                w.Command(QString::fromLatin1(mode));
                // The stem is the language file's name before its first dot, and each image is
                // named by language, zoom command and margin setting.
                const QString stem = QString::fromLatin1(language).section(QLatin1Char('.'), 0, 0);
                w.grab().save(torqa::testing::ScreenshotFolder() +
                              QStringLiteral("/preview-%1-%2-%3.png").arg(stem, QString::fromLatin1(mode),
                                                                          margins ? QStringLiteral("margins")
                                                                                  : QStringLiteral("plain")));
            }
            w.close();
        }
    }
}

TEST_F(PreviewTest, TheScrollBarsMoveThePaper) {
    Visualizar w;
    Open(w);
    w.SliderZ()->setValue(33);
    // From 33 (150 %), five steps in give 38, 200 %.
    w.Command(QStringLiteral("ZoomMais"));  // 200 %
    ASSERT_FLOAT_EQ(w.ZoomFactor(), 2.0f);
    ASSERT_TRUE(w.HScroll()->isEnabled());
    ASSERT_TRUE(w.VScroll()->isEnabled());
    w.HScroll()->setValue(100);
    // The scroll value is in pixels, and moving to 100 puts the origin 100 x 15 twips to the left.
    EXPECT_NEAR(w.PageOrigin().x(), -100 * 15.0, 1e-6);
    w.VScroll()->setValue(w.VScroll()->maximum());
    // The tolerance of 15 twips is one pixel, the rounding of a scroll position.
    EXPECT_NEAR(w.PageOrigin().y(), w.Pane()->height() * 15.0 - w.Frame().scaledPage.height(), 15.0)
        << "the paper's bottom edge at the pane's bottom";
}

TEST_F(PreviewTest, PrinterSetupRenewsThePanelsAndTheDrawingButKeepsTheImage) {
    // The fake printer setup dialog turns the orientation to landscape and returns it as chosen.
    printers.dialogAnswer = [](const platform::DeviceMode& m) {
        platform::DeviceMode chosen = m;
        chosen.orientation = platform::kLandscape;
        return std::optional<platform::DeviceMode>(chosen);
    };
    Visualizar w;
    Open(w);
    const qint64 image = w.Snapshot().cacheKey();
    const int renderings = w.Renderings();
    w.Command(QStringLiteral("ConfigurarImpressora"));
    ASSERT_EQ(printers.dialogs.size(), 1u);
    // The setup flag tells the printer setup dialog apart from the print dialog.
    EXPECT_TRUE(printers.dialogs[0].setup);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("297 x 210 mm"));
    EXPECT_EQ(w.PanelPictureKey(1), QStringLiteral("Paisagem"));
    EXPECT_GT(w.Renderings(), renderings);
    // An unchanged cache key means the page image was not captured again.
    EXPECT_EQ(w.Snapshot().cacheKey(), image);
    EXPECT_GT(w.Frame().scaledPage.width(), w.Frame().scaledPage.height());
}

namespace {

// Keys the window knows, and keys it does not, as a user types them.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Keys with a meaning in the window, modifiers alone, keys it ignores, and main keyboard slash and
// asterisk, which must not act as their keypad twins.
const KeyCase kKeys[] = {
    {"F1", Qt::Key_F1, Qt::NoModifier},
    {"Shift", Qt::Key_Shift, Qt::ShiftModifier},
    {"Ctrl", Qt::Key_Control, Qt::ControlModifier},
    {"Alt", Qt::Key_Alt, Qt::AltModifier},
    {"a letter", Qt::Key_A, Qt::NoModifier},
    {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier},
    {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier},
    {"keypad divide", Qt::Key_Slash, Qt::KeypadModifier},
    {"keypad multiply", Qt::Key_Asterisk, Qt::KeypadModifier},
    {"main keyboard slash", Qt::Key_Slash, Qt::NoModifier},
    {"main keyboard asterisk", Qt::Key_Asterisk, Qt::ShiftModifier},
    {"arrow up", Qt::Key_Up, Qt::NoModifier},
    {"arrow down", Qt::Key_Down, Qt::NoModifier},
    {"arrow left", Qt::Key_Left, Qt::NoModifier},
    {"arrow right", Qt::Key_Right, Qt::NoModifier},
    {"page up", Qt::Key_PageUp, Qt::NoModifier},
    {"page down", Qt::Key_PageDown, Qt::NoModifier},
    {"resynchronisation 1", Qt::Key_1, Qt::NoModifier},
    {"resynchronisation 6", Qt::Key_6, Qt::NoModifier},
    {"context menu", Qt::Key_Menu, Qt::NoModifier},
    {"Esc", Qt::Key_Escape, Qt::NoModifier},
};

// How far a key moves the zoom step when it reaches the step slider once.
int StepOfKey(const KeyCase& k) {
    switch (k.key) {
    case Qt::Key_Up:
    case Qt::Key_Right: return 1;
    case Qt::Key_Down:
    case Qt::Key_Left: return -1;
    case Qt::Key_PageUp: return 5;
    case Qt::Key_PageDown: return -5;
    default: return 0;
    }
}

std::string ZoomModeName(const ::testing::TestParamInfo<int>& info) {
    // The name is picked with the mode's value as an index, so this order must follow the
    // numbering of the zoom mode constants.
    static const char* const names[] = {"Step", "Actual", "Page", "Width", "Height", "Target", "ClickStep"};
    return names[info.param];
}

class PreviewKeys : public PreviewTest, public ::testing::WithParamInterface<int> {
protected:
    // Brings the open window into a zoom mode the way a user does.
    void EnterMode(Visualizar& w, int mode) {
        // Every mode is entered from the whole page, so each starts from the same view.
        w.Command(QStringLiteral("ZoomPapel"));
        QWidget* pane = w.Pane();
        const QPoint centre(pane->width() / 2, pane->height() / 2);
        switch (mode) {
        case kZoomStepMode: w.Command(QStringLiteral("ZoomMais")); break;
        case kZoomActual: w.Command(QStringLiteral("Zoom100")); break;
        case kZoomPage: break;
        case kZoomWidth: w.Command(QStringLiteral("ZoomLargura")); break;
        case kZoomHeight: w.Command(QStringLiteral("ZoomAltura")); break;
        case kZoomTarget:
            // A drag of 200 x 120 pixels around the centre ends in target mode.
            Mouse(pane, QEvent::MouseButtonPress, centre - QPoint(100, 60), Qt::LeftButton, Qt::LeftButton);
            Mouse(pane, QEvent::MouseMove, centre + QPoint(100, 60), Qt::NoButton, Qt::LeftButton);
            Mouse(pane, QEvent::MouseButtonRelease, centre + QPoint(100, 60), Qt::LeftButton, Qt::NoButton);
            break;
        case kZoomClickStep: QTest::mouseClick(pane, Qt::LeftButton, Qt::NoModifier, centre); break;
        default: break;
        }
        // A fatal assertion here returns only from this helper; the calling test goes on.
        ASSERT_EQ(w.ZoomMode(), mode);
    }

    // The controls of the window that can hold the keyboard focus now, and the window itself.
    static std::vector<QWidget*> FocusHolders(Visualizar& w) {
        std::vector<QWidget*> holders{&w};
        for (QWidget* c : w.findChildren<QWidget*>()) {
            // Controls in other top-level windows, such as the pop-up menu, are left out, as are
            // disabled ones and those that take no focus.
            if (c->focusPolicy() != Qt::NoFocus && c->isEnabled() && c->window() == &w) holders.push_back(c);
        }
        return holders;
    }
};

}  // namespace

// A key reaches each control at most once: the window looks at it where it
// arrives and hands it to the active slider, which acts on it once; no control
// hands it back. Before, a key the step slider ignores went up to its toolbar,
// whose key preview handed it to the slider again, until the stack ran out.
TEST_P(PreviewKeys, EveryKeyAtEveryControlActsOnceAndTheWindowStillAnswers) {
    const int mode = GetParam();
    MessageCatcher catcher;
    Visualizar w;
    Open(w);
    EnterMode(w, mode);
    const std::vector<QWidget*> holders = FocusHolders(w);
    // In step mode the step slider takes the keys; in every other mode the wheel slider does.
    QWidget* active = mode == kZoomStepMode ? static_cast<QWidget*>(w.SliderZ()) : w.SliderRoda();
    ASSERT_NE(std::find(holders.begin(), holders.end(), active), holders.end()) << "the active slider can hold the focus";
    for (std::size_t h = 0; h < holders.size(); ++h) {
        for (const KeyCase& k : kKeys) {
            // Esc closes the window, so it is opened again before the next key.
            if (!w.isVisible()) Open(w);
            EnterMode(w, mode);
            // The holders are gathered again after the mode is re-entered, and position h picks
            // the control at the same place in the new list.
            QWidget* target = FocusHolders(w)[h];
            const std::string where = k.name + std::string(" at ") + target->metaObject()->className() + " " +
                                      target->objectName().toStdString();
            if (target != &w) target->setFocus();
            const int step = w.SliderZ()->value();
            const std::size_t helps = catcher.seen.size();

            // Modifiers are pressed and released separately so the state can be read while the key
            // is held.
            const bool modifierKey = k.key == Qt::Key_Shift || k.key == Qt::Key_Control || k.key == Qt::Key_Alt;
            if (modifierKey) {
                QTest::keyPress(target, k.key, k.modifiers);
                // Alt leaves the state at 0; only Shift (1) and Ctrl (2) set it.
                const int held = k.key == Qt::Key_Shift ? 1 : k.key == Qt::Key_Control ? 2 : 0;
                EXPECT_EQ(w.ModifierState(), held) << where;
                QTest::keyRelease(target, k.key, Qt::NoModifier);
                EXPECT_EQ(w.ModifierState(), 0) << where;
            } else {
                QTest::keyClick(target, k.key, k.modifiers);
            }

            // What the key does, done once.
            switch (k.key) {
            case Qt::Key_F1: EXPECT_EQ(catcher.seen.size(), helps + 1) << where; break;
            case Qt::Key_Escape: EXPECT_FALSE(w.isVisible()) << where; break;
            case Qt::Key_Menu:
                EXPECT_TRUE(w.Popup()->isVisible()) << where;
                w.Popup()->close();
                break;
            default:
                // Keypad plus and minus step one position and switch to step mode; keypad divide
                // and multiply choose actual size and the whole page.
                if (k.modifiers & Qt::KeypadModifier) {
                    if (k.key == Qt::Key_Plus || k.key == Qt::Key_Minus) {
                        EXPECT_EQ(w.ZoomMode(), kZoomStepMode) << where;
                        EXPECT_EQ(w.SliderZ()->value(), step + (k.key == Qt::Key_Plus ? 1 : -1)) << where;
                    } else {
                        EXPECT_EQ(w.ZoomMode(), k.key == Qt::Key_Slash ? kZoomActual : kZoomPage) << where;
                    }
                } else if (StepOfKey(k) != 0) {
                    // The step slider moves by the key's step; in the other modes the first
                    // arrow or page key only leaves the mode (the wheel catcher takes it).
                    EXPECT_EQ(w.ZoomMode(), kZoomStepMode) << where;
                    EXPECT_EQ(w.SliderZ()->value(), mode == kZoomStepMode ? step + StepOfKey(k) : step) << where;
                } else {
                    EXPECT_EQ(w.ZoomMode(), mode) << where << ": a key the window does not know changes nothing";
                    EXPECT_EQ(w.SliderZ()->value(), step) << where;
                }
                break;
            }
            // F1 is the only key that may open a message, and it opens exactly one.
            EXPECT_EQ(catcher.seen.size(), helps + (k.key == Qt::Key_F1 ? 1 : 0)) << where;

            // The window still answers.
            if (!w.isVisible()) continue;
            // After every key, a command and a keypad key must still take effect, so a key that
            // went round in circles would show here.
            w.Command(QStringLiteral("Zoom100"));
            EXPECT_FLOAT_EQ(w.ZoomFactor(), 1.0f) << where;
            QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);
            EXPECT_EQ(w.SliderZ()->value(), kZoomStep100 + 1) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ZoomModes, PreviewKeys,
                         ::testing::Values(kZoomStepMode, kZoomActual, kZoomPage, kZoomWidth, kZoomHeight, kZoomTarget,
                                           kZoomClickStep),
                         ZoomModeName);

namespace {

// What a command of the toolbar or the pop-up menu is seen to do.
enum class Effect { PrintDialog, PrinterSetupDialog, PageSetupDialog, MarginsToggled, ZoomMode, ZoomIn, ZoomOut, Help, Close };

struct CommandCase {
    // The button key and the entry key are object names; an empty entry means the command has no
    // pop-up entry.
    const char* button;  // the toolbar button's key
    const char* entry;   // the pop-up entry with the same command; empty: none
    Effect effect;
    // Read only for the zoom mode effect.
    int zoomMode;
};

// Margins, help and close are reached from the toolbar only.
const CommandCase kCommands[] = {
    {"Imprimir", "MenuImprimir", Effect::PrintDialog, 0},
    {"ConfigurarImpressora", "MenuConfigurarImpressora", Effect::PrinterSetupDialog, 0},
    {"ConfigurarPágina", "MenuConfigurarPágina", Effect::PageSetupDialog, 0},
    {"Margens", "", Effect::MarginsToggled, 0},
    {"Zoom100", "MenuZoomPara1", Effect::ZoomMode, kZoomActual},
    {"ZoomPapel", "MenuZoomPara2", Effect::ZoomMode, kZoomPage},
    {"ZoomLargura", "MenuZoomPara3", Effect::ZoomMode, kZoomWidth},
    {"ZoomAltura", "MenuZoomPara4", Effect::ZoomMode, kZoomHeight},
    {"ZoomMenos", "MenuZoomMenos", Effect::ZoomOut, 0},
    {"ZoomMais", "MenuZoomMais", Effect::ZoomIn, 0},
    {"Ajuda", "", Effect::Help, 0},
    {"Sair", "", Effect::Close, 0},
};

}  // namespace

// Every button of the toolbar and every entry of the pop-up menu reaches its
// command by its key; none shows "Comando não Definido". The page setup key
// holds an "á", which a comparison as Latin-1 text never matched.
TEST_F(PreviewTest, EveryToolbarButtonAndPopupEntryReachesItsCommand) {
    std::vector<std::pair<QString, const CommandCase*>> commands;
    for (const CommandCase& c : kCommands) {
        commands.emplace_back(QString::fromUtf8(c.button), &c);
        // The first character of an empty entry is its terminating zero, so no pop-up key is
        // added.
        if (*c.entry) commands.emplace_back(QString::fromUtf8(c.entry), &c);
    }
    // The table covers the window's buttons and entries, and nothing else.
    {
        Visualizar w;
        QStringList names;
        // Toolbar actions without an object name, such as separators and embedded widgets, are not
        // commands and are skipped.
        for (QAction* a : w.Toolbar()->actions())
            if (!a->objectName().isEmpty()) names << a->objectName();
        for (QAction* a : w.Popup()->actions())
            if (!a->isSeparator()) names << a->objectName();
        QStringList table;
        for (const auto& c : commands) table << c.first;
        names.sort();
        table.sort();
        // Both lists are sorted first, so only their contents must match, not their order.
        EXPECT_EQ(names, table);
    }

    for (const auto& [name, c] : commands) {
        const std::string where = name.toStdString();
        torqa::testing::ScriptedMessages messages;
        MessageCatcher catcher;
        int pageSetups = 0;
        QTimer closer;
        // The page setup dialog is modal; the timer counts it and rejects it so the test can go
        // on.
        QObject::connect(&closer, &QTimer::timeout, [&pageSetups] {
            if (auto* d = qobject_cast<Layout*>(QApplication::activeModalWidget())) {
                ++pageSetups;
                d->reject();
            }
        });
        closer.start(10);
        // The fake printer system outlives each window, so its recorded dialogs are cleared for
        // every command.
        printers.dialogs.clear();
        const bool margins = PreviewValues().showMargins;

        Visualizar w;
        Open(w);
        // Starting from 100 % at position 28 makes the five step move of zoom in and zoom out
        // measurable.
        w.Command(QStringLiteral("Zoom100"));
        const int step = w.SliderZ()->value();
        // The toolbar is searched first and the pop-up menu only for entry keys.
        QAction* action = w.Button(name) ? w.Button(name) : w.PopupEntry(name);
        ASSERT_NE(action, nullptr) << where;
        action->trigger();

        // Any system message counts as a failure, among them the warning for an undefined command.
        for (const platform::SystemMessage& m : messages.shown) ADD_FAILURE() << where << ": " << m.text.toStdString();
        switch (c->effect) {
        case Effect::PrintDialog:
        case Effect::PrinterSetupDialog:
            ASSERT_EQ(printers.dialogs.size(), 1u) << where;
            EXPECT_EQ(printers.dialogs[0].setup, c->effect == Effect::PrinterSetupDialog) << where;
            break;
        case Effect::PageSetupDialog: EXPECT_EQ(pageSetups, 1) << where; break;
        case Effect::MarginsToggled: EXPECT_NE(PreviewValues().showMargins, margins) << where; break;
        case Effect::ZoomMode: EXPECT_EQ(w.ZoomMode(), c->zoomMode) << where; break;
        case Effect::ZoomIn:
        case Effect::ZoomOut:
            EXPECT_EQ(w.ZoomMode(), kZoomStepMode) << where;
            EXPECT_EQ(w.SliderZ()->value(), step + (c->effect == Effect::ZoomIn ? 5 : -5)) << where;
            break;
        case Effect::Help:
            ASSERT_EQ(catcher.seen.size(), 1u) << where;
            EXPECT_EQ(catcher.seen[0].topic, w.BaseCaption()) << where;
            break;
        case Effect::Close: EXPECT_FALSE(w.isVisible()) << where; break;
        }
        // No command except page setup may open the page setup dialog, and no command except help
        // may open a message.
        if (c->effect != Effect::PageSetupDialog) {
            EXPECT_EQ(pageSetups, 0) << where;
        }
        if (c->effect != Effect::Help) {
            EXPECT_TRUE(catcher.seen.empty()) << where;
        }
        // The margin command toggles the remembered setting, so it is put back for the next
        // window.
        PreviewValues().showMargins = margins;
    }

    // A key no button has is the one that is not defined.
    torqa::testing::ScriptedMessages messages;
    Visualizar w;
    // The key without the accent is not one the window has, so it gives the undefined command
    // warning; the window need not even be shown.
    w.Command(QStringLiteral("ConfigurarPagina"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Comando não Definido"));
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
}
