// The marks of the shown report page (View > Report check marks, pressed report
// button) and the View > Fit window item across every way of choosing a page or
// changing the window state.
#include "ShellTestSupport.h"

#include "shell/Pai.h"
#include "shell/ReportPage.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <string>

using namespace torqa;
using namespace torqa::shell;
using torqa::testing::RecordingServices;

namespace {

std::unique_ptr<Pai> Start(RecordingServices& services) {
    StartupOptions options;
    options.showSplash = false;
    auto pai = RunStartup(QString(), options);
    services.calls.clear();
    return pai;
}

// Exactly the shown page carries the check mark and the pressed button.
void ExpectMarksOn(Pai& pai, int shown, const std::string& what) {
    ASSERT_EQ(pai.ActivePageIndex(), shown) << what;
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(pai.Action(QStringLiteral("MenuExibirRelatório%1").arg(p))->isChecked(), p == shown)
            << what << ", menu item " << p;
        EXPECT_EQ(pai.ToolbarButtonAt(2, p)->isChecked(), p == shown) << what << ", button " << p;
    }
}

}  // namespace

TEST(PageMarks, ChoosingTheShownPageKeepsItsMarks) {
    RecordingServices services;
    auto pai = Start(services);
    for (int page = 1; page <= 5; ++page) {
        pai->ShowReportPage(page);
        const int calculations = pai->Page(page)->CalculationCount();
        // From the menu: the item of the page already shown keeps its check mark.
        pai->Action(QStringLiteral("MenuExibirRelatório%1").arg(page))->trigger();
        ExpectMarksOn(*pai, page, "menu, page " + std::to_string(page));
        // From the toolbar: its button stays pressed.
        QTest::mouseClick(qobject_cast<QToolButton*>(pai->Toolbar(2)->widgetForAction(pai->ToolbarButtonAt(2, page))),
                          Qt::LeftButton);
        ExpectMarksOn(*pai, page, "toolbar, page " + std::to_string(page));
        // Still nothing is refreshed or recomputed.
        EXPECT_EQ(pai->Page(page)->CalculationCount(), calculations);
    }
}

TEST(PageMarks, AWindowThatStaysInFrontLeavesTheMarksOnTheShownPage) {
    RecordingServices services;
    auto pai = Start(services);
    pai->ShowReportPage(kDados);
    // A dialog that refuses to close stays in front: the command stops.
    struct Stubborn : QDialog {
        using QDialog::QDialog;
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
    } dialog(pai.get());
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    pai->Action(QStringLiteral("MenuExibirRelatório4"))->trigger();
    ExpectMarksOn(*pai, kDados, "menu with a window in front");
    pai->ToolbarButtonAt(2, 5)->trigger();
    ExpectMarksOn(*pai, kDados, "toolbar with a window in front");
    dialog.hide();
}

TEST(PageMarks, FitItemFollowsTheWindowStateWithAutoFitOff) {
    RecordingServices services;
    services.Settings().MainWindowAutoFit = false;
    auto pai = Start(services);
    ASSERT_TRUE(pai->Action("MenuExibirJanela")->isEnabled());
    pai->showMaximized();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(pai->Action("MenuExibirJanela")->isEnabled());
    pai->showNormal();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(pai->Action("MenuExibirJanela")->isEnabled());
}
