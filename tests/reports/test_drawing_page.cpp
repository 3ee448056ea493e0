// The drive and tensioning drawing pages: the summary tables, the footnote
// rule, and the drawing with its guards (window disabled, busy pointer, status
// icons switched off for the page, drawing mode, fingerprint) and the red
// square of a drawing that fails.
#include "ReportsTestSupport.h"

#include "../drawing/DriveSamples.h"

#include "drawing/CadStyle.h"
#include "drawing/DrawDrive.h"
#include "drawing/Surface.h"
#include "reports/DrawingPage.h"
#include "reports/ItemPage.h"
#include "reports/ReportHeader.h"
#include "reports/ReportPages.h"
#include "shell/ReportPage.h"

#include <stdexcept>

using namespace torqa;
using namespace torqa::reports;

namespace {

// R builds the expected caption of a table row through the same RowCaption the page uses, so
// expectations follow its joining rule; called without a value it gives the bare label row, which
// is what a table without an item shows.
QString R(const char* label, const QString& value = QString()) { return RowCaption(QString::fromUtf8(label), value); }
// S turns UTF-8 literals into QString; it is needed for the superscript "¹" of the footnote
// expectations to compare equal.
QString S(const char* text) { return QString::fromUtf8(text); }

class DrawingPageTest : public ::testing::Test {
protected:
    // Each test starts from reset report settings, the default drawing settings, a fixed test font
    // at size 8, a do-nothing drawing yield and an empty current drive record.
    void SetUp() override {
        torqa::testing::TestApp();
        torqa::testing::ResetReportSettings(core::AppSettings());
        core::AppSettings().CadTermos = core::kDefaultCadTermos;
        core::Settings& cad = core::AppSettings();
        // CadAvisos is set to "13", away from its default, so the tests can show that the drawing
        // sees this value and that it is the same value afterwards.
        cad.CadAvisos = QStringLiteral("13");
        cad.CadStatus = core::kDefaultCadStatus;
        cad.CadLinhas = core::kDefaultCadLinhas;
        cad.CadCorpos = core::kDefaultCadCorpos;
        cad.CadTextos = core::kDefaultCadTextos;
        cad.CadFonteNome = torqa::testing::TestFontFamily();
        cad.CadFonteTamanho = 8;
        drawing::SetDrawingYield([] {});
        // The current record is global, so it is cleared here to keep one test's record from
        // reaching the next.
        CurrentDriveRecord() = DriveRecord{};
    }
    // Removes the test drawer and the yield callback and puts CadAvisos, CadTermos and the report
    // settings back, so a setting changed in one test does not leak into later ones.
    void TearDown() override {
        SetDriveDrawerForTesting({});
        drawing::SetDrawingYield({});
        core::AppSettings().CadAvisos = core::kDefaultCadAvisos;
        core::AppSettings().CadTermos = core::kDefaultCadTermos;
        torqa::testing::ResetReportSettings(core::AppSettings());
    }

    // A finished record whose texts are the exact strings the table tests expect: a grooved ISO
    // 4183 pulley, three SPA belts, an idler at position 3 and the take-up on the motor.
    static DriveRecord Sample() {
        DriveRecord r;
        r.PulleyStandardText = "ISO 4183";
        r.GrooveVariantText = "Standard groove";
        r.ProfileName = "SPA";
        r.BeltCount = 3;
        r.DriverKeyStandardText = "ISO R773 - Parallel key";
        r.DrivenKeyStandardText = "DIN 6885-1 - Parallel key";
        r.BeltStandardText = "ISO 4184 - Narrow V-belts";
        r.BeltEdgeText = "Wrapped";
        r.BeltDesignation = "SPA 1800";
        r.IdlerPosition = 3;
        r.IdlerPositionText = "Slack span, inside";
        r.TakeUpPosition = 2;
        r.TakeUpPositionText = "Motor";
        r.TakeUpDirectionText = "Horizontal";
        // With CalculationComplete true, Context gives hasValues for any item above 0.
        r.CalculationComplete = true;
        return r;
    }

    // A drawing page model with the size of a portrait A4 drawing page.
    static ReportPageModel Page(double width = 10575, double height = 15495) {
        ReportPageModel page;
        page.width = width;
        page.height = height;
        // BuildDrawingSections adds the tables, footnote controls, drawing surface, image, frame
        // and error lines that the tests look up by name.
        BuildDrawingSections(page);
        return page;
    }

    // hasValues is true only when there is an item and the record's calculation finished; the
    // field after the item is 3 with an item and 0 without. Fifteen twips make one pixel on both
    // axes, and the recording host sees every enable and busy change.
    FillContext Context(ReportPageModel& page, DriveRecord& record, int item) {
        return FillContext{page, record, info, item, item > 0 ? 3 : 0, item > 0 && record.CalculationComplete,
                           TwipsPerPixel{15.0f, 15.0f}, &host};
    }

    torqa::testing::RecordingTextSource texts;
    // The recording host keeps the enabled and busy state and a list of every change to them,
    // which the drawing tests compare after each render.
    torqa::testing::RecordingHost host;
    project::ProjectInfo info;
};

// ---- Layout ---------------------------------------------------------------------------

TEST_F(DrawingPageTest, TheTablesAndTheFootnoteSitAtTheirDesignPlaces) {
    // Each entry names a label array, an element index and its design left and top in twips. Only
    // a table's title, element 0, carries a three-character tag.
    ReportPageModel page = Page();
    struct Cell {
        const char* labels;
        int element;
        double left, top;
    } cells[] = {
        {"LabelPM", 0, 240, 1560},  {"LabelPM", 1, 240, 1830},  {"LabelPM", 2, 2760, 1830}, {"LabelPM", 5, 240, 2310},
        {"LabelPM", 6, 2760, 2310}, {"LabelPE", 0, 5400, 1560}, {"LabelPE", 4, 7920, 2070}, {"LabelC", 0, 240, 2760},
        {"LabelC", 2, 5400, 3030},  {"LabelC", 3, 240, 3270},   {"LabelPT", 2, 240, 4230},  {"LabelDT", 0, 5400, 3720},
        {"LabelDT", 2, 5400, 4230}, {"LabelNota", 1, 240, 4590},
    };
    for (const Cell& c : cells) {
        const ReportControl* l = page.Find(S(c.labels), c.element);
        ASSERT_TRUE(l) << c.labels << c.element;
        EXPECT_EQ(l->left, c.left) << c.labels << c.element;
        EXPECT_EQ(l->top, c.top) << c.labels << c.element;
        EXPECT_EQ(l->tag.size() == 3, c.element == 0) << c.labels << c.element;
    }
    // These absent elements bound the arrays: LabelPM has no element 7 and LabelC has no element
    // 5.
    EXPECT_FALSE(page.Find(S("LabelPM"), 7));
    EXPECT_FALSE(page.Find(S("LabelC"), 5));
    // The footnote box and the hidden drawing surface at its anchor.
    const ReportControl* note = page.Find(S("LineNota"), 3);
    ASSERT_TRUE(note);
    EXPECT_EQ(QLineF(note->x1, note->y1, note->x2, note->y2), QLineF(120, 4800, 10440, 4800));
    // PictureZ stays hidden at 120 x 120 twips, and its top of 4920 is where the drawing starts
    // when there is a footnote.
    const ReportControl* z = page.Find(S("PictureZ"));
    ASSERT_TRUE(z);
    EXPECT_FALSE(z->visible);
    EXPECT_EQ(QRectF(z->left, z->top, z->width, z->height), QRectF(120, 4920, 120, 120));
    // The divider of a pulley table stops above its third row.
    bool divider = false;
    for (const ReportControl& c : page.Controls())
        if (c.kind == ControlKind::Line && c.x1 == 2640 && c.x2 == 2640) {
            divider = true;
            EXPECT_EQ(c.y1, 1800);
            EXPECT_EQ(c.y2, 2280);
        }
    EXPECT_TRUE(divider);
}

// ---- Summary tables -------------------------------------------------------------------

TEST_F(DrawingPageTest, PulleyTablesOfAGroovedAndAFlatPulley) {
    DriveRecord r = Sample();
    // With a flat driver pulley, the motor table shows list texts for standard and groove, an
    // empty profile and 0 belts, instead of the record's values. The equipment table still shows
    // the record's texts and its 3 belts, and both tables end in an empty row.
    r.DriverPulleyFlat = true;
    EXPECT_EQ(PulleySummaryCaptions(r, DriveSide::Motor, true),
              (QStringList{S("FRA:41131"), R("lbl:411202", S("lst:41120")), R("lbl:411203", S("lst:41150")),
                           R("lbl:411211"), R("lbl:411320", S("0")),
                           R("lbl:412171", S("ISO R773 - Parallel key")), QString()}));
    EXPECT_EQ(PulleySummaryCaptions(r, DriveSide::Equipment, true),
              (QStringList{S("FRA:41132"), R("lbl:411202", S("ISO 4183")), R("lbl:411203", S("Standard groove")),
                           R("lbl:411211", S("SPA")), R("lbl:411320", S("3")),
                           R("lbl:412171", S("DIN 6885-1 - Parallel key")), QString()}));
    // Without an item every row ends at its colon.
    for (const QString& row : PulleySummaryCaptions(r, DriveSide::Equipment, false).mid(1, 5))
        EXPECT_TRUE(row.endsWith(QLatin1Char(':'))) << row.toStdString();
}

TEST_F(DrawingPageTest, BeltAndTensioningTables) {
    DriveRecord r = Sample();
    EXPECT_EQ(BeltSummaryCaptions(r, true),
              (QStringList{S("FRA:4112"), R("lbl:411202", S("ISO 4184 - Narrow V-belts")),
                           R("lbl:411203", S("Wrapped")), R("lbl:411220", S("3")), R("lbl:411210", S("SPA 1800"))}));
    EXPECT_EQ(TensionerDeviceSummaryCaptions(r, true),
              (QStringList{S("FRA:4114"), R("lbl:411401", S("Motor")), R("lbl:411402", S("Horizontal"))}));
    // Position 3 shows the idler text. With the idler on the belt back, the groove row shows
    // lst:41150 instead of the groove variant, and a marked row gets " ¹" appended. Positions 1
    // and 0 give "None" and an empty groove row, whether on the back or not.
    struct Case {
        int position;
        bool back;
        bool marked;
        QString row1, row2;
    } cases[] = {
        {3, false, false, R("lbl:411501", S("Slack span, inside")), R("lbl:411203", S("Standard groove"))},
        {3, true, false, R("lbl:411501", S("Slack span, inside")), R("lbl:411203", S("lst:41150"))},
        {3, false, true, R("lbl:411501", S("Slack span, inside ¹")), R("lbl:411203", S("Standard groove"))},
        {1, false, false, R("lbl:411501", S("None")), R("lbl:411203")},
        {0, true, false, R("lbl:411501", S("None")), R("lbl:411203")},
    };
    for (const Case& c : cases) {
        r.IdlerPosition = static_cast<std::int16_t>(c.position);
        r.IdlerOnBeltBack = c.back;
        // For positions under 2 the test writes "None" into the record itself, so the row shows
        // the record text, while the groove row comes out empty.
        if (c.position < 2) r.IdlerPositionText = "None";
        const QStringList rows = TensionerPulleySummaryCaptions(r, true, c.marked);
        EXPECT_EQ(rows.value(0), S("FRA:4115"));
        EXPECT_EQ(rows.value(1), c.row1) << c.position;
        EXPECT_EQ(rows.value(2), c.row2) << c.position;
    }
    // Without an item the tensioner table keeps its title and label-only rows.
    EXPECT_EQ(TensionerPulleySummaryCaptions(r, false, false),
              (QStringList{S("FRA:4115"), R("lbl:411501"), R("lbl:411203")}));
}

TEST_F(DrawingPageTest, TheFootnoteNeedsAnItemAnIdlerAndAShaftLoadText) {
    // Flags 30, 31, 35 and 36 of the drawing texts: the shaft loads and their angles.
    const auto flags = [](std::initializer_list<int> on) {
        QString t(39, QLatin1Char('0'));
        for (int n : on) t[n - 1] = QLatin1Char('1');
        return t;
    };
    struct Case {
        bool item;
        int idler;
        QString termos;
        bool note;
    } cases[] = {
        {true, 3, flags({30}), true},         {true, 2, flags({31}), true},   {true, 5, flags({35}), true},
        {true, 4, flags({36}), true},         {true, 3, flags({}), false},    {true, 3, flags({29, 32, 34, 37}), false},
        {true, 1, flags({30, 31, 35, 36}), false}, {false, 3, flags({30}), false},
    };
    for (const Case& c : cases) {
        // CadTermos is a global setting, so each case overwrites it and TearDown restores the
        // default.
        core::AppSettings().CadTermos = c.termos;
        const QString note = DrawingNoteText(c.item, c.idler);
        EXPECT_EQ(note, c.note ? S("¹ inf:41197") : QString()) << c.termos.toStdString() << " " << c.idler;
    }
}

TEST_F(DrawingPageTest, AFootnoteMarksTheIdlerRowAndShowsItsBox) {
    for (bool shaftLoads : {true, false}) {
        // The second string has every flag on except 30, 31, 35 and 36: the 0-based replaces at 29
        // and 34 each clear two flags. This tests that the other flags alone give no note.
        core::AppSettings().CadTermos = shaftLoads ? core::kDefaultCadTermos : QString(39, QLatin1Char('1'))
                                                                                    .replace(29, 2, S("00"))
                                                                                    .replace(34, 2, S("00"));
        ReportPageModel page = Page();
        DriveRecord r = Sample();
        FillContext c = Context(page, r, 1);
        FillTensionerPulleySummary(c);
        FillDrawingNote(c);
        // The sample's idler is at position 3, so with the default flags the note depends on flag
        // 30 alone.
        const bool shown = shaftLoads && drawing::CadTermo(30);
        EXPECT_EQ(page.Find(S("LabelNota"), 1)->caption.isEmpty(), !shown);
        EXPECT_EQ(page.Find(S("LabelPT"), 1)->caption.endsWith(S(" ¹")), shown);
        // All four LineNota elements that box the footnote are shown or hidden together with the
        // note text.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(page.Find(S("LineNota"), i)->visible, shown) << i;
    }
}

// ---- The drawing ----------------------------------------------------------------------

// A fake drawing that records what it saw and paints one dark line.
struct SeenByDrawing {
    // The defaults are the opposite of what a guarded drawing should see: icons on, window
    // enabled, not busy. A drawer that records nothing therefore fails the checks.
    int calls = 0;
    bool tensioning = false;
    QString avisos;
    bool icons = true;
    bool enabled = true;
    bool busy = false;
    QSizeF size;
};

TEST_F(DrawingPageTest, WithoutAnItemThereIsNoDrawingNoFrameAndTheWindowStaysEnabled) {
    SeenByDrawing seen;
    // The drawer only counts calls, so the test can show it is never reached without an item.
    SetDriveDrawerForTesting([&](drawing::Surface&, drawing::TextMeasurer&, const DriveRecord&) { ++seen.calls; });
    ReportPageModel page = Page();
    DriveRecord r;
    FillContext c = Context(page, r, 0);
    FillDrawingNote(c);
    RenderDriveDrawing(c, false);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_TRUE(page.Find(S("ImageCad"))->picture.isNull());
    EXPECT_FALSE(page.Find(S("ShapeCad"))->visible);
    EXPECT_FALSE(page.Find(S("LineErro1"))->visible);
    EXPECT_FALSE(page.Find(S("LineErro2"))->visible);
    // Without an item the window is never disabled and never marked busy, so both change lists
    // stay empty.
    EXPECT_TRUE(host.enabledChanges.empty());
    EXPECT_TRUE(host.busyChanges.empty());
    EXPECT_TRUE(page.Find(S("LabelNota"), 1)->caption.isEmpty());
}

TEST_F(DrawingPageTest, TheDrawingIsMadeUnderItsGuardsAndEverythingIsPutBack) {
    for (bool tensioning : {false, true}) {
        SeenByDrawing seen;
        // The fake drawer captures the global state at the moment it draws, so the guards can be
        // checked while they are in force.
        SetDriveDrawerForTesting([&](drawing::Surface& s, drawing::TextMeasurer&, const DriveRecord&) {
            ++seen.calls;
            seen.tensioning = drawing::TensioningDrawingMode();
            seen.avisos = core::AppSettings().CadAvisos;
            seen.icons = drawing::CurrentCadStyle().DrawStatusIcons;
            seen.enabled = host.enabled;
            seen.busy = host.busy;
            // The surface is sized from the area below the footnote, in pixels: (10575 - 240) / 15
            // = 689 wide and (15495 - 4920 - 120) / 15 = 697 high.
            seen.size = QSizeF(s.ScaleWidth(), s.ScaleHeight());
            // One dark line from (0, 0) to (10, 10) passes through pixel (5, 5), which is checked
            // below.
            s.Line(0, 0, 10, 10, 0);
        });
        ReportPageModel page = Page();
        DriveRecord r = Sample();
        FillContext c = Context(page, r, 1);
        FillDrawingNote(c);
        RenderDriveDrawing(c, tensioning);

        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.tensioning, tensioning);
        EXPECT_FALSE(drawing::TensioningDrawingMode());
        // The page's drawing has no status icons; the user's choice is back before it is made.
        EXPECT_FALSE(seen.icons);
        EXPECT_EQ(seen.avisos, S("13"));
        EXPECT_EQ(core::AppSettings().CadAvisos, S("13"));
        EXPECT_FALSE(seen.enabled);
        EXPECT_TRUE(seen.busy);
        // Exactly one off-and-on pair for each state; the lists are cleared so the second loop
        // pass is checked on its own.
        EXPECT_EQ(host.enabledChanges, (std::vector<bool>{false, true}));
        EXPECT_EQ(host.busyChanges, (std::vector<bool>{true, false}));
        host.enabledChanges.clear();
        host.busyChanges.clear();
        // The fingerprint of the settings the drawing was made with.
        EXPECT_EQ(page.Find(S("PictureZ"))->tag, drawing::CadStyleFingerprint());
        // With the footnote the drawing starts at the anchor, over the rest of the page.
        const double top = 4920;
        EXPECT_EQ(seen.size, QSizeF(std::lround((10575 - 240) / 15.0), std::lround((15495 - top - 120) / 15.0)));
        const ReportControl* image = page.Find(S("ImageCad"));
        ASSERT_FALSE(image->picture.isNull());
        // The picture sits one pixel (15 twips) inside the frame, at 135 and top + 15, and is
        // sized picture pixels times 15.
        EXPECT_EQ(QRectF(image->left, image->top, image->width, image->height),
                  QRectF(135, top + 15, image->picture.width() * 15.0, image->picture.height() * 15.0));
        EXPECT_EQ(image->picture.pixelColor(5, 5), QColor(Qt::black));
        const ReportControl* frame = page.Find(S("ShapeCad"));
        EXPECT_TRUE(frame->visible);
        // The frame covers the drawing area: 10335 twips wide and 15495 - 4920 - 120 = 10455 high.
        EXPECT_EQ(QRectF(frame->left, frame->top, frame->width, frame->height),
                  QRectF(120, top, 10575 - 240, 15495 - top - 120));
        EXPECT_NE(frame->borderColour, kRed);
        EXPECT_FALSE(page.Find(S("LineErro1"))->visible);
        // The surface shrinks back to its design size once the picture has left it.
        const ReportControl* z = page.Find(S("PictureZ"));
        EXPECT_EQ(QSizeF(z->width, z->height), QSizeF(120, 120));
    }
}

TEST_F(DrawingPageTest, AnItemWhoseCalculationDidNotFinishIsNotDrawnAndHasNoFootnote) {
    // The record mixes the item's inputs with the previous item's results: a
    // tensioner pulley and shaft loads that would give the footnote and a drawing.
    for (bool tensioning : {false, true}) {
        // The drawer would paint a line, so a picture appearing here could only come from a call
        // that should not happen.
        int drawn = 0;
        SetDriveDrawerForTesting([&](drawing::Surface& s, drawing::TextMeasurer&, const DriveRecord&) {
            ++drawn;
            s.Line(0, 0, 10, 10, 0);
        });
        ReportPageModel page = Page();
        DriveRecord r = Sample();
        r.CalculationComplete = false;
        FillContext c = Context(page, r, 2);
        // Item 2 with an unfinished calculation gives hasValues false, which is what stops the
        // footnote, the idler mark and the drawing below.
        ASSERT_FALSE(c.hasValues);
        FillTensionerPulleySummary(c);
        FillDrawingNote(c);
        RenderDriveDrawing(c, tensioning);
        EXPECT_EQ(drawn, 0);
        EXPECT_TRUE(page.Find(S("LabelNota"), 1)->caption.isEmpty());
        EXPECT_FALSE(page.Find(S("LabelPT"), 1)->caption.contains(S("¹")));
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(page.Find(S("LineNota"), i)->visible) << i;
        EXPECT_TRUE(page.Find(S("ImageCad"))->picture.isNull());
        // The red square, 240 twips higher without the footnote, on the smaller side of the area.
        const double top = 4920 - 240;
        const double side = std::min(10575.0 - 240, 15495 - top - 120);
        const ReportControl* frame = page.Find(S("ShapeCad"));
        EXPECT_TRUE(frame->visible);
        EXPECT_EQ(frame->borderColour, kRed);
        EXPECT_EQ(QRectF(frame->left, frame->top, frame->width, frame->height), QRectF(120, top, side, side));
        EXPECT_TRUE(page.Find(S("LineErro1"))->visible);
        EXPECT_TRUE(page.Find(S("LineErro2"))->visible);
        // After this path the host ends enabled and not busy.
        EXPECT_TRUE(host.enabled);
        EXPECT_FALSE(host.busy);
    }
}

TEST_F(DrawingPageTest, WithoutAFootnoteTheDrawingStarts240TwipsHigher) {
    // Every flag off removes the footnote. The image top becomes 4680 + 15 = 4695, and the frame
    // height becomes 15495 - 4680 - 120 = 10695.
    core::AppSettings().CadTermos = QString(39, QLatin1Char('0'));
    SetDriveDrawerForTesting([](drawing::Surface& s, drawing::TextMeasurer&, const DriveRecord&) { s.Line(0, 0, 3, 3, 0); });
    ReportPageModel page = Page();
    DriveRecord r = Sample();
    FillContext c = Context(page, r, 1);
    FillDrawingNote(c);
    RenderDriveDrawing(c, false);
    EXPECT_TRUE(page.Find(S("LabelNota"), 1)->caption.isEmpty());
    EXPECT_EQ(page.Find(S("ImageCad"))->top, 4920 - 240 + 15);
    EXPECT_EQ(page.Find(S("ShapeCad"))->height, 15495 - (4920 - 240) - 120);
}

TEST_F(DrawingPageTest, AThrowingDrawingLeavesTheRedSquareAndRestoresEverything) {
    struct Case {
        double width, height;
    } cases[] = {{10575, 15495}, {15525, 10605}};
    for (const Case& k : cases) {
        // The drawer turns on tensioning mode and then throws, so the test shows that
        // RenderDriveDrawing catches the error and still resets the mode and the host.
        SetDriveDrawerForTesting([&](drawing::Surface&, drawing::TextMeasurer&, const DriveRecord&) {
            drawing::TensioningDrawingMode() = true;
            throw std::runtime_error("drawing failed");
        });
        ReportPageModel page = Page(k.width, k.height);
        DriveRecord r = Sample();
        FillContext c = Context(page, r, 1);
        FillDrawingNote(c);
        // The change list is cleared just before the render, so only the changes made by
        // RenderDriveDrawing are compared.
        host.enabledChanges.clear();
        EXPECT_NO_THROW(RenderDriveDrawing(c, true));
        EXPECT_TRUE(host.enabled);
        EXPECT_FALSE(host.busy);
        EXPECT_EQ(host.enabledChanges, (std::vector<bool>{false, true}));
        EXPECT_EQ(core::AppSettings().CadAvisos, S("13"));
        EXPECT_FALSE(drawing::TensioningDrawingMode());
        // Portrait: w = 10335 and h = 10455, giving a side of 10335. Landscape (15525 x 10605): w
        // = 15285 and h = 5565, giving a side of 5565.
        const double w = k.width - 240, h = k.height - 4920 - 120;
        const double side = std::min(w, h);
        EXPECT_TRUE(page.Find(S("ImageCad"))->picture.isNull());
        const ReportControl* frame = page.Find(S("ShapeCad"));
        EXPECT_TRUE(frame->visible);
        EXPECT_EQ(frame->borderColour, kRed);
        EXPECT_EQ(QRectF(frame->left, frame->top, frame->width, frame->height), QRectF(120, 4920, side, side));
        const ReportControl* one = page.Find(S("LineErro1"));
        const ReportControl* two = page.Find(S("LineErro2"));
        EXPECT_TRUE(one->visible && two->visible);
        EXPECT_EQ(one->borderColour, kRed);
        // The first error line runs from the top-left corner to the bottom-right. The second runs
        // from bottom-left to top-right, and both of its ends sit 15 twips higher.
        EXPECT_EQ(QLineF(one->x1, one->y1, one->x2, one->y2), QLineF(120, 4920, 120 + side, 4920 + side));
        EXPECT_EQ(QLineF(two->x1, two->y1, two->x2, two->y2), QLineF(120, 4920 + side - 15, 120 + side, 4920 - 15));
    }
}

TEST_F(DrawingPageTest, TheRedSquareTakesTheSmallerSideInPortraitAndLandscape) {
    struct Case {
        double w, h, side;
    } cases[] = {{10000, 14000, 10000}, {14000, 9000, 9000}, {5000, 5000, 5000}};
    for (const Case& k : cases) {
        ReportPageModel page = Page();
        // Called directly with left 120, top 8160 and an offset of 15. The cases give sides of
        // 10000, 9000 and 5000, so the second line runs from y 8160 + side - 15 up to 8145.
        ShowMissingPictureMark(page, 120, 8160, k.w, k.h, 15);
        const ReportControl* frame = page.Find(S("ShapeCad"));
        EXPECT_EQ(QSizeF(frame->width, frame->height), QSizeF(k.side, k.side));
        const ReportControl* two = page.Find(S("LineErro2"));
        EXPECT_EQ(two->y1, 8160 + k.side - 15);
        EXPECT_EQ(two->y2, 8160 - 15);
    }
}

// Uses the real drawer through ItemPage::Exibir on the drive and tensioning pages of one computed
// item.
TEST_F(DrawingPageTest, TheRealDrawingOfTheSampleItemGivesTheCopyCommandItsPicture) {
    // The drive and tensioning pages of one item: the same tables, different drawings.
    QWidget client;
    client.resize(1200, 1200);
    std::vector<QImage> drawings;
    std::vector<QStringList> tables;
    // The host reports item 1 of 1, so Exibir has an item to show.
    host.currentItem = 1;
    host.itemCount = 1;
    for (int index : {shell::kDrive, shell::kMontagem}) {
        ItemPage page(ItemPageTable(index), host, &client);
        // The current record is set to a freshly computed item before each page is shown.
        CurrentDriveRecord() = drawing::testing::ComputedDrive(torqa::testing::ClassicalItem());
        ASSERT_TRUE(CurrentDriveRecord().CalculationComplete);
        page.Exibir();
        const ReportControl* image = page.Model().Find(S("ImageCad"));
        ASSERT_TRUE(image);
        drawings.push_back(image->picture);
        EXPECT_EQ(page.DrawingImage(), image->picture) << index;
        // The selector compares this with the settings it closes with.
        EXPECT_EQ(DrawingFingerprintOf(&page), std::optional<QString>(drawing::CadStyleFingerprint())) << index;
        QStringList captions;
        for (const ReportControl& c : page.Model().Controls())
            if (c.kind == ControlKind::Label && !c.caption.startsWith(S("FRM:"))) captions << c.caption;
        tables.push_back(captions);
    }
    // Both pages have the same table captions and pictures of one size, but the pictures differ in
    // their pixels.
    EXPECT_EQ(tables[0], tables[1]);
    ASSERT_FALSE(drawings[0].isNull());
    EXPECT_EQ(drawings[0].size(), drawings[1].size());
    EXPECT_NE(drawings[0], drawings[1]);
    EXPECT_TRUE(host.enabled);
}

}  // namespace
