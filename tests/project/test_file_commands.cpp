// The File menu's commands with the file dialogs and the message box scripted.

#include "ProjectTestSupport.h"

#include "core/SystemFacts.h"
#include "project/FileCommands.h"
#include "project/ProjectFile.h"
#include "support/WholeItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>

using namespace torqa;
using namespace torqa::project;
using namespace torqa::project::testing;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// The main window as the commands see it; its refresh keeps the recent-file list
// the way the real one does (the open project's file first, no duplicates).
class MenuShell final : public platform::AppShell {
public:
    // Registers itself as the program's shell for its lifetime. As a fixture member it is in place
    // before each test body and removed after it.
    MenuShell() { platform::SetShell(this); }
    ~MenuShell() override { platform::SetShell(nullptr); }
    // Showing the window also refreshes the menus, so the recent list follows the open project, as
    // with the real window.
    void Exibir() override {
        calls.push_back("Exibir");
        AtualizarMenuBarras();
    }
    // Moves the project's path to entry 1 of the nine-entry list. With {a, b, c, d} and path c: c
    // is found at n = 3, entries 2 and 3 take a and b, and entry 1 takes c, giving {c, a, b, d}.
    void AtualizarMenuBarras() override {
        calls.push_back("AtualizarMenuBarras");
        auto& files = core::AppSettings().RecentFiles;
        const QString path = Document().ProjectPath;
        // With no path, or a path already first, the list is left alone, so repeated refreshes
        // never reorder it.
        if (path.isEmpty() || files[0] == path) return;
        // A path not in the list keeps p = 9, so everything moves down one place and entry 9 is
        // dropped.
        int p = 9;
        for (int n = 2; n <= 9; ++n)
            if (files[n - 1] == path) {
                p = n;
                break;
            }
        for (int n = p; n > 1; --n) files[n - 1] = files[n - 2];
        files[0] = path;
    }
    // As the real window does, the new project's file heads the recent files at once.
    void ProjectReplaced() override {
        calls.push_back("ProjectReplaced");
        AtualizarMenuBarras();
    }
    void TraduzirPai() override {}
    // Records each call for BusyBalanced and keeps the latest state, so a test can see whether the
    // window was left busy.
    void SetBusy(bool busy) override {
        calls.push_back(busy ? "Busy" : "Idle");
        busyNow = busy;
    }
    bool ActivePageIsCover() const override { return false; }
    void ShowDriveSheet() override {}
    void ShowCadSelector() override {}
    void ShowDriveStatus() override {}
    // Notes CreatingProject at the moment the sheet opens, so a test can tell whether the sheet
    // was shown in its new-project mode.
    void ShowProjectSheet() override {
        calls.push_back("ShowProjectSheet");
        creatingWhenSheetShown = Document().CreatingProject;
    }
    std::vector<std::string> calls;
    bool busyNow = false;
    bool creatingWhenSheetShown = false;
};

class FileCommandsTest : public DocumentTest {
protected:
    // The program folder is the temporary folder, so Open dialogs start there. The recent list is
    // emptied and the dialog state reset so that no start folder carries over from another test.
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        core::SetProgramFolder(dir.path());
        core::AppSettings().RecentFiles = {};
        core::AppSettings().FileCount = 9;
        ResetFileDialogState();
    }
    // Read-only files are made writable again so that the temporary folder can delete them.
    void TearDown() override {
        core::SetProgramFolder(QString());
        core::AppSettings().RecentFiles = {};
        ResetFileDialogState();
        // Let later tests find writable files to clean up.
        for (const QFileInfo& f : QDir(dir.path()).entryInfoList(QDir::Files))
            QFile::setPermissions(f.filePath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    QString PathOf(const QString& name) const { return dir.filePath(name); }

    // Writes a project file with `items` tagged items, without touching the document.
    QString MakeProjectFile(const QString& name, int items) {
        // Items are tagged "<name> #1", "<name> #2", and so on, and the title is the file name.
        // Only the file is written; the document and working table are not touched. EXPECT is used
        // rather than ASSERT because the function returns a value.
        std::vector<ItemValues> rows;
        for (int i = 0; i < items; ++i) rows.push_back(torqa::testing::WholeItem(QStringLiteral("%1 #%2").arg(name).arg(i + 1)));
        ProjectInfo info;
        info.Title = name;
        const QString path = PathOf(name);
        EXPECT_TRUE(WriteBytes(path, ComposeProjectFile(info, rows)));
        return path;
    }

    // A modified, never saved project with two items.
    void MakeModifiedUntitledProject() {
        // Two items, an unsaved title and the modified flag are set. Together these make every
        // command ask the save question first.
        MakeItems(2);
        Document().ProjectTitle = QStringLiteral("Untitled");
        Document().ProjectModified = true;
    }

    // The questions "msg" 1051 shown so far.
    int SaveQuestions() const {
        // The save question's text is Msg(1051), a CR and the project's title, so matching the
        // start counts only those questions.
        return static_cast<int>(std::count_if(messages.shown.begin(), messages.shown.end(), [](const platform::SystemMessage& m) {
            return m.text.startsWith(Msg(1051));
        }));
    }

    // Busy and Idle must alternate: the depth never goes below 0 or above 1, and it ends at 0 with
    // the window not busy. For example Busy, Idle, Busy, Idle passes, while Busy, Busy or a lone
    // Busy fails.
    bool BusyBalanced() const {
        int depth = 0;
        for (const auto& c : shell.calls) {
            if (c == "Busy") ++depth;
            if (c == "Idle") --depth;
            if (depth < 0 || depth > 1) return false;
        }
        return depth == 0 && !shell.busyNow;
    }

    QTemporaryDir dir;
    MenuShell shell;
    torqa::testing::ScriptedFileDialogs dialogs;
};

bool Has(const std::vector<std::string>& calls, const char* what) {
    return std::find(calls.begin(), calls.end(), what) != calls.end();
}

}  // namespace

// ---- the save question ---------------------------------------------------------------

TEST_F(FileCommandsTest, UnmodifiedProjectOpensAnotherFileWithoutAQuestion) {
    // The current project is unmodified, so no question appears. The document is replaced by the
    // file's three items, and the cursor is on the first of them.
    const QString other = MakeProjectFile(QStringLiteral("other.tqa"), 3);
    MakeItems(1);
    dialogs.openAnswers.push_back(other);

    EXPECT_TRUE(ShowOpenProjectDialog());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Document().ProjectPath, other);
    EXPECT_EQ(Document().ItemCount, 3);
    EXPECT_EQ(TagUnderCursor(), "other.tqa #1");
    EXPECT_TRUE(BusyBalanced());
}

TEST_F(FileCommandsTest, TheQuestionNamesTheProjectAndOffersYesNoCancel) {
    MakeModifiedUntitledProject();
    messages.answers = {MessageAnswer::Cancel};
    // True means the program keeps running, which is what Cancel gives for a close request.
    EXPECT_TRUE(AskSaveChanges());
    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& m = messages.shown[0];
    EXPECT_EQ(m.text, Msg(1051) + QLatin1Char('\r') + QStringLiteral("Untitled"));
    EXPECT_EQ(m.title, core::ProgramTitle());
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_EQ(m.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(m.defaultAnswer, MessageAnswer::Yes);
}

// A never-saved project answers Yes with Save As. No save answer is queued, so Save As is
// cancelled, the whole Open stops, and the queued open answer is never used.
TEST_F(FileCommandsTest, OpenWithYesOnANeverSavedProjectRunsSaveAsAndItsCancelCancelsTheOpen) {
    const QString other = MakeProjectFile(QStringLiteral("other.tqa"), 1);
    MakeModifiedUntitledProject();
    messages.answers = {MessageAnswer::Yes};
    dialogs.openAnswers.push_back(other);  // never asked for

    EXPECT_FALSE(ShowOpenProjectDialog());
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(dialogs.openRequests.empty()) << "the Open dialog does not appear";
    EXPECT_EQ(messages.shown.size(), 1u) << "a cancelled Save As shows nothing";
    EXPECT_TRUE(Document().ProjectModified);
    EXPECT_TRUE(Document().ProjectPath.isEmpty());
    EXPECT_EQ(Document().ItemCount, 2);
}

TEST_F(FileCommandsTest, OpenWithYesSavesThroughSaveAsAndThenShowsTheOpenDialog) {
    const QString other = MakeProjectFile(QStringLiteral("other.tqa"), 1);
    MakeModifiedUntitledProject();
    const QString saved = PathOf(QStringLiteral("mine.tqa"));
    messages.answers = {MessageAnswer::Yes};
    dialogs.saveAnswers.push_back(saved);
    dialogs.openAnswers.push_back(other);

    EXPECT_TRUE(ShowOpenProjectDialog());
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    // The saved file holds the two items of the old project.
    const auto read = ParseProjectFile(ReadBytes(saved));
    ASSERT_EQ(read.status, ProjectFileStatus::Ok);
    EXPECT_EQ(read.content.items.size(), 2u);
    EXPECT_EQ(Document().ProjectPath, other);
    EXPECT_FALSE(Document().ProjectModified);
    // Both files are in the list, the open one first.
    EXPECT_EQ(core::AppSettings().RecentFiles[0], other);
    EXPECT_EQ(core::AppSettings().RecentFiles[1], saved);
    EXPECT_TRUE(BusyBalanced());
}

// The new project has no items, an empty title and today's date. The sheet is shown while
// CreatingProject is already set.
TEST_F(FileCommandsTest, NewWithNoDropsTheChangesAndOpensTheProjectSheet) {
    MakeModifiedUntitledProject();
    Document().ProjectInfo.Title = QStringLiteral("old");
    messages.answers = {MessageAnswer::No};

    EXPECT_TRUE(StartNewProject());
    EXPECT_EQ(SaveQuestions(), 1);
    EXPECT_TRUE(dialogs.saveRequests.empty());
    EXPECT_EQ(Document().ItemCount, 0);
    EXPECT_EQ(Document().CurrentItemNumber, 0);
    EXPECT_TRUE(Document().ProjectInfo.Title.isEmpty());
    EXPECT_EQ(Document().ProjectInfo.Date, TodayDayNumber());
    EXPECT_FALSE(Document().ProjectModified);
    EXPECT_TRUE(Has(shell.calls, "ShowProjectSheet"));
    EXPECT_TRUE(shell.creatingWhenSheetShown) << "the sheet opens in its new-project mode";
    EXPECT_TRUE(BusyBalanced());
}

// Cancel leaves the modified project, its two items and CreatingProject exactly as they were, and
// no sheet opens.
TEST_F(FileCommandsTest, NewWithCancelChangesNothing) {
    MakeModifiedUntitledProject();
    messages.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(StartNewProject());
    EXPECT_EQ(Document().ItemCount, 2);
    EXPECT_TRUE(Document().ProjectModified);
    EXPECT_FALSE(Has(shell.calls, "ShowProjectSheet"));
    EXPECT_FALSE(Document().CreatingProject);
}

// Each case runs SetUp and TearDown by hand to start from a fresh document; the fixture's own
// SetUp and TearDown still run once around the whole test. noFolder fails to save because its
// folder does not exist.
TEST_F(FileCommandsTest, ClosingAnswersFollowTheQuestion) {
    // What the main window's close request gets back: true keeps the program running.
    struct Case {
        const char* name;
        MessageAnswer answer;
        std::optional<QString> saveAs;  // the Save As dialog's answer
        bool keepRunning;
        bool modifiedAfter;
    };
    const QString good = PathOf(QStringLiteral("kept.tqa"));
    const QString noFolder = PathOf(QStringLiteral("no such folder/kept.tqa"));
    const Case cases[] = {
        {"Cancel keeps running, project unchanged", MessageAnswer::Cancel, std::nullopt, true, true},
        {"No closes without saving", MessageAnswer::No, std::nullopt, false, true},
        {"Yes and a saved file closes", MessageAnswer::Yes, good, false, false},
        {"Yes and a cancelled Save As keeps running", MessageAnswer::Yes, std::nullopt, true, true},
        {"Yes and a failed save keeps running with the changes", MessageAnswer::Yes, noFolder, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        messages.shown.clear();
        dialogs.saveAnswers.clear();
        MakeModifiedUntitledProject();
        messages.answers = {c.answer};
        // An empty optional makes the scripted Save As return no file, as when the user cancels.
        if (c.answer == MessageAnswer::Yes) dialogs.saveAnswers.push_back(c.saveAs);

        EXPECT_EQ(AskSaveChanges(), c.keepRunning);
        EXPECT_EQ(Document().ProjectModified, c.modifiedAfter);
        EXPECT_EQ(Document().ItemCount, 2);
        TearDown();
    }
}

// The failed write shows a second message: an error starting with Msg(1033), a CR and the path. No
// file is created, the changes remain, and the window is left not busy.
TEST_F(FileCommandsTest, AFailedSaveReportsItsErrorAndCancelsTheNew) {
    MakeModifiedUntitledProject();
    const QString noFolder = PathOf(QStringLiteral("gone/new.tqa"));
    messages.answers = {MessageAnswer::Yes};
    dialogs.saveAnswers.push_back(noFolder);

    EXPECT_FALSE(StartNewProject());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[1].text.startsWith(Msg(1033) + QLatin1Char('\r') + noFolder));
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::Error);
    EXPECT_EQ(Document().ItemCount, 2) << "the changes are still there";
    EXPECT_TRUE(Document().ProjectModified);
    EXPECT_FALSE(Has(shell.calls, "ShowProjectSheet"));
    EXPECT_FALSE(QFileInfo::exists(noFolder));
    EXPECT_TRUE(BusyBalanced()) << "the window is enabled again after the failure";
}

// ---- Open and Save As dialogs ------------------------------------------------------------

TEST_F(FileCommandsTest, OpenDialogOffersProjectsAndAllFilesAndStartsInTheProgramFolder) {
    // No answer is queued, so the dialog is cancelled. The filter holds description|pattern pairs,
    // and index 1 selects the first pair. The folder is the program folder set in SetUp.
    EXPECT_FALSE(ShowOpenProjectDialog());  // cancelled
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const auto& r = dialogs.openRequests[0];
    EXPECT_EQ(r.filter, QStringLiteral("Kelvo Torqa projects|*.tqa|All files|*.*"));
    EXPECT_EQ(r.filter, OpenDialogFilter());
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.defaultExtension, QStringLiteral("tqa"));
    EXPECT_TRUE(r.fileName.isEmpty());
    EXPECT_EQ(r.folder, dir.path());
    EXPECT_TRUE(messages.shown.empty()) << "a cancelled dialog shows nothing";
    EXPECT_TRUE(shell.calls.empty()) << "nor does it touch the window";
}

// The start folder comes from the project's own file, else recent entry 1. Once chosen it stays
// until ResetFileDialogState or a newly chosen file, so the later project path inA does not move
// it away from b.
TEST_F(FileCommandsTest, DialogsStartFromTheProjectElseTheFirstRecentFileAndThenFollowTheChoice) {
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    QDir(dir.path()).mkpath(QStringLiteral("c"));
    const QString inA = MakeProjectFile(QStringLiteral("a/one.tqa"), 1);
    const QString inB = MakeProjectFile(QStringLiteral("b/two.tqa"), 1);
    const QString inC = MakeProjectFile(QStringLiteral("c/three.tqa"), 1);

    // The project's own file wins over the list.
    Document().ProjectPath = inA;
    core::AppSettings().RecentFiles[0] = inB;
    ShowOpenProjectDialog();
    EXPECT_EQ(dialogs.openRequests.back().folder, QFileInfo(inA).absolutePath());
    EXPECT_EQ(FileDialogInitialPath(), inA);

    // Without a project file, entry 1 of the list.
    ResetFileDialogState();
    Document().ProjectPath.clear();
    ShowOpenProjectDialog();
    EXPECT_EQ(dialogs.openRequests.back().folder, QFileInfo(inB).absolutePath());

    // Once set, the place stays for the run and then follows the chosen file.
    Document().ProjectPath = inA;
    ShowOpenProjectDialog();
    EXPECT_EQ(dialogs.openRequests.back().folder, QFileInfo(inB).absolutePath());
    dialogs.openAnswers.push_back(inC);
    EXPECT_TRUE(ShowOpenProjectDialog());
    EXPECT_EQ(FileDialogInitialPath(), inC);
    EXPECT_TRUE(ShowSaveProjectAsDialog() == false);  // cancelled
    EXPECT_EQ(dialogs.saveRequests.back().folder, QFileInfo(inC).absolutePath());
    // Save As starts in the folder of the last chosen file and proposes that file's full path.
    EXPECT_EQ(dialogs.saveRequests.back().fileName, inC) << "Save As proposes the project's file";
}

// The first Save As has no answer, so it is cancelled and the project stays modified. The second
// writes both items, takes the file name as title, clears the flag and puts the file first in the
// recent list.
TEST_F(FileCommandsTest, SaveAsOffersProjectFilesOnlyAndWritesTheChosenFile) {
    MakeItems(2);
    Document().ProjectModified = true;
    const QString chosen = PathOf(QStringLiteral("chosen.tqa"));
    EXPECT_FALSE(ShowSaveProjectAsDialog());
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].filter, QStringLiteral("Kelvo Torqa project|*.tqa"));
    EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, QStringLiteral("tqa"));
    EXPECT_TRUE(dialogs.saveRequests[0].fileName.isEmpty()) << "a new project has no file yet";
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Document().ProjectModified);

    dialogs.saveAnswers.push_back(chosen);
    EXPECT_TRUE(ShowSaveProjectAsDialog());
    EXPECT_EQ(Document().ProjectPath, chosen);
    EXPECT_EQ(Document().ProjectTitle, QStringLiteral("chosen.tqa"));
    EXPECT_FALSE(Document().ProjectModified);
    EXPECT_EQ(ParseProjectFile(ReadBytes(chosen)).content.items.size(), 2u);
    EXPECT_EQ(core::AppSettings().RecentFiles[0], chosen);
    EXPECT_TRUE(BusyBalanced());
}

// A project never saved is not proposed for the program's folder: Save As
// starts in the user's documents folder, or in the home folder when there is
// none. A project with a file, or a folder chosen before, keeps its place.
TEST_F(FileCommandsTest, SaveAsOfANewProjectStartsInTheUsersDocuments) {
    // HOME and XDG_CONFIG_HOME point into a temporary home, so the user's documents folder
    // resolves under it. Both are put back after the cases, and XDG_CONFIG_HOME is unset again if
    // it was unset before.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QDir(dir.path()).mkpath(QStringLiteral("work"));
    const QString elsewhere = MakeProjectFile(QStringLiteral("work/old.tqa"), 1);

    struct Case {
        const char* what;
        bool documentsExist;
        std::function<void()> before;
        QString folder;
    } cases[] = {
        {"a new project", true, [] {}, documents},
        {"a new project, no documents folder", false, [] {}, home.path()},
        {"after the Open dialog started in the program's folder", true, [&] { ShowOpenProjectDialog(); }, documents},
        {"the sample, opened from the program's folder, then New", true,
         [&] {
             dialogs.openAnswers.push_back(MakeProjectFile(QStringLiteral("sample.tqa"), 1));
             ShowOpenProjectDialog();
             Document().ProjectPath.clear();
         },
         documents},
        {"a recent file elsewhere", true, [&] { core::AppSettings().RecentFiles[0] = elsewhere; }, QFileInfo(elsewhere).absolutePath()},
        {"a project with a file in the program's folder", true,
         [&] { Document().ProjectPath = MakeProjectFile(QStringLiteral("own.tqa"), 1); }, dir.path()},
    };
    // Each case starts from a reset dialog state, an empty recent list and no project path. The
    // Documents folder is created or removed before the case's own set-up runs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetFileDialogState();
        core::AppSettings().RecentFiles = {};
        Document().ProjectPath.clear();
        if (c.documentsExist) QDir(home.path()).mkpath(QStringLiteral("Documents"));
        else QDir(documents).removeRecursively();
        c.before();
        dialogs.saveRequests.clear();
        EXPECT_FALSE(ShowSaveProjectAsDialog());  // cancelled
        ASSERT_EQ(dialogs.saveRequests.size(), 1u);
        EXPECT_EQ(dialogs.saveRequests[0].folder, c.folder);
    }
    qputenv("HOME", savedHome);
    if (savedConfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", savedConfig);
}

// The answer is a relative path with "." and ".."; the document must keep it absolute and clean.
// The current folder is restored before the checks, so a failure does not leave it changed.
TEST_F(FileCommandsTest, ARelativeChoiceIsKeptAsAnAbsolutePath) {
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    MakeItems(1);
    dialogs.saveAnswers.push_back(QStringLiteral("./sub/../rel.tqa"));
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    const bool saved = ShowSaveProjectAsDialog();
    QDir::setCurrent(cwd);
    EXPECT_TRUE(saved);
    EXPECT_EQ(Document().ProjectPath, QDir(dir.path()).filePath(QStringLiteral("rel.tqa")));
}

// ---- Save ------------------------------------------------------------------------------

TEST_F(FileCommandsTest, SaveWritesInPlaceOnlyARegularWritableFile) {
    // Only a regular, writable file is saved in place, and a link to one counts, as does a hidden
    // file. Every other case opens Save As, which has no answer and is cancelled, so it shows no
    // message and the project stays modified.
    struct Case {
        const char* name;
        std::function<QString()> prepare;  // gives ProjectPath
        bool inPlace;
    };
    const Case cases[] = {
        {"plain file", [&] { return MakeProjectFile(QStringLiteral("plain.tqa"), 0); }, true},
        {"hidden file", [&] { return MakeProjectFile(QStringLiteral(".hidden.tqa"), 0); }, true},
        {"read-only file",
         [&] {
             const QString p = MakeProjectFile(QStringLiteral("readonly.tqa"), 0);
             QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             return p;
         },
         false},
        {"a folder",
         [&] {
             QDir(dir.path()).mkpath(QStringLiteral("folder.tqa"));
             return PathOf(QStringLiteral("folder.tqa"));
         },
         false},
        {"a file that is gone", [&] { return PathOf(QStringLiteral("gone.tqa")); }, false},
        {"a device", [] { return QStringLiteral("/dev/null"); }, false},
        {"a link to a plain file",
         [&] {
             const QString target = MakeProjectFile(QStringLiteral("target.tqa"), 0);
             QFile::link(target, PathOf(QStringLiteral("link.tqa")));
             return PathOf(QStringLiteral("link.tqa"));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.saveRequests.clear();
        messages.shown.clear();
        // Each case adds one item and clears the table at its end, so every file written in place
        // holds exactly one item.
        MakeItems(1);
        const QString path = c.prepare();
        Document().ProjectPath = path;
        Document().ProjectModified = true;
        EXPECT_EQ(CanSaveInPlace(path), c.inPlace);

        const bool saved = SaveCurrentProject();  // Save As, when shown, is cancelled
        EXPECT_EQ(saved, c.inPlace);
        EXPECT_EQ(dialogs.saveRequests.size(), c.inPlace ? 0u : 1u);
        EXPECT_TRUE(messages.shown.empty());
        if (c.inPlace) {
            EXPECT_EQ(ParseProjectFile(ReadBytes(path)).content.items.size(), 1u);
            EXPECT_FALSE(Document().ProjectModified);
            // Saving writes through the link rather than replacing it with a plain file.
            if (QString::fromLatin1(c.name).contains(QLatin1String("link"))) {
                EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link stays a link to the saved file";
            }
        } else {
            EXPECT_TRUE(Document().ProjectModified);
        }
        WorkingDatabase().DeleteAllRows();
    }
}

// The read-only file's bytes must stay the same. Save As proposes that file's path, and the
// document then moves to the copy, which holds all three items.
TEST_F(FileCommandsTest, AReadOnlyFileIsNeverWrittenAndSaveAsMayChooseAnother) {
    const QString ro = MakeProjectFile(QStringLiteral("ro.tqa"), 0);
    const QByteArray before = ReadBytes(ro);
    QFile::setPermissions(ro, QFile::ReadOwner);
    MakeItems(3);
    Document().ProjectPath = ro;
    Document().ProjectModified = true;
    const QString copy = PathOf(QStringLiteral("copy.tqa"));
    dialogs.saveAnswers.push_back(copy);

    EXPECT_TRUE(SaveCurrentProject());
    EXPECT_EQ(dialogs.saveRequests.at(0).fileName, ro);
    EXPECT_EQ(ReadBytes(ro), before);
    EXPECT_EQ(Document().ProjectPath, copy);
    EXPECT_EQ(ParseProjectFile(ReadBytes(copy)).content.items.size(), 3u);
}

// ---- recent files -----------------------------------------------------------------------

TEST_F(FileCommandsTest, AMissingRecentEntryIsReportedAndRemovedAndTheEntriesBelowMoveUp) {
    // Entry 2 is missing: an error names its path, the entries below move up one place, and the
    // menu is refreshed. Nothing is opened, so the window never goes busy.
    auto& files = core::AppSettings().RecentFiles;
    const QString a = MakeProjectFile(QStringLiteral("a.tqa"), 1);
    const QString gone = PathOf(QStringLiteral("gone.tqa"));
    const QString c = MakeProjectFile(QStringLiteral("c.tqa"), 1);
    const QString d = MakeProjectFile(QStringLiteral("d.tqa"), 1);
    files = {a, gone, c, d};
    MakeItems(2);
    Document().ProjectTitle = QStringLiteral("current");

    EXPECT_FALSE(OpenRecentFile(2));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, Msg(1021) + QLatin1Char('\r') + gone);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.shown[0].title, core::ProgramTitle());
    const std::array<QString, 9> expected{a, c, d};
    EXPECT_EQ(files, expected);
    EXPECT_TRUE(Has(shell.calls, "AtualizarMenuBarras")) << "the File menu shows the shorter list";
    EXPECT_EQ(Document().ItemCount, 2) << "the open project stays";
    EXPECT_FALSE(Has(shell.calls, "Busy"));
}

// A hidden file counts as missing here, although Save writes a hidden file in place.
TEST_F(FileCommandsTest, AHiddenFileCountsAsMissing) {
    auto& files = core::AppSettings().RecentFiles;
    const QString hidden = MakeProjectFile(QStringLiteral(".hidden.tqa"), 1);
    const QString shown = MakeProjectFile(QStringLiteral("shown.tqa"), 1);
    EXPECT_FALSE(RecentFileExists(hidden));
    EXPECT_TRUE(RecentFileExists(shown));
    files = {hidden, shown};
    EXPECT_FALSE(OpenRecentFile(1));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, Msg(1021) + QLatin1Char('\r') + hidden);
    EXPECT_EQ(files[0], shown);
    EXPECT_TRUE(files[1].isEmpty());
}

// After the folder entry is removed, the empty entry moves up to entry 1 and is reported in turn.
// Entry numbers 0 and 10 are ignored without a message.
TEST_F(FileCommandsTest, AFolderOrAnEmptyEntryCountsAsMissing) {
    auto& files = core::AppSettings().RecentFiles;
    QDir(dir.path()).mkpath(QStringLiteral("dir.tqa"));
    files = {PathOf(QStringLiteral("dir.tqa")), QString(), PathOf(QStringLiteral("x"))};
    EXPECT_FALSE(OpenRecentFile(1));
    EXPECT_EQ(files[0], QString());
    EXPECT_EQ(files[1], PathOf(QStringLiteral("x")));
    EXPECT_FALSE(OpenRecentFile(1));
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(files[0], PathOf(QStringLiteral("x")));
    // Entry numbers outside 1 to 9 do nothing.
    EXPECT_FALSE(OpenRecentFile(0));
    EXPECT_FALSE(OpenRecentFile(10));
    EXPECT_EQ(messages.shown.size(), 2u);
}

// The file opened from entry 3 moves to the top: {a, b, c, d} becomes {c, a, b, d}.
TEST_F(FileCommandsTest, OpeningEntryThreeMovesItToTheTop) {
    auto& files = core::AppSettings().RecentFiles;
    const QString a = MakeProjectFile(QStringLiteral("a.tqa"), 1);
    const QString b = MakeProjectFile(QStringLiteral("b.tqa"), 1);
    const QString c = MakeProjectFile(QStringLiteral("c.tqa"), 4);
    const QString d = MakeProjectFile(QStringLiteral("d.tqa"), 1);
    files = {a, b, c, d};

    EXPECT_TRUE(OpenRecentFile(3));
    EXPECT_EQ(Document().ProjectPath, c);
    EXPECT_EQ(Document().ItemCount, 4);
    const std::array<QString, 9> expected{c, a, b, d};
    EXPECT_EQ(files, expected);
    EXPECT_TRUE(BusyBalanced());
}

// Entry 3's path is taken before the save question. Saving then puts "saved" on top and pushes c
// down to entry 4, yet c is still the file opened, ending as {c, saved, a, b}.
TEST_F(FileCommandsTest, TheChosenEntryIsOpenedEvenWhenTheSaveBeforeItShiftsTheList) {
    auto& files = core::AppSettings().RecentFiles;
    const QString a = MakeProjectFile(QStringLiteral("a.tqa"), 1);
    const QString b = MakeProjectFile(QStringLiteral("b.tqa"), 1);
    const QString c = MakeProjectFile(QStringLiteral("c.tqa"), 5);
    files = {a, b, c};
    MakeModifiedUntitledProject();
    messages.answers = {MessageAnswer::Yes};
    const QString saved = PathOf(QStringLiteral("saved.tqa"));
    dialogs.saveAnswers.push_back(saved);

    EXPECT_TRUE(OpenRecentFile(3));
    EXPECT_EQ(Document().ProjectPath, c) << "the file of entry 3 when the user chose it";
    EXPECT_EQ(Document().ItemCount, 5);
    const std::array<QString, 9> expected{c, saved, a, b};
    EXPECT_EQ(files, expected);
}

// Yes with a cancelled Save As stops the open; the modified project stays with no file of its own.
TEST_F(FileCommandsTest, ARecentEntryWithYesAndACancelledSaveAsIsNotOpened) {
    auto& files = core::AppSettings().RecentFiles;
    files = {MakeProjectFile(QStringLiteral("a.tqa"), 1)};
    MakeModifiedUntitledProject();
    messages.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(OpenRecentFile(1));
    EXPECT_TRUE(Document().ProjectPath.isEmpty());
    EXPECT_EQ(Document().ItemCount, 2);
    EXPECT_TRUE(Document().ProjectModified);
}

// Removing entry n moves entries n+1 to 9 up one place and leaves entry 9 empty. Entry numbers
// outside 1 to 9 leave the array unchanged.
TEST(RecentFileList, RemovingAnEntryMovesTheLowerOnesUp) {
    std::array<QString, 9> files;
    for (int n = 0; n < 9; ++n) files[static_cast<std::size_t>(n)] = QString::number(n + 1);
    RemoveRecentFile(files, 9);
    EXPECT_EQ(files[8], QString());
    EXPECT_EQ(files[7], QStringLiteral("8"));
    RemoveRecentFile(files, 1);
    const std::array<QString, 9> expected{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                          QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                          QStringLiteral("8")};
    EXPECT_EQ(files, expected);
    RemoveRecentFile(files, 0);
    RemoveRecentFile(files, 10);
    EXPECT_EQ(files, expected);
}

// ---- texts --------------------------------------------------------------------------------

TEST_F(FileCommandsTest, TheirTextsExistInBothLanguages) {
    // Each message and filter text must be longer than one character in both language files. The
    // language is left Portuguese at the end; the next test's SetUp selects English again.
    for (const QString& file : {kEnglishFile, kPortugueseFile}) {
        SCOPED_TRACE(file.toStdString());
        core::AppSettings().IdiomaArquivo = file;
        for (int key : {1021, 1033, 1051, 1052}) EXPECT_GT(Msg(key).size(), 1) << key;
        for (int key : {10, 11, 12}) EXPECT_GT(core::Translate(QStringLiteral("flt"), key).size(), 1) << key;
    }
    core::AppSettings().IdiomaArquivo = kPortugueseFile;
    EXPECT_EQ(OpenDialogFilter(), QStringLiteral("Projetos do Kelvo Torqa|*.tqa|Todos os arquivos|*.*"));
    EXPECT_EQ(SaveDialogFilter(), QStringLiteral("Projeto do Kelvo Torqa|*.tqa"));
}
