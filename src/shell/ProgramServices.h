#pragma once
// The shell's services as the running program provides them: settings,
// language file and system facts from the core services, and the project
// document. Installed by the program's main.

#include "shell/ShellServices.h"

namespace torqa::shell {

class ProgramServices : public ShellServices {
public:
    ProgramServices();
    ~ProgramServices() override;

    void DetectOperatingSystem() override;
    void LoadSettings() override;
    void SaveSettings() override;
    bool SelectLanguageFile() override;
    QString Translate(const QString& section, int number, const QString& design, bool strip = false) override;

    ProjectFacts Project() override;
    void SetUntitledProjectTitle(const QString& title) override;
    void NewProject() override;
    bool AskSaveChanges() override;

private:
    ProjectFacts project_;
};

}  // namespace torqa::shell
