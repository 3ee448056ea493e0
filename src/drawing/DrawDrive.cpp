/*
 * Runs one drawing of the drive record. It refuses re-entry through the shared busy flag, yields
 * once to pending events, then builds the layout from the surface size, the measuring label's text
 * sizes and the style, stores it as the shared current layout and its arrow size in ArrowSize().
 * The surface is cleared in the background colour and each drawing step runs in order against one
 * shared context. Every surface call goes through a wrapper that swallows exceptions and every
 * step is tried on its own, so a failing call or step is skipped and the rest still draw.
 */
#include "drawing/DrawDrive.h"

#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/Colours.h"
#include "drawing/DrawLayout.h"
#include "drawing/DrawSteps.h"
#include "engineering/DriveRecord.h"

#include <QCoreApplication>

namespace torqa::drawing {
namespace {

// Function-local static holding what SetDrawingYield installed; while it is empty YieldOnce uses
// the application's event loop.
std::function<void()>& YieldHook() {
    static std::function<void()> hook;
    return hook;
}

// An installed hook replaces processEvents entirely; with neither a hook nor an application
// instance the yield does nothing.
void YieldOnce() {
    if (YieldHook()) {
        YieldHook()();
        return;
    }
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Clears the busy flag when the drawing ends, however it ends.
struct BusyGuard {
    // Built after the busy check and before the yield, so a DrawDrive reached from inside the
    // processed events sees the flag set and returns.
    BusyGuard() { DrawingBusyFlag() = true; }
    ~BusyGuard() { DrawingBusyFlag() = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

// The caller's surface with every statement attempted on its own: a call the
// surface refuses by raising is skipped and the drawing goes on.
class GuardedSurface final : public Surface {
public:
    explicit GuardedSurface(Surface& s) : s_(s) {}
    // Each getter returns a fixed fallback when the real call raises. Example: a failing
    // ScaleWidth gives 0.0, the layout's width budget becomes negative, and ComputeDrawLayout
    // falls back to kFallbackDrawingScale.
    double ScaleWidth() const override { return Get([&] { return s_.ScaleWidth(); }, 0.0); }
    double ScaleHeight() const override { return Get([&] { return s_.ScaleHeight(); }, 0.0); }
    void Cls() override { Do([&] { s_.Cls(); }); }
    Colour BackColor() const override { return Get([&] { return s_.BackColor(); }, 0); }
    void SetBackColor(Colour c) override { Do([&] { s_.SetBackColor(c); }); }
    Colour ForeColor() const override { return Get([&] { return s_.ForeColor(); }, 0); }
    void SetForeColor(Colour c) override { Do([&] { s_.SetForeColor(c); }); }
    int DrawStyle() const override { return Get([&] { return s_.DrawStyle(); }, 0); }
    void SetDrawStyle(int p) override { Do([&] { s_.SetDrawStyle(p); }); }
    int FillStyle() const override { return Get([&] { return s_.FillStyle(); }, 1); }
    void SetFillStyle(int f) override { Do([&] { s_.SetFillStyle(f); }); }
    Colour FillColor() const override { return Get([&] { return s_.FillColor(); }, 0); }
    void SetFillColor(Colour c) override { Do([&] { s_.SetFillColor(c); }); }
    int DrawMode() const override { return Get([&] { return s_.DrawMode(); }, int(kDrawCopyPen)); }
    void SetDrawMode(int m) override { Do([&] { s_.SetDrawMode(m); }); }
    bool FontTransparent() const override { return Get([&] { return s_.FontTransparent(); }, true); }
    void SetFontTransparent(bool t) override { Do([&] { s_.SetFontTransparent(t); }); }
    CadFont Font() const override { return Get([&] { return s_.Font(); }, CadFont{}); }
    void SetFont(const CadFont& f) override { Do([&] { s_.SetFont(f); }); }
    double CurrentX() const override { return Get([&] { return s_.CurrentX(); }, 0.0); }
    double CurrentY() const override { return Get([&] { return s_.CurrentY(); }, 0.0); }
    void SetCurrentPoint(double x, double y) override { Do([&] { s_.SetCurrentPoint(x, y); }); }
    void Line(double x1, double y1, double x2, double y2, Colour c) override { Do([&] { s_.Line(x1, y1, x2, y2, c); }); }
    void Box(double x1, double y1, double x2, double y2, Colour c) override { Do([&] { s_.Box(x1, y1, x2, y2, c); }); }
    void Circle(double cx, double cy, double r, Colour c) override { Do([&] { s_.Circle(cx, cy, r, c); }); }
    void Arc(double cx, double cy, double r, Colour c, double a, double b) override {
        Do([&] { s_.Arc(cx, cy, r, c, a, b); });
    }
    void Pie(double cx, double cy, double r, Colour c, double a, double b) override {
        Do([&] { s_.Pie(cx, cy, r, c, a, b); });
    }
    void Polygon(const QPolygon& p) override { Do([&] { s_.Polygon(p); }); }
    void Print(const QString& t) override { Do([&] { s_.Print(t); }); }
    void PaintPicture(const QImage& p, double x, double y) override { Do([&] { s_.PaintPicture(p, x, y); }); }
    // A pass that fails paints nothing the calls one by one would not: they follow, each on its own.
    bool PaintRingsAtOnce(double cx, double cy, const std::vector<ShadedRing>& rings) override {
        return Get([&] { return s_.PaintRingsAtOnce(cx, cy, rings); }, false);
    }
    bool PaintBoxesAtOnce(const std::vector<ShadedBoxRing>& boxes, Colour border) override {
        return Get([&] { return s_.PaintBoxesAtOnce(boxes, border); }, false);
    }

private:
    // Catches every exception type, so a refused call leaves the surface as it was and the drawing
    // continues with the next call.
    template <class F>
    static void Do(F&& f) {
        try {
            f();
        } catch (...) {
        }
    }
    template <class F, class T>
    static T Get(F&& f, T fallback) {
        try {
            return f();
        } catch (...) {
            return fallback;
        }
    }
    Surface& s_;
};

// One step: a step that fails is skipped and the drawing goes on.
template <class Step>
void Attempt(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

// Function-local static shared by every drawing; it starts false, which selects the drive view.
bool& TensioningDrawingMode() {
    static bool mode = false;
    return mode;
}

void SetDrawingYield(std::function<void()> yield) { YieldHook() = std::move(yield); }

void DrawDrive(Surface& callerSurface, TextMeasurer& measureLabel, const DriveRecord& record,
               const DrawingRegions& regions) {
    // Checked before BusyGuard exists: a guard built for this refused call would clear the running
    // drawing's flag when it returned.
    if (DrawingBusyFlag()) return;
    GuardedSurface surface(callerSurface);
    BusyGuard busy;
    YieldOnce();

    // Set-up: the record is read only now, after the yield.
    const CadStyle& style = CurrentCadStyle();
    DrawLayoutInput input;
    input.surfaceWidth = surface.ScaleWidth();
    input.surfaceHeight = surface.ScaleHeight();
    // If the label's Measure raises, the text height keeps the value DrawLayoutInput starts with;
    // the gauge label width below is handled the same way.
    Attempt([&] { input.textHeight = measureLabel.Measure(QStringLiteral("000")).height(); });
    Attempt([&] { input.gaugeLabelWidth = measureLabel.Measure(QStringLiteral("888.88°")).width(); });
    input.statusIconHeight = style.StatusIconHeight;
    // A value that is not positive is replaced by 15 inside ComputeDrawLayout.
    input.twipsPerPixelX = core::AppSettings().TwipsPerPixelX;
    DrawLayout& layout = CurrentDrawLayout();
    // The result is assigned into the shared layout, and the steps read it through the context's
    // reference.
    layout = ComputeDrawLayout(record, input);
    ArrowSize() = layout.ArrowSize;
    // Cleared in the background colour (clearing first in the old one would be
    // painted over at once).
    surface.SetBackColor(style.FillColours[kClassGeneral]);
    surface.Cls();
    surface.SetForeColor(style.TextColours[kClassGeneral]);
    surface.SetDrawStyle(kPenSolid);
    surface.SetFillStyle(kFillTransparent);

    // The context is built once, and every step gets this same record, layout, style and region
    // set.
    const DrawContext context{surface, measureLabel, record, layout, style, regions, TensioningDrawingMode()};
    // Steps run in the order DrawSteps returns; a step that raises is skipped and those after it
    // still run.
    for (const DrawStep step : DrawSteps()) Attempt([&] { step(context); });
}

}  // namespace torqa::drawing
