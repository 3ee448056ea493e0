#pragma once
// The pages of a tab strip whose pages are separate widgets over the strip
// (the input sheets and the options window): selecting a tab shows its pages
// and hides the others.
//
// A field on a page that is about to be hidden may refuse to give up the focus:
// its check on leaving fails, corrects the text and keeps the focus, and may
// bring its own tab to the front. Left to Qt, the focus would leave while the
// page is being hidden, in the middle of showing the pages, and a check that
// selects its tab from there would leave the pages of two tabs showing. So the
// focus first goes to the tab strip, as a click on a tab takes it, while every
// page still shows as it was: the check runs then, and when a field keeps the
// focus its tab stays (or comes back) in front and nothing else changes.

#include <vector>

class QTabWidget;
class QWidget;

namespace torqa::gui {

struct TabPage {
    QWidget* page = nullptr;
    int tab = 0;  // 1-based
};

// Shows the pages of the tab `strip` has just selected and hides the others.
// When a field of another tab keeps the focus, the strip selects the field's
// tab again (unless the field's check did so already), which comes back here,
// and the result is false: the change was refused. Otherwise the first control
// of the tab takes the focus.
bool ShowTabPages(const std::vector<TabPage>& pages, QTabWidget& strip);

}  // namespace torqa::gui
