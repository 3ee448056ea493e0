// Torqa: design of V-belt drives.
#include "core/EngineBindings.h"
#include "engineering/CalculationChain.h"
#include "options/OptionsWindow.h"
#include "gui/DesktopSeams.h"
#include "platform/MessageService.h"
#include "printing/DesktopPrinters.h"
#include "project/WorkingItemSource.h"
#include "reports/ReportPages.h"
#include "shell/Pai.h"
#include "shell/ProgramServices.h"
#include "shell/SessionEnd.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torqa"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo"));

    torqa::gui::InstallDesktopSeams();
    torqa::printing::InstallDesktopPrinting();
    torqa::shell::ProgramServices services;
    // The report pages compute the current item through the calculation chain,
    // which reads the working item table.
    torqa::SetDriveItemSource(&torqa::project::WorkingItemSource());
    // Its display texts come from the language file in use, and an undefined
    // size-series key is reported in a message box.
    torqa::core::InstallEngineBindings();
    torqa::shell::SetCalculateDriveHook(static_cast<void (*)(int)>(&torqa::CalculateDrive));
    // The main window's five pages are the report pages.
    torqa::reports::InstallReportPages();
    torqa::options::InstallOptionsWindow();

    // With TORQA_STARTUP_PROBE set, the program reports how long it took until
    // the cover page was on screen and ends there (the start-up benchmark and
    // the tests that run the program use it). Nobody can answer a message box
    // in such a run, so messages go to standard error.
    torqa::shell::StartupOptions options;
    if (qEnvironmentVariableIsSet("TORQA_STARTUP_PROBE")) {
        torqa::platform::SetMessageService(nullptr);
        options.onCoverShown = [&] {
            std::printf("cover-shown-ms %.3f\n", sinceStart.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            std::_Exit(0);
        };
    }
    const QString commandLine = torqa::shell::CommandLinePath(QCoreApplication::arguments());
    std::unique_ptr<torqa::shell::Pai> pai = torqa::shell::RunStartup(commandLine, options);
    if (!pai) return 1;
    // Logout, shutdown and SIGTERM run the close sequence too.
    torqa::shell::HandleSessionEnd(*pai);
    return app.exec();
}
