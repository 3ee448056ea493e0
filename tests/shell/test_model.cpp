// Rules of the shell that need no window.
#include "shell/ShellModel.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

using namespace torqa::shell;

TEST(Version, NumberTextLeavesOutRevisionZero) {
    // The minor number is padded to two digits and the revision to four, and a revision of 0 is
    // dropped. For example, 10, 5, 1 gives "10.05.0001".
    struct Case { int major, minor, revision; const char* text; };
    const Case cases[] = {{3, 0, 2, "3.00.0002"}, {3, 0, 0, "3.00"}, {3, 12, 345, "3.12.0345"}, {10, 5, 1, "10.05.0001"}};
    for (const Case& c : cases) EXPECT_EQ(VersionNumberText(c.major, c.minor, c.revision), QString::fromUtf8(c.text));
}

TEST(Version, SoftwareLabelHasTitleAndVersionLines) {
    // With no arguments, the version is 3, 0, 2. The text has a title line and a version line,
    // separated by '\n'.
    EXPECT_EQ(SoftwareVersionText(), QStringLiteral("Kelvo Torqa 3.0\nVersion 3.00.0002"));
    EXPECT_EQ(SoftwareVersionText(3, 0, 0), QStringLiteral("Kelvo Torqa 3.0\nVersion 3.00"));
}

TEST(Splash, GradientRunsFromWhiteToLightBlue) {
    // Red and green go linearly from 255 to 178 and 222 as row over rows goes from 0 to 1, and
    // blue stays at 255. So red is 255 - 77t and green is 255 - 33t.
    EXPECT_EQ(SplashGradientColour(0, 121), QColor(255, 255, 255));
    EXPECT_EQ(SplashGradientColour(121, 121), QColor(178, 222, 255));
    // Middle: t = 0.5 gives 216.5 and 238.5, rounded half to even: 216 and 238.
    EXPECT_EQ(SplashGradientColour(1, 2), QColor(216, 238, 255));
    // t = 0.25: 235.75 -> 236, 246.75 -> 247.
    EXPECT_EQ(SplashGradientColour(1, 4), QColor(236, 247, 255));
    EXPECT_EQ(SplashGradientColour(0, 0), QColor(255, 255, 255));  // no band at all: no division by zero
}

// Allowance 20 x 150 (menus, bands, status bar), scroll bars 17 wide and 17 high.
TEST(Placement, TheWindowIsFittedAroundThePageAndScrollsWhatTheWorkAreaCuts) {
    const QSize allowance(20, 150);
    const QSize bars(17, 17);
    struct Case { const char* what; QSize page, largest, expected; };
    // Each case pairs a page size and the largest window size with the expected window size.
    const Case cases[] = {
        {"fits: page plus allowance", {705, 500}, {1280, 990}, {725, 650}},
        {"exactly the work area", {1260, 840}, {1280, 990}, {1280, 990}},
        {"technical data page on 1280 x 1024: as tall as allowed, wider by the vertical bar",
         {705, 1033}, {1280, 990}, {742, 990}},
        {"on 1920 x 1080 likewise", {705, 1033}, {1920, 1046}, {742, 1046}},
        {"A3 landscape page: as wide as allowed, taller by the horizontal bar", {1587, 700}, {1280, 990}, {1280, 867}},
        {"cut both ways: the work area", {1587, 1123}, {1280, 990}, {1280, 990}},
        {"the vertical bar itself cuts the width: the horizontal bar too", {1250, 1033}, {1280, 990}, {1280, 990}},
        {"just fits: no scroll bar is allowed for", {1255, 1033}, {1280, 1200}, {1275, 1183}},
    };
    // The size is the page plus the allowance, cut to the largest size. A cut height adds the
    // 17-pixel vertical bar to the width, and a cut width adds the horizontal bar to the height.
    // For example, page 705x1033 gives 725x1183, the height is cut to 990, and the width becomes
    // 725 + 17 = 742. If the added bar pushes the width past the largest size, the width is cut as
    // well.
    for (const Case& c : cases) EXPECT_EQ(FittedWindowSize(allowance, c.page, c.largest, bars), c.expected) << c.what;
}

TEST(Placement, ClampRules) {
    // Every value is in twips, at 15 twips per pixel, so the work area is 1280 x 1000 pixels.
    const TwipsRect wa{0, 0, 1280 * 15, 1000 * 15};
    struct Case { const char* what; TwipsRect stored, work, expected; };
    const Case cases[] = {
        {"100 x 100 pixels grows to the minimum at the corner", {0, 0, 1500, 1500}, wa, {0, 0, 320 * 15, 240 * 15}},
        {"fits: unchanged", {150, 300, 640 * 15, 480 * 15}, wa, {150, 300, 640 * 15, 480 * 15}},
        {"wider than the work area: cut", {0, 0, 2000 * 15, 480 * 15}, wa, {0, 0, 1280 * 15, 480 * 15}},
        {"taller than the work area: cut", {0, 0, 640 * 15, 1200 * 15}, wa, {0, 0, 640 * 15, 1000 * 15}},
        {"beyond the right and bottom edges: moved back", {1000 * 15, 900 * 15, 640 * 15, 480 * 15}, wa,
         {640 * 15, 520 * 15, 640 * 15, 480 * 15}},
        {"beyond the top and left edges: moved to them", {-500, -700, 640 * 15, 480 * 15}, wa, {0, 0, 640 * 15, 480 * 15}},
        {"work area with an offset", {0, 0, 640 * 15, 480 * 15}, {100 * 15, 30 * 15, 800 * 15, 600 * 15},
         {100 * 15, 30 * 15, 640 * 15, 480 * 15}},
        // A work area smaller than the minimum: the minimum size wins, and the top-left edges win.
        {"minimum wins over a tiny work area", {0, 0, 640 * 15, 480 * 15}, {15, 30, 200 * 15, 100 * 15},
         {15, 30, 320 * 15, 240 * 15}},
    };
    // The rules are: grow to at least 320 x 240 pixels, cut to the work area, then move inside it.
    // For example, x 1000 px with width 640 on a 1280-wide area moves back to 640 px, and y 900
    // with height 480 moves to 520. When the area is smaller than the minimum, the size stays at
    // the minimum and the top-left corner sits at the area's origin.
    for (const Case& c : cases) EXPECT_EQ(ClampPlacement(c.stored, c.work, 15.0f, 15.0f), c.expected) << c.what;
}

TEST(Placement, MinimumUsesTwipsPerPixel) {
    // The minimum of 320 x 240 pixels is converted with the given twips per pixel, so at 12 it is
    // 3840 x 2880 twips.
    const TwipsRect r = ClampPlacement({0, 0, 10, 10}, {0, 0, 100000, 100000}, 12.0f, 12.0f);
    EXPECT_EQ(r.width, 320 * 12);
    EXPECT_EQ(r.height, 240 * 12);
}

TEST(Placement, TwipsPerPixelOfResolution) {
    // A twip is 1/1440 inch: 1440/96 = 15 and 1440/120 = 12. A resolution of 0 gives 15.
    EXPECT_FLOAT_EQ(TwipsPerPixel(96), 15.0f);
    EXPECT_FLOAT_EQ(TwipsPerPixel(120), 12.0f);
    EXPECT_FLOAT_EQ(TwipsPerPixel(0), 15.0f);
}

TEST(Logo, ChoiceByResolution) {
    // The small logo fits 15 twips per pixel (96 dpi) and the larger one fits 12 (120 dpi). The
    // midpoint is 13.5, and anything above it picks the small one.
    EXPECT_TRUE(UseSmallLogo(15.0f));   // 96 dpi
    EXPECT_FALSE(UseSmallLogo(12.0f));  // 120 dpi
    EXPECT_FALSE(UseSmallLogo(13.5f));  // equally near: the larger logo
    EXPECT_TRUE(UseSmallLogo(13.6f));
    EXPECT_TRUE(UseSmallLogo(20.0f));
}

TEST(Bands, ChildrenAndRepair) {
    struct Case { std::array<std::int16_t, 4> stored; bool repaired; std::array<std::int16_t, 4> after; };
    const Case cases[] = {
        {{1, 2, 3, 4}, false, {1, 2, 3, 4}},
        {{2, 1, 4, 3}, false, {2, 1, 4, 3}},
        {{1, 1, 2, 3}, true, {1, 2, 3, 4}},   // band 4 gets no toolbar
        {{4, 4, 4, 4}, true, {1, 2, 3, 4}},
        {{1, 2, 3, 5}, true, {1, 2, 3, 4}},   // a position outside 1..4 leaves a band empty
        {{0, 2, 3, 4}, true, {1, 2, 3, 4}},
    };
    // A valid set of stored positions is a permutation of 1..4 and is left alone. A duplicate, a 0
    // or a 5 resets all four to 1, 2, 3, 4 and returns true.
    for (const Case& c : cases) {
        auto p = c.stored;
        EXPECT_EQ(RepairBandPositions(p), c.repaired);
        EXPECT_EQ(p, c.after);
    }
    // BandChildren lists, for each band, the toolbar placed there, or 0 if none. Toolbar i at
    // position p fills slot p. When two toolbars share a band, the later one is listed, so
    // {1,1,2,3} gives {2,3,4,0}.
    EXPECT_EQ(BandChildren({2, 1, 4, 3}), (std::array<int, 4>{2, 1, 4, 3}));
    EXPECT_EQ(BandChildren({1, 1, 2, 3}), (std::array<int, 4>{2, 3, 4, 0}));
}

TEST(Bands, ResetValues) {
    // The widths are 440 and 99999 pixels times twips per pixel: at 15 that is 6600 and 1499985,
    // and at 12 it is 5280 and 1199988. Band 3 starts a new row, bands 2 and 4 show captions, and
    // all icon sizes are 2.
    const BandSettings s = ResetBandSettings(15.0f);
    EXPECT_EQ(s.positions, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.newRows, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(s.widthsTwips, (std::array<std::int32_t, 4>{6600, 1499985, 6600, 1499985}));
    EXPECT_EQ(s.visible, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s.captions, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(s.iconSizes, (std::array<std::int16_t, 4>{2, 2, 2, 2}));
    EXPECT_EQ(ResetBandSettings(12.0f).widthsTwips, (std::array<std::int32_t, 4>{5280, 1199988, 5280, 1199988}));
}

TEST(Bands, FlagsNumber) {
    // The number is 100 + 10 if visible + 1 if captioned. The two decoders below must recover both
    // flags for all four combinations.
    EXPECT_EQ(ToolbarFlagsNumber(true, true), 111);
    EXPECT_EQ(ToolbarFlagsNumber(true, false), 110);
    EXPECT_EQ(ToolbarFlagsNumber(false, true), 101);
    EXPECT_EQ(ToolbarFlagsNumber(false, false), 100);
    for (bool v : {false, true})
        for (bool c : {false, true}) {
            EXPECT_EQ(FlagsNumberVisible(ToolbarFlagsNumber(v, c)), v);
            EXPECT_EQ(FlagsNumberCaption(ToolbarFlagsNumber(v, c)), c);
        }
}

TEST(Bands, MergeOrderKeepsHiddenToolbarsInPlace) {
    // All visible: the observed order wins.
    EXPECT_EQ(MergeBandOrder({1, 2, 3, 4}, {2, 1, 3, 4}), (std::array<int, 4>{2, 1, 3, 4}));
    // Toolbar 3 hidden at position 3: the others take the observed order around it.
    EXPECT_EQ(MergeBandOrder({1, 2, 3, 4}, {4, 1, 2}), (std::array<int, 4>{4, 1, 3, 2}));
    // Nothing visible: unchanged.
    EXPECT_EQ(MergeBandOrder({3, 1, 2, 4}, {}), (std::array<int, 4>{3, 1, 2, 4}));
}

TEST(Toolbars, ButtonTables) {
    struct Row { int toolbar; int position; const char* key; const char* tag; };
    const Row rows[] = {
        {1, 1, "Novo", "111"},         {1, 2, "Abrir", "112"},      {1, 3, "Salvar", "113"},
        {1, 4, "", ""},                {1, 5, "Imprimir", "124"},   {1, 6, "Visualizar", "123"},
        {1, 7, "", ""},                {1, 8, "Informações", "211"}, {1, 9, "", ""},
        {1, 10, "Copiar", "222"},      {1, 11, "", ""},             {1, 12, "Idioma", "581"},
        {1, 13, "Opções", "591"},      {1, 14, "", ""},             {1, 15, "Dicas", "912"},
        {1, 16, "Ajuda", "911"},
        {2, 1, "Kelvo", "5211"},       {2, 2, "RelatórioDados", "5212"}, {2, 3, "RelatórioDrive", "5213"},
        {2, 4, "RelatórioPolia", "5214"}, {2, 5, "RelatórioTensionamento", "5215"},
        {3, 1, "Adicionar", "411"},    {3, 2, "Excluir", "412"},    {3, 3, "", ""},
        {3, 4, "Dados", "421"},        {3, 5, "Transmissão", "422"}, {3, 6, "", ""},
        {3, 7, "Status", "431"},
        {4, 1, "Primeiro", "5311"},    {4, 2, "Anterior", "5312"},  {4, 3, "Próximo", "5313"},
        {4, 4, "Último", "5314"},
    };
    // Toolbar sizes in order are 16, 5, 7 and 4. An empty key and tag mark a separator. Each tag
    // equals the mnu number of the matching menu item, for example "Abrir" and MenuArquivoAbrir
    // are both 112.
    const std::size_t sizes[] = {16, 5, 7, 4};
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(ToolbarButtons(t).size(), sizes[t - 1]) << t;
    for (const Row& r : rows) {
        // at() fails the test with an exception if a table is shorter than the row position.
        const ToolbarButtonSpec& b = ToolbarButtons(r.toolbar).at(r.position - 1);
        EXPECT_EQ(QString::fromUtf8(b.key), QString::fromUtf8(r.key)) << r.toolbar << "/" << r.position;
        EXPECT_EQ(QString::fromUtf8(b.tag), QString::fromUtf8(r.tag)) << r.toolbar << "/" << r.position;
    }
    EXPECT_EQ(ToolbarObjectName(1), QStringLiteral("ToolbarPadrão"));
    EXPECT_EQ(ToolbarObjectName(4), QStringLiteral("ToolbarNavegação"));
    // Title keys are 5131 + toolbar - 1, the same numbers as the View > Toolbars items
    // MenuExibirBarra1 to MenuExibirBarra4.
    EXPECT_EQ(ToolbarTitleKey(1), 5131);
    EXPECT_EQ(ToolbarTitleKey(4), 5134);
}

namespace {
// A depth-first search that returns the first item with the name, in pre-order, or nullptr if none
// has it.
const MenuSpec* FindMenu(const std::vector<MenuSpec>& tree, const QString& name) {
    for (const MenuSpec& m : tree) {
        if (m.name == name) return &m;
        if (const MenuSpec* c = FindMenu(m.children, name)) return c;
    }
    return nullptr;
}
// Appends every name in pre-order, separators included, so duplicates anywhere in the tree show
// up.
void CollectNames(const std::vector<MenuSpec>& tree, std::vector<QString>& out) {
    for (const MenuSpec& m : tree) {
        out.push_back(m.name);
        CollectNames(m.children, out);
    }
}
}  // namespace

TEST(Menus, KeysAndShortcuts) {
    struct Row { const char* name; int mnu; const char* shortcut; };
    const Row rows[] = {
        {"MenuArquivo", 1, ""},          {"MenuArquivoNovo", 111, "Ctrl+N"}, {"MenuArquivoAbrir", 112, "Ctrl+O"},
        {"MenuArquivoSalvar", 113, "Ctrl+S"}, {"MenuArquivoSalvarComo", 114, ""},
        {"MenuArquivoConfigurarImpressora", 121, ""}, {"MenuArquivoConfigurarPágina", 122, ""},
        {"MenuArquivoVisualizarImpressão", 123, ""}, {"MenuArquivoImprimir", 124, "Ctrl+P"},
        {"MenuArquivoEnviar", 131, ""},  {"MenuArquivoPropriedades", 132, ""}, {"MenuArquivoHistórico1", 100, ""},
        {"MenuArquivoHistórico9", 100, ""}, {"MenuArquivoSair", 191, ""},
        {"MenuEditar", 2, ""},           {"MenuEditarProjeto", 211, ""},       {"MenuEditarCopiar", 222, "Ctrl+C"},
        {"MenuItem", 4, ""},             {"MenuItemAdicionar", 411, ""},       {"MenuItemExcluir", 412, ""},
        {"MenuItemSelecionarDados", 421, ""}, {"MenuItemSelecionarModelo", 422, ""},
        {"MenuItemExibirStatus", 431, "F4"},
        {"MenuExibir", 5, ""},           {"MenuExibirJanela", 511, ""},        {"MenuExibirStatus", 512, ""},
        {"MenuExibirBarras", 513, ""},   {"MenuExibirBarra1", 5131, ""},       {"MenuExibirBarra4", 5134, ""},
        {"MenuExibirRedefinir", 5138, ""}, {"MenuExibirPersonalizar", 5139, ""}, {"MenuExibirR", 521, ""},
        {"MenuExibirRelatório1", 5211, ""}, {"MenuExibirRelatório5", 5215, ""}, {"MenuExibirP", 531, ""},
        {"MenuExibirPágina1", 5311, ""}, {"MenuExibirPágina4", 5314, ""},     {"MenuExibirIdioma", 581, ""},
        {"MenuExibirOpções", 591, ""},
        {"MenuAjuda", 9, ""},            {"MenuAjudaTópicos", 911, "F1"},      {"MenuAjudaDicas", 912, ""},
        {"MenuAjudaW", 950, ""},         {"MenuAjudaWeb1", 951, ""},           {"MenuAjudaWeb2", 952, ""},
        {"MenuAjudaWeb4", 9521, ""},     {"MenuAjudaWeb7", 9526, ""},          {"MenuAjudaSobre", 991, ""},
    };
    // Each row must exist, have its mnu number and shortcut (empty if none), and not be a
    // separator. The recent-file entries all share mnu 100.
    for (const Row& r : rows) {
        const MenuSpec* m = FindMenu(MainMenuTree(), QString::fromUtf8(r.name));
        ASSERT_NE(m, nullptr) << r.name;
        EXPECT_EQ(m->mnu, r.mnu) << r.name;
        EXPECT_EQ(m->shortcut, QString::fromUtf8(r.shortcut)) << r.name;
        EXPECT_FALSE(m->separator) << r.name;
    }
    // The five menus in order, and the recent files between separators 3 and 4, above exit.
    ASSERT_EQ(MainMenuTree().size(), 5u);
    // In the File menu, separator 3 is at index 12, separator 4 at index 22 and exit at 23. That
    // leaves indices 13 to 21, which is nine slots, the size of the recent-file list.
    const auto& file = MainMenuTree()[0].children;
    EXPECT_EQ(file[12].name, QStringLiteral("MenuArquivoS3"));
    EXPECT_TRUE(file[12].separator);
    EXPECT_EQ(file[22].name, QStringLiteral("MenuArquivoS4"));
    EXPECT_EQ(file[23].name, QStringLiteral("MenuArquivoSair"));
    // Every name is unique, so the window can find each item by it.
    std::vector<QString> names;
    CollectNames(MainMenuTree(), names);
    CollectNames({StatusPopupMenu()}, names);
    // The set has as many elements as the vector only if no name, including those in the status
    // popup, appears twice.
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), names.size());
    const MenuSpec& pop = StatusPopupMenu();
    // The popup has the same mnu, 512, as View > Status bar, with two items around a separator.
    EXPECT_EQ(pop.mnu, 512);
    ASSERT_EQ(pop.children.size(), 3u);
    EXPECT_EQ(pop.children[0].mnu, 5121);
    EXPECT_TRUE(pop.children[1].separator);
    EXPECT_EQ(pop.children[2].mnu, 5122);
}

TEST(Fonts, OnlyInstalledFamiliesArePicked) {
    struct Case { QStringList installed; const char* preferred; const char* title; const char* text; };
    const Case cases[] = {
        {{}, "DejaVu Sans", "DejaVu Sans", "DejaVu Sans"},
        {{"Tahoma"}, "Tahoma", "Tahoma", "Tahoma"},
        {{"Times New Roman", "Verdana"}, "DejaVu Sans", "Verdana", "Verdana"},
        {{"Times New Roman", "Arial", "Tahoma"}, "Tahoma", "Arial", "Tahoma"},
        {{"Times New Roman"}, "DejaVu Sans", "Times New Roman", "Times New Roman"},
    };
    for (const Case& c : cases) {
        // The callback stands in for the installed-font check. Two title fonts (report 0 and 1)
        // and two text fonts (report 2 and the drawing font) are chosen only from installed
        // families. When none of the candidates is installed, they fall back to the default family
        // passed in, here the first argument.
        const DefaultFonts f = DetectDefaultFonts(QStringLiteral("DejaVu Sans"),
                                                  [&](const QString& n) { return c.installed.contains(n); });
        EXPECT_EQ(f.defaultFontName, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(f.preferredFontName, QString::fromUtf8(c.preferred));
        EXPECT_EQ(f.report[0].family, QString::fromUtf8(c.title));
        EXPECT_EQ(f.report[1].family, QString::fromUtf8(c.title));
        EXPECT_EQ(f.report[2].family, QString::fromUtf8(c.text));
        EXPECT_EQ(f.drawing.family, QString::fromUtf8(c.text));
    }
    // With nothing installed, only the styles are checked: titles are bold at 11 and 9 points,
    // text is regular at 8, and the drawing font is 8 points and not italic.
    const DefaultFonts f = DetectDefaultFonts(QStringLiteral("X"), [](const QString&) { return false; });
    EXPECT_TRUE(f.report[0].bold);
    EXPECT_EQ(f.report[0].pointSize, 11);
    EXPECT_TRUE(f.report[1].bold);
    EXPECT_EQ(f.report[1].pointSize, 9);
    EXPECT_FALSE(f.report[2].bold);
    EXPECT_EQ(f.report[2].pointSize, 8);
    EXPECT_FALSE(f.drawing.italic);
    EXPECT_EQ(f.drawing.pointSize, 8);
}

TEST(Status, ProjectCodeTable) {
    struct Case { bool cover; int items; bool path; bool modified; const char* code; };
    const Case cases[] = {
        {true, 2, false, false, "122"}, {true, 1, true, true, "122"},  {true, 0, true, false, "121"},
        {true, 0, false, true, "121"},  {true, 0, false, false, "111"}, {false, 3, true, true, ""},
        {false, 0, true, false, "124"}, {false, 0, false, true, "124"}, {false, 0, false, false, "123"},
    };
    // On the cover: with items, "122"; with no items, "121" if there is a path or changes, else
    // "111". On an item page: with items, empty; with no items, "124" if there is a path or
    // changes, else "123".
    for (const Case& c : cases)
        EXPECT_EQ(ProjectStatusCodeFor(c.cover, c.items, c.path, c.modified), QString::fromUtf8(c.code))
            << c.cover << c.items << c.path << c.modified;
}

TEST(RecentFiles, ReorderAndDrop) {
    std::array<QString, 9> files{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i"};
    // An entry already in the list moves to the front, and those above it move down by one.
    PushRecentFile(files, "/c");
    EXPECT_EQ(files, (std::array<QString, 9>{"/c", "/a", "/b", "/d", "/e", "/f", "/g", "/h", "/i"}));
    // A new path goes to the front and the ninth entry is dropped.
    PushRecentFile(files, "/new");
    EXPECT_EQ(files, (std::array<QString, 9>{"/new", "/c", "/a", "/b", "/d", "/e", "/f", "/g", "/h"}));
    PushRecentFile(files, "/new");  // already first
    EXPECT_EQ(files[1], QStringLiteral("/c"));
    // Paths are compared case-sensitively here, so "/C" is a new entry and "/c" moves to index 2.
    PushRecentFile(files, "/C");  // another file on this file system
    EXPECT_EQ(files[0], QStringLiteral("/C"));
    EXPECT_EQ(files[2], QStringLiteral("/c"));
    std::array<QString, 9> empty{};
    // An empty path adds nothing.
    PushRecentFile(empty, "");
    EXPECT_TRUE(empty[0].isEmpty());
}

TEST(RecentFiles, TwoSpellingsOfOneFileAreOneEntry) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("drive.tqa"));
    const QString link = dir.filePath(QStringLiteral("link.tqa"));
    const QString other = dir.filePath(QStringLiteral("other.tqa"));
    for (const QString& p : {real, other}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(real, link));
    // The folder "sub" is created so that the spelling through "sub/.." passes through a real
    // folder.
    const QString dotted = dir.path() + QStringLiteral("/sub/../drive.tqa");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));

    std::array<QString, 9> files{real, other};
    // Entries are matched by the file they name, not by their text. The link matches real, which
    // is already first, so nothing moves and the stored spelling stays.
    PushRecentFile(files, link);  // already first, spelled through the link
    EXPECT_EQ(files[0], real);
    EXPECT_EQ(files[1], other);
    EXPECT_TRUE(files[2].isEmpty());
    PushRecentFile(files, other);
    // The dotted spelling matches real at index 1. It moves to the front with the new spelling,
    // and no third entry appears.
    PushRecentFile(files, dotted);  // moves up, no second entry
    EXPECT_EQ(files[0], dotted);
    EXPECT_EQ(files[1], other);
    EXPECT_TRUE(files[2].isEmpty());

    EXPECT_TRUE(SameFilePath(real, link));
    // Paths that do not exist still match after ".." is resolved in the text. An empty path
    // matches nothing.
    EXPECT_TRUE(SameFilePath(QStringLiteral("/no/such/../file"), QStringLiteral("/no/file")));
    EXPECT_FALSE(SameFilePath(real, other));
    EXPECT_FALSE(SameFilePath(QString(), real));
}

TEST(RecentFiles, Caption) {
    // The caption is '&', the index, a space and the text after the last '/' or '\'. A '&' in the
    // name is doubled so the menu shows it instead of taking it as an accelerator.
    EXPECT_EQ(RecentFileCaption(1, "/home/u/drive.tqa"), QStringLiteral("&1 drive.tqa"));
    EXPECT_EQ(RecentFileCaption(2, "C:\\x/y\\z.tqa"), QStringLiteral("&2 z.tqa"));
    EXPECT_EQ(RecentFileCaption(3, "C:\\x\\y/z.tqa"), QStringLiteral("&3 z.tqa"));
    EXPECT_EQ(RecentFileCaption(4, "plain.tqa"), QStringLiteral("&4 plain.tqa"));
    EXPECT_EQ(RecentFileCaption(5, "/p/Fans & Pumps.tqa"), QStringLiteral("&5 Fans && Pumps.tqa"));
}
