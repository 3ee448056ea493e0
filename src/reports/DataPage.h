#pragma once
// The technical data page: ten boxed sections in six bands below the header
// (working conditions, motor and driven equipment, both shafts, both pulleys,
// the V-belts, tensioner pulley and tensioning device), generated from one
// layout table, and the fillers that write their cells from the drive record.
// The caption builders are pure functions of the record: element 0 of each
// list is the section heading, element k the cell of the section's label array.

#include "engineering/DriveRecord.h"
#include "reports/ReportModel.h"

#include <QString>
#include <QStringList>

namespace torqa::reports {

struct FillContext;

// How a box divides its rows.
enum class BoxColumns {
    One,             // one cell per row
    ThreeSplitRows,  // rows 1 to 3 split at x = 5280, the last row over the full width
    Two,             // every row split at x = 5280
};

struct SectionLayout {
    const char* labels;  // the label array ("LabelT", "LabelM" ...)
    double headingLeft;
    double headingTop;
    double left, right, top, bottom;  // the box, twips
    int rows;
    BoxColumns columns;
};

// The ten sections in page order.
const std::vector<SectionLayout>& DataPageLayout();

// The place of element k (from 1) of a section's label array: left edge and top.
QPointF CellPosition(const SectionLayout& section, int element);
// Number of cells of a section.
int CellCount(const SectionLayout& section);

// Adds the sections (headings, cells and box lines, continuing the Line1 and
// Line2 arrays) to a page.
void BuildDataSections(ReportPageModel& page);

// Which side a shaft or pulley section shows.
enum class DriveSide { Motor, Equipment };

// Numbers without a unit: rounded to 5 significant digits, in the locale's notation.
QString FiveDigits(double value);
// A wrap angle in radians as degrees with at most 2 decimals (halves to even) and "°".
QString WrapAngleText(double radians);
// The speed ratio: "1:" + ratio for a reduction, else 1 / ratio + ":1". A ratio of 0
// is first set to 1 in the record, whether or not values are shown.
QString SpeedRatioText(DriveRecord& record);

QStringList WorkingConditionsCaptions(const DriveRecord& r, bool values);
QStringList MotorCaptions(const DriveRecord& r, bool values);
QStringList EquipmentCaptions(DriveRecord& r, bool values);
QStringList ShaftCaptions(const DriveRecord& r, DriveSide side, bool values);
QStringList PulleyCaptions(const DriveRecord& r, DriveSide side, bool values);
QStringList BeltCaptions(const DriveRecord& r, bool values);
QStringList TensionerPulleyCaptions(const DriveRecord& r, bool values);
QStringList TensionerDeviceCaptions(const DriveRecord& r, bool values);

// Writes captions into a label array of the page (element i takes caption i).
void SetArrayCaptions(ReportPageModel& page, const QString& labels, const QStringList& captions, TwipsPerPixel tpp);

// The fillers of the page, in the order Exibir calls them.
void FillWorkingConditions(FillContext& c);
void FillMotorSection(FillContext& c);
void FillEquipmentSection(FillContext& c);
void FillShaftSection(FillContext& c, DriveSide side);
void FillPulleySection(FillContext& c, DriveSide side);
void FillBeltSection(FillContext& c);
void FillTensionerPulleySection(FillContext& c);
void FillTensionerDeviceSection(FillContext& c);

}  // namespace torqa::reports
