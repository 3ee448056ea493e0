#pragma once
// The desktop's printers behind the printer seam: the printers the print
// system (CUPS) lists, followed by a PDF printer that is always there, so that
// printing and the preview work on a computer without printers. The current
// printer is one QPrinter; the print dialog is the desktop's.

#include "platform/Printers.h"

#include <QString>

#include <memory>

class QPageSize;
class QPrinter;

namespace torqa::printing {

// The device name of the PDF printer.
inline const QString kPdfPrinterName = QStringLiteral("Torqa PDF");

// Paper codes: the desktop's paper number where a size has one (9 A4, 1
// Letter, ...), 256 for a user-defined size, and for the sizes without a
// number (A0, A1, ANSI C, D and E, ...) a code of ours, this plus the size's
// Qt id; so every size Qt offers has a code and comes back from it.
inline constexpr int kFirstOwnPaperCode = 1000;
int PaperCodeOf(const QPageSize& size);
// The size of a code; an invalid size for 256, 0 or a code that stands for none.
QPageSize PageSizeOfCode(int code);

// Where the PDF printer writes when no file was chosen: Torqa.pdf in the
// documents folder, or in the home folder when there is no documents folder.
QString DefaultPdfOutput();

// The print dialog's printer filled with the settings the dialog starts from,
// and the settings read back from it once the user confirmed it; what the
// dialog does not show (scale, print quality) is kept as it was.
void FillDialogPrinter(QPrinter& printer, const platform::DeviceMode& initial);
platform::DeviceMode ChosenDeviceMode(const QPrinter& printer, const platform::DeviceMode& initial);

class DesktopPrinter;

class DesktopPrinters : public platform::PrinterSystem {
public:
    DesktopPrinters();
    ~DesktopPrinters() override;

    QStringList PrinterNames() const override;
    platform::Printer& Current() override;
    bool Select(const QString& deviceName) override;
    bool PrintPage(platform::PagePainter& page) override;
    std::optional<platform::DeviceMode> ShowPrintDialog(QWidget* owner, bool setup,
                                                        const platform::DeviceMode& initial) override;

    // The QPrinter of the current printer.
    QPrinter& Device();

private:
    std::unique_ptr<DesktopPrinter> current_;
};

// Installs the desktop's printers for the rest of the run.
void InstallDesktopPrinting();

}  // namespace torqa::printing
