#pragma once
// The program ended from outside. Logging off or shutting down asks through the
// desktop's session management: the question whether to save the project (when
// the desktop lets the program ask), and Cancel stops the logout. Whenever the
// application quits, the close sequence runs (settings saved, working table
// deleted). SIGTERM quits the same way, without a question (none can be asked then).

#include <QCoreApplication>

#include <functional>

namespace torqa::shell {

class Pai;

// Connects the main window to the session manager's requests and to the
// application's quit. Called once the main window exists.
void HandleSessionEnd(Pai& pai);

// The session manager's request to commit data: with interaction allowed, the
// save question of the main window. False when the session end must be
// cancelled (Cancel, or a save that failed).
bool CommitSessionData(bool interactionAllowed);

// Catches SIGTERM: the main window's close sequence runs without a question
// and then `quit` (the application's quit). InstallTerminationHandler is safe
// to call again; RemoveTerminationHandler gives SIGTERM its default action back.
void InstallTerminationHandler(Pai& pai, std::function<void()> quit = &QCoreApplication::quit);
void RemoveTerminationHandler();

}  // namespace torqa::shell
