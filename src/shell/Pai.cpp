/*
 * The main window holds the report pages in a scrolling client area, four toolbars ("bands") in
 * the top area, a menu bar built from MainMenuTree and a clickable status panel. The constructor
 * builds these, wires the menu actions to the shell services and registers the window as shell and
 * main window. Load then places and translates the window, lays the bands out from the settings,
 * detects the fonts and opens the working database. AtualizarMenuBarras is the central refresh: it
 * brings titles, recent files, marks, enabled states and bands in line with the settings and the
 * project, then fits the window to the active page through AjustarJanela. Unload writes the
 * placement and band layout back, and fitting_ keeps the window's own resizes from starting
 * another fit.
 */
#include "shell/Pai.h"

#include "numeric/Numeric.h"
#include "gui/WindowServices.h"
#include "platform/Beeper.h"
#include "platform/Clipboard.h"
#include "platform/MessageService.h"
#include "project/ProjectMessages.h"
#include "shell/Artwork.h"
#include "shell/ReportPage.h"
#include "shell/SessionEnd.h"
#include "shell/ShellLinks.h"
#include "shell/ShellServices.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>

namespace torqa::shell {

namespace {

// Twips and pixels are converted with the current twips-per-pixel factors and rounded half to
// even; e.g. 1500 twips at 15 twips per pixel give 100 pixels, and 7 pixels give 105 twips.
int ToPixelsX(std::int64_t twips) { return static_cast<int>(RoundHalfEven(twips / double(TwipsPerPixelX()))); }
int ToPixelsY(std::int64_t twips) { return static_cast<int>(RoundHalfEven(twips / double(TwipsPerPixelY()))); }
std::int32_t ToTwipsX(int px) { return static_cast<std::int32_t>(RoundHalfEven(px * double(TwipsPerPixelX()))); }
std::int32_t ToTwipsY(int px) { return static_cast<std::int32_t>(RoundHalfEven(px * double(TwipsPerPixelY()))); }

// Icon size setting 1 gives 16 pixels and 3 gives 32; every other value, 2 included, gives 24.
int IconPixels(int sizeSetting) {
    switch (sizeSetting) {
    case 1: return 16;
    case 3: return 32;
    default: return 24;
    }
}

// Tool tips are shown as plain text even when a language text looks like markup.
QString PlainToolTip(const QString& text) {
    // A text that Qt takes for possible markup is escaped and wrapped in <qt>, so its characters
    // show literally; e.g. "a<b>" becomes "<qt>a&lt;b&gt;</qt>". Other texts are returned
    // unchanged.
    return Qt::mightBeRichText(text) ? QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>") : text;
}

// The four page items' key names and their "kbd" text numbers, paired by index. TraduzirPai uses
// them for MenuExibirPágina1 to 4.
const char* const kPageKeyNames[4] = {"Home", "Page Up", "Page Down", "End"};
const int kPageKeyCodes[4] = {36, 33, 34, 35};

}  // namespace

// After long work the keyboard goes back to the widget that held it, or else to the page shown.
Pai::Pai() : disabler_(*this, [this]() -> QWidget* { return active_; }) {
    setObjectName(QStringLiteral("Pai"));
    setProperty("tag", QStringLiteral("10"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    // The client area scrolls a page that does not fit in the window, as a
    // multi-window main area does: scroll bars and the wheel move the view; the
    // page keeps the keyboard, so its keys still move between the items.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ClientScroll"));
    scroll_->setProperty("tag", QStringLiteral("100"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus, so keys stay with the page inside it.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // The client widget grows to fill the viewport. AjustarJanela sets its minimum size to the
    // page's size, so scroll bars appear only when the page is larger than the view.
    scroll_->setWidgetResizable(true);
    scroll_->viewport()->setBackgroundRole(QPalette::Dark);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setProperty("tag", QStringLiteral("100"));
    client_->setBackgroundRole(QPalette::Dark);
    client_->setAutoFillBackground(true);
    scroll_->setWidget(client_);
    setCentralWidget(scroll_);
    // The client area changes size when the user drags a band to another row:
    // menus and bands are refreshed and the window fitted again.
    scroll_->installEventFilter(this);
    // Menus come before WireCommands: Command finds its actions by name in actions_, and a name
    // that is not yet there is skipped without a connection.
    BuildMenus();
    BuildToolbars();
    BuildStatusBar();
    BuildHiddenPanel();
    WireCommands();
    // Registration comes last, so the shell and main-window pointers only ever see a fully built
    // window.
    platform::SetShell(this);
    gui::SetMainWindow(this);
}

// Each registration is cleared only when it still points at this window. The standard label is
// always cleared, because it lives on this window's hidden panel.
Pai::~Pai() {
    if (&platform::CurrentShell() == this) platform::SetShell(nullptr);
    if (gui::MainWindow() == this) gui::SetMainWindow(nullptr);
    gui::SetFormStandardLabel(nullptr);
}

// The four labels must exist before DetectDefaultFonts runs, which sets their fonts and hands the
// form label to gui::SetFormStandardLabel.
void Pai::BuildHiddenPanel() {
    // Never shown: it carries the default-font labels the other windows read.
    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setProperty("tag", QStringLiteral("100"));
    picture1_->hide();
    auto label = [this](const QString& name) {
        auto* l = new QLabel(picture1_);
        l->setObjectName(name);
        l->setProperty("tag", QStringLiteral("100"));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    labelFormPadrao_ = label(QStringLiteral("LabelFormPadrão"));
    for (int i = 0; i < 3; ++i) labelRelatPadrao_[i] = label(QStringLiteral("LabelRelatPadrão%1").arg(i + 1));
    labelCadPadrao_ = label(QStringLiteral("LabelCadPadrão"));
}

// The detection starts from the form label's current family and asks the services which families
// are installed. The preferred family goes onto the form label, the three report choices and the
// drawing choice onto their labels, and both font names into gui::InterfaceFonts. The form label
// is registered last, once its font is final.
void Pai::DetectDefaultFonts() {
    fonts_ = shell::DetectDefaultFonts(labelFormPadrao_->font().family(),
                                       [](const QString& f) { return Services().FontAvailable(f); });
    QFont form = labelFormPadrao_->font();
    form.setFamily(fonts_.preferredFontName);
    labelFormPadrao_->setFont(form);
    auto apply = [](QLabel* l, const FontChoice& c) {
        QFont f = l->font();
        f.setFamily(c.family);
        f.setBold(c.bold);
        f.setItalic(c.italic);
        f.setPointSize(c.pointSize);
        l->setFont(f);
    };
    for (int i = 0; i < 3; ++i) apply(labelRelatPadrao_[i], fonts_.report[i]);
    apply(labelCadPadrao_, fonts_.drawing);
    gui::InterfaceFonts().defaultFontName = fonts_.defaultFontName;
    gui::InterfaceFonts().preferredFontName = fonts_.preferredFontName;
    gui::SetFormStandardLabel(labelFormPadrao_);
}

// ---------------------------------------------------------------------------------
// Construction

void Pai::BuildMenus() {
    // Top-level specs have no parent menu, so BuildMenu puts them on the menu bar.
    for (const MenuSpec& top : MainMenuTree()) BuildMenu(nullptr, top);
    // The status bar's pop-up menu exists but never shows in the menu bar.
    statusPopup_ = new QMenu(this);
    statusPopup_->setObjectName(StatusPopupMenu().name);
    statusPopup_->menuAction()->setObjectName(StatusPopupMenu().name);
    statusPopup_->menuAction()->setProperty("tag", QString::number(StatusPopupMenu().mnu));
    statusPopup_->menuAction()->setProperty("helpContext", StatusPopupMenu().mnu);
    // Kept in menus_ under its name, like every submenu, so lookups by name find it too.
    menus_.insert(StatusPopupMenu().name, statusPopup_);
    for (const MenuSpec& child : StatusPopupMenu().children) BuildMenu(statusPopup_, child);
}

// Builds one spec recursively: a separator is added to the parent, a spec with children becomes a
// submenu, and a leaf becomes an action with an application-wide shortcut parsed from portable
// text. Every action is stored in actions_ by name; a later spec with the same name replaces the
// earlier one. Separators get no tag, so their helpContext reads 0 and TraduzirPai skips them.
void Pai::BuildMenu(QMenu* parent, const MenuSpec& spec) {
    QAction* action = nullptr;
    if (spec.separator) {
        action = parent->addSeparator();
    } else if (!spec.children.empty()) {
        QMenu* menu = parent ? parent->addMenu(spec.name) : menuBar()->addMenu(spec.name);
        menu->setObjectName(spec.name);
        menus_.insert(spec.name, menu);
        action = menu->menuAction();
        for (const MenuSpec& child : spec.children) BuildMenu(menu, child);
    } else {
        action = parent->addAction(spec.name);
        if (!spec.shortcut.isEmpty()) {
            action->setShortcut(QKeySequence(spec.shortcut, QKeySequence::PortableText));
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
    }
    action->setObjectName(spec.name);
    action->setParent(this);
    if (!spec.separator) {
        action->setProperty("tag", QString::number(spec.mnu));
        // The "mnu" number is kept in helpContext as well; TraduzirPai reads it there to translate
        // the caption.
        action->setProperty("helpContext", spec.mnu);
    }
    actions_.insert(spec.name, action);
}

// Each band is icon-only, starts with a caption label and then holds its buttons from
// ToolbarButtons. Buttons of the report band are checkable within one exclusive group, so at most
// one page is marked.
void Pai::BuildToolbars() {
    for (int t = 1; t <= kToolbarCount; ++t) {
        auto* tb = new QToolBar(this);
        tb->setObjectName(ToolbarObjectName(t));
        tb->setProperty("tag", QStringLiteral("100"));
        tb->setProperty("helpContext", ToolbarFlagsNumber(true, false));
        tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tb->setIconSize(QSize(24, 24));
        // Hidden so the toolbar's own show/hide entry is never offered; visibility is driven by
        // the settings instead.
        tb->toggleViewAction()->setVisible(false);
        // The bands stay in the top area: they can be dragged between places and rows, never floated.
        tb->setAllowedAreas(Qt::TopToolBarArea);
        tb->setFloatable(false);
        auto* caption = new QLabel(tb);
        caption->setObjectName(ToolbarObjectName(t) + QStringLiteral("Título"));
        caption->setProperty("tag", QStringLiteral("100"));
        caption->setTextFormat(Qt::PlainText);
        caption->setContentsMargins(4, 0, 6, 0);
        bandCaptions_[t - 1] = caption;
        // The caption's action is kept so AtualizarMenuBarras can hide it when the band has no
        // title to show.
        bandCaptionActions_[t - 1] = tb->addWidget(caption);
        if (t == kToolbarRelatorios) {
            reportGroup_ = new QActionGroup(tb);
            reportGroup_->setExclusive(true);
        }
        // Positions count separators as well, starting at 1: a separator at position 2 makes the
        // next button position 3. The report band uses the position as the page number and the
        // navigation band as the item number.
        int position = 0;
        for (const ToolbarButtonSpec& b : ToolbarButtons(t)) {
            ++position;
            const QString key = QString::fromUtf8(b.key);
            QAction* a = key.isEmpty() ? tb->addSeparator() : tb->addAction(key);
            a->setProperty("position", position);
            if (key.isEmpty()) continue;
            a->setObjectName(tb->objectName() + QLatin1Char('_') + key);
            a->setProperty("key", key);
            a->setProperty("tag", QString::fromUtf8(b.tag));
            if (t == kToolbarRelatorios) {
                a->setCheckable(true);
                reportGroup_->addAction(a);
            }
            // The toolbar number, key and position are captured by value, so each button
            // dispatches on its own band's switch case.
            connect(a, &QAction::triggered, this, [this, t, key, position] {
                switch (t) {
                case kToolbarPadrao: DispatchStandardButton(key); break;
                case kToolbarRelatorios: ShowReportPage(position); break;
                case kToolbarCriacao: DispatchCreationButton(key); break;
                case kToolbarNavegacao: Services().GoToItem(position); break;
                default: break;
                }
            });
        }
        toolbars_[t - 1] = tb;
        addToolBar(Qt::TopToolBarArea, tb);
        WatchForPopup(tb);
        // Children are collected after every button has been added, so each tool button gets the
        // filter as well as the toolbar itself.
        for (QWidget* w : tb->findChildren<QWidget*>()) WatchForPopup(w);
    }
    // The default order, until Load replaces it through ApplyBandLayout.
    bandOrder_ = {1, 2, 3, 4};
}

// The status bar holds one stretched panel with an icon and a text. The filter is installed on the
// bar, the panel and both labels, so a press or release anywhere on them reaches eventFilter.
void Pai::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setProperty("tag", QStringLiteral("100"));
    bar->setSizeGripEnabled(false);
    statusPanel_ = new QWidget(bar);
    statusPanel_->setObjectName(QStringLiteral("StatusBar1Panel1"));
    statusPanel_->setProperty("tag", QStringLiteral("100"));
    auto* layout = new QHBoxLayout(statusPanel_);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    statusIcon_ = new QLabel(statusPanel_);
    statusIcon_->setObjectName(QStringLiteral("StatusBar1Icon"));
    statusIcon_->setProperty("tag", QStringLiteral("100"));
    statusText_ = new QLabel(statusPanel_);
    statusText_->setObjectName(QStringLiteral("StatusBar1Text"));
    statusText_->setProperty("tag", QStringLiteral("100"));
    statusText_->setTextFormat(Qt::PlainText);
    layout->addWidget(statusIcon_);
    layout->addWidget(statusText_, 1);
    bar->addWidget(statusPanel_, 1);
    statusPanel_->setCursor(Qt::PointingHandCursor);
    bar->installEventFilter(this);
    statusPanel_->installEventFilter(this);
    statusIcon_->installEventFilter(this);
    statusText_->installEventFilter(this);
}

// A name that is not in actions_ gets no connection, without any message. The connection ends with
// this window.
void Pai::Command(const QString& actionName, std::function<void()> fn) {
    if (QAction* a = actions_.value(actionName)) connect(a, &QAction::triggered, this, std::move(fn));
}

void Pai::WireCommands() {
    Command(QStringLiteral("MenuArquivoNovo"), [] { Services().StartNewProject(); });
    Command(QStringLiteral("MenuArquivoAbrir"), [] { Services().ShowOpenProjectDialog(); });
    Command(QStringLiteral("MenuArquivoSalvar"), [] { Services().SaveCurrentProject(); });
    Command(QStringLiteral("MenuArquivoSalvarComo"), [] { Services().ShowSaveProjectAsDialog(); });
    // Printing, page setup and preview all receive active_, the page shown, which is null when no
    // page is active.
    Command(QStringLiteral("MenuArquivoConfigurarImpressora"), [this] { Services().ShowPrinterSetup(this, active_); });
    Command(QStringLiteral("MenuArquivoConfigurarPágina"), [this] { Services().ShowPageSetup(active_); });
    Command(QStringLiteral("MenuArquivoVisualizarImpressão"), [this] { Services().ShowPrintPreview(active_); });
    Command(QStringLiteral("MenuArquivoImprimir"), [this] { Services().PrintActiveForm(this, active_); });
    Command(QStringLiteral("MenuArquivoEnviar"), [this] { SendProject(); });
    Command(QStringLiteral("MenuArquivoPropriedades"), [this] {
        // The same condition as the item's enabled state in AtualizarMenuBarras: without a project
        // path there is no file to describe.
        if (!Services().Project().path.isEmpty()) Services().ShowFileProperties(this);
    });
    for (int n = 1; n <= 9; ++n)
        Command(QStringLiteral("MenuArquivoHistórico%1").arg(n), [n] { Services().OpenRecentFile(n); });
    Command(QStringLiteral("MenuArquivoSair"), [this] { close(); });
    Command(QStringLiteral("MenuEditarProjeto"), [this] { ShowProjectSheet(); });
    Command(QStringLiteral("MenuEditarCopiar"), [this] { CopyDrawingToClipboard(); });
    Command(QStringLiteral("MenuItemAdicionar"), [] { Services().AddDriveItem(); });
    Command(QStringLiteral("MenuItemExcluir"), [] { Services().DeleteDriveItem(); });
    Command(QStringLiteral("MenuItemSelecionarDados"), [] { Services().ShowDriveSheet(); });
    Command(QStringLiteral("MenuItemSelecionarModelo"), [] { Services().ShowCadSelector(); });
    Command(QStringLiteral("MenuItemExibirStatus"), [] { Services().ShowDriveStatus(); });
    // The setting is flipped and the refresh then sets the item's mark from the setting, so the
    // mark always follows the setting rather than the action's own toggle.
    Command(QStringLiteral("MenuExibirJanela"), [this] {
        auto& st = Services().Settings();
        st.MainWindowAutoFit = !st.MainWindowAutoFit;
        AtualizarMenuBarras();
    });
    Command(QStringLiteral("MenuExibirStatus"), [this] {
        auto& st = Services().Settings();
        st.BarraStatusPai = !st.BarraStatusPai;
        AtualizarMenuBarras();
    });
    // Unlike MenuExibirStatus, this item only hides the bar and never shows it again.
    Command(QStringLiteral("MenuExibirStatusOcultar"), [this] {
        Services().Settings().BarraStatusPai = false;
        AtualizarMenuBarras();
    });
    Command(QStringLiteral("MenuExibirStatusPersonalizar"), [this] { Services().ShowOptions(this, 1); });
    Command(QStringLiteral("MenuExibirPersonalizar"), [this] { Services().ShowOptions(this, 1); });
    for (int i = 1; i <= 4; ++i)
        Command(QStringLiteral("MenuExibirBarra%1").arg(i), [this, i] {
            // BandVisible is indexed by toolbar number minus one, not by band position.
            auto& v = Services().Settings().BandVisible[i - 1];
            v = !v;
            AtualizarMenuBarras();
        });
    Command(QStringLiteral("MenuExibirRedefinir"), [this] { ResetToolbars(); });
    for (int p = 1; p <= 5; ++p)
        Command(QStringLiteral("MenuExibirRelatório%1").arg(p), [this, p] { ShowReportPage(p); });
    for (int n = 1; n <= 4; ++n)
        Command(QStringLiteral("MenuExibirPágina%1").arg(n), [n] { Services().GoToItem(n); });
    Command(QStringLiteral("MenuExibirIdioma"), [this] { Services().ShowLanguageDialog(this); });
    Command(QStringLiteral("MenuExibirOpções"), [this] { Services().ShowOptions(this, 0); });
    Command(QStringLiteral("MenuAjudaTópicos"), [this] { ShowHelpTopics(); });
    Command(QStringLiteral("MenuAjudaDicas"), [this] { Services().ShowTipOfTheDay(this); });
    for (int e = 1; e <= 7; ++e)
        Command(QStringLiteral("MenuAjudaWeb%1").arg(e), [e] { Services().OpenWebEntry(e); });
    Command(QStringLiteral("MenuAjudaSobre"), [this] { Services().ShowAboutBox(this); });
    // These names must exist in the menu tree, because their lookups are used without a null
    // check.
    for (const char* checkable : {"MenuExibirJanela", "MenuExibirStatus"})
        actions_.value(QString::fromUtf8(checkable))->setCheckable(true);
    for (int i = 1; i <= 4; ++i) actions_.value(QStringLiteral("MenuExibirBarra%1").arg(i))->setCheckable(true);
    for (int p = 1; p <= 5; ++p) actions_.value(QStringLiteral("MenuExibirRelatório%1").arg(p))->setCheckable(true);
}

// ---------------------------------------------------------------------------------
// Load

bool Pai::Load() {
    ShellServices& s = Services();
    ApplyPlacement();
    TraduzirPai();
    ChooseLogo();
    // Bands: every toolbar goes to its stored band; a layout that leaves a band
    // empty goes back to the default order.
    core::Settings& st = s.Settings();
    RepairBandPositions(st.BandPositions);
    const auto children = BandChildren(st.BandPositions);
    ApplyBandLayout(children, st.BandNewRows);
    DetectDefaultFonts();
    s.ApplyInterfaceFont(this);
    gui::ShowKeyboardCues(this);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Connected to the primary screen as it is at load time; a change of its DPI or work area
        // converts again and fits the window.
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { DisplayChanged(); });
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { DisplayChanged(); });
    }
    if (!s.OpenWorkingDatabase()) return false;
    loaded_ = true;
    return true;
}

// The stored placement is clamped to the work area in twips and the clamped value is written back
// before it is converted to pixels. Maximized state is applied last, so the normal geometry is
// still there when the window is restored.
void Pai::ApplyPlacement() {
    core::Settings& st = Services().Settings();
    const TwipsRect p = ClampPlacement(StoredPlacement(st), Services().WorkArea(), TwipsPerPixelX(), TwipsPerPixelY());
    StorePlacement(st, p);
    move(ToPixelsX(p.left), ToPixelsY(p.top));
    resize(ToPixelsX(p.width), ToPixelsY(p.height));
    setWindowState(st.MainWindowMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

void Pai::ChooseLogo() {
    smallLogo_ = UseSmallLogo(TwipsPerPixelX());
    // The logo size follows UseSmallLogo for the current twips per pixel: 225 by 81 pixels when
    // small, 281 by 101 otherwise.
    logo_ = smallLogo_ ? DrawReportLogo(QSize(225, 81)) : DrawReportLogo(QSize(281, 101));
}

// order[p] is the toolbar number at position p and newRows[p] puts a row break before position p;
// a break is never put before position 0. Every toolbar and break is removed first, so the top
// area is rebuilt from nothing. Visibility is read by toolbar number, widths by position.
void Pai::ApplyBandLayout(const std::array<int, 4>& order, const std::array<bool, 4>& newRows) {
    for (QToolBar* tb : toolbars_) {
        if (toolBarBreak(tb)) removeToolBarBreak(tb);
        removeToolBar(tb);
    }
    const core::Settings& st = Services().Settings();
    for (int p = 0; p < 4; ++p) {
        QToolBar* tb = toolbars_[order[p] - 1];
        if (p > 0 && newRows[p]) addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, tb);
        tb->setVisible(st.BandVisible[order[p] - 1]);
    }
    // Stored widths (by position): a band that is not the last visible one of its row
    // keeps its width when that is wider than its buttons.
    for (int p = 0; p < 4; ++p) {
        QToolBar* tb = toolbars_[order[p] - 1];
        // A band is last when no visible band follows it before the next row break. E.g. with
        // order {1,2,3,4}, newRows {-,false,true,false} and all visible, position 0 is not last,
        // position 1 is last (position 2 starts a row), position 3 is last.
        bool last = true;
        for (int q = p + 1; q < 4; ++q) {
            if (newRows[q]) break;
            if (st.BandVisible[order[q] - 1]) {
                last = false;
                break;
            }
        }
        // The minimum is reset first, so sizeHint reports the buttons' own width rather than the
        // previous minimum.
        tb->setMinimumWidth(0);
        const int rowWidth = std::max(width(), scroll_->width());
        tb->setMinimumWidth(BandMinimumWidth(st.BandWidths[p], TwipsPerPixelX(), tb->sizeHint().width(), last, rowWidth));
    }
    bandOrder_ = order;
}

ReportPage* Pai::LoadReportPage(int index) {
    if (index < 1 || index > 5) return nullptr;
    // A page is made on its first request, as a child of the client area, and its Exibir runs once
    // at creation. Page() only returns what is already made.
    if (!pages_[index - 1]) {
        pages_[index - 1] = MakeReportPage(index, this, client_);
        pages_[index - 1]->Exibir();
    }
    return pages_[index - 1];
}

ReportPage* Pai::Page(int index) const { return index >= 1 && index <= 5 ? pages_[index - 1] : nullptr; }

// 0 when no page is active.
int Pai::ActivePageIndex() const { return active_ ? active_->Index() : 0; }

// ---------------------------------------------------------------------------------
// Translation

void Pai::TraduzirPai() {
    ShellServices& s = Services();
    // TranslateForm runs first; the menu and toolbar texts set after it take the place of whatever
    // it put there.
    s.TranslateForm(this);
    // Menus by their "mnu" key; the recent-file items (100) keep the captions the program gives them.
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        QAction* a = it.value();
        const int mnu = a->property("helpContext").toInt();
        // Separators, actions without a number and the recent-file items (100) keep their text.
        // The current text is the design fallback, so after a first call the fallback is the text
        // already translated.
        if (a->isSeparator() || mnu == 0 || mnu == 100) continue;
        a->setText(s.Translate(QStringLiteral("mnu"), mnu, a->text()));
    }
    for (int n = 0; n < 4; ++n) {
        QAction* a = actions_.value(QStringLiteral("MenuExibirPágina%1").arg(n + 1));
        // Only the part before the tab is translated, with "mnu" 5311 to 5314 rather than the
        // item's own number; the text becomes caption, tab, five spaces and the translated key
        // name.
        const QString caption = s.Translate(QStringLiteral("mnu"), 5311 + n, a->text().section(QLatin1Char('\t'), 0, 0));
        const QString key = s.Translate(QStringLiteral("kbd"), kPageKeyCodes[n], QString::fromUtf8(kPageKeyNames[n]), true);
        a->setText(caption + QLatin1Char('\t') + QStringLiteral("     ") + key);
    }
    // Toolbar buttons: caption "but" and tool tip "buttip" by the button's tag.
    for (int t = 1; t <= kToolbarCount; ++t) {
        for (QAction* a : toolbars_[t - 1]->actions()) {
            const QString tag = a->property("tag").toString();
            if (a->isSeparator() || tag.isEmpty()) continue;
            const int number = tag.toInt();
            const QString key = a->property("key").toString();
            // The button's tag number keys both the caption ("but") and the tool tip ("buttip");
            // the button's key is the fallback for both.
            a->setText(s.Translate(QStringLiteral("but"), number, key));
            a->setToolTip(PlainToolTip(s.Translate(QStringLiteral("buttip"), number, key)));
        }
        // Band title, shown as the band's caption when its flag says so.
        const QString title = s.Translate(QStringLiteral("tlb"), ToolbarTitleKey(t), ToolbarObjectName(t));
        toolbars_[t - 1]->setWindowTitle(title);
        // Kept on the toolbar so AtualizarMenuBarras can show or clear the caption without
        // translating again.
        toolbars_[t - 1]->setProperty("bandTitle", title);
    }
    // Cleared until AtualizarStatus sets the tool tip for the status shown.
    statusPanel_->setToolTip(QString());
    if (s.Project().path.isEmpty()) {
        // Asked with an empty design text: a missing text then comes back as a single
        // placeholder character, which the fallback replaces.
        QString untitled = s.Translate(QStringLiteral("lbl"), 211100, QString(), true);
        if (untitled.size() <= 1) untitled = QStringLiteral("Untitled");
        s.SetUntitledProjectTitle(untitled);
    }
}

// ---------------------------------------------------------------------------------
// Refresh

void Pai::AtualizarMenuBarras() {
    ShellServices& s = Services();
    core::Settings& st = s.Settings();
    const ProjectFacts project = s.Project();

    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral(" - ") + project.title);

    // The current path is pushed into RecentFiles before the items are filled. An item shows only
    // when its entry is not empty and its number is within FileCount.
    PushRecentFile(st.RecentFiles, project.path);
    for (int n = 1; n <= 9; ++n) {
        QAction* a = actions_.value(QStringLiteral("MenuArquivoHistórico%1").arg(n));
        a->setText(RecentFileCaption(n, st.RecentFiles[n - 1]));
        a->setVisible(!st.RecentFiles[n - 1].isEmpty() && n <= st.FileCount);
    }

    const int page = ActivePageIndex();
    const bool itemPage = page != kCapa;
    const bool hasItem = project.currentItem != 0;
    // Copy needs a page at or after kDrive and a current item; the cover (kCapa) disables Add, and
    // the item commands also need a current item.
    const bool copy = page >= kDrive && hasItem;
    // The separator after the recent files follows the first recent item: when no file is listed,
    // the separator goes too.
    actions_.value(QStringLiteral("MenuArquivoS4"))->setVisible(actions_.value(QStringLiteral("MenuArquivoHistórico1"))->isVisible());
    actions_.value(QStringLiteral("MenuArquivoPropriedades"))->setEnabled(!project.path.isEmpty());
    for (int p = 1; p <= 5; ++p) actions_.value(QStringLiteral("MenuExibirRelatório%1").arg(p))->setChecked(page == p);
    actions_.value(QStringLiteral("MenuEditarCopiar"))->setEnabled(copy);
    for (int i = 1; i <= 4; ++i)
        actions_.value(QStringLiteral("MenuExibirBarra%1").arg(i))->setChecked(st.BandVisible[i - 1]);
    actions_.value(QStringLiteral("MenuExibirStatus"))->setChecked(st.BarraStatusPai);
    actions_.value(QStringLiteral("MenuExibirJanela"))->setChecked(st.MainWindowAutoFit);
    actions_.value(QStringLiteral("MenuItemAdicionar"))->setEnabled(itemPage);
    for (const char* name : {"MenuItemExcluir", "MenuItemSelecionarDados", "MenuItemSelecionarModelo", "MenuItemExibirStatus"})
        actions_.value(QString::fromUtf8(name))->setEnabled(itemPage && hasItem);
    statusBar()->setVisible(st.BarraStatusPai);
    const int statusIcon = IconPixels(st.BarraStatusIcones);
    // The bar is held at the icon size plus 4 pixels; e.g. 16-pixel icons give a 20-pixel bar.
    statusBar()->setFixedHeight(statusIcon + 4);
    for (int p = 1; p <= 5; ++p)
        if (QAction* b = ToolbarButtonAt(kToolbarRelatorios, p)) b->setChecked(page == p);
    ToolbarButton(kToolbarPadrao, QStringLiteral("Copiar"))->setEnabled(copy);
    ToolbarButton(kToolbarCriacao, QStringLiteral("Adicionar"))->setEnabled(itemPage);
    for (const char* key : {"Excluir", "Dados", "Transmissão", "Status"})
        ToolbarButton(kToolbarCriacao, QString::fromUtf8(key))->setEnabled(itemPage && hasItem);

    // Toolbars carry their band flags; the band shows or hides the toolbar and its title.
    // (The top area disappears by itself when every toolbar is hidden.)
    for (int t = 1; t <= kToolbarCount; ++t) {
        QToolBar* tb = toolbars_[t - 1];
        const int flags = ToolbarFlagsNumber(st.BandVisible[t - 1], st.BandCaptions[t - 1]);
        tb->setProperty("helpContext", flags);
        const int px = IconPixels(st.BandIconSizes[t - 1]);
        // Icons are reloaded only when a band's size setting has changed, because
        // toolbarIconPixels_ remembers the size each band last used.
        if (toolbarIconPixels_[t - 1] != px) ApplyToolbarIcons(t, px);
        const bool visible = FlagsNumberVisible(flags);
        // Visibility and caption are set only when they differ, which avoids a relayout of the top
        // area on each refresh.
        if (tb->isVisibleTo(this) != visible) tb->setVisible(visible);
        const QString title = FlagsNumberCaption(flags) ? tb->property("bandTitle").toString() : QString();
        if (bandCaptions_[t - 1]->text() != title) bandCaptions_[t - 1]->setText(title);
        // The caption's action is hidden when there is no title, so an empty label leaves no gap
        // in front of the buttons.
        bandCaptionActions_[t - 1]->setVisible(!title.isEmpty());
    }
    // Band minimum sizes are left to the toolbar area: a minimum width here would
    // become the main window's and keep it wider than the page it is fitted to;
    // a toolbar squeezed below its buttons shows the rest behind its extension button.
    AjustarJanela();
}

// Actions without a key (separators and the caption) keep no icon; each button gets its key's icon
// from the services at the new size.
void Pai::ApplyToolbarIcons(int toolbar, int px) {
    QToolBar* tb = toolbars_[toolbar - 1];
    tb->setIconSize(QSize(px, px));
    for (QAction* a : tb->actions()) {
        const QString key = a->property("key").toString();
        if (!key.isEmpty()) a->setIcon(Services().Icon(key, px));
    }
    toolbarIconPixels_[toolbar - 1] = px;
}

// The client's minimum size follows the page whether or not the window is visible or fitted. A fit
// runs only in the normal state, with auto-fit on, a page shown and no fit already running; the
// fit menu item is enabled only in the normal state.
void Pai::AjustarJanela() {
    // The client area is at least as large as the page: what the window does
    // not show, it scrolls.
    if (active_) client_->setMinimumSize(active_->size());
    if (!isVisible()) return;
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    actions_.value(QStringLiteral("MenuExibirJanela"))->setEnabled(normal);
    if (!normal || !Services().Settings().MainWindowAutoFit || !active_ || fitting_) return;
    // A modal sheet or dialog, or another top-level window of ours that is active, suppresses the fitting.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return;
    QWidget* activeWindow = QApplication::activeWindow();
    if (activeWindow && activeWindow != this && activeWindow->isVisible()) return;
    fitting_ = true;
    // Pending layout work is handled first with fitting_ set, so resizes caused by it start no
    // fit. The state is checked again afterwards, since those events may have maximized or
    // minimized the window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    fitting_ = false;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;

    const TwipsRect wa = Services().WorkArea();
    const QRect frame = frameGeometry();
    const QSize decoration = frame.size() - size();  // borders and title bar of the window system
    // The largest client size is the work area minus the window system's borders and title bar.
    const QSize largest(ToPixelsX(wa.width) - decoration.width(), ToPixelsY(wa.height) - decoration.height());
    const QSize scrollBars(scroll_->verticalScrollBar()->sizeHint().width(),
                           scroll_->horizontalScrollBar()->sizeHint().height());
    // The chrome is everything in the window outside the scroll area (menus, bands, status bar).
    // FittedWindowSize receives it with the page's size, the largest allowed size and the scroll
    // bars' thickness.
    const QSize wanted = FittedWindowSize(size() - scroll_->size(), active_->size(), largest, scrollBars);
    fitting_ = true;
    if (wanted != size()) resize(wanted);
    // The outer rectangle keeps the frame's old top-left corner with the new size. When that would
    // leave the work area, the window is moved back inside it; the size is not changed again.
    const TwipsRect outer{ToTwipsX(frame.x()), ToTwipsY(frame.y()), ToTwipsX(wanted.width() + decoration.width()),
                          ToTwipsY(wanted.height() + decoration.height())};
    const TwipsRect inside = KeepInsideWorkArea(outer, wa);
    if (inside.left != outer.left || inside.top != outer.top) move(ToPixelsX(inside.left), ToPixelsY(inside.top));
    fitting_ = false;
}

// A project status code takes precedence and is remembered in projectStatusCode_ for
// StatusPanelClick. Without one, a calculation failure shows the error icon and its text;
// otherwise the drive's status code is shown. Both of those use tool tip "sta" 201, the project
// status 101. An empty code leaves the text empty.
void Pai::AtualizarStatus() {
    if (!active_) return;
    ShellServices& s = Services();
    const ProjectFacts project = s.Project();
    const bool cover = active_->Index() == kCapa;
    const QString projectCode = ProjectStatusCodeFor(cover, project.itemCount, !project.path.isEmpty(), project.modified);
    QString shown;
    int tipKey = 101;
    if (projectCode.isEmpty() && calculationFailed_) {
        // The item could not be computed: the panel says why instead of going blank.
        const int px = IconPixels(s.Settings().BarraStatusIcones);
        statusIcon_->setPixmap(s.Icon(QStringLiteral("Erro"), px).pixmap(px, px));
        statusIcon_->setFixedSize(px, px);
        statusText_->setText(CalculationFailureText());
        statusPanel_->setToolTip(PlainToolTip(s.Translate(QStringLiteral("sta"), 201, QStringLiteral("Status"))));
        return;
    }
    if (projectCode.isEmpty()) {
        shown = s.DriveStatusCode();
        tipKey = 201;
    } else {
        projectStatusCode_ = projectCode;
        shown = projectCode;
    }
    const int px = IconPixels(s.Settings().BarraStatusIcones);
    statusIcon_->setPixmap(s.Icon(s.StatusIconKey(shown), px).pixmap(px, px));
    statusIcon_->setFixedSize(px, px);
    statusText_->setText(shown.isEmpty() ? QString() : s.StatusText(shown));
    statusPanel_->setToolTip(PlainToolTip(s.Translate(QStringLiteral("sta"), tipKey, QStringLiteral("Status"))));
}

// ---------------------------------------------------------------------------------
// Pages and commands

void Pai::Exibir() {
    if (active_) active_->Exibir();
}

// Only a page that has already been made can be shown; Page does not create one.
void Pai::ShowReportPage(int index) {
    // Another window of ours in front (a sheet or dialog) is closed first; when
    // one stays in front, the command stops.
    auto inFront = [this]() -> QWidget* {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) return modal;
        QWidget* w = QApplication::activeWindow();
        return w && w != this && w->isVisible() ? w : nullptr;
    };
    // The clicked menu item or button has already toggled its own mark: when the
    // page does not change, the marks go back to the page shown (nothing else is refreshed).
    auto keepMarks = [this] {
        const int shown = ActivePageIndex();
        for (int p = 1; p <= 5; ++p) {
            actions_.value(QStringLiteral("MenuExibirRelatório%1").arg(p))->setChecked(p == shown);
            if (QAction* b = ToolbarButtonAt(kToolbarRelatorios, p)) b->setChecked(p == shown);
        }
    };
    if (QWidget* w = inFront()) {
        w->close();
        if (inFront()) return keepMarks();
    }
    ReportPage* page = Page(index);
    if (!page || page == active_) return keepMarks();
    // The old page is hidden before the new one shows, so only one page is ever visible in the
    // client area.
    if (active_) active_->hide();
    active_ = page;
    // Another page is seen from its top-left corner.
    ScrollToPageOrigin();
    page->move(0, 0);
    page->show();
    page->raise();
    // Focus goes to the page so its keys move between items at once; AjustarJanela then fits the
    // window to the new page's size.
    page->setFocus();
    page->Exibir();
    AjustarJanela();
}

void Pai::ScrollToPageOrigin() {
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
}

void Pai::ProjectReplaced() {
    // Another project is seen from the top of the page, as another page is.
    ScrollToPageOrigin();
    // What the status panel said belonged to the project before; the page's
    // Exibir fills it for the new one. Until then it says nothing (a message
    // box about the file may show first).
    statusIcon_->clear();
    statusText_->clear();
    statusPanel_->setToolTip(QString());
    // The refresh brings the title, recent files and item commands in line with the new project.
    AtualizarMenuBarras();
}

// True also when no page is shown, so a status click then describes the project.
bool Pai::ActivePageIsCover() const { return !active_ || active_->Index() == kCapa; }

// The override cursor is a stack: each SetBusy(true) needs exactly one SetBusy(false). Restoring
// happens in reverse order: cursor first, then the widgets.
void Pai::SetBusy(bool busy) {
    if (busy) {
        DisableForWork();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
        EnableAfterWork();
    }
}

void Pai::ShowDriveSheet() { Services().ShowDriveSheetWindow(this); }
void Pai::ShowCadSelector() { Services().ShowCadSelectorWindow(this); }
void Pai::ShowDriveStatus() {
    // Without a computed drive there is no status to view: the calculation's error is shown instead.
    if (calculationFailed_) return ShowCalculationError(failureNumber_, failureDescription_);
    Services().ShowDriveStatusWindow(this);
}

// The failure stays recorded until ClearCalculationFailure; AtualizarStatus, ShowDriveStatus and
// CalculationFailureText all read it.
void Pai::NoteCalculationFailure(int number, const QString& description) {
    calculationFailed_ = true;
    failureNumber_ = number;
    failureDescription_ = description;
}

void Pai::ClearCalculationFailure() {
    calculationFailed_ = false;
    failureNumber_ = 0;
    failureDescription_.clear();
}

// Line breaks become spaces so the text fits the one-line panel; e.g. number 5 with "a\r\nb" gives
// the translated "msg" 1010, then " 5: a  b".
QString Pai::CalculationFailureText() const {
    if (!calculationFailed_) return QString();
    QString description = failureDescription_;
    description.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return Services().Translate(QStringLiteral("msg"), 1010, QStringLiteral("Error")) + QLatin1Char(' ') +
           QString::number(failureNumber_) + QStringLiteral(": ") + description;
}
void Pai::ShowProjectSheet() { Services().ShowProjectSheet(this); }

void Pai::ShowCalculationError(int number, const QString& description) {
    // The open of an incomplete file has just said what the item lacks; the page shows the rest.
    if (project::CalculationErrorsQuiet()) return;
    ShellServices& s = Services();
    platform::SystemMessage m;
    m.title = s.Translate(QStringLiteral("msg"), 1010, QStringLiteral("Error"));
    // Title "msg" 1010; text "msg" 1009, ": ", the number, a carriage return and the description
    // on the next line.
    m.text = s.Translate(QStringLiteral("msg"), 1009, QStringLiteral("Error")) + QStringLiteral(": ") +
             QString::number(number) + QLatin1Char('\r') + description;
    m.icon = platform::MessageIcon::Error;
    platform::CurrentMessageService().Show(m);
}

void Pai::DispatchStandardButton(const QString& key) {
    ShellServices& s = Services();
    static const char* const keys[] = {"Novo",        "Abrir",  "Salvar", "Imprimir", "Visualizar", "Informações",
                                       "Copiar",      "Idioma", "Opções", "Dicas",    "Ajuda"};
    // The key's index in the table chooses the case below, so the table and the switch must stay
    // in the same order. A key not in the table shows a fixed message.
    int match = -1;
    for (int i = 0; i < int(std::size(keys)); ++i)
        if (key == QString::fromUtf8(keys[i])) {
            match = i;
            break;
        }
    switch (match) {
    case 0: s.StartNewProject(); break;
    case 1: s.ShowOpenProjectDialog(); break;
    case 2: s.SaveCurrentProject(); break;
    case 3: s.PrintActiveForm(this, active_); break;
    case 4: s.ShowPrintPreview(active_); break;
    case 5: ShowProjectSheet(); break;
    case 6: CopyDrawingToClipboard(); break;
    case 7: s.ShowLanguageDialog(this); break;
    case 8: s.ShowOptions(this, 0); break;
    case 9: s.ShowTipOfTheDay(this); break;
    case 10: ShowHelpTopics(); break;
    default: {
        platform::SystemMessage m;
        m.title = QString::fromUtf8(kApplicationTitle);
        m.text = QStringLiteral("Este botão não possui comando definido.");
        m.icon = platform::MessageIcon::Error;
        platform::CurrentMessageService().Show(m);
    }
    }
}

void Pai::DispatchCreationButton(const QString& key) {
    // A key not listed here does nothing and shows no message, unlike the standard band.
    if (key == QStringLiteral("Adicionar"))
        Services().AddDriveItem();
    else if (key == QStringLiteral("Excluir"))
        Services().DeleteDriveItem();
    else if (key == QStringLiteral("Dados"))
        Services().ShowDriveSheet();
    else if (key == QStringLiteral("Transmissão"))
        Services().ShowCadSelector();
    else if (key == QStringLiteral("Status"))
        Services().ShowDriveStatus();
}

// The first action of the band whose key matches, or null when none does.
QAction* Pai::ToolbarButton(int toolbar, const QString& key) const {
    for (QAction* a : toolbars_[toolbar - 1]->actions())
        if (a->property("key").toString() == key) return a;
    return nullptr;
}

// The caption's action has no position and reads 0, so it never matches a position from 1 upwards.
QAction* Pai::ToolbarButtonAt(int toolbar, int position) const {
    for (QAction* a : toolbars_[toolbar - 1]->actions())
        if (a->property("position").toInt() == position) return a;
    return nullptr;
}

void Pai::ResetToolbars() {
    core::Settings& st = Services().Settings();
    // Default band settings are written first; the bands are then laid out in toolbar order 1 to 4
    // with the reset row flags, and the information beep confirms it.
    WriteBands(st, ResetBandSettings(TwipsPerPixelX()));
    ApplyBandLayout({1, 2, 3, 4}, st.BandNewRows);
    AtualizarMenuBarras();
    update();
    platform::CurrentBeeper().Beep(platform::kBeepInformation);
}

void Pai::CopyDrawingToClipboard() {
    platform::Clipboard& clipboard = platform::CurrentClipboard();
    const QImage picture = active_ ? active_->DrawingImage() : QImage();
    bool copied = false;
    // The clipboard is cleared before the picture is set. An exception from the clipboard counts
    // as a failed copy.
    try {
        clipboard.Clear();
        copied = !picture.isNull() && clipboard.SetImage(picture);
    } catch (const std::exception&) {
        copied = false;
    }
    if (!copied) {
        // No drawing on this page, or the clipboard refused the picture.
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        return;
    }
    ShellServices& s = Services();
    QAction* copyButton = ToolbarButton(kToolbarPadrao, QStringLiteral("Copiar"));
    s.ShowMessage(s.Translate(QStringLiteral("buttip"), 913, QStringLiteral("Information")),
                  copyButton ? copyButton->toolTip() : QString(),
                  s.Translate(QStringLiteral("msg"), 3222, QStringLiteral("Copied")), QStringLiteral("Informação"),
                  QStringLiteral("Copiar"), platform::kBeepInformation);
    // The message box may have put its own text on the clipboard: the picture goes back on it.
    try {
        clipboard.Clear();
        clipboard.SetImage(picture);
    } catch (const std::exception&) {
    }
}

void Pai::ShowHelpTopics() {
    ShellServices& s = Services();
    const QString text =
        HelpTopicsText([&s](int n) { return s.Translate(QStringLiteral("hlp"), n, QStringLiteral("Help")); });
    // The message title is the menu item's text without its "&" marks; e.g. "&Topics" gives
    // "Topics".
    const QString title = actions_.value(QStringLiteral("MenuAjudaTópicos"))->text().remove(QLatin1Char('&'));
    s.ShowMessage(title, QString::fromUtf8(kProductName), text, QStringLiteral("Ajuda"), QStringLiteral("Transmissão"),
                  platform::kBeepInformation);
}

// Exceptions from the mail hand-over are caught here and go no further.
void Pai::SendProject() {
    try {
        SendCurrentProjectByMail();
    } catch (const std::exception&) {
        // The mail hand-over reports its own failures; nothing else is said here.
    }
}

void Pai::StatusPanelClick() {
    // Only a click that began with the left button counts; eventFilter records the button on
    // press.
    if (statusBarMouseButton_ != 1) return;
    ShellServices& s = Services();
    const ProjectFacts project = s.Project();
    // With no items or the cover shown, the project status is described; the level is the second
    // character of the code as a digit. E.g. a code whose second character is 3 gives the error
    // beep and 2 the warning beep; a shorter code, or a non-digit, gives the information beep.
    if (project.itemCount == 0 || ActivePageIsCover()) {
        const QString code = projectStatusCode_;
        const int level = code.size() >= 2 ? code.at(1).digitValue() : 1;
        const int beep = level == 3 ? platform::kBeepError : level == 2 ? platform::kBeepWarning : platform::kBeepInformation;
        s.ShowMessage(s.Translate(QStringLiteral("sta"), 101, QStringLiteral("Status")),
                      s.Translate(QStringLiteral("sta"), 100, QStringLiteral("Project")), s.StatusText(code),
                      QStringLiteral("Transmissão"), s.StatusIconKey(code), beep);
    } else {
        s.ShowDriveStatus();
    }
}

// ---------------------------------------------------------------------------------
// Pop-up menus

QMenu* Pai::createPopupMenu() { return nullptr; }  // the toolbars' own pop-up is opened on the right release

// The filter sends right releases on these widgets to the Bars menu.
void Pai::WatchForPopup(QWidget* w) { w->installEventFilter(this); }

// The View > Bars submenu doubles as the pop-up; when no such menu exists, nothing shows.
void Pai::ShowBarsPopup(const QPoint& globalPos) {
    if (QMenu* m = menus_.value(QStringLiteral("MenuExibirBarras"))) m->popup(globalPos);
}

bool Pai::eventFilter(QObject* watched, QEvent* event) {
    // Resizes of the scroll area, from dragging a band to another row for instance, are merged
    // into one refresh on the next event loop pass. refreshPending_ keeps a second one from being
    // queued. Nothing is queued before Load, during a fit or without a page, and false lets the
    // scroll area still handle the resize.
    if (watched == scroll_ && event->type() == QEvent::Resize) {
        if (loaded_ && !fitting_ && !refreshPending_ && active_) {
            refreshPending_ = true;
            QTimer::singleShot(0, this, [this] {
                refreshPending_ = false;
                AtualizarMenuBarras();
            });
        }
        return false;
    }
    QWidget* watchedWidget = qobject_cast<QWidget*>(watched);
    const bool onStatusBar =
        watchedWidget && (watchedWidget == statusBar() || statusBar()->isAncestorOf(watchedWidget));
    // The press records the button for StatusPanelClick: 1 for left, 2 for right, 0 otherwise.
    if (event->type() == QEvent::MouseButtonPress && onStatusBar) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        statusBarMouseButton_ = button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 0;
    }
    if (event->type() == QEvent::MouseButtonRelease && onStatusBar &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A left release on the panel or its labels is a click and is consumed. On the bar outside
        // the panel it goes on to Qt.
        const bool onPanel = watchedWidget == statusPanel_ || statusPanel_->isAncestorOf(watchedWidget);
        if (onPanel) {
            StatusPanelClick();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        // A right release on the status bar opens its own pop-up, and on a band or its buttons the
        // Bars menu; both are consumed.
        if (me->button() == Qt::RightButton) {
            QWidget* w = qobject_cast<QWidget*>(watched);
            const bool onStatus = w && (w == statusBar() || statusBar()->isAncestorOf(w));
            const bool onToolbar =
                w && std::any_of(toolbars_.begin(), toolbars_.end(),
                                 [w](QToolBar* tb) { return w == tb || tb->isAncestorOf(w); });
            if (onStatus) {
                statusPopup_->popup(me->globalPosition().toPoint());
                return true;
            }
            if (onToolbar) {
                ShowBarsPopup(me->globalPosition().toPoint());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// y is in window coordinates, so the gap checked lies between the bottom of the menu bar (or the
// window's top when the menu bar is hidden) and the top of the central widget.
void Pai::mouseReleaseEvent(QMouseEvent* event) {
    // The free part of the toolbar area (between the menu bar and the pages).
    if (event->button() == Qt::RightButton) {
        const int y = event->position().toPoint().y();
        const int top = menuBar()->isVisible() ? menuBar()->geometry().bottom() : 0;
        if (y > top && y < centralWidget()->geometry().top()) {
            ShowBarsPopup(event->globalPosition().toPoint());
            return;
        }
    }
    QMainWindow::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------------
// Close, unload, resize, display changes

void Pai::closeEvent(QCloseEvent* event) {
    // After Unload the window closes without asking again.
    if (unloaded_) {
        event->accept();
        return;
    }
    // A program that is ending from outside asks nothing any more (the session
    // manager has asked already, or nobody can answer).
    if (!ProgramEnding() && Services().AskSaveChanges()) {
        // AskSaveChanges returning true keeps the window open: the close is ignored and nothing is
        // stored.
        event->ignore();
        return;
    }
    Unload();
    event->accept();
}

// The frame's position with the client size, both in twips.
TwipsRect Pai::CurrentPlacement() const {
    return {ToTwipsX(pos().x()), ToTwipsY(pos().y()), ToTwipsX(width()), ToTwipsY(height())};
}

// Visible bands are sorted by row and then left to right, then turned into toolbar numbers.
// MergeBandOrder combines them with the previous order so hidden bands keep a position. Positions
// are stored per toolbar, while row breaks and widths are stored per position and only for visible
// bands; hidden bands keep their older values.
void Pai::StoreBandLayout() {
    core::Settings& st = Services().Settings();
    std::vector<QToolBar*> visible;
    for (QToolBar* tb : toolbars_)
        if (tb->isVisibleTo(this)) visible.push_back(tb);
    std::stable_sort(visible.begin(), visible.end(), [](QToolBar* a, QToolBar* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    std::vector<int> observed;
    for (QToolBar* tb : visible)
        observed.push_back(int(std::find(toolbars_.begin(), toolbars_.end(), tb) - toolbars_.begin()) + 1);
    const std::array<int, 4> order = MergeBandOrder(bandOrder_, observed);
    for (int p = 0; p < 4; ++p) {
        const int t = order[p];
        QToolBar* tb = toolbars_[t - 1];
        st.BandPositions[t - 1] = static_cast<std::int16_t>(p + 1);
        if (tb->isVisibleTo(this)) {
            st.BandNewRows[p] = p > 0 && toolBarBreak(tb);
            st.BandWidths[p] = ToTwipsX(tb->width());
        }
    }
    bandOrder_ = order;
}

// Runs once. The placement is stored only in the normal state, so a maximized size never replaces
// the geometry to restore. Settings are saved before the working database is closed.
void Pai::Unload() {
    if (unloaded_) return;
    core::Settings& st = Services().Settings();
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    st.MainWindowMaximized = !normal;
    if (normal) StorePlacement(st, CurrentPlacement());
    StoreBandLayout();
    Services().SaveSettings();
    Services().CloseWorkingDatabase();
    unloaded_ = true;
}

void Pai::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A resize, by the user or the window system, refits only after Load, outside the window's own
    // fit and with auto-fit on. The widgets are disabled during the fit.
    if (!loaded_ || fitting_ || !Services().Settings().MainWindowAutoFit) return;
    DisableForWork();
    AjustarJanela();
    EnableAfterWork();
}

void Pai::DisplayChanged() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        // Twips per pixel are derived separately for each axis from the primary screen's logical
        // DPI, before the logo is chosen and the window fitted again with them.
        const float tpp = TwipsPerPixel(s->logicalDotsPerInchX());
        const float tppY = TwipsPerPixel(s->logicalDotsPerInchY());
        SetTwipsPerPixel(tpp, tppY);
    }
    ChooseLogo();
    AjustarJanela();
}

}  // namespace torqa::shell
