#pragma once
// The print preview `Visualizar`: the page to print on its paper, with the
// printable area, zoomed from 1 % to 2,000 % by the slider, keys, wheel, a
// click or a rubber band, panned by Ctrl-dragging, with status panels for the
// paper, the printable area, the page image and the printer. Printing from it
// closes it first.

#include "printing/PreviewMath.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QString>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QSlider;
class QStatusBar;
class QToolBar;

namespace torqa::printing {

// Process-wide values of the preview, kept in memory while the program runs.
struct PreviewMemory {
    int state = 0;  // at the last close: 0 normal, 2 maximised
    int left = 0, top = 0, width = 0, height = 0;  // last normal placement, twips; width 0: none stored
    bool showMargins = true;                        // the printable area is outlined
};
PreviewMemory& PreviewValues();

// The page pane: shows the rendered picture and, while dragging, the rubber band.
class PreviewPane final : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPane(QWidget* parent);
    QImage picture;
    QRect rubberBand;  // pixels; empty: none
protected:
    void paintEvent(QPaintEvent* event) override;
};

class Visualizar final : public QDialog {
    Q_OBJECT
public:
    explicit Visualizar(QWidget* owner = nullptr);
    ~Visualizar() override;

    // Operations of the window.
    void RenderPreviewPage();
    void UpdateZoomDisplay();
    void ComputePageMetrics();
    void CaptureFormImage();
    void Command(const QString& key);

    // State and controls, for the program's tests.
    int ZoomMode() const { return zoomMode_; }
    float ZoomFactor() const { return frame_.zoomFactor; }
    const PreviewFrame& Frame() const { return frame_; }
    int ModifierState() const { return modifierState_; }
    bool CaptureIncomplete() const { return captureIncomplete_; }
    const PageMetrics& Metrics() const { return metrics_; }
    const QImage& Snapshot() const { return snapshot_; }
    QString BaseCaption() const { return baseCaption_; }
    QSlider* SliderZ() const { return sliderZ_; }
    QSlider* SliderRoda() const { return sliderRoda_; }
    QToolBar* Toolbar() const { return toolbar_; }
    QAction* Button(const QString& key) const { return buttons_.value(key); }
    QMenu* Popup() const { return popup_; }
    QAction* PopupEntry(const QString& name) const;
    QScrollBar* HScroll() const { return hScroll_; }
    QScrollBar* VScroll() const { return vScroll_; }
    PreviewPane* Pane() const { return pane_; }
    QStatusBar* StatusBar() const { return statusBar_; }
    QWidget* Panel(int i) const { return panels_[i - 1]; }
    QString PanelText(int i) const;
    QString PanelPictureKey(int i) const { return panelKeys_[i - 1]; }
    QString PanelInfoText() const { return panelInfoText_; }
    QPointF PageOrigin() const { return frame_.pageOrigin; }
    QRectF TargetRect() const { return targetRect_; }
    int Renderings() const { return renderings_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build();
    void Load();
    void SetupPreviewControls();
    void ApplyPlacement();
    void LayoutPane();
    void SetModifierState(Qt::KeyboardModifiers modifiers);
    void PreviewKey(QKeyEvent* event);
    bool KeyCommand(const QKeyEvent* event);
    void SetZoomMode(int mode);
    void ResyncKeys();
    void FocusActiveSlider();
    void StepSlider(int delta, bool centred = false);
    void SliderValueChanged();
    void WheelValueChanged();
    void ScrollChanged(Qt::Orientation orientation, int value);
    void PaneMousePress(QMouseEvent* event);
    void PaneMouseMove(QMouseEvent* event);
    void PaneMouseRelease(QMouseEvent* event);
    void PanelClicked(int panel);
    void ShowHelp();
    void Activated();
    void ShowPopupAt(const QPoint& globalPos);
    PreviewPaper Paper() const;
    double TppX() const;
    double TppY() const;

    QToolBar* toolbar_ = nullptr;
    QSlider* sliderZ_ = nullptr;
    QSlider* sliderRoda_ = nullptr;
    QWidget* picture1_ = nullptr;
    PreviewPane* pane_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    std::array<QWidget*, 7> panels_{};
    std::array<QLabel*, 7> panelIcons_{};
    std::array<QLabel*, 7> panelTexts_{};
    std::array<QString, 7> panelKeys_;
    QMenu* popup_ = nullptr;
    QHash<QString, QAction*> buttons_;
    QHash<QString, QAction*> entries_;
    std::array<QCursor*, 3> cursors_{};

    int zoomMode_ = kZoomPage;
    PreviewFrame frame_;
    QRectF targetRect_;
    QPointF dragStart_;  // twips of the pane
    bool dragging_ = false;
    bool forwardingKey_ = false;  // a key handed on to the active slider is travelling
    int modifierState_ = 0;
    double pageMargin_ = 0;
    double pageShadowOffset_ = 0;
    QString baseCaption_;
    QImage snapshot_;
    bool captureIncomplete_ = false;
    PageMetrics metrics_;
    int statusBarButton_ = 0;
    QString panelInfoText_;
    bool settingScrollBars_ = false;
    bool loaded_ = false;
    int renderings_ = 0;
};

// The print preview command: with a printer installed, automatic orientation
// and then the preview, modally over `owner`; without one, the no-printer
// message titled "frm" 13.
void ShowPrintPreview(QWidget* owner = nullptr);

// The help text of the preview (language-file texts, carriage returns as line breaks).
QString BuildPreviewHelpText();

}  // namespace torqa::printing
