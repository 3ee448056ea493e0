/*
 * Fakes the desktop's printers for tests: FakePrinter keeps one printer's settings in a spec, and
 * FakePrinterSystem holds a list of them with one current index. Setters log each call before
 * deciding, so refused values show up in the log too. PrintPage paints the current printer's
 * printable area into a white image at pageResolution and stores it with the printer's name and
 * orientation. The print dialog records its input and returns whatever dialogAnswer gives, or
 * nothing when it is unset. The system installs itself on construction and restores the
 * printerless default when destroyed.
 */
#pragma once
// A recording printer system for tests: a list of printers with fixed sizes,
// a print dialog answered by the test, and printed pages kept as pictures.
// It installs itself while it lives.

#include "platform/Printers.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torqa::testing {

// One installed printer. Sizes are given for portrait; the printer turns them
// when its orientation is landscape, as a real one does.
struct FakePrinterSpec {
    QString name = QStringLiteral("Office");
    QString driver = QStringLiteral("drv");
    QString port = QStringLiteral("lp0");
    int orientation = platform::kPortrait;
    int paperSize = 9;                     // A4
    int paperWidth = 11906, paperHeight = 16838;          // 210 x 297 mm
    int printableWidth = 11338, printableHeight = 16271;  // 5 mm margins (rounded)
    int offsetX = 24, offsetY = 24;        // printer pixels (5 mm at 120 dpi)
    // The same factor is used across and down.
    double twipsPerPixel = 12.0;           // 120 dpi
    bool refuseLandscape = false;
    // Checked before any other rule, so no value is ever stored.
    bool refuseEverything = false;         // every setter fails
    int scale = 100, copies = 1, bin = 7, quality = 600, color = 2, duplex = 1;
};

class FakePrinter final : public platform::Printer {
public:
    explicit FakePrinter(FakePrinterSpec s) : spec(std::move(s)) {}
    QString DeviceName() const override { return spec.name; }
    QString DriverName() const override { return spec.driver; }
    QString Port() const override { return spec.port; }

    int Orientation() const override { return spec.orientation; }
    // The log line is written first, so a refused or invalid value is still logged:
    // SetOrientation(3) logs "orientation=3" and returns false, leaving the orientation as it was.
    bool SetOrientation(int o) override {
        log.push_back("orientation=" + std::to_string(o));
        if (spec.refuseEverything || (o == platform::kLandscape && spec.refuseLandscape)) return false;
        if (o != platform::kPortrait && o != platform::kLandscape) return false;
        spec.orientation = o;
        return true;
    }
    int PaperSize() const override { return spec.paperSize; }
    bool SetPaperSize(int code) override { return Set("paperSize", spec.paperSize, code); }
    // Sizes are stored for portrait, so landscape swaps width and height: A4 in landscape reads
    // 16838 wide and 11906 high.
    int PaperWidth() const override { return Landscape() ? spec.paperHeight : spec.paperWidth; }
    int PaperHeight() const override { return Landscape() ? spec.paperWidth : spec.paperHeight; }
    // In landscape the width being set is the stored portrait height, so SetPaperWidth(16838) in
    // landscape writes spec.paperHeight.
    bool SetPaperWidth(int t) override { return Set("paperWidth", Landscape() ? spec.paperHeight : spec.paperWidth, t); }
    bool SetPaperHeight(int t) override { return Set("paperHeight", Landscape() ? spec.paperWidth : spec.paperHeight, t); }
    int PrintableWidth() const override { return Landscape() ? spec.printableHeight : spec.printableWidth; }
    int PrintableHeight() const override { return Landscape() ? spec.printableWidth : spec.printableHeight; }
    // The offsets swap together with the sizes when the orientation is landscape.
    int PhysicalOffsetX() const override { return Landscape() ? spec.offsetY : spec.offsetX; }
    int PhysicalOffsetY() const override { return Landscape() ? spec.offsetX : spec.offsetY; }
    double TwipsPerPixelX() const override { return spec.twipsPerPixel; }
    double TwipsPerPixelY() const override { return spec.twipsPerPixel; }
    int Scale() const override { return spec.scale; }
    bool SetScale(int v) override { return Set("scale", spec.scale, v); }
    int Copies() const override { return spec.copies; }
    bool SetCopies(int v) override { return Set("copies", spec.copies, v); }
    int PaperBin() const override { return spec.bin; }
    bool SetPaperBin(int v) override { return Set("bin", spec.bin, v); }
    int PrintQuality() const override { return spec.quality; }
    bool SetPrintQuality(int v) override { return Set("quality", spec.quality, v); }
    int ColorMode() const override { return spec.color; }
    bool SetColorMode(int v) override { return Set("color", spec.color, v); }
    int Duplex() const override { return spec.duplex; }
    bool SetDuplex(int v) override { return Set("duplex", spec.duplex, v); }
    QString OutputFile() const override { return outputFile; }
    void SetOutputFile(const QString& path) override { outputFile = path; }

    FakePrinterSpec spec;
    QString outputFile;
    std::vector<std::string> log;  // every setter call, "name=value"

private:
    bool Landscape() const { return spec.orientation == platform::kLandscape; }
    // Accepts any value without checking its range; only refuseEverything makes it fail.
    bool Set(const char* name, int& field, int value) {
        log.push_back(std::string(name) + "=" + std::to_string(value));
        if (spec.refuseEverything) return false;
        field = value;
        return true;
    }
};

class FakePrinterSystem final : public platform::PrinterSystem {
public:
    // A page as it was printed: the printable area at `pageResolution` dots per inch.
    struct PrintedPage {
        QString printer;
        int orientation = 0;
        QImage image;
    };
    struct DialogCall {
        bool setup = false;
        platform::DeviceMode initial;
    };

    // Each spec becomes one printer, in the order given; the default is one "Office" A4 printer,
    // an empty vector gives no printers, and the first printer starts as current.
    explicit FakePrinterSystem(std::vector<FakePrinterSpec> specs = {FakePrinterSpec{}}) {
        for (auto& s : specs) printers.emplace_back(std::move(s));
        platform::SetPrinters(this);
    }
    ~FakePrinterSystem() override { platform::SetPrinters(nullptr); }

    QStringList PrinterNames() const override {
        QStringList names;
        for (const auto& p : printers) names << p.spec.name;
        return names;
    }
    // With no printers, the answer is absent_, which refuses every setter.
    platform::Printer& Current() override { return printers.empty() ? absent_ : printers[current]; }
    FakePrinter& CurrentFake() { return printers[current]; }
    bool Select(const QString& name) override {
        // Every requested name is kept, even one that matches nothing; on a miss the current
        // printer is unchanged, and with duplicate names the first match wins.
        selections << name;
        for (std::size_t i = 0; i < printers.size(); ++i) {
            if (printers[i].spec.name == name) {
                current = i;
                return true;
            }
        }
        return false;
    }
    bool PrintPage(platform::PagePainter& page) override {
        if (printers.empty() || failPrint) return false;
        const FakePrinter& p = printers[current];
        // Twips become pixels as twips times dpi over 1440: at 72 dpi the A4 printable area of
        // 11338 by 16271 twips gives 566.9 and 813.55, rounded to 567 by 814.
        const QSize size(qRound(p.PrintableWidth() * pageResolution / 1440.0),
                         qRound(p.PrintableHeight() * pageResolution / 1440.0));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            page.PaintPage(painter, pageResolution);
        }
        pages.push_back({p.spec.name, p.spec.orientation, image});
        return true;
    }
    std::optional<platform::DeviceMode> ShowPrintDialog(QWidget*, bool setup,
                                                        const platform::DeviceMode& initial) override {
        dialogs.push_back({setup, initial});
        // With no answer function set, the call is still recorded and then counts as cancelled.
        if (!dialogAnswer) return std::nullopt;
        return dialogAnswer(initial);
    }

    // The user confirms the dialog as it was filled.
    static std::optional<platform::DeviceMode> Confirm(const platform::DeviceMode& m) { return m; }

    std::vector<FakePrinter> printers;
    std::size_t current = 0;
    // Answers the print dialog; unset: the user cancels.
    std::function<std::optional<platform::DeviceMode>(const platform::DeviceMode&)> dialogAnswer;
    std::vector<DialogCall> dialogs;
    QStringList selections;
    std::vector<PrintedPage> pages;
    // Passed to PaintPage as the resolution, and used to size the page image.
    double pageResolution = 72.0;
    bool failPrint = false;

private:
    // Names, sizes, offsets and twips per pixel are zero, and every setter is refused; scale,
    // copies, bin, quality, colour and duplex keep the spec defaults, so those read 100, 1, 7,
    // 600, 2 and 1 instead of 0.
    FakePrinter absent_{FakePrinterSpec{QString(), QString(), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, false, true}};
};

}  // namespace torqa::testing
