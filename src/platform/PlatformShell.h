#pragma once
// Hands documents and web pages over to the desktop, and shows the properties
// of a file; mail goes through the shell's mail helper (shell/ShellLinks.h).
// Every operation answers whether the hand-over could be started; the caller
// shows its own message when it could not. The desktop may still fail after
// that (no browser or viewer can be started): the opening operations then
// report what it said through `failed`, later, from the event loop. Tests
// install a recording fake.

#include <QString>

#include <functional>

namespace torqa::platform {

// A hand-over that failed after it started: whether the desktop's helper ran at
// all, its exit code when it did, and what it said about the failure.
struct HandOverFailure {
    bool started = true;
    int exitCode = 0;
    QString detail;
};
using HandOverFailed = std::function<void(const HandOverFailure&)>;

class PlatformShell {
public:
    virtual ~PlatformShell() = default;
    // Opens a web page; only http and https addresses are handed over.
    virtual bool OpenUrl(const QString& url, const HandOverFailed& failed) = 0;
    // Opens a local file with the desktop's default application.
    virtual bool OpenFile(const QString& path, const HandOverFailed& failed) = 0;
    // Shows the properties of a file.
    virtual bool ShowFileProperties(const QString& path) = 0;
};

// The process-wide shell; until the application installs one, every hand-over fails.
PlatformShell& CurrentPlatformShell();
void SetPlatformShell(PlatformShell* shell);

}  // namespace torqa::platform
