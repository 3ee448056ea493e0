#pragma once
// Hit regions of the drawing, built only where they can be hit: over the
// surface and a small margin around it. Within those bounds a region holds
// exactly the pixels the same polygon or ellipse region of any size would
// hold (the scan conversion of Qt's polygon regions: for each pixel row, the
// spans between the crossings of the edges, odd-even), so a point on the
// surface gets the same answer; what lies further out is left out, and a
// region of a huge part costs no more than one of the surface.

#include <QPolygon>
#include <QRect>
#include <QRegion>

namespace torqa::drawing {

class Surface;

// The pixels of a surface and a margin of two pixels around them.
QRect RegionBounds(const Surface& surface);

// The odd-even region of the polygon, within the bounds.
QRegion PolygonRegionWithin(const QPolygon& polygon, const QRect& bounds);

// The region of the ellipse inscribed in the box, within the bounds.
QRegion EllipseRegionWithin(const QRect& box, const QRect& bounds);

// The rectangle from (left, top) to (right, bottom), its bounds rounded half to
// even, the right and bottom ones just outside (the corners in either order),
// within the bounds; empty for bounds that are not numbers.
QRegion BoxRegionWithin(double left, double top, double right, double bottom, const QRect& bounds);

}  // namespace torqa::drawing
