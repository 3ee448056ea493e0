// Torqa: design of V-belt drives.
#include "shell/Pai.h"
#include "shell/ProgramServices.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torqa"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo"));

    // With TORQA_STARTUP_PROBE set, the program reports how long it took until
    // the cover page was on screen and ends there (used by the start-up benchmark).
    torqa::shell::ProgramServices services;

    const bool probe = qEnvironmentVariableIsSet("TORQA_STARTUP_PROBE");
    torqa::shell::StartupOptions options;
    if (probe) {
        options.onCoverShown = [&] {
            std::printf("cover-shown-ms %.3f\n", sinceStart.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            std::_Exit(0);
        };
    }
    const QString commandLine = torqa::shell::CommandLinePath(QCoreApplication::arguments());
    std::unique_ptr<torqa::shell::Pai> pai = torqa::shell::RunStartup(commandLine, options);
    if (!pai) return 1;
    return app.exec();
}
