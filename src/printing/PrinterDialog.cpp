/*
 * Carries the device settings between the current printer and the platform's print dialog.
 * DeviceModeOf copies the printer into a DeviceMode, and ShowPrinterDialog fills the dialog with
 * it. On confirmation ApplyDeviceMode selects the printer found by MatchPrinter and writes each
 * setting back. Paper dimensions travel as tenths of a millimetre, and only for user-defined
 * paper.
 */
#include "printing/PrinterDialog.h"

#include "core/Settings.h"
#include "numeric/Numeric.h"
#include "printing/PrintLayout.h"

namespace torqa::printing {

namespace {

// Tenths of a millimetre from twips and back, halves to even.
int TenthsOfMillimetre(int twips) { return static_cast<int>(RoundHalfEven(twips * 254.0 / 1440.0)); }
// Example: 11906 twips become 2100.08, hence 2100 tenths; 2100 tenths become 11905.51, hence 11906
// twips again.
int TwipsFromTenths(int tenths) { return static_cast<int>(RoundHalfEven(static_cast<double>(tenths) * 1440.0 / 254.0)); }

}  // namespace

platform::DeviceMode DeviceModeOf(const platform::Printer& p) {
    platform::DeviceMode m;
    m.deviceName = p.DeviceName();
    m.orientation = p.Orientation();
    m.paperSize = p.PaperSize();
    // Other paper sizes leave paperLength and paperWidth at the DeviceMode's own values.
    if (m.paperSize == platform::kUserDefinedPaper) {
        m.paperLength = TenthsOfMillimetre(p.PaperHeight());
        m.paperWidth = TenthsOfMillimetre(p.PaperWidth());
    }
    m.scale = p.Scale();
    m.copies = p.Copies();
    m.defaultSource = p.PaperBin();
    m.printQuality = p.PrintQuality();
    m.color = p.ColorMode();
    m.duplex = p.Duplex();
    m.outputFile = p.OutputFile();
    return m;
}

QString MatchPrinter(const QString& chosenName, const QString& current, const QStringList& installed) {
    const QString chosen = chosenName.trimmed();
    // A chosen name of only blanks matches nothing, so the current printer stays.
    if (chosen.isEmpty()) return {};
    if (current.compare(chosen, Qt::CaseInsensitive) == 0) return current;
    for (const QString& name : installed) {
        if (name.compare(chosen, Qt::CaseInsensitive) == 0) return name;
    }
    // The cut is judged by the name as it came back (a cut may end in a blank).
    if (chosenName.size() < kCutDeviceNameLength) return {};
    // The current printer is tried before the list, so it wins over another printer with the same
    // beginning.
    if (current.startsWith(chosen, Qt::CaseInsensitive)) return current;
    QString match;
    for (const QString& name : installed) {
        // No break: when several names begin with the cut name, the last one in the list is
        // returned.
        if (name.startsWith(chosen, Qt::CaseInsensitive)) match = name;
    }
    return match;
}

void ApplyDeviceMode(const platform::DeviceMode& m) {
    platform::PrinterSystem& printers = platform::CurrentPrinters();
    const QString name = MatchPrinter(m.deviceName, printers.Current().DeviceName(), printers.PrinterNames());
    // The printer is switched only when the match is another printer, so the settings below go to
    // the printer just selected.
    if (!name.isEmpty() && name != printers.Current().DeviceName()) printers.Select(name);

    platform::Printer& p = printers.Current();
    // With automatic orientation on, the orientation chosen in the dialog is dropped in favour of
    // the page's shape.
    if (core::AppSettings().OrientacaoAuto) {
        ApplyAutoOrientation();
    } else {
        p.SetOrientation(m.orientation);
    }
    p.SetPaperSize(m.paperSize);
    // The paper size is read back after setting it, so custom dimensions are written only when the
    // printer really took user-defined paper.
    if (p.PaperSize() == platform::kUserDefinedPaper) {
        p.SetPaperHeight(TwipsFromTenths(m.paperLength));
        p.SetPaperWidth(TwipsFromTenths(m.paperWidth));
    }
    p.SetScale(m.scale);
    p.SetCopies(m.copies);
    p.SetPaperBin(m.defaultSource);
    p.SetPrintQuality(m.printQuality);
    p.SetColorMode(m.color);
    p.SetDuplex(m.duplex);
    p.SetOutputFile(m.outputFile);
}

bool ShowPrinterDialog(QWidget* owner, bool setup) {
    platform::PrinterSystem& printers = platform::CurrentPrinters();
    const std::optional<platform::DeviceMode> chosen =
        printers.ShowPrintDialog(owner, setup, DeviceModeOf(printers.Current()));
    if (!chosen) return false;
    // Settings are applied only after confirmation; a cancelled dialog returns false with the
    // printer unchanged.
    ApplyDeviceMode(*chosen);
    return true;
}

}  // namespace torqa::printing
