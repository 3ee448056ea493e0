// The program's own shell services over the real settings store, language
// files, template database and sample project.
#include "ShellTestSupport.h"

#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"
#include "project/ProjectDocument.h"
#include "shell/Pai.h"
#include "shell/ProgramServices.h"
#include "shell/ReportPage.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

using namespace torqa;
using namespace torqa::shell;

namespace {

// The program's services without the modal tip window.
struct Program : ProgramServices {
    void ShowTipOfTheDay(QWidget*) override { ++tips; }
    int tips = 0;
};

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        ASSERT_TRUE(config.isValid());
        core::ResetSettings();
        project::Document() = project::ProjectDocument{};  // a fresh process has no project yet
        core::SetSettingsFolder(config.path());
        core::SetProgramFolder(QStringLiteral(TORQA_BIN_DIR));
    }
    void TearDown() override {
        core::SetSettingsFolder(QString());
        core::SetProgramFolder(QString());
        core::AppSettings().IdiomaArquivo.clear();
    }
    QTemporaryDir config;
};

}  // namespace

TEST_F(ProgramRun, CommandLineProjectOpensAndCloseStoresSettingsAndDeletesTheTable) {
    Program services;
    const QString sample = QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa");
    ASSERT_TRUE(QFileInfo(sample).isFile());
    auto pai = RunStartup(sample, {false, {}, {}});
    ASSERT_TRUE(pai);
    EXPECT_EQ(services.tips, 1);  // the tip of the day is on by default
    const ProjectFacts project = services.Project();
    EXPECT_EQ(project.title, QStringLiteral("Kelvo Torqa Sample.tqa"));
    EXPECT_GT(project.itemCount, 0);
    EXPECT_EQ(project.currentItem, 1);
    EXPECT_FALSE(project.modified);
    EXPECT_EQ(pai->windowTitle(), QStringLiteral("Kelvo Torqa 3.0 - Kelvo Torqa Sample.tqa"));
    EXPECT_EQ(pai->ProjectStatusCode(), QStringLiteral("122"));
    EXPECT_EQ(core::AppSettings().RecentFiles[0], sample);

    const QString table = project::WorkingDatabase().WorkingFilePath();
    ASSERT_FALSE(table.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(table));
    pai->move(30, 40);
    EXPECT_TRUE(pai->close());
    EXPECT_FALSE(QFileInfo::exists(table));
    const QString app = core::kProgramApplication;
    EXPECT_TRUE(core::GetSetting(app, "Pai", "JanelaPai", "").startsWith(QStringLiteral("0;30;40;")));
    EXPECT_EQ(core::GetSetting(app, "Pai", "BandasPosições", ""), QStringLiteral("1234"));
    EXPECT_EQ(core::GetSetting(app, "RecentFileList", "File1", ""), sample);
}

TEST_F(ProgramRun, MissingCommandLineFileStartsANewUntitledProject) {
    Program services;
    torqa::testing::ScriptedMessages messages;
    auto pai = RunStartup(config.filePath("no such file.tqa"), {false, {}, {}});
    ASSERT_TRUE(pai);
    EXPECT_TRUE(messages.shown.empty());
    const ProjectFacts project = services.Project();
    EXPECT_TRUE(project.path.isEmpty());
    EXPECT_EQ(project.itemCount, 0);
    EXPECT_FALSE(project.modified);
    EXPECT_EQ(pai->ActivePageIndex(), kCapa);
    EXPECT_EQ(pai->ProjectStatusCode(), QStringLiteral("111"));
    EXPECT_TRUE(pai->close());
}

TEST_F(ProgramRun, ItemPageComputesTheItemAndShowsTheDriveStatus) {
    Program services;
    auto pai = RunStartup(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), {false, {}, {}});
    ASSERT_TRUE(pai);
    pai->ShowReportPage(kDados);
    // Without the calculation chain plugged in, the drive code stays empty; with
    // it (the program's main plugs it) the page shows the drive's status.
    EXPECT_EQ(pai->StatusPanel()->toolTip(), services.Translate(QStringLiteral("sta"), 201, QString()));
    EXPECT_FALSE(pai->Page(kDados)->ItemText().isEmpty());
    EXPECT_TRUE(pai->close());
}

TEST_F(ProgramRun, CancelOnAModifiedProjectKeepsTheProgramRunning) {
    Program services;
    auto pai = RunStartup(QString(), {false, {}, {}});
    ASSERT_TRUE(pai);
    project::Document().ProjectModified = true;
    torqa::testing::ScriptedMessages messages;
    messages.answers = {platform::MessageAnswer::Cancel};
    EXPECT_FALSE(pai->close());
    EXPECT_TRUE(pai->isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_FALSE(pai->Unloaded());
    // No: closes without saving.
    messages.answers = {platform::MessageAnswer::No};
    EXPECT_TRUE(pai->close());
    EXPECT_TRUE(pai->Unloaded());
}
