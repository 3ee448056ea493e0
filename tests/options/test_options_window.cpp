// The options window driven as a user drives it: tabs and their memory, keys,
// OK and Cancel, help, the general and units tabs' reactions and validation.
#include "OptionsTestSupport.h"

#include "core/Units.h"
#include "gui/WindowServices.h"
#include "shell/ProgramServices.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

using namespace torqa;
using namespace torqa::options;

namespace {

// Drives OptionsWindow as a user would, through clicks, keys and focus. It checks what reaches
// core::AppSettings, the remembered tab, padlock and component in Remembered(), the shell's
// refresh calls, the beeper and the help messages. Open shows and activates the window and runs
// pending events, so the focused control and key handling are live before a test presses a key.
// Press sends each key to the control with the focus, falling back to the window, and then lets
// the window's reactions run. The recording doubles collect beeps, shell calls and shown messages
// for the tests to count.
class OptionsWindowTest : public torqa::testing::OptionsTest {
protected:
    std::unique_ptr<OptionsWindow> Open() {
        auto w = std::make_unique<OptionsWindow>(nullptr, Host());
        w->show();
        // The window must be the active one for focusWidget to report its controls and for keys to
        // reach them.
        QApplication::setActiveWindow(w.get());
        w->activateWindow();
        QApplication::processEvents();
        return w;
    }

    // A key as the user presses it: to the focused control (the window sees it first).
    static void Press(OptionsWindow& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        // With no focused control, the key goes to the window itself.
        QTest::keyClick(target ? target : &w, key, mods);
        // Events run so that any focus change or validation set off by the key has happened before
        // the test checks.
        QApplication::processEvents();
    }

    static void FocusBox(QLineEdit* box) {
        // Uses the mouse focus reason, as if the user had clicked into the box; the events then
        // run its focus-in handling.
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    torqa::testing::RecordingShell shell;
    torqa::testing::RecordingBeeper beeper;
    torqa::testing::MessageRecordingServices services;
};

TEST_F(OptionsWindowTest, FirstOpeningShowsTheGeneralTabOrFromTheSelectorTheDrawingTab) {
    for (bool selector : {false, true}) {
        SCOPED_TRACE(selector ? "selector open" : "main window");
        // Each pass starts with no remembered tab, so the opening chooses from the mode alone.
        Remembered() = {};
        shell::SelectorWindowOpen() = selector;
        auto w = Open();
        const int tab = selector ? 4 : 1;
        EXPECT_EQ(w->SelectedTab(), tab);
        // Page numbers are the tab times ten plus one, so page / 10 gives its tab, and only the
        // selected tab's page is visible.
        for (int page : {11, 21, 31, 41}) EXPECT_EQ(w->Page(page)->isVisible(), page / 10 == tab) << page;
    }
}

TEST_F(OptionsWindowTest, OkRemembersTheTabWhereItWasOpened) {
    // Confirmed on tab 3 with the selector open, then on tab 2 from the main window.
    shell::SelectorWindowOpen() = true;
    {
        // Each window lives in its own block, so it is destroyed before the next opening.
        auto w = Open();
        w->SelectTab(3);
        QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    }
    shell::SelectorWindowOpen() = false;
    {
        auto w = Open();
        // Tab 3 was stored for the selector only, so the main window still opens on tab 1.
        EXPECT_EQ(w->SelectedTab(), 1);
        w->SelectTab(2);
        QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    }
    // Each mode keeps its own remembered tab.
    EXPECT_EQ(Remembered().OptionsTab, 2);
    EXPECT_EQ(Remembered().OptionsSelectorTab, 3);
    EXPECT_EQ(Open()->SelectedTab(), 2);
    shell::SelectorWindowOpen() = true;
    EXPECT_EQ(Open()->SelectedTab(), 3);
}

TEST_F(OptionsWindowTest, RemembersOutOfRangeAreRepairedAndKept) {
    // 7 and 0 lie outside 1 to 4, and 12 is not a component the window has.
    Remembered().OptionsTab = 7;
    Remembered().OptionsSelectorTab = 0;
    Remembered().OptionsCadComponent = 12;
    auto w = Open();
    EXPECT_EQ(w->SelectedTab(), 1);
    // The repaired tab is written back at opening, before any OK.
    EXPECT_EQ(Remembered().OptionsTab, 1);
    EXPECT_EQ(Remembered().OptionsCadComponent, 0);
    EXPECT_EQ(w->ComboCadComponente()->currentIndex(), 0);
    w->reject();
    shell::SelectorWindowOpen() = true;
    // The selector tab is repaired when the selector opens the window, even though the first
    // window was cancelled.
    EXPECT_EQ(Open()->SelectedTab(), 4);
    EXPECT_EQ(Remembered().OptionsSelectorTab, 4);
}

TEST_F(OptionsWindowTest, CancelLeavesSettingsTabPadlockAndComponentAsTheyWere) {
    Remembered().OptionsTab = 2;
    const core::Settings before = core::AppSettings();
    {
        auto w = Open();
        w->SelectTab(4);
        w->Padlock()->trigger();
        w->ComboCadComponente()->setCurrentIndex(5);
        w->CheckDicas()->click();
        w->ComboUnidade(1)->setCurrentIndex(1);
        QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
    }
    // Cancel drops every change made while the window was open: the tab shown, the closed padlock,
    // the component and the edited values.
    EXPECT_EQ(Remembered().OptionsTab, 2);
    EXPECT_FALSE(Remembered().SameDigitsLock);
    EXPECT_EQ(Remembered().OptionsCadComponent, 0);
    EXPECT_EQ(core::AppSettings().DicaDoDia, before.DicaDoDia);
    EXPECT_EQ(core::AppSettings().UnidadesMedida, before.UnidadesMedida);
    EXPECT_TRUE(shell.calls.empty()) << "Cancel refreshes nothing";
}

TEST_F(OptionsWindowTest, OkWithoutChangesStoresTheLoadedValuesAndRefreshesTheActivePage) {
    auto w = Open();
    const core::Settings loaded = core::AppSettings();  // after the drawing defaults filled the empty font
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // OK refreshes the shell once, with Exibir, even when nothing changed.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"Exibir"}));
    const core::Settings& s = core::AppSettings();
    EXPECT_EQ(s.UnidadesMedida, loaded.UnidadesMedida);
    EXPECT_EQ(s.AlgarismosSig, loaded.AlgarismosSig);
    EXPECT_EQ(s.RelatCores, loaded.RelatCores);
    EXPECT_EQ(s.RelatComponentes, loaded.RelatComponentes);
    EXPECT_EQ(s.CadLinhas, loaded.CadLinhas);
    EXPECT_EQ(s.CadTermos, loaded.CadTermos);
    EXPECT_EQ(s.CadFonteNome, loaded.CadFonteNome);
    EXPECT_EQ(s.CadFonteTamanho, loaded.CadFonteTamanho);
    EXPECT_EQ(s.FileCount, loaded.FileCount);
    EXPECT_EQ(s.BandIconSizes, loaded.BandIconSizes);
    EXPECT_EQ(loaded.CadFonteNome, QStringLiteral("Arial")) << "the empty drawing font took the default font";
}

TEST_F(OptionsWindowTest, UnitsChosenInTheWindowChangeHowValuesAreShown) {
    EXPECT_EQ(core::FormatQuantity(25.4, core::kQuantityLength), QStringLiteral("25.4 mm"));
    auto w = Open();
    w->SelectTab(2);
    w->ComboUnidade(1)->setCurrentIndex(1);  // inches
    w->SliderAlgarismos(2)->setValue(2);
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    // Combo index 1 of quantity 1 is stored as digit 2, and slider 2 sets the second
    // significant-digit value to 2.
    EXPECT_EQ(core::AppSettings().UnidadesMedida, QStringLiteral("2111111111"));
    EXPECT_EQ(core::AppSettings().AlgarismosSig, QStringLiteral("5255555555"));
    // The formatting reads the units from the settings, so 25.4 mm now shows as 1 in, and with two
    // significant digits for power 7.456 shows as 7.5 kW.
    EXPECT_EQ(core::FormatQuantity(25.4, core::kQuantityLength), QStringLiteral("1 in"));
    EXPECT_EQ(core::FormatQuantity(7.456, core::kQuantityPower), QStringLiteral("7.5 kW"));
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"Exibir"}));
}

TEST_F(OptionsWindowTest, CtrlTabWrapsAndF1ShowsHelpButShiftF1DoesNothing) {
    auto w = Open();
    w->SelectTab(4);
    // Ctrl+Tab on the last tab wraps to the first; Ctrl+Shift+Backtab goes back, wrapping from 1
    // to 4.
    Press(*w, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w->SelectedTab(), 1);
    EXPECT_TRUE(w->Page(11)->isVisible());
    Press(*w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->SelectedTab(), 4);
    Press(*w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->SelectedTab(), 3);

    // Shift+F1 shows no help.
    Press(*w, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(services.messages.empty());
    Press(*w, Qt::Key_F1);
    ASSERT_EQ(services.messages.size(), 1u);
    const auto& m = services.messages[0];
    // The message takes its title from the help button's tooltip and its topic from the window
    // title, and its text starts with a carriage return.
    EXPECT_EQ(m.title, w->HelpButton()->toolTip());
    EXPECT_EQ(m.topic, w->windowTitle());
    EXPECT_EQ(m.iconKey, QStringLiteral("Ajuda"));
    EXPECT_EQ(m.pictureKey, QStringLiteral("Opções"));
    EXPECT_EQ(m.beepType, 64);
    EXPECT_TRUE(m.text.startsWith(QChar(13)));
    // The help button shows the same help as F1.
    w->HelpButton()->trigger();
    EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(OptionsWindowTest, TheCustomiseEntriesOpenOnTheGeneralTab) {
    shell::ProgramServices program;  // the program's services hand the entries to the window
    InstallOptionsWindow();
    // ShowOptions runs the window modally and returns only when it closes. The zero-delay timer
    // queued before it therefore fires inside the modal loop, reads the tab shown and closes the
    // window.
    auto openedOn = [&program](int tab) {
        int shown = 0;
        QTimer::singleShot(0, [&shown] {
            if (auto* w = qobject_cast<OptionsWindow*>(QApplication::activeModalWidget())) {
                shown = w->SelectedTab();
                w->reject();
            }
        });
        program.ShowOptions(nullptr, tab);
        return shown;
    };
    Remembered().OptionsTab = 3;
    // Tab 1 opens on that tab and also stores it as the remembered tab.
    EXPECT_EQ(openedOn(1), 1) << "a customise entry";
    EXPECT_EQ(Remembered().OptionsTab, 1);
    Remembered().OptionsTab = 3;
    EXPECT_EQ(openedOn(0), 3) << "the View menu entry and the toolbar button open on the remembered tab";
    // Removes the hook so that later tests do not open the window through it.
    shell::SetShowOptionsHook(nullptr);
}

TEST_F(OptionsWindowTest, TheRecentFileCountTakesOnlyDigitsWithinItsLimits) {
    auto w = Open();
    QLineEdit* box = w->TextHistorico();
    EXPECT_EQ(box->text(), QStringLiteral("5"));
    FocusBox(box);
    w->UpDownHistorico()->SetValue(9);
    // Up at 9 and Down at 0 leave the count where it is, and the box follows the up-down control.
    Press(*w, Qt::Key_Up);
    EXPECT_EQ(w->UpDownHistorico()->Value(), 9);
    w->UpDownHistorico()->SetValue(0);
    Press(*w, Qt::Key_Down);
    EXPECT_EQ(w->UpDownHistorico()->Value(), 0);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    Press(*w, Qt::Key_Up);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    box->clear();
    // Letters and the minus sign are dropped without a beep.
    QTest::keyClicks(box, QStringLiteral("a-x"));
    EXPECT_EQ(box->text(), QString());
    QTest::keyClicks(box, QStringLiteral("7"));
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_TRUE(beeper.beeps.empty());
}

TEST_F(OptionsWindowTest, LeavingAnEmptyCountBeepsKeepsTheFocusAndRestoresTheCount) {
    auto w = Open();
    QLineEdit* box = w->TextHistorico();
    FocusBox(box);
    box->clear();
    // Tabbing away from the empty box is refused: it beeps, the focus stays, and the last valid
    // count 5 comes back selected for retyping.
    Press(*w, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(beeper.beeps.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), QStringLiteral("5"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("5"));

    // OK validates the field being edited and stays open when it is refused.
    box->clear();
    // OK checks the box being edited first. When the box is refused, the window beeps, stays open
    // and refreshes nothing.
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(beeper.beeps.size(), 2u);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(shell.calls.empty());

    // A valid count typed and confirmed with OK is stored.
    box->setText(QStringLiteral("8"));
    // With 8 in the box, OK closes the window and stores the count.
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(core::AppSettings().FileCount, 8);
}

// A tab clicked while the count box holds what its check refuses: the box keeps
// the focus, its tab stays in front and only its page shows.
TEST_F(OptionsWindowTest, ATabClickThatTheCountBoxRefusesLeavesOnlyItsPageShowing) {
    auto w = Open();
    QLineEdit* box = w->TextHistorico();
    FocusBox(box);
    box->clear();
    QTabBar* bar = w->TabStrip()->tabBar();
    // Clicks the second tab (index 1) while the box is empty.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(beeper.beeps.size(), 1u);
    // The refused change leaves tab 1 selected, with only its page visible.
    EXPECT_EQ(w->SelectedTab(), 1);
    for (int page : {11, 21, 31, 41}) EXPECT_EQ(w->Page(page)->isVisible(), page == 11) << page;
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), QStringLiteral("5"));

    // With the count restored the same click shows the units tab.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(w->SelectedTab(), 2);
    for (int page : {11, 21, 31, 41}) EXPECT_EQ(w->Page(page)->isVisible(), page == 21) << page;
    ASSERT_TRUE(QApplication::focusWidget());
    // Once the change goes through, the focus moves into the units page.
    EXPECT_TRUE(w->Page(21)->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(OptionsWindowTest, CancelNeverValidatesTheFieldBeingEdited) {
    // Both ways of cancelling are tried, each on a fresh window with the digit box of quantity 3
    // emptied.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "Cancel button");
        beeper.beeps.clear();
        auto w = Open();
        QLineEdit* box = w->TextAlgarismos(3);
        w->SelectTab(2);
        FocusBox(box);
        box->clear();
        if (byKey)
            Press(*w, Qt::Key_Escape);
        else
            QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
        QApplication::processEvents();
        // No beep, because Cancel and Escape close the window without checking the box.
        EXPECT_TRUE(beeper.beeps.empty());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->result(), QDialog::Rejected);
    }
    // The emptied box never reached the settings, which keep the default digits.
    EXPECT_EQ(core::AppSettings().AlgarismosSig, QStringLiteral("5555555555"));
}

TEST_F(OptionsWindowTest, ClearingAToolbarDisablesItsRowButKeepsItsValues) {
    auto w = Open();
    w->ComboIcone(2)->setCurrentIndex(2);
    // Clearing the second toolbar's check disables its caption check and icon combo, but not those
    // of the other rows.
    w->CheckBarra(2)->click();
    EXPECT_FALSE(w->CheckTitulo(2)->isEnabled());
    EXPECT_FALSE(w->ComboIcone(2)->isEnabled());
    EXPECT_TRUE(w->CheckTitulo(1)->isEnabled());
    w->CheckBarraStatus()->click();
    EXPECT_FALSE(w->ComboStatusIcone()->isEnabled());
    w->CheckGuias()->click();
    EXPECT_FALSE(w->ComboGuiasIcone()->isEnabled());
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    const core::Settings& s = core::AppSettings();
    EXPECT_FALSE(s.BandVisible[1]);
    // The disabled row keeps its values: the caption stays on, and icon combo index 2 is stored as
    // 3.
    EXPECT_TRUE(s.BandCaptions[1]);
    EXPECT_EQ(s.BandIconSizes[1], 3);
    EXPECT_FALSE(s.BarraStatusPai);
    EXPECT_FALSE(s.GuiasComIcones);
}

TEST_F(OptionsWindowTest, ThePadlockMovesAllRowsTogether) {
    // Sum 45 gives a mean of 4.5, which the padlock rounds to the even 4.
    core::AppSettings().AlgarismosSig = QStringLiteral("5555544444");
    auto w = Open();
    w->SelectTab(2);
    auto digits = [&] {
        QString d, boxes;
        for (int q = 1; q <= 10; ++q) {
            d += QString::number(w->SliderAlgarismos(q)->value());
            boxes += w->TextAlgarismos(q)->text();
        }
        EXPECT_EQ(d, boxes) << "every digit box shows its slider";
        return d;
    };
    EXPECT_EQ(digits(), QStringLiteral("5555544444"));
    w->Padlock()->trigger();
    EXPECT_TRUE(w->Padlock()->isChecked());
    EXPECT_EQ(digits(), QStringLiteral("4444444444"));

    // With the padlock closed, moving one slider moves all of them.
    w->SliderAlgarismos(7)->setValue(3);
    EXPECT_EQ(digits(), QStringLiteral("3333333333"));
    // Typing a digit while a slider has the focus.
    w->SliderAlgarismos(2)->setFocus();
    // A digit key on a focused slider sets its value.
    Press(*w, Qt::Key_7);
    EXPECT_EQ(digits(), QStringLiteral("7777777777"));
    // A digit typed into a box moves its row, and with the padlock every row.
    FocusBox(w->TextAlgarismos(5));
    // Backspace empties the box, so the next digit typed becomes its whole content.
    QTest::keyClick(w->TextAlgarismos(5), Qt::Key_Backspace);
    QTest::keyClicks(w->TextAlgarismos(5), QStringLiteral("0"));
    EXPECT_EQ(w->TextAlgarismos(5)->text(), QString()) << "0 never enters a digit box";
    QTest::keyClicks(w->TextAlgarismos(5), QStringLiteral("6"));
    EXPECT_EQ(digits(), QStringLiteral("6666666666"));

    w->Padlock()->trigger();  // open: values stay, rows move alone
    EXPECT_EQ(digits(), QStringLiteral("6666666666"));
    w->SliderAlgarismos(7)->setValue(8);
    EXPECT_EQ(digits(), QStringLiteral("6666668666"));

    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    EXPECT_EQ(core::AppSettings().AlgarismosSig, QStringLiteral("6666668666"));
    // The padlock was opened before OK, so the remembered lock is false.
    EXPECT_FALSE(Remembered().SameDigitsLock);
}

TEST_F(OptionsWindowTest, AClosedPadlockIsRememberedAndClosesAgainOnOpening) {
    core::AppSettings().AlgarismosSig = QStringLiteral("6666655555");  // sum 55
    {
        auto w = Open();
        // Slider 1 already shows 6, so setting it changes nothing before the padlock closes on the
        // mean of sum 55.
        w->SliderAlgarismos(1)->setValue(6);
        w->Padlock()->trigger();
        QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    }
    EXPECT_TRUE(Remembered().SameDigitsLock);
    // Sum 55 gave 5.5, which rounds to the even 6, and OK stored 6 in every row.
    EXPECT_EQ(core::AppSettings().AlgarismosSig, QStringLiteral("6666666666"));
    core::AppSettings().AlgarismosSig = QStringLiteral("5555555556");  // sum 51
    auto w = Open();
    // The remembered lock closes the padlock at opening, and the loaded sum 51 gives 5 in every
    // row.
    EXPECT_TRUE(w->Padlock()->isChecked());
    for (int q = 1; q <= 10; ++q) EXPECT_EQ(w->SliderAlgarismos(q)->value(), 5) << q;
}

TEST_F(OptionsWindowTest, UnitsDefaultsOpenThePadlockAndChangeOnlyTheControls) {
    core::AppSettings().UnidadesMedida = QStringLiteral("2236292474");
    core::AppSettings().AlgarismosSig = QStringLiteral("9999999999");
    Remembered().SameDigitsLock = true;
    auto w = Open();
    w->SelectTab(2);
    // The units defaults button resets only the controls: every unit to its first entry, every
    // slider to 5, and the padlock opened.
    QTest::mouseClick(w->DefaultsButton(21), Qt::LeftButton);
    EXPECT_FALSE(w->Padlock()->isChecked());
    for (int q = 1; q <= 10; ++q) {
        EXPECT_EQ(w->ComboUnidade(q)->currentIndex(), 0) << q;
        EXPECT_EQ(w->SliderAlgarismos(q)->value(), 5) << q;
    }
    QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
    // Cancel discards the defaults, so the unusual settings remain.
    EXPECT_EQ(core::AppSettings().UnidadesMedida, QStringLiteral("2236292474"));
    EXPECT_EQ(core::AppSettings().AlgarismosSig, QStringLiteral("9999999999"));
}

TEST_F(OptionsWindowTest, GeneralAndDrawingDefaultsThenOkStoreTheFactorySettings) {
    core::Settings& s = core::AppSettings();
    s.BandVisible = {false, false, false, false};
    s.BandIconSizes = {3, 3, 3, 3};
    s.FileCount = 2;
    s.DicaDoDia = false;
    s.CadLuz = false;
    s.CadAvisos = QStringLiteral("03");
    s.CadTermos = QString(39, QLatin1Char('0'));
    s.CadFonteNome = QStringLiteral("Courier New");
    s.CadFonteTamanho = 14;
    auto w = Open();
    // DefaultsButton takes the page number: 11 for general and 41 for drawing.
    QTest::mouseClick(w->DefaultsButton(11), Qt::LeftButton);
    w->SelectTab(4);
    QTest::mouseClick(w->DefaultsButton(41), Qt::LeftButton);
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    EXPECT_EQ(s.BandVisible, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s.BandCaptions, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(s.BandIconSizes, (std::array<std::int16_t, 4>{2, 2, 2, 2}));
    EXPECT_EQ(s.FileCount, 5);
    EXPECT_TRUE(s.DicaDoDia);
    EXPECT_TRUE(s.MainWindowAutoFit);
    EXPECT_TRUE(s.BarraStatusPai);
    EXPECT_EQ(s.BarraStatusIcones, 2);
    EXPECT_TRUE(s.GuiasComIcones);
    EXPECT_EQ(s.GuiasIcones, 2);
    EXPECT_EQ(s.CadAvisos, QStringLiteral("12"));
    EXPECT_EQ(s.CadStatus, QStringLiteral("12"));
    EXPECT_TRUE(s.CadLuz);
    EXPECT_EQ(s.CadTermos, QStringLiteral("111111111111000111110111110111101111010"));
    // The drawing defaults took Arial at 8 points as the default font.
    EXPECT_EQ(s.CadFonteNome, QStringLiteral("Arial"));
    EXPECT_EQ(s.CadFonteTamanho, 8);
    EXPECT_EQ(s.CadLinhas, core::kDefaultCadLinhas);
}

TEST_F(OptionsWindowTest, ReportDefaultsClearTheOwnLogoAndKeepThePath) {
    core::AppSettings().RelatLogotipo = true;
    core::AppSettings().RelatImagem = QStringLiteral("/nowhere/logo.png");
    core::AppSettings().RelatComponentes = QStringLiteral("1000000");
    auto w = Open();
    // Rows 2 to 4 cannot be cleared: loading set them again without a beep.
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(w->CheckRelatorios(i)->isChecked()) << i;
    EXPECT_TRUE(beeper.beeps.empty());
    w->SelectTab(3);
    // Page 31's defaults clear the logo check but leave the path box as it was.
    QTest::mouseClick(w->DefaultsButton(31), Qt::LeftButton);
    EXPECT_FALSE(w->CheckLogotipo()->isChecked());
    EXPECT_EQ(w->TextLogotipo()->text(), QStringLiteral("/nowhere/logo.png"));
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(core::AppSettings().RelatLogotipo);
    EXPECT_EQ(core::AppSettings().RelatImagem, QStringLiteral("/nowhere/logo.png"));
    EXPECT_EQ(core::AppSettings().RelatComponentes, QStringLiteral("0111110"));
    EXPECT_EQ(core::AppSettings().RelatFonteNome[0], QStringLiteral("Verdana"));
}

TEST_F(OptionsWindowTest, TheTextRowsOfTheReportsCannotBeClearedByTheUser) {
    auto w = Open();
    w->SelectTab(3);
    // Row 3 refuses to be cleared: it stays checked and beeps once.
    w->CheckRelatorios(3)->click();
    EXPECT_TRUE(w->CheckRelatorios(3)->isChecked());
    EXPECT_EQ(beeper.beeps.size(), 1u);
    // Row 5 can be cleared, and doing so disables its colour button without a beep.
    w->CheckRelatorios(5)->click();
    EXPECT_FALSE(w->CheckRelatorios(5)->isChecked());
    EXPECT_FALSE(w->ReportColourButton(5)->isEnabled());
    EXPECT_EQ(beeper.beeps.size(), 1u);
}

TEST_F(OptionsWindowTest, TheDrawingComponentListShowsItsColoursListAndCaptions) {
    auto w = Open();
    w->SelectTab(4);
    // Component 0 shows labels 10 and 20 and flag list 1, but not label 1.
    w->ComboCadComponente()->setCurrentIndex(0);
    EXPECT_TRUE(w->LabelCadCor(10)->isVisible());
    EXPECT_TRUE(w->LabelCadCor(20)->isVisible());
    EXPECT_FALSE(w->LabelCadCor(1)->isVisible());
    EXPECT_TRUE(w->ListCadTermo(1)->isVisible());
    EXPECT_EQ(w->CadSwatch(2)->property("colour").toInt(), 16777215);
    // Component 1 switches to labels 1 and 2, to flag list 2 with nine items, and to the belts'
    // two swatch colours.
    w->ComboCadComponente()->setCurrentIndex(1);
    EXPECT_FALSE(w->LabelCadCor(10)->isVisible());
    EXPECT_TRUE(w->LabelCadCor(1)->isVisible());
    EXPECT_TRUE(w->LabelCadCor(2)->isVisible());
    EXPECT_TRUE(w->ListCadTermo(2)->isVisible());
    EXPECT_FALSE(w->ListCadTermo(1)->isVisible());
    EXPECT_EQ(w->CadSwatch(1)->property("colour").toInt(), 2636900);
    EXPECT_EQ(w->CadSwatch(2)->property("colour").toInt(), 11188700);
    EXPECT_FALSE(w->ListCadTermo(8)->isEnabled());
    EXPECT_EQ(w->ListCadTermo(2)->count(), 9);
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    // OK remembers the component shown.
    EXPECT_EQ(Remembered().OptionsCadComponent, 1);
}

TEST_F(OptionsWindowTest, PagesStartFourPixelsBelowTheTabsWhateverTheirIcons) {
    const struct {
        const char* name;
        bool icons;
        std::int16_t size;
    } cases[] = {{"no tab icons", false, 2}, {"16-pixel icons", true, 1}, {"32-pixel icons", true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases cover no icons and icon sizes 1 and 3, and in each the page top must stay four
        // pixels below the tab bar.
        core::AppSettings().GuiasComIcones = c.icons;
        core::AppSettings().GuiasIcones = c.size;
        auto w = Open();
        // The tab bar's preferred height, added to the strip's top, gives the first pixel row
        // below the tabs.
        const int clientTop = w->TabStrip()->y() + w->TabStrip()->tabBar()->sizeHint().height();
        EXPECT_EQ(w->Page(11)->y(), clientTop + 4);
        const int pagesBottom = w->Page(11)->geometry().bottom();
        // QRect::bottom is the last row inside the page, one less than top plus height, hence the
        // +1 on the expected gap.
        EXPECT_EQ(w->OkButton()->y() - pagesBottom, gui::PixelsY(6480) - gui::PixelsY(720 + 5535) + 1);
        // Cancel sits level with OK.
        EXPECT_EQ(w->CancelButton()->y(), w->OkButton()->y());
        EXPECT_EQ(w->height() - w->OkButton()->y(), gui::PixelsY(6975) - gui::PixelsY(6480));
        // Tab icons appear only when GuiasComIcones is set.
        EXPECT_EQ(w->TabStrip()->tabIcon(1).isNull(), !c.icons);
    }
}

}  // namespace
