#pragma once
// Helpers of the tests of the tip window, the About box, the desktop hand-over
// and the file properties: services that translate through a real language
// file and act out the project commands, a recording process runner, and
// language files written for a test.

#include "ShellTestSupport.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "shell/ShellLinks.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace torqa::testing {

inline QString RealLanguageFile(const char* name) {
    return QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/") + QString::fromUtf8(name);
}

// Writes a language file (UTF-8 with byte-order mark, CRLF) with the given
// LanguageID and body lines after the [General] section.
inline QString WriteLanguageFile(const QTemporaryDir& dir, const QString& name, int languageId,
                                 const QStringList& body) {
    QStringList lines{QStringLiteral("[General]"), QStringLiteral("Software=Kelvo Torqa"),
                      QStringLiteral("LanguageBuild=38780"), QStringLiteral("LanguageID=%1").arg(languageId)};
    lines += body;
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write("\xEF\xBB\xBF");
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return path;
}

// Shell services that translate through the language file in use and play the
// project document: Save As and Save do what the test asks of them.
class ExtrasServices : public RecordingServices {
public:
    explicit ExtrasServices(const QString& languageFile = RealLanguageFile("English.lng")) {
        core::AppSettings().IdiomaArquivo = languageFile;
    }

    QString Translate(const QString& section, int number, const QString& design, bool strip) override {
        return core::Translate(section, static_cast<long long>(number), design, strip);
    }

    void SaveCurrentProject() override {
        Log("SaveCurrentProject");
        if (saveSucceeds) project.modified = false;
    }
    void ShowSaveProjectAsDialog() override {
        Log("ShowSaveProjectAsDialog");
        if (saveAsPath.isEmpty()) return;  // cancelled
        if (!saveSucceeds) return;         // the write failed: nothing changes
        project.path = saveAsPath;
        project.modified = false;
    }

    // As the program does: the project's file goes to the mail program.
    void SendProjectByMail() override {
        Log("SendProjectByMail");
        shell::SendProjectByMail(QString(), project.path, QString(), QString());
    }

    QString saveAsPath;        // empty: the dialog is cancelled
    bool saveSucceeds = true;  // false: the write fails and the project stays as it was
};

// Records every program run and answers with the scripted outcome at once.
class RecordingProcessRunner final : public shell::ProcessRunner {
public:
    RecordingProcessRunner() { shell::SetProcessRunner(this); }
    ~RecordingProcessRunner() override { shell::SetProcessRunner(nullptr); }
    void Run(const QString& program, const QStringList& arguments,
             std::function<void(const shell::ProcessOutcome&)> finished) override {
        runs.push_back({program, arguments});
        finished(outcome);
    }
    struct RunCall {
        QString program;
        QStringList arguments;
    };
    std::vector<RunCall> runs;
    shell::ProcessOutcome outcome{true, 0, QString()};
};

}  // namespace torqa::testing
