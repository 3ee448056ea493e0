// Ending the program from outside: the session manager's save question and SIGTERM.
#include "ShellTestSupport.h"

#include "shell/Pai.h"
#include "shell/SessionEnd.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <csignal>

using namespace torqa;
using namespace torqa::shell;
using torqa::testing::RecordingServices;

namespace {

std::unique_ptr<Pai> Start(RecordingServices& services) {
    StartupOptions options;
    options.showSplash = false;
    auto pai = RunStartup(QString(), options);
    services.calls.clear();
    return pai;
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace

TEST(SessionEnd, TheLogoutAsksToSaveWhenTheDesktopLetsItAsk) {
    struct Case {
        const char* what;
        bool interaction;
        bool cancel;  // the user cancels the question (or the save fails)
        bool goOn;
        bool asked;
    } cases[] = {
        {"asked, saved or not", true, false, true, true},
        {"asked and cancelled", true, true, false, true},
        {"no question possible", false, true, true, false},
    };
    for (const auto& c : cases) {
        RecordingServices services;
        services.cancelClose = c.cancel;
        EXPECT_EQ(CommitSessionData(c.interaction), c.goOn) << c.what;
        EXPECT_EQ(Has(services.calls, "AskSaveChanges"), c.asked) << c.what;
    }
}

TEST(SessionEnd, SigtermSavesTheSettingsAndDeletesTheWorkingTableWithoutAQuestion) {
    RecordingServices services;
    auto pai = Start(services);
    bool quit = false;
    InstallTerminationHandler(*pai, [&] { quit = true; });
    ASSERT_EQ(std::raise(SIGTERM), 0);
    QElapsedTimer wait;
    wait.start();
    while (!quit && wait.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    RemoveTerminationHandler();
    EXPECT_TRUE(pai->Unloaded());
    EXPECT_TRUE(Has(services.calls, "SaveSettings"));
    EXPECT_TRUE(Has(services.calls, "CloseWorkingDatabase"));
    EXPECT_FALSE(Has(services.calls, "AskSaveChanges"));
    EXPECT_TRUE(quit) << "the application is asked to quit";
}

TEST(SessionEnd, QuittingRunsTheCloseSequenceOnce) {
    RecordingServices services;
    auto pai = Start(services);
    HandleSessionEnd(*pai);
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_TRUE(pai->Unloaded());
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "CloseWorkingDatabase"), 1);
    RemoveTerminationHandler();
}
