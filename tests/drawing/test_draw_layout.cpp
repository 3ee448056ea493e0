// The set-up of a drawing: scale and ratio, scaled lengths, span angles,
// pulley and idler centres, label points.
#include "DrawingTest.h"
#include "DriveSamples.h"

#include "drawing/DrawLayout.h"
#include "numeric/Numeric.h"

#include <cmath>

namespace torqa::drawing::testing {
namespace {

constexpr double kPi = torqa::kPi;

DrawLayoutInput Input(double width = 800, double height = 600) {
    DrawLayoutInput in;
    in.surfaceWidth = width;
    in.surfaceHeight = height;
    in.textHeight = 13;           // the fixed measurer's line height
    in.gaugeLabelWidth = 49;      // "888.88°", 7 characters of 7 pixels
    in.statusIconHeight = 24;
    in.twipsPerPixelX = 15;
    return in;
}

TEST(DrawLayout, WorkedExample) {
    // By hand: extents in mm H = max(210, |sin a| 500 + 160) = 210 and
    // W = max(210, 500 + 160) = 660; budgets 600 - 52 - 24 - 17 = 507 and
    // 800 - 4 - 17 = 779; 507/210 = 2.414 > 779/660 = 1.1803, so the width rules.
    const DrawLayout L = ComputeDrawLayout(SimpleDrive(), Input());
    const double s = 779.0 / 660.0;
    EXPECT_DOUBLE_EQ(L.DrawingScale, s);
    EXPECT_DOUBLE_EQ(L.ScaleRatio, 1440.0 / 15 / 25.4 / s);  // 3.2022
    EXPECT_NEAR(L.ScaleRatio, 3.2022, 1e-4);
    EXPECT_DOUBLE_EQ(L.CentreDistancePx, 500 * s);
    EXPECT_DOUBLE_EQ(L.DriverOutsideRadiusPx, 55 * s);
    EXPECT_DOUBLE_EQ(L.DrivenRootRadiusPx, 90 * s);
    EXPECT_DOUBLE_EQ(L.DeflectionPx, 40 * s);  // five times the deflection
    EXPECT_DOUBLE_EQ(L.DriverKeyTopPx, (30 - 4 + 7) * s);
    EXPECT_DOUBLE_EQ(L.DrivenHubKeywayPx, (40 + 3.3) * s);
    EXPECT_NEAR(L.DriveWidthExtent, 779, 1e-9);
    EXPECT_NEAR(L.DriveHeightExtent, 210 * s, 1e-9);
    // Centres: the box W wide starts at (800 - 779) / 2; the driver (cos a < 0)
    // first, then everything moves by (4 - 17) / 2 = -6.5. Vertically the box is
    // as high as the driven pulley, so that one is placed first, and both move
    // by (24 - 17) / 2 = 3.5.
    EXPECT_NEAR(L.DriverCentreX, 10.5 + 55 * s - 6.5, 1e-9);
    EXPECT_NEAR(L.DrivenCentreX, 10.5 + 55 * s + 500 * s - 6.5, 1e-9);
    EXPECT_NEAR(L.DrivenCentreY, (600 - 210 * s) / 2 + 105 * s + 3.5, 1e-9);
    EXPECT_NEAR(L.DriverCentreY, L.DrivenCentreY, 1e-9);  // 180 degrees: same height
    EXPECT_NEAR(L.DrivenCentreY, 303.5, 1e-9);
    // Angles.
    EXPECT_DOUBLE_EQ(L.InclinationAngle, kPi);
    EXPECT_NEAR(L.FirstSpanAngle, kPi / 2 + 0.1, 1e-12);
    EXPECT_NEAR(L.SecondSpanAngle, 3 * kPi / 2 - 0.1, 1e-12);
    EXPECT_EQ(L.SlackSpanAngle, L.FirstSpanAngle);  // clockwise
    EXPECT_EQ(L.TightSpanAngle, L.SecondSpanAngle);
    // Sizes: gauge radius Round(24.5) + 2 = 26 (to even), arrow Round(2.8 sqrt 13)
    // = 10, vector Round(32.5) + 10 = 42.
    EXPECT_EQ(L.GaugeRadius, 26.0f);
    EXPECT_DOUBLE_EQ(L.GaugeCentreX, 800 - 26 - 6);
    EXPECT_DOUBLE_EQ(L.GaugeCentreY, 600 - 26 - 6);
    EXPECT_EQ(L.ArrowSize, 10.0f);
    EXPECT_EQ(L.VectorLength, 42.0f);
    EXPECT_EQ(L.DrawnBeltCount, 3);
    // Travels: cos a < 0 negates the horizontal ones.
    EXPECT_DOUBLE_EQ(L.HorizontalTakeUpTravelPx, -20 * s);
    EXPECT_DOUBLE_EQ(L.HorizontalInstallationTravelPx, -15 * s);
    // Label points.
    EXPECT_NEAR(L.CentresMidX, (L.DriverCentreX + L.DrivenCentreX) / 2, 1e-9);
    const double g = L.SlackSpanAngle, hA = 3.3 * s;
    EXPECT_NEAR(L.SlackOuterMidX,
                ((L.DriverCentreX + (50 * s + hA) * std::cos(g)) + (L.DrivenCentreX + (100 * s + hA) * std::cos(g))) / 2,
                1e-9);
    EXPECT_NEAR(L.SpanDimensionStartY, L.DriverCentreY - (50 * s + hA + 26) * std::sin(g), 1e-9);
    EXPECT_NEAR(L.SlackLabelY, ((L.DriverCentreY - 55 * s * std::sin(g)) + (L.DrivenCentreY - 105 * s * std::sin(g))) / 2,
                1e-9);
}

TEST(DrawLayout, InclinationPlacesTheDriver) {
    struct Row {
        const char* name;
        double inclination;
        double dx;  // sign of driver x - driven x
        double dy;  // driver y - driven y, in units of C
    };
    const Row rows[] = {
        {"180: driver left, same height", 180, -1, 0},
        {"0: driver right, same height", 0, 1, 0},
        {"90: driver straight above", 90, 0, -1},
        {"270: driver straight below", 270, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DriveRecord r = SimpleDrive();
        r.Inclination = row.inclination;
        const DrawLayout L = ComputeDrawLayout(r, Input());
        const double c = L.CentreDistancePx;
        EXPECT_NEAR(L.DriverCentreX - L.DrivenCentreX, row.dx * c, 1e-6);
        EXPECT_NEAR(L.DriverCentreY - L.DrivenCentreY, row.dy * c, 1e-6);
        // The drive's box lies in the drawing band.
        const double left = std::min(L.DriverCentreX - L.DriverOutsideRadiusPx, L.DrivenCentreX - L.DrivenOutsideRadiusPx);
        const double right = std::max(L.DriverCentreX + L.DriverOutsideRadiusPx, L.DrivenCentreX + L.DrivenOutsideRadiusPx);
        EXPECT_GE(left, 4 - 1e-6);
        EXPECT_LE(right, 800 - 17 + 1e-6);
        EXPECT_NEAR((left + right) / 2, (4 + 800 - 17) / 2.0, 1e-6);
    }
}

TEST(DrawLayout, SpanAnglesOfEqualPulleys) {
    DriveRecord r = SimpleDrive();
    r.SpanAngle = 0;
    for (double inclination : {0.0, 360.0}) {
        r.Inclination = inclination;
        const DrawLayout L = ComputeDrawLayout(r, Input());
        EXPECT_NEAR(L.FirstSpanAngle, 3 * kPi / 2, 1e-12) << inclination;
        EXPECT_NEAR(L.SecondSpanAngle, kPi / 2, 1e-12) << inclination;
    }
    r.Inclination = 90;
    const DrawLayout L = ComputeDrawLayout(r, Input());
    EXPECT_EQ(L.FirstSpanAngle, torqa::kTwoPi);  // computes to exactly 0, kept as 2 pi
    EXPECT_NEAR(L.SecondSpanAngle, kPi, 1e-12);
    // Anticlockwise rotation swaps the slack and the tight span.
    r.RotationDirection = 2;
    const DrawLayout A = ComputeDrawLayout(r, Input());
    EXPECT_EQ(A.SlackSpanAngle, A.SecondSpanAngle);
    EXPECT_EQ(A.TightSpanAngle, A.FirstSpanAngle);
}

TEST(DrawLayout, ScalesThatFailBecomeTheFallback) {
    struct Row {
        const char* name;
        DrawLayoutInput input;
        DriveRecord record;
    };
    DriveRecord empty;
    DriveRecord nan = SimpleDrive();
    nan.CentreDistance = std::nan("");
    nan.DriverPulleyOutsideDiameter = std::nan("");
    const Row rows[] = {
        {"a surface smaller than the margins", Input(20, 20), SimpleDrive()},
        {"a surface of no size", Input(0, 0), SimpleDrive()},
        {"a record with no sizes", Input(), empty},
        {"sizes that are not numbers", Input(), nan},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DrawLayout L = ComputeDrawLayout(row.record, row.input);
        EXPECT_EQ(L.DrawingScale, kFallbackDrawingScale);
        EXPECT_EQ(L.ScaleRatio, 0);
    }
}

TEST(DrawLayout, SignedTravelsFollowTheInclination) {
    DriveRecord r = SimpleDrive();
    r.HorizontalTakeUpTravel = 10;
    r.VerticalTakeUpTravel = 6;
    r.HorizontalInstallationTravel = 4;
    r.VerticalInstallationTravel = 3;
    struct Row {
        double inclination;
        int horizontal;
        int vertical;
    };
    for (const Row row : {Row{45, 1, 1}, Row{135, -1, 1}, Row{225, -1, -1}, Row{315, 1, -1}}) {
        r.Inclination = row.inclination;
        const DrawLayout L = ComputeDrawLayout(r, Input());
        const double s = L.DrawingScale;
        EXPECT_DOUBLE_EQ(L.HorizontalTakeUpTravelPx, row.horizontal * 10 * s) << row.inclination;
        EXPECT_DOUBLE_EQ(L.HorizontalInstallationTravelPx, row.horizontal * 4 * s) << row.inclination;
        EXPECT_DOUBLE_EQ(L.VerticalTakeUpTravelPx, row.vertical * 6 * s) << row.inclination;
        EXPECT_DOUBLE_EQ(L.VerticalInstallationTravelPx, row.vertical * 3 * s) << row.inclination;
    }
}

TEST(DrawLayout, BeltsThatDoNotFitAreCounted) {
    DriveRecord r = SimpleDrive();
    r.BeltCount = 1000;
    const DrawLayout L = ComputeDrawLayout(r, Input(300, 600));
    const double e = 15 * L.DrawingScale;
    EXPECT_EQ(L.DrawnBeltCount, static_cast<int>(RoundHalfEven(300 / e + 1)));
    EXPECT_LT(L.DrawnBeltCount, 100);
    r.BeltCount = 3;
    EXPECT_EQ(ComputeDrawLayout(r, Input(300, 600)).DrawnBeltCount, 3);
}

TEST(DrawLayout, IdlerPlacement) {
    struct Row {
        const char* name;
        int position;
        int rotation;
        bool first;   // on the first span
        bool outer;   // on the belt's back
    };
    const Row rows[] = {
        {"21 inner, first span", 2, 1, true, false},  {"42 inner, first span", 4, 2, true, false},
        {"31 outer, first span", 3, 1, true, true},   {"52 outer, first span", 5, 2, true, true},
        {"22 inner, second span", 2, 2, false, false}, {"41 inner, second span", 4, 1, false, false},
        {"32 outer, second span", 3, 2, false, true},  {"51 outer, second span", 5, 1, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DriveRecord r = SimpleDrive();
        r.IdlerPosition = row.position;
        r.RotationDirection = row.rotation;
        const DrawLayout L = ComputeDrawLayout(r, Input());
        const double g = row.first ? L.FirstSpanAngle : L.SecondSpanAngle;
        const double d = L.DriverRadiusPx + (row.outer ? 1 : -1) * L.IdlerRadiusPx;
        const double p = L.IdlerSpanPositionPx;
        // Distance d along the span's normal and p along the span from the driver.
        const double ux = L.IdlerCentreX - L.DriverCentreX, uy = L.IdlerCentreY - L.DriverCentreY;
        EXPECT_NEAR(ux * std::cos(g) - uy * std::sin(g), d, 1e-9);
        EXPECT_NEAR(std::abs(ux * std::sin(g) + uy * std::cos(g)), p, 1e-9);
        // The idler lies towards the driven pulley along the span.
        const double towardsDriven = ux * (L.DrivenCentreX - L.DriverCentreX) + uy * (L.DrivenCentreY - L.DriverCentreY);
        EXPECT_GT(towardsDriven, 0);
    }
    DriveRecord none = SimpleDrive();
    const DrawLayout L = ComputeDrawLayout(none, Input());
    EXPECT_EQ(L.IdlerCentreX, 0);
    EXPECT_EQ(L.IdlerCentreY, 0);
}

}  // namespace
}  // namespace torqa::drawing::testing
