/*
 * Builds the frame the input sheets share and the layout helpers of their load, converting twip
 * positions to pixels. ApplyTabLayout and OpenOnTab need the strip, and PlaceHelpToolbar needs the
 * buttons, so CreateTabStrip and CreateButtons come first. Pages are kept by index and shown
 * through gui::ShowTabPages on each tab change, each with the tab the subclass gives it. Keys
 * reach HandleKey through a key preview, and only while the sheet is enabled.
 */
#include "sheets/InputSheet.h"

#include "core/Settings.h"
#include "gui/IconRegistry.h"
#include "gui/KeyPreview.h"
#include "gui/TabPages.h"
#include "gui/WindowServices.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace torqa::sheets {

// The remembered value is corrected in place even in new mode: 0, its starting value, becomes 1,
// and so does 5 when there are 3 tabs.
int OpeningTab(int& remembered, int tabCount, bool newMode) {
    if (remembered < 1 || remembered > tabCount) remembered = 1;
    return newMode ? 1 : remembered;
}

// Example: a page top of 50 and a client top of 40 give 50 - (40 + 4) = 6 pixels up.
int VerticalSurplus(int pageTop, int clientTop, int gap) { return pageTop - (clientTop + gap); }

// Setting 2 and any value outside 1..3 give 24.
int TabIconPixels(int setting) {
    switch (setting) {
        case 1: return 16;
        case 3: return 32;
        default: return 24;
    }
}

// Example: {3, 1} and {1, -2} make the widest need 4. The first stays {3, 1}; the second counts as
// {1, 0}, has 3 to spare and becomes {2, 2}.
std::vector<ColumnGrowth> GrowColumns(const std::vector<ColumnGrowth>& shortfalls) {
    int widest = 0;
    for (const ColumnGrowth& s : shortfalls) widest = std::max(widest, std::max(0, s.left) + std::max(0, s.right));
    std::vector<ColumnGrowth> growth;
    growth.reserve(shortfalls.size());
    for (const ColumnGrowth& s : shortfalls) {
        const int left = std::max(0, s.left), right = std::max(0, s.right);
        const int spare = widest - left - right;
        growth.push_back({left + spare / 2, right + spare - spare / 2});
    }
    return growth;
}

// The style adds the frame and arrow it draws to the text's advance and line height.
int ComboWidthFor(const QComboBox* combo, const QString& text) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = text;
    const QSize contents(combo->fontMetrics().horizontalAdvance(text), combo->fontMetrics().height());
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
}

void FitCaption(QLabel* label) {
    // The ink of a last round letter can pass the text's advance by two pixels
    // at the usual sizes: half an average character leaves it room.
    label->adjustSize();
    label->resize(label->width() + label->fontMetrics().averageCharWidth() / 2, label->height());
}

// Without an owner, the main window is the parent.
InputSheet::InputSheet(QWidget* owner, int widthTwips, int heightTwips)
    : QDialog(owner ? owner : gui::MainWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint) {
    setModal(true);
    setFixedSize(gui::PixelsX(widthTwips), gui::PixelsY(heightTwips));
    // The sheet sees every key before the focused control.
    keyPreview_ = std::make_unique<gui::KeyPreview>(*this, [this](QWidget*, QKeyEvent* key) { return isEnabled() && HandleKey(key); });
}

InputSheet::~InputSheet() = default;

void InputSheet::Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(gui::PixelsX(left), gui::PixelsY(top), gui::PixelsX(width), gui::PixelsY(height));
}

// Neither the strip nor its bar takes the focus, so the keyboard stays on the pages' controls. The
// definitions are kept in tab order for the icons.
void InputSheet::CreateTabStrip(int left, int top, int width, int height, const std::vector<TabDef>& tabs) {
    tabStrip_ = new QTabWidget(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip1"));
    tabStrip_->setFocusPolicy(Qt::NoFocus);
    tabStrip_->tabBar()->setFocusPolicy(Qt::NoFocus);
    tabStrip_->tabBar()->setExpanding(false);
    Place(tabStrip_, left, top, width, height);
    tabs_ = tabs;
    for (const TabDef& t : tabs) {
        // The pages lie over the strip's client area; the strip's own pages stay empty.
        auto* empty = new QWidget;
        empty->setProperty("tag", t.tag);
        const int i = tabStrip_->addTab(empty, t.caption);
        tabStrip_->tabBar()->setTabData(i, t.tag);
    }
    // Connected after the tabs exist, so adding them shows no pages.
    connect(tabStrip_, &QTabWidget::currentChanged, this, &InputSheet::ShowPages);
}

void InputSheet::AddPage(int index, QWidget* page) { pages_[index] = page; }

QWidget* InputSheet::Page(int index) const {
    auto it = pages_.find(index);
    return it == pages_.end() ? nullptr : it->second;
}

int InputSheet::SelectedTab() const { return tabStrip_ ? tabStrip_->currentIndex() + 1 : 0; }

// An out-of-range tab, or no strip, is ignored; a new index shows the pages through
// currentChanged.
void InputSheet::SelectTab(int tab) {
    if (!tabStrip_ || tab < 1 || tab > tabStrip_->count()) return;
    if (tabStrip_->currentIndex() == tab - 1)
        ShowPages();  // selecting the selected tab still shows its pages
    else
        tabStrip_->setCurrentIndex(tab - 1);
}

void InputSheet::ShowPages() {
    std::vector<gui::TabPage> pages;
    for (const auto& [index, page] : pages_) pages.push_back({page, TabOfPage(index)});
    gui::ShowTabPages(pages, *tabStrip_);
}

// Neither button becomes default on focus, so Enter reaches OK from any control that leaves the
// default alone. Only Cancel is connected here.
void InputSheet::CreateButtons(int toolbarLeft, int okLeft, int cancelLeft, int top) {
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("CommandOK"));
    ok_->setProperty("tag", QStringLiteral("11"));
    Place(ok_, okLeft, top, 1095, 375);
    ok_->setDefault(true);
    ok_->setAutoDefault(false);
    cancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel_->setObjectName(QStringLiteral("CommandCancelar"));
    cancel_->setProperty("tag", QStringLiteral("12"));
    cancel_->setAutoDefault(false);
    Place(cancel_, cancelLeft, top, 1095, 375);

    toolbar1_ = new QToolBar(this);
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setFloatable(false);
    toolbar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar1_->move(gui::PixelsX(toolbarLeft), gui::PixelsY(top));
    help_ = toolbar1_->addAction(QString());
    help_->setProperty("tag", QStringLiteral("911"));
    help_->setProperty("key", QStringLiteral("Ajuda"));
    help_->setToolTip(QStringLiteral("Ajuda"));
    connect(help_, &QAction::triggered, this, [this] { ShowHelp(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// SheetTitle reads this copy, so it must be stored before a mode changes the caption.
void InputSheet::KeepTitle() { setProperty("tag", windowTitle()); }

void InputSheet::ApplyTabLayout(int referencePage) {
    const core::Settings& s = core::AppSettings();
    QTabBar* bar = tabStrip_->tabBar();
    // The icons go first because they change the tab bar's height, which the fit below measures;
    // the i-th tab takes the i-th definition's key.
    if (s.GuiasComIcones) {
        const int pixels = TabIconPixels(s.GuiasIcones);
        const gui::ImageList list = pixels == 16   ? gui::ImageList::Icons16
                                    : pixels == 24 ? gui::ImageList::Icons24
                                                   : gui::ImageList::Icons32;
        tabStrip_->setIconSize(QSize(pixels, pixels));
        for (int i = 0; i < static_cast<int>(tabs_.size()); ++i)
            tabStrip_->setTabIcon(i, QIcon(gui::CurrentIcons().Picture(list, tabs_[static_cast<size_t>(i)].key)));
    } else {
        for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) tabStrip_->setTabIcon(i, QIcon());
    }
    // The pages start 4 pixels below the tabs, whatever their height.
    QWidget* reference = Page(referencePage);
    if (!reference) return;
    const int clientTop = tabStrip_->y() + bar->sizeHint().height();
    const int surplus = VerticalSurplus(reference->y(), clientTop);
    if (surplus == 0) return;
    // The sheet and the strip shrink by the surplus, and every other child widget moves up by it
    // (down when it is negative); separate windows are left where they are.
    setFixedSize(width(), height() - surplus);
    tabStrip_->resize(tabStrip_->width(), tabStrip_->height() - surplus);
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w == tabStrip_) continue;
        w->move(w->x(), w->y() - surplus);
    }
}

void InputSheet::PlaceHelpToolbar() {
    // Centring example: OK at 300 and 25 high, with a toolbar 31 high, gives 300 + (25 - 31) / 2 =
    // 297.
    toolbar1_->setIconSize(QSize(24, 24));
    help_->setIcon(QIcon(gui::CurrentIcons().Picture(gui::ImageList::Icons24, QStringLiteral("Ajuda"))));
    toolbar1_->adjustSize();
    const QSize size = toolbar1_->sizeHint();
    toolbar1_->setGeometry(toolbar1_->x(), ok_->y() + (ok_->height() - size.height()) / 2, size.width(), size.height());
}

void InputSheet::OpenOnTab(int& remembered, bool newMode) {
    // Lowered so the overlaid pages stay in front. SelectTab shows the pages even when tab 1 is
    // already current, as it is on a new strip.
    tabStrip_->lower();
    const int tab = OpeningTab(remembered, tabStrip_->count(), newMode);
    SelectTab(tab);
}

// Only Shift, Ctrl, Alt and Meta count. Ctrl+Tab wraps forward: tab 3 of 3 gives 3 % 3 + 1 = 1.
// Ctrl+Shift+Tab, also seen as Backtab, wraps back: tab 1 of 3 gives (1 + 3 - 2) % 3 + 1 = 3.
bool InputSheet::HandleKey(QKeyEvent* key) {
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key->key() == Qt::Key_F1 && mods == Qt::NoModifier) {
        ShowHelp();
        return true;
    }
    if (!tabStrip_) return false;
    const int count = tabStrip_->count();
    if (key->key() == Qt::Key_Tab && mods == Qt::ControlModifier) {
        SelectTab(SelectedTab() % count + 1);
        return true;
    }
    if ((key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab) && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        SelectTab((SelectedTab() + count - 2) % count + 1);
        return true;
    }
    return false;
}

}  // namespace torqa::sheets
