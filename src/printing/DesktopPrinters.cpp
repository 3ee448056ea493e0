/*
 * Adapts Qt printing to the program's printer interface. One high-resolution QPrinter stands for
 * the current printer, which is either a print-system queue or a PDF printer that writes a file,
 * and DesktopPrinter turns each integer setting (orientation, paper code, sizes in twips, colour,
 * duplex, bin) into QPrinter calls and back. DesktopPrinters owns that one printer, lists the
 * queues followed by the PDF printer, switches between them and paints pages onto the device. The
 * print dialog works on a separate local QPrinter: FillDialogPrinter copies a DeviceMode into it,
 * the dialog edits it, and ChosenDeviceMode reads the result back, so the dialog itself never
 * changes the current printer.
 */
#include "printing/DesktopPrinters.h"

#include "core/FileServices.h"
#include "gui/TextSource.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <cmath>
#include <optional>
#include <utility>

namespace torqa::printing {

namespace {

// The PDF printer leaves a margin as a desktop printer does, so that a page
// printed from the file later loses nothing at the paper's edge.
const QMarginsF kPdfMargins(5.0, 5.0, 5.0, 5.0);  // millimetres

// There are 1440 twips to the inch and 25.4 mm to the inch, and the result is rounded to the
// nearest twip; for example, 210 mm gives 210 × 1440 / 25.4 = 11905.5, which becomes 11906.
int Twips(double millimetres) { return static_cast<int>(std::nearbyint(millimetres * 1440.0 / 25.4)); }

// Colour gives code 2, and every other mode (greyscale) gives code 1.
int ColorCode(QPrinter::ColorMode m) { return m == QPrinter::Color ? 2 : 1; }
// Every code other than 1 gives colour, so callers accept only 1 or 2 before they call this.
QPrinter::ColorMode ColorModeOf(int code) { return code == 1 ? QPrinter::GrayScale : QPrinter::Color; }

// The duplex mode of a code; nothing for a code that is none of 1 to 3.
std::optional<QPrinter::DuplexMode> DuplexModeOf(int code) {
    switch (code) {
    case 1: return QPrinter::DuplexNone;
    case 2: return QPrinter::DuplexLongSide;
    case 3: return QPrinter::DuplexShortSide;
    default: return std::nullopt;
    }
}

// Bins are QPrinter::PaperSource values, from 0 to LastPaperSource; any other number is rejected
// before it is cast to the enum.
bool IsPaperSource(int bin) { return bin >= 0 && bin <= static_cast<int>(QPrinter::LastPaperSource); }

// DuplexAuto is reported as long side (2), so reading it back after a round trip gives long side.
// DuplexNone and any other mode give 1.
int DuplexCode(QPrinter::DuplexMode d) {
    switch (d) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: return 2;
    case QPrinter::DuplexShortSide: return 3;
    default: return 1;
    }
}

// An empty file name falls back to DefaultPdfOutput, so the PDF printer always has somewhere to
// write.
void MakePdf(QPrinter& p, const QString& file) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file.isEmpty() ? DefaultPdfOutput() : file);
    p.setPageMargins(kPdfMargins, QPageLayout::Millimeter);
}

// A user-defined paper of the given oriented size (twips) in the printer's orientation.
bool SetPaper(QPrinter& p, double widthTwips, double heightTwips) {
    // A zero or negative size is refused, and the printer's page size is left as it was.
    if (widthTwips <= 0 || heightTwips <= 0) return false;
    // The given size is the paper as it lies in the current orientation, while QPageSize takes
    // portrait sizes, so landscape swaps the two. For example, 16838 × 11906 twips in landscape
    // becomes 8.27 in wide by 11.69 in tall.
    const bool landscape = p.pageLayout().orientation() == QPageLayout::Landscape;
    const QSizeF portrait = landscape ? QSizeF(heightTwips / 1440.0, widthTwips / 1440.0)
                                      : QSizeF(widthTwips / 1440.0, heightTwips / 1440.0);
    // ExactMatch keeps exactly the size given. The result is false when the printer does not take
    // the size.
    return p.setPageSize(QPageSize(portrait, QPageSize::Inch, QStringLiteral("Custom"), QPageSize::ExactMatch));
}

}  // namespace

// Joins Torqa.pdf onto whatever folder core::UserDocumentsFolder returns.
QString DefaultPdfOutput() {
    return QDir(core::UserDocumentsFolder()).filePath(QStringLiteral("Torqa.pdf"));
}

// An invalid size gives 0 and a custom size gives kUserDefinedPaper. A size with a desktop number
// keeps that number only if the number maps back to the same Qt id, because several Qt sizes can
// share one number; for example, A4 gives 9. Every other size gets kFirstOwnPaperCode plus its Qt
// id.
int PaperCodeOf(const QPageSize& size) {
    if (!size.isValid()) return 0;
    const QPageSize::PageSizeId id = size.id();
    if (id == QPageSize::Custom) return platform::kUserDefinedPaper;
    const int desktop = QPageSize::windowsId(id);
    if (desktop > 0 && desktop != platform::kUserDefinedPaper && QPageSize::id(desktop) == id) return desktop;
    return kFirstOwnPaperCode + static_cast<int>(id);
}

// Codes in the range of our own codes are cast straight back to the Qt id. Other positive codes
// are looked up as desktop numbers, and an unknown number gives Custom. Custom, 0, negative codes
// and kUserDefinedPaper all end as an invalid QPageSize.
QPageSize PageSizeOfCode(int code) {
    QPageSize::PageSizeId id = QPageSize::Custom;
    if (code >= kFirstOwnPaperCode && code <= kFirstOwnPaperCode + static_cast<int>(QPageSize::LastPageSize)) {
        id = static_cast<QPageSize::PageSizeId>(code - kFirstOwnPaperCode);
    } else if (code > 0 && code != platform::kUserDefinedPaper) {
        id = QPageSize::id(code);
    }
    return id == QPageSize::Custom ? QPageSize() : QPageSize(id);
}

// The current printer: one QPrinter, the PDF printer or a printer of the print system.
class DesktopPrinter final : public platform::Printer {
public:
    // With no default printer the object starts as the PDF printer, writing the default file;
    // otherwise it names the system's default queue.
    DesktopPrinter() : printer_(QPrinter::HighResolution) {
        const QPrinterInfo preferred = QPrinterInfo::defaultPrinter();
        if (preferred.isNull()) {
            pdf_ = true;
            MakePdf(printer_, QString());
        } else {
            printer_.setPrinterName(preferred.printerName());
        }
    }

    QPrinter& Device() { return printer_; }
    bool IsPdf() const { return pdf_; }

    // The orientation is read first and set again at the end, so the page orientation carries over
    // to the new printer. A name the print system does not list returns false and changes nothing.
    bool Select(const QString& name) {
        const QPageLayout::Orientation orientation = printer_.pageLayout().orientation();
        if (name == kPdfPrinterName) {
            pdf_ = true;
            // Selecting the PDF printer keeps any output file already set; an empty name falls
            // back to the default file.
            MakePdf(printer_, printer_.outputFileName());
        } else {
            if (!QPrinterInfo::availablePrinterNames().contains(name)) return false;
            pdf_ = false;
            // The PDF file name is dropped and native output is set, so pages go to the named
            // queue rather than to a file.
            printer_.setOutputFileName(QString());
            printer_.setOutputFormat(QPrinter::NativeFormat);
            printer_.setPrinterName(name);
        }
        // After a switch, the paper is reported from the new printer's page size rather than as
        // user-defined.
        userDefined_ = false;
        printer_.setPageOrientation(orientation);
        return true;
    }

    QString DeviceName() const override { return pdf_ ? kPdfPrinterName : printer_.printerName(); }
    QString DriverName() const override { return pdf_ ? QStringLiteral("PDF") : QStringLiteral("CUPS"); }
    // For the PDF printer the port is the output file; for a queue it is the queue's name.
    QString Port() const override { return pdf_ ? printer_.outputFileName() : printer_.printerName(); }

    int Orientation() const override {
        return printer_.pageLayout().orientation() == QPageLayout::Landscape ? platform::kLandscape : platform::kPortrait;
    }
    bool SetOrientation(int o) override {
        // Only the two orientation codes are accepted; the result is whether the printer took the
        // new orientation.
        if (o != platform::kPortrait && o != platform::kLandscape) return false;
        return printer_.setPageOrientation(o == platform::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    int PaperSize() const override {
        // Once a size has been set in twips, it reports kUserDefinedPaper even if that size equals
        // a standard one.
        if (userDefined_) return platform::kUserDefinedPaper;
        return PaperCodeOf(printer_.pageLayout().pageSize());
    }
    bool SetPaperSize(int code) override {
        // The user-defined code turns the current size, in twips, into a custom paper of the same
        // dimensions.
        if (code == platform::kUserDefinedPaper) {
            if (!SetPaper(printer_, PaperWidth(), PaperHeight())) return false;
            userDefined_ = true;
            return true;
        }
        const QPageSize size = PageSizeOfCode(code);
        // An unknown code gives an invalid size and returns false, leaving the paper as it was.
        if (!size.isValid() || !printer_.setPageSize(size)) return false;
        userDefined_ = false;
        return true;
    }
    // Sizes from millimetres: the layout's inch and point rectangles are rounded.
    int PaperWidth() const override { return Twips(printer_.pageLayout().fullRect(QPageLayout::Millimeter).width()); }
    int PaperHeight() const override { return Twips(printer_.pageLayout().fullRect(QPageLayout::Millimeter).height()); }
    // Changing one dimension keeps the other and makes the paper user-defined.
    bool SetPaperWidth(int t) override { return SetUserPaper(t, PaperHeight()); }
    bool SetPaperHeight(int t) override { return SetUserPaper(PaperWidth(), t); }
    // The printable size comes from the paint rectangle, which is the paper less its margins.
    int PrintableWidth() const override { return Twips(printer_.pageLayout().paintRect(QPageLayout::Millimeter).width()); }
    int PrintableHeight() const override {
        return Twips(printer_.pageLayout().paintRect(QPageLayout::Millimeter).height());
    }
    // The offsets are the margins converted to device pixels; for example, a 5 mm margin at 600
    // dpi gives 5 / 25.4 × 600 = 118.1, which becomes 118.
    int PhysicalOffsetX() const override { return DevicePixels(printer_.pageLayout().paintRect(QPageLayout::Millimeter).left()); }
    int PhysicalOffsetY() const override { return DevicePixels(printer_.pageLayout().paintRect(QPageLayout::Millimeter).top()); }
    // At 600 dpi this gives 2.4 twips per pixel. The result is 0 when the resolution is not known,
    // and Y uses the same value because QPrinter has a single resolution.
    double TwipsPerPixelX() const override { return printer_.resolution() > 0 ? 1440.0 / printer_.resolution() : 0.0; }
    double TwipsPerPixelY() const override { return TwipsPerPixelX(); }

    // The scale is only stored here and is never passed to the QPrinter.
    int Scale() const override { return scale_; }
    bool SetScale(int percent) override {
        if (percent <= 0) return false;
        scale_ = percent;
        return true;
    }
    int Copies() const override { return printer_.copyCount(); }
    bool SetCopies(int copies) override {
        if (copies <= 0) return false;
        printer_.setCopyCount(copies);
        // The count is read back, so a count the printer does not keep is reported as a failure.
        return Copies() == copies;
    }
    int PaperBin() const override { return static_cast<int>(printer_.paperSource()); }
    bool SetPaperBin(int bin) override {
        if (!IsPaperSource(bin)) return false;
        printer_.setPaperSource(static_cast<QPrinter::PaperSource>(bin));
        return true;
    }
    // The quality is the printer's resolution in dpi, so changing it also changes TwipsPerPixelX
    // and DevicePixels.
    int PrintQuality() const override { return printer_.resolution(); }
    bool SetPrintQuality(int dpi) override {
        if (dpi <= 0) return false;
        printer_.setResolution(dpi);
        return true;
    }
    int ColorMode() const override { return ColorCode(printer_.colorMode()); }
    bool SetColorMode(int mode) override {
        if (mode != 1 && mode != 2) return false;
        printer_.setColorMode(ColorModeOf(mode));
        // The mode is read back, so a printer that keeps its own colour mode reports a failure.
        return ColorMode() == mode;
    }
    int Duplex() const override { return DuplexCode(printer_.duplex()); }
    bool SetDuplex(int mode) override {
        const std::optional<QPrinter::DuplexMode> duplex = DuplexModeOf(mode);
        if (!duplex) return false;
        printer_.setDuplex(*duplex);
        return Duplex() == mode;  // a printer without two-sided printing keeps one side
    }
    QString OutputFile() const override { return pdf_ ? printer_.outputFileName() : QString(); }
    // Only the PDF printer has an output file; an empty path is ignored.
    void SetOutputFile(const QString& path) override {
        if (pdf_ && !path.isEmpty()) printer_.setOutputFileName(path);
    }

private:
    // Converts millimetres to pixels at the printer's current resolution and rounds to the nearest
    // pixel.
    int DevicePixels(double millimetres) const {
        return static_cast<int>(std::nearbyint(millimetres / 25.4 * printer_.resolution()));
    }
    bool SetUserPaper(int width, int height) {
        if (!SetPaper(printer_, width, height)) return false;
        userDefined_ = true;
        return true;
    }

    QPrinter printer_;
    // True while output goes to the PDF file instead of a queue.
    bool pdf_ = false;
    // Set when a size is given in twips; cleared by choosing a paper code or another printer.
    bool userDefined_ = false;
    // The scale in percent, starting at 100.
    int scale_ = 100;
};

// The current printer is created along with the object, so Current always has a printer to return.
DesktopPrinters::DesktopPrinters() : current_(std::make_unique<DesktopPrinter>()) {}
DesktopPrinters::~DesktopPrinters() = default;

QStringList DesktopPrinters::PrinterNames() const {
    QStringList names = QPrinterInfo::availablePrinterNames();
    // The PDF printer comes last in the list, so the list is never empty even when the print
    // system has no queues.
    names << kPdfPrinterName;
    return names;
}

platform::Printer& DesktopPrinters::Current() { return *current_; }
QPrinter& DesktopPrinters::Device() { return current_->Device(); }

bool DesktopPrinters::Select(const QString& deviceName) { return current_->Select(deviceName); }

// Each call begins and ends its own painter on the current printer's device. The result is false
// if the painter cannot start, and otherwise whether it ended cleanly.
bool DesktopPrinters::PrintPage(platform::PagePainter& page) {
    QPrinter& printer = current_->Device();
    printer.setFullPage(false);  // the painter's origin is the printable area's corner
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The page receives the device resolution so that it can size its drawing in device pixels.
    page.PaintPage(painter, printer.resolution());
    return painter.end();
}

// The device name decides between PDF output and a named queue. Values out of range (copies of 0
// or less, a colour or duplex code outside its range, an unknown bin) are skipped, so the printer
// keeps its own setting for them.
void FillDialogPrinter(QPrinter& printer, const platform::DeviceMode& initial) {
    if (initial.deviceName == kPdfPrinterName) {
        MakePdf(printer, initial.outputFile);
    } else {
        printer.setPrinterName(initial.deviceName);
    }
    // Any orientation code other than landscape gives portrait.
    printer.setPageOrientation(initial.orientation == platform::kLandscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    // User-defined sizes are in tenths of a millimetre, so 2100 × 2970 gives 210 × 297 mm. A size
    // is set only when both dimensions are positive.
    if (initial.paperSize == platform::kUserDefinedPaper) {
        if (initial.paperWidth > 0 && initial.paperLength > 0) {
            printer.setPageSize(QPageSize(QSizeF(initial.paperWidth / 10.0, initial.paperLength / 10.0),
                                          QPageSize::Millimeter, QStringLiteral("Custom"), QPageSize::ExactMatch));
        }
    } else if (const QPageSize size = PageSizeOfCode(initial.paperSize); size.isValid()) {
        printer.setPageSize(size);
    }
    if (initial.copies > 0) printer.setCopyCount(initial.copies);
    if (initial.color == 1 || initial.color == 2) printer.setColorMode(ColorModeOf(initial.color));
    if (const std::optional<QPrinter::DuplexMode> duplex = DuplexModeOf(initial.duplex)) printer.setDuplex(*duplex);
    if (IsPaperSource(initial.defaultSource))
        printer.setPaperSource(static_cast<QPrinter::PaperSource>(initial.defaultSource));
}

platform::DeviceMode ChosenDeviceMode(const QPrinter& printer, const platform::DeviceMode& initial) {
    // Starting from the initial settings keeps the fields the dialog does not show.
    platform::DeviceMode chosen = initial;
    // The PDF printer is recognised by the PDF output format, since a queue has none.
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    chosen.deviceName = pdf ? kPdfPrinterName : printer.printerName();
    chosen.outputFile = pdf ? printer.outputFileName() : QString();
    chosen.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? platform::kLandscape
                                                                                      : platform::kPortrait;
    const QPageSize size = printer.pageLayout().pageSize();
    chosen.paperSize = PaperCodeOf(size);
    // Width and length stay 0 unless the paper is user-defined; then they hold tenths of a
    // millimetre, so 210 mm gives 2100.
    chosen.paperLength = chosen.paperWidth = 0;
    if (chosen.paperSize == platform::kUserDefinedPaper) {
        const QSizeF mm = size.size(QPageSize::Millimeter);
        chosen.paperWidth = static_cast<int>(std::nearbyint(mm.width() * 10.0));
        chosen.paperLength = static_cast<int>(std::nearbyint(mm.height() * 10.0));
        // The printer's paper sizes are read as the paper lies.
        if (chosen.orientation == platform::kLandscape) std::swap(chosen.paperWidth, chosen.paperLength);
    }
    chosen.copies = printer.copyCount();
    chosen.defaultSource = static_cast<int>(printer.paperSource());
    chosen.color = ColorCode(printer.colorMode());
    chosen.duplex = DuplexCode(printer.duplex());
    return chosen;
}

// The dialog edits a local printer, so cancelling changes nothing and returns nothing.
std::optional<platform::DeviceMode> DesktopPrinters::ShowPrintDialog(QWidget* owner, bool setup,
                                                                     const platform::DeviceMode& initial) {
    QPrinter printer(QPrinter::HighResolution);
    FillDialogPrinter(printer, initial);

    QPrintDialog dialog(&printer, owner);
    // Printing to a file stays on, and page ranges, selection and current page are off, so the
    // dialog offers only settings that a DeviceMode can hold.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    if (setup) {
        QString title = gui::Tr(QStringLiteral("mnu"), 121, QStringLiteral("Printer Setup"), true);
        while (title.endsWith(QLatin1Char('.'))) title.chop(1);
        dialog.setWindowTitle(title);
        // The set-up form only keeps the choice: its confirm button says so, not "Print".
        const QString ok = gui::Tr(QStringLiteral("cmd"), 11, QStringLiteral("OK"));
        // Every button box that has an OK button gets the new text; only those in the dialog's own
        // window also get the accept rewiring below.
        for (auto* box : dialog.findChildren<QDialogButtonBox*>()) {
            QPushButton* confirm = box->button(QDialogButtonBox::Ok);
            if (!confirm) continue;
            confirm->setText(ok);
            // Nor does it write the PDF file: the dialog's own check of the output
            // file (may it be written, shall it be replaced) waits for the print
            // form, which writes it. Confirming takes the choice as it is.
            if (box->window() != &dialog) continue;  // a window of its own, such as the printer's properties
            // Every connection from the box's accepted signal to the dialog is removed before
            // plain accept is connected, so confirming only closes the dialog.
            QObject::disconnect(box, &QDialogButtonBox::accepted, &dialog, nullptr);
            QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        }
    }
    // When the dialog is cancelled, the caller gets no settings.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ChosenDeviceMode(printer, initial);
}

void InstallDesktopPrinting() {
    // Kept for the whole run (its printer must outlive every window that prints).
    static DesktopPrinters* printers = new DesktopPrinters;
    platform::SetPrinters(printers);
}

}  // namespace torqa::printing
