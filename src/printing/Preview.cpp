/*
 * Shows a print preview of the printable form in a modal dialog. Build makes the toolbar from
 * kButtons, the pop-up menu from kEntries and a status bar of four information panels split by
 * spacers; Load then reads the current printer's page metrics, paints the form once into a
 * snapshot image and restores the window's placement. Every redraw goes through RenderPreviewPage:
 * it hands the zoom mode, slider position and pending target rectangle to LayoutPreview, draws the
 * result into the pane, and UpdateZoomDisplay brings the sliders, buttons, menu checks, caption
 * and scroll bars into line with the new frame. Keys from any child are caught in eventFilter and
 * passed to whichever slider is active, and mouse drags on the pane zoom to a rectangle or pan.
 * PreviewValues keeps the placement and the margin toggle from one dialog to the next.
 */
#include "printing/Preview.h"

#include "core/Settings.h"
#include "core/Units.h"
#include "gui/IconRegistry.h"
#include "gui/MessageBox.h"
#include "gui/TextSource.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"
#include "platform/Beeper.h"
#include "platform/MessageService.h"
#include "platform/Printers.h"
#include "platform/ScreenFacts.h"
#include "printing/PageSetup.h"
#include "printing/PrintLayout.h"
#include "printing/PrintablePage.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <utility>

namespace torqa::printing {

namespace {

// A left-button release whose rectangle is under 8 pixels in both width and height counts as a
// click, which steps the zoom around the point; a 5 x 20 pixel drag is not a click, because its
// height is not under 8, so it zooms to the rectangle.
constexpr int kClickLimitPixels = 8;

// What a toolbar button or a pop-up entry does.
enum class PreviewCommand {
    Undefined,
    Print,
    PrinterSetup,
    PageSetup,
    Margins,
    ZoomActual,
    ZoomPage,
    ZoomWidth,
    ZoomHeight,
    ZoomOut,
    ZoomIn,
    Help,
    Close,
};

// Button keys and captions are UTF-8 ("ConfigurarPágina"); they become text only through QString::fromUtf8.
struct ButtonSpec {
    const char* key;  // empty: separator; "Zoom": the zoom slider
    const char* tag;
    const char* tip;
    bool checkable;
    PreviewCommand command;
};

// The order of this table is the order of the toolbar. An empty key adds a separator, and the
// "Zoom" entry puts the slider between the minus and plus buttons. Each tag string becomes the
// action's "tag" property.
const ButtonSpec kButtons[] = {
    {"Imprimir", "124", "Imprimir", false, PreviewCommand::Print},
    {"", "", "", false, PreviewCommand::Undefined},
    {"ConfigurarImpressora", "121", "Configurar Impressora", false, PreviewCommand::PrinterSetup},
    {"ConfigurarPágina", "122", "Configurar Página", false, PreviewCommand::PageSetup},
    {"", "", "", false, PreviewCommand::Undefined},
    {"Margens", "1237", "Área de Impressão", true, PreviewCommand::Margins},
    {"", "", "", false, PreviewCommand::Undefined},
    {"Zoom100", "1233", "Zoom para 100%", true, PreviewCommand::ZoomActual},
    {"ZoomPapel", "1234", "Zoom para Página", true, PreviewCommand::ZoomPage},
    {"ZoomLargura", "1235", "Zoom para Largura", true, PreviewCommand::ZoomWidth},
    {"ZoomAltura", "1236", "Zoom para Altura", true, PreviewCommand::ZoomHeight},
    {"", "", "", false, PreviewCommand::Undefined},
    {"ZoomMenos", "1232", "Menos Zoom", false, PreviewCommand::ZoomOut},
    {"Zoom", "", "", false, PreviewCommand::Undefined},
    {"ZoomMais", "1231", "Mais Zoom", false, PreviewCommand::ZoomIn},
    {"", "", "", false, PreviewCommand::Undefined},
    {"Ajuda", "911", "Ajuda", false, PreviewCommand::Help},
    {"Sair", "191", "Sair", false, PreviewCommand::Close},
};

// The command of a toolbar key; Undefined for a key no button has.
PreviewCommand CommandOfKey(const QString& key) {
    // Empty keys are skipped, so a separator never matches, even when the key asked for is empty.
    for (const ButtonSpec& b : kButtons) {
        if (*b.key && key == QString::fromUtf8(b.key)) return b.command;
    }
    return PreviewCommand::Undefined;
}

// Each entry's command is passed to Command, so it has to be a kButtons key or the entry ends up
// on the Undefined warning. The shortcut is only shown as text; the keys themselves are handled in
// KeyCommand.
struct EntrySpec {
    const char* name;  // empty: separator
    int help;
    const char* caption;
    const char* command;  // the key of the toolbar button with the same command
    const char* shortcut;
};

const EntrySpec kEntries[] = {
    {"MenuZoomMais", 1231, "&Mais Zoom", "ZoomMais", "+"},
    {"MenuZoomMenos", 1232, "M&enos Zoom", "ZoomMenos", "-"},
    {"", 0, "", "", ""},
    {"MenuZoomPara1", 1233, "Zoom para &100%", "Zoom100", "/"},
    {"MenuZoomPara2", 1234, "Zoom para &Página", "ZoomPapel", "*"},
    {"MenuZoomPara3", 1235, "Zoom para &Largura", "ZoomLargura", ""},
    {"MenuZoomPara4", 1236, "Zoom para &Altura", "ZoomAltura", ""},
    {"", 0, "", "", ""},
    {"MenuConfigurarPágina", 122, "Config&urar Página...", "ConfigurarPágina", ""},
    {"MenuConfigurarImpressora", 121, "Con&figurar Impressora...", "ConfigurarImpressora", ""},
    {"", 0, "", "", ""},
    {"MenuImprimir", 124, "&Imprimir...", "Imprimir", ""},
};

struct PanelSpec {
    const char* tag;
    const char* tip;
};
// There are seven panels. The odd indexes (tag "100", no tip) become 3-pixel spacers, and indexes
// 0, 2, 4 and 6 are the paper, printable area, image and printer panels.
const PanelSpec kPanels[] = {{"1310", "Papel"}, {"100", ""}, {"1320", "Área de Impressão"}, {"100", ""},
                             {"1330", "Imagem"}, {"100", ""}, {"1340", "Impressora"}};

// The three pane pointers (our own artwork): magnifier with plus, with minus, open hand.
QCursor MakeCursor(int kind) {
    // Kind 0 is the magnifier with a plus, kind 1 the magnifier with a minus, and any other kind
    // the open hand. The magnifiers' hotspot is the centre of the lens. These kinds match
    // modifierState_: no key, Shift, Ctrl.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind < 2) {
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(QPointF(21, 21), QPointF(29, 29));
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(15, 15), 9, 9);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(11, 15), QPointF(19, 15));
        if (kind == 0) p.drawLine(QPointF(15, 11), QPointF(15, 19));
        p.end();
        return QCursor(pm, 15, 15);
    }
    // Open hand: a palm and four fingers.
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(5, 12, 14, 12), 4, 4);
    // The fingers start 3.6 pixels apart, and the two outer ones (i 0 and 3) start 3 pixels lower
    // than the middle two.
    for (int i = 0; i < 4; ++i) hand.addRoundedRect(QRectF(5 + i * 3.6, 3 + (i == 0 || i == 3 ? 3 : 0), 3.2, 12), 1.6, 1.6);
    hand.addRoundedRect(QRectF(17, 13, 8, 3.5), 1.7, 1.7);
    // simplified() merges the overlapping rounded rectangles into one outline, so the edges where
    // palm, fingers and thumb overlap are not stroked inside the hand.
    p.drawPath(hand.simplified());
    p.end();
    return QCursor(pm, 6, 8);
}

// Takes the section name as a Latin-1 C string and passes it on to gui::Tr unchanged.
QString TrText(const char* section, int key, const QString& design = QString(), bool strip = false) {
    return gui::Tr(QString::fromLatin1(section), key, design, strip);
}

}  // namespace

// A function-local static, so one PreviewMemory lasts as long as the process and is shared by
// every Visualizar. closeEvent writes the placement into it, and ApplyPlacement and the margins
// toggle read it back.
PreviewMemory& PreviewValues() {
    static PreviewMemory values;
    return values;
}

// --- the pane --------------------------------------------------------------------------

PreviewPane::PreviewPane(QWidget* parent) : QWidget(parent) {
    // The tag "100" and the object names given throughout Build are what the form translation and
    // the tests look controls up by.
    setObjectName(QStringLiteral("PictureZ"));
    setProperty("tag", QStringLiteral("100"));
    // paintEvent covers the whole rectangle with either the dark fill or the picture, so Qt need
    // not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking off, move events only come while a button is held, so PaneMouseMove sees drags
    // only.
    setMouseTracking(false);
}

void PreviewPane::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture.isNull()) {
        p.fillRect(rect(), palette().color(QPalette::Dark));
    } else {
        p.drawImage(0, 0, picture);
    }
    if (!rubberBand.isEmpty()) {
        // An inverting dotted outline, as a focus rectangle is drawn.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rubberBand.adjusted(0, 0, -1, -1));
    }
}

// --- the window ------------------------------------------------------------------------

Visualizar::Visualizar(QWidget* owner) : QDialog(owner) {
    // Build creates the widgets that Load needs. The dialog then registers itself as the open
    // preview, and the destructor clears that only if it still points here.
    Build();
    Load();
    SetOpenPreview(this);
}

Visualizar::~Visualizar() {
    if (OpenPreview() == this) SetOpenPreview(nullptr);
    for (QCursor* c : cursors_) delete c;
}

// All internal positions (targetRect_, dragStart_, pageMargin_) are kept in twips; these two
// values convert between twips and screen pixels.
double Visualizar::TppX() const { return platform::TwipsPerPixelX(); }
double Visualizar::TppY() const { return platform::TwipsPerPixelY(); }

void Visualizar::Build() {
    setObjectName(QStringLiteral("Visualizar"));
    setProperty("tag", QStringLiteral("13"));
    setWindowTitle(QStringLiteral("Visualização da Impressão"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The design size is given in twips. ApplyPlacement later replaces it with the remembered size
    // or the centred default.
    resize(gui::PixelsX(6975), gui::PixelsY(4395));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("ToolbarPadrão"));
    toolbar_->setProperty("tag", QStringLiteral("13"));
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto* zoomGroup = new QActionGroup(this);
    // With no exclusion, clicking a checked zoom button unchecks it for a moment.
    // UpdateZoomDisplay then checks again the button whose position matches zoomMode_ after the
    // render.
    zoomGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (const ButtonSpec& b : kButtons) {
        const QString key = QString::fromUtf8(b.key);
        if (key.isEmpty()) {
            toolbar_->addSeparator();
            continue;
        }
        if (key == QLatin1String("Zoom")) {
            sliderZ_ = new QSlider(Qt::Horizontal, toolbar_);
            sliderZ_->setObjectName(QStringLiteral("SliderZ"));
            sliderZ_->setProperty("tag", QStringLiteral("131101"));
            // The slider runs over the zoom table's steps, from 1 to kZoomSteps, and starts at the
            // 100 % step.
            sliderZ_->setRange(1, kZoomSteps);
            sliderZ_->setSingleStep(1);
            sliderZ_->setPageStep(5);
            sliderZ_->setTickPosition(QSlider::NoTicks);
            sliderZ_->setToolTip(QStringLiteral("Zoom"));
            sliderZ_->setValue(kZoomStep100);
            toolbar_->addWidget(sliderZ_);
            continue;
        }
        // Left without text, since the toolbar shows icons only; SetupPreviewControls sets the
        // icon from this action's key.
        QAction* a = toolbar_->addAction(QString());
        a->setObjectName(key);
        a->setProperty("tag", QString::fromLatin1(b.tag));
        a->setToolTip(QString::fromUtf8(b.tip));
        a->setCheckable(b.checkable);
        if (key.startsWith(QLatin1String("Zoom")) && b.checkable) zoomGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, key] { Command(key); });
        // UpdateZoomDisplay and ShowHelp look buttons up here by key and use the result without a
        // null check, so those keys have to stay in kButtons.
        buttons_.insert(key, a);
    }
    layout->addWidget(toolbar_);

    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setProperty("tag", QStringLiteral("100"));
    // The pane and both scroll bars have no layout; LayoutPane places them by hand whenever the
    // window is resized.
    pane_ = new PreviewPane(picture1_);
    hScroll_ = new QScrollBar(Qt::Horizontal, picture1_);
    hScroll_->setObjectName(QStringLiteral("HScroll1"));
    vScroll_ = new QScrollBar(Qt::Vertical, picture1_);
    vScroll_->setObjectName(QStringLiteral("VScroll1"));
    // valueChanged also fires while UpdateZoomDisplay sets ranges and values; ScrollChanged
    // ignores those calls through settingScrollBars_.
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) { ScrollChanged(Qt::Horizontal, v); });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) { ScrollChanged(Qt::Vertical, v); });
    layout->addWidget(picture1_, 1);

    // The wheel catcher: out of sight, yet able to take the focus.
    sliderRoda_ = new QSlider(Qt::Horizontal, this);
    sliderRoda_->setObjectName(QStringLiteral("SliderRoda"));
    sliderRoda_->setProperty("tag", QStringLiteral("100"));
    sliderRoda_->setRange(-10, 10);
    sliderRoda_->setSingleStep(1);
    sliderRoda_->setPageStep(5);
    sliderRoda_->setValue(0);
    // Its rectangle runs from x -167 to -67 and from y -87 to -67, so it lies entirely above and
    // to the left of the window's client area.
    sliderRoda_->setGeometry(-(100 + 67), -(20 + 67), 100, 20);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(true);
    for (int i = 0; i < 7; ++i) {
        auto* panel = new QWidget(statusBar_);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setProperty("tag", QString::fromLatin1(kPanels[i].tag));
        panel->setToolTip(QString::fromUtf8(kPanels[i].tip));
        if (i % 2 == 1) {
            panel->setFixedWidth(3);
        } else {
            auto* row = new QHBoxLayout(panel);
            row->setContentsMargins(2, 0, 6, 0);
            row->setSpacing(4);
            // Only the even indexes get labels; the spacer slots stay null, and PanelText returns
            // empty for them.
            panelIcons_[i] = new QLabel(panel);
            panelTexts_[i] = new QLabel(panel);
            panelTexts_[i]->setTextFormat(Qt::PlainText);
            for (QLabel* l : {panelIcons_[i], panelTexts_[i]}) l->setProperty("tag", QStringLiteral("100"));
            row->addWidget(panelIcons_[i]);
            row->addWidget(panelTexts_[i]);
            row->addStretch(1);
            panel->setCursor(Qt::PointingHandCursor);
            // Press and release on a panel reach eventFilter, which turns a left click into
            // PanelClicked.
            panel->installEventFilter(this);
        }
        // Only the printer panel (index 6) stretches, so it takes the width the status bar has
        // left over.
        statusBar_->addWidget(panel, i == 6 ? 1 : 0);
        panels_[i] = panel;
    }
    layout->addWidget(statusBar_);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("MenuPopup1"));
    for (const EntrySpec& e : kEntries) {
        if (!*e.name) {
            popup_->addSeparator();
            continue;
        }
        QAction* a = popup_->addAction(QString::fromUtf8(e.caption));
        a->setObjectName(QString::fromUtf8(e.name));
        a->setProperty("helpContext", QString::number(e.help));
        // Only the four "Zoom para" entries are checkable; UpdateZoomDisplay checks them to match
        // the toolbar's mode buttons.
        if (a->objectName().startsWith(QLatin1String("MenuZoomPara"))) a->setCheckable(true);
        const QString command = QString::fromUtf8(e.command);
        // The entry passes on the key of the toolbar button with the same command, so the menu and
        // the toolbar go through the same Command switch.
        connect(a, &QAction::triggered, this, [this, command] { Command(command); });
        entries_.insert(a->objectName(), a);
    }

    connect(sliderZ_, &QSlider::valueChanged, this, &Visualizar::SliderValueChanged);
    connect(sliderRoda_, &QSlider::valueChanged, this, &Visualizar::WheelValueChanged);
    gui::InstallSliderKeys(sliderZ_);
    sliderZ_->installEventFilter(this);
    pane_->installEventFilter(this);
    picture1_->installEventFilter(this);
    // Every child widget that exists at this point, the toolbar buttons, scroll bars, hidden
    // slider, status bar labels and the pop-up menu among them, goes through eventFilter for the
    // key preview. Widgets created later are not covered.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w != pane_ && w != sliderZ_) w->installEventFilter(this);
    }
}

// Returns a null pointer for a name no entry has.
QAction* Visualizar::PopupEntry(const QString& name) const { return entries_.value(name); }

// i counts from 1; spacer panels give an empty string.
QString Visualizar::PanelText(int i) const { return panelTexts_[i - 1] ? panelTexts_[i - 1]->text() : QString(); }

// The order matters. The form is translated before the caption is saved as baseCaption_, the
// snapshot exists before the first render, and loaded_ is set last, so the resize that
// ApplyPlacement causes renders nothing yet.
void Visualizar::Load() {
    const QPixmap icon = gui::CurrentIcons().Picture(gui::ImageList::Icons16, QStringLiteral("Visualizar"));
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    gui::ApplyInterfaceFont(this);
    gui::TranslateForm(this);
    // The zoom slider's tip comes from the "sldtip" section, with its current tip as the design
    // text.
    sliderZ_->setToolTip(TrText("sldtip", 131101, sliderZ_->toolTip()));
    baseCaption_ = windowTitle();
    SetupPreviewControls();
    ComputePageMetrics();
    CaptureFormImage();
    zoomMode_ = kZoomPage;
    // The margin around the page is 8 screen pixels and the shadow offset 2, both kept in twips.
    pageMargin_ = 8 * TppX();
    pageShadowOffset_ = 2 * TppX();
    ComputePrintOffsets();
    gui::ShowKeyboardCues(this);
    ApplyPlacement();
    loaded_ = true;
}

// Named entries with a shortcut get a tab and the shortcut text added to the caption, so the key
// shows in the menu's accelerator column. The key itself is not bound here.
void Visualizar::SetupPreviewControls() {
    for (const EntrySpec& e : kEntries) {
        if (!*e.name || !*e.shortcut) continue;
        QAction* a = entries_.value(QString::fromUtf8(e.name));
        a->setText(a->text() + QLatin1Char('\t') + QString::fromLatin1(e.shortcut));
    }
    // The main window's standard toolbar lends its picture size, its status bar its height.
    if (QWidget* main = gui::MainWindow()) {
        if (auto* standard = main->findChild<QToolBar*>(QStringLiteral("ToolbarPadrão"))) {
            toolbar_->setIconSize(standard->iconSize());
        }
        if (auto* bar = main->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))) {
            statusBar_->setMinimumHeight(bar->sizeHint().height());
        }
    }
    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) it.value()->setIcon(gui::CurrentIcons().Icon(it.key()));
    // The slider is as wide as four buttons.
    const int buttonWidth = toolbar_->iconSize().width() + 8;
    sliderZ_->setFixedWidth(4 * buttonWidth - 2);
    // The slot's index in cursors_ is its cursor kind, so slot 0 gets the plus magnifier, slot 1
    // the minus and slot 2 the hand.
    for (QCursor*& c : cursors_) c = new QCursor(MakeCursor(static_cast<int>(&c - cursors_.data())));
    pane_->setCursor(*cursors_[0]);
}

// A state of 2 means maximized. A remembered width above zero restores the geometry saved in
// twips. Otherwise the window takes 85 % of the work area, at least 640 x 480, centred: a 1920 x
// 1040 area gives 1632 x 884, offset by 144 and 78.
void Visualizar::ApplyPlacement() {
    const PreviewMemory& m = PreviewValues();
    if (m.state == 2) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    if (m.width > 0) {
        setGeometry(gui::PixelsX(m.left), gui::PixelsY(m.top), gui::PixelsX(m.width), gui::PixelsY(m.height));
        return;
    }
    const QRect work = platform::CurrentScreenFacts().WorkArea();
    const int width = std::max(640, static_cast<int>(work.width() * 0.85));
    const int height = std::max(480, static_cast<int>(work.height() * 0.85));
    setGeometry(work.left() + (work.width() - width) / 2, work.top() + (work.height() - height) / 2, width, height);
}

void Visualizar::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayoutPane();
}

// The scroll bars run along the bottom and the right edge, leaving an empty square in the corner.
// The pane fills the rest, clamped at zero when the window is smaller than a bar.
void Visualizar::LayoutPane() {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int w = picture1_->width(), h = picture1_->height();
    hScroll_->setGeometry(0, h - bar, w - bar, bar);
    vScroll_->setGeometry(w - bar, 0, bar, h - bar);
    const QSize paneSize(std::max(0, w - bar), std::max(0, h - bar));
    // Only a real change of size resets the target to the whole pane (in twips) and renders again;
    // a resize that keeps the pane's size costs nothing.
    if (pane_->size() != paneSize) {
        pane_->setGeometry(0, 0, paneSize.width(), paneSize.height());
        targetRect_ = QRectF(0, 0, paneSize.width() * TppX(), paneSize.height() * TppY());
        RenderPreviewPage();
    }
}

PreviewPaper Visualizar::Paper() const {
    const platform::Printer& p = platform::CurrentPrinters().Current();
    PreviewPaper paper;
    paper.paperWidth = p.PaperWidth();
    paper.paperHeight = p.PaperHeight();
    paper.printableWidth = p.PrintableWidth();
    paper.printableHeight = p.PrintableHeight();
    paper.printerTwipsPerPixelX = p.TwipsPerPixelX();
    paper.printerTwipsPerPixelY = p.TwipsPerPixelY();
    paper.physicalOffsetX = p.PhysicalOffsetX();
    paper.physicalOffsetY = p.PhysicalOffsetY();
    paper.printOffsetX = PrintLayout().PrintOffsetX;
    paper.printOffsetY = PrintLayout().PrintOffsetY;
    // The snapshot's size is converted to twips, so LayoutPreview gets it in the same unit as the
    // paper sizes.
    paper.snapshot = QSizeF(snapshot_.width() * TppX(), snapshot_.height() * TppY());
    return paper;
}

// Reads the current printer and the printable form's size (left at its default when there is no
// form) and computes the metrics. It then fills the four information panels with the printer's
// orientation, the fit state, the image and the printer. Setting 1 selects 16-pixel icons, 3
// selects 32, and any other value 24.
void Visualizar::ComputePageMetrics() {
    const platform::Printer& p = platform::CurrentPrinters().Current();
    PageMetricsInputs in;
    in.unitFactor = core::UnitFactor(1);
    if (const PrintablePage* page = PrintLayout().PrintableForm) in.image = page->SizeTwips();
    in.paperWidth = p.PaperWidth();
    in.paperHeight = p.PaperHeight();
    in.printableWidth = p.PrintableWidth();
    in.printableHeight = p.PrintableHeight();
    in.printerTwipsPerPixelX = p.TwipsPerPixelX();
    in.printerTwipsPerPixelY = p.TwipsPerPixelY();
    in.physicalOffsetX = p.PhysicalOffsetX();
    in.physicalOffsetY = p.PhysicalOffsetY();
    metrics_ = printing::ComputePageMetrics(in);

    const int iconSize = core::AppSettings().BarraStatusIcones;
    const gui::ImageList list = iconSize == 1 ? gui::ImageList::Icons16
                                : iconSize == 3 ? gui::ImageList::Icons32
                                                : gui::ImageList::Icons24;
    panelKeys_[0] = p.Orientation() == platform::kLandscape ? QStringLiteral("Paisagem") : QStringLiteral("Novo");
    // A FitFlags value other than zero shows the margin-error icon; PanelClicked also checks this
    // key to choose the error beep.
    panelKeys_[2] = metrics_.FitFlags == 0 ? QStringLiteral("MargemOK") : QStringLiteral("MargemErro");
    panelKeys_[4] = QStringLiteral("Fotografia");
    panelKeys_[6] = QStringLiteral("Imprimir");
    const QString unit = core::UnitLabel(1);
    const QString texts[4] = {SizeText(metrics_.PaperWidth, metrics_.PaperHeight, unit),
                              SizeText(metrics_.PrintableWidth, metrics_.PrintableHeight, unit),
                              SizeText(metrics_.ImageWidth, metrics_.ImageHeight, unit), p.DeviceName()};
    for (int i = 0; i < 4; ++i) {
        // Text i goes to panel 2 x i, that is 0, 2, 4 and 6, skipping the spacers.
        const int panel = i * 2;
        panelIcons_[panel]->setPixmap(gui::CurrentIcons().Picture(list, panelKeys_[panel]));
        panelTexts_[panel]->setText(texts[i]);
    }
}

// Clears the snapshot first, so every early return leaves it null. A form whose size rounds to
// zero pixels is skipped without a message. A picture that cannot be allocated sets
// captureIncomplete_, which Activated reports later.
void Visualizar::CaptureFormImage() {
    snapshot_ = QImage();
    const PrintablePage* page = PrintLayout().PrintableForm;
    if (!page) return;
    const QSize twips = page->SizeTwips();
    const QSize pixels(static_cast<int>(std::nearbyint(twips.width() / TppX())),
                       static_cast<int>(std::nearbyint(twips.height() / TppY())));
    if (pixels.width() <= 0 || pixels.height() <= 0) return;
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull()) {  // no memory for the picture
        captureIncomplete_ = true;
        return;
    }
    image.fill(palette().color(QPalette::Base));
    {
        QPainter painter(&image);
        // 1440 twips make an inch, so 1440 / TppX is pixels per inch; with 15 twips per pixel the
        // form is painted at 96.
        page->Paint(painter, 1440.0 / TppX());
    }
    snapshot_ = image;
}

// Does nothing until the dialog is shown and loaded. The previous frame's zoom factor and page
// origin go in with the mode. Afterwards targetRect_ is reset to the whole pane, so a drag or
// scroll target counts for a single rendering.
void Visualizar::RenderPreviewPage() {
    if (!isVisible() || !loaded_) return;
    ++renderings_;
    const double tx = TppX(), ty = TppY();
    const QSizeF pane(pane_->width() * tx, pane_->height() * ty);
    PreviewView view;
    view.zoomMode = zoomMode_;
    view.sliderPosition = sliderZ_->value();
    view.zoomFactor = frame_.zoomFactor;
    view.targetRect = targetRect_;
    view.pageOrigin = frame_.pageOrigin;
    frame_ = LayoutPreview(view, Paper(), pane, pageMargin_, tx, ty);
    // LayoutPreview sets beep in its result, and the dialog sounds the default beep for it.
    if (frame_.beep) platform::CurrentBeeper().Beep(platform::kBeepDefault);
    targetRect_ = QRectF(QPointF(0, 0), pane);

    // Below 100 % the picture is reduced with filtering: a plain reduction drops thin strokes of the text.
    const bool smooth = frame_.zoomFactor < 1;
    const QImage picture = DrawPreviewPicture(pane_->size(), frame_, snapshot_, tx, ty, pageShadowOffset_,
                                              PreviewValues().showMargins, smooth, palette().color(QPalette::Dark));
    pane_->picture = picture;
    // Any rubber band from a drag is dropped, since the new picture may be at a different zoom.
    pane_->rubberBand = QRect();
    pane_->update();
    UpdateZoomDisplay();
}

void Visualizar::UpdateZoomDisplay() {
    // Outside step mode the hidden wheel slider holds the focus, and the zoom slider is moved,
    // without signals, to the step nearest the computed factor. In step mode the wheel slider is
    // reset to 0 without signals and disabled, so keys and focus go to the zoom slider.
    if (zoomMode_ != kZoomStepMode) {
        sliderRoda_->setEnabled(true);
        sliderRoda_->setFocus();
        const QSignalBlocker block(sliderZ_);  // the slider renders only in step mode anyway
        sliderZ_->setValue(ZoomPositionFor(frame_.zoomFactor));
    } else {
        {
            const QSignalBlocker block(sliderRoda_);
            sliderRoda_->setValue(0);
        }
        sliderRoda_->setEnabled(false);
        sliderZ_->setFocus();
    }
    const QString zoom = ZoomText(frame_.zoomFactor);
    sliderZ_->setProperty("valueText", zoom);
    // The caption reads, for example, "Visualização da Impressão: Zoom = " followed by the zoom
    // text.
    setWindowTitle(baseCaption_ + QStringLiteral(": ") + sliderZ_->toolTip() + QStringLiteral(" = ") + zoom);

    // Plus and minus are disabled only at the exact ends of the slider's range.
    const bool canZoomIn = sliderZ_->value() != sliderZ_->maximum();
    const bool canZoomOut = sliderZ_->value() != sliderZ_->minimum();
    buttons_.value(QStringLiteral("ZoomMais"))->setEnabled(canZoomIn);
    buttons_.value(QStringLiteral("ZoomMenos"))->setEnabled(canZoomOut);
    const char* modes[] = {"Zoom100", "ZoomPapel", "ZoomLargura", "ZoomAltura"};
    for (int i = 0; i < 4; ++i) {
        // Button and entry i + 1 are checked when zoomMode_ equals i + 1; any other mode leaves
        // all four unchecked.
        buttons_.value(QString::fromLatin1(modes[i]))->setChecked(zoomMode_ == i + 1);
        entries_.value(QStringLiteral("MenuZoomPara%1").arg(i + 1))->setChecked(zoomMode_ == i + 1);
    }
    buttons_.value(QStringLiteral("Margens"))->setChecked(PreviewValues().showMargins);
    entries_.value(QStringLiteral("MenuZoomMais"))->setEnabled(canZoomIn);
    entries_.value(QStringLiteral("MenuZoomMenos"))->setEnabled(canZoomOut);

    // The flag stops ScrollChanged from rendering while ranges and values are set here. A bar's
    // value is set only when ScrollBarFor gives a position.
    settingScrollBars_ = true;
    const auto apply = [](QScrollBar* bar, const ScrollBarState& s) {
        bar->setRange(0, s.maximum);
        if (s.position) bar->setValue(*s.position);
        bar->setSingleStep(s.smallStep);
        bar->setPageStep(s.largeStep);
        bar->setEnabled(s.enabled);
    };
    const ScrollBarState h = ScrollBarFor(frame_.scaledPage.width(), pane_->width() * TppX(), frame_.pageOrigin.x(),
                                          TppX(), frame_.zoomFactor);
    const ScrollBarState v = ScrollBarFor(frame_.scaledPage.height(), pane_->height() * TppY(), frame_.pageOrigin.y(),
                                          TppY(), frame_.zoomFactor);
    apply(hScroll_, h);
    apply(vScroll_, v);
    // The unit stays on the bar, so ScrollChanged can turn a bar value back into twips.
    hScroll_->setProperty("unit", h.unit);
    vScroll_->setProperty("unit", v.unit);
    settingScrollBars_ = false;
}

// The new left or top of the target is value x unit x twips per pixel plus the page origin. Value
// 10 with unit 2 at 15 twips per pixel and origin 0 gives 300 twips.
void Visualizar::ScrollChanged(Qt::Orientation orientation, int value) {
    if (settingScrollBars_) return;
    if (orientation == Qt::Horizontal) {
        targetRect_.moveLeft(value * hScroll_->property("unit").toDouble() * TppX() + frame_.pageOrigin.x());
    } else {
        targetRect_.moveTop(value * vScroll_->property("unit").toDouble() * TppY() + frame_.pageOrigin.y());
    }
    RenderPreviewPage();
}

// The slider's own moves render only in step mode; in other modes UpdateZoomDisplay moves it
// silently.
void Visualizar::SliderValueChanged() {
    if (zoomMode_ == kZoomStepMode) RenderPreviewPage();
}

// A move of the hidden slider switches to step mode. UpdateZoomDisplay then resets it, disables it
// and focuses the zoom slider. No render happens here, so the first notch or arrow key only hands
// control over at the current zoom, and later ones go through StepSlider.
void Visualizar::WheelValueChanged() {
    zoomMode_ = kZoomStepMode;
    if (sliderRoda_->isEnabled()) UpdateZoomDisplay();
}

// A centred step, from a click on the pane, always renders in click-step mode and moves the slider
// without signals only when the new value is in range. An ordinary step is dropped whole past
// either end rather than clamped: from 3, a page step of 5 downward does nothing. Otherwise
// setValue renders through SliderValueChanged.
void Visualizar::StepSlider(int delta, bool centred) {
    const int value = sliderZ_->value() + delta;
    if (centred) {
        zoomMode_ = kZoomClickStep;
        if (value >= sliderZ_->minimum() && value <= sliderZ_->maximum()) {
            const QSignalBlocker block(sliderZ_);
            sliderZ_->setValue(value);
        }
        RenderPreviewPage();
        return;
    }
    zoomMode_ = kZoomStepMode;
    if (value < sliderZ_->minimum() || value > sliderZ_->maximum()) return;
    sliderZ_->setValue(value);
}

void Visualizar::Command(const QString& key) {
    switch (CommandOfKey(key)) {
    case PreviewCommand::Print: PrintActiveForm(this); break;
    // Printer setup and page setup can change the paper, the orientation or the offsets, so the
    // metrics and offsets are computed again before the render.
    case PreviewCommand::PrinterSetup:
        ShowPrinterSetup(this);
        ComputePageMetrics();
        ComputePrintOffsets();
        RenderPreviewPage();
        break;
    case PreviewCommand::PageSetup:
        ShowPageSetup(this);
        ComputePageMetrics();
        ComputePrintOffsets();
        RenderPreviewPage();
        break;
    case PreviewCommand::Margins:
        PreviewValues().showMargins = !PreviewValues().showMargins;
        RenderPreviewPage();
        break;
    case PreviewCommand::ZoomActual: SetZoomMode(kZoomActual); break;
    case PreviewCommand::ZoomPage: SetZoomMode(kZoomPage); break;
    case PreviewCommand::ZoomWidth: SetZoomMode(kZoomWidth); break;
    case PreviewCommand::ZoomHeight: SetZoomMode(kZoomHeight); break;
    case PreviewCommand::ZoomOut: StepSlider(-sliderZ_->pageStep()); break;
    case PreviewCommand::ZoomIn: StepSlider(sliderZ_->pageStep()); break;
    case PreviewCommand::Help: ShowHelp(); break;
    case PreviewCommand::Close: close(); break;
    case PreviewCommand::Undefined: {
        platform::SystemMessage m;
        m.title = QApplication::applicationName();
        m.text = QStringLiteral("Comando não Definido");
        m.icon = platform::MessageIcon::Warning;
        platform::CurrentMessageService().Show(m);
        break;
    }
    }
}

void Visualizar::SetZoomMode(int mode) {
    zoomMode_ = mode;
    RenderPreviewPage();
}

void Visualizar::ShowHelp() {
    gui::ShowMessage(buttons_.value(QStringLiteral("Ajuda"))->toolTip(), baseCaption_, BuildPreviewHelpText(),
                     QStringLiteral("Ajuda"), QStringLiteral("Visualizar"), platform::kBeepInformation);
}

// The keypad and other modifiers are masked off first. Only no modifier, Shift alone or Ctrl alone
// changes the state (0, 1 or 2) and the cursor; any combination or Alt keeps the previous state.
void Visualizar::SetModifierState(Qt::KeyboardModifiers modifiers) {
    modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    int state = -1;
    if (modifiers == Qt::NoModifier) state = 0;
    else if (modifiers == Qt::ShiftModifier) state = 1;
    else if (modifiers == Qt::ControlModifier) state = 2;
    if (state < 0) return;
    modifierState_ = state;
    if (cursors_[state]) pane_->setCursor(*cursors_[state]);
}

void Visualizar::FocusActiveSlider() {
    if (sliderRoda_->isEnabled()) {
        sliderRoda_->setFocus();
    } else {
        sliderZ_->setFocus();
    }
}

// Runs from the event loop after the current mouse event or pop-up has returned, reading the
// keyboard's state at that moment. It does nothing if a drag has started in between.
void Visualizar::ResyncKeys() {
    QTimer::singleShot(0, this, [this] {
        if (dragging_) return;
        SetModifierState(QGuiApplication::queryKeyboardModifiers());
        FocusActiveSlider();
    });
}

// The modifier keys held once a key event has happened: desktops differ in
// whether a modifier key's own event already carries it.
Qt::KeyboardModifiers HeldModifiers(const QKeyEvent* event) {
    Qt::KeyboardModifiers held = event->modifiers();
    Qt::KeyboardModifier own = Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Shift: own = Qt::ShiftModifier; break;
    case Qt::Key_Control: own = Qt::ControlModifier; break;
    case Qt::Key_Alt: own = Qt::AltModifier; break;
    case Qt::Key_Meta: own = Qt::MetaModifier; break;
    default: return held;
    }
    if (event->type() == QEvent::KeyPress) return held | own;
    return held & ~own;
}

// Key preview: the window looks at each key once, where it arrives (at the
// control with the focus, or at the window itself), before any control acts
// on it, and then hands it on to the active slider, so that arrow and page keys
// always move that slider. The key is taken from where it arrived, so it never
// travels up through the controls' parents to be looked at again; the copy
// handed on passes the preview, and the window, where it ends when the slider
// ignores it, leaves it alone.
void Visualizar::PreviewKey(QKeyEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (press && event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelp();
        return;
    }
    SetModifierState(HeldModifiers(event));
    if (press) {
        FocusActiveSlider();
        if (KeyCommand(event)) return;
    }
    QWidget* target = sliderRoda_->isEnabled() ? sliderRoda_ : static_cast<QWidget*>(sliderZ_);
    // exchange keeps the outer value, so nested forwards restore it properly. While it is set,
    // keyPressEvent and eventFilter let the copy pass.
    const bool wasForwarding = std::exchange(forwardingKey_, true);
    // Key releases are forwarded too, so the slider sees matching press and release pairs.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                   static_cast<quint16>(event->count()));
    QApplication::sendEvent(target, &copy);
    forwardingKey_ = wasForwarding;
}

// +, -, / and * act only from the keypad; the same keys on the main keyboard return false and go
// on to the slider. The menu key opens the pop-up 4 pixels inside the picture area, and Escape
// closes the dialog.
bool Visualizar::KeyCommand(const QKeyEvent* event) {
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Plus:
        if (!keypad) return false;
        StepSlider(1);
        return true;
    case Qt::Key_Minus:
        if (!keypad) return false;
        StepSlider(-1);
        return true;
    case Qt::Key_Slash:
        if (!keypad) return false;
        SetZoomMode(kZoomActual);
        return true;
    case Qt::Key_Asterisk:
        if (!keypad) return false;
        SetZoomMode(kZoomPage);
        return true;
    case Qt::Key_Menu: ShowPopupAt(picture1_->mapToGlobal(QPoint(4, 4))); return true;
    case Qt::Key_Escape: close(); return true;
    default: return false;
    }
}

// Reached for keys the dialog gets directly rather than through a filtered child.
void Visualizar::keyPressEvent(QKeyEvent* event) {
    // A drag keeps the meaning it started with; a key handed on by the preview has been looked at.
    if (dragging_ || forwardingKey_) return;
    PreviewKey(event);
}

void Visualizar::keyReleaseEvent(QKeyEvent* event) {
    if (dragging_ || forwardingKey_) return;
    PreviewKey(event);
}

void Visualizar::ShowPopupAt(const QPoint& globalPos) { popup_->popup(globalPos); }

bool Visualizar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Key preview, except during a drag and in the pop-up menu (a window of its own).
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched != popup_) {
        if (dragging_ || forwardingKey_) return false;
        PreviewKey(static_cast<QKeyEvent*>(event));
        event->accept();
        return true;
    }
    // A non-right click on the zoom slider switches to step mode and renders, then lets the slider
    // handle the click.
    if (watched == sliderZ_ && type == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) {
        zoomMode_ = kZoomStepMode;
        RenderPreviewPage();
        return false;
    }
    if (watched == pane_) {
        switch (type) {
        case QEvent::MouseButtonPress: PaneMousePress(static_cast<QMouseEvent*>(event)); return true;
        case QEvent::MouseMove: PaneMouseMove(static_cast<QMouseEvent*>(event)); return true;
        case QEvent::MouseButtonRelease: PaneMouseRelease(static_cast<QMouseEvent*>(event)); return true;
        case QEvent::Wheel: {
            // One table step a notch, through the slider that has the focus.
            auto* wheel = static_cast<QWheelEvent*>(event);
            // A standard notch is 120 units. Integer division ignores smaller high-resolution
            // deltas, and a 240 delta (two notches) still moves a single step.
            const int notches = wheel->angleDelta().y() / 120;
            if (notches == 0) return true;
            if (sliderRoda_->isEnabled()) {
                sliderRoda_->setValue(sliderRoda_->value() + (notches > 0 ? 1 : -1));
            } else {
                StepSlider(notches > 0 ? 1 : -1);
            }
            return true;
        }
        default: break;
        }
    }
    // A press in the picture area outside the pane, such as the corner square, syncs the cursor
    // and the focus with the keys again.
    if (watched == picture1_ && type == QEvent::MouseButtonPress) ResyncKeys();
    // Only the even panels carry information. A press records the button (1 left, 2 right, 4 any
    // other), and the release passes the panel's number from 1 to PanelClicked.
    for (int i = 0; i < 7; i += 2) {
        if (watched != panels_[i]) continue;
        if (type == QEvent::MouseButtonPress) {
            const Qt::MouseButton b = static_cast<QMouseEvent*>(event)->button();
            statusBarButton_ = b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 4;
        } else if (type == QEvent::MouseButtonRelease) {
            PanelClicked(i + 1);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Positions are taken in twips. A left press starts a drag whatever the modifiers; whether it
// zooms or pans is decided from modifierState_ on move and release.
void Visualizar::PaneMousePress(QMouseEvent* event) {
    if (dragging_) return;
    const QPointF pos(event->position().x() * TppX(), event->position().y() * TppY());
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        pane_->rubberBand = QRect();
        dragStart_ = pos;
    } else if (event->button() == Qt::RightButton) {
        ShowPopupAt(event->globalPosition().toPoint());
        ResyncKeys();
    } else {
        ResyncKeys();
    }
}

void Visualizar::PaneMouseMove(QMouseEvent* event) {
    if (!dragging_) return;
    // If the left button is no longer the only one held, the drag is cancelled and the render
    // clears the band.
    if (event->buttons() != Qt::LeftButton) {
        dragging_ = false;
        ResyncKeys();
        RenderPreviewPage();
        return;
    }
    const double tx = TppX(), ty = TppY();
    const QPointF pos(event->position().x() * tx, event->position().y() * ty);
    if (modifierState_ == 0 || modifierState_ == 1) {
        // The band is normalised to pixel corners, so dragging up or left draws the same rectangle
        // as dragging down or right.
        const QPoint a(static_cast<int>(std::nearbyint(std::min(dragStart_.x(), pos.x()) / tx)),
                       static_cast<int>(std::nearbyint(std::min(dragStart_.y(), pos.y()) / ty)));
        const QPoint b(static_cast<int>(std::nearbyint(std::max(dragStart_.x(), pos.x()) / tx)),
                       static_cast<int>(std::nearbyint(std::max(dragStart_.y(), pos.y()) / ty)));
        pane_->rubberBand = QRect(a, b);
        pane_->update();
    } else if (modifierState_ == 2) {
        const double dx = std::abs(pos.x() - dragStart_.x()) / tx;
        const double dy = std::abs(pos.y() - dragStart_.y()) / ty;
        // Moves smaller than the zoom factor in pixels on both axes are ignored: at factor 2, a
        // 1-pixel move does not pan.
        if (pos == dragStart_ || (dx < frame_.zoomFactor && dy < frame_.zoomFactor)) return;
        // Every render resets targetRect_ to the pane at (0, 0), so this gives LayoutPreview only
        // the offset since the last move, opposite to the mouse so the page follows the pointer.
        // dragStart_ then moves to the current point.
        targetRect_.moveLeft(targetRect_.left() + dragStart_.x() - pos.x());
        targetRect_.moveTop(targetRect_.top() + dragStart_.y() - pos.y());
        RenderPreviewPage();
        dragStart_ = pos;
    }
}

void Visualizar::PaneMouseRelease(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    const double tx = TppX(), ty = TppY();
    const QPointF pos(event->position().x() * tx, event->position().y() * ty);
    if (modifierState_ == 0 || modifierState_ == 1) {
        // The normalised drag becomes the target rectangle in twips.
        targetRect_ = QRectF(std::min(dragStart_.x(), pos.x()), std::min(dragStart_.y(), pos.y()),
                             std::abs(pos.x() - dragStart_.x()), std::abs(pos.y() - dragStart_.y()));
        if (targetRect_.width() / tx < kClickLimitPixels && targetRect_.height() / ty < kClickLimitPixels) {
            // A click with no modifier zooms in one page step around the point; a click with Shift
            // zooms out.
            StepSlider(modifierState_ == 0 ? sliderZ_->pageStep() : -sliderZ_->pageStep(), true);
        } else {
            zoomMode_ = kZoomTarget;
            RenderPreviewPage();
        }
    } else {
        ResyncKeys();
    }
}

// Only a left click opens the panel's message. The lines are joined with carriage returns, and
// panel 3 adds an uppercase warning heading with one line for each set FitFlags bit (1 and 2).
void Visualizar::PanelClicked(int panel) {
    if (statusBarButton_ != 1) return;
    const platform::Printer& p = platform::CurrentPrinters().Current();
    const QString unit = QLatin1Char(' ') + core::UnitLabel(1);
    const QString bullet = QStringLiteral("•  ");
    const QString cr = QStringLiteral("\r");
    auto line = [&](int label, const QString& value) {
        return bullet + TrText("inf", label) + QStringLiteral(":   ") + value;
    };
    QStringList lines;
    switch (panel) {
    case 1:
        lines << line(1311, MetricText(metrics_.PaperWidth) + unit) << line(1312, MetricText(metrics_.PaperHeight) + unit)
              << line(1313, p.Orientation() == platform::kLandscape ? TrText("opt", 121152, QString(), true)
                                                                    : TrText("opt", 121151, QString(), true));
        break;
    case 3:
        lines << line(1321, MetricText(metrics_.PrintableWidth) + unit)
              << line(1322, MetricText(metrics_.PrintableHeight) + unit)
              << line(1323, MetricText(metrics_.OffsetLeft) + unit) << line(1324, MetricText(metrics_.MarginRight) + unit)
              << line(1325, MetricText(metrics_.OffsetTop) + unit) << line(1326, MetricText(metrics_.MarginBottom) + unit);
        break;
    case 5:
        lines << line(1311, MetricText(metrics_.ImageWidth) + unit) << line(1312, MetricText(metrics_.ImageHeight) + unit);
        break;
    case 7: {
        // Dots per inch is 1440 / twips per pixel, so 2.4 gives 600; a zero or negative value
        // shows "0" rather than dividing.
        const auto dpi = [](double tpp) { return tpp > 0 ? MetricText(1440.0 / tpp) : QStringLiteral("0"); };
        lines << line(1340, p.DeviceName()) << line(1341, dpi(p.TwipsPerPixelX()) + QStringLiteral(" dpi"))
              << line(1342, dpi(p.TwipsPerPixelY()) + QStringLiteral(" dpi"));
        break;
    }
    default: return;
    }
    panelInfoText_ = lines.join(cr);
    if (panel == 3 && metrics_.FitFlags > 0) {
        panelInfoText_ += cr + cr + TrText("buttip", 914).toUpper() + cr;
        QStringList warnings;
        if (metrics_.FitFlags & 1) warnings << bullet + TrText("inf", 1391);
        if (metrics_.FitFlags & 2) warnings << bullet + TrText("inf", 1392);
        panelInfoText_ += warnings.join(cr);
    }
    // panel - 1 is always an even index, where a key was set by ComputePageMetrics.
    const QString key = panelKeys_[panel - 1];
    gui::ShowMessage(TrText("inf", 1300), panels_[panel - 1]->toolTip(), panelInfoText_, QStringLiteral("Imprimir"), key,
                     key == QLatin1String("MargemErro") ? platform::kBeepError : platform::kBeepInformation);
}

bool Visualizar::event(QEvent* event) {
    // The base handler runs first. A Show event queues a render for after the show has finished,
    // when isVisible is true.
    const bool result = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) Activated();
    if (event->type() == QEvent::Show) QTimer::singleShot(0, this, [this] { RenderPreviewPage(); });
    return result;
}

// Renders again on every activation, for example after a setup dialog closes. A failed capture is
// reported once, and then the flag is cleared.
void Visualizar::Activated() {
    RenderPreviewPage();
    if (captureIncomplete_) {
        captureIncomplete_ = false;
        gui::ShowMessage(baseCaption_, panels_[4]->toolTip(), TrText("msg", 1311), QStringLiteral("Visualizar"),
                         QStringLiteral("Erro"), platform::kBeepError);
    }
}

void Visualizar::closeEvent(QCloseEvent* event) {
    PreviewMemory& m = PreviewValues();
    // A maximized window stores only state 2 and keeps the geometry saved before; any other state
    // stores the geometry in twips.
    m.state = isMaximized() ? 2 : 0;
    if (m.state == 0) {
        const QRect g = geometry();
        m.left = static_cast<int>(std::nearbyint(g.x() * TppX()));
        m.top = static_cast<int>(std::nearbyint(g.y() * TppY()));
        m.width = static_cast<int>(std::nearbyint(g.width() * TppX()));
        m.height = static_cast<int>(std::nearbyint(g.height() * TppY()));
    }
    QDialog::closeEvent(event);
}

// Builds the help text: it starts with a carriage return, puts an empty line between the six
// groups (each a heading and its bulleted lines), and ends with a closing line after one more
// empty line.
QString BuildPreviewHelpText() {
    const QString cr = QStringLiteral("\r");
    const QString bullet = QStringLiteral("•  ");
    struct Group {
        int heading;
        std::initializer_list<int> lines;
    };
    const Group groups[] = {{1310, {1311, 1312, 1313, 1314}}, {1320, {1321, 1322, 1323, 1324}}, {1330, {1331, 1332, 1333}},
                            {1340, {1341, 1342}},             {1350, {1351}},                   {1360, {1361}}};
    QString text = cr;
    bool first = true;
    for (const Group& g : groups) {
        if (!first) text += cr;
        first = false;
        text += TrText("hlp", g.heading) + cr;
        for (int l : g.lines) text += bullet + TrText("hlp", l) + cr;
    }
    text += cr + TrText("hlp", 1369);
    return text;
}

// With no printer names at all, shows the no-printer message with the preview's caption. Otherwise
// the automatic orientation is applied before the dialog reads any metrics. The dialog lives on
// the stack, so it is destroyed when exec returns, which clears the open preview.
void ShowPrintPreview(QWidget* owner) {
    if (platform::CurrentPrinters().PrinterNames().isEmpty()) {
        ShowNoPrinterMessage(13);
        return;
    }
    ApplyAutoOrientation();
    Visualizar preview(owner ? owner : gui::MainWindow());
    preview.exec();
}

}  // namespace torqa::printing
