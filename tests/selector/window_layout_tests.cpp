// What the selector window computes without widgets: first placement, strip
// thickness, layout, text-button captions, scale-menu captions, hit-testing
// and the component menu.
#include "selector/SelectorLayout.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace torqa::selector {
namespace {

// Each case gives the work area and the expected placement as left, top, width and height. By the
// case names, 15 units make a pixel, so 12000 x 9000 is 800 x 600 pixels. For that first case, 85%
// gives 10200 x 7650, and centring leaves (12000 - 10200) / 2 = 900 and (9000 - 7650) / 2 = 675.
// At 640 x 480 pixels the 85% size, 8160 x 6120, is below the 9600 x 7200 minimum, so the minimum
// fills the area. At 600 x 400 the minimum overhangs, and centring gives -300 and -600.
TEST(SelectorPlacementTest, FirstOpeningTakesEightyFivePercentCentredAndAtLeast640By480) {
    struct Case {
        const char* name;
        Placement workArea;
        Placement expected;
    } cases[] = {
        {"800 x 600 pixels", {0, 0, 12000, 9000}, {900, 675, 10200, 7650}},
        {"640 x 480 pixels: the minimum, at the work area's corner", {0, 0, 9600, 7200}, {0, 0, 9600, 7200}},
        {"600 x 400 pixels: larger than the work area, centred", {0, 0, 9000, 6000}, {-300, -600, 9600, 7200}},
        {"offset work area", {1500, 300, 12000, 9000}, {2400, 975, 10200, 7650}},
    };
    // The two 15s match the case names' scale of 15 units to a pixel each way. The offset case
    // shows that the result is shifted by the work area's own corner: 1500 + 900 = 2400 and 300 +
    // 675 = 975.
    for (const Case& c : cases) EXPECT_EQ(FirstSelectorPlacement(c.workArea, 15, 15), c.expected) << c.name;
}

// With scroll bar size 17, every strip is 24 thick. The profile, length and left vertical sliders
// are 25, and the inclination and right vertical sliders are 33. Size 18 raises the profile strip
// to 26. The five flags of the third argument turn the range style on, and at size 18 the profile
// strip then becomes 28 instead of 26.
TEST(SelectorStripsTest, ThicknessFollowsTheScrollBarSize) {
    const StripMetrics m17 = SizeSliderStrips(17, 17);
    EXPECT_EQ(m17.stripVV, 24);
    EXPECT_EQ(m17.stripAA, 24);
    EXPECT_EQ(m17.stripD1, 24);
    EXPECT_EQ(m17.stripD2, 24);
    EXPECT_EQ(m17.sliderVV, 25);
    EXPECT_EQ(m17.sliderCC, 25);
    EXPECT_EQ(m17.sliderD1, 25);
    EXPECT_EQ(m17.sliderAA, 33);
    EXPECT_EQ(m17.sliderD2, 33);
    const StripMetrics m18 = SizeSliderStrips(18, 18);
    EXPECT_EQ(m18.stripVV, 26);
    const StripMetrics range = SizeSliderStrips(18, 18, {true, false, true, true, true});
    EXPECT_EQ(range.stripVV, 28);
    EXPECT_EQ(range.stripAA, 28);
    EXPECT_EQ(range.sliderCC, 27) << "the length slider has no range style of its own";
    EXPECT_EQ(range.sliderAA, 37);
}

// Builds the input shared by the layout tests: a 30-pixel toolbar, 28-pixel status bars shown or
// hidden by bars, and strip metrics for scroll bar size 17, so every strip is 24 thick.
SelectorLayoutInput Input(int width, int height, bool bars) {
    SelectorLayoutInput in;
    in.innerWidth = width;
    in.innerHeight = height;
    in.toolbarHeight = 30;
    in.statusBarHeight = 28;
    in.statusBarsVisible = bars;
    in.strips = SizeSliderStrips(17, 17);
    return in;
}

// Traced for 680 x 510 with status bars: the toolbar ends at 29, a line at 30 leaves a 2-pixel
// gap, and the profile strip runs 32..55. The lower bar starts at 510 - 28 = 482 after a line at
// 480, and the upper bar starts at 452 after a line at 450. The two vertical strips take 24 pixels
// each, leaving 680 - 48 = 632 across, and the drawing runs from 56 down to the inclination strip
// at 426, which is 370 rows.
TEST(SelectorLayoutTest, StripsFrameTheDrawingAndTheStatusBarsSitAtTheBottom) {
    const SelectorLayoutResult r = ArrangeSelectorLayout(Input(680, 510, true));
    EXPECT_EQ(r.statusD, QRect(0, 482, 680, 28));
    EXPECT_EQ(r.statusC, QRect(0, 452, 680, 28));
    EXPECT_EQ(r.stripVV, QRect(24, 32, 632, 24));
    // The 60 is the two 28-pixel status bars plus their two 2-pixel line gaps, so the strip runs
    // 426..449 and meets the line at 450.
    EXPECT_EQ(r.stripAA, QRect(24, 510 - 24 - 60, 632, 24));
    EXPECT_EQ(r.stripD1, QRect(0, 56, 24, 426 - 56));
    EXPECT_EQ(r.stripD2, QRect(656, 56, 24, 370));
    EXPECT_EQ(r.drawing, QRect(24, 56, 632, 370));
    // The profile slider takes a sixth, the length slider five sixths.
    EXPECT_EQ(r.sliderVV.width(), (632 - 20) / 6);
    // The 612 is the strip's 632 less the two 10-pixel image buttons at its ends. The profile
    // slider gets (632 - 20) / 6 = 102 and the length slider the remaining 510.
    EXPECT_EQ(r.sliderVV.width() + r.sliderCC.width(), 612);
    EXPECT_EQ(r.imageCC.right() + 1, 632) << "the length button ends at the strip's right edge";
    // The inclination slider starts 10 pixels in, the width of one image button, although only its
    // right end holds a button.
    EXPECT_EQ(r.sliderAA.left(), 10);
    EXPECT_EQ(r.imageAA.right() + 1, 632) << "the inclination button ends at the strip's right edge";
    EXPECT_EQ(r.sliderAA.left(), r.imageAA.width()) << "a gap as wide as the button stays at the left end";
    // The three lines lie at y 30 under the toolbar, at 450 above the upper status bar and at 480
    // between the two bars.
    EXPECT_EQ(r.etchedDark[0], 30);
    EXPECT_EQ(r.etchedDark[1], 450);
    EXPECT_EQ(r.etchedDark[2], 480);
}

// The image buttons are as wide as the arrows of the horizontal strips (10 x 14)
// and as high as those of the vertical strips (14 x 10); the sliders start after
// them and each arrow is centred across its button. Larger pictures move
// everything with them.
TEST(SelectorLayoutTest, ImageButtonsAndSlidersFollowTheArrowPictures) {
    struct Case {
        const char* what;
        QSize horizontal, vertical;
        int button;                                   // across the strip, from the strip metrics
        QRect imageVV, arrowVV, arrowCC, imageD1, arrowD1, arrowD2;
        int sliderVVLeft, sliderAALeft, sliderD1Top;  // where the sliders start
    };
    // For the first case, a 10 x 14 arrow in a 24-high button is centred at (24 - 14) / 2 = 5, and
    // the length arrow sits at 632 - 10 = 622. The larger 12 x 18 arrow gives 3 and 620. A
    // vertical arrow is centred across its 24-wide strip the same way, and the vertical sliders
    // start just below it.
    const Case cases[] = {
        {"the pictures as they are", kHorizontalStripArrow, kVerticalStripArrow, 24, QRect(0, 0, 10, 24),
         QRect(0, 5, 10, 14), QRect(622, 5, 10, 14), QRect(0, 0, 24, 10), QRect(5, 0, 14, 10), QRect(5, 0, 14, 10),
         10, 10, 10},
        {"larger pictures", QSize(12, 18), QSize(18, 12), 24, QRect(0, 0, 12, 24), QRect(0, 3, 12, 18),
         QRect(620, 3, 12, 18), QRect(0, 0, 24, 12), QRect(3, 0, 18, 12), QRect(3, 0, 18, 12), 12, 12, 12},
    };
    for (const Case& c : cases) {
        SelectorLayoutInput in = Input(680, 510, true);
        // All three horizontal strips get the same horizontal picture, and both vertical strips
        // get the vertical one.
        in.arrowVV = in.arrowCC = in.arrowAA = c.horizontal;
        in.arrowD1 = in.arrowD2 = c.vertical;
        const SelectorLayoutResult r = ArrangeSelectorLayout(in);
        EXPECT_EQ(r.imageVV, c.imageVV) << c.what;
        EXPECT_EQ(r.arrowVV, c.arrowVV) << c.what;
        // The length button is as wide as its arrow, as thick as the strip, and starts where its
        // arrow starts.
        EXPECT_EQ(r.imageCC, QRect(c.arrowCC.left(), 0, c.horizontal.width(), c.button)) << c.what;
        EXPECT_EQ(r.arrowCC, c.arrowCC) << c.what;
        EXPECT_EQ(r.imageAA.right() + 1, 632) << c.what;
        // The inclination arrow lies at its button's left edge and at the same height offset as
        // the profile arrow.
        EXPECT_EQ(r.arrowAA, QRect(r.imageAA.left(), c.arrowVV.top(), c.horizontal.width(), c.horizontal.height()))
            << c.what;
        EXPECT_EQ(r.imageD1, c.imageD1) << c.what;
        // The right vertical strip's button has the same rectangle within its own strip as the
        // left one has within its strip.
        EXPECT_EQ(r.imageD2, c.imageD1) << c.what;
        EXPECT_EQ(r.arrowD1, c.arrowD1) << c.what;
        EXPECT_EQ(r.arrowD2, c.arrowD2) << c.what;
        EXPECT_EQ(r.sliderVV.left(), c.sliderVVLeft) << c.what;
        // Each slider ends exactly where the button to its right begins, leaving neither a gap nor
        // an overlap.
        EXPECT_EQ(r.sliderCC.right() + 1, r.imageCC.left()) << c.what;
        EXPECT_EQ(r.sliderAA.left(), c.sliderAALeft) << c.what;
        EXPECT_EQ(r.sliderAA.right() + 1, r.imageAA.left()) << c.what;
        // Both vertical sliders end at the strip's right edge, x 24, and so overhang to the left:
        // 25 wide from -1 and 33 wide from -9. They run from just below the arrow down to the
        // drawing's height of 370.
        EXPECT_EQ(r.sliderD1, QRect(-1, c.sliderD1Top, 25, 370 - c.sliderD1Top)) << c.what;
        EXPECT_EQ(r.sliderD2, QRect(-9, c.sliderD1Top, 33, 370 - c.sliderD1Top)) << c.what;
    }
}

// Without status bars the inclination strip drops to the bottom rows, 486..509, and the line that
// would sit above the upper status bar is reported as -1.
TEST(SelectorLayoutTest, WithoutStatusBarsTheInclinationStripTouchesTheBottom) {
    const SelectorLayoutResult r = ArrangeSelectorLayout(Input(680, 510, false));
    EXPECT_EQ(r.stripAA.bottom() + 1, 510);
    EXPECT_EQ(r.etchedDark[1], -1);
}

// A 40-pixel width leaves 40 - 48 = -8 for the profile strip and the drawing, so both stay null
// rectangles. The left vertical strip, which does not depend on the width, and the full-width
// status bar are still placed.
TEST(SelectorLayoutTest, ATooNarrowWindowSkipsTheNegativeSizesAndPlacesTheRest) {
    const SelectorLayoutResult r = ArrangeSelectorLayout(Input(40, 510, true));
    EXPECT_TRUE(r.stripVV.isNull());
    EXPECT_TRUE(r.drawing.isNull());
    EXPECT_EQ(r.stripD1, QRect(0, 56, 24, 370));
    EXPECT_EQ(r.statusD, QRect(0, 482, 40, 28));
}

TEST(SelectorCaptionsTest, TextButtonsGetTheSameLength) {
    struct Case {
        const char* select;
        const char* cancel;
        const char* selectCaption;
        const char* cancelCaption;
    } cases[] = {
        {"OK", "Cancelar", "   OK     ", "Cancelar  "},       // d = -6: three spaces each side
        {"Select", "Close", "Select  ", "Close  "},           // d = 1: nothing
        {"Selecionar", "Sair ok", "Selecionar  ", "  Sair ok    "},  // d = 3: two each side
        {"Same", "Tame", "Same  ", "Tame  "},
    };
    // The shorter text is padded on both sides by half the length difference, rounded half to
    // even. "OK" against "Cancelar" differs by 6 and gets 3 spaces each side; a difference of 1
    // gives none and a difference of 3 gives 2. Both captions then end with two more spaces.
    for (const Case& c : cases) {
        const TextButtonCaptions t = EqualLengthCaptions(QString::fromUtf8(c.select), QString::fromUtf8(c.cancel));
        EXPECT_EQ(t.select, QString::fromUtf8(c.selectCaption)) << c.select;
        EXPECT_EQ(t.cancel, QString::fromUtf8(c.cancelCaption)) << c.select;
    }
}

// The flag picks inch steps (true) or millimetre steps (false). The five length steps are 0.1,
// 0.25, 1, 2.5 and 5 in, or 1, 5, 10, 50 and 100 mm. Diameter step 2 is 0.025 in, diameter step 1
// is 0.1 mm, and angle step 5 is 15 degrees.
TEST(SelectorCaptionsTest, ScaleMenuCaptionsShowTheStepsInTheUsersUnits) {
    // The C locale makes the decimal separator a full stop whatever locale the test machine uses.
    QLocale::setDefault(QLocale::c());
    const char* rmaLength[] = {"Interval = 0.1 in", "Interval = 0.25 in", "Interval = 1 in", "Interval = 2.5 in",
                               "Interval = 5 in"};
    const char* isoLength[] = {"Interval = 1 mm", "Interval = 5 mm", "Interval = 10 mm", "Interval = 50 mm",
                               "Interval = 100 mm"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(IntervalCaption(QStringLiteral("Interval"), IntervalMenu::Length, true, i),
                  QString::fromUtf8(rmaLength[i - 1]));
        EXPECT_EQ(IntervalCaption(QStringLiteral("Interval"), IntervalMenu::Length, false, i),
                  QString::fromUtf8(isoLength[i - 1]));
    }
    EXPECT_EQ(IntervalCaption(QStringLiteral("I"), IntervalMenu::Diameter, true, 2), QStringLiteral("I = 0.025 in"));
    EXPECT_EQ(IntervalCaption(QStringLiteral("I"), IntervalMenu::Diameter, false, 1), QStringLiteral("I = 0.1 mm"));
    EXPECT_EQ(IntervalCaption(QStringLiteral("I"), IntervalMenu::Angle, true, 5), QStringLiteral("I = 15°"));
    // Series 3 comes out as "R&20". In a Qt action caption the ampersand makes the following
    // character the mnemonic.
    EXPECT_EQ(SeriesCaption(QStringLiteral("Série"), 3), QStringLiteral("Série R&20"));
}

// Square regions, each 10 pixels, placed so that they overlap as a test needs.
QRegion Square(int x, int y) { return QRegion(x, y, 10, 10); }

// Regions are tested in a fixed order and a later match replaces an earlier one, so position in
// the order decides, not the code value. The gauge (1) beats the idler pulley (7), a driver pulley
// beats the driven one, and a shaft beats its pulley. Among the icons the order is profile,
// driven, driver and then length.
TEST(SelectorHitTest, LaterRegionsWinInTheFixedOrder) {
    HitRegions all;
    // Every region over the same point: the length status icon, tested last, wins.
    for (QRegion& r : all) r = Square(0, 0);
    EXPECT_EQ(HitCodeAt(all, 2, 5, 5), 400);

    struct Case {
        const char* name;
        std::vector<RegionIndex> present;
        // The idler value decides whether the idler regions count. With 1 they give nothing even
        // when present; with 2 the idler pulley gives 7; with 3 the idler shaft over the pulley
        // gives 8.
        int idler;
        int expected;
    } cases[] = {
        {"nothing", {}, 2, 0},
        {"belt profile", {kBeltProfileRegion}, 1, 22},
        {"second span", {kSecondSpanRegion}, 1, 2},
        {"pulley over a span", {kFirstSpanRegion, kDriverPulleyRegion}, 1, 3},
        {"shaft over its pulley", {kDrivenPulleyRegion, kDrivenShaftRegion}, 1, 6},
        {"driver over driven pulley", {kDrivenPulleyRegion, kDriverPulleyRegion}, 1, 3},
        {"gauge over the idler", {kIdlerPulleyRegion, kGaugeRegion}, 2, 1},
        {"idler pulley with an idler", {kIdlerPulleyRegion}, 2, 7},
        {"idler shaft with an idler", {kIdlerPulleyRegion, kIdlerShaftRegion}, 3, 8},
        {"idler regions without an idler", {kIdlerPulleyRegion, kIdlerShaftRegion}, 1, 0},
        {"status icon over a span", {kFirstSpanRegion, kProfileStatusIconRegion}, 1, 300},
        {"driven icon over profile icon", {kProfileStatusIconRegion, kDrivenStatusIconRegion}, 1, 600},
        {"driver icon over driven icon", {kDrivenStatusIconRegion, kDriverStatusIconRegion}, 1, 500},
        {"driver shaft", {kDriverPulleyRegion, kDriverShaftRegion}, 1, 5},
    };
    for (const Case& c : cases) {
        HitRegions regions;
        // Only the listed regions cover the test point; the rest stay empty QRegions and cannot
        // match.
        for (RegionIndex i : c.present) regions[i] = Square(0, 0);
        EXPECT_EQ(HitCodeAt(regions, c.idler, 5, 5), c.expected) << c.name;
    }
}

// The fractional point is rounded before the region lookup, with halves going to the even
// neighbour, so the three probes fall on both sides of the 0..2 square.
TEST(SelectorHitTest, ThePointIsRoundedHalfToEven) {
    HitRegions regions;
    regions[kGaugeRegion] = QRegion(0, 0, 3, 3);  // pixels 0..2
    EXPECT_EQ(HitCodeAt(regions, 1, 2.5, 1), 1) << "2.5 rounds to 2";
    EXPECT_EQ(HitCodeAt(regions, 1, 3.5, 1), 0) << "3.5 rounds to 4";
    EXPECT_EQ(HitCodeAt(regions, 1, -0.5, 1), 1) << "-0.5 rounds to 0";
}

// The custom pointer shows over the gauge, the spans, both pulleys, the belt cross-section and the
// four status icons. It does not show over empty space, the shafts or the idler parts.
TEST(SelectorHitTest, PointerIsCustomOverSelectableParts) {
    for (int code : {1, 2, 3, 4, 22, 300, 400, 500, 600}) EXPECT_TRUE(HitShowsCustomPointer(code)) << code;
    for (int code : {0, 5, 6, 7, 8}) EXPECT_FALSE(HitShowsCustomPointer(code)) << code;
}

// The select caption joins the menu text and the part name and keeps the ampersand, while the
// colour captions drop it. Over nothing (0), the driver shaft (5) and the idler shaft (8) the
// entry is hidden. Empty space and the gauge (1) use the dimension and background names; the other
// tested parts use the line and fill names. Code 4 with a disabled driven slider stays visible but
// is disabled and not default, while code 3 ignores that flag.
TEST(SelectorMenuTest, ComponentMenuPreparedPerHitCode) {
    const ComponentMenuTexts texts{QStringLiteral("&Select Component"), QStringLiteral("Dimension colour"),
                                   QStringLiteral("Line colour"),       QStringLiteral("Background colour"),
                                   QStringLiteral("Fill colour"),       QStringLiteral("Text colour")};
    struct Case {
        int code;
        bool drivenEnabled;
        bool visible, enabled, isDefault;
        const char* colour1;
        const char* colour2;
    } cases[] = {
        {0, true, false, true, false, "Dimension colour", "Background colour"},
        {1, true, true, true, true, "Dimension colour", "Background colour"},
        {2, true, true, true, true, "Line colour", "Fill colour"},
        {3, true, true, true, true, "Line colour", "Fill colour"},
        {4, true, true, true, true, "Line colour", "Fill colour"},
        {4, false, true, false, false, "Line colour", "Fill colour"},
        {3, false, true, true, true, "Line colour", "Fill colour"},
        {5, true, false, true, false, "Line colour", "Fill colour"},
        {8, true, false, true, false, "Line colour", "Fill colour"},
        {22, true, true, true, true, "Line colour", "Fill colour"},
    };
    for (const Case& c : cases) {
        const ComponentMenuState s = PrepareComponentMenu(c.code, QStringLiteral("Part"), c.drivenEnabled, texts);
        EXPECT_EQ(s.selectCaption, QStringLiteral("&Select Component - Part")) << c.code;
        EXPECT_EQ(s.selectVisible, c.visible) << c.code;
        EXPECT_EQ(s.selectEnabled, c.enabled) << c.code;
        EXPECT_EQ(s.selectIsDefault, c.isDefault) << c.code;
        EXPECT_EQ(s.colourCaptions[0], QStringLiteral("Select Component - ") + QString::fromUtf8(c.colour1)) << c.code;
        EXPECT_EQ(s.colourCaptions[1], QStringLiteral("Select Component - ") + QString::fromUtf8(c.colour2)) << c.code;
        EXPECT_EQ(s.colourCaptions[2], QStringLiteral("Select Component - Text colour")) << c.code;
    }
}

}  // namespace
}  // namespace torqa::selector
