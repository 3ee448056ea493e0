/*
 * RunStartup takes the program from screen metrics to a shown cover page. It reports steps 1 to 10
 * to the splash, when there is one, and to the optional callback, and it returns nothing when the
 * language file or the main window cannot be loaded. CompleteStartup then opens the command-line
 * project or a new one, and shows the tip of the day. When a command line was given, each of those
 * three steps drops its std::exception so that the next step still runs.
 */
#include "shell/Startup.h"

#include "shell/Pai.h"
#include "shell/ReportPage.h"
#include "shell/ShellServices.h"
#include "shell/Splash.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <exception>

namespace torqa::shell {

// Argument 0 is the program's name and is dropped. For example, {"torqa", "My", "Job.tqa"} gives
// "My Job.tqa", and the program's name alone gives the empty string.
QString CommandLinePath(const QStringList& arguments) { return arguments.mid(1).join(QLatin1Char(' ')); }

bool FileSizeReadable(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

std::unique_ptr<Pai> RunStartup(const QString& commandLine, const StartupOptions& options) {
    ShellServices& s = Services();
    // The splash is null when showSplash is false, but the callback is still told every value.
    auto progress = [&](Splash* splash, int value) {
        if (splash) splash->SetProgress(value);
        if (options.onProgress) options.onProgress(value);
    };

    s.DetectOperatingSystem();

    // 15 twips per pixel is kept when there is no primary screen.
    float tppX = 15.0f, tppY = 15.0f;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        tppX = TwipsPerPixel(screen->logicalDotsPerInchX());
        tppY = TwipsPerPixel(screen->logicalDotsPerInchY());
    }
    // Stored before the splash and the main window are built, so both use these metrics.
    SetTwipsPerPixel(tppX, tppY);

    std::unique_ptr<Splash> splash;
    if (options.showSplash) {
        splash = std::make_unique<Splash>(tppX, tppY);
        splash->ShowAndPaint();
    }

    s.LoadSettings();
    progress(splash.get(), 1);
    // Returning here destroys the splash through its unique_ptr before any main window exists.
    if (!s.SelectLanguageFile()) return nullptr;
    progress(splash.get(), 2);
    s.RegisterFileType();
    progress(splash.get(), 3);
    s.InitPreviewMargins();
    progress(splash.get(), 4);

    auto pai = std::make_unique<Pai>();
    if (!pai->Load()) return nullptr;
    progress(splash.get(), 5);

    // Pages 1 to 5 take progress values 6 to 10, so the last page fills the bar to its maximum of
    // 10.
    for (int index = 1; index <= 5; ++index) {
        pai->LoadReportPage(index);
        progress(splash.get(), 5 + index);
    }

    pai->AtualizarMenuBarras();
    // The cover page becomes the active page; this shows the main window.
    pai->show();
    pai->ShowReportPage(kCapa);
    // The splash is released only after the main window and cover page are shown.
    splash.reset();
    if (ReportPage* page = pai->ActivePage()) page->repaint();
    if (options.onCoverShown) options.onCoverShown();
    if (options.endAfterCover) return pai;

    CompleteStartup(*pai, commandLine);
    return pai;
}

void CompleteStartup(Pai& pai, const QString& commandLine) {
    ShellServices& s = Services();
    // Without a command line, exceptions are not caught and propagate to the caller.
    const bool ignoreErrors = !commandLine.isEmpty();
    auto guarded = [&](const auto& step) {
        if (!ignoreErrors) {
            step();
            return;
        }
        try {
            step();
        } catch (const std::exception&) {
        }
    };
    if (!commandLine.isEmpty()) {
        guarded([&] {
            if (FileSizeReadable(commandLine)) s.OpenProject(commandLine);
        });
    }
    guarded([&] {
        // An unreadable command-line file, or a caught failure to open it, leaves the path empty,
        // so a new project is started.
        if (s.Project().path.isEmpty()) s.NewProject();
    });
    guarded([&] {
        if (s.Settings().DicaDoDia) s.ShowTipOfTheDay(&pai);
    });
}

}  // namespace torqa::shell
