#pragma once
// The selector's own small widgets: the drawing surface on screen and the
// status bars with their two component panels around a 3-pixel spacer.

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;

namespace torqa::selector {

// Shows the drawing's image and reports the mouse in its pixels.
class DrawingView final : public QWidget {
    Q_OBJECT
public:
    DrawingView(const QImage& image, QWidget* parent);
    std::function<void(double, double)> onMove;
    std::function<void(int, QPoint)> onRelease;  // button 1, 2, 4 and the global position

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage& image_;
};

// The arrow pictures beside the sliders: a filled triangle pointing right,
// left or down, centred in a picture of the given size, the rest transparent.
enum class StripArrowPicture { Right, Left, Down };
QImage StripArrowImage(StripArrowPicture direction, QSize size, const QColor& colour);

// A status bar: panel 1, a spacer of 3 pixels, panel 3. A panel text wider
// than its panel ends in "…", and the panel's tooltip then shows it whole.
class StatusStrip final : public QWidget {
    Q_OBJECT
public:
    explicit StatusStrip(QWidget* parent);
    void SetPanel(int panel, const QPixmap& picture, const QString& text);
    // The panel's own tooltip (the category of the component it shows).
    void SetPanelToolTip(int panel, const QString& text);
    // The whole text, also when the panel shows it shortened.
    QString PanelText(int panel) const;
    QPixmap PanelPicture(int panel) const;
    // The tooltip over the panel: its own; when the panel shows the text
    // shortened, the whole text under it (alone when it begins with it).
    QString PanelToolTip(int panel) const;
    // Left edge and width of a panel in the bar (pixels).
    QRect PanelRect(int panel) const;
    // The panel at a point across the bar (1, 2, 3), 0 beyond them.
    int PanelAt(int x) const;
    // The custom pointer shows over panels 1 and 3, bounds included.
    bool CustomPointerAt(int x) const;
    void SetCustomCursor(const QCursor& cursor) { custom_ = cursor; }

    std::function<void(int)> onPress;       // button
    std::function<void(int)> onPanelClick;  // panel

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Panel {
        QFrame* frame = nullptr;
        QLabel* picture = nullptr;
        QLabel* text = nullptr;
        QString wholeText;
        QString toolTip;
    };
    Panel panels_[2];
    QCursor custom_;
    void Place();
    // The width the text of a panel has: the panel less its frame, margins,
    // picture and spacing.
    int TextWidth(const Panel& panel) const;
    void ShowText(Panel& panel);
};

}  // namespace torqa::selector
