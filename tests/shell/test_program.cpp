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
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>

using namespace torqa;
using namespace torqa::shell;

namespace {

// The program's services without the modal tip window and project sheet.
struct Program : ProgramServices {
    void ShowTipOfTheDay(QWidget*) override { ++tips; }
    void ShowProjectSheet(QWidget*) override { ++projectSheets; }
    int tips = 0;
    int projectSheets = 0;
};

// Notes what the main window shows (caption, status panel) at the moment a
// message box opens over it.
class WindowAtEachMessage final : public platform::MessageService {
public:
    explicit WindowAtEachMessage(const Pai& pai) : pai_(pai) { platform::SetMessageService(this); }
    ~WindowAtEachMessage() override { platform::SetMessageService(nullptr); }
    platform::MessageAnswer Show(const platform::SystemMessage& m) override {
        shown.push_back({m.text, pai_.windowTitle(), pai_.StatusText()->text()});
        return m.defaultAnswer;
    }
    struct Seen {
        QString text, caption, status;
    };
    std::vector<Seen> shown;

private:
    const Pai& pai_;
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

// File > New, File > Open and a recent file show the new project from the top
// of the page, as showing another page does; moving between items keeps the view.
TEST_F(ProgramRun, ANewOrOpenedProjectIsSeenFromTheTopOfThePage) {
    Program services;
    torqa::testing::ScriptedMessages messages;
    torqa::testing::ScriptedFileDialogs dialogs;
    const QString sample = QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa");
    const QString other = config.filePath(QStringLiteral("Other.tqa"));
    ASSERT_TRUE(QFile::copy(sample, other));
    auto pai = RunStartup(sample, {false, {}, {}});
    ASSERT_TRUE(pai);
    // A page taller than the screen: the client area scrolls it.
    pai->Page(kDados)->setFixedSize(705, 1600);
    pai->ShowReportPage(kDados);
    QCoreApplication::processEvents();
    QScrollBar* vertical = pai->ClientArea()->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);

    struct Case {
        const char* what;
        const char* command;
        std::function<void()> prepare;
        int top;  // where the view is afterwards: 0, or -1 for where it was
    } const cases[] = {
        {"File > Open", "MenuArquivoAbrir", [&] { dialogs.openAnswers = {other}; }, 0},
        {"a recent file", "MenuArquivoHistórico2", {}, 0},  // the sample, second after Other.tqa
        {"the next item", "MenuExibirPágina3", {}, -1},
        {"File > New", "MenuArquivoNovo", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vertical->setValue(vertical->maximum() / 2);
        const int scrolled = vertical->value();
        ASSERT_GT(scrolled, 0);
        if (c.prepare) c.prepare();
        pai->Action(QString::fromUtf8(c.command))->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(pai->ActivePageIndex(), kDados);
        EXPECT_EQ(vertical->value(), c.top < 0 ? scrolled : c.top);
    }
    EXPECT_EQ(services.Project().path, QString()) << "File > New ran";
    EXPECT_EQ(services.projectSheets, 1);
    EXPECT_TRUE(pai->close());
}

// While the warning about a damaged file shows, the window already names the
// file and its status panel says nothing of the project before (the hint of
// a new project); once the warning is closed the page shows the project.
TEST_F(ProgramRun, TheWarningAboutADamagedFileShowsOverTheFilesName) {
    Program services;
    torqa::testing::ScriptedFileDialogs dialogs;
    const QString damaged = config.filePath(QStringLiteral("Damaged.tqa"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Geral]\r\nSoftware=Kelvo Torqa\r\nArquivoBuild=38780\r\n[Projeto]\r\nN=2\r\n[N1]\r\n1=Only a tag\r\n");
    }
    for (int page : {kCapa, kDados}) {
        SCOPED_TRACE(page);
        auto pai = RunStartup(QString(), {false, {}, {}});
        ASSERT_TRUE(pai);
        pai->ShowReportPage(page);
        ASSERT_EQ(pai->windowTitle(), QStringLiteral("Kelvo Torqa 3.0 - Untitled"));
        ASSERT_FALSE(pai->StatusText()->text().isEmpty()) << "the hint of a new project";
        WindowAtEachMessage messages(*pai);
        dialogs.openAnswers = {damaged};
        pai->Action(QStringLiteral("MenuArquivoAbrir"))->trigger();
        ASSERT_FALSE(messages.shown.empty());
        const auto& warning = messages.shown[0];
        EXPECT_TRUE(warning.text.contains(damaged)) << warning.text.toStdString();
        EXPECT_EQ(warning.caption, QStringLiteral("Kelvo Torqa 3.0 - Damaged.tqa"));
        EXPECT_EQ(warning.status, QString());
        // Afterwards the page shows the project: on the cover page, its status.
        EXPECT_EQ(pai->windowTitle(), QStringLiteral("Kelvo Torqa 3.0 - Damaged.tqa"));
        if (page == kCapa) {
            EXPECT_EQ(pai->ProjectStatusCode(), QStringLiteral("122"));
            EXPECT_FALSE(pai->StatusText()->text().isEmpty());
        }
        EXPECT_TRUE(pai->close());
        project::Document() = project::ProjectDocument{};
    }
}
