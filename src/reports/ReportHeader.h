#pragma once
// The header block the four item pages open with: the logo box on the left
// and, beside it, the grid with the page title, the project's sender,
// addressee, title, date, number and revision, the item row and the item's
// tag; on the technical data page also the footer notes box.

#include "engineering/DriveRecord.h"
#include "project/ProjectDocument.h"
#include "reports/ReportModel.h"

#include <QLocale>

#include <array>

namespace torqa::reports {

struct FillContext;

// Adds the logo box (ImageLogo and its frame ShapeLogo), the header grid lines
// (Line1 horizontal, Line2 vertical) and the header labels LabelH(0..8).
void BuildHeaderBlock(ReportPageModel& page);

// Adds the footer notes of the technical data page: the box (LineR1, LineR2),
// its heading LabelRodapé(0) and the fixed, wrapping notes text LabelRodapé(1).
void BuildFooterNotes(ReportPageModel& page);

// A row caption: the label text, ":  " and the value, trimmed at both ends.
QString RowCaption(const QString& label, const QString& value);

// A day number of the project header (day 0 = 30 December 1899) in the
// locale's short date form; empty for 0.
QString ProjectDateText(std::int32_t dayNumber, const QLocale& locale);

struct HeaderCaptions {
    std::array<QString, 9> rows;  // LabelH(0..8)
    QString footerHeading;         // LabelRodapé(0), the data page only
    QString footnote;              // LabelRodapé(1), the data page only
};

// The captions of the header of page 2..5 (title "frm" 32, 34, 33 or 35 in upper case).
HeaderCaptions BuildHeaderCaptions(int pageIndex, const project::ProjectInfo& info, int currentItem, int itemCount,
                                   const std::string& itemTag, const QLocale& locale = QLocale::system());

// Writes the header captions into a page (the title stays centred on its cell;
// the footer notes only where the page has them).
void FillReportHeader(FillContext& context, int pageIndex, const QLocale& locale = QLocale::system());

}  // namespace torqa::reports
