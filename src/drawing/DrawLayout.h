#pragma once
// The set-up of a drawing: the drive record turned into pixels and radians —
// scale, scaled lengths, span angles, pulley and idler centres, label points,
// gauge and arrow sizes. A pure function of the record, the surface size, the
// text metrics and the style values, shared by all steps of DrawDrive.

#include <cstdint>
#include <limits>

namespace torqa {
struct DriveRecord;
}

namespace torqa::drawing {

struct DrawLayoutInput {
    double surfaceWidth = 0;
    double surfaceHeight = 0;
    double textHeight = 0;        // h: the measuring label's height for "000"
    double gaugeLabelWidth = 0;   // the label's width for "888.88°"
    float statusIconHeight = 0;   // 0 when the drawing shows no status icons
    float twipsPerPixelX = 15;
};

struct DrawLayout {
    // Scaled copies of record values (pixels).
    double DriverShaftDiameterPx = 0, DrivenShaftDiameterPx = 0, IdlerShaftDiameterPx = 0;
    double DriverKeyWidthPx = 0, DriverKeyHeightPx = 0, DriverKeyTopPx = 0, DriverHubKeywayPx = 0;
    double DrivenKeyWidthPx = 0, DrivenKeyHeightPx = 0, DrivenKeyTopPx = 0, DrivenHubKeywayPx = 0;
    double BeltAboveDatumPx = 0, BeltBelowDatumPx = 0, BeltTopWidthPx = 0, GrooveSpacingPx = 0;
    double DriverRadiusPx = 0, DrivenRadiusPx = 0, IdlerRadiusPx = 0;
    double DriverOutsideRadiusPx = 0, DrivenOutsideRadiusPx = 0, IdlerOutsideRadiusPx = 0;
    double DriverRootRadiusPx = 0, DrivenRootRadiusPx = 0, IdlerRootRadiusPx = 0;
    double CentreDistancePx = 0;
    double TakeUpAllowancePx = 0, InstallationAllowancePx = 0;
    double IdlerSpanPositionPx = 0;
    double DeflectionPx = 0;  // five times the deflection
    double HorizontalTakeUpTravelPx = 0, HorizontalInstallationTravelPx = 0;
    double VerticalTakeUpTravelPx = 0, VerticalInstallationTravelPx = 0;

    // Angles (radians).
    double InclinationAngle = 0;
    double DrawSpanAngle = 0;
    double DrawLoadAngle = 0;
    double FirstSpanAngle = 0;   // in (0, 2 pi]
    double SecondSpanAngle = 0;  // in (0, 2 pi]
    double SlackSpanAngle = 0;
    double TightSpanAngle = 0;

    // Surface and sizes.
    float SurfaceWidth = 0, SurfaceHeight = 0;
    double TextHeight = 0;
    float StatusIconHeight = 0;
    float GaugeRadius = 0;
    double GaugeCentreX = 0, GaugeCentreY = 0;
    float ArrowSize = 0;
    float VectorLength = 0;
    std::int16_t DrawnBeltCount = 0;

    // Scale.
    double DriveHeightExtent = 0, DriveWidthExtent = 0;  // pixels
    double DrawingScale = 0;                             // pixels per millimetre
    double ScaleRatio = 0;                               // 0 when the scale failed

    // Centres.
    double DriverCentreX = 0, DriverCentreY = 0, DrivenCentreX = 0, DrivenCentreY = 0;
    double IdlerCentreX = 0, IdlerCentreY = 0;

    // Midpoints and label points.
    double CentresMidX = 0, CentresMidY = 0;
    double GapMidX = 0, GapMidY = 0;
    double SlackOuterMidX = 0, SlackOuterMidY = 0;
    double SlackInnerMidX = 0, SlackInnerMidY = 0;
    double DeflectedOuterMidX = 0, DeflectedOuterMidY = 0;
    double DeflectedInnerMidX = 0, DeflectedInnerMidY = 0;
    double SlackLabelX = 0, SlackLabelY = 0;
    double TightLabelX = 0, TightLabelY = 0;
    double SlackInnerLabelX = 0, SlackInnerLabelY = 0;
    double TightInnerLabelX = 0, TightInnerLabelY = 0;
    double SpanDimensionStartX = 0, SpanDimensionStartY = 0;
    double SpanDimensionEndX = 0, SpanDimensionEndY = 0;
};

// A value kept in single precision, as the drawing keeps its surface sizes,
// pack width, gauge and arrow sizes; beyond the single range it is infinite
// (a plain conversion of such a value is undefined).
inline float ToSingle(double v) {
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// The scale that replaces one that is not a positive number.
inline constexpr double kFallbackDrawingScale = 1e-100;

DrawLayout ComputeDrawLayout(const DriveRecord& record, const DrawLayoutInput& input);

// The layout of the drawing in progress (or the last one), for the steps.
DrawLayout& CurrentDrawLayout();

}  // namespace torqa::drawing
