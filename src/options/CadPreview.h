#pragma once
// The drawing preview of the drawing tab: a small schematic drive (belt,
// three pulleys, three shafts, two keys, a dimension line, sample texts and a
// status icon) painted with the drawing library in the colours, font and
// lighting being edited, and the widget that shows it.

#include "drawing/ImageSurface.h"
#include "drawing/Surface.h"
#include "options/OptionsModel.h"

#include <QWidget>

#include <array>

namespace torqa::options {

// What the preview shows besides the label's font: the lighting button's state,
// the colour of each row (line, fill, text) and class (1..8) as the colour
// buttons hold them, and the size digit of the status icon drawn above the
// drive (0 when no icon is drawn; 1, 2, 3 for 16, 24, 32 pixels).
struct CadPreviewStyle {
    bool light = true;
    std::array<std::array<drawing::Colour, kCadClasses>, kCadColourRows> colours{};
    int statusIcon = 0;
    drawing::Colour Line(int c) const { return colours[0][c - 1]; }
    drawing::Colour Fill(int c) const { return colours[1][c - 1]; }
    drawing::Colour Text(int c) const { return colours[2][c - 1]; }
};

// Draws the whole preview over the surface, in the font of the measuring
// label, which also measures the sample texts. The lighting setting CadLuz is
// the lighting button's state while the preview draws and is given back its
// value afterwards, also when a drawing call raises. Returns the geometry drawn.
CadPreviewGeometry DrawCadPreview(drawing::Surface& surface, drawing::TextMeasurer& label,
                                  const CadPreviewStyle& style);

// The preview's drawing surface: a persistent picture the size of the widget.
class CadPreviewPicture final : public QWidget {
public:
    explicit CadPreviewPicture(QWidget* parent = nullptr);

    // Brings the picture to the widget's size and draws the preview on it in `font`.
    void Redraw(const CadPreviewStyle& style, const drawing::CadFont& font);
    const QImage& Image() const { return surface_.Image(); }
    const CadPreviewGeometry& Geometry() const { return geometry_; }
    drawing::ImageSurface& Surface() { return surface_; }
    drawing::ImageTextMeasurer& Label() { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::ImageSurface surface_{1, 1};
    drawing::ImageTextMeasurer label_;
    CadPreviewGeometry geometry_;
};

}  // namespace torqa::options
