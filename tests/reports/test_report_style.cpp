// The report services: page sizes of the drawing pages, the style strings,
// text classes and anchors, the label preparation and the report style.
#include "ReportsTestSupport.h"

#include "reports/ReportStyle.h"

#include <QTemporaryDir>

using namespace torqa;
using namespace torqa::reports;

namespace {

// One row of the paper table: a name for the test, the row and orientation passed to
// DrawingPageSize, and the width and height in twips it must return.
struct PaperCase {
    const char* name;
    int row;
    int orientation;
    float width;
    float height;
};

class DrawingPageSizeTest : public ::testing::TestWithParam<PaperCase> {};

// Floats are compared exactly, so DrawingPageSize must return the whole-twip sizes of its table
// unchanged.
TEST_P(DrawingPageSizeTest, FollowsThePaperTable) {
    const PaperCase& c = GetParam();
    const PageSizeTwips s = DrawingPageSize(c.row, c.orientation);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
}

// Orientation 1 gives the table's width and height, and orientation 2 swaps them, as
// IsoA4Landscape and AnsiELandscape show against their portrait rows. Row 11 lies past the table
// and reads as row 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, DrawingPageSizeTest,
    ::testing::Values(PaperCase{"IsoA4", 1, 1, 10605, 15525}, PaperCase{"IsoA3", 2, 1, 15525, 21525},
                      PaperCase{"IsoA2", 3, 1, 21525, 30885}, PaperCase{"IsoA1", 4, 1, 30885, 44205},
                      PaperCase{"IsoA0", 5, 1, 44205, 63525}, PaperCase{"AnsiA", 6, 1, 10845, 14445},
                      PaperCase{"AnsiB", 7, 1, 14445, 22125}, PaperCase{"AnsiC", 8, 1, 22125, 29085},
                      PaperCase{"AnsiD", 9, 1, 29085, 45405}, PaperCase{"AnsiE", 10, 1, 45405, 59565},
                      PaperCase{"IsoA4Landscape", 1, 2, 15525, 10605},
                      PaperCase{"AnsiELandscape", 10, 2, 59565, 45405},
                      PaperCase{"RowOutsideTableReadsAsA4", 11, 1, 10605, 15525}),
    [](const auto& info) { return std::string(info.param.name); });

// The grid lines lie at 45 + 120k twips. For 10601.57, (10601.57 - 45) / 120 is about 87.97, which
// rounds to 88 and lands on 45 + 10560 = 10605. The value 45 is already on a line.
TEST(PageGrid, RoundsToTheNearestGridLineWithTiesToEven) {
    EXPECT_EQ(OnPageGrid(10601.57f), 10605.0f);
    EXPECT_EQ(OnPageGrid(45.0f), 45.0f);
    // (x - 45) / 120 = 0.5 and 1.5: halves go to the even neighbour.
    EXPECT_EQ(OnPageGrid(105.0f), 45.0f);
    EXPECT_EQ(OnPageGrid(225.0f), 285.0f);
    EXPECT_EQ(OnPageGrid(224.0f), 165.0f);
}

// Size 1 with orientation 2 is the landscape row 1 of the table, 15525 by 10605. The page starts
// at a portrait size, so the first call changes it and returns true.
TEST(SizeCadReportPage, ResizesOnceAndStretchesTheBackground) {
    core::Settings s;
    s.RelatCadTamanho = 1;
    s.RelatCadOrientacao = 2;
    ReportPageModel page;
    page.width = 10575;
    page.height = 15495;
    page.AddShape(QStringLiteral("ShapeFundo"), -1, 0, 0, 10575, 15495);
    EXPECT_TRUE(SizeCadReportPage(page, s));
    EXPECT_EQ(page.width, 15525);
    EXPECT_EQ(page.height, 10605);
    // The background shape takes the new page size, so it still covers the whole page.
    const ReportControl* fundo = page.Find(QStringLiteral("ShapeFundo"));
    EXPECT_EQ(fundo->width, 15525);
    EXPECT_EQ(fundo->height, 10605);
    // The same settings again: the early exit leaves everything as it is.
    page.Find(QStringLiteral("ShapeFundo"))->width = 1;
    EXPECT_FALSE(SizeCadReportPage(page, s));
    EXPECT_EQ(page.Find(QStringLiteral("ShapeFundo"))->width, 1);
}

// ---- Style strings -----------------------------------------------------------------

struct StyleCase {
    // components holds one flag character per group and colours holds eight digits per group.
    // shown and colourValues are what ParseReportStyle must read from them.
    const char* name;
    const char* components;
    const char* colours;
    std::array<bool, 7> shown;
    std::array<RgbNumber, 7> colourValues;
};

// These seven colours fill any colour group that is missing or cannot be read, and their values
// are used as they stand.
constexpr std::array<RgbNumber, 7> kDefaults{14811135, 5243040, 10506240, 0, 8404992, 8404992, 8404992};

class StyleStringTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(StyleStringTest, ReadsGroupByGroup) {
    const StyleCase& c = GetParam();
    const ReportStyleValues v = ParseReportStyle(QString::fromUtf8(c.components), QString::fromUtf8(c.colours));
    EXPECT_EQ(v.shown, c.shown);
    EXPECT_EQ(v.colours, c.colourValues);
}

// Each case spoils one part of the strings. A flag that is not 0 or 1 takes its default, as 'x'
// and '?' take true. Short strings read what they have and default the rest. A colour group with
// letters, a sign, a blank or a value of 16777216 takes its default, while 16777215 is kept. Empty
// strings give every default.
INSTANTIATE_TEST_SUITE_P(
    Strings, StyleStringTest,
    ::testing::Values(
        StyleCase{"Defaults", "0111110", "14811135052430401050624000000000084049920840499208404992",
                  {false, true, true, true, true, true, false}, kDefaults},
        StyleCase{"OnlyBackground", "1000000", "00000255000000010000000200000003000000040000000500000006",
                  {true, false, false, false, false, false, false}, {255, 1, 2, 3, 4, 5, 6}},
        StyleCase{"BadFlagTakesItsDefault", "1x0?000", "14811135052430401050624000000000084049920840499208404992",
                  {true, true, false, true, false, false, false}, kDefaults},
        StyleCase{"ShortTextsTakeDefaultsForMissingGroups", "10", "00000001",
                  {true, false, true, true, true, true, false}, {1, 5243040, 10506240, 0, 8404992, 8404992, 8404992}},
        StyleCase{"LettersInAColourGroup", "0111110", "1481113505243040105062400000000008404992084049920840abcd",
                  {false, true, true, true, true, true, false}, kDefaults},
        StyleCase{"ColourAboveWhite", "0111110", "16777216052430401050624000000000084049920840499216777215",
                  {false, true, true, true, true, true, false},
                  {14811135, 5243040, 10506240, 0, 8404992, 8404992, 16777215}},
        StyleCase{"SignsAndBlanksAreNoDigits", "0111110", "+1481113 5243040105062400000000008404992084049920840499-",
                  {false, true, true, true, true, true, false}, kDefaults},
        StyleCase{"EmptyTexts", "", "", {false, true, true, true, true, true, false}, kDefaults}),
    [](const auto& info) { return std::string(info.param.name); });

// A tag of two characters is class 1 and a tag of three characters is class 2, whatever the
// characters are ("Ra" is class 1). Every other length, the empty tag included, is class 3.
TEST(TextClasses, FollowTheTagLength) {
    struct Case {
        const char* tag;
        int textClass;
    } cases[] = {{"15", 1}, {"151", 2}, {"", 3}, {"1", 3}, {"1511", 3}, {"411202", 3}, {"Ra", 1}};
    for (const Case& c : cases) EXPECT_EQ(TextClassOfTag(QString::fromUtf8(c.tag)), c.textClass) << c.tag;
}

// The anchor is (top + height / 2) times ten. 1830 and 180 give (1830 + 90) * 10 = 19200, and 240
// and 195 give (240 + 97.5) * 10 = 3375.
TEST(Anchors, AreTheCentreInTenthsOfATwipRoundedHalfToEven) {
    EXPECT_EQ(LabelAnchor(1830, 180), 19200);
    EXPECT_EQ(LabelAnchor(240, 195), 3375);
    EXPECT_EQ(LabelAnchor(100.025, 0), 1000);   // 1000.25
    EXPECT_EQ(LabelAnchor(100.25, 0), 1002);    // 1002.5 goes to the even 1002
    EXPECT_EQ(LabelAnchor(100.75, 0), 1008);    // 1007.5 goes to the even 1008
}

// The label's top is 630 and its height 180, so its anchor is (630 + 90) * 10 = 7200. Line2 runs
// down from 120 to 1320 at x 3600, and Line1 runs across at y 120.
TEST(PrepareReportLabels, AnchorsLabelsShowsAmpersandsAndLengthensVerticalLines) {
    ReportPageModel page;
    ReportControl& label = page.AddLabel(QStringLiteral("LabelH"), 1, QString(), 3720, 630, QStringLiteral("A & B"));
    label.height = 180;
    page.AddLine(QStringLiteral("Line2"), 0, 3600, 120, 3600, 1320);
    page.AddLine(QStringLiteral("Line1"), 0, 3600, 120, 10440, 120);
    // Before preparation the shown text drops the single ampersand, and after it the caption shows
    // as written.
    EXPECT_EQ(ShownText(label), QStringLiteral("A  B"));
    PrepareReportLabels(page, {15.0f, 12.0f});
    EXPECT_TRUE(label.hasAnchor);
    EXPECT_EQ(label.anchor, 7200);
    EXPECT_EQ(ShownText(label), QStringLiteral("A & B"));
    // The vertical line's lower end moves down by 12, the second of the two values passed in, from
    // 1320 to 1332. The horizontal line keeps both of its ends.
    EXPECT_EQ(page.Find(QStringLiteral("Line2"), 0)->y2, 1332);
    EXPECT_EQ(page.Find(QStringLiteral("Line1"), 0)->x2, 10440);
    EXPECT_EQ(page.Find(QStringLiteral("Line1"), 0)->y2, 120);
}

// ---- The style on a page ------------------------------------------------------------

class ApplyStyleTest : public ::testing::Test {
protected:
    // The page holds the controls the style reads: the background, the logo picture and its frame,
    // the drawing frame, two Line1 controls with indices 0 and 1 (the second tagged "1"), and one
    // label of each text class.
    void SetUp() override {
        torqa::testing::TestApp();
        torqa::testing::ResetReportSettings(settings);
        env.defaultFonts = host.fonts;
        env.productLogo = host.logo;
        env.fontInstalled = [this](const QString& f) { return host.FontInstalled(f); };
        page.width = 10575;
        page.height = 15495;
        page.AddShape(QStringLiteral("ShapeFundo"), -1, 0, 0, 10575, 15495);
        page.AddImage(QStringLiteral("ImageLogo"), -1, 120, 120, 3375, 1215);
        page.AddShape(QStringLiteral("ShapeLogo"), -1, 120, 120, 3375, 1215);
        page.AddShape(QStringLiteral("ShapeCad"), -1, 120, 4920, 10335, 10000);
        page.AddLine(QStringLiteral("Line1"), 0, 120, 1800, 5160, 1800);
        page.AddLine(QStringLiteral("Line1"), 1, 120, 2040, 5160, 2040, QStringLiteral("1"));
        // Each label takes the current control count as its index, so the three Label controls
        // differ by index. Each starts at the design height of its class, and the style can then
        // change that height.
        auto label = [this](const QString& tag, double top) -> ReportControl& {
            ReportControl& l = page.AddLabel(QStringLiteral("Label"), int(page.Controls().size()), tag, 240, top,
                                             QStringLiteral("Caption"));
            l.height = DesignLabelHeight(TextClassOfTag(tag));
            return l;
        };
        title = &label(QStringLiteral("15"), 240);
        topic = &label(QStringLiteral("151"), 1560);
        text = &label(QString(), 1830);
        // The labels are prepared before any test runs, so each one carries its anchor when
        // ApplyReportStyle sees it.
        PrepareReportLabels(page, env.tpp);
    }

    torqa::testing::RecordingHost host;
    core::Settings settings;
    StyleEnvironment env;
    ReportPageModel page;
    // title, topic and text point at the labels of classes 1, 2 and 3 inside page.
    ReportControl* title = nullptr;
    ReportControl* topic = nullptr;
    ReportControl* text = nullptr;
};

// The reset settings carry no usable fonts, so every class takes its entry of host.fonts. Those
// families, weights and sizes are written back, with italic written as false.
TEST_F(ApplyStyleTest, FirstStylingGivesEveryClassItsDefaultFontAndWritesItIntoTheSettings) {
    ApplyReportStyle(page, settings, env);
    for (int c = 1; c <= 3; ++c) {
        const QFont& d = host.fonts[c - 1];
        EXPECT_EQ(settings.RelatFonteNome[c - 1], d.family()) << c;
        EXPECT_EQ(settings.RelatFonteNegrito[c - 1], d.bold()) << c;
        EXPECT_FALSE(settings.RelatFonteItalico[c - 1]) << c;
        EXPECT_EQ(settings.RelatFonteTamanho[c - 1], int(d.pointSizeF())) << c;
    }
    // The recording host's default fonts give sizes 11, 9 and 8, with the title bold and the text
    // not.
    EXPECT_EQ(title->font.pointSizeF(), 11);
    EXPECT_TRUE(title->font.bold());
    EXPECT_EQ(topic->font.pointSizeF(), 9);
    EXPECT_EQ(text->font.pointSizeF(), 8);
    EXPECT_FALSE(text->font.bold());
    // Colours 2, 3 and 4 are the text colours of the three classes.
    EXPECT_EQ(title->textColour, 5243040);
    EXPECT_EQ(topic->textColour, 10506240);
    EXPECT_EQ(text->textColour, 0);
}

// Class 1 names a family that is not installed, class 2 has size 0, and class 3 is valid and
// italic. The first two are replaced in the settings by their default font, and the third is kept
// and applied to the label.
TEST_F(ApplyStyleTest, AFontThatCannotBeAppliedFallsBackAndAGoodOneStays) {
    const QString family = host.fonts[2].family();
    settings.RelatFonteNome = {QStringLiteral("No Such Font Family 42"), family, family};
    settings.RelatFonteTamanho = {14, 0, 12};
    settings.RelatFonteItalico[2] = true;
    ApplyReportStyle(page, settings, env);
    EXPECT_EQ(settings.RelatFonteNome[0], host.fonts[0].family());   // not installed
    EXPECT_EQ(settings.RelatFonteTamanho[0], 11);
    EXPECT_EQ(settings.RelatFonteTamanho[1], 9);                     // size 0
    EXPECT_EQ(settings.RelatFonteTamanho[2], 12);                    // kept as chosen
    EXPECT_TRUE(settings.RelatFonteItalico[2]);
    EXPECT_EQ(text->font.pointSizeF(), 12);
    EXPECT_TRUE(text->font.italic());
}

// A default size of 8.5 stores 8 and a size of 9.5 stores 10, because each half goes to the even
// whole point.
TEST_F(ApplyStyleTest, ADefaultSizeWithAFractionIsTakenToTheNearestWholePointHalfToEven) {
    env.defaultFonts[2].setPointSizeF(8.5);
    env.defaultFonts[1].setPointSizeF(9.5);
    ApplyReportStyle(page, settings, env);
    EXPECT_EQ(settings.RelatFonteTamanho[2], 8);
    EXPECT_EQ(settings.RelatFonteTamanho[1], 10);
}

// The centre is measured before styling. A 20-point font makes the label taller than 300 twips,
// and its top moves up by half the growth, so the centre stays within 0.05.
TEST_F(ApplyStyleTest, ALabelKeepsItsVerticalCentreWhenItsFontGrows) {
    const double centre = text->top + text->height / 2;
    settings.RelatFonteNome[2] = host.fonts[2].family();
    settings.RelatFonteTamanho[2] = 20;
    ApplyReportStyle(page, settings, env);
    EXPECT_GT(text->height, 300);
    EXPECT_NEAR(text->top + text->height / 2, centre, 0.05);
    // Styling again with the same font: the height does not change and the label stays.
    const double top = text->top;
    ApplyReportStyle(page, settings, env);
    EXPECT_EQ(text->top, top);
}

// A label hidden before styling stays hidden, and the others are shown. formerlyVisible ends false
// on the text label.
TEST_F(ApplyStyleTest, HiddenLabelsStayHiddenAndVisibleOnesShowAgain) {
    topic->visible = false;
    ApplyReportStyle(page, settings, env);
    EXPECT_FALSE(topic->visible);
    EXPECT_TRUE(text->visible);
    EXPECT_TRUE(title->visible);
    EXPECT_FALSE(text->formerlyVisible);
}

TEST_F(ApplyStyleTest, ComponentsGovernBackgroundLinesAndFrames) {
    struct Case {
        const char* components;
        int item;
        bool fundo, line0, line1, logoFrame, cadFrame;
    } cases[] = {
        {"0111110", 1, false, true, true, false, true},
        {"1000000", 1, true, false, false, false, false},
        {"0000001", 1, false, false, false, true, false},
        {"0111110", 0, false, true, false, false, true},  // no item: the value-table line is hidden
    };
    // The first flag alone shows the background, and the last flag alone frames the logo. The
    // middle flags of "0111110" turn on both lines and the drawing frame. With item 0, the Line1
    // tagged "1" stays off even when its flag is set.
    for (const Case& c : cases) {
        settings.RelatComponentes = QString::fromUtf8(c.components);
        settings.RelatCores = QStringLiteral("00000001000000020000000300000004000000050000000600000007");
        env.currentItemNumber = c.item;
        ApplyReportStyle(page, settings, env);
        const ReportControl* fundo = page.Find(QStringLiteral("ShapeFundo"));
        EXPECT_EQ(fundo->visible, c.fundo) << c.components;
        EXPECT_EQ(fundo->fillColour, 1);
        EXPECT_EQ(page.Find(QStringLiteral("Line1"), 0)->border, c.line0) << c.components;
        EXPECT_EQ(page.Find(QStringLiteral("Line1"), 1)->border, c.line1) << c.components << c.item;
        EXPECT_EQ(page.Find(QStringLiteral("Line1"), 1)->borderColour, 5);
        EXPECT_EQ(page.Find(QStringLiteral("ShapeLogo"))->border, c.logoFrame) << c.components;
        EXPECT_EQ(page.Find(QStringLiteral("ShapeLogo"))->borderColour, 7);
        EXPECT_EQ(page.Find(QStringLiteral("ShapeCad"))->border, c.cadFrame) << c.components;
        EXPECT_EQ(page.Find(QStringLiteral("ShapeCad"))->borderColour, 6);
        // Texts show whatever their flags say.
        EXPECT_TRUE(title->visible && topic->visible && text->visible);
        EXPECT_EQ(title->textColour, 2);
        EXPECT_EQ(text->textColour, 4);
    }
}

// A PNG saved under a .wmf name, a missing file, an empty path and a text file named .png all give
// a null picture. Only the product logo and the readable .png show a picture here.
TEST_F(ApplyStyleTest, LogoIsTheProductLogoOrTheUsersPictureOrNothing) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("logo.png"));
    QImage own(40, 20, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(png));
    const QString wmf = dir.filePath(QStringLiteral("logo.wmf"));
    ASSERT_TRUE(own.save(wmf, "PNG"));  // a picture named as a metafile
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    struct Case {
        const char* name;
        bool own;
        QString path;
        QSize size;  // null: an empty logo box
    } cases[] = {
        {"ProductLogo", false, png, host.logo.size()},
        {"UsersPicture", true, png, QSize(40, 20)},
        {"MissingFile", true, dir.filePath(QStringLiteral("gone.png")), QSize()},
        {"EmptyPath", true, QString(), QSize()},
        {"Metafile", true, wmf, QSize()},
        {"NotAPicture", true, text, QSize()},
    };
    // The same page and settings are styled once per case, so a case that gives no picture also
    // shows that the previous case's picture was cleared.
    for (const Case& c : cases) {
        settings.RelatLogotipo = c.own;
        settings.RelatImagem = c.path;
        ApplyReportStyle(page, settings, env);
        const QImage& shown = page.Find(QStringLiteral("ImageLogo"))->picture;
        if (c.size.isValid())
            EXPECT_EQ(shown.size(), c.size) << c.name;
        else
            EXPECT_TRUE(shown.isNull()) << c.name;
    }
}

// In the cases here, a font is applied with a non-blank name, a size above zero and a family the
// callback reports as installed. Each false case breaks one of these three.
TEST(FontCanBeApplied, IsAnExplicitCheck) {
    auto installed = [](const QString& f) { return f == QStringLiteral("Installed"); };
    EXPECT_TRUE(FontCanBeApplied(QStringLiteral("Installed"), 8, installed));
    EXPECT_FALSE(FontCanBeApplied(QString(), 8, installed));
    EXPECT_FALSE(FontCanBeApplied(QStringLiteral("  "), 8, installed));
    EXPECT_FALSE(FontCanBeApplied(QStringLiteral("Installed"), 0, installed));
    EXPECT_FALSE(FontCanBeApplied(QStringLiteral("Installed"), -3, installed));
    EXPECT_FALSE(FontCanBeApplied(QStringLiteral("Elsewhere"), 8, installed));
}

}  // namespace
