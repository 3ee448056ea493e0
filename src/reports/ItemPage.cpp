/*
 * Builds and refreshes the item pages. ItemPageTable maps each page number to a spec: a build
 * function that lays out the controls, and a list of section fillers. The ItemPage constructor
 * runs build once into its model, then stretches the background shape and the logo. Exibir
 * computes the current item only while the page is visible. It then builds one FillContext and
 * runs the fillers over it in table order, so every filler sees the same record, item and
 * hasValues flag. Drawing pages publish ImageCad's picture as the drawing image after filling, and
 * drop it when the program hides them.
 */
#include "reports/ItemPage.h"

#include "core/Settings.h"
#include "engineering/CalculationChain.h"
#include "numeric/CalculationError.h"
#include "reports/DataPage.h"
#include "reports/DrawingPage.h"
#include "reports/PulleyPage.h"
#include "reports/ReportHeader.h"

#include <QHideEvent>
#include <QKeyEvent>

#include <optional>

namespace torqa::reports {

namespace {

// The controls every item page has: the background shape over the whole page,
// and the logo box with its frame.
void BuildItemPageBase(ReportPageModel& page) {
    // The design size goes on the model first; the constructor later stretches ShapeFundo to
    // model_.width and model_.height, which SizeCadReportPage may change on drawing pages.
    page.width = kItemPageWidth;
    page.height = kItemPageHeight;
    ReportControl& fundo = page.AddShape(QStringLiteral("ShapeFundo"), -1, 0, 0, kItemPageWidth, kItemPageHeight);
    fundo.filled = true;
    BuildHeaderBlock(page);
}

}  // namespace

// An index with no case falls to default and returns a spec with no build and no fillers, so the
// constructor lays nothing out and Exibir fills nothing.
ItemPageSpec ItemPageTable(int index) {
    ItemPageSpec spec;
    spec.index = index;
    // The header filler captures the page index, so one lambda serves each case below.
    auto header = [index](FillContext& c) { FillReportHeader(c, index); };
    switch (index) {
    case shell::kDados:
        spec.build = [](ReportPageModel& page) {
            BuildItemPageBase(page);
            BuildDataSections(page);
            BuildFooterNotes(page);
        };
        // The data page's eleven fillers run in this order at each Exibir, with the motor side
        // before the equipment side for shafts and pulleys.
        spec.fillers = {header,
                        FillWorkingConditions,
                        FillMotorSection,
                        FillEquipmentSection,
                        [](FillContext& c) { FillShaftSection(c, DriveSide::Motor); },
                        [](FillContext& c) { FillShaftSection(c, DriveSide::Equipment); },
                        [](FillContext& c) { FillPulleySection(c, DriveSide::Motor); },
                        [](FillContext& c) { FillPulleySection(c, DriveSide::Equipment); },
                        FillBeltSection,
                        FillTensionerPulleySection,
                        FillTensionerDeviceSection};
        break;
    case shell::kDrive:
    case shell::kMontagem: {
        // The drive and tensioning pages share build and fillers; only the last filler differs,
        // through the captured tensioning flag.
        const bool tensioning = index == shell::kMontagem;
        spec.sizedFromDrawingSettings = true;
        spec.releasesImageOnDeactivation = true;
        spec.build = [](ReportPageModel& page) {
            BuildItemPageBase(page);
            BuildDrawingSections(page);
        };
        // The drawing is rendered last, after every table and the footnote have their captions.
        spec.fillers = {header,
                        [](FillContext& c) { FillPulleySummary(c, DriveSide::Motor); },
                        [](FillContext& c) { FillPulleySummary(c, DriveSide::Equipment); },
                        FillBeltSummary,
                        FillTensionerPulleySummary,
                        FillTensionerDeviceSummary,
                        FillDrawingNote,
                        [tensioning](FillContext& c) { RenderDriveDrawing(c, tensioning); }};
        break;
    }
    case shell::kPolias:
        spec.sizedFromDrawingSettings = true;
        spec.releasesImageOnDeactivation = true;
        spec.build = [](ReportPageModel& page) {
            BuildItemPageBase(page);
            BuildPulleySections(page);
        };
        spec.fillers = {header,
                        [](FillContext& c) { FillPulleyDimensionTable(c, DriveSide::Motor); },
                        [](FillContext& c) { FillPulleyDimensionTable(c, DriveSide::Equipment); },
                        FillSurfaceFinishNotes,
                        LoadPulleySectionPicture};
        break;
    default: break;
    }
    return spec;
}

// Modifiers are tested first, so Ctrl+Home or Shift+End gives 0 even though Home and End are
// navigation keys.
int ItemKeyAction(int key, Qt::KeyboardModifiers modifiers, bool mainWindowEnabled) {
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return 0;
    if (!mainWindowEnabled) return 0;
    switch (key) {
    case Qt::Key_Home: return 1;
    case Qt::Key_PageUp: return 2;
    case Qt::Key_PageDown: return 3;
    case Qt::Key_End: return 4;
    default: return 0;
    }
}

// The build must run before the ShapeFundo and ImageLogo lookups. When the build made neither
// control, Find yields null and those steps are skipped.
ItemPage::ItemPage(ItemPageSpec spec, ReportHost& host, QWidget* parent)
    : ReportPageWindow(spec.index, host, parent), spec_(std::move(spec)) {
    if (spec_.build) spec_.build(model_);
    move(0, 0);
    model_.background = kWhite;
    if (ReportControl* fundo = model_.Find(QStringLiteral("ShapeFundo"))) {
        fundo->border = false;
        fundo->left = 0;
        fundo->top = 0;
        fundo->width = model_.width;
        fundo->height = model_.height;
    }
    // The shape is sent to the back only after it covers the whole model, so every other control
    // stays above it.
    model_.SendToBack(QStringLiteral("ShapeFundo"));
    if (ReportControl* logo = model_.Find(QStringLiteral("ImageLogo"))) logo->stretch = true;
    // Labels are prepared with the screen's twips per pixel before SyncSize sizes the window to
    // the model.
    PrepareReportLabels(model_, host.ScreenTwipsPerPixel());
    SyncSize();
}

// Host fonts 1..3 go to slots 0..2. The fontInstalled lambda holds the host by reference, so the
// environment is usable only while the host lives.
StyleEnvironment ItemPage::Environment() {
    ReportHost& h = Host();
    StyleEnvironment env;
    for (int c = 1; c <= 3; ++c) env.defaultFonts[c - 1] = h.DefaultReportFont(c);
    env.productLogo = h.ProductLogo();
    env.currentItemNumber = h.CurrentItemNumber();
    env.fontInstalled = [&h](const QString& family) { return h.FontInstalled(family); };
    env.tpp = h.ScreenTwipsPerPixel();
    return env;
}

void ItemPage::Exibir() {
    ReportHost& h = Host();
    // SyncSize and the move run only when SizeCadReportPage reports a size change.
    if (spec_.sizedFromDrawingSettings && SizeCadReportPage(model_, h.Settings())) {
        move(0, 0);
        SyncSize();
    }
    ApplyReportStyle(model_, h.Settings(), Environment());
    const int item = h.CurrentItemNumber();
    // The record is taken by reference before the calculation, so the fillers read whatever
    // CalculateDrive left in it.
    DriveRecord& record = CurrentDriveRecord();
    std::optional<CalculationError> failure;
    // A hidden page skips the calculation and the menu refresh, but its fillers still run on the
    // record as it stands.
    if (isVisible()) {
        if (item > 0) {
            // The count is taken before each attempt, whether or not the calculation then throws.
            CountCalculation();
            try {
                h.CalculateDrive(item);
            } catch (const CalculationError& e) {
                failure = e;
            }
        }
        h.AtualizarMenuBarras();
    }
    const project::ProjectInfo info = h.ProjectHeader();
    // A calculation that did not finish shows no values: the page never shows
    // part of one item's numbers as if they were the item's.
    FillContext context{model_, record, info, item, h.ItemCount(), item > 0 && record.CalculationComplete,
                        h.ScreenTwipsPerPixel(), &h};
    for (const SectionFiller& fill : spec_.fillers) fill(context);
    // The picture of a drawing page is what the main window's copy command copies.
    if (const ReportControl* cad = model_.Find(QStringLiteral("ImageCad"))) SetDrawingImage(cad->picture);
    update();
    h.AtualizarStatus();
    h.AjustarJanela();
    // The error box opens over the page as it now stands, without the values of
    // the item before and with the status panel saying why.
    if (failure) h.ShowCalculationError(failure->number(), QString::fromStdString(failure->description()));
}

QString ItemPage::ItemText() const {
    // The item text is the caption of element 8 of LabelH, or empty when the page has no such
    // label.
    const ReportControl* tag = model_.Find(QStringLiteral("LabelH"), 8);
    return tag ? tag->caption : QString();
}

void ItemPage::keyPressEvent(QKeyEvent* event) {
    // Navigation runs only for a nonzero action. The event is accepted either way, so these keys
    // do not travel on to the parent.
    const int n = ItemKeyAction(event->key(), event->modifiers(), Host().MainWindowEnabled());
    if (n) Host().GoToItem(n);
    event->accept();
}

void ItemPage::hideEvent(QHideEvent* event) {
    // The base handler runs first. Spontaneous hides, which come from the window system, keep the
    // picture; only hides made by the program release it.
    ReportPageWindow::hideEvent(event);
    if (!spec_.releasesImageOnDeactivation || event->spontaneous()) return;
    // Both the model's copy and the published drawing image are cleared, so the next Exibir draws
    // anew.
    if (ReportControl* cad = model_.Find(QStringLiteral("ImageCad"))) cad->picture = QImage();
    SetDrawingImage(QImage());
}

}  // namespace torqa::reports
