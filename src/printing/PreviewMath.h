#pragma once
// What the print preview computes, as functions of plain values: the zoom
// table, the zoom factor of each mode with its limits, where the paper and
// the page image lie in the pane (the image cut to what exists and what is
// visible), the zoom text, the scroll-bar ranges, and the page metrics of the
// status panels. All lengths are twips unless a name says pixels.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

namespace torqa::printing {

// The zoom table: 66 steps in per cent; step 28 is 100 %.
inline constexpr int kZoomSteps = 66;
inline constexpr int kZoomStep100 = 28;
// Per cent of step 1..66; 0 outside the table.
int ZoomTable(int position);
// The first step whose factor is not below `factor` (compared as the single it is
// stored in); the last step when the factor is above all of them.
int ZoomPositionFor(float factor);

enum ZoomMode : int {
    kZoomStepMode = 0,   // the slider's step
    kZoomActual = 1,     // 100 %
    kZoomPage = 2,       // whole page
    kZoomWidth = 3,      // page width
    kZoomHeight = 4,     // page height
    kZoomTarget = 5,     // the target rectangle fills the pane
    kZoomClickStep = 6,  // the slider's step, centred on a clicked point
};

inline constexpr float kMinZoom = 0.01f;
inline constexpr float kMaxZoom = 20.0f;

// The printer and the page image, read at every rendering.
struct PreviewPaper {
    double paperWidth = 0, paperHeight = 0;          // whole numbers of twips
    double printableWidth = 0, printableHeight = 0;
    double printerTwipsPerPixelX = 0, printerTwipsPerPixelY = 0;
    double physicalOffsetX = 0, physicalOffsetY = 0;  // printer pixels
    double printOffsetX = 0, printOffsetY = 0;        // where the page lies on the printable area
    QSizeF snapshot;                                  // the page image
};

// The view before a rendering.
struct PreviewView {
    int zoomMode = kZoomPage;
    int sliderPosition = kZoomStep100;
    float zoomFactor = 0;  // 0 before the first rendering
    QRectF targetRect;     // pane coordinates
    QPointF pageOrigin;
};

// The result of one rendering's computation.
struct PreviewFrame {
    float zoomFactor = 0;
    float previousZoomFactor = 0;
    bool beep = false;       // the factor was cut to the largest zoom
    QPointF pageOrigin;
    QSizeF scaledPage;
    QRectF printableRect;
    QRectF dest;             // where the image goes in the pane
    QRectF source;           // which part of the snapshot
    bool imageVisible = false;  // dest and source both have a positive size
};

// Steps 2 to 15 of a rendering: the factor by the mode (limits 0.01 silently
// and 20 with a beep), the focus kept at the pane's centre, the paper centred
// or without a gap, the printable area, and the image rectangles cut at the
// snapshot's edges, the pane's left and top and the visible extent. Every
// division by a zero size or factor is skipped and keeps the value it would set.
PreviewFrame LayoutPreview(const PreviewView& view, const PreviewPaper& paper, QSizeF pane, double pageMargin,
                           double screenTwipsPerPixelX, double screenTwipsPerPixelY);

// The picture of the pane for a frame: background, the paper's shadow, the
// paper, the part of the page image that is visible (scaled from the
// snapshot's matching part only), the border, and the dotted printable area
// when `showMargins`. The snapshot is taken at the screen's resolution (one
// pixel is `screenTwipsPerPixel` twips). `smooth` scales with filtering.
QImage DrawPreviewPicture(QSize panePixels, const PreviewFrame& frame, const QImage& snapshot,
                          double screenTwipsPerPixelX, double screenTwipsPerPixelY, double shadowTwips,
                          bool showMargins, bool smooth, const QColor& background);

// "75 %", "12.5 %": the factor in per cent to one decimal, halves to even, with
// the user's decimal separator.
QString ZoomText(float factor);

// A scroll bar of the pane.
struct ScrollBarState {
    int maximum = 0;                // the minimum is 0
    std::optional<int> position;    // not set when outside the range
    int smallStep = 1;
    int largeStep = 10;
    float unit = 1;                 // pixels per scroll unit
    bool enabled = false;
};
// From the paper's scaled size and origin and the bar's length (twips along it),
// with pixel ranges above 32,767 counted in larger units.
ScrollBarState ScrollBarFor(double scaledPageSize, double barLength, double pageOrigin, double screenTwipsPerPixel,
                            float zoomFactor);

// The page metrics of the status panels, in the user's length unit.
struct PageMetricsInputs {
    double unitFactor = 1;  // of lengths: 1 millimetres, 1 / 25.4 inches
    QSize image;            // the page, twips
    int paperWidth = 0, paperHeight = 0;
    int printableWidth = 0, printableHeight = 0;
    double printerTwipsPerPixelX = 0, printerTwipsPerPixelY = 0;
    int physicalOffsetX = 0, physicalOffsetY = 0;  // printer pixels
};
struct PageMetrics {
    float UnitScale = 0;
    int SizeDecimals = 0;
    float ImageWidth = 0, ImageHeight = 0;
    float PaperWidth = 0, PaperHeight = 0;
    float PrintableWidth = 0, PrintableHeight = 0;
    float OffsetLeft = 0, OffsetTop = 0;
    float MarginRight = 0, MarginBottom = 0;
    int FitFlags = 0;  // 1 too wide, 2 too tall
};
PageMetrics ComputePageMetrics(const PageMetricsInputs& in);
// A value in its shortest form (at most 7 significant digits) with the user's separator.
QString MetricText(double value);
// "W x H unit".
QString SizeText(double width, double height, const QString& unit);

}  // namespace torqa::printing
