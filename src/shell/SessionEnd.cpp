#include "shell/SessionEnd.h"

#include "shell/Pai.h"
#include "shell/ShellServices.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace torqa::shell {

namespace {

// The signal handler only writes a byte into this pair; the notifier on the
// other end does the work on the user-interface thread.
int gSignalPair[2] = {-1, -1};
QSocketNotifier* gNotifier = nullptr;

void OnTerminationSignal(int) {
    const char byte = 1;
    (void)::write(gSignalPair[0], &byte, 1);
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
    // However the application quits, the close sequence runs once.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &pai, [window] {
        if (window) window->Unload();
    });
    InstallTerminationHandler(pai);
}

void InstallTerminationHandler(Pai& pai, std::function<void()> quit) {
    RemoveTerminationHandler();
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPair) != 0) return;
    gNotifier = new QSocketNotifier(gSignalPair[1], QSocketNotifier::Read);
    QPointer<Pai> window(&pai);
    QObject::connect(gNotifier, &QSocketNotifier::activated, gNotifier, [window, quit] {
        char byte;
        (void)::read(gSignalPair[1], &byte, 1);
        if (window) window->Unload();  // settings saved, working table deleted
        if (quit) quit();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

void RemoveTerminationHandler() {
    if (gNotifier) {
        std::signal(SIGTERM, SIG_DFL);
        delete gNotifier;
        gNotifier = nullptr;
        ::close(gSignalPair[0]);
        ::close(gSignalPair[1]);
        gSignalPair[0] = gSignalPair[1] = -1;
    }
}

}  // namespace torqa::shell
