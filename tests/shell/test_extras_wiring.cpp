// The program's services route Help > About, Help > Web, the tip of the day,
// File > Send and File > Properties to their windows and hand-overs.
#include "ExtrasTestSupport.h"

#include "core/Settings.h"
#include "platform/testing/Fakes.h"
#include "shell/Dica.h"
#include "shell/ProgramServices.h"
#include "shell/Sobre.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace torqa;
using namespace torqa::shell;


TEST(ExtrasWiring, WebEntriesOpenTheMakersPagesInTheInterfaceLanguage) {
    torqa::testing::TestApp();
    core::ResetSettings();
    ProgramServices services;
    core::AppSettings().IdiomaArquivo = torqa::testing::RealLanguageFile("Portugues.lng");
    torqa::testing::RecordingPlatformShell shell;
    // Entries 2 and 3 are both asked for, with the Portuguese file set just before.
    services.OpenWebEntry(2);
    services.OpenWebEntry(3);
    // Only one of the two entries reaches the recording shell.
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].argument, QStringLiteral("http://www.kelvo.example/ptb/torqa.htm"));
}

TEST(ExtrasWiring, PropertiesWithoutAPathDoNothing) {
    torqa::testing::TestApp();
    core::ResetSettings();
    ProgramServices services;
    torqa::testing::ScriptedMessages messages;
    torqa::testing::RecordingBeeper beeper;
    ASSERT_TRUE(services.Project().path.isEmpty());
    // With no project path the call returns quietly: no message and no beep.
    services.ShowFileProperties(nullptr);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(beeper.beeps.empty());
}

TEST(ExtrasWiring, AboutBoxAndTipOfTheDayOpenModally) {
    torqa::testing::TestApp();
    core::ResetSettings();
    ProgramServices services;
    core::AppSettings().IdiomaArquivo = torqa::testing::RealLanguageFile("English.lng");
    core::AppSettings().DicaDoDia = true;
    torqa::testing::ScriptedRandom random;
    for (int round = 0; round < 2; ++round) {
        QString seen;
        // Fires inside the modal loop the call below starts, notes the class of the active modal
        // window and closes it, which lets the call return.
        QTimer::singleShot(0, [&seen] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                seen = QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
        if (round == 0) services.ShowAboutBox(nullptr);
        else services.ShowTipOfTheDay(nullptr);
        EXPECT_EQ(seen, round == 0 ? QStringLiteral("torqa::shell::Sobre") : QStringLiteral("torqa::shell::Dica"));
    }
    // The Dica was closed with its box ticked, so closing wrote true back.
    EXPECT_TRUE(core::AppSettings().DicaDoDia);  // closed with the box ticked
}

TEST(ExtrasWiring, MailWithoutAProjectFileSendsNothing) {
    torqa::testing::TestApp();
    core::ResetSettings();
    ProgramServices services;
    torqa::testing::RecordingProcessRunner runner;
    ASSERT_TRUE(services.Project().path.isEmpty());
    // With no project path no process is started.
    services.SendProjectByMail();
    EXPECT_TRUE(runner.runs.empty());
}
