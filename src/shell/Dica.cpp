/*
 * Shows a modal tip-of-the-day dialog whose layout is given in twips and converted to pixels by
 * the dialog's twips-per-pixel factors. The constructor builds the panel, label, check box and
 * toolbar, translates them, reads the tips from the translation's numbered entries, lays them out,
 * and picks a random first tip. The toolbar buttons and the arrow and page keys move through the
 * tips with wrap-around, Escape or Close closes, and done stores the check box in the settings.
 */
#include "shell/Dica.h"

#include "numeric/Numeric.h"
#include "platform/Clock.h"
#include "shell/ShellServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace torqa::shell {

namespace {

// Passes the design-time text alongside the section and number, so each caller names the text it
// expects.
QString Tr(const QString& section, int number, const char* design, bool strip = false) {
    return Services().Translate(section, number, QString::fromUtf8(design), strip);
}

// The light bulb of the tip, drawn when the icon set has no "Dicas" picture.
QPixmap DrawBulb(int px) {
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The bulb is drawn on a 32-unit grid scaled to the pixmap: at 16 pixels each unit is half a
    // pixel.
    const double s = px / 32.0;
    QRadialGradient glass(QPointF(14 * s, 10 * s), 13 * s);
    glass.setColorAt(0, QColor(255, 255, 220));
    glass.setColorAt(1, QColor(255, 204, 0));
    p.setPen(QPen(QColor(150, 110, 0), 1.2 * s));
    p.setBrush(glass);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(16 * s, 12 * s), 10 * s, 10 * s);
    QPainterPath neck;
    neck.moveTo(10.5 * s, 18 * s);
    neck.lineTo(12 * s, 23 * s);
    neck.lineTo(20 * s, 23 * s);
    neck.lineTo(21.5 * s, 18 * s);
    neck.closeSubpath();
    // Uniting the glass and the neck gives one outline with no seam between them.
    p.drawPath(bulb.united(neck));
    p.setBrush(QColor(140, 140, 150));
    p.setPen(QPen(QColor(80, 80, 90), 1 * s));
    p.drawRoundedRect(QRectF(12 * s, 23 * s, 8 * s, 6 * s), 1.5 * s, 1.5 * s);
    p.drawLine(QPointF(12 * s, 25 * s), QPointF(20 * s, 25 * s));
    p.drawLine(QPointF(12 * s, 27 * s), QPointF(20 * s, 27 * s));
    return pm;
}

QIcon IconOr(const QString& key, int px, QStyle::StandardPixmap fallback) {
    QIcon icon = Services().Icon(key, px);
    // The style's standard icon stands in only when the icon set has none and an application
    // object exists.
    if (icon.isNull() && qApp) icon = qApp->style()->standardIcon(fallback);
    return icon;
}

}  // namespace

// The white panel with the coloured band on the left (the background picture
// and the tip icon over it) and the grey band along the top.
class TipPanel final : public QWidget {
public:
    TipPanel(QWidget* parent, QRect shape1, QRect shape2, QRect fundo)
        : QWidget(parent), shape1_(shape1), shape2_(shape2), fundo_(fundo) {
        setObjectName(QStringLiteral("Picture1"));
    }
    QColor shape1Colour{204, 204, 204};
    QColor shape2Colour{0, 126, 224};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        p.setBrush(shape2Colour);
        // The blue band is painted first, the grey band over it, then the background picture;
        // shrinking by one pixel keeps each rectangle's outline inside its area.
        p.drawRect(shape2_.adjusted(0, 0, -1, -1));
        p.setBrush(shape1Colour);
        p.drawRect(shape1_.adjusted(0, 0, -1, -1));
        DrawBackground(p, fundo_);
    }

private:
    // The band's background picture: a deep blue fade with the outline of a
    // belt drive, stretched over the picture's place.
    static void DrawBackground(QPainter& p, QRect r) {
        p.save();
        // The lower circle reaches past the picture's bottom, so the clip keeps the drawing inside
        // its place; restore drops the clip again.
        p.setClipRect(r);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0, 126, 224));
        g.setColorAt(1, QColor(0, 62, 130));
        p.fillRect(r, g);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = r.width();
        const QPointF c1(r.left() + w * 0.5, r.top() + r.height() * 0.55);
        const QPointF c2(r.left() + w * 0.5, r.top() + r.height() * 0.86);
        const double r1 = w * 0.22, r2 = w * 0.36;
        p.setPen(QPen(QColor(255, 255, 255, 70), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c1, r1, r1);
        p.drawEllipse(c2, r2, r2);
        p.drawEllipse(c1, r1 * 0.3, r1 * 0.3);
        p.drawEllipse(c2, r2 * 0.25, r2 * 0.25);
        p.drawLine(QPointF(c1.x() - r1, c1.y()), QPointF(c2.x() - r2, c2.y()));
        p.drawLine(QPointF(c1.x() + r1, c1.y()), QPointF(c2.x() + r2, c2.y()));
        p.restore();
    }

    QRect shape1_, shape2_, fundo_;
};

Dica::Dica(QWidget* owner) : QDialog(owner) {
    ShellServices& s = Services();
    const core::Settings& settings = s.Settings();
    // The default factors stay unless the settings give a positive value, so Px and Py never
    // divide by zero.
    if (settings.TwipsPerPixelX > 0) tppX_ = settings.TwipsPerPixelX;
    if (settings.TwipsPerPixelY > 0) tppY_ = settings.TwipsPerPixelY;

    setObjectName(QStringLiteral("Dica"));
    setProperty("tag", QStringLiteral("92"));
    setWindowTitle(QStringLiteral("Tip of the day"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // At 15 twips per pixel this gives a 353 x 201 pixel window.
    setFixedSize(Px(5295), Py(3015));

    // The panel and what it holds (twips of the design, relative to the panel).
    const QRect shape2(Px(-120), Py(-120), Px(975), Py(2415));
    const QRect shape1(Px(720), Py(-120), Px(4455), Py(615));
    const QRect fundo(0, 0, Px(840), Py(2250));
    picture1_ = new TipPanel(this, shape1, shape2, fundo);
    picture1_->setGeometry(Px(120), Py(120), Px(5055), Py(2295));

    imageDica_ = new QLabel(picture1_);
    imageDica_->setObjectName(QStringLiteral("ImageDica"));
    imageDica_->setGeometry(Px(180), Py(240), Px(480), Py(480));
    imageDica_->setAttribute(Qt::WA_TranslucentBackground);

    label1_ = new QLabel(picture1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setProperty("tag", QStringLiteral("921101"));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAttribute(Qt::WA_TranslucentBackground);
    label1_->setText(QStringLiteral("Did you know ..."));
    label1_->move(Px(960), Py(120));

    labelDica_ = new QLabel(picture1_);
    labelDica_->setObjectName(QStringLiteral("LabelDica"));
    labelDica_->setProperty("tag", QStringLiteral("100"));
    labelDica_->setTextFormat(Qt::PlainText);
    labelDica_->setAttribute(Qt::WA_TranslucentBackground);
    labelDica_->setWordWrap(true);
    labelDica_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelDica_->move(Px(960), Py(600));

    checkDicas_ = new QCheckBox(this);
    checkDicas_->setObjectName(QStringLiteral("CheckDicas"));
    checkDicas_->setProperty("tag", QStringLiteral("591101"));
    checkDicas_->setText(QStringLiteral("Show tips at start-up"));
    checkDicas_->setGeometry(Px(120), Py(2520), Px(3375), Py(375));

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar_->addSeparator();
    struct ButtonSpec {
        const char* key;
        const char* tag;
        const char* design;
    };
    for (const ButtonSpec& b : {ButtonSpec{"Anterior", "9121", "Previous"}, ButtonSpec{"Próximo", "9122", "Next"},
                                ButtonSpec{"", "", ""}, ButtonSpec{"Sair", "191", "Close"}}) {
        // An empty key stands for a separator between the buttons.
        if (!*b.key) {
            toolbar_->addSeparator();
            continue;
        }
        const QString key = QString::fromUtf8(b.key);
        QAction* a = toolbar_->addAction(QString::fromUtf8(b.design));
        a->setObjectName(key);
        // The key is kept as a property because the action's text is replaced by the translation;
        // Button and LayoutTipWindow find actions by it.
        a->setProperty("key", key);
        a->setProperty("tag", QString::fromUtf8(b.tag));
        connect(a, &QAction::triggered, this, [this, key] { ButtonClick(key); });
    }
    toolbar_->setGeometry(0, 0, toolbar_->sizeHint().width(), toolbar_->sizeHint().height());

    // Load, in order: icon, interface font and translation, the tips, the layout,
    // the check box from the setting, then the first tip at random.
    QIcon windowIcon = s.Icon(QStringLiteral("Dicas"), 16);
    if (windowIcon.isNull()) windowIcon = QIcon(DrawBulb(16));
    setWindowIcon(windowIcon);
    s.ApplyInterfaceFont(this);
    s.TranslateForm(this);
    // The window's own texts, also when the window translation is not available.
    setWindowTitle(Tr(QStringLiteral("frm"), 92, "Tip of the day"));
    label1_->setText(Tr(QStringLiteral("lbl"), 921101, "Did you know ..."));
    checkDicas_->setText(Tr(QStringLiteral("opt"), 591101, "&Show tips at start-up"));
    for (QAction* a : toolbar_->actions()) {
        if (a->isSeparator()) continue;
        // The tag holds the translation number of the button's caption and tooltip.
        const int tag = a->property("tag").toString().toInt();
        a->setText(Tr(QStringLiteral("but"), tag, a->text().toUtf8().constData(), true));
        a->setToolTip(Tr(QStringLiteral("buttip"), tag, a->text().toUtf8().constData()));
    }
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(11.25);
    heading.setBold(true);
    heading.setItalic(true);
    label1_->setFont(heading);
    // adjustSize after the heading font so the label grows to the bold italic text.
    label1_->adjustSize();

    // The order matters: StartingTip needs the number of tips, and LayoutTipWindow sets the text
    // width that ShowCurrentTip uses.
    tips_ = ReadTips();
    LayoutTipWindow();
    checkDicas_->setChecked(s.Settings().DicaDoDia);

    platform::Random& random = platform::CurrentRandom();
    // The clock's milliseconds, cut to unsigned, seed the generator, so each opening starts at a
    // different tip.
    random.Seed(static_cast<unsigned>(platform::CurrentClock().Now().toMSecsSinceEpoch()));
    currentTip_ = StartingTip(random.Next(), static_cast<int>(tips_.size()));
    ShowCurrentTip();

    // Key preview: the window looks at every key before the focused control.
    installEventFilter(this);
    // Only widgets that exist now are filtered; a child added later would not see the key preview.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Converts design twips to pixels, rounding halves to even: at 15 twips per pixel, 120 gives 8 and
// 975 gives 65.
int Dica::Px(int twips) const { return static_cast<int>(RoundHalfEven(twips / double(tppX_))); }
int Dica::Py(int twips) const { return static_cast<int>(RoundHalfEven(twips / double(tppY_))); }

QWidget* Dica::Panel() const { return picture1_; }

QStringList Dica::ReadTips() {
    QStringList tips;
    for (int n = 1; n <= 99; ++n) {
        // A missing key comes back as one placeholder character and is skipped.
        const QString text = Services().Translate(QStringLiteral("tod"), n, QString());
        if (text.size() > 1) tips << text;
    }
    // With no tips at all, one empty tip keeps the list non-empty, so tip 1 is always valid.
    if (tips.isEmpty()) tips << QString();
    return tips;
}

// Maps a random value in [0, 1) to a tip number from 1 to n; a value outside that range or not a
// number counts as 0.
int Dica::StartingTip(double r, int n) {
    if (n < 1) return 1;
    if (!(r >= 0.0) || r >= 1.0) r = 0.0;
    // r * n + 1 can round up to n + 1, which goes back to 1. With n = 10: r = 0.42 gives 5.2, tip
    // 5; r = 0.97 gives 10.7, rounded to 11, so tip 1.
    const int tip = static_cast<int>(RoundHalfEven(r * n + 1.0));
    return tip > n ? 1 : tip;
}

void Dica::LayoutTipWindow() {
    // The band colours are set back to their defaults on each layout.
    picture1_->shape1Colour = QColor(204, 204, 204);
    picture1_->shape2Colour = QColor(0, 126, 224);

    // The tip icon, centred over the left band's picture.
    QIcon icon = Services().Icon(QStringLiteral("Dicas"), 32);
    imageDica_->setPixmap(icon.isNull() ? DrawBulb(imageDica_->width()) : icon.pixmap(imageDica_->size()));
    const int fundoLeft = 0, fundoWidth = Px(840);
    // Centres the icon over the band's picture: at 15 twips per pixel the picture is 56 pixels
    // wide and the icon 32, so it sits at x = 12.
    imageDica_->move((fundoWidth - imageDica_->width()) / 2, imageDica_->y());

    // The tip ends as far from the panel's right edge as it starts from the band's right edge.
    const int left = labelDica_->x();
    // At 15 twips per pixel the tip starts at 64, 8 pixels right of the 56-pixel band, so its
    // width is 337 - 64 - 8 = 265.
    tipLabelWidth_ = static_cast<float>(picture1_->width() - left - (left - (fundoLeft + fundoWidth)));

    // Toolbar pictures by the buttons' keys; the toolbar right-aligned with the
    // panel and centred in the strip below it.
    for (QAction* a : toolbar_->actions()) {
        if (a->isSeparator()) continue;
        const QString key = a->property("key").toString();
        QStyle::StandardPixmap fallback = QStyle::SP_DialogCloseButton;
        if (key == QLatin1String("Anterior")) fallback = QStyle::SP_ArrowLeft;
        if (key == QStringLiteral("Próximo")) fallback = QStyle::SP_ArrowRight;
        a->setIcon(IconOr(key, 24, fallback));
    }
    toolbar_->adjustSize();
    const QSize tb = toolbar_->sizeHint();
    const QRect panel = picture1_->geometry();
    // Centres the toolbar between the panel's bottom and the window's bottom: with the panel
    // ending at 161, a window 201 high and a 30-pixel toolbar, top = (161 + 201 - 30) / 2 = 166.
    const int top = (panel.top() + panel.height() + height() - tb.height()) / 2;
    toolbar_->setGeometry(panel.left() + panel.width() - tb.width(), top, tb.width(), tb.height());
}

void Dica::ShowCurrentTip() {
    const int n = static_cast<int>(tips_.size());
    // Wraps around: Next past the last tip shows tip 1, and Previous from tip 1 shows the last.
    if (currentTip_ > n) currentTip_ = 1;
    if (currentTip_ < 1) currentTip_ = n;
    labelDica_->setFixedWidth(static_cast<int>(tipLabelWidth_));
    labelDica_->setText(tips_.value(currentTip_ - 1));
    // With the width fixed, the wrapped text's height for that width sets the label's height; the
    // size hint serves when the label gives no height for width.
    labelDica_->setFixedHeight(labelDica_->heightForWidth(labelDica_->width()) > 0
                                   ? labelDica_->heightForWidth(labelDica_->width())
                                   : labelDica_->sizeHint().height());
}

QString Dica::ShownTip() const { return labelDica_->text(); }

// Returns the action whose key matches, or null when no button carries that key.
QAction* Dica::Button(const QString& key) const {
    for (QAction* a : toolbar_->actions())
        if (a->property("key").toString() == key) return a;
    return nullptr;
}

void Dica::ButtonClick(const QString& key) {
    if (key == QLatin1String("Anterior")) {
        --currentTip_;
        ShowCurrentTip();
    } else if (key == QStringLiteral("Próximo")) {
        ++currentTip_;
        ShowCurrentTip();
    } else if (key == QLatin1String("Sair")) {
        close();
    }
}

void Dica::HandleKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    // The left, up and page-up keys all act as Previous; right, down and page-down as Next.
    case Qt::Key_PageUp: ButtonClick(QStringLiteral("Anterior")); break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown: ButtonClick(QStringLiteral("Próximo")); break;
    case Qt::Key_Escape: ButtonClick(QStringLiteral("Sair")); break;
    default: break;
    }
}

bool Dica::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A key travels from the focused control up to the window; it is acted
        // on once, where it starts, and then passed on unchanged.
        QWidget* first = focusWidget();
        // The filter is on the window and every child, so one key press reaches it once for each
        // widget it passes through; acting only where the focused control watches (or the window,
        // when no control inside has the focus) makes each key count once.
        if (!first || !isAncestorOf(first)) first = this;
        if (watched == first) HandleKey(static_cast<QKeyEvent*>(event)->key());
    }
    return QDialog::eventFilter(watched, event);
}

void Dica::done(int result) {
    // Unload: the check box decides whether the tip shows at the next start-up.
    Services().Settings().DicaDoDia = checkDicas_->checkState() != Qt::Unchecked;
    QDialog::done(result);
}

void ShowTipOfTheDay(QWidget* owner) {
    // The dialog lives on the stack: exec blocks until it closes, and it is destroyed on return.
    Dica dica(owner);
    dica.exec();
}

}  // namespace torqa::shell
