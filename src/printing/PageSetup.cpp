/*
 * Provides the page-setup dialog, where the user chooses the paper orientation (or lets it be
 * chosen automatically) and places the printed image on a three-by-three grid of the page. Build
 * creates the controls at twip positions, and Load then fills them from the settings and the
 * current printer. The two sliders, the clickable picture, the radio buttons and the context menu
 * all go through SliderChanged, OrientationChanged and UpdatePicture, which keep the controls and
 * the picture in step. Accept writes the positions and the automatic-orientation flag to the
 * settings, sets the printer's orientation when it is chosen by hand, and applies the automatic
 * rule. ShowPageSetup opens the dialog, or shows a warning when no printer is listed.
 */
#include "printing/PageSetup.h"

#include "core/Settings.h"
#include "gui/IconRegistry.h"
#include "gui/TextSource.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"
#include "platform/MessageService.h"
#include "platform/Printers.h"
#include "printing/PrintLayout.h"
#include "printing/PrintablePage.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolTip>

#include <cmath>

namespace torqa::printing {

namespace {

const QColor kArrowColour(0, 64, 128);

// A control placed in twips within its container.
void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(gui::PixelsX(left), gui::PixelsY(top), gui::PixelsX(width), gui::PixelsY(height));
}

void Tag(QObject* o, const char* name, const char* tag) {
    o->setObjectName(QString::fromUtf8(name));
    o->setProperty("tag", QString::fromLatin1(tag));
}

// The head is 5 px long and 3 px to each side, along the unit direction u and its normal n. A
// zero-length arrow draws only the line and returns before dividing by the length.
void DrawArrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kArrowColour, 1.5));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - u * 5.0 + n * 3.0);
    head.lineTo(to - u * 5.0 - n * 3.0);
    head.closeSubpath();
    p.fillPath(head, kArrowColour);
}

// The picture's pointer: a cross with a small sheet, hot spot in the middle of the cross.
QCursor PositionCursor() {
    // A white 3 px cross under a black 1 px cross keeps the pointer visible on light and dark
    // backgrounds; the small sheet sits below and to the right of the crossing.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(15, 3, 15, 27);
    p.drawLine(3, 15, 27, 15);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(15, 3, 15, 27);
    p.drawLine(3, 15, 27, 15);
    p.fillRect(QRect(19, 19, 10, 12), Qt::white);
    p.drawRect(QRect(19, 19, 10, 12));
    p.fillRect(QRect(21, 21, 4, 4), QColor(128, 128, 128));
    p.end();
    return QCursor(pm, 15, 15);
}

// Puts a printer value back when the scope ends.
class OrientationRestorer {
public:
    // The orientation is saved on construction and set again on destruction only if it changed, so
    // a printer left as it was is not touched.
    explicit OrientationRestorer(platform::Printer& printer) : printer_(printer), saved_(printer.Orientation()) {}
    ~OrientationRestorer() {
        if (printer_.Orientation() != saved_) printer_.SetOrientation(saved_);
    }
    OrientationRestorer(const OrientationRestorer&) = delete;
    OrientationRestorer& operator=(const OrientationRestorer&) = delete;

private:
    platform::Printer& printer_;
    int saved_;
};

// False when there is no printable form.
bool PageOfMainWindow() {
    const PrintablePage* page = PrintLayout().PrintableForm;
    return page && page->IsMainWindowPage();
}

}  // namespace

// Numbers 1 to 9 run row by row: v = (number − 1) / 3 + 1 and h = (number − 1) % 3 + 1, so 6 gives
// the middle row (v = 2) and the right column (h = 3). The sheet is 72 × 96 px in portrait and 96
// × 72 px in landscape, with a 3 px grey shadow.
QPixmap PositionPicture(bool landscape, int number) {
    const QSize size = landscape ? QSize(96, 72) : QSize(72, 96);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    const int v = (number - 1) / 3 + 1;
    const int h = (number - 1) % 3 + 1;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(1.5, 1.5, size.width() - 6.0, size.height() - 6.0);
    p.fillRect(sheet.translated(3, 3), QColor(128, 128, 128));
    p.fillRect(sheet, Qt::white);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.drawRect(sheet);

    const QRectF area = sheet.adjusted(5, 5, -5, -5);
    const QSizeF blockSize(area.width() * 0.44, area.height() * 0.44);
    // The block fills 44% of the area on each axis and is placed at none, half or all of the free
    // space; for example, h = 3 puts its left edge at the area's left plus the full free width.
    const QRectF block(area.left() + (area.width() - blockSize.width()) * (h - 1) / 2.0,
                       area.top() + (area.height() - blockSize.height()) * (v - 1) / 2.0, blockSize.width(),
                       blockSize.height());
    p.fillRect(block, QColor(176, 176, 176));
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.drawRect(block);
    // A few lines of "content" in the block.
    p.setPen(QPen(QColor(112, 112, 112), 1));
    // Lines are drawn every 4 px inside the block.
    for (double y = block.top() + 5; y < block.bottom() - 3; y += 4)
        p.drawLine(QPointF(block.left() + 3, y), QPointF(block.right() - 3, y));

    const QPointF centre = area.center();
    if (h == 2 && v == 2) {
        // Four arrows from the sheet's edges to the centred block.
        DrawArrow(p, QPointF(area.left(), centre.y()), QPointF(block.left() - 2, centre.y()));
        DrawArrow(p, QPointF(area.right(), centre.y()), QPointF(block.right() + 2, centre.y()));
        DrawArrow(p, QPointF(centre.x(), area.top()), QPointF(centre.x(), block.top() - 2));
        DrawArrow(p, QPointF(centre.x(), area.bottom()), QPointF(centre.x(), block.bottom() + 2));
    } else {
        // One arrow from the opposite side of the sheet to the block.
        const QPointF dir(h - 2, v - 2);
        const QPointF target(block.center().x() - dir.x() * (blockSize.width() / 2 + 2),
                             block.center().y() - dir.y() * (blockSize.height() / 2 + 2));
        const QPointF from(centre.x() - dir.x() * area.width() * 0.30, centre.y() - dir.y() * area.height() * 0.30);
        DrawArrow(p, from, target);
    }
    return pm;
}

// The result is round(3x / width + 0.5001), so each third of the width maps to 1, 2 or 3. The
// extra 0.0001 stops ties rounding to even: x = 0 gives 0.5001, which becomes 1 rather than 0.
// Points beyond the picture (for example x = −0.2 × width, which gives 0) return nothing, and so
// do a zero, negative or NaN width.
std::optional<int> PositionFromPoint(double x, double width) {
    if (!(width > 0)) return std::nullopt;
    const double value = std::nearbyint(3.0 * x / width + 0.5001);
    if (value < 1 || value > 3) return std::nullopt;
    return static_cast<int>(value);
}

// --- the position picture ------------------------------------------------------

PositionImage::PositionImage(QWidget* parent) : QLabel(parent) { setCursor(PositionCursor()); }

// A left press reports the point in the picture's own coordinates together with its size; Layout
// turns these into slider values.
void PositionImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit Picked(event->position().x(), event->position().y(), width(), height());
        return;
    }
    QLabel::mousePressEvent(event);
}

void PositionImage::mouseMoveEvent(QMouseEvent* event) {
    // buttons() must equal the left button alone, so a drag with another button also held moves
    // nothing.
    if (event->buttons() == Qt::LeftButton) {
        emit Picked(event->position().x(), event->position().y(), width(), height());
        return;
    }
    QLabel::mouseMoveEvent(event);
}

void PositionImage::mouseReleaseEvent(QMouseEvent* event) {
    // The menu is asked for only when the right button is released over the picture itself.
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint())) {
        emit MenuRequested(event->globalPosition().toPoint());
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

// --- the dialog ----------------------------------------------------------------------

Layout::Layout(QWidget* owner) : QDialog(owner) {
    // Build must run first, because Load translates and fills the controls that Build creates.
    Build();
    Load();
}

void Layout::Build() {
    Tag(this, "Layout", "12");
    setWindowTitle(QStringLiteral("Configuração da Página"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The fixed size, like every position below, is given in twips and converted to pixels.
    setFixedSize(gui::PixelsX(3855), gui::PixelsY(5055));

    frames_[0] = new QGroupBox(QStringLiteral("Orientação do papel"), this);
    Tag(frames_[0], "Frame1", "1211");
    Place(frames_[0], 180, 180, 3495, 1455);
    checkOrientacao_ = new QCheckBox(QStringLiteral("Orientação &Automática"), frames_[0]);
    Tag(checkOrientacao_, "CheckOrientação", "121131");
    Place(checkOrientacao_, 120, 360, 2175, 195);
    optionO_[0] = new QRadioButton(QStringLiteral("&Retrato"), frames_[0]);
    Tag(optionO_[0], "OptionO1", "121151");
    Place(optionO_[0], 120, 720, 1335, 195);
    optionO_[1] = new QRadioButton(QStringLiteral("Pai&sagem"), frames_[0]);
    Tag(optionO_[1], "OptionO2", "121152");
    Place(optionO_[1], 120, 1080, 1335, 195);

    frames_[1] = new QGroupBox(QStringLiteral("Posição da imagem na página"), this);
    Tag(frames_[1], "Frame2", "1212");
    Place(frames_[1], 180, 1800, 3495, 2535);
    sliderH_ = new QSlider(Qt::Horizontal, frames_[1]);
    Tag(sliderH_, "SliderH", "121201");
    Place(sliderH_, 960, 360, 1455, 375);
    sliderH_->setToolTip(QStringLiteral("Posição horizontal"));
    sliderV_ = new QSlider(Qt::Vertical, frames_[1]);
    Tag(sliderV_, "SliderV", "121202");
    Place(sliderV_, 600, 840, 375, 1455);
    sliderV_->setToolTip(QStringLiteral("Posição vertical"));
    sliderV_->setInvertedAppearance(true);  // 1 (top) at the top
    // Inverting the controls as well makes the keys and the wheel move the handle the way it is
    // drawn.
    sliderV_->setInvertedControls(true);
    // Both sliders run from 1 to 3 in steps of 1. valueChanged and sliderMoved both reach
    // SliderChanged, so the tip and the picture follow the handle while it is dragged.
    for (QSlider* s : {sliderH_, sliderV_}) {
        s->setRange(1, 3);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setTickPosition(QSlider::NoTicks);
        gui::InstallSliderKeys(s);
        connect(s, &QSlider::valueChanged, this, [this, s] { SliderChanged(s); });
        connect(s, &QSlider::sliderMoved, this, [this, s] { SliderChanged(s); });
    }
    image1_ = new PositionImage(frames_[1]);
    Tag(image1_, "Image1", "121201");
    Place(image1_, 1080, 840, 1440, 1440);
    image1_->setToolTip(QStringLiteral("Clique ou arraste para posicionar"));
    connect(image1_, &PositionImage::Picked, this, &Layout::PictureClicked);
    // Right-clicking the picture opens the orientation menu where the button was released.
    connect(image1_, &PositionImage::MenuRequested, this, [this](const QPoint& pos) { menuPapel_->popup(pos); });

    commandPadrao_ = new QPushButton(QStringLiteral("&Padrão"), this);
    Tag(commandPadrao_, "CommandPadrão", "13");
    Place(commandPadrao_, 180, 4500, 1095, 375);
    commandOK_ = new QPushButton(QStringLiteral("OK"), this);
    Tag(commandOK_, "CommandOK", "11");
    Place(commandOK_, 1380, 4500, 1095, 375);
    commandOK_->setDefault(true);
    commandCancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
    Tag(commandCancelar_, "CommandCancelar", "12");
    Place(commandCancelar_, 2580, 4500, 1095, 375);
    connect(commandPadrao_, &QPushButton::clicked, this, &Layout::Defaults);
    // OK goes through Accept, which stores the choices before closing; Cancel closes without
    // storing anything.
    connect(commandOK_, &QPushButton::clicked, this, &Layout::Accept);
    connect(commandCancelar_, &QPushButton::clicked, this, &QDialog::reject);

    // The clicked signals fire only on user action, not on setChecked, so code that sets these
    // controls (Load, Defaults, SelectOrientation) calls the handlers itself.
    connect(checkOrientacao_, &QCheckBox::clicked, this, &Layout::AutomaticChanged);
    for (QRadioButton* o : optionO_) connect(o, &QRadioButton::clicked, this, &Layout::OrientationChanged);

    menuPapel_ = new QMenu(QStringLiteral("Orientação"), this);
    menuPapel_->setObjectName(QStringLiteral("MenuPapel"));
    // The two menu actions mirror the two radio buttons and select orientation i + 1.
    for (int i = 0; i < 2; ++i) {
        menuOrientacao_[i] = menuPapel_->addAction(optionO_[i]->text());
        menuOrientacao_[i]->setObjectName(QStringLiteral("MenuOrientação%1").arg(i + 1));
        menuOrientacao_[i]->setCheckable(true);
        connect(menuOrientacao_[i], &QAction::triggered, this, [this, i] { SelectOrientation(i + 1); });
    }

    // The picture shows a position picture from the start (it is translated as a picture).
    UpdatePicture();
    // The dialog sees key presses before its controls (the context-menu key).
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void Layout::Load() {
    const QPixmap icon = gui::CurrentIcons().Picture(gui::ImageList::Icons16, QStringLiteral("ConfigurarPágina"));
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    gui::ApplyInterfaceFont(this);
    gui::TranslateForm(this);
    // The menu actions were created with the texts from before translation, so they take the
    // translated radio-button texts here.
    for (int i = 0; i < 2; ++i) menuOrientacao_[i]->setText(optionO_[i]->text());
    // The three horizontal and three vertical tip texts are fetched by number, one for each slider
    // position.
    for (int i = 0; i < 3; ++i) {
        horizontalPositionTexts_[i] = gui::Tr(QStringLiteral("sld"), 121211 + i);
        verticalPositionTexts_[i] = gui::Tr(QStringLiteral("sld"), 121221 + i);
    }
    gui::ShowKeyboardCues(this);
    gui::FixThemedFrames(this);

    // Landscape probe: does the printer take landscape? Its orientation is put back.
    platform::Printer& printer = platform::CurrentPrinters().Current();
    {
        OrientationRestorer restore(printer);
        // The result is whether the printer accepts landscape; the restorer puts the orientation
        // back when the block ends.
        landscapeAllowed_ = printer.SetOrientation(platform::kLandscape);
    }

    const core::Settings& s = core::AppSettings();
    // Positions come from the settings only for the main window's page. Any other page is pinned
    // at position 1, 1 with the sliders and picture disabled.
    if (PageOfMainWindow()) {
        sliderV_->setValue(s.LayVert);
        sliderH_->setValue(s.LayHorz);
    } else {
        sliderV_->setValue(1);
        sliderH_->setValue(1);
        sliderV_->setEnabled(false);
        sliderH_->setEnabled(false);
        image1_->setEnabled(false);
    }
    // These explicit calls matter because setValue emits nothing when the value is already the
    // same, and the tips and picture must still be set up.
    SliderChanged(sliderV_);
    SliderChanged(sliderH_);
    const int orientation = printer.Orientation();
    if (orientation == platform::kLandscape) {
        SelectOrientation(2);
    } else {
        SelectOrientation(1);
        // An orientation that is neither of the two codes is shown as portrait, with landscape
        // disabled.
        if (orientation != platform::kPortrait) {
            optionO_[1]->setEnabled(false);
            menuOrientacao_[1]->setEnabled(false);
        }
    }
    checkOrientacao_->setChecked(s.OrientacaoAuto);
    // setChecked does not emit clicked, so the dependent controls are updated here.
    AutomaticChanged();
}

// Returns the text SliderChanged last stored; it is empty for values outside 1 to 3.
QString Layout::RunningTip(QSlider* slider) const { return slider->property("runningTip").toString(); }

// Index 1 is portrait and 2 is landscape. setChecked does not emit clicked, so OrientationChanged
// is called directly.
void Layout::SelectOrientation(int index) {
    optionO_[index - 1]->setChecked(true);
    OrientationChanged();
}

void Layout::OrientationChanged() {
    const bool portrait = optionO_[0]->isChecked();
    // The sliders are resized to the picture's sides, 72 or 96 px. The horizontal slider is
    // centred in the frame, the vertical one is centred 16 px below the frame's middle, and the
    // picture moves to their corner so its edges line up with both.
    const int width = portrait ? 72 : 96;
    const int height = portrait ? 96 : 72;
    QWidget* frame = frames_[1];
    sliderH_->setGeometry((frame->width() - width) / 2, sliderH_->y(), width, sliderH_->height());
    sliderV_->setGeometry(sliderV_->x(), frame->height() / 2 + 16 - height / 2, sliderV_->width(), height);
    UpdatePicture();
    image1_->move(sliderH_->x(), sliderV_->y());
    menuOrientacao_[0]->setChecked(portrait);
    menuOrientacao_[1]->setChecked(optionO_[1]->isChecked());
}

void Layout::AutomaticChanged() {
    const bool ticked = checkOrientacao_->isChecked();
    optionO_[0]->setEnabled(!ticked);
    menuOrientacao_[0]->setEnabled(!ticked);
    // Landscape is offered only if the printer passed the probe in Load.
    optionO_[1]->setEnabled(!ticked && landscapeAllowed_);
    menuOrientacao_[1]->setEnabled(!ticked && landscapeAllowed_);
    if (!ticked) return;
    // Show what the automatic rule would choose, changing nothing.
    core::Settings& s = core::AppSettings();
    const bool savedAuto = s.OrientacaoAuto;
    platform::Printer& printer = platform::CurrentPrinters().Current();
    OrientationRestorer restore(printer);
    s.OrientacaoAuto = true;
    ApplyAutoOrientation();
    const int shown = printer.Orientation() == platform::kLandscape ? 2 : 1;
    s.OrientacaoAuto = savedAuto;
    SelectOrientation(shown);
}

void Layout::SliderChanged(QSlider* slider) {
    const auto& texts = slider == sliderH_ ? horizontalPositionTexts_ : verticalPositionTexts_;
    const int value = slider->value();
    // The tip is kept as a property of the slider and shown live only while a visible slider is
    // being dragged.
    const QString tip = value >= 1 && value <= 3 ? texts[value - 1] : QString();
    slider->setProperty("runningTip", tip);
    if (slider->isSliderDown() && slider->isVisible()) {
        QToolTip::showText(slider->mapToGlobal(slider->rect().center()), tip, slider);
    }
    UpdatePicture();
}

void Layout::UpdatePicture() {
    // The picture number comes from both slider values, and the picture is landscape whenever
    // portrait is not checked; the label is resized to fit the new pixmap.
    pictureNumber_ = PositionPictureNumber(sliderV_->value(), sliderH_->value());
    pictureLandscape_ = !optionO_[0]->isChecked();
    const QPixmap pm = PositionPicture(pictureLandscape_, pictureNumber_);
    image1_->setPixmap(pm);
    image1_->resize(pm.size());
}

void Layout::PictureClicked(double x, double y, double width, double height) {
    // Each axis is handled on its own, so a point beyond the picture on one axis still sets the
    // other.
    if (const std::optional<int> h = PositionFromPoint(x, width)) sliderH_->setValue(*h);
    if (const std::optional<int> v = PositionFromPoint(y, height)) sliderV_->setValue(*v);
}

void Layout::Defaults() {
    // Only enabled sliders are centred, so a page that is not the main window's keeps position 1,
    // 1.
    if (sliderV_->isEnabled()) sliderV_->setValue(2);
    if (sliderH_->isEnabled()) sliderH_->setValue(2);
    checkOrientacao_->setChecked(true);
    AutomaticChanged();
}

void Layout::Accept() {
    core::Settings& s = core::AppSettings();
    // Positions are stored only for the main window's page, matching how Load reads them.
    if (PageOfMainWindow()) {
        s.LayVert = static_cast<std::int16_t>(sliderV_->value());
        s.LayHorz = static_cast<std::int16_t>(sliderH_->value());
    }
    // A hand-chosen orientation reaches the printer only when automatic is off and the landscape
    // option is enabled.
    if (!checkOrientacao_->isChecked() && optionO_[1]->isEnabled()) {
        platform::CurrentPrinters().Current().SetOrientation(optionO_[0]->isChecked() ? platform::kPortrait
                                                                                      : platform::kLandscape);
    }
    // The flag is stored before ApplyAutoOrientation runs, the same order AutomaticChanged uses
    // for its preview.
    s.OrientacaoAuto = checkOrientacao_->isChecked();
    ApplyAutoOrientation();
    accept();
}

void Layout::ShowMenuAtPicture() {
    // For the menu key, the menu opens 4 px inside the picture's top-left corner.
    const QPoint corner = image1_->mapTo(this, QPoint(0, 0)) + QPoint(4, 4);
    menuPapel_->popup(mapToGlobal(corner));
}

// The filter is installed on every child, so the menu key opens the menu whichever control has
// focus. The keyboard context-menu event that follows is swallowed so that no second menu appears.
bool Layout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu) {
        ShowMenuAtPicture();
        return true;
    }
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        return true;  // the key press above has shown the menu
    }
    return QDialog::eventFilter(watched, event);
}

void Layout::keyPressEvent(QKeyEvent* event) {
    // This covers the case where the dialog itself has focus rather than one of its children.
    if (event->key() == Qt::Key_Menu) {
        ShowMenuAtPicture();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The title is the translated name of the form with the given tag, and the text is a fixed
// warning.
void ShowNoPrinterMessage(int titleTag) {
    platform::SystemMessage m;
    m.title = gui::Tr(QStringLiteral("frm"), titleTag);
    m.text = gui::Tr(QStringLiteral("msg"), 1411);
    m.icon = platform::MessageIcon::Warning;
    m.buttons = platform::MessageButtons::Ok;
    platform::CurrentMessageService().Show(m);
}

void ShowPageSetup(QWidget* owner) {
    // With no printers listed, only the warning is shown. Otherwise the automatic rule is applied
    // first, so the dialog loads the orientation the printer will actually use.
    if (platform::CurrentPrinters().PrinterNames().isEmpty()) {
        ShowNoPrinterMessage(12);
        return;
    }
    ApplyAutoOrientation();
    Layout dialog(owner ? owner : gui::MainWindow());
    dialog.exec();
}

}  // namespace torqa::printing
