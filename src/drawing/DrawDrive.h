#pragma once
// The drive drawn to scale: DrawDrive paints the drive record on a surface in
// 45 fixed steps (shadows, belts, pulleys, idler, shafts and keys, dimensions,
// force vectors, texts and status icons) and hands back the hit regions of
// its parts. Callers apply the drawing style to the same surface and
// measuring label first (ApplyCadStyle).

#include "drawing/Primitives.h"
#include "drawing/Surface.h"

#include <QRegion>

#include <functional>

namespace torqa {
struct DriveRecord;
}

namespace torqa::drawing {

// The 14 region slots, each absent (nullptr: no region wanted) or the caller's
// region. A present slot is replaced in the step that draws its part: by the
// part's region, or by an empty region when the part is not drawn this time.
struct DrawingRegions {
    RegionSlot BeltProfileRegion = nullptr;
    RegionSlot FirstSpanRegion = nullptr;
    RegionSlot SecondSpanRegion = nullptr;
    RegionSlot DriverPulleyRegion = nullptr;
    RegionSlot DrivenPulleyRegion = nullptr;
    RegionSlot IdlerPulleyRegion = nullptr;
    RegionSlot DriverShaftRegion = nullptr;
    RegionSlot DrivenShaftRegion = nullptr;
    RegionSlot IdlerShaftRegion = nullptr;
    RegionSlot GaugeRegion = nullptr;
    RegionSlot DriverStatusIconRegion = nullptr;
    RegionSlot DrivenStatusIconRegion = nullptr;
    RegionSlot LengthStatusIconRegion = nullptr;
    RegionSlot ProfileStatusIconRegion = nullptr;
};

// True: the tensioning view; false: the drive view. Only the tensioning report
// page sets it, around its own drawing.
bool& TensioningDrawingMode();

// The one yield to pending events before a drawing reads the record; by
// default the application's event loop. Tests install their own; an empty
// function restores the default.
void SetDrawingYield(std::function<void()> yield);

// Draws the drive record. While a drawing runs (during its yield) a second call
// returns at once and touches no region. Never fails towards the caller.
void DrawDrive(Surface& surface, TextMeasurer& measureLabel, const DriveRecord& record,
               const DrawingRegions& regions = {});

}  // namespace torqa::drawing
