#pragma once
// The printers of the desktop: the installed printers, the one current printer
// with its settings and sizes, the print dialog, and printing one page on the
// current printer. The program installs the desktop's printers (a PDF printer
// is always among them); tests install recording fakes
// (platform/testing/PrinterFakes.h). Until one is installed there is no printer.

#include <QString>
#include <QStringList>

#include <optional>

class QPainter;
class QWidget;

namespace torqa::platform {

// Orientations and the paper size code of a user-defined paper.
inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;
inline constexpr int kUserDefinedPaper = 256;

// The settings the print dialog shows and hands back. A value the printer
// cannot report is 0.
struct DeviceMode {
    QString deviceName;
    int orientation = 0;    // 1 portrait, 2 landscape
    int paperSize = 0;      // paper size code (9 A4, 1 Letter, ...; 256 user-defined; a printer
                            // system may number the sizes the desktop has no number for)
    int paperLength = 0;    // tenths of a millimetre; only for a user-defined paper
    int paperWidth = 0;     // likewise
    int scale = 0;          // per cent
    int copies = 0;
    int defaultSource = 0;  // paper bin
    int printQuality = 0;   // dots per inch
    int color = 0;          // 1 monochrome, 2 colour
    int duplex = 0;         // 1 one-sided, 2 long edge, 3 short edge
    QString outputFile;     // where a print to file goes; empty: the printer itself
};

// The current printer. A value it cannot report reads 0 (or an empty text); a
// setter answers false when the printer refuses the value, which then stays.
class Printer {
public:
    virtual ~Printer() = default;
    virtual QString DeviceName() const = 0;
    virtual QString DriverName() const = 0;
    virtual QString Port() const = 0;

    virtual int Orientation() const = 0;
    virtual bool SetOrientation(int orientation) = 0;
    virtual int PaperSize() const = 0;
    virtual bool SetPaperSize(int code) = 0;
    // Paper and printable sizes in twips, as the paper lies in the current orientation.
    virtual int PaperWidth() const = 0;
    virtual int PaperHeight() const = 0;
    virtual bool SetPaperWidth(int twips) = 0;
    virtual bool SetPaperHeight(int twips) = 0;
    virtual int PrintableWidth() const = 0;
    virtual int PrintableHeight() const = 0;
    // Where the printable area begins on the paper, in printer pixels, and the
    // twips per printer pixel across and down.
    virtual int PhysicalOffsetX() const = 0;
    virtual int PhysicalOffsetY() const = 0;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;

    virtual int Scale() const = 0;
    virtual bool SetScale(int percent) = 0;
    virtual int Copies() const = 0;
    virtual bool SetCopies(int copies) = 0;
    virtual int PaperBin() const = 0;
    virtual bool SetPaperBin(int bin) = 0;
    virtual int PrintQuality() const = 0;
    virtual bool SetPrintQuality(int quality) = 0;
    virtual int ColorMode() const = 0;
    virtual bool SetColorMode(int mode) = 0;
    virtual int Duplex() const = 0;
    virtual bool SetDuplex(int mode) = 0;
    // The file a print to file writes (the PDF printer always prints to a file).
    virtual QString OutputFile() const = 0;
    virtual void SetOutputFile(const QString& path) = 0;
};

// Paints one page. The painter's origin is the top-left corner of the printable
// area; `resolution` is the device's dots per inch.
class PagePainter {
public:
    virtual ~PagePainter() = default;
    virtual void PaintPage(QPainter& painter, double resolution) = 0;
};

class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;
    // The device names of the installed printers, in the desktop's order.
    virtual QStringList PrinterNames() const = 0;
    virtual Printer& Current() = 0;
    // Makes an installed printer current (exact device name); false when there is none of that name.
    virtual bool Select(const QString& deviceName) = 0;
    // Prints one page on the current printer; false when the print failed.
    virtual bool PrintPage(PagePainter& page) = 0;
    // The desktop's print dialog (`setup`: the printer set-up form, which prints
    // nothing), filled from `initial`; the user's choice, or nothing when the
    // dialog was cancelled or failed.
    virtual std::optional<DeviceMode> ShowPrintDialog(QWidget* owner, bool setup, const DeviceMode& initial) = 0;
};

PrinterSystem& CurrentPrinters();
// Installs a printer system (not owned); nullptr restores the one without printers.
void SetPrinters(PrinterSystem* printers);

}  // namespace torqa::platform
