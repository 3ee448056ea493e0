#pragma once
// Hands documents and web pages over to the desktop, and shows the properties
// of a file; mail goes through the shell's mail helper (shell/ShellLinks.h).
// Every operation answers whether it succeeded; the caller shows its own
// message when it did not. Tests install a recording fake.

#include <QString>

namespace torqa::platform {

class PlatformShell {
public:
    virtual ~PlatformShell() = default;
    // Opens a web page; only http and https addresses are handed over.
    virtual bool OpenUrl(const QString& url) = 0;
    // Opens a local file with the desktop's default application.
    virtual bool OpenFile(const QString& path) = 0;
    // Shows the properties of a file.
    virtual bool ShowFileProperties(const QString& path) = 0;
};

// The process-wide shell; until the application installs one, every hand-over fails.
PlatformShell& CurrentPlatformShell();
void SetPlatformShell(PlatformShell* shell);

}  // namespace torqa::platform
