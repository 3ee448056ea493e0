#pragma once
// The print pipeline: the process-wide print-layout values, printing the page
// held in `PrintableForm` on the current printer at the chosen position, the
// printer set-up command, and the automatic paper orientation.
//
// `OrientaçãoAuto`, `LayVert` and `LayHorz` are settings (core::Settings
// OrientacaoAuto, LayVert, LayHorz); the page setup dialog changes them.

#include <QPoint>
#include <QSize>

class QPainter;
class QWidget;

namespace torqa::printing {

class PrintablePage;

struct PrintLayoutValues {
    // The page to print, preview or set up the page for; set by the callers.
    PrintablePage* PrintableForm = nullptr;
    // Shift of the page's content on the paper, twips (ComputePrintOffsets).
    int PrintOffsetX = 0;
    int PrintOffsetY = 0;
    // True only while a page is being printed; gives ShiftFormControls its direction.
    bool PrintingInProgress = false;
};
PrintLayoutValues& PrintLayout();

// What the offsets are computed from (all sizes twips).
struct OffsetInputs {
    int printableWidth = 0;
    int printableHeight = 0;
    int paperWidth = 0;
    int paperHeight = 0;
    QSize page;                  // the page's inner size
    bool mainWindowPage = false;  // only a page of the main window is placed
    int layVert = 1;             // 1 top, 2 centre, 3 bottom
    int layHorz = 1;             // 1 left, 2 centre, 3 right
};
// The shift of the page on the printable area: half the free room (negative
// when the page is larger) times position - 1, in single precision, rounded
// half to even; 0 for a page that is not the main window's, and 0 when the
// printer reports a size that is not above 0.
QPoint PrintOffsetsFor(const OffsetInputs& in);

// Sets PrintOffsetX and PrintOffsetY for PrintableForm on the current printer.
void ComputePrintOffsets();

// The automatic orientation of a page: 2 (landscape) when it is wider than tall, else 1.
int AutoOrientation(QSize page);
// With automatic orientation on, turns the current printer to the page's
// automatic orientation; a printer that refuses keeps its orientation.
void ApplyAutoOrientation();

// Moves the painter by plus (while printing) or minus the print offsets,
// converted to device pixels at `resolution`; nothing for a page that is not
// the main window's. The page on screen never moves.
void ShiftFormControls(QPainter& painter, double resolution);

// The print command: printer dialog, then the page on one sheet of the
// current printer. Cancelling prints nothing and leaves the preview open.
void PrintActiveForm(QWidget* owner);
// The printer set-up command.
void ShowPrinterSetup(QWidget* owner);

// The open print preview, closed by a confirmed print (the preview registers itself).
void SetOpenPreview(QWidget* preview);
QWidget* OpenPreview();

}  // namespace torqa::printing
