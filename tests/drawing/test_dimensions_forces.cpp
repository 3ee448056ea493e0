// Dimensions and force vectors of DrawDrive on the recording surface: the
// travel dimensions, centre distances, tensioning-view dimensions, the gauge,
// torques, traction, mounting tension, deflection force, weights and loads.
#include "DrawingTest.h"
#include "DriveSamples.h"

#include "drawing/DrawDrive.h"
#include "drawing/DrawLayout.h"
#include "drawing/DrawSteps.h"
#include "numeric/Numeric.h"

#include <cmath>

namespace torqa::drawing::testing {
namespace {

// Local alias so the angle arithmetic below stays short.
constexpr double kPi = torqa::kPi;

class DimensionsForcesTest : public DrawingTest {
protected:
    // An 800 x 600 surface; the edge dimensions below sit a few pixels inside W = 800 and H = 600.
    RecordingSurface surface{800, 600};
    FixedTextMeasurer label;
    DriveRecord record = SimpleDrive();

    void SetUp() override {
        DrawingTest::SetUp();
        // A no-op yield keeps DrawDrive from handing control elsewhere during the test.
        SetDrawingYield([] {});
        TensioningDrawingMode() = false;
        // Shafts share one grey by default; distinct line colours tell the elements apart.
        core::SetColourAt(core::AppSettings().CadLinhas, 5, RGBColour(90, 0, 0));
        core::SetColourAt(core::AppSettings().CadLinhas, 6, RGBColour(0, 90, 0));
        core::SetColourAt(core::AppSettings().CadLinhas, 8, RGBColour(0, 0, 90));
        ApplyCadStyle(surface, label);
    }
    // The yield and the tensioning mode are global, so they are reset here for the tests that
    // follow.
    void TearDown() override {
        SetDrawingYield({});
        TensioningDrawingMode() = false;
        DrawingTest::TearDown();
    }
    // The surface is cleared before each DrawDrive, so every check sees only the latest drawing,
    // and L() then describes that drawing's layout.
    void Draw(bool tensioning = false, const DrawingRegions& regions = {}) {
        TensioningDrawingMode() = tensioning;
        surface.Clear();
        DrawDrive(surface, label, record, regions);
    }
    // Flag n lives at index n - 1 of CadTermos; tests change it and then Draw again without
    // calling ApplyCadStyle.
    static void SetFlag(int n, bool on) { core::AppSettings().CadTermos[n - 1] = on ? QLatin1Char('1') : QLatin1Char('0'); }
    const DrawLayout& L() const { return CurrentDrawLayout(); }
    Colour Line(int k) const { return CurrentCadStyle().LineColours[k]; }
    // Lines in a colour, as (x1, y1, x2, y2, pen).
    std::vector<SurfaceCall> LinesIn(Colour colour) const {
        std::vector<SurfaceCall> out;
        for (const SurfaceCall& c : surface.Of(CallKind::Line))
            if (c.colour == colour) out.push_back(c);
        return out;
    }
    // A pen of -1 accepts any draw style; each coordinate must match within 1e-6.
    bool HasLine(double x1, double y1, double x2, double y2, Colour colour, int pen = -1) const {
        for (const SurfaceCall& c : surface.Of(CallKind::Line))
            if (c.colour == colour && (pen < 0 || c.drawStyle == pen) && std::abs(c.args[0] - x1) < 1e-6 &&
                std::abs(c.args[1] - y1) < 1e-6 && std::abs(c.args[2] - x2) < 1e-6 && std::abs(c.args[3] - y2) < 1e-6)
                return true;
        return false;
    }
    // Arrowheads filled in a colour.
    std::vector<SurfaceCall> ArrowsIn(Colour colour) const {
        std::vector<SurfaceCall> out;
        for (const SurfaceCall& c : surface.Of(CallKind::Pie))
            if (c.fillColor == colour && c.fillStyle == kFillSolid) out.push_back(c);
        return out;
    }
    // Where an arrowhead points: the middle of its wedge plus pi.
    static double Pointing(const SurfaceCall& pie) {
        double mid = (pie.args[3] + pie.args[4]) / 2;
        if (pie.args[4] < pie.args[3]) mid += kPi;  // the wedge crosses angle 0
        return mid + kPi;
    }
};

TEST_F(DimensionsForcesTest, TravelDimensionsPerArrangement) {
    record.VerticalTakeUpTravel = 9;
    record.VerticalInstallationTravel = 6;
    record.Inclination = 150;
    struct Row {
        int code;
        bool horizontal;
        bool driver;
    };
    // For these codes the first digit picks the pulley (1 driver, 2 driven) and the second the
    // direction (2 horizontal along the bottom edge, 3 vertical along the right edge).
    for (const Row row : {Row{12, true, true}, Row{13, false, true}, Row{22, true, false}, Row{23, false, false}}) {
        SCOPED_TRACE(row.code);
        record.TakeUpArrangement = static_cast<std::int16_t>(row.code);
        Draw();
        const double W = 800, H = 600, Ht = L().HorizontalTakeUpTravelPx, Hi = L().HorizontalInstallationTravelPx;
        const double Vt = L().VerticalTakeUpTravelPx, Vi = L().VerticalInstallationTravelPx;
        const Colour c1 = Line(1);
        if (row.horizontal) {
            const double x = row.driver ? L().DriverCentreX : L().DrivenCentreX;
            // At the driver, take-up travel runs to +x and installation travel to -x; at the
            // driven pulley both are mirrored. Vertically the driver's take-up runs up (-y).
            const double t = row.driver ? x + Ht : x - Ht, i = row.driver ? x - Hi : x + Hi;
            // Each end gets a solid 3 px tick from 6 to 9 px inside the edge, and the travel spans
            // between the ticks are dotted.
            for (double tick : {x, t, i}) EXPECT_TRUE(HasLine(tick, H - 6, tick, H - 9, c1, kPenSolid)) << tick;
            EXPECT_TRUE(HasLine(x, H - 6, t, H - 6, c1, kPenDot));
            EXPECT_TRUE(HasLine(x, H - 6, i, H - 6, c1, kPenDot));
        } else {
            const double y = row.driver ? L().DriverCentreY : L().DrivenCentreY;
            const double t = row.driver ? y - Vt : y + Vt, i = row.driver ? y + Vi : y - Vi;
            for (double tick : {y, t, i}) EXPECT_TRUE(HasLine(W - 6, tick, W - 9, tick, c1, kPenSolid)) << tick;
            EXPECT_TRUE(HasLine(W - 6, y, W - 6, t, c1, kPenDot));
            EXPECT_TRUE(HasLine(W - 6, y, W - 6, i, c1, kPenDot));
        }
        // Flag 6 off: no travel dimension.
        SetFlag(6, false);
        Draw();
        int dotted = 0;
        // A dotted line counts if it lies on the bottom dimension row (y = H - 6) or the right one
        // (x = W - 6).
        for (const SurfaceCall& c : LinesIn(c1)) dotted += c.drawStyle == kPenDot && (std::abs(c.args[1] - (H - 6)) < 1e-9 || std::abs(c.args[0] - (W - 6)) < 1e-9);
        EXPECT_EQ(dotted, 0);
        SetFlag(6, true);
    }
    // Along the centre line or no tensioner: nothing near the edges but the centre distances.
    for (int code : {14, 24, 11, 0}) {
        record.TakeUpArrangement = static_cast<std::int16_t>(code);
        Draw();
        for (const SurfaceCall& c : LinesIn(Line(1)))
            EXPECT_FALSE(std::abs(c.args[1] - 594) < 1e-9 && std::abs(c.args[3] - 591) < 1e-9) << code;
    }
}

TEST_F(DimensionsForcesTest, CentreDistancesAndTheirThresholds) {
    struct Row {
        const char* name;
        double inclination;
        double centreDistance;
        bool horizontal;
        bool vertical;
    };
    // A centre-distance component is drawn only above 0.1: at 45 degrees, 0.2 gives 0.2 * cos 45 =
    // 0.141 for both components, while 0.05 gives 0.035 for neither.
    const Row rows[] = {
        {"level drive", 180, 500, true, false},
        {"vertical drive", 90, 500, false, true},
        {"inclined drive", 135, 500, true, true},
        {"0.05 mm at 45 degrees: neither", 45, 0.05, false, false},
        {"0.2 mm at 45 degrees: both (0.141 > 0.1)", 45, 0.2, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record = SimpleDrive();
        record.Inclination = row.inclination;
        record.CentreDistance = row.centreDistance;
        Draw();
        const double x1 = L().DriverCentreX, x2 = L().DrivenCentreX, y1 = L().DriverCentreY, y2 = L().DrivenCentreY;
        // The horizontal dimension runs at y = 597 with extension lines from 600 to 594; the
        // vertical one runs at x = 797, with extension lines from 800 to 794.
        EXPECT_EQ(HasLine(x1, 597, x2, 597, Line(1)), row.horizontal);
        EXPECT_EQ(HasLine(x1, 600, x1, 594, Line(1)), row.horizontal);
        EXPECT_EQ(HasLine(797, y1, 797, y2, Line(1)), row.vertical);
        EXPECT_EQ(HasLine(800, y2, 794, y2, Line(1)), row.vertical);
        EXPECT_TRUE(HasLine(x1, y1, x2, y2, Line(1), kPenDot));  // flag 3: the centre line
        // The centre marks, always.
        EXPECT_TRUE(HasLine(x1, y1 - 3, x1, y1 + 4, Line(1), kPenSolid));
        EXPECT_TRUE(HasLine(x2 - 3, y2, x2 + 4, y2, Line(1), kPenSolid));
    }
    // With flags 3, 4 and 5 off, the centre line and both centre distances go, but the centre
    // marks stay.
    for (int flag : {3, 4, 5}) SetFlag(flag, false);
    record = SimpleDrive();
    record.Inclination = 135;
    Draw();
    const double x1 = L().DriverCentreX, x2 = L().DrivenCentreX, y1 = L().DriverCentreY, y2 = L().DrivenCentreY;
    EXPECT_FALSE(HasLine(x1, y1, x2, y2, Line(1)));
    EXPECT_FALSE(HasLine(x1, 597, x2, 597, Line(1)));
    EXPECT_FALSE(HasLine(797, y1, 797, y2, Line(1)));
    EXPECT_TRUE(HasLine(x1, y1 - 3, x1, y1 + 4, Line(1)));  // the marks stay
}

TEST_F(DimensionsForcesTest, DeflectionAndSpanDimensionsOnlyInTheTensioningView) {
    for (bool tensioning : {false, true}) {
        SCOPED_TRACE(tensioning);
        Draw(tensioning);
        const double gs = L().SlackSpanAngle;
        const double px = L().SlackInnerMidX, py = L().SlackInnerMidY, qx = L().DeflectedInnerMidX, qy = L().DeflectedInnerMidY;
        const double sx = L().SpanDimensionStartX, sy = L().SpanDimensionStartY, ex = L().SpanDimensionEndX, ey = L().SpanDimensionEndY;
        // The marks are at right angles to the slack span, offset by (sin, cos) of its angle and
        // running from -3 to +4 px like the centre marks.
        EXPECT_EQ(HasLine(px - 3 * std::sin(gs), py - 3 * std::cos(gs), px + 4 * std::sin(gs), py + 4 * std::cos(gs), Line(1), kPenSolid), tensioning);
        EXPECT_EQ(HasLine(qx - 3 * std::sin(gs), qy - 3 * std::cos(gs), qx + 4 * std::sin(gs), qy + 4 * std::cos(gs), Line(1), kPenSolid), tensioning);
        EXPECT_EQ(HasLine(px, py, qx, qy, Line(1), kPenDot), tensioning);
        EXPECT_EQ(HasLine(sx - 3 * std::cos(gs), sy + 3 * std::sin(gs), sx + 4 * std::cos(gs), sy - 4 * std::sin(gs), Line(1), kPenSolid), tensioning);
        EXPECT_EQ(HasLine(sx, sy, ex, ey, Line(1), kPenDot), tensioning);
        // The deflection dimension joins the slack and deflected inner midpoints, so its length
        // equals DeflectionPx in either view.
        EXPECT_NEAR(std::hypot(qx - px, qy - py), L().DeflectionPx, 1e-9);
    }
}

TEST_F(DimensionsForcesTest, InclinationGauge) {
    struct Row {
        const char* name;
        double inclination;
        double darkEnd;
    };
    const Row rows[] = {
        {"0 degrees: a tenth of a degree dark, the whole circle grey", 0, 0.1 * kPi / 180},
        {"180 degrees", 180, kPi},
        {"270 degrees: more than half the circle dark", 270, 3 * kPi / 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record.Inclination = row.inclination;
        // The region starts far off-screen, so finding the gauge centre in it afterwards, and not
        // the original rectangle, shows DrawDrive replaced it.
        QRegion slot(QRect(9000, 9000, 2, 2));
        DrawingRegions regions;
        regions.GaugeRegion = &slot;
        Draw(false, regions);
        const double xg = L().GaugeCentreX, yg = L().GaugeCentreY, rg = L().GaugeRadius, theta = L().InclinationAngle;
        std::vector<SurfaceCall> arcs;
        for (const SurfaceCall& c : surface.Of(CallKind::Arc))
            if (std::abs(c.args[0] - xg) < 1e-9 && std::abs(c.args[1] - yg) < 1e-9) arcs.push_back(c);
        // A grey arc with the mask pen covers theta to 2 pi, and then a solid arc in class 1's
        // colour covers 0 to theta. At 0 degrees the dark arc still spans a tenth of a degree.
        ASSERT_EQ(arcs.size(), 2u);
        EXPECT_EQ(arcs[0].drawMode, kDrawMaskPen);
        EXPECT_EQ(arcs[0].colour, RGBColour(240, 240, 240));
        EXPECT_DOUBLE_EQ(arcs[0].args[3], theta);
        EXPECT_DOUBLE_EQ(arcs[0].args[4], torqa::kTwoPi);
        EXPECT_EQ(arcs[1].drawMode, kDrawCopyPen);
        EXPECT_EQ(arcs[1].colour, Line(1));
        EXPECT_DOUBLE_EQ(arcs[1].args[3], 0);
        EXPECT_NEAR(arcs[1].args[4], row.darkEnd, 1e-12);
        EXPECT_DOUBLE_EQ(arcs[1].args[2], rg);
        EXPECT_TRUE(HasLine(xg, yg, xg + rg + 4, yg, Line(1)));
        // The needle and the zero line both reach 4 px past the radius; y is subtracted because
        // screen y grows downwards.
        EXPECT_TRUE(HasLine(xg, yg, xg + (rg + 4) * std::cos(theta), yg - (rg + 4) * std::sin(theta), Line(1)));
        EXPECT_TRUE(slot.contains(QPoint(int(xg), int(yg))));
        EXPECT_FALSE(slot.contains(QPoint(9000, 9000)));
    }
    // With flag 2 off, the gauge region is emptied and no mask-pen arc is drawn.
    SetFlag(2, false);
    QRegion slot(QRect(9000, 9000, 2, 2));
    DrawingRegions regions;
    regions.GaugeRegion = &slot;
    Draw(false, regions);
    EXPECT_TRUE(slot.isEmpty());
    for (const SurfaceCall& c : surface.Of(CallKind::Arc)) EXPECT_NE(c.drawMode, kDrawMaskPen);
}

TEST_F(DimensionsForcesTest, TorqueArcsByRotationAndInclination) {
    struct Row {
        const char* name;
        double inclination;
        int rotation;
        bool drivenOnRight;  // the driven arc lies right of the driven pulley
    };
    const Row rows[] = {
        {"180, clockwise", 180, 1, true},   {"180, anticlockwise", 180, 2, true},
        {"0, clockwise", 0, 1, false},      {"0, anticlockwise", 0, 2, false},
        {"60, clockwise", 60, 1, false},    {"230, anticlockwise", 230, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record.Inclination = row.inclination;
        record.RotationDirection = static_cast<std::int16_t>(row.rotation);
        Draw();
        // Rotation 1 is clockwise (+1) and any other value anticlockwise (-1).
        const int sense = row.rotation == 1 ? 1 : -1;  // +1 clockwise
        EXPECT_EQ(RotationSign(L()), sense);
        struct Pulley {
            TorqueArc arc;
            double x, y;
            Colour colour;
            bool right;
        };
        const Pulley pulleys[] = {{DrivenTorqueArc(L()), L().DrivenCentreX, L().DrivenCentreY, Line(4), row.drivenOnRight},
                                  {DriverTorqueArc(L()), L().DriverCentreX, L().DriverCentreY, Line(3), !row.drivenOnRight}};
        for (const Pulley& p : pulleys) {
            const auto arrows = ArrowsIn(p.colour);
            ASSERT_EQ(arrows.size(), 1u);
            // The arc about the pulley on its outer side.
            bool arcFound = false;
            for (const SurfaceCall& c : surface.Of(CallKind::Arc))
                if (c.colour == p.colour && std::abs(c.args[0] - p.x) < 1e-9) {
                    arcFound = true;
                    EXPECT_DOUBLE_EQ(c.args[2], p.arc.radius);
                    // The arc's middle angle, corrected for a wrap past 0 as in Pointing; a cosine
                    // of +1 or -1 puts it to the right or left of its pulley.
                    const double mid = (c.args[3] + c.args[4]) / 2 + (c.args[4] < c.args[3] ? kPi : 0);
                    EXPECT_NEAR(std::cos(mid), p.right ? 1 : -1, 1e-9);
                }
            EXPECT_TRUE(arcFound);
            // The tip on the arc; the wedge along it, clockwise for clockwise rotation.
            const SurfaceCall& head = arrows[0];
            EXPECT_NEAR(std::hypot(head.args[0] - p.x, head.args[1] - p.y), p.arc.radius, 1e-9);
            // The angle of the tip about the pulley centre; y is negated because screen y grows
            // downwards.
            const double radial = std::atan2(-(head.args[1] - p.y), head.args[0] - p.x);
            // radial - pi/2 is the clockwise tangent, so the cosine is +1 for clockwise rotation
            // and -1 for anticlockwise.
            EXPECT_NEAR(std::cos(Pointing(head) - (radial - kPi / 2)), sense, 1e-9);
        }
    }
    // None in the tensioning view.
    Draw(true);
    EXPECT_TRUE(ArrowsIn(Line(3)).empty());
    EXPECT_TRUE(ArrowsIn(Line(4)).empty());
}

// A 10 mm driver pulley gives a torque arc of half-angle pi/6, i.e. 60 degrees in all. The driven
// arc is narrower and keeps its arc length, halfAngle * radius, equal to VectorLength.
TEST_F(DimensionsForcesTest, SmallPulleysGetSixtyDegreeTorqueArcs) {
    record.DriverPulleyOutsideDiameter = 10;
    Draw();
    EXPECT_DOUBLE_EQ(DriverTorqueArc(L()).halfAngle, kPi / 6);
    EXPECT_LT(DrivenTorqueArc(L()).halfAngle, kPi / 6);
    EXPECT_NEAR(DrivenTorqueArc(L()).halfAngle * DrivenTorqueArc(L()).radius, L().VectorLength, 1e-9);
}

TEST_F(DimensionsForcesTest, TractionPointsTowardsTheDriverAndTensionBothWays) {
    for (int rotation : {1, 2}) {
        for (double inclination : {180.0, 0.0, 75.0, 300.0}) {
            SCOPED_TRACE(rotation);
            SCOPED_TRACE(inclination);
            record.RotationDirection = static_cast<std::int16_t>(rotation);
            record.Inclination = inclination;
            Draw();
            auto belt = ArrowsIn(Line(2));
            ASSERT_EQ(belt.size(), 1u);
            const double d = Pointing(belt[0]);
            // Dot product of the arrow direction with the driven-to-driver vector, with y flipped
            // for screen coordinates; it must be positive.
            const double towards = std::cos(d) * (L().DriverCentreX - L().DrivenCentreX) - std::sin(d) * (L().DriverCentreY - L().DrivenCentreY);
            EXPECT_GT(towards, 0);
            // On the tight span, 2L long.
            const double tau = L().TightSpanAngle, mx = L().TightLabelX, my = L().TightLabelY, len = L().VectorLength;
            // The traction line runs VectorLength either side of the tight-span label point along
            // the span, 2L in total.
            EXPECT_TRUE(HasLine(mx + len * std::sin(tau), my + len * std::cos(tau), mx - len * std::sin(tau), my - len * std::cos(tau), Line(2)));
            // The tensioning view: two heads on the traction line pointing outwards, and the deflection force.
            Draw(true);
            belt = ArrowsIn(Line(2));
            // The tensioning view has three heads: two on the traction line pointing opposite
            // ways, and the deflection force at the slack span's outer midpoint pointing along
            // sigma + pi.
            ASSERT_EQ(belt.size(), 3u);
            EXPECT_NEAR(std::cos(Pointing(belt[0]) - Pointing(belt[1])), -1, 1e-9);
            const double sigma = L().SlackSpanAngle;
            EXPECT_NEAR(belt[2].args[0], L().SlackOuterMidX, 1e-9);
            EXPECT_NEAR(belt[2].args[1], L().SlackOuterMidY, 1e-9);
            EXPECT_NEAR(std::cos(Pointing(belt[2]) - (sigma + kPi)), 1, 1e-9);
            EXPECT_TRUE(HasLine(L().SlackOuterMidX, L().SlackOuterMidY, L().SlackOuterMidX + len * std::cos(sigma),
                                L().SlackOuterMidY - len * std::sin(sigma), Line(2)));
        }
    }
}

TEST_F(DimensionsForcesTest, WeightsAndLoadsFollowTheirFlagsAndTheView) {
    record.DynamicShaftLoadAngle = 0.2;
    record.Inclination = 160;
    struct Row {
        const char* name;
        // One character per flag in this order; for example "010010" turns on only flags 31 and
        // 36, and the rows expect both loads from that.
        const char* flags;  // 30, 31, 32, 35, 36, 37
        bool driverLoad, driverWeight, drivenLoad, drivenWeight;
    };
    const Row rows[] = {
        {"all on", "111111", true, true, true, true},
        {"all off", "000000", false, false, false, false},
        {"load flag alone", "100000", true, false, false, false},
        {"load angle flag alone", "010010", true, false, true, false},
        {"weights only", "001001", false, true, false, true},
        {"driven load only", "000100", false, false, true, false},
    };
    for (const Row& row : rows) {
        for (bool tensioning : {false, true}) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(tensioning);
            const int flags[] = {30, 31, 32, 35, 36, 37};
            for (int k = 0; k < 6; ++k) SetFlag(flags[k], row.flags[k] == '1');
            Draw(tensioning);
            const double len = L().VectorLength;
            const int t = RotationSign(L());
            // Static loads lie along the inclination. In the normal view the dynamic load turns by
            // the load angle (0.2) against the rotation sign.
            const double psi = tensioning ? L().InclinationAngle : L().InclinationAngle - t * 0.2;
            // Driven shaft (class 6): weight straight down, load at psi.
            const double xn = L().DrivenCentreX, yn = L().DrivenCentreY, xd = L().DriverCentreX, yd = L().DriverCentreY;
            // Weights go straight down (+y) for 1.6L; loads run 2L, the driven one along psi and
            // the driver one the opposite way.
            EXPECT_EQ(HasLine(xn, yn, xn, yn + 1.6 * len, Line(6)), row.drivenWeight);
            EXPECT_EQ(HasLine(xd, yd, xd, yd + 1.6 * len, Line(5)), row.driverWeight);
            EXPECT_EQ(HasLine(xn, yn, xn + 2 * len * std::cos(psi), yn - 2 * len * std::sin(psi), Line(6)), row.drivenLoad);
            EXPECT_EQ(HasLine(xd, yd, xd - 2 * len * std::cos(psi), yd + 2 * len * std::sin(psi), Line(5)), row.driverLoad);
            // One arrowhead per vector drawn on that shaft.
            EXPECT_EQ(ArrowsIn(Line(6)).size(), size_t(row.drivenWeight + row.drivenLoad));
            EXPECT_EQ(ArrowsIn(Line(5)).size(), size_t(row.driverWeight + row.driverLoad));
            for (const SurfaceCall& head : ArrowsIn(Line(6))) {
                // The weight's head sits at the shaft's x (the vector is vertical) and points at 3
                // pi/2; any other head is a load and points along psi.
                const bool weight = std::abs(head.args[0] - xn) < 1e-9;
                EXPECT_NEAR(std::cos(Pointing(head) - (weight ? 3 * kPi / 2 : psi)), 1, 1e-9);
            }
        }
    }
}

TEST_F(DimensionsForcesTest, ReversingTheRotationMirrorsTheDynamicLoads) {
    record.DynamicShaftLoadAngle = 0.3;
    record.Inclination = 180;
    Draw();
    // Takes the last arrowhead in the driven shaft's colour as the dynamic load.
    const double clockwise = Pointing(ArrowsIn(Line(6)).back());
    record.RotationDirection = 2;
    Draw();
    const double anticlockwise = Pointing(ArrowsIn(Line(6)).back());
    // Mirrored about the centre line (direction pi): pi - 0.3 and pi + 0.3.
    EXPECT_NEAR(std::cos(clockwise - (kPi - 0.3)), 1, 1e-9);
    EXPECT_NEAR(std::cos(anticlockwise - (kPi + 0.3)), 1, 1e-9);
    // A load angle of 0 lies on the centre line, where the static loads lie.
    record.DynamicShaftLoadAngle = 0;
    Draw();
    const double dynamicZero = Pointing(ArrowsIn(Line(6)).back());
    Draw(true);
    // With a load angle of 0, the normal view's load points where the tensioning view's static
    // load does.
    EXPECT_NEAR(std::cos(dynamicZero - Pointing(ArrowsIn(Line(6)).back())), 1, 1e-9);
}

TEST_F(DimensionsForcesTest, ArrowheadsTakeTheFillColourReadBack) {
    Draw();
    for (const SurfaceCall& pie : surface.Of(CallKind::Pie)) {
        if (pie.fillStyle != kFillSolid) continue;
        // Each solid arrowhead is outlined in the same colour it is filled with.
        EXPECT_EQ(pie.colour, pie.fillColor);
    }
}

}  // namespace
}  // namespace torqa::drawing::testing
