#pragma once
// An image or picture-box control: a label that shows a picture. Window
// translation gives it the tool tip of section "imgtip".

#include <QLabel>

namespace torqa::gui {

class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr) : QLabel(parent) {}
};

}  // namespace torqa::gui
