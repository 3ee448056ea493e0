#pragma once
// A report page as data: its size and the controls designed on it (labels,
// lines, shapes and images), every placement in twips (1/1440 inch) from the
// page's top-left corner, in drawing order from back to front. The page
// windows, the style and the fillers change this model; one painting routine
// (ReportPainter.h) draws it on the screen, into an image and on a printer.

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>

namespace torqa::reports {

// A colour as the settings keep it: red + 256 green + 65536 blue.
using RgbNumber = std::int32_t;
inline constexpr RgbNumber kWhite = 16777215;
inline constexpr RgbNumber kBlack = 0;
inline constexpr RgbNumber kRed = 255;

enum class ControlKind { Label, Line, Shape, Image };

struct ReportControl {
    ControlKind kind = ControlKind::Label;
    QString name;    // "LabelH", "Line1", "ShapeFundo" ...
    int index = -1;  // element of a control array; -1 for a single control
    QString tag;
    bool visible = true;

    // Labels, shapes and images: the box.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    // Lines: the two ends.
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    // Labels.
    QString caption;
    bool autoSize = true;        // the box follows the text
    bool wordWrap = false;       // lines break at the box width
    bool centred = false;        // text centred in the box (else left-aligned)
    bool accessKeys = true;      // "&" marks an access key (until the page prepares its labels)
    QFont font;                  // family, bold, italic and point size
    RgbNumber textColour = kBlack;
    std::int64_t anchor = 0;     // vertical centre at load, tenths of a twip
    bool hasAnchor = false;
    bool formerlyVisible = false;
    // A label in a table cell ends before the cell's right line (twips; 0: no
    // limit). A text longer than its cell is drawn condensed across to end
    // there: it never runs over the grid and is never cut.
    double cellRight = 0;

    // Lines and shapes: the border; shapes: the fill.
    bool border = true;
    RgbNumber borderColour = kBlack;
    bool filled = false;
    RgbNumber fillColour = kWhite;

    // Images.
    QImage picture;
    bool stretch = false;  // the picture fills the box (else natural size, clipped)

    bool IsVerticalLine() const { return kind == ControlKind::Line && x1 == x2; }
};

// Twips per screen pixel, across and down (15 at 96 dots per inch).
struct TwipsPerPixel {
    float x = 15.0f;
    float y = 15.0f;
};

class ReportPageModel {
public:
    // The page's outer size, twips.
    double width = 0;
    double height = 0;
    RgbNumber background = kWhite;

    // Adds a control at the front; references stay valid as controls are added.
    ReportControl& Add(ReportControl control);
    ReportControl& AddLabel(const QString& name, int index, const QString& tag, double left, double top,
                            const QString& caption = QString());
    ReportControl& AddLine(const QString& name, int index, double x1, double y1, double x2, double y2,
                           const QString& tag = QString());
    ReportControl& AddShape(const QString& name, int index, double left, double top, double width, double height);
    ReportControl& AddImage(const QString& name, int index, double left, double top, double width, double height);

    // The control of that name and element; nullptr when the page has none.
    ReportControl* Find(const QString& name, int index = -1);
    const ReportControl* Find(const QString& name, int index = -1) const;

    std::deque<ReportControl>& Controls() { return controls_; }
    const std::deque<ReportControl>& Controls() const { return controls_; }

    // Puts a control behind every other one.
    void SendToBack(const QString& name, int index = -1);

private:
    std::deque<ReportControl> controls_;
};

// The text a label shows: with access keys on, "&&" shows one "&" and a lone
// "&" nothing; line breaks (CR LF, LF or a lone CR) become "\n".
QString ShownText(const ReportControl& label);

// The font a label is painted and measured with on a device of the given
// dots per inch: the label's font with its point size turned into pixels.
QFont DeviceFont(const QFont& font, double dotsPerInch);

// Sets a label's caption and, for a label that sizes itself, its box: a
// non-wrapping label takes the width of its longest line and the height of its
// lines, a wrapping one keeps its width and takes the height of the wrapped
// text. Measured at the screen's resolution so the page looks as designed.
void SetCaption(ReportControl& label, const QString& caption, TwipsPerPixel tpp);
// Measures the label again (after a font change).
void FitLabel(ReportControl& label, TwipsPerPixel tpp);

// The colour of an RGB number (red + 256 green + 65536 blue).
QColor ToColour(RgbNumber rgb);

}  // namespace torqa::reports
