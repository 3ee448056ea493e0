/*
 * Lays out and fills the pulleys-and-shafts page: a 44-cell dimension table with a title for each
 * side, three surface-finish notes across the page, and the section picture in ImageCad.
 * BuildPulleySections creates the labels and ruled lines once. At each Exibir,
 * FillPulleyDimensionTable and FillSurfaceFinishNotes turn the drive record into captions through
 * PulleyDimensionCaptions and SurfaceFinishNoteTexts. LoadPulleySectionPicture then reads the
 * picture the record names from the program's Resource folder and scales it into the free space,
 * or shows the missing-picture mark. Value captions are blank when the context has no values.
 */
#include "reports/PulleyPage.h"

#include "core/Units.h"
#include "gui/TextSource.h"
#include "numeric/Numeric.h"
#include "reports/DrawingPage.h"
#include "reports/ItemPage.h"
#include "reports/ReportHeader.h"
#include "reports/ReportHost.h"
#include "reports/ReportStyle.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace torqa::reports {

namespace {

// Row pitch in twips, shared by the cell positions and the ruled lines.
constexpr double kRow = 240;
// A section picture is a small drawing; a larger file is not one of ours.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
// QImageReader takes this limit in megabytes; it caps the decoded image even when a small file
// declares very large dimensions.
constexpr int kPictureAllocationLimitMb = 64;

QString Lbl(int key) { return gui::Tr(QStringLiteral("lbl"), key, QString(), true); }
QString Fra(int key) { return gui::Tr(QStringLiteral("fra"), key, QString(), true); }
QString Lst(int key) { return gui::Tr(QStringLiteral("lst"), key, QString(), false); }
QString Inf(int key) { return gui::Tr(QStringLiteral("inf"), key, QString(), false); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Length(double value) { return core::FormatQuantity(value, core::kQuantityLengthNoUnit); }
// Converts radians to degrees before FiveDigits formats them; for example, 0.6109 rad becomes
// about 35 degrees.
QString Angle(double radians) { return FiveDigits(radians * 180.0 / 3.14159265358979) + QStringLiteral("°"); }

const QString kEq = QStringLiteral("  =  ");
const QString kEqDiameter = QStringLiteral("  =  Ø ");
// Separates a lower tolerance from an upper one in a single cell.
const QString kPlus = QStringLiteral("    +");

// Returns one past the highest index among controls with this name, or 0 when there are none. For
// example, with Line2 elements 0..4 present it returns 5, so each added line becomes the next
// element of its array.
int NextIndex(const ReportPageModel& page, const QString& name) {
    int next = 0;
    for (const ReportControl& c : page.Controls())
        if (c.name == name) next = std::max(next, c.index + 1);
    return next;
}

void Line(ReportPageModel& page, double x1, double y1, double x2, double y2, const QString& tag = QString()) {
    // Lines with equal y go to the Line1 array; vertical and any other lines go to Line2.
    const QString name = y1 == y2 ? QStringLiteral("Line1") : QStringLiteral("Line2");
    page.AddLine(name, NextIndex(page, name), x1, y1, x2, y2, tag);
}

// The side's values of the record.
struct Side {
    // One side's pulley, key and keyway values, copied from the record so the caption code is
    // written once for both sides.
    bool flat;
    int keyStandard;
    QString keyStandardText;
    double diameter, outside, root, grooveAngle, topWidth, ballExtension;
    double shaft, keyWidth, keyHeight, shaftKeyway, hubKeyway, shaftTolerance, hubTolerance;
    double chamferMin, chamferMax, radiusMin, radiusMax;
};

// Motor takes the Driver fields and any other side the Driven fields. The aggregate initialisers
// must follow Side's field order.
Side SideOf(const DriveRecord& r, DriveSide side) {
    if (side == DriveSide::Motor)
        return {r.DriverPulleyFlat,          r.DriverKeyStandard,          Q(r.DriverKeyStandardText),
                r.DriverPulleyDiameter,      r.DriverPulleyOutsideDiameter, r.DriverPulleyRootDiameter,
                r.DriverGrooveAngle,         r.DriverGrooveTopWidth,       r.DriverBallExtension,
                r.DriverShaftDiameter,       r.DriverKeyWidth,             r.DriverKeyHeight,
                r.DriverShaftKeywayDepth,    r.DriverHubKeywayDepth,       r.DriverShaftKeywayTolerance,
                r.DriverHubKeywayTolerance,  r.DriverKeyChamferMin,        r.DriverKeyChamferMax,
                r.DriverKeywayRadiusMin,     r.DriverKeywayRadiusMax};
    return {r.DrivenPulleyFlat,          r.DrivenKeyStandard,          Q(r.DrivenKeyStandardText),
            r.DrivenPulleyDiameter,      r.DrivenPulleyOutsideDiameter, r.DrivenPulleyRootDiameter,
            r.DrivenGrooveAngle,         r.DrivenGrooveTopWidth,       r.DrivenBallExtension,
            r.DrivenShaftDiameter,       r.DrivenKeyWidth,             r.DrivenKeyHeight,
            r.DrivenShaftKeywayDepth,    r.DrivenHubKeywayDepth,       r.DrivenShaftKeywayTolerance,
            r.DrivenHubKeywayTolerance,  r.DrivenKeyChamferMin,        r.DrivenKeyChamferMax,
            r.DrivenKeywayRadiusMin,     r.DrivenKeywayRadiusMax};
}

}  // namespace

void BuildPulleySections(ReportPageModel& page) {
    // Two identical tables: the motor table spans x 120..5160 with its divider at 2640, and the
    // equipment table spans 5280..10440 with its divider at 7800.
    for (const auto& [name, x0, x1, divider] :
         {std::tuple{QStringLiteral("LabelPM"), 120.0, 5160.0, 2640.0},
          std::tuple{QStringLiteral("LabelPE"), 5280.0, 10440.0, 7800.0}}) {
        // The title is element 0 of the array; the value cells are elements 1..44.
        ReportControl& title = page.AddLabel(name, 0, QStringLiteral("151"), x0 + 120, 1560);
        title.height = DesignLabelHeight(2);
        for (int n = 1; n <= 44; ++n) {
            // Cells pair into rows: n = 1 and 2 form row 1. Rows 1..3 sit at y 1830, 2070 and 2310
            // in the head block. From row 4 the rows restart at 2670, below the gap, so n = 9 (row
            // 5) lands at 2910 and n = 44 (row 22) at 6990.
            const int row = (n + 1) / 2;
            const double y = row <= 3 ? 1830 + kRow * (row - 1) : 2670 + kRow * (row - 4);
            const bool left = n % 2 == 1;
            ReportControl& cell = page.AddLabel(name, n, QString(), left ? x0 + 120 : divider + 120, y);
            cell.height = DesignLabelHeight(3);
            // Left cells of rows 1 and 2 stop at the divider; every other cell, including the left
            // cell of row 3, runs to the table's right edge, 45 twips short. For example, motor n
            // = 1 gives 2595 and n = 5 gives 5115.
            cell.cellRight = (left && row <= 2 ? divider : x1) - 45;
        }
        // The head block keeps its lines; the dimension block's are tagged "1",
        // which the style hides while there is no item.
        for (double y : {1800.0, 2040.0, 2280.0, 2520.0}) Line(page, x0, y, x1, y);
        Line(page, x0, 1800, x0, 2520);
        Line(page, x1, 1800, x1, 2520);
        // The divider in the head block stops at 2280, so row 3 is a single full-width cell.
        Line(page, divider, 1800, divider, 2280);
        const QString one = QStringLiteral("1");
        // Twenty horizontal lines, from 2640 to 7200 in steps of 240, one above and below each of
        // the 19 dimension rows.
        for (double y = 2640; y <= 7200; y += kRow) Line(page, x0, y, x1, y, one);
        Line(page, x0, 2640, x0, 7200, one);
        Line(page, x1, 2640, x1, 7200, one);
        // The divider is drawn only in these bands, where a row holds two cells side by side.
        for (const auto& [from, to] : {std::pair{2640.0, 3120.0}, {3600.0, 4320.0}, {5040.0, 5520.0}, {6480.0, 7200.0}})
            Line(page, divider, from, divider, to, one);
    }
    for (int i = 1; i <= 3; ++i) {
        // The three notes sit at y 7350, 7590 and 7830 and span the page width to 10395.
        ReportControl& note = page.AddLabel(QStringLiteral("LabelNota"), i, QString(), 240, 7350 + kRow * (i - 1));
        note.height = DesignLabelHeight(3);
        note.cellRight = 10440 - 45;
    }
    const QString one = QStringLiteral("1");
    // The notes block's lines carry tag "1", like the dimension block's.
    for (double y : {7320.0, 7560.0, 7800.0, 8040.0}) Line(page, 120, y, 10440, y, one);
    Line(page, 120, 7320, 120, 8040, one);
    Line(page, 10440, 7320, 10440, 8040, one);

    // ImageCad and ShapeCad start on the same 2535-twip square; LoadPulleySectionPicture resizes
    // both. The frame and the two zero-length error lines stay hidden until an item or a missing
    // picture needs them.
    page.AddImage(QStringLiteral("ImageCad"), -1, kSectionPictureLeft, kSectionPictureTop, 2535, 2535);
    ReportControl& frame =
        page.AddShape(QStringLiteral("ShapeCad"), -1, kSectionPictureLeft, kSectionPictureTop, 2535, 2535);
    frame.visible = false;
    for (const char* name : {"LineErro1", "LineErro2"}) {
        ReportControl& line = page.AddLine(QString::fromLatin1(name), -1, 0, 0, 0, 0);
        line.visible = false;
    }
}

// Element 0 is the title and element i carries cell i's caption, as the trailing numbers mark.
QStringList PulleyDimensionCaptions(const DriveRecord& r, DriveSide side, bool v) {
    const Side s = SideOf(r, side);
    // Example: a flat pulley with values has grooved false, so cells 11 to 24 are blank while
    // cells 25 to 31 and 33 to 44 keep their values.
    const bool grooved = v && !s.flat;
    const bool ball = grooved && r.GaugeBallDiameter != 0;
    const bool keyed = v && s.keyStandard != 0;
    // Institution and norm combine into one number; institution 3 with norm 2 gives 32, which puts
    // a "*" on the g cell.
    const int family = r.BeltInstitution * 10 + r.BeltNorm;
    const auto cell = [](bool shown, const QString& text) { return shown ? text : QString(); };

    QString edgeTolerance;
    // Institution 1 gives "*", 2 a symmetric "±" with the plus value, 3 the minus value then the
    // plus value, and any other institution an empty cell.
    switch (r.BeltInstitution) {
    case 1: edgeTolerance = QStringLiteral("*"); break;
    case 2: edgeTolerance = QStringLiteral("± ") + Length(r.EdgeDistanceTolerancePlus); break;
    case 3: edgeTolerance = Length(r.EdgeDistanceToleranceMinus) + kPlus + Length(r.EdgeDistanceTolerancePlus); break;
    default: break;
    }
    QString widthTolerance;
    // A flat pulley always shows "*". Under institution 1, a zero lower tolerance also gives "*";
    // otherwise the lower value is shown followed by "+...".
    if (s.flat) {
        widthTolerance = QStringLiteral("*");
    } else {
        switch (r.BeltInstitution) {
        case 1:
            widthTolerance = r.FaceWidthLowerTolerance == 0 ? QStringLiteral("*")
                                                            : Length(r.FaceWidthLowerTolerance) + QStringLiteral("    +...");
            break;
        case 2: widthTolerance = QStringLiteral("± ") + Length(r.FaceWidthUpperTolerance); break;
        case 3: widthTolerance = Length(r.FaceWidthLowerTolerance) + kPlus + Length(r.FaceWidthUpperTolerance); break;
        default: break;
        }
    }
    // Under key standard 3 the shaft tolerance reads as the value then "+" and zero, and the hub
    // tolerance as "-" zero then "+" the value; every other standard shows "±" with the value.
    const QString shaftTolerance = s.keyStandard == 3 ? Length(s.shaftTolerance) + kPlus + Length(0)
                                                      : QStringLiteral("± ") + Length(s.shaftTolerance);
    const QString hubTolerance = s.keyStandard == 3 ? QStringLiteral("-") + Length(0) + kPlus + Length(s.hubTolerance)
                                                    : QStringLiteral("± ") + Length(s.hubTolerance);
    // When min and max differ, r gets a "*" and the r** cell shows the max; when they are equal,
    // only r with the min is shown. The radius pair works the same way.
    const bool chamferRange = s.chamferMax != s.chamferMin;
    const bool radiusRange = s.radiusMax != s.radiusMin;

    QStringList c;
    // The title key is 41131 for the motor side and 41132 otherwise, upper-cased.
    c << Fra(side == DriveSide::Motor ? 41131 : 41132).toUpper();
    c << RowCaption(Lbl(411202), cell(v, s.flat ? Lst(41120) : Q(r.PulleyStandardText)));
    c << RowCaption(Lbl(411203), cell(v, s.flat ? Lst(41150) : Q(r.GrooveVariantText)));
    c << RowCaption(Lbl(411211), cell(grooved, Q(r.ProfileName)));
    // A flat pulley shows a belt count of 0.
    c << RowCaption(Lbl(411320), cell(v, QString::number(s.flat ? 0 : r.BeltCount)));
    c << RowCaption(Lbl(412171), cell(v, s.keyStandardText));
    c << QString();
    c << cell(v, QStringLiteral("Bc") + kEq + Length(r.BeltTopWidth));                                      // 7
    c << cell(v, QStringLiteral("Hc") + kEq + Length(r.BeltHeight));                                        // 8
    c << cell(v, QStringLiteral("d") + kEqDiameter + Length(s.diameter));                                   // 9
    c << cell(v, QStringLiteral("D") + kEqDiameter + Length(s.outside));                                    // 10
    c << cell(grooved, QStringLiteral("df") + kEqDiameter + Length(s.root));                                // 11
    c << cell(grooved, QStringLiteral("**"));                                                               // 12
    c << cell(grooved, QStringLiteral("a") + kEq + Angle(s.grooveAngle));                                   // 13
    c << cell(grooved, QStringLiteral("± ") + Angle(r.GrooveAngleTolerance));                               // 14
    c << cell(grooved, QStringLiteral("b") + kEq + Length(r.GrooveDatumWidth));                             // 15
    c << cell(grooved, QStringLiteral("B") + (r.GrooveHeightAboveDatum != 0 ? QStringLiteral("  =  ~ ") : kEq) +
                           Length(s.topWidth));                                                             // 16
    c << cell(grooved && r.GrooveHeightAboveDatum != 0,
              QStringLiteral("h") + kEq + Length(r.GrooveHeightAboveDatum));                                // 17
    c << cell(grooved, QStringLiteral("H*") + kEq + Length(r.GrooveDepth));                                 // 18
    c << cell(ball, QStringLiteral("g") + (family == 31 || family == 32 ? QStringLiteral("*") : QString()) + kEq +
                        Length(s.ballExtension));                                                           // 19
    c << cell(ball, QStringLiteral("G") + kEqDiameter + Length(r.GaugeBallDiameter));                       // 20
    c << cell(grooved && r.BeltCount >= 2, QStringLiteral("E") + kEq + Length(r.GrooveSpacing));            // 21
    c << cell(grooved && r.BeltCount >= 2, QStringLiteral("± ") + Length(r.GrooveSpacingTolerance));        // 22
    c << cell(grooved, QStringLiteral("F") + kEq + Length(r.GrooveEdgeDistance));                           // 23
    c << cell(grooved, edgeTolerance);                                                                      // 24
    c << cell(v, QStringLiteral("L") + kEq + Length(s.flat ? r.PulleyHubLength : r.PulleyFaceWidth));       // 25
    c << cell(v, widthTolerance);                                                                           // 26
    c << cell(v, QStringLiteral("p") + kEqDiameter + Length(s.shaft));                                      // 27
    c << cell(v, QStringLiteral("P") + kEqDiameter + Length(s.shaft));                                      // 28
    c << cell(v, QStringLiteral("u") + kEq + Length(s.keyWidth));                                           // 29
    c << cell(v, QStringLiteral("U") + kEq + Length(s.keyWidth));                                           // 30
    c << cell(v, QStringLiteral("v") + kEq + Length(s.keyHeight));                                          // 31
    c << QString();                                                                                         // 32
    c << cell(v, QStringLiteral("y") + kEq + Length(s.shaftKeyway));                                        // 33
    c << cell(keyed, shaftTolerance);                                                                       // 34
    // For example, shaft 30, key height 7 and keyway depth 4 give q = 33; hub keyway depth 3.3
    // gives Q = 33.3.
    c << cell(v, QStringLiteral("q") + kEq + Length(s.keyHeight + s.shaft - s.shaftKeyway));                // 35
    c << cell(keyed, shaftTolerance);                                                                       // 36
    c << cell(v, QStringLiteral("Q") + kEq + Length(s.hubKeyway + s.shaft));                                // 37
    c << cell(keyed, hubTolerance);                                                                         // 38
    c << cell(v, QStringLiteral("r") + (chamferRange ? QStringLiteral("*") : QString()) + kEq + Length(s.chamferMin));
    c << cell(v && chamferRange, QStringLiteral("r**") + kEq + Length(s.chamferMax));                       // 40
    c << cell(v, QStringLiteral("R") + (radiusRange ? QStringLiteral("*") : QString()) + kEq + Length(s.radiusMin));
    c << cell(v && radiusRange, QStringLiteral("R**") + kEq + Length(s.radiusMax));                         // 42
    c << cell(v, QStringLiteral("* ") + Inf(4121));                                                         // 43
    c << cell(v, QStringLiteral("** ") + Inf(4122));                                                        // 44
    return c;
}

// Institution 3 (rma) gives Ra with 3.2 and 6.3 µm, or 125 and 250 µin; any other institution
// gives Rz with 25 and 100 µm, or 1000 and 4000 µin. The roughness strings are built even without
// values; only the captions go blank.
SurfaceFinishNotes SurfaceFinishNoteTexts(const DriveRecord& r, bool v) {
    const bool rma = r.BeltInstitution == 3;
    // Inches are chosen when the length unit's label is "in".
    const bool inches = core::UnitLabel(core::kQuantityLength) == QLatin1String("in");
    const QString prefix = rma ? QStringLiteral("Ra ") : QStringLiteral("Rz ");
    const QString unit = inches ? QStringLiteral(" µin") : QStringLiteral(" µm");
    double first = 0, second = 0;
    if (rma) {
        first = inches ? 125 : 3.2;
        second = inches ? 250 : 6.3;
    } else {
        first = inches ? 1000 : 25;
        second = inches ? 4000 : 100;
    }
    SurfaceFinishNotes notes;
    notes.roughness1 = prefix + core::FormatLocaleNumber(first) + unit;
    notes.roughness2 = prefix + core::FormatLocaleNumber(second) + unit;
    const QString head = Inf(rma ? 411573 : 411571);
    notes.captions = {
        v ? head + QStringLiteral(":  ") + notes.roughness1 + kEq + Inf(411575) : QString(),
        v ? head + QStringLiteral(":  ") + notes.roughness2 + kEq + Inf(411576) : QString(),
        v ? Inf(41168) + QStringLiteral(":  ") + Inf(411681) : QString(),
    };
    return notes;
}

bool IsSectionPictureName(const QString& name) {
    // The name must be P, then one of 11, 12, 31, 32 or 33, then 1 or 2, then a digit 1..6, then
    // .cmf. The \A and \z anchors admit nothing before or after it, so no path part gets through.
    // For example, P3126.cmf matches but P3136.cmf does not.
    static const QRegularExpression form(QStringLiteral("\\AP(11|12|31|32|33)[12][1-6]\\.cmf\\z"));
    return form.match(name).hasMatch();
}

QImage ReadSectionPicture(const QString& programFolder, const std::string& fileName) {
    const QString name = QString::fromStdString(fileName);
    // The checks run from cheapest to dearest: name form and folder first, then file existence and
    // a size of 1 byte to 8 MB, then decoding. Any failure returns an empty image.
    if (!IsSectionPictureName(name) || programFolder.isEmpty()) return {};
    const QString path = QDir(programFolder).filePath(QStringLiteral("Resource/") + name);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0 || info.size() > kMaxPictureBytes) return {};
    QImageReader reader(path);
    // The format comes from the file's content, not its .cmf extension.
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kPictureAllocationLimitMb);
    QImage picture = reader.read();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return {};
    return picture;
}

void FillPulleyDimensionTable(FillContext& c, DriveSide side) {
    // The motor side fills LabelPM and any other side fills LabelPE.
    SetArrayCaptions(c.page, side == DriveSide::Motor ? QStringLiteral("LabelPM") : QStringLiteral("LabelPE"),
                     PulleyDimensionCaptions(c.record, side, c.hasValues), c.tpp);
}

void FillSurfaceFinishNotes(FillContext& c) {
    const SurfaceFinishNotes notes = SurfaceFinishNoteTexts(c.record, c.hasValues);
    // Notes 1 and 2 carry the roughness strings as tags even when their captions are blank.
    if (ReportControl* l = c.page.Find(QStringLiteral("LabelNota"), 1)) l->tag = notes.roughness1;
    if (ReportControl* l = c.page.Find(QStringLiteral("LabelNota"), 2)) l->tag = notes.roughness2;
    for (int i = 0; i < 3; ++i)
        if (ReportControl* l = c.page.Find(QStringLiteral("LabelNota"), i + 1)) SetCaption(*l, notes.captions[i], c.tpp);
}

namespace {

// Disables the main window and shows the busy pointer for the life of the object, then undoes both
// in reverse order on any exit, including an exception. A null host does nothing; copying is
// deleted so the restore happens once.
class RestoreWindow {
public:
    explicit RestoreWindow(ReportHost* host) : host_(host) {
        if (!host_) return;
        host_->SetMainWindowEnabled(false);
        host_->SetBusyPointer(true);
    }
    ~RestoreWindow() {
        if (!host_) return;
        host_->SetBusyPointer(false);
        host_->SetMainWindowEnabled(true);
    }
    RestoreWindow(const RestoreWindow&) = delete;
    RestoreWindow& operator=(const RestoreWindow&) = delete;

private:
    ReportHost* host_;
};

}  // namespace

void LoadPulleySectionPicture(FillContext& c) {
    ReportPageModel& page = c.page;
    ReportControl* image = page.Find(QStringLiteral("ImageCad"));
    ReportControl* frame = page.Find(QStringLiteral("ShapeCad"));
    if (!image) return;
    // The free area runs across the page width less 240 and down from the image's top to 120 above
    // the page bottom.
    const double width = page.width - 240;
    const double height = page.height - image->top - 120;
    // The picture is cleared and the error lines hidden on every call, so a previous item's
    // picture or mark never remains.
    image->picture = QImage();
    if (frame) frame->visible = c.currentItem > 0;
    for (const char* name : {"LineErro1", "LineErro2"})
        if (ReportControl* line = page.Find(QString::fromLatin1(name))) line->visible = false;
    // With no item, the image stays empty, the frame hidden, and the busy state is never entered.
    if (c.currentItem <= 0) return;

    // The busy state lasts until the function returns, whichever path it takes.
    RestoreWindow busy(c.host);
    image->visible = false;
    // The picture's name is a result of the calculation: without a complete one
    // it would be the previous item's section, so the page shows the missing-picture mark.
    const QImage picture = c.hasValues ? ReadSectionPicture(c.host ? c.host->ProgramFolder() : QString(),
                                                            c.record.PulleyDrawingFile)
                                       : QImage();
    if (!picture.isNull()) {
        // Natural size in twips is pixels times twips per pixel, and the smaller ratio fits both
        // ways while keeping the aspect. Example: free 10335 × 5000, picture 400 × 300 at 15 twips
        // per pixel gives 6000 × 4500; byWidth is about 1.72 and byHeight about 1.11, so the
        // result is about 6667 × 5000.
        const double naturalWidth = picture.width() * double(c.tpp.x);
        const double naturalHeight = picture.height() * double(c.tpp.y);
        const double byWidth = width / naturalWidth;
        const double byHeight = height / naturalHeight;
        const double ratio = byWidth < byHeight ? byWidth : byHeight;
        image->picture = picture;
        image->stretch = true;
        image->width = naturalWidth * ratio;
        image->height = naturalHeight * ratio;
        image->visible = true;
        if (frame) {
            // The frame takes the picture's scaled bounds, so it outlines the picture exactly.
            frame->left = image->left;
            frame->top = image->top;
            frame->width = image->width;
            frame->height = image->height;
        }
        return;
    }
    // With no picture, the image stays hidden as a square of the smaller free dimension, and the
    // mark is drawn over the free area.
    const double side = width < height ? width : height;
    image->width = side;
    image->height = side;
    ShowMissingPictureMark(page, image->left, image->top, width, height, c.tpp.y);
}

}  // namespace torqa::reports
