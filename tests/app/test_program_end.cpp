// The program ended from outside (SIGTERM, as a logout or `kill` sends it)
// while one of its windows is open: it ends by itself, leaves nothing in its
// temporary folder, stores its settings and never touches the project file.
// Each case starts the real program on a copy of the sample project, with a
// private temporary, configuration and runtime folder, opens the window
// through the program's command probe, and sends SIGTERM once it shows.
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

TEST_P(ProgramEnd, SigtermWithTheWindowOpenEndsTheProgramCleanly) {
    const WindowCase& c = GetParam();
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QDir root(work.path());
    for (const char* folder : {"tmp", "config", "runtime", "project"}) ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString sample = QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa");
    const QString project = root.filePath(QStringLiteral("project/Sample copy.tqa"));
    ASSERT_TRUE(QFile::copy(sample, project));
    const QByteArray before = ReadAll(project);
    ASSERT_FALSE(before.isEmpty());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TORQA_NO_REGISTER"), QStringLiteral("1"));
    env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("HOME"), work.path());
    env.insert(QStringLiteral("TORQA_COMMAND_PROBE"), QString::fromUtf8(c.steps));
    env.remove(QStringLiteral("TORQA_STARTUP_PROBE"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(TORQA_EXE));
    program.setArguments({project});
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000));

    QByteArray out;
    while (!out.contains("probe-window") && !out.contains("probe-failed") &&
           program.state() == QProcess::Running && program.waitForReadyRead(60000))
        out += program.readAllStandardOutput();
    if (!out.contains("probe-window")) {
        program.kill();
        program.waitForFinished(5000);
        FAIL() << "the window did not open: " << out.toStdString() << program.readAllStandardError().toStdString();
    }
    const QByteArray line = out.mid(out.indexOf("probe-window")).split('\n').first();
    EXPECT_TRUE(line.contains(c.expected)) << line.toStdString();

    program.terminate();  // SIGTERM
    const bool ended = program.waitForFinished(30000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    EXPECT_TRUE(ended) << "the program kept running after SIGTERM";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by the signal, without its clean-up";
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(FilesIn(root.filePath(QStringLiteral("tmp"))), QStringList()) << "the working table was left behind";
    EXPECT_EQ(ReadAll(project), before) << "the project file was changed";
    EXPECT_EQ(FilesIn(root.filePath(QStringLiteral("project"))), QStringList{project});
    bool settingsStored = false;
    for (const QString& file : FilesIn(root.filePath(QStringLiteral("config"))))
        settingsStored = settingsStored || ReadAll(file).contains("JanelaPai");
    EXPECT_TRUE(settingsStored) << "the settings were not stored";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ProgramEnd, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
