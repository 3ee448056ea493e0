// Commands of the main window and its live state: page switching, status panel,
// window fitting, help text and sending the project.
#include "ShellTestSupport.h"

#include "platform/testing/Fakes.h"
#include "shell/Pai.h"
#include "shell/ReportPage.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

using namespace torqa;
using namespace torqa::shell;
using torqa::testing::RecordingServices;

namespace {

// Starts the main window without the splash screen, then empties the recorded calls, so each
// test's expected call lists hold only the calls its own actions make and none made while starting
// up.
std::unique_ptr<Pai> Start(RecordingServices& services) {
    StartupOptions options;
    options.showSplash = false;
    auto pai = RunStartup(QString(), options);
    services.calls.clear();
    return pai;
}

}  // namespace

TEST(HelpTopics, TextIsAssembledInOrder) {
    const QString cr(QChar(13));
    const QString text = HelpTopicsText([](int n) { return QStringLiteral("T") + QString::number(n); });
    const QString expected = cr + "T9101" + cr + cr + "T9102" + cr + cr + "T9103" + cr + cr + "T9110" + cr + "1) T9111" +
                             cr + "2) T9112" + cr + "3) T9113" + cr + "4) T9114" + cr + cr + "T9120" + cr +
                             QString::fromUtf8("•  T9121") + cr + cr + "T9140" + cr + QString::fromUtf8("•  T9141") +
                             cr + cr + "T9150" + cr + QString::fromUtf8("•  T9151");
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(text.startsWith(cr));
    EXPECT_TRUE(text.endsWith(QStringLiteral("T9151")));
}

TEST(HelpTopics, ShownInTheProgramsMessageBox) {
    RecordingServices services;
    // With translateKeys the recorded texts name the section and key asked for, such as "&[hlp
    // 9101]", so the test checks which text was chosen without loading a language file.
    services.translateKeys = true;
    auto pai = Start(services);
    pai->Action("MenuAjudaTópicos")->trigger();
    ASSERT_EQ(services.messages.size(), 1u);
    const auto& m = services.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("[mnu 911]"));  // the item's caption without "&"
    EXPECT_EQ(m.topic, QStringLiteral("Kelvo Torqa"));
    EXPECT_TRUE(m.text.startsWith(QChar(13) + QStringLiteral("&[hlp 9101]")));
    EXPECT_EQ(m.iconKey, QStringLiteral("Ajuda"));
    EXPECT_EQ(m.pictureKey, QStringLiteral("Transmissão"));
    EXPECT_EQ(m.beep, 64);
}

TEST(StatusPanel, IconKeysByLevelAndSlot) {
    ShellServices base;
    struct Case { const char* code; const char* key; };
    // The table shows that both digits count. "111" gives Informação but "311" gives OK, and "121"
    // and "221" give Exclamação while "231" gives Erro. An empty code gives an empty key.
    const Case cases[] = {{"111", "Informação"}, {"121", "Exclamação"}, {"124", "Exclamação"}, {"210", "OK"},
                          {"221", "Exclamação"}, {"231", "Erro"},       {"311", "OK"},          {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(base.StatusIconKey(QString::fromUtf8(c.code)), QString::fromUtf8(c.key)) << c.code;
}

TEST(StatusPanel, CodeAndToolTipForEveryPageAndProjectState) {
    struct Case { int page; int items; bool path; bool modified; const char* shown; const char* tip; const char* projectCode; };
    // Worked rows: the cover page shows 122 with items, 121 with no items but a path or unsaved
    // changes, and 111 otherwise. An item page with items shows the drive's code (232, from
    // driveStatusCode) with tooltip 201, while the project code stays 111. Without items, the
    // drive and pulleys pages show 124 and the assembly page shows 123.
    const Case cases[] = {
        {kCapa, 2, false, false, "122", "101", "122"},  {kCapa, 0, true, false, "121", "101", "121"},
        {kCapa, 0, false, true, "121", "101", "121"},   {kCapa, 0, false, false, "111", "101", "111"},
        {kDados, 2, true, true, "232", "201", "111"},   {kDrive, 0, true, false, "124", "101", "124"},
        {kPolias, 0, false, true, "124", "101", "124"}, {kMontagem, 0, false, false, "123", "101", "123"},
    };
    for (const Case& c : cases) {
        RecordingServices services;
        services.translateKeys = true;
        services.driveStatusCode = QStringLiteral("232");
        auto pai = Start(services);  // the cover page of a new project first: 111
        services.project.itemCount = c.items;
        services.project.currentItem = c.items ? 1 : 0;
        services.project.path = c.path ? QStringLiteral("/p/x.tqa") : QString();
        services.project.modified = c.modified;
        // The cover page is redrawn through Exibir and the other pages are opened with
        // ShowReportPage, so the status is worked out again from the project state set above.
        if (c.page == kCapa)
            pai->Exibir();
        else
            pai->ShowReportPage(c.page);
        // The failure label has the form "page/items" with the shown code appended, such as
        // "2/2232" for the data-page row.
        const std::string what = std::to_string(c.page) + "/" + std::to_string(c.items) + c.shown;
        EXPECT_EQ(pai->StatusText()->text(), QStringLiteral("&[sta %1]").arg(QString::fromUtf8(c.shown))) << what;
        EXPECT_EQ(pai->StatusPanel()->toolTip(), QStringLiteral("&[sta %1]").arg(QString::fromUtf8(c.tip))) << what;
        // On an item page with items the project code keeps its last value.
        EXPECT_EQ(pai->ProjectStatusCode(), QString::fromUtf8(c.projectCode)) << what;
        // The picture: information for 111, exclamation for 121 to 124, the drive's by its level.
        ASSERT_FALSE(services.iconRequests.empty());
        // Checks the last icon asked for, which is the one the panel now shows. The size 24
        // matches the rule checked in IconSizeFollowsItsSetting, which gives 16, 24 and 32 for the
        // settings 1 to 3.
        EXPECT_EQ(services.iconRequests.back().first, services.StatusIconKey(QString::fromUtf8(c.shown))) << what;
        EXPECT_EQ(services.iconRequests.back().second, 24) << what;
    }
}

TEST(StatusPanel, IconSizeFollowsItsSetting) {
    for (int size = 1; size <= 3; ++size) {
        RecordingServices services;
        services.Settings().BarraStatusIcones = static_cast<std::int16_t>(size);
        auto pai = Start(services);
        pai->Exibir();
        ASSERT_FALSE(services.iconRequests.empty());
        // The icon size is 8 + 8 × setting: 1 gives 16, 2 gives 24, 3 gives 32.
        EXPECT_EQ(services.iconRequests.back(), std::make_pair(QStringLiteral("Informação"), 8 + 8 * size));
        // The status bar is 4 pixels taller than its icon, so its heights are 20, 28 and 36.
        EXPECT_EQ(pai->statusBar()->height(), 8 + 8 * size + 4);
    }
}

TEST(StatusPanel, LeftClickShowsTheProjectMessageOrTheDriveStatus) {
    RecordingServices services;
    services.translateKeys = true;
    auto pai = Start(services);
    QWidget* panel = pai->StatusText();
    // A fresh project on the cover page has no items, so the click opens the project message for
    // code 111 instead of the drive's status view.
    QTest::mouseClick(panel, Qt::LeftButton);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, QStringLiteral("&[sta 101]"));
    EXPECT_EQ(services.messages[0].topic, QStringLiteral("&[sta 100]"));
    EXPECT_EQ(services.messages[0].text, QStringLiteral("&[sta 111]"));
    EXPECT_EQ(services.messages[0].iconKey, QStringLiteral("Transmissão"));
    EXPECT_EQ(services.messages[0].pictureKey, QStringLiteral("Informação"));
    EXPECT_EQ(services.messages[0].beep, 64);

    // Items on an item page: the status view of the drive.
    services.project.itemCount = 3;
    services.project.currentItem = 2;
    pai->ShowReportPage(kDados);
    // ShowReportPage may record calls of its own, so they are cleared to compare only what the
    // click records.
    services.calls.clear();
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(services.calls, std::vector<std::string>{"ShowDriveStatus"});

    // On the cover page the project message opens even with items; 122 is a warning.
    pai->ShowReportPage(kCapa);
    services.calls.clear();
    QTest::mouseClick(panel, Qt::LeftButton);
    // On the cover page, items make the code 122. Its message uses the exclamation picture and
    // beep 48 instead of 64.
    EXPECT_EQ(services.calls, std::vector<std::string>{"ShowMessage"});
    EXPECT_EQ(services.messages.back().pictureKey, QStringLiteral("Exclamação"));
    EXPECT_EQ(services.messages.back().beep, 48);

    // A right click opens the pop-up menu, never the status view.
    services.calls.clear();
    QTest::mouseClick(panel, Qt::RightButton);
    EXPECT_TRUE(services.calls.empty());
    QMenu* popup = pai->Menu(QStringLiteral("MenuExibirStatusPop"));
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
    // Its hide command hides the status bar.
    pai->Action("MenuExibirStatusOcultar")->trigger();
    EXPECT_FALSE(pai->statusBar()->isVisible());
}

TEST(PageSwitching, ShownPageOnlyOnceAndWindowsInFrontClosed) {
    RecordingServices services;
    auto pai = Start(services);
    pai->ShowReportPage(kDrive);
    EXPECT_EQ(pai->ActivePageIndex(), kDrive);
    // ShowReportPage(kDrive) checks menu item 3 and the third button of toolbar 2. The loop below
    // ties items 1 to 5 to page indexes 1 to 5 the same way.
    EXPECT_TRUE(pai->Action("MenuExibirRelatório3")->isChecked());
    EXPECT_FALSE(pai->Action("MenuExibirRelatório1")->isChecked());
    EXPECT_TRUE(pai->ToolbarButtonAt(2, 3)->isChecked());
    EXPECT_FALSE(pai->Page(kCapa)->isVisible());
    EXPECT_EQ(pai->Page(kDrive)->pos(), QPoint(0, 0));
    // A dialog in front is closed before the page changes.
    QDialog dialog(pai.get());
    dialog.setModal(true);
    dialog.show();
    // Makes sure the dialog really is the active modal widget before the page command, so its
    // closing is caused by the page change.
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    pai->Action("MenuExibirRelatório2")->trigger();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(pai->ActivePageIndex(), kDados);
    // Menu and toolbar reach every page.
    for (int p = 1; p <= 5; ++p) {
        pai->Action(QStringLiteral("MenuExibirRelatório%1").arg(p))->trigger();
        EXPECT_EQ(pai->ActivePageIndex(), p);
    }
}

TEST(PageSwitching, ItemKeysOnlyOnItemPages) {
    RecordingServices services;
    auto pai = Start(services);
    QTest::keyClick(pai->Page(kCapa), Qt::Key_PageDown);
    EXPECT_TRUE(services.calls.empty());
    pai->ShowReportPage(kDados);
    services.calls.clear();
    QTest::keyClick(pai->Page(kDados), Qt::Key_Home);
    QTest::keyClick(pai->Page(kDados), Qt::Key_PageUp);
    QTest::keyClick(pai->Page(kDados), Qt::Key_PageDown);
    QTest::keyClick(pai->Page(kDados), Qt::Key_End);
    // The number in "GoToItem n" is the move code from ItemKeyMove: Home 1, PageUp 2, PageDown 3,
    // End 4.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"GoToItem 1", "GoToItem 2", "GoToItem 3", "GoToItem 4"}));
    // With Shift, Ctrl or Alt held the keys move nowhere; the keypad's keys still move.
    services.calls.clear();
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        for (const auto key : {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End})
            QTest::keyClick(pai->Page(kDados), key, modifier);
    EXPECT_TRUE(services.calls.empty());
    // Keypad keys come with KeypadModifier; unlike Shift, Ctrl or Alt it does not stop the move.
    QTest::keyClick(pai->Page(kDados), Qt::Key_End, Qt::KeypadModifier);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"GoToItem 4"}));
}

TEST(PageSwitching, ItemKeyMoves) {
    // Move 0 means no move. Keys other than the four page keys, such as Up, give 0, as do Meta and
    // Shift combined with Keypad.
    struct Case { int key; Qt::KeyboardModifiers modifiers; int move; } cases[] = {
        {Qt::Key_Home, Qt::NoModifier, 1},         {Qt::Key_PageUp, Qt::NoModifier, 2},
        {Qt::Key_PageDown, Qt::NoModifier, 3},     {Qt::Key_End, Qt::NoModifier, 4},
        {Qt::Key_Home, Qt::KeypadModifier, 1},     {Qt::Key_Up, Qt::NoModifier, 0},
        {Qt::Key_Home, Qt::ShiftModifier, 0},      {Qt::Key_PageUp, Qt::ControlModifier, 0},
        {Qt::Key_PageDown, Qt::AltModifier, 0},    {Qt::Key_End, Qt::MetaModifier, 0},
        {Qt::Key_End, Qt::ShiftModifier | Qt::KeypadModifier, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemKeyMove(c.key, c.modifiers), c.move) << c.key << " " << c.modifiers.toInt();
}

TEST(WindowFitting, FitsAroundThePageInsideTheWorkArea) {
    RecordingServices services;
    auto pai = Start(services);
    // Auto-fit on: the client area takes the page's size.
    EXPECT_EQ(pai->centralWidget()->size(), pai->ActivePage()->size());
    // The height is taken while all four toolbars show, as the baseline that the hidden-toolbar
    // height must fall below.
    const int withBands = pai->height();
    // Hiding all four toolbars shrinks the fitted window by the toolbar area.
    for (int i = 1; i <= 4; ++i) pai->Action(QStringLiteral("MenuExibirBarra%1").arg(i))->trigger();
    // Lets the toolbars hide and the window refit before it is measured.
    QCoreApplication::processEvents();
    EXPECT_LT(pai->height(), withBands);
    EXPECT_EQ(pai->centralWidget()->size(), pai->ActivePage()->size());
    // A work area smaller than the page: the window takes the work area and stays inside it.
    services.workArea = {100 * 15, 50 * 15, 600 * 15, 400 * 15};
    // The window is moved to (0, 0), outside the work area, so the checks below show that
    // AjustarJanela moves it back inside.
    pai->move(0, 0);
    pai->AjustarJanela();
    QCoreApplication::processEvents();
    EXPECT_LE(pai->frameGeometry().width(), 600);
    EXPECT_LE(pai->frameGeometry().height(), 400);
    EXPECT_GE(pai->frameGeometry().x(), 100);
    EXPECT_GE(pai->frameGeometry().y(), 50);
}

// A page taller than the work area (the technical data page on 1280 x 1024):
// the window stops at the work area and its client area scrolls the page.
TEST(WindowFitting, APageLargerThanTheWorkAreaScrolls) {
    RecordingServices services;
    // This is 1280 by 1024 pixels in the same 1/15-pixel units, so a 1600-pixel page cannot fit in
    // height.
    services.workArea = {0, 0, 1280 * 15, 1024 * 15};
    auto pai = Start(services);
    // Both pages are made 1600 tall, so switching from one to the other tests the return to the
    // top and not a page that fits.
    for (int p : {kDados, kDrive}) pai->Page(p)->setFixedSize(705, 1600);
    pai->ShowReportPage(kDados);
    QCoreApplication::processEvents();
    QScrollArea* client = pai->ClientArea();
    ASSERT_NE(client, nullptr);
    EXPECT_LE(pai->frameGeometry().height(), 1024);
    QScrollBar* vertical = client->verticalScrollBar();
    EXPECT_TRUE(vertical->isVisible());
    // The scroll range plus the visible height covers all 1600 pixels of the page.
    EXPECT_EQ(vertical->maximum(), 1600 - client->viewport()->height()) << "the whole page can be reached";
    EXPECT_EQ(client->horizontalScrollBar()->maximum(), 0) << "the page's whole width is in view";
    EXPECT_GE(client->viewport()->width(), 705);

    // The wheel moves the view: the page leaves the wheel to the client area,
    // which scrolls.
    ReportPage* page = pai->Page(kDados);
    const QPointF at(100, 100);
    // An angle delta of -120 is one wheel step downwards.
    QWheelEvent overPage(at, page->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    // The event is not accepted by the page, which leaves it free to reach the client area.
    QApplication::sendEvent(page, &overPage);
    EXPECT_FALSE(overPage.isAccepted()) << "the page keeps the wheel from the client area";
    QWheelEvent down(at, client->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(client->viewport(), &down);
    const int scrolled = vertical->value();
    EXPECT_GT(scrolled, 0);

    // The page keys still move between the items; the view stays where it is.
    services.calls.clear();
    QTest::keyClick(page, Qt::Key_PageDown);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"GoToItem 3"}));
    // PageDown moves between the items (move 3) and does not scroll, so the view keeps the offset
    // reached with the wheel.
    EXPECT_EQ(vertical->value(), scrolled);

    // Another page is seen from its top.
    pai->ShowReportPage(kDrive);
    QCoreApplication::processEvents();
    // The new page starts at offset 0 even though the previous page was scrolled, and it still has
    // a range because it is also 1600 tall.
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_GT(vertical->maximum(), 0);
    // A page that fits needs no scrolling.
    pai->ShowReportPage(kCapa);
    QCoreApplication::processEvents();
    EXPECT_EQ(vertical->maximum(), 0);
    EXPECT_EQ(pai->centralWidget()->size(), pai->ActivePage()->size());
}

TEST(WindowFitting, BandsDraggedToAnotherRowRefitTheWindow) {
    RecordingServices services;
    auto pai = Start(services);
    ASSERT_EQ(pai->centralWidget()->size(), pai->ActivePage()->size());
    const int before = pai->height();
    // The report toolbar starts a row of its own, as a drag of the band would do.
    pai->insertToolBarBreak(pai->Toolbar(2));
    // Several rounds of events let the toolbar layout and the refit after it settle before the
    // heights are compared.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_GT(pai->height(), before);
    EXPECT_EQ(pai->centralWidget()->size(), pai->ActivePage()->size());
}

TEST(WindowFitting, AutoFitOffOrMaximisedOnlySetsTheMenuItem) {
    RecordingServices services;
    auto pai = Start(services);
    // This trigger turns auto-fit off in the settings, so the size set by hand must survive
    // AjustarJanela.
    pai->Action("MenuExibirJanela")->trigger();
    EXPECT_FALSE(services.Settings().MainWindowAutoFit);
    pai->resize(900, 700);
    QCoreApplication::processEvents();
    pai->AjustarJanela();
    EXPECT_EQ(pai->size(), QSize(900, 700));
    EXPECT_TRUE(pai->Action("MenuExibirJanela")->isEnabled());
    // The item is triggered again before the window is maximised, so the disabled item below comes
    // from the maximised state.
    pai->Action("MenuExibirJanela")->trigger();
    pai->showMaximized();
    QCoreApplication::processEvents();
    pai->AjustarJanela();
    EXPECT_FALSE(pai->Action("MenuExibirJanela")->isEnabled());
}

TEST(SendProject, SavesFirstWhenNeeded) {
    struct Case { const char* what; bool path; bool modified; std::deque<platform::MessageAnswer> answers;
                  bool saveAsGivesPath; std::vector<std::string> calls; };
    using A = platform::MessageAnswer;
    // Worked cases: a project never saved goes through Save As with no question, and is sent only
    // if Save As gave it a path. A saved project with changes gets a Yes/No/Cancel question.
    // Cancel stops. No sends without saving. Yes saves and then sends, unless the save leaves the
    // project modified.
    const Case cases[] = {
        {"never saved, Save As cancelled", false, true, {}, false, {"ShowSaveProjectAsDialog"}},
        {"never saved, Save As done", false, true, {}, true, {"ShowSaveProjectAsDialog", "SendProjectByMail"}},
        {"modified, cancel", true, true, {A::Cancel}, false, {}},
        {"modified, no", true, true, {A::No}, false, {"SendProjectByMail"}},
        {"modified, yes", true, true, {A::Yes}, false, {"SaveCurrentProject", "SendProjectByMail"}},
        {"modified, yes, the save fails", true, true, {A::Yes}, false, {"SaveCurrentProject"}},
        {"saved", true, false, {}, false, {"SendProjectByMail"}},
    };
    for (const Case& c : cases) {
        // The overrides call the recording base first, so the call is still listed, and then give
        // the project the state a real dialog or save would leave.
        struct Services : RecordingServices {
            bool giveSaveAsPath = false;
            bool saveFails = false;
            void ShowSaveProjectAsDialog() override {
                RecordingServices::ShowSaveProjectAsDialog();
                if (!giveSaveAsPath) return;
                project.path = QStringLiteral("/p/new.tqa");
                project.modified = false;
            }
            void SaveCurrentProject() override {
                RecordingServices::SaveCurrentProject();
                if (!saveFails) project.modified = false;
            }
        } services;
        services.giveSaveAsPath = c.saveAsGivesPath;
        // Only the row whose label contains "fails" leaves the project modified after saving.
        services.saveFails = std::string(c.what).find("fails") != std::string::npos;
        auto pai = Start(services);
        services.project.path = c.path ? QStringLiteral("/p/x.tqa") : QString();
        services.project.modified = c.modified;
        torqa::testing::ScriptedMessages messages;
        messages.answers = c.answers;
        pai->Action("MenuArquivoEnviar")->trigger();
        EXPECT_EQ(services.calls, c.calls) << c.what;
        // Each case scripts exactly the answers it uses, so the count of questions shown must
        // equal the count of answers.
        EXPECT_EQ(messages.shown.size(), c.answers.size()) << c.what;
        if (!messages.shown.empty()) {
            EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::YesNoCancel);
        }
    }
}

TEST(FileProperties, OnlyWithAProjectPath) {
    RecordingServices services;
    auto pai = Start(services);
    // Without a path the item starts disabled, and triggering it records no call.
    EXPECT_FALSE(pai->Action("MenuArquivoPropriedades")->isEnabled());
    pai->Action("MenuArquivoPropriedades")->trigger();
    EXPECT_TRUE(services.calls.empty());
    services.project.path = QStringLiteral("/p/x.tqa");
    // The enabled state is refreshed only by AtualizarMenuBarras, which is why it is called after
    // the path is set.
    pai->AtualizarMenuBarras();
    EXPECT_TRUE(pai->Action("MenuArquivoPropriedades")->isEnabled());
    pai->Action("MenuArquivoPropriedades")->trigger();
    EXPECT_EQ(services.calls, std::vector<std::string>{"ShowFileProperties"});
}

TEST(Customise, BothItemsOpenTheOptionsOnTheFirstTab) {
    RecordingServices services;
    auto pai = Start(services);
    pai->Action("MenuExibirPersonalizar")->trigger();
    pai->Action("MenuExibirStatusPersonalizar")->trigger();
    pai->Action("MenuExibirOpções")->trigger();
    // Both customise items pass 1, while the plain Options item passes 0.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"ShowOptions 1", "ShowOptions 1", "ShowOptions 0"}));
}

TEST(CopyDrawing, PictureOnTheClipboardWithAConfirmation) {
    RecordingServices services;
    services.translateKeys = true;
    auto pai = Start(services);
    torqa::testing::RecordingBeeper beeper;
    torqa::testing::RecordingClipboard clipboard;
    // The cover page has no drawing: a beep, no message.
    pai->CopyDrawingToClipboard();
    EXPECT_EQ(beeper.beeps, std::vector<int>{0});
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(clipboard.imagesSet, 0);

    services.project.itemCount = 1;
    services.project.currentItem = 1;
    pai->ShowReportPage(kDrive);
    QImage drawing(40, 30, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    pai->Page(kDrive)->SetDrawingImage(drawing);
    ASSERT_TRUE(pai->Action("MenuEditarCopiar")->isEnabled());
    // The counters are reset so the checks below count only what the menu command does.
    beeper.beeps.clear();
    clipboard.clears = 0;
    pai->Action("MenuEditarCopiar")->trigger();
    EXPECT_TRUE(beeper.beeps.empty());
    ASSERT_EQ(services.messages.size(), 1u);
    const auto& m = services.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("&[buttip 913]"));
    // The confirmation's topic is the Copy button's tooltip, so it follows whatever the toolbar
    // shows.
    EXPECT_EQ(m.topic, pai->ToolbarButton(1, QStringLiteral("Copiar"))->toolTip());
    EXPECT_EQ(m.text, QStringLiteral("&[msg 3222]"));
    EXPECT_EQ(m.iconKey, QStringLiteral("Informação"));
    EXPECT_EQ(m.pictureKey, QStringLiteral("Copiar"));
    EXPECT_EQ(m.beep, 64);
    // Put on the clipboard, and again after the confirmation closed.
    EXPECT_EQ(clipboard.imagesSet, 2);
    EXPECT_EQ(clipboard.clears, 2);

    // A clipboard that refuses the picture: a beep and no confirmation.
    clipboard.acceptImages = false;
    services.messages.clear();
    pai->CopyDrawingToClipboard();
    // The beeps were cleared before the menu copy, which added none, so this single beep comes
    // from the refused picture.
    EXPECT_EQ(beeper.beeps, std::vector<int>{0});
    EXPECT_TRUE(services.messages.empty());
}

TEST(Shortcuts, EveryShortcutReachesItsCommand) {
    RecordingServices services;
    auto pai = Start(services);
    services.project.itemCount = 1;
    services.project.currentItem = 1;
    pai->ShowReportPage(kDrive);
    QImage drawing(10, 10, QImage::Format_RGB32);
    drawing.fill(Qt::black);
    // Copy and the drive status need a drawing page with a current item. This setup makes Ctrl+C
    // and F4 reach their commands instead of being disabled.
    pai->Page(kDrive)->SetDrawingImage(drawing);
    torqa::testing::RecordingClipboard clipboard;
    // The window is made active so that its shortcuts take the key clicks sent to it.
    QApplication::setActiveWindow(pai.get());
    struct Row { int key; Qt::KeyboardModifiers mods; const char* call; };
    const Row rows[] = {{Qt::Key_N, Qt::ControlModifier, "StartNewProject"},
                        {Qt::Key_O, Qt::ControlModifier, "ShowOpenProjectDialog"},
                        {Qt::Key_S, Qt::ControlModifier, "SaveCurrentProject"},
                        {Qt::Key_P, Qt::ControlModifier, "PrintActiveForm"},
                        {Qt::Key_C, Qt::ControlModifier, "ShowMessage"},  // the copy confirmation
                        {Qt::Key_F4, Qt::NoModifier, "ShowDriveStatus"},
                        {Qt::Key_F1, Qt::NoModifier, "ShowMessage"}};     // the help text
    for (const Row& r : rows) {
        services.calls.clear();
        QTest::keyClick(pai.get(), static_cast<Qt::Key>(r.key), r.mods);
        EXPECT_EQ(services.calls, std::vector<std::string>{r.call}) << r.call;
    }
}

TEST(RecentFiles, MenuShowsFileCountEntriesWithLiteralAmpersands) {
    RecordingServices services;
    core::Settings& s = services.Settings();
    s.FileCount = 4;
    // Seven names are stored but FileCount is 4, so only the first four history items show.
    for (int i = 0; i < 7; ++i) s.RecentFiles[i] = QStringLiteral("/p/file%1.tqa").arg(i + 1);
    s.RecentFiles[1] = QStringLiteral("/p/Fans & Pumps.tqa");
    auto pai = Start(services);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(pai->Action(QStringLiteral("MenuArquivoHistórico%1").arg(n))->isVisible(), n <= 4) << n;
    // The "&2 " prefix gives the item its access key, and the "&" in the file name is doubled so
    // that it shows as an ampersand.
    EXPECT_EQ(pai->Action("MenuArquivoHistórico2")->text(), QStringLiteral("&2 Fans && Pumps.tqa"));
    EXPECT_TRUE(pai->Action("MenuArquivoS4")->isVisible());
    // Opening a project moves it to the top; a path differing only in case is another file.
    services.project.path = QStringLiteral("/p/FILE3.tqa");
    pai->AtualizarMenuBarras();
    // Worked order: [file1, Fans & Pumps, file3, file4, ...] becomes [FILE3, file1, Fans & Pumps,
    // file3, ...]. FILE3 is added as a new file, so file3 moves down to index 3.
    EXPECT_EQ(s.RecentFiles[0], QStringLiteral("/p/FILE3.tqa"));
    EXPECT_EQ(s.RecentFiles[3], QStringLiteral("/p/file3.tqa"));
    services.project.path = QStringLiteral("/p/file3.tqa");
    pai->AtualizarMenuBarras();
    // Opening file3 moves it from index 3 to the top and keeps FILE3 next: [file3, FILE3, file1,
    // Fans & Pumps, file4, ...].
    EXPECT_EQ(s.RecentFiles[0], QStringLiteral("/p/file3.tqa"));
    EXPECT_EQ(s.RecentFiles[1], QStringLiteral("/p/FILE3.tqa"));
    EXPECT_EQ(s.RecentFiles[4], QStringLiteral("/p/file4.tqa"));
    // A recent item opens its place.
    services.calls.clear();
    pai->Action("MenuArquivoHistórico2")->trigger();
    // The number passed is the item's position in the list.
    EXPECT_EQ(services.calls, std::vector<std::string>{"OpenRecentFile 2"});
    // An empty list shows no recent item and no separator above Exit.
    s.RecentFiles = {};
    services.project.path.clear();
    pai->AtualizarMenuBarras();
    EXPECT_FALSE(pai->Action("MenuArquivoHistórico1")->isVisible());
    EXPECT_FALSE(pai->Action("MenuArquivoS4")->isVisible());
}

TEST(MenuRules, EveryPageAndItemState) {
    // Item commands: Add on every item page; the others only with a current item.
    // Copy: only drawing pages with a current item. Properties: only with a path.
    struct State { const char* what; int items; int current; bool modified; bool path; };
    // Each state is checked on all five pages. It covers no items, the first and last item, and
    // changes that were never saved.
    const State states[] = {{"no items", 0, 0, false, false},   {"items, first", 3, 1, false, true},
                            {"items, last", 3, 3, true, true},   {"modified, unsaved", 2, 2, true, false}};
    RecordingServices services;
    auto pai = Start(services);
    for (const State& st : states) {
        for (int page = 1; page <= 5; ++page) {
            services.project.itemCount = st.items;
            services.project.currentItem = st.current;
            services.project.modified = st.modified;
            services.project.path = st.path ? QStringLiteral("/p/x.tqa") : QString();
            pai->ShowReportPage(page);
            // AtualizarMenuBarras follows ShowReportPage so that the enabled states reflect the
            // project values set in this round.
            pai->AtualizarMenuBarras();
            const std::string what = std::string(st.what) + " page " + std::to_string(page);
            const bool itemPage = page != kCapa;
            const bool item = itemPage && st.current != 0;
            EXPECT_EQ(pai->Action("MenuItemAdicionar")->isEnabled(), itemPage) << what;
            for (const char* name : {"MenuItemExcluir", "MenuItemSelecionarDados", "MenuItemSelecionarModelo",
                                     "MenuItemExibirStatus"})
                EXPECT_EQ(pai->Action(QString::fromUtf8(name))->isEnabled(), item) << what << " " << name;
            EXPECT_EQ(pai->ToolbarButton(3, QStringLiteral("Adicionar"))->isEnabled(), itemPage) << what;
            for (const char* key : {"Excluir", "Dados", "Transmissão", "Status"})
                EXPECT_EQ(pai->ToolbarButton(3, QString::fromUtf8(key))->isEnabled(), item) << what << " " << key;
            // The drawing pages are kDrive and the pages after it. Copy also needs a current item,
            // so no state with current 0 enables it.
            const bool copy = page >= kDrive && st.current != 0;
            EXPECT_EQ(pai->Action("MenuEditarCopiar")->isEnabled(), copy) << what;
            EXPECT_EQ(pai->ToolbarButton(1, QStringLiteral("Copiar"))->isEnabled(), copy) << what;
            EXPECT_EQ(pai->Action("MenuArquivoPropriedades")->isEnabled(), st.path) << what;
            for (int p = 1; p <= 5; ++p) {
                EXPECT_EQ(pai->Action(QStringLiteral("MenuExibirRelatório%1").arg(p))->isChecked(), p == page) << what;
                // Toolbar 2's buttons, by position, mirror the page items of the menu, and only
                // the shown page is checked.
                EXPECT_EQ(pai->ToolbarButtonAt(2, p)->isChecked(), p == page) << what;
            }
            // Commands that never change their state.
            EXPECT_TRUE(pai->Action("MenuArquivoNovo")->isEnabled());
            // Próximo stays enabled even with no items.
            EXPECT_TRUE(pai->ToolbarButton(4, QStringLiteral("Próximo"))->isEnabled());
        }
    }
    // The caption follows the project's title.
    services.project.title = QStringLiteral("x.tqa");
    pai->AtualizarMenuBarras();
    // The window caption is the program name followed by " - " and the project's title.
    EXPECT_EQ(pai->windowTitle(), QStringLiteral("Kelvo Torqa 3.0 - x.tqa"));
}
