/*
 * Implements the test surface. Each drawing call and SetCurrentPoint first passes Count, which
 * numbers it and throws at failAtCall. Accept then checks the coordinates and counts refusals, and
 * Make copies the pen, fill, colours, draw mode, transparency and font into the recorded
 * SurfaceCall. Print moves the current point down by lineHeight per line, and FixedTextMeasurer
 * splits captions into lines the same way.
 */
#include "drawing/testing/RecordingSurface.h"

#include <algorithm>
#include <stdexcept>
#include <cmath>

namespace torqa::drawing::testing {

namespace {
// CRLF is replaced before a lone CR, so "a\r\nb" gives two lines, not three; an empty text still
// counts as one line.
QStringList Lines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}
}  // namespace

std::vector<SurfaceCall> RecordingSurface::Of(CallKind kind) const {
    std::vector<SurfaceCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [kind](const SurfaceCall& c) { return c.kind == kind; });
    return out;
}

void RecordingSurface::Count() {
    // The index advances even on the call that throws, so failAtCall 0 makes the first counted
    // call throw.
    if (callIndex_++ == failAtCall) throw std::runtime_error("drawing call refused");
}

// Stops at the first NaN or infinite value; a negative radius is checked by the callers
// afterwards, so it adds to refused but not to nonFinite.
bool RecordingSurface::Accept(std::initializer_list<double> values) {
    Count();
    for (double v : values)
        if (!std::isfinite(v)) {
            ++refused;
            ++nonFinite;
            return false;
        }
    return true;
}

SurfaceCall RecordingSurface::Make(CallKind kind, std::vector<double> args, Colour colour) const {
    SurfaceCall c;
    c.kind = kind;
    c.args = std::move(args);
    c.colour = colour;
    c.drawStyle = drawStyle_;
    c.fillStyle = fillStyle_;
    c.fillColor = fillColor_;
    c.foreColor = foreColor_;
    c.backColor = backColor_;
    c.drawMode = drawMode_;
    c.fontTransparent = fontTransparent_;
    c.font = font_;
    return c;
}

void RecordingSurface::SetCurrentPoint(double x, double y) {
    if (!Accept({x, y})) return;
    currentX_ = x;
    currentY_ = y;
}

void RecordingSurface::Cls() {
    Count();
    calls.push_back(Make(CallKind::Cls, {}, backColor_));
    currentX_ = currentY_ = 0;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    if (!Accept({x1, y1, x2, y2})) return;
    calls.push_back(Make(CallKind::Line, {x1, y1, x2, y2}, colour));
    // Line and Box leave the current point at their second corner, while circles, arcs and pies
    // leave it where it was.
    currentX_ = x2;
    currentY_ = y2;
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, Colour colour) {
    if (!Accept({x1, y1, x2, y2})) return;
    calls.push_back(Make(CallKind::Box, {x1, y1, x2, y2}, colour));
    currentX_ = x2;
    currentY_ = y2;
}

void RecordingSurface::Circle(double cx, double cy, double radius, Colour colour) {
    if (!Accept({cx, cy, radius})) return;
    if (radius < 0) {
        ++refused;
        return;
    }
    calls.push_back(Make(CallKind::Circle, {cx, cy, radius}, colour));
}

void RecordingSurface::Arc(double cx, double cy, double radius, Colour colour, double start, double end) {
    if (!Accept({cx, cy, radius, start, end})) return;
    if (radius < 0) {
        ++refused;
        return;
    }
    calls.push_back(Make(CallKind::Arc, {cx, cy, radius, start, end}, colour));
}

void RecordingSurface::Pie(double cx, double cy, double radius, Colour colour, double start, double end) {
    if (!Accept({cx, cy, radius, start, end})) return;
    if (radius < 0) {
        ++refused;
        return;
    }
    calls.push_back(Make(CallKind::Pie, {cx, cy, radius, start, end}, colour));
}

void RecordingSurface::Polygon(const QPolygon& points) {
    Count();
    // Polygon points are integers, so no finiteness check is made.
    SurfaceCall c = Make(CallKind::Polygon, {}, foreColor_);
    c.points = points;
    calls.push_back(c);
}

void RecordingSurface::Print(const QString& text) {
    Count();
    // Records the current point the text starts at.
    SurfaceCall c = Make(CallKind::Print, {currentX_, currentY_}, foreColor_);
    c.text = text;
    calls.push_back(c);
    currentX_ = 0;
    // Two lines at lineHeight 13 move y down by 26 and x back to 0.
    currentY_ += lineHeight * Lines(text).size();
}

void RecordingSurface::PaintPicture(const QImage& picture, double x, double y) {
    if (!Accept({x, y})) return;
    // The picture's width and height follow the corner in args; the colour is recorded as 0.
    SurfaceCall c = Make(CallKind::Picture, {x, y, double(picture.width()), double(picture.height())}, 0);
    calls.push_back(c);
}

QSizeF FixedTextMeasurer::Measure(const QString& caption) const {
    const QStringList lines = Lines(caption);
    qsizetype longest = 0;
    // Width comes from the longest line and height from the line count: "ab\ncde" at 7 by 13
    // measures 21 by 26.
    for (const QString& l : lines) longest = std::max(longest, l.size());
    return {charWidth_ * double(longest), lineHeight_ * double(lines.size())};
}

}  // namespace torqa::drawing::testing
