#pragma once
// The main window: menus, four toolbars in the top area (the bands), the status
// bar and the five report pages, one shown at a time. It keeps its caption,
// menus, toolbars and size in step with the project and the active page, and
// is the program's implementation of the main-window seam.

#include "gui/WorkDisabler.h"
#include "platform/AppShell.h"
#include "shell/ShellModel.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>

#include <array>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;

namespace torqa::shell {

class ReportPage;

class Pai final : public QMainWindow, public platform::AppShell {
    Q_OBJECT
public:
    Pai();
    ~Pai() override;

    // Load: placement, translation, logo, bands, default fonts, working item
    // table. False when the working item table could not be made (the program ends).
    bool Load();
    // Creates report page 1..5, hidden; its load ends with its own Exibir.
    ReportPage* LoadReportPage(int index);

    // --- AppShell ----------------------------------------------------------------
    void Exibir() override;
    void AtualizarMenuBarras() override;
    void ProjectReplaced() override;
    void TraduzirPai() override;
    void SetBusy(bool busy) override;
    bool ActivePageIsCover() const override;
    void ShowDriveSheet() override;
    void ShowCadSelector() override;
    void ShowDriveStatus() override;
    void ShowProjectSheet() override;

    // --- public operations of the main window --------------------------------------
    void AjustarJanela();
    void AtualizarStatus();
    // The window disabled for long work (opening, saving, drawing a page, fitting)
    // and enabled again; nested work enables it once, when the outermost ends, and
    // the keyboard focus goes back where it was (or to the active page).
    void DisableForWork() { disabler_.Disable(); }
    void EnableAfterWork() { disabler_.Enable(); }
    // A display or setting change: screen metrics read again, logo chosen again, window fitted.
    void DisplayChanged();
    // Brings report page 1..5 to the front; the page already shown does nothing.
    void ShowReportPage(int index);
    void ResetToolbars();
    // Edit > Copy drawing: the active page's drawing on the clipboard, with a confirmation.
    void CopyDrawingToClipboard();
    // Help > Help topics: the help text in the program's message box.
    void ShowHelpTopics();
    // File > Send: saves first when needed, then hands the project file to the mail client.
    void SendProject();
    // A left click on the status panel: the project's status message, or the drive's status view.
    void StatusPanelClick();
    // The standard error box of a calculation that could not finish.
    void ShowCalculationError(int number, const QString& description);
    // The error of the current item's last calculation: the status panel shows it
    // (error picture, "Error n: description") and Item > Status (F4) shows its box,
    // until a calculation completes. Set and cleared by the report pages.
    void NoteCalculationFailure(int number, const QString& description);
    void ClearCalculationFailure();
    bool HasCalculationFailure() const { return calculationFailed_; }
    QString CalculationFailureText() const;

    // Button commands of the toolbars (by key, or by position for reports and navigation).
    void DispatchStandardButton(const QString& key);
    void DispatchCreationButton(const QString& key);

    // --- access for the program and tests ------------------------------------------
    ReportPage* Page(int index) const;
    ReportPage* ActivePage() const { return active_; }
    int ActivePageIndex() const;
    QAction* Action(const QString& name) const { return actions_.value(name); }
    QMenu* Menu(const QString& name) const { return menus_.value(name); }
    QToolBar* Toolbar(int number) const { return toolbars_[number - 1]; }
    QAction* ToolbarButton(int toolbar, const QString& key) const;
    QAction* ToolbarButtonAt(int toolbar, int position) const;
    QLabel* BandCaption(int toolbar) const { return bandCaptions_[toolbar - 1]; }
    // Toolbar numbers by band position, as applied or as last read from the window.
    std::array<int, 4> BandOrder() const { return bandOrder_; }
    QWidget* StatusPanel() const { return statusPanel_; }
    QLabel* StatusText() const { return statusText_; }
    // The client area, which scrolls the active page when the window cannot show all of it.
    QScrollArea* ClientArea() const { return scroll_; }
    QString ProjectStatusCode() const { return projectStatusCode_; }
    const QPixmap& ImageListLogo() const { return logo_; }
    bool SmallLogo() const { return smallLogo_; }
    const DefaultFonts& Fonts() const { return fonts_; }
    // The hidden default-font labels: the interface font, the three report text classes, the drawing.
    QLabel* LabelFormPadrao() const { return labelFormPadrao_; }
    QLabel* LabelRelatPadrao(int i) const { return labelRelatPadrao_[i - 1]; }
    QLabel* LabelCadPadrao() const { return labelCadPadrao_; }
    // The window's normal placement in twips (as Unload stores it).
    TwipsRect CurrentPlacement() const;
    // Reads the band layout back from the toolbar area into the settings.
    void StoreBandLayout();
    // Runs the unload steps (placement, bands, settings, working table). Called by close.
    void Unload();
    bool Unloaded() const { return unloaded_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void BuildMenus();
    void BuildMenu(QMenu* parent, const MenuSpec& spec);
    void BuildToolbars();
    void BuildStatusBar();
    void WireCommands();
    void ApplyBandLayout(const std::array<int, 4>& order, const std::array<bool, 4>& newRows);
    void ApplyPlacement();
    void ChooseLogo();
    void WatchForPopup(QWidget* w);
    void ShowBarsPopup(const QPoint& globalPos);
    void ApplyToolbarIcons(int toolbar, int pixels);
    void Command(const QString& actionName, std::function<void()> fn);
    // Brings the client area's view to the top-left corner of the active page.
    void ScrollToPageOrigin();

    QScrollArea* scroll_ = nullptr;  // the client area: scrolls the page when the window is smaller
    QWidget* client_ = nullptr;      // holds the five pages
    std::array<ReportPage*, 5> pages_{};
    ReportPage* active_ = nullptr;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    std::array<QToolBar*, 4> toolbars_{};
    std::array<QLabel*, 4> bandCaptions_{};
    std::array<QAction*, 4> bandCaptionActions_{};
    std::array<int, 4> toolbarIconPixels_{0, 0, 0, 0};
    std::array<int, 4> bandOrder_{1, 2, 3, 4};
    QActionGroup* reportGroup_ = nullptr;
    QMenu* statusPopup_ = nullptr;
    QWidget* statusPanel_ = nullptr;
    QLabel* statusIcon_ = nullptr;
    QLabel* statusText_ = nullptr;
    QString projectStatusCode_;
    bool calculationFailed_ = false;
    int failureNumber_ = 0;
    QString failureDescription_;
    int statusBarMouseButton_ = 0;
    QPixmap logo_;
    bool smallLogo_ = true;
    DefaultFonts fonts_;
    QWidget* picture1_ = nullptr;
    QLabel* labelFormPadrao_ = nullptr;
    std::array<QLabel*, 3> labelRelatPadrao_{};
    QLabel* labelCadPadrao_ = nullptr;
    void BuildHiddenPanel();
    void DetectDefaultFonts();
    bool fitting_ = false;
    bool refreshPending_ = false;
    bool unloaded_ = false;
    bool loaded_ = false;
    gui::WorkDisabler disabler_;
};

}  // namespace torqa::shell
