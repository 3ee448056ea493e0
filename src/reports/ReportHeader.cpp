#include "reports/ReportHeader.h"

namespace torqa::reports {

namespace {
constexpr double kLogoLeft = 120, kLogoTop = 120, kLogoWidth = 3375, kLogoHeight = 1215;
}  // namespace

void BuildHeaderBlock(ReportPageModel& page) {
    page.AddImage(QStringLiteral("ImageLogo"), -1, kLogoLeft, kLogoTop, kLogoWidth, kLogoHeight);
    page.AddShape(QStringLiteral("ShapeLogo"), -1, kLogoLeft, kLogoTop, kLogoWidth, kLogoHeight);
    // A left column (x 3600 to 7800) with the title cell over three rows, and a
    // right column (x 7800 to 10440) of five rows of 240.
    int h = 0, v = 0;
    for (double x : {3600.0, 7800.0, 10440.0}) page.AddLine(QStringLiteral("Line2"), v++, x, 120, x, 1320);
    for (double y : {120.0, 600.0, 840.0, 1080.0, 1320.0}) page.AddLine(QStringLiteral("Line1"), h++, 3600, y, 10440, y);
    page.AddLine(QStringLiteral("Line1"), h++, 7800, 360, 10440, 360);
}

}  // namespace torqa::reports
