#pragma once
// The desktop's printers behind the printer seam: the printers the print
// system (CUPS) lists, followed by a PDF printer that is always there, so that
// printing and the preview work on a computer without printers. The current
// printer is one QPrinter; the print dialog is the desktop's.

#include "platform/Printers.h"

#include <QString>

#include <memory>

class QPrinter;

namespace torqa::printing {

// The device name of the PDF printer.
inline const QString kPdfPrinterName = QStringLiteral("Torqa PDF");

// Where the PDF printer writes when no file was chosen: Torqa.pdf in the
// documents folder, or in the home folder when there is no documents folder.
QString DefaultPdfOutput();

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
