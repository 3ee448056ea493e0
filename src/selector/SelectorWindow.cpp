/*
 * Runs the CAD selector as an application-modal dialog over one drive record. It builds a toolbar,
 * four strips holding five sliders with their scale-menu buttons and arrows, a drawing view and
 * two status bars. The sliders go to a SelectorSliders model through QtSliderControl wrappers, and
 * a ChainHooks object whose redraw callback repaints the drawing. Calculation, storing, messages
 * and the active page are reached only through the SelectorEnvironment callbacks, and each one is
 * checked before it is used. Every layout pass ends in a redraw, and a completed redraw refreshes
 * the status bars, turns on the key preview and runs any close that was held back while the
 * drawing was busy. Select and Cancel both end in done, which remembers the placement in twips,
 * recalculates the item and refreshes the active page when the drawing settings differ from the
 * page's.
 */
#include "selector/SelectorWindow.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/DrawDrive.h"
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "engineering/StatusTexts.h"
#include "gui/IconRegistry.h"
#include "gui/MessageBox.h"
#include "gui/TextSource.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"
#include "platform/AppShell.h"
#include "platform/Beeper.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/ScreenFacts.h"
#include "project/ProjectMessages.h"
#include "selector/SelectionStore.h"
#include "selector/SelectorCommands.h"
#include "selector/SelectorWidgets.h"
#include "shell/ShellServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace torqa::selector {

namespace {

// Passes the section as a Latin-1 name. strip is handed through to gui::Tr.
QString Tr(const char* section, int key, const QString& design, bool strip = false) {
    return gui::Tr(QLatin1String(section), key, design, strip);
}

// The image buttons and their arrows are kept in the order VV, CC, AA, D1, D2.
std::size_t ImageSlot(SliderId slider) {
    // DrivenDiameter, and any value not listed, falls through to slot 4.
    switch (slider) {
        case SliderId::Profile: return 0;
        case SliderId::Length: return 1;
        case SliderId::Angle: return 2;
        case SliderId::DriverDiameter: return 3;
        case SliderId::DrivenDiameter: break;
    }
    return 4;
}

// The slots of the status panels: bar C panels 1 and 3, bar D panels 1 and 3.
struct StatusSlot {
    int code;  // 300 .. 600
    std::string DriveRecord::*field;
};
// The table's order (C1, C3, D1, D3) is also the panel order in RefreshSelectorStatusBars, which
// indexes it by position.
constexpr StatusSlot kStatusSlots[] = {
    {300, &DriveRecord::ProfileStatusCode},
    {400, &DriveRecord::LengthStatusCode},
    {500, &DriveRecord::DriverPulleyStatusCode},
    {600, &DriveRecord::DrivenPulleyStatusCode},
};

// Returns nullptr for any code outside the table. ShowComponentStatus checks for this. The
// category lambda and DrawingMouseMove pass only codes that are in the table.
const StatusSlot* SlotOf(int code) {
    for (const StatusSlot& s : kStatusSlots)
        if (s.code == code) return &s;
    return nullptr;
}

// Digit 1 gives the 16-pixel list and 3 gives the 32-pixel list. Any other digit gives the
// 24-pixel list.
gui::ImageList ListOfSizeDigit(int digit) {
    switch (digit) {
    case 1: return gui::ImageList::Icons16;
    case 3: return gui::ImageList::Icons32;
    default: return gui::ImageList::Icons24;
    }
}

// The same pointer is used over the scale buttons, the status panels and the drawing's clickable
// parts.
QCursor CustomPointer() { return QCursor(Qt::PointingHandCursor); }

// Slider design: tag, design tooltip, orientation.
struct SliderDesign {
    SliderId id;
    int tag;
    const char* tooltip;
};
constexpr SliderDesign kSliderDesigns[] = {
    {SliderId::Profile, 421103, "Perfil das Correias"},
    {SliderId::Length, 421104, "Comprimento das Correias"},
    {SliderId::DriverDiameter, 421105, "Diâmetro da Polia do Acionador"},
    {SliderId::DrivenDiameter, 421106, "Diâmetro da Polia Movida"},
    {SliderId::Angle, 421107, "Ângulo de Inclinação da Transmissão"},
};

}  // namespace

// ---------------------------------------------------------------------------
// Environment and remembered placement.

RememberedSelectorPlacement& SelectorPlacementMemory() {
    // A function-local static, so the remembered placement lasts for the whole run and is shared
    // by every selector window.
    static RememberedSelectorPlacement memory;
    return memory;
}

SelectorEnvironment ProgramSelectorEnvironment() {
    SelectorEnvironment env;
    env.record = &CurrentDriveRecord();
    const shell::ProjectFacts facts = shell::Services().Project();
    env.currentItem = facts.currentItem;
    env.itemCount = facts.itemCount;
    const shell::TwipsRect area = shell::Services().WorkArea();
    env.workArea = {area.left, area.top, area.width, area.height};
    env.twipsPerPixelX = shell::TwipsPerPixelX();
    env.twipsPerPixelY = shell::TwipsPerPixelY();
    env.scrollBarSize = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Without an installed hook the recalculation does nothing.
    env.calculateDrive = [](int item) {
        if (shell::CalculateDriveHook hook = shell::GetCalculateDriveHook()) hook(item);
    };
    env.activePageFingerprint = [] { return ActivePageDrawingFingerprint(); };
    env.refreshActivePage = [] { platform::CurrentShell().Exibir(); };
    env.storeSelection = [](const DriveRecord& record) { return StoreSelectionInWorkingTable(record); };
    env.showMessage = [](const QString& title, const QString& topic, const QString& text, const QString& icon,
                         const QString& picture, int beep) {
        shell::Services().ShowMessage(title, topic, text, icon, picture, beep);
    };
    env.showCalculationError = [](const CalculationError& error) { project::ShowCalculationError(error); };
    env.showProjectStatus = [](QWidget* owner) { shell::Services().ShowDriveStatusWindow(owner); };
    env.showOptions = [](QWidget* owner) { shell::Services().ShowOptions(owner, 0); };
    return env;
}

namespace {
std::function<std::optional<QString>()>& FingerprintSource() {
    // Empty until SetActivePageFingerprintSource installs a source. Until then
    // ActivePageDrawingFingerprint returns nullopt, and Unload never refreshes the page.
    static std::function<std::optional<QString>()> source;
    return source;
}
}  // namespace

void SetActivePageFingerprintSource(std::function<std::optional<QString>()> source) {
    FingerprintSource() = std::move(source);
}

std::optional<QString> ActivePageDrawingFingerprint() {
    if (FingerprintSource()) return FingerprintSource()();
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// The slider control over a QSlider.

bool QtSliderControl::IsEnabled() const { return slider_->isEnabled(); }
void QtSliderControl::SetEnabled(bool enabled) { slider_->setEnabled(enabled); }
// Sign() lets a slider run the other way. With Sign() = -1, a model range of 10..50 becomes a
// QSlider range of -50..-10, and model position 20 is QSlider value -20.
int QtSliderControl::Position() const { return Sign() * slider_->value(); }
void QtSliderControl::SetMinimum(int value) {
    // With an inverted sign the model's minimum becomes the QSlider's maximum, negated.
    if (Sign() > 0)
        slider_->setMinimum(value);
    else
        slider_->setMaximum(-value);
}
void QtSliderControl::SetMaximum(int value) {
    if (Sign() > 0)
        slider_->setMaximum(value);
    else
        slider_->setMinimum(-value);
}
void QtSliderControl::SetPosition(int value) { slider_->setValue(Sign() * value); }
void QtSliderControl::SetSmallChange(int value) { slider_->setSingleStep(value); }
void QtSliderControl::SetLargeChange(int value) { slider_->setPageStep(value); }
void QtSliderControl::SetThumbText(const QString& text) {
    thumbText_ = text;
    // The text is always kept for ThumbText. The tooltip appears only while the thumb is dragged
    // on a visible slider.
    if (!slider_->isSliderDown() || !slider_->isVisible()) return;
    // Beside the thumb: right of a vertical slider, above a horizontal one.
    const int span = slider_->orientation() == Qt::Horizontal ? slider_->width() : slider_->height();
    // Vertical QSliders put their minimum at the bottom, so the pixel position is measured upside
    // down for them.
    const int pos = QStyle::sliderPositionFromValue(slider_->minimum(), slider_->maximum(), slider_->value(), span,
                                                    slider_->orientation() == Qt::Vertical);
    const QPoint at = slider_->orientation() == Qt::Horizontal ? QPoint(pos, -slider_->height())
                                                                : QPoint(slider_->width(), pos);
    QToolTip::showText(slider_->mapToGlobal(at), text, slider_);
}

// ---------------------------------------------------------------------------
// Load.

CadWindow::CadWindow(QWidget* owner, SelectorEnvironment env)
    : QDialog(owner), env_(std::move(env)), record_(env_.record ? *env_.record : CurrentDriveRecord()) {
    // record_ is bound to the environment's record when one is given, and to CurrentDriveRecord()
    // otherwise.
    setObjectName(QStringLiteral("CAD"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setProperty("tag", QStringLiteral("42"));

    // hooks_ is made before sliders_ because SelectorSliders keeps a reference to it.
    hooks_ = std::make_unique<ChainHooks>(
        record_, [this] { RedrawSelectorDrawing(); },
        [this](const CalculationError& error) {
            if (env_.showCalculationError) env_.showCalculationError(error);
        });
    sliders_ = std::make_unique<SelectorSliders>(record_, *hooks_);

    // The controls must exist and be attached before InitSelectorSliders sets their ranges,
    // positions and thumb texts.
    BuildControls();
    // 1. icon; 2. interface font and translation; 3.-4. caption.
    setWindowIcon(shell::Services().Icon(QStringLiteral("Transmissão"), 16));
    shell::Services().ApplyInterfaceFont(this);
    shell::Services().TranslateForm(this);
    const QString caption = Tr("frm", 42, QStringLiteral("Selecionador CAD"));
    setProperty("helpTopic", caption);
    setWindowTitle(caption + QStringLiteral(" - ") + Tr("msg", 4111, QStringLiteral("Item")) + QLatin1Char(' ') +
                   QString::number(env_.currentItem) + QLatin1Char(' ') + Tr("msg", 4112, QStringLiteral("de")) +
                   QLatin1Char(' ') + QString::number(env_.itemCount));
    // 5. set-up; 7. sliders.
    SetupSelectorWindow();
    // Runs after SetupSelectorWindow, so the model's first scales land on controls that already
    // have their tooltips and sizes.
    sliders_->InitSelectorSliders();
    // Without a preset ratio the driven arrow swaps its greyed picture for the driver's picture.
    if (sliders_->DrivenArrowTakesDriverPicture()) arrows_[4]->setPixmap(arrows_[3]->pixmap());
    // 8.-11. window state and placement.
    PlaceOnLoad();
    // Installed last. The filter still acts only once keyPreview_ has been set by a completed
    // drawing.
    qApp->installEventFilter(this);
}

CadWindow::~CadWindow() {
    // PlaceOnLoad set the open flag. A window destroyed without going through done clears it here.
    qApp->removeEventFilter(this);
    if (!unloaded_) shell::SelectorWindowOpen() = false;  // destroyed without a close
    // Resetting in the body removes the wrappers before any member or the QDialog base is
    // destroyed.
    for (auto& c : controls_) c.reset();
}

// The accessors index by SliderId slot. Buttons and arrows index by ImageSlot.
QSlider* CadWindow::Slider(SliderId slider) const { return qsliders_[static_cast<std::size_t>(slider)]; }
QString CadWindow::ThumbText(SliderId slider) const {
    return controls_[static_cast<std::size_t>(slider)]->ThumbText();
}
QWidget* CadWindow::Drawing() const { return view_; }
QWidget* CadWindow::Strip(int index) const { return strips_w_[static_cast<std::size_t>(index)]; }
QToolButton* CadWindow::ScaleButton(SliderId slider) const { return imageButtons_[ImageSlot(slider)]; }
QLabel* CadWindow::ScaleArrow(SliderId slider) const { return arrows_[ImageSlot(slider)]; }

void CadWindow::BuildControls() {
    // Toolbar with its command buttons and the two text buttons.
    toolbar_ = new QToolBar(this);
    toolbar_->setMovable(false);
    struct ToolButtonDesign {
        const char* key;
        int tag;
        const char* tooltip;
        bool separatorAfter;
    };
    static constexpr ToolButtonDesign kButtons[] = {
        {"Status", 431, "Status de Projeto", false}, {"Copiar", 222, "Copiar Desenho", false},
        {"Opções", 591, "Opções", true},            {"Informação", 913, "Informação", true},
        {"Ajuda", 911, "Ajuda", true},
    };
    // Wiring goes by tag: 431 project status, 222 copy, 591 options, 913 notes and 911 help. The
    // named actions are kept for their tooltips and for messages.
    for (const ToolButtonDesign& b : kButtons) {
        QAction* a = toolbar_->addAction(QString());
        a->setObjectName(QString::fromUtf8(b.key));
        a->setProperty("tag", QString::number(b.tag));
        a->setToolTip(QString::fromUtf8(b.tooltip));
        if (b.tag == 431) connect(a, &QAction::triggered, this, [this] {
                if (env_.showProjectStatus) env_.showProjectStatus(this);
            });
        if (b.tag == 911) {
            helpAction_ = a;
            connect(a, &QAction::triggered, this, &CadWindow::ShowHelp);
        }
        if (b.tag == 913) {
            infoAction_ = a;
            connect(a, &QAction::triggered, this, &CadWindow::ShowNotes);
        }
        if (b.tag == 222) {
            copyAction_ = a;
            connect(a, &QAction::triggered, this, &CadWindow::CopyDrawing);
        }
        if (b.tag == 591) connect(a, &QAction::triggered, this, &CadWindow::ShowOptionsKeepingSelection);
        if (b.separatorAfter) toolbar_->addSeparator();
    }
    // Text-only buttons. Their captions and tooltips are set in SetupSelectorWindow.
    selectButton_ = new QToolButton(toolbar_);
    selectButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    selectButton_->setAutoRaise(true);
    connect(selectButton_, &QToolButton::clicked, this, &CadWindow::Select);
    toolbar_->addWidget(selectButton_);
    toolbar_->addSeparator();
    cancelButton_ = new QToolButton(toolbar_);
    cancelButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cancelButton_->setAutoRaise(true);
    connect(cancelButton_, &QToolButton::clicked, this, &CadWindow::Cancel);
    toolbar_->addWidget(cancelButton_);
    toolbar_->addSeparator();

    // Strips with their sliders and image buttons.
    for (auto& s : strips_w_) s = new QWidget(this);
    // Indexed by SliderId slot. It gives the strip that parents each slider.
    const std::array<QWidget*, 5> stripOf = {strips_w_[0], strips_w_[0], strips_w_[2], strips_w_[3], strips_w_[1]};
    // Image buttons in the order VV, CC, AA, D1, D2; their slider ids.
    const std::array<SliderId, 5> buttonSlider = {SliderId::Profile, SliderId::Length, SliderId::Angle,
                                                  SliderId::DriverDiameter, SliderId::DrivenDiameter};
    const std::array<QWidget*, 5> buttonStrip = {strips_w_[0], strips_w_[0], strips_w_[1], strips_w_[2],
                                                 strips_w_[3]};
    // The arrows point the way the scale menu opens: right of the profile
    // button, left of the length and inclination buttons, below the diameter
    // buttons. The driven strip's own arrow is the unavailable one; it takes
    // the driver's picture when the driven slider is available.
    const std::array<StripArrowPicture, 5> arrowPicture = {
        StripArrowPicture::Right, StripArrowPicture::Left, StripArrowPicture::Left, StripArrowPicture::Down,
        StripArrowPicture::Down};
    const std::array<QSize, 5> arrowSize = {kHorizontalStripArrow, kHorizontalStripArrow, kHorizontalStripArrow,
                                            kVerticalStripArrow, kVerticalStripArrow};
    static constexpr const char* kArrowNames[] = {"ImageSetaVV", "ImageSetaCC", "ImageSetaAA", "ImageSetaD1",
                                                  "ImageSetaD2"};
    for (std::size_t i = 0; i < 5; ++i) {
        auto* b = new QToolButton(buttonStrip[i]);
        b->setAutoRaise(true);
        b->setProperty("tag", QStringLiteral("421101"));
        b->setToolTip(QStringLiteral("Selecionar de..."));
        b->setCursor(CustomPointer());
        const SliderId id = buttonSlider[i];
        // Each button opens the scale menu of its own slider, whichever strip it sits in.
        connect(b, &QToolButton::clicked, this, [this, id] { OpenScaleMenu(id); });
        imageButtons_[i] = b;
        // The arrow lies on its button; a click on it reaches the button.
        auto* arrow = new QLabel(buttonStrip[i]);
        arrow->setObjectName(QString::fromLatin1(kArrowNames[i]));
        // The arrow ignores the mouse, so a click on it lands on the button beneath.
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The driven arrow starts in the Mid colour, as the unavailable picture. The constructor
        // replaces it when the driven slider is usable.
        const bool unavailable = buttonSlider[i] == SliderId::DrivenDiameter;
        const QColor colour = palette().color(unavailable ? QPalette::Mid : QPalette::WindowText);
        arrow->setPixmap(QPixmap::fromImage(StripArrowImage(arrowPicture[i], arrowSize[i], colour)));
        arrow->resize(arrowSize[i]);
        arrows_[i] = arrow;
    }
    for (const SliderDesign& d : kSliderDesigns) {
        const auto slot = static_cast<std::size_t>(d.id);
        const int orientation = StandardOrientation(d.id);
        auto* s = new QSlider(orientation == kVertical ? Qt::Vertical : Qt::Horizontal, stripOf[slot]);
        s->setProperty("tag", QString::number(d.tag));
        s->setToolTip(QString::fromUtf8(d.tooltip));
        // Ticks face away from the strip's edge: left of the driven slider, right of the driver
        // slider, above the angle slider and below the others.
        s->setTickPosition(orientation == kVertical ? (d.id == SliderId::DrivenDiameter ? QSlider::TicksLeft
                                                                                        : QSlider::TicksRight)
                                                    : (d.id == SliderId::Angle ? QSlider::TicksAbove
                                                                               : QSlider::TicksBelow));
        s->setFocusPolicy(Qt::StrongFocus);
        qsliders_[slot] = s;
        controls_[slot] = std::make_unique<QtSliderControl>(s, orientation);
        sliders_->Attach(d.id, controls_[slot].get());
        // valueChanged also fires for programmatic setValue calls. That is why the model's
        // rebuilding_ guard drops reports made while a scale is being applied.
        connect(s, &QSlider::valueChanged, this, [this, id = d.id] { sliders_->OnSliderMoved(id); });
        // Running the handler on press sets the thumb text while the slider is down, so the
        // tooltip shows as soon as a drag begins.
        connect(s, &QSlider::sliderPressed, this, [this, id = d.id] { sliders_->OnSliderMoved(id); });
        connect(s, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
    }

    // The view paints surface_'s image by reference, so a resize of the surface is seen on its
    // next paint.
    view_ = new DrawingView(surface_.Image(), this);
    view_->onMove = [this](double x, double y) { DrawingMouseMove(x, y); };
    view_->onRelease = [this](int button, QPoint global) { DrawingMouseUp(button, global); };

    statusC_ = new StatusStrip(this);
    statusD_ = new StatusStrip(this);
    for (StatusStrip* bar : {statusC_, statusD_}) {
        bar->SetCustomCursor(CustomPointer());
        // Each bar is captured so the handler knows which pair of status codes its panels stand
        // for.
        bar->onPress = [this, bar](int button) { StatusBarPress(bar, button); };
        bar->onPanelClick = [this, bar](int panel) { StatusPanelClick(bar, panel); };
    }

    // Popup menus.
    menuPopup1_ = new QMenu(this);
    menuSelecionarItem_ = menuPopup1_->addAction(QString());
    connect(menuSelecionarItem_, &QAction::triggered, this, &CadWindow::SelectComponent);
    // The separator is kept so it can be hidden together with the select item.
    menuSelecionarS1_ = menuPopup1_->addSeparator();
    for (int i = 0; i < 3; ++i) {
        menuCor_[static_cast<std::size_t>(i)] = menuPopup1_->addAction(QString());
        connect(menuCor_[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { ChooseComponentColour(i + 1); });
    }
    menuPopup1_->addSeparator();
    menuLuz_ = menuPopup1_->addAction(Tr("mnu", 4201, QStringLiteral("&Efeitos de Iluminação")));
    menuLuz_->setCheckable(true);
    connect(menuLuz_, &QAction::triggered, this, &CadWindow::ToggleLighting);
    menuFonte_ = menuPopup1_->addAction(Tr("mnu", 4202, QStringLiteral("&Fonte...")));
    connect(menuFonte_, &QAction::triggered, this, &CadWindow::ChooseDrawingFont);
    menuPopup1_->addSeparator();
    menuOpcoes_ = menuPopup1_->addAction(Tr("mnu", 591, QStringLiteral("&Opções...")));
    connect(menuOpcoes_, &QAction::triggered, this, &CadWindow::ShowOptionsKeepingSelection);
    menuPopup1_->addSeparator();
    QAction* copy = menuPopup1_->addAction(Tr("mnu", 4203, QStringLiteral("&Copiar Imagem")));
    // As a widget shortcut it fires only while the menu has focus. Ctrl+C in the window goes
    // through the key preview.
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &CadWindow::CopyDrawing);

    menuPopup2_ = new QMenu(this);
    menuStatusComponente_ = menuPopup2_->addAction(Tr("mnu", 4204, QStringLiteral("Status do &Componente")));
    connect(menuStatusComponente_, &QAction::triggered, this, &CadWindow::ShowComponentStatusOfHit);
    QAction* projectStatus = menuPopup2_->addAction(Tr("mnu", 4205, QStringLiteral("Status do &Projeto")));
    projectStatus->setShortcut(QKeySequence(Qt::Key_F4));
    projectStatus->setShortcutContext(Qt::WidgetShortcut);
    connect(projectStatus, &QAction::triggered, this, [this] {
        if (env_.showProjectStatus) env_.showProjectStatus(this);
    });
}

int CadWindow::MainToolbarIconSize() const {
    // Uses the icon height of the owner's first toolbar. With no owner or no toolbar the size is
    // 24.
    if (auto* mainBar = parentWidget() ? parentWidget()->findChild<QToolBar*>() : nullptr)
        return mainBar->iconSize().height();
    return 24;
}

void CadWindow::SetupSelectorWindow() {
    drawing::TensioningDrawingMode() = false;
    // Toolbar pictures at the size of the main window's toolbars.
    const int iconSize = MainToolbarIconSize();
    toolbar_->setIconSize(QSize(iconSize, iconSize));
    // Actions without an object name, such as separators and the text buttons' widget actions, get
    // no icon.
    for (QAction* a : toolbar_->actions())
        if (!a->objectName().isEmpty()) a->setIcon(shell::Services().Icon(a->objectName(), iconSize));

    const QString selectText = Tr("cmd", 11, QStringLiteral("Selecionar"), true);
    const QString cancelText = Tr("cmd", 12, QStringLiteral("Cancelar"), true);
    // Both captions come back from EqualLengthCaptions. The tooltips use the unpadded texts.
    const TextButtonCaptions captions = EqualLengthCaptions(selectText, cancelText);
    selectButton_->setText(captions.select);
    cancelButton_->setText(captions.cancel);
    selectButton_->setToolTip(selectText + QStringLiteral("   [") + Tr("kbd", 13, QStringLiteral("Enter")) +
                              QLatin1Char(']'));
    cancelButton_->setToolTip(cancelText + QStringLiteral("   [") + Tr("kbd", 27, QStringLiteral("Esc")) +
                              QLatin1Char(']'));
    // Keeps the text buttons as tall as the icon buttons beside them.
    selectButton_->setMinimumHeight(iconSize + 6);
    cancelButton_->setMinimumHeight(iconSize + 6);

    // Status panel tooltips, set here only.
    const auto category = [this](int code) {
        // The codes passed in are all in the table, so s is never nullptr here.
        const StatusSlot* s = SlotOf(code);
        return QString::fromStdString(StatusCategoryText(record_, record_.*(s->field)));
    };
    statusC_->SetPanelToolTip(1, category(300));
    statusC_->SetPanelToolTip(3, category(400));
    statusD_->SetPanelToolTip(1, category(500));
    statusD_->SetPanelToolTip(3, category(600));

    for (QToolButton* b : imageButtons_) b->setToolTip(Tr("imgtip", 421101, QStringLiteral("Selecionar de...")));
    view_->setCursor(CustomPointer());
    drawing::ApplyCadStyle(surface_, measurer_);
    menuLuz_->setChecked(core::AppSettings().CadLuz);
    for (QWidget* s : strips_w_) s->setAutoFillBackground(true);

    // Sliders' tooltips after the translation, the popup menu base texts.
    strips_ = SizeSliderStrips(env_.scrollBarSize, env_.scrollBarSize);
    ApplyStripSizes();
}

void CadWindow::ApplyStripSizes() {
    // The thickness across the strips; lengths follow in the layout.
    strips_w_[0]->setFixedHeight(strips_.stripVV);
    strips_w_[1]->setFixedHeight(strips_.stripAA);
    strips_w_[2]->setFixedWidth(strips_.stripD1);
    strips_w_[3]->setFixedWidth(strips_.stripD2);
}

void CadWindow::PlaceOnLoad() {
    RememberedSelectorPlacement& memory = SelectorPlacementMemory();
    // Raised while the window is open. QueryUnload and the destructor lower it.
    shell::SelectorWindowOpen() = true;
    // 15 twips per pixel is used when the environment gives no positive ratio.
    const float tx = env_.twipsPerPixelX > 0 ? env_.twipsPerPixelX : 15.f;
    const float ty = env_.twipsPerPixelY > 0 ? env_.twipsPerPixelY : 15.f;
    // Twips become pixels by division. For example, 9000 twips at 15 give 600 pixels.
    const auto px = [](double twips, float tpp) { return static_cast<int>(RoundHalfEven(twips / tpp)); };
    Placement p = memory.placement;
    // A width of zero or less means no normal placement was remembered, so the designed first
    // placement is used.
    if (p.width <= 0) p = FirstSelectorPlacement(env_.workArea, tx, ty);
    if (memory.state == 2 && memory.placement.width <= 0) {
        // Maximised before any normal placement: the designed size.
        p = FirstSelectorPlacement(env_.workArea, tx, ty);
    }
    setGeometry(px(p.left, tx), px(p.top, ty), px(p.width, tx), px(p.height, ty));
    // The geometry is set before maximising, so it is the size the window returns to when
    // restored.
    if (memory.state == 2) setWindowState(windowState() | Qt::WindowMaximized);
}

// ---------------------------------------------------------------------------
// Layout and drawing.

void CadWindow::resizeEvent(QResizeEvent* event) {
    // Any resize, including the first one after showing, lays the window out and redraws.
    QDialog::resizeEvent(event);
    ArrangeSelectorLayout();
}

void CadWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The size the window was given while hidden reaches it before it is
    // visible; the first resize of the shown window lays it out and draws.
    if (!shownOnce_) {
        shownOnce_ = true;
        // Queued so the layout runs after the show has finished and the window has its real size.
        QMetaObject::invokeMethod(this, [this] { ArrangeSelectorLayout(); }, Qt::QueuedConnection);
    }
}

void CadWindow::ArrangeSelectorLayout() {
    toolbar_->setGeometry(0, 0, width(), toolbar_->sizeHint().height());
    // The bars are shown only when the CadStatus setting begins with '1'.
    const bool barsVisible = core::AppSettings().CadStatus.startsWith(QLatin1Char('1'));
    SelectorLayoutInput in;
    in.innerWidth = width();
    in.innerHeight = height();
    in.toolbarHeight = toolbar_->height();
    in.statusBarHeight = static_cast<int>(
        RoundHalfEven(drawing::CurrentCadStyle().StatusBarHeight / (env_.twipsPerPixelY > 0 ? env_.twipsPerPixelY : 15)));
    in.statusBarsVisible = barsVisible;
    in.strips = strips_;
    // The buttons and the sliders beside them follow the arrows' pictures.
    in.arrowVV = arrows_[0]->size();
    in.arrowCC = arrows_[1]->size();
    in.arrowAA = arrows_[2]->size();
    in.arrowD1 = arrows_[3]->size();
    in.arrowD2 = arrows_[4]->size();
    layout_ = selector::ArrangeSelectorLayout(in);
    statusC_->setVisible(barsVisible);
    statusD_->setVisible(barsVisible);
    // A null rectangle leaves the widget where it was.
    const auto place = [](QWidget* w, const QRect& r) {
        if (!r.isNull()) w->setGeometry(r);
    };
    place(statusD_, layout_.statusD);
    place(statusC_, layout_.statusC);
    place(strips_w_[0], layout_.stripVV);
    place(strips_w_[1], layout_.stripAA);
    place(strips_w_[2], layout_.stripD1);
    place(strips_w_[3], layout_.stripD2);
    place(view_, layout_.drawing);
    place(qsliders_[static_cast<std::size_t>(SliderId::Profile)], layout_.sliderVV);
    place(qsliders_[static_cast<std::size_t>(SliderId::Length)], layout_.sliderCC);
    place(qsliders_[static_cast<std::size_t>(SliderId::Angle)], layout_.sliderAA);
    place(qsliders_[static_cast<std::size_t>(SliderId::DriverDiameter)], layout_.sliderD1);
    place(qsliders_[static_cast<std::size_t>(SliderId::DrivenDiameter)], layout_.sliderD2);
    place(imageButtons_[0], layout_.imageVV);
    place(imageButtons_[1], layout_.imageCC);
    place(imageButtons_[2], layout_.imageAA);
    place(imageButtons_[3], layout_.imageD1);
    place(imageButtons_[4], layout_.imageD2);
    const std::array<QRect, 5> arrowPlaces = {layout_.arrowVV, layout_.arrowCC, layout_.arrowAA, layout_.arrowD1,
                                              layout_.arrowD2};
    for (std::size_t i = 0; i < 5; ++i) {
        place(arrows_[i], arrowPlaces[i]);
        // Raised every pass, so each arrow stays above the button it lies on.
        arrows_[i]->raise();
    }
    // Hidden when the model reports the driven menu button as hidden.
    imageButtons_[4]->setVisible(sliders_->ScaleButtonVisible(SliderId::DrivenDiameter));
    // Schedules a repaint of the window itself for the etched lines at their new heights.
    update();
    RedrawSelectorDrawing();
}

void CadWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A change of the system's style or fonts: the strips follow its scroll-bar size.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ApplicationFontChange) {
        // A style or font change can arrive before the constructor has made the model and the
        // view.
        if (!sliders_ || !view_) return;
        env_.scrollBarSize = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        strips_ = SizeSliderStrips(env_.scrollBarSize, env_.scrollBarSize);
        ApplyStripSizes();
        ArrangeSelectorLayout();
    }
}

void CadWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // Each y gets a dark line and a light line just below it. A negative y marks a line that is
    // not drawn.
    for (int y : layout_.etchedDark) {
        if (y < 0) continue;
        p.setPen(dark);
        p.drawLine(0, y, width(), y);
        p.setPen(light);
        p.drawLine(0, y + 1, width(), y + 1);
    }
}

void CadWindow::RedrawSelectorDrawing() {
    // Returns before the window is shown and after Unload, so a closing window is never drawn.
    if (!isVisible() || unloaded_) return;
    const QSize size = view_->size();
    // The surface is resized only when the view has a real size that differs from the image's.
    if (size.width() > 0 && size.height() > 0 &&
        (surface_.Image().width() != size.width() || surface_.Image().height() != size.height()))
        surface_.Resize(size.width(), size.height());
    // DrawDrive fills these regions. HitCodeAt later reads them to tell which part lies under the
    // mouse.
    drawing::DrawingRegions held;
    held.BeltProfileRegion = &regions_[kBeltProfileRegion];
    held.FirstSpanRegion = &regions_[kFirstSpanRegion];
    held.SecondSpanRegion = &regions_[kSecondSpanRegion];
    held.DriverPulleyRegion = &regions_[kDriverPulleyRegion];
    held.DrivenPulleyRegion = &regions_[kDrivenPulleyRegion];
    held.IdlerPulleyRegion = &regions_[kIdlerPulleyRegion];
    held.DriverShaftRegion = &regions_[kDriverShaftRegion];
    held.DrivenShaftRegion = &regions_[kDrivenShaftRegion];
    held.IdlerShaftRegion = &regions_[kIdlerShaftRegion];
    held.GaugeRegion = &regions_[kGaugeRegion];
    held.DriverStatusIconRegion = &regions_[kDriverStatusIconRegion];
    held.DrivenStatusIconRegion = &regions_[kDrivenStatusIconRegion];
    held.LengthStatusIconRegion = &regions_[kLengthStatusIconRegion];
    held.ProfileStatusIconRegion = &regions_[kProfileStatusIconRegion];
    drawing::DrawDrive(surface_, measurer_, record_, held);
    // A drawing that is still busy counts as not completed. No status refresh, key preview or
    // pending close happens until a later call completes.
    if (drawing::DrawingBusyFlag()) return;
    ++drawCount_;
    view_->update();
    RefreshSelectorStatusBars();
    // From the first completed drawing on, the event filter handles the window's keys.
    keyPreview_ = true;
    // Runs the close that done held back while the drawing was busy.
    RunPendingClose();
}

void CadWindow::RefreshSelectorStatusBars() {
    const gui::ImageList list = ListOfSizeDigit(drawing::CurrentCadStyle().StatusBarIcons);
    const std::array<std::pair<StatusStrip*, int>, 4> panels = {
        std::pair{statusC_, 1}, std::pair{statusC_, 3}, std::pair{statusD_, 1}, std::pair{statusD_, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        // Panel i shows the status held in the record field of kStatusSlots[i].
        const std::string& code = record_.*(kStatusSlots[i].field);
        const QString key = QString::fromStdString(StatusIconKey(record_, code));
        panels[i].first->SetPanel(panels[i].second, gui::StatusPicture(list, key),
                                  QString::fromStdString(StatusText(record_, code, false)));
    }
}

void CadWindow::ShowComponentStatus(int code) {
    const StatusSlot* slot = SlotOf(code);
    // Without a known code or a message callback nothing is shown.
    if (!slot || !env_.showMessage) return;
    const std::string& status = record_.*(slot->field);
    env_.showMessage(Tr("sta", 202, QStringLiteral("Status do Componente")),
                     QString::fromStdString(StatusCategoryText(record_, status)),
                     QString::fromStdString(StatusText(record_, status, true)), QStringLiteral("Transmissão"),
                     QString::fromStdString(StatusIconKey(record_, status)), StatusBeepType(status));
}

// The release only reports the panel, so the button is remembered at press time.
void CadWindow::StatusBarPress(StatusStrip*, int button) { statusBarMouseButton_ = button; }

void CadWindow::StatusPanelClick(StatusStrip* bar, int panel) {
    // Only a left click on panel 1 or 3 opens a status message.
    if (statusBarMouseButton_ != 1 || (panel != 1 && panel != 3)) return;
    // Bar C panels 1 and 3 give 300 and 400, and bar D panels 1 and 3 give 500 and 600, matching
    // kStatusSlots.
    const int code = bar == statusC_ ? (panel == 1 ? 300 : 400) : (panel == 1 ? 500 : 600);
    ShowComponentStatus(code);
}

// ---------------------------------------------------------------------------
// Hit-testing and popup menus.

void CadWindow::DrawingMouseMove(double x, double y) {
    // Uses the regions filled by the last drawing. The code is kept for the mouse-up and the menu
    // commands.
    currentHitCode_ = HitCodeAt(regions_, record_.IdlerPosition, x, y);
    view_->setCursor(HitShowsCustomPointer(currentHitCode_) ? CustomPointer() : QCursor(Qt::ArrowCursor));
    QString tip;
    const auto sliderTip = [this](SliderId id) { return qsliders_[static_cast<std::size_t>(id)]->toolTip(); };
    switch (currentHitCode_) {
    case 1: tip = sliderTip(SliderId::Angle); break;
    case 2: tip = sliderTip(SliderId::Length); break;
    case 3: tip = sliderTip(SliderId::DriverDiameter); break;
    case 4: tip = sliderTip(SliderId::DrivenDiameter); break;
    case 22: tip = sliderTip(SliderId::Profile); break;
    // Hit codes 5 to 8 take their text from keys 59405 to 59408.
    case 5: case 6: case 7: case 8:
        tip = Tr("lst", 59400 + currentHitCode_, QString());
        break;
    case 300: case 400: case 500: case 600:
        // SlotOf is safe here because this case covers only the four table codes.
        tip = QString::fromStdString(StatusText(record_, record_.*(SlotOf(currentHitCode_)->field), false));
        break;
    default: break;
    }
    view_->setToolTip(tip);
}

QMenu* CadWindow::PrepareDrawingMouseUp(int button) {
    // Codes below 300 are drawing parts and the table codes are status icons. A right button (code
    // 2) opens a menu, and any other button acts at once.
    if (currentHitCode_ < 300) {
        if (button != 2) {
            SelectComponent();
            return nullptr;
        }
        ComponentMenuTexts texts;
        texts.selectComponent = Tr("mnu", 420, QStringLiteral("&Selecionar Componente"));
        texts.dimensionColour = Tr("lbl", 594310, QStringLiteral("Cor das Linhas de Cota"));
        texts.lineColour = Tr("lbl", 594301, QStringLiteral("Cor das Linhas"));
        texts.backgroundColour = Tr("lbl", 594320, QStringLiteral("Cor do Plano de Fundo"));
        texts.fillColour = Tr("lbl", 594302, QStringLiteral("Cor do Preenchimento"));
        texts.textColour = Tr("lbl", 594303, QStringLiteral("Cor do Texto"));
        const ComponentMenuState s = PrepareComponentMenu(
            currentHitCode_, view_->toolTip(),
            qsliders_[static_cast<std::size_t>(SliderId::DrivenDiameter)]->isEnabled(), texts);
        menuSelecionarItem_->setText(s.selectCaption);
        for (std::size_t i = 0; i < 3; ++i) menuCor_[i]->setText(s.colourCaptions[i]);
        menuSelecionarItem_->setEnabled(s.selectEnabled);
        menuSelecionarItem_->setVisible(s.selectVisible);
        menuSelecionarS1_->setVisible(s.selectVisible);
        menuLuz_->setChecked(core::AppSettings().CadLuz);
        // The select item is bold only when PrepareComponentMenu marks it as the default.
        menuPopup1_->setDefaultAction(s.selectIsDefault ? menuSelecionarItem_ : nullptr);
        return menuPopup1_;
    }
    if (button != 2) {
        ShowComponentStatus(currentHitCode_);
        return nullptr;
    }
    menuPopup2_->setDefaultAction(menuStatusComponente_);
    return menuPopup2_;
}

void CadWindow::DrawingMouseUp(int button, const QPoint& globalPos) {
    if (QMenu* menu = PrepareDrawingMouseUp(button)) menu->popup(globalPos);
}

void CadWindow::SelectComponent() {
    // A disabled driven slider is passed in so the focus choice can avoid it.
    const ComponentFocus focus = SelectComponentFocus(
        currentHitCode_, qsliders_[static_cast<std::size_t>(SliderId::DrivenDiameter)]->isEnabled());
    if (focus.target == FocusTarget::Beep) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        return;
    }
    QWidget* target = view_;
    if (focus.target == FocusTarget::Slider) target = qsliders_[static_cast<std::size_t>(focus.slider)];
    // A slider without a scale to move on (an empty list) leaves the focus on the drawing.
    if (!target->isEnabled()) target = view_;
    target->setFocus(Qt::MouseFocusReason);
}

void CadWindow::ShowComponentStatusOfHit() {
    if (currentHitCode_ < 300) {
        view_->setFocus(Qt::MouseFocusReason);
        return;
    }
    ShowComponentStatus(currentHitCode_);
}

// ---------------------------------------------------------------------------
// Drawing style commands. They change the program's drawing settings at once;
// a cancelled selection does not take them back.

bool CadWindow::RunAfterDrawing(std::function<void()> command) {
    // The drawing yields to the event loop between its steps; a command that
    // restyles or redraws waits until it has ended instead of running inside it.
    if (!drawing::DrawingBusyFlag()) return false;
    // Runs again from the event loop. If the drawing is still busy then, it is queued once more.
    QTimer::singleShot(0, this, std::move(command));
    return true;
}

void CadWindow::ChooseComponentColour(int entry) {
    // Re-queued with the same entry, so the choice survives the wait.
    if (RunAfterDrawing([this, entry] { ChooseComponentColour(entry); })) return;
    const std::optional<int> colourClass = ColourClassOfHit(currentHitCode_);
    if (!colourClass) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);  // a status icon has no colour of its own
        return;
    }
    // The entry is clamped to 1..3, the range of the ColourText values used here.
    const auto which = static_cast<ColourText>(std::clamp(entry, 1, 3));
    QString& text = ColourSettingsText(which);
    const QString& defaults = DefaultColourText(which);
    const std::optional<int> chosen =
        platform::CurrentFileDialogs().ChooseColor(ColourOfClass(text, defaults, *colourClass));
    // A cancelled dialog, or a value outside 24-bit RGB, changes nothing.
    if (!chosen || *chosen < 0 || *chosen > 0xFFFFFF) return;
    text = WithColourField(text, defaults, *colourClass, *chosen);
    drawing::ApplyCadStyle(surface_, measurer_);
    RedrawSelectorDrawing();
}

void CadWindow::ChooseDrawingFont() {
    if (RunAfterDrawing([this] { ChooseDrawingFont(); })) return;
    const std::optional<platform::FontFacts> chosen = platform::CurrentFileDialogs().ChooseFont(DrawingFontRequest());
    if (!chosen) return;
    const DrawingFontChoice font = DrawingFontFromAnswer(*chosen);
    core::Settings& s = core::AppSettings();
    s.CadFonteNome = font.name;
    s.CadFonteNegrito = font.bold;
    s.CadFonteItalico = font.italic;
    s.CadFonteTamanho = font.size;
    drawing::ApplyCadStyle(surface_, measurer_);
    RedrawSelectorDrawing();
}

void CadWindow::ToggleLighting() {
    if (RunAfterDrawing([this] { ToggleLighting(); })) return;
    core::Settings& s = core::AppSettings();
    s.CadLuz = !s.CadLuz;
    menuLuz_->setChecked(s.CadLuz);
    drawing::ApplyCadStyle(surface_, measurer_);
    RedrawSelectorDrawing();
}

void CadWindow::ShowOptionsKeepingSelection() {
    if (RunAfterDrawing([this] { ShowOptionsKeepingSelection(); })) return;
    // The options window's OK refreshes the main window's page, which
    // recomputes the stored item into the record the selector works on.
    const KeptSelection kept = KeepSelection(record_);
    // Remembered so a change of the main toolbars' icon size in the options can be detected
    // afterwards.
    const int iconSize = toolbar_->iconSize().height();
    if (env_.showOptions) env_.showOptions(this);
    // The selection is put back before the profile data is reloaded, so the reload works on the
    // user's choice and not on the recomputed row.
    RestoreSelection(record_, kept);
    hooks_->RunStage(ChainStage::LoadProfileData);
    // Only a changed icon size reruns the whole window set-up.
    if (MainToolbarIconSize() != iconSize) SetupSelectorWindow();
    drawing::ApplyCadStyle(surface_, measurer_);
    ArrangeSelectorLayout();
}

QMenu* CadWindow::PrepareScaleMenu(SliderId slider) {
    // The previous menu is deleted and a fresh one built on every open, so each item reflects the
    // model's current state.
    delete scaleMenu_;
    scaleMenu_ = new QMenu(this);
    QMenu* menu = scaleMenu_;
    const auto add = [menu](const QString& text, const MenuItemState& state, std::function<void()> run) {
        QAction* a = menu->addAction(text);
        a->setCheckable(true);
        a->setChecked(state.checked);
        a->setEnabled(state.enabled);
        // The connection's context is the menu, so it goes away with the menu.
        QObject::connect(a, &QAction::triggered, menu, [run = std::move(run)] { run(); });
    };
    // Choosing the interval captions depends on BeltInstitution being 3.
    const bool rma = record_.BeltInstitution == 3;
    const QString series = Tr("mnu", 4211, QStringLiteral("Série"));
    const QString interval = Tr("mnu", 4212, QStringLiteral("Intervalo"));
    switch (slider) {
    case SliderId::Profile:
        // The single profile item is always checked and enabled, and choosing it does nothing.
        add(Tr("mnu", 4206, QStringLiteral("Perfis &Normalizados")), MenuItemState{true, true}, [] {});
        break;
    case SliderId::Angle: {
        // Must run before the menu state is read, so the standard-angle check matches the slider's
        // current position.
        sliders_->PrepareAngleMenu();
        const AngleScaleMenu& m = sliders_->AngleMenu();
        add(Tr("mnu", 4213, QStringLiteral("Ângulo &Padrão")), m.standardAngle,
            [this] { sliders_->ChooseStandardAngle(); });
        menu->addSeparator();
        for (int i = 1; i <= 5; ++i)
            add(IntervalCaption(interval, IntervalMenu::Angle, rma, i), m.interval[static_cast<std::size_t>(i - 1)],
                [this, i] { sliders_->ChooseAngleInterval(i); });
        break;
    }
    default: {
        const bool length = slider == SliderId::Length;
        const ValueScaleMenu& m = sliders_->Menu(slider);
        const QString lists[2] = {
            length ? Tr("mnu", 4207, QStringLiteral("Comprimentos &Normalizados"))
                   : Tr("mnu", 4209, QStringLiteral("Diâmetros &Normalizados")),
            length ? Tr("mnu", 4208, QStringLiteral("Comprimentos &Comerciais"))
                   : Tr("mnu", 4210, QStringLiteral("Diâmetros &Comerciais"))};
        // Items are numbered from 1 for the model. Item 1 is the standard list and item 2 the
        // commercial list.
        for (int i = 1; i <= 2; ++i)
            add(lists[i - 1], m.list[static_cast<std::size_t>(i - 1)],
                [this, slider, i] { sliders_->ChooseValueScale(slider, ScaleKind::List, i); });
        menu->addSeparator();
        for (int i = 1; i <= 5; ++i)
            add(SeriesCaption(series, i), m.renard[static_cast<std::size_t>(i - 1)],
                [this, slider, i] { sliders_->ChooseValueScale(slider, ScaleKind::Renard, i); });
        menu->addSeparator();
        for (int i = 1; i <= 5; ++i)
            add(IntervalCaption(interval, length ? IntervalMenu::Length : IntervalMenu::Diameter, rma, i),
                m.interval[static_cast<std::size_t>(i - 1)],
                [this, slider, i] { sliders_->ChooseValueScale(slider, ScaleKind::Interval, i); });
        break;
    }
    }
    return menu;
}

QPoint CadWindow::ScaleMenuPoint(SliderId slider, int menuWidth) const {
    StripGeometry g;
    g.pictureVV = strips_w_[0]->geometry();
    g.sliderVV = qsliders_[static_cast<std::size_t>(SliderId::Profile)]->geometry();
    g.imageCC = imageButtons_[1]->geometry();
    g.pictureD1 = strips_w_[2]->geometry();
    g.sliderD1 = qsliders_[static_cast<std::size_t>(SliderId::DriverDiameter)]->geometry();
    g.pictureD2 = strips_w_[3]->geometry();
    g.sliderD2 = qsliders_[static_cast<std::size_t>(SliderId::DrivenDiameter)]->geometry();
    g.pictureAA = strips_w_[1]->geometry();
    g.imageAA = imageButtons_[2]->geometry();
    // The anchor comes from the current strip, slider and button geometries, and MenuTopLeft fits
    // the menu's width to it.
    return MenuTopLeft(ScaleMenuAnchor(slider, g), menuWidth);
}

void CadWindow::OpenScaleMenu(SliderId slider) {
    QMenu* menu = PrepareScaleMenu(slider);
    // The size hint is taken before the popup, so the menu is placed using its real width.
    menu->popup(mapToGlobal(ScaleMenuPoint(slider, menu->sizeHint().width())));
}

// ---------------------------------------------------------------------------
// Keys and closing.

bool CadWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys are previewed only after a completed drawing, only while this window is active, and
    // only for the window or its descendants. Unhandled keys go on as usual.
    if (event->type() == QEvent::KeyPress && keyPreview_ && isActiveWindow()) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == this || isAncestorOf(w)) && HandlePreviewKey(static_cast<QKeyEvent*>(event))) return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool CadWindow::HandlePreviewKey(QKeyEvent* event) {
    // The keypad flag is masked, so keypad Enter counts the same as Return.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_C:
        if (mods != Qt::ControlModifier) return false;
        CopyDrawing();
        return true;
    case Qt::Key_F1:
        if (mods != Qt::NoModifier) return false;
        ShowHelp();
        return true;
    case Qt::Key_F4:
        if (mods != Qt::NoModifier) return false;
        if (env_.showProjectStatus) env_.showProjectStatus(this);
        return true;
    case Qt::Key_Escape:
        if (mods != Qt::NoModifier) return false;
        Cancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods != Qt::NoModifier) return false;
        Select();
        return true;
    default: return false;
    }
}

void CadWindow::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc act only through the key preview, after the first complete drawing.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    // Swallowed so QDialog's own Enter and Esc handling never accepts or rejects the window on its
    // own.
    case Qt::Key_Enter: event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

void CadWindow::CopyDrawing() {
    platform::Clipboard& clipboard = platform::CurrentClipboard();
    const QImage& picture = surface_.Image();
    // The clipboard is cleared first, then the image is set and checked. A failure at either step
    // beeps and shows no message.
    clipboard.Clear();
    if (!clipboard.SetImage(picture)) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        return;
    }
    if (!clipboard.HasImage()) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        return;
    }
    if (env_.showMessage) {
        const QString topic = copyAction_ ? copyAction_->toolTip() : QString();
        env_.showMessage(Tr("buttip", 913, QStringLiteral("Informação")), topic,
                         Tr("msg", 4222, QStringLiteral("A imagem do desenho foi copiada para a área de transferência.")),
                         QStringLiteral("Informação"), QStringLiteral("Copiar"), 64);
    }
    // The message box may have used the clipboard; the picture goes on it once more.
    clipboard.Clear();
    // The result of this second set is not checked.
    clipboard.SetImage(picture);
}

QString ShowSelectorNotes() {
    // Each line starts with a bullet and two spaces, and lines are separated by carriage returns.
    const QString bullet = QString(QChar(0x2022)) + QStringLiteral("  ");
    const QChar cr = QLatin1Char('\r');
    const auto inf = [](int key) { return core::Translate(QStringLiteral("inf"), key); };
    return bullet + inf(4211) + cr + bullet + inf(4212) + cr + bullet + inf(4213) + cr + cr + inf(4214);
}

QString BuildSelectorHelpText() {
    const QString bullet = QString(QChar(0x2022)) + QStringLiteral("  ");
    const QChar cr = QLatin1Char('\r');
    const auto hlp = [](int key) { return core::Translate(QStringLiteral("hlp"), key); };
    // The help text is an intro, bullets from keys 4211 to 4215, a heading from 4220 with items 1
    // to 5 from 4221 to 4225, and closing paragraphs from 4226, 4227 and 4229.
    QString text = cr + hlp(4210) + cr;
    for (int key = 4211; key <= 4215; ++key) text += bullet + hlp(key) + cr;
    text += cr + hlp(4220) + cr;
    for (int n = 1; n <= 5; ++n) text += QString::number(n) + QStringLiteral(") ") + hlp(4220 + n) + cr;
    text += hlp(4226) + cr + cr + hlp(4227) + cr + cr + hlp(4229);
    return text;
}

void CadWindow::ShowHelp() {
    if (!env_.showMessage) return;
    const QString title = helpAction_ ? helpAction_->toolTip() : QString();
    env_.showMessage(title, property("helpTopic").toString(), BuildSelectorHelpText(), QStringLiteral("Ajuda"),
                     QStringLiteral("Transmissão"), 64);
}

void CadWindow::ShowNotes() {
    if (!env_.showMessage) return;
    const QString title = infoAction_ ? infoAction_->toolTip() : QString();
    QString topic = core::Translate(QStringLiteral("lbl"), 411251);
    // Removes the '&' mnemonic markers from the label text used as the topic.
    topic.remove(QLatin1Char('&'));
    env_.showMessage(title, topic, ShowSelectorNotes(), QStringLiteral("Informação"), QStringLiteral("Borda1"), 64);
}

// Both buttons, Enter, Esc and the close box all go through done.
void CadWindow::Select() { done(QDialog::Accepted); }
void CadWindow::Cancel() { done(QDialog::Rejected); }

void CadWindow::closeEvent(QCloseEvent* event) {
    // The close box behaves as Cancel. The close goes through once the window
    // has closed, so a quit of the program is not refused; while a drawing runs
    // the Cancel waits for it, and so does the close.
    Cancel();
    // When done was held back by a busy drawing, the window is still visible and the close is
    // ignored for now.
    if (isVisible())
        event->ignore();
    else
        event->accept();
}

void CadWindow::done(int result) {
    // A second close after Unload does nothing.
    if (unloaded_) return;
    if (drawing::DrawingBusyFlag()) {
        // Kept until RedrawSelectorDrawing calls RunPendingClose after the next completed drawing.
        pendingClose_ = result;  // runs right after the drawing
        return;
    }
    if (result == QDialog::Accepted) {
        Accept();
        return;
    }
    QueryUnload();
    Unload();
    QDialog::done(result);
}

void CadWindow::Accept() {
    // No further input reaches the window while it stores and closes.
    setEnabled(false);
    // The selection is stored before QueryUnload and Unload, whose recalculation reads the stored
    // row.
    if (env_.storeSelection) env_.storeSelection(record_);
    // The window closes whether the store succeeded or not; the closing
    // recalculation reads the row, which now holds the selection (or, after a
    // failed store, the values it had).
    QueryUnload();
    const bool refreshed = Unload();
    QDialog::done(QDialog::Accepted);
    // The active page shows the stored selection (once: the close may have
    // refreshed it already for changed drawing settings).
    try {
        if (!refreshed && env_.refreshActivePage) env_.refreshActivePage();
    } catch (...) {
        // The page reports its own calculation errors.
    }
}

void CadWindow::RunPendingClose() {
    // Nothing is pending, so nothing happens.
    if (!pendingClose_) return;
    const int result = *pendingClose_;
    // Cleared before done runs, so a done that is held back again can set it anew.
    pendingClose_.reset();
    done(result);
}

void CadWindow::QueryUnload() {
    RememberedSelectorPlacement& memory = SelectorPlacementMemory();
    const bool maximised = isMaximized();
    // State 2 means maximised and 0 means normal. A maximised window keeps the normal placement
    // remembered earlier.
    memory.state = maximised ? 2 : 0;
    shell::SelectorWindowOpen() = false;
    if (maximised) return;
    const float tx = env_.twipsPerPixelX > 0 ? env_.twipsPerPixelX : 15.f;
    const float ty = env_.twipsPerPixelY > 0 ? env_.twipsPerPixelY : 15.f;
    const QRect g = geometry();
    const auto twips = [](int pixels, float tpp) {
        // Pixels become twips by multiplication. For example, 600 pixels at 15 give 9000 twips.
        return static_cast<std::int32_t>(RoundHalfEven(static_cast<double>(pixels) * tpp));
    };
    memory.placement = {twips(g.left(), tx), twips(g.top(), ty), twips(g.width(), tx), twips(g.height(), ty)};
}

bool CadWindow::Unload() {
    // Set first, so RedrawSelectorDrawing and done return from here on.
    unloaded_ = true;
    bool refreshed = false;
    // The cleared regions leave no clickable parts from the last drawing.
    for (QRegion& r : regions_) r = QRegion();
    try {
        // Recalculates the current item. A calculation error is swallowed and the close goes on.
        if (env_.calculateDrive) env_.calculateDrive(env_.currentItem);
    } catch (const CalculationError&) {
        // The record stays as the failed calculation left it.
    }
    try {
        const QString fingerprint = drawing::DrawingSettingsFingerprint();
        const std::optional<QString> page = env_.activePageFingerprint ? env_.activePageFingerprint() : std::nullopt;
        // The page is refreshed only when both fingerprints are known and differ.
        if (page && *page != fingerprint && env_.refreshActivePage) {
            // Hidden before the refresh, so the page is redrawn with the selector already off
            // screen.
            hide();
            refreshed = true;
            env_.refreshActivePage();
        }
    } catch (...) {
        // A page without a drawing or a failed refresh ends the close silently.
    }
    return refreshed;
}

// ---------------------------------------------------------------------------
// Entry point.

void ShowCadSelectorWindow(QWidget* owner) {
    // The window lives on the stack, and exec blocks until done has closed it.
    CadWindow window(owner);
    window.exec();
}

// The drawing's status icons come from the source the program installs at start.
void InstallSelectorWindow() { shell::SetShowCadSelectorHook(&ShowCadSelectorWindow); }

}  // namespace torqa::selector
