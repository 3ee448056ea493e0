#pragma once
// The CAD selector window: the current drive item drawn to scale between five
// sliders (belt profile, belt length, driver and driven pulley diameters,
// inclination), with a toolbar on top and two status bars for the four
// component checks. It is modal over the main window and works on the
// program's drive record; closing it recomputes the current item from its row,
// so a cancelled selection leaves nothing behind.

#include "drawing/ImageSurface.h"
#include "selector/SelectorLayout.h"
#include "selector/SelectorSliders.h"

#include <QDialog>
#include <QSlider>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

namespace torqa {
class CalculationError;
}

namespace torqa::selector {

// What the window needs of the program; tests install their own.
struct SelectorEnvironment {
    DriveRecord* record = nullptr;  // the drive record (the program's by default)
    int currentItem = 0;
    int itemCount = 0;
    Placement workArea;             // twips
    float twipsPerPixelX = 15, twipsPerPixelY = 15;
    int scrollBarSize = 17;         // pixels
    // CalculateDrive for an item (at close).
    std::function<void(int)> calculateDrive;
    // The fingerprint the main window's active page last drew with; none when
    // the page has no drawing.
    std::function<std::optional<QString>()> activePageFingerprint;
    std::function<void()> refreshActivePage;
    // Writes the accepted selection into the current item's row and marks the
    // project modified; false (after showing the error) when the store failed.
    std::function<bool(const DriveRecord&)> storeSelection;
    // Torqa's message box (title, topic, text, window icon key, picture key, beep type).
    std::function<void(const QString&, const QString&, const QString&, const QString&, const QString&, int)> showMessage;
    // The standard error box of a calculation error.
    std::function<void(const CalculationError&)> showCalculationError;
    // The project's status view (F4, "Status").
    std::function<void(QWidget*)> showProjectStatus;
    // The options window, modal over the selector.
    std::function<void(QWidget*)> showOptions;
};
// The environment of the program: its record, item table, screen and pages.
SelectorEnvironment ProgramSelectorEnvironment();

// The drawing-settings fingerprint of the main window's active page, from the
// source the report pages install; none without a source or a page drawing.
void SetActivePageFingerprintSource(std::function<std::optional<QString>()> source);
std::optional<QString> ActivePageDrawingFingerprint();

// Placement remembered for the run of the program.
struct RememberedSelectorPlacement {
    int state = 0;  // 0 normal, 2 maximised
    Placement placement;
};
RememberedSelectorPlacement& SelectorPlacementMemory();

// A QSlider as the slider model sees it. Vertical sliders carry the model's
// negated positions as Qt values of the opposite sign, so the larger value
// sits at the top and the keys of the platform move it the visible way.
class QtSliderControl final : public SliderControl {
public:
    QtSliderControl(QSlider* slider, int orientation) : slider_(slider), orientation_(orientation) {}
    int Orientation() const override { return orientation_; }
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    int Position() const override;
    void SetMinimum(int value) override;
    void SetMaximum(int value) override;
    void SetPosition(int value) override;
    void SetSmallChange(int value) override;
    void SetLargeChange(int value) override;
    void SetThumbText(const QString& text) override;
    QString ThumbText() const { return thumbText_; }

private:
    int Sign() const { return orientation_ == kVertical ? -1 : 1; }
    QSlider* slider_;
    int orientation_;
    QString thumbText_;
};

class DrawingView;
class StatusStrip;

class CadWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CadWindow(QWidget* owner, SelectorEnvironment env = ProgramSelectorEnvironment());
    ~CadWindow() override;

    // -- what tests look at -------------------------------------------------------
    QSlider* Slider(SliderId slider) const;
    // The text a slider shows beside its thumb while it is dragged.
    QString ThumbText(SliderId slider) const;
    QWidget* Drawing() const;
    const QImage& DrawingImage() const { return surface_.Image(); }
    StatusStrip* StatusBarC() const { return statusC_; }
    StatusStrip* StatusBarD() const { return statusD_; }
    QWidget* Strip(int index) const;  // 0 VV, 1 AA, 2 D1, 3 D2
    // The image button that opens a slider's scale menu, and its arrow.
    QToolButton* ScaleButton(SliderId slider) const;
    QLabel* ScaleArrow(SliderId slider) const;
    bool KeyPreview() const { return keyPreview_; }
    int CurrentHitCode() const { return currentHitCode_; }
    int DrawCount() const { return drawCount_; }
    QMenu* ComponentMenu() const { return menuPopup1_; }
    QMenu* StatusMenu() const { return menuPopup2_; }
    QAction* SelectItemAction() const { return menuSelecionarItem_; }
    QAction* ColourAction(int i) const { return menuCor_[static_cast<std::size_t>(i - 1)]; }
    QAction* LightingAction() const { return menuLuz_; }
    QAction* FontAction() const { return menuFonte_; }
    QAction* OptionsAction() const { return menuOpcoes_; }
    QAction* ComponentStatusAction() const { return menuStatusComponente_; }
    QToolButton* SelectButton() const { return selectButton_; }
    QToolButton* CancelButton() const { return cancelButton_; }
    QToolBar* Toolbar() const { return toolbar_; }
    const StripMetrics& Strips() const { return strips_; }
    const HitRegions& Regions() const { return regions_; }
    SelectorSliders& SliderModel() { return *sliders_; }

    // Mouse on the drawing (pixels of the drawing).
    void DrawingMouseMove(double x, double y);
    // Prepares the popup menu a release of `button` (1 left, 2 right, 4 middle)
    // would open and returns it; left and middle run their command and give none.
    QMenu* PrepareDrawingMouseUp(int button);
    void DrawingMouseUp(int button, const QPoint& globalPos);

    // The scale-mode menu of a slider with its checks, and where it opens
    // (window coordinates of its top-left corner for a menu of that width).
    QMenu* PrepareScaleMenu(SliderId slider);
    QPoint ScaleMenuPoint(SliderId slider, int menuWidth) const;

    void RedrawSelectorDrawing();
    void RefreshSelectorStatusBars();
    void ShowComponentStatus(int code);
    void StatusBarPress(StatusStrip* bar, int button);
    void StatusPanelClick(StatusStrip* bar, int panel);

    void Select();
    void Cancel();
    // Puts the drawing on the clipboard and says so (a beep when it failed).
    void CopyDrawing();
    // The information text about the window.
    void ShowNotes();
    // The help text about the window (F1).
    void ShowHelp();
    // The options window with the selection kept around it: the drawing then
    // shows the same selection with the settings the window left.
    void ShowOptionsKeepingSelection();
    // Colour-menu entry 1 (lines), 2 (fill) or 3 (text) for the part under the mouse.
    void ChooseComponentColour(int entry);
    // The font of every text of the drawing.
    void ChooseDrawingFont();
    // Lighting effects on or off.
    void ToggleLighting();
    // The focus to the slider of the part under the mouse (a beep for a
    // disabled driven slider); the drawing keeps it for anything else.
    void SelectComponent();
    // The status of the status icon under the mouse; the focus to the drawing otherwise.
    void ShowComponentStatusOfHit();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void BuildControls();
    void SetupSelectorWindow();
    void ApplyStripSizes();
    void ArrangeSelectorLayout();
    void PlaceOnLoad();
    void QueryUnload();
    bool Unload();  // true when it refreshed the active page
    bool HandlePreviewKey(QKeyEvent* event);
    void RunPendingClose();
    void Accept();
    int MainToolbarIconSize() const;
    bool RunAfterDrawing(std::function<void()> command);
    void OpenScaleMenu(SliderId slider);

    SelectorEnvironment env_;
    DriveRecord& record_;
    std::unique_ptr<SelectorHooks> hooks_;
    std::unique_ptr<SelectorSliders> sliders_;
    std::array<QSlider*, 5> qsliders_{};
    std::array<std::unique_ptr<QtSliderControl>, 5> controls_;

    QToolBar* toolbar_ = nullptr;
    QToolButton* selectButton_ = nullptr;
    QToolButton* cancelButton_ = nullptr;
    std::array<QWidget*, 4> strips_w_{};  // VV, AA, D1, D2
    std::array<QToolButton*, 5> imageButtons_{};  // VV, CC, AA, D1, D2
    std::array<QLabel*, 5> arrows_{};             // on the buttons, same order
    DrawingView* view_ = nullptr;
    StatusStrip* statusC_ = nullptr;
    StatusStrip* statusD_ = nullptr;
    QMenu* menuPopup1_ = nullptr;
    QMenu* menuPopup2_ = nullptr;
    QMenu* scaleMenu_ = nullptr;
    QAction* menuSelecionarItem_ = nullptr;
    QAction* menuSelecionarS1_ = nullptr;
    std::array<QAction*, 3> menuCor_{};
    QAction* menuLuz_ = nullptr;
    QAction* menuFonte_ = nullptr;
    QAction* menuOpcoes_ = nullptr;
    QAction* copyAction_ = nullptr;  // the toolbar's "Copiar"
    QAction* infoAction_ = nullptr;  // the toolbar's "Informação"
    QAction* helpAction_ = nullptr;  // the toolbar's "Ajuda"
    QAction* menuStatusComponente_ = nullptr;

    drawing::ImageSurface surface_{1, 1};
    drawing::ImageTextMeasurer measurer_;
    HitRegions regions_;
    StripMetrics strips_;
    SelectorLayoutResult layout_;
    int currentHitCode_ = 0;
    int statusBarMouseButton_ = 0;
    bool keyPreview_ = false;
    bool unloaded_ = false;
    bool shownOnce_ = false;
    int drawCount_ = 0;
    std::optional<int> pendingClose_;  // a close asked for during a drawing
};

// The selector's notes: three bulleted lines and a closing line, from section "inf".
QString ShowSelectorNotes();

// The selector's help: what the window shows, the steps of a choice and the way out, from section "hlp".
QString BuildSelectorHelpText();

// Shows the selector modally over `owner` (the shell's entry point).
void ShowCadSelectorWindow(QWidget* owner);
// Installs the window behind the shell's selector entries.
void InstallSelectorWindow();

}  // namespace torqa::selector
