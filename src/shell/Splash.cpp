#include "shell/Splash.h"

#include "numeric/Numeric.h"
#include "shell/Artwork.h"
#include "shell/ShellModel.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

namespace torqa::shell {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setText(text);
    return l;
}

}  // namespace

Splash::Splash(float tppX, float tppY)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), tppX_(tppX),
      tppY_(tppY) {
    setObjectName(QStringLiteral("Splash"));
    setProperty("tag", QStringLiteral("100"));
    setFixedSize(Px(6015), Py(3735));
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    imageLogo_ = MakeLabel(this, QStringLiteral("ImageLogo"), {});
    imageLogo_->setGeometry(Px(240), Py(240), Px(1320), Py(1680));
    imageLogo_->setPixmap(DrawProductLogo(imageLogo_->size()));

    imageTitulo_ = MakeLabel(this, QStringLiteral("ImageTítulo"), {});
    imageTitulo_->setGeometry(Px(4095), Py(240), Px(1680), Py(360));
    imageTitulo_->setPixmap(DrawTitleArtwork(imageTitulo_->size()));

    labelEdicao_ = MakeLabel(this, QStringLiteral("LabelEdição"), QString::fromUtf8(kEditionName));
    labelCarregando_ = MakeLabel(this, QStringLiteral("LabelCarregando"), QStringLiteral("Loading ..."));
    labelCarregando_->setAlignment(Qt::AlignCenter);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setGeometry(Px(240), Py(2400), Px(5535), Py(255));
    progress_->setTextVisible(false);
    progress_->setRange(0, 10);
    progress_->setValue(0);

    labelSoftware_ = MakeLabel(this, QStringLiteral("LabelSoftware"), {});
    labelCopyright_ = MakeLabel(this, QStringLiteral("LabelCopyright"), QString::fromUtf8(kLegalNotice));
    labelCopyright_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // Every control of the splash takes the font "Tahoma" (the platform substitutes when it is absent).
    for (QWidget* w : findChildren<QWidget*>()) {
        QFont f = w->font();
        f.setFamily(QStringLiteral("Tahoma"));
        w->setFont(f);
    }
    QFont edition = labelEdicao_->font();
    edition.setItalic(true);
    labelEdicao_->setFont(edition);

    // Title artwork right-aligned, two pixels narrower margin than the logo's.
    imageTitulo_->move(width() - imageTitulo_->width() - imageLogo_->x() + 2, imageTitulo_->y());

    labelSoftware_->setText(SoftwareVersionText());
    labelSoftware_->adjustSize();
    labelSoftware_->move(Px(240), Py(3000));

    labelCopyright_->adjustSize();
    labelCopyright_->move(Px(5775) - labelCopyright_->width(), Py(3000));

    labelCarregando_->adjustSize();
    labelCarregando_->move(Px(2625) + (Px(765) - labelCarregando_->width()) / 2, Py(2160));

    // Edition name: right edge 1 pixel left of the artwork's right edge, top 1 pixel below its bottom.
    labelEdicao_->adjustSize();
    const QRect t = imageTitulo_->geometry();
    labelEdicao_->move(t.x() + t.width() - 1 - labelEdicao_->width(), t.y() + t.height() + 1);
}

int Splash::Px(int twips) const { return static_cast<int>(RoundHalfEven(twips / double(tppX_))); }
int Splash::Py(int twips) const { return static_cast<int>(RoundHalfEven(twips / double(tppY_))); }

int Splash::GradientTop() const { return imageLogo_->y() + imageLogo_->height(); }

// The background (white, the gradient band below the logo, the border) is
// drawn once into a picture; a paint copies the part it needs, so the
// progress steps repaint only the bar's area at little cost.
QPixmap Splash::Background() const {
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    QPainter p(&picture);
    p.fillRect(rect(), Qt::white);
    const int top = GradientTop();
    const int n = height() - top;
    for (int i = 0; i <= n; ++i) {
        p.setPen(SplashGradientColour(i, n));
        p.drawLine(0, top + i, width(), top + i);
    }
    p.setPen(kSplashBorderColour);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
    return picture;
}

void Splash::paintEvent(QPaintEvent* event) {
    if (background_.isNull() || background_.deviceIndependentSize().toSize() != size() ||
        !qFuzzyCompare(background_.devicePixelRatio(), devicePixelRatioF()))
        background_ = Background();
    QPainter p(this);
    const QRect r = event->rect();
    p.drawPixmap(r, background_, QRectF(QPointF(r.topLeft()) * background_.devicePixelRatio(),
                                        QSizeF(r.size()) * background_.devicePixelRatio()));
}

void Splash::SetProgress(int value) {
    // The bar repaints its own area at once when its value changes visibly.
    progress_->setValue(value);
}

int Splash::Progress() const { return progress_->value(); }
int Splash::ProgressMaximum() const { return progress_->maximum(); }

void Splash::ShowAndPaint() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        move(g.center() - rect().center());
    }
    show();
    // The window system maps the window and asks for its first picture.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

}  // namespace torqa::shell
