/*
 * Builds and runs the program's modal options dialog. It has four tab pages of controls for
 * general, units, reports and drawing settings, and shows live previews while values are edited.
 * ShowOptions builds an OptionsWindow from the fonts and logo that CurrentOptionsHost collects,
 * then runs it with exec. The constructor works in a fixed order: it builds the pages, connects
 * the reactions, translates the texts, lays the controls out again to fit the translated captions,
 * loads the settings into the controls, and restores the remembered tab, padlock and component.
 * Colours and fonts are kept as string "value" properties on toolbar actions, and the previews,
 * ControlValues and OK all read them back from there. RememberedOptions is one process-wide record
 * that keeps the tab, the padlock and the drawing component from one opening of the dialog to the
 * next.
 */
#include "options/OptionsWindow.h"

#include "drawing/CadStyle.h"
#include "gui/IconRegistry.h"
#include "gui/TextSource.h"
#include "gui/KeyPreview.h"
#include "gui/TabPages.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"
#include "numeric/Numeric.h"
#include "platform/AppShell.h"
#include "platform/Beeper.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"
#include "shell/Pai.h"
#include "shell/ShellServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace torqa::options {

namespace {

using gui::PixelsX;
using gui::PixelsY;

// Each page's own index number. Page and DefaultsButton map an index back to its slot, TabClick
// divides it by ten to get the tab number (31 becomes 3), and RestoreDefaults switches on it.
constexpr int kPageIndexes[kTabCount] = {11, 21, 31, 41};

// Every value goes through PixelsX or PixelsY, so callers give layout units rather than pixels.
// The geometry is relative to the widget's parent.
void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(PixelsX(left), PixelsY(top), PixelsX(width), PixelsY(height));
}

// Sets the object name and the "tag" property and returns the same pointer, so it can wrap a `new`
// expression. LayOutOptionsDialog reads the tag back and skips labels tagged "100" when it fits
// labels to their texts.
template <typename W>
W* Tagged(W* w, const char* name, const QString& tag) {
    w->setObjectName(QString::fromUtf8(name));
    w->setProperty("tag", tag);
    return w;
}

// Every check box starts at 2400 × 255 layout units. The layout code later reads these widths to
// place the title check boxes.
QCheckBox* Check(QWidget* parent, const char* name, const QString& tag, const QString& caption, int left, int top) {
    auto* c = Tagged(new QCheckBox(caption, parent), name, tag);
    Place(c, left, top, 2400, 255);
    return c;
}

// The caption is shown as plain text, never as rich text. A label is only moved here;
// LayOutOptionsDialog sets its size later with adjustSize.
QLabel* Label(QWidget* parent, const char* name, const QString& tag, const QString& caption, int left, int top) {
    auto* l = Tagged(new QLabel(caption, parent), name, tag);
    l->setTextFormat(Qt::PlainText);
    l->move(PixelsX(left), PixelsY(top));
    return l;
}

// Drop-down lists only, never editable, all 315 layout units tall.
QComboBox* Combo(QWidget* parent, const char* name, const QString& tag, int left, int top, int width) {
    auto* c = Tagged(new QComboBox(parent), name, tag);
    c->setEditable(false);
    Place(c, left, top, width, 315);
    return c;
}

// Three entries, so its index runs from 0 to 2. DrawCadPreview uses that index directly to pick
// the 16, 24 or 32 pixel icon list.
QComboBox* IconSizeCombo(QWidget* parent, const char* name, int left, int top, int width) {
    QComboBox* c = Combo(parent, name, QStringLiteral("5912"), left, top, width);
    c->addItems({QStringLiteral("Ícones pequenos"), QStringLiteral("Ícones médios"), QStringLiteral("Ícones grandes")});
    return c;
}

QGroupBox* Group(QWidget* parent, const char* name, const QString& tag, const QString& caption, int left, int top,
                 int width, int height) {
    auto* g = Tagged(new QGroupBox(caption, parent), name, tag);
    Place(g, left, top, width, height);
    return g;
}

// The bar is fixed in place and shows icons only, with no margins and no spacing. Because of that,
// FitToolbar can size it as a whole number of buttons.
QToolBar* Toolbar(QWidget* parent, const char* name) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromUtf8(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setContentsMargins(0, 0, 0, 0);
    if (bar->layout()) {
        bar->layout()->setContentsMargins(0, 0, 0, 0);
        bar->layout()->setSpacing(0);
    }
    return bar;
}

// The action gets no text and no icon here. Its "key" names the picture that GiveIcons loads
// later, and its "value" property, when the caller sets one, holds a colour or font tag.
QAction* Button(QToolBar* bar, const QString& key, const QString& tag, const QString& tip, bool checkable = false) {
    QAction* a = bar->addAction(QString());
    a->setProperty("key", key);
    a->setProperty("tag", tag);
    a->setToolTip(tip);
    a->setCheckable(checkable);
    return a;
}

QPixmap Picture(gui::ImageList list, const QString& key) { return gui::CurrentIcons().Picture(list, key); }

// Icons from one of the icon lists on every button that shows its key picture.
void GiveIcons(QToolBar* bar, gui::ImageList list) {
    const int px = gui::ImageSize(list);
    bar->setIconSize(QSize(px, px));
    for (QAction* a : bar->actions()) {
        const QString key = a->property("key").toString();
        // Actions with no "key", such as the copied colour buttons of layout step 9, keep whatever
        // icon they had.
        if (!key.isEmpty()) a->setIcon(QIcon(Picture(list, key)));
    }
}

// The size of one button of a toolbar.
QSize ButtonSize(QToolBar* bar) {
    // Takes the size hint of the first action that has a widget. When there is none, it falls back
    // to the icon size plus 6 pixels each way.
    for (QAction* a : bar->actions())
        if (QWidget* w = bar->widgetForAction(a)) return w->sizeHint();
    return bar->iconSize() + QSize(6, 6);
}

// A toolbar of `across` x `down` buttons at its place (pixels).
void FitToolbar(QToolBar* bar, int left, int top, int across, int down) {
    // Takes pixels, not layout units, and assumes every button is as large as the first. For
    // example, 22 × 22 buttons with across 2 and down 1 give a 44 × 22 bar.
    const QSize b = ButtonSize(bar);
    bar->setGeometry(left, top, b.width() * across, b.height() * down);
}

// The low byte is red, the next byte green and the third byte blue; any higher bits are ignored.
// For example, 0x336699 gives red 0x99, green 0x66 and blue 0x33.
QColor ColourOf(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Paints the swatch through a style sheet and keeps the raw colour number in its "colour"
// property.
void SetSwatch(QLabel* swatch, std::int32_t colour) {
    swatch->setStyleSheet(QStringLiteral("QLabel { background-color: %1; border: 1px solid #404040; }")
                              .arg(ColourOf(colour).name()));
    swatch->setProperty("colour", colour);
}

// Bold maps to weight 700 and regular to 400. All other facts keep their default values.
platform::FontFacts FactsOf(const FontValue& f) {
    platform::FontFacts facts;
    facts.family = f.name;
    facts.pointSize = f.size;
    facts.weight = f.bold ? 700 : 400;
    facts.italic = f.italic;
    return facts;
}

// Any weight of 600 or more counts as bold. A 700 weight therefore comes back as 700 after a round
// trip through FactsOf, while 500 comes back as 400.
FontValue ValueOf(const platform::FontFacts& facts) {
    return {facts.family, facts.weight >= 600, facts.italic, facts.pointSize};
}

// The whole point size of a font choice becomes the double that FontValue holds.
FontValue ValueOf(const shell::FontChoice& c) {
    return {c.family, c.bold, c.italic, static_cast<double>(c.pointSize)};
}

// The history box and the significant-digit boxes are the only boxes checked by value. The match
// is by pointer.
bool IsBox(const QObject* o, const QLineEdit* historico, const std::array<QLineEdit*, kQuantityCount>& digits) {
    if (o == historico) return true;
    for (const QLineEdit* d : digits)
        if (o == d) return true;
    return false;
}

}  // namespace

// ---- process-wide values and entry points ------------------------------------------------------

RememberedOptions& Remembered() {
    // A function-local static: it is built on the first call and lives until the process ends.
    // Nothing in this code writes it to disk.
    static RememberedOptions values;
    return values;
}

// When the main window is a Pai, the fonts and logo come from it. Otherwise the default fonts are
// detected from the application's font family, checked against the fonts that are installed, and
// the logo keeps its default value.
OptionsHost CurrentOptionsHost() {
    OptionsHost host;
    shell::DefaultFonts fonts;
    if (auto* pai = qobject_cast<shell::Pai*>(gui::MainWindow())) {
        fonts = pai->Fonts();
        host.logo = pai->ImageListLogo();
    } else {
        fonts = shell::DetectDefaultFonts(QApplication::font().family(),
                                          [](const QString& f) { return shell::Services().FontAvailable(f); });
    }
    for (int c = 0; c < kFontClasses; ++c) host.reportFonts[c] = ValueOf(fonts.report[c]);
    host.drawingFont = ValueOf(fonts.drawing);
    return host;
}

// Only tab 1 has an effect: it forces the remembered tab to 1, and every other value leaves the
// remembered tab as it is. A wait cursor covers the constructor, which builds and loads the whole
// dialog. The window is destroyed when exec returns.
void ShowOptions(QWidget* owner, int tab) {
    if (tab == 1) Remembered().OptionsTab = 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OptionsWindow window(owner ? owner : gui::MainWindow(), CurrentOptionsHost());
    QApplication::restoreOverrideCursor();
    window.exec();
}

// Hands ShowOptions to the shell as the function that opens the options dialog.
void InstallOptionsWindow() { shell::SetShowOptionsHook(&ShowOptions); }

// ---- up-down control -------------------------------------------------------------------------------

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    // Two arrow buttons stacked in a zero-margin layout. They repeat while held and take no focus,
    // so the text box beside them keeps the focus.
    setObjectName(QStringLiteral("UpDownHistórico"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

// A value outside the range, or equal to the current one, is ignored and emits no signal. This is
// why ApplyGeneral writes the text box itself after calling SetValue.
void UpDown::SetValue(int value) {
    if (value < Minimum() || value > Maximum() || value == value_) return;
    value_ = value;
    emit valueChanged(value_);
}

// ---- the window ---------------------------------------------------------------------------------------

OptionsWindow::OptionsWindow(QWidget* owner, const OptionsHost& host)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      host_(host) {
    setObjectName(QStringLiteral("Opções"));
    setProperty("tag", QStringLiteral("59"));
    setWindowTitle(QStringLiteral("Opções"));
    // The first height is provisional: SetupOptionTabs shrinks or grows the dialog to fit the real
    // height of the tabs.
    setFixedSize(PixelsX(6375), PixelsY(6975));

    // BuildTabs must run first because the page builders place their controls on pages_.
    BuildTabs();
    BuildGeneralPage();
    BuildUnitsPage();
    BuildReportsPage();
    BuildDrawingPage();

    // OK is the default button, so Enter triggers it.
    ok_ = Tagged(new QPushButton(QStringLiteral("OK"), this), "CommandOK", QStringLiteral("11"));
    Place(ok_, 3960, 6480, 1095, 375);
    ok_->setDefault(true);
    cancel_ = Tagged(new QPushButton(QStringLiteral("Cancelar"), this), "CommandCancelar", QStringLiteral("12"));
    Place(cancel_, 5160, 6480, 1095, 375);
    // A click on OK or Cancel leaves the focus where it is: OK validates the
    // field being edited itself, Cancel never does.
    ok_->setFocusPolicy(Qt::TabFocus);
    cancel_->setFocusPolicy(Qt::TabFocus);
    // A single-button toolbar holding help; layout step 1 lines it up with OK.
    toolbar1_ = Toolbar(this, "Toolbar1");
    help_ = Button(toolbar1_, QStringLiteral("Ajuda"), QStringLiteral("911"), QStringLiteral("Ajuda"));
    toolbar1_->move(PixelsX(120), PixelsY(6480));

    // The reactions are connected before the controls are loaded. Loading relies on them, for
    // example ApplyReportChecks depends on the toggled reaction of each report check box.
    ConnectReactions();

    // Load, in order.
    const QPixmap icon = Picture(gui::ImageList::Icons16, QStringLiteral("Opções"));
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    gui::ApplyInterfaceFont(this);
    // Translation runs before FillReportPreviewTexts and before layout. The preview copies the
    // check box captions, and the layout sizes labels to their translated texts.
    gui::TranslateForm(this);
    FillReportPreviewTexts();
    // The fourth entry of the fourth text list is passed through gui::Tr once more, with its
    // current text.
    if (QListWidgetItem* item = listCadTermo_[3]->item(3)) item->setText(gui::Tr(QStringLiteral("lst"), 59444, item->text()));
    // SetupOptionTabs moves OK, Cancel and the help bar, so it must run before LayOutOptionsDialog
    // lines the help button up with OK.
    SetupOptionTabs();
    LayOutOptionsDialog();
    gui::ShowKeyboardCues(this);
    gui::FixThemedFrames(this);
    // Loading comes after layout, so DrawCadPreview sizes the preview against the final frame
    // sizes.
    LoadOptionControls();
    // The pages are children of the dialog, not of the tab strip. Lowering the strip keeps them
    // drawn above its empty client area.
    tabStrip_->lower();

    RememberedOptions& r = Remembered();
    // Separate tabs are remembered for when the selector window is open and when it is not,
    // matching what Ok stores.
    const int start = StartTab(shell::SelectorWindowOpen(), r.OptionsTab, r.OptionsSelectorTab);
    SelectTab(start);
    // Called directly because currentChanged does not fire when the start tab is already the
    // current one, for example tab 1.
    TabClick();

    padlock_->setChecked(r.SameDigitsLock);
    // setChecked on an action emits no triggered signal, so the padlock reaction is run by hand.
    PadlockClick();

    // A remembered component outside the list's range falls back to the first one.
    if (r.OptionsCadComponent < 0 || r.OptionsCadComponent > comboCadComponente_->count() - 1) r.OptionsCadComponent = 0;
    // If the index is already the remembered one, currentIndexChanged will not fire, so
    // ComponentClick runs here instead.
    if (comboCadComponente_->currentIndex() == r.OptionsCadComponent) ComponentClick();
    comboCadComponente_->setCurrentIndex(r.OptionsCadComponent);

    // Created last, once every control exists. PreviewKey receives each key together with the
    // widget it is aimed at.
    keyPreview_ = std::make_unique<gui::KeyPreview>(*this, [this](QWidget* target, QKeyEvent* key) { return PreviewKey(target, key); });
}

// Defined here so the unique_ptr to KeyPreview is destroyed where that type is complete.
OptionsWindow::~OptionsWindow() = default;

// ---- building ----------------------------------------------------------------------------------------------

void OptionsWindow::BuildTabs() {
    tabStrip_ = Tagged(new QTabWidget(this), "TabStrip1", QString());
    Place(tabStrip_, 120, 120, 6135, 6255);
    tabStrip_->setFocusPolicy(Qt::TabFocus);
    // One row per tab: its caption, the key of its icon and its tag.
    const std::array<std::array<const char*, 3>, kTabCount> tabs{{{"Geral", "Opções", "5901"},
                                                                   {"Unidades", "Calculadora", "5902"},
                                                                   {"Relatórios", "RelatórioTexto", "5903"},
                                                                   {"CAD", "Transmissão", "5904"}}};
    for (int t = 0; t < kTabCount; ++t) {
        // The tabs hold empty placeholder widgets. The real pages are separate children of the
        // dialog placed over the strip, and TabClick shows them.
        auto* holder = new QWidget;
        holder->setProperty("tag", QString::fromUtf8(tabs[t][2]));
        holder->setProperty("key", QString::fromUtf8(tabs[t][1]));
        tabStrip_->addTab(holder, QString::fromUtf8(tabs[t][0]));
    }
    for (int t = 0; t < kTabCount; ++t) {
        // Every page starts hidden; TabClick shows the one that matches the current tab.
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("Frame1_%1").arg(kPageIndexes[t]));
        page->setProperty("index", kPageIndexes[t]);
        Place(page, 240, 720, 5895, 5535);
        page->hide();
        pages_[t] = page;
        // Each page has its own "Padrão" button carrying the page's index, which the connection in
        // ConnectReactions hands to RestoreDefaults.
        auto* padrao = Tagged(new QPushButton(QStringLiteral("&Padrão"), page), "CommandPadrão", QStringLiteral("13"));
        padrao->setProperty("index", kPageIndexes[t]);
        Place(padrao, 4800, 5160, 1095, 375);
        defaults_[t] = padrao;
    }
}

void OptionsWindow::BuildGeneralPage() {
    QWidget* page = pages_[0];
    frameGeral1_ = Group(page, "FrameGeral1", QStringLiteral("5911"), QStringLiteral("Janela Principal"), 0, 0, 5895, 1455);
    checkDicas_ = Check(frameGeral1_, "CheckDicas", QStringLiteral("591101"),
                        QStringLiteral("Exibir &Dica do Dia ao iniciar"), 240, 330);
    checkAjusteJanela_ = Check(frameGeral1_, "CheckAjusteJanela", QStringLiteral("591102"),
                               QStringLiteral("Ajuste Automático do Tamanho da &Janela"), 240, 690);
    labelHistorico_ = Label(frameGeral1_, "LabelHistórico", QStringLiteral("591131"),
                            QStringLiteral("Número de arquivos recentes no &menu"), 240, 1065);
    textHistorico_ = new QLineEdit(frameGeral1_);
    textHistorico_->setObjectName(QStringLiteral("TextHistórico"));
    // One character only. The event filter lets 0 to 9 through for this box.
    textHistorico_->setMaxLength(1);
    textHistorico_->setAlignment(Qt::AlignCenter);
    Place(textHistorico_, 4920, 1020, 375, 315);
    labelHistorico_->setBuddy(textHistorico_);
    // The up-down sits to the right of the box; layout step 3 moves the box flush against it.
    upDownHistorico_ = new UpDown(frameGeral1_);
    Place(upDownHistorico_, 5295, 1020, 255, 315);

    frameGeral2_ = Group(page, "FrameGeral2", QStringLiteral("5912"), QStringLiteral("Barras de Ferramentas e de Status"),
                         0, 1560, 5895, 2175);
    const std::array<const char*, 4> bars{"Padrã&o", "&Relatórios", "&Criação", "&Navegação"};
    for (int k = 0; k < 4; ++k) {
        // The rows are 360 layout units apart, so the fourth row's top is 300 + 3 × 360 = 1380.
        const int top = 300 + k * 360;
        checkBarra_[k] = Check(frameGeral2_, "CheckBarra", QStringLiteral("59120%1").arg(k + 1), QString::fromUtf8(bars[k]),
                               240, top + 30);
        // Tagged gave only the base name; the row number is appended here. The combo and title
        // names are built the same way.
        checkBarra_[k]->setObjectName(QStringLiteral("CheckBarra%1").arg(k + 1));
        // All four title check boxes share the same tag.
        checkTitulo_[k] = Check(frameGeral2_, "CheckTítulo", QStringLiteral("591251"), QStringLiteral("Título"), 2160, top + 30);
        checkTitulo_[k]->setObjectName(QStringLiteral("CheckTítulo%1").arg(k + 1));
        comboIcone_[k] = IconSizeCombo(frameGeral2_, "ComboÍcone", 3960, top, 1695);
        comboIcone_[k]->setObjectName(QStringLiteral("ComboÍcone%1").arg(k + 1));
    }
    checkBarraStatus_ = Check(frameGeral2_, "CheckBarraStatus", QStringLiteral("591231"), QStringLiteral("Barra de &Status"),
                              240, 1770);
    comboStatusIcone_ = IconSizeCombo(frameGeral2_, "ComboStatusÍcone", 3960, 1740, 1695);

    frameGeral3_ = Group(page, "FrameGeral3", QStringLiteral("5913"), QStringLiteral("Formulários"), 0, 3840, 5895, 1095);
    checkGuias_ = Check(frameGeral3_, "CheckGuias", QStringLiteral("591301"), QStringLiteral("Exibir Ícones nas &Guias"),
                        240, 330);
    comboGuiasIcone_ = IconSizeCombo(frameGeral3_, "ComboGuiasÍcone", 3960, 300, 1695);
    checkCampos_ = Check(frameGeral3_, "CheckCampos", QStringLiteral("591302"),
                         QStringLiteral("Exibir Ícones ao lado de Campos de &Entrada"), 240, 690);
}

void OptionsWindow::BuildUnitsPage() {
    QWidget* page = pages_[1];
    frameUnidades1_ = Group(page, "FrameUnidades1", QStringLiteral("5921"),
                            QStringLiteral("Unidade de Medida × Algarismos Significativos"), 0, 0, 5895, 4455);
    const std::array<const char*, kQuantityCount> names{"&Dimensões", "P&otência",   "&Força",   "&Torque",
                                                        "&Rotação",   "&Velocidade", "T&emperatura", "&Massa",
                                                        "Densidade &Linear", "Freqüência de Fle&xões"};
    // The quantities are numbered from 1, so the first row's top is 360 and the tenth row's is
    // 3600.
    for (int q = 1; q <= kQuantityCount; ++q) {
        const int top = 360 * q;
        // The row number is padded to two digits: quantity 3 gets tag "592103" and quantity 10
        // gets "592110".
        QLabel* label = Label(frameUnidades1_, "LabelUnidade", QStringLiteral("5921%1").arg(q, 2, 10, QLatin1Char('0')),
                              QString::fromUtf8(names[q - 1]), 120, top + 45);
        label->setObjectName(QStringLiteral("LabelUnidade%1").arg(q));
        labelUnidade_[q - 1] = label;
        QComboBox* combo = Combo(frameUnidades1_, "ComboUnidade", QStringLiteral("5921"), 2160, top, 1335);
        combo->setObjectName(QStringLiteral("ComboUnidade%1").arg(q));
        combo->setToolTip(QStringLiteral("Unidade de Medida"));
        comboUnidade_[q - 1] = combo;
        label->setBuddy(combo);
        // Sliders run from 1 to 9 with a page step of 1, so Page Up and Page Down also move by one
        // digit.
        auto* slider = Tagged(new QSlider(Qt::Horizontal, frameUnidades1_), "SliderAlgarismos", QStringLiteral("592100"));
        slider->setObjectName(QStringLiteral("SliderAlgarismos%1").arg(q));
        slider->setRange(1, 9);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setToolTip(QStringLiteral("Algarismos Significativos"));
        Place(slider, 3600, top, 1500, 315);
        gui::InstallSliderKeys(slider);
        sliderAlgarismos_[q - 1] = slider;
        // One character only. The event filter lets only 1 to 9 through here.
        auto* box = new QLineEdit(frameUnidades1_);
        box->setObjectName(QStringLiteral("TextAlgarismos%1").arg(q));
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        Place(box, 5205, top, 375, 315);
        textAlgarismos_[q - 1] = box;
    }
    // The padlock is checkable; PadlockClick sets its icon from its state.
    toolbarCadeado_ = Toolbar(frameUnidades1_, "ToolbarCadeado");
    padlock_ = Button(toolbarCadeado_, QStringLiteral("CadeadoAberto"), QStringLiteral("5921"),
                      QStringLiteral("Algarismos Significativos Iguais"), true);
    toolbarCadeado_->move(PixelsX(5205), PixelsY(3990));
}

void OptionsWindow::BuildReportsPage() {
    QWidget* page = pages_[2];
    frameRelatorio_[0] = Group(page, "FrameRelatório1", QStringLiteral("5931"), QStringLiteral("Componentes dos Relatórios"),
                               0, 0, 5895, 4455);
    QGroupBox* frame = frameRelatorio_[0];
    pictureRelatorios_ = new ReportStylePreview(frame);
    pictureRelatorios_->move(PixelsX(120), PixelsY(300));
    const std::array<const char*, kReportRows> captions{"Plano de fundo",     "Título principal *", "Títulos dos tópicos *",
                                                        "Textos e dados *",   "Linhas de grade",    "Molduras de figuras",
                                                        "Moldura do logotipo"};
    // Rows 1 to 4 form the left column at x 120 and rows 5 to 7 the right column at x 3240. For
    // example, row 6 gets top 2700 + (2 − 1) × 330 = 3030.
    for (int i = 1; i <= kReportRows; ++i) {
        const bool left = i <= 4;
        const int x = left ? 120 : 3240;
        const int top = 2700 + ((left ? i : i - 4) - 1) * 330;
        QToolBar* bar = Toolbar(frame, "ToolbarRelatórios");
        bar->setObjectName(QStringLiteral("ToolbarRelatórios%1").arg(i));
        // Each row gets a colour button and a font button. Layout step 6 hides the font button on
        // every row except 2 to 4.
        reportColour_[i - 1] = Button(bar, QStringLiteral("Palheta"), QStringLiteral("5911"), QStringLiteral("Selecionar cor"));
        reportFont_[i - 1] = Button(bar, QStringLiteral("Fonte"), QStringLiteral("5912"), QStringLiteral("Selecionar fonte"));
        bar->move(PixelsX(x), PixelsY(top));
        toolbarRelatorios_[i - 1] = bar;
        // The tag is "59310" followed by the row number, for example "593105" for row 5.
        QCheckBox* check = Check(frame, "CheckRelatórios", QStringLiteral("59310%1").arg(i), QString::fromUtf8(captions[i - 1]),
                                 x + 600, top);
        check->setObjectName(QStringLiteral("CheckRelatórios%1").arg(i));
        checkRelatorios_[i - 1] = check;
    }
    // Kept hidden. Its translated text only serves as the tool tip of the report rows that cannot
    // be cleared.
    labelRelatorios_ = Label(frame, "LabelRelatórios", QStringLiteral("593131"), QStringLiteral("* Sempre visível"), 0, 0);
    labelRelatorios_->hide();
    toolbarLogotipo_ = Toolbar(frame, "ToolbarLogotipo");
    logoOpen_ = Button(toolbarLogotipo_, QStringLiteral("Abrir"), QStringLiteral("5913"), QStringLiteral("Selecionar imagem"));
    logoHelp_ = Button(toolbarLogotipo_, QStringLiteral("Ajuda"), QStringLiteral("911"), QStringLiteral("Ajuda"));
    // Hidden by layout step 7. LogoCheckClick shows it in place of the help button when the logo
    // cannot be loaded.
    logoError_ = Button(toolbarLogotipo_, QStringLiteral("Erro"), QStringLiteral("914"), QStringLiteral("Aviso"));
    toolbarLogotipo_->move(PixelsX(120), PixelsY(4035));
    checkLogotipo_ = Check(frame, "CheckLogotipo", QStringLiteral("593151"), QStringLiteral("Logotipo personalizado"), 720, 4035);
    textLogotipo_ = new QLineEdit(frame);
    textLogotipo_->setObjectName(QStringLiteral("TextLogotipo"));
    // Read only: the path changes only through OpenLogo or when the settings are loaded.
    textLogotipo_->setReadOnly(true);
    Place(textLogotipo_, 3000, 4005, 2775, 315);

    frameRelatorio_[1] = Group(page, "FrameRelatório2", QStringLiteral("5932"), QStringLiteral("Tamanho dos Relatórios CAD"),
                               0, 4560, 3975, 975);
    QGroupBox* size = frameRelatorio_[1];
    labelRelTamanho_ = Label(size, "LabelRelTamanho", QStringLiteral("593201"), QStringLiteral("&Tamanho:"), 120, 330);
    comboRelTamanho_ = Combo(size, "ComboRelTamanho", QStringLiteral("100"), 1320, 285, 2535);
    comboRelTamanho_->addItems(PaperSizeEntries());
    labelRelTamanho_->setBuddy(comboRelTamanho_);
    labelRelOrientacao_ = Label(size, "LabelRelOrientação", QStringLiteral("593202"), QStringLiteral("&Orientação:"), 120, 660);
    comboRelOrientacao_ = Combo(size, "ComboRelOrientação", QStringLiteral("5932"), 1320, 615, 2535);
    comboRelOrientacao_->addItems({QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    labelRelOrientacao_->setBuddy(comboRelOrientacao_);
}

void OptionsWindow::BuildDrawingPage() {
    QWidget* page = pages_[3];
    frameCad_[0] = Group(page, "FrameCad1", QStringLiteral("5941"), QStringLiteral("Preview"), 0, 0, 2895, 2895);
    frameCad_[1] = Group(page, "FrameCad2", QStringLiteral("5942"), QStringLiteral("Efeitos Globais"), 0, 3000, 2895, 1335);
    frameCad_[2] = Group(page, "FrameCad3", QStringLiteral("5943"), QStringLiteral("Componentes CAD"), 3000, 0, 2895, 4335);
    frameCad_[3] = Group(page, "FrameCad4", QStringLiteral("5944"), QStringLiteral("Janela de Seleção"), 0, 4440, 3975, 1095);

    // Preview.
    pictureCad_ = new CadPreviewPicture(frameCad_[0]);
    Place(pictureCad_, 120, 240, 2655, 2175);
    // Kept hidden. Its font is where SetCadFont stores the drawing font and where CadFont reads it
    // back.
    labelCad_ = Tagged(new QLabel(frameCad_[0]), "LabelCad", QStringLiteral("100"));
    labelCad_->hide();
    statusBarCad_ = new QStatusBar(frameCad_[0]);
    statusBarCad_->setObjectName(QStringLiteral("StatusBarCad"));
    statusBarCad_->setProperty("tag", QStringLiteral("100"));
    statusBarCad_->setSizeGripEnabled(false);
    // Three panels: the outer two stretch, while the middle one gets stretch 0 and is fixed at 3
    // pixels in the layout.
    for (int p = 1; p <= 3; ++p) {
        auto* panel = new QLabel(statusBarCad_);
        panel->setObjectName(QStringLiteral("Panel%1").arg(p));
        panel->setTextFormat(Qt::PlainText);
        statusBarCad_->addWidget(panel, p == 2 ? 0 : 1);
    }

    // Lighting and font.
    toolbarCadLuzFonte_ = Toolbar(frameCad_[1], "ToolbarCadLuzFonte");
    toolbarCadLuzFonte_->setOrientation(Qt::Vertical);
    light_ = Button(toolbarCadLuzFonte_, QStringLiteral("Luz"), QStringLiteral("5941"), QStringLiteral("Ativar fonte de luz"), true);
    cadFont_ = Button(toolbarCadLuzFonte_, QStringLiteral("Fonte"), QStringLiteral("5912"), QStringLiteral("Selecionar fonte"));
    toolbarCadLuzFonte_->move(PixelsX(240), PixelsY(300));
    labelCadLuz_ = Label(frameCad_[1], "LabelCadLuz", QStringLiteral("594201"), QStringLiteral("Efeitos de Luz"), 900, 420);
    labelCadFonte_ = Label(frameCad_[1], "LabelCadFonte", QStringLiteral("594202"), QStringLiteral("Fonte de Textos"), 900, 780);

    // Components.
    QGroupBox* comp = frameCad_[2];
    comboCadComponente_ = Combo(comp, "ComboCadComponente", QStringLiteral("5940"), 120, 300, 2655);
    comboCadComponente_->addItems({QStringLiteral("Cotas e Plano de Fundo"), QStringLiteral("Correias V"),
                                   QStringLiteral("Polia Motora"), QStringLiteral("Polia Movida"), QStringLiteral("Eixo Motor"),
                                   QStringLiteral("Eixo Movido"), QStringLiteral("Polia Tensora"), QStringLiteral("Eixo Tensor")});
    const std::array<const char*, kCadColourRows> rowCaptions{"Cor das Linhas", "Cor do Preenchimento", "Cor do Texto"};
    // The row tops are 780, 1140 and 1500. Each row starts with one colour button; layout step 9
    // adds one more per remaining component.
    for (int row = 1; row <= kCadColourRows; ++row) {
        const int top = 420 + row * 360;
        QToolBar* bar = Toolbar(comp, "ToolbarCadCor");
        bar->setObjectName(QStringLiteral("ToolbarCadCor%1").arg(row));
        cadColour_[row - 1][0] = Button(bar, QStringLiteral("Palheta"), QStringLiteral("5911"), QStringLiteral("Selecionar cor"));
        bar->move(PixelsX(120), PixelsY(top));
        toolbarCadCor_[row - 1] = bar;
        labelCadCor_[row - 1] = Label(comp, "LabelCadCor", QStringLiteral("59430%1").arg(row),
                                      QString::fromUtf8(rowCaptions[row - 1]), 600, top + 30);
        labelCadCor_[row - 1]->setObjectName(QStringLiteral("LabelCadCor%1").arg(row));
        // Tagged "100" so that the label-fitting loop in the layout leaves the swatch's size
        // alone.
        auto* swatch = new QLabel(comp);
        swatch->setObjectName(QStringLiteral("LabelCadCorBack%1").arg(row));
        swatch->setProperty("tag", QStringLiteral("100"));
        Place(swatch, 2475, top + 30, 300, 255);
        cadSwatch_[row - 1] = swatch;
    }
    // The captions for the first component. They are moved onto rows 1 and 2 in layout step 9, and
    // ComponentClick shows one set of captions or the other.
    labelCadCor10_ = Label(comp, "LabelCadCor10", QStringLiteral("594310"), QStringLiteral("Cor das Linhas de Cota"), 600, 810);
    labelCadCor20_ = Label(comp, "LabelCadCor20", QStringLiteral("594320"), QStringLiteral("Cor do Plano de Fundo"), 600, 1170);
    labelCadTermo_ = Label(comp, "LabelCadTermo", QStringLiteral("594351"), QStringLiteral("&Dados Exibidos"), 120, 1950);
    // One list of entries per component, in the same order as the component list. ApplyCadTerms
    // and ControlValues walk all entries in this order as one flat run of flags.
    const std::array<std::vector<const char*>, kCadClasses> entries{{
        {"Escala", "Inclinação", "Entre-Centros", "Entre-Centros Horizontal", "Entre-Centros Vertical", "Cotas do Esticador"},
        {"Quantidade", "Dimensões", "Potência por Correia", "Potência de Projeto", "Força de Tração", "Velocidade Periférica",
         "Freqüência de Flexões", "Ângulo do Ramal Tenso", "Ângulo do Ramal Frouxo"},
        {"Diâmetro Externo × Largura Face", "Diâmetro Datum ou Efetivo", "Rotação", "Potência", "Torque", "Arco de Contato"},
        {"Diâmetro Externo × Largura Face", "Diâmetro Datum ou Efetivo", "Rotação", "Potência", "Torque", "Arco de Contato"},
        {"Diâmetro do Eixo", "Dimensões da União", "Carga da Transmissão", "Ângulo da Carga da Transmissão",
         "Peso da Polia (vetor)"},
        {"Diâmetro do Eixo", "Dimensões da União", "Carga da Transmissão", "Ângulo da Carga da Transmissão",
         "Peso da Polia (vetor)"},
        {"Diâmetro Mínimo"},
        {"Diâmetro do Eixo"},
    }};
    const std::array<const char*, kCadClasses> listTags{"5941", "5942", "5943", "5943", "5945", "5945", "5946", "5945"};
    // All lists share the same place; ComponentClick shows only the selected component's list.
    for (int k = 1; k <= kCadClasses; ++k) {
        auto* list = Tagged(new QListWidget(comp), "ListCadTermo", QString::fromLatin1(listTags[k - 1]));
        list->setObjectName(QStringLiteral("ListCadTermo%1").arg(k));
        for (const char* e : entries[k - 1]) {
            auto* item = new QListWidgetItem(QString::fromUtf8(e), list);
            // The items can be checked, enabled and selected, and all start unchecked until
            // ApplyCadTerms sets them.
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
        Place(list, 120, 2190, 2655, 2025);
        // Long entries wrap inside the list instead of needing a horizontal scroll bar.
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setResizeMode(QListView::Adjust);
        if (k == kCadClasses) list->setEnabled(false);  // the idler shaft's list only shows the loaded value
        listCadTermo_[k - 1] = list;
    }
    // The buddy starts as the first list; ComponentClick moves it to the visible list.
    labelCadTermo_->setBuddy(listCadTermo_[0]);

    // Selection window.
    QGroupBox* sel = frameCad_[3];
    checkCadAvisos_ = Check(sel, "CheckCadAvisos", QStringLiteral("594401"), QStringLiteral("Í&cones de Status"), 120, 330);
    comboCadAvisos_ = IconSizeCombo(sel, "ComboCadAvisos", 2160, 285, 1695);
    checkCadStatus_ = Check(sel, "CheckCadStatus", QStringLiteral("591231"), QStringLiteral("Barras de &Status"), 120, 690);
    comboCadStatus_ = IconSizeCombo(sel, "ComboCadStatus", 2160, 645, 1695);
}

void OptionsWindow::FillReportPreviewTexts() {
    // Removes the mnemonic marks and asterisks and trims the rest. "Título principal *" becomes
    // "Título principal".
    auto caption = [this](int row) {
        QString t = checkRelatorios_[row - 1]->text();
        t.remove(QLatin1Char('&'));
        t.remove(QLatin1Char('*'));
        return t.trimmed();
    };
    ReportPreviewContent content;
    content.title = caption(2).toUpper();
    content.topic = caption(3).toUpper();
    content.text = caption(4);
    // The logo placeholder reads as the open button's tool tip in parentheses.
    content.placeholder = QLatin1Char('(') + logoOpen_->toolTip() + QLatin1Char(')');
    content.standardLogo = host_.logo;
    // Three figure pictures, CAD1 to CAD3, taken from the 32-pixel field icon list.
    for (int i = 0; i < 3; ++i) content.figures[i] = Picture(gui::ImageList::Fields32, QStringLiteral("CAD%1").arg(i + 1));
    pictureRelatorios_->SetContent(content, pictureRelatorios_->font());
    // The rows that cannot be cleared say why in their tool tips.
    for (int i = 2; i <= 4; ++i) checkRelatorios_[i - 1]->setToolTip(labelRelatorios_->text());
}

// ---- layout -----------------------------------------------------------------------------------------------------

void OptionsWindow::SetupOptionTabs() {
    const core::Settings& s = core::AppSettings();
    const gui::ImageList lists[3] = {gui::ImageList::Icons16, gui::ImageList::Icons24, gui::ImageList::Icons32};
    if (s.GuiasComIcones) {
        // A setting from 1 to 3 picks the 16, 24 or 32 pixel list. Any other value falls back to
        // entry 2, the 24-pixel list.
        const gui::ImageList list = lists[(s.GuiasIcones >= 1 && s.GuiasIcones <= 3 ? s.GuiasIcones : 2) - 1];
        const int px = gui::ImageSize(list);
        tabStrip_->setIconSize(QSize(px, px));
        for (int t = 0; t < kTabCount; ++t)
            tabStrip_->setTabIcon(t, QIcon(Picture(list, tabStrip_->widget(t)->property("key").toString())));
    } else {
        for (int t = 0; t < kTabCount; ++t) tabStrip_->setTabIcon(t, QIcon());
    }
    // The pages start 4 pixels below the top of the tab strip's client area, whatever the height of the tabs.
    const int clientTop = tabStrip_->y() + tabStrip_->tabBar()->sizeHint().height();
    // d is how far the pages sit below their wanted place. For example, pages at y 48 with a
    // client top of 40 give d = 4, and everything moves up 4 pixels. A negative d grows the dialog
    // instead.
    const int d = pages_[0]->y() - (clientTop + 4);
    setFixedSize(width(), height() - d);
    tabStrip_->resize(tabStrip_->width(), tabStrip_->height() - d);
    // Everything below the tab bar moves by the same amount, keeping the gaps as they were built.
    for (QWidget* w : std::initializer_list<QWidget*>{pages_[0], pages_[1], pages_[2], pages_[3], ok_, cancel_, toolbar1_})
        w->move(w->x(), w->y() - d);
}

void OptionsWindow::LayOutOptionsDialog() {
    // 1. The help button, centred on the OK button's middle line.
    GiveIcons(toolbar1_, gui::ImageList::Icons24);
    {
        const QSize b = ButtonSize(toolbar1_);
        // Centred on OK: for a 25-pixel OK and a 22-pixel button, the bar sits 1 pixel below OK's
        // top.
        FitToolbar(toolbar1_, toolbar1_->x(), ok_->y() + (ok_->height() - b.height()) / 2, 1, 1);
    }

    // 2. The pages take the dialog's background.
    for (QWidget* page : pages_) {
        // The pages paint their own window background, so the tab strip's frame does not show
        // through them.
        page->setAutoFillBackground(true);
        page->setBackgroundRole(QPalette::Window);
    }

    // 3. General page: the title check boxes centred between the widest toolbar check box and the lists.
    int w = checkBarraStatus_->width();
    for (QCheckBox* c : checkBarra_) w = std::max(w, c->width());
    // w is capped so that a title check box placed right after it still ends before the icon list.
    if (comboIcone_[0]->x() - checkTitulo_[0]->width() < w) w = comboIcone_[0]->x() - checkTitulo_[0]->width();
    // Each title is centred on the midpoint between the end of the bar check boxes and the list.
    // For example, a check box at x 16, w 100 and a list at 264 give a midpoint of 190, so a
    // 60-pixel title starts at x 160.
    for (int k = 0; k < 4; ++k)
        checkTitulo_[k]->move((checkBarra_[k]->x() + w + comboIcone_[k]->x()) / 2 - checkTitulo_[k]->width() / 2,
                              checkTitulo_[k]->y());
    // The history box sits flush to the left of the up-down.
    textHistorico_->move(upDownHistorico_->x() - textHistorico_->width(), textHistorico_->y());

    // 4. Units page: padlock at the right margin; digit box, slider and list to its left.
    GiveIcons(toolbarCadeado_, gui::ImageList::Icons24);
    {
        const QSize b = ButtonSize(toolbarCadeado_);
        // The padlock ends 120 layout units short of the frame's right edge.
        FitToolbar(toolbarCadeado_, frameUnidades1_->width() - PixelsX(120) - b.width(), toolbarCadeado_->y(), 1, 1);
    }
    for (int q = 0; q < kQuantityCount; ++q) {
        QLineEdit* box = textAlgarismos_[q];
        // The digit boxes take the padlock's left edge and width, so they line up above it in one
        // column.
        box->setGeometry(toolbarCadeado_->x(), box->y(), toolbarCadeado_->width(), box->height());
        QSlider* slider = sliderAlgarismos_[q];
        // The slider sits 105 layout units left of the box, and the list 105 units left of the
        // slider.
        slider->move(box->x() - PixelsX(105) - slider->width(), slider->y());
        QComboBox* combo = comboUnidade_[q];
        combo->move(slider->x() - PixelsX(105) - combo->width(), combo->y());
    }

    // 6. Reports page, component rows: colour button, and the font button on the three text rows.
    for (int i = 0; i < kReportRows; ++i) {
        QToolBar* bar = toolbarRelatorios_[i];
        GiveIcons(bar, gui::ImageList::Icons16);
        // Rows 2 to 4 are the text rows that have fonts; DrawReportStylePreview reads the fonts
        // from these same rows.
        const bool hasFont = i >= 1 && i <= 3;
        reportFont_[i]->setVisible(hasFont);
        const QSize b = ButtonSize(bar);
        QCheckBox* check = checkRelatorios_[i];
        // Each bar is centred on its check box's height and is two buttons wide on a font row, one
        // elsewhere.
        FitToolbar(bar, bar->x(), check->y() + (check->height() - b.height()) / 2, hasFont ? 2 : 1, 1);
    }
    // The check boxes of a column line up after its widest toolbar.
    for (int i = 0; i < kReportRows; ++i) {
        // Rows 1 to 4 form one column and rows 5 to 7 the other. Each check box starts 60 layout
        // units after the right edge of the widest bar in its column.
        const int column = i < 4 ? 0 : 4;
        const int last = i < 4 ? 4 : kReportRows;
        int right = 0;
        // right() is the last pixel inside the bar, so the + 1 gives the first pixel after it.
        for (int r = column; r < last; ++r) right = std::max(right, toolbarRelatorios_[r]->geometry().right() + 1);
        checkRelatorios_[i]->move(right + PixelsX(60), checkRelatorios_[i]->y());
    }
    // 7. Own logo: "Abrir" and, in turn, "Ajuda" or "Erro".
    GiveIcons(toolbarLogotipo_, gui::ImageList::Icons16);
    // Hiding the error button leaves the open button and one of help or error, so the bar is
    // fitted for two buttons.
    logoError_->setVisible(false);
    {
        const QSize b = ButtonSize(toolbarLogotipo_);
        FitToolbar(toolbarLogotipo_, toolbarLogotipo_->x(),
                   checkLogotipo_->y() + (checkLogotipo_->height() - b.height()) / 2, 2, 1);
        // The logo check box lines up with the left column's check boxes.
        checkLogotipo_->move(checkRelatorios_[1]->x(), checkLogotipo_->y());
        // The path box fills the row after the check box's caption.
        const int captionRight = checkLogotipo_->x() + checkLogotipo_->sizeHint().width() + PixelsX(120);
        // The path box starts after the caption plus 120 layout units, or at the right column's
        // check boxes if those lie further right. It runs to 120 units short of the frame's right
        // edge.
        const int boxLeft = std::max(captionRight, checkRelatorios_[4]->x());
        textLogotipo_->setGeometry(boxLeft, textLogotipo_->y(), frameRelatorio_[0]->width() - PixelsX(120) - boxLeft,
                                   textLogotipo_->height());
    }

    // 8. Drawing preview's status bar.
    auto* panel1 = statusBarCad_->findChild<QLabel*>(QStringLiteral("Panel1"));
    auto* panel2 = statusBarCad_->findChild<QLabel*>(QStringLiteral("Panel2"));
    auto* panel3 = statusBarCad_->findChild<QLabel*>(QStringLiteral("Panel3"));
    // The middle panel is a 3-pixel gap between the two outer panels.
    panel2->setMinimumWidth(3);
    panel2->setFixedWidth(3);
    // Panels 1 and 3 show the "OK" icon of the bar's size (set by the preview).
    panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The icon-size lists of the selection-window group show their longest entry;
    // the group grows towards the "Padrão" button when they need the room.
    {
        QGroupBox* sel = frameCad_[3];
        // The group may grow no further than 120 layout units before the drawing page's "Padrão"
        // button.
        const int limit = defaults_[3]->x() - PixelsX(120);
        int right = sel->x() + sel->width();
        for (QComboBox* combo : {comboCadAvisos_, comboCadStatus_}) {
            // A list is never narrowed, only widened to its size hint.
            const int width = std::max(combo->width(), combo->sizeHint().width());
            combo->resize(width, combo->height());
            right = std::max(right, sel->x() + combo->x() + width + PixelsX(120));
        }
        sel->resize(std::min(right, limit) - sel->x(), sel->height());
    }

    // 9. Drawing colours: eight buttons per row, one per component; the first component's captions in place.
    for (int row = 0; row < kCadColourRows; ++row) {
        QToolBar* bar = toolbarCadCor_[row];
        QAction* first = cadColour_[row][0];
        // Seven copies of the first button are added, so each row holds one button per component;
        // button j belongs to component j + 1. The copies carry no "key", so GiveIcons skips them,
        // and the loop below gives them the first button's new icon.
        for (int j = 1; j < kCadClasses; ++j) {
            QAction* a = bar->addAction(first->icon(), QString());
            a->setToolTip(first->toolTip());
            a->setProperty("tag", QStringLiteral("100"));
            cadColour_[row][j] = a;
        }
        GiveIcons(bar, gui::ImageList::Icons16);
        for (int j = 1; j < kCadClasses; ++j) cadColour_[row][j]->setIcon(first->icon());
        QLabel* caption = labelCadCor_[row];
        const QSize b = ButtonSize(bar);
        // The bar is fitted for a single button because ComponentClick shows only one of the row's
        // buttons at a time.
        FitToolbar(bar, bar->x(), caption->y() + (caption->sizeHint().height() - b.height()) / 2, 1, 1);
        caption->move(bar->x() + b.width() + PixelsX(60), caption->y());
    }
    // The captions for the first component take the places of rows 1 and 2.
    labelCadCor10_->move(labelCadCor_[0]->pos());
    labelCadCor20_->move(labelCadCor_[1]->pos());

    // 10. Lighting and font buttons, one above the other, their captions beside them.
    GiveIcons(toolbarCadLuzFonte_, gui::ImageList::Icons24);
    // The light icon is cleared here. DrawCadPreview then sets the on or off picture, because its
    // "shown" property does not yet match either key.
    light_->setIcon(QIcon());
    {
        const QSize b = ButtonSize(toolbarCadLuzFonte_);
        // The two-button stack is placed about the frame's middle and moved 6 pixels lower.
        const int top = frameCad_[1]->height() / 2 - b.height() + 6;
        FitToolbar(toolbarCadLuzFonte_, toolbarCadLuzFonte_->x(), top, 1, 2);
        const int labelLeft = toolbarCadLuzFonte_->x() + b.width() + PixelsX(60);
        labelCadLuz_->adjustSize();
        labelCadFonte_->adjustSize();
        // Each caption is centred on its button: the first at half a button's height below top,
        // the second at one and a half.
        labelCadLuz_->move(labelLeft, top + b.height() / 2 - labelCadLuz_->height() / 2);
        labelCadFonte_->move(labelLeft, top + b.height() * 3 / 2 - labelCadFonte_->height() / 2);
    }

    // 11. The eight text lists on top of each other, under the component list.
    for (QListWidget* list : listCadTermo_)
        list->setGeometry(comboCadComponente_->x(), list->y(), comboCadComponente_->width(), list->height());

    // Labels take the size of their translated texts, at least the room up to the control beside them.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->pixmap().isNull() && l->property("tag").toString() != QLatin1String("100")) l->adjustSize();
    // Only ever widens the label: it then ends 60 layout units before the given edge, or keeps its
    // fitted width if that is larger.
    auto reach = [](QLabel* label, int right) {
        label->resize(std::max(label->width(), right - label->x() - PixelsX(60)), label->height());
    };
    for (int q = 0; q < kQuantityCount; ++q) reach(labelUnidade_[q], comboUnidade_[q]->x());
    reach(labelHistorico_, textHistorico_->x());
    reach(labelRelTamanho_, comboRelTamanho_->x());
    reach(labelRelOrientacao_, comboRelOrientacao_->x());
    // The swatches give way (narrowing, their right edges kept) to the longest colour caption.
    {
        int captionsRight = 0;
        for (QLabel* l : {labelCadCor_[0], labelCadCor_[1], labelCadCor_[2], labelCadCor10_, labelCadCor20_})
            captionsRight = std::max(captionsRight, l->x() + l->sizeHint().width() + PixelsX(30));
        for (QLabel* swatch : cadSwatch_) {
            const int right = swatch->x() + swatch->width();
            // The left edge is kept between the swatch's own left edge and 180 layout units before
            // its right edge. In layout units, a swatch from 2475 to 2775 with captions ending at
            // 2600 gets its left edge at 2595. The clamp needs a swatch at least 180 units wide.
            const int left = std::clamp(captionsRight, swatch->x(), right - PixelsX(180));
            swatch->setGeometry(left, swatch->y(), right - left, swatch->height());
        }
    }
    // The colour captions end before their swatches.
    auto upTo = [](QLabel* label, int right) { label->resize(right - label->x() - PixelsX(30), label->height()); };
    for (int row = 0; row < kCadColourRows; ++row) upTo(labelCadCor_[row], cadSwatch_[row]->x());
    upTo(labelCadCor10_, cadSwatch_[0]->x());
    upTo(labelCadCor20_, cadSwatch_[1]->x());
    reach(labelCadLuz_, frameCad_[1]->width());
    reach(labelCadFonte_, frameCad_[1]->width());
    reach(labelCadTermo_, frameCad_[2]->width());
}

// ---- reactions ----------------------------------------------------------------------------------------------

void OptionsWindow::ConnectReactions() {
    connect(tabStrip_, &QTabWidget::currentChanged, this, [this] { TabClick(); });
    // Each "Padrão" button passes its page's index to RestoreDefaults.
    for (QPushButton* b : defaults_)
        connect(b, &QPushButton::clicked, this, [this, b] { RestoreDefaults(b->property("index").toInt()); });
    connect(ok_, &QPushButton::clicked, this, &OptionsWindow::Ok);
    // Cancel rejects the dialog, and rejecting goes through done, which sets closing_.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(help_, &QAction::triggered, this, &OptionsWindow::ShowHelp);

    // General.
    for (int k = 0; k < 4; ++k)
        connect(checkBarra_[k], &QCheckBox::toggled, this, [this, k](bool on) {
            checkTitulo_[k]->setEnabled(on);
            comboIcone_[k]->setEnabled(on);
        });
    connect(checkBarraStatus_, &QCheckBox::toggled, comboStatusIcone_, &QWidget::setEnabled);
    connect(checkGuias_, &QCheckBox::toggled, comboGuiasIcone_, &QWidget::setEnabled);
    connect(upDownHistorico_, &UpDown::valueChanged, this,
            [this](int v) { textHistorico_->setText(QString::number(v)); });
    textHistorico_->installEventFilter(this);

    // Units.
    for (int q = 1; q <= kQuantityCount; ++q) {
        connect(sliderAlgarismos_[q - 1], &QSlider::valueChanged, this, [this, q] { SliderUpdate(q); });
        // A typed digit from 1 to 9 moves the slider at once. Any other text is left for the
        // focus-out check to refuse.
        connect(textAlgarismos_[q - 1], &QLineEdit::textChanged, this, [this, q](const QString& text) {
            const auto v = ParseWholeNumber(text.toStdString());
            if (v && *v >= 1 && *v <= 9) sliderAlgarismos_[q - 1]->setValue(static_cast<int>(*v));
        });
        textAlgarismos_[q - 1]->installEventFilter(this);
        sliderAlgarismos_[q - 1]->installEventFilter(this);
    }
    // triggered fires only on clicks; code that sets the padlock calls PadlockClick itself.
    connect(padlock_, &QAction::triggered, this, [this] { PadlockClick(); });

    // Reports.
    for (int i = 1; i <= kReportRows; ++i) {
        connect(checkRelatorios_[i - 1], &QCheckBox::toggled, this, [this, i] { ReportComponentClick(i); });
        connect(reportColour_[i - 1], &QAction::triggered, this, [this, i] { ChooseReportColour(i); });
        connect(reportFont_[i - 1], &QAction::triggered, this, [this, i] { ChooseReportFont(i); });
    }
    connect(checkLogotipo_, &QCheckBox::toggled, this, [this] { LogoCheckClick(); });
    connect(logoOpen_, &QAction::triggered, this, &OptionsWindow::OpenLogo);
    connect(logoHelp_, &QAction::triggered, this, [this] { ShowLogoHelp(false); });
    connect(logoError_, &QAction::triggered, this, [this] { ShowLogoHelp(true); });

    // Drawing.
    connect(comboCadComponente_, &QComboBox::currentIndexChanged, this, [this] { ComponentClick(); });
    for (int row = 1; row <= kCadColourRows; ++row)
        connect(toolbarCadCor_[row - 1], &QToolBar::actionTriggered, this, [this, row] { ChooseCadColour(row); });
    // A checkable action flips its state before triggered, so DrawCadPreview reads the new state.
    connect(light_, &QAction::triggered, this, [this] { DrawCadPreview(); });
    connect(cadFont_, &QAction::triggered, this, &OptionsWindow::ChooseCadFont);
    connect(checkCadAvisos_, &QCheckBox::toggled, this, [this](bool on) {
        comboCadAvisos_->setEnabled(on);
        DrawCadPreview();
    });
    connect(checkCadStatus_, &QCheckBox::toggled, this, [this](bool on) {
        comboCadStatus_->setEnabled(on);
        DrawCadPreview();
    });
    connect(comboCadAvisos_, &QComboBox::currentIndexChanged, this, [this] { DrawCadPreview(); });
    connect(comboCadStatus_, &QComboBox::currentIndexChanged, this, [this] { DrawCadPreview(); });
}

// Tabs are numbered from 1 here; a strip with no tabs would give 0.
int OptionsWindow::SelectedTab() const { return tabStrip_->currentIndex() + 1; }

void OptionsWindow::SelectTab(int tab) {
    // Tab numbers outside 1 to kTabCount are ignored.
    if (tab >= 1 && tab <= kTabCount) tabStrip_->setCurrentIndex(tab - 1);
}

// Returns null for an index that no page carries.
QWidget* OptionsWindow::Page(int index) const {
    for (int t = 0; t < kTabCount; ++t)
        if (kPageIndexes[t] == index) return pages_[t];
    return nullptr;
}

QPushButton* OptionsWindow::DefaultsButton(int page) const {
    for (int t = 0; t < kTabCount; ++t)
        if (kPageIndexes[t] == page) return defaults_[t];
    return nullptr;
}

// Only 1 to 3, 10 and 20 name a label; any other index gives null.
QLabel* OptionsWindow::LabelCadCor(int index) const {
    switch (index) {
    case 1:
    case 2:
    case 3: return labelCadCor_[index - 1];
    case 10: return labelCadCor10_;
    case 20: return labelCadCor20_;
    default: return nullptr;
    }
}

void OptionsWindow::TabClick() {
    std::vector<gui::TabPage> pages;
    // Each page gets the tab number derived from its index, for example 21 gives 2.
    for (int t = 0; t < kTabCount; ++t) pages.push_back({pages_[t], kPageIndexes[t] / 10});
    gui::ShowTabPages(pages, *tabStrip_);
}

void OptionsWindow::SliderUpdate(int q) {
    // With the padlock closed, every slider takes the moved slider's value. Each of those changes
    // runs this method again for that slider, and this stops because a slider emits nothing when
    // its value does not change.
    const int value = sliderAlgarismos_[q - 1]->value();
    if (padlock_->isChecked())
        for (QSlider* s : sliderAlgarismos_) s->setValue(value);
    textAlgarismos_[q - 1]->setText(QString::number(value));
}

void OptionsWindow::PadlockClick() {
    const bool closed = padlock_->isChecked();
    padlock_->setIcon(QIcon(Picture(gui::ImageList::Icons24, closed ? QStringLiteral("CadeadoFechado")
                                                                     : QStringLiteral("CadeadoAberto"))));
    if (!closed) return;
    // When the padlock closes, CommonDigits picks one value from all ten sliders. SliderUpdate(1)
    // then spreads it to all rows, even when the first slider already held that value.
    std::array<int, kQuantityCount> digits{};
    for (int q = 0; q < kQuantityCount; ++q) digits[q] = sliderAlgarismos_[q]->value();
    sliderAlgarismos_[0]->setValue(CommonDigits(digits));
    SliderUpdate(1);
}

void OptionsWindow::ComponentClick() {
    // Components are numbered from 1, so an empty selection gives 0 and hides every list and every
    // colour button.
    const int selected = comboCadComponente_->currentIndex() + 1;
    for (int k = 1; k <= kCadClasses; ++k) listCadTermo_[k - 1]->setVisible(k == selected);
    for (int row = 0; row < kCadColourRows; ++row) {
        for (int k = 1; k <= kCadClasses; ++k) {
            QAction* button = cadColour_[row][k - 1];
            button->setVisible(k == selected);
            // The swatch shows the value tag of the selected component's button.
            if (k == selected) SetSwatch(cadSwatch_[row], ColourTagValue(button->property("value").toString()));
        }
    }
    // The first component shows its own captions for rows 1 and 2; the row 3 caption shows for
    // every component.
    const bool first = selected == 1;
    labelCadCor10_->setVisible(first);
    labelCadCor20_->setVisible(first);
    labelCadCor_[0]->setVisible(!first);
    labelCadCor_[1]->setVisible(!first);
    if (selected >= 1) labelCadTermo_->setBuddy(listCadTermo_[selected - 1]);
}

void OptionsWindow::ReportComponentClick(int i) {
    QCheckBox* check = checkRelatorios_[i - 1];
    if (i >= 2 && i <= 4 && !check->isChecked()) {
        // The three text classes are always shown: the box is set again at once.
        const bool byUser = isVisible();
        check->setChecked(true);
        if (byUser) platform::CurrentBeeper().Beep(platform::kBeepDefault);
        return;  // setting it again ran this reaction already
    }
    reportColour_[i - 1]->setEnabled(check->isChecked());
    reportFont_[i - 1]->setEnabled(check->isChecked());
    DrawReportStylePreview();
}

void OptionsWindow::LogoCheckClick() {
    const bool on = checkLogotipo_->isChecked();
    logoOpen_->setEnabled(on);
    logoHelp_->setEnabled(on);
    textLogotipo_->setEnabled(on);
    // Failure means the box is checked, a path is given, but no picture was read from it.
    const bool failed = on && ownLogo_.isNull() && !textLogotipo_->text().trimmed().isEmpty();
    logoError_->setVisible(failed);
    logoHelp_->setVisible(!failed);
    // The preview always gets the current state; an empty pixmap passes through as it is.
    pictureRelatorios_->SetLogo(on, ownLogo_);
}

void OptionsWindow::OpenLogo() {
    platform::FileDialogRequest request;
    request.title = logoOpen_->toolTip();
    // The path box names a file: the dialog starts in its folder.
    const QString current = textLogotipo_->text().trimmed();
    // Any other text, including empty text, is passed on unchanged as the starting folder.
    request.folder = QFileInfo(current).isFile() ? QFileInfo(current).absolutePath() : current;
    request.filter = LogoFilter([](int key) { return gui::Tr(QStringLiteral("flt"), key); });
    request.filterIndex = 1;
    const auto chosen = platform::CurrentFileDialogs().OpenFile(request);
    // A cancelled dialog changes nothing.
    if (!chosen) return;
    QImage picture;
    LogoReadError error = LogoReadError::None;
    // When reading fails, the error message is shown and both the logo and the path keep their old
    // values.
    if (!ReadLogoPicture(*chosen, picture, error)) {
        platform::SystemMessage m;
        m.title = gui::Tr(QStringLiteral("msg"), 1010);
        m.text = LogoLoadFailureText(gui::Tr(QStringLiteral("msg"), kLogoCannotBeReadKey),
                                     QFileInfo(*chosen).absoluteFilePath(),
                                     gui::Tr(QStringLiteral("msg"), 1009), kInvalidPictureError,
                                     gui::Tr(QStringLiteral("msg"), LogoReadErrorKey(error)));
        m.icon = platform::MessageIcon::Error;
        platform::CurrentMessageService().Show(m);
        return;
    }
    ownLogo_ = QPixmap::fromImage(picture);
    textLogotipo_->setText(QFileInfo(*chosen).absoluteFilePath());
    // Refreshes the buttons, the error state and the preview for the new picture.
    LogoCheckClick();
}

void OptionsWindow::ShowLogoHelp(bool failed) {
    QAction* button = failed ? logoError_ : logoHelp_;
    // The topic reads as the tab caption, " - " and the check box caption, with the mnemonic marks
    // removed.
    const QString topic = tabStrip_->tabText(tabStrip_->currentIndex()).remove(QLatin1Char('&')) + QStringLiteral(" - ") +
                          checkLogotipo_->text().remove(QLatin1Char('&'));
    const core::Settings& s = core::AppSettings();
    // A pixels-per-unit setting that is not positive falls back to 15 when the logo area is worked
    // out.
    const QString text = LogoHelpText(failed, gui::Tr(QStringLiteral("msg"), 5993), gui::Tr(QStringLiteral("hlp"), 5993),
                                      gui::Tr(QStringLiteral("inf"), 1311), gui::Tr(QStringLiteral("inf"), 1312),
                                      LogoAreaPixels(kLogoArea.width(), s.TwipsPerPixelX > 0 ? s.TwipsPerPixelX : 15),
                                      LogoAreaPixels(kLogoArea.height(), s.TwipsPerPixelY > 0 ? s.TwipsPerPixelY : 15));
    shell::Services().ShowMessage(button->toolTip(), topic, text, failed ? QStringLiteral("Erro") : QStringLiteral("Ajuda"),
                                  QStringLiteral("RelatórioTexto"),
                                  failed ? platform::kBeepError : platform::kBeepInformation);
}

void OptionsWindow::ChooseReportColour(int i) {
    QAction* button = reportColour_[i - 1];
    // A cancelled colour dialog keeps the old value, but the preview is redrawn either way.
    if (const auto colour = platform::CurrentFileDialogs().ChooseColor(ColourTagValue(button->property("value").toString())))
        button->setProperty("value", QString::number(*colour));
    DrawReportStylePreview();
}

void OptionsWindow::ChooseReportFont(int i) {
    QAction* button = reportFont_[i - 1];
    const FontValue current = ReadFontTag(button->property("value").toString());
    platform::FontFacts request = FactsOf(current);
    request.scalableOnly = true;  // report fonts print at any size
    // A cancelled font dialog keeps the old tag; the preview is redrawn either way.
    if (const auto chosen = platform::CurrentFileDialogs().ChooseFont(request))
        button->setProperty("value", FontTag(ValueOf(*chosen)));
    DrawReportStylePreview();
}

void OptionsWindow::ChooseCadColour(int row) {
    const int selected = comboCadComponente_->currentIndex() + 1;
    // With no component selected, there is no button to edit.
    if (selected < 1) return;
    QAction* button = cadColour_[row - 1][selected - 1];
    const auto colour = platform::CurrentFileDialogs().ChooseColor(ColourTagValue(button->property("value").toString()));
    if (!colour) return;
    // The colour is stored as its decimal number, the form ColourTagValue reads back.
    button->setProperty("value", QString::number(*colour));
    SetSwatch(cadSwatch_[row - 1], *colour);
    DrawCadPreview();
}

void OptionsWindow::ChooseCadFont() {
    // The dialog opens on the current drawing font; a cancelled dialog changes nothing.
    const auto chosen = platform::CurrentFileDialogs().ChooseFont(FactsOf(CadFont()));
    if (!chosen) return;
    SetCadFont(ValueOf(*chosen));
    DrawCadPreview();
}

void OptionsWindow::DrawReportStylePreview() {
    ReportPreviewStyle style;
    for (int i = 0; i < kReportRows; ++i) {
        style.components[i] = checkRelatorios_[i]->isChecked();
        style.colours[i] = ColourTagValue(reportColour_[i]->property("value").toString());
    }
    // Font class c is read from report row c + 2, the rows that have font buttons.
    for (int c = 0; c < kFontClasses; ++c) style.fonts[c] = ReadFontTag(reportFont_[c + 1]->property("value").toString());
    pictureRelatorios_->SetStyle(style);
}

void OptionsWindow::DrawCadPreview() {
    // The light button shows whether the lighting is on.
    const QString key = light_->isChecked() ? QStringLiteral("LuzOn") : QStringLiteral("LuzOff");
    // The "shown" property remembers which picture the icon has, so it is reloaded only when the
    // light state changes.
    if (light_->property("shown").toString() != key) {
        light_->setIcon(QIcon(Picture(gui::ImageList::Icons24, key)));
        light_->setProperty("shown", key);
    }
    // The status bar: as tall as its icons and 4 pixels, its outer panels showing the "OK" icon.
    static constexpr std::array<gui::ImageList, kIconSizeEntries> lists{
        gui::ImageList::Icons16, gui::ImageList::Icons24, gui::ImageList::Icons32};
    const int statusEntry = comboCadStatus_->currentIndex();
    int statusHeight = statusBarCad_->height();
    // With no size chosen, the bar keeps its current height and panel pictures.
    if (statusEntry >= 0) {
        statusHeight = CadStatusBarHeight(IconPixels(statusEntry));
        const QPixmap ok = Picture(lists[statusEntry], QStringLiteral("OK"));
        for (const char* name : {"Panel1", "Panel3"})
            if (auto* panel = statusBarCad_->findChild<QLabel*>(QLatin1String(name))) panel->setPixmap(ok);
    }
    // The picture gives way to the status bar when the bar is shown.
    const bool statusShown = checkCadStatus_->isChecked();
    int pictureHeight = frameCad_[0]->height() - PixelsY(480);
    // A shown status bar takes its height plus a 2-pixel gap from the picture, and the picture
    // keeps at least 1 pixel of height.
    if (statusShown) pictureHeight -= statusHeight + 2;
    pictureCad_->resize(pictureCad_->width(), std::max(1, pictureHeight));
    // The bar sits 2 pixels under the picture and has its width; it is placed even while hidden.
    statusBarCad_->setGeometry(pictureCad_->x(), pictureCad_->y() + pictureCad_->height() + 2, pictureCad_->width(),
                               statusHeight);
    statusBarCad_->setVisible(statusShown);

    // The drawing in the colours, font and lighting being edited.
    CadPreviewStyle style;
    style.light = light_->isChecked();
    for (int row = 0; row < kCadColourRows; ++row)
        for (int j = 0; j < kCadClasses; ++j)
            style.colours[row][j] = ColourTagValue(cadColour_[row][j]->property("value").toString());
    const int iconEntry = comboCadAvisos_->currentIndex();
    // 0 means no status icons; entries 0 to 2 become 1 to 3.
    style.statusIcon = (checkCadAvisos_->isChecked() && iconEntry >= 0) ? iconEntry + 1 : 0;
    const FontValue font = CadFont();
    pictureCad_->Redraw(style, drawing::CadFontFromLabel(font.name, font.bold, font.italic, font.size));
}

// ---- the text boxes -------------------------------------------------------------------------------------------

bool OptionsWindow::ValidateBox(QLineEdit* box) {
    // Text that does not parse as a whole number, including empty text, is refused.
    const auto v = ParseWholeNumber(box->text().toStdString());
    if (box == textHistorico_) {
        // The history value must lie within the up-down's own range. The text itself is rewritten
        // by the valueChanged reaction, and only when the value changes.
        if (!v || *v < upDownHistorico_->Minimum() || *v > upDownHistorico_->Maximum()) return false;
        upDownHistorico_->SetValue(static_cast<int>(*v));
        return true;
    }
    for (int q = 1; q <= kQuantityCount; ++q) {
        if (box != textAlgarismos_[q - 1]) continue;
        // Significant digits must be 1 to 9; moving the slider runs SliderUpdate through the
        // slider's signal.
        if (!v || *v < 1 || *v > 9) return false;
        sliderAlgarismos_[q - 1]->setValue(static_cast<int>(*v));
        return true;
    }
    // Any other box is accepted without a check.
    return true;
}

void OptionsWindow::RefuseBox(QLineEdit* box) {
    platform::CurrentBeeper().Beep(platform::kBeepDefault);
    // The refused text is replaced by the value the controls still hold.
    if (box == textHistorico_) {
        box->setText(QString::number(upDownHistorico_->Value()));
    } else {
        for (int q = 1; q <= kQuantityCount; ++q)
            if (box == textAlgarismos_[q - 1]) SliderUpdate(q);
    }
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    // The focus is being moved away right now: take it back once that is done.
    QTimer::singleShot(0, box, [box] {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    });
}

bool OptionsWindow::PreviewKey(QWidget* target, QKeyEvent* key) {
    // The window sees every key before the focused control.
    QWidget* focus = QApplication::focusWidget();
    // Handles only keys aimed at the focused widget, or at the window itself when nothing has the
    // focus.
    if (target != focus && (focus || target != this)) return false;
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_F1 && mods == Qt::NoModifier) {
        ShowHelp();
        return true;
    }
    // Ctrl+Tab moves to the next tab and Ctrl+Shift+Tab or Backtab to the previous one. Alt in the
    // combination lets the key pass.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (mods & Qt::ControlModifier) &&
        !(mods & Qt::AltModifier)) {
        const bool back = key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        SelectTab(NextTab(SelectedTab(), back));
        return true;
    }
    return false;
}

bool OptionsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the boxes and sliders the window filters come here; the keys of the
    // whole window go through its key preview first.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && IsBox(box, textHistorico_, textAlgarismos_)) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Deferred, so the whole text is selected after the focus change has been fully
            // handled.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost to the window closing, to another window, to a popup or to the menu bar
            // is not checked.
            if (closing_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                reason == Qt::MenuBarFocusReason)
                break;
            // Moving to Cancel never validates.
            if (QApplication::focusWidget() == cancel_) break;
            if (!ValidateBox(box)) RefuseBox(box);
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Up and Down in the history box step the up-down instead of moving the cursor.
            if (box == textHistorico_ && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                upDownHistorico_->Step(key->key() == Qt::Key_Up ? 1 : -1);
                return true;
            }
            const QString text = key->text();
            // Empty text, Backspace and control characters pass through untouched.
            if (text.isEmpty() || key->key() == Qt::Key_Backspace || text.at(0).unicode() < 32) break;
            const QChar c = text.at(0);
            // The history box accepts 0 to 9 and the digit boxes 1 to 9; any other character is
            // swallowed.
            const QChar lowest = box == textHistorico_ ? QLatin1Char('0') : QLatin1Char('1');
            if (text.size() != 1 || c < lowest || c > QLatin1Char('9')) return true;  // dropped
            break;
        }
        default: break;
        }
        // Keys and focus events that reach this point go on to the box as usual.
        return false;
    }

    auto* slider = qobject_cast<QSlider*>(watched);
    if (slider && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // A digit key from 1 to 9 on a slider jumps straight to that value.
        if (text.size() == 1 && text.at(0) >= QLatin1Char('1') && text.at(0) <= QLatin1Char('9')) {
            slider->setValue(text.at(0).digitValue());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- binding ------------------------------------------------------------------------------------------------------

void OptionsWindow::ApplyGeneral(const GeneralValues& v) {
    checkDicas_->setChecked(v.dicas);
    checkAjusteJanela_->setChecked(v.ajusteJanela);
    // A value outside the up-down's range is ignored, and the text then shows the value it kept.
    upDownHistorico_->SetValue(v.historico);
    textHistorico_->setText(QString::number(upDownHistorico_->Value()));
    for (int k = 0; k < 4; ++k) {
        checkBarra_[k]->setChecked(v.barra[k]);
        checkTitulo_[k]->setChecked(v.titulo[k]);
        comboIcone_[k]->setCurrentIndex(v.icone[k]);
        // Enabled states are set here because toggled fires only when a check box's state really
        // changes.
        checkTitulo_[k]->setEnabled(v.barra[k]);
        comboIcone_[k]->setEnabled(v.barra[k]);
    }
    checkBarraStatus_->setChecked(v.barraStatus);
    comboStatusIcone_->setCurrentIndex(v.statusIcone);
    comboStatusIcone_->setEnabled(v.barraStatus);
    checkGuias_->setChecked(v.guias);
    comboGuiasIcone_->setCurrentIndex(v.guiasIcone);
    comboGuiasIcone_->setEnabled(v.guias);
    checkCampos_->setChecked(v.campos);
}

void OptionsWindow::ApplyUnitRow(int q, int unitEntry, int digits) {
    comboUnidade_[q - 1]->setCurrentIndex(unitEntry);
    sliderAlgarismos_[q - 1]->setValue(digits);
    // Called because setValue does not signal when the slider already holds the value. With the
    // padlock closed, this would pull every row to this value.
    SliderUpdate(q);
}

void OptionsWindow::ApplyReportTags(const ReportsValues& v) {
    for (int i = 0; i < kReportRows; ++i) reportColour_[i]->setProperty("value", v.colourTags[i]);
    // Font tags go to rows 2 onward, the rows with font buttons.
    for (int c = 0; c < kFontClasses; ++c) reportFont_[c + 1]->setProperty("value", v.fontTags[c]);
}

void OptionsWindow::ApplyReportChecks(const ReportsValues& v) {
    for (int i = 0; i < kReportRows; ++i) {
        QCheckBox* check = checkRelatorios_[i];
        const bool on = v.components[i] != 0;
        // An unchanged box gets its reaction run directly; a changed one gets it through toggled.
        // Rows 2 to 4 set to off are checked again by that reaction.
        if (check->isChecked() == on) ReportComponentClick(i + 1);  // no change: the reaction still runs once
        check->setChecked(on);
    }
}

void OptionsWindow::ApplyDrawingTopControls(const DrawingValues& v) {
    // The preview is not redrawn here; each caller redraws it after applying everything.
    checkCadAvisos_->setChecked(v.avisos);
    comboCadAvisos_->setCurrentIndex(v.avisosSize);
    comboCadAvisos_->setEnabled(v.avisos);
    checkCadStatus_->setChecked(v.status);
    comboCadStatus_->setCurrentIndex(v.statusSize);
    comboCadStatus_->setEnabled(v.status);
    light_->setChecked(v.light);
}

void OptionsWindow::ApplyCadColourTags(const DrawingValues& v) {
    for (int row = 0; row < kCadColourRows; ++row)
        for (int j = 0; j < kCadClasses; ++j) cadColour_[row][j]->setProperty("value", v.colourTags[row][j]);
}

void OptionsWindow::ApplyCadTerms(const std::array<bool, kCadTermCount>& terms) {
    // The flags are consumed in list order and entry order, so terms must hold at least as many
    // flags as all lists have entries.
    int flag = 0;
    for (QListWidget* list : listCadTermo_) {
        for (int e = 0; e < list->count(); ++e) list->item(e)->setCheckState(terms[flag++] ? Qt::Checked : Qt::Unchecked);
        // Leaves no entry current or selected, so no old highlight shows after loading.
        list->setCurrentRow(-1);
        list->clearSelection();
    }
}

void OptionsWindow::SetCadFont(const FontValue& font) {
    QFont f = labelCad_->font();
    f.setFamily(font.name);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    // A size that is not positive keeps the label's current point size.
    if (font.size > 0) f.setPointSizeF(font.size);
    labelCad_->setFont(f);
}

FontValue OptionsWindow::CadFont() const {
    const QFont f = labelCad_->font();
    return {f.family(), f.bold(), f.italic(), f.pointSizeF()};
}

void OptionsWindow::LoadOptionControls() {
    core::Settings& s = core::AppSettings();
    ApplyGeneral(LoadGeneral(s));

    const UnitsValues units = LoadUnits(s);
    for (int q = 1; q <= kQuantityCount; ++q) {
        QComboBox* combo = comboUnidade_[q - 1];
        // The unit lists are refilled each time settings are loaded, from the labels for each
        // quantity.
        combo->clear();
        combo->addItems(UnitListLabels(q));
        ApplyUnitRow(q, units.unit[q - 1], units.digits[q - 1]);
    }

    ReportsValues reports = LoadReports(s);
    // Report fonts that cannot be used are replaced from the host's report fonts before the tags
    // reach the buttons.
    DefaultUnusableReportFonts(reports, host_.reportFonts);
    ApplyReportTags(reports);
    ApplyReportChecks(reports);
    textLogotipo_->setText(reports.logoPath);
    // A picture that cannot be read leaves the own logo empty, silently.
    ownLogo_ = QPixmap();
    QImage picture;
    LogoReadError ignored = LogoReadError::None;
    if (!reports.logoPath.trimmed().isEmpty() && ReadLogoPicture(reports.logoPath, picture, ignored))
        ownLogo_ = QPixmap::fromImage(picture);
    // Same pattern as the report checks: an unchanged box gets its reaction called directly, a
    // changed one through toggled.
    if (checkLogotipo_->isChecked() == reports.logo) LogoCheckClick();
    checkLogotipo_->setChecked(reports.logo);
    comboRelTamanho_->setCurrentIndex(reports.paperSize);
    comboRelOrientacao_->setCurrentIndex(reports.orientation);

    // The drawing settings applied to the preview: settings the drawing cannot
    // apply take the drawing defaults first, so the controls get valid values.
    drawing::ApplyCadStyle(pictureCad_->Surface(), pictureCad_->Label());
    const DrawingValues drawing = LoadDrawing(s);
    SetCadFont(drawing.font);
    ApplyDrawingTopControls(drawing);
    ApplyCadColourTags(drawing);
    ApplyCadTerms(drawing.terms);
    // Drawn once at the end, after the font, top controls, colours and terms are all in place.
    DrawCadPreview();
}

OptionValues OptionsWindow::ControlValues() const {
    OptionValues v;
    GeneralValues& g = v.general;
    g.dicas = checkDicas_->isChecked();
    g.ajusteJanela = checkAjusteJanela_->isChecked();
    g.historico = upDownHistorico_->Value();
    for (int k = 0; k < 4; ++k) {
        g.barra[k] = checkBarra_[k]->isChecked();
        g.titulo[k] = checkTitulo_[k]->isChecked();
        // The lists give -1 when empty, and std::max turns that into entry 0 here and below.
        g.icone[k] = std::max(0, comboIcone_[k]->currentIndex());
    }
    g.barraStatus = checkBarraStatus_->isChecked();
    g.statusIcone = std::max(0, comboStatusIcone_->currentIndex());
    g.guias = checkGuias_->isChecked();
    g.guiasIcone = std::max(0, comboGuiasIcone_->currentIndex());
    g.campos = checkCampos_->isChecked();

    for (int q = 0; q < kQuantityCount; ++q) {
        v.units.unit[q] = std::max(0, comboUnidade_[q]->currentIndex());
        v.units.digits[q] = sliderAlgarismos_[q]->value();
    }

    ReportsValues& r = v.reports;
    for (int i = 0; i < kReportRows; ++i) {
        r.colourTags[i] = reportColour_[i]->property("value").toString();
        r.components[i] = checkRelatorios_[i]->isChecked() ? 1 : 0;
    }
    for (int c = 0; c < kFontClasses; ++c) r.fontTags[c] = reportFont_[c + 1]->property("value").toString();
    r.logoPath = textLogotipo_->text();
    r.logo = checkLogotipo_->isChecked();
    r.paperSize = std::max(0, comboRelTamanho_->currentIndex());
    r.orientation = std::max(0, comboRelOrientacao_->currentIndex());

    DrawingValues& d = v.drawing;
    d.avisos = checkCadAvisos_->isChecked();
    d.avisosSize = std::max(0, comboCadAvisos_->currentIndex());
    d.status = checkCadStatus_->isChecked();
    d.statusSize = std::max(0, comboCadStatus_->currentIndex());
    d.light = light_->isChecked();
    d.font = CadFont();
    for (int row = 0; row < kCadColourRows; ++row)
        for (int j = 0; j < kCadClasses; ++j) d.colourTags[row][j] = cadColour_[row][j]->property("value").toString();
    // The terms are flattened in the same list and entry order that ApplyCadTerms reads.
    int flag = 0;
    for (QListWidget* list : listCadTermo_)
        for (int e = 0; e < list->count(); ++e) d.terms[flag++] = list->item(e)->checkState() == Qt::Checked;
    return v;
}

void OptionsWindow::StoreOptionControls() { StoreOptionValues(ControlValues(), core::AppSettings()); }

void OptionsWindow::RestoreDefaults(int page) {
    switch (page) {
    case 11: ApplyGeneral(DefaultGeneral()); break;
    case 21: {
        // The padlock is opened first, so that each row's default is applied alone rather than
        // pulling every row to the same value.
        padlock_->setChecked(false);
        PadlockClick();
        const UnitsValues units = DefaultUnits();
        for (int q = 1; q <= kQuantityCount; ++q) ApplyUnitRow(q, units.unit[q - 1], units.digits[q - 1]);
        break;
    }
    case 31: {
        // The defaults are built from the current report values and the host's report fonts.
        const ReportsValues reports = DefaultReports(ControlValues().reports, host_.reportFonts);
        ApplyReportTags(reports);
        ApplyReportChecks(reports);
        // The own-logo box is cleared; its toggled reaction updates the logo buttons and the
        // preview's logo.
        checkLogotipo_->setChecked(false);
        DrawReportStylePreview();
        comboRelTamanho_->setCurrentIndex(reports.paperSize);
        comboRelOrientacao_->setCurrentIndex(reports.orientation);
        break;
    }
    case 41: {
        const DrawingValues drawing = DefaultDrawing(host_.drawingFont);
        ApplyDrawingTopControls(drawing);
        SetCadFont(drawing.font);
        ApplyCadColourTags(drawing);
        // Run before the terms are applied so the swatches show the new colour tags of the
        // selected component.
        ComponentClick();
        ApplyCadTerms(drawing.terms);
        DrawCadPreview();
        break;
    }
    default: break;
    }
}

// ---- OK, Cancel, help ------------------------------------------------------------------------------------------

void OptionsWindow::Ok() {
    // The field being edited is validated first; a refused value keeps the window open.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        box && IsBox(box, textHistorico_, textAlgarismos_) && !ValidateBox(box)) {
        // The value is refused and the window stays open, with the focus back in that box.
        RefuseBox(box);
        return;
    }
    StoreOptionControls();
    // Set before hiding, so the focus-out caused by hiding is not checked.
    closing_ = true;
    hide();
    RememberedOptions& r = Remembered();
    // The tab is stored in the slot that StartTab reads for the current state of the selector
    // window.
    if (shell::SelectorWindowOpen())
        r.OptionsSelectorTab = SelectedTab();
    else
        r.OptionsTab = SelectedTab();
    r.SameDigitsLock = padlock_->isChecked();
    r.OptionsCadComponent = comboCadComponente_->currentIndex();
    accept();
    // The active page shows the current item under the new settings.
    platform::CurrentShell().Exibir();
}

void OptionsWindow::done(int result) {
    // Every way of closing the dialog sets closing_, so focus-out checks stop once closing starts.
    closing_ = true;
    QDialog::done(result);
}

void OptionsWindow::ShowHelp() {
    // The help text is built from "hlp" translations and shown under the help button's tool tip
    // and the window title.
    const QString text = OptionsHelpText([](int key) { return gui::Tr(QStringLiteral("hlp"), key); });
    shell::Services().ShowMessage(help_->toolTip(), windowTitle(), text, QStringLiteral("Ajuda"), QStringLiteral("Opções"),
                                  platform::kBeepInformation);
}

}  // namespace torqa::options
