#pragma once
// A window that sees every key before the focused control does so through a
// filter on the whole application. The filter is an object of its own: the
// filters a window puts on single controls then see their events once, not a
// second time through the application's filter.

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace torqa::gui {

class KeyPreview final : public QObject {
public:
    // `handle` gets every key press aimed at a widget of `window` (the window
    // itself included) and returns true when it took the key.
    KeyPreview(QWidget& window, std::function<bool(QWidget* target, QKeyEvent* key)> handle);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<bool(QWidget*, QKeyEvent*)> handle_;
};

}  // namespace torqa::gui
