#pragma once
// The drive and tensioning drawing pages: five summary tables below the
// header (both pulleys, the belts, the tensioner pulley and the tensioning
// device), the footnote on shaft loads with a tensioner pulley, and the drive
// drawn to scale into the page's drawing image. The two pages differ only in
// the view the drawing is made in.

#include "engineering/DriveRecord.h"
#include "reports/DataPage.h"
#include "reports/ReportModel.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace torqa::drawing {
class Surface;
class TextMeasurer;
}  // namespace torqa::drawing

namespace torqa::reports {

struct FillContext;
class ReportHost;

// The design places of the drawing surface: its left edge and its top (anchor)
// below the footnote, twips.
inline constexpr double kDrawingLeft = 120;
inline constexpr double kDrawingAnchor = 4920;

// Adds the five tables, the footnote and the drawing controls (ImageCad,
// ShapeCad, LineErro1/2 and the hidden surface PictureZ) to a page.
void BuildDrawingSections(ReportPageModel& page);

// Captions 0..6 of a pulley table (element 6 is always empty).
QStringList PulleySummaryCaptions(const DriveRecord& r, DriveSide side, bool values);
// Captions 0..4 of the belt table.
QStringList BeltSummaryCaptions(const DriveRecord& r, bool values);
// Captions 0..2 of the tensioner pulley table; `marked` appends the footnote mark to row 1.
QStringList TensionerPulleySummaryCaptions(const DriveRecord& r, bool values, bool marked);
// Captions 0..2 of the tensioning device table.
QStringList TensionerDeviceSummaryCaptions(const DriveRecord& r, bool values);

// The footnote: "¹ " and the shaft-load note when there is a current item, a
// tensioner pulley and a drawing that shows shaft loads; otherwise empty.
QString DrawingNoteText(bool hasItem, int idlerPosition);

// The fillers of the two pages, in the order Exibir calls them.
void FillPulleySummary(FillContext& c, DriveSide side);
void FillBeltSummary(FillContext& c);
void FillTensionerPulleySummary(FillContext& c);
void FillTensionerDeviceSummary(FillContext& c);
void FillDrawingNote(FillContext& c);
// Draws the drive (tensioning view when `tensioning`) into ImageCad, or the red
// square with its cross when the drawing fails or gives no picture. The main
// window is disabled and the busy pointer shown meanwhile; both come back, as
// do the status-icon setting and the drawing mode, whatever the drawing does.
void RenderDriveDrawing(FillContext& c, bool tensioning);

// The drawing the pages call; tests put a fake in its place (an empty function
// restores the drive drawing).
using DriveDrawer = std::function<void(drawing::Surface&, drawing::TextMeasurer&, const DriveRecord&)>;
void SetDriveDrawerForTesting(DriveDrawer drawer);

// The red square with diagonals in place of a picture that could not be made:
// the frame and both lines on the square of side min(width, height) at (left, top),
// the second line raised by one pixel (`pixelY` twips).
void ShowMissingPictureMark(ReportPageModel& page, double left, double top, double width, double height,
                            double pixelY);

}  // namespace torqa::reports
