// What the preview computes: the zoom table and its slider steps, the factor
// of each zoom mode with its limits, the kept focus, the paper's placement,
// the image cut to the snapshot and the pane, the zoom text, the scroll
// ranges, and the page metrics of the status panels.
#include "PrintingTest.h"

#include "printing/PreviewMath.h"

using namespace torqa;
using namespace torqa::printing;

// The anchors fit even spacings: steps of 1 % up to position 10, then 5 % from 15 at position 11
// to 100 at 28, 10 % up to 200 at 38, 25 % up to 400 at 46, 50 % up to 800 at 54 and 100 % up to
// 2000 at the last position, 66; between anchors the test only asks that the value rises.
TEST(ZoomTable, SixtySixStepsFromOneToTwoThousandPerCent) {
    const std::pair<int, int> anchors[] = {{1, 1},    {10, 10},   {11, 15},   {28, 100},  {29, 110},  {38, 200},
                                           {39, 225}, {46, 400},  {47, 450},  {54, 800},  {55, 900},  {66, 2000}};
    for (const auto& [position, percent] : anchors) EXPECT_EQ(ZoomTable(position), percent) << position;
    // Positions outside 1 to kZoomSteps give 0 rather than the nearest end, so a caller has to
    // keep the position in range itself.
    EXPECT_EQ(ZoomTable(0), 0);
    EXPECT_EQ(ZoomTable(67), 0);
    // A strictly rising table means each percent belongs to exactly one position, which the round
    // trip in the next test depends on.
    for (int i = 2; i <= kZoomSteps; ++i) EXPECT_GT(ZoomTable(i), ZoomTable(i - 1));
}

TEST(ZoomTable, EveryStepMapsToItselfAndAFactorBetweenStepsToTheHigherOne) {
    for (int i = 1; i <= kZoomSteps; ++i) {
        // The percent is divided by 100 and narrowed to float, so steps such as 110 % that a float
        // cannot hold exactly must still map back to their own position.
        const float factor = static_cast<float>(ZoomTable(i) / 100.0);
        EXPECT_EQ(ZoomPositionFor(factor), i) << ZoomTable(i) << " %";
    }
    // 0.81 falls between two steps and the higher one, 85 % at position 25, is taken.
    EXPECT_EQ(ZoomPositionFor(0.81f), 25) << "0.81 gives the 85 % step";
    // 50 % is the step at position 18, ten 5 % steps below 100 % at position 28.
    EXPECT_EQ(ZoomPositionFor(0.5f), 18);
    // Unlike ZoomTable, a factor outside the table is pulled to the first or last position instead
    // of giving 0.
    EXPECT_EQ(ZoomPositionFor(0.005f), 1);
    EXPECT_EQ(ZoomPositionFor(25.0f), kZoomSteps);
}

namespace {

// A4 on a printer with 5 mm margins at 120 dpi, in a 1000 x 800 pixel pane at 15 twips a pixel.
PreviewPaper A4(QSizeF snapshot = QSizeF(7200, 4320), double offsetX = 0, double offsetY = 0) {
    // The 24 pixel physical offset at 12 twips a pixel puts the printable area 288 twips in from
    // the paper's left and top edges; the layout tests add that 288 to the page origin.
    PreviewPaper p;
    p.paperWidth = 11906;
    p.paperHeight = 16838;
    p.printableWidth = 11338;
    p.printableHeight = 16271;
    p.printerTwipsPerPixelX = p.printerTwipsPerPixelY = 12;
    p.physicalOffsetX = p.physicalOffsetY = 24;
    // The print offsets place the snapshot inside the printable area: positive values move it
    // right and down, negative ones cut away its left and top part.
    p.printOffsetX = offsetX;
    p.printOffsetY = offsetY;
    p.snapshot = snapshot;
    return p;
}
// The pane in twips: 1000 x 800 pixels at 15 twips a pixel.
const QSizeF kPane(15000, 12000);
// The gap kept around the paper in the fit modes, on each side, so a fit divides the pane less 240
// twips by the paper's size.
constexpr double kMargin = 120;

// The target rectangle is in pane twips; by default it is the whole pane, whose centre is the
// focus the layout keeps in place.
PreviewView View(int mode, float previous = 1, int slider = kZoomStep100, QRectF target = QRectF(0, 0, 15000, 12000),
                 QPointF origin = QPointF()) {
    PreviewView v;
    v.zoomMode = mode;
    v.zoomFactor = previous;
    v.sliderPosition = slider;
    v.targetRect = target;
    v.pageOrigin = origin;
    return v;
}

// One zoom case: the view fed in, the factor expected back and whether clamping must ask for a
// beep.
struct FactorCase {
    const char* name;
    PreviewView view;
    float factor;
    bool beep;
};

const FactorCase kFactors[] = {
    {"actual size", View(kZoomActual, 0.5f), 1.0f, false},
    {"whole page takes the smaller fit", View(kZoomPage), static_cast<float>((12000 - 240) / 16838.0), false},
    {"page width", View(kZoomWidth), static_cast<float>((15000 - 240) / 11906.0), false},
    {"page height", View(kZoomHeight), static_cast<float>((12000 - 240) / 16838.0), false},
    {"the slider's step", View(kZoomStepMode, 1, 38), 2.0f, false},
    {"a click's step", View(kZoomClickStep, 1, 44), 3.5f, false},
    {"a target relatively wider fills the width", View(kZoomTarget, 1, 28, QRectF(0, 0, 1500, 600)), 10.0f, false},
    {"a target relatively taller fills the height", View(kZoomTarget, 2, 28, QRectF(0, 0, 1500, 3000)), 8.0f, false},
    {"above 2,000 % is cut to 20 with a beep", View(kZoomTarget, 1, 28, QRectF(0, 0, 150, 120)), 20.0f, true},
    {"below 1 % is cut to 0.01 without a beep", View(kZoomTarget, 0.02f, 28, QRectF(0, 0, 150000, 120000)), 0.01f, false},
    {"a zero target keeps the factor", View(kZoomTarget, 1.5f, 28, QRectF(0, 0, 0, 0)), 1.5f, false},
    {"an unknown mode keeps the factor", View(9, 1.25f), 1.25f, false},
};

class FactorTable : public ::testing::TestWithParam<FactorCase> {};

}  // namespace

TEST_P(FactorTable, Factor) {
    const FactorCase& c = GetParam();
    // Every case uses the same A4 paper and pane at 15 twips a pixel on both axes, so only the
    // view differs.
    const PreviewFrame f = LayoutPreview(c.view, A4(), kPane, kMargin, 15, 15);
    EXPECT_FLOAT_EQ(f.zoomFactor, c.factor) << c.name;
    EXPECT_EQ(f.beep, c.beep) << c.name;
    // The frame reports the factor it started from, which is the view's incoming factor whatever
    // the mode.
    EXPECT_FLOAT_EQ(f.previousZoomFactor, c.view.zoomFactor) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FactorTable, ::testing::ValuesIn(kFactors));

TEST(PreviewLayout, ThePointAtTheFocusComesToThePanesCentre) {
    // 200 %, focus at (5000, 6000) of a page lying at the origin.
    const PreviewFrame f = LayoutPreview(View(kZoomStepMode, 1, 38, QRectF(4000, 5000, 2000, 2000)), A4(), kPane,
                                         kMargin, 15, 15);
    EXPECT_DOUBLE_EQ(f.pageOrigin.x(), 7500 - 5000 * 2);
    EXPECT_DOUBLE_EQ(f.pageOrigin.y(), 6000 - 6000 * 2);
}

TEST(PreviewLayout, ASmallPaperIsCentredAndALargeOneLeavesNoGap) {
    const PreviewFrame whole = LayoutPreview(View(kZoomPage, 0), A4(), kPane, kMargin, 15, 15);
    // Paper smaller than the pane on an axis is centred on that axis.
    EXPECT_DOUBLE_EQ(whole.pageOrigin.x(), (15000 - whole.scaledPage.width()) / 2);
    EXPECT_DOUBLE_EQ(whole.pageOrigin.y(), (12000 - whole.scaledPage.height()) / 2);
    // The height fit leaves (12000 - 0.698 x 16838) / 2, about 120 twips, above and below the
    // paper, which is the margin.
    EXPECT_NEAR(whole.pageOrigin.y(), kMargin, 0.01) << "the whole page with its margin";

    // A focus that would pull the paper's right edge into the pane: it stops at the edge.
    const PreviewFrame right = LayoutPreview(View(kZoomStepMode, 1, 38, QRectF(8000, 0, 2000, 2000)), A4(), kPane,
                                             kMargin, 15, 15);
    // The origin is clamped so the right edge sits on the pane's edge: 15000 - 23812 = -8812.
    EXPECT_DOUBLE_EQ(right.pageOrigin.x(), 15000 - 2 * 11906.0);
    EXPECT_DOUBLE_EQ(right.pageOrigin.y(), 0) << "nor a gap at the top";
}

TEST(PreviewLayout, PositivePrintOffsetsMoveTheImageAndCutItAtTheSnapshot) {
    // At 100 % in a 20000 twip pane the paper is smaller than the pane on both axes, so it is
    // centred.
    const PreviewFrame f = LayoutPreview(View(kZoomActual, 1, 28, QRectF(0, 0, 20000, 20000)),
                                         A4(QSizeF(7200, 4320), 2069, 5976), QSizeF(20000, 20000), kMargin, 15, 15);
    const double ox = (20000 - 11906) / 2.0, oy = (20000 - 16838) / 2.0;
    // The printable area starts 288 twips inside the paper's centred origin.
    EXPECT_DOUBLE_EQ(f.printableRect.x(), 288 + ox);
    EXPECT_DOUBLE_EQ(f.printableRect.y(), 288 + oy);
    EXPECT_EQ(f.source, QRectF(0, 0, 7200, 4320));
    EXPECT_EQ(f.dest, QRectF(288 + ox + 2069, 288 + oy + 5976, 7200, 4320));
    EXPECT_TRUE(f.imageVisible);
}

TEST(PreviewLayout, NegativePrintOffsetsCutTheImagesLeftAndTopPart) {
    const PreviewFrame f = LayoutPreview(View(kZoomActual, 1, 28, QRectF(0, 0, 20000, 20000)),
                                         A4(QSizeF(14400, 20000), -1531, -1864), QSizeF(20000, 20000), kMargin, 15, 15);
    // The cut begins where the printable area begins, at the negated offsets, and is limited to
    // the printable size: 14400 - 1531 = 12869 is cut to 11338 and 20000 - 1864 = 18136 to 16271.
    EXPECT_EQ(f.source, QRectF(1531, 1864, 11338, 16271));
    EXPECT_EQ(f.dest, f.printableRect);
}

TEST(PreviewLayout, TheImageIsCutAtThePanesLeftAndItsVisibleExtent) {
    // 200 % with the paper 2500 twips left of the pane: the printable area begins left of it.
    const PreviewFrame f = LayoutPreview(View(kZoomStepMode, 1, 38, QRectF(4000, 5000, 2000, 2000)),
                                         A4(QSizeF(20000, 20000)), kPane, kMargin, 15, 15);
    ASSERT_DOUBLE_EQ(f.printableRect.x(), 288 * 2 - 2500);
    // The drawn part starts at the pane's left edge, and the skipped 1924 pane twips are 962 twips
    // of snapshot at 200 %.
    EXPECT_DOUBLE_EQ(f.dest.x(), 0);
    EXPECT_DOUBLE_EQ(f.source.x(), (2500 - 576) / 2.0);
    // 15000 twips of pane at 200 % are 500 whole snapshot pixels: the copy ends at the pane's edge.
    EXPECT_DOUBLE_EQ(f.dest.width(), 15000);
    // The snapshot is 20000 wide, yet only the 7500 twips that cover the 15000 twip pane are
    // copied.
    EXPECT_DOUBLE_EQ(f.source.width(), 7500);
    EXPECT_LE(f.source.width() * f.zoomFactor, kPane.width()) << "only the visible part is scaled";
}

TEST(PreviewLayout, AnImageOutsideTheVisibleExtentIsNotDrawn) {
    // 2,000 % at the paper's top-left corner; the page lies far right on the printable area.
    const PreviewFrame f = LayoutPreview(View(kZoomStepMode, 20, 66, QRectF(0, 0, 15000, 12000)),
                                         A4(QSizeF(7200, 4320), 3000, 0), kPane, kMargin, 15, 15);
    ASSERT_FLOAT_EQ(f.zoomFactor, 20.0f);
    ASSERT_DOUBLE_EQ(f.pageOrigin.x(), 0);
    // The printable area starts at 288 x 20 = 5760 and the offset adds 60000, far beyond the
    // pane's 15000.
    EXPECT_GT(f.printableRect.x() + 3000 * 20, kPane.width());
    EXPECT_FALSE(f.imageVisible);
}

// One decimal is kept, a trailing zero is dropped, and a space separates the number from the
// percent sign.
TEST(ZoomText, OneDecimalWithoutTrailingZeros) {
    EXPECT_EQ(ZoomText(0.75f), QStringLiteral("75 %"));
    EXPECT_EQ(ZoomText(0.125f), QStringLiteral("12.5 %"));
    EXPECT_EQ(ZoomText(0.1234f), QStringLiteral("12.3 %"));
    EXPECT_EQ(ZoomText(20.0f), QStringLiteral("2000 %"));
    EXPECT_EQ(ZoomText(1.0f), QStringLiteral("100 %"));
}

TEST(ScrollBars, RangeInPixelsPositionAndSteps) {
    // The arguments are the scaled paper, the pane, the page origin and the twips a pixel, all on
    // one axis, and the zoom factor.
    const ScrollBarState s = ScrollBarFor(2 * 11906.0, 15000, -2500, 15, 2.0f);
    EXPECT_FLOAT_EQ(s.unit, 1.0f);
    EXPECT_EQ(s.maximum, 587);  // (23812 - 15000) / 15 = 587.47
    ASSERT_TRUE(s.position);
    EXPECT_EQ(*s.position, 167);  // 2500 / 15 = 166.67
    // The small step is 2 at 200 %, 20 at 2,000 % and 1 at 50 % in these tests; the large step is
    // ten small ones in each.
    EXPECT_EQ(s.smallStep, 2);
    EXPECT_EQ(s.largeStep, 20);
    EXPECT_TRUE(s.enabled);
}

TEST(ScrollBars, AboveThirtyTwoThousandPixelsTheUnitGrows) {
    // A0 landscape (1189 mm = 67408 twips wide) at 2,000 %.
    const double scaled = 20.0 * 67408;
    const ScrollBarState s = ScrollBarFor(scaled, 15000, -60000, 15, 20.0f);
    const double range = (scaled - 15000) / 15;
    ASSERT_GT(range, 32767);
    // The range is shared out so that the maximum stays at 32767: each scroll unit stands for
    // about 88877 / 32767 = 2.71 pixels.
    EXPECT_FLOAT_EQ(s.unit, static_cast<float>(range / 32767));
    EXPECT_EQ(s.maximum, 32767);
    ASSERT_TRUE(s.position);
    // The position is divided by the same unit: 4000 pixels / 2.71, about 1475.
    EXPECT_EQ(*s.position, static_cast<int>(std::nearbyint(60000 / 15 / s.unit)));
    EXPECT_EQ(s.smallStep, 20);
    EXPECT_EQ(s.largeStep, 200);
}

TEST(ScrollBars, APaperSmallerThanThePaneHasNothingToScroll) {
    // The origin is positive here because the 8000 twip paper is centred in the 15000 twip pane,
    // which would mean a negative scroll position.
    const ScrollBarState s = ScrollBarFor(8000, 15000, 3500, 15, 0.5f);
    EXPECT_EQ(s.maximum, 0);
    EXPECT_FALSE(s.enabled);
    EXPECT_FALSE(s.position) << "a position outside the range is not set";
    EXPECT_EQ(s.smallStep, 1);
    EXPECT_EQ(s.largeStep, 10);
}

namespace {

// The image and the paper sizes are in twips; unitFactor turns millimetres into the shown unit, 1
// for millimetres and 1 / 25.4 for inches.
PageMetricsInputs A4Metrics(double unitFactor, QSize image = QSize(7200, 4320)) {
    PageMetricsInputs in;
    in.unitFactor = unitFactor;
    in.image = image;
    in.paperWidth = 11906;
    in.paperHeight = 16838;
    in.printableWidth = 11338;
    in.printableHeight = 16271;
    in.printerTwipsPerPixelX = in.printerTwipsPerPixelY = 2.4;  // 600 dpi
    // 100 pixels at 2.4 twips are 240 twips, the 4.2 mm left offset checked below.
    in.physicalOffsetX = in.physicalOffsetY = 100;
    return in;
}

}  // namespace

TEST(PageMetrics, MillimetresAndInches) {
    const PageMetrics mm = ComputePageMetrics(A4Metrics(1.0));
    // Millimetre sizes are whole numbers: 11906 twips are 210 mm and 11338 twips are 200 mm.
    EXPECT_EQ(mm.SizeDecimals, 0);
    EXPECT_EQ(SizeText(mm.PaperWidth, mm.PaperHeight, QStringLiteral("mm")), QStringLiteral("210 x 297 mm"));
    EXPECT_EQ(SizeText(mm.PrintableWidth, mm.PrintableHeight, QStringLiteral("mm")), QStringLiteral("200 x 287 mm"));
    EXPECT_EQ(MetricText(mm.OffsetLeft), QStringLiteral("4.2"));  // 100 pixels of 2.4 twips
    EXPECT_EQ(MetricText(mm.MarginRight), QStringLiteral("5.8"));  // 210 - 200 - 4.2
    EXPECT_EQ(MetricText(mm.MarginBottom), QStringLiteral("5.8"));
    // 7200 twips are 127 mm and 4320 twips 76.2 mm, shown as 76.
    EXPECT_EQ(SizeText(mm.ImageWidth, mm.ImageHeight, QStringLiteral("mm")), QStringLiteral("127 x 76 mm"));

    const PageMetrics in = ComputePageMetrics(A4Metrics(1 / 25.4));
    EXPECT_EQ(in.SizeDecimals, 1);
    EXPECT_EQ(SizeText(in.PaperWidth, in.PaperHeight, QStringLiteral("in")), QStringLiteral("8.3 x 11.7 in"));
    // 240 twips are 0.167 in, shown with two decimals.
    EXPECT_EQ(MetricText(in.OffsetLeft), QStringLiteral("0.17"));
    // Sizes in inches keep one decimal and drop a trailing zero, so 5.0 x 3.0 reads 5 x 3.
    EXPECT_EQ(SizeText(in.ImageWidth, in.ImageHeight, QStringLiteral("in")), QStringLiteral("5 x 3 in"));
}

TEST(PageMetrics, FitFlagsFromTheSizesInTwips) {
    // Flag 1 marks an image wider than the printable area and flag 2 one taller; a size equal to
    // the printable area sets neither.
    EXPECT_EQ(ComputePageMetrics(A4Metrics(1.0, QSize(11338, 16271))).FitFlags, 0) << "equal sizes fit";
    EXPECT_EQ(ComputePageMetrics(A4Metrics(1.0, QSize(11339, 100))).FitFlags, 1);
    EXPECT_EQ(ComputePageMetrics(A4Metrics(1.0, QSize(100, 16272))).FitFlags, 2);
    EXPECT_EQ(ComputePageMetrics(A4Metrics(1.0, QSize(20000, 20000))).FitFlags, 3);
}

TEST(PreviewPicture, BackgroundShadowPaperImageBorderAndPrintableOutline) {
    torqa::testing::TestApp();
    // A snapshot that is one black block at the screen's resolution (15 twips a pixel).
    QImage snapshot(480, 288, QImage::Format_RGB32);
    snapshot.fill(Qt::black);
    const QSizeF pane(400 * 15.0, 600 * 15.0);
    const PreviewFrame f = LayoutPreview(View(kZoomPage, 0, 28, QRectF(QPointF(), pane)), A4(QSizeF(7200, 4320)), pane,
                                         kMargin, 15, 15);
    for (bool margins : {true, false}) {
        // The picture is drawn in pane pixels, so every twip rectangle of the frame is divided by
        // 15 before a pixel is read.
        const QImage img = DrawPreviewPicture(QSize(400, 600), f, snapshot, 15, 15, 30, margins, false, Qt::gray);
        const QRectF paper(f.pageOrigin / 15, f.scaledPage / 15);
        EXPECT_EQ(img.pixel(2, 2), QColor(Qt::gray).rgb()) << "background";
        // One pixel right of the paper's right edge at mid height falls on the shadow.
        EXPECT_EQ(img.pixel(qRound(paper.right()) + 1, qRound(paper.center().y())), qRgb(0, 0, 0)) << "shadow";
        EXPECT_EQ(img.pixel(qRound(paper.left()), qRound(paper.center().y())), qRgb(0, 64, 128)) << "border";
        EXPECT_EQ(img.pixel(qRound(paper.center().x()), qRound(paper.top()) + 2), qRgb(255, 255, 255)) << "paper";
        // The block lands on the destination rectangle.
        const QRect inner = QRectF(f.dest.x() / 15, f.dest.y() / 15, f.dest.width() / 15, f.dest.height() / 15).toRect();
        EXPECT_EQ(img.pixel(inner.center()), qRgb(0, 0, 0));
        // Three pixels left of the block is still paper, so the block does not spill past its
        // destination.
        EXPECT_EQ(img.pixel(inner.left() - 3, inner.center().y()), qRgb(255, 255, 255));
        // The dotted outline of the printable area runs along its top edge.
        const QRectF printable(f.printableRect.x() / 15, f.printableRect.y() / 15, f.printableRect.width() / 15,
                               f.printableRect.height() / 15);
        int dark = 0;
        const int y = static_cast<int>(printable.top());
        // Two pixels are skipped at each end so the corners of the outline do not count.
        for (int x = static_cast<int>(printable.left()) + 2; x < static_cast<int>(printable.right()) - 2; ++x)
            dark += qGray(img.pixel(x, y)) < 100;
        if (margins) {
            // Between a quarter and three quarters of the edge is dark: a dotted line, neither
            // solid nor missing.
            EXPECT_GT(dark, printable.width() / 4) << "dotted line";
            EXPECT_LT(dark, printable.width() * 3 / 4);
        } else {
            EXPECT_EQ(dark, 0) << "no outline without margins";
        }
    }
}
