#pragma once
// The text-block mechanism every text of the drawing goes through: the
// caption is measured on the measuring label, placed by its anchor and
// alignment (or on an edge with a margin), clamped into the surface when the
// block asks, and printed in the surface's font and fore colour, on the
// background colour when opaque.

#include "drawing/Surface.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

namespace torqa::drawing {

struct DrawContext;

enum class TextEdge { None, Bottom, Right };

struct TextLine {
    QString caption;
    double anchorX = 0, anchorY = 0;
    double alignX = 0, alignY = 0;  // 0 starts at the anchor, 1/2 centred on it, 1 ends at it
    TextEdge edge = TextEdge::None;  // a bottom-edge text ignores anchorY, a right-edge text anchorX
    double margin = 0;
    bool clamped = false;
    int line = 0;   // clamped stacks: this line's index from the top
    int lines = 1;  // and the stack's number of lines
    bool opaque = false;
};

// The upper-left corner of a text of this size, placed and clamped as the line asks.
QPointF PlaceText(const QSizeF& size, const TextLine& line, double surfaceWidth, double surfaceHeight);

// Measures, places and prints one line; returns where it was printed.
QPointF PrintTextLine(const DrawContext& c, const TextLine& line);

// Travel and allowance texts: whole millimetres, or inches with one decimal and the inch sign.
QString TravelText(double millimetres);
// The deflection: three significant digits whatever the user's digits, the inch sign in inches, then " *".
QString DeflectionText(double millimetres);

}  // namespace torqa::drawing
