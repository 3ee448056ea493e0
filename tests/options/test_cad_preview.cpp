// The drawing tab's preview: the schematic drive drawn through the drawing
// library, checked call by call on a recording surface and pixel by pixel on
// an image, and in the window as the user edits.
#include "OptionsTestSupport.h"

#include "drawing/CadStyle.h"
#include "drawing/Colours.h"
#include "drawing/ImageSurface.h"
#include "drawing/testing/RecordingSurface.h"
#include "options/CadPreview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include <memory>

using namespace torqa;
using namespace torqa::options;
using drawing::Colour;
using drawing::RGBColour;
using drawing::testing::CallKind;
using drawing::testing::FixedTextMeasurer;
using drawing::testing::RecordingSurface;

namespace {

// Distinct colours: the line, fill and text colour of each class differ from
// every other, and the fills are grey enough that shading changes them.
CadPreviewStyle SampleStyle(bool light) {
    // Each class gets three colour rows, each changing a different channel with the class number.
    // Row 0 has red 10c, row 1 has green 20c with red 128 and blue 100, and row 2 has blue 10c, so
    // no two entries coincide.
    CadPreviewStyle style;
    style.light = light;
    for (int c = 1; c <= kCadClasses; ++c) {
        style.colours[0][c - 1] = RGBColour(10 * c, 0, 0);
        style.colours[1][c - 1] = RGBColour(128, 20 * c, 100);
        style.colours[2][c - 1] = RGBColour(0, 0, 10 * c);
    }
    style.colours[1][0] = RGBColour(250, 250, 240);  // a light background
    return style;
}

// Converts a pixel into the same Colour type the style returns, so image pixels can be compared
// with style values directly.
Colour PixelAt(const QImage& image, int x, int y) { return drawing::FromQColor(image.pixelColor(x, y)); }

// Status icons of one plain colour in the size of their list.
class PlainStatusIcons final : public drawing::StatusIconSource {
public:
    PlainStatusIcons() { drawing::SetStatusIconSource(this); }
    ~PlainStatusIcons() override { drawing::SetStatusIconSource(nullptr); }
    // Only the "OK" key yields a picture; any other key gets an empty image. The green square
    // fills the whole size given by StatusIconSize, which is what the pixel test finds at the
    // icon's corners.
    QImage Picture(int sizeDigit, const QString& key) const override {
        if (key != QStringLiteral("OK")) return {};
        const int size = drawing::StatusIconSize(sizeDigit);
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(QColor(0, 200, 0));
        return image;
    }
};

class CadPreviewTest : public torqa::testing::OptionsTest {};

// 177 x 145 pixels: R1 25, R2 38, R3 21, s1 7, s2 11, s3 6, k1 2, k2 4, t 8,
// x1 27, x2 137, y 69, x3 76, y3 80 (the geometry table of the drawing tab).
TEST_F(CadPreviewTest, DrawsTheSchematicDriveInItsSteps) {
    // FixedTextMeasurer makes every character 7 pixels wide and 13 high, so text positions below
    // follow from the character count.
    RecordingSurface surface(177, 145);
    FixedTextMeasurer label(7, 13);
    label.SetFont({QStringLiteral("Courier New"), true, false, 10});
    const CadPreviewStyle style = SampleStyle(false);
    const CadPreviewGeometry g = DrawCadPreview(surface, label, style);
    // Drawing returns the same layout as computing it directly with a third argument of 0, the
    // value the icon test shows for no status icon.
    EXPECT_EQ(g, ComputeCadPreviewGeometry(177, 145, 0));

    ASSERT_FALSE(surface.calls.empty());
    EXPECT_EQ(surface.calls[0].kind, CallKind::Cls);
    EXPECT_EQ(surface.calls[0].backColor, style.Fill(1)) << "the background is the class 1 fill colour";

    // The belt: t + 1 lines per span, the outer ones in the belt line colour.
    const auto lines = surface.Of(CallKind::Line);
    // With t = 8 there are 9 lines per span, 18 in all, plus the 3 dimension lines drawn last.
    ASSERT_EQ(lines.size(), 2u * (g.t + 1) + 3);
    for (int i = 0; i <= g.t; ++i) {
        SCOPED_TRACE(i);
        const auto& upper = lines[2 * i];
        const auto& lower = lines[2 * i + 1];
        // Upper and lower lines alternate. The upper span runs from the top of the driver pulley
        // (69 - 25 = 44) to the top of the driven one (69 - 38 = 31), and the lower from 94 to
        // 107; each later line moves one pixel inward.
        EXPECT_EQ(upper.args, (std::vector<double>{27, 44.0 + i, 137, 31.0 + i}));
        EXPECT_EQ(lower.args, (std::vector<double>{27, 94.0 - i, 137, 107.0 - i}));
        // Only the first and last line of each span are in the line colour, so the belt is
        // outlined and filled with its fill colour between.
        const Colour expected = (i == 0 || i == g.t) ? style.Line(2) : style.Fill(2);
        EXPECT_EQ(upper.colour, expected);
        EXPECT_EQ(lower.colour, expected);
    }
    // The centre distance along the bottom edge, in the dimension line colour.
    const std::vector<std::vector<double>> dimension{{27, 142, 137, 142}, {27, 139, 27, 145}, {137, 139, 137, 145}};
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(lines[lines.size() - 3 + d].args, dimension[d]);
        EXPECT_EQ(lines[lines.size() - 3 + d].colour, style.Line(1));
    }

    // Pulleys and shafts are discs in their classes' colours (light off: one filled circle each).
    const auto circles = surface.Of(CallKind::Circle);
    const struct {
        double cx, cy, radius;
        int colourClass;
    } discs[] = {{27, 69, 25, 3}, {137, 69, 38, 4}, {76, 80, 21, 7}, {27, 69, 7, 5}, {137, 69, 11, 6}, {76, 80, 6, 8}};
    for (const auto& d : discs) {
        SCOPED_TRACE(d.colourClass);
        bool filled = false, outlined = false;
        for (const auto& c : circles) {
            // Circles are matched on exact centre and radius, so a disc drawn one pixel off fails
            // both checks.
            if (c.args[0] != d.cx || c.args[1] != d.cy || c.args[2] != d.radius) continue;
            if (c.fillStyle == drawing::kFillSolid && c.fillColor == style.Fill(d.colourClass)) filled = true;
            if (c.fillStyle == drawing::kFillTransparent && c.colour == style.Line(d.colourClass)) outlined = true;
        }
        EXPECT_TRUE(filled);
        EXPECT_TRUE(outlined);
    }
    // Keys: squares of side 2k centred on the top of the driver and driven shafts.
    std::vector<std::vector<double>> keys;
    for (const auto& b : surface.Of(CallKind::Box))
        if (b.colour == style.Line(5) || b.colour == style.Line(6)) keys.push_back(b.args);
    // Driver key: k1 = 2 around (27, 69 - 7 = 62) gives 25..29 by 60..64. Driven key: k2 = 4
    // around (137, 69 - 11 = 58) gives 133..141 by 54..62.
    EXPECT_EQ(keys, (std::vector<std::vector<double>>{{25, 60, 29, 64}, {133, 54, 141, 62}}));

    // The eight sample texts (7 x 13 pixels a character) in the label's font and their classes' text colours.
    const auto prints = surface.Of(CallKind::Print);
    // Texts are centred on their anchors at 7 pixels a character. "1234" is 28 wide, so it starts
    // at the belt midpoint 82 minus 14. Shaft labels sit just below their shafts, and pulley
    // labels end at the top of their pulleys.
    const struct {
        const char* text;
        int colourClass;
        double left, top;
    } texts[] = {
        {"1234", 1, 82 - 14, 145 - 3 - 13},  {"12", 8, 76 - 7, 80 + 6},   {"12", 6, 137 - 7, 69 + 11},
        {"12", 5, 27 - 7, 69 + 7},           {"123", 7, 76 - 10.5, 60},    // nearest(80 - 6 - 7.5 - 6.5)
        {"123", 4, 137 - 10.5, 69 - 38 - 13}, {"123", 3, 27 - 10.5, 69 - 25 - 13},
        {"1234", 2, 82 - 14, 69 - 31.5 - 13},
    };
    // The order of the prints is fixed as listed, so the table is compared index by index.
    ASSERT_EQ(prints.size(), 8u);
    for (size_t i = 0; i < prints.size(); ++i) {
        SCOPED_TRACE(texts[i].text);
        EXPECT_EQ(prints[i].text, QString::fromLatin1(texts[i].text));
        EXPECT_EQ(prints[i].args, (std::vector<double>{texts[i].left, texts[i].top}));
        EXPECT_EQ(prints[i].foreColor, style.Text(texts[i].colourClass));
        EXPECT_EQ(prints[i].font, label.Font());
    }
    EXPECT_TRUE(surface.Of(CallKind::Picture).empty()) << "no status icon asked for";
}

TEST_F(CadPreviewTest, LightingOnAndOffLeavesTheStoredLightingAsItWas) {
    // Fill (128, 40, 100) shaded: f = min(1.5, 255 / (255 - 40)) = 1.186..., each channel 255 - 1.093 (255 - c)
    // to the nearest whole number: 116.19, 20.00, 85.58.
    const Colour shadedBelt = RGBColour(116, 20, 86);
    const struct {
        const char* name;
        bool stored, light;
        Colour innerBeltLine;
    } cases[] = {
        {"stored on, button down", true, true, shadedBelt},
        {"stored on, button up", true, false, RGBColour(128, 40, 100)},
        {"stored off, button down", false, true, shadedBelt},
        {"stored off, button up", false, false, RGBColour(128, 40, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::AppSettings().CadLuz = c.stored;
        RecordingSurface surface(177, 145);
        FixedTextMeasurer label;
        DrawCadPreview(surface, label, SampleStyle(c.light));
        EXPECT_EQ(core::AppSettings().CadLuz, c.stored);
        EXPECT_EQ(surface.Of(CallKind::Line)[2].colour, c.innerBeltLine);
        // Lighting grades each disc in rings; without it each is one filled circle and its border.
        EXPECT_EQ(surface.Of(CallKind::Circle).size() > 12, c.light);

        // A drawing call that raises still gives the lighting back.
        RecordingSurface failing(177, 145);
        // The recording surface throws std::runtime_error at its third call. The check after it
        // shows CadLuz is restored even when drawing is cut short.
        failing.failAtCall = 3;
        EXPECT_THROW(DrawCadPreview(failing, label, SampleStyle(c.light)), std::runtime_error);
        EXPECT_EQ(core::AppSettings().CadLuz, c.stored);
    }
}

// Icon digits 1, 2 and 3 give sizes 16, 24 and 32 pixels. The drive drops by half of that size,
// and the icon is centred over x = 82.
TEST_F(CadPreviewTest, TheStatusIconMovesTheDriveDownByHalfItsSize) {
    PlainStatusIcons icons;
    const struct {
        const char* name;
        int digit;
        int y;                  // the pulley centres' height
        double iconLeft;        // (x1 + x2) / 2 - size / 2
    } cases[] = {
        {"no icon", 0, 69, 0},
        {"small icons", 1, 69 + 8, 82 - 8},
        {"medium icons", 2, 69 + 12, 82 - 12},
        {"large icons", 3, 69 + 16, 82 - 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface surface(177, 145);
        FixedTextMeasurer label;
        CadPreviewStyle style = SampleStyle(true);
        style.statusIcon = c.digit;
        const CadPreviewGeometry g = DrawCadPreview(surface, label, style);
        EXPECT_EQ(g.y, c.y);
        // The first belt line starts at the top of the driver pulley, y - R1 = y - 25, so it must
        // move with y.
        EXPECT_EQ(surface.Of(CallKind::Line)[0].args[1], c.y - 25.0) << "the belt moves with the pulleys";
        const auto pictures = surface.Of(CallKind::Picture);
        if (c.digit == 0) {
            EXPECT_TRUE(pictures.empty());
            continue;
        }
        ASSERT_EQ(pictures.size(), 1u);
        // Corner, then the picture's size.
        const double size = 2 * (82 - c.iconLeft);
        EXPECT_EQ(pictures[0].args, (std::vector<double>{c.iconLeft, 2, size, size}));
    }
}

// Drawn onto a real image with real text measurement. Each probe point is chosen inside one part
// and away from the others and from the texts.
TEST_F(CadPreviewTest, PixelsOfTheDrawnPreview) {
    PlainStatusIcons icons;
    drawing::ImageTextMeasurer label;
    label.SetFont({QStringLiteral("Arial"), false, false, 8});
    {
        SCOPED_TRACE("lighting off");
        drawing::ImageSurface surface(177, 145);
        const CadPreviewStyle style = SampleStyle(false);
        DrawCadPreview(surface, label, style);
        const QImage& image = surface.Image();
        EXPECT_EQ(PixelAt(image, 0, 0), style.Fill(1)) << "background";
        EXPECT_EQ(PixelAt(image, 176, 0), style.Fill(1)) << "background";
        // (12, 69) is 15 pixels left of the driver centre: inside R1 = 25, outside the shaft's 7.
        // The driven and idler probes likewise lie between shaft and rim.
        EXPECT_EQ(PixelAt(image, 12, 69), style.Fill(3)) << "driver pulley";
        EXPECT_EQ(PixelAt(image, 157, 69), style.Fill(4)) << "driven pulley";
        EXPECT_EQ(PixelAt(image, 62, 80), style.Fill(7)) << "idler pulley";
        EXPECT_EQ(PixelAt(image, 27, 72), style.Fill(5)) << "driver shaft";
        EXPECT_EQ(PixelAt(image, 137, 74), style.Fill(6)) << "driven shaft";
        EXPECT_EQ(PixelAt(image, 76, 82), style.Fill(8)) << "idler shaft";
        EXPECT_EQ(PixelAt(image, 27, 62), style.Fill(5)) << "driver key";
        EXPECT_EQ(PixelAt(image, 137, 58), style.Fill(6)) << "driven key";
        // Row 54 is the top edge of the driven key box (58 - 4), so it has the key's line colour,
        // not its fill.
        EXPECT_EQ(PixelAt(image, 137, 54), style.Line(6)) << "driven key's border";
        EXPECT_EQ(PixelAt(image, 82, 142), style.Line(1)) << "dimension line";
        EXPECT_EQ(PixelAt(image, 27, 140), style.Line(1)) << "dimension tick";
        // At x = 82 the upper span's lines run from y 37.5 to 45.5, so row 41 falls between its
        // border lines. At x = 60 the lower span covers about 89.9 to 97.9, which holds row 95.
        EXPECT_EQ(PixelAt(image, 82, 41), style.Fill(2)) << "inside the upper belt span";
        EXPECT_EQ(PixelAt(image, 60, 95), style.Fill(2)) << "inside the lower belt span";
    }
    {
        SCOPED_TRACE("lighting on, large status icon");
        drawing::ImageSurface surface(177, 145);
        CadPreviewStyle style = SampleStyle(true);
        style.statusIcon = 3;
        DrawCadPreview(surface, label, style);
        const QImage& image = surface.Image();
        // The large icon moves the drive down 16 pixels, so the driver shaft's centre is at (27,
        // 85).
        const QColor centre = image.pixelColor(27, 69 + 16);
        EXPECT_GE(centre.red(), 240) << "the shaft grades to white at its centre";
        EXPECT_GE(centre.green(), 240);
        EXPECT_GE(centre.blue(), 240);
        // x = 3 is 24 pixels from the driver centre, just inside its 25-pixel rim, where lighting
        // darkens the fill.
        EXPECT_NE(PixelAt(image, 2 + 1, 69 + 16), style.Fill(3)) << "the rim is darkened";
        // The 32-pixel icon starts at (66, 2), so its last pixel is at (97, 33), and row 1 above
        // it is still background.
        EXPECT_EQ(PixelAt(image, 66, 2), RGBColour(0, 200, 0)) << "icon's top left corner";
        EXPECT_EQ(PixelAt(image, 97, 33), RGBColour(0, 200, 0)) << "icon's bottom right corner";
        EXPECT_EQ(PixelAt(image, 66, 1), style.Fill(1)) << "2 pixels below the top edge";
    }
}

// ---- in the window --------------------------------------------------------------------------------

class CadPreviewWindowTest : public torqa::testing::OptionsTest {
protected:
    // Showing the window and processing events lets the picture lay itself out and draw before the
    // test reads its image.
    std::unique_ptr<OptionsWindow> Open() {
        auto w = std::make_unique<OptionsWindow>(nullptr, Host());
        w->SelectTab(4);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // These fakes are installed for the whole life of each window test. Answers pushed into
    // dialogs are handed out when the window opens a colour or font dialog.
    torqa::testing::KeyTextSource texts;
    torqa::testing::RecordingShell shell;
    torqa::testing::RecordingBeeper beeper;
    torqa::testing::ScriptedFileDialogs dialogs;
};

TEST_F(CadPreviewWindowTest, TheBackgroundColourRepaintsTheWholePreview) {
    auto w = Open();
    const QImage& before = w->PictureCad()->Image();
    ASSERT_GT(before.width(), 100);
    EXPECT_EQ(PixelAt(before, 0, 0), 16777215) << "the default background is white";
    // The colour answer is queued before the button is triggered, so the window's colour dialog
    // returns it at once.
    w->ComboCadComponente()->setCurrentIndex(0);
    dialogs.colorAnswers.push_back(RGBColour(0, 0, 96));
    w->CadColourButton(2, 1)->trigger();
    const QImage& image = w->PictureCad()->Image();
    for (const QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1)})
        EXPECT_EQ(PixelAt(image, p.x(), p.y()), RGBColour(0, 0, 96)) << p.x() << "," << p.y();
}

// The status bar sits 2 pixels below the picture. Hiding it grows the picture, and the image drawn
// in it, by the bar's height plus that gap. Showing it again restores the height.
TEST_F(CadPreviewWindowTest, TheStatusBarAndTheStatusIconShapeThePreview) {
    auto w = Open();
    QStatusBar* bar = w->StatusBarCad();
    const int withBar = w->PictureCad()->height();
    const int y = w->PictureCad()->Geometry().y;
    EXPECT_EQ(w->PictureCad()->Image().height(), withBar) << "the drawing fills the resized picture";
    EXPECT_EQ(bar->y(), w->PictureCad()->y() + withBar + 2);
    w->CheckCadStatus()->click();
    EXPECT_EQ(w->PictureCad()->height(), withBar + bar->height() + 2);
    EXPECT_EQ(w->PictureCad()->Image().height(), withBar + bar->height() + 2);
    w->CheckCadStatus()->click();
    EXPECT_EQ(w->PictureCad()->height(), withBar);

    // Icons on at first start (medium); large icons move the drive down by 16 pixels, none by 0.
    ASSERT_TRUE(w->CheckCadAvisos()->isChecked());
    // The first start uses medium icons, 24 pixels, so the drive sits 12 pixels lower than with
    // none. Index 2 picks large icons, 32 pixels, 16 lower.
    w->ComboCadAvisos()->setCurrentIndex(2);
    const int large = w->PictureCad()->Geometry().y;
    w->CheckCadAvisos()->click();
    const int none = w->PictureCad()->Geometry().y;
    EXPECT_EQ(large - none, 16);
    EXPECT_EQ(y - none, 12);
}

TEST_F(CadPreviewWindowTest, TheLightButtonShadesThePreviewButNotTheSetting) {
    auto w = Open();
    const CadPreviewGeometry g = w->PictureCad()->Geometry();
    const QColor lit = w->PictureCad()->Image().pixelColor(g.x1, g.y);
    w->LightButton()->trigger();
    // The first trigger turns CadLuz on, and the pixel at the driver shaft's centre then matches
    // the fill colour stored on colour button (2, 5).
    EXPECT_TRUE(core::AppSettings().CadLuz);
    const QColor flat = w->PictureCad()->Image().pixelColor(g.x1, g.y);
    EXPECT_NE(lit, flat);
    EXPECT_EQ(drawing::FromQColor(flat), ColourTagValue(w->CadColourButton(2, 5)->property("value").toString()))
        << "with the light off the driver shaft is flat in its fill colour";
    w->LightButton()->trigger();
    // A second trigger must give back exactly the pixel seen before the first.
    EXPECT_EQ(w->PictureCad()->Image().pixelColor(g.x1, g.y), lit);
}

TEST_F(CadPreviewWindowTest, AChosenFontChangesTheTextsButNotTheGeometry) {
    auto w = Open();
    const CadPreviewGeometry g = w->PictureCad()->Geometry();
    const QSizeF small = w->PictureCad()->Label().Measure(QStringLiteral("1234"));
    // The scripted font dialog answers with a 16-point bold serif font. The geometry must stay put
    // while the measured text grows in both directions.
    dialogs.fontAnswers.push_back(platform::FontFacts{QStringLiteral("DejaVu Serif"), 16, 700, false});
    w->CadFontButton()->trigger();
    EXPECT_EQ(w->PictureCad()->Geometry(), g);
    const QSizeF large = w->PictureCad()->Label().Measure(QStringLiteral("1234"));
    EXPECT_GT(large.width(), small.width());
    EXPECT_GT(large.height(), small.height());
    EXPECT_EQ(w->PictureCad()->Surface().Font().size, 16);
}

}  // namespace
