// Ending the program from outside: the session manager's save question, SIGTERM
// and every other quit request, whatever window is open.
#include "ShellTestSupport.h"

#include "shell/Pai.h"
#include "shell/SessionEnd.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <functional>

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

// A dialog that refuses its close box, as the selector did: a quit must end the program all the same.
class RefusingDialog final : public QDialog {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// What the windows of a run gave back when their event loops ended.
struct Results {
    std::vector<int> results;
    bool closedBeforeTheEnd = true;  // every window was hidden by the time the main loop ended
};

// Opens one window after the other, each from the one before, as modal windows
// open from the main window and from each other, then runs `end` once the last
// one shows; runs the main event loop until the program ends (at most 10 s).
int RunWithWindows(const std::vector<std::function<QDialog*()>>& makers, const std::function<void()>& end,
                   Results& out) {
    std::vector<QPointer<QDialog>> open;
    std::function<void(std::size_t)> openFrom = [&](std::size_t i) {
        if (i == makers.size()) {
            end();
            return;
        }
        QDialog* d = makers[i]();
        open.push_back(d);
        QTimer::singleShot(0, d, [&, i] { openFrom(i + 1); });
        out.results.push_back(d->exec());
    };
    QTimer::singleShot(0, [&] { openFrom(0); });
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    safety.start(10000);
    const int rc = QCoreApplication::exec();
    for (const QPointer<QDialog>& d : open) {
        if (d && d->isVisible()) out.closedBeforeTheEnd = false;
        delete d.data();
    }
    return rc;
}

QDialog* PlainDialog() { return new QDialog; }
QDialog* Refusing() { return new RefusingDialog; }
QDialog* YesNoQuestion() {
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("Delete?"),
                                QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);  // a close must never take the default answer
    return box;
}

TEST(SessionEnd, EveryQuitRequestEndsTheProgramWithItsWindowsCancelledAndTheCloseSequenceRunOnce) {
    struct Request {
        const char* what;
        std::function<void()> send;
    } requests[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGHUP", [] { std::raise(SIGHUP); }},
        {"the end of the desktop session (a quit event)", [] { QCoreApplication::quit(); }},
    };
    struct Windows {
        const char* what;
        std::vector<std::function<QDialog*()>> makers;
        std::vector<int> results;  // in the order the windows returned: the front one first
    } windows[] = {
        {"no window", {}, {}},
        {"a dialog", {&PlainDialog}, {QDialog::Rejected}},
        {"a dialog that refuses its close box", {&Refusing}, {QDialog::Rejected}},
        {"a question without Cancel answers No", {&YesNoQuestion}, {QMessageBox::No}},
        {"a dialog over a dialog over a refusing one", {&Refusing, &PlainDialog, &PlainDialog},
         {QDialog::Rejected, QDialog::Rejected, QDialog::Rejected}},
    };
    // Under nohup SIGHUP is ignored, and an ignored signal stays ignored.
    const auto hangUp = std::signal(SIGHUP, SIG_DFL);
    for (const Request& request : requests) {
        for (const Windows& w : windows) {
            const std::string what = std::string(request.what) + ", " + w.what;
            RecordingServices services;
            services.cancelClose = true;  // a question would keep the program running
            auto pai = Start(services);
            InstallTerminationHandler();
            HandleSessionEnd(*pai);
            Results out;
            EXPECT_EQ(RunWithWindows(w.makers, request.send, out), 0) << what << ": the program did not end";
            EXPECT_TRUE(ProgramEnding()) << what;
            RemoveTerminationHandler();
            EXPECT_EQ(out.results, w.results) << what;
            EXPECT_TRUE(out.closedBeforeTheEnd) << what;
            EXPECT_TRUE(pai->Unloaded()) << what;
            EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "SaveSettings"), 1) << what;
            EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "CloseWorkingDatabase"), 1) << what;
            EXPECT_FALSE(Has(services.calls, "AskSaveChanges")) << what;
        }
    }
    std::signal(SIGHUP, hangUp);
}

TEST(SessionEnd, AQuitDuringTheStartUpIsNotedForTheProgramToEndAfterIt) {
    // Before the main loop runs (the start-up's tip of the day), the request
    // closes the window and is kept: the program ends once the start-up returns.
    RecordingServices services;
    auto pai = Start(services);
    bool exited = false;
    InstallTerminationHandler([&] { exited = true; });
    QDialog tip;
    QTimer::singleShot(0, &tip, [] { std::raise(SIGTERM); });
    QTimer::singleShot(10000, &tip, [&] { tip.done(99); });  // not closed: the test fails instead of waiting
    EXPECT_EQ(tip.exec(), QDialog::Rejected);
    EXPECT_TRUE(exited);
    EXPECT_TRUE(ProgramEnding());
    RemoveTerminationHandler();
    EXPECT_FALSE(ProgramEnding()) << "forgotten with the handler";
}

TEST(SessionEnd, TheMainWindowAsksNothingOnceTheProgramEnds) {
    RecordingServices services;
    services.cancelClose = true;
    auto pai = Start(services);
    InstallTerminationHandler([] {});
    EXPECT_FALSE(pai->close()) << "the question is asked and cancelled while the program runs";
    EXPECT_TRUE(Has(services.calls, "AskSaveChanges"));
    services.calls.clear();
    EndProgram([] {});
    EXPECT_TRUE(pai->close());
    EXPECT_FALSE(Has(services.calls, "AskSaveChanges"));
    EXPECT_TRUE(pai->Unloaded());
    RemoveTerminationHandler();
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
