// Registration of the project file type in a temporary XDG data folder.

#include "project/FileTypeRegistration.h"

#include "core/SystemFacts.h"

#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <string>
#include <utility>
#include <vector>

using namespace torqa;
using namespace torqa::project;

namespace {

// One call captured by the recording command runner, so a test can check which database refresh
// was asked for and with which folder.
struct ProgramRun {
    QString program;
    QStringList arguments;
};

// Gives an empty array when the file cannot be opened, so a missing file never equals any
// non-empty expected content.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a program to its end; gives its exit code (-1 when it could not run) and output.
std::pair<int, QString> RunToEnd(const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    // Merged channels put stderr into the returned output as well, which the validate test relies
    // on to see warnings.
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    // Not starting and not finishing within 60000 ms are both reported as -1 with empty output,
    // the same code as a crash.
    if (!p.waitForStarted() || !p.waitForFinished(60000)) return {-1, QString()};
    // Trimming makes output of only blanks or a newline count as empty, and lets xdg-mime's answer
    // compare equal to the bare MIME type.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll()).trimmed()};
}

// Looks the name up on PATH; an empty result means the tool is not installed.
bool Installed(const char* program) { return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(); }

// Sets an environment variable for the life of the object and restores it.
class EnvGuard {
public:
    // The old value and whether it was set are taken before any change; a null QByteArray unsets
    // the variable, while an empty non-null one sets it to the empty string.
    EnvGuard(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        old_ = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Restores the exact earlier state: a variable that was unset before is unset again rather
    // than left set to an empty value.
    ~EnvGuard() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Each test gets its own temporary data folder, and the recorder stands in for the refresh tools,
// so nothing outside the folder is touched unless a test passes a real runner.
class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Asserting in SetUp ends the test before any registration could write outside a valid
        // temporary folder.
        ASSERT_TRUE(data.isValid());
        registration.dataFolder = data.path();
        // A fixed path that need not exist; the recorder tests only see it written into the Exec
        // line.
        registration.programPath = QStringLiteral("/opt/kelvo/torqa");
        registration.applicationTitle = core::ProgramTitle();
    }
    // The lambda captures this and appends each call to runs, so the fixture must outlive every
    // call, which holds because RegisterFileType runs inside the test body.
    CommandRunner Recorder() {
        return [this](const QString& program, const QStringList& arguments) { runs.push_back({program, arguments}); };
    }
    // Both paths join the header's file constants to the data folder, so they follow whatever
    // relative location those constants give.
    QString MimePath() const { return QDir(data.path()).filePath(QLatin1String(kMimePackageFile)); }
    QString EntryPath() const { return QDir(data.path()).filePath(QLatin1String(kDesktopEntryFile)); }

    // Declared before registration; SetUp copies its path into registration.dataFolder.
    QTemporaryDir data;
    FileTypeRegistration registration;
    std::vector<ProgramRun> runs;
};

}  // namespace

// The mime refresh is expected before the desktop refresh, each given its own subfolder of the
// data folder.
TEST_F(RegistrationTest, FirstRunWritesBothFilesAndRefreshesTheDatabasesSecondRunWritesNothing) {
    const auto first = RegisterFileType(registration, Recorder());
    EXPECT_TRUE(first.mimePackageWritten);
    EXPECT_TRUE(first.desktopEntryWritten);
    EXPECT_EQ(ReadAll(MimePath()), MimePackageContent(registration.applicationTitle));
    EXPECT_EQ(ReadAll(EntryPath()), DesktopEntryContent(registration.programPath, registration.applicationTitle));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].program, QStringLiteral("update-mime-database"));
    EXPECT_EQ(runs[0].arguments, QStringList{QDir(data.path()).filePath(QStringLiteral("mime"))});
    EXPECT_EQ(runs[1].program, QStringLiteral("update-desktop-database"));
    EXPECT_EQ(runs[1].arguments, QStringList{QDir(data.path()).filePath(QStringLiteral("applications"))});

    // Modification times are kept so the second run can be shown to skip writing, not just to
    // write the same bytes again.
    const QDateTime mimeTime = QFileInfo(MimePath()).lastModified();
    const QDateTime entryTime = QFileInfo(EntryPath()).lastModified();
    // Cleared so the empty check below counts only the second run's calls.
    runs.clear();
    const auto second = RegisterFileType(registration, Recorder());
    EXPECT_FALSE(second.mimePackageWritten);
    EXPECT_FALSE(second.desktopEntryWritten);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(QFileInfo(MimePath()).lastModified(), mimeTime);
    EXPECT_EQ(QFileInfo(EntryPath()).lastModified(), entryTime);
}

// The mime package depends only on the title, so changing the program path should rewrite only the
// entry and refresh only the desktop database.
TEST_F(RegistrationTest, AMovedProgramRewritesOnlyTheDesktopEntry) {
    RegisterFileType(registration, Recorder());
    runs.clear();
    registration.programPath = QStringLiteral("/home/user/apps/torqa");
    const auto moved = RegisterFileType(registration, Recorder());
    EXPECT_FALSE(moved.mimePackageWritten);
    EXPECT_TRUE(moved.desktopEntryWritten);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program, QStringLiteral("update-desktop-database"));
    // The Exec line is the quoted path followed by the %f field code for the opened file.
    EXPECT_TRUE(ReadAll(EntryPath()).contains("Exec=\"/home/user/apps/torqa\" %f\n"));
}

// Overwriting the package makes it differ from the expected content; the next run must notice
// this, rewrite only that file and refresh only the mime database.
TEST_F(RegistrationTest, AChangedOrDamagedFileIsRepaired) {
    RegisterFileType(registration, Recorder());
    QFile f(MimePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<broken");
    f.close();
    runs.clear();
    const auto again = RegisterFileType(registration, Recorder());
    EXPECT_TRUE(again.mimePackageWritten);
    EXPECT_FALSE(again.desktopEntryWritten);
    EXPECT_EQ(ReadAll(MimePath()), MimePackageContent(registration.applicationTitle));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program, QStringLiteral("update-mime-database"));
}

// A regular file used as the data folder makes every subfolder impossible to create.
TEST_F(RegistrationTest, AnUnwritableFolderIsIgnoredQuietly) {
    // A plain file where the folders should be: nothing can be written, nothing runs.
    QFile blocker(QDir(data.path()).filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    registration.dataFolder = blocker.fileName();
    const auto result = RegisterFileType(registration, Recorder());
    EXPECT_FALSE(result.mimePackageWritten);
    EXPECT_FALSE(result.desktopEntryWritten);
    EXPECT_TRUE(runs.empty());
    // Without a folder or a program there is nothing to register.
    registration.dataFolder.clear();
    // With an empty data folder only the desktop flag is checked.
    EXPECT_FALSE(RegisterFileType(registration, Recorder()).desktopEntryWritten);
}

// A disk that fills up while the entries are written: nothing cut off is left
// for the desktop to read, and no database is refreshed over it.
TEST_F(RegistrationTest, AFullDiskLeavesNoCutOffEntry) {
    // Declared outside the block so the size limit ends before the checks read any file.
    RegistrationResult result;
    {
        // Scoped to the block so only RegisterFileType runs under the limit.
        torqa::testing::FileSizeLimit limit(100);
        result = RegisterFileType(registration, Recorder());
    }
    EXPECT_FALSE(result.mimePackageWritten);
    EXPECT_FALSE(result.desktopEntryWritten);
    // Neither file may exist at its final path, so a partial write was not left where the desktop
    // reads it.
    EXPECT_FALSE(QFile::exists(MimePath()));
    EXPECT_FALSE(QFile::exists(EntryPath()));
    EXPECT_TRUE(runs.empty());
}

// Worked cases: "100%" becomes "100%%" since % starts field codes; quote, $, back-tick and
// backslash each get a backslash, and that backslash is then doubled by string escaping, so
// "$HOME" appears as \\$HOME; blanks, ', ;, &, |, <, >, ~, *, ?, # and a tab stay as they are
// inside the quotes.
TEST(DesktopEntry, TheExecLineQuotesTheProgramByTheDesktopEntryRules) {
    struct Case {
        const char* program;
        const char* exec;  // as written in the file
    };
    const Case cases[] = {
        {"/opt/torqa/torqa", R"("/opt/torqa/torqa")"},
        {"/opt/Kelvo Torqa/torqa", R"("/opt/Kelvo Torqa/torqa")"},
        {"/opt/say \"hi\"/torqa", R"("/opt/say \\"hi\\"/torqa")"},
        {"/opt/100%/torqa", R"("/opt/100%%/torqa")"},
        {"/opt/$HOME/torqa", R"("/opt/\\$HOME/torqa")"},
        {"/opt/back\\slash/torqa", R"("/opt/back\\\\slash/torqa")"},
        {"/opt/`tick`/torqa", R"("/opt/\\`tick\\`/torqa")"},
        {"/opt/it's;&|<>~*?#/torqa", R"("/opt/it's;&|<>~*?#/torqa")"},
        {"/opt/tab\there/torqa", R"("/opt/tab\there/torqa")"},
    };
    for (const Case& c : cases) {
        // Names the failing program path in the failure message.
        SCOPED_TRACE(c.program);
        EXPECT_EQ(DesktopExecProgram(QString::fromUtf8(c.program)), QString::fromUtf8(c.exec));
    }
}

TEST(DesktopEntry, TheEntryOpensProjectFilesAndTheMimePackageDescribesThem) {
    // The full entry is compared exactly, so any added, dropped or reordered key fails the test.
    const QString entry = QString::fromUtf8(DesktopEntryContent(QStringLiteral("/opt/t/torqa"), QStringLiteral("Kelvo Torqa 3.0")));
    EXPECT_EQ(entry,
              QStringLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Version=1.4\n"
                             "Name=Kelvo Torqa 3.0\n"
                             "Exec=\"/opt/t/torqa\" %f\n"
                             "MimeType=application/x-torqa-project;\n"
                             "Terminal=false\n"
                             "NoDisplay=true\n"
                             "Categories=Science;Engineering;\n"));
    // A title with &, < and > checks that the package escapes it as XML entities inside the
    // comment.
    const QString mime = QString::fromUtf8(MimePackageContent(QStringLiteral("A & <B>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"application/x-torqa-project\">")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.tqa\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<sub-class-of type=\"text/plain\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>A &amp; &lt;B&gt;</comment>")));
}

// ---- with the desktop's own tools, when they are installed ---------------------------

namespace {

// A program folder whose name holds blanks, quotes, "%", "$", a backslash and a back-tick.
const char kAwkwardFolder[] = "Kelvo Torqa \"3\" 100% $HOME back\\slash `x`";
// The same without "%": GLib (2.74) looks for the program before it turns "%%" back
// into "%", so it cannot start a program whose path holds one, however it is written.
const char kAwkwardFolderForGLib[] = "Kelvo Torqa \"3\" $HOME back\\slash `x` it's";

}  // namespace

// Passing needs both exit code 0 and no output, since warnings are printed even when the exit code
// is 0.
TEST_F(RegistrationTest, TheDesktopEntryOfAnAwkwardPathPassesDesktopFileValidate) {
    ASSERT_TRUE(Installed("desktop-file-validate")) << "desktop-file-utils is missing: run scripts/install-deps";
    // The program need not exist here; the validator only reads the entry file.
    registration.programPath = QDir(data.path()).filePath(QString::fromUtf8(kAwkwardFolder) + QStringLiteral("/torqa"));
    RegisterFileType(registration, Recorder());
    const auto [code, output] = RunToEnd(QStringLiteral("desktop-file-validate"), {EntryPath()});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();
}

TEST_F(RegistrationTest, TheDesktopLaunchesTheAwkwardPathWithTheProjectFile) {
    // GLib reads the entry and starts the program as a file manager would.
    ASSERT_TRUE(Installed("gio")) << "libglib2.0-bin is missing: run scripts/install-deps";
    const QString folder = QDir(data.path()).filePath(QString::fromUtf8(kAwkwardFolderForGLib));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = QDir(folder).filePath(QStringLiteral("torqa"));
    const QString out = QDir(data.path()).filePath(QStringLiteral("arguments.txt"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The output path goes into the script inside single quotes.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" + out.toUtf8() + "'\n");
    }
    // Execute permission for the owner is needed for gio to start the script.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    registration.programPath = program;
    RegisterFileType(registration, Recorder());
    const QString project = QDir(data.path()).filePath(QStringLiteral("My project.tqa"));
    // An empty project file is enough, since only its path is passed on.
    QFile(project).open(QIODevice::WriteOnly);

    // gio launch starts the entry's program with the project file, as a file manager would.
    const auto [code, output] = RunToEnd(QStringLiteral("gio"), {QStringLiteral("launch"), EntryPath(), project});
    EXPECT_EQ(code, 0) << output.toStdString();
    // The program runs detached; wait for what it writes.
    for (int i = 0; i < 200 && ReadAll(out).count('\n') < 2; ++i) QThread::msleep(50);
    // Exactly two lines are expected, the program path and the project path with its blank,
    // showing the quoting round-trips.
    const QStringList arguments = QString::fromUtf8(ReadAll(out)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 2) << ReadAll(out).toStdString();
    EXPECT_EQ(arguments[0], program);
    EXPECT_EQ(arguments[1], project);
}

TEST_F(RegistrationTest, XdgMimeKnowsProjectFilesInTheRegisteredFolder) {
    // Without a desktop session xdg-mime asks mimetype (libfile-mimeinfo-perl), which reads
    // the user's MIME database; the file command it would fall back to knows only the system's.
    for (const char* program : {"xdg-mime", "update-mime-database", "mimetype"})
        ASSERT_TRUE(Installed(program)) << program << " is missing: run scripts/install-deps";
    // A real runner, so update-mime-database actually builds the database in the data folder.
    RegisterFileType(registration, [](const QString& program, const QStringList& arguments) {
        RunToEnd(program, arguments);
    });
    const QString project = QDir(data.path()).filePath(QStringLiteral("Pump drive.tqa"));
    {
        QFile f(project);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The type should come from the .tqa name pattern in the registered database, since the
        // check below finds the same file is a different type without it.
        f.write("[Geral]\r\nSoftware=Kelvo Torqa\r\nArquivoBuild=38780\r\n[Projeto]\r\n4=0\r\nN=0\r\n");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the lookup at the database built in the temporary folder instead of the user's own.
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    // No desktop session: xdg-mime uses the generic shared-mime-info lookup.
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.remove(QStringLiteral("DESKTOP_SESSION"));
    env.remove(QStringLiteral("KDE_FULL_SESSION"));
    env.remove(QStringLiteral("GNOME_DESKTOP_SESSION_ID"));
    const auto [code, output] = RunToEnd(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), project}, env);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(output, QLatin1String(kProjectMimeType));

    // Without the registration the same file is plain text.
    QTemporaryDir empty;
    // An empty data home gives the same file without the registration, so its type must differ.
    env.insert(QStringLiteral("XDG_DATA_HOME"), empty.path());
    EXPECT_NE(RunToEnd(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), project}, env).second,
              QLatin1String(kProjectMimeType));
}

// ---- the start-up step never registers in tests ----------------------------------------------

TEST(StartupRegistration, IsSkippedWithTheSwitchOrInTestMode) {
    // HOME and XDG_DATA_HOME point into a temporary folder, so any write by the start-up step
    // would show up as the folders checked at the end.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString dataHome = QDir(home.path()).filePath(QStringLiteral("data"));
    EnvGuard homeGuard("HOME", home.path().toUtf8());
    EnvGuard dataGuard("XDG_DATA_HOME", dataHome.toUtf8());
    {
        // The switch set to "1" must disable registration even with Qt's test mode off.
        EnvGuard sw("TORQA_NO_REGISTER", "1");
        QStandardPaths::setTestModeEnabled(false);
        EXPECT_TRUE(FileTypeRegistrationDisabled());
        RegisterFileType();
    }
    {
        // A null value unsets the switch, leaving test mode alone to disable registration.
        EnvGuard sw("TORQA_NO_REGISTER", QByteArray());
        QStandardPaths::setTestModeEnabled(true);
        EXPECT_TRUE(FileTypeRegistrationDisabled());
        RegisterFileType();
        // Test mode is turned off again so later tests see the normal paths.
        QStandardPaths::setTestModeEnabled(false);
    }
    // Qt's test mode moves writable locations under ~/.qttest, so the absence of that and of
    // ~/.local shows nothing was written in either mode.
    EXPECT_FALSE(QFileInfo::exists(dataHome));
    EXPECT_FALSE(QFileInfo::exists(QDir(home.path()).filePath(QStringLiteral(".qttest"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(home.path()).filePath(QStringLiteral(".local"))));
    {
        // "0" does not count as setting the switch; test mode is off here, so registration is
        // enabled.
        EnvGuard sw("TORQA_NO_REGISTER", "0");
        EXPECT_FALSE(FileTypeRegistrationDisabled());
    }
}
