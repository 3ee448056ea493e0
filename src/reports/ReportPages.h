#pragma once
// The report pages as the program makes them: the cover page and the four
// item pages, each talking to the main window through a host of its own.

#include "reports/ReportHost.h"

#include <optional>

namespace torqa::shell {
class Pai;
class ReportPage;
}  // namespace torqa::shell

namespace torqa::reports {

// The host over the main window, the project document and the calculation chain.
class PaiReportHost final : public ReportHost {
public:
    explicit PaiReportHost(shell::Pai& pai) : pai_(pai) {}

    int CurrentItemNumber() override;
    int ItemCount() override;
    project::ProjectInfo ProjectHeader() override;
    void CalculateDrive(int itemNumber) override;
    void ShowCalculationError(int number, const QString& description) override;
    void AtualizarMenuBarras() override;
    void AtualizarStatus() override;
    void AjustarJanela() override;
    void GoToItem(int n) override;
    bool MainWindowEnabled() override;
    void SetMainWindowEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    QString ProgramFolder() override;
    QImage ProductLogo() override;
    QFont DefaultReportFont(int textClass) override;
    bool FontInstalled(const QString& family) override;
    core::Settings& Settings() override;
    TwipsPerPixel ScreenTwipsPerPixel() override;

private:
    shell::Pai& pai_;
};

// Makes report page 1..5 for the main window (nullptr for another number).
shell::ReportPage* MakeReportPage(int index, shell::Pai* pai, QWidget* client);

// Installs the report pages as the main window's pages.
void InstallReportPages();

// The drawing-settings fingerprint a drawing page last drew with (the tag of its
// hidden drawing surface); none for a page without a drawing or before one.
std::optional<QString> DrawingFingerprintOf(const QWidget* page);

}  // namespace torqa::reports
