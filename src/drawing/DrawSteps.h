#pragma once
// The 44 drawing steps after the set-up of DrawDrive, in their fixed order;
// later steps paint over earlier ones. Each step is a function of the drawing
// context: the surface and label, the record, the layout computed by the
// set-up, the style, the region slots and the view.

#include "drawing/CadStyle.h"
#include "drawing/DrawDrive.h"
#include "drawing/DrawLayout.h"
#include "drawing/Regions.h"

#include <vector>

namespace torqa::drawing {

struct DrawContext {
    Surface& surface;
    TextMeasurer& label;
    const DriveRecord& record;
    const DrawLayout& layout;
    const CadStyle& style;
    const DrawingRegions& regions;
    bool tensioning;  // the tensioning view; else the drive view
};

using DrawStep = void (*)(const DrawContext&);

// Steps 2 to 45, in order.
const std::vector<DrawStep>& DrawSteps();

// Shadows and belts.
void DrawPulleyShadows(const DrawContext& c);      // step 2
void DrawDeflectedSpanShadow(const DrawContext& c); // step 3
void DrawBeltSections(const DrawContext& c);       // step 4
void DrawBeltSideView(const DrawContext& c);       // step 5
// Pulleys, idler and shafts.
void DrawIdlerPulley(const DrawContext& c);        // step 6
void DrawIdlerShaft(const DrawContext& c);         // step 7
void DrawIdlerArrow(const DrawContext& c);         // step 8
void DrawDrivenPulley(const DrawContext& c);       // step 9
void DrawDriverPulley(const DrawContext& c);       // step 10
void DrawDatumLine(const DrawContext& c);          // step 11
void DrawDrivenShaft(const DrawContext& c);        // step 12
void DrawDriverShaft(const DrawContext& c);        // step 13
// The idler's rotation arrow: side (+1 right of the idler, -1 left), sense
// (+1 clockwise on the screen), arc radius and half-angle, arc angles, tip and
// the direction the arrowhead points in.
struct IdlerArrowSigns {
    int side = 1;
    int sense = 1;
    double radius = 0;
    double halfAngle = 0;
    double start = 0, end = 0;
    double tipX = 0, tipY = 0;
    double direction = 0;
};
IdlerArrowSigns IdlerArrow(const DriveRecord& record, const DrawLayout& layout);

// Dimensions.
void DrawTensionerTravel(const DrawContext& c);      // step 14
void DrawCentreDistances(const DrawContext& c);      // step 15
void DrawDeflectionDimension(const DrawContext& c);  // step 16
void DrawSpanLengthDimension(const DrawContext& c);  // step 17
void DrawInclinationGauge(const DrawContext& c);     // step 18
// Force vectors.
void DrawTorqueVectors(const DrawContext& c);        // step 19
void DrawTractionForce(const DrawContext& c);        // step 20
void DrawDeflectionForce(const DrawContext& c);      // step 21
void DrawPulleyWeights(const DrawContext& c);        // step 22
void DrawStaticShaftLoads(const DrawContext& c);     // step 23
void DrawDynamicShaftLoads(const DrawContext& c);    // step 24

// Texts.
void DrawIdlerDiameterText(const DrawContext& c);    // step 25
void DrawTensionerTexts(const DrawContext& c);       // step 26
void DrawCentreDistanceTexts(const DrawContext& c);  // step 27
void DrawDeflectionText(const DrawContext& c);       // step 28
void DrawSpanLengthTexts(const DrawContext& c);      // step 29
void DrawInclinationText(const DrawContext& c);      // step 30
void DrawScaleText(const DrawContext& c);            // step 31
void DrawSpanAngleTexts(const DrawContext& c);       // step 32
void DrawDeflectionForceText(const DrawContext& c);  // step 33
void DrawPulleyWeightTexts(const DrawContext& c);    // step 34
void DrawStaticLoadTexts(const DrawContext& c);      // step 35
void DrawDynamicLoadTexts(const DrawContext& c);     // step 36
void DrawStaticTensionTexts(const DrawContext& c);   // step 37
void DrawBeltForceTexts(const DrawContext& c);      // step 38
void DrawBeltDesignation(const DrawContext& c);     // step 39
void DrawDrivenShaftTexts(const DrawContext& c);    // step 40
void DrawDriverShaftTexts(const DrawContext& c);    // step 41
void DrawDrivenPulleyTexts(const DrawContext& c);   // step 42
void DrawDriverPulleyTexts(const DrawContext& c);   // step 43
void DrawPowerTexts(const DrawContext& c);          // step 44
// The speed ratio "1:r" or "r:1" with three significant digits; empty for a ratio of 0.
QString SpeedRatioText(double ratio);
// An arc of contact in degrees with one decimal and "°".
QString ArcText(double radians);
// Angle in degrees rounded to the decimals, the user's separator, no trailing zeros, then "°".
QString AngleText(double radians, int decimals);
// A force in the user's force unit and digits, with its unit.
QString ForceText(double newtons);
// "1:" and the ratio, or the inverse and ":1", two decimals always; "0:0" for no scale.
QString ScaleRatioText(double ratio);
// The direction of the span line whose outward normal is given (one-sided wraps).
double SpanLineAngle(const DrawLayout& layout, double normal);
// Whether the centre-distance text of this size is printed on the background colour.
bool CentreDistanceOpaque(const DrawContext& c, const QSizeF& size);

// +1 when the driver lies left of the driven pulley (cos of the inclination below 0), else -1.
int SideSign(const DrawLayout& layout);
// +1 when the slack span is the first span (the stored angles equal), else -1.
int RotationSign(const DrawLayout& layout);
// A torque arc: radius and half-angle, arc angles, arrow tip and direction.
struct TorqueArc {
    double radius = 0;
    double halfAngle = 0;
    double start = 0, end = 0;
    double tipX = 0, tipY = 0;
    double direction = 0;
};
TorqueArc DrivenTorqueArc(const DrawLayout& layout);
TorqueArc DriverTorqueArc(const DrawLayout& layout);

// The end: solid pen and transparent fill again.
void DrawEnd(const DrawContext& c);                // step 45

// Region helpers: a present slot takes the circle's region (its bounds rounded
// half to even) within the bounds (RegionBounds of the surface), or an empty
// region when its part is not drawn.
void SetCircleRegion(RegionSlot slot, double cx, double cy, double radius, const QRect& bounds);
// The same for the ellipse inscribed in a box (a status icon's); bounds beyond
// 1e9 pixels give an empty region.
void SetEllipseRegion(RegionSlot slot, double left, double top, double right, double bottom, const QRect& bounds);
void ClearRegion(RegionSlot slot);

// The point at distance r from (cx, cy) in direction t.
inline double PointX(double cx, double r, double t);
inline double PointY(double cy, double r, double t);

}  // namespace torqa::drawing

#include <cmath>

namespace torqa::drawing {
inline double PointX(double cx, double r, double t) { return cx + r * std::cos(t); }
inline double PointY(double cy, double r, double t) { return cy - r * std::sin(t); }
}  // namespace torqa::drawing
