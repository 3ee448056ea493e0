#pragma once
// The four item pages (technical data; pulleys and shafts; drive; tensioning)
// and what they share: the page table, the load, the item keys, the release
// of the drawing image when a drawing page is put away, and the refresh
// operation Exibir:
//   1. a drawing page takes its size from the drawing-page settings;
//   2. the report style;
//   3. only when visible: the current item is computed and the menus refreshed;
//   4. the page's fillers in the order of the table, visible or not;
//   5. the status panel, then the main window fitted around the page.

#include "engineering/DriveRecord.h"
#include "project/ProjectDocument.h"
#include "reports/ReportPageWindow.h"
#include "reports/ReportStyle.h"

#include <functional>
#include <vector>

namespace torqa::reports {

// What a section filler reads: the page, the drive record, the project and the item.
struct FillContext {
    ReportPageModel& page;
    DriveRecord& record;
    const project::ProjectInfo& project;
    int currentItem = 0;   // CurrentItemNumber, 0 when the project has none
    int itemCount = 0;
    bool hasValues = false;  // a current item whose calculation ran to its end
    TwipsPerPixel tpp;
    ReportHost* host = nullptr;  // the main window's enabled state, the pointer, the program folder
};

using SectionFiller = std::function<void(FillContext&)>;

// One row of the page table.
struct ItemPageSpec {
    int index = 0;                              // page number (shell::kDados ...)
    bool sizedFromDrawingSettings = false;      // step 1 of Exibir
    bool releasesImageOnDeactivation = false;   // a hidden drawing page lets its picture go
    std::function<void(ReportPageModel&)> build;  // the designed layout
    std::vector<SectionFiller> fillers;         // step 4, in order
};

// The page table row of page 2..5.
ItemPageSpec ItemPageTable(int index);

// The item navigation of a key press: 1 first (Home), 2 previous (Page Up),
// 3 next (Page Down), 4 last (End); 0 for any other key, a key pressed with
// Shift, Ctrl or Alt, or any key while the main window is disabled.
int ItemKeyAction(int key, Qt::KeyboardModifiers modifiers, bool mainWindowEnabled);

// The design size of an item page, twips.
inline constexpr double kItemPageWidth = 10575;
inline constexpr double kItemPageHeight = 15495;

class ItemPage : public ReportPageWindow {
    Q_OBJECT
public:
    // Loads the page: placed at the client area's top-left corner, white, its
    // background shape behind everything and over the whole page, the logo
    // stretched, the labels prepared. The main window then runs Exibir.
    ItemPage(ItemPageSpec spec, ReportHost& host, QWidget* parent);

    void Exibir() override;
    QString ItemText() const override;

    const ItemPageSpec& Spec() const { return spec_; }
    // The style environment this page styles itself with.
    StyleEnvironment Environment();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ItemPageSpec spec_;
};

}  // namespace torqa::reports
