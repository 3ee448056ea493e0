/*
 * Tests unit conversion and formatting against AppSettings(). UnidadesMedida holds one digit per
 * quantity code 1 to 10 choosing its unit, and AlgarismosSig one digit per quantity giving its
 * significant digits. The fixture copies the whole settings object and restores it in TearDown. It
 * also sets the default locale to US English and points the language file at the English resource
 * for the unit words. Code 101 is a length without a unit word and follows the choice of quantity
 * 1.
 */
#include "core/Settings.h"
#include "core/Units.h"
#include "platform/testing/Fakes.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

using namespace torqa::core;

namespace {

class UnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A whole-object copy, so any field a test changes comes back in TearDown.
        saved = AppSettings();
        // FormatQuantity takes its decimal separator from the default locale, so it is fixed here
        // and reset to C afterwards.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        AppSettings().UnidadesMedida = kDefaultUnidadesMedida;
        AppSettings().AlgarismosSig = kDefaultAlgarismosSig;
        AppSettings().IdiomaArquivo = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/English.lng");
    }
    void TearDown() override {
        AppSettings() = saved;
        QLocale::setDefault(QLocale::c());
    }

    // Chooses unit `digit` for quantity q (1..10).
    static void Choose(int q, int digit) { AppSettings().UnidadesMedida[q - 1] = QChar('0' + digit); }
    // Writes one character, so only 0 to 9 can be set; q counts from 1.
    static void Digits(int q, int digits) { AppSettings().AlgarismosSig[q - 1] = QChar('0' + digits); }

    Settings saved;
};

}  // namespace

TEST_F(UnitsTest, LabelsAndFactorsOfEveryUnit) {
    // A factor multiplies the base-unit value, e.g. 1 mm is 0.03937007874 in and 1 kW is
    // 1.341022038 HP.
    struct Case { int q; int digit; const char* label; double factor; } cases[] = {
        {1, 1, "mm", 1}, {1, 2, "in", 0.03937007874},
        {2, 1, "kW", 1}, {2, 2, "HP", 1.341022038},
        {3, 1, "N", 1}, {3, 2, "kgf", 0.1019716213}, {3, 3, "lbf", 0.2248089431},
        {4, 1, "N.m", 1}, {4, 2, "N.cm", 100}, {4, 3, "kgf.m", 0.1019716213}, {4, 4, "kgf.cm", 10.19716213},
        {4, 5, "lbf.ft", 0.7375621493}, {4, 6, "lbf.in", 8.850745791},
        {5, 1, "rpm", 1}, {5, 2, "rad/min", 6.28318530717958},
        {6, 1, "m/s", 1}, {6, 2, "m/min", 60}, {6, 3, "m/h", 3600}, {6, 4, "km/s", 0.001},
        {6, 5, "km/min", 0.06}, {6, 6, "km/h", 3.6}, {6, 7, "ft/s", 3.280839895}, {6, 8, "ft/min", 196.8503937},
        {6, 9, "ft/h", 11811.02362},
        {7, 1, "\u00B0C", 1}, {7, 2, "\u00B0F", 2},
        {8, 1, "kg", 1}, {8, 2, "g", 1000}, {8, 3, "lb", 2.204622622}, {8, 4, "oz", 35.27396195},
        {9, 1, "kg/m", 1}, {9, 2, "g/mm", 1}, {9, 3, "g/cm", 10}, {9, 4, "g/m", 1000},
        {9, 5, "lb/in", 0.05599741459}, {9, 6, "lb/ft", 0.6719689751}, {9, 7, "lb/yd", 2.015906925},
        {10, 1, "flexes/s", 1}, {10, 2, "flexes/min", 60}, {10, 3, "cycles/s", 0.5}, {10, 4, "cycles/min", 30},
    };
    for (const auto& c : cases) {
        Choose(c.q, c.digit);
        const auto q = static_cast<std::int16_t>(c.q);
        EXPECT_EQ(UnitLabel(q), QString::fromUtf8(c.label)) << c.q << "/" << c.digit;
        // The tolerance is 1e-9 of the factor itself, so factors near 0.001 and near 11811 are
        // checked to the same relative precision.
        EXPECT_NEAR(UnitFactor(q), c.factor, std::fabs(c.factor) * 1e-9) << c.q << "/" << c.digit;
    }
}

TEST_F(UnitsTest, ExactFactorsFollowTheirExpressions) {
    Choose(2, 2);
    // Exact equality: the factor must come from this very expression, e.g. 1 / 0.7456999 for HP,
    // not a rounded constant.
    EXPECT_EQ(UnitFactor(2), 1.0 / 0.7456999);
    Choose(5, 2);
    EXPECT_EQ(UnitFactor(5), 6.28318530717958);
    Choose(4, 6);
    // lbf.in is 12 / 9.80665 / 0.45359237 / 0.3048 ≈ 8.8507.
    EXPECT_EQ(UnitFactor(4), 12.0 / 9.80665 / 0.45359237 / 0.3048);
}

TEST_F(UnitsTest, LengthWithoutUnitWordFollowsTheLengthChoice) {
    // With the default choice (1), code 101 has no label and factor 1. Choosing inches for
    // quantity 1 gives the inch mark and 1/25.4.
    EXPECT_EQ(UnitLabel(101), "");
    EXPECT_EQ(UnitFactor(101), 1.0);
    Choose(1, 2);
    EXPECT_EQ(UnitLabel(101), "\"");
    EXPECT_EQ(UnitFactor(101), 1.0 / 25.4);
}

TEST_F(UnitsTest, FormatQuantityExamples) {
    // 25 m/s × 196.8503937 = 4921.26 ft/min, which is 4921.3 at five digits. At two digits a half
    // goes to the even digit: 125 → 120, 135 → 140. 999.96 at three digits becomes 1000 and is
    // shown plainly, as is 1000 at one digit, while 0.00001 switches to "1E-05". 20 °C → 68 °F and
    // -40 → -40, so °F also adds an offset to the scaling.
    struct Case { double value; int q; int unit; int digits; const char* text; } cases[] = {
        {20, 7, 2, 5, "68 \u00B0F"},
        {20, 7, 1, 5, "20 \u00B0C"},
        {-40, 7, 2, 5, "-40 \u00B0F"},
        {0.7456999, 2, 2, 5, "1 HP"},
        {0.7456999, 2, 1, 5, "0.7457 kW"},
        {25, 6, 8, 5, "4921.3 ft/min"},
        {25.4, 101, 1, 5, "25.4"},
        {25.4, 101, 2, 5, "1\""},
        {50.8, 101, 2, 5, "2\""},
        {999.96, 1, 1, 3, "1000 mm"},
        {1000, 1, 1, 5, "1000 mm"},
        {1000, 1, 1, 1, "1000 mm"},
        {1234.5, 1, 1, 2, "1200 mm"},
        {0.012345, 1, 1, 3, "0.0123 mm"},
        {125, 3, 1, 2, "120 N"},
        {135, 3, 1, 2, "140 N"},
        {0, 4, 1, 5, "0 N.m"},
        {1450, 5, 2, 5, "9110.6 rad/min"},
        {10, 10, 2, 5, "600 flexes/min"},
        {10, 10, 3, 5, "5 cycles/s"},
        {0.00001, 8, 1, 5, "1E-05 kg"},
        {1.23456789, 9, 1, 9, "1.23456789 kg/m"},
    };
    for (const auto& c : cases) {
        // Reset on every row, so the previous row's unit and digits do not carry over.
        AppSettings().UnidadesMedida = kDefaultUnidadesMedida;
        AppSettings().AlgarismosSig = kDefaultAlgarismosSig;
        // Code 101 reads its unit and digits from position 1, the length entry.
        const int pos = c.q == 101 ? 1 : c.q;
        Choose(pos, c.unit);
        Digits(pos, c.digits);
        EXPECT_EQ(FormatQuantity(c.value, static_cast<std::int16_t>(c.q)), QString::fromUtf8(c.text))
            << c.value << " q=" << c.q;
    }
}

TEST_F(UnitsTest, FormatQuantityUsesTheLocaleDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(FormatQuantity(0.7456999, 2), "0,7457 kW");
    // 1234567 at five digits is 1234600, written without any group separator.
    EXPECT_EQ(FormatQuantity(1234567, 1), "1234600 mm");  // no digit grouping
    Choose(1, 2);
    // 63.5 mm / 25.4 = 2.5 inches, shown with the comma.
    EXPECT_EQ(FormatQuantity(25.4 * 2.5, 101), "2,5\"");
}

TEST_F(UnitsTest, ASettingChangedBetweenCallsChangesTheNextCall) {
    EXPECT_EQ(FormatQuantity(25.4, 1), "25.4 mm");
    Choose(1, 2);
    // The changed choice is read on the next call: 25.4 mm becomes 1 in.
    EXPECT_EQ(FormatQuantity(25.4, 1), "1 in");
}

TEST_F(UnitsTest, UndefinedCodeIsReportedThroughTheMessageService) {
    // Collects each message shown through the message service during this test.
    torqa::testing::ScriptedMessages messages;
    EXPECT_EQ(UnitLabel(11), "");
    EXPECT_EQ(UnitFactor(0), 0.0);
    EXPECT_EQ(FormatQuantity(5, 102), "");
    // Each undefined code yields an empty text or a factor of 0 plus exactly one message, so three
    // calls give three messages. The text is the fixed sentence, "\r", then the code.
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].title, "Aviso");
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf8("A seguinte Unidade de Medida não está definida:\r11"));
    EXPECT_EQ(messages.shown[0].icon, torqa::platform::MessageIcon::Error);
    EXPECT_EQ(messages.shown[0].buttons, torqa::platform::MessageButtons::Ok);
    EXPECT_EQ(messages.shown[1].text, QString::fromUtf8("A seguinte Unidade de Medida não está definida:\r0"));
    EXPECT_EQ(messages.shown[2].text, QString::fromUtf8("A seguinte Unidade de Medida não está definida:\r102"));
}

TEST_F(UnitsTest, MissingFlexWordGivesABullet) {
    // With no language file the flex word is a miss, so the label is a bullet followed by "/s".
    AppSettings().IdiomaArquivo.clear();
    Choose(10, 1);
    EXPECT_EQ(UnitLabel(10), QString(QChar(0x2022)) + "/s");
}

TEST_F(UnitsTest, SettingsWithoutAValidDigitFallBackToTheFirstUnitAndFiveDigits) {
    AppSettings().UnidadesMedida.clear();
    AppSettings().AlgarismosSig = "x";
    // An empty unit string falls back to unit 1, and a non-digit falls back to 5 digits, so
    // 1.234567 kW shows as 1.2346.
    EXPECT_EQ(UnitChoice(2), 1);
    EXPECT_EQ(SignificantDigits(2), 5);
    EXPECT_EQ(FormatQuantity(1.234567, 2), "1.2346 kW");
}

TEST_F(UnitsTest, NonFiniteValuesNeverShowAsInfinityOrNaN) {
    // Only the absence of the words is checked, not the exact text shown.
    const QString t = FormatQuantity(std::nan(""), 1);
    EXPECT_FALSE(t.contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(FormatQuantity(INFINITY, 1).contains("inf", Qt::CaseInsensitive));
}
