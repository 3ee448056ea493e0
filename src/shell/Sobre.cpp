/*
 * Builds the About box: a header band with a gradient that carries the product name, the version
 * text and a logo drawn in code, and below it a row with a licence toolbar button on the left and
 * OK on the right. Every size is given in twips and converted to pixels with the screen's twips
 * per pixel from the settings. The constructor creates the widgets, takes the icon, applies the
 * interface font and the form translation, sets its own translated texts, then lays out the window
 * and fixes its size. ShowAboutBox runs the box modally on the stack.
 */
#include "shell/Sobre.h"

#include "numeric/Numeric.h"
#include "shell/ShellLinks.h"
#include "shell/ShellModel.h"
#include "shell/ShellServices.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace torqa::shell {

namespace {

QString Tr(const QString& section, int number, const char* design, bool strip = false) {
    // The design text is read as UTF-8; `strip` is passed on as stripAmpersand.
    return Services().Translate(section, number, QString::fromUtf8(design), strip);
}

// The header band: one vertical line per column, white at the left edge and
// RGB(0, 140, 255) at the right. Clicks pass through it to the window.
class HeaderBand final : public QWidget {
public:
    explicit HeaderBand(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Picture1"));
        // Mouse events pass through to the dialog, and the widget is marked opaque because the
        // paint loop below covers every column.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int w = width();
        // One vertical line per pixel column; with w = 433, column 0 is white and column 432 is
        // RGB(0, 140, 255).
        for (int x = 0; x < w; ++x) {
            p.setPen(Sobre::HeaderColour(x, w));
            p.drawLine(x, 0, x, height() - 1);
        }
    }
};

}  // namespace

QPixmap DrawMakerLogo(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The emblem's side is the smaller of the width and three quarters of the height, less 2, and
    // it is centred horizontally at top 1. For the 48 x 64 logo label this gives a side of 46 with
    // its left edge at 1.
    const double side = std::min(w, h * 0.75) - 2;
    const QRectF emblem((w - side) / 2, 1, side, side);
    // A white rounded emblem with a deep blue border.
    p.setPen(QPen(QColor(0, 87, 153), std::max(1.5, side * 0.05)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(emblem, side * 0.18, side * 0.18);
    // The "K": an upright and two arms, the lower arm ending in a pulley.
    const double s = side / 48.0;
    const QPointF o = emblem.topLeft();
    auto at = [&](double x, double y) { return o + QPointF(x * s, y * s); };
    p.setPen(QPen(QColor(0, 87, 153), 7 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(at(15, 11), at(15, 37));
    p.drawLine(at(16, 25), at(33, 11));
    p.setPen(QPen(QColor(0, 140, 255), 7 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(at(19, 23), at(30, 32));
    p.setPen(QPen(QColor(0, 87, 153), 2 * s));
    p.setBrush(QColor(0, 140, 255));
    p.drawEllipse(at(33, 35), 6 * s, 6 * s);
    p.setBrush(Qt::white);
    p.drawEllipse(at(33, 35), 2 * s, 2 * s);
    // The maker's name under the emblem.
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The pixel size is 17% of the height with a floor of 7: a height of 64 gives 10.
    f.setPixelSize(std::max(7, int(h * 0.17)));
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, emblem.bottom() + 1, w, h - emblem.bottom() - 1), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("KELVO"));
    return pm;
}

QColor Sobre::HeaderColour(int x, int w) {
    // c runs from 0 at the left edge to 1 at column w - 1; a width of 0 or 1 gives white. Red
    // falls from 255 to 0, green from 255 to 140, and blue stays at 255. For example, x = 108 with
    // w = 433 gives c = 0.25 and RGB(191, 226, 255).
    const double c = w > 1 ? double(x) / double(w - 1) : 0.0;
    auto part = [](double v) { return static_cast<int>(RoundHalfEven(v)); };
    return QColor(part(255 - 255 * c), part(255 - 115 * c), 255);
}

QString Sobre::VersionText(int major, int minor, int revision) {
    // "Version" (lbl 991101), a space, the version number, a line break, then the legal notice
    // (lbl 991102, with kLegalNotice as its design text).
    return Tr(QStringLiteral("lbl"), 991101, "Version") + QLatin1Char(' ') +
           VersionNumberText(major, minor, revision) + QLatin1Char('\n') +
           Tr(QStringLiteral("lbl"), 991102, kLegalNotice);
}

Sobre::Sobre(QWidget* owner) : QDialog(owner) {
    ShellServices& s = Services();
    const core::Settings& settings = s.Settings();
    // A setting that is not positive leaves the member's own initial value in place.
    if (settings.TwipsPerPixelX > 0) tppX_ = settings.TwipsPerPixelX;
    if (settings.TwipsPerPixelY > 0) tppY_ = settings.TwipsPerPixelY;

    setObjectName(QStringLiteral("Sobre"));
    setProperty("tag", QStringLiteral("99"));
    setWindowTitle(QStringLiteral("About"));
    // Asks for a title bar that has only the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    picture1_ = new HeaderBand(this);
    // At 15 twips per pixel the header is 433 x 70 pixels.
    picture1_->setGeometry(0, 0, Px(6495), Py(1050));

    labelSoftware_ = new QLabel(picture1_);
    labelSoftware_->setObjectName(QStringLiteral("LabelSoftware"));
    labelSoftware_->setProperty("tag", QStringLiteral("100"));
    labelSoftware_->setTextFormat(Qt::PlainText);
    labelSoftware_->setAttribute(Qt::WA_TranslucentBackground);
    labelSoftware_->move(Px(120), Py(120));

    labelVersao_ = new QLabel(picture1_);
    labelVersao_->setObjectName(QStringLiteral("LabelVersão"));
    labelVersao_->setProperty("tag", QStringLiteral("100"));
    labelVersao_->setTextFormat(Qt::PlainText);
    labelVersao_->setAttribute(Qt::WA_TranslucentBackground);
    labelVersao_->move(Px(120), Py(360));

    imageLogo_ = new QLabel(picture1_);
    imageLogo_->setObjectName(QStringLiteral("ImageLogo"));
    imageLogo_->setAttribute(Qt::WA_TranslucentBackground);
    imageLogo_->resize(Px(720), Py(960));
    // The pixmap is drawn at the label's size: 48 x 64 pixels at 15 twips per pixel.
    imageLogo_->setPixmap(DrawMakerLogo(imageLogo_->size()));

    toolbar1_ = new QToolBar(this);
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setFloatable(false);
    toolbar1_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar1_->setIconSize(QSize(16, 16));
    toolbar1_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    licence_ = toolbar1_->addAction(QStringLiteral("Licence agreement"));
    licence_->setObjectName(QStringLiteral("Licença"));
    licence_->setProperty("key", QStringLiteral("Licença"));
    licence_->setProperty("tag", QStringLiteral("9711"));
    connect(licence_, &QAction::triggered, this, [] { ShowLicenceAgreement(); });

    commandOK_ = new QPushButton(QStringLiteral("OK"), this);
    commandOK_->setObjectName(QStringLiteral("CommandOK"));
    commandOK_->setProperty("tag", QStringLiteral("11"));
    // With both flags set, Enter activates OK.
    commandOK_->setDefault(true);
    commandOK_->setAutoDefault(true);
    connect(commandOK_, &QPushButton::clicked, this, &QDialog::accept);

    // Load, in order: icon, interface font, translation, header and layout, texts.
    QIcon icon = s.Icon(QStringLiteral("Kelvo"), 16);
    // The drawn logo stands in when the services have no "Kelvo" icon.
    if (icon.isNull()) icon = QIcon(DrawMakerLogo(QSize(16, 16)));
    setWindowIcon(icon);
    s.ApplyInterfaceFont(this);
    // The form translation runs before the explicit texts below, so those setText calls win over
    // whatever it sets.
    s.TranslateForm(this);
    setWindowTitle(Tr(QStringLiteral("frm"), 99, "About Kelvo Torqa"));
    licence_->setText(Tr(QStringLiteral("but"), 9711, "Licence agreement", true));
    licence_->setToolTip(Tr(QStringLiteral("buttip"), 9711, "Licence agreement"));
    commandOK_->setText(Tr(QStringLiteral("cmd"), 11, "OK"));
    QIcon licenceIcon = s.Icon(QStringLiteral("RelatórioTexto"), 16);
    // The style's icon is used only when an application object exists.
    if (licenceIcon.isNull() && qApp) licenceIcon = qApp->style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    licence_->setIcon(licenceIcon);

    // Header: the logo at the right, its margin twice the labels' left; centred vertically.
    const int w = Px(6495);
    // At 15 twips per pixel: x = 433 - 48 - 2 * 8 = 369 and y = (70 - 64) / 2 = 3.
    imageLogo_->move(w - imageLogo_->width() - 2 * labelSoftware_->x(),
                     (picture1_->height() - imageLogo_->height()) / 2);

    // Below the header: the toolbar as large as its button at the left, OK at the right.
    const int gap = Px(120);
    const int rowTop = picture1_->height() + gap;
    const QSize tb = toolbar1_->sizeHint();
    // OK is at least 73 x 25 pixels at 15 twips per pixel, and larger when its size hint asks for
    // more.
    const int okHeight = std::max(Py(375), commandOK_->sizeHint().height());
    const int okWidth = std::max(Px(1095), commandOK_->sizeHint().width());
    const int rowHeight = std::max(tb.height(), okHeight);
    // The toolbar starts 4 pixels left of the labels' margin, and both controls are centred
    // vertically in the row.
    toolbar1_->setGeometry(Px(120) - 4, rowTop + (rowHeight - tb.height()) / 2, tb.width(), tb.height());
    commandOK_->setGeometry(w - Px(120) - okWidth, rowTop + (rowHeight - okHeight) / 2, okWidth, okHeight);
    // The window cannot be resized: it keeps the header's width, and its height ends one gap below
    // the row.
    setFixedSize(w, rowTop + rowHeight + gap);

    // Texts: the product name in Arial 9 pt bold, then version and legal notice.
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    labelSoftware_->setFont(bold);
    // The product name is not translated, unlike the version text under it.
    labelSoftware_->setText(QString::fromUtf8(kProductName));
    labelSoftware_->adjustSize();
    labelVersao_->setText(VersionText(kVersionMajor, kVersionMinor, kVersionRevision));
    labelVersao_->adjustSize();
    commandOK_->setFocus();
}

// Twips divided by twips per pixel, passed through RoundHalfEven: 6495 / 15 = 433.
int Sobre::Px(int twips) const { return static_cast<int>(RoundHalfEven(twips / double(tppX_))); }
int Sobre::Py(int twips) const { return static_cast<int>(RoundHalfEven(twips / double(tppY_))); }

void Sobre::keyPressEvent(QKeyEvent* event) {
    // F1 does nothing here; Esc and Enter close the box through the dialog.
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowAboutBox(QWidget* owner) {
    // The box lives on the stack, so it is destroyed as soon as exec returns.
    Sobre box(owner);
    box.exec();
}

}  // namespace torqa::shell
