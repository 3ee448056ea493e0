#include "selector/SelectorWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace torqa::selector {

namespace {
constexpr int kSpacer = 3;

int ButtonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}
}  // namespace

DrawingView::DrawingView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void DrawingView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, image_);
}

void DrawingView::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event->position().x(), event->position().y());
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(ButtonCode(event->button()), event->globalPosition().toPoint());
}

StatusStrip::StatusStrip(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    for (Panel& p : panels_) {
        p.frame = new QFrame(this);
        p.frame->setFrameShape(QFrame::Panel);
        p.frame->setFrameShadow(QFrame::Sunken);
        p.frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* row = new QHBoxLayout(p.frame);
        row->setContentsMargins(2, 1, 2, 1);
        row->setSpacing(4);
        p.picture = new QLabel(p.frame);
        p.text = new QLabel(p.frame);
        p.text->setTextFormat(Qt::PlainText);
        p.text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(p.picture);
        row->addWidget(p.text, 1);
    }
}

static int Slot(int panel) { return panel == 3 ? 1 : 0; }

void StatusStrip::SetPanel(int panel, const QPixmap& picture, const QString& text) {
    Panel& p = panels_[Slot(panel)];
    p.picture->setPixmap(picture);
    p.text->setText(text);
}

void StatusStrip::SetPanelToolTip(int panel, const QString& text) { panels_[Slot(panel)].frame->setToolTip(text); }
QString StatusStrip::PanelText(int panel) const { return panels_[Slot(panel)].text->text(); }
QPixmap StatusStrip::PanelPicture(int panel) const { return panels_[Slot(panel)].picture->pixmap(); }
QString StatusStrip::PanelToolTip(int panel) const { return panels_[Slot(panel)].frame->toolTip(); }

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
}

void StatusStrip::mouseMoveEvent(QMouseEvent* event) {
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
    if (!rect().contains(event->position().toPoint())) return;
    if (onPanelClick) onPanelClick(PanelAt(x));
}

}  // namespace torqa::selector
