#pragma once
// The program's start: screen metrics, splash with ten progress steps, settings,
// language, file type, main window and the five report pages, the cover page,
// then the command-line project or a new one and the tip of the day.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace torqa::shell {

class Pai;

struct StartupOptions {
    // Shows the splash window (tests may leave it out; the steps run alike).
    bool showSplash = true;
    // Told each progress value (1..10) as the splash bar takes it.
    std::function<void(int)> onProgress;
    // Told when the cover page has been shown (before the project is opened).
    std::function<void()> onCoverShown;
    // Ends the start-up once the cover page is shown: no project is opened and
    // no tip is shown (the start-up probe measures up to the cover page).
    bool endAfterCover = false;
};

// The command line as one path: the arguments after the program's name joined
// by single blanks, taken literally (no quotes are removed).
QString CommandLinePath(const QStringList& arguments);

// Runs the start-up sequence; gives the main window, or nothing when the program
// has to end (the working item table could not be made).
std::unique_ptr<Pai> RunStartup(const QString& commandLine, const StartupOptions& options = {});

// Opens the command-line project when its size can be read, else starts a new
// project; then the tip of the day when it is enabled.
void CompleteStartup(Pai& pai, const QString& commandLine);

// True when the size of the file named by the path can be read (an existing
// file that can be reached; a folder has none).
bool FileSizeReadable(const QString& path);

}  // namespace torqa::shell
