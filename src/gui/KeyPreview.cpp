/*
 * Passes every key press that is aimed at a widget of one window to a callback before the widget
 * sees it, and does this for as long as the object lives.
 */
#include "gui/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace torqa::gui {

KeyPreview::KeyPreview(QWidget& window, std::function<bool(QWidget*, QKeyEvent*)> handle)
    : window_(window), handle_(std::move(handle)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    // The key is swallowed only when the target belongs to this window and the callback returns
    // true; anything else continues normally.
    return target->window() == &window_ && handle_(target, static_cast<QKeyEvent*>(event));
}

}  // namespace torqa::gui
