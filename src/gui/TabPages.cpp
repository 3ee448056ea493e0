#include "gui/TabPages.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace torqa::gui {

namespace {

// The tab of the page that holds `widget`, 0 when it lies on none.
int TabOf(const std::vector<TabPage>& pages, const QWidget* widget) {
    if (!widget) return 0;
    for (const TabPage& p : pages)
        if (p.page == widget || p.page->isAncestorOf(widget)) return p.tab;
    return 0;
}

// The first control of `tab` that takes the focus by Tab, in the window's focus order.
QWidget* FirstControlOf(const std::vector<TabPage>& pages, int tab, QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && TabOf(pages, w) == tab)
            return w;
    return nullptr;
}

}  // namespace

bool ShowTabPages(const std::vector<TabPage>& pages, QTabWidget& strip) {
    const int tab = strip.currentIndex() + 1;
    QTabBar* bar = strip.tabBar();
    const int focusTab = TabOf(pages, QApplication::focusWidget());
    const bool leaving = focusTab != 0 && focusTab != tab;
    if (leaving) {
        bar->setFocus(Qt::MouseFocusReason);
        // A check that refused has selected its own tab, which showed its pages.
        if (strip.currentIndex() + 1 != tab) return false;
        const int keptTab = TabOf(pages, QApplication::focusWidget());
        if (keptTab != 0 && keptTab != tab) {
            strip.setCurrentIndex(keptTab - 1);
            return false;
        }
    }
    for (const TabPage& p : pages)
        if (p.tab == tab) p.page->show();
    for (const TabPage& p : pages)
        if (p.tab != tab) p.page->hide();
    if (leaving && QApplication::focusWidget() == bar)
        if (QWidget* first = FirstControlOf(pages, tab, bar->window())) first->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace torqa::gui
