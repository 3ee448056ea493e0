// The drawing style: settings applied to the surface and label, the fall-back
// to the defaults, the normalised item flags and the settings fingerprint.
#include "DrawingTest.h"

#include <functional>

namespace torqa::drawing::testing {
namespace {

using core::AppSettings;

// Fixture that hands one recording surface and one fixed text measurer to ApplyCadStyle, so each
// test can read back the resulting CurrentCadStyle, the fonts both objects received and any
// changes written into AppSettings().
class CadStyleTest : public DrawingTest {
protected:
    RecordingSurface surface;
    FixedTextMeasurer label;
    // Each call reapplies whatever AppSettings() holds at that moment, so tests change settings
    // first and then call Apply.
    void Apply() { ApplyCadStyle(surface, label); }
};

// No setting is changed here, so every value checked is what ApplyCadStyle derives from the
// fixture's starting settings.
TEST_F(CadStyleTest, DefaultsGiveTheDocumentedColoursIconsAndFlags) {
    Apply();
    const CadStyle& s = CurrentCadStyle();
    EXPECT_EQ(s.LineColours[1], RGBColour(0, 0, 255));
    EXPECT_EQ(s.FillColours[1], RGBColour(255, 255, 255));
    EXPECT_EQ(s.TextColours[1], RGBColour(0, 0, 0));
    // The whole default table, class by class.
    const Colour lines[] = {RGBColour(0, 0, 255),    RGBColour(100, 60, 40), RGBColour(140, 20, 80),
                            RGBColour(20, 80, 140),  RGBColour(96, 96, 96),  RGBColour(96, 96, 96),
                            RGBColour(139, 139, 20), RGBColour(96, 96, 96)};
    const Colour fills[] = {RGBColour(255, 255, 255), RGBColour(220, 185, 170), RGBColour(250, 220, 235),
                            RGBColour(220, 235, 250), RGBColour(224, 224, 224), RGBColour(224, 224, 224),
                            RGBColour(250, 250, 220), RGBColour(224, 224, 224)};
    const Colour texts[] = {RGBColour(0, 0, 0),  RGBColour(0, 0, 0), RGBColour(60, 0, 30),
                            RGBColour(0, 30, 60), RGBColour(0, 0, 0), RGBColour(0, 0, 0),
                            RGBColour(60, 60, 0), RGBColour(0, 0, 0)};
    // Colour classes are indexed from 1 to 8 in the style tables, while the expected arrays are
    // 0-based, hence i - 1.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(s.LineColours[i], lines[i - 1]) << "class " << i;
        EXPECT_EQ(s.FillColours[i], fills[i - 1]) << "class " << i;
        EXPECT_EQ(s.TextColours[i], texts[i - 1]) << "class " << i;
    }
    EXPECT_TRUE(s.DrawStatusIcons);
    // Size digit 2 corresponds to 24 px icons, matching the other rows of StatusIconSize used
    // below: digit 1 gives 16, digit 2 gives 24 and digit 3 gives 32.
    EXPECT_EQ(s.DrawingStatusIcons, 2);
    EXPECT_EQ(s.StatusIconWidth, 24.0f);
    EXPECT_EQ(s.StatusIconHeight, 24.0f);
    EXPECT_EQ(s.StatusBarIcons, 2);
    // The bar height is (icon size + 4) * 15, so digit 2 gives (24 + 4) * 15 = 420.
    EXPECT_EQ(s.StatusBarHeight, (24.0f + 4.0f) * 15.0f);
    // Item flags are numbered 1 to 39, and exactly the eight listed numbers are off by default.
    for (int n = 1; n <= 39; ++n) {
        const bool off = n == 13 || n == 14 || n == 15 || n == 21 || n == 27 || n == 32 || n == 37 || n == 39;
        EXPECT_EQ(CadTermo(n), !off) << "flag " << n;
    }
    // Numbers outside 1..39 report false instead of reading past the flag text.
    EXPECT_FALSE(CadTermo(0));
    EXPECT_FALSE(CadTermo(40));
}

TEST_F(CadStyleTest, FontGoesToLabelAndSurface) {
    AppSettings().CadFonteNome = QStringLiteral("Liberation Serif");
    AppSettings().CadFonteNegrito = true;
    AppSettings().CadFonteItalico = true;
    AppSettings().CadFonteTamanho = 11;
    Apply();
    // The CadFont fields are the name, bold, italic and size, in that order, and both the label
    // and the surface must receive the same value.
    const CadFont expected{QStringLiteral("Liberation Serif"), true, true, 11};
    EXPECT_EQ(label.Font(), expected);
    EXPECT_EQ(surface.Font(), expected);
}

TEST_F(CadStyleTest, IconSettingsThatApply) {
    struct Row {
        const char* name;
        QString avisos;
        QString status;
        bool icons;
        int iconDigit;
        float iconSize;
        int barDigit;
    };
    // The first character of CadAvisos switches icons on for any digit but '0', and its second
    // character picks the size; the second character of CadStatus picks the bar size. With icons
    // off the digit is kept but the icon size is 0.
    const Row rows[] = {
        {"icons off keep the medium list", "02", "12", false, 2, 0, 2},
        {"small icons", "11", "12", true, 1, 16, 2},
        {"large icons", "13", "12", true, 3, 32, 2},
        {"any digit but 0 switches icons on", "72", "12", true, 2, 24, 2},
        {"status bars hidden, large", "12", "03", true, 2, 24, 3},
        {"status bars small", "12", "91", true, 2, 24, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts again from the defaults, so one row's settings cannot leak into the
        // next.
        UseDefaultCadSettings();
        AppSettings().CadAvisos = row.avisos;
        AppSettings().CadStatus = row.status;
        // Replacing only the first colour field with 00000255 turns class 1 red. A fall-back to
        // the defaults would make it blue again, so the check on LineColours[1] proves the
        // settings were applied as given.
        AppSettings().CadLinhas = QStringLiteral("00000255") + core::kDefaultCadLinhas.mid(8);
        Apply();
        const CadStyle& s = CurrentCadStyle();
        EXPECT_EQ(s.DrawStatusIcons, row.icons);
        EXPECT_EQ(s.DrawingStatusIcons, row.iconDigit);
        EXPECT_EQ(s.StatusIconWidth, row.iconSize);
        EXPECT_EQ(s.StatusIconHeight, row.iconSize);
        EXPECT_EQ(s.StatusBarIcons, row.barDigit);
        // The bar height follows the bar digit rather than the icon digit; for example "03" gives
        // (32 + 4) * 15 = 540.
        EXPECT_EQ(s.StatusBarHeight, float(StatusIconSize(row.barDigit) + 4) * 15.0f);
        // Nothing fell back: the settings are as they were.
        EXPECT_EQ(AppSettings().CadAvisos, row.avisos);
        EXPECT_EQ(AppSettings().CadStatus, row.status);
        EXPECT_EQ(s.LineColours[1], RGBColour(255, 0, 0));
    }
}

// Settings that cannot be applied: every drawing setting returns to its
// default, also those that were valid, and the defaults are applied.
TEST_F(CadStyleTest, SettingsThatCannotBeAppliedRestoreEveryDefault) {
    struct Row {
        const char* name;
        // Each row spoils exactly one setting on top of an otherwise valid, non-default set.
        std::function<void(core::Settings&)> spoil;
    };
    const Row rows[] = {
        {"icon size 4", [](core::Settings& s) { s.CadAvisos = QStringLiteral("14"); }},
        {"icon flag of one character", [](core::Settings& s) { s.CadAvisos = QStringLiteral("1"); }},
        {"icon flag empty", [](core::Settings& s) { s.CadAvisos = QString(); }},
        {"icon flag a letter", [](core::Settings& s) { s.CadAvisos = QStringLiteral("x2"); }},
        {"icon size 0", [](core::Settings& s) { s.CadAvisos = QStringLiteral("10"); }},
        {"status bar flag a letter", [](core::Settings& s) { s.CadStatus = QStringLiteral("a2"); }},
        {"status bar size 5", [](core::Settings& s) { s.CadStatus = QStringLiteral("15"); }},
        {"status bar flag of one character", [](core::Settings& s) { s.CadStatus = QStringLiteral("1"); }},
        {"empty font name", [](core::Settings& s) { s.CadFonteNome = QString(); }},
        {"blank font name", [](core::Settings& s) { s.CadFonteNome = QStringLiteral("   "); }},
        {"font size 0", [](core::Settings& s) { s.CadFonteTamanho = 0; }},
        {"negative font size", [](core::Settings& s) { s.CadFonteTamanho = -4; }},
        {"absurd font size", [](core::Settings& s) { s.CadFonteTamanho = 30000; }},
    };
    // Setting this default once before the loop lets every row compare the restored font against
    // it; 10.5 is stored as 10.
    SetDefaultCadFont(CadFontFromLabel(QStringLiteral("DejaVu Serif"), true, false, 10.5));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        core::Settings& s = AppSettings();
        // Each of these values is valid and differs from its default, so the expectations below
        // can show that every setting was reset and not only the spoiled one.
        s.CadStatus = QStringLiteral("03");
        s.CadAvisos = QStringLiteral("13");
        s.CadLuz = false;
        s.CadFonteNome = QStringLiteral("Liberation Sans");
        s.CadFonteNegrito = false;
        s.CadFonteItalico = true;
        s.CadFonteTamanho = 14;
        s.CadLinhas = QString(64, QLatin1Char('0'));
        s.CadCorpos = QString(64, QLatin1Char('0'));
        s.CadTextos = QString(64, QLatin1Char('1'));
        s.CadTermos = QString(39, QLatin1Char('0'));
        row.spoil(s);
        // Setting the busy flag first checks that the fall-back path still clears it.
        DrawingBusyFlag() = true;
        Apply();
        // "12" is the default for both CadStatus and CadAvisos, which gives icons on, medium size
        // and medium bars.
        EXPECT_EQ(s.CadStatus, QStringLiteral("12"));
        EXPECT_EQ(s.CadAvisos, QStringLiteral("12"));
        EXPECT_TRUE(s.CadLuz);
        // The label's font, its size 10.5 rounded half to even.
        EXPECT_EQ(s.CadFonteNome, QStringLiteral("DejaVu Serif"));
        EXPECT_TRUE(s.CadFonteNegrito);
        EXPECT_FALSE(s.CadFonteItalico);
        EXPECT_EQ(s.CadFonteTamanho, 10);
        EXPECT_EQ(s.CadLinhas, core::kDefaultCadLinhas);
        EXPECT_EQ(s.CadCorpos, core::kDefaultCadCorpos);
        EXPECT_EQ(s.CadTextos, core::kDefaultCadTextos);
        EXPECT_EQ(s.CadTermos, core::kDefaultCadTermos);
        // ... and applied.
        const CadStyle& style = CurrentCadStyle();
        EXPECT_TRUE(style.DrawStatusIcons);
        EXPECT_EQ(style.StatusIconHeight, 24.0f);
        EXPECT_EQ(style.LineColours[1], RGBColour(0, 0, 255));
        EXPECT_EQ(surface.Font(), (CadFont{QStringLiteral("DejaVu Serif"), true, false, 10}));
        EXPECT_EQ(label.Font(), surface.Font());
        EXPECT_FALSE(DrawingBusyFlag());
    }
}

TEST_F(CadStyleTest, LabelFontSizesRoundHalfToEven) {
    // Half-way sizes round to the even neighbour: 10.5 gives 10 and 11.5 gives 12, while 8.25
    // simply rounds down to 8.
    EXPECT_EQ(CadFontFromLabel(QStringLiteral("A"), false, false, 10.5).size, 10);
    EXPECT_EQ(CadFontFromLabel(QStringLiteral("A"), false, false, 11.5).size, 12);
    EXPECT_EQ(CadFontFromLabel(QStringLiteral("A"), false, false, 8.25).size, 8);
    // A default that could not apply is never produced.
    EXPECT_EQ(CadFontFromLabel(QStringLiteral("A"), false, false, 0.2).size, 8);
    // An empty name and a size of 0 are not stored as the default: afterwards the default still
    // has a non-empty name and a size of at least 1.
    SetDefaultCadFont(CadFont{QString(), false, false, 0});
    EXPECT_FALSE(DefaultCadFont().name.isEmpty());
    EXPECT_GE(DefaultCadFont().size, 1);
}

TEST_F(CadStyleTest, ItemFlagsAreNormalisedWithoutFallingBack) {
    struct Row {
        const char* name;
        QString termos;
        QString expected;
    };
    // Only a text of exactly 39 characters is kept. A '0' stays '0', the digits 1 to 9 become '1',
    // and any other character becomes '0'; for example "0123456789a-" becomes "011111111100".
    const Row rows[] = {
        {"38 characters: the default", QString(38, QLatin1Char('1')), core::kDefaultCadTermos},
        {"40 characters: the default", QString(40, QLatin1Char('0')), core::kDefaultCadTermos},
        {"empty: the default", QString(), core::kDefaultCadTermos},
        {"39 digits 2: all on", QString(39, QLatin1Char('2')), QString(39, QLatin1Char('1'))},
        {"39 letters: all off", QString(39, QLatin1Char('x')), QString(39, QLatin1Char('0'))},
        {"mixed", QStringLiteral("0123456789a-") + QString(27, QLatin1Char('9')),
         QStringLiteral("011111111100") + QString(27, QLatin1Char('1'))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseDefaultCadSettings();
        // An all-zero CadLinhas is valid and non-default, so a fall-back would show up as a
        // changed CadLinhas or a non-zero LineColours[1].
        AppSettings().CadLinhas = QString(64, QLatin1Char('0'));
        AppSettings().CadTermos = row.termos;
        Apply();
        EXPECT_EQ(AppSettings().CadTermos, row.expected);
        // No fall-back: the other settings are as they were.
        EXPECT_EQ(AppSettings().CadLinhas, QString(64, QLatin1Char('0')));
        EXPECT_EQ(CurrentCadStyle().LineColours[1], 0);
    }
}

// Colour texts are read field by field; a field that is not a colour takes
// that class's default, and nothing else falls back.
TEST_F(CadStyleTest, ColourFieldsAreReadOneByOne) {
    const Colour defaultLine2 = RGBColour(100, 60, 40);
    struct Row {
        const char* name;
        QString linhas;
        Colour class1;
        Colour class2;
        Colour class8;
    };
    // CadLinhas holds eight 8-character fields, one per class, so mid(8) keeps the default fields
    // for classes 2 to 8.
    const QString rest = core::kDefaultCadLinhas.mid(8);
    // A field is taken only if all of it is digits and its value is no higher than 16777215;
    // otherwise that class gets its default. Where the text is shorter, the classes it does not
    // reach keep their defaults, but a last field cut short is still read as far as it goes ("255"
    // turns class 8 red).
    const Row rows[] = {
        {"first field 00000255 is red", QStringLiteral("00000255") + rest, RGBColour(255, 0, 0), defaultLine2,
         RGBColour(96, 96, 96)},
        {"only the first field", QStringLiteral("00065280"), RGBColour(0, 255, 0), defaultLine2, RGBColour(96, 96, 96)},
        {"a last field partly present is read as far as it goes",
         QStringLiteral("00000255") + rest.left(48) + QStringLiteral("255"), RGBColour(255, 0, 0), defaultLine2,
         RGBColour(255, 0, 0)},
        {"a letter in a field", QStringLiteral("0000025x") + rest, RGBColour(0, 0, 255), defaultLine2,
         RGBColour(96, 96, 96)},
        {"a blank in a field", QStringLiteral("00000 55") + rest, RGBColour(0, 0, 255), defaultLine2,
         RGBColour(96, 96, 96)},
        {"a number beyond white", QStringLiteral("99999999") + rest, RGBColour(0, 0, 255), defaultLine2,
         RGBColour(96, 96, 96)},
        {"empty text", QString(), RGBColour(0, 0, 255), defaultLine2, RGBColour(96, 96, 96)},
        {"white in every field", QString(8, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("16777215")),
         kMaxColour, kMaxColour, kMaxColour},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseDefaultCadSettings();
        AppSettings().CadLinhas = row.linhas;
        // A valid non-default font size is set so the check below shows that a bad colour field
        // does not reset other settings.
        AppSettings().CadFonteTamanho = 13;
        Apply();
        EXPECT_EQ(CurrentCadStyle().LineColours[1], row.class1);
        EXPECT_EQ(CurrentCadStyle().LineColours[2], row.class2);
        EXPECT_EQ(CurrentCadStyle().LineColours[8], row.class8);
        // The colour text itself is never rewritten, even when some of its fields fall back.
        EXPECT_EQ(AppSettings().CadLinhas, row.linhas);
        EXPECT_EQ(AppSettings().CadFonteTamanho, 13);
    }
}

TEST_F(CadStyleTest, FingerprintChangesExactlyWhenADrawingSettingChanges) {
    struct Row {
        const char* name;
        std::function<void(core::Settings&)> change;
        bool changes;
    };
    // Each row changes one setting from the same baseline; only the drawing settings (the colour
    // texts, CadTermos, CadLuz and the font) are expected to change the fingerprint.
    const Row rows[] = {
        {"CadTermos", [](core::Settings& s) { s.CadTermos[0] = QLatin1Char('0'); }, true},
        {"CadTextos", [](core::Settings& s) { s.CadTextos[5] = QLatin1Char('7'); }, true},
        {"CadCorpos", [](core::Settings& s) { s.CadCorpos[63] = QLatin1Char('0'); }, true},
        {"CadLinhas", [](core::Settings& s) { s.CadLinhas[1] = QLatin1Char('0'); }, true},
        {"CadLuz", [](core::Settings& s) { s.CadLuz = false; }, true},
        {"font name", [](core::Settings& s) { s.CadFonteNome = QStringLiteral("Other"); }, true},
        {"bold", [](core::Settings& s) { s.CadFonteNegrito = !s.CadFonteNegrito; }, true},
        {"italic", [](core::Settings& s) { s.CadFonteItalico = true; }, true},
        {"size", [](core::Settings& s) { s.CadFonteTamanho = 9; }, true},
        // Name, flags and size that would read alike when simply joined.
        {"name and size shifted",
         [](core::Settings& s) {
             s.CadFonteNome += QStringLiteral("1");
             s.CadFonteTamanho = 1;
         },
         true},
        {"CadAvisos is not a drawing setting of the pages", [](core::Settings& s) { s.CadAvisos = QStringLiteral("02"); },
         false},
        {"CadStatus", [](core::Settings& s) { s.CadStatus = QStringLiteral("03"); }, false},
        {"units", [](core::Settings& s) { s.UnidadesMedida = QStringLiteral("2222222222"); }, false},
        {"nothing", [](core::Settings&) {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseDefaultCadSettings();
        // This baseline gives a name, bold flag and size for the "name and size shifted" row to
        // move characters between.
        AppSettings().CadFonteNome = QStringLiteral("X");
        AppSettings().CadFonteTamanho = 12;
        AppSettings().CadFonteNegrito = true;
        const QString before = DrawingSettingsFingerprint();
        row.change(AppSettings());
        EXPECT_EQ(DrawingSettingsFingerprint() != before, row.changes);
        // After any change, the style's fingerprint and the settings fingerprint agree.
        EXPECT_EQ(CadStyleFingerprint(), DrawingSettingsFingerprint());
    }
}

TEST_F(CadStyleTest, FingerprintKeepsJoinedNeighboursApart) {
    // "X1", regular, italic, 2 points and "X", bold, regular, 12 points join to
    // the same digits; the fingerprints still differ.
    core::Settings& s = AppSettings();
    s.CadFonteNome = QStringLiteral("X1");
    s.CadFonteNegrito = false;
    s.CadFonteItalico = true;
    s.CadFonteTamanho = 2;
    // The fingerprint is a value taken at this point; it does not follow later changes to the
    // settings.
    const QString first = DrawingSettingsFingerprint();
    s.CadFonteNome = QStringLiteral("X");
    s.CadFonteNegrito = true;
    s.CadFonteItalico = false;
    s.CadFonteTamanho = 12;
    EXPECT_NE(DrawingSettingsFingerprint(), first);
}

TEST_F(CadStyleTest, ClearsTheBusyFlag) {
    // Even a plain Apply with valid settings clears the flag.
    DrawingBusyFlag() = true;
    Apply();
    EXPECT_FALSE(DrawingBusyFlag());
}

}  // namespace
}  // namespace torqa::drawing::testing
