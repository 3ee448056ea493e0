#pragma once
// The frame the input sheets share: a modal dialog with a tab strip whose tabs
// show page frames, the OK and Cancel buttons and a help toolbar; tab and field
// icons laid out by the options and the sheet fitted to them; the keys that the
// sheet sees before its controls (F1 help, Ctrl+Tab and Ctrl+Shift+Tab).
//
// Positions are designed in twips and converted with the screen's twips per
// pixel, as the sheets were drawn.

#include <QDialog>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace torqa::gui {
class KeyPreview;
}

namespace torqa::sheets {

// The tab a sheet opens on: tab 1 in the new-project or new-item mode, else the
// remembered tab, which is first set to 1 when it lies outside 1..count.
int OpeningTab(int& remembered, int tabCount, bool newMode);

// The vertical fit: how far the pages must move up so that the reference page
// starts `gap` pixels below the tabs (negative: down). `pageTop` and
// `clientTop` in pixels.
int VerticalSurplus(int pageTop, int clientTop, int gap = 4);

// The icon size of the tabs for the setting 1..3 (16, 24, 32 pixels).
int TabIconPixels(int setting);

// How much wider (pixels) the left and the right column of frames of a page
// are made, or must be made at least.
struct ColumnGrowth {
    int left = 0;
    int right = 0;
    bool operator==(const ColumnGrowth&) const = default;
};
// The growth of each page's columns so that each column gains at least its
// shortfall (a negative shortfall counts as none) and every page grows by the
// same amount, the largest page's need: a page that needs less shares the rest
// evenly between its columns (the odd pixel to the right), so that all pages
// keep one right edge.
std::vector<ColumnGrowth> GrowColumns(const std::vector<ColumnGrowth>& shortfalls);

// The width a drop-down list needs to show `text` whole, as its style draws it.
int ComboWidthFor(const QComboBox* combo, const QString& text);

// Sizes a caption to its text, with room for a last letter whose ink reaches
// past the text's advance (a round "e" would otherwise lose its right stroke).
void FitCaption(QLabel* label);

class InputSheet : public QDialog {
    Q_OBJECT
public:
    // The tab strip: the tab's image key is also its key; `tag` translates it.
    struct TabDef {
        QString caption;
        QString key;
        QString tag;
    };

    QTabWidget* TabStrip() const { return tabStrip_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QToolBar* HelpToolbar() const { return toolbar1_; }
    QAction* HelpButton() const { return help_; }
    // The page frame with the given index, nullptr when none.
    QWidget* Page(int index) const;
    // The selected tab, 1-based.
    int SelectedTab() const;
    // Selects a tab (1-based) and shows its pages, as a click on the tab does.
    void SelectTab(int tab);
    // The translated caption, without any mode-dependent change: the title of
    // the sheet's messages.
    QString SheetTitle() const { return property("tag").toString(); }

    // Shows the sheet's help (also F1).
    virtual void ShowHelp() = 0;

protected:
    InputSheet(QWidget* owner, int widthTwips, int heightTwips);
    ~InputSheet() override;

    // Builds the tab strip over the given rectangle (twips) with its tabs.
    void CreateTabStrip(int left, int top, int width, int height, const std::vector<TabDef>& tabs);
    // Registers a page frame and its index.
    void AddPage(int index, QWidget* page);
    // The tab a page belongs to.
    virtual int TabOfPage(int index) const = 0;
    // Creates OK, Cancel and the help toolbar at the given places (twips).
    void CreateButtons(int toolbarLeft, int okLeft, int cancelLeft, int top);

    // The common steps of the load: after translation the sheet keeps its
    // caption as its title.
    void KeepTitle();
    // Tab icons by the options, then the vertical fit on the reference page.
    void ApplyTabLayout(int referencePage);
    // The help toolbar in 24-pixel pictures, centred on OK.
    void PlaceHelpToolbar();
    // Sends the tab strip behind the pages and selects the opening tab.
    void OpenOnTab(int& remembered, bool newMode);

    // Places a control (twips).
    static void Place(QWidget* w, int left, int top, int width, int height);

private:
    void ShowPages();
    bool HandleKey(QKeyEvent* key);

    // Hands the keys of the sheet's own controls to it before they reach the
    // control. A filter of its own, so that the filters a sheet puts on single
    // controls see their events once.
    std::unique_ptr<gui::KeyPreview> keyPreview_;

    QTabWidget* tabStrip_ = nullptr;
    std::vector<TabDef> tabs_;
    std::map<int, QWidget*> pages_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QToolBar* toolbar1_ = nullptr;
    QAction* help_ = nullptr;
};

}  // namespace torqa::sheets
