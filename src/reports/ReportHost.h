#pragma once
// What a report page needs of the main window and the project: the project
// header and the current item, the calculation, the main window's refresh
// operations and item navigation, its logo and default report fonts. The
// program's host calls the main window; tests install a recording host.

#include "project/ProjectDocument.h"
#include "reports/ReportModel.h"

#include <QFont>
#include <QImage>
#include <QString>

namespace torqa::core {
struct Settings;
}

namespace torqa::reports {

class ReportHost {
public:
    virtual ~ReportHost() = default;

    virtual int CurrentItemNumber() = 0;
    virtual int ItemCount() = 0;
    virtual project::ProjectInfo ProjectHeader() = 0;
    // Computes an item into the drive record; raises CalculationError when it cannot.
    virtual void CalculateDrive(int itemNumber) = 0;
    // The standard error box of a calculation that could not finish.
    virtual void ShowCalculationError(int number, const QString& description) = 0;

    // The main window's public operations.
    virtual void AtualizarMenuBarras() = 0;
    virtual void AtualizarStatus() = 0;
    virtual void AjustarJanela() = 0;
    // Item navigation: 1 first, 2 previous, 3 next, 4 last.
    virtual void GoToItem(int n) = 0;
    virtual bool MainWindowEnabled() = 0;
    // Switched off while a page draws the drive or loads its pulley picture.
    virtual void SetMainWindowEnabled(bool enabled) = 0;
    // The busy (hourglass) pointer over the whole program, on or off.
    virtual void SetBusyPointer(bool busy) = 0;
    // The folder the program runs from; the folder Resource lies beside it.
    virtual QString ProgramFolder() = 0;

    // The product's own logo and the default report fonts of text classes 1..3.
    virtual QImage ProductLogo() = 0;
    virtual QFont DefaultReportFont(int textClass) = 0;
    virtual bool FontInstalled(const QString& family) = 0;

    virtual core::Settings& Settings() = 0;
    virtual TwipsPerPixel ScreenTwipsPerPixel() = 0;
};

}  // namespace torqa::reports
