// The File menu, the standard toolbar and the close request of the real main
// window, wired to the project file commands, with the file dialogs and the
// message box scripted.
#include "ShellTestSupport.h"

#include "core/EngineBindings.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"
#include "project/FileCommands.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/WorkingItemSource.h"
#include "engineering/CalculationChain.h"
#include "shell/Pai.h"
#include "shell/ReportPage.h"
#include "shell/ProgramServices.h"
#include "sheets/FichaEntrada.h"
#include "sheets/FichaProjeto.h"
#include "sheets/HistoryField.h"
#include "shell/Startup.h"

#include "support/WholeItem.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace torqa;
using namespace torqa::shell;
using platform::MessageAnswer;

namespace {

// The program's services with the mail hand-over recorded instead of run.
class MailRecordingServices : public ProgramServices {
public:
    void SendProjectByMail() override { sent << project::Document().ProjectPath; }
    void ShowTipOfTheDay(QWidget*) override {}
    QStringList sent;
};

class FileMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        QStandardPaths::setTestModeEnabled(true);  // never registers the file type
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(files.isValid());
        core::SetSettingsFolder(config.path());
        core::SetProgramFolder(QStringLiteral(TORQA_BIN_DIR));
        core::SetUserLocaleId(1033);
        core::ResetSettings();
        project::ResetFileDialogState();
        project::Document() = project::ProjectDocument{};
        // No window of these commands may wait for a user: one that does is closed and counted.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            // A sheet the test waits for is the test's own poll's to close.
            if (expectingSheet) return;
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++unexpectedModalWindows;
                w->close();
            }
        });
        watchdog.start(200);
    }
    void TearDown() override {
        watchdog.stop();
        EXPECT_EQ(unexpectedModalWindows, 0);
        if (pai && !pai->Unloaded()) {
            project::Document().ProjectModified = false;
            pai->close();
        }
        pai.reset();
        core::SetSettingsFolder(QString());
        core::SetProgramFolder(QString());
        core::SetUserLocaleId(0);
        QStandardPaths::setTestModeEnabled(false);
    }

    void Start(const QString& commandLine = QString()) {
        StartupOptions options;
        options.showSplash = false;
        pai = RunStartup(commandLine, options);
        ASSERT_TRUE(pai);
        CompleteStartup(*pai, commandLine);
    }

    QString MakeProjectFile(const QString& name, int items) {
        std::vector<project::ItemValues> rows;
        for (int i = 0; i < items; ++i) rows.push_back(torqa::testing::WholeItem(QStringLiteral("%1/%2").arg(name).arg(i + 1)));
        project::ProjectInfo info;
        info.Title = name;
        const QString path = QDir(files.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(project::ComposeProjectFile(info, rows));
        return path;
    }

    QAction* Recent(int n) { return pai->Action(QStringLiteral("MenuArquivoHistórico%1").arg(n)); }

    QTemporaryDir config, files;
    MailRecordingServices services;
    torqa::testing::ScriptedMessages messages;
    torqa::testing::ScriptedFileDialogs dialogs;
    std::unique_ptr<Pai> pai;
    QTimer watchdog;
    bool expectingSheet = false;
    int unexpectedModalWindows = 0;
};

}  // namespace

TEST_F(FileMenuTest, AProjectNamedOnTheCommandLineOpensAndHeadsTheRecentFiles) {
    const QString path = MakeProjectFile(QStringLiteral("pump.tqa"), 2);
    Start(path);
    EXPECT_EQ(project::Document().ProjectPath, path);
    EXPECT_EQ(project::Document().ItemCount, 2);
    EXPECT_TRUE(pai->windowTitle().endsWith(QStringLiteral(" - pump.tqa"))) << pai->windowTitle().toStdString();
    EXPECT_EQ(core::AppSettings().RecentFiles[0], path);
    EXPECT_TRUE(Recent(1)->isVisible());
    EXPECT_EQ(Recent(1)->text(), QStringLiteral("&1 pump.tqa"));
    EXPECT_TRUE(pai->isEnabled());
}

TEST_F(FileMenuTest, ARelativeCommandLinePathIsKeptAbsolute) {
    const QString path = MakeProjectFile(QStringLiteral("fan.tqa"), 1);
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(files.path());
    Start(QStringLiteral("fan.tqa"));
    QDir::setCurrent(cwd);
    EXPECT_EQ(project::Document().ProjectPath, path);
    EXPECT_EQ(core::AppSettings().RecentFiles[0], path);
}

TEST_F(FileMenuTest, FileOpenAndTheOpenButtonShowTheDialogAndOpenTheChoice) {
    const QString a = MakeProjectFile(QStringLiteral("a.tqa"), 1);
    const QString b = MakeProjectFile(QStringLiteral("b.tqa"), 3);
    Start();
    dialogs.openAnswers = {a, b};
    pai->Action(QStringLiteral("MenuArquivoAbrir"))->trigger();
    EXPECT_EQ(project::Document().ProjectPath, a);
    pai->ToolbarButton(1, QStringLiteral("Abrir"))->trigger();
    EXPECT_EQ(project::Document().ProjectPath, b);
    ASSERT_EQ(dialogs.openRequests.size(), 2u);
    EXPECT_EQ(dialogs.openRequests[0].filter, project::OpenDialogFilter());
    EXPECT_EQ(core::AppSettings().RecentFiles[0], b);
    EXPECT_EQ(core::AppSettings().RecentFiles[1], a);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(pai->isEnabled());
}

TEST_F(FileMenuTest, SaveAsThenSaveWritesTheFileAndTheCaptionFollows) {
    Start();
    project::Document().ProjectModified = true;
    const QString target = QDir(files.path()).filePath(QStringLiteral("new.tqa"));
    dialogs.saveAnswers = {target};
    pai->Action(QStringLiteral("MenuArquivoSalvarComo"))->trigger();
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(project::Document().ProjectModified);
    EXPECT_TRUE(pai->windowTitle().endsWith(QStringLiteral(" - new.tqa")));
    // Save on a file that may be written goes to it without a dialog.
    project::Document().ProjectInfo.Title = QStringLiteral("changed");
    project::Document().ProjectModified = true;
    pai->ToolbarButton(1, QStringLiteral("Salvar"))->trigger();
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("3=changed"));
}

TEST_F(FileMenuTest, RecentEntriesMoveToTheTopAndAMissingOneDisappears) {
    const QString a = MakeProjectFile(QStringLiteral("a.tqa"), 1);
    const QString b = MakeProjectFile(QStringLiteral("b.tqa"), 1);
    const QString c = MakeProjectFile(QStringLiteral("c.tqa"), 2);
    const QString gone = QDir(files.path()).filePath(QStringLiteral("gone.tqa"));
    Start();
    core::AppSettings().RecentFiles = {a, b, c, gone};
    pai->AtualizarMenuBarras();
    EXPECT_TRUE(Recent(4)->isVisible());

    Recent(3)->trigger();
    EXPECT_EQ(project::Document().ProjectPath, c);
    EXPECT_EQ(core::AppSettings().RecentFiles, (std::array<QString, 9>{c, a, b, gone}));
    EXPECT_EQ(Recent(1)->text(), QStringLiteral("&1 c.tqa"));
    EXPECT_EQ(Recent(3)->text(), QStringLiteral("&3 b.tqa"));

    Recent(4)->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, core::Translate(QStringLiteral("msg"), 1021) + QLatin1Char('\r') + gone);
    EXPECT_EQ(core::AppSettings().RecentFiles, (std::array<QString, 9>{c, a, b}));
    EXPECT_FALSE(Recent(4)->isVisible());
    EXPECT_EQ(project::Document().ProjectPath, c) << "the open project stays";
}

TEST_F(FileMenuTest, ClosingAModifiedProject) {
    Start();
    project::Document().ProjectModified = true;

    // Cancel, and Yes with a cancelled Save As, keep the program running.
    messages.answers = {MessageAnswer::Cancel, MessageAnswer::Yes};
    EXPECT_FALSE(pai->close());
    EXPECT_FALSE(pai->close());
    EXPECT_TRUE(pai->isVisible());
    EXPECT_FALSE(pai->Unloaded());
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(project::Document().ProjectModified);

    // Yes with a save that fails: the error is shown and the program stays with the changes.
    messages.shown.clear();
    messages.answers = {MessageAnswer::Yes};
    dialogs.saveAnswers = {QDir(files.path()).filePath(QStringLiteral("missing folder/x.tqa"))};
    EXPECT_FALSE(pai->close());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[1].text.startsWith(core::Translate(QStringLiteral("msg"), 1033)));
    EXPECT_TRUE(project::Document().ProjectModified);
    EXPECT_TRUE(pai->isEnabled()) << "the window is enabled again after the failed save";

    // Yes with a good file closes after saving.
    const QString target = QDir(files.path()).filePath(QStringLiteral("kept.tqa"));
    messages.answers = {MessageAnswer::Yes};
    dialogs.saveAnswers = {target};
    EXPECT_TRUE(pai->close());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(pai->Unloaded());
}

TEST_F(FileMenuTest, FileNewAndTheNewButtonStartAnEmptyProject) {
    const QString a = MakeProjectFile(QStringLiteral("a.tqa"), 2);
    Start(a);
    project::Document().ProjectModified = true;
    messages.answers = {MessageAnswer::No};
    // The new project opens the project information sheet in its new-project mode; it is cancelled here.
    QString sheetTitle;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* sheet = qobject_cast<sheets::FichaProjeto*>(QApplication::activeModalWidget())) {
            poll.stop();
            sheetTitle = sheet->windowTitle();
            sheet->reject();
        }
    });
    expectingSheet = true;
    poll.start(5);
    pai->ToolbarButton(1, QStringLiteral("Novo"))->trigger();
    expectingSheet = false;
    EXPECT_EQ(sheetTitle, QStringLiteral("New Project"));
    EXPECT_FALSE(project::Document().CreatingProject);
    EXPECT_TRUE(project::Document().ProjectPath.isEmpty());
    EXPECT_EQ(project::Document().ItemCount, 0);
    EXPECT_FALSE(project::Document().ProjectModified);
    EXPECT_TRUE(pai->isEnabled());
}

// Edit > Project Information and its toolbar button open the project sheet; its OK
// stores the header, marks the project modified and refreshes the page.
TEST_F(FileMenuTest, EditProjectInformationOpensTheProjectSheet) {
    Start();
    for (QAction* entry : {pai->Action(QStringLiteral("MenuEditarProjeto")),
                           pai->ToolbarButton(1, QStringLiteral("Informações"))}) {
        ASSERT_NE(entry, nullptr);
        project::Document().ProjectModified = false;
        QString sheetTitle;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* sheet = qobject_cast<sheets::FichaProjeto*>(QApplication::activeModalWidget())) {
                poll.stop();
                sheetTitle = sheet->windowTitle();
                sheet->Combo(3)->SetText(QStringLiteral("Kiln fan"));
                sheet->OkButton()->click();
            }
        });
        expectingSheet = true;
        poll.start(5);
        entry->trigger();
        expectingSheet = false;
        EXPECT_EQ(sheetTitle, QStringLiteral("Project Information"));
        EXPECT_EQ(project::Document().ProjectInfo.Title, QStringLiteral("Kiln fan"));
        EXPECT_TRUE(project::Document().ProjectModified);
    }
}

// A damaged project file opened in the program: one warning names the file and
// what its first item lacks, and the page shows that item's error without a
// second box. A later look at the item shows the error box, which names the
// field as the drive data sheet does.
TEST_F(FileMenuTest, AnIncompleteFileSaysOnceAtOpenWhatItLacks) {
    torqa::SetDriveItemSource(&project::WorkingItemSource());
    core::InstallEngineBindings();
    SetCalculateDriveHook(static_cast<void (*)(int)>(&torqa::CalculateDrive));
    project::ItemValues lacking = torqa::testing::WholeItem(QStringLiteral("lacking"));
    lacking[project::field::MotorCarga] = QVariant();
    const QString path = QDir(files.path()).filePath(QStringLiteral("damaged.tqa"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(project::ComposeProjectFile(project::ProjectInfo{}, {lacking, torqa::testing::WholeItem(QStringLiteral("whole"))}));
    }
    Start();
    pai->ShowReportPage(shell::kDados);
    messages.shown.clear();
    dialogs.openAnswers = {path};
    pai->Action(QStringLiteral("MenuArquivoAbrir"))->trigger();
    EXPECT_EQ(project::Document().ProjectPath, path);
    ASSERT_EQ(messages.shown.size(), 1u) << "one message at open";
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(messages.shown[0].text.contains(path));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("\rItem 1: Driver - Load Character\r"))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(pai->CalculationFailureText().contains(QStringLiteral("94: The field \"Driver - Load Character\" holds no value.")))
        << pai->CalculationFailureText().toStdString();

    // Item 2 is whole; back on item 1, its error shows in the standard box.
    pai->ToolbarButton(4, QStringLiteral("Próximo"))->trigger();
    EXPECT_EQ(project::Document().CurrentItemNumber, 2);
    EXPECT_TRUE(pai->CalculationFailureText().isEmpty());
    pai->ToolbarButton(4, QStringLiteral("Anterior"))->trigger();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Error number: 94\rThe field \"Driver - Load Character\" holds no value."));
    SetCalculateDriveHook(nullptr);
    torqa::SetTextSource(nullptr);
    torqa::SetSeriesReporter(nullptr);
    torqa::SetDriveItemSource(nullptr);
}

// Item > Add opens the drive data sheet for a new item; its OK stores the item,
// which the technical data page then computes and shows. Item > Select Data
// opens it on the current item.
TEST_F(FileMenuTest, ItemAddOpensTheDriveSheetAndTheNewItemIsComputed) {
    torqa::SetDriveItemSource(&project::WorkingItemSource());
    SetCalculateDriveHook(static_cast<void (*)(int)>(&torqa::CalculateDrive));
    Start();
    pai->ShowReportPage(shell::kDados);
    QString caption;
    int tabAfterKeys = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* sheet = qobject_cast<sheets::FichaEntrada*>(QApplication::activeModalWidget())) {
            poll.stop();
            caption = sheet->windowTitle();
            // Typed as a user types them: the tag, then the motor and machine tab.
            using T = sheets::DriveSheetControls::Text;
            QTest::keyClicks(sheet->HistoryBox(1), QStringLiteral("Fan F-1"));
            QTest::keyClick(sheet->HistoryBox(1), Qt::Key_Tab, Qt::ControlModifier);
            QTest::keyClicks(sheet->TextBox(T::Power), QStringLiteral("7.5"));
            QTest::keyClicks(sheet->TextBox(T::MotorSpeed), QStringLiteral("1750"));
            QTest::keyClicks(sheet->TextBox(T::MotorShaft), QStringLiteral("38"));
            QTest::keyClicks(sheet->TextBox(T::EquipShaft), QStringLiteral("50"));
            tabAfterKeys = sheet->SelectedTab();
            QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
        }
    });
    expectingSheet = true;
    poll.start(5);
    pai->Action(QStringLiteral("MenuItemAdicionar"))->trigger();
    expectingSheet = false;
    EXPECT_EQ(caption, QStringLiteral("Drive Data - New Item"));
    EXPECT_EQ(tabAfterKeys, 2);
    EXPECT_EQ(project::Document().ItemCount, 1);
    EXPECT_EQ(project::Document().CurrentItemNumber, 1);
    EXPECT_TRUE(project::Document().ProjectModified);
    EXPECT_FALSE(project::Document().AddingItem);
    EXPECT_TRUE(torqa::LastCalculationCompleted(torqa::CurrentDriveRecord())) << "the page computed the new item";
    EXPECT_FALSE(torqa::CurrentDriveRecord().DriveStatusCode.empty());

    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* sheet = qobject_cast<sheets::FichaEntrada*>(QApplication::activeModalWidget())) {
            poll.stop();
            caption = sheet->windowTitle();
            sheet->CancelButton()->click();
        }
    });
    expectingSheet = true;
    poll.start(5);
    pai->Action(QStringLiteral("MenuItemSelecionarDados"))->trigger();
    expectingSheet = false;
    EXPECT_EQ(caption, QStringLiteral("Drive Data - Item 1 of 1"));
    EXPECT_EQ(project::Document().ItemCount, 1);
    SetCalculateDriveHook(nullptr);
    torqa::SetDriveItemSource(nullptr);
}

// File > Send with the program's own project commands: a project never saved goes
// through Save As (cancelled or failed: nothing is sent); a modified one asks
// "msg" 1052 with the project's title (No sends the file as last saved, Cancel
// sends nothing).
TEST_F(FileMenuTest, SendOfANewOrModifiedProjectSavesOrAsksFirst) {
    Start();
    ASSERT_TRUE(project::Document().ProjectPath.isEmpty());
    QAction* send = pai->Action(QStringLiteral("MenuArquivoEnviar"));
    const QString target = QDir(files.path()).filePath(QStringLiteral("send.tqa"));
    const QString nowhere = QDir(files.path()).filePath(QStringLiteral("nowhere/send.tqa"));

    // Never saved: Save As cancelled, then Save As into a folder that does not exist.
    project::Document().ProjectModified = true;
    dialogs.saveAnswers = {std::nullopt};
    send->trigger();
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(services.sent.isEmpty());
    EXPECT_TRUE(messages.shown.empty()) << "a project without a file is not asked about";
    dialogs.saveAnswers = {nowhere};
    send->trigger();
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    EXPECT_TRUE(services.sent.isEmpty());
    EXPECT_TRUE(project::Document().ProjectPath.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(nowhere));

    // Never saved, Save As chosen: the new file is sent.
    dialogs.saveAnswers = {target};
    send->trigger();
    EXPECT_EQ(services.sent, QStringList{target});
    EXPECT_TRUE(QFileInfo(target).isFile());

    // Modified: Cancel sends nothing; No sends the file as last saved and keeps the changes.
    project::Document().ProjectModified = true;
    messages.shown.clear();
    messages.answers = {MessageAnswer::Cancel};
    send->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              core::Translate(QStringLiteral("msg"), 1052) + QLatin1Char('\r') + project::Document().ProjectTitle);
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(services.sent, QStringList{target});
    messages.answers = {MessageAnswer::No};
    send->trigger();
    EXPECT_EQ(services.sent, (QStringList{target, target}));
    EXPECT_TRUE(project::Document().ProjectModified);
    EXPECT_EQ(dialogs.saveRequests.size(), 3u);
}

TEST_F(FileMenuTest, SendSavesFirstAndSendsNothingWhenThatSaveDidNotHappen) {
    const QString a = MakeProjectFile(QStringLiteral("a.tqa"), 1);
    Start(a);
    QAction* send = pai->Action(QStringLiteral("MenuArquivoEnviar"));

    // Modified, Yes, but the file became read-only and its Save As is cancelled.
    QFile::setPermissions(a, QFile::ReadOwner);
    project::Document().ProjectModified = true;
    messages.answers = {MessageAnswer::Yes};
    send->trigger();
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(services.sent.isEmpty()) << "the file on disk lacks the changes";
    EXPECT_TRUE(project::Document().ProjectModified);

    // Yes with a Save As to another file sends that file.
    const QString b = QDir(files.path()).filePath(QStringLiteral("b.tqa"));
    messages.answers = {MessageAnswer::Yes};
    dialogs.saveAnswers = {b};
    send->trigger();
    EXPECT_EQ(services.sent, QStringList{b});

    // Unmodified: sent as it is, without a question.
    messages.shown.clear();
    send->trigger();
    EXPECT_EQ(services.sent, (QStringList{b, b}));
    EXPECT_TRUE(messages.shown.empty());
    QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner);
}
