/*
 * Lays out the technical data page from a table of ten boxed sections and fills the page from a
 * drive record. DataPageLayout gives each section's heading place, box, row count and column
 * split. CellCount and CellPosition turn that into cell places, and BuildDataSections adds a
 * heading label (element 0), one label per cell (elements 1 onwards) and the box lines. Each
 * caption builder returns a heading followed by one caption per cell, in cell order. The Fill
 * functions pass these lists to SetArrayCaptions, which gives caption i to element i of the
 * section's label array. With values off, the builders keep their row labels and leave every value
 * empty.
 */
#include "reports/DataPage.h"

#include "core/Units.h"
#include "gui/TextSource.h"
#include "numeric/Numeric.h"
#include "reports/ItemPage.h"
#include "reports/ReportHeader.h"
#include "reports/ReportStyle.h"

namespace torqa::reports {

namespace {

constexpr double kDivider = 5280;  // inner divider of the wide boxes
// Each row is 240 twips high; in every layout entry, a box's bottom equals its top plus rows ×
// 240.
constexpr double kRow = 240;
constexpr double kCellInset = 120;  // a cell's text starts 120 right of its line
constexpr double kCellDrop = 30;    // and 30 below its row's top line

// Lbl and Fra pass true as the last argument to gui::Tr and Lst passes false, all with an empty
// default text.
QString Lbl(int key) { return gui::Tr(QStringLiteral("lbl"), key, QString(), true); }
QString Fra(int key) { return gui::Tr(QStringLiteral("fra"), key, QString(), true); }
QString Lst(int key) { return gui::Tr(QStringLiteral("lst"), key, QString(), false); }
QString Heading(const QString& text) { return text.toUpper(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString FQ(double value, std::int16_t quantity) { return core::FormatQuantity(value, quantity); }

// The value when values are shown, else nothing.
QString V(bool values, const QString& value) { return values ? value : QString(); }

// Returns one more than the highest index already used under this name, or 0 when there is none,
// so new lines continue an array that the header or earlier sections started; gaps in the indices
// are not filled.
int NextIndex(const ReportPageModel& page, const QString& name) {
    int next = 0;
    for (const ReportControl& c : page.Controls())
        if (c.name == name) next = std::max(next, c.index + 1);
    return next;
}

}  // namespace

const std::vector<SectionLayout>& DataPageLayout() {
    // Each entry holds the label array, heading left and top, box left, right, top and bottom, the
    // row count and the split. Sections sharing a band (M and E, EM and EE, PM and PE, PT and DT)
    // have equal top and bottom; left boxes run from 120 to 5160, right ones from 5280 to 10440,
    // and T and C span 120 to 10440.
    static const std::vector<SectionLayout> layout{
        {"LabelT", 240, 1560, 120, 10440, 1800, 2760, 4, BoxColumns::ThreeSplitRows},
        {"LabelM", 240, 3000, 120, 5160, 3240, 4680, 6, BoxColumns::One},
        {"LabelE", 5400, 3000, 5280, 10440, 3240, 4680, 6, BoxColumns::One},
        {"LabelEM", 240, 4920, 120, 5160, 5160, 6360, 5, BoxColumns::One},
        {"LabelEE", 5400, 4920, 5280, 10440, 5160, 6360, 5, BoxColumns::One},
        {"LabelPM", 240, 6600, 120, 5160, 6840, 9240, 10, BoxColumns::One},
        {"LabelPE", 5400, 6600, 5280, 10440, 6840, 9240, 10, BoxColumns::One},
        {"LabelC", 240, 9480, 120, 10440, 9720, 12840, 13, BoxColumns::Two},
        {"LabelPT", 240, 13080, 120, 5160, 13320, 14040, 3, BoxColumns::One},
        {"LabelDT", 5400, 13080, 5280, 10440, 13320, 14040, 3, BoxColumns::One},
    };
    return layout;
}

int CellCount(const SectionLayout& s) {
    switch (s.columns) {
    case BoxColumns::One: return s.rows;
    // Two cells in each of the first rows - 1 rows plus one for the full last row: LabelT's 4 rows
    // give 2 × 3 + 1 = 7.
    case BoxColumns::ThreeSplitRows: return 2 * (s.rows - 1) + 1;
    case BoxColumns::Two: return 2 * s.rows;
    }
    // Reached only for a value outside the three enum cases.
    return s.rows;
}

QPointF CellPosition(const SectionLayout& s, int element) {
    // Elements count from 1; in a One box the row number equals the element.
    int row = element;
    bool right = false;
    switch (s.columns) {
    case BoxColumns::One: break;
    case BoxColumns::ThreeSplitRows:
        // Odd elements go left and even ones go right along rows 1 to rows - 1. For LabelT,
        // elements 1 and 2 share row 1, elements 5 and 6 share row 3, and element 7 takes the last
        // row alone at the left.
        if (element <= 2 * (s.rows - 1)) {
            row = (element + 1) / 2;
            right = element % 2 == 0;
        } else {
            row = s.rows;
        }
        break;
    case BoxColumns::Two:
        // Every row pairs its cells the same way, so LabelC's 26 cells fill its 13 rows.
        row = (element + 1) / 2;
        right = element % 2 == 0;
        break;
    }
    // Example: LabelT element 6 lies right in row 3, so x = 5280 + 120 = 5400 and y = 1800 + 240 ×
    // 2 + 30 = 2310. One boxes on the right side also start at 5280, so their cells begin at 5400
    // too.
    const double left = (right ? kDivider : s.left) + kCellInset;
    return {left, s.top + kRow * (row - 1) + kCellDrop};
}

void BuildDataSections(ReportPageModel& page) {
    const QString h = QStringLiteral("Line1"), v = QStringLiteral("Line2");
    for (const SectionLayout& s : DataPageLayout()) {
        const QString labels = QString::fromLatin1(s.labels);
        // The heading keeps the caption "151" until a filler writes element 0.
        ReportControl& heading = page.AddLabel(labels, 0, QStringLiteral("151"), s.headingLeft, s.headingTop);
        heading.height = DesignLabelHeight(2);
        for (int k = 1; k <= CellCount(s); ++k) {
            const QPointF at = CellPosition(s, k);
            ReportControl& cell = page.AddLabel(labels, k, QString(), at.x(), at.y());
            cell.height = DesignLabelHeight(3);
            // A left cell of a divided row ends at the divider, any other cell at the box's right side.
            const bool divided = s.columns == BoxColumns::Two ||
                                 (s.columns == BoxColumns::ThreeSplitRows && k < CellCount(s));
            // Cells of the right-side One boxes start at 5400, so they do not count as left cells.
            const bool leftCell = at.x() < kDivider;
            // The 45-twip gap keeps the text off the line: LabelC's left cells end at 5235, and
            // LabelM's cells end at 5115.
            cell.cellRight = (divided && leftCell ? kDivider : s.right) - 45;
        }
        // The box: a line above every row and one below the last, the two sides, and the divider.
        for (int r = 0; r <= s.rows; ++r)
            page.AddLine(h, NextIndex(page, h), s.left, s.top + kRow * r, s.right, s.top + kRow * r);
        page.AddLine(v, NextIndex(page, v), s.left, s.top, s.left, s.bottom);
        page.AddLine(v, NextIndex(page, v), s.right, s.top, s.right, s.bottom);
        // The divider stops above the undivided last row of a ThreeSplitRows box; in a Two box it
        // runs the full height.
        if (s.columns == BoxColumns::ThreeSplitRows)
            page.AddLine(v, NextIndex(page, v), kDivider, s.top, kDivider, s.top + kRow * (s.rows - 1));
        else if (s.columns == BoxColumns::Two)
            page.AddLine(v, NextIndex(page, v), kDivider, s.top, kDivider, s.bottom);
    }
}

QString FiveDigits(double value) { return core::FormatLocaleNumber(RoundSignificantValue(value, 5)); }

QString WrapAngleText(double radians) {
    // Example: 2.8 rad × 180 / π = 160.428, which gives "160.43°" in the locale's notation.
    return core::FormatLocaleNumber(RoundDecimals(radians * 180.0 / kPi, 2)) + QStringLiteral("°");
}

QString SpeedRatioText(DriveRecord& r) {
    // The ratio is written back into the record, so every later reader sees 1 instead of 0.
    if (r.SpeedRatio == 0) r.SpeedRatio = 1;
    // Examples: 2.5 gives "1:2.5"; 0.4 and 1 take the second branch and give "2.5:1" and "1:1".
    if (r.SpeedRatio > 1) return QStringLiteral("1:") + FiveDigits(r.SpeedRatio);
    return FiveDigits(1.0 / r.SpeedRatio) + QStringLiteral(":1");
}

QStringList WorkingConditionsCaptions(const DriveRecord& r, bool v) {
    // Eight entries: the heading and LabelT's seven cells. Neighbouring pairs share a row, so 1
    // and 2 sit side by side.
    return {
        Heading(gui::Tr(QStringLiteral("tab"), 4103, QString(), true)),
        RowCaption(Lbl(413101), V(v, QString::number(r.DaysPerWeek) + QLatin1Char(' ') + Lbl(413102))),
        RowCaption(Lbl(413103), V(v, QString::number(r.HoursPerDay) + QLatin1Char(' ') + Lbl(413104))),
        RowCaption(Lbl(413201), V(v, QString::number(r.StartsPerHour) + QLatin1Char(' ') + Lbl(413202))),
        RowCaption(Lbl(413203), V(v, Q(r.StartTypeText))),
        RowCaption(Lbl(413301), V(v, FQ(r.AmbientTemperature, core::kQuantityTemperature))),
        RowCaption(Lbl(413302), V(v, Q(r.VentilationText))),
        RowCaption(Fra(4134), V(v, Q(r.PollutantsText))),
    };
}

QStringList MotorCaptions(const DriveRecord& r, bool v) {
    // The heading and one caption for each of LabelM's six rows.
    return {
        Heading(Fra(4121)),
        RowCaption(Lbl(412101), V(v, Q(r.DriverTypeText))),
        RowCaption(Lbl(412102), V(v, Q(r.DriverModel))),
        RowCaption(Lbl(412103), V(v, Q(r.DriverLoadClassText))),
        RowCaption(Lbl(412104), V(v, FQ(r.DriverPower, core::kQuantityPower))),
        RowCaption(Lbl(412105), V(v, FQ(r.DriverSpeed, core::kQuantitySpeed))),
        RowCaption(Lbl(412106), V(v, FQ(r.DriverTorque, core::kQuantityTorque))),
    };
}

QStringList EquipmentCaptions(DriveRecord& r, bool v) {
    // The ratio is made whole first, on every call, before anything reads it.
    const QString ratio = SpeedRatioText(r);
    // The record is taken non-const only for SpeedRatioText; the rows mirror MotorCaptions with
    // the driven side's fields.
    return {
        Heading(Fra(4122)),
        RowCaption(Lbl(412201), V(v, Q(r.DrivenApplicationText))),
        RowCaption(Lbl(412202), V(v, Q(r.DrivenTypeText))),
        RowCaption(Lbl(412103), V(v, Q(r.DrivenLoadClassText))),
        RowCaption(Lbl(412204), V(v, ratio)),
        RowCaption(Lbl(412105), V(v, FQ(r.DrivenSpeed, core::kQuantitySpeed))),
        RowCaption(Lbl(412106), V(v, FQ(r.DrivenTorque, core::kQuantityTorque))),
    };
}

QStringList ShaftCaptions(const DriveRecord& r, DriveSide side, bool v) {
    // The side picks between the driver and driven fields; the rows and labels are the same for
    // both sides.
    const bool motor = side == DriveSide::Motor;
    const int standard = motor ? r.DriverKeyStandard : r.DrivenKeyStandard;
    const double width = motor ? r.DriverKeyWidth : r.DrivenKeyWidth;
    const double height = motor ? r.DriverKeyHeight : r.DrivenKeyHeight;
    return {
        Heading(Fra(motor ? 41211 : 41221)),
        RowCaption(Lbl(412151), V(v, FQ(motor ? r.DriverShaftDiameter : r.DrivenShaftDiameter, core::kQuantityLength))),
        RowCaption(Lbl(412171), V(v, Q(motor ? r.DriverKeyStandardText : r.DrivenKeyStandardText))),
        RowCaption(Lbl(standard == 0 || !v ? 412172 : 412173),
                   V(v && standard != 0,
                     FQ(width, core::kQuantityLength) + QStringLiteral(" × ") + FQ(height, core::kQuantityLength))),
        RowCaption(Lbl(412161), V(v, FQ(r.StaticShaftLoad, core::kQuantityForce))),
        RowCaption(Lbl(412162), V(v, FQ(r.DynamicShaftLoad, core::kQuantityForce))),
    };
}

QStringList PulleyCaptions(const DriveRecord& r, DriveSide side, bool v) {
    const bool motor = side == DriveSide::Motor;
    const bool flat = motor ? r.DriverPulleyFlat : r.DrivenPulleyFlat;
    QString standard;
    if (flat) {
        // A flat pulley takes a list text instead of the pulley and belt standards.
        standard = Lst(41120);
    } else {
        const QString belt = Q(r.BeltStandardText);
        // The belt standard is cut at its first " - ", and mid(dash + 1) keeps the dash and the
        // blank after it: pulley standard "P" and belt standard "A - B" give "P - B". Without " -
        // ", the whole belt standard follows.
        const qsizetype dash = belt.indexOf(QStringLiteral(" - "));
        standard = Q(r.PulleyStandardText) + QLatin1Char(' ') + (dash >= 0 ? belt.mid(dash + 1) : belt);
    }
    // With values off, the label is 411315; otherwise DatumSystemFamily chooses 411313 or 411314.
    const int diameterLabel = !v ? 411315 : r.DatumSystemFamily ? 411313 : 411314;
    return {
        Heading(Fra(motor ? 41131 : 41132)),
        RowCaption(Lbl(411202), V(v, standard)),
        RowCaption(Lbl(411203), V(v, flat ? Lst(41150) : Q(r.GrooveVariantText))),
        RowCaption(Lbl(411211), V(v && !flat, Q(r.ProfileName))),
        RowCaption(Lbl(411320), V(v, QString::number(flat ? 0 : r.BeltCount))),
        RowCaption(Lbl(411303), V(v, Q(r.RotationDirectionText))),
        RowCaption(Lbl(diameterLabel),
                   V(v, FQ(motor ? r.DriverPulleyDiameter : r.DrivenPulleyDiameter, core::kQuantityLength))),
        RowCaption(Lbl(411312),
                   V(v, FQ(motor ? r.DriverPulleyPitchDiameter : r.DrivenPulleyPitchDiameter, core::kQuantityLength))),
        RowCaption(Lbl(411311), V(v, FQ(motor ? r.DriverPulleyOutsideDiameter : r.DrivenPulleyOutsideDiameter,
                                        core::kQuantityLength))),
        RowCaption(Lbl(411321), V(v, FQ(flat ? r.PulleyHubLength : r.PulleyFaceWidth, core::kQuantityLength))),
        RowCaption(Lbl(411351), V(v, WrapAngleText(motor ? r.DriverWrapAngle : r.DrivenWrapAngle))),
    };
}

QStringList BeltCaptions(const DriveRecord& r, bool v) {
    // The mass of one belt is mass per metre × length / 1000; for example, 0.1 and 1500 give 0.15.
    // The total below multiplies it by BeltCount.
    const double oneBelt = r.BeltMassPerMetre * r.BeltLength / 1000.0;
    const int lengthLabel = !v ? 411235 : r.DatumSystemFamily ? 411233 : 411234;
    using core::kQuantityLength;
    return {
        Heading(Fra(4112)),
        RowCaption(Lbl(411202), V(v, Q(r.BeltStandardText))),
        RowCaption(Lbl(411203), V(v, Q(r.BeltEdgeText))),
        RowCaption(Lbl(411220), V(v, QString::number(r.BeltCount))),
        RowCaption(Lbl(411210), V(v, Q(r.BeltDesignation))),
        RowCaption(Lbl(411212), V(v, FQ(r.BeltTopWidth, kQuantityLength) + QStringLiteral(" × ") +
                                         FQ(r.BeltHeight, kQuantityLength))),
        RowCaption(Lbl(lengthLabel), V(v, FQ(r.BeltLength, kQuantityLength))),
        RowCaption(Lbl(411243), V(v, FQ(r.BeltMassPerMetre, core::kQuantityMassPerLength))),
        RowCaption(Lbl(411232), V(v, FQ(r.BeltPitchLength, kQuantityLength))),
        RowCaption(Lbl(411241), V(v, FQ(oneBelt, core::kQuantityMass))),
        RowCaption(Lbl(411231), V(v, FQ(r.BeltOutsideLength, kQuantityLength))),
        RowCaption(Lbl(411242), V(v, FQ(oneBelt * r.BeltCount, core::kQuantityMass))),
        RowCaption(Lbl(411236), V(v, FQ(r.BeltInsideLength, kQuantityLength))),
        RowCaption(Lbl(411253), V(v, FQ(r.PowerPerBelt, core::kQuantityPower))),
        RowCaption(Lbl(411261), V(v, FQ(r.EffectivePullPerBelt, core::kQuantityForce))),
        RowCaption(Lbl(411254), V(v, FQ(r.TransmittedPower, core::kQuantityPower))),
        RowCaption(Lbl(411262), V(v, FQ(r.EffectivePull, core::kQuantityForce))),
        RowCaption(Lbl(411251), V(v, FQ(r.PowerRating, core::kQuantityPower))),
        RowCaption(Lbl(411271), V(v, FQ(r.BeltSpeed, core::kQuantityLinearSpeed))),
        RowCaption(Lbl(411252), V(v, FQ(r.DesignPower, core::kQuantityPower))),
        RowCaption(Lbl(592110), V(v, FQ(r.FlexFrequency, core::kQuantityFlexFrequency))),
        RowCaption(Lbl(411225), V(v, FiveDigits(r.ServiceFactor))),
        RowCaption(Lbl(411281), V(v, FQ(r.CentreDistance, kQuantityLength))),
        RowCaption(Lbl(411226), V(v, FiveDigits(r.ActualServiceFactor))),
        RowCaption(Lbl(411282), V(v, FQ(r.InstallationAllowance, kQuantityLength))),
        RowCaption(Lbl(411291), V(v, core::FormatLocaleNumber(r.Inclination) + QStringLiteral("°"))),
        RowCaption(Lbl(411283), V(v, FQ(r.TakeUpAllowance, kQuantityLength))),
    };
}

QStringList TensionerPulleyCaptions(const DriveRecord& r, bool v) {
    // An idler counts as present only for a position above 1.
    const bool idler = r.IdlerPosition > 1;
    // The label is 411510 without an idler or without values, 411511 for an idler on the belt's
    // back, and otherwise 411513 or 411514 by DatumSystemFamily; the value shows the outside
    // diameter for a back idler and IdlerDiameter otherwise.
    const int diameterLabel = !idler || !v             ? 411510
                              : r.IdlerOnBeltBack      ? 411511
                              : r.DatumSystemFamily    ? 411513
                                                       : 411514;
    return {
        Heading(Fra(4115)),
        RowCaption(Lbl(411501), V(v, Q(r.IdlerPositionText))),
        RowCaption(Lbl(411203), V(v && idler, r.IdlerOnBeltBack ? Lst(41150) : Q(r.GrooveVariantText))),
        RowCaption(Lbl(diameterLabel),
                   V(v && idler, FQ(r.IdlerOnBeltBack ? r.IdlerOutsideDiameter : r.IdlerDiameter,
                                    core::kQuantityLength))),
    };
}

QStringList TensionerDeviceCaptions(const DriveRecord& r, bool v) {
    // The adjustment travel is shown only when TakeUpPosition is above 1.
    const bool takeUp = r.TakeUpPosition > 1;
    return {
        Heading(Fra(4114)),
        RowCaption(Lbl(411401), V(v, Q(r.TakeUpPositionText))),
        RowCaption(Lbl(411402), V(v, Q(r.TakeUpDirectionText))),
        RowCaption(Lbl(411411), V(v && takeUp, FQ(r.AdjustmentTravel, core::kQuantityLength))),
    };
}

void SetArrayCaptions(ReportPageModel& page, const QString& labels, const QStringList& captions, TwipsPerPixel tpp) {
    // Elements the page lacks are skipped, and captions past the array's last element are dropped;
    // element 0 receives the heading.
    for (int i = 0; i < captions.size(); ++i)
        if (ReportControl* l = page.Find(labels, i)) SetCaption(*l, captions[i], tpp);
}

void FillWorkingConditions(FillContext& c) {
    SetArrayCaptions(c.page, QStringLiteral("LabelT"), WorkingConditionsCaptions(c.record, c.hasValues), c.tpp);
}
void FillMotorSection(FillContext& c) {
    SetArrayCaptions(c.page, QStringLiteral("LabelM"), MotorCaptions(c.record, c.hasValues), c.tpp);
}
// This filler changes the record: a speed ratio of 0 becomes 1 before later fillers read it.
void FillEquipmentSection(FillContext& c) {
    SetArrayCaptions(c.page, QStringLiteral("LabelE"), EquipmentCaptions(c.record, c.hasValues), c.tpp);
}
void FillShaftSection(FillContext& c, DriveSide side) {
    SetArrayCaptions(c.page, side == DriveSide::Motor ? QStringLiteral("LabelEM") : QStringLiteral("LabelEE"),
                     ShaftCaptions(c.record, side, c.hasValues), c.tpp);
}
void FillPulleySection(FillContext& c, DriveSide side) {
    SetArrayCaptions(c.page, side == DriveSide::Motor ? QStringLiteral("LabelPM") : QStringLiteral("LabelPE"),
                     PulleyCaptions(c.record, side, c.hasValues), c.tpp);
}
void FillBeltSection(FillContext& c) {
    SetArrayCaptions(c.page, QStringLiteral("LabelC"), BeltCaptions(c.record, c.hasValues), c.tpp);
}
void FillTensionerPulleySection(FillContext& c) {
    SetArrayCaptions(c.page, QStringLiteral("LabelPT"), TensionerPulleyCaptions(c.record, c.hasValues), c.tpp);
}
void FillTensionerDeviceSection(FillContext& c) {
    SetArrayCaptions(c.page, QStringLiteral("LabelDT"), TensionerDeviceCaptions(c.record, c.hasValues), c.tpp);
}

}  // namespace torqa::reports
