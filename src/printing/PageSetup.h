#pragma once
// The page setup dialog `Layout`: the paper orientation (portrait, landscape
// or automatic from the page's aspect) and the position of the page on the
// paper (3 x 3). On OK it writes LayVert, LayHorz, OrientaçãoAuto and the
// current printer's orientation; Cancel changes nothing.

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QSlider;

namespace torqa::printing {

// Picture n (1..9) of a position list: the image block at vertical position v
// and horizontal position h, n = (v - 1) x 3 + h.
inline int PositionPictureNumber(int v, int h) { return (v - 1) * 3 + h; }
// Our own artwork: a sheet with the image block at the position and arrows
// pointing to it; 72 x 96 pixels for portrait, 96 x 72 for landscape.
QPixmap PositionPicture(bool landscape, int number);

// The slider value a click or drag at `x` of a picture `width` wide stands for:
// round(3 x / width + 0.5001), halves to even; nothing outside 1..3.
std::optional<int> PositionFromPoint(double x, double width);

// The position picture: click or drag to choose, right click for the orientation menu.
class PositionImage final : public QLabel {
    Q_OBJECT
public:
    explicit PositionImage(QWidget* parent);
signals:
    void Picked(double x, double y, double width, double height);
    void MenuRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class Layout final : public QDialog {
    Q_OBJECT
public:
    explicit Layout(QWidget* owner = nullptr);

    // Controls, for the program's tests.
    QCheckBox* CheckOrientacao() const { return checkOrientacao_; }
    QRadioButton* OptionO(int i) const { return optionO_[i - 1]; }
    QSlider* SliderH() const { return sliderH_; }
    QSlider* SliderV() const { return sliderV_; }
    PositionImage* Image1() const { return image1_; }
    QPushButton* CommandPadrao() const { return commandPadrao_; }
    QPushButton* CommandOK() const { return commandOK_; }
    QPushButton* CommandCancelar() const { return commandCancelar_; }
    QMenu* MenuPapel() const { return menuPapel_; }
    QAction* MenuOrientacao(int i) const { return menuOrientacao_[i - 1]; }
    QGroupBox* Frame(int i) const { return frames_[i - 1]; }
    bool LandscapeAllowed() const { return landscapeAllowed_; }
    // The picture number shown (1..9) and whether it is of the landscape list.
    int PictureNumber() const { return pictureNumber_; }
    bool PictureLandscape() const { return pictureLandscape_; }
    // The running tip text a slider shows while it moves.
    QString RunningTip(QSlider* slider) const;

    // The orientation menu at the picture's corner (the context-menu key).
    void ShowMenuAtPicture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build();
    void Load();
    void SelectOrientation(int index);
    void OrientationChanged();
    void AutomaticChanged();
    void SliderChanged(QSlider* slider);
    void UpdatePicture();
    void PictureClicked(double x, double y, double width, double height);
    void Defaults();
    void Accept();

    std::array<QGroupBox*, 2> frames_{};
    QCheckBox* checkOrientacao_ = nullptr;
    std::array<QRadioButton*, 2> optionO_{};
    QSlider* sliderH_ = nullptr;
    QSlider* sliderV_ = nullptr;
    PositionImage* image1_ = nullptr;
    QPushButton* commandPadrao_ = nullptr;
    QPushButton* commandOK_ = nullptr;
    QPushButton* commandCancelar_ = nullptr;
    QMenu* menuPapel_ = nullptr;
    std::array<QAction*, 2> menuOrientacao_{};
    bool landscapeAllowed_ = false;
    std::array<QString, 3> horizontalPositionTexts_;
    std::array<QString, 3> verticalPositionTexts_;
    int pictureNumber_ = 0;
    bool pictureLandscape_ = false;
};

// The page setup command: with a printer installed, automatic orientation and
// then the dialog, modally over `owner`; without one, the no-printer message
// ("msg" 1411, titled `title` or else the dialog's caption "frm" 12).
void ShowPageSetup(QWidget* owner = nullptr);
// The no-printer warning; `titleTag` is the caption's "frm" number (12 page setup, 13 preview).
void ShowNoPrinterMessage(int titleTag);

}  // namespace torqa::printing
