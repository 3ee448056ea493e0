/*
 * Holds the process-wide beeper, message service and application shell as pointers that each start
 * at a do-nothing default defined here. A setter installs a replacement without owning it, and
 * passing nullptr puts the default back, so every Current accessor always has an object to return.
 * The default message service writes the title and text to standard error and returns the
 * message's default answer.
 */
#include "platform/AppShell.h"
#include "platform/Beeper.h"
#include "platform/MessageService.h"

#include <cstdio>

namespace torqa::platform {

namespace {

class SilentBeeper final : public Beeper {
public:
    void Beep(int) override {}
};

class StderrMessageService final : public MessageService {
public:
    MessageAnswer Show(const SystemMessage& m) override {
        QString text = m.text;
        // Turns the "\r" line breaks of message text into real new lines for the terminal.
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "%s\n%s\n", m.title.toUtf8().constData(), text.toUtf8().constData());
        return m.defaultAnswer;
    }
};

class NullShell final : public AppShell {
public:
    void Exibir() override {}
    void AtualizarMenuBarras() override {}
    void ProjectReplaced() override {}
    void TraduzirPai() override {}
    void SetBusy(bool) override {}
    // With no shell installed, callers are told the cover page is the active page.
    bool ActivePageIsCover() const override { return true; }
    void ShowDriveSheet() override {}
    void ShowCadSelector() override {}
    void ShowDriveStatus() override {}
    void ShowProjectSheet() override {}
};

// The defaults live for the whole program, so the pointers below always have an object to fall
// back to.
SilentBeeper gSilentBeeper;
Beeper* gBeeper = &gSilentBeeper;
StderrMessageService gStderrMessages;
MessageService* gMessages = &gStderrMessages;
NullShell gNullShell;
AppShell* gShell = &gNullShell;

}  // namespace

Beeper& CurrentBeeper() { return *gBeeper; }
// nullptr restores the silent beeper, so CurrentBeeper never dereferences a null pointer; the same
// rule holds for the two setters below.
void SetBeeper(Beeper* beeper) { gBeeper = beeper ? beeper : &gSilentBeeper; }

MessageService& CurrentMessageService() { return *gMessages; }
void SetMessageService(MessageService* service) { gMessages = service ? service : &gStderrMessages; }

AppShell& CurrentShell() { return *gShell; }
void SetShell(AppShell* shell) { gShell = shell ? shell : &gNullShell; }

}  // namespace torqa::platform
