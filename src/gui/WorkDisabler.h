#pragma once
// A window disabled while long work runs, and enabled again afterwards. Work
// nests (a project opened refreshes the page, which draws): only the outermost
// pair changes the window, so an inner drawing does not enable a window that an
// open still holds. Qt takes the keyboard focus from a widget it disables and
// never gives it back; the widget that held the focus when the window was
// disabled gets it again when the window is enabled, or, when that widget can no
// longer take it (hidden, disabled, gone), the widget `fallback` names.

#include <QPointer>
#include <QWidget>

#include <functional>

namespace torqa::gui {

class WorkDisabler {
public:
    explicit WorkDisabler(QWidget& window, std::function<QWidget*()> fallback = {});
    void Disable();
    void Enable();

private:
    QWidget& window_;
    std::function<QWidget*()> fallback_;
    QPointer<QWidget> focus_;
    int depth_ = 0;
};

}  // namespace torqa::gui
