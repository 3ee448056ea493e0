/*
 * Builds the header grid and footer notes box shared by the item pages, and fills their captions.
 * BuildHeaderBlock and BuildFooterNotes add the controls once. BuildHeaderCaptions turns the
 * project header and the current item into nine row texts plus the footer texts. FillReportHeader
 * then writes those texts into controls found by the same names and indices, refitting each label.
 * Controls that a page lacks are skipped.
 */
#include "reports/ReportHeader.h"

#include "gui/TextSource.h"
#include "reports/ItemPage.h"
#include "shell/ReportPage.h"

#include <QDate>

namespace torqa::reports {

namespace {

// The logo box sits at the page's top-left corner and ends 105 twips before the grid's left line
// at x 3600 (120 + 3375 = 3495).
constexpr double kLogoLeft = 120, kLogoTop = 120, kLogoWidth = 3375, kLogoHeight = 1215;
// Halfway between the left column's lines at 3600 and 7800; FillReportHeader centres the title on
// this point.
constexpr double kTitleCentre = 5700;  // middle of the title cell

struct HeaderLabel {
    double left;
    double top;
};
// LabelH(1..8); the title's place depends on its text.
constexpr std::array<HeaderLabel, 8> kHeaderLabels{{
    {3720, 630}, {3720, 870}, {3720, 1110}, {7920, 150}, {7920, 390}, {7920, 630}, {7920, 870}, {7920, 1110},
}};

// Picks the "frm" text key for a page's title; any other page index gives key 0.
int TitleKey(int pageIndex) {
    switch (pageIndex) {
    case shell::kDados: return 32;
    case shell::kPolias: return 34;
    case shell::kDrive: return 33;
    case shell::kMontagem: return 35;
    default: return 0;
    }
}

QString Text(const char* section, int key, bool strip) {
    return gui::Tr(QString::fromLatin1(section), key, QString(), strip);
}

}  // namespace

void BuildHeaderBlock(ReportPageModel& page) {
    page.AddImage(QStringLiteral("ImageLogo"), -1, kLogoLeft, kLogoTop, kLogoWidth, kLogoHeight);
    page.AddShape(QStringLiteral("ShapeLogo"), -1, kLogoLeft, kLogoTop, kLogoWidth, kLogoHeight);
    // A left column (x 3600 to 7800) with the title cell over three rows, and a
    // right column (x 7800 to 10440) of five rows of 240.
    int h = 0, v = 0;
    // The vertical lines Line2(0..2) sit at the column edges. The counters v and h number each
    // line array in the order its lines are added.
    for (double x : {3600.0, 7800.0, 10440.0}) page.AddLine(QStringLiteral("Line2"), v++, x, 120, x, 1320);
    for (double y : {120.0, 600.0, 840.0, 1080.0, 1320.0}) page.AddLine(QStringLiteral("Line1"), h++, 3600, y, 10440, y);
    // Line1(5) splits only the right column's top band at y 360, so that column has five rows of
    // 240 while the left keeps a 480-high title cell.
    page.AddLine(QStringLiteral("Line1"), h++, 7800, 360, 10440, 360);

    // LabelH(0) is the title. This left is only a first place, because FillReportHeader re-centres
    // the title once its width is measured.
    ReportControl& title = page.AddLabel(QStringLiteral("LabelH"), 0, QStringLiteral("15"), 4530, 240);
    title.height = 240;
    title.centred = true;
    // LabelH(1..3) sit in the left column's rows and LabelH(4..8) in the right column's, matching
    // rows[1..8] of HeaderCaptions.
    for (int i = 0; i < 8; ++i) {
        ReportControl& l = page.AddLabel(QStringLiteral("LabelH"), i + 1, QString(), kHeaderLabels[i].left,
                                         kHeaderLabels[i].top);
        l.height = 180;
        // Each label stops 45 twips before its cell's right line: 7755 in the left column and
        // 10395 in the right.
        l.cellRight = (i < 3 ? 7800 : 10440) - 45;
    }
}

void BuildFooterNotes(ReportPageModel& page) {
    page.AddLine(QStringLiteral("LineR1"), 0, 120, 14520, 10440, 14520);
    page.AddLine(QStringLiteral("LineR1"), 1, 120, 15360, 10440, 15360);
    page.AddLine(QStringLiteral("LineR2"), 0, 120, 14520, 120, 15360);
    page.AddLine(QStringLiteral("LineR2"), 1, 10440, 14520, 10440, 15360);
    ReportControl& heading = page.AddLabel(QStringLiteral("LabelRodapé"), 0, QStringLiteral("151"), 240, 14280);
    heading.height = 210;
    ReportControl& notes = page.AddLabel(QStringLiteral("LabelRodapé"), 1, QString(), 240, 14550);
    // With autoSize off, SetCaption leaves this 10095 by 795 box unchanged, and the text wraps
    // inside it between the two LineR1 lines.
    notes.autoSize = false;
    notes.wordWrap = true;
    notes.width = 10095;
    notes.height = 795;
}

// For example, label "To" with value "  X " gives "To:  X". An empty value gives just "To:",
// because the trailing blanks are trimmed.
QString RowCaption(const QString& label, const QString& value) {
    // The whole is trimmed; a value's own leading blanks would otherwise stay
    // after the colon, so they go too. Blanks inside the value stay.
    return (label + QStringLiteral(":  ") + value.trimmed()).trimmed();
}

QString ProjectDateText(std::int32_t dayNumber, const QLocale& locale) {
    if (dayNumber == 0) return {};
    // Day 1 is 31 December 1899 and day 2 is 1 January 1900. Negative numbers count back from the
    // base day, and a date QDate rejects gives empty text.
    const QDate date = QDate(1899, 12, 30).addDays(dayNumber);
    return date.isValid() ? locale.toString(date, QLocale::ShortFormat) : QString();
}

HeaderCaptions BuildHeaderCaptions(int pageIndex, const project::ProjectInfo& info, int currentItem, int itemCount,
                                   const std::string& itemTag, const QLocale& locale) {
    HeaderCaptions h;
    h.rows[0] = Text("frm", TitleKey(pageIndex), false).toUpper();
    h.rows[1] = RowCaption(Text("lbl", 211101, true), info.From);
    h.rows[2] = RowCaption(Text("lbl", 211102, true), info.To);
    h.rows[3] = RowCaption(Text("fra", 2121, true), info.Title);
    h.rows[4] = RowCaption(Text("lbl", 211111, true), ProjectDateText(info.Date, locale));
    h.rows[5] = RowCaption(Text("lbl", 211104, true), info.ID);
    h.rows[6] = RowCaption(Text("lbl", 211105, true), info.Revision);
    // Item 0 means there is no current item: the item row and the tag row keep their labels with
    // empty values. Otherwise, for item 3 of 7, the value reads "3", a separator text and "7".
    const bool item = currentItem != 0;
    h.rows[7] = RowCaption(Text("msg", 4111, false),
                           item ? QString::number(currentItem) + QLatin1Char(' ') + Text("msg", 4112, false) +
                                      QLatin1Char(' ') + QString::number(itemCount)
                                : QString());
    h.rows[8] = RowCaption(Text("lbl", 411101, true), item ? QString::fromStdString(itemTag) : QString());
    h.footerHeading = Text("lbl", 211201, true).toUpper();
    h.footnote = info.Footnote;
    return h;
}

void FillReportHeader(FillContext& context, int pageIndex, const QLocale& locale) {
    const HeaderCaptions h = BuildHeaderCaptions(pageIndex, context.project, context.currentItem, context.itemCount,
                                                 context.record.ItemTag, locale);
    ReportPageModel& page = context.page;
    for (int i = 0; i < 9; ++i)
        if (ReportControl* l = page.Find(QStringLiteral("LabelH"), i)) SetCaption(*l, h.rows[i], context.tpp);
    // This runs after SetCaption, so the width is the refitted one; a title 2000 twips wide gets
    // left 4700.
    if (ReportControl* title = page.Find(QStringLiteral("LabelH"), 0)) title->left = kTitleCentre - title->width / 2;
    // The footer labels exist only where BuildFooterNotes ran, so on other pages Find returns
    // nullptr and these writes are skipped.
    if (ReportControl* heading = page.Find(QStringLiteral("LabelRodapé"), 0))
        SetCaption(*heading, h.footerHeading, context.tpp);
    if (ReportControl* notes = page.Find(QStringLiteral("LabelRodapé"), 1)) SetCaption(*notes, h.footnote, context.tpp);
}

}  // namespace torqa::reports
