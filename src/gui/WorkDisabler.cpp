#include "gui/WorkDisabler.h"

namespace torqa::gui {

namespace {

// True when `widget` lies in `window`, shows, is enabled and takes the focus.
bool CanTakeFocus(const QWidget* widget, const QWidget& window) {
    return widget && widget->window() == &window && widget->isEnabled() && widget->isVisibleTo(&window) &&
           widget->focusPolicy() != Qt::NoFocus;
}

}  // namespace

WorkDisabler::WorkDisabler(QWidget& window, std::function<QWidget*()> fallback)
    : window_(window), fallback_(std::move(fallback)) {}

void WorkDisabler::Disable() {
    if (depth_++ > 0) return;
    // The window's focus child, also while another window (a sheet over it) is active.
    focus_ = window_.focusWidget();
    window_.setEnabled(false);
}

void WorkDisabler::Enable() {
    if (depth_ == 0) return;
    if (--depth_ > 0) return;
    window_.setEnabled(true);
    if (window_.focusWidget()) return;
    QWidget* target = focus_.data();
    if (!CanTakeFocus(target, window_) && fallback_) target = fallback_();
    focus_.clear();
    // In a window that is not active this only marks the widget that gets the
    // focus when the window becomes active again.
    if (CanTakeFocus(target, window_)) target->setFocus(Qt::OtherFocusReason);
}

}  // namespace torqa::gui
