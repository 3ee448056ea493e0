// The program ended from outside (SIGTERM, as a logout or `kill` sends it)
// while one of its windows is open: it ends by itself, leaves nothing in its
// temporary folder, stores its settings and never touches the project file.
// Each case starts the real program on a copy of the sample project, with a
// private temporary, configuration and runtime folder, opens the window
// through the program's command probe, and sends SIGTERM once it shows.
// A save beyond the file-size limit fails with its error and the program goes on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <ostream>
#include <string>

#include <sys/resource.h>

#include <csignal>

namespace {

struct WindowCase {
    const char* name;      // the test's name
    const char* steps;     // the command probe's steps (see the program's main)
    const char* expected;  // what the probe names as the window in front
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// Every case but the first closes the tip of the day the start-up shows first.
const WindowCase kCases[] = {
    {"TipOfTheDayAtStartUp", "", "Dica"},
    {"Selector", "@Sair;MenuExibirRelatório3;MenuItemSelecionarModelo", "CAD"},
    {"DriveDataSheet", "@Sair;MenuExibirRelatório2;MenuItemSelecionarDados", "FichaEntrada"},
    {"MotorSheet", "@Sair;MenuExibirRelatório2;MenuItemSelecionarDados;@Banco", "FichaMotor"},
    {"ProjectSheet", "@Sair;MenuEditarProjeto", "FichaProjeto"},
    {"Options", "@Sair;MenuExibirOpções", "Opções"},
    {"PrintPreview", "@Sair;MenuExibirRelatório2;MenuArquivoVisualizarImpressão", "Visualizar"},
    {"PageSetup", "@Sair;MenuArquivoConfigurarPágina", "Layout"},
    {"PrinterSetup", "@Sair;MenuArquivoConfigurarImpressora", "QPrintDialog"},
    {"ProgramMessageBox", "@Sair;MenuAjudaTópicos", "MessageWindow"},
    {"QuestionWithoutCancel", "@Sair;MenuExibirRelatório2;MenuItemExcluir", "QMessageBox"},
    {"SaveQuestionOfAChangedProject",
     "@Sair;MenuExibirRelatório2;MenuItemSelecionarDados;@CommandOK;MenuArquivoNovo", "QMessageBox"},
    {"DriveStatus", "@Sair;MenuExibirRelatório2;MenuItemExibirStatus", "MessageWindow"},
    {"About", "@Sair;MenuAjudaSobre", "Sobre"},
    {"Language", "@Sair;MenuExibirIdioma", "LanguageDialog"},
    {"OpenDialog", "@Sair;MenuArquivoAbrir", "QFileDialog"},
};

class ProgramEnd : public ::testing::TestWithParam<WindowCase> {};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FilesIn(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

// A private home for one run of the program: temporary, configuration and
// runtime folders and a project folder holding a copy of `projectBytes`.
class ProgramHome {
public:
    explicit ProgramHome(const QByteArray& projectBytes) : root_(work_.path()) {
        valid_ = work_.isValid();
        for (const char* folder : {"tmp", "config", "runtime", "project"})
            valid_ = valid_ && root_.mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(root_.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        project_ = root_.filePath(QStringLiteral("project/Sample copy.tqa"));
        QFile f(project_);
        valid_ = valid_ && f.open(QIODevice::WriteOnly) && f.write(projectBytes) == projectBytes.size();
    }

    bool IsValid() const { return valid_; }
    QString Project() const { return project_; }
    QString Folder(const char* name) const { return root_.filePath(QString::fromLatin1(name)); }

    // The program on the project, headless, with the given command probe steps.
    void Prepare(QProcess& program, const char* steps) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TORQA_NO_REGISTER"), QStringLiteral("1"));
        env.insert(QStringLiteral("TMPDIR"), Folder("tmp"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Folder("config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Folder("runtime"));
        env.insert(QStringLiteral("HOME"), work_.path());
        env.insert(QStringLiteral("TORQA_COMMAND_PROBE"), QString::fromUtf8(steps));
        env.remove(QStringLiteral("TORQA_STARTUP_PROBE"));
        program.setProcessEnvironment(env);
        program.setProgram(QStringLiteral(TORQA_EXE));
        program.setArguments({project_});
    }

    // Nothing left in the temporary folder, the settings stored, the project
    // folder holding the project file alone.
    void ExpectCleanEnd() const {
        EXPECT_EQ(FilesIn(Folder("tmp")), QStringList()) << "the working table was left behind";
        EXPECT_EQ(FilesIn(Folder("project")), QStringList{project_});
        bool settingsStored = false;
        for (const QString& file : FilesIn(Folder("config")))
            settingsStored = settingsStored || ReadAll(file).contains("JanelaPai");
        EXPECT_TRUE(settingsStored) << "the settings were not stored";
    }

private:
    QTemporaryDir work_;
    QDir root_;
    QString project_;
    bool valid_ = false;
};

QByteArray SampleProject() { return ReadAll(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa")); }

// True once `out` holds the whole line that starts with `tag`.
bool HasLine(const QByteArray& out, const char* tag) {
    const qsizetype at = out.indexOf(tag);
    return at >= 0 && out.indexOf('\n', at) >= 0;
}

// Reads the program's output until the probe names the window in front (the
// probe's lines from there on), or gives the empty text when it did not.
QByteArray WaitForProbeWindow(QProcess& program) {
    QByteArray out;
    auto done = [&out] {
        if (out.contains("probe-failed")) return true;
        if (!HasLine(out, "probe-window")) return false;
        // A message box's text follows on the next line.
        return !out.contains("probe-window QMessageBox") || HasLine(out, "probe-text");
    };
    while (!done() && program.state() == QProcess::Running && program.waitForReadyRead(60000))
        out += program.readAllStandardOutput();
    out += program.readAllStandardOutput();
    return HasLine(out, "probe-window") ? out.mid(out.indexOf("probe-window")) : QByteArray();
}

// Starts the program and waits for the probe's window (see WaitForProbeWindow).
// When none shows, the program is stopped and `failure` tells how it ended.
QByteArray StartAndWaitForWindow(QProcess& program, std::string& failure) {
    program.start();
    if (!program.waitForStarted(10000)) {
        failure = "the program did not start";
        return {};
    }
    const QByteArray out = WaitForProbeWindow(program);
    if (!out.isEmpty()) return out;
    const bool ended = program.state() == QProcess::NotRunning;
    program.kill();
    program.waitForFinished(5000);
    if (!ended)
        failure = "the program kept running";
    else if (program.exitStatus() == QProcess::CrashExit)
        failure = "the program was killed by signal " + std::to_string(program.exitCode());
    else
        failure = "the program ended with " + std::to_string(program.exitCode());
    failure += "\n" + program.readAllStandardError().toStdString();
    return {};
}

// Sends SIGTERM and expects the program to end by itself, normally, with 0.
void EndWithSigterm(QProcess& program) {
    program.terminate();  // SIGTERM
    const bool ended = program.waitForFinished(30000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    EXPECT_TRUE(ended) << "the program kept running after SIGTERM";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal, without its clean-up";
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

TEST_P(ProgramEnd, SigtermWithTheWindowOpenEndsTheProgramCleanly) {
    const WindowCase& c = GetParam();
    const ProgramHome home(SampleProject());
    ASSERT_TRUE(home.IsValid());
    const QByteArray before = ReadAll(home.Project());
    ASSERT_FALSE(before.isEmpty());

    QProcess program;
    home.Prepare(program, c.steps);
    std::string failure;
    const QByteArray out = StartAndWaitForWindow(program, failure);
    if (out.isEmpty()) FAIL() << "the window did not open: " << failure;
    const QByteArray line = out.split('\n').first();
    EXPECT_TRUE(line.contains(c.expected)) << line.toStdString();

    EndWithSigterm(program);
    EXPECT_EQ(ReadAll(home.Project()), before) << "the project file was changed";
    home.ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ProgramEnd, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

// Runs in the started program before it is executed: the default action of
// `signal` (whatever this test process does with it), so that only the
// program itself can keep the signal from ending it.
void DefaultSignalAction(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// The sample project with a description long enough that its file is larger
// than `bytes`, while the working table (which does not hold the header) stays small.
QByteArray SampleWithLongDescription(int bytes) {
    QByteArray project = SampleProject();
    const QByteArray key = "\r\n8=";
    const qsizetype at = project.indexOf(key);
    if (at < 0) return {};
    project.insert(at + key.size(), QByteArray(bytes, 'x') + ' ');
    return project;
}

// A save that meets the file-size limit of the session (`ulimit -f`) is a
// failed save like any other: the error box names the cause, the old file
// stays as it was, and the program goes on; ended later, it leaves nothing
// behind.
TEST(FileSizeLimit, ASaveBeyondItReportsTheErrorAndTheProgramGoesOn) {
    constexpr rlim_t kLimit = 64 * 1024;  // above the working table and the settings, below the saved project
    const ProgramHome home(SampleWithLongDescription(2 * kLimit));
    ASSERT_TRUE(home.IsValid());
    const QByteArray before = ReadAll(home.Project());
    ASSERT_GT(before.size(), qsizetype(kLimit));

    QProcess program;
    home.Prepare(program, "@Sair;MenuArquivoSalvar");
    program.setChildProcessModifier([] {
        DefaultSignalAction(SIGXFSZ);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    std::string failure;
    const QByteArray out = StartAndWaitForWindow(program, failure);
    if (out.isEmpty()) FAIL() << "no window after the save: " << failure;
    const QList<QByteArray> lines = out.split('\n');
    EXPECT_TRUE(lines[0].startsWith("probe-window QMessageBox")) << lines[0].toStdString();
    ASSERT_GT(lines.size(), 1);
    EXPECT_TRUE(lines[1].contains(QFile::encodeName(home.Project()))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(": 75 | ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("(File too large)")) << lines[1].toStdString();

    EndWithSigterm(program);
    EXPECT_EQ(ReadAll(home.Project()), before) << "the failed save changed the old file";
    home.ExpectCleanEnd();
}

}  // namespace
