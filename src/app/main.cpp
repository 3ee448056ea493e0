// Torqa: design of V-belt drives.
#include "core/EngineBindings.h"
#include "engineering/CalculationChain.h"
#include "options/OptionsWindow.h"
#include "gui/DesktopSeams.h"
#include "platform/MessageService.h"
#include "printing/DesktopPrinters.h"
#include "project/WorkingItemSource.h"
#include "reports/ReportPages.h"
#include "selector/SelectorWindow.h"
#include "shell/Pai.h"
#include "shell/ProgramServices.h"
#include "shell/ReportPage.h"
#include "shell/SessionEnd.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

// Counts the paint events that top-level windows receive (the start-up probe).
class WindowPaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) ++count;
        return false;
    }
};

}  // namespace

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
    torqa::selector::InstallSelectorWindow();

    // With TORQA_STARTUP_PROBE set, the program reports how long it took until
    // the cover page was on screen and how many paints its windows took until
    // then, and ends there through the normal close of the main window, so its
    // settings are stored and the working item table is deleted (the start-up
    // benchmark and the tests that run the program use it). Nobody can answer a
    // message box in such a run, so messages go to standard error.
    const bool probe = qEnvironmentVariableIsSet("TORQA_STARTUP_PROBE");
    WindowPaintCounter paints;
    torqa::shell::StartupOptions options;
    if (probe) {
        torqa::platform::SetMessageService(nullptr);
        app.installEventFilter(&paints);
        options.endAfterCover = true;
        options.onCoverShown = [&] {
            std::printf("cover-shown-ms %.3f\n", sinceStart.nsecsElapsed() / 1e6);
            std::printf("window-paints %d\n", paints.count);
            // The wall clock, for the benchmark to measure from the launch.
            std::printf("cover-shown-epoch-us %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                   std::chrono::system_clock::now().time_since_epoch())
                                                   .count()));
            std::fflush(stdout);
        };
    }
    const QString commandLine = torqa::shell::CommandLinePath(QCoreApplication::arguments());
    std::unique_ptr<torqa::shell::Pai> pai = torqa::shell::RunStartup(commandLine, options);
    if (!pai) return 1;
    if (probe) {
        app.removeEventFilter(&paints);
        return pai->close() ? 0 : 1;
    }
    // Closing the selector refreshes the active page only when its drawing was
    // made with other drawing settings.
    torqa::selector::SetActivePageFingerprintSource(
        [window = pai.get()] { return torqa::reports::DrawingFingerprintOf(window->ActivePage()); });
    // Logout, shutdown and SIGTERM run the close sequence too.
    torqa::shell::HandleSessionEnd(*pai);
    return app.exec();
}
