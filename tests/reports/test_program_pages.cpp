// The report pages in the running program: the main window makes them through
// the installed factory, and they talk to it, the project and the calculation
// chain through the program's host. The sample project beside the program
// is opened and its items shown on the technical data page.
#include "ReportsTestSupport.h"

#include "core/EngineBindings.h"
#include "core/Language.h"
#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"
#include "project/ProjectDocument.h"
#include "project/WorkingItemSource.h"
#include "reports/CoverPage.h"
#include "reports/ItemPage.h"
#include "reports/ReportPages.h"
#include "reports/ReportPainter.h"
#include "shell/Pai.h"
#include "shell/ProgramServices.h"
#include "shell/Startup.h"

#include <QTemporaryDir>
#include <QTest>

using namespace torqa;

namespace {

struct Program : shell::ProgramServices {
    void ShowTipOfTheDay(QWidget*) override {}
};

class ProgramPages : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        ASSERT_TRUE(config.isValid());
        core::ResetSettings();
        project::Document() = project::ProjectDocument{};
        core::SetSettingsFolder(config.path());
        core::SetProgramFolder(QStringLiteral(TORQA_BIN_DIR));
        SetDriveItemSource(&project::WorkingItemSource());
        core::InstallEngineBindings();
        shell::SetCalculateDriveHook(static_cast<void (*)(int)>(&torqa::CalculateDrive));
        reports::InstallReportPages();
    }
    void TearDown() override {
        shell::SetReportPageFactory({});
        shell::SetCalculateDriveHook(nullptr);
        core::SetSettingsFolder(QString());
        core::SetProgramFolder(QString());
        core::AppSettings().IdiomaArquivo.clear();
    }
    QTemporaryDir config;
};

QString Caption(shell::ReportPage* page, const char* labels, int element) {
    const reports::ReportPageModel* m = reports::PageModelOf(page);
    const reports::ReportControl* c = m ? m->Find(QString::fromUtf8(labels), element) : nullptr;
    return c ? c->caption : QStringLiteral("<none>");
}

TEST_F(ProgramPages, TheSampleProjectShowsOnTheDataPageAndTheKeysPageThroughItsItems) {
    Program services;
    auto pai = shell::RunStartup(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), {false, {}, {}});
    ASSERT_TRUE(pai);
    ASSERT_GE(project::Document().ItemCount, 2);
    EXPECT_TRUE(qobject_cast<reports::CoverPage*>(pai->Page(shell::kCapa)));
    for (int p = shell::kDados; p <= shell::kMontagem; ++p) EXPECT_TRUE(qobject_cast<reports::ItemPage*>(pai->Page(p)));

    pai->ShowReportPage(shell::kDados);
    shell::ReportPage* page = pai->Page(shell::kDados);
    const int count = project::Document().ItemCount;
    EXPECT_TRUE(Caption(page, "LabelH", 7).endsWith(QStringLiteral("1 of %1").arg(count)));
    EXPECT_TRUE(Caption(page, "LabelM", 4).endsWith(QStringLiteral(" kW")));
    EXPECT_TRUE(Caption(page, "LabelC", 3).contains(QRegularExpression(QStringLiteral(":  \\d+$"))));
    EXPECT_EQ(page->ItemText(), Caption(page, "LabelH", 8));
    // The first item's driven machine comes from the catalogue: application 1, type 57.
    const QString application = core::Translate(QStringLiteral("ind"), 1);
    const QString machine = core::Translate(QStringLiteral("eqp1"), 57);
    EXPECT_GT(application.size(), 1);
    EXPECT_GT(machine.size(), 1);
    EXPECT_TRUE(Caption(page, "LabelE", 1).endsWith(QStringLiteral(":  ") + application))
        << Caption(page, "LabelE", 1).toStdString();
    EXPECT_TRUE(Caption(page, "LabelE", 2).endsWith(QStringLiteral(":  ") + machine))
        << Caption(page, "LabelE", 2).toStdString();
    // The defaults of the report fonts were written into the settings by the first styling.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(core::AppSettings().RelatFonteNome[i].isEmpty()) << i;

    page->setFocus();
    QTest::keyClick(page, Qt::Key_PageDown);
    EXPECT_EQ(project::Document().CurrentItemNumber, 2);
    EXPECT_TRUE(Caption(page, "LabelH", 7).endsWith(QStringLiteral("2 of %1").arg(count)));
    QTest::keyClick(page, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(project::Document().CurrentItemNumber, 2);
    QTest::keyClick(page, Qt::Key_Home);
    EXPECT_EQ(project::Document().CurrentItemNumber, 1);

    // The page as printing and the preview take it: one image of the whole page.
    const QImage image = reports::RenderReportPage(*reports::PageModelOf(page), 96);
    EXPECT_EQ(image.size(), page->size());
    pai->Unload();
}

}  // namespace

namespace {

// Edit > Copy drawing puts the active drawing page's picture on the clipboard:
// the drive drawing, the tensioning drawing and the pulley section picture.
TEST_F(ProgramPages, TheCopyCommandCopiesThePictureOfTheActiveDrawingPage) {
    // The confirmation after a copy is recorded instead of shown.
    struct QuietProgram : Program {
        QStringList messages;
        void ShowMessage(const QString&, const QString&, const QString& text, const QString&, const QString&,
                         int) override {
            messages << text;
        }
    } services;
    torqa::testing::RecordingClipboard clipboard;
    torqa::testing::RecordingBeeper beeper;
    auto pai = shell::RunStartup(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), {false, {}, {}});
    ASSERT_TRUE(pai);
    for (int p : {shell::kDrive, shell::kPolias, shell::kMontagem}) {
        pai->ShowReportPage(p);
        shell::ReportPage* page = pai->Page(p);
        const reports::ReportControl* image = reports::PageModelOf(page)->Find(QStringLiteral("ImageCad"));
        ASSERT_TRUE(image);
        ASSERT_FALSE(image->picture.isNull()) << p;
        EXPECT_EQ(page->DrawingImage(), image->picture) << p;
        const int before = clipboard.imagesSet;
        pai->CopyDrawingToClipboard();
        EXPECT_GT(clipboard.imagesSet, before) << p;
        EXPECT_TRUE(pai->isEnabled());
    }
    EXPECT_EQ(services.messages.size(), 3);
}

}  // namespace
