#pragma once
// The header block the four item pages open with: the logo box on the left
// and, beside it, the grid with the page title, the project rows, the item
// row and the item's tag.

#include "reports/ReportModel.h"

namespace torqa::reports {

// Adds the logo box (ImageLogo and its frame ShapeLogo) and the header grid
// lines (Line1 horizontal, Line2 vertical) to a page.
void BuildHeaderBlock(ReportPageModel& page);

}  // namespace torqa::reports
