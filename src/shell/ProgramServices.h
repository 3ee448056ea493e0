/*
 * Declares ProgramServices, the concrete ShellServices whose overrides forward to the program's
 * modules. Creating one installs it as the global services, so one object should exist while the
 * program runs. The overrides fall into system, language and window services, drive status and
 * window commands, printing, and the project document with its item commands.
 */
#pragma once
// The shell's services as the running program provides them: settings,
// language file and system facts from the core services, and the project
// document with its commands. Installed by the program's main.

#include "shell/ShellServices.h"

namespace torqa::shell {

// Every member overrides a ShellServices virtual; StatusText and StatusIconKey still defer to the
// base class for empty and project codes.
class ProgramServices : public ShellServices {
public:
    ProgramServices();
    ~ProgramServices() override;

    void DetectOperatingSystem() override;
    void LoadSettings() override;
    void SaveSettings() override;
    bool SelectLanguageFile() override;
    void RegisterFileType() override;
    bool OpenWorkingDatabase() override;
    void CloseWorkingDatabase() override;
    // A default argument on a virtual is taken from the static type of the call, so a call through
    // ShellServices uses that declaration's default for strip.
    QString Translate(const QString& section, int number, const QString& design, bool strip = false) override;
    void TranslateForm(QWidget* window) override;
    void ApplyInterfaceFont(QWidget* window) override;
    QIcon Icon(const QString& key, int pixels) override;
    void ShowMessage(const QString& title, const QString& topic, const QString& text, const QString& iconKey,
                     const QString& pictureKey, int beepType) override;
    void ShowLanguageDialog(QWidget* owner) override;
    void ShowOptions(QWidget* owner, int tab) override;
    QString DriveStatusCode() override;
    QString StatusText(const QString& code) override;
    QString StatusIconKey(const QString& code) override;
    void ShowDriveStatusWindow(QWidget* owner) override;
    void ShowCadSelectorWindow(QWidget* owner) override;
    void ShowTipOfTheDay(QWidget* owner) override;
    void ShowProjectSheet(QWidget* owner) override;
    void ShowDriveSheetWindow(QWidget* owner) override;
    void ShowAboutBox(QWidget* owner) override;
    void OpenWebEntry(int entry) override;
    void SendProjectByMail() override;
    void ShowFileProperties(QWidget* owner) override;
    void PrintActiveForm(QWidget* owner, QWidget* page) override;
    void ShowPrinterSetup(QWidget* owner, QWidget* page) override;
    void ShowPageSetup(QWidget* page) override;
    void ShowPrintPreview(QWidget* page) override;
    void InitPreviewMargins() override;

    // Returns a copy built from the project document at the moment of the call; later changes to
    // the document do not reach it.
    ProjectFacts Project() override;
    void SetUntitledProjectTitle(const QString& title) override;
    void OpenProject(const QString& path) override;
    void NewProject() override;
    bool AskSaveChanges() override;
    void StartNewProject() override;
    void ShowOpenProjectDialog() override;
    void SaveCurrentProject() override;
    void ShowSaveProjectAsDialog() override;
    void OpenRecentFile(int n) override;
    void AddDriveItem() override;
    void DeleteDriveItem() override;
    void GoToItem(int n) override;
    void ShowDriveSheet() override;
    void ShowCadSelector() override;
    void ShowDriveStatus() override;
};

}  // namespace torqa::shell
