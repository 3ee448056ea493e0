#pragma once
// Sounds the system's message beeps. The program plays them through this seam so
// tests can record which beep was asked for.

namespace torqa::platform {

// The message-beep types of the desktop: 0 default, 16 error, 32 question, 48 warning, 64 information.
enum BeepType : int {
    kBeepDefault = 0,
    kBeepError = 16,
    kBeepQuestion = 32,
    kBeepWarning = 48,
    kBeepInformation = 64,
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep(int type) = 0;
};

// The process-wide beeper; a silent one until the application installs its own.
Beeper& CurrentBeeper();
// Installs a beeper (not owned); nullptr restores the silent one.
void SetBeeper(Beeper* beeper);

}  // namespace torqa::platform
