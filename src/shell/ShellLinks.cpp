/*
 * Hands web pages, documents, print jobs and mail over to the desktop and reports what fails.
 * Helper programs (the print spooler, the mail helper) run through the process-wide ProcessRunner.
 * By default that is a QProcess runner that returns at once and calls back when the program ends;
 * ShowProcessFailure then stays silent on exit code 0. Pages and files go to the platform shell,
 * which can refuse at once (a plain error box) or report a later failure through a callback that
 * ShowHandOverFailure turns into a process outcome. Every error text ends in ShowErrorReport,
 * built from "msg" texts of the language file.
 */
#include "shell/ShellLinks.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "platform/Beeper.h"
#include "platform/MessageService.h"
#include "platform/PlatformShell.h"
#include "shell/ShellModel.h"
#include "shell/ShellServices.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace torqa::shell {

namespace {

// Line break inside message-box texts; every text built here joins its parts with a carriage
// return, not "\n".
constexpr QChar kCr(u'\r');

// A "msg" text of the language file by number, with the built-in design text passed along for when
// the file lacks it.
QString Msg(int number, const char* design) {
    return Services().Translate(QStringLiteral("msg"), number, QString::fromUtf8(design));
}

// ---- the QProcess runner ----

class DesktopProcessRunner final : public ProcessRunner {
public:
    void Run(const QString& program, const QStringList& arguments,
             std::function<void(const ProcessOutcome&)> finished) override {
        // No parent: the process frees itself with deleteLater in whichever handler reports its
        // end.
        auto* process = new QProcess();
        process->setProgram(program);
        process->setArguments(arguments);
        // Stderr is kept apart so that only it becomes the error text, and stdin comes from the
        // null device, so a helper that reads input gets end-of-file at once.
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->setStandardInputFile(QProcess::nullDevice());
        // Shared by both handlers so the callback runs only once, whichever signal comes first.
        auto done = std::make_shared<bool>(false);
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, finished, done](QProcess::ProcessError error) {
                             // Only FailedToStart ends the run here; other errors, such as a
                             // crash, are followed by finished, which reports them.
                             if (error != QProcess::FailedToStart || *done) return;
                             *done = true;
                             ProcessOutcome o;
                             o.started = false;
                             o.exitCode = 0;
                             o.errorText = process->errorString();
                             finished(o);
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::finished, process,
                         [process, finished, done](int exitCode, QProcess::ExitStatus status) {
                             if (*done) return;
                             *done = true;
                             ProcessOutcome o;
                             o.started = true;
                             // A crash has no meaningful exit code; -1 stands for it, so
                             // ShowProcessFailure still reports it.
                             o.exitCode = status == QProcess::NormalExit ? exitCode : -1;
                             o.errorText = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
                             // A crash with nothing on stderr falls back on Qt's own error string.
                             if (o.errorText.isEmpty() && status != QProcess::NormalExit)
                                 o.errorText = process->errorString();
                             finished(o);
                             process->deleteLater();
                         });
        process->start();
    }
};

// gRunner is the one runner every caller here uses; it starts as the desktop runner and
// SetProcessRunner swaps it.
DesktopProcessRunner gDesktopRunner;
ProcessRunner* gRunner = &gDesktopRunner;

void ShowProcessFailure(int messageNumber, const char* design, const QStringList& lines,
                        const ProcessOutcome& outcome) {
    // Success is silent, so callers pass every outcome without checking it themselves.
    if (outcome.started && outcome.exitCode == 0) return;
    const QString detail = ShortProcessDetail(outcome.errorText);
    if (outcome.started) {
        const int code = outcome.exitCode;
        // A started program adds its exit code to the report; one that never started has no code,
        // so only the system's error text follows the message.
        ShowErrorReport(Msg(messageNumber, design), lines, &code, detail);
    } else {
        ShowErrorReport(Msg(messageNumber, design), lines, nullptr, detail);
    }
}

// The desktop could not open a page or file after it took it over (no browser
// or viewer could be started): its words, as for a helper program that failed.
void ShowHandOverFailure(int messageNumber, const char* design, const QStringList& lines,
                         const platform::HandOverFailure& failure) {
    ProcessOutcome outcome;
    outcome.started = failure.started;
    // The desktop reports a failure even when its program started and exited 0, but
    // ShowProcessFailure ignores exit 0, so that case becomes -1. Started with code 0 gives -1;
    // started with code 3 stays 3.
    outcome.exitCode = failure.started && failure.exitCode == 0 ? -1 : failure.exitCode;
    outcome.errorText = failure.detail;
    ShowProcessFailure(messageNumber, design, lines, outcome);
}

}  // namespace

QString ShortProcessDetail(const QString& output) {
    constexpr int kMaxLines = 3;
    constexpr int kMaxLineLength = 160;
    QStringList lines;
    // Splits on any run of CR and LF characters; lines that are blank after trimming are dropped
    // too.
    for (const QString& raw : output.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        if (!line.isEmpty()) lines << line;
    }
    // A helper's last lines say why it stopped; what came before is left out.
    const bool cut = lines.size() > kMaxLines;
    // Example: five lines keep their last three; a 200-character line becomes its first 159
    // characters plus "…", 160 in all; after a cut "…" leads, giving "…\rc\rd\re".
    if (cut) lines = lines.mid(lines.size() - kMaxLines);
    for (QString& line : lines)
        if (line.size() > kMaxLineLength) line = line.left(kMaxLineLength - 1) + QChar(0x2026);
    if (cut) lines.prepend(QString(QChar(0x2026)));
    return lines.join(QLatin1Char('\r'));
}

ProcessRunner& CurrentProcessRunner() { return *gRunner; }
// A null runner puts the desktop runner back, so gRunner is never null.
void SetProcessRunner(ProcessRunner* runner) { gRunner = runner ? runner : &gDesktopRunner; }

// ---- error report ----

void ShowErrorReport(const QString& message, const QStringList& lines, const int* errorNumber,
                     const QString& description) {
    platform::SystemMessage m;
    m.title = Msg(1010, "Error");
    QString text = message;
    // Example: message "M", lines {"p"}, number 5, description "d" give "M\rp\r\r<1009 text>:
    // 5\rd".
    for (const QString& line : lines) text += kCr + line;
    if (errorNumber) {
        text += QString(kCr) + kCr + Msg(1009, "Error") + QStringLiteral(": ") + QString::number(*errorNumber) + kCr +
                description;
    } else if (!description.isEmpty()) {
        // Without a number a non-empty description still follows after a blank line; an empty one
        // adds nothing.
        text += QString(kCr) + kCr + description;
    }
    m.text = text;
    m.icon = platform::MessageIcon::Error;
    m.buttons = platform::MessageButtons::Ok;
    platform::CurrentMessageService().Show(m);
}

// ---- web pages ----

QString NormaliseWebAddress(const QString& address) {
    // "://" counts only from the second character on: an address that begins
    // with it has no scheme.
    if (address.indexOf(QStringLiteral("://"), 1) < 0) return QStringLiteral("http://") + address;
    return address;
}

bool IsOpenableWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QString WebLanguageFolder(int languageId) {
    // Only LanguageID 1046 has its own folder; 0 (no language file) and every other id fall to
    // "/enu/".
    return languageId == 1046 ? QStringLiteral("/ptb/") : QStringLiteral("/enu/");
}

QString WebEntryAddress(int entry, int languageId) {
    const QString host = QString::fromLatin1(kMakerHost);
    const QString folder = host + WebLanguageFolder(languageId);
    switch (entry) {
    case 1: return host;
    case 2:
    case 4: return folder + QStringLiteral("torqa.htm");
    case 5: return folder + QStringLiteral("faq.htm");
    case 6:
    case 7: return folder + QStringLiteral("support.htm");
    // Entry 3 is the menu separator, so it and unknown entries give an empty address, which
    // OpenWebEntry ignores.
    default: return {};
    }
}

int InterfaceLanguageId() {
    const QString file = Services().Settings().IdiomaArquivo;
    // With no language file set there is no id to read; 0 then selects the "/enu/" pages and the
    // ENU agreement.
    return file.isEmpty() ? 0 : core::LanguageIdOf(file);
}

void OpenWebAddress(const QString& address) {
    if (address.isEmpty()) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        return;
    }
    const QString url = NormaliseWebAddress(address);
    const auto failed = [](const platform::HandOverFailure& f) {
        ShowHandOverFailure(1711, "The web page could not be opened.", {}, f);
    };
    // Two failure paths: a refused address, or a hand-over the platform rejects at once, shows
    // 1711 alone. A failure the desktop finds after taking the page over arrives later through
    // `failed`, with code and words.
    if (!IsOpenableWebAddress(url) || !platform::CurrentPlatformShell().OpenUrl(url, failed))
        ShowErrorReport(Msg(1711, "The web page could not be opened."));
}

void OpenWebEntry(int entry) {
    const QString address = WebEntryAddress(entry, InterfaceLanguageId());
    // An empty address here is the separator or an unknown entry and is ignored silently, where
    // OpenWebAddress would beep.
    if (address.isEmpty()) return;
    OpenWebAddress(address);
}

// ---- documents ----

void ShellOpenDocument(const QString& path, bool print) {
    if (path.isEmpty()) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        return;
    }
    const QFileInfo info(path);
    // A folder or a missing path stops here before anything is handed over.
    if (!info.isFile()) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        platform::SystemMessage m;
        m.title = QString::fromUtf8(kApplicationTitle);
        m.text = Msg(1021, "File not found:") + kCr + path;
        m.icon = platform::MessageIcon::Error;
        platform::CurrentMessageService().Show(m);
        return;
    }
    // The helper and the desktop get the absolute path, while every message shows the path as
    // given.
    const QString absolute = info.absoluteFilePath();
    if (print) {
        // The print spooler takes the file as one argument after "--", so a name
        // that begins with "-" is never read as an option.
        CurrentProcessRunner().Run(QStringLiteral("lp"), {QStringLiteral("--"), absolute},
                                   [path](const ProcessOutcome& o) {
                                       // Runs when lp ends, after ShellOpenDocument has returned;
                                       // a box shows only on failure.
                                       ShowProcessFailure(1034, "The document could not be printed:", {path}, o);
                                   });
        return;
    }
    const auto failed = [path](const platform::HandOverFailure& f) {
        ShowHandOverFailure(kFileCannotBeOpenedKey, "The file could not be opened:", {path}, f);
    };
    // The same two failure paths as in OpenWebAddress: at once without detail, or later through
    // `failed`.
    if (!platform::CurrentPlatformShell().OpenFile(absolute, failed))
        ShowErrorReport(Msg(kFileCannotBeOpenedKey, "The file could not be opened:"), {path});
}

QString LicenceAgreementPath(const QString& programFolder, int languageId) {
    QString folder = programFolder;
    // Example: "/opt/t" with 1046 gives "/opt/t/EULA/EULA_PTB.txt"; a folder already ending in "/"
    // gets no second one.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    folder += QStringLiteral("EULA/");
    return folder + (languageId == 1046 ? QStringLiteral("EULA_PTB.txt") : QStringLiteral("EULA_ENU.txt"));
}

void ShowLicenceAgreement() {
    ShellOpenDocument(LicenceAgreementPath(core::ProgramFolder(), InterfaceLanguageId()), false);
}

// ---- mail ----

QStringList MailArguments(const QString& recipient, const QString& attachment, const QString& subject,
                          const QString& note) {
    QStringList args;
    // A relative attachment path is resolved against this program's current folder before the
    // helper sees it.
    if (!attachment.isEmpty()) args << QStringLiteral("--attach") << QFileInfo(attachment).absoluteFilePath();
    if (!subject.isEmpty()) args << QStringLiteral("--subject") << subject;
    if (!note.isEmpty()) args << QStringLiteral("--body") << note;
    // As a "mailto:" address the recipient can never be taken for an option.
    if (!recipient.isEmpty()) args << QStringLiteral("mailto:") + recipient;
    // Example: recipient "a@b", attachment "p.tq", no subject or note give {"--attach",
    // "<cwd>/p.tq", "mailto:a@b"}.
    return args;
}

void SendProjectByMail(const QString& recipient, const QString& attachment, const QString& subject,
                       const QString& note) {
    // Returns at once; the callback shows 1712 only when the helper did not start or exited
    // non-zero.
    CurrentProcessRunner().Run(QString::fromLatin1(kMailProgram), MailArguments(recipient, attachment, subject, note),
                               [](const ProcessOutcome& o) {
                                   ShowProcessFailure(1712, "The mail could not be prepared.", {}, o);
                               });
}

void SendCurrentProjectByMail() {
    ShellServices& s = Services();
    ProjectFacts project = s.Project();
    bool saveAsked = false;
    // A project without a path goes to Save As with no question.
    if (project.path.isEmpty()) {
        s.ShowSaveProjectAsDialog();
        saveAsked = true;
    } else if (project.modified) {
        platform::SystemMessage m;
        m.title = QString::fromUtf8(kApplicationTitle);
        m.text = Msg(1052, "Save the changes before sending the project?") + kCr + project.title;
        m.icon = platform::MessageIcon::Warning;
        m.buttons = platform::MessageButtons::YesNoCancel;
        m.defaultAnswer = platform::MessageAnswer::Yes;
        switch (platform::CurrentMessageService().Show(m)) {
        case platform::MessageAnswer::Yes:
            s.SaveCurrentProject();
            // saveAsked records that a save was tried. After No the project stays modified yet is
            // sent as last saved, so a modified project alone must not stop the sending.
            saveAsked = true;
            break;
        case platform::MessageAnswer::No: break;  // the file as last saved
        // Cancel, or any answer other than Yes and No, ends without sending.
        default: return;
        }
    }
    // A cancelled Save As leaves no path; a save that failed leaves the project
    // modified: either way nothing is sent.
    project = s.Project();
    if (project.path.isEmpty()) return;
    if (saveAsked && project.modified) return;
    // The program's services attach the project file (SendProjectByMail below).
    s.SendProjectByMail();
}

}  // namespace torqa::shell
