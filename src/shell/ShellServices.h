#pragma once
// What the application shell needs from the other parts of the program: the
// settings, the language texts, the project document and its commands, the
// icons, and the windows that belong to later parts. The program installs an
// implementation that calls those parts; tests install a recording one.
// Every operation has a harmless default so a missing part never stops the shell.

#include "core/Settings.h"
#include "shell/ShellModel.h"

#include <QIcon>
#include <QString>

#include <array>
#include <cstdint>

class QWidget;

namespace torqa::shell {

// The open project as the shell sees it.
struct ProjectFacts {
    QString path;
    QString title;
    bool modified = false;
    int currentItem = 0;
    int itemCount = 0;
    QString currentItemTag;  // the "TAG" field of the current item
};

class ShellServices {
public:
    virtual ~ShellServices() = default;

    // -- start-up steps ---------------------------------------------------------
    virtual void DetectOperatingSystem() {}
    // Screen metrics, set before the settings are loaded (they convert pixels to twips).
    virtual void LoadSettings() {}
    virtual void SaveSettings() {}
    // False when no valid language file exists (the message was shown; the program ends).
    virtual bool SelectLanguageFile() { return true; }
    virtual void RegisterFileType() {}
    virtual void InitPreviewMargins() {}
    // Creates the working item table; false ends the program (the message is shown by the callee).
    virtual bool OpenWorkingDatabase() { return true; }
    // Detaches the working item table and deletes its file; errors are ignored.
    virtual void CloseWorkingDatabase() {}
    virtual void ShowTipOfTheDay(QWidget* /*owner*/) {}
    // The work area of the screen (task bar excluded), in twips.
    virtual TwipsRect WorkArea();
    // True when a font family is installed.
    virtual bool FontAvailable(const QString& family);

    // -- settings and texts -------------------------------------------------------
    // The process-wide settings record.
    virtual core::Settings& Settings() { return core::AppSettings(); }
    // The text under a section and number of the language file in use; the
    // design text's length sizes the placeholder when the text is missing.
    virtual QString Translate(const QString& /*section*/, int /*number*/, const QString& design,
                              bool /*stripAmpersand*/ = false) {
        return design;
    }
    // Translates a window's children by their tags (menus, toolbar buttons, labels ...).
    virtual void TranslateForm(QWidget* /*window*/) {}
    virtual void ApplyInterfaceFont(QWidget* /*window*/) {}
    // An icon of the program's image lists at 16, 24 or 32 pixels; an unknown key gives an empty icon.
    virtual QIcon Icon(const QString& /*key*/, int /*pixels*/) { return {}; }
    // Torqa's own message box (title, topic, text, window icon key, picture key, beep type).
    virtual void ShowMessage(const QString& /*title*/, const QString& /*topic*/, const QString& /*text*/,
                             const QString& /*iconKey*/, const QString& /*pictureKey*/, int /*beepType*/) {}

    // -- project document ---------------------------------------------------------
    virtual ProjectFacts Project() { return {}; }
    // The untitled name of a project that was never saved (set when the window is translated).
    virtual void SetUntitledProjectTitle(const QString& /*title*/) {}
    // The drive's overall status code of the last calculation ("2xx"); empty when none.
    virtual QString DriveStatusCode() { return {}; }
    // The status text of a code (without detail) and the key of its picture.
    virtual QString StatusText(const QString& code);
    virtual QString StatusIconKey(const QString& code);
    virtual void OpenProject(const QString& /*path*/) {}
    virtual void NewProject() {}
    // True when the pending action must be cancelled.
    virtual bool AskSaveChanges() { return false; }
    virtual void StartNewProject() {}
    virtual void ShowOpenProjectDialog() {}
    virtual void SaveCurrentProject() {}
    virtual void ShowSaveProjectAsDialog() {}
    virtual void OpenRecentFile(int /*n*/) {}
    virtual void AddDriveItem() {}
    virtual void DeleteDriveItem() {}
    virtual void GoToItem(int /*n*/) {}
    virtual void ShowDriveSheet() {}
    virtual void ShowCadSelector() {}
    virtual void ShowDriveStatus() {}

    // -- windows of later parts ---------------------------------------------------
    // The windows themselves (the item commands above decide when to open them).
    virtual void ShowDriveSheetWindow(QWidget* /*owner*/) {}
    virtual void ShowCadSelectorWindow(QWidget* /*owner*/) {}
    virtual void ShowDriveStatusWindow(QWidget* /*owner*/) {}
    virtual void ShowProjectSheet(QWidget* /*owner*/) {}
    virtual void ShowPrinterSetup(QWidget* /*owner*/, QWidget* /*page*/) {}
    virtual void ShowPageSetup(QWidget* /*page*/) {}
    virtual void ShowPrintPreview(QWidget* /*page*/) {}
    virtual void PrintActiveForm(QWidget* /*owner*/, QWidget* /*page*/) {}
    // Hands the project file to the mail client (the shell decides about saving first).
    virtual void SendProjectByMail() {}
    virtual void ShowFileProperties(QWidget* /*owner*/) {}
    virtual void ShowLanguageDialog(QWidget* /*owner*/) {}
    virtual void ShowOptions(QWidget* /*owner*/, int /*tab*/) {}
    virtual void OpenWebEntry(int /*entry*/) {}
    virtual void ShowAboutBox(QWidget* /*owner*/) {}
};

// The process-wide services; a default one until the program installs its own.
ShellServices& Services();
void SetServices(ShellServices* services);

// The screen's twips per pixel (kept in the settings record), read at start-up
// and on display changes; 15 until set.
float TwipsPerPixelX();
float TwipsPerPixelY();
void SetTwipsPerPixel(float x, float y);

// The band values of the settings record as one value, and back.
BandSettings ReadBands(const core::Settings& s);
void WriteBands(core::Settings& s, const BandSettings& bands);
// The stored normal placement of the main window (twips).
TwipsRect StoredPlacement(const core::Settings& s);
void StorePlacement(core::Settings& s, const TwipsRect& p);

// True while the CAD selector window is loaded (the selector sets it); the
// options window then opens on, and remembers, the selector's own tab.
bool& SelectorWindowOpen();

// The options window, installed by the program: the options library lies above
// the shell. Unset, the options entries do nothing.
using ShowOptionsHook = void (*)(QWidget* owner, int tab);
void SetShowOptionsHook(ShowOptionsHook hook);
ShowOptionsHook GetShowOptionsHook();

// The CAD selector window, installed by the program: the selector library lies
// above the shell. Unset, the selector entries do nothing.
using ShowCadSelectorHook = void (*)(QWidget* owner);
void SetShowCadSelectorHook(ShowCadSelectorHook hook);
ShowCadSelectorHook GetShowCadSelectorHook();

// Runs the calculation chain for an item. Report pages call it through this
// hook so the chain can be plugged in by the program; unset, nothing is computed.
using CalculateDriveHook = void (*)(int itemNumber);
void SetCalculateDriveHook(CalculateDriveHook hook);
CalculateDriveHook GetCalculateDriveHook();

}  // namespace torqa::shell
