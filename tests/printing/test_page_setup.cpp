// The page setup dialog: its initial state, the reactions of its controls,
// the picture's click map, OK, Cancel and Padrão, with a recording printer.
#include "PrintingTest.h"

#include "platform/testing/Fakes.h"
#include "platform/testing/PrinterFakes.h"
#include "printing/PageSetup.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

using namespace torqa;
using namespace torqa::printing;
using torqa::testing::BlockPage;
using torqa::testing::FakePrinterSpec;
using torqa::testing::FakePrinterSystem;
using torqa::testing::PrintableFormScope;

namespace {

// Fixture for the dialog tests: each test starts from the stored position bottom left (vertical 3,
// horizontal 1) with automatic orientation off, and has a tall page of 4320 x 7200 twips, a wide
// one of 9000 x 6000 twips and the English language file in use for its whole life.
class PageSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        torqa::testing::SetLayout(3, 1, false);
    }
    BlockPage tall{QSize(4320, 7200)};
    BlockPage wide{QSize(9000, 6000)};
    torqa::testing::LanguageInUse english{QStringLiteral("English.lng")};
};

// Delivers a mouse event synchronously with a chosen button and set of held buttons, so a test can
// send a move with buttons held; the global position is mapped from the widget so both positions
// agree.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(PageSetupTest, OpensOnTheStoredPositionAndThePrintersOrientation) {
    FakePrinterSystem printers;
    PrintableFormScope form(&tall);
    Layout dialog;
    EXPECT_EQ(dialog.SliderV()->value(), 3);
    EXPECT_EQ(dialog.SliderH()->value(), 1);
    // The picture number counts the nine places row by row, (vertical - 1) * 3 + horizontal: the
    // stored 3 and 1 give 6 + 1 = 7.
    EXPECT_EQ(dialog.PictureNumber(), 7) << "bottom left";
    EXPECT_FALSE(dialog.PictureLandscape());
    EXPECT_TRUE(dialog.OptionO(1)->isChecked());
    EXPECT_TRUE(dialog.OptionO(1)->isEnabled());
    EXPECT_TRUE(dialog.OptionO(2)->isEnabled());
    EXPECT_FALSE(dialog.CheckOrientacao()->isChecked());
    EXPECT_TRUE(dialog.LandscapeAllowed());
    EXPECT_TRUE(dialog.MenuOrientacao(1)->isChecked());
    EXPECT_FALSE(dialog.MenuOrientacao(2)->isChecked());
    // The probe turned the printer to landscape and back.
    const auto& log = printers.CurrentFake().log;
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "orientation=2");
    EXPECT_EQ(log[1], "orientation=1");
    EXPECT_EQ(printers.Current().Orientation(), platform::kPortrait);
    // Texts from the language file.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Page Setup"));
    EXPECT_EQ(dialog.Frame(1)->title(), QStringLiteral("Paper orientation"));
    EXPECT_EQ(dialog.OptionO(2)->text(), QStringLiteral("Land&scape"));
    EXPECT_EQ(dialog.MenuOrientacao(2)->text(), QStringLiteral("Land&scape"));
    EXPECT_EQ(dialog.CommandPadrao()->text(), QStringLiteral("&Defaults"));
    EXPECT_EQ(dialog.SliderH()->toolTip(), QStringLiteral("Horizontal position"));
    EXPECT_EQ(dialog.Image1()->toolTip(), QStringLiteral("Click or drag to place the image"));
    EXPECT_EQ(dialog.RunningTip(dialog.SliderV()), QStringLiteral("Bottom"));
    EXPECT_EQ(dialog.RunningTip(dialog.SliderH()), QStringLiteral("Left"));
}

// With automatic orientation on, the dialog shows the orientation the page's shape calls for and
// locks the choice, but neither the printer nor the stored flag changes until OK.
TEST_F(PageSetupTest, AutomaticOrientationShowsWhatTheRuleChoosesWithoutChangingThePrinter) {
    FakePrinterSystem printers;
    PrintableFormScope form(&wide);
    core::AppSettings().OrientacaoAuto = true;
    Layout dialog;
    EXPECT_TRUE(dialog.CheckOrientacao()->isChecked());
    EXPECT_TRUE(dialog.OptionO(2)->isChecked()) << "a page wider than tall shows landscape";
    EXPECT_FALSE(dialog.OptionO(1)->isEnabled());
    EXPECT_FALSE(dialog.OptionO(2)->isEnabled());
    EXPECT_FALSE(dialog.MenuOrientacao(2)->isEnabled());
    EXPECT_TRUE(dialog.PictureLandscape());
    EXPECT_EQ(printers.Current().Orientation(), platform::kPortrait);
    EXPECT_TRUE(core::AppSettings().OrientacaoAuto);

    dialog.show();
    QTest::mouseClick(dialog.CheckOrientacao(), Qt::LeftButton);
    EXPECT_FALSE(dialog.CheckOrientacao()->isChecked());
    EXPECT_TRUE(dialog.OptionO(2)->isChecked()) << "unticking leaves landscape selected";
    EXPECT_TRUE(dialog.OptionO(1)->isEnabled());
    EXPECT_TRUE(dialog.OptionO(2)->isEnabled());
    EXPECT_EQ(printers.Current().Orientation(), platform::kPortrait);
}

TEST_F(PageSetupTest, SwitchingOrientationResizesTheSlidersAndMovesThePicture) {
    FakePrinterSystem printers;
    PrintableFormScope form(&tall);
    Layout dialog;
    dialog.show();
    // The vertical slider is centred on the frame's middle plus 16 pixels, less half its own
    // height: 48 for a 96-pixel portrait slider, 36 for a 72-pixel landscape one.
    const int frameHeight = dialog.Frame(2)->height();
    EXPECT_EQ(dialog.SliderH()->width(), 72);
    EXPECT_EQ(dialog.SliderV()->height(), 96);
    EXPECT_EQ(dialog.SliderV()->y(), frameHeight / 2 + 16 - 48);
    EXPECT_EQ(dialog.Image1()->size(), QSize(72, 96));
    EXPECT_EQ(dialog.Image1()->pos(), QPoint(dialog.SliderH()->x(), dialog.SliderV()->y()));

    QTest::mouseClick(dialog.OptionO(2), Qt::LeftButton);
    ASSERT_TRUE(dialog.OptionO(2)->isChecked());
    EXPECT_EQ(dialog.SliderH()->width(), 96);
    // In landscape the horizontal slider widens to 96 and is centred in the frame; the picture
    // always sits at the sliders' corner.
    EXPECT_EQ(dialog.SliderH()->x(), (dialog.Frame(2)->width() - 96) / 2);
    EXPECT_EQ(dialog.SliderV()->height(), 72);
    EXPECT_EQ(dialog.SliderV()->y(), frameHeight / 2 + 16 - 36);
    EXPECT_EQ(dialog.Image1()->size(), QSize(96, 72));
    EXPECT_EQ(dialog.Image1()->pos(), QPoint(dialog.SliderH()->x(), dialog.SliderV()->y()));
    EXPECT_TRUE(dialog.PictureLandscape());
    EXPECT_TRUE(dialog.MenuOrientacao(2)->isChecked());
    EXPECT_FALSE(dialog.MenuOrientacao(1)->isChecked());
}

namespace {

// One case of the click map: a point x along a picture of the given width, both in the same unit,
// and the position 1 to 3 it gives, or none when it is ignored.
struct ClickCase {
    const char* name;
    double x;
    double width;
    std::optional<int> expected;
};

// The figures in brackets match 3 * x / width + 0.5001: 480 of 1440 gives 1.5001 and is expected
// as 2, 1425 gives 3.46885 and stays 3, while 1440 gives 3.5001, which would be 4 and is out of
// range.
const ClickCase kClicks[] = {
    {"the left edge gives 1 (0.5001)", 0, 1440, 1},
    {"just before one third gives 1", 479, 1440, 1},
    {"exactly one third gives 2 (1.5001)", 480, 1440, 2},
    {"the middle gives 2", 720, 1440, 2},
    {"exactly two thirds gives 3 (2.5001)", 960, 1440, 3},
    {"near the right edge gives 3 (3.46885)", 1425, 1440, 3},
    {"the right edge maps to 4: ignored", 1440, 1440, std::nullopt},
    {"right of the picture: ignored", 2000, 1440, std::nullopt},
    {"left of the picture maps to 0: ignored", -300, 1440, std::nullopt},
    {"a picture without width: ignored", 10, 0, std::nullopt},
};

class ClickMap : public ::testing::TestWithParam<ClickCase> {};

}  // namespace

TEST_P(ClickMap, Position) {
    const ClickCase& c = GetParam();
    EXPECT_EQ(PositionFromPoint(c.x, c.width), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickMap, ::testing::ValuesIn(kClicks));

// The picture is 72 x 96 pixels in portrait, so (1, 1) falls in the first third both ways and (71,
// 95) in the last, giving picture number 9.
TEST_F(PageSetupTest, ClickingAndDraggingInThePictureMovesTheSliders) {
    FakePrinterSystem printers;
    PrintableFormScope form(&tall);
    Layout dialog;
    dialog.show();
    QWidget* picture = dialog.Image1();
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(dialog.SliderH()->value(), 1);
    EXPECT_EQ(dialog.SliderV()->value(), 1);
    EXPECT_EQ(dialog.PictureNumber(), 1);
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(71, 95));
    EXPECT_EQ(dialog.SliderH()->value(), 3);
    EXPECT_EQ(dialog.SliderV()->value(), 3);
    EXPECT_EQ(dialog.PictureNumber(), 9);
    EXPECT_EQ(dialog.RunningTip(dialog.SliderH()), QStringLiteral("Right"));

    // A drag with the left button: right of the picture the horizontal value
    // is out of range and kept, the vertical one follows.
    SendMouse(picture, QEvent::MouseMove, QPoint(150, 48), Qt::NoButton, Qt::LeftButton);
    // At x = 150 the point is beyond the 72-pixel width, so the horizontal value stays 3; y = 48
    // of 96 is the middle third, so the vertical value becomes 2 and the picture number (2 - 1) *
    // 3 + 3 = 6.
    EXPECT_EQ(dialog.SliderH()->value(), 3);
    EXPECT_EQ(dialog.SliderV()->value(), 2);
    EXPECT_EQ(dialog.PictureNumber(), 6);
    // Above and left of the picture both are ignored.
    SendMouse(picture, QEvent::MouseMove, QPoint(-30, -30), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.SliderH()->value(), 3);
    EXPECT_EQ(dialog.SliderV()->value(), 2);
    // A move with another button held is no drag.
    SendMouse(picture, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    // Had this move counted, (10, 10) would have moved both sliders to 1.
    EXPECT_EQ(dialog.SliderH()->value(), 3);
}

// A page that is not the main window's has no position of its own: the sliders show 1 and 1 and
// are disabled. Defaults and OK still change and store the automatic flag, while the stored 3 and
// 1 survive OK.
TEST_F(PageSetupTest, APageThatIsNotTheMainWindowsHasNoPosition) {
    FakePrinterSystem printers;
    BlockPage other(QSize(4320, 7200), false);
    PrintableFormScope form(&other);
    Layout dialog;
    EXPECT_EQ(dialog.SliderV()->value(), 1);
    EXPECT_EQ(dialog.SliderH()->value(), 1);
    EXPECT_FALSE(dialog.SliderV()->isEnabled());
    EXPECT_FALSE(dialog.SliderH()->isEnabled());
    EXPECT_FALSE(dialog.Image1()->isEnabled());

    dialog.show();
    QTest::mouseClick(dialog.CommandPadrao(), Qt::LeftButton);
    EXPECT_EQ(dialog.SliderV()->value(), 1) << "the disabled sliders stay";
    EXPECT_EQ(dialog.SliderH()->value(), 1);
    EXPECT_TRUE(dialog.CheckOrientacao()->isChecked());
    QTest::mouseClick(dialog.CommandOK(), Qt::LeftButton);
    EXPECT_EQ(core::AppSettings().LayVert, 3) << "the stored position is kept";
    EXPECT_EQ(core::AppSettings().LayHorz, 1);
    EXPECT_TRUE(core::AppSettings().OrientacaoAuto);
}

// Defaults set the sliders to the centre and tick automatic orientation, which for the wide page
// selects landscape; the stored settings keep the fixture's values because only OK writes them.
TEST_F(PageSetupTest, PadraoCentresTheImageAndTicksAutomaticOrientationButStoresNothing) {
    FakePrinterSystem printers;
    PrintableFormScope form(&wide);
    Layout dialog;
    dialog.show();
    QTest::mouseClick(dialog.CommandPadrao(), Qt::LeftButton);
    EXPECT_EQ(dialog.SliderV()->value(), 2);
    EXPECT_EQ(dialog.SliderH()->value(), 2);
    EXPECT_TRUE(dialog.CheckOrientacao()->isChecked());
    EXPECT_TRUE(dialog.OptionO(2)->isChecked());
    EXPECT_EQ(core::AppSettings().LayVert, 3);
    EXPECT_FALSE(core::AppSettings().OrientacaoAuto);
}

// OK writes the sliders' values and the automatic flag to the settings and turns the printer to
// the chosen orientation.
TEST_F(PageSetupTest, OkStoresThePositionTheOrientationAndTheAutomaticFlag) {
    FakePrinterSystem printers;
    PrintableFormScope form(&tall);
    Layout dialog;
    dialog.show();
    dialog.SliderV()->setValue(1);
    dialog.SliderH()->setValue(3);
    QTest::mouseClick(dialog.OptionO(2), Qt::LeftButton);
    QTest::mouseClick(dialog.CommandOK(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(core::AppSettings().LayVert, 1);
    EXPECT_EQ(core::AppSettings().LayHorz, 3);
    EXPECT_FALSE(core::AppSettings().OrientacaoAuto);
    EXPECT_EQ(printers.Current().Orientation(), platform::kLandscape);
}

TEST_F(PageSetupTest, OkWithAutomaticOrientationTurnsThePrinterByThePage) {
    FakePrinterSystem printers;
    PrintableFormScope form(&wide);
    Layout dialog;
    dialog.show();
    // The fixture starts with automatic orientation off, so this click ticks it; on OK the wide
    // page's shape turns the printer to landscape.
    QTest::mouseClick(dialog.CheckOrientacao(), Qt::LeftButton);
    QTest::mouseClick(dialog.CommandOK(), Qt::LeftButton);
    EXPECT_TRUE(core::AppSettings().OrientacaoAuto);
    EXPECT_EQ(printers.Current().Orientation(), platform::kLandscape);
}

TEST_F(PageSetupTest, APrinterThatRefusesLandscapeKeepsItsOrientation) {
    FakePrinterSpec spec;
    spec.refuseLandscape = true;
    // A single fake printer that refuses landscape, so the opening probe fails and landscape is
    // disabled in every control.
    FakePrinterSystem printers({spec});
    PrintableFormScope form(&wide);
    Layout dialog;
    EXPECT_FALSE(dialog.LandscapeAllowed());
    EXPECT_FALSE(dialog.OptionO(2)->isEnabled());
    EXPECT_FALSE(dialog.MenuOrientacao(2)->isEnabled());
    dialog.show();
    // The log is cleared after opening so that only calls made by OK are checked, not the probe's.
    printers.CurrentFake().log.clear();
    QTest::mouseClick(dialog.CommandOK(), Qt::LeftButton);
    EXPECT_EQ(printers.Current().Orientation(), platform::kPortrait);
    EXPECT_TRUE(printers.CurrentFake().log.empty()) << "OK does not touch the orientation";
}

// Every control is changed before Cancel, so the checks show that none of those changes reached
// the settings or the printer.
TEST_F(PageSetupTest, CancelLeavesEverythingAsBefore) {
    FakePrinterSystem printers;
    PrintableFormScope form(&tall);
    Layout dialog;
    dialog.show();
    dialog.SliderV()->setValue(1);
    dialog.SliderH()->setValue(2);
    QTest::mouseClick(dialog.OptionO(2), Qt::LeftButton);
    QTest::mouseClick(dialog.CheckOrientacao(), Qt::LeftButton);
    QTest::mouseClick(dialog.CommandCancelar(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(core::AppSettings().LayVert, 3);
    EXPECT_EQ(core::AppSettings().LayHorz, 1);
    EXPECT_FALSE(core::AppSettings().OrientacaoAuto);
    EXPECT_EQ(printers.Current().Orientation(), platform::kPortrait);
}

TEST_F(PageSetupTest, TheMenuKeyShowsTheOrientationMenuAtThePicture) {
    FakePrinterSystem printers;
    PrintableFormScope form(&tall);
    Layout dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The menu key is sent to the OK button, which has the focus; the orientation menu is still
    // expected at the picture, at its point (4, 4), within two pixels.
    QTest::keyClick(dialog.CommandOK(), Qt::Key_Menu);
    QMenu* menu = dialog.MenuPapel();
    ASSERT_TRUE(menu->isVisible());
    const QPoint corner = dialog.Image1()->mapToGlobal(QPoint(4, 4));
    EXPECT_LE((menu->pos() - corner).manhattanLength(), 2);
    EXPECT_TRUE(dialog.MenuOrientacao(1)->isChecked());
    // Choosing landscape from the menu selects the matching radio button and turns the picture, so
    // the menu and the radio buttons stay in step.
    dialog.MenuOrientacao(2)->trigger();
    menu->hide();
    EXPECT_TRUE(dialog.OptionO(2)->isChecked());
    EXPECT_TRUE(dialog.PictureLandscape());

    // A right click on the picture shows it too.
    QTest::mouseClick(dialog.Image1(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(PageSetupTest, WithoutAPrinterTheCommandWarnsAndOpensNothing) {
    // An empty list of printer specs makes a system with no printer at all.
    FakePrinterSystem printers(std::vector<FakePrinterSpec>{});
    torqa::testing::ScriptedMessages messages;
    PrintableFormScope form(&tall);
    // Without a printer the command shows exactly one warning with only an OK button, titled as
    // the dialog would be, and no dialog opens.
    ShowPageSetup(nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Page Setup"));
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("No printer is installed")));
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::Ok);
}

TEST_F(PageSetupTest, ScreenshotsInBothLanguages) {
    FakePrinterSystem printers;
    PrintableFormScope form(&tall);
    for (const char* language : {"English.lng", "Portugues.lng"}) {
        torqa::testing::LanguageInUse inUse{QString::fromLatin1(language)};
        Layout dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            // Any bullet character (U+2022) in a tooltip, text or title counts as a placeholder
            // that the language file did not fill.
            for (const QString& text : {w->toolTip(), w->property("text").toString(), w->property("title").toString()})
                EXPECT_FALSE(text.contains(QChar(0x2022))) << language << ": a placeholder in " << w->objectName().toStdString();
        }
        EXPECT_FALSE(dialog.windowTitle().contains(QChar(0x2022)));
        // The file name's part before the first dot names the screenshot, e.g. English for
        // English.lng.
        const QString stem = QString::fromLatin1(language).section(QLatin1Char('.'), 0, 0);
        dialog.grab().save(torqa::testing::ScreenshotFolder() + QStringLiteral("/page-setup-%1.png").arg(stem));
        QTest::mouseClick(dialog.OptionO(2), Qt::LeftButton);
        dialog.SliderH()->setValue(3);
        dialog.grab().save(torqa::testing::ScreenshotFolder() + QStringLiteral("/page-setup-%1-landscape.png").arg(stem));
    }
}

// Eighteen pictures: nine positions in each of the two orientations, portrait pictures 72 x 96
// pixels and landscape ones 96 x 72.
TEST(PositionPictures, EachOfTheEighteenPicturesShowsItsBlockAtItsPlace) {
    torqa::testing::TestApp();
    for (bool landscape : {false, true}) {
        for (int v = 1; v <= 3; ++v) {
            for (int h = 1; h <= 3; ++h) {
                const QImage image = PositionPicture(landscape, PositionPictureNumber(v, h)).toImage();
                ASSERT_EQ(image.size(), landscape ? QSize(96, 72) : QSize(72, 96));
                // The grey block's centre lies in the third of the sheet that the position names.
                double sx = 0, sy = 0;
                int n = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const QRgb c = image.pixel(x, y);
                        // Only fully opaque pixels of grey 176 belong to the block; other colours
                        // are left out of the centre.
                        if (qAlpha(c) == 255 && qRed(c) == 176 && qGreen(c) == 176 && qBlue(c) == 176) {
                            sx += x;
                            sy += y;
                            ++n;
                        }
                    }
                }
                // More than 50 block pixels are required, so that the centre is not taken from
                // stray pixels.
                ASSERT_GT(n, 50);
                // The centre's third is found by scaling it to 0..3 and truncating: a centre at x
                // 60 of 72 gives 2.5, truncated to 2, plus 1 is horizontal position 3.
                EXPECT_EQ(static_cast<int>(sx / n * 3 / image.width()) + 1, h) << landscape << v << h;
                EXPECT_EQ(static_cast<int>(sy / n * 3 / image.height()) + 1, v) << landscape << v << h;
            }
        }
    }
}
