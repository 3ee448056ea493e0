// Web addresses, the Help > Web entries, documents and the licence agreement,
// mail through xdg-email and the File > Send command, with the desktop, the
// process runner and the message box scripted.
#include "ExtrasTestSupport.h"

#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"
#include "shell/ShellLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QTest>

#include <gtest/gtest.h>
#include <functional>
#include <optional>

using namespace torqa;
using namespace torqa::shell;
using torqa::testing::ExtrasServices;
using torqa::testing::RealLanguageFile;
using torqa::testing::RecordingProcessRunner;
using torqa::testing::WriteLanguageFile;

namespace {

QString English(const char* section, int key) {
    return core::Translate(QString::fromLatin1(section), static_cast<long long>(key));
}

// The tests run in English unless they say otherwise.
struct Desktop {
    ExtrasServices services;
    torqa::testing::RecordingPlatformShell shell;
    torqa::testing::ScriptedMessages messages;
    torqa::testing::RecordingBeeper beeper;
    RecordingProcessRunner runner;
};

}  // namespace

// ---- web addresses ----

TEST(WebAddress, HttpGoesInFrontOfAnAddressWithoutScheme) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"www.x", "http://www.x"},
        {"ftp://x", "ftp://x"},
        {"://x", "http://://x"},  // "://" at the first character is no scheme
        {"a://b", "a://b"},       // ... at the second character it is
        {"http://www.kelvo.example", "http://www.kelvo.example"},
        {"https://www.kelvo.example/enu/faq.htm", "https://www.kelvo.example/enu/faq.htm"},
        {"www.kelvo.example/ptb/torqa.htm", "http://www.kelvo.example/ptb/torqa.htm"},
        {"mailto:someone@kelvo.example", "http://mailto:someone@kelvo.example"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseWebAddress(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHostAreOpenable) {
    EXPECT_TRUE(IsOpenableWebAddress(QStringLiteral("http://www.kelvo.example")));
    EXPECT_TRUE(IsOpenableWebAddress(QStringLiteral("HTTPS://www.kelvo.example/enu/faq.htm")));
    for (const char* refused : {"ftp://x", "file:///etc/passwd", "javascript:alert(1)", "http://", "http://://x",
                                "smb://server/share", "mailto:a@b"})
        EXPECT_FALSE(IsOpenableWebAddress(QString::fromUtf8(refused))) << refused;
}

TEST(OpenWebAddress, AnAddressWithoutSchemeOpensOverHttp) {
    Desktop d;
    OpenWebAddress(QStringLiteral("www.kelvo.example/enu/faq.htm"));
    ASSERT_EQ(d.shell.calls.size(), 1u);
    EXPECT_EQ(d.shell.calls[0].operation, "url");
    EXPECT_EQ(d.shell.calls[0].argument, QStringLiteral("http://www.kelvo.example/enu/faq.htm"));
    EXPECT_TRUE(d.messages.shown.empty());
    EXPECT_TRUE(d.beeper.beeps.empty());
}

TEST(OpenWebAddress, OtherSchemesAreRefusedWithMessage1711) {
    for (const char* address : {"ftp://x", "file:///etc/passwd", "smb://server/share"}) {
        Desktop d;
        OpenWebAddress(QString::fromUtf8(address));
        EXPECT_TRUE(d.shell.calls.empty()) << address;
        ASSERT_EQ(d.messages.shown.size(), 1u) << address;
        const auto& m = d.messages.shown[0];
        EXPECT_EQ(m.title, English("msg", 1010));
        EXPECT_EQ(m.text, English("msg", 1711));
        EXPECT_EQ(m.icon, platform::MessageIcon::Error);
    }
}

TEST(OpenWebAddress, AFailedHandOverShowsMessage1711) {
    Desktop d;
    d.shell.succeed = false;
    OpenWebAddress(QStringLiteral("https://www.kelvo.example"));
    ASSERT_EQ(d.shell.calls.size(), 1u);
    ASSERT_EQ(d.messages.shown.size(), 1u);
    EXPECT_EQ(d.messages.shown[0].text, English("msg", 1711));
}

// The desktop took the page or document but could not start a browser or
// viewer: its failure is shown, as File > Send shows the mail helper's.
TEST(OpenWebAddress, TheDesktopsLaterFailureIsShownWithItsWords) {
    const QString words = QStringLiteral("xdg-open: no method available for opening 'http://www.kelvo.example'");
    const QString readme = QStringLiteral(TORQA_SOURCE_DIR "/README.md");
    struct Case {
        const char* what;
        std::function<void()> run;
        platform::HandOverFailure failure;
        int message;       // "msg" number of the operation
        QString line;      // the line after it, if any
        const char* rest;  // what follows the two line breaks: the error number and the desktop's words
    } cases[] = {
        {"Help > Web, no browser", [] { OpenWebEntry(1); }, {true, 3, words}, 1711, QString(), ": 3\r"},
        {"Help > Web, no opener", [] { OpenWebEntry(5); }, {false, 0, QStringLiteral("execvp: No such file")}, 1711,
         QString(), ""},
        {"a document, no viewer", [readme] { ShellOpenDocument(readme, false); }, {true, 4, QStringLiteral("no viewer")},
         kFileCannotBeOpenedKey, readme, ": 4\r"},
    };
    for (const Case& c : cases) {
        Desktop d;
        d.shell.failLater = c.failure;
        c.run();
        QString expected = English("msg", c.message);
        if (!c.line.isEmpty()) expected += QLatin1Char('\r') + c.line;
        expected += QStringLiteral("\r\r");
        if (*c.rest) expected += English("msg", 1009) + QString::fromUtf8(c.rest);
        expected += c.failure.detail;
        ASSERT_EQ(d.shell.calls.size(), 1u) << c.what;
        ASSERT_EQ(d.messages.shown.size(), 1u) << c.what << ": the failure went unsaid";
        EXPECT_EQ(d.messages.shown[0].title, English("msg", 1010)) << c.what;
        EXPECT_EQ(d.messages.shown[0].icon, platform::MessageIcon::Error) << c.what;
        EXPECT_EQ(d.messages.shown[0].text, expected) << c.what;
    }
}

TEST(OpenWebAddress, AnEmptyAddressOnlyBeeps) {
    Desktop d;
    OpenWebAddress(QString());
    EXPECT_EQ(d.beeper.beeps.size(), 1u);
    EXPECT_TRUE(d.shell.calls.empty());
    EXPECT_TRUE(d.messages.shown.empty());
}

// ---- Help > Web ----

TEST(WebEntries, AddressesByEntryAndLanguage) {
    EXPECT_EQ(WebLanguageFolder(1046), QStringLiteral("/ptb/"));
    for (int id : {1033, 3082, 1031, 0, -1}) EXPECT_EQ(WebLanguageFolder(id), QStringLiteral("/enu/")) << id;

    struct Case {
        int entry;
        const char* page;  // after the language folder; "" for the host alone, nullptr for none
    } cases[] = {{1, ""}, {2, "torqa.htm"}, {3, nullptr}, {4, "torqa.htm"}, {5, "faq.htm"},
                 {6, "support.htm"}, {7, "support.htm"}, {0, nullptr}, {8, nullptr}};
    for (int id : {1046, 1033, 3082}) {
        const QString folder = id == 1046 ? QStringLiteral("/ptb/") : QStringLiteral("/enu/");
        for (const Case& c : cases) {
            QString expected;
            if (c.page && !*c.page) expected = QStringLiteral("www.kelvo.example");
            else if (c.page) expected = QStringLiteral("www.kelvo.example") + folder + QString::fromUtf8(c.page);
            EXPECT_EQ(WebEntryAddress(c.entry, id), expected) << "entry " << c.entry << " language " << id;
        }
    }
}

TEST(WebEntries, TheLanguageFileInUsePicksThePages) {
    QTemporaryDir dir;
    const QString spanish = WriteLanguageFile(dir, QStringLiteral("Espanol.lng"), 3082, {});
    struct Case {
        QString file;
        const char* expected;
    } cases[] = {{RealLanguageFile("Portugues.lng"), "http://www.kelvo.example/ptb/faq.htm"},
                 {RealLanguageFile("English.lng"), "http://www.kelvo.example/enu/faq.htm"},
                 {spanish, "http://www.kelvo.example/enu/faq.htm"}};
    for (const Case& c : cases) {
        Desktop d;
        core::AppSettings().IdiomaArquivo = c.file;
        OpenWebEntry(5);
        ASSERT_EQ(d.shell.calls.size(), 1u) << c.file.toStdString();
        EXPECT_EQ(d.shell.calls[0].argument, QString::fromUtf8(c.expected));
    }
}

TEST(WebEntries, HomeSameTwinsAndSeparator) {
    Desktop d;
    core::AppSettings().IdiomaArquivo = RealLanguageFile("Portugues.lng");
    for (int e = 1; e <= 7; ++e) OpenWebEntry(e);
    ASSERT_EQ(d.shell.calls.size(), 6u);  // entry 3 is the separator
    EXPECT_EQ(d.shell.calls[0].argument, QStringLiteral("http://www.kelvo.example"));
    EXPECT_EQ(d.shell.calls[1].argument, d.shell.calls[2].argument);  // entries 2 and 4
    EXPECT_EQ(d.shell.calls[4].argument, d.shell.calls[5].argument);  // entries 6 and 7
    EXPECT_EQ(d.shell.calls[4].argument, QStringLiteral("http://www.kelvo.example/ptb/support.htm"));
}

// ---- documents and the licence agreement ----

TEST(LicenceAgreement, PathByLanguage) {
    EXPECT_EQ(LicenceAgreementPath(QStringLiteral("/opt/torqa"), 1046), QStringLiteral("/opt/torqa/EULA/EULA_PTB.txt"));
    EXPECT_EQ(LicenceAgreementPath(QStringLiteral("/opt/torqa/"), 1033), QStringLiteral("/opt/torqa/EULA/EULA_ENU.txt"));
    EXPECT_EQ(LicenceAgreementPath(QStringLiteral("/opt/torqa"), 3082), QStringLiteral("/opt/torqa/EULA/EULA_ENU.txt"));
    EXPECT_EQ(LicenceAgreementPath(QStringLiteral("/"), 0), QStringLiteral("/EULA/EULA_ENU.txt"));
}

TEST(LicenceAgreement, OpensTheTextOfTheInterfaceLanguage) {
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("EULA"));
    for (const char* name : {"EULA/EULA_ENU.txt", "EULA/EULA_PTB.txt"}) {
        QFile f(program.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("text\n");
    }
    core::SetProgramFolder(program.path());
    QTemporaryDir languages;
    const QString other = WriteLanguageFile(languages, QStringLiteral("Deutsch.lng"), 1031, {});
    struct Case {
        QString file;
        const char* name;
    } cases[] = {{RealLanguageFile("Portugues.lng"), "EULA_PTB.txt"},
                 {RealLanguageFile("English.lng"), "EULA_ENU.txt"},
                 {other, "EULA_ENU.txt"}};
    for (const Case& c : cases) {
        Desktop d;
        core::AppSettings().IdiomaArquivo = c.file;
        ShowLicenceAgreement();
        ASSERT_EQ(d.shell.calls.size(), 1u);
        EXPECT_EQ(d.shell.calls[0].operation, "file");
        EXPECT_EQ(d.shell.calls[0].argument, program.filePath(QStringLiteral("EULA/") + QString::fromUtf8(c.name)));
        EXPECT_TRUE(d.messages.shown.empty());
    }
    core::SetProgramFolder(QString());
}

TEST(LicenceAgreement, AMissingTextBeepsAndNamesThePath) {
    QTemporaryDir program;
    core::SetProgramFolder(program.path());
    Desktop d;
    ShowLicenceAgreement();
    const QString path = program.filePath(QStringLiteral("EULA/EULA_ENU.txt"));
    EXPECT_TRUE(d.shell.calls.empty());
    EXPECT_EQ(d.beeper.beeps.size(), 1u);
    ASSERT_EQ(d.messages.shown.size(), 1u);
    EXPECT_EQ(d.messages.shown[0].title, QStringLiteral("Kelvo Torqa 3.0"));
    EXPECT_EQ(d.messages.shown[0].text, English("msg", 1021) + QLatin1Char('\r') + path);
    EXPECT_EQ(d.messages.shown[0].icon, platform::MessageIcon::Error);
    core::SetProgramFolder(QString());
}

TEST(LicenceAgreement, TheShippedTextsAreBesideTheSources) {
    for (const char* name : {"EULA_ENU.txt", "EULA_PTB.txt"}) {
        QFile f(QStringLiteral(TORQA_SOURCE_DIR "/resources/eula/") + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_GT(text.size(), 1500) << name;
        EXPECT_TRUE(text.contains(QStringLiteral("Kelvo"))) << name;
    }
}

TEST(LicenceAgreement, BothTextsLieBesideTheBuiltProgram) {
    for (int id : {1046, 1033})
        EXPECT_TRUE(QFileInfo(LicenceAgreementPath(QStringLiteral(TORQA_BIN_DIR), id)).isFile()) << id;
}

TEST(ShellOpenDocument, EmptyPathBeepsOnly) {
    Desktop d;
    ShellOpenDocument(QString(), false);
    ShellOpenDocument(QString(), true);
    EXPECT_EQ(d.beeper.beeps.size(), 2u);
    EXPECT_TRUE(d.messages.shown.empty());
    EXPECT_TRUE(d.shell.calls.empty());
    EXPECT_TRUE(d.runner.runs.empty());
}

TEST(ShellOpenDocument, AFolderIsNoDocument) {
    QTemporaryDir dir;
    Desktop d;
    ShellOpenDocument(dir.path(), false);
    EXPECT_EQ(d.beeper.beeps.size(), 1u);
    ASSERT_EQ(d.messages.shown.size(), 1u);
    EXPECT_EQ(d.messages.shown[0].text, English("msg", 1021) + QLatin1Char('\r') + dir.path());
}

TEST(ShellOpenDocument, OpenAndPrintHandOverAndReportFailures) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("-n report.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        Desktop d;
        ShellOpenDocument(path, false);
        ASSERT_EQ(d.shell.calls.size(), 1u);
        EXPECT_EQ(d.shell.calls[0].argument, path);
        EXPECT_TRUE(d.messages.shown.empty());
    }
    {
        Desktop d;
        d.shell.succeed = false;
        ShellOpenDocument(path, false);
        ASSERT_EQ(d.messages.shown.size(), 1u);
        EXPECT_EQ(d.messages.shown[0].title, English("msg", 1010));
        EXPECT_EQ(d.messages.shown[0].text, English("msg", kFileCannotBeOpenedKey) + QLatin1Char('\r') + path);
        EXPECT_FALSE(d.messages.shown[0].text.contains(QStringLiteral("project"))) << "the file is no project file";
    }
    {
        Desktop d;
        ShellOpenDocument(path, true);
        ASSERT_EQ(d.runner.runs.size(), 1u);
        EXPECT_EQ(d.runner.runs[0].program, QStringLiteral("lp"));
        EXPECT_EQ(d.runner.runs[0].arguments, (QStringList{QStringLiteral("--"), path}));
        EXPECT_TRUE(d.messages.shown.empty());
    }
    {
        Desktop d;
        d.runner.outcome = {true, 1, QStringLiteral("lp: No default destination.")};
        ShellOpenDocument(path, true);
        ASSERT_EQ(d.messages.shown.size(), 1u);
        EXPECT_EQ(d.messages.shown[0].text, English("msg", 1034) + QLatin1Char('\r') + path + QStringLiteral("\r\r") +
                                                English("msg", 1009) + QStringLiteral(": 1\rlp: No default destination."));
    }
}

// ---- mail ----

TEST(Mail, TheArgumentVectorIsExactlyAttachAndTheAbsolutePath) {
    QTemporaryDir dir;
    const char* names[] = {"Drive project.tqa", "O'Brien \"pumps\".tqa", "$(rm -rf ~).tqa", "-rf.tqa",
                           "--subject=x.tqa", "; echo hi | cat.tqa", "Transmissão `ls`.tqa"};
    for (const char* name : names) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        Desktop d;
        SendProjectByMail(QString(), path, QString(), QString());
        ASSERT_EQ(d.runner.runs.size(), 1u) << name;
        EXPECT_EQ(d.runner.runs[0].program, QStringLiteral("xdg-email"));
        EXPECT_EQ(d.runner.runs[0].arguments, (QStringList{QStringLiteral("--attach"), path})) << name;
        EXPECT_TRUE(d.messages.shown.empty());
    }
}

TEST(Mail, ARelativePathIsMadeAbsolute) {
    const QString cwd = QDir::currentPath();
    const QStringList args = MailArguments(QString(), QStringLiteral("-x project.tqa"), QString(), QString());
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(args[0], QStringLiteral("--attach"));
    EXPECT_EQ(args[1], QDir(cwd).filePath(QStringLiteral("-x project.tqa")));
    EXPECT_TRUE(QFileInfo(args[1]).isAbsolute());
}

TEST(Mail, RecipientSubjectAndNoteOnlyWhenGiven) {
    EXPECT_EQ(MailArguments(QStringLiteral("-a@b"), QStringLiteral("/p/x.tqa"), QStringLiteral("Drive"),
                            QStringLiteral("See file")),
              (QStringList{QStringLiteral("--attach"), QStringLiteral("/p/x.tqa"), QStringLiteral("--subject"),
                           QStringLiteral("Drive"), QStringLiteral("--body"), QStringLiteral("See file"),
                           QStringLiteral("mailto:-a@b")}));
    EXPECT_TRUE(MailArguments(QString(), QString(), QString(), QString()).isEmpty());
}

TEST(Mail, AHelpersLongOutputIsCutToItsLastLines) {
    QStringList output;
    for (int i = 1; i <= 40; ++i) output << QStringLiteral("gio: helper line %1").arg(i);
    output << QString() << QStringLiteral("xdg-email: no method available for opening 'mailto:'") << QString(300, u'x');
    Desktop d;
    d.runner.outcome = {true, 3, output.join(QLatin1Char('\n'))};
    SendProjectByMail(QString(), QStringLiteral("/p/x.tqa"), QString(), QString());
    ASSERT_EQ(d.messages.shown.size(), 1u);
    const QString expected = English("msg", 1712) + QStringLiteral("\r\r") + English("msg", 1009) + QStringLiteral(": 3\r") +
                             QString(QChar(0x2026)) + QStringLiteral("\rgio: helper line 40\r") +
                             QStringLiteral("xdg-email: no method available for opening 'mailto:'\r") + QString(159, u'x') +
                             QChar(0x2026);
    EXPECT_EQ(d.messages.shown[0].text, expected);
    EXPECT_LE(d.messages.shown[0].text.count(QLatin1Char('\r')), 8);

    struct Case { const char* output; const char* detail; } cases[] = {
        {"", ""}, {"one", "one"}, {"  a \r\n\r\n b \n", "a\rb"}, {"1\n2\n3", "1\r2\r3"}, {"1\n2\n3\n4", "\u2026\r2\r3\r4"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortProcessDetail(QString::fromUtf8(c.output)), QString::fromUtf8(c.detail)) << c.output;
}

TEST(Mail, FailuresReportMessage1712WithTheExitCode) {
    {
        Desktop d;
        d.runner.outcome = {true, 3, QStringLiteral("xdg-email: no method available for opening 'mailto:'")};
        SendProjectByMail(QString(), QStringLiteral("/p/x.tqa"), QString(), QString());
        ASSERT_EQ(d.messages.shown.size(), 1u);
        const auto& m = d.messages.shown[0];
        EXPECT_EQ(m.title, English("msg", 1010));
        EXPECT_EQ(m.icon, platform::MessageIcon::Error);
        EXPECT_EQ(m.text, English("msg", 1712) + QStringLiteral("\r\r") + English("msg", 1009) +
                              QStringLiteral(": 3\rxdg-email: no method available for opening 'mailto:'"));
    }
    {
        Desktop d;
        d.runner.outcome = {false, 0, QStringLiteral("execvp: No such file or directory")};
        SendProjectByMail(QString(), QStringLiteral("/p/x.tqa"), QString(), QString());
        ASSERT_EQ(d.messages.shown.size(), 1u);
        EXPECT_EQ(d.messages.shown[0].text,
                  English("msg", 1712) + QStringLiteral("\r\rexecvp: No such file or directory"));
    }
    {
        // Exit code 0: the mail program has the message; sent or discarded, nothing is said.
        Desktop d;
        SendProjectByMail(QString(), QStringLiteral("/p/x.tqa"), QString(), QString());
        EXPECT_TRUE(d.messages.shown.empty());
    }
}

TEST(Mail, TheDesktopRunnerReportsAProgramThatCannotStart) {
    // The real runner: a program that does not exist fails to start.
    torqa::testing::TestApp();
    bool called = false;
    ProcessOutcome seen;
    CurrentProcessRunner().Run(QStringLiteral("/nonexistent/torqa-no-such-program"), {QStringLiteral("--attach")},
                               [&](const ProcessOutcome& o) {
                                   called = true;
                                   seen = o;
                               });
    for (int i = 0; i < 200 && !called; ++i) QTest::qWait(10);
    ASSERT_TRUE(called);
    EXPECT_FALSE(seen.started);
    EXPECT_FALSE(seen.errorText.isEmpty());
}

TEST(Mail, TheDesktopRunnerTellsTheExitCode) {
    torqa::testing::TestApp();
    bool called = false;
    ProcessOutcome seen;
    CurrentProcessRunner().Run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo oops >&2; exit 4")},
                               [&](const ProcessOutcome& o) {
                                   called = true;
                                   seen = o;
                               });
    for (int i = 0; i < 500 && !called; ++i) QTest::qWait(10);
    ASSERT_TRUE(called);
    EXPECT_TRUE(seen.started);
    EXPECT_EQ(seen.exitCode, 4);
    EXPECT_EQ(seen.errorText, QStringLiteral("oops"));
}

// ---- File > Send ----

namespace {

struct SendCase {
    const char* name;
    bool saved;           // the project has a path
    bool modified;
    bool saveAsGivesPath; // Save As is confirmed
    bool saveSucceeds;
    std::optional<platform::MessageAnswer> answer;  // the answer to "msg" 1052, when asked
    std::vector<std::string> commands;              // the project commands run, in order
    bool sent;
};

}  // namespace

TEST(SendCommand, ScriptedAnswers) {
    using A = platform::MessageAnswer;
    const SendCase cases[] = {
        {"never saved, Save As cancelled", false, true, false, true, std::nullopt, {"ShowSaveProjectAsDialog"}, false},
        {"never saved, Save As confirmed", false, true, true, true, std::nullopt,
         {"ShowSaveProjectAsDialog", "SendProjectByMail"}, true},
        {"never saved, Save As fails", false, true, true, false, std::nullopt, {"ShowSaveProjectAsDialog"}, false},
        {"modified, Cancel", true, true, false, true, A::Cancel, {}, false},
        {"modified, No sends the last saved file", true, true, false, true, A::No, {"SendProjectByMail"}, true},
        {"modified, Yes saves then sends", true, true, false, true, A::Yes, {"SaveCurrentProject", "SendProjectByMail"},
         true},
        {"modified, Yes but the save fails", true, true, false, false, A::Yes, {"SaveCurrentProject"}, false},
        {"saved and unchanged", true, false, false, true, std::nullopt, {"SendProjectByMail"}, true},
    };
    for (const SendCase& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Drive $(x) 'A'.tqa"));
        Desktop d;
        d.services.project.title = c.saved ? QStringLiteral("Drive $(x) 'A'.tqa") : QStringLiteral("Untitled");
        d.services.project.path = c.saved ? path : QString();
        d.services.project.modified = c.modified;
        d.services.saveAsPath = c.saveAsGivesPath ? path : QString();
        d.services.saveSucceeds = c.saveSucceeds;
        if (c.answer) d.messages.answers.push_back(*c.answer);

        SendCurrentProjectByMail();

        EXPECT_EQ(d.services.calls, c.commands) << c.name;
        if (c.answer) {
            ASSERT_EQ(d.messages.shown.size(), 1u) << c.name;
            const auto& m = d.messages.shown[0];
            EXPECT_EQ(m.text, English("msg", 1052) + QLatin1Char('\r') + QStringLiteral("Drive $(x) 'A'.tqa")) << c.name;
            EXPECT_EQ(m.buttons, platform::MessageButtons::YesNoCancel);
            EXPECT_EQ(m.icon, platform::MessageIcon::Warning);
        } else {
            EXPECT_TRUE(d.messages.shown.empty()) << c.name;
        }
        if (c.sent) {
            ASSERT_EQ(d.runner.runs.size(), 1u) << c.name;
            EXPECT_EQ(d.runner.runs[0].program, QStringLiteral("xdg-email"));
            EXPECT_EQ(d.runner.runs[0].arguments, (QStringList{QStringLiteral("--attach"), path})) << c.name;
        } else {
            EXPECT_TRUE(d.runner.runs.empty()) << c.name;
        }
    }
}
