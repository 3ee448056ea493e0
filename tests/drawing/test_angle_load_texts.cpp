// Angles, scale and loads: the number formats in a "." and a "," locale, and
// the captions and positions of the blocks with the fixed measurer.
#include "DrawnTextsTest.h"

#include "core/Language.h"
#include "core/Units.h"
#include "drawing/DrawDrive.h"
#include "drawing/DrawLayout.h"
#include "drawing/DrawSteps.h"
#include "numeric/Numeric.h"

#include <QLocale>

#include <cmath>

namespace torqa::drawing::testing {
namespace {

constexpr double kPi = torqa::kPi;
// The "." locale; kComma is the "," one.
const QLocale kDot(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);

class AngleLoadTextsTest : public DrawnTextsTest {
protected:
    void SetUp() override {
        DrawnTextsTest::SetUp();
        // The dot locale and the English file are set before ApplyCadStyle, which readies the
        // surface and the measurer for drawing.
        QLocale::setDefault(kDot);
        core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/English.lng");
        ApplyCadStyle(surface, label);
    }
    void TearDown() override {
        // Resetting the locale and clearing the language file lets later tests start without a
        // file.
        QLocale::setDefault(QLocale::c());
        core::AppSettings().IdiomaArquivo.clear();
        DrawnTextsTest::TearDown();
    }
};

TEST_F(AngleLoadTextsTest, FormatsInBothLocales) {
    struct Row {
        const char* name;
        QLocale locale;
        double ratio;
        QString scale;
        double degrees;
        int decimals;
        QString angle;
    };
    // ScaleRatioText gives "0:0" for 0. A ratio above 1 gives "1:" and the ratio to two decimals.
    // A ratio of 1 or below gives the reciprocal to two decimals and ":1", e.g. 0.4 → 2.50:1.
    // AngleText turns radians into degrees at the given decimals and drops trailing zeros, so
    // 359.96 → 360 and 0.05 at one decimal → 0.
    const Row rows[] = {
        {"no scale", kDot, 0, "0:0", 180, 2, "180\u00B0"},
        {"k = 1", kDot, 1, "1.00:1", 22.5, 1, "22.5\u00B0"},
        {"k = 2", kDot, 2, "1:2.00", 0.25, 2, "0.25\u00B0"},
        {"k = 0.5", kDot, 0.5, "2.00:1", 12.345, 1, "12.3\u00B0"},
        {"k = 12.5, comma", kComma, 12.5, "1:12,50", 22.5, 1, "22,5\u00B0"},
        {"k = 0.4, comma", kComma, 0.4, "2,50:1", 359.96, 1, "360\u00B0"},
        {"k = 3.2022", kDot, 3.20217, "1:3.20", 0.05, 1, "0\u00B0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row sets its own locale; only the decimal separator differs.
        QLocale::setDefault(row.locale);
        EXPECT_EQ(ScaleRatioText(row.ratio), row.scale);
        EXPECT_EQ(AngleText(row.degrees * kPi / 180, row.decimals), row.angle);
    }
    QLocale::setDefault(kComma);
    // The third digit, 4, is the force quantity's significant digits: 1234.5678 → 1235 N and
    // 12.345678 → 12,35 N.
    core::AppSettings().AlgarismosSig = QStringLiteral("5545555555");
    EXPECT_EQ(ForceText(1234.5678), QStringLiteral("1235 N"));
    EXPECT_EQ(ForceText(12.345678), QStringLiteral("12,35 N"));
}

TEST_F(AngleLoadTextsTest, ScaleAtTheTopLeftOrRight) {
    struct Row {
        double inclination;
        bool left;
    };
    // Inclinations 180, 360 and 135 put the scale at the top left, while 0, 90, 270 and 45 put it
    // at the top right.
    for (const Row row : {Row{180, true}, Row{360, true}, Row{135, true}, Row{0, false}, Row{90, false}, Row{270, false}, Row{45, false}}) {
        SCOPED_TRACE(row.inclination);
        record.Inclination = row.inclination;
        Draw(true);
        // The caption is the translated word, a space, then the ratio text of the layout's scale.
        const QString scale = core::Translate(QStringLiteral("lst"), 59411) + QLatin1Char(' ') + ScaleRatioText(L().ScaleRatio);
        EXPECT_EQ(core::Translate(QStringLiteral("lst"), 59411), QStringLiteral("Scale"));
        const QString note = QStringLiteral("* ") + core::Translate(QStringLiteral("lst"), 59410);
        // On the left the caption starts at x 2. On the right it ends 2 px from the 800 px edge.
        // The note sits one 13 px line below.
        ExpectAt(scale, row.left ? 2 : 800 - 2 - W(scale), 0);
        ExpectAt(note, row.left ? 2 : 800 - 2 - W(note), 13);
    }
    Draw(false);
    // The note appears only in the tensioning view.
    EXPECT_EQ(Printed(QStringLiteral("* ") + core::Translate(QStringLiteral("lst"), 59410)), nullptr);
    // CadTermos positions count from 1; turning flag 1 off removes the scale caption.
    SetFlag(1, false);
    Draw(true);
    for (const SurfaceCall& c : surface.Of(CallKind::Print)) EXPECT_FALSE(c.text.startsWith(QStringLiteral("Scale")));
}

TEST_F(AngleLoadTextsTest, InclinationValueInTheGauge) {
    record.Inclination = 123.456;
    Draw();
    const QString caption = QStringLiteral("123.46\u00B0");
    // Centred on the gauge: x goes back half the text width, and y goes up half of a 13 px line.
    ExpectAt(caption, L().GaugeCentreX - W(caption) / 2, L().GaugeCentreY - 6.5);
    EXPECT_FALSE(Printed(caption)->fontTransparent);
    // The caption is printed with an opaque font, while the surface's font is left transparent
    // after drawing.
    EXPECT_TRUE(surface.FontTransparent());
    SetFlag(2, false);
    Draw();
    EXPECT_EQ(Printed(caption), nullptr);
}

TEST_F(AngleLoadTextsTest, SpanAnglesArePushedInsideTheirSpans) {
    // Flags 14 and 15 turn on the two span-angle labels.
    SetFlag(14, true);
    SetFlag(15, true);
    Draw();
    // 180 degrees, span angle 0.1, clockwise: the tight span is the second one
    // (theta - phi), the slack span the first (theta + phi).
    const QString tight = AngleText(kPi - 0.1, 1), slack = AngleText(kPi + 0.1, 1);
    EXPECT_EQ(tight, QStringLiteral("174.3\u00B0"));
    EXPECT_EQ(slack, QStringLiteral("185.7\u00B0"));
    const double t = L().TightSpanAngle, s = L().SlackSpanAngle;
    // Each label moves inward from its anchor by half its width along the cosine of the span angle
    // and half a line along the sine, then shifts to its upper-left corner.
    ExpectAt(tight, L().TightInnerLabelX - W(tight) / 2 * std::cos(t) - W(tight) / 2, L().TightInnerLabelY + 6.5 * std::sin(t) - 6.5);
    ExpectAt(slack, L().SlackInnerLabelX - W(slack) / 2 * std::cos(s) - W(slack) / 2, L().SlackInnerLabelY + 6.5 * std::sin(s) - 6.5);
    Draw(true);
    EXPECT_NE(Printed(tight), nullptr);
    EXPECT_EQ(Printed(slack), nullptr);  // the slack angle only in the drive view
    // One-sided wraps: theta + phi beyond 2 pi is brought back, theta - phi below 0 is not.
    record.Inclination = 360;
    record.SpanAngle = 0.1;
    Draw();
    // With theta at 2π, theta + 0.1 is brought back to 0.1.
    EXPECT_NEAR(SpanLineAngle(L(), L().FirstSpanAngle), 0.1, 1e-9);
    record.SpanAngle = -0.1;
    Draw();
    EXPECT_NEAR(SpanLineAngle(L(), L().SecondSpanAngle), torqa::kTwoPi + 0.1, 1e-9);  // above 360 degrees
}

TEST_F(AngleLoadTextsTest, DeflectionForcesAreClampedAsAStack) {
    record.MinDeflectionForce = 20;
    // Two force lines, lower then upper, stacked one 13 px line apart.
    record.MaxDeflectionForce = 29.5;
    Draw(true);
    const QString lower = QStringLiteral("20 N/belt"), upper = QStringLiteral("29.5 N/belt");
    const double len = L().VectorLength, s = L().SlackSpanAngle;
    // x is the slack span's outer midpoint plus the vector length, half the text and 2 px along
    // the span direction, then back half a width to the left edge.
    auto x = [&](const QString& t) { return L().SlackOuterMidX + (len + W(t) / 2 + 2) * std::cos(s) - W(t) / 2; };
    const double y = L().SlackOuterMidY - (len + 13) * std::sin(s) - 13;
    ExpectAt(lower, x(lower), y);
    ExpectAt(upper, x(upper), y + 13);
    // Near the top edge the stack is pushed down: line 1 at y 0, line 2 at y 13 at least.
    record.Inclination = 180;
    // Tiny pulleys on a 140 px high surface put the block at the top edge, where it must be
    // clamped.
    record.DriverPulleyOutsideDiameter = record.DrivenPulleyOutsideDiameter = 10;
    record.DriverPulleyDiameter = record.DrivenPulleyDiameter = 1;
    record.SpanAngle = 0;
    surface.SetSize(800, 140);
    Draw(true);
    const SurfaceCall* a = Printed(lower);
    const SurfaceCall* b = Printed(upper);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_GE(a->args[1], 0);
    EXPECT_GE(b->args[1], 13);
    // The whole two-line block (26 px) must stay above the last row, 140 - 1.
    EXPECT_LE(a->args[1], 140 - 1 - 26);
    EXPECT_LE(b->args[1], 140 - 1 - 13);
    // The recording surface must report no non-finite values, even in this degenerate drive.
    EXPECT_EQ(surface.nonFinite, 0);
}

TEST_F(AngleLoadTextsTest, WeightLabelsAndLoadBlocks) {
    // Flags 32 and 37 turn on the weight labels and the load blocks.
    SetFlag(32, true);
    SetFlag(37, true);
    SetFlag(2, false);  // the gauge would print 180 degrees too
    record.StaticShaftLoad = 1500;
    record.DynamicShaftLoad = 1400;
    record.DynamicShaftLoadAngle = 0;
    Draw(true);
    const QString weight = core::Translate(QStringLiteral("lbl"), 5921231);
    // Occurrence 0 is the driven label and 1 the driver's, so the driven one is printed first;
    // each is 1.6 vector lengths below its centre.
    ExpectAt(weight, L().DrivenCentreX - W(weight) / 2, L().DrivenCentreY + 1.6 * L().VectorLength, 0);
    ExpectAt(weight, L().DriverCentreX - W(weight) / 2, L().DriverCentreY + 1.6 * L().VectorLength, 1);
    // Static loads at 180 degrees: driven direction 180, driver 0; two lines each.
    const double len = L().VectorLength, th = L().InclinationAngle;
    const QString load = QStringLiteral("1500 N");
    // The driven load pushes out two vector lengths along theta, plus half its width and 2 px,
    // with its angle on the line below.
    ExpectAt(load, L().DrivenCentreX + (2 * len + W(load) / 2 + 2) * std::cos(th) - W(load) / 2,
             L().DrivenCentreY - (2 * len + 13) * std::sin(th) - 13, 0);
    // 14 is half of W("180°") = 7 × 4 / 2.
    ExpectAt(QStringLiteral("180\u00B0"), L().DrivenCentreX + (2 * len + 14 + 2) * std::cos(th) - 14,
             L().DrivenCentreY - (2 * len + 13) * std::sin(th), 0);
    // The driver's block mirrors the driven one, so the offsets are subtracted.
    ExpectAt(QStringLiteral("0\u00B0"), L().DriverCentreX - (2 * len + 3.5 + 2) * std::cos(th) - 3.5,
             L().DriverCentreY + (2 * len + 13) * std::sin(th));
    // The dynamic load is not drawn in the tensioning view.
    EXPECT_EQ(Printed(QStringLiteral("1400 N")), nullptr);
    // Dynamic loads at 180 degrees with angle 0: 180 and 360 (psi = pi is not above pi).
    Draw(false);
    // In the drive view only the dynamic load and its two angles appear.
    EXPECT_NE(Printed(QStringLiteral("1400 N")), nullptr);
    EXPECT_NE(Printed(QStringLiteral("180\u00B0")), nullptr);
    EXPECT_NE(Printed(QStringLiteral("360\u00B0")), nullptr);
    EXPECT_EQ(Printed(load), nullptr);
    // One of the two flags: the single line centred on the push point.
    SetFlag(35, false);
    Draw(false);
    ExpectAt(QStringLiteral("180\u00B0"), L().DrivenCentreX + (2 * len + 14 + 2) * std::cos(th) - 14,
             L().DrivenCentreY - (2 * len + 6.5) * std::sin(th) - 6.5);
    SetFlag(36, false);
    Draw(false);
    // With both flags off, no angle text is printed.
    EXPECT_EQ(Printed(QStringLiteral("180\u00B0")), nullptr);
}

TEST_F(AngleLoadTextsTest, StaticTensionBesideTheTightSpan) {
    record.TotalStaticTension = 900;
    record.StaticTension = 300;
    Draw(true);
    const QString total = QStringLiteral("900 N"), per = QStringLiteral("300 N/belt");
    const double t = L().TightSpanAngle;
    // The total and per-belt lines sit 6 px beyond the tight label point along the span, one line
    // apart, centred with a 2 px gap.
    ExpectAt(total, L().TightLabelX + (W(total) / 2 + 6) * std::cos(t) - W(total) / 2, L().TightLabelY - (13 + 2) * std::sin(t) - 13);
    ExpectAt(per, L().TightLabelX + (W(per) / 2 + 6) * std::cos(t) - W(per) / 2, L().TightLabelY - (13 + 2) * std::sin(t));
    // Flag 11 off removes the total, and the per-belt line then centres alone on half a line.
    SetFlag(11, false);
    Draw(true);
    EXPECT_EQ(Printed(total), nullptr);
    ExpectAt(per, L().TightLabelX + (W(per) / 2 + 6) * std::cos(t) - W(per) / 2, L().TightLabelY - (6.5 + 2) * std::sin(t) - 6.5);
    Draw(false);
    // The drive view shows no static tension at all.
    EXPECT_EQ(Printed(per), nullptr);
}

TEST(DrawingLanguageKeys, PresentInBothLanguageFiles) {
    for (const char* file : {"English.lng", "Portugues.lng"}) {
        core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/") + QString::fromLatin1(file);
        // A bullet marks a miss in Translate, so each key must give non-empty text without one in
        // both files.
        for (const auto& [section, key] : {std::pair{"lst", 59410LL}, {"lst", 59411LL}, {"lbl", 5921221LL}, {"lbl", 5921222LL}, {"lbl", 5921231LL}}) {
            const QString text = core::Translate(QString::fromLatin1(section), key);
            EXPECT_FALSE(text.contains(QChar(0x2022))) << file << " " << section << " " << key;
            EXPECT_FALSE(text.isEmpty());
        }
    }
    // Cleared so that later tests start with no language file.
    core::AppSettings().IdiomaArquivo.clear();
}

}  // namespace
}  // namespace torqa::drawing::testing
