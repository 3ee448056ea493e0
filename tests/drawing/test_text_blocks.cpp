// The text-block mechanism and the first text blocks, with the fixed measurer
// (7 pixels a character, 13 a line): captions and positions computed by hand.
#include "DrawnTextsTest.h"

#include "drawing/DrawDrive.h"
#include "drawing/DrawLayout.h"
#include "drawing/DrawSteps.h"
#include "drawing/TextBlocks.h"

#include "core/Units.h"

#include <QLocale>

#include <cmath>
#include <functional>

namespace torqa::drawing::testing {
namespace {

// Diameter sign that prefixes the idler captions, so the expected caption "Ø80" is this sign
// followed by the digits 80.
const QString kDiameter = QStringLiteral("\u00D8");

// Each row places a text box on an 800 by 600 surface; a free line starts at its anchor minus the
// alignment fraction times the size, so centring 42 by 13 on (100, 50) gives (100 - 21, 50 - 6.5)
// = (79, 43.5).
TEST(TextPlacement, AnchorsEdgesAndClampedStacks) {
    struct Row {
        const char* name;
        TextLine line;
        QSizeF size;
        QPointF expected;
    };
    // Builds a freely anchored line whose alignment fractions 0, 0.5 and 1 put the anchor at the
    // start, middle or end of the box.
    auto line = [](double ax, double ay, double kx, double ky) {
        TextLine t;
        t.anchorX = ax, t.anchorY = ay, t.alignX = kx, t.alignY = ky;
        return t;
    };
    // A bottom-edge line takes its anchor and alignment on x and any other edge takes them on y;
    // the remaining coordinate comes from the edge and the margin.
    auto edge = [](TextEdge e, double m, double anchor, double k) {
        TextLine t;
        t.edge = e;
        t.margin = m;
        if (e == TextEdge::Bottom) t.anchorX = anchor, t.alignX = k;
        else t.anchorY = anchor, t.alignY = k;
        return t;
    };
    // Line i of an n-line stack that is kept inside the surface.
    auto clamped = [](double ax, double ay, int i, int n) {
        TextLine t;
        t.anchorX = ax, t.anchorY = ay, t.clamped = true, t.line = i, t.lines = n;
        return t;
    };
    const Row rows[] = {
        {"starts at the anchor", line(100, 50, 0, 0), {42, 13}, {100, 50}},
        {"centred on the anchor", line(100, 50, 0.5, 0.5), {42, 13}, {79, 43.5}},
        {"ends at the anchor", line(100, 50, 1, 1), {42, 13}, {58, 37}},
        {"bottom edge, margin 6", edge(TextEdge::Bottom, 6, 300, 0.5), {28, 13}, {286, 600 - 6 - 13}},
        {"right edge, margin 3", edge(TextEdge::Right, 3, 200, 0.5), {35, 13}, {800 - 3 - 35 - 2, 193.5}},
        {"not clamped: off the surface", line(-50, -20, 0, 0), {42, 13}, {-50, -20}},
        {"clamped at the top left", clamped(-50, -20, 0, 1), {42, 13}, {2, 0}},
        {"clamped, third line of a stack", clamped(-50, -20, 2, 3), {42, 13}, {2, 26}},
        {"clamped at the bottom right", clamped(790, 598, 0, 1), {42, 13}, {800 - 2 - 42, 600 - 1 - 13}},
        {"clamped, first of three lines at the bottom", clamped(790, 598, 0, 3), {42, 13}, {756, 600 - 1 - 39}},
        {"wider than the surface ends 2 pixels from the right", clamped(10, 10, 0, 1), {900, 13}, {800 - 2 - 900, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The surface size is passed in, so the 800 and 600 in the expected points must match
        // these arguments.
        const QPointF at = PlaceText(row.size, row.line, 800, 600);
        EXPECT_DOUBLE_EQ(at.x(), row.expected.x());
        EXPECT_DOUBLE_EQ(at.y(), row.expected.y());
    }
}

class TextFormatsTest : public DrawingTest {
protected:
    // Rows change the default locale, so it goes back to C after each test; otherwise later tests
    // would format numbers with a comma.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        DrawingTest::TearDown();
    }
};

TEST_F(TextFormatsTest, TravelAndDeflectionTextsInBothLocalesAndUnits) {
    struct Row {
        const char* name;
        QLocale locale;
        bool inches;
        double value;
        QString travel;
        QString deflection;
    };
    const QLocale dot(QLocale::English, QLocale::UnitedStates);
    const QLocale comma(QLocale::Portuguese, QLocale::Brazil);
    // Travels round to whole millimetres with a half going to the even neighbour (20.5 to 20, 21.5
    // to 22); deflections get two decimals below 10 and one from 10 on, then " *". In inches 38.1
    // mm is 1.5, and 4.13 mm is about 0.1626, which is shown as 0.2 for a travel but 0.163 for a
    // deflection.
    const Row rows[] = {
        {"mm, whole", dot, false, 20.4, "20", "20.4 *"},
        {"mm, a half to even (down)", dot, false, 20.5, "20", "20.5 *"},
        {"mm, a half to even (up)", dot, false, 21.5, "22", "21.5 *"},
        {"mm, deflection 1 to 10: two decimals", dot, false, 4.1347, "4", "4.13 *"},
        {"mm, deflection 10 to 100: one decimal", dot, false, 12.345, "12", "12.3 *"},
        {"mm, comma", comma, false, 4.1347, "4", "4,13 *"},
        {"in, one decimal and the inch sign", dot, true, 38.1, "1.5\"", "1.5\" *"},
        {"in, comma", comma, true, 38.1, "1,5\"", "1,5\" *"},
        {"in, three digits of a small deflection", dot, true, 4.13, "0.2\"", "0.163\" *"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLocale::setDefault(row.locale);
        // The two settings strings differ only in their first character, which the rows expect to
        // switch lengths to inches.
        core::AppSettings().UnidadesMedida = row.inches ? QStringLiteral("2111111111") : QStringLiteral("1111111111");
        core::AppSettings().AlgarismosSig = QStringLiteral("9999999999");  // the deflection keeps three anyway
        EXPECT_EQ(TravelText(row.value), row.travel);
        EXPECT_EQ(DeflectionText(row.value), row.deflection);
    }
}

class TextBlocksTest : public DrawnTextsTest {
protected:
    // Locale and significant-digit setting are fixed before each draw, so the captions expected
    // below don't depend on settings left by other tests.
    void SetUp() override {
        DrawnTextsTest::SetUp();
        QLocale::setDefault(QLocale::c());
        core::AppSettings().AlgarismosSig = QStringLiteral("5555555555");
        ApplyCadStyle(surface, label);
    }
};

TEST_F(TextBlocksTest, IdlerDiameter) {
    record.IdlerPosition = 2;
    Draw();
    const QString caption = kDiameter + QStringLiteral("80");
    // The caption is centred between the shaft edge and the root radius above the idler centre
    // (the mean of the half shaft diameter and the root radius), and 6.5 takes off half the
    // 13-pixel line.
    const double ay = L().IdlerCentreY - (L().IdlerShaftDiameterPx / 2 + L().IdlerRootRadiusPx) / 2;
    ExpectAt(caption, L().IdlerCentreX - W(caption) / 2, ay - 6.5);
    // Colour 7 of the CAD style, drawn on a transparent background.
    EXPECT_EQ(Printed(caption)->foreColor, CurrentCadStyle().TextColours[7]);
    EXPECT_TRUE(Printed(caption)->fontTransparent);
    // A flat idler on the back of the belt shows its outside diameter.
    record.IdlerPosition = 3;
    record.IdlerOnBeltBack = true;
    Draw();
    EXPECT_NE(Printed(kDiameter + QStringLiteral("90")), nullptr);
    // No idler, the tensioning view or flag 38 off: nothing.
    SetFlag(38, false);
    Draw();
    EXPECT_EQ(Printed(kDiameter + QStringLiteral("90")), nullptr);
    SetFlag(38, true);
    // Flag 38 is on again here, so only the tensioning view removes the caption.
    Draw(true);
    EXPECT_EQ(Printed(kDiameter + QStringLiteral("90")), nullptr);
    // Only the idler position differs from the drawing that printed Ø90, so this checks position 1
    // by itself.
    record.IdlerPosition = 1;
    Draw();
    EXPECT_EQ(Printed(kDiameter + QStringLiteral("90")), nullptr);
}

TEST_F(TextBlocksTest, IdlerDiameterIsClampedIntoTheSurface) {
    record.IdlerPosition = 2;
    record.IdlerSpanPosition = -2000;  // far out to the left, off the surface
    Draw();
    const SurfaceCall* c = Printed(kDiameter + QStringLiteral("80"));
    ASSERT_NE(c, nullptr);
    // 2 is the left limit that PlaceText keeps for clamped lines in the placement table above.
    EXPECT_EQ(c->args[0], 2);
}

TEST_F(TextBlocksTest, TravelsOnTheBottomAndRightEdges) {
    // Code 22 at 180 degrees: driven pulley moves horizontally.
    record.HorizontalTakeUpTravel = 20;
    record.HorizontalInstallationTravel = 15;
    Draw();
    const double xn = L().DrivenCentreX, ht = L().HorizontalTakeUpTravelPx, hi = L().HorizontalInstallationTravelPx;
    // Two-digit captions are 14 pixels wide, so -7 centres them; the take-up text sits half its
    // travel left of the driven centre and the installation text half its travel right, both 6
    // pixels above the bottom edge.
    ExpectAt(QStringLiteral("20"), xn - ht / 2 - 7, 600 - 6 - 13);
    ExpectAt(QStringLiteral("15"), xn + hi / 2 - 7, 600 - 6 - 13);
    EXPECT_EQ(Printed(QStringLiteral("20"))->foreColor, CurrentCadStyle().TextColours[1]);
    // Code 13: the driver moves vertically; right edge.
    record.TakeUpArrangement = 13;
    record.Inclination = 120;
    record.VerticalTakeUpTravel = 30;
    record.VerticalInstallationTravel = 12;
    Draw();
    const double yd = L().DriverCentreY, vt = L().VerticalTakeUpTravelPx, vi = L().VerticalInstallationTravelPx;
    // Right edge: 800 minus the 6 margin, the 14-pixel width and the extra 2 pixels gives x = 778;
    // each text is centred vertically on half its travel.
    ExpectAt(QStringLiteral("30"), 800 - 6 - 14 - 2, yd - vt / 2 - 6.5);
    ExpectAt(QStringLiteral("12"), 800 - 6 - 14 - 2, yd + vi / 2 - 6.5);
}

TEST_F(TextBlocksTest, TravelThresholdsAndTheCoincidingCentreDistance) {
    struct Row {
        const char* name;
        double takeUp;
        double installation;
        bool flag4;
        bool takeUpShown;
        bool installationShown;
    };
    // At 180 degrees the horizontal centre distance is 500 mm.
    const Row rows[] = {
        {"0.1 mm is not printed", 0.1, 0.1, true, false, false},
        {"0.11 mm is", 0.11, 0.11, false, true, true},
        {"installation equal to the centre distance, flag 4 on", 20, 500.05, true, true, false},
        {"the same with flag 4 off", 20, 500.05, false, true, true},
        {"0.2 mm apart: printed", 20, 500.2, true, true, true},
    };
    // From the rows, a travel must exceed 0.1 mm to print, and with flag 4 on an installation
    // travel within 0.05 mm of the 500 mm centre distance is dropped, while one 0.2 mm away still
    // prints.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record.HorizontalTakeUpTravel = row.takeUp;
        record.HorizontalInstallationTravel = row.installation;
        SetFlag(4, row.flag4);
        Draw();
        EXPECT_EQ(Printed(TravelText(row.takeUp)) != nullptr, row.takeUpShown);
        // The installation text is the one on the driven side of the pulley's centre.
        bool installation = false;
        // The search filters by position as well as text because TravelText of 500.05 can equal
        // the centre-distance caption; only a print on the bottom-edge line at y 581 and left of
        // the driven centre counts.
        for (const SurfaceCall& c : surface.Of(CallKind::Print))
            if (c.text == TravelText(row.installation) && c.args[1] == 600 - 6 - 13 && c.args[0] < L().DrivenCentreX) installation = true;
        EXPECT_EQ(installation, row.installationShown);
    }
    // With flag 6 off the take-up travel of 33 is not printed, even though it is far above the
    // threshold.
    SetFlag(4, true);
    SetFlag(6, false);
    record.HorizontalTakeUpTravel = 33;
    Draw();
    EXPECT_EQ(Printed(QStringLiteral("33")), nullptr);
}

TEST_F(TextBlocksTest, AllowancesBesideTheCentreDistance) {
    record.TakeUpArrangement = 24;
    record.TakeUpAllowance = 20;
    record.InstallationAllowance = 15;
    SetFlag(3, false);  // printed even when the centre-distance text is off
    Draw();
    // The allowances start where the centred centre-distance caption ends: "500" is 21 pixels
    // wide, so 10.5 right of the gap's middle; the take-up line sits just above the middle and the
    // installation line just below it.
    const double right = L().GapMidX + W(QStringLiteral("500")) / 2;
    ExpectAt(QStringLiteral(" +20"), right, L().GapMidY - 13);
    ExpectAt(QStringLiteral(" -15"), right, L().GapMidY);
    // With flag 3 off, no "500" is centred vertically on the gap, yet the allowances still print.
    for (const SurfaceCall& c : surface.Of(CallKind::Print))
        EXPECT_FALSE(c.text == QStringLiteral("500") && std::abs(c.args[1] - (L().GapMidY - 6.5)) < 1e-9);
}

TEST_F(TextBlocksTest, CentreDistancesAndTheirBackground) {
    record.Inclination = 150;
    Draw();
    // At 150 degrees |cos| is about 0.866 and |sin| is 0.5, so the 500 mm centre distance splits
    // into 433.01 horizontally and 250 vertically.
    const double cd = 500, c30 = std::abs(cd * std::cos(L().InclinationAngle)), s30 = std::abs(cd * std::sin(L().InclinationAngle));
    // The 21-pixel "500" is centred on the gap's middle.
    ExpectAt(QStringLiteral("500"), L().GapMidX - 10.5, L().GapMidY - 6.5);
    EXPECT_FALSE(Printed(QStringLiteral("500"))->fontTransparent);  // opaque in the free gap
    // This checks the surface after drawing, so the opaque background covers only this caption.
    EXPECT_TRUE(surface.FontTransparent());                          // and transparent again
    const QString horizontal = core::FormatQuantity(c30, core::kQuantityLengthNoUnit);
    const QString vertical = core::FormatQuantity(s30, core::kQuantityLengthNoUnit);
    EXPECT_EQ(horizontal, QStringLiteral("433.01"));
    EXPECT_EQ(vertical, QStringLiteral("250"));
    // The horizontal part sits on the bottom edge with margin 3, centred between the centres; the
    // vertical part sits on the right edge with margin 3 and the extra 2 pixels, like the
    // right-edge row of the placement table.
    ExpectAt(horizontal, L().CentresMidX - W(horizontal) / 2, 600 - 3 - 13);
    ExpectAt(vertical, 800 - 3 - W(vertical) - 2, L().CentresMidY - 6.5);

    struct Row {
        const char* name;
        std::function<void(DriveRecord&)> change;
    };
    // In each of these drives the centre-distance caption loses its opaque background.
    const Row transparent[] = {
        {"pulleys that overlap", [](DriveRecord& r) { r.CentreDistance = 150; }},
        {"a text larger than the gap (19 pixels for a diagonal of 24.7)", [](DriveRecord& r) { r.CentreDistance = 168; }},
        {"an idler beside the text", [](DriveRecord& r) {
             r.IdlerPosition = 2;
             r.IdlerSpanPosition = 230;
             r.IdlerDiameter = 300;
             r.IdlerOutsideDiameter = 310;
         }},
    };
    for (const Row& row : transparent) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh drive so the changes don't add up.
        record = SimpleDrive();
        row.change(record);
        Draw();
        // The caption is looked up through the same formatter, so it matches the changed distance,
        // such as 150 or 168.
        const SurfaceCall* c = Printed(core::FormatQuantity(record.CentreDistance, core::kQuantityLengthNoUnit));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->fontTransparent);
    }
    // A level drive has no vertical text, a vertical drive no horizontal one.
    record = SimpleDrive();
    Draw();
    // No print starts at the right-edge x for its own width, so the level drive has no vertical
    // text.
    for (const SurfaceCall& c : surface.Of(CallKind::Print)) EXPECT_FALSE(std::abs(c.args[0] - (800 - 3 - W(c.text) - 2)) < 1e-9) << c.text.toStdString();
    record.Inclination = 90;
    Draw();
    // At 90 degrees nothing lies on the bottom-edge line at y 584, so there is no horizontal part.
    for (const SurfaceCall& c : surface.Of(CallKind::Print)) EXPECT_NE(c.args[1], 600 - 3 - 13) << c.text.toStdString();
}

TEST_F(TextBlocksTest, DeflectionAndHalfSpanOnlyInTheTensioningView) {
    record.Deflection = 8.1234;
    record.SpanLength = 502.5;
    Draw();
    EXPECT_EQ(Printed(QStringLiteral("8.12 *")), nullptr);
    EXPECT_EQ(Printed(QStringLiteral("251.25")), nullptr);
    Draw(true);
    // "8.12 *" is 42 pixels wide and is centred between the midpoints of the slack and deflected
    // inner lines.
    ExpectAt(QStringLiteral("8.12 *"), (L().SlackInnerMidX + L().DeflectedInnerMidX) / 2 - 21,
             (L().SlackInnerMidY + L().DeflectedInnerMidY) / 2 - 6.5);
    const double sx = L().SpanDimensionStartX, sy = L().SpanDimensionStartY, ex = L().SpanDimensionEndX, ey = L().SpanDimensionEndY;
    // Half of the 502.5 span, 251.25, prints twice, centred at the quarter and three-quarter
    // points of the span dimension; the last argument tells the two prints apart.
    ExpectAt(QStringLiteral("251.25"), 0.75 * sx + 0.25 * ex - 21, 0.75 * sy + 0.25 * ey - 6.5, 0);
    ExpectAt(QStringLiteral("251.25"), 0.25 * sx + 0.75 * ex - 21, 0.25 * sy + 0.75 * ey - 6.5, 1);
}

// The table of drawing steps is expected to hold 44 entries.
TEST(DrawStepTable, HoldsTheFortyFourStepsAfterTheSetUp) { EXPECT_EQ(DrawSteps().size(), 44u); }

}  // namespace
}  // namespace torqa::drawing::testing
