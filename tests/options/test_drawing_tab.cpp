// The drawing tab's controls and their reactions (the drawing preview itself is drawn by the drawing library).
#include "OptionsTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <memory>
#include <vector>

using namespace torqa;
using namespace torqa::options;

namespace {

// Checks the drawing tab of OptionsWindow: the geometry of its schematic preview, how colour and
// font choices reach the selected component, and how its checks enable their controls. Open builds
// a window on tab 4, shows it and runs pending events, so visibility and sizes are settled before
// a test reads them. The scripted dialogs record each colour or font request and answer it from
// the front of its queue. The settings in core::AppSettings change only when OK is clicked, so
// each test reads them after OK.
class DrawingTabTest : public torqa::testing::OptionsTest {
protected:
    std::unique_ptr<OptionsWindow> Open() {
        auto w = std::make_unique<OptionsWindow>(nullptr, Host());
        w->SelectTab(4);
        w->show();
        QApplication::processEvents();
        return w;
    }
    torqa::testing::KeyTextSource texts;
    torqa::testing::RecordingShell shell;
    torqa::testing::RecordingBeeper beeper;
    // Answers pushed into colorAnswers or fontAnswers serve the next request; a colour request
    // with nothing queued behaves as a cancelled dialog, which the second colour click below
    // relies on.
    torqa::testing::ScriptedFileDialogs dialogs;
};

TEST_F(DrawingTabTest, SchematicDriveGeometryForSeveralSurfaceSizes) {
    const struct {
        const char* name;
        int W, H, icon;
        CadPreviewGeometry g;
    } cases[] = {
        // R1 R2 R3 s1 s2 s3 k1 k2 t x1 x2 y x3 y3 (worked by hand, halves to even)
        {"177 x 145", 177, 145, 0, {25, 38, 21, 7, 11, 6, 2, 4, 8, 27, 137, 69, 76, 80}},
        {"177 x 145, large status icon", 177, 145, 32, {25, 38, 21, 7, 11, 6, 2, 4, 8, 27, 137, 85, 76, 96}},
        {"100 x 80", 100, 80, 0, {14, 21, 12, 4, 6, 3, 1, 2, 5, 16, 77, 37, 43, 42}},
        {"5 x 5, radii down to 0", 5, 5, 0, {1, 2, 1, 0, 1, 0, 0, 0, 0, 3, 1, -1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only y and y3 depend on the icon size. A 32-pixel status icon moves both down by 16 (69
        // to 85, 80 to 96), while every radius, step and x stays as it is with no icon. On a 5 x 5
        // surface y goes to -1.
        const CadPreviewGeometry g = ComputeCadPreviewGeometry(c.W, c.H, c.icon);
        // Comparing whole vectors makes a failing case print all fourteen values at once, labelled
        // with the case name from SCOPED_TRACE.
        EXPECT_EQ(std::vector<int>({g.R1, g.R2, g.R3, g.s1, g.s2, g.s3, g.k1, g.k2, g.t, g.x1, g.x2, g.y, g.x3, g.y3}),
                  std::vector<int>({c.g.R1, c.g.R2, c.g.R3, c.g.s1, c.g.s2, c.g.s3, c.g.k1, c.g.k2, c.g.t, c.g.x1, c.g.x2,
                                    c.g.y, c.g.x3, c.g.y3}));
    }
    // The status bar is the icon size plus 4 pixels: 16 gives 20 and 32 gives 36.
    EXPECT_EQ(CadStatusBarHeight(16), 20);
    EXPECT_EQ(CadStatusBarHeight(32), 36);
}

TEST_F(DrawingTabTest, AChosenColourGoesToTheSelectedComponentOnly) {
    auto w = Open();
    w->ComboCadComponente()->setCurrentIndex(1);  // belts
    dialogs.colorAnswers.push_back(255);
    // The request carries the swatch's current colour, and the queued 255 answers it.
    w->CadColourButton(2, 2)->trigger();
    ASSERT_EQ(dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(dialogs.colorRequests[0], 11188700);  // the belts' fill colour
    EXPECT_EQ(w->CadSwatch(2)->property("colour").toInt(), 255);
    w->CadColourButton(1, 2)->trigger();  // cancelled: nothing changes
    EXPECT_EQ(w->CadSwatch(1)->property("colour").toInt(), 2636900);
    // Each component keeps its own colours: going back to component 0 shows its own swatch 2, not
    // the 255 given to the belts.
    w->ComboCadComponente()->setCurrentIndex(0);
    EXPECT_EQ(w->CadSwatch(2)->property("colour").toInt(), 16777215);
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    const core::Settings& s = core::AppSettings();
    // CadCorpos holds one eight-digit group per component. The belts are component 1, so their
    // group is characters 8 to 15, with 255 zero-padded to eight digits.
    EXPECT_EQ(s.CadCorpos.mid(8, 8), QStringLiteral("00000255"));
    EXPECT_EQ(s.CadCorpos.left(8), core::kDefaultCadCorpos.left(8));
    EXPECT_EQ(s.CadCorpos.mid(16), core::kDefaultCadCorpos.mid(16));
    // Swatch 2 edits only CadCorpos, so the line colours stay at their defaults.
    EXPECT_EQ(s.CadLinhas, core::kDefaultCadLinhas);
}

TEST_F(DrawingTabTest, LightFontAndTextItemsAreStoredOnlyOnOk) {
    auto w = Open();
    EXPECT_TRUE(w->LightButton()->isChecked());
    // Triggering the light action toggles its checked state in the window at once.
    w->LightButton()->trigger();
    EXPECT_FALSE(w->LightButton()->isChecked());
    EXPECT_TRUE(core::AppSettings().CadLuz) << "the setting changes only on OK";
    // A bold answer (weight 700) at 10.5 points tests both the bold flag and the rounding of the
    // size.
    dialogs.fontAnswers.push_back(platform::FontFacts{QStringLiteral("DejaVu Serif"), 10.5, 700, false});
    w->CadFontButton()->trigger();
    ASSERT_EQ(dialogs.fontRequests.size(), 1u);
    EXPECT_FALSE(dialogs.fontRequests[0].scalableOnly) << "the drawing font may be any font";
    EXPECT_EQ(dialogs.fontRequests[0].family, QStringLiteral("Arial"));
    // The preview label takes the chosen font before OK.
    EXPECT_EQ(w->LabelCad()->font().family(), QStringLiteral("DejaVu Serif"));
    w->ComboCadComponente()->setCurrentIndex(1);
    w->ListCadTermo(2)->item(8)->setCheckState(Qt::Checked);  // slack side angle
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    const core::Settings& s = core::AppSettings();
    EXPECT_FALSE(s.CadLuz);
    EXPECT_EQ(s.CadFonteNome, QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(s.CadFonteNegrito);
    EXPECT_EQ(s.CadFonteTamanho, 10);  // 10.5 to even
    // The 39 flags differ from the default only at index 14, which is where item 8 of list 2 is
    // stored.
    EXPECT_EQ(s.CadTermos, QStringLiteral("111111111111001111110111110111101111010"));
}

TEST_F(DrawingTabTest, SelectionWindowChecksEnableTheirListsAndTheStatusBar) {
    auto w = Open();
    QStatusBar* bar = w->findChild<QStatusBar*>(QStringLiteral("StatusBarCad"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // Medium status icons are 24 pixels, and the bar adds 4.
    EXPECT_EQ(bar->height(), 24 + 4);  // medium icons
    // Index 2 of the combo gives 32-pixel icons, and the bar resizes at once.
    w->ComboCadStatus()->setCurrentIndex(2);
    EXPECT_EQ(bar->height(), 32 + 4);
    w->CheckCadStatus()->click();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(w->ComboCadStatus()->isEnabled());
    w->CheckCadAvisos()->click();
    EXPECT_FALSE(w->ComboCadAvisos()->isEnabled());
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    // The first digit is shown (1) or hidden (0), and the second is the combo index plus one. So
    // hidden with index 2 is 03, and the warnings keep their default size 2.
    EXPECT_EQ(core::AppSettings().CadStatus, QStringLiteral("03"));
    EXPECT_EQ(core::AppSettings().CadAvisos, QStringLiteral("02"));
}

TEST_F(DrawingTabTest, TheDrivenPulleyListShowsTheSpeedRatioAndTheIdlerShaftListIsFixed) {
    auto w = Open();
    ASSERT_EQ(w->ListCadTermo(4)->count(), 6);
    EXPECT_EQ(w->ListCadTermo(4)->item(3)->text(), QStringLiteral("lst:59444"));
    EXPECT_EQ(w->ListCadTermo(3)->item(3)->text(), QStringLiteral("lst:59434"));
    EXPECT_EQ(w->ListCadTermo(8)->item(0)->text(), QStringLiteral("lst:59451"));
    EXPECT_EQ(w->ComboCadComponente()->itemText(7), QStringLiteral("lst:59408"));
    // List 8 cannot be edited, and its first item starts unchecked.
    EXPECT_FALSE(w->ListCadTermo(8)->isEnabled());
    EXPECT_EQ(w->ListCadTermo(8)->item(0)->checkState(), Qt::Unchecked);
    // After opening, no flag list has a current row, so none of them shows a selected item.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(w->ListCadTermo(k)->currentRow(), -1) << k;
}

}  // namespace
