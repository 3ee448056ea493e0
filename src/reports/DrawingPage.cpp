/*
 * Builds and fills the drawing page: four summary tables, a boxed footnote and the controls that
 * hold the drive drawing, and it renders the drawing into an image. BuildDrawingSections adds the
 * controls, and the summary fillers write captions from the drive record. FillDrawingNote then
 * decides the footnote and marks the tensioner pulley row, and RenderDriveDrawing reads that
 * footnote to choose where the drawing goes. Rendering draws on an offscreen ImageSurface through
 * a drawer set for testing or through drawing::DrawDrive. Scope guards restore the main window,
 * the pointer, a settings value and the tensioning mode, and a failure shows a red crossed square
 * instead.
 */
#include "reports/DrawingPage.h"

#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/DrawDrive.h"
#include "drawing/ImageSurface.h"
#include "gui/TextSource.h"
#include "reports/ItemPage.h"
#include "reports/ReportHeader.h"
#include "reports/ReportHost.h"
#include "reports/ReportStyle.h"

#include <cmath>

namespace torqa::reports {

namespace {


QString Lbl(int key) { return gui::Tr(QStringLiteral("lbl"), key, QString(), true); }
QString Fra(int key) { return gui::Tr(QStringLiteral("fra"), key, QString(), true); }
QString Lst(int key) { return gui::Tr(QStringLiteral("lst"), key, QString(), false); }
QString Inf(int key) { return gui::Tr(QStringLiteral("inf"), key, QString(), false); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString V(bool values, const QString& value) { return values ? value : QString(); }

// The footnote mark after the tensioner pulley row and before the note.
const QString kNoteMark = QStringLiteral("¹");

// The next free index of a named array: one past the highest used, or 0 when the array has no
// members yet.
int NextIndex(const ReportPageModel& page, const QString& name) {
    int next = 0;
    for (const ReportControl& c : page.Controls())
        if (c.name == name) next = std::max(next, c.index + 1);
    return next;
}

void AddHorizontal(ReportPageModel& page, double y, double x1, double x2) {
    const QString h = QStringLiteral("Line1");
    page.AddLine(h, NextIndex(page, h), x1, y, x2, y);
}
void AddVertical(ReportPageModel& page, double x, double y1, double y2) {
    const QString v = QStringLiteral("Line2");
    page.AddLine(v, NextIndex(page, v), x, y1, x, y2);
}

// A table title and its value cells at the given places; each cell ends before
// the right line of its box.
void AddTable(ReportPageModel& page, const QString& labels, QPointF title, const std::vector<QPointF>& cells,
              const std::vector<double>& cellLines) {
    // cellLines runs parallel to cells and must have at least as many entries; each cell's right
    // end is taken from the entry with its own index.
    ReportControl& heading = page.AddLabel(labels, 0, QStringLiteral("151"), title.x(), title.y());
    heading.height = DesignLabelHeight(2);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        ReportControl& cell = page.AddLabel(labels, int(k) + 1, QString(), cells[k].x(), cells[k].y());
        cell.height = DesignLabelHeight(3);
        cell.cellRight = cellLines[k] - 45;
    }
}

// The drawing that the pages call.
DriveDrawer& Drawer() {
    // A function-local static, so one drawer serves the whole process; it starts
    // default-constructed, and while it tests false, RenderDriveDrawing uses DrawWithEngine.
    static DriveDrawer drawer;
    return drawer;
}

void DrawWithEngine(drawing::Surface& surface, drawing::TextMeasurer& label, const DriveRecord& record) {
    drawing::DrawDrive(surface, label, record);
}

// Undoes one temporary change when the scope ends, also when the drawing raises.
template <class Undo>
class ScopeGuard {
public:
    explicit ScopeGuard(Undo undo) : undo_(std::move(undo)) {}
    ~ScopeGuard() { undo_(); }
    // Copying is deleted so that only one object runs the undo, exactly once, from its destructor.
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    Undo undo_;
};

}  // namespace

// The given drawer replaces the current one for every later render until it is replaced again.
void SetDriveDrawerForTesting(DriveDrawer drawer) { Drawer() = std::move(drawer); }

void BuildDrawingSections(ReportPageModel& page) {
    // The two pulley tables: three rows, the first two split in the middle.
    for (const auto& [name, x0, x1, divider] :
         {std::tuple{QStringLiteral("LabelPM"), 120.0, 5160.0, 2640.0},
          std::tuple{QStringLiteral("LabelPE"), 5280.0, 10440.0, 7800.0}}) {
        // Cells start 120 twips right of the box's left side or of its divider: at 240 and 2760
        // for LabelPM, and at 5400 and 7920 for LabelPE.
        const double left = x0 + 120, right = divider + 120;
        // Six cells over three rows, each 30 twips below its row line; the divider stops at 2280,
        // so both cells of the third row end at the box's right side.
        AddTable(page, name, {left, 1560},
                 {{left, 1830}, {right, 1830}, {left, 2070}, {right, 2070}, {left, 2310}, {right, 2310}},
                 {divider, x1, divider, x1, x1, x1});
        for (double y : {1800.0, 2040.0, 2280.0, 2520.0}) AddHorizontal(page, y, x0, x1);
        AddVertical(page, x0, 1800, 2520);
        AddVertical(page, x1, 1800, 2520);
        AddVertical(page, divider, 1800, 2280);
    }
    // Two rows, both split at 5280, with cells at 240 and 5400.
    AddTable(page, QStringLiteral("LabelC"), {240, 2760}, {{240, 3030}, {5400, 3030}, {240, 3270}, {5400, 3270}},
             {5280, 10440, 5280, 10440});
    for (double y : {3000.0, 3240.0, 3480.0}) AddHorizontal(page, y, 120, 10440);
    for (double x : {120.0, 5280.0, 10440.0}) AddVertical(page, x, 3000, 3480);
    // The two tensioner tables have two undivided rows each, side by side in one band.
    AddTable(page, QStringLiteral("LabelPT"), {240, 3720}, {{240, 3990}, {240, 4230}}, {5160, 5160});
    for (double y : {3960.0, 4200.0, 4440.0}) AddHorizontal(page, y, 120, 5160);
    for (double x : {120.0, 5160.0}) AddVertical(page, x, 3960, 4440);
    AddTable(page, QStringLiteral("LabelDT"), {5400, 3720}, {{5400, 3990}, {5400, 4230}}, {10440, 10440});
    for (double y : {3960.0, 4200.0, 4440.0}) AddHorizontal(page, y, 5280, 10440);
    for (double x : {5280.0, 10440.0}) AddVertical(page, x, 3960, 4440);

    // The footnote in its own box.
    ReportControl& note = page.AddLabel(QStringLiteral("LabelNota"), 1, QString(), 240, 4590);
    note.height = DesignLabelHeight(3);
    note.cellRight = 10440 - 45;
    page.AddLine(QStringLiteral("LineNota"), 0, 120, 4560, 120, 4800);
    page.AddLine(QStringLiteral("LineNota"), 1, 10440, 4560, 10440, 4800);
    page.AddLine(QStringLiteral("LineNota"), 2, 120, 4560, 10440, 4560);
    page.AddLine(QStringLiteral("LineNota"), 3, 120, 4800, 10440, 4800);

    // The drawing: the hidden surface keeps the fingerprint of the settings
    // its drawing was made with in its tag; the image, its frame and the cross
    // are placed at every refresh.
    ReportControl& surface = page.AddImage(QStringLiteral("PictureZ"), -1, kDrawingLeft, kDrawingAnchor, 120, 120);
    // PictureZ stays hidden and 120 × 120 except while a drawing is being made; ImageCad starts
    // with no size.
    surface.visible = false;
    page.AddImage(QStringLiteral("ImageCad"), -1, kDrawingLeft, kDrawingAnchor, 0, 0);
    ReportControl& frame = page.AddShape(QStringLiteral("ShapeCad"), -1, kDrawingLeft, kDrawingAnchor, 0, 0);
    frame.visible = false;
    for (const char* name : {"LineErro1", "LineErro2"}) {
        // The two error lines start with zero length and hidden; only ShowMissingPictureMark
        // places and shows them.
        ReportControl& line = page.AddLine(QString::fromLatin1(name), -1, 0, 0, 0, 0);
        line.visible = false;
    }
}

QStringList PulleySummaryCaptions(const DriveRecord& r, DriveSide side, bool v) {
    const bool motor = side == DriveSide::Motor;
    const bool flat = motor ? r.DriverPulleyFlat : r.DrivenPulleyFlat;
    // Seven captions for six cells: the last, empty one clears the third row's right cell. The
    // standard row shows the pulley standard alone, without the belt standard.
    return {
        Fra(motor ? 41131 : 41132).toUpper(),
        RowCaption(Lbl(411202), V(v, flat ? Lst(41120) : Q(r.PulleyStandardText))),
        RowCaption(Lbl(411203), V(v, flat ? Lst(41150) : Q(r.GrooveVariantText))),
        RowCaption(Lbl(411211), V(v && !flat, Q(r.ProfileName))),
        RowCaption(Lbl(411320), V(v, QString::number(flat ? 0 : r.BeltCount))),
        RowCaption(Lbl(412171), V(v, Q(motor ? r.DriverKeyStandardText : r.DrivenKeyStandardText))),
        QString(),
    };
}

QStringList BeltSummaryCaptions(const DriveRecord& r, bool v) {
    return {
        Fra(4112).toUpper(),
        RowCaption(Lbl(411202), V(v, Q(r.BeltStandardText))),
        RowCaption(Lbl(411203), V(v, Q(r.BeltEdgeText))),
        RowCaption(Lbl(411220), V(v, QString::number(r.BeltCount))),
        RowCaption(Lbl(411210), V(v, Q(r.BeltDesignation))),
    };
}

QStringList TensionerPulleySummaryCaptions(const DriveRecord& r, bool v, bool marked) {
    const bool idler = r.IdlerPosition > 1;
    QString position = V(v, Q(r.IdlerPositionText));
    // With values off the position text is empty, so a marked row shows only the blank and the
    // mark; the filler below passes false.
    if (marked) position += QLatin1Char(' ') + kNoteMark;
    return {
        Fra(4115).toUpper(),
        RowCaption(Lbl(411501), position),
        RowCaption(Lbl(411203), V(v && idler, r.IdlerOnBeltBack ? Lst(41150) : Q(r.GrooveVariantText))),
    };
}

QStringList TensionerDeviceSummaryCaptions(const DriveRecord& r, bool v) {
    return {
        Fra(4114).toUpper(),
        RowCaption(Lbl(411401), V(v, Q(r.TakeUpPositionText))),
        RowCaption(Lbl(411402), V(v, Q(r.TakeUpDirectionText))),
    };
}

QString DrawingNoteText(bool hasItem, int idlerPosition) {
    // The shaft load and its angle, of the motor shaft and of the driven shaft.
    const bool shaftLoads = drawing::CadTermo(30) || drawing::CadTermo(31) || drawing::CadTermo(35) ||
                            drawing::CadTermo(36);
    // Example: an item with values and IdlerPosition 2 gets the note only when one of the four
    // terms is on; IdlerPosition 0 or 1 never gets it.
    if (!hasItem || idlerPosition < 2 || !shaftLoads) return {};
    return kNoteMark + QLatin1Char(' ') + Inf(41197);
}

void FillPulleySummary(FillContext& c, DriveSide side) {
    SetArrayCaptions(c.page, side == DriveSide::Motor ? QStringLiteral("LabelPM") : QStringLiteral("LabelPE"),
                     PulleySummaryCaptions(c.record, side, c.hasValues), c.tpp);
}
void FillBeltSummary(FillContext& c) {
    SetArrayCaptions(c.page, QStringLiteral("LabelC"), BeltSummaryCaptions(c.record, c.hasValues), c.tpp);
}
void FillTensionerPulleySummary(FillContext& c) {
    SetArrayCaptions(c.page, QStringLiteral("LabelPT"), TensionerPulleySummaryCaptions(c.record, c.hasValues, false),
                     c.tpp);
}
void FillTensionerDeviceSummary(FillContext& c) {
    SetArrayCaptions(c.page, QStringLiteral("LabelDT"), TensionerDeviceSummaryCaptions(c.record, c.hasValues), c.tpp);
}

// This must run after FillTensionerPulleySummary, because it appends the mark to row 1's current
// caption, which that filler has just rewritten; without that refill, a second call would append a
// second mark.
void FillDrawingNote(FillContext& c) {
    // The note explains the drawing: without a complete calculation there is none.
    const QString text = DrawingNoteText(c.hasValues, c.record.IdlerPosition);
    // The note caption is written even when empty, which clears an earlier item's note.
    if (ReportControl* note = c.page.Find(QStringLiteral("LabelNota"), 1)) SetCaption(*note, text, c.tpp);
    if (!text.isEmpty())
        if (ReportControl* row = c.page.Find(QStringLiteral("LabelPT"), 1))
            SetCaption(*row, row->caption + QLatin1Char(' ') + kNoteMark, c.tpp);
    // The box lines are shown only when there is a note.
    for (int i = 0; i < 4; ++i)
        if (ReportControl* line = c.page.Find(QStringLiteral("LineNota"), i)) line->visible = !text.isEmpty();
}

void ShowMissingPictureMark(ReportPageModel& page, double left, double top, double width, double height,
                            double pixelY) {
    // The mark is a square of the shorter side at the area's top-left; for example, 10335 × 9000
    // gives a 9000-twip square.
    const double side = width < height ? width : height;
    if (ReportControl* frame = page.Find(QStringLiteral("ShapeCad"))) {
        frame->left = left;
        frame->top = top;
        frame->width = side;
        frame->height = side;
        frame->border = true;
        frame->borderColour = kRed;
        frame->filled = false;
        frame->visible = true;
    }
    ReportControl* one = page.Find(QStringLiteral("LineErro1"));
    ReportControl* two = page.Find(QStringLiteral("LineErro2"));
    if (one) {
        one->x1 = left;
        one->y1 = top;
        one->x2 = left + side;
        one->y2 = top + side;
    }
    if (two) {
        two->x1 = left;
        // The second diagonal runs from bottom-left to top-right, raised by one pixel height
        // (pixelY) at both ends.
        two->y1 = top + side - pixelY;
        two->x2 = left + side;
        two->y2 = top - pixelY;
    }
    for (ReportControl* line : {one, two}) {
        if (!line) continue;
        line->border = true;
        line->borderColour = kRed;
        line->visible = true;
    }
}

void RenderDriveDrawing(FillContext& c, bool tensioning) {
    ReportPageModel& page = c.page;
    // Twips per pixel fall back to 15 when the host reports none, so the pixel counts below never
    // divide by zero.
    const double q = c.tpp.x > 0 ? c.tpp.x : 15.0;
    const double p = c.tpp.y > 0 ? c.tpp.y : 15.0;
    // The note's caption is read here, so FillDrawingNote has to run before this function.
    const QString note = page.Find(QStringLiteral("LabelNota"), 1) ? page.Find(QStringLiteral("LabelNota"), 1)->caption
                                                                    : QString();
    // 1, 2: the drawing moves up into the space of an absent footnote.
    const double left = kDrawingLeft;
    const double top = note.isEmpty() ? kDrawingAnchor - 2 * kDrawingLeft : kDrawingAnchor;
    // The area spans the page width less 240 twips and reaches down to 120 twips above the page's
    // bottom.
    const double width = page.width - 240;
    const double height = page.height - top - 120;

    // 3, 4.
    ReportControl* image = page.Find(QStringLiteral("ImageCad"));
    ReportControl* frame = page.Find(QStringLiteral("ShapeCad"));
    ReportControl* surfaceControl = page.Find(QStringLiteral("PictureZ"));
    // Each call first clears the image and hides the error lines, so nothing of an earlier item
    // remains.
    if (image) {
        image->picture = QImage();
        image->visible = true;
    }
    // The frame shows for any current item and hides when there is none.
    if (frame) frame->visible = c.currentItem > 0;
    for (const char* name : {"LineErro1", "LineErro2"})
        if (ReportControl* line = page.Find(QString::fromLatin1(name))) line->visible = false;
    // Without an item, the page keeps an empty, visible image.
    if (c.currentItem <= 0) return;
    // An item whose calculation did not finish has no drive to draw: the record
    // mixes its inputs with the previous item's results. The page shows the mark
    // of a drawing that could not be made.
    if (!c.hasValues) {
        if (image) image->picture = QImage();
        ShowMissingPictureMark(page, left, top, width, height, p);
        return;
    }

    // 5: the main window and the pointer come back however the drawing ends.
    if (c.host) {
        c.host->SetMainWindowEnabled(false);
        c.host->SetBusyPointer(true);
    }
    ReportHost* host = c.host;
    // This guard lives until the function returns, so the pointer and then the window are restored
    // after the picture or the mark is in place.
    ScopeGuard restoreWindow([host] {
        if (!host) return;
        host->SetBusyPointer(false);
        host->SetMainWindowEnabled(true);
    });

    // Example: 10335 twips at 15 twips per pixel gives 689 pixels; max keeps at least one pixel
    // for a tiny area.
    const int pixelsWide = std::max(1, int(std::lround(width / q)));
    const int pixelsHigh = std::max(1, int(std::lround(height / p)));
    drawing::ImageSurface surface(pixelsWide, pixelsHigh);
    drawing::ImageTextMeasurer label;
    bool failed = false;
    QImage picture;
    try {
        // 6: the drawings of the pages never carry status icons.
        drawing::ApplyCadStyle(surface, label);
        {
            QString& avisos = core::AppSettings().CadAvisos;
            const QString kept = avisos;
            ScopeGuard restoreAvisos([&avisos, kept] { avisos = kept; });
            // An empty CadAvisos becomes "0"; otherwise only its first character is set to '0'.
            // The guard puts the whole value back when this block closes, also on an exception.
            if (avisos.isEmpty())
                avisos = QStringLiteral("0");
            else
                avisos[0] = QLatin1Char('0');
            drawing::ApplyCadStyle(surface, label);
        }
        // 7.
        if (surfaceControl) surfaceControl->tag = drawing::CadStyleFingerprint();
        // 8: the surface over the available area.
        if (surfaceControl) {
            surfaceControl->left = left;
            surfaceControl->top = top;
            surfaceControl->width = width;
            surfaceControl->height = height;
        }
        if (frame) {
            frame->left = left;
            frame->top = top;
            frame->width = width;
            frame->height = height;
        }
        // 9, 10.
        bool& mode = drawing::TensioningDrawingMode();
        mode = tensioning;
        // The guard sets the mode to false, not to its earlier value, when the try block ends.
        ScopeGuard resetMode([&mode] { mode = false; });
        const DriveRecord& record = c.record;
        if (Drawer())
            Drawer()(surface, label, record);
        else
            DrawWithEngine(surface, label, record);
        // 11, 12: only the page's image keeps the drawing.
        picture = surface.Image().copy();
    } catch (...) {
        // Any exception, from the style, the drawer or the copy, ends in the missing-picture mark;
        // the inner guards have already undone their changes.
        failed = true;
    }
    surface.Resize(1, 1);
    if (surfaceControl) {
        surfaceControl->left = left;
        surfaceControl->top = top;
        surfaceControl->width = 120;
        surfaceControl->height = 120;
    }
    // Success needs no exception, a non-null picture and an ImageCad control. The image sits one
    // pixel right of and below the area's corner, sized in twips from its pixels: 689 pixels × 15
    // = 10335 twips.
    if (!failed && !picture.isNull() && image) {
        image->picture = picture;
        image->stretch = false;
        image->left = left + q;
        image->top = top + p;
        image->width = picture.width() * q;
        image->height = picture.height() * p;
        return;
    }
    // 13.
    if (image) image->picture = QImage();
    ShowMissingPictureMark(page, left, top, width, height, p);
}

}  // namespace torqa::reports
