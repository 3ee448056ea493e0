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

using namespace torqa;
using namespace torqa::options;

namespace {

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
    torqa::testing::ScriptedFileDialogs dialogs;
};

TEST_F(DrawingTabTest, AChosenColourGoesToTheSelectedComponentOnly) {
    auto w = Open();
    w->ComboCadComponente()->setCurrentIndex(1);  // belts
    dialogs.colorAnswers.push_back(255);
    w->CadColourButton(2, 2)->trigger();
    ASSERT_EQ(dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(dialogs.colorRequests[0], 11188700);  // the belts' fill colour
    EXPECT_EQ(w->CadSwatch(2)->property("colour").toInt(), 255);
    w->CadColourButton(1, 2)->trigger();  // cancelled: nothing changes
    EXPECT_EQ(w->CadSwatch(1)->property("colour").toInt(), 2636900);
    w->ComboCadComponente()->setCurrentIndex(0);
    EXPECT_EQ(w->CadSwatch(2)->property("colour").toInt(), 16777215);
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    const core::Settings& s = core::AppSettings();
    EXPECT_EQ(s.CadCorpos.mid(8, 8), QStringLiteral("00000255"));
    EXPECT_EQ(s.CadCorpos.left(8), core::kDefaultCadCorpos.left(8));
    EXPECT_EQ(s.CadCorpos.mid(16), core::kDefaultCadCorpos.mid(16));
    EXPECT_EQ(s.CadLinhas, core::kDefaultCadLinhas);
}

TEST_F(DrawingTabTest, LightFontAndTextItemsAreStoredOnlyOnOk) {
    auto w = Open();
    EXPECT_TRUE(w->LightButton()->isChecked());
    w->LightButton()->trigger();
    EXPECT_FALSE(w->LightButton()->isChecked());
    EXPECT_TRUE(core::AppSettings().CadLuz) << "the setting changes only on OK";
    dialogs.fontAnswers.push_back(platform::FontFacts{QStringLiteral("DejaVu Serif"), 10.5, 700, false});
    w->CadFontButton()->trigger();
    ASSERT_EQ(dialogs.fontRequests.size(), 1u);
    EXPECT_FALSE(dialogs.fontRequests[0].scalableOnly) << "the drawing font may be any font";
    EXPECT_EQ(dialogs.fontRequests[0].family, QStringLiteral("Arial"));
    EXPECT_EQ(w->LabelCad()->font().family(), QStringLiteral("DejaVu Serif"));
    w->ComboCadComponente()->setCurrentIndex(1);
    w->ListCadTermo(2)->item(8)->setCheckState(Qt::Checked);  // slack side angle
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    const core::Settings& s = core::AppSettings();
    EXPECT_FALSE(s.CadLuz);
    EXPECT_EQ(s.CadFonteNome, QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(s.CadFonteNegrito);
    EXPECT_EQ(s.CadFonteTamanho, 10);  // 10.5 to even
    EXPECT_EQ(s.CadTermos, QStringLiteral("111111111111001111110111110111101111010"));
}

TEST_F(DrawingTabTest, SelectionWindowChecksEnableTheirListsAndTheStatusBar) {
    auto w = Open();
    QStatusBar* bar = w->findChild<QStatusBar*>(QStringLiteral("StatusBarCad"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->height(), 24 + 4);  // medium icons
    w->ComboCadStatus()->setCurrentIndex(2);
    EXPECT_EQ(bar->height(), 32 + 4);
    w->CheckCadStatus()->click();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(w->ComboCadStatus()->isEnabled());
    w->CheckCadAvisos()->click();
    EXPECT_FALSE(w->ComboCadAvisos()->isEnabled());
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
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
    EXPECT_FALSE(w->ListCadTermo(8)->isEnabled());
    EXPECT_EQ(w->ListCadTermo(8)->item(0)->checkState(), Qt::Unchecked);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(w->ListCadTermo(k)->currentRow(), -1) << k;
}

}  // namespace
