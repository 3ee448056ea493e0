#pragma once
// What the lower layers ask of the main window: refresh the active page and the
// menus, show the windows that belong to item commands, and mark long work.
// The main window implements it; tests install a recording fake.

namespace torqa::platform {

class AppShell {
public:
    virtual ~AppShell() = default;
    // Shows the current item on the main window's active page.
    virtual void Exibir() = 0;
    // Refreshes the caption, recent files, menus and toolbars.
    virtual void AtualizarMenuBarras() = 0;
    // The open project was replaced by a new or opened one, whose first item
    // the active page shows next (Exibir): the caption and menus name the new
    // project, the page is seen from its top-left corner, and the status panel
    // drops what it said of the project before.
    virtual void ProjectReplaced() = 0;
    // Translates the main window again (after a language change).
    virtual void TraduzirPai() = 0;
    // Disables the main window and shows the busy pointer (true), or restores both (false).
    virtual void SetBusy(bool busy) = 0;
    // True when the active page is the cover page (it does not take item navigation keys).
    virtual bool ActivePageIsCover() const = 0;
    // Item windows.
    virtual void ShowDriveSheet() = 0;
    virtual void ShowCadSelector() = 0;
    virtual void ShowDriveStatus() = 0;
    virtual void ShowProjectSheet() = 0;
};

// The process-wide shell; a no-op one (cover page active) until the main window installs itself.
AppShell& CurrentShell();
void SetShell(AppShell* shell);

}  // namespace torqa::platform
