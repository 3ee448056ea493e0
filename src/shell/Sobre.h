#pragma once
// The About box: a header band fading from white to blue with the product name,
// the version and legal notice and the maker's logo; below it a toolbar button
// that opens the end-user agreement, and OK.

#include <QDialog>

class QLabel;
class QPushButton;
class QToolBar;
class QAction;

namespace torqa::shell {

class Sobre final : public QDialog {
    Q_OBJECT
public:
    explicit Sobre(QWidget* owner = nullptr);

    // Colour of column x of a header band w pixels wide: RGB(255 − 255c,
    // 255 − 115c, 255) with c = x / (w − 1), each part rounded to the nearest.
    static QColor HeaderColour(int x, int w);
    // "Version 3.00.0002" and the legal notice, as the second label shows them.
    static QString VersionText(int major, int minor, int revision);

    QWidget* Header() const { return picture1_; }
    QLabel* SoftwareLabel() const { return labelSoftware_; }
    QLabel* VersionLabel() const { return labelVersao_; }
    QLabel* Logo() const { return imageLogo_; }
    QToolBar* Toolbar() const { return toolbar1_; }
    QAction* LicenceButton() const { return licence_; }
    QPushButton* OkButton() const { return commandOK_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Px(int twips) const;
    int Py(int twips) const;

    QWidget* picture1_ = nullptr;
    QLabel* labelSoftware_ = nullptr;
    QLabel* labelVersao_ = nullptr;
    QLabel* imageLogo_ = nullptr;
    QToolBar* toolbar1_ = nullptr;
    QAction* licence_ = nullptr;
    QPushButton* commandOK_ = nullptr;
    float tppX_ = 15.0f, tppY_ = 15.0f;
};

// The maker's logo of the About box (a "K" emblem over the name), transparent around it.
QPixmap DrawMakerLogo(QSize size);

// Opens the About box modally over the owner.
void ShowAboutBox(QWidget* owner);

}  // namespace torqa::shell
