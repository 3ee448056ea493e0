/*
 * Paints the drawing's image and forwards mouse moves and releases through callbacks. It draws
 * filled arrow triangles into transparent images, and it lays out a status bar as two framed
 * panels split by a spacer. Each panel keeps its whole text and tooltip apart from its label,
 * which shows the text elided to the room left after the frame, margins and picture. Place reruns
 * that elision on every resize. The panel frames let the mouse through, so the bar itself handles
 * tooltips, the cursor, presses and clicks, and finds the panel from the x coordinate.
 */
#include "selector/SelectorWidgets.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace torqa::selector {

namespace {
// The width of panel 2, which lies between panels 1 and 3.
constexpr int kSpacer = 3;
// Inside a panel's frame: the margins around picture and text, and the gap between them.
constexpr int kPanelMarginX = 2;
constexpr int kPanelMarginY = 1;
constexpr int kPanelSpacing = 4;

// Left gives 1, right 2 and middle 4. Any other button gives 0.
int ButtonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}
}  // namespace

// The image is held by reference, so the owner's image must outlive the view. Mouse tracking makes
// moves report without a button held down.
DrawingView::DrawingView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setMouseTracking(true);
    // The widget promises to paint every pixel itself, which the fill in paintEvent does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void DrawingView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The fill covers whatever the image, drawn at the top left, leaves uncovered.
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, image_);
}

void DrawingView::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event->position().x(), event->position().y());
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(ButtonCode(event->button()), event->globalPosition().toPoint());
}

QImage StripArrowImage(StripArrowPicture direction, QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const bool across = direction != StripArrowPicture::Down;  // points across the picture's width
    const int along = across ? size.width() : size.height();   // room in the pointing direction
    const int wide = across ? size.height() : size.width();    // room for the base
    // A triangle of `depth` lines, each one pixel shorter at both ends than the
    // line before it, its base 2 x depth - 1 pixels long.
    const int depth = std::max(0, std::min((along + 1) / 2, (wide + 1) / 2));
    const int start = (along - depth) / 2;
    const int middle = (wide - 1) / 2;
    const QRgb pixel = colour.rgba();
    for (int i = 0; i < depth; ++i) {
        // For Left the lines are walked backwards, so the base sits at the far end and the apex
        // points left.
        const int line = direction == StripArrowPicture::Left ? start + depth - 1 - i : start + i;
        const int half = depth - 1 - i;
        for (int k = middle - half; k <= middle + half; ++k) {
            // Skips pixels that would fall outside the picture's width across the pointing
            // direction.
            if (k < 0 || k >= wide) continue;
            if (across)
                image.setPixel(line, k, pixel);
            else
                image.setPixel(k, line, pixel);
        }
    }
    return image;
}

StatusStrip::StatusStrip(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    for (Panel& p : panels_) {
        p.frame = new QFrame(this);
        p.frame->setFrameShape(QFrame::Panel);
        p.frame->setFrameShadow(QFrame::Sunken);
        // Lets mouse events and tooltip events reach the StatusStrip itself.
        p.frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* row = new QHBoxLayout(p.frame);
        row->setContentsMargins(kPanelMarginX, kPanelMarginY, kPanelMarginX, kPanelMarginY);
        row->setSpacing(kPanelSpacing);
        p.picture = new QLabel(p.frame);
        p.text = new QLabel(p.frame);
        p.text->setTextFormat(Qt::PlainText);
        // The Ignored policy lets the label shrink below its text's width, so the elision in
        // ShowText decides what is shown.
        p.text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(p.picture);
        row->addWidget(p.text, 1);
    }
}

// Panel 3 uses slot 1. Panel 1 and any other number share slot 0.
static int Slot(int panel) { return panel == 3 ? 1 : 0; }

void StatusStrip::SetPanel(int panel, const QPixmap& picture, const QString& text) {
    Panel& p = panels_[Slot(panel)];
    p.picture->setPixmap(picture);
    p.wholeText = text;
    ShowText(p);
}

void StatusStrip::SetPanelToolTip(int panel, const QString& text) { panels_[Slot(panel)].toolTip = text; }
QString StatusStrip::PanelText(int panel) const { return panels_[Slot(panel)].wholeText; }
QPixmap StatusStrip::PanelPicture(int panel) const { return panels_[Slot(panel)].picture->pixmap(); }

QString StatusStrip::PanelToolTip(int panel) const {
    const Panel& p = panels_[Slot(panel)];
    // When nothing was cut off, only the panel's own tooltip is shown.
    if (p.text->text() == p.wholeText) return p.toolTip;
    // A text that begins with the panel's own tooltip (its category) names it already.
    if (p.toolTip.isEmpty() || p.wholeText.startsWith(p.toolTip)) return p.wholeText;
    return p.toolTip + QLatin1Char('\n') + p.wholeText;
}

int StatusStrip::TextWidth(const Panel& p) const {
    const QPixmap picture = p.picture->pixmap();
    const int pictureWidth = picture.isNull() ? 0 : picture.width() + kPanelSpacing;
    // The result can be negative in a very narrow bar. ShowText clamps it to 0.
    return p.frame->width() - 2 * p.frame->frameWidth() - 2 * kPanelMarginX - pictureWidth;
}

void StatusStrip::ShowText(Panel& p) {
    // A text wider than the room ends in "…" instead of being cut anywhere.
    p.text->setText(p.text->fontMetrics().elidedText(p.wholeText, Qt::ElideRight, std::max(0, TextWidth(p))));
}

QRect StatusStrip::PanelRect(int panel) const {
    // Panels 1 and 3 share the width left by the spacer equally.
    const int first = (width() - kSpacer) / 2;
    switch (panel) {
    case 1: return {0, 0, first, height()};
    case 2: return {first, 0, kSpacer, height()};
    default: return {first + kSpacer, 0, width() - first - kSpacer, height()};
    }
}

int StatusStrip::PanelAt(int x) const {
    // Right edges count as inside, and panels 1 and 3 are tried first. In the 203-pixel example x
    // = 100 gives panel 1, x = 103 gives panel 3, and only x = 101 and 102 give panel 2.
    for (int panel : {1, 3, 2}) {
        const QRect r = PanelRect(panel);
        if (x >= r.left() && x <= r.left() + r.width()) return panel;
    }
    return 0;
}

bool StatusStrip::CustomPointerAt(int x) const {
    for (int panel : {1, 3}) {
        const QRect r = PanelRect(panel);
        if (x >= r.left() && x <= r.left() + r.width()) return true;
    }
    return false;
}

void StatusStrip::resizeEvent(QResizeEvent*) { Place(); }

void StatusStrip::Place() {
    panels_[0].frame->setGeometry(PanelRect(1));
    panels_[1].frame->setGeometry(PanelRect(3));
    for (Panel& p : panels_) ShowText(p);
}

bool StatusStrip::event(QEvent* event) {
    // The panels let the mouse through to the bar, so the bar shows their tooltips.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The spacer and anything beyond the panels get an empty tip, which hides any tooltip that
        // is showing.
        const int panel = PanelAt(help->pos().x());
        const QString tip = panel == 1 || panel == 3 ? PanelToolTip(panel) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this, PanelRect(panel));
        return true;
    }
    return QWidget::event(event);
}

void StatusStrip::mouseMoveEvent(QMouseEvent* event) {
    // The x is rounded, where mouseReleaseEvent truncates it.
    if (CustomPointerAt(static_cast<int>(std::nearbyint(event->position().x()))))
        setCursor(custom_);
    else
        unsetCursor();
}

void StatusStrip::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(ButtonCode(event->button()));
}

void StatusStrip::mouseReleaseEvent(QMouseEvent* event) {
    const int x = static_cast<int>(event->position().x());
    // A release outside the bar, such as a press dragged off it, reports no panel click.
    if (!rect().contains(event->position().toPoint())) return;
    if (onPanelClick) onPanelClick(PanelAt(x));
}

}  // namespace torqa::selector
