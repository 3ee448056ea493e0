#pragma once
// A report page window: a page of the main window that holds its page model
// and paints it with the page-painting routine at the screen's resolution.
// The item pages and the cover page build on it.

#include "reports/ReportHost.h"
#include "reports/ReportModel.h"
#include "shell/ReportPage.h"

namespace torqa::reports {

class ReportPageWindow : public shell::ReportPage {
    Q_OBJECT
public:
    ReportPageWindow(int index, ReportHost& host, QWidget* parent);

    const ReportPageModel& Model() const { return model_; }
    ReportPageModel& Model() { return model_; }
    ReportHost& Host() { return host_; }

    // The page image as the screen shows it (96 dpi at 15 twips per pixel).
    QImage PageImage() const;

protected:
    // Gives the window the model's size in screen pixels.
    void SyncSize();
    void paintEvent(QPaintEvent* event) override;

    ReportPageModel model_;

private:
    ReportHost& host_;
};

}  // namespace torqa::reports
