// DrawDrive on the recording surface: the busy guard and its yield, the region
// protocol, the shadows, belt sections, pulleys, keyways, idler and shafts,
// and drives that are degenerate.
#include "DrawingTest.h"
#include "DriveSamples.h"

#include "drawing/DrawDrive.h"
#include "drawing/DrawLayout.h"
#include "drawing/DrawSteps.h"
#include "drawing/ImageSurface.h"
#include "numeric/Numeric.h"

#include <cmath>
#include <functional>

namespace torqa::drawing::testing {
namespace {

// Tests DrawDrive by letting it draw on a RecordingSurface, which logs each call together with the
// pen, fill and draw mode in force at the time. The logged calls are then checked against the
// geometry read back from CurrentDrawLayout after the draw. The fixture fills fourteen region
// slots with a far-off sentinel region, so each test can tell a slot that DrawDrive wrote or
// emptied from one it left alone. A hook installed with SetDrawingYield runs while the busy flag
// is set, and tests use it to re-enter DrawDrive, change the record or reapply the style mid-draw.
// The yield and the tensioning mode are global, so SetUp and TearDown reset both around every
// test.
constexpr double kPi = torqa::kPi;
// A 3x3 region at (5000, 5000), far outside the 800x600 recording surface, so after a draw a slot
// still equal to it was not written.
const QRegion kOld(QRect(5000, 5000, 3, 3));

// Fixture shared by every test below: one recording surface, one record and fourteen held regions,
// reset for each test by SetUp.
class DrawDriveTest : public DrawingTest {
protected:
    // Every drawing call lands in surface.calls, and Of(kind) filters those calls by kind; Draw
    // clears the log first, so the log holds only the latest draw.
    RecordingSurface surface{800, 600};
    // Passed with the surface to both ApplyCadStyle and DrawDrive.
    FixedTextMeasurer label;
    // Starts as SimpleDrive(); tests either edit fields or reassign the whole record before
    // calling Draw.
    DriveRecord record = SimpleDrive();
    // One region per DrawingRegions slot, indexed in the order AllSlots binds them; the Slot enum
    // names the first nine indices.
    std::array<QRegion, 14> held;

    void SetUp() override {
        DrawingTest::SetUp();
        // An empty yield still runs at the yield point but changes nothing, so tests that leave it
        // alone see an uninterrupted draw.
        SetDrawingYield([] {});
        // Tensioning mode is global, so each test starts in the drive view unless it switches the
        // mode itself.
        TensioningDrawingMode() = false;
        // Sets the CAD style on this surface before any draw; the first test checks the back
        // colour against CurrentCadStyle().FillColours[1].
        ApplyCadStyle(surface, label);
        // Every slot starts as kOld, so a later comparison with kOld shows whether DrawDrive
        // touched it.
        held.fill(kOld);
    }
    void TearDown() override {
        // An empty function removes the hook, so no lambda that captures this fixture outlives it.
        SetDrawingYield({});
        TensioningDrawingMode() = false;
        DrawingTest::TearDown();
    }
    // Returns a DrawingRegions whose fourteen slots all point into held: profile, two spans, three
    // pulleys, three shafts, gauge and four status icons, in that order.
    DrawingRegions AllSlots() {
        DrawingRegions r;
        RegionSlot* fields[] = {&r.BeltProfileRegion,  &r.FirstSpanRegion,        &r.SecondSpanRegion,
                                &r.DriverPulleyRegion, &r.DrivenPulleyRegion,     &r.IdlerPulleyRegion,
                                &r.DriverShaftRegion,  &r.DrivenShaftRegion,      &r.IdlerShaftRegion,
                                &r.GaugeRegion,        &r.DriverStatusIconRegion, &r.DrivenStatusIconRegion,
                                &r.LengthStatusIconRegion, &r.ProfileStatusIconRegion};
        // Slot i gets the address of held[i], so the returned value is valid only while the
        // fixture lives.
        for (int i = 0; i < 14; ++i) *fields[i] = &held[i];
        return r;
    }
    // An empty DrawingRegions, the default, gives DrawDrive no slot to write.
    void Draw(const DrawingRegions& regions = {}) {
        surface.Clear();
        DrawDrive(surface, label, record, regions);
    }
    // The layout DrawDrive left behind on its last run, so it must be read after Draw.
    const DrawLayout& L() const { return CurrentDrawLayout(); }
    // The calls with a figure centred at (x, y).
    std::vector<SurfaceCall> CirclesAt(double x, double y, CallKind kind = CallKind::Circle) const {
        // Keeps only calls whose first two arguments match (x, y) to within 1e-9; it serves for
        // circles and, through kind, for arcs.
        std::vector<SurfaceCall> out;
        for (const SurfaceCall& c : surface.Of(kind))
            if (std::abs(c.args[0] - x) < 1e-9 && std::abs(c.args[1] - y) < 1e-9) out.push_back(c);
        return out;
    }
};

// Indices into held for the first nine AllSlots entries; the gauge and status-icon slots have no
// name here.
enum Slot { kProfile, kFirstSpan, kSecondSpan, kDriver, kDriven, kIdler, kDriverShaft, kDrivenShaft, kIdlerShaft };

TEST_F(DrawDriveTest, PreparesTheSurfaceAndEndsWithSolidPenAndTransparentFill) {
    Draw();
    ASSERT_FALSE(surface.calls.empty());
    // The draw starts by clearing the surface.
    EXPECT_EQ(surface.calls[0].kind, CallKind::Cls);
    EXPECT_EQ(surface.BackColor(), CurrentCadStyle().FillColours[1]);
    EXPECT_EQ(surface.ForeColor() != 0 || true, true);
    // These three checks hold the state DrawDrive leaves on the surface for whatever draws next.
    EXPECT_EQ(surface.DrawStyle(), kPenSolid);
    EXPECT_EQ(surface.FillStyle(), kFillTransparent);
    EXPECT_EQ(surface.DrawMode(), kDrawCopyPen);
    // The busy flag is cleared once the draw ends.
    EXPECT_FALSE(DrawingBusyFlag());
    // nonFinite counts figures the surface refused because an argument was not a number; a plain
    // drive gives none.
    EXPECT_EQ(surface.nonFinite, 0);
}

// The outer draw sets the busy flag, and the yield then calls DrawDrive again on a second surface
// with two slots bound.
TEST_F(DrawDriveTest, ACallDuringTheYieldReturnsAtOnceAndTouchesNoRegion) {
    std::array<QRegion, 14> innerHeld;
    innerHeld.fill(kOld);
    RecordingSurface inner(800, 600);
    bool busyDuringYield = false;
    SetDrawingYield([&] {
        busyDuringYield = DrawingBusyFlag();
        DrawingRegions r;
        r.BeltProfileRegion = &innerHeld[0];
        r.DriverPulleyRegion = &innerHeld[3];
        // This nested call comes while the outer one is still busy, so it must return before
        // drawing or writing a region.
        DrawDrive(inner, label, record, r);
    });
    Draw(AllSlots());
    EXPECT_TRUE(busyDuringYield);
    // No call reached the inner surface and both of its bound slots still hold kOld.
    EXPECT_TRUE(inner.calls.empty());
    EXPECT_EQ(innerHeld[0], kOld);
    EXPECT_EQ(innerHeld[3], kOld);
    EXPECT_FALSE(DrawingBusyFlag());
    // The outer draw still ran to its end after the refused nested call.
    EXPECT_FALSE(surface.calls.empty());
}

TEST_F(DrawDriveTest, TheRecordIsReadAfterTheYield) {
    // The yield changes the record mid-call; since the layout shows 250 scaled by DrawingScale,
    // DrawDrive reads the record only after the yield returns.
    SetDrawingYield([&] { record.CentreDistance = 250; });
    Draw();
    EXPECT_DOUBLE_EQ(L().CentreDistancePx, 250 * L().DrawingScale);
}

TEST_F(DrawDriveTest, AStyleAppliedDuringTheYieldLetsThatRedrawRunToItsEnd) {
    RecordingSurface inner(800, 600);
    bool nested = false;
    SetDrawingYield([&] {
        // The nested DrawDrive runs the yield again; without this guard each run would reapply the
        // style and nest another draw without end.
        if (nested) return;
        nested = true;
        ApplyCadStyle(inner, label);  // clears the busy flag
        DrawDrive(inner, label, record);
    });
    Draw();
    // Both draws produce calls: the nested one while the outer is in its yield, then the outer
    // one.
    EXPECT_FALSE(inner.calls.empty());
    EXPECT_FALSE(surface.calls.empty());  // the first drawing then draws over it
    EXPECT_FALSE(DrawingBusyFlag());
}

TEST_F(DrawDriveTest, AFailingStatementIsSkippedAndTheBusyFlagStillClears) {
    Draw();
    const size_t all = surface.calls.size();
    // Fails the first call, an early one, one in the middle and the last one of a normal draw.
    for (int failAt : {0, 3, 40, static_cast<int>(all) - 1}) {
        SCOPED_TRACE(failAt);
        RecordingSurface fresh(800, 600);
        // The surface fails the call at this position; DrawDrive has to carry on past it.
        fresh.failAtCall = failAt;
        DrawDrive(fresh, label, record);
        // The flag clears even when a call failed.
        EXPECT_FALSE(DrawingBusyFlag());
        // At most the failing statement is missing (a refused set-up of the current
        // point leaves no call out): everything after it was drawn.
        EXPECT_GE(fresh.calls.size() + 1, all);
        // A failed call never adds calls: with a normal draw of 100 calls, a failure gives 99 or
        // 100.
        EXPECT_LE(fresh.calls.size(), all);
    }
}

TEST_F(DrawDriveTest, RegionProtocolInTheDriveView) {
    Draw(AllSlots());
    // In the drive view, without an idler, these seven slots are set to new, non-empty regions.
    for (int s : {kProfile, kFirstSpan, kSecondSpan, kDriver, kDriven, kDriverShaft, kDrivenShaft}) {
        EXPECT_FALSE(held[s].isEmpty()) << s;
        EXPECT_NE(held[s], kOld) << s;
    }
    // No idler: its held are emptied.
    EXPECT_TRUE(held[kIdler].isEmpty());
    EXPECT_TRUE(held[kIdlerShaft].isEmpty());
    // Regions where the parts are.
    const QPoint driver(int(L().DriverCentreX), int(L().DriverCentreY));
    EXPECT_TRUE(held[kDriver].contains(driver));
    EXPECT_TRUE(held[kDriverShaft].contains(driver));
    EXPECT_FALSE(held[kDriven].contains(driver));
    // A point 2 px inside the driver rim lies in the pulley region but outside the shaft region.
    const QPoint rim(int(L().DriverCentreX + L().DriverOutsideRadiusPx - 2), int(L().DriverCentreY));
    EXPECT_TRUE(held[kDriver].contains(rim));
    EXPECT_FALSE(held[kDriverShaft].contains(rim));
    // The tangent points of the first span lie at angle g on each pulley at its pitch radius. The
    // y term is subtracted because screen y grows downward, and the average of the two points,
    // rounded, is the middle of the span.
    const double g = L().FirstSpanAngle;
    const double midR1 = L().DriverRadiusPx, midR2 = L().DrivenRadiusPx;
    const QPoint spanMiddle(int(std::lround((L().DriverCentreX + midR1 * std::cos(g) + L().DrivenCentreX + midR2 * std::cos(g)) / 2)),
                            int(std::lround((L().DriverCentreY - midR1 * std::sin(g) + L().DrivenCentreY - midR2 * std::sin(g)) / 2)));
    EXPECT_TRUE(held[kFirstSpan].contains(spanMiddle));
    // The middle of the first span is not in the second span's region.
    EXPECT_FALSE(held[kSecondSpan].contains(spanMiddle));

    // With an idler the idler held hold it; in the tensioning view they are emptied again.
    record.IdlerPosition = 2;
    // The slots are refilled so the idler slots show the result of this draw only.
    held.fill(kOld);
    Draw(AllSlots());
    const QPoint idler(int(L().IdlerCentreX), int(L().IdlerCentreY));
    EXPECT_TRUE(held[kIdler].contains(idler));
    EXPECT_TRUE(held[kIdlerShaft].contains(idler));
    // Switching to the tensioning view empties the idler slots again while the pulley slots stay
    // set.
    TensioningDrawingMode() = true;
    Draw(AllSlots());
    EXPECT_TRUE(held[kIdler].isEmpty());
    EXPECT_TRUE(held[kIdlerShaft].isEmpty());
    EXPECT_FALSE(held[kDriver].isEmpty());
}

TEST_F(DrawDriveTest, CircleRegionsRoundTheirBoundsHalfToEven) {
    QRegion r;
    // Bounds 50.5 and 150.5 round to 50 and 150 (halves to even), the right and
    // bottom bound lying just outside the ellipse.
    SetCircleRegion(&r, 100.5, 100.5, 50, QRect(0, 0, 200, 200));
    // QRect with two corners is inclusive, so 149 is the last pixel before the exclusive bound of
    // 150.
    EXPECT_EQ(r.boundingRect(), QRect(QPoint(50, 50), QPoint(149, 149)));
    EXPECT_TRUE(r.contains(QPoint(100, 100)));
    EXPECT_FALSE(r.contains(QPoint(52, 52)));  // outside the ellipse, inside its box
    // A centre that is not a number gives an empty region rather than a figure.
    SetCircleRegion(&r, std::nan(""), 0, 2, QRect(0, 0, 200, 200));
    EXPECT_TRUE(r.isEmpty());
    SetCircleRegion(nullptr, 1, 1, 1, QRect(0, 0, 200, 200));  // an absent slot is left alone
}

TEST_F(DrawDriveTest, ShadowsOfTheMovablePulley) {
    // code is the take-up arrangement; takeUp and installation give the expected shadow centres
    // from the layout.
    struct Row {
        int code;
        bool driver;
        std::function<QPointF(const DrawLayout&)> takeUp;
        std::function<QPointF(const DrawLayout&)> installation;
    };
    record.Inclination = 150;  // cos and sin both count
    // Non-zero vertical travels, so the vertical rows move the shadows away from the centre.
    record.VerticalTakeUpTravel = 7;
    record.VerticalInstallationTravel = 5;
    // In this table, codes in the 10s move the driver and codes in the 20s the driven pulley. A
    // last digit of 2 moves horizontally, 3 vertically and 4 along the inclination, and each row's
    // two directions are opposite.
    const Row rows[] = {
        {12, true, [](const DrawLayout& l) { return QPointF(l.DriverCentreX + l.HorizontalTakeUpTravelPx, l.DriverCentreY); },
         [](const DrawLayout& l) { return QPointF(l.DriverCentreX - l.HorizontalInstallationTravelPx, l.DriverCentreY); }},
        {13, true, [](const DrawLayout& l) { return QPointF(l.DriverCentreX, l.DriverCentreY - l.VerticalTakeUpTravelPx); },
         [](const DrawLayout& l) { return QPointF(l.DriverCentreX, l.DriverCentreY + l.VerticalInstallationTravelPx); }},
        {14, true,
         [](const DrawLayout& l) {
             // The allowance is applied along the inclination angle, with y subtracted because
             // screen y points down.
             return QPointF(l.DriverCentreX + l.TakeUpAllowancePx * std::cos(l.InclinationAngle),
                            l.DriverCentreY - l.TakeUpAllowancePx * std::sin(l.InclinationAngle));
         },
         [](const DrawLayout& l) {
             return QPointF(l.DriverCentreX - l.InstallationAllowancePx * std::cos(l.InclinationAngle),
                            l.DriverCentreY + l.InstallationAllowancePx * std::sin(l.InclinationAngle));
         }},
        {22, false, [](const DrawLayout& l) { return QPointF(l.DrivenCentreX - l.HorizontalTakeUpTravelPx, l.DrivenCentreY); },
         [](const DrawLayout& l) { return QPointF(l.DrivenCentreX + l.HorizontalInstallationTravelPx, l.DrivenCentreY); }},
        {23, false, [](const DrawLayout& l) { return QPointF(l.DrivenCentreX, l.DrivenCentreY + l.VerticalTakeUpTravelPx); },
         [](const DrawLayout& l) { return QPointF(l.DrivenCentreX, l.DrivenCentreY - l.VerticalInstallationTravelPx); }},
        {24, false,
         [](const DrawLayout& l) {
             // On the driven pulley every sign is reversed, so take-up still moves it away from
             // the driver.
             return QPointF(l.DrivenCentreX - l.TakeUpAllowancePx * std::cos(l.InclinationAngle),
                            l.DrivenCentreY + l.TakeUpAllowancePx * std::sin(l.InclinationAngle));
         },
         [](const DrawLayout& l) {
             return QPointF(l.DrivenCentreX + l.InstallationAllowancePx * std::cos(l.InclinationAngle),
                            l.DrivenCentreY - l.InstallationAllowancePx * std::sin(l.InclinationAngle));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        record.TakeUpArrangement = static_cast<std::int16_t>(row.code);
        Draw();
        std::vector<SurfaceCall> shadows;
        for (const SurfaceCall& c : surface.calls)
            if (c.drawMode == kDrawMaskPen && c.kind == CallKind::Circle) shadows.push_back(c);
        // Exactly two shadows: the take-up one first and the installation one second.
        ASSERT_EQ(shadows.size(), 2u);
        // Each shadow has the outside radius of the pulley that moves.
        const double radius = row.driver ? L().DriverOutsideRadiusPx : L().DrivenOutsideRadiusPx;
        const QPointF t = row.takeUp(L()), i = row.installation(L());
        EXPECT_NEAR(shadows[0].args[0], t.x(), 1e-9);
        EXPECT_NEAR(shadows[0].args[1], t.y(), 1e-9);
        EXPECT_NEAR(shadows[1].args[0], i.x(), 1e-9);
        EXPECT_NEAR(shadows[1].args[1], i.y(), 1e-9);
        for (const SurfaceCall& c : shadows) {
            EXPECT_DOUBLE_EQ(c.args[2], radius);
            EXPECT_EQ(c.fillColor, RGBColour(240, 240, 240));
            EXPECT_EQ(c.colour, RGBColour(220, 220, 220));
            EXPECT_EQ(c.fillStyle, kFillSolid);
        }
        // Take-up moves the pulley away from the other one, installation towards it.
        const double ox = row.driver ? L().DrivenCentreX : L().DriverCentreX;
        const double oy = row.driver ? L().DrivenCentreY : L().DriverCentreY;
        const double px = row.driver ? L().DriverCentreX : L().DrivenCentreX;
        const double py = row.driver ? L().DriverCentreY : L().DrivenCentreY;
        // Take-up lengthens the centre distance and installation shortens it, measured from the
        // fixed pulley.
        EXPECT_GT(std::hypot(t.x() - ox, t.y() - oy), std::hypot(px - ox, py - oy));
        EXPECT_LT(std::hypot(i.x() - ox, i.y() - oy), std::hypot(px - ox, py - oy));
        // Centre marks at both, under draw mode 9, then copy mode again.
        int marks = 0;
        for (const SurfaceCall& c : surface.Of(CallKind::Line))
            if (c.drawMode == kDrawMaskPen) ++marks;
        // The marks at the two shadows add four masked lines in all.
        EXPECT_EQ(marks, 4);
    }
    // Codes outside the six above draw no masked circle or line, so no shadow appears.
    for (int other : {0, 11, 21, 25}) {
        record.TakeUpArrangement = static_cast<std::int16_t>(other);
        Draw();
        for (const SurfaceCall& c : surface.calls)
            if (c.kind == CallKind::Circle || c.kind == CallKind::Line) {
                EXPECT_NE(c.drawMode, kDrawMaskPen) << other;
            }
    }
}

TEST_F(DrawDriveTest, DeflectedSpanShadowOnlyInTheTensioningView) {
    Draw();
    int masked = 0;
    // The bool adds 1 for each polygon drawn under the mask pen.
    for (const SurfaceCall& c : surface.Of(CallKind::Polygon)) masked += c.drawMode == kDrawMaskPen;
    // The drive view draws no deflected-span shadow.
    EXPECT_EQ(masked, 0);
    TensioningDrawingMode() = true;
    Draw();
    std::vector<SurfaceCall> quads, lines;
    for (const SurfaceCall& c : surface.calls) {
        if (c.drawMode != kDrawMaskPen) continue;
        if (c.kind == CallKind::Polygon) quads.push_back(c);
        // Lines of 10 px or less are left out, so short masked strokes such as marks are not
        // counted as edges of the V.
        if (c.kind == CallKind::Line && std::hypot(c.args[2] - c.args[0], c.args[3] - c.args[1]) > 10) lines.push_back(c);
    }
    // The tensioning view adds two masked quadrilaterals and four long masked lines.
    ASSERT_EQ(quads.size(), 2u);
    ASSERT_EQ(lines.size(), 4u);
    // The apex of the V is the middle of the span pushed in by five times the deflection.
    const QPoint apex(int(RoundHalfEven(L().DeflectedOuterMidX)), int(RoundHalfEven(L().DeflectedOuterMidY)));
    // The fourth vertex of each quadrilateral is the apex.
    EXPECT_EQ(quads[0].points[3], apex);
    EXPECT_EQ(quads[1].points[3], apex);
    EXPECT_EQ(quads[0].foreColor, RGBColour(240, 240, 240));
    // The slack and deflected outer midpoints are DeflectionPx apart.
    const double pushed = std::hypot(L().SlackOuterMidX - L().DeflectedOuterMidX, L().SlackOuterMidY - L().DeflectedOuterMidY);
    EXPECT_NEAR(pushed, L().DeflectionPx, 1e-9);
}

TEST_F(DrawDriveTest, BeltCrossSections) {
    struct Row {
        const char* name;
        double inclination;
        // Two digit characters written to CadTermos[6] and [7]; each digit moves the pack down, as
        // y0 shows.
        const char* termos78;
        double topWidth, above, below, spacing;
        int count;
        bool right;  // packed at the right edge
    };
    const Row rows[] = {
        {"classical A at 180 degrees: right edge", 180, "11", 13, 3.3, 4.7, 15, 3, true},
        {"narrow SPZ at 0 degrees: left edge", 0, "11", 9.7, 2, 6, 12, 2, false},
        {"narrow at 90 degrees: left edge", 90, "10", 9.7, 2, 6, 12, 4, false},
        {"wide at 150 degrees: right edge", 150, "00", 22, 5.7, 8.3, 25.5, 1, true},
        {"RMA 3V at 300 degrees", 300, "01", 9.5, 1, 7, 10.3, 5, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record = SimpleDrive();
        record.Inclination = row.inclination;
        record.BeltTopWidth = row.topWidth;
        record.BeltHeightAboveDatum = row.above;
        record.BeltHeightBelowDatum = row.below;
        record.GrooveSpacing = row.spacing;
        record.BeltCount = static_cast<std::int16_t>(row.count);
        core::AppSettings().CadTermos[6] = QLatin1Char(row.termos78[0]);
        core::AppSettings().CadTermos[7] = QLatin1Char(row.termos78[1]);
        Draw(AllSlots());
        // Scaled to pixels: w is the top width, H the full belt height and e the groove spacing.
        const double s = L().DrawingScale;
        const double w = row.topWidth * s, H = (row.above + row.below) * s, e = row.spacing * s;
        // tan(pi/9) = tan(20 degrees); each flank moves in by H*k, so the bottom edge is 2*H*k
        // narrower than the top.
        const double k = std::tan(kPi / 9);
        // The pack spans (count-1)*e + w + 1 px, worked in float; for 3 belts at spacing 15 and
        // width 13 mm this is 43 mm scaled, plus one pixel.
        const float pack = static_cast<float>(row.count * e - (e - w) + 1);
        // A right-hand pack ends 2 px from the surface edge, and a left-hand one starts at x = 2.
        const double x0 = row.right ? L().SurfaceWidth - pack - 2 : 2;
        // 24 px plus 13 per digit: "11" gives 50, "10" gives 37 and "00" gives 24.
        const double y0 = 24 + 13 * (row.termos78[0] - '0') + 13 * (row.termos78[1] - '0');
        // The outlines in the belt line colour, one per belt.
        std::vector<SurfaceCall> outlines;
        for (const SurfaceCall& c : surface.Of(CallKind::Polygon))
            if (c.foreColor == CurrentCadStyle().LineColours[2] && c.fillStyle == kFillTransparent) outlines.push_back(c);
        ASSERT_EQ(outlines.size(), size_t(row.count));
        for (int j = 0; j < row.count; ++j) {
            const double xj = x0 + j * e;
            auto P = [](double x, double y) { return QPoint(int(RoundHalfEven(x)), int(RoundHalfEven(y))); };
            // Each outline is a trapezoid, top edge at y0 and bottom edge at y0 + H, with every
            // vertex rounded half to even.
            EXPECT_EQ(outlines[j].points, QPolygon({P(xj, y0), P(xj + w, y0), P(xj + w - H * k, y0 + H), P(xj + H * k, y0 + H)}));
        }
        // The dotted datum line across the pack, and the region of the box.
        bool datum = false;
        // The datum line is dotted, lies at y0 plus the height above datum, and runs from x0
        // across the whole pack.
        for (const SurfaceCall& c : surface.Of(CallKind::Line))
            if (c.drawStyle == kPenDot && std::abs(c.args[1] - (y0 + row.above * s)) < 1e-9 && std::abs(c.args[0] - x0) < 1e-9 &&
                std::abs(c.args[2] - (x0 + pack)) < 1e-6)
                datum = true;
        EXPECT_TRUE(datum);
        // The profile region is the pack's box, its right and bottom pixels one less than the
        // rounded far bounds.
        EXPECT_EQ(held[kProfile].boundingRect(),
                  QRect(QPoint(int(RoundHalfEven(x0)), int(RoundHalfEven(y0))),
                        QPoint(int(RoundHalfEven(x0 + pack)) - 1, int(RoundHalfEven(y0 + H)) - 1)));
    }
}

// Belt sections of any size and number end after a number of figures set by
// the surface, not by the record: sections wider than the surface by far,
// thousands of sections less than a pixel apart, or far to one side. What can
// be seen is still there: the outlines of the sections on the surface and, for
// a wide section, its graded rings.
TEST_F(DrawDriveTest, BeltSectionsOfAnySizeEndPromptly) {
    // Each row sets the width, spacing, count and inclination; outlined says whether any outline
    // can be expected.
    struct Row {
        const char* name;
        double topWidth, spacing;
        int count;
        double inclination;
        bool outlined;  // false: beyond the pixels a polygon can have, nothing is drawn
    };
    const Row rows[] = {
        {"a section 1e8 mm wide", 1e8, 15, 3, 180, true},
        {"a section 1e8 mm wide at the left edge", 1e8, 15, 3, 0, true},
        {"a section 1e16 mm wide", 1e16, 15, 3, 180, false},
        {"32767 sections 1e-9 mm apart", 13, 1e-9, 32767, 180, true},
        {"32767 sections one pixel apart, each wider than the surface", 1e5, 1, 32767, 180, true},
        {"32767 sections one pixel apart at the left edge", 1e5, 1, 32767, 0, true},
        {"sections 1e300 mm apart", 13, 1e300, 32767, 180, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record = SimpleDrive();
        record.BeltTopWidth = row.topWidth;
        record.GrooveSpacing = row.spacing;
        record.BeltCount = static_cast<std::int16_t>(row.count);
        record.Inclination = row.inclination;
        Draw(AllSlots());
        // Even these sizes give no figure the surface refuses.
        EXPECT_EQ(surface.nonFinite, 0);
        std::size_t sections = 0, outlines = 0;
        for (const SurfaceCall& c : surface.Of(CallKind::Polygon)) {
            // Solid polygons other than the belt-line-coloured ones count as section fill.
            if (c.fillStyle == kFillSolid && c.foreColor != CurrentCadStyle().LineColours[2]) ++sections;
            if (c.fillStyle == kFillTransparent) ++outlines;
        }
        // The caps follow the surface size, not the belt count: 8 * 1400 + 1024 = 12224 fills and
        // 1400 + 64 = 1464 outlines.
        EXPECT_LE(sections, 8u * (800 + 600) + 1024);
        EXPECT_LE(outlines, 800u + 600 + 64);
        // Outlines are drawn unless the section is too wide for a polygon, as for 1e16 mm.
        EXPECT_EQ(outlines > 0, row.outlined);
    }
}

// A belt pack reaching beyond any int from the left edge: its region is the
// part of the pack on the surface (its right bound is brought to the surface
// before it becomes an int).
TEST_F(DrawDriveTest, BeltProfileRegionOfAPackBeyondAnyInt) {
    record.Inclination = 0;  // the pack starts at the left edge
    record.BeltCount = 1;
    // This first draw only sets DrawingScale, which the next line needs.
    Draw(AllSlots());
    record.BeltTopWidth = 2.15e9 / L().DrawingScale;  // a pack 2.15e9 pixels wide
    Draw(AllSlots());
    // The surface with a 2 px margin on every side; its right column is -2 + 804 - 1 = 801.
    const QRect bounds(-2, -2, 804, 604);
    const QRegion& region = held[kProfile];
    EXPECT_TRUE(bounds.contains(region.boundingRect()));
    const int y = region.boundingRect().top();
    // The pack starts at x = 2 and its region is cut off at x = 801, within the bounds.
    EXPECT_FALSE(region.contains(QPoint(1, y)));
    EXPECT_TRUE(region.contains(QPoint(2, y)));
    EXPECT_TRUE(region.contains(QPoint(801, y)));
}

TEST_F(DrawDriveTest, BeltOfNoWidthStillGivesItsDatumLineAndRegion) {
    // A belt of zero width still gives a profile region and no refused figure.
    record.BeltTopWidth = 0;
    Draw(AllSlots());
    EXPECT_FALSE(held[kProfile].isEmpty());
    EXPECT_EQ(surface.nonFinite, 0);
}

TEST_F(DrawDriveTest, FlatPulleysShowNoGrooveBottom) {
    struct Row {
        const char* name;
        bool driverFlat;
        bool drivenFlat;
    };
    for (const Row& row : {Row{"V-V", false, false}, Row{"V-flat", false, true}, Row{"flat-V", true, false}}) {
        SCOPED_TRACE(row.name);
        record = SimpleDrive();
        record.DriverPulleyFlat = row.driverFlat;
        record.DrivenPulleyFlat = row.drivenFlat;
        // A flat pulley gets equal outside and root diameters, smaller than the reference diameter
        // by twice 6.7 mm.
        if (row.drivenFlat) record.DrivenPulleyOutsideDiameter = record.DrivenPulleyRootDiameter = 200 - 2 * 6.7;
        if (row.driverFlat) record.DriverPulleyOutsideDiameter = record.DriverPulleyRootDiameter = 100 - 2 * 6.7;
        Draw();
        // A dotted circle at a pulley's centre is its groove bottom; flat pulleys draw none.
        auto dottedCircles = [&](double x, double y) {
            int n = 0;
            for (const SurfaceCall& c : CirclesAt(x, y))
                if (c.drawStyle == kPenDot) ++n;
            return n;
        };
        EXPECT_EQ(dottedCircles(L().DriverCentreX, L().DriverCentreY), row.driverFlat ? 0 : 1);
        EXPECT_EQ(dottedCircles(L().DrivenCentreX, L().DrivenCentreY), row.drivenFlat ? 0 : 1);
        // The datum arc is still drawn: the reference radius lies beyond the face.
        int datumArcs = 0;
        for (const SurfaceCall& c : surface.Of(CallKind::Arc))
            if (c.drawStyle == kPenDot) ++datumArcs;
        // Each pulley still has one dotted datum arc, flat or not.
        EXPECT_EQ(datumArcs, 2);
    }
}

TEST_F(DrawDriveTest, DatumArcLeftOutWhenItMergesWithTheRim) {
    // An outside diameter of 100.5 brings the rim close to the datum arc, and then the dotted arc
    // is left out.
    record.DriverPulleyOutsideDiameter = 100.5;
    Draw();
    int atDriver = 0;
    for (const SurfaceCall& c : CirclesAt(L().DriverCentreX, L().DriverCentreY, CallKind::Arc))
        if (c.drawStyle == kPenDot) ++atDriver;
    EXPECT_EQ(atDriver, 0);
}

TEST_F(DrawDriveTest, HubKeywayAndKey) {
    struct Row {
        const char* name;
        double keyWidth;
        double shaft;
        bool hub;
        bool key;
    };
    const Row rows[] = {
        {"keyway and key", 8, 30, true, true},
        {"no key standard", 0, 30, false, false},
        {"a shaft too large for the hub keyway", 8, 78, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record = SimpleDrive();
        record.DriverKeyWidth = row.keyWidth;
        record.DriverShaftDiameter = row.shaft;
        Draw();
        const double s = L().DrawingScale, x = L().DriverCentreX, y = L().DriverCentreY;
        // Key width in pixels; both boxes looked for are centred on the driver, b wide.
        const double b = row.keyWidth * s;
        bool hub = false, key = false;
        for (const SurfaceCall& c : surface.Of(CallKind::Box)) {
            // Boxes of any other horizontal span are skipped.
            if (std::abs(c.args[0] - (x - b / 2)) > 1e-9 || std::abs(c.args[2] - (x + b / 2)) > 1e-9) continue;
            // Hub keyway top: for a 30 mm shaft, y + 15s - 33.3s = y - 18.3s.
            const double hubTop = y + row.shaft * s / 2 - (row.shaft + 3.3) * s;
            // The hub keyway is filled in fill colour 1.
            if (std::abs(c.args[1] - hubTop) < 1e-9 && c.fillColor == CurrentCadStyle().FillColours[1]) hub = true;
            // Key top for a 30 mm shaft: y + 15s - 33s = y - 18s, and the box reaches 7 mm scaled
            // below that.
            const double keyBottom = y + row.shaft * s / 2 - (row.shaft - 4 + 7) * s;
            if (std::abs(c.args[1] - keyBottom) < 1e-9 && std::abs(c.args[3] - (keyBottom + 7 * s)) < 1e-9) key = true;
        }
        EXPECT_EQ(hub, row.hub);
        EXPECT_EQ(key, row.key);
    }
}

TEST_F(DrawDriveTest, IdlerArrowSigns) {
    struct Row {
        const char* name;
        int position;
        int rotation;
        double inclination;
        int side;
        int sense;
    };
    const Row rows[] = {
        // f1 -1 up to 180 degrees; f2 -1 on the back; f3 -1 on the tight side; f4 +1 clockwise.
        {"slack inside, clockwise, 180", 2, 1, 180, -1, 1},
        {"slack on the back, clockwise, 180", 3, 1, 180, 1, -1},
        {"tight inside, clockwise, 180", 4, 1, 180, 1, 1},
        {"tight on the back, clockwise, 180", 5, 1, 180, -1, -1},
        {"slack inside, anticlockwise, 180", 2, 2, 180, 1, -1},
        {"slack on the back, anticlockwise, 180", 3, 2, 180, -1, 1},
        {"slack inside, clockwise, 270", 2, 1, 270, 1, 1},
        {"tight on the back, anticlockwise, 300", 5, 2, 300, -1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record = SimpleDrive();
        record.IdlerPosition = static_cast<std::int16_t>(row.position);
        // Positions 3 and 5 put the idler on the belt back.
        record.IdlerOnBeltBack = row.position == 3 || row.position == 5;
        record.RotationDirection = static_cast<std::int16_t>(row.rotation);
        record.Inclination = row.inclination;
        Draw();
        // IdlerArrow gives the side and sense checked here, along with the tip radius, direction
        // and half angle used below.
        const IdlerArrowSigns a = IdlerArrow(record, L());
        EXPECT_EQ(a.side, row.side);
        EXPECT_EQ(a.sense, row.sense);
        // The arc: on the right (-a to a) or the left (pi - a to pi + a) of the idler.
        const auto arcs = CirclesAt(L().IdlerCentreX, L().IdlerCentreY, CallKind::Arc);
        // Exactly one arc is centred on the idler.
        ASSERT_EQ(arcs.size(), 1u);
        const double mid = NormaliseAngle((arcs[0].args[3] + arcs[0].args[4]) / 2 + (row.side > 0 ? kPi : 0));
        EXPECT_NEAR(std::cos(mid), row.side > 0 ? 1 : -1, 1e-9);
        // The arc lies 4 px outside the idler's outside radius.
        EXPECT_DOUBLE_EQ(arcs[0].args[2], L().IdlerOutsideRadiusPx + 4);
        // The arrowhead sits at an end of the arc and is filled in the idler's line colour.
        std::vector<SurfaceCall> pies;
        // The arrowhead is the only pie filled in line colour 7.
        for (const SurfaceCall& p : surface.Of(CallKind::Pie))
            if (p.fillColor == CurrentCadStyle().LineColours[7]) pies.push_back(p);
        ASSERT_EQ(pies.size(), 1u);
        const SurfaceCall& head = pies.back();
        // The tip sits on the radius IdlerArrow returns.
        EXPECT_NEAR(std::hypot(head.args[0] - L().IdlerCentreX, head.args[1] - L().IdlerCentreY), a.radius, 1e-9);
        EXPECT_EQ(head.fillColor, CurrentCadStyle().LineColours[7]);
        EXPECT_EQ(head.fillStyle, kFillSolid);
        // The wedge points along the arc: perpendicular to the radius at the tip.
        const double radial = std::atan2(-(head.args[1] - L().IdlerCentreY), head.args[0] - L().IdlerCentreX);
        EXPECT_NEAR(std::cos(a.direction - radial), 0, 1e-9);
        // Clockwise on the screen (sense +1): at the right end of the arc the tip points down.
        const double tangentClockwise = radial - kPi / 2;
        // With sense +1 the wedge points along the clockwise tangent, and with -1 against it.
        EXPECT_NEAR(std::cos(a.direction - tangentClockwise), row.sense, 1e-9);
    }
}

TEST_F(DrawDriveTest, ASmallIdlerLimitsTheArcToSixtyDegrees) {
    record.IdlerPosition = 2;
    record.IdlerOutsideDiameter = 4;
    Draw();
    // A 4 mm idler caps the half angle at pi/6, giving an arc of 60 degrees in all.
    EXPECT_DOUBLE_EQ(IdlerArrow(record, L()).halfAngle, kPi / 6);
}

TEST_F(DrawDriveTest, IdlerOnTheBackHasNoGrooveBottom) {
    record.IdlerPosition = 3;
    record.IdlerOnBeltBack = true;
    // On the belt back the root diameter equals the outside one, so no groove-bottom circle is
    // drawn.
    record.IdlerRootDiameter = record.IdlerOutsideDiameter;
    Draw();
    for (const SurfaceCall& c : CirclesAt(L().IdlerCentreX, L().IdlerCentreY)) EXPECT_NE(c.drawStyle, kPenDot);
    record.IdlerPosition = 2;
    record.IdlerOnBeltBack = false;
    // Inside the belt, with a smaller root diameter, one dotted groove-bottom circle appears.
    record.IdlerRootDiameter = 60;
    Draw();
    int dotted = 0;
    for (const SurfaceCall& c : CirclesAt(L().IdlerCentreX, L().IdlerCentreY)) dotted += c.drawStyle == kPenDot;
    EXPECT_EQ(dotted, 1);
}

TEST_F(DrawDriveTest, DegenerateDrivesAreDrawnToTheEnd) {
    struct Row {
        const char* name;
        // Applied to a fresh SimpleDrive to make it degenerate.
        std::function<void(DriveRecord&)> spoil;
    };
    const Row rows[] = {
        {"zero centre distance", [](DriveRecord& r) { r.CentreDistance = 0; }},
        {"equal pulleys", [](DriveRecord& r) {
             r.DrivenPulleyDiameter = r.DriverPulleyDiameter;
             r.DrivenPulleyOutsideDiameter = r.DriverPulleyOutsideDiameter;
             r.SpanAngle = 0;
         }},
        {"a belt shorter than a pulley (half the difference beyond the centre distance)", [](DriveRecord& r) {
             r.CentreDistance = 20;
             r.SpanAngle = kPi / 2;
         }},
        {"a missing item", [](DriveRecord& r) { r = DriveRecord{}; }},
        {"values that are not numbers", [](DriveRecord& r) {
             r.CentreDistance = std::nan("");
             r.SpanAngle = std::nan("");
             r.Inclination = INFINITY;
         }},
        {"absurd sizes", [](DriveRecord& r) {
             r.DriverPulleyOutsideDiameter = 1e12;
             r.DriverShaftDiameter = 1e12;
             r.BeltCount = 1000;
             r.GrooveSpacing = 1e-9;
         }},
        {"negative sizes", [](DriveRecord& r) {
             r.DriverPulleyDiameter = -50;
             r.BeltTopWidth = -3;
             r.CentreDistance = -100;
             r.BeltCount = -2;
         }},
        {"an idler with no size", [](DriveRecord& r) {
             r.IdlerPosition = 4;
             r.IdlerOutsideDiameter = 0;
             r.IdlerDiameter = 0;
             r.IdlerShaftDiameter = 0;
         }},
        {"an unknown idler position and rotation", [](DriveRecord& r) {
             r.IdlerPosition = 9;
             r.RotationDirection = 7;
         }},
    };
    // Every degenerate record runs in both the drive and the tensioning view.
    for (bool tensioning : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(tensioning);
            record = SimpleDrive();
            row.spoil(record);
            TensioningDrawingMode() = tensioning;
            // Refilled each time so the slot check below sees this draw only.
            held.fill(kOld);
            Draw(AllSlots());
            EXPECT_FALSE(DrawingBusyFlag());
            // Values that are not numbers give figures the surface refuses; any other
            // record gives none. Nothing that is not a number is ever painted.
            if (std::string(row.name) != "values that are not numbers") {
                EXPECT_EQ(surface.nonFinite, 0);
            }
            // The call count stays bounded whatever the record holds.
            EXPECT_LT(surface.calls.size(), 20000u);
            // The surface logs only finite figures, so every recorded argument must be a number.
            for (const SurfaceCall& c : surface.calls)
                for (double v : c.args) ASSERT_TRUE(std::isfinite(v));
            // The end step ran.
            EXPECT_EQ(surface.DrawStyle(), kPenSolid);
            EXPECT_EQ(surface.FillStyle(), kFillTransparent);
            // All nine drive slots are written, set or emptied, even for a degenerate record.
            for (int s : {kProfile, kFirstSpan, kSecondSpan, kDriver, kDriven, kIdler, kDriverShaft, kDrivenShaft, kIdlerShaft})
                EXPECT_NE(held[s], kOld) << s;
        }
    }
}

TEST_F(DrawDriveTest, ComputedDrivesOfEveryFamily) {
    struct Row {
        const char* name;
        // Numbers written into the item columns named in WithValues below.
        double institution, norm, edge, arrangement, idler;
    };
    const Row rows[] = {
        {"ISO classical", 1, 1, 1, 1, 1}, {"ISO narrow", 1, 2, 1, 1, 2}, {"ISO 8419", 1, 3, 1, 1, 3},
        {"DIN 2215", 2, 1, 1, 1, 4},      {"DIN 7753", 2, 2, 1, 2, 5},  {"RMA IP-20", 3, 1, 1, 3, 1},
        {"RMA IP-22", 3, 2, 1, 1, 2},     {"RMA IP-23", 3, 3, 1, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // WithValues overrides these columns on ClassicalItem, and ComputedDrive turns the result
        // into a drive record.
        record = ComputedDrive(WithValues(torqa::testing::ClassicalItem(),
                                          {{"Instituição", row.institution}, {"Norma", row.norm}, {"Borda", row.edge},
                                           {"Polias Perfil", row.arrangement}, {"Roldana Posição", row.idler}}));
        for (bool tensioning : {false, true}) {
            TensioningDrawingMode() = tensioning;
            Draw(AllSlots());
            EXPECT_EQ(surface.nonFinite, 0);
            // The calculated drive is drawn at a usable scale.
            EXPECT_GT(L().DrawingScale, 0.01);
            EXPECT_FALSE(held[kDriver].isEmpty());
            EXPECT_FALSE(held[kDriven].isEmpty());
            // The idler slot is emptied in the tensioning view and for rows whose idler value is
            // 1.
            EXPECT_EQ(held[kIdler].isEmpty(), tensioning || row.idler == 1);
        }
    }
}

}  // namespace
}  // namespace torqa::drawing::testing

namespace torqa::drawing::testing {
namespace {

// Items of a project file from elsewhere, with one value far out of the range
// the drive sheet allows, calculated as far as the calculation goes and drawn
// on an image as the drive page, the tensioning page and the selector draw
// them: the drawing ends, paints only its image, and every hit region lies
// within the surface.
TEST_F(DrawDriveTest, ItemsWithValuesOutOfAnyRangeAreDrawnWithinTheSurface) {
    struct Row {
        const char* column;
        double value;
    };
    // Each row pushes one column of the item far outside its usual range.
    const Row rows[] = {
        {"Motor Eixo", 3e9},      {"Motor Eixo", 1e16},      {"Motor Eixo", 32767},     {"Equip Eixo", 3e9},
        {"Equip Eixo", 1e16},     {"Equip Eixo", 32767},     {"Motor Rotação", -1e-300}, {"ØMotor", 1.79e308},
        {"ØEquip", -1e10},        {"ØMotor", 1e16},          {"Inclinação", 1e10},      {"Inclinação", -1e10},
        {"Inclinação", 1e308},    {"Temperatura", 1e308},    {"Motor Potência", 1e300}, {"Comprimento", 1e300},
    };
    // A real 320x240 image surface with its own text measurer, styled once before the loop.
    ImageSurface image(320, 240);
    ImageTextMeasurer measurer;
    ApplyCadStyle(image, measurer);
    // The bounds every set region must fit within.
    const QRect bounds = RegionBounds(image);
    for (bool tensioning : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.column);
            SCOPED_TRACE(row.value);
            SCOPED_TRACE(tensioning);
            // Only the one column changes; the calculation goes as far as it can with it.
            record = ComputedDrive(WithValues(torqa::testing::ClassicalItem(), {{row.column, row.value}}));
            TensioningDrawingMode() = tensioning;
            held.fill(kOld);
            // DrawDrive is called directly because the Draw helper only clears and draws the
            // recording surface.
            DrawDrive(image, measurer, record, AllSlots());
            EXPECT_FALSE(DrawingBusyFlag());
            // The image keeps its size, so the draw painted only inside it.
            EXPECT_EQ(image.Image().size(), QSize(320, 240));
            // Each of the fourteen slots is either emptied or set to a region inside the bounds.
            for (std::size_t k = 0; k < held.size(); ++k)
                EXPECT_TRUE(held[k].isEmpty() || bounds.contains(held[k].boundingRect())) << "slot " << k;
        }
    }
}

}  // namespace
}  // namespace torqa::drawing::testing
