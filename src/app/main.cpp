// Torqa: design of V-belt drives.
#include "core/EngineBindings.h"
#include "engineering/CalculationChain.h"
#include "options/OptionsWindow.h"
#include "gui/DesktopSeams.h"
#include "gui/WindowServices.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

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

// The command probe (TORQA_COMMAND_PROBE): after the start-up the program runs
// the given commands one after another, as a user would choose them, and then
// names the window in front on standard output ("probe-window <class> <name>:
// <caption>").
// A step is the name of a main-window menu command, run once no window of ours
// is in front and the command is enabled, or "@" and the name (or key) of a
// button or tool of the window in front, run once that window shows it. A
// message box in front is followed by its text on a line of its own
// ("probe-text <text>", line breaks as " | "). The tests that end the program
// from outside while a window is open use it.
class CommandProbe : public QObject {
public:
    CommandProbe(torqa::shell::Pai& pai, QStringList steps) : pai_(pai), steps_(std::move(steps)) {}

    void Start() { Next(); }

private:
    static constexpr int kRetryMs = 50;
    static constexpr int kGiveUpMs = 30000;

    void Next() {
        QTimer::singleShot(kRetryMs, this, [this] {
            if (waited_.isValid() && waited_.elapsed() > kGiveUpMs) {
                std::printf("probe-failed %s\n", steps_.isEmpty() ? "window" : qPrintable(steps_.first()));
                std::fflush(stdout);
                return;
            }
            if (!waited_.isValid()) waited_.start();
            if (steps_.isEmpty()) return ReportFrontWindow();
            // A step that opens a window returns only when it closes: the next
            // step is looked at while the window is open.
            const QString step = steps_.first();
            std::function<void()> run = Find(step);
            if (!run) return Next();
            steps_.removeFirst();
            waited_.invalidate();
            Next();
            run();
        });
    }

    std::function<void()> Find(const QString& step) const {
        QWidget* front = QApplication::activeModalWidget();
        if (front && !front->isVisible()) front = nullptr;
        if (!step.startsWith(QLatin1Char('@'))) {
            QAction* command = pai_.Action(step);
            if (front || !command || !command->isEnabled()) return {};
            return [command] { command->trigger(); };
        }
        if (!front) return {};
        const QString name = step.mid(1);
        for (QAbstractButton* b : front->findChildren<QAbstractButton*>())
            if (b->objectName() == name && b->isEnabled()) return [b] { b->click(); };
        for (QAction* a : front->findChildren<QAction*>())
            if ((a->objectName() == name || a->property("key").toString() == name) && a->isEnabled())
                return [a] { a->trigger(); };
        return {};
    }

    void ReportFrontWindow() {
        QWidget* front = QApplication::activeModalWidget();
        if (!front || !front->isVisible()) return Next();
        std::printf("probe-window %s %s: %s\n", front->metaObject()->className(), qPrintable(front->objectName()),
                    qPrintable(front->windowTitle()));
        if (auto* box = qobject_cast<QMessageBox*>(front)) {
            QString text = box->text();
            text.replace(QLatin1String("\r\n"), QLatin1String(" | ")).replace(QLatin1Char('\r'), QLatin1String(" | "));
            text.replace(QLatin1Char('\n'), QLatin1String(" | "));
            std::printf("probe-text %s\n", qPrintable(text));
        }
        std::fflush(stdout);
    }

    torqa::shell::Pai& pai_;
    QStringList steps_;
    QElapsedTimer waited_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    // A save beyond the file-size limit fails with its error; it never ends
    // the program with unsaved work.
    torqa::shell::KeepRunningAtTheFileSizeLimit();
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
    std::unique_ptr<CommandProbe> commandProbe;
    if (qEnvironmentVariableIsSet("TORQA_COMMAND_PROBE")) {
        const QStringList steps =
            qEnvironmentVariable("TORQA_COMMAND_PROBE").split(QLatin1Char(';'), Qt::SkipEmptyParts);
        options.onCoverShown = [&commandProbe, steps] {
            if (auto* pai = qobject_cast<torqa::shell::Pai*>(torqa::gui::MainWindow())) {
                commandProbe = std::make_unique<CommandProbe>(*pai, steps);
                commandProbe->Start();
            }
        };
    }
    // SIGTERM, the end of the desktop session and every other quit request end
    // the program whatever window is open, from the start-up on.
    torqa::shell::InstallTerminationHandler();
    const QString commandLine = torqa::shell::CommandLinePath(QCoreApplication::arguments());
    std::unique_ptr<torqa::shell::Pai> pai = torqa::shell::RunStartup(commandLine, options);
    if (!pai) return 1;
    if (probe) {
        app.removeEventFilter(&paints);
        return pai->close() ? 0 : 1;
    }
    if (torqa::shell::ProgramEnding()) {
        // Asked to end during the start-up (its windows have closed by now).
        pai->Unload();
        return 0;
    }
    // Closing the selector refreshes the active page only when its drawing was
    // made with other drawing settings.
    torqa::selector::SetActivePageFingerprintSource(
        [window = pai.get()] { return torqa::reports::DrawingFingerprintOf(window->ActivePage()); });
    // Logout asks to save; however the program ends, the close sequence runs.
    torqa::shell::HandleSessionEnd(*pai);
    return app.exec();
}
