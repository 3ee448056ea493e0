// Until the program installs the desktop's printers there is no printer: the
// current printer reports nothing and refuses every value, and nothing prints.
#include "platform/Printers.h"

namespace torqa::platform {

namespace {

// Every getter reads 0 or an empty text and every setter answers false, which by the Printer rule
// leaves the refused value in place, so the printer keeps reporting nothing.
class AbsentPrinter final : public Printer {
public:
    QString DeviceName() const override { return {}; }
    QString DriverName() const override { return {}; }
    QString Port() const override { return {}; }
    int Orientation() const override { return 0; }
    bool SetOrientation(int) override { return false; }
    int PaperSize() const override { return 0; }
    bool SetPaperSize(int) override { return false; }
    int PaperWidth() const override { return 0; }
    int PaperHeight() const override { return 0; }
    bool SetPaperWidth(int) override { return false; }
    bool SetPaperHeight(int) override { return false; }
    int PrintableWidth() const override { return 0; }
    int PrintableHeight() const override { return 0; }
    int PhysicalOffsetX() const override { return 0; }
    int PhysicalOffsetY() const override { return 0; }
    double TwipsPerPixelX() const override { return 0; }
    double TwipsPerPixelY() const override { return 0; }
    int Scale() const override { return 0; }
    bool SetScale(int) override { return false; }
    int Copies() const override { return 0; }
    bool SetCopies(int) override { return false; }
    int PaperBin() const override { return 0; }
    bool SetPaperBin(int) override { return false; }
    int PrintQuality() const override { return 0; }
    bool SetPrintQuality(int) override { return false; }
    int ColorMode() const override { return 0; }
    bool SetColorMode(int) override { return false; }
    int Duplex() const override { return 0; }
    bool SetDuplex(int) override { return false; }
    QString OutputFile() const override { return {}; }
    // Has no answer to give and stores nothing, so OutputFile stays empty.
    void SetOutputFile(const QString&) override {}
};

// No names are listed, Select finds no printer of any name, PrintPage fails, and the print dialog
// answers nothing, the same as a cancel.
class NoPrinters final : public PrinterSystem {
public:
    QStringList PrinterNames() const override { return {}; }
    Printer& Current() override { return printer_; }
    bool Select(const QString&) override { return false; }
    bool PrintPage(PagePainter&) override { return false; }
    std::optional<DeviceMode> ShowPrintDialog(QWidget*, bool, const DeviceMode&) override { return std::nullopt; }

private:
    // Owned here, so the reference Current hands out lives as long as gNoPrinters.
    AbsentPrinter printer_;
};

// The printer system starts as this one and returns to it whenever SetPrinters gets nullptr.
NoPrinters gNoPrinters;
PrinterSystem* gPrinters = &gNoPrinters;

}  // namespace

PrinterSystem& CurrentPrinters() { return *gPrinters; }
// The installed system is not owned: it must stay alive while installed, or be replaced before it
// is destroyed.
void SetPrinters(PrinterSystem* printers) { gPrinters = printers ? printers : &gNoPrinters; }

}  // namespace torqa::platform
