// Hit regions built within the surface: for every pixel of the surface and its
// margin they hold what Qt's region of the same ellipse or polygon holds, and a
// part far larger than the surface costs no more than the surface.
#include "DrawingTest.h"

#include "drawing/DrawSteps.h"
#include "drawing/Regions.h"

#include <QRandomGenerator>

namespace torqa::drawing::testing {
namespace {

const QRect kBounds(-2, -2, 204, 154);  // a 200 x 150 surface and its margin

// The pixels of a region within an area, as an image (a region's own point test
// walks all its rectangles; painting them once is quicker for a whole area).
QImage PixelsOf(const QRegion& region, const QRect& area) {
    QImage image(area.size(), QImage::Format_Grayscale8);
    image.fill(0);
    for (const QRect& r : region) {
        const QRect part = r.intersected(area);
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) image.scanLine(y - area.top())[x - area.left()] = 1;
    }
    return image;
}

// Every pixel of the bounds holds what the whole region holds, and a band
// around them holds nothing.
void ExpectSameWithin(const QRegion& bounded, const QRegion& whole, const QRect& bounds) {
    const QRect around = bounds.adjusted(-3, -3, 3, 3);
    const QImage mine = PixelsOf(bounded, around), qt = PixelsOf(whole, bounds);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const bool expected = bounds.contains(x, y) && qt.constScanLine(y - bounds.top())[x - bounds.left()] != 0;
            ASSERT_EQ(mine.constScanLine(y - around.top())[x - around.left()] != 0, expected) << x << "," << y;
        }
}

TEST(RegionsTest, EllipsesHoldWhatQtsEllipseRegionsHoldOnTheSurface) {
    struct Row {
        const char* name;
        QRect box;
    };
    const Row rows[] = {
        {"inside the surface", QRect(40, 30, 100, 80)},
        {"a circle of one pixel", QRect(10, 10, 1, 1)},
        {"a thin ellipse", QRect(5, 70, 190, 3)},
        {"off the left edge", QRect(-60, 20, 100, 100)},
        {"off the top edge", QRect(50, -90, 120, 120)},
        {"off the right and bottom edges", QRect(150, 100, 90, 90)},
        {"around the whole surface", QRect(-400, -500, 1000, 1100)},
        {"a large circle crossing the surface", QRect(-1900, -3000, 4000, 4000)},
        {"beside the surface", QRect(300, 10, 50, 50)},
        {"far above", QRect(0, -5000, 200, 100)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectSameWithin(EllipseRegionWithin(row.box, kBounds), QRegion(row.box, QRegion::Ellipse), kBounds);
    }
}

TEST(RegionsTest, PolygonsHoldWhatQtsPolygonRegionsHoldOnTheSurface) {
    struct Row {
        const char* name;
        QPolygon polygon;
    };
    std::vector<Row> rows = {
        {"a belt span", QPolygon({QPoint(20, 30), QPoint(25, 40), QPoint(180, 120), QPoint(175, 110)})},
        {"a rectangle", QPolygon({QPoint(10, 10), QPoint(60, 10), QPoint(60, 40), QPoint(10, 40)})},
        {"crossing itself", QPolygon({QPoint(10, 10), QPoint(190, 140), QPoint(190, 10), QPoint(10, 140)})},
        {"reaching far out", QPolygon({QPoint(-5000, 20), QPoint(100, 25), QPoint(5000, 3000), QPoint(40, 100)})},
        {"a line of no area", QPolygon({QPoint(10, 10), QPoint(100, 100), QPoint(10, 10), QPoint(100, 100)})},
    };
    // And quads of random corners in and around the surface.
    QRandomGenerator random(35);
    for (int i = 0; i < 40; ++i) {
        QPolygon quad;
        for (int k = 0; k < 4; ++k) quad << QPoint(random.bounded(-300, 500), random.bounded(-300, 450));
        rows.push_back({"random quad", quad});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectSameWithin(PolygonRegionWithin(row.polygon, kBounds), QRegion(row.polygon, Qt::OddEvenFill), kBounds);
    }
}

// A shaft of 32767 mm drawn at one pixel per millimetre, a circle of 1e9
// pixels, a polygon reaching to the ends of the int range: their regions stay
// within the surface and its margin and answer like the figure itself.
TEST(RegionsTest, RegionsOfHugePartsStayWithinTheSurface) {
    QRegion r;
    SetCircleRegion(&r, 100, 75, 32767.0 / 2, kBounds);
    EXPECT_TRUE(kBounds.contains(r.boundingRect()));
    EXPECT_EQ(r, QRegion(kBounds));  // the surface lies wholly inside the shaft
    EXPECT_LE(r.rectCount(), kBounds.height());

    SetCircleRegion(&r, 100 - 5.0e8, 75, 5.0e8, kBounds);  // its rim crosses the surface at x = 100
    EXPECT_TRUE(kBounds.contains(r.boundingRect()));
    EXPECT_TRUE(r.contains(QPoint(90, 75)));
    EXPECT_FALSE(r.contains(QPoint(110, 75)));

    SetCircleRegion(&r, 100, 75, 1.0e12, kBounds);  // beyond what a region can be made of: none
    EXPECT_TRUE(r.isEmpty());

    const QPolygon far({QPoint(-2000000000, -2000000000), QPoint(2000000000, -2000000000),
                        QPoint(2000000000, 100), QPoint(-2000000000, 110)});
    const QRegion quad = PolygonRegionWithin(far, kBounds);
    EXPECT_TRUE(kBounds.contains(quad.boundingRect()));
    EXPECT_TRUE(quad.contains(QPoint(0, 104)));
    EXPECT_FALSE(quad.contains(QPoint(0, 106)));
}

}  // namespace
}  // namespace torqa::drawing::testing
