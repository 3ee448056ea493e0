// The options' values without the window: loading, storing, defaults and the small rules.
#include "OptionsTestSupport.h"

#include "core/Units.h"
#include "drawing/CadStyle.h"
#include "drawing/ImageSurface.h"
#include "numeric/Numeric.h"

using namespace torqa;
using namespace torqa::options;
using torqa::testing::OptionsTest;

namespace {

// Tests the option values apart from the window. LoadOptionValues and the per-tab Load functions
// turn core::AppSettings into the values the controls hold, the Store functions write them back,
// and the Default functions give the factory values. Smaller helpers are checked alongside: unit
// lists, the padlock's common digit count, font and colour tags, the start tab and Ctrl+Tab order,
// the help text and the paper sizes. ApplyToPreview runs the drawing library's ApplyCadStyle,
// which rewrites any drawing setting it cannot use in core::AppSettings; the tests observe it only
// through those rewrites.
class OptionsModelTest : public OptionsTest {};

// The drawing settings applied as the window applies them to its preview when it opens.
void ApplyToPreview() {
    drawing::ImageSurface surface(40, 30);
    drawing::ImageTextMeasurer label;
    // ApplyCadStyle works on the global settings, so the surface and measurer only need to exist;
    // their size plays no part in the checks below.
    drawing::ApplyCadStyle(surface, label);
}

// A valid set of settings unlike the defaults in every value the window edits.
void SetUnusualSettings(core::Settings& s) {
    s.DicaDoDia = false;
    s.MainWindowAutoFit = false;
    s.FileCount = 9;
    s.BandVisible = {false, true, false, true};
    s.BandCaptions = {true, false, true, false};
    s.BandIconSizes = {1, 3, 2, 1};
    s.BarraStatusPai = false;
    s.BarraStatusIcones = 3;
    s.GuiasComIcones = false;
    s.GuiasIcones = 1;
    s.CamposComIcones = false;
    // One digit per quantity, each giving the 1-based position in that quantity's unit list. Every
    // digit stays within its list (9 of the nine speed units, 4 of the four mass units), so the
    // set is valid.
    s.UnidadesMedida = QStringLiteral("2236292474");
    // Significant digits per quantity, each between 1 and 9.
    s.AlgarismosSig = QStringLiteral("1234567899");
    // Seven eight-digit colour groups for the reports.
    s.RelatCores = QStringLiteral("00000255000655351677721500000001000000020000000300000004");
    // One digit per report component. Rows 2 to 4 stay 1, since the window forces them checked.
    s.RelatComponentes = QStringLiteral("1111001");
    s.RelatFonteNome = {QStringLiteral("Georgia"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")};
    s.RelatFonteNegrito = {false, true, true};
    s.RelatFonteItalico = {true, false, true};
    s.RelatFonteTamanho = {14, 10, 7};
    s.RelatImagem = QStringLiteral("/home/engineer/logo.png");
    s.RelatLogotipo = true;
    s.RelatCadTamanho = 10;
    s.RelatCadOrientacao = 2;
    s.CadAvisos = QStringLiteral("03");
    s.CadStatus = QStringLiteral("11");
    s.CadLuz = false;
    s.CadFonteNome = QStringLiteral("Courier New");
    s.CadFonteNegrito = true;
    s.CadFonteItalico = true;
    s.CadFonteTamanho = 12;
    // Eight groups of eight digits, one per drawing component, for each of lines, bodies and
    // texts.
    s.CadLinhas = QStringLiteral("0000000100000002000000030000000400000005000000060000000700000008");
    s.CadCorpos = QStringLiteral("1677721516777214167772131677721216777211167772101677720916777208");
    s.CadTextos = QStringLiteral("0025500000000255000655350001234500543210009999990000000000000001");
    // 39 flags, one for each item of the drawing's flag lists.
    s.CadTermos = QStringLiteral("010101010101010101010101010101010101010");
}

TEST_F(OptionsModelTest, LoadThenStoreGivesBackValidSettings) {
    struct Case {
        const char* name;
        void (*prepare)(core::Settings&);
    };
    const Case cases[] = {
        {"first start", [](core::Settings&) { ApplyToPreview(); }},
        {"every value changed", SetUnusualSettings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Settings& s = core::AppSettings();
        c.prepare(s);
        // A copy is taken before the round trip, since StoreOptionValues writes into the same
        // object.
        const core::Settings before = s;
        // Loading into the controls' values and storing straight back must reproduce every field
        // the window edits.
        StoreOptionValues(LoadOptionValues(s), s);
        EXPECT_EQ(s.DicaDoDia, before.DicaDoDia);
        EXPECT_EQ(s.MainWindowAutoFit, before.MainWindowAutoFit);
        EXPECT_EQ(s.FileCount, before.FileCount);
        EXPECT_EQ(s.BandVisible, before.BandVisible);
        EXPECT_EQ(s.BandCaptions, before.BandCaptions);
        EXPECT_EQ(s.BandIconSizes, before.BandIconSizes);
        EXPECT_EQ(s.BarraStatusPai, before.BarraStatusPai);
        EXPECT_EQ(s.BarraStatusIcones, before.BarraStatusIcones);
        EXPECT_EQ(s.GuiasComIcones, before.GuiasComIcones);
        EXPECT_EQ(s.GuiasIcones, before.GuiasIcones);
        EXPECT_EQ(s.CamposComIcones, before.CamposComIcones);
        EXPECT_EQ(s.UnidadesMedida, before.UnidadesMedida);
        EXPECT_EQ(s.AlgarismosSig, before.AlgarismosSig);
        EXPECT_EQ(s.RelatCores, before.RelatCores);
        EXPECT_EQ(s.RelatComponentes, before.RelatComponentes);
        EXPECT_EQ(s.RelatFonteNome, before.RelatFonteNome);
        EXPECT_EQ(s.RelatFonteNegrito, before.RelatFonteNegrito);
        EXPECT_EQ(s.RelatFonteItalico, before.RelatFonteItalico);
        EXPECT_EQ(s.RelatFonteTamanho, before.RelatFonteTamanho);
        EXPECT_EQ(s.RelatImagem, before.RelatImagem);
        EXPECT_EQ(s.RelatLogotipo, before.RelatLogotipo);
        EXPECT_EQ(s.RelatCadTamanho, before.RelatCadTamanho);
        EXPECT_EQ(s.RelatCadOrientacao, before.RelatCadOrientacao);
        EXPECT_EQ(s.CadAvisos, before.CadAvisos);
        EXPECT_EQ(s.CadStatus, before.CadStatus);
        EXPECT_EQ(s.CadLuz, before.CadLuz);
        EXPECT_EQ(s.CadFonteNome, before.CadFonteNome);
        EXPECT_EQ(s.CadFonteNegrito, before.CadFonteNegrito);
        EXPECT_EQ(s.CadFonteItalico, before.CadFonteItalico);
        EXPECT_EQ(s.CadFonteTamanho, before.CadFonteTamanho);
        EXPECT_EQ(s.CadLinhas, before.CadLinhas);
        EXPECT_EQ(s.CadCorpos, before.CadCorpos);
        EXPECT_EQ(s.CadTextos, before.CadTextos);
        EXPECT_EQ(s.CadTermos, before.CadTermos);
    }
}

TEST_F(OptionsModelTest, ChoosingTheSecondForceUnitChangesOnlyItsDigit) {
    core::Settings& s = core::AppSettings();
    s.UnidadesMedida = QStringLiteral("2131111114");
    s.AlgarismosSig = QStringLiteral("3456789123");
    OptionValues v = LoadOptionValues(s);
    // unit is indexed by quantity from 0, so [2] is force. The value is the 0-based list position,
    // which is stored as digit 2.
    v.units.unit[2] = 1;  // the second unit of force, "kgf"
    StoreOptionValues(v, s);
    // Only the third digit changes, from 3 to 2.
    EXPECT_EQ(s.UnidadesMedida, QStringLiteral("2121111114"));
    EXPECT_EQ(s.AlgarismosSig, QStringLiteral("3456789123"));
}

TEST_F(OptionsModelTest, TheTorqueListHoldsSixUnitsAndTheSettingEndsUnchanged) {
    core::Settings& s = core::AppSettings();
    s.UnidadesMedida = QStringLiteral("1116111111");
    // Listing the units neither reads from nor writes to the settings.
    EXPECT_EQ(UnitListLabels(4), (QStringList{"N.m", "N.cm", "kgf.m", "kgf.cm", "lbf.ft", "lbf.in"}));
    EXPECT_EQ(s.UnidadesMedida, QStringLiteral("1116111111"));
    // Digit 6 of quantity 4 is list position 5, the last of the six torque units.
    EXPECT_EQ(LoadUnits(s).unit[3], 5);  // "lbf.in" selected
}

TEST_F(OptionsModelTest, EveryQuantityListsItsUnitsInOrder) {
    const struct {
        int quantity;
        QStringList labels;
    } cases[] = {
        {1, {"mm", "in"}},
        {2, {"kW", "HP"}},
        {3, {"N", "kgf", "lbf"}},
        {5, {"rpm", "rad/min"}},
        {6, {"m/s", "m/min", "m/h", "km/s", "km/min", "km/h", "ft/s", "ft/min", "ft/h"}},
        {7, {"°C", "°F"}},
        {8, {"kg", "g", "lb", "oz"}},
        {9, {"kg/m", "g/mm", "g/cm", "g/m", "lb/in", "lb/ft", "lb/yd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(UnitListLabels(c.quantity), c.labels);
        // UnitCount matches each list's length.
        EXPECT_EQ(UnitCount(c.quantity), c.labels.size());
    }
    const QStringList flex = UnitListLabels(10);
    ASSERT_EQ(flex.size(), 4);
    // Quantity 10 has two pairs of per-second and per-minute units; only their endings are
    // checked.
    EXPECT_TRUE(flex[0].endsWith("/s") && flex[1].endsWith("/min") && flex[2].endsWith("/s") && flex[3].endsWith("/min"));
    // Building the lists leaves the settings at their defaults.
    EXPECT_EQ(core::AppSettings().UnidadesMedida, core::kDefaultUnidadesMedida);
}

TEST_F(OptionsModelTest, ThePadlockTakesTheMeanOfTheRowsHalvesToEven) {
    const struct {
        const char* name;
        std::array<int, kQuantityCount> digits;
        int expected;
    } cases[] = {
        {"sum 45 gives 4", {5, 5, 5, 5, 5, 4, 4, 4, 4, 4}, 4},
        {"sum 55 gives 6", {6, 6, 6, 6, 6, 5, 5, 5, 5, 5}, 6},
        {"sum 51 gives 5", {6, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 5},
        {"sum 56 gives 6", {6, 6, 6, 6, 6, 6, 5, 5, 5, 5}, 6},
        {"all nines", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 9},
        {"all ones", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
    };
    // The mean of ten digits is the sum over 10, rounded half to even. Sum 45 is 4.5 and gives 4,
    // and 55 is 5.5 and gives 6, while 5.1 and 5.6 round to the nearest as usual.
    for (const auto& c : cases) EXPECT_EQ(CommonDigits(c.digits), c.expected) << c.name;
}

TEST_F(OptionsModelTest, FontTagsCarryFlagsFiveDigitSizeAndName) {
    const struct {
        const char* name;
        FontValue font;
        QString tag;
    } cases[] = {
        {"bold 11 point Arial", {"Arial", true, false, 11}, "1000011Arial"},
        {"italic 9 point", {"Times New Roman", false, true, 9}, "0100009Times New Roman"},
        {"10.5 points to even", {"Arial", false, false, 10.5}, "0000010Arial"},
        {"11.5 points to even", {"Arial", false, false, 11.5}, "0000012Arial"},
        {"name with blanks", {"Courier New", true, true, 72}, "1100072Courier New"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A tag is the bold digit, the italic digit, the size in five zero-padded digits, then the
        // name to the end, so names with blanks need no separator.
        EXPECT_EQ(FontTag(c.font), c.tag);
        const FontValue back = ReadFontTag(c.tag);
        EXPECT_EQ(back.name, c.font.name);
        EXPECT_EQ(back.bold, c.font.bold);
        EXPECT_EQ(back.italic, c.font.italic);
        // The size is rounded on writing, so reading back gives the rounded value, such as 12 for
        // 11.5.
        EXPECT_EQ(back.size, RoundHalfEven(c.font.size));
    }
    // A font tag of bold 1, italic 0, size 11 and "Arial" stores bold, not italic, 11 and "Arial".
    core::Settings& s = core::AppSettings();
    OptionValues v = LoadOptionValues(s);
    v.reports.fontTags[0] = QStringLiteral("1000011Arial");
    // Storing splits a report font tag into the four RelatFonte arrays at its font class.
    StoreOptionValues(v, s);
    EXPECT_TRUE(s.RelatFonteNegrito[0]);
    EXPECT_FALSE(s.RelatFonteItalico[0]);
    EXPECT_EQ(s.RelatFonteTamanho[0], 11);
    EXPECT_EQ(s.RelatFonteNome[0], QStringLiteral("Arial"));
}

TEST_F(OptionsModelTest, ColourTagsArePaddedToEightDigitsInPlace) {
    core::Settings& s = core::AppSettings();
    OptionValues v = LoadOptionValues(s);
    v.reports.colourTags[0] = QStringLiteral("255");  // pure red for the page background
    v.drawing.colourTags[2][7] = QStringLiteral("65280");
    StoreOptionValues(v, s);
    // A short tag is padded with leading zeros to eight digits and written at its own group; the
    // other groups are kept.
    EXPECT_EQ(s.RelatCores.left(8), QStringLiteral("00000255"));
    EXPECT_EQ(s.RelatCores.mid(8), core::kDefaultRelatCores.mid(8));
    // colourTags[2] is stored in CadTextos, and group 7 starts at 7 x 8 = 56.
    EXPECT_EQ(s.CadTextos.mid(56), QStringLiteral("00065280"));
    EXPECT_EQ(s.CadTextos.left(56), core::kDefaultCadTextos.left(56));
}

TEST_F(OptionsModelTest, ReportFontsBeforeTheFirstStylingTakeTheDefaultFonts) {
    core::Settings& s = core::AppSettings();
    s.RelatFonteNome = {QString(), QStringLiteral("Georgia"), QStringLiteral("Georgia")};
    s.RelatFonteTamanho = {11, 0, 10};
    ReportsValues v = LoadReports(s);
    // A font class with an empty name or a size of 0 takes the given default, and the 11.4-point
    // default is stored rounded to 11.
    DefaultUnusableReportFonts(v, {FontValue{"Verdana", true, false, 11.4}, FontValue{"Verdana", true, false, 9},
                                   FontValue{"Arial", false, false, 8}});
    EXPECT_EQ(v.fontTags[0], QStringLiteral("1000011Verdana"));  // no name
    EXPECT_EQ(v.fontTags[1], QStringLiteral("1000009Verdana"));  // no size
    EXPECT_EQ(v.fontTags[2], QStringLiteral("0000010Georgia"));  // usable: kept
}

TEST_F(OptionsModelTest, BrokenColourGroupsTakeTheirComponentsDefault) {
    core::Settings& s = core::AppSettings();
    s.CadLinhas = QStringLiteral("00000001xx000002") + QStringLiteral("99999999");  // group 2 malformed, 3 too large, 4.. missing
    // Each group is eight characters. Group 0 is valid, group 1 has letters, group 2 is out of
    // range and groups 3 to 7 are missing. Each bad group takes the same slice of the default
    // text.
    const DrawingValues v = LoadDrawing(s);
    EXPECT_EQ(v.colourTags[0][0], QStringLiteral("00000001"));
    EXPECT_EQ(v.colourTags[0][1], core::kDefaultCadLinhas.mid(8, 8));
    EXPECT_EQ(v.colourTags[0][2], core::kDefaultCadLinhas.mid(16, 8));
    EXPECT_EQ(v.colourTags[0][7], core::kDefaultCadLinhas.mid(56, 8));
    // Stored back, the whole text comes from the buttons over the defaults.
    StoreDrawing(v, s);
    // Storing rebuilds all 64 characters from the eight tags, so the repaired groups are written
    // out.
    EXPECT_EQ(s.CadLinhas, QStringLiteral("00000001") + core::kDefaultCadLinhas.mid(8));
}

TEST_F(OptionsModelTest, DrawingSettingsTheDrawingCannotApplyTakeTheDefaults) {
    // The default drawing font is the main window's (8.4 points taken to whole points).
    drawing::SetDefaultCadFont(drawing::CadFontFromLabel(QStringLiteral("Arial"), false, false, 8.4));
    // kEverything means every drawing setting goes back to its default, even the valid ones;
    // kFlagsOnly means only CadTermos is reset; kNothing means the set is left as it is.
    enum Outcome { kEverything, kFlagsOnly, kNothing };
    const struct {
        const char* name;
        void (*spoil)(core::Settings&);
        Outcome outcome;
    } cases[] = {
        {"empty font name", [](core::Settings& s) { s.CadFonteNome.clear(); }, kEverything},
        {"font size 0", [](core::Settings& s) { s.CadFonteTamanho = 0; }, kEverything},
        {"font size beyond any font", [](core::Settings& s) { s.CadFonteTamanho = 5000; }, kEverything},
        {"malformed status icons", [](core::Settings& s) { s.CadAvisos = QStringLiteral("1x"); }, kEverything},
        {"status bar size out of range", [](core::Settings& s) { s.CadStatus = QStringLiteral("14"); }, kEverything},
        {"status text of one character", [](core::Settings& s) { s.CadStatus = QStringLiteral("1"); }, kEverything},
        {"flags of the wrong length", [](core::Settings& s) { s.CadTermos = QStringLiteral("1"); }, kFlagsOnly},
        // Any digit but 0 shows the icons, so "21" is a valid text.
        {"status icons shown by another digit", [](core::Settings& s) { s.CadAvisos = QStringLiteral("21"); }, kNothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Settings& s = core::AppSettings();
        // Each case starts from a set that ApplyCadStyle keeps, and then spoils one value.
        s.CadFonteNome = QStringLiteral("Courier New");
        s.CadFonteTamanho = 12;
        s.CadAvisos = QStringLiteral("03");
        s.CadStatus = QStringLiteral("11");
        s.CadLuz = false;
        s.CadLinhas = QString(64, QLatin1Char('0'));
        s.CadTermos = QString(39, QLatin1Char('0'));
        c.spoil(s);
        const core::Settings spoilt = s;
        ApplyToPreview();
        // Whatever the outcome, the flags come out at their full length of 39.
        EXPECT_EQ(s.CadTermos.size(), 39);
        switch (c.outcome) {
        case kEverything:
            EXPECT_EQ(s.CadFonteNome, QStringLiteral("Arial"));
            EXPECT_EQ(s.CadFonteTamanho, 8);
            EXPECT_EQ(s.CadAvisos, QStringLiteral("12"));
            EXPECT_EQ(s.CadStatus, QStringLiteral("12"));
            EXPECT_TRUE(s.CadLuz);
            // One unusable font or status value resets the whole drawing set, so even the valid
            // all-zero line colours and flags return to their defaults.
            EXPECT_EQ(s.CadLinhas, core::kDefaultCadLinhas);
            EXPECT_EQ(s.CadTermos, core::kDefaultCadTermos);
            break;
        case kFlagsOnly:
            // Flags of the wrong length reset only the flags; the font, the icons and the light
            // keep their values.
            EXPECT_EQ(s.CadFonteNome, QStringLiteral("Courier New"));
            EXPECT_EQ(s.CadAvisos, QStringLiteral("03"));
            EXPECT_FALSE(s.CadLuz);
            EXPECT_EQ(s.CadTermos, core::kDefaultCadTermos);
            break;
        case kNothing:
            EXPECT_EQ(s.CadAvisos, spoilt.CadAvisos);
            EXPECT_EQ(s.CadFonteNome, spoilt.CadFonteNome);
            EXPECT_EQ(s.CadTermos, spoilt.CadTermos);
            // LoadDrawing reads the first digit 2 as shown.
            EXPECT_TRUE(LoadDrawing(s).avisos);
            break;
        }
        // A second apply must change nothing that the first one left.
        const core::Settings repaired = s;
        ApplyToPreview();
        EXPECT_EQ(s.CadAvisos, repaired.CadAvisos) << "a repaired set stays";
        EXPECT_EQ(s.CadFonteNome, repaired.CadFonteNome);
        EXPECT_EQ(s.CadTermos, repaired.CadTermos);
    }
}

TEST_F(OptionsModelTest, DrawingFlagsAreReadAsTheDrawingReadsThem) {
    // A flag whose digit is positive is shown, whatever the digit; the window shows it checked.
    core::Settings& s = core::AppSettings();
    // The first apply makes the first-start settings usable, so the second apply touches only the
    // flags.
    ApplyToPreview();  // the first start's settings made usable
    s.CadTermos = QStringLiteral("2") + QString(38, QLatin1Char('0'));
    ApplyToPreview();
    // The positive digit 2 is written back as 1, and the following 0 stays.
    EXPECT_EQ(s.CadTermos.left(2), QStringLiteral("10"));
    EXPECT_TRUE(LoadDrawing(s).terms[0]);
}

TEST_F(OptionsModelTest, GeneralDefaultsStoreTheFactorySettings) {
    core::Settings& s = core::AppSettings();
    SetUnusualSettings(s);
    // StoreGeneral writes the factory values over every general field that SetUnusualSettings
    // changed.
    StoreGeneral(DefaultGeneral(), s);
    EXPECT_TRUE(s.DicaDoDia);
    EXPECT_TRUE(s.MainWindowAutoFit);
    EXPECT_EQ(s.FileCount, 5);
    EXPECT_EQ(s.BandVisible, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s.BandCaptions, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(s.BandIconSizes, (std::array<std::int16_t, 4>{2, 2, 2, 2}));
    EXPECT_TRUE(s.BarraStatusPai);
    EXPECT_EQ(s.BarraStatusIcones, 2);
    EXPECT_TRUE(s.GuiasComIcones);
    EXPECT_EQ(s.GuiasIcones, 2);
    EXPECT_TRUE(s.CamposComIcones);
}

TEST_F(OptionsModelTest, UnitAndDrawingDefaultsStoreTheFactorySettings) {
    core::Settings& s = core::AppSettings();
    SetUnusualSettings(s);
    StoreUnits(DefaultUnits(), s);
    EXPECT_EQ(s.UnidadesMedida, QStringLiteral("1111111111"));
    EXPECT_EQ(s.AlgarismosSig, QStringLiteral("5555555555"));
    // DefaultDrawing takes the font to use as default, and its name and size are stored from it.
    StoreDrawing(DefaultDrawing({QStringLiteral("Arial"), false, false, 8}), s);
    EXPECT_EQ(s.CadAvisos, QStringLiteral("12"));
    EXPECT_EQ(s.CadStatus, QStringLiteral("12"));
    EXPECT_TRUE(s.CadLuz);
    EXPECT_EQ(s.CadLinhas, core::kDefaultCadLinhas);
    EXPECT_EQ(s.CadCorpos, core::kDefaultCadCorpos);
    EXPECT_EQ(s.CadTextos, core::kDefaultCadTextos);
    EXPECT_EQ(s.CadTermos, QStringLiteral("111111111111000111110111110111101111010"));
    EXPECT_EQ(s.CadFonteNome, QStringLiteral("Arial"));
    EXPECT_EQ(s.CadFonteTamanho, 8);
}

TEST_F(OptionsModelTest, ReportDefaultsClearTheOwnLogoButKeepItsPath) {
    core::Settings& s = core::AppSettings();
    SetUnusualSettings(s);
    const std::array<FontValue, kFontClasses> fonts{FontValue{"Verdana", true, false, 11}, FontValue{"Verdana", true, false, 9},
                                                    FontValue{"Arial", false, false, 8}};
    // DefaultReports starts from the loaded values, so the image path survives while the logo flag
    // is cleared.
    StoreReports(DefaultReports(LoadReports(s), fonts), s);
    EXPECT_FALSE(s.RelatLogotipo);
    EXPECT_EQ(s.RelatImagem, QStringLiteral("/home/engineer/logo.png"));
    EXPECT_EQ(s.RelatCores, core::kDefaultRelatCores);
    EXPECT_EQ(s.RelatComponentes, QStringLiteral("0111110"));
    EXPECT_EQ(s.RelatFonteNome, (std::array<QString, 3>{"Verdana", "Verdana", "Arial"}));
    EXPECT_EQ(s.RelatFonteTamanho, (std::array<std::int16_t, 3>{11, 9, 8}));
    EXPECT_EQ(s.RelatFonteNegrito, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(s.RelatCadTamanho, 1);
    EXPECT_EQ(s.RelatCadOrientacao, 1);
}

TEST_F(OptionsModelTest, ValuesAControlCannotHoldKeepTheControlsDefault) {
    core::Settings& s = core::AppSettings();
    s.FileCount = 15;
    s.CadAvisos = QStringLiteral("x7");
    s.RelatComponentes = QStringLiteral("2111110");
    // 15 is more than the count control can hold, so it loads as the default 5.
    EXPECT_EQ(LoadGeneral(s).historico, 5);
    const DrawingValues d = LoadDrawing(s);
    EXPECT_TRUE(d.avisos);
    // The malformed text loads as shown, with size index 1.
    EXPECT_EQ(d.avisosSize, 1);
    // 2 is not a check state, so the first report row loads unchecked.
    EXPECT_EQ(LoadReports(s).components[0], 0);
}

TEST_F(OptionsModelTest, StartTabIsRememberedAndRepairedWhereItIsKept) {
    const struct {
        const char* name;
        bool selector;
        int tab, selectorTab;
        int start, tabAfter, selectorTabAfter;
    } cases[] = {
        {"first opening from the main window", false, 0, 0, 1, 1, 0},
        {"first opening from the selector", true, 0, 0, 4, 0, 4},
        {"remembered units tab", false, 2, 3, 2, 2, 3},
        {"selector keeps its own tab", true, 2, 3, 3, 2, 3},
        {"main window tab too large", false, 5, 2, 1, 1, 2},
        {"selector tab negative", true, 2, -1, 4, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int tab = c.tab, selectorTab = c.selectorTab;
        // The main window uses tab and the selector uses selectorTab. A value outside 1 to 4
        // becomes 1 for the main window or 4 for the selector and is written back, while the other
        // value is left as given.
        EXPECT_EQ(StartTab(c.selector, tab, selectorTab), c.start);
        EXPECT_EQ(tab, c.tabAfter);
        EXPECT_EQ(selectorTab, c.selectorTabAfter);
    }
}

TEST_F(OptionsModelTest, CtrlTabWrapsAroundBothWays) {
    // Forward from 4 wraps to 1, and backward from 1 wraps to 4.
    EXPECT_EQ(NextTab(1, false), 2);
    EXPECT_EQ(NextTab(4, false), 1);
    EXPECT_EQ(NextTab(1, true), 4);
    EXPECT_EQ(NextTab(3, true), 2);
}

TEST_F(OptionsModelTest, HelpTextStartsWithAnEmptyLineAndEndsWithTheClosingText) {
    // Each text key is shown as <key>, so the expected string shows where every looked-up text
    // lands.
    const QString text = OptionsHelpText([](int key) { return QStringLiteral("<%1>").arg(key); });
    // Lines are separated by a carriage return alone.
    const QString cr(QChar(13));
    const QString b = QStringLiteral("•  ");
    // Each heading is preceded by a line break, and each item by a break and the bullet. Groups
    // are separated by an empty line, and the closing text follows the last group.
    const QString expected = cr + "<5910>" + cr + b + "<5911>" + cr + b + "<5912>" + cr + b + "<5913>" + cr + cr +
                             "<5920>" + cr + b + "<5921>" + cr + b + "<5922>" + cr + cr + "<5930>" + cr + b + "<5931>" + cr +
                             b + "<5932>" + cr + b + "<5933>" + cr + cr + "<5940>" + cr + b + "<5941>" + cr + b + "<5942>" +
                             cr + cr + "<5949>";
    EXPECT_EQ(text, expected);
}

TEST_F(OptionsModelTest, PaperSizesListTenEntriesWithInchSigns) {
    const QStringList sizes = PaperSizeEntries();
    ASSERT_EQ(sizes.size(), 10);
    // ISO entries show plain numbers, while ANSI entries carry inch signs.
    EXPECT_EQ(sizes[0], QStringLiteral("ISO A4   (210 × 297)"));
    EXPECT_EQ(sizes[4], QStringLiteral("ISO A0   (841 × 1189)"));
    EXPECT_EQ(sizes[5], QStringLiteral("ANSI A   (8.5\" × 11\")"));
    EXPECT_EQ(sizes[9], QStringLiteral("ANSI E   (34\" × 44\")"));
}

}  // namespace
