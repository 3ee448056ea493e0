#include "shell/SessionEnd.h"

#include "shell/Pai.h"
#include "shell/ShellServices.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace torqa::shell {

namespace {

// The signals that ask the program to end: kill's default, the terminal going
// away, and Ctrl+C in the terminal that started it. A signal that was ignored
// when the program started (nohup, a background job) stays ignored.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction gPreviousActions[std::size(kEndSignals)];
bool gCaught[std::size(kEndSignals)] = {};

// The signal handler only writes a byte into this pair; the notifier on the
// other end does the work on the user-interface thread.
int gSignalPair[2] = {-1, -1};
QSocketNotifier* gNotifier = nullptr;
std::function<void()> gExit;
bool gEnding = false;

void OnEndSignal(int) {
    const char byte = 1;
    (void)::write(gSignalPair[0], &byte, 1);
}

// A quit request or an end signal: EndProgram with the exit the handler was installed with.
void EndFromOutside() { EndProgram(gExit ? gExit : std::function<void()>(&ExitEventLoops)); }

// Every quit request of the application (the end of the desktop session sends
// one, so does closing the last window) ends the program the same way, instead
// of asking each window to close, which a window may refuse.
class QuitRequestFilter final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance()) return false;
        EndFromOutside();
        return true;
    }
};

QuitRequestFilter* gQuitFilter = nullptr;

// The windows of ours that are open close as their Cancel does, the one in
// front first. A dialog that refuses its close box (a question without a
// Cancel button) is rejected, which gives the cancelling answer; a window that
// stays open all the same (the selector while it draws) is left to close as
// soon as it can, and the windows behind it end with their event loops.
void CloseWindowsAsCancel() {
    std::vector<QWidget*> tried;
    while (QWidget* window = QApplication::activeModalWidget()) {
        if (!window->isVisible() || std::find(tried.begin(), tried.end(), window) != tried.end()) return;
        tried.push_back(window);
        QPointer<QWidget> guard(window);
        window->close();
        if (guard && guard->isVisible())
            if (auto* dialog = qobject_cast<QDialog*>(guard.data())) dialog->reject();
    }
}

}  // namespace

bool CommitSessionData(bool interactionAllowed) {
    if (!interactionAllowed) return true;
    return !Services().AskSaveChanges();
}

void HandleSessionEnd(Pai& pai) {
    QPointer<Pai> window(&pai);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &pai, [](QSessionManager& manager) {
        const bool ask = manager.allowsInteraction();
        const bool goOn = CommitSessionData(ask);
        if (ask) manager.release();
        if (!goOn) manager.cancel();
    });
    // However the application quits, the close sequence runs once, when every
    // event loop has ended: what the closed windows still do on their way out
    // (the selector's recalculation, a page refresh) finds the working table.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &pai, [window] {
        if (window) window->Unload();
    });
}

void ExitEventLoops() { QCoreApplication::exit(0); }

bool ProgramEnding() { return gEnding; }

void EndProgram(const std::function<void()>& exit) {
    gEnding = true;
    // The loops are told to end first: a window that shows a message on its way
    // out (a failed recalculation) then returns from it at once.
    if (exit) exit();
    CloseWindowsAsCancel();
}

void InstallTerminationHandler(std::function<void()> exit) {
    RemoveTerminationHandler();
    gExit = std::move(exit);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        gQuitFilter = new QuitRequestFilter;
        app->installEventFilter(gQuitFilter);
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPair) != 0) return;
    gNotifier = new QSocketNotifier(gSignalPair[1], QSocketNotifier::Read);
    QObject::connect(gNotifier, &QSocketNotifier::activated, gNotifier, [] {
        char byte;
        (void)::read(gSignalPair[1], &byte, 1);
        EndFromOutside();
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
        if (::sigaction(kEndSignals[i], nullptr, &gPreviousActions[i]) != 0) continue;
        if (kEndSignals[i] != SIGTERM && gPreviousActions[i].sa_handler == SIG_IGN) continue;
        gCaught[i] = ::sigaction(kEndSignals[i], &action, nullptr) == 0;
    }
}

namespace {

// Does nothing: the write that raised the signal returns its error (EFBIG).
// A handler rather than ignoring the signal, because a program started from
// here gets the default action of a handled signal back, while an ignored one
// would stay ignored in it.
void OnFileSizeLimit(int) {}

}  // namespace

void KeepRunningAtTheFileSizeLimit() {
    struct sigaction previous {};
    // A signal ignored when the program started (by whoever started it) stays ignored.
    if (::sigaction(SIGXFSZ, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = OnFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

void RemoveTerminationHandler() {
    delete gQuitFilter;  // leaves the application's filters by itself
    gQuitFilter = nullptr;
    if (gNotifier) {
        for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
            if (gCaught[i]) ::sigaction(kEndSignals[i], &gPreviousActions[i], nullptr);
        std::fill(std::begin(gCaught), std::end(gCaught), false);
        delete gNotifier;
        gNotifier = nullptr;
        ::close(gSignalPair[0]);
        ::close(gSignalPair[1]);
        gSignalPair[0] = gSignalPair[1] = -1;
    }
    gExit = nullptr;
    gEnding = false;
}

}  // namespace torqa::shell
