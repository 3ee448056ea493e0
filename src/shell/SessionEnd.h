#pragma once
// The program ended from outside. Logging off or shutting down asks through the
// desktop's session management: the question whether to save the project (when
// the desktop lets the program ask), and Cancel stops the logout. After that,
// every request to quit (the end of the session, SIGTERM, SIGHUP, SIGINT, a
// quit of the application) ends the program whatever window is open: each open
// dialog closes as its Cancel does, the event loops end, and the close sequence
// of the main window (settings saved, working table deleted) runs once, when
// the application has left its main event loop. No question is asked then.

#include <QCoreApplication>

#include <functional>

namespace torqa::shell {

class Pai;

// Connects the main window to the session manager's save question and runs its
// close sequence when the application quits. Called once the main window exists.
void HandleSessionEnd(Pai& pai);

// The session manager's request to commit data: with interaction allowed, the
// save question of the main window. False when the session end must be
// cancelled (Cancel, or a save that failed).
bool CommitSessionData(bool interactionAllowed);

// Ends every event loop (the application's exit with code 0).
void ExitEventLoops();

// Ends the program: from here on no window asks anything (ProgramEnding), the
// event loops are told to end (`exit`), and the windows of ours that are open
// close as their Cancel does, the one in front first. A window that cannot
// close at once (the selector while it draws) closes as soon as it can; its
// event loop ends then.
void EndProgram(const std::function<void()>& exit = &ExitEventLoops);

// True once EndProgram ran.
bool ProgramEnding();

// From now on SIGTERM, SIGHUP and SIGINT, and every quit request of the
// application, run EndProgram with `exit`. Installed before the start-up shows
// any window, so a quit request during the start-up ends the program too (the
// caller then finds ProgramEnding set when the start-up returns). Safe to call
// again; RemoveTerminationHandler gives the signals their previous action back
// and forgets that the program was ending (tests end the program many times).
void InstallTerminationHandler(std::function<void()> exit = &ExitEventLoops);
void RemoveTerminationHandler();

// From now on a write beyond the file-size limit of the session (`ulimit -f`)
// fails with "File too large" instead of ending the program with SIGXFSZ: the
// save that meets it reports the error and keeps the old file, as any failed
// save does, and the unsaved project and the working table stay in our hands.
// The programs Torqa starts get the system's default action back. Called once,
// at the start of the program.
void KeepRunningAtTheFileSizeLimit();

}  // namespace torqa::shell
