// Belts, shafts, pulleys, power and status icons: captions and positions with
// the fixed measurer, the icons and their regions, and the end of the drawing.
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
const QString kTimes = QStringLiteral(" \u00D7 ");
const QString kDiameter = QStringLiteral("\u00D8");

// Icons of the right size, a colour per key.
class TestIcons final : public StatusIconSource {
public:
    QImage Picture(int sizeDigit, const QString& key) const override {
        requested.append(key);
        QImage image(StatusIconSize(sizeDigit), StatusIconSize(sizeDigit), QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
    mutable QStringList requested;
};

class BeltPulleyTextsTest : public DrawnTextsTest {
protected:
    TestIcons icons;
    std::array<QRegion, 4> held;  // driver, driven, length, profile icon regions
    const QRegion old{QRect(7000, 7000, 4, 4)};

    void SetUp() override {
        DrawnTextsTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/English.lng");
        SetStatusIconSource(&icons);
        record.BeltDesignation = "A 1200";
        record.BeltHeight = 10;
        record.BeltLength = 1200;
        record.PulleyFaceWidth = 50;
        record.PulleyHubLength = 60;
        record.DriverWrapAngle = 2.9;
        record.DrivenWrapAngle = 3.3;
        record.DriverSpeed = 1450;
        record.DrivenSpeed = 725;
        record.SpeedRatio = 2;
        record.DriverPower = 15;
        record.DriverTorque = 98.8;
        record.DrivenTorque = 197.6;
        record.EffectivePull = 1500;
        record.BeltSpeed = 7.6;
        record.FlexFrequency = 12.5;
        record.PowerRating = 3.6;
        record.DesignPower = 18;
        record.ProfileStatusCode = "311";
        record.LengthStatusCode = "421";
        record.DriverPulleyStatusCode = "531";
        record.DrivenPulleyStatusCode = "611";
        record.AllSizesListed = record.LengthIsListed = record.DriverDiameterIsListed = record.DrivenDiameterIsListed = true;
        ApplyCadStyle(surface, label);
        held.fill(old);
    }
    void TearDown() override {
        SetStatusIconSource(nullptr);
        QLocale::setDefault(QLocale::c());
        core::AppSettings().IdiomaArquivo.clear();
        DrawnTextsTest::TearDown();
    }
    // Draws with the four status-icon regions held.
    void Draw(bool tensioning = false) {
        DrawingRegions r;
        r.DriverStatusIconRegion = &held[0];
        r.DrivenStatusIconRegion = &held[1];
        r.LengthStatusIconRegion = &held[2];
        r.ProfileStatusIconRegion = &held[3];
        TensioningDrawingMode() = tensioning;
        surface.Clear();
        icons.requested.clear();
        DrawDrive(surface, label, record, r);
    }
};

TEST_F(BeltPulleyTextsTest, Formats) {
    struct Row {
        double ratio;
        QString text;
    };
    for (const Row& row : {Row{2.5, "1:2.5"}, Row{0.4, "2.5:1"}, Row{1, "1:1"}, Row{3.14159, "1:3.14"}, Row{0, ""}}) {
        EXPECT_EQ(SpeedRatioText(row.ratio), row.text) << row.ratio;
    }
    EXPECT_EQ(ArcText(2.9), QStringLiteral("166.2\u00B0"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(ArcText(2.9), QStringLiteral("166,2\u00B0"));
    EXPECT_EQ(SpeedRatioText(2.5), QStringLiteral("1:2,5"));
}

TEST_F(BeltPulleyTextsTest, BeltDesignationAndProfileIconInTheFreeCorner) {
    // 180 degrees: cos a sin a is a tiny negative number, so the top right corner.
    Draw();
    const QString count = QStringLiteral("3") + kTimes + QStringLiteral("A 1200");
    const QString sizes = QStringLiteral("13") + kTimes + QStringLiteral("10") + kTimes + QStringLiteral("1200");
    ExpectAt(count, 800 - 2 - W(count), 24);
    ExpectAt(sizes, 800 - 2 - W(sizes), 24 + 13);
    EXPECT_TRUE(held[3].contains(QPoint(800 - 12, 12)));
    // 90 degrees: the top left corner; flag 7 off moves the sizes up.
    record.Inclination = 90;
    SetFlag(7, false);
    Draw();
    EXPECT_EQ(Printed(count), nullptr);
    ExpectAt(sizes, 2, 24);
    EXPECT_TRUE(held[3].contains(QPoint(12, 12)));
}

TEST_F(BeltPulleyTextsTest, IconsAndRegionsOnlyWithIconsOn) {
    Draw();
    EXPECT_EQ(icons.requested.size(), 4);
    EXPECT_TRUE(icons.requested.contains(QStringLiteral("Erro")));       // driver pulley 531
    EXPECT_TRUE(icons.requested.contains(QStringLiteral("Exclamação"))); // belt length 421
    const auto pictures = surface.Of(CallKind::Picture);
    ASSERT_EQ(pictures.size(), 4u);
    for (const QRegion& r : held) {
        EXPECT_FALSE(r.isEmpty());
        EXPECT_NE(r, old);
        EXPECT_LE(r.boundingRect().width(), 24);
    }
    // Each picture's centre is in its region.
    for (const SurfaceCall& p : pictures) {
        const QPoint centre(int(p.args[0] + 12), int(p.args[1] + 12));
        int holding = 0;
        for (const QRegion& r : held) holding += r.contains(centre);
        EXPECT_GE(holding, 1);
    }
    // The driver icon sits on the two diameter lines above the pulley.
    const double cy = L().DriverCentreY - L().DriverOutsideRadiusPx - 12 - 26;
    EXPECT_TRUE(held[0].contains(QPoint(int(L().DriverCentreX), int(cy))));

    // Icons off: no picture, every icon slot emptied, texts where they were.
    core::AppSettings().CadAvisos = QStringLiteral("02");
    ApplyCadStyle(surface, label);
    Draw();
    EXPECT_TRUE(surface.Of(CallKind::Picture).empty());
    for (const QRegion& r : held) EXPECT_TRUE(r.isEmpty());
    const QString count = QStringLiteral("3") + kTimes + QStringLiteral("A 1200");
    ExpectAt(count, 800 - 2 - W(count), 0);
    // No picture source: regions still made, nothing painted.
    core::AppSettings().CadAvisos = QStringLiteral("12");
    ApplyCadStyle(surface, label);
    SetStatusIconSource(nullptr);
    Draw();
    EXPECT_TRUE(surface.Of(CallKind::Picture).empty());
    for (const QRegion& r : held) EXPECT_FALSE(r.isEmpty());
}

TEST_F(BeltPulleyTextsTest, ShaftDiameterAndKey) {
    Draw();
    const double cx = L().DriverCentreX, cy = L().DriverCentreY, d = L().DriverShaftDiameterPx, u = L().DriverHubKeywayPx;
    ExpectAt(kDiameter + QStringLiteral("30"), cx - W(kDiameter + QStringLiteral("30")) / 2, cy + d / 2);
    const QString key = QStringLiteral("8") + kTimes + QStringLiteral("7");
    ExpectAt(key, cx - W(key) / 2, cy + d / 2 - u - 13);
    record.DriverKeyWidth = 0;
    Draw();
    EXPECT_EQ(Printed(key), nullptr);
    SetFlag(33, false);
    Draw();
    EXPECT_EQ(Printed(kDiameter + QStringLiteral("40")), nullptr);
}

TEST_F(BeltPulleyTextsTest, PulleyBlocks) {
    for (int flag : {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}) SetFlag(flag, true);
    Draw();
    const double a = L().InclinationAngle;
    // Driver (s = +1), at 180 degrees on the left.
    const double cx = L().DriverCentreX, cy = L().DriverCentreY, ro = L().DriverOutsideRadiusPx, rr = L().DriverRootRadiusPx;
    const QString outside = kDiameter + QStringLiteral("110") + kTimes + QStringLiteral("50");
    ExpectAt(outside, cx - W(outside) / 2, cy - ro - 26);
    ExpectAt(kDiameter + QStringLiteral("100"), cx - W(kDiameter + QStringLiteral("100")) / 2, cy - ro - 13);
    const QString arc = QStringLiteral("166.2\u00B0");
    ExpectAt(arc, cx + (rr - W(arc) / 2 - 2) * std::cos(a) - W(arc) / 2, cy - (rr - 6.5 - 2) * std::sin(a) - 6.5);
    ExpectAt(QStringLiteral("1450 rpm"), cx - W(QStringLiteral("1450 rpm")) / 2, cy + ro);
    ExpectAt(QStringLiteral("15 kW"), cx - W(QStringLiteral("15 kW")) / 2, cy + ro + 13);
    // Torque left of the driver (cos a < 0), two lines above its centre (sin a >= 0), clamped at x 2.
    const QString torque = QStringLiteral("98.8 N.m");
    ExpectAt(torque, std::max(2.0, cx - ro - 6 - W(torque)), cy - 26);
    // Driven: the ratio below the speed, the torque right of it and one line below the centre.
    const double nx = L().DrivenCentreX, ny = L().DrivenCentreY, nro = L().DrivenOutsideRadiusPx;
    ExpectAt(QStringLiteral("1:2"), nx - 10.5, ny + nro + 13);
    const QString drivenTorque = QStringLiteral("197.6 N.m");
    ExpectAt(drivenTorque, std::min(nx + nro + 6, 800 - W(drivenTorque) - 2), ny + 13);
    // A flat pulley shows its hub length.
    record.DrivenPulleyFlat = true;
    Draw();
    EXPECT_NE(Printed(kDiameter + QStringLiteral("210") + kTimes + QStringLiteral("60")), nullptr);
    // A ratio of 0 prints no ratio line; the tensioning view no speed, power or torque.
    record.SpeedRatio = 0;
    Draw(true);
    EXPECT_EQ(Printed(QStringLiteral("1450 rpm")), nullptr);
    EXPECT_EQ(Printed(QStringLiteral("15 kW")), nullptr);
    EXPECT_EQ(Printed(torque), nullptr);
    EXPECT_NE(Printed(arc), nullptr);
    Draw();
    for (const SurfaceCall& c : surface.Of(CallKind::Print)) EXPECT_FALSE(c.text.endsWith(QStringLiteral(":1")) && c.text.startsWith(QStringLiteral("1:")));
}

TEST_F(BeltPulleyTextsTest, BeltForcesAndPowerBesideTheSpans) {
    SetFlag(13, true);
    SetFlag(12, false);
    Draw();
    const double t = L().TightSpanAngle;
    const QString pull = QStringLiteral("1500 N"), flex = core::FormatQuantity(12.5, core::kQuantityFlexFrequency);
    // Two lines (flags 11 and 13), one line apart, centred on the block centre.
    ExpectAt(pull, L().TightLabelX + (W(pull) / 2 + 6) * std::cos(t) - W(pull) / 2, L().TightLabelY - (13 + 2) * std::sin(t) - 13);
    ExpectAt(flex, L().TightLabelX + (W(flex) / 2 + 6) * std::cos(t) - W(flex) / 2, L().TightLabelY - (13 + 2) * std::sin(t));
    // Power per belt above the design power, though printed second.
    const QString rating = QStringLiteral("3.6 kW/belt"), design = QStringLiteral("18 kW (design)");
    const double s = L().SlackSpanAngle;
    ExpectAt(rating, L().SlackLabelX + W(rating) / 2 * std::cos(s) - W(rating) / 2, L().SlackLabelY - 13 * std::sin(s) - 13);
    ExpectAt(design, L().SlackLabelX + W(design) / 2 * std::cos(s) - W(design) / 2, L().SlackLabelY - 13 * std::sin(s));
    int ratingIndex = -1, designIndex = -1;
    for (size_t i = 0; i < surface.calls.size(); ++i) {
        if (surface.calls[i].text == rating) ratingIndex = int(i);
        if (surface.calls[i].text == design) designIndex = int(i);
    }
    EXPECT_LT(designIndex, ratingIndex);
    // The tensioning view: none of these, but all four icons.
    Draw(true);
    EXPECT_EQ(Printed(pull), nullptr);
    EXPECT_EQ(Printed(rating), nullptr);
    EXPECT_EQ(surface.Of(CallKind::Picture).size(), 4u);
}

TEST_F(BeltPulleyTextsTest, TheDrawingEndsWithSolidPenTransparentFillAndTheFlagClear) {
    surface.failAtCall = 200;  // a step raises part way
    Draw();
    EXPECT_EQ(surface.DrawStyle(), kPenSolid);
    EXPECT_EQ(surface.FillStyle(), kFillTransparent);
    EXPECT_FALSE(DrawingBusyFlag());
    EXPECT_EQ(surface.ForeColor(), CurrentCadStyle().TextColours[2]);
}

}  // namespace
}  // namespace torqa::drawing::testing
