// The main window: load, translation, toolbars and their dispatch, pop-up
// menus, reset of the bands, pages, close and unload.
#include "ShellTestSupport.h"

#include "core/Settings.h"
#include "numeric/CalculationError.h"
#include "platform/testing/Fakes.h"
#include "shell/Pai.h"
#include "shell/ReportPage.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace torqa;
using namespace torqa::shell;
using torqa::testing::RecordingServices;

namespace {

// Starts the window through the normal startup path, with the splash turned off and no project
// path. The calls recorded during startup are then dropped, so each test's expectations count only
// the calls that the test itself triggers.
std::unique_ptr<Pai> Start(RecordingServices& services) {
    StartupOptions options;
    options.showSplash = false;
    auto pai = RunStartup(QString(), options);
    services.calls.clear();
    return pai;
}

// Returns the widget the toolbar made for the keyed action, so a test can click it with the mouse
// instead of calling QAction::trigger. qobject_cast yields null if that widget is missing or is
// not a QToolButton.
QToolButton* ButtonOf(Pai& pai, int toolbar, const QString& key) {
    return qobject_cast<QToolButton*>(pai.Toolbar(toolbar)->widgetForAction(pai.ToolbarButton(toolbar, key)));
}

}  // namespace

// Stored geometry is in twips at 15 per pixel, so 100 * 15 means 100 pixels. Auto-fit is off, so
// only the clamp can change the loaded placement.
TEST(PaiLoad, PlacementIsClampedToTheWorkArea) {
    RecordingServices services;
    services.Settings().MainWindowLeft = 0;
    services.Settings().MainWindowTop = 0;
    services.Settings().MainWindowWidth = 100 * 15;
    services.Settings().MainWindowHeight = 100 * 15;
    services.Settings().MainWindowAutoFit = false;  // keep the placement as loaded
    Pai pai;
    ASSERT_TRUE(pai.Load());
    // The 100 x 100 pixel size comes out as 320 x 240, and the position stays at the origin.
    EXPECT_EQ(pai.size(), QSize(320, 240));
    EXPECT_EQ(pai.pos(), QPoint(0, 0));
    // The clamped size is written back to the settings in twips: 320 * 15 = 4800 and 240 * 15 =
    // 3600.
    EXPECT_EQ(services.Settings().MainWindowWidth, 320 * 15);
    EXPECT_EQ(services.Settings().MainWindowHeight, 240 * 15);
}

// Positions {1, 1, 2, 3} use band 1 twice. Load rejects the whole set rather than repairing one
// entry.
TEST(PaiLoad, RepeatedBandPositionsFallBackToTheDefaultOrder) {
    RecordingServices services;
    services.Settings().BandPositions = {1, 1, 2, 3};
    services.Settings().BandNewRows = {false, true, false, true};
    Pai pai;
    ASSERT_TRUE(pai.Load());
    // The stored positions themselves are rewritten to the default 1, 2, 3, 4, not just the
    // applied order.
    EXPECT_EQ(services.Settings().BandPositions, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(pai.BandOrder(), (std::array<int, 4>{1, 2, 3, 4}));
    // New-row flags are kept as stored.
    EXPECT_EQ(services.Settings().BandNewRows, (std::array<bool, 4>{false, true, false, true}));
    // With the default order, band n holds toolbar n. The new-row flags at indexes 1 and 3
    // therefore break before toolbars 2 and 4, and toolbar 3 stays on the row of toolbar 2.
    EXPECT_TRUE(pai.toolBarBreak(pai.Toolbar(2)));
    EXPECT_FALSE(pai.toolBarBreak(pai.Toolbar(3)));
    EXPECT_TRUE(pai.toolBarBreak(pai.Toolbar(4)));
}

// Contains no repeated band, so the stored order is taken as it stands.
TEST(PaiLoad, StoredBandOrderIsApplied) {
    RecordingServices services;
    services.Settings().BandPositions = {2, 1, 4, 3};  // toolbar 1 in band 2, ...
    Pai pai;
    ASSERT_TRUE(pai.Load());
    // BandOrder reports, per toolbar, the band it sits in. Here it matches the stored array
    // exactly.
    EXPECT_EQ(pai.BandOrder(), (std::array<int, 4>{2, 1, 4, 3}));
    EXPECT_TRUE(pai.toolBarBreak(pai.Toolbar(4)));  // band 3 starts the second row and holds toolbar 4
}

// Only Verdana and Arial are installed, yet report fonts 0 and 2 take Arial. Each default is thus
// picked from the installed families, not simply the first one listed.
TEST(PaiLoad, DefaultFontsOnlyFromInstalledFamilies) {
    RecordingServices services;
    services.fonts = {QStringLiteral("Verdana"), QStringLiteral("Arial")};
    Pai pai;
    ASSERT_TRUE(pai.Load());
    EXPECT_EQ(pai.Fonts().report[0].family, QStringLiteral("Arial"));
    EXPECT_EQ(pai.Fonts().report[2].family, QStringLiteral("Arial"));
    EXPECT_EQ(pai.Fonts().preferredFontName, pai.Fonts().defaultFontName);  // no Tahoma here
}

// The first window loads at the default metrics, 15 twips per pixel, and gets the small 225 x 81
// logo.
TEST(PaiLoad, LogoByResolution) {
    RecordingServices services;
    Pai pai;
    ASSERT_TRUE(pai.Load());
    EXPECT_TRUE(pai.SmallLogo());
    EXPECT_EQ(pai.ImageListLogo().size(), QSize(225, 81));
    // Twelve twips per pixel is 1440 / 12 = 120 dpi. Only the window loaded after this change sees
    // it and picks the large 281 x 101 logo.
    services.Settings().TwipsPerPixelX = 12.0f;
    Pai large;
    ASSERT_TRUE(large.Load());
    EXPECT_FALSE(large.SmallLogo());
    EXPECT_EQ(large.ImageListLogo().size(), QSize(281, 101));
}

// The stored metrics are stale on purpose, so the test can show that DisplayChanged replaces them
// rather than keeping what Load read.
TEST(PaiLoad, DisplayChangeReadsTheMetricsAgain) {
    RecordingServices services;
    services.Settings().TwipsPerPixelX = 12.0f;  // as if started on a 120 dpi screen
    services.Settings().TwipsPerPixelY = 12.0f;
    Pai pai;
    ASSERT_TRUE(pai.Load());
    EXPECT_FALSE(pai.SmallLogo());
    // The offscreen screen's 96 dpi gives 1440 / 96 = 15 twips per pixel on both axes, and the
    // logo drops back to the small size.
    pai.DisplayChanged();  // the offscreen screen has 96 dpi
    EXPECT_FLOAT_EQ(services.Settings().TwipsPerPixelX, 15.0f);
    EXPECT_FLOAT_EQ(services.Settings().TwipsPerPixelY, 15.0f);
    EXPECT_TRUE(pai.SmallLogo());
    EXPECT_EQ(pai.ImageListLogo().size(), QSize(225, 81));
}

// With translateKeys set, each translated text shows as its section and number in brackets. Each
// expectation below therefore names the exact language entry a menu, button or band title is read
// from.
TEST(PaiTranslation, MenusButtonsAndBandTitlesComeFromTheLanguageFile) {
    RecordingServices services;
    services.translateKeys = true;
    Pai pai;
    ASSERT_TRUE(pai.Load());
    EXPECT_EQ(pai.Action("MenuArquivoNovo")->text(), QStringLiteral("&[mnu 111]"));
    EXPECT_EQ(pai.Action("MenuArquivo")->text(), QStringLiteral("&[mnu 1]"));
    EXPECT_EQ(pai.Action("MenuExibirStatusOcultar")->text(), QStringLiteral("&[mnu 5121]"));
    // Page items append a tab and the key name from the "kbd" section after the menu text. Page 3
    // uses kbd 34 and page 1 uses kbd 36.
    EXPECT_EQ(pai.Action("MenuExibirPágina3")->text(), QStringLiteral("&[mnu 5313]\t     [kbd 34]"));
    EXPECT_EQ(pai.Action("MenuExibirPágina1")->text(), QStringLiteral("&[mnu 5311]\t     [kbd 36]"));
    // A button's caption and its tool tip share one number (112) but come from the "but" and
    // "buttip" sections.
    QAction* open = pai.ToolbarButton(1, QStringLiteral("Abrir"));
    EXPECT_EQ(open->text(), QStringLiteral("&[but 112]"));
    EXPECT_EQ(open->toolTip(), QStringLiteral("&[buttip 112]"));
    EXPECT_EQ(pai.ToolbarButton(4, QStringLiteral("Último"))->toolTip(), QStringLiteral("&[buttip 5314]"));
    // Band titles come from the "tlb" section.
    EXPECT_EQ(pai.Toolbar(3)->windowTitle(), QStringLiteral("&[tlb 5133]"));
    // The untitled name comes from "lbl" 211100.
    EXPECT_EQ(services.project.title, QStringLiteral("[lbl 211100]"));
    // Translating twice gives the same texts.
    pai.TraduzirPai();
    // A second translation pass must not append the key text again. Repeated calls rebuild each
    // text from scratch.
    EXPECT_EQ(pai.Action("MenuExibirPágina3")->text(), QStringLiteral("&[mnu 5313]\t     [kbd 34]"));
}

// Every lookup returns a single bullet character. With that answer in place, the untitled project
// name falls back to the literal "Untitled".
TEST(PaiTranslation, MissingUntitledTextGivesUntitled) {
    struct Bullets : RecordingServices {
        QString Translate(const QString&, int, const QString&, bool) override { return QString(QChar(0x2022)); }
    } services;
    // The title is cleared first, so the expected value can only come from Load.
    services.project.title.clear();
    Pai pai;
    ASSERT_TRUE(pai.Load());
    EXPECT_EQ(services.project.title, QStringLiteral("Untitled"));
}

// Each row pairs a standard-toolbar key with the single service call its click must record.
// "ShowOptions 0" includes the argument passed along.
TEST(PaiToolbars, StandardButtonsReachTheirCommands) {
    RecordingServices services;
    auto pai = Start(services);
    struct Row { const char* key; const char* call; };
    const Row rows[] = {{"Novo", "StartNewProject"},     {"Abrir", "ShowOpenProjectDialog"},
                        {"Salvar", "SaveCurrentProject"}, {"Imprimir", "PrintActiveForm"},
                        {"Visualizar", "ShowPrintPreview"}, {"Informações", "ShowProjectSheet"},
                        {"Idioma", "ShowLanguageDialog"}, {"Opções", "ShowOptions 0"},
                        {"Dicas", "ShowTipOfTheDay"},     {"Ajuda", "ShowMessage"}};
    for (const Row& r : rows) {
        // Calls are cleared per row, so each click is checked on its own.
        services.calls.clear();
        QToolButton* b = ButtonOf(*pai, 1, QString::fromUtf8(r.key));
        // A missing button stops the test here, before the click would dereference null.
        ASSERT_NE(b, nullptr) << r.key;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(services.calls, std::vector<std::string>{r.call}) << r.key;
    }
    // Copy is disabled on the cover page: the click runs nothing.
    services.calls.clear();
    // The click goes through the real button, so a disabled action records nothing.
    QTest::mouseClick(ButtonOf(*pai, 1, QStringLiteral("Copiar")), Qt::LeftButton);
    EXPECT_TRUE(services.calls.empty());
}

// ScriptedMessages captures message boxes instead of showing them.
TEST(PaiToolbars, UnknownKeys) {
    RecordingServices services;
    auto pai = Start(services);
    torqa::testing::ScriptedMessages messages;
    pai->DispatchStandardButton(QStringLiteral("Nada"));
    // An unknown standard key shows exactly one error box and calls no service.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Este botão não possui comando definido."));
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
    EXPECT_TRUE(services.calls.empty());
    pai->DispatchCreationButton(QStringLiteral("Nada"));
    // An unknown creation key adds no second box and also calls nothing.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(services.calls.empty());
}

// Two items with the first current, refreshed by Exibir. The item buttons therefore have something
// to act on once a report page is shown.
TEST(PaiToolbars, CreationNavigationAndReportButtons) {
    RecordingServices services;
    auto pai = Start(services);
    services.project.itemCount = 2;
    services.project.currentItem = 1;
    pai->Exibir();
    // On the cover page the item commands are disabled, Add included.
    for (const char* key : {"Adicionar", "Excluir", "Dados", "Transmissão", "Status"})
        EXPECT_FALSE(pai->ToolbarButton(3, QString::fromUtf8(key))->isEnabled()) << key;
    // The second report button switches to the data page. Its check moves from button 1 to button
    // 2, so exactly one report button is pressed at a time.
    QTest::mouseClick(qobject_cast<QToolButton*>(pai->Toolbar(2)->widgetForAction(pai->ToolbarButtonAt(2, 2))),
                      Qt::LeftButton);
    EXPECT_EQ(pai->ActivePageIndex(), kDados);
    EXPECT_TRUE(pai->ToolbarButtonAt(2, 2)->isChecked());
    EXPECT_FALSE(pai->ToolbarButtonAt(2, 1)->isChecked());
    struct Row { const char* key; const char* call; };
    // On a report page each item command records exactly one matching call.
    const Row rows[] = {{"Adicionar", "AddDriveItem"}, {"Excluir", "DeleteDriveItem"}, {"Dados", "ShowDriveSheet"},
                        {"Transmissão", "ShowCadSelector"}, {"Status", "ShowDriveStatus"}};
    for (const Row& r : rows) {
        services.calls.clear();
        QTest::mouseClick(ButtonOf(*pai, 3, QString::fromUtf8(r.key)), Qt::LeftButton);
        EXPECT_EQ(services.calls, std::vector<std::string>{r.call}) << r.key;
    }
    // Navigation buttons 1 to 4 all go through one command, which receives the button's number.
    for (int n = 1; n <= 4; ++n) {
        services.calls.clear();
        QTest::mouseClick(qobject_cast<QToolButton*>(pai->Toolbar(4)->widgetForAction(pai->ToolbarButtonAt(4, n))),
                          Qt::LeftButton);
        EXPECT_EQ(services.calls, std::vector<std::string>{"GoToItem " + std::to_string(n)});
    }
}

// A right-button release on the first button of any of the four toolbars opens the toolbars menu.
TEST(PaiToolbars, RightReleaseOpensTheToolbarMenu) {
    RecordingServices services;
    auto pai = Start(services);
    QMenu* bars = pai->Menu(QStringLiteral("MenuExibirBarras"));
    ASSERT_NE(bars, nullptr);
    for (int t = 1; t <= 4; ++t) {
        // The menu is hidden before each release, so each check proves that this toolbar opened
        // it.
        bars->hide();
        QWidget* target = pai->Toolbar(t)->widgetForAction(pai->ToolbarButtonAt(t, 1));
        QTest::mouseRelease(target, Qt::RightButton);
        EXPECT_TRUE(bars->isVisible()) << t;
    }
    bars->hide();
    // A left release on a toolbar opens nothing.
    QTest::mouseRelease(pai->Toolbar(1), Qt::LeftButton);
    EXPECT_FALSE(bars->isVisible());
    // The status bar has its own pop-up menu.
    QTest::mouseRelease(pai->statusBar(), Qt::RightButton);
    EXPECT_TRUE(pai->Menu(QStringLiteral("MenuExibirStatusPop"))->isVisible());
    EXPECT_FALSE(bars->isVisible());
    pai->Menu(QStringLiteral("MenuExibirStatusPop"))->hide();
}

// Each case converts stored twips to pixels and compares them with the buttons' width. For
// example, 600 * 15 twips / 15 = 600 pixels, which is over the 300 the buttons need, so 600 is
// kept as the minimum. A minimum of 0 lets the toolbar size itself.
TEST(PaiToolbars, StoredBandWidthsAreAppliedWhereAToolbarCanTakeThem) {
    struct Case { std::int32_t twips; int contentWidth; bool last; int rowWidth; int minimum; } cases[] = {
        {600 * 15, 300, false, 1200, 600},  // wider than its buttons: kept
        {200 * 15, 300, false, 1200, 0},    // narrower than its buttons: the buttons' width
        {600 * 15, 300, true, 1200, 0},     // the last band of a row takes the rest of the row
        {99999 * 15, 300, false, 1200, 0},  // "the rest of the row" is no fixed width
        {0, 300, false, 1200, 0},
    };
    // 99999 * 15 is the marker for a band that fills its row, and a stored 0 also gives no fixed
    // minimum.
    for (const auto& c : cases)
        EXPECT_EQ(BandMinimumWidth(c.twips, 15.0f, c.contentWidth, c.last, c.rowWidth), c.minimum) << c.twips;

    // A throwaway window, in its own scope, measures the first toolbar's natural width. Its
    // services are gone before the real window starts.
    int buttons = 0;  // the width the first band's buttons need
    {
        RecordingServices first;
        buttons = Start(first)->Toolbar(1)->sizeHint().width();
    }
    RecordingServices services;
    core::Settings& s = services.Settings();
    s.MainWindowAutoFit = false;
    // The window is 400 pixels wider than the first toolbar's buttons, so the row has room for the
    // stored widths. The four stored widths are 80 pixels over the buttons, the row marker, 10
    // pixels and the row marker again.
    s.MainWindowWidth = (buttons + 400) * 15;
    s.BandWidths = {(buttons + 80) * 15, 99999 * 15, 10 * 15, 99999 * 15};
    auto pai = Start(services);
    // The window is shown and events processed so the layout assigns real geometry before widths
    // are read.
    pai->show();
    QCoreApplication::processEvents();
    // First of its row and stored wider than its buttons: kept.
    EXPECT_EQ(pai->Toolbar(1)->minimumWidth(), buttons + 80);
    EXPECT_GE(pai->Toolbar(1)->width(), buttons + 80);
    // Stored narrower than its buttons: the buttons' width.
    EXPECT_EQ(pai->Toolbar(3)->minimumWidth(), 0);
    EXPECT_GE(pai->Toolbar(3)->width(), pai->Toolbar(3)->sizeHint().width());
    // The last band of a row takes the rest of the row.
    EXPECT_EQ(pai->Toolbar(2)->minimumWidth(), 0);
}

// Every band setting is changed from its default, so the reset must restore each one.
TEST(PaiToolbars, ResetAllGivesTheDefaultLayoutWithABeep) {
    RecordingServices services;
    core::Settings& s = services.Settings();
    s.BandPositions = {2, 1, 3, 4};  // the report toolbar dragged to the first place
    s.BandVisible = {false, true, false, true};
    s.BandCaptions = {true, false, true, false};
    s.BandIconSizes = {1, 3, 1, 3};
    s.BandNewRows = {false, true, false, true};
    auto pai = Start(services);
    EXPECT_EQ(pai->BandOrder(), (std::array<int, 4>{2, 1, 3, 4}));
    EXPECT_FALSE(pai->Toolbar(1)->isVisible());
    torqa::testing::RecordingBeeper beeper;
    // The reset records exactly one beep, with the value 64.
    pai->ResetToolbars();
    EXPECT_EQ(beeper.beeps, std::vector<int>{64});
    EXPECT_EQ(s.BandPositions, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.BandNewRows, (std::array<bool, 4>{false, false, true, false}));
    // 6600 / 15 = 440 pixels for toolbars 1 and 3, and 1499985 = 99999 * 15, the row marker, for
    // toolbars 2 and 4.
    EXPECT_EQ(s.BandWidths, (std::array<std::int32_t, 4>{6600, 1499985, 6600, 1499985}));
    EXPECT_EQ(s.BandVisible, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s.BandCaptions, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(s.BandIconSizes, (std::array<std::int16_t, 4>{2, 2, 2, 2}));
    EXPECT_EQ(pai->BandOrder(), (std::array<int, 4>{1, 2, 3, 4}));
    // Icon size 2 means 24 x 24 pixels. The even toolbars get help context 111 and a caption text,
    // and the odd ones get 110 and an empty caption.
    for (int t = 1; t <= 4; ++t) {
        EXPECT_TRUE(pai->Toolbar(t)->isVisible()) << t;
        EXPECT_EQ(pai->Toolbar(t)->iconSize(), QSize(24, 24)) << t;
        EXPECT_EQ(pai->Toolbar(t)->property("helpContext").toInt(), t % 2 == 0 ? 111 : 110) << t;
        EXPECT_EQ(pai->BandCaption(t)->text().isEmpty(), t % 2 == 1) << t;
    }
    EXPECT_FALSE(pai->toolBarBreak(pai->Toolbar(2)));
    // Only toolbar 3 starts a new row, giving two rows of two toolbars.
    EXPECT_TRUE(pai->toolBarBreak(pai->Toolbar(3)));
    EXPECT_FALSE(pai->toolBarBreak(pai->Toolbar(4)));
    // The standard toolbar sits left of the report toolbar on the first row.
    EXPECT_LT(pai->Toolbar(1)->x(), pai->Toolbar(2)->x());
    EXPECT_EQ(pai->Toolbar(1)->y(), pai->Toolbar(2)->y());
    EXPECT_GT(pai->Toolbar(3)->y(), pai->Toolbar(1)->y());
}

// Starts on the cover page, where page 1 is checked and Add is disabled.
TEST(PaiRefresh, ViewTogglesAndMenuStates) {
    RecordingServices services;
    auto pai = Start(services);
    EXPECT_TRUE(pai->Action("MenuExibirRelatório1")->isChecked());
    EXPECT_FALSE(pai->Action("MenuItemAdicionar")->isEnabled());
    // Each status toggle writes BarraStatusPai as well as changing the bar's visibility.
    pai->Action("MenuExibirStatus")->trigger();
    EXPECT_FALSE(services.Settings().BarraStatusPai);
    EXPECT_FALSE(pai->statusBar()->isVisible());
    pai->Action("MenuExibirStatus")->trigger();
    EXPECT_TRUE(pai->statusBar()->isVisible());
    pai->Action("MenuExibirStatusOcultar")->trigger();
    EXPECT_FALSE(pai->statusBar()->isVisible());
    // Bar menu items are numbered from 1, while BandVisible is indexed from 0, so Barra3 clears
    // index 2.
    pai->Action("MenuExibirBarra3")->trigger();
    EXPECT_FALSE(services.Settings().BandVisible[2]);
    EXPECT_FALSE(pai->Toolbar(3)->isVisible());
    EXPECT_FALSE(pai->Action("MenuExibirBarra3")->isChecked());
    for (int i = 1; i <= 3; ++i) {
        // The bar was hidden just before, so BarraStatusPai is set on every pass before the height
        // is measured.
        services.Settings().BarraStatusPai = true;
        services.Settings().BarraStatusIcones = static_cast<std::int16_t>(i);
        pai->AtualizarMenuBarras();
        // Height is 16 + 8 per icon step above 1, plus 4. Sizes 1, 2 and 3 give 20, 28 and 36
        // pixels.
        EXPECT_EQ(pai->statusBar()->height(), 16 + 8 * (i - 1) + 4);
    }
    // Shortcuts reach their items.
    EXPECT_EQ(pai->Action("MenuArquivoNovo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(pai->Action("MenuItemExibirStatus")->shortcut(), QKeySequence(Qt::Key_F4));
}

// The lambda captures nothing, so the counter and the failure switch are static.
TEST(PaiPages, ExibirComputesOnlyTheVisiblePageAndCatchesErrors) {
    static int calculated = 0;
    static bool fail = false;
    SetCalculateDriveHook([](int item) {
        ++calculated;
        if (fail) throw CalculationError(CalculationError::kDivisionByZero, "Division by zero");
        (void)item;
    });
    RecordingServices services;
    // The counter is reset here because, being static, it survives from earlier runs.
    calculated = 0;
    auto pai = Start(services);
    EXPECT_EQ(calculated, 0);  // a new project has no item to compute
    services.project.itemCount = 1;
    services.project.currentItem = 1;
    services.project.currentItemTag = QStringLiteral("FAN-01");
    pai->Exibir();
    // Exibir computes only the cover page, which is visible. The drive page stays at zero
    // calculations until it is shown.
    EXPECT_EQ(calculated, 1);  // the cover page is the visible one
    EXPECT_EQ(pai->Page(kDrive)->CalculationCount(), 0);
    pai->ShowReportPage(kDrive);
    EXPECT_EQ(pai->Page(kDrive)->CalculationCount(), 1);
    EXPECT_EQ(pai->Page(kDrive)->ItemText(), QStringLiteral("FAN-01"));
    // The page already shown does nothing, not even a refresh.
    pai->ShowReportPage(kDrive);
    EXPECT_EQ(pai->Page(kDrive)->CalculationCount(), 1);
    // A calculation error is caught at the page and shown in the standard box.
    torqa::testing::ScriptedMessages messages;
    fail = true;
    pai->Exibir();
    ASSERT_EQ(messages.shown.size(), 1u);
    // The box carries both the error's number, 11, and its message.
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("11")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Division by zero")));
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
    EXPECT_TRUE(pai->isVisible());
    // The status panel says why the item has no status, and Item > Status (F4) shows the error again.
    EXPECT_TRUE(pai->HasCalculationFailure());
    // After the failure, the status panel shows the error and requests the "Erro" icon.
    EXPECT_EQ(pai->StatusText()->text(), QStringLiteral("Error 11: Division by zero"));
    EXPECT_EQ(services.iconRequests.back().first, QStringLiteral("Erro"));
    services.calls.clear();
    // With a failure stored, Item > Status repeats the same error box and opens no status window.
    pai->ShowDriveStatus();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, messages.shown[0].text);
    EXPECT_TRUE(std::find(services.calls.begin(), services.calls.end(), "ShowDriveStatusWindow") == services.calls.end());
    // A calculation that completes clears it.
    fail = false;
    services.driveStatusCode = QStringLiteral("211");
    // A successful calculation clears the failure, and the status panel shows a non-empty text
    // other than the error.
    pai->Exibir();
    EXPECT_FALSE(pai->HasCalculationFailure());
    EXPECT_NE(pai->StatusText()->text(), QStringLiteral("Error 11: Division by zero"));
    EXPECT_FALSE(pai->StatusText()->text().isEmpty());
    // The hook is global, so it is removed to keep later tests from running it.
    SetCalculateDriveHook(nullptr);
}

// Status codes depend on the page and the project: the cover page of a new project gives 111, the
// data page 123, and a project with a path 124.
TEST(PaiPages, StatusPanelCodes) {
    RecordingServices services;
    services.translateKeys = true;
    auto pai = Start(services);
    EXPECT_EQ(pai->ProjectStatusCode(), QStringLiteral("111"));
    EXPECT_EQ(pai->StatusText()->text(), QStringLiteral("&[sta 111]"));
    // The panel's tool tip comes from entry 101 of the "sta" section.
    EXPECT_EQ(pai->StatusPanel()->toolTip(), QStringLiteral("&[sta 101]"));
    pai->ShowReportPage(kDados);
    EXPECT_EQ(pai->ProjectStatusCode(), QStringLiteral("123"));
    services.project.path = QStringLiteral("/p/x.tqa");
    pai->Exibir();
    EXPECT_EQ(pai->ProjectStatusCode(), QStringLiteral("124"));
}

// A modified project whose save question is cancelled makes close return false. Only the question
// is recorded, and the window neither saves settings nor unloads.
TEST(PaiClose, CancelKeepsTheWindowAndStoresNothing) {
    RecordingServices services;
    services.project.modified = true;
    services.cancelClose = true;
    auto pai = Start(services);
    EXPECT_FALSE(pai->close());
    EXPECT_TRUE(pai->isVisible());
    EXPECT_EQ(services.calls, std::vector<std::string>{"AskSaveChanges"});
    EXPECT_FALSE(pai->Unloaded());
}

// Settings are written to a temporary folder. Storing also runs the real save, so the stored
// strings can be read back below.
TEST(PaiClose, UnloadStoresPlacementAndBandsThenSavesAndDeletesTheTable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    core::SetSettingsFolder(dir.path());
    struct Storing : RecordingServices {
        void SaveSettings() override {
            RecordingServices::SaveSettings();
            core::SaveSettings();
        }
    } services;
    services.Settings().MainWindowAutoFit = false;
    services.Settings().MainWindowLeft = 40 * 15;
    services.Settings().MainWindowTop = 30 * 15;
    services.Settings().MainWindowWidth = 800 * 15;
    services.Settings().MainWindowHeight = 600 * 15;
    auto pai = Start(services);
    // The report toolbar is hidden, so BandVisible should save with its second entry false.
    pai->Action("MenuExibirBarra2")->trigger();  // hide the report toolbar
    pai->move(50, 60);
    pai->resize(700, 500);
    EXPECT_TRUE(pai->close());
    // Order matters: the question comes first, then settings are saved, and the working database
    // is closed last.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"AskSaveChanges", "SaveSettings", "CloseWorkingDatabase"}));
    const core::Settings& saved = services.savedAtSave;
    EXPECT_FALSE(saved.MainWindowMaximized);
    // The moved and resized geometry, 50, 60, 700 x 500 pixels, is saved in twips at 15 per pixel.
    EXPECT_EQ(saved.MainWindowLeft, 50 * 15);
    EXPECT_EQ(saved.MainWindowTop, 60 * 15);
    EXPECT_EQ(saved.MainWindowWidth, 700 * 15);
    EXPECT_EQ(saved.MainWindowHeight, 500 * 15);
    EXPECT_EQ(saved.BandPositions, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(saved.BandNewRows, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(saved.BandVisible, (std::array<bool, 4>{true, false, true, true}));
    // Band widths are saved from each toolbar's actual width, not from the values loaded.
    EXPECT_EQ(saved.BandWidths[0], pai->Toolbar(1)->width() * 15);
    // The store holds them in pixels.
    const QString app = core::kProgramApplication;
    // Placement is stored as one semicolon list in pixels, and each band list as one digit per
    // band, in band order.
    EXPECT_EQ(core::GetSetting(app, "Pai", "JanelaPai", ""), QStringLiteral("0;50;60;700;500;0"));
    EXPECT_EQ(core::GetSetting(app, "Pai", "BandasPosições", ""), QStringLiteral("1234"));
    EXPECT_EQ(core::GetSetting(app, "Pai", "BandasExibições", ""), QStringLiteral("1011"));
    EXPECT_EQ(core::GetSetting(app, "Pai", "BandasLinhas", ""), QStringLiteral("0010"));
    // The settings folder is reset so later tests do not write into the removed temporary folder.
    core::SetSettingsFolder(QString());
}

// The stored normal placement is 10, 20, 640 x 480 pixels in twips.
TEST(PaiClose, MaximisedKeepsTheNormalPlacement) {
    RecordingServices services;
    services.Settings().MainWindowLeft = 10 * 15;
    services.Settings().MainWindowTop = 20 * 15;
    services.Settings().MainWindowWidth = 640 * 15;
    services.Settings().MainWindowHeight = 480 * 15;
    auto pai = Start(services);
    pai->showMaximized();
    EXPECT_TRUE(pai->close());
    // A window closed while maximised saves the maximised flag but keeps the normal left and width
    // as loaded. It does not save the maximised geometry.
    EXPECT_TRUE(services.savedAtSave.MainWindowMaximized);
    EXPECT_EQ(services.savedAtSave.MainWindowLeft, 10 * 15);
    EXPECT_EQ(services.savedAtSave.MainWindowWidth, 640 * 15);
}

// While it lives, the window is the platform's current shell.
TEST(PaiShell, InstallsItselfAsTheMainWindowSeam) {
    RecordingServices services;
    auto pai = Start(services);
    EXPECT_EQ(&platform::CurrentShell(), static_cast<platform::AppShell*>(pai.get()));
    EXPECT_TRUE(platform::CurrentShell().ActivePageIsCover());
    // The seam opens the windows; the menu commands go to the project document first.
    platform::CurrentShell().ShowDriveSheet();
    platform::CurrentShell().ShowCadSelector();
    platform::CurrentShell().ShowDriveStatus();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"ShowDriveSheetWindow", "ShowCadSelectorWindow",
                                                        "ShowDriveStatusWindow"}));
    pai->ShowReportPage(kPolias);
    EXPECT_FALSE(platform::CurrentShell().ActivePageIsCover());
    // Destroying the window puts back a shell that reports the cover page as active.
    pai.reset();
    EXPECT_TRUE(platform::CurrentShell().ActivePageIsCover());  // the no-op shell again
}

// Every tool tip translates to text that looks like markup. The other sections keep the recording
// translation.
TEST(PaiTranslation, ToolTipsThatLookLikeMarkupStayPlainText) {
    struct Markup : RecordingServices {
        QString Translate(const QString& section, int number, const QString& design, bool strip) override {
            if (section == QStringLiteral("buttip")) return QStringLiteral("<b>Open</b> & more");
            return RecordingServices::Translate(section, number, design, strip);
        }
    } services;
    Pai pai;
    ASSERT_TRUE(pai.Load());
    // The tool tip is HTML-escaped and wrapped in qt tags. Qt therefore renders it as rich text
    // and shows the tags and the ampersand literally.
    EXPECT_EQ(pai.ToolbarButton(1, QStringLiteral("Abrir"))->toolTip(),
              QStringLiteral("<qt>&lt;b&gt;Open&lt;/b&gt; &amp; more</qt>"));
}
