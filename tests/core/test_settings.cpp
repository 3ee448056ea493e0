/*
 * Checks how the global Settings are loaded from and saved to INI stores: where the files live,
 * the defaults for an empty store, how each kind of stored text is parsed and repaired, and that a
 * save followed by a load gives back every field. SettingsTest redirects both the config folder
 * and the program folder to temporary folders, resets the settings and fixes both pixel-to-twip
 * factors at 15, which the window and band tests rely on. Store plants one raw key in the program
 * store, and each test then calls LoadSettings and inspects AppSettings.
 */
#include "core/Settings.h"
#include "core/SystemFacts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

using namespace torqa::core;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(program.isValid());
        SetSettingsFolder(config.path());
        SetProgramFolder(program.path());
        ResetSettings();
        // Window and band sizes are stored in pixels and held in twips, so with 15 a stored 300
        // loads as 4500 and a held 22 saves as 1.
        AppSettings().TwipsPerPixelX = 15.0f;
        AppSettings().TwipsPerPixelY = 15.0f;
    }
    void TearDown() override {
        // Clears the global folders set in SetUp so no later test inherits them.
        SetSettingsFolder(QString());
        SetProgramFolder(QString());
        ResetSettings();
    }

    static void Store(const QString& section, const QString& key, const QString& value) {
        // Puts a text straight into the program store, bypassing the Settings struct, so tests can
        // plant values the loader has to parse or repair.
        SaveSetting(kProgramApplication, section, key, value);
    }

    QTemporaryDir config;
    QTemporaryDir program;
};

}  // namespace

TEST_F(SettingsTest, TheStoreLivesInTheChosenConfigFolder) {
    // Both stores sit under the chosen config folder, the program store and the history store in
    // separate subfolders.
    EXPECT_EQ(SettingsFilePath(kProgramApplication), config.path() + "/Kelvo/Torqa/3.0.ini");
    EXPECT_EQ(SettingsFilePath(kHistoryApplication), config.path() + "/Kelvo/User/History.ini");
}

TEST_F(SettingsTest, AnEmptyStoreGivesExactlyTheDefaults) {
    // No key is stored, so every field below is the loader's default rather than a repaired value.
    LoadSettings();
    const Settings& s = AppSettings();
    EXPECT_EQ(s.IdiomaArquivo, "");
    EXPECT_EQ(s.FileCount, 5);
    // Every entry stays empty because no sample project file exists in the temporary program
    // folder; the sample-project test covers the other case.
    for (const QString& f : s.RecentFiles) EXPECT_EQ(f, "");  // no sample project beside the program
    EXPECT_FALSE(s.MainWindowMaximized);
    EXPECT_EQ(s.MainWindowLeft, 0);
    EXPECT_EQ(s.MainWindowTop, 0);
    EXPECT_EQ(s.MainWindowWidth, 9600);
    EXPECT_EQ(s.MainWindowHeight, 7200);
    EXPECT_TRUE(s.MainWindowAutoFit);
    EXPECT_EQ(s.BandPositions, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.BandNewRows, (std::array<bool, 4>{false, false, true, false}));
    // These are twips: 6600 is 440 pixels and 1499985 is 99999 pixels at 15 twips per pixel.
    EXPECT_EQ(s.BandWidths, (std::array<std::int32_t, 4>{6600, 1499985, 6600, 1499985}));
    EXPECT_EQ(s.BandVisible, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s.BandCaptions, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(s.BandIconSizes, (std::array<std::int16_t, 4>{2, 2, 2, 2}));
    EXPECT_TRUE(s.BarraStatusPai);
    EXPECT_EQ(s.BarraStatusIcones, 2);
    EXPECT_TRUE(s.DicaDoDia);
    EXPECT_TRUE(s.GuiasComIcones);
    EXPECT_EQ(s.GuiasIcones, 2);
    EXPECT_TRUE(s.CamposComIcones);
    EXPECT_EQ(s.UnidadesMedida, "1111111111");
    EXPECT_EQ(s.AlgarismosSig, "5555555555");
    EXPECT_TRUE(s.OrientacaoAuto);
    EXPECT_EQ(s.LayVert, 2);
    EXPECT_EQ(s.LayHorz, 2);
    EXPECT_EQ(s.OpNovoItem, "111201201008");
    EXPECT_EQ(s.OpNovoMotor, "10412");
    EXPECT_FALSE(s.RelatLogotipo);
    EXPECT_EQ(s.RelatImagem, "");
    EXPECT_EQ(s.RelatComponentes, "0111110");
    // 56 characters, i.e. seven 8-digit colour fields, as the colour test decodes them.
    EXPECT_EQ(s.RelatCores, "14811135052430401050624000000000084049920840499208404992");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.RelatFonteNome[i], "");
        EXPECT_FALSE(s.RelatFonteNegrito[i]);
        EXPECT_FALSE(s.RelatFonteItalico[i]);
        EXPECT_EQ(s.RelatFonteTamanho[i], 0);
    }
    EXPECT_EQ(s.RelatCadTamanho, 1);
    EXPECT_EQ(s.RelatCadOrientacao, 1);
    EXPECT_EQ(s.CadAvisos, "12");
    EXPECT_EQ(s.CadStatus, "12");
    EXPECT_TRUE(s.CadLuz);
    EXPECT_EQ(s.CadFonteNome, "");
    EXPECT_FALSE(s.CadFonteNegrito);
    EXPECT_FALSE(s.CadFonteItalico);
    EXPECT_EQ(s.CadFonteTamanho, 0);
    // 64 characters, so eight 8-digit colour fields each.
    EXPECT_EQ(s.CadLinhas, "1671168002636900052481400919554006316128063161280134644306316128");
    EXPECT_EQ(s.CadCorpos, "1677721511188700154575301644438014737632147376321448217014737632");
    EXPECT_EQ(s.CadTextos, "0000000000000000019661400393984000000000000000000001542000000000");
    EXPECT_EQ(s.CadTermos, "111111111111000111110111110111101111010");
    for (const QString& h : s.ProjectHistoryLists) EXPECT_EQ(h, "");
    for (const QString& h : s.DriveHistoryLists) EXPECT_EQ(h, "");
    // Nothing is written by loading.
    EXPECT_FALSE(QFile::exists(SettingsFilePath(kProgramApplication)));
}

TEST_F(SettingsTest, DefaultColoursAreTheListedOnes) {
    struct Case { QString text; int index; int r, g, b; } cases[] = {
        {kDefaultRelatCores, 1, 255, 255, 225}, {kDefaultRelatCores, 2, 160, 0, 80},
        {kDefaultRelatCores, 3, 0, 80, 160},    {kDefaultRelatCores, 4, 0, 0, 0},
        {kDefaultRelatCores, 7, 0, 64, 128},
        {kDefaultCadLinhas, 1, 0, 0, 255},      {kDefaultCadLinhas, 2, 100, 60, 40},
        {kDefaultCadLinhas, 7, 139, 139, 20},   {kDefaultCadCorpos, 1, 255, 255, 255},
        {kDefaultCadCorpos, 2, 220, 185, 170},  {kDefaultCadCorpos, 7, 250, 250, 220},
        {kDefaultCadTextos, 3, 60, 0, 30},      {kDefaultCadTextos, 4, 0, 30, 60},
        {kDefaultCadTextos, 7, 60, 60, 0},
    };
    // Fields are counted from 1 and each holds red + 256 * green + 65536 * blue in 8 decimal
    // digits; field 3 of the report default, red 0, green 80, blue 160, is 80 * 256 + 160 * 65536
    // = 10506240.
    for (const auto& c : cases) EXPECT_EQ(ColourAt(c.text, c.index), c.r + 256 * c.g + 65536 * c.b) << c.index;
    // A text too short for the requested field gives 0, as does field 9 of a 64-character text.
    EXPECT_EQ(ColourAt("12", 1), 0);
    EXPECT_EQ(ColourAt(kDefaultCadLinhas, 9), 0);
    QString t = kDefaultRelatCores;
    // SetColourAt writes the value zero-padded to 8 digits at offset (index - 1) * 8, here 8, and
    // the length stays 56.
    SetColourAt(t, 2, 255);
    EXPECT_EQ(t.mid(8, 8), "00000255");
    EXPECT_EQ(t.size(), 56);
    QString shortText;
    // On an empty text the fields up to the target are filled with zeros, so writing field 2
    // yields 16 characters.
    SetColourAt(shortText, 2, 16777215);
    EXPECT_EQ(shortText, "0000000016777215");
}

TEST_F(SettingsTest, TheSampleProjectBecomesRecentFileOneWhenItExists) {
    // The sample project only has to exist; an empty file is enough.
    QFile sample(program.filePath(kSampleProjectName));
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.close();
    LoadSettings();
    EXPECT_EQ(AppSettings().RecentFiles[0], program.path() + "/" + kSampleProjectName);
    for (int i = 1; i < 9; ++i) EXPECT_EQ(AppSettings().RecentFiles[i], "");

    // A stored entry 1 is kept.
    Store("RecentFileList", "File1", "/home/user/drive.tqa");
    // Other stored entries fill their own slots; only slot 1 competes with the sample project.
    Store("RecentFileList", "File3", "/home/user/third.tqa");
    LoadSettings();
    EXPECT_EQ(AppSettings().RecentFiles[0], "/home/user/drive.tqa");
    EXPECT_EQ(AppSettings().RecentFiles[2], "/home/user/third.tqa");
}

TEST_F(SettingsTest, UnitDigitsAreRepaired) {
    // Each of the ten digits has its own maximum, shown by the row that stays 2236292474; a digit
    // above it, a 0 or a non-digit becomes 1, and any length other than ten gives the whole
    // default.
    struct Case { const char* stored; const char* loaded; } cases[] = {
        {"1111111115", "1111111111"},  // tenth digit 5 above its maximum 4
        {"0111111112", "1111111112"},  // first digit 0
        {"2236292474", "2236292474"},  // every maximum stays
        {"3111111111", "1111111111"},  // length has only two units
        {"111111111", "1111111111"},   // nine digits: the default
        {"11111111111", "1111111111"}, // eleven digits: the default
        {"", "1111111111"},
        {"a2x6292474", "1216292474"},
    };
    for (const auto& c : cases) {
        Store("Options", "UnidadesMedida", c.stored);
        LoadSettings();
        EXPECT_EQ(AppSettings().UnidadesMedida, c.loaded) << c.stored;
    }
}

TEST_F(SettingsTest, SignificantDigitsAreRepaired) {
    // Each digit must be 1 to 9; a 0 or any other character becomes 5, e.g. "-.12345678" gives
    // 5512345678, and a length other than ten gives the default.
    struct Case { const char* stored; const char* loaded; } cases[] = {
        {"5550555555", "5555555555"},
        {"a123456789", "5123456789"},
        {"9999999999", "9999999999"},
        {"1234", "5555555555"},
        {"-.12345678", "5512345678"},
    };
    for (const auto& c : cases) {
        Store("Options", "AlgarismosSig", c.stored);
        LoadSettings();
        EXPECT_EQ(AppSettings().AlgarismosSig, c.loaded) << c.stored;
    }
}

TEST_F(SettingsTest, BandTextsAreReadDigitByDigit) {
    // Each row sets all four band texts at once; a stored empty text differs from a missing key,
    // e.g. empty rows give four true flags while the default marks only the third.
    struct Case {
        const char* positions; std::array<std::int16_t, 4> pos;
        const char* rows; std::array<bool, 4> newRows;
        const char* titles; std::array<bool, 4> captions;
        const char* icons; std::array<std::int16_t, 4> sizes;
    } cases[] = {
        {"12x4", {1, 2, 3, 4}, "1", {true, true, true, true}, "1", {true, false, false, false}, "1234", {1, 2, 3, 2}},
        {"5555", {1, 2, 3, 4}, "0000", {false, false, false, false}, "0000", {false, false, false, false}, "", {2, 2, 2, 2}},
        {"4321", {4, 3, 2, 1}, "0x1", {false, true, true, true}, "1111", {true, true, true, true}, "3333", {3, 3, 3, 3}},
        {"", {1, 2, 3, 4}, "", {true, true, true, true}, "", {false, false, false, false}, "0a9", {2, 2, 2, 2}},
    };
    // Positions: a character that is not 1 to 4 gives its place number, so 12x4 keeps 3. Rows: any
    // character but 0, and any missing one, means a new row. Titles: only 1 means shown and a
    // missing one means not. Icon sizes: 1 to 3, anything else or missing gives 2.
    for (const auto& c : cases) {
        Store("Pai", "BandasPosições", c.positions);
        Store("Pai", "BandasLinhas", c.rows);
        Store("Pai", "BandasTítulos", c.titles);
        Store("Pai", "BandasÍcones", c.icons);
        LoadSettings();
        EXPECT_EQ(AppSettings().BandPositions, c.pos) << c.positions;
        EXPECT_EQ(AppSettings().BandNewRows, c.newRows) << c.rows;
        EXPECT_EQ(AppSettings().BandCaptions, c.captions) << c.titles;
        EXPECT_EQ(AppSettings().BandIconSizes, c.sizes) << c.icons;
    }
}

TEST_F(SettingsTest, BandWidthsRepeatTheLastField) {
    // Semicolon-separated pixel widths are multiplied by 15; fewer than four fields repeat the
    // last, a fifth field is ignored, a non-number counts as 0 and an empty text gives all zeros.
    struct Case { const char* stored; std::array<std::int32_t, 4> twips; } cases[] = {
        {"300", {4500, 4500, 4500, 4500}},
        {"100;200", {1500, 3000, 3000, 3000}},
        {"1;2;3;4;5", {15, 30, 45, 60}},
        {"abc;7", {0, 105, 105, 105}},
        {"", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Store("Pai", "BandasLarguras", c.stored);
        LoadSettings();
        EXPECT_EQ(AppSettings().BandWidths, c.twips) << c.stored;
    }
}

TEST_F(SettingsTest, MainWindowPlacementIsParsed) {
    // Fields are the maximized flag, left, top, width and height in pixels, and the auto-fit flag;
    // missing fields repeat the last present one, so "2" reads 2 both as a true flag and as 30
    // twips.
    struct Case {
        const char* stored; bool maximized; std::int32_t left, top, width, height; bool autoFit;
    } cases[] = {
        {"1;10", true, 150, 150, 150, 150, true},
        {"0;10;20;640;480;1", false, 150, 300, 9600, 7200, true},
        {"0;1;2;3;4;0", false, 15, 30, 45, 60, false},
        {"2", true, 30, 30, 30, 30, true},
        {"", false, 0, 0, 0, 0, false},
        {"x;y", false, 0, 0, 0, 0, false},
        {"0;-5;2.5;3.5;99999999999;1", false, -75, 38, 52, 0, true},
    };
    // The last row shows pixels being scaled before rounding, with halves going to the even
    // neighbour: 2.5 * 15 = 37.5 gives 38 and 3.5 * 15 = 52.5 gives 52, while a number too large
    // for the field gives 0.
    for (const auto& c : cases) {
        Store("Pai", "JanelaPai", c.stored);
        LoadSettings();
        const Settings& s = AppSettings();
        EXPECT_EQ(s.MainWindowMaximized, c.maximized) << c.stored;
        EXPECT_EQ(s.MainWindowLeft, c.left) << c.stored;
        EXPECT_EQ(s.MainWindowTop, c.top) << c.stored;
        EXPECT_EQ(s.MainWindowWidth, c.width) << c.stored;
        EXPECT_EQ(s.MainWindowHeight, c.height) << c.stored;
        EXPECT_EQ(s.MainWindowAutoFit, c.autoFit) << c.stored;
    }
}

TEST_F(SettingsTest, SmallNumbersAreRepairedToTheirRange) {
    // Each row pairs a key with a pointer to the 16-bit field it fills. Out-of-range values take
    // the default instead of being clamped, e.g. LayVert 4 gives 2, not 3. Halves round to even
    // before the range check, so 1.5 and 2.5 give 2. Leading digits before letters are read for
    // BarraStatusÍcones but not for CadFonteTamanho.
    struct Case { const char* section; const char* key; const char* stored; std::int16_t Settings::*field; int value; } cases[] = {
        {"Pai", "BarraStatusÍcones", "7", &Settings::BarraStatusIcones, 2},
        {"Pai", "BarraStatusÍcones", "2.5", &Settings::BarraStatusIcones, 2},
        {"Pai", "BarraStatusÍcones", "3.5", &Settings::BarraStatusIcones, 2},  // 4, then repaired
        {"Pai", "BarraStatusÍcones", "1.5", &Settings::BarraStatusIcones, 2},
        {"Pai", "BarraStatusÍcones", "3abc", &Settings::BarraStatusIcones, 3},
        {"Pai", "BarraStatusÍcones", "99999", &Settings::BarraStatusIcones, 2},
        {"Options", "GuiasÍcones", "1", &Settings::GuiasIcones, 1},
        {"Options", "GuiasÍcones", "0", &Settings::GuiasIcones, 2},
        {"Options", "LayVert", "3", &Settings::LayVert, 3},
        {"Options", "LayVert", "4", &Settings::LayVert, 2},
        {"Options", "LayHorz", "1", &Settings::LayHorz, 1},
        {"Options", "LayHorz", "-1", &Settings::LayHorz, 2},
        {"Reports", "RelatCadTamanho", "10", &Settings::RelatCadTamanho, 10},
        {"Reports", "RelatCadTamanho", "11", &Settings::RelatCadTamanho, 1},
        {"Reports", "RelatCadTamanho", "0", &Settings::RelatCadTamanho, 1},
        {"Reports", "RelatCadOrientação", "2", &Settings::RelatCadOrientacao, 2},
        {"Reports", "RelatCadOrientação", "3", &Settings::RelatCadOrientacao, 1},
        {"RecentFileList", "FileCount", "9", &Settings::FileCount, 9},
        {"RecentFileList", "FileCount", "40", &Settings::FileCount, 40},   // no range check
        {"RecentFileList", "FileCount", "abc", &Settings::FileCount, 0},
        {"RecentFileList", "FileCount", "70000", &Settings::FileCount, 0}, // beyond 16 bits
        {"Cad", "CadFonteTamanho", "12", &Settings::CadFonteTamanho, 12},
        {"Cad", "CadFonteTamanho", "12pt", &Settings::CadFonteTamanho, 0},  // whole number only
        {"Cad", "CadFonteTamanho", " 8.5 ", &Settings::CadFonteTamanho, 8},
    };
    for (const auto& c : cases) {
        Store(c.section, c.key, c.stored);
        LoadSettings();
        EXPECT_EQ(AppSettings().*(c.field), c.value) << c.key << "=" << c.stored;
        // Each row starts from fresh in-memory settings with the twip factors and the store folder
        // set again as after SetUp; keys stored by earlier rows stay in the file but are not
        // checked.
        ResetSettings();
        AppSettings().TwipsPerPixelX = AppSettings().TwipsPerPixelY = 15.0f;
        SetSettingsFolder(config.path());
    }
}

TEST_F(SettingsTest, FlagsAreReadAsNumbersOrTrueFalse) {
    // Nonzero numbers are true and 0 or 0.0 false; true and false are read in any letter case; any
    // other text, such as yes, reads as false even on a flag whose default is on.
    struct Case { const char* stored; bool value; } cases[] = {
        {"abc", false}, {"-1", true}, {"0", false}, {"1", true}, {"2", true}, {"True", true},
        {"FALSE", false}, {"true", true}, {"", false}, {"0.0", false}, {"yes", false},
    };
    // The same text goes into four flags whose defaults differ, so a result that ignored the
    // stored text would fail on at least one.
    for (const auto& c : cases) {
        Store("Options", "DicaDoDia", c.stored);     // default on
        Store("Reports", "RelatLogotipo", c.stored); // default off
        Store("Cad", "CadLuz", c.stored);
        Store("Pai", "BarraStatusPai", c.stored);
        LoadSettings();
        EXPECT_EQ(AppSettings().DicaDoDia, c.value) << c.stored;
        EXPECT_EQ(AppSettings().RelatLogotipo, c.value) << c.stored;
        EXPECT_EQ(AppSettings().CadLuz, c.value) << c.stored;
        EXPECT_EQ(AppSettings().BarraStatusPai, c.value) << c.stored;
    }
}

TEST_F(SettingsTest, FixedLengthTextsFallBackToTheirDefault) {
    // 55 characters, one short of the 56 that RelatCores needs, so the default returns;
    // RelatComponentes likewise falls back when its length differs from the default's. The Cad
    // texts and OpNovoItem are taken as stored, whatever their length.
    Store("Reports", "RelatCores", QString(55, QLatin1Char('1')));
    Store("Reports", "RelatComponentes", "01111");
    Store("Cad", "CadLinhas", "123");
    Store("Cad", "CadTermos", "1");
    Store("Options", "OpNovoItem", "x");
    LoadSettings();
    EXPECT_EQ(AppSettings().RelatCores, kDefaultRelatCores);
    EXPECT_EQ(AppSettings().RelatComponentes, kDefaultRelatComponentes);
    EXPECT_EQ(AppSettings().CadLinhas, "123");  // no repair
    EXPECT_EQ(AppSettings().CadTermos, "1");
    EXPECT_EQ(AppSettings().OpNovoItem, "x");
    // Only the length is checked: 56 twos are kept even though they differ from every default
    // colour.
    Store("Reports", "RelatCores", QString(56, QLatin1Char('2')));
    LoadSettings();
    EXPECT_EQ(AppSettings().RelatCores, QString(56, QLatin1Char('2')));
}

TEST_F(SettingsTest, SaveWritesTheComposedTexts) {
    // Loading first gives every field its default, so the texts checked below come from those
    // defaults plus the fields set here.
    LoadSettings();
    Settings& s = AppSettings();
    s.MainWindowMaximized = false;
    s.MainWindowLeft = 150;
    s.MainWindowTop = 300;
    s.MainWindowWidth = 9600;
    s.MainWindowHeight = 7200;
    s.MainWindowAutoFit = true;
    s.BandPositions = {2, 1, 4, 3};
    s.BandNewRows = {true, false, false, true};
    s.BandWidths = {4500, 1499985, 22, 23};  // 22 / 15 = 1.47 -> 1; 23 / 15 = 1.53 -> 2
    s.BandVisible = {true, false, true, false};
    s.BandCaptions = {false, false, true, true};
    s.BandIconSizes = {1, 2, 3, 1};
    // Saving turns twips back into pixels by dividing by 15 and rounding, e.g. 9600 becomes 640
    // and 1499985 becomes 99999, and joins flags and digits into the texts the loader parses.
    SaveSettings();
    const QString pai = "Pai";
    struct Case { const char* section; const char* key; const char* text; } cases[] = {
        {"General", "Versão", "3.00.0002"},
        {"Pai", "JanelaPai", "0;10;20;640;480;1"},
        {"Pai", "BandasPosições", "2143"},
        {"Pai", "BandasLinhas", "1001"},
        {"Pai", "BandasLarguras", "300;99999;1;2"},
        {"Pai", "BandasExibições", "1010"},
        {"Pai", "BandasTítulos", "0011"},
        {"Pai", "BandasÍcones", "1231"},
        {"Pai", "BarraStatusPai", "1"},
        {"Pai", "BarraStatusÍcones", "2"},
        {"Options", "DicaDoDia", "1"},
        {"Options", "UnidadesMedida", "1111111111"},
        {"Reports", "RelatCadTamanho", "1"},
        {"Reports", "RelatFonteItálico2", "0"},
        {"RecentFileList", "FileCount", "5"},
        {"RecentFileList", "File9", ""},
        {"Cad", "CadTermos", "111111111111000111110111110111101111010"},
    };
    // The <missing> default tells an absent key from an empty one, so File9 must be written even
    // though its value is "".
    for (const auto& c : cases)
        EXPECT_EQ(GetSetting(kProgramApplication, QString::fromUtf8(c.section), QString::fromUtf8(c.key), "<missing>"),
                  QString::fromUtf8(c.text))
            << c.key;
    // The program folder is written as its path, without a trailing slash.
    EXPECT_EQ(GetSetting(kProgramApplication, "General", "Pasta", ""), program.path());
    EXPECT_TRUE(QFileInfo(SettingsFilePath(kProgramApplication)).isFile());
    // The same save creates the history store file as well, although no history list was set.
    EXPECT_TRUE(QFileInfo(SettingsFilePath(kHistoryApplication)).isFile());
}

TEST_F(SettingsTest, EverySettingSurvivesSaveAndLoad) {
    // Every field gets a non-default value, and the texts carry commas, semicolons, quotes, bars,
    // spaces and accented letters, which have special meaning or need encoding in INI values.
    LoadSettings();
    Settings& s = AppSettings();
    s.IdiomaArquivo = "/opt/torqa/Languages/Portugues.lng";
    s.FileCount = 7;
    for (int i = 0; i < 9; ++i) s.RecentFiles[i] = QString("/home/user/projeto %1, ação.tqa").arg(i + 1);
    s.MainWindowMaximized = true;
    s.MainWindowLeft = 30;
    s.MainWindowTop = 45;
    s.MainWindowWidth = 12000;
    s.MainWindowHeight = 9000;
    s.MainWindowAutoFit = false;
    s.BarraStatusPai = false;
    s.BarraStatusIcones = 3;
    s.DicaDoDia = false;
    s.GuiasComIcones = false;
    s.GuiasIcones = 1;
    s.CamposComIcones = false;
    s.UnidadesMedida = "2236292474";
    s.AlgarismosSig = "1234567899";
    s.OrientacaoAuto = false;
    s.LayVert = 1;
    s.LayHorz = 3;
    s.OpNovoItem = "211201201008";
    s.OpNovoMotor = "20412";
    s.RelatLogotipo = true;
    s.RelatImagem = "/home/user/logo.png";
    s.RelatComponentes = "1111111";
    s.RelatCores = QString(56, QLatin1Char('3'));
    s.RelatFonteNome = {"DejaVu Sans", "DejaVu Serif", "Liberation Mono"};
    s.RelatFonteNegrito = {true, false, true};
    s.RelatFonteItalico = {false, true, true};
    s.RelatFonteTamanho = {14, 12, 9};
    s.RelatCadTamanho = 4;
    s.RelatCadOrientacao = 2;
    s.CadAvisos = "03";
    s.CadStatus = "11";
    s.CadLuz = false;
    s.CadFonteNome = "DejaVu Sans";
    s.CadFonteNegrito = true;
    s.CadFonteItalico = true;
    s.CadFonteTamanho = 10;
    // Short or non-numeric colour texts are allowed here because the loader does not repair these
    // keys.
    s.CadLinhas = "1";
    s.CadCorpos = QString(64, QLatin1Char('7'));
    s.CadTextos = "x;y";
    s.CadTermos = "0";
    for (int i = 0; i < 8; ++i) s.ProjectHistoryLists[i] = QString("p%1|a;b|c, d").arg(i);
    for (int i = 0; i < 5; ++i) s.DriveHistoryLists[i] = QString("d%1|\"quoted\"").arg(i);
    // A copy taken before saving, since the load below overwrites the global struct.
    const Settings before = s;
    SaveSettings();
    ResetSettings();
    SetSettingsFolder(config.path());  // a fresh store object reads the files again
    LoadSettings();
    const Settings& a = AppSettings();
    EXPECT_EQ(a.IdiomaArquivo, before.IdiomaArquivo);
    EXPECT_EQ(a.FileCount, before.FileCount);
    EXPECT_EQ(a.RecentFiles, before.RecentFiles);
    EXPECT_EQ(a.MainWindowMaximized, before.MainWindowMaximized);
    EXPECT_EQ(a.MainWindowLeft, before.MainWindowLeft);
    EXPECT_EQ(a.MainWindowTop, before.MainWindowTop);
    EXPECT_EQ(a.MainWindowWidth, before.MainWindowWidth);
    EXPECT_EQ(a.MainWindowHeight, before.MainWindowHeight);
    EXPECT_EQ(a.MainWindowAutoFit, before.MainWindowAutoFit);
    EXPECT_EQ(a.BarraStatusPai, before.BarraStatusPai);
    EXPECT_EQ(a.BarraStatusIcones, before.BarraStatusIcones);
    EXPECT_EQ(a.DicaDoDia, before.DicaDoDia);
    EXPECT_EQ(a.GuiasComIcones, before.GuiasComIcones);
    EXPECT_EQ(a.GuiasIcones, before.GuiasIcones);
    EXPECT_EQ(a.CamposComIcones, before.CamposComIcones);
    EXPECT_EQ(a.UnidadesMedida, before.UnidadesMedida);
    EXPECT_EQ(a.AlgarismosSig, before.AlgarismosSig);
    EXPECT_EQ(a.OrientacaoAuto, before.OrientacaoAuto);
    EXPECT_EQ(a.LayVert, before.LayVert);
    EXPECT_EQ(a.LayHorz, before.LayHorz);
    EXPECT_EQ(a.OpNovoItem, before.OpNovoItem);
    EXPECT_EQ(a.OpNovoMotor, before.OpNovoMotor);
    EXPECT_EQ(a.RelatLogotipo, before.RelatLogotipo);
    EXPECT_EQ(a.RelatImagem, before.RelatImagem);
    EXPECT_EQ(a.RelatComponentes, before.RelatComponentes);
    EXPECT_EQ(a.RelatCores, before.RelatCores);
    EXPECT_EQ(a.RelatFonteNome, before.RelatFonteNome);
    EXPECT_EQ(a.RelatFonteNegrito, before.RelatFonteNegrito);
    EXPECT_EQ(a.RelatFonteItalico, before.RelatFonteItalico);
    EXPECT_EQ(a.RelatFonteTamanho, before.RelatFonteTamanho);
    EXPECT_EQ(a.RelatCadTamanho, before.RelatCadTamanho);
    EXPECT_EQ(a.RelatCadOrientacao, before.RelatCadOrientacao);
    EXPECT_EQ(a.CadAvisos, before.CadAvisos);
    EXPECT_EQ(a.CadStatus, before.CadStatus);
    EXPECT_EQ(a.CadLuz, before.CadLuz);
    EXPECT_EQ(a.CadFonteNome, before.CadFonteNome);
    EXPECT_EQ(a.CadFonteNegrito, before.CadFonteNegrito);
    EXPECT_EQ(a.CadFonteItalico, before.CadFonteItalico);
    EXPECT_EQ(a.CadFonteTamanho, before.CadFonteTamanho);
    EXPECT_EQ(a.CadLinhas, before.CadLinhas);
    EXPECT_EQ(a.CadCorpos, before.CadCorpos);
    EXPECT_EQ(a.CadTextos, before.CadTextos);
    EXPECT_EQ(a.CadTermos, before.CadTermos);
    EXPECT_EQ(a.ProjectHistoryLists, before.ProjectHistoryLists);
    EXPECT_EQ(a.DriveHistoryLists, before.DriveHistoryLists);
}

TEST_F(SettingsTest, AnUnquotedTextWithCommasIsReadWhole) {
    // Written by hand into the store's file: the INI format would read it as a list.
    QDir().mkpath(config.path() + "/Kelvo/Torqa");
    QFile f(SettingsFilePath(kProgramApplication));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The unquoted value holds a comma and a space; the expected result shows the pieces rejoined
    // with a bare comma, so the space is lost.
    f.write("[RecentFileList]\nFile1=/home/a, b.tqa\n");
    f.close();
    // Setting the folder again after writing the file makes a fresh store read it.
    SetSettingsFolder(config.path());
    LoadSettings();
    EXPECT_EQ(AppSettings().RecentFiles[0], "/home/a,b.tqa");
}
