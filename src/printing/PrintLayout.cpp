/*
 * Keeps the process-wide print-layout values and prints the page held in PrintableForm.
 * ComputePrintOffsets reads the current printer and the settings into OffsetInputs,
 * PrintOffsetsFor turns them into a shift in twips, and ShiftFormControls applies that shift to a
 * painter, forward while PrintingInProgress is set and backward otherwise. PrintActiveForm shows
 * the printer dialog and closes the registered preview. Under a busy cursor and the in-progress
 * flag it then computes the offsets and hands a ShiftedPage to the printer system. A print that
 * fails ends in a warning naming the device and any output file.
 */
#include "printing/PrintLayout.h"

#include "core/Settings.h"
#include "gui/TextSource.h"
#include "platform/MessageService.h"
#include "platform/Printers.h"
#include "printing/PrintablePage.h"
#include "printing/PrinterDialog.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace torqa::printing {

namespace {

// A QPointer clears itself when its widget is destroyed, so a preview already gone is neither
// closed nor returned.
QPointer<QWidget> gOpenPreview;

// One position's share of the free room, in single precision, halves to even.
int OffsetOf(int printable, int page, int position) {
    // Example: printable 11000, page 10000, centre (2) gives half 500 and offset 500, bottom or
    // right (3) gives 1000, top or left (1) gives 0; with a free room of 1001, 500.5 rounds to the
    // even 500.
    const float half = static_cast<float>(printable - page) / 2.0f;
    const float offset = half * static_cast<float>(position - 1);
    return static_cast<int>(std::nearbyint(offset));
}

// Restores a value when the scope ends, also when a step in between throws.
class FlagGuard {
public:
    // The flag is set on construction and cleared on destruction, so PrintingInProgress goes back
    // to false even when PrintPage throws.
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

// Pushes the wait cursor for the scope's life and pops it on any exit, keeping the override stack
// balanced.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Paints PrintableForm for the printer: the content shifted to its position,
// cut to the page's own area and to the printer's printable area, as the
// preview shows it.
class ShiftedPage final : public platform::PagePainter {
public:
    ShiftedPage(const PrintablePage& page, QSize printable) : page_(page), printable_(printable) {}
    void PaintPage(QPainter& painter, double resolution) override {
        // Twips to device pixels: at 600 dpi f is 600 / 1440, so 14400 twips (ten inches) become
        // 6000 pixels.
        const double f = resolution / 1440.0;
        painter.save();
        // A printer that reports no printable area cuts nothing.
        if (printable_.width() > 0 && printable_.height() > 0)
            painter.setClipRect(QRectF(0, 0, printable_.width() * f, printable_.height() * f), Qt::IntersectClip);
        // The printable clip is set before the shift, so it stays fixed on the sheet; the
        // page-size clip comes after, in shifted coordinates, and moves with the content.
        ShiftFormControls(painter, resolution);
        const QSize size = page_.SizeTwips();
        painter.setClipRect(QRectF(0, 0, size.width() * f, size.height() * f), Qt::IntersectClip);
        page_.Paint(painter, resolution);
        painter.restore();
    }

private:
    const PrintablePage& page_;
    QSize printable_;  // twips
};

}  // namespace

// A function-local static, built on the first call and shared by every caller.
PrintLayoutValues& PrintLayout() {
    static PrintLayoutValues values;
    return values;
}

QPoint PrintOffsetsFor(const OffsetInputs& in) {
    // A printer size of zero or below gives no shift at all, instead of a shift computed from it.
    if (in.printableHeight <= 0 || in.printableWidth <= 0 || in.paperWidth <= 0 || in.paperHeight <= 0) return {};
    if (!in.mainWindowPage) return {};
    return QPoint(OffsetOf(in.printableWidth, in.page.width(), in.layHorz),
                  OffsetOf(in.printableHeight, in.page.height(), in.layVert));
}

void ComputePrintOffsets() {
    PrintLayoutValues& layout = PrintLayout();
    const platform::Printer& p = platform::CurrentPrinters().Current();
    const core::Settings& s = core::AppSettings();
    OffsetInputs in;
    in.printableWidth = p.PrintableWidth();
    in.printableHeight = p.PrintableHeight();
    in.paperWidth = p.PaperWidth();
    in.paperHeight = p.PaperHeight();
    // Without a page, the size stays empty and mainWindowPage false, so the offsets come out as
    // zero.
    if (layout.PrintableForm) {
        in.page = layout.PrintableForm->SizeTwips();
        in.mainWindowPage = layout.PrintableForm->IsMainWindowPage();
    }
    in.layVert = s.LayVert;
    in.layHorz = s.LayHorz;
    const QPoint offsets = PrintOffsetsFor(in);
    layout.PrintOffsetX = offsets.x();
    layout.PrintOffsetY = offsets.y();
}

// A square page is not wider than tall, so it gets portrait.
int AutoOrientation(QSize page) { return page.width() > page.height() ? platform::kLandscape : platform::kPortrait; }

void ApplyAutoOrientation() {
    if (!core::AppSettings().OrientacaoAuto) return;
    const PrintablePage* page = PrintLayout().PrintableForm;
    if (!page) return;
    platform::CurrentPrinters().Current().SetOrientation(AutoOrientation(page->SizeTwips()));
}

void ShiftFormControls(QPainter& painter, double resolution) {
    const PrintLayoutValues& layout = PrintLayout();
    if (!layout.PrintableForm || !layout.PrintableForm->IsMainWindowPage()) return;
    // While printing, the content moves by plus the offsets; at other times it moves by minus
    // them. Example: 720 twips at 96 dpi move it by 48 pixels.
    const double sign = layout.PrintingInProgress ? 1.0 : -1.0;
    painter.translate(sign * layout.PrintOffsetX * resolution / 1440.0, sign * layout.PrintOffsetY * resolution / 1440.0);
}

void PrintActiveForm(QWidget* owner) {
    ApplyAutoOrientation();
    // A cancelled dialog returns here, before the preview is touched.
    if (!ShowPrinterDialog(owner, false)) return;
    platform::PrinterSystem& printers = platform::CurrentPrinters();
    if (printers.PrinterNames().isEmpty()) return;
    // The preview is closed only after a confirmed dialog with at least one printer installed.
    if (gOpenPreview) gOpenPreview->close();

    PrintLayoutValues& layout = PrintLayout();
    if (!layout.PrintableForm) return;
    bool printed = false;
    {
        BusyCursor busy;
        FlagGuard inProgress(layout.PrintingInProgress);
        // The offsets are computed after the dialog, so they use the printer and paper just
        // chosen.
        ComputePrintOffsets();
        const platform::Printer& printer = printers.Current();
        ShiftedPage page(*layout.PrintableForm, QSize(printer.PrintableWidth(), printer.PrintableHeight()));
        printed = printers.PrintPage(page);
    }
    if (!printed) {
        // A print that did not reach the printer (or its file) is not passed over in silence.
        platform::SystemMessage m;
        m.title = gui::Tr(QStringLiteral("msg"), 1010, QStringLiteral("Error"));
        QString target = printers.Current().DeviceName();
        // The output file, when set, follows the device name on its own line.
        if (!printers.Current().OutputFile().isEmpty()) target += QLatin1Char('\r') + printers.Current().OutputFile();
        m.text = gui::Tr(QStringLiteral("msg"), 1034, QStringLiteral("The document could not be printed:")) +
                 QLatin1Char('\r') + target;
        m.icon = platform::MessageIcon::Warning;
        platform::CurrentMessageService().Show(m);
    }
}

void ShowPrinterSetup(QWidget* owner) {
    ApplyAutoOrientation();
    ShowPrinterDialog(owner, true);
}

void SetOpenPreview(QWidget* preview) { gOpenPreview = preview; }
QWidget* OpenPreview() { return gOpenPreview; }

}  // namespace torqa::printing
