#pragma once
// The start-up splash: logo, title artwork, edition, "Loading ...", a progress
// bar of ten steps, version and legal notice over a white-to-blue gradient with
// a blue border. It is shown before the language file is chosen, so its texts
// are fixed English.

#include <QPixmap>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace torqa::shell {

class Splash final : public QWidget {
    Q_OBJECT
public:
    // Builds the window at the given screen metrics (twips per pixel).
    explicit Splash(float twipsPerPixelX = 15.0f, float twipsPerPixelY = 15.0f);

    // Sets the progress bar, which repaints at once (no events run during start-up).
    void SetProgress(int value);
    int Progress() const;
    int ProgressMaximum() const;
    // Shows the window centred on the screen and paints it immediately.
    void ShowAndPaint();

    QLabel* softwareLabel() const { return labelSoftware_; }
    QLabel* editionLabel() const { return labelEdicao_; }
    QLabel* titleImage() const { return imageTitulo_; }
    QLabel* logoImage() const { return imageLogo_; }
    // Top of the gradient band: the bottom of the logo.
    int GradientTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Background() const;
    int Px(int twips) const;
    int Py(int twips) const;

    float tppX_, tppY_;
    QPixmap background_;
    QLabel* imageLogo_ = nullptr;
    QLabel* imageTitulo_ = nullptr;
    QLabel* labelEdicao_ = nullptr;
    QLabel* labelCarregando_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* labelSoftware_ = nullptr;
    QLabel* labelCopyright_ = nullptr;
};

}  // namespace torqa::shell
