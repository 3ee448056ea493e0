#include "engineering/Pulleys.h"

#include "engineering/DriveRecord.h"
#include "engineering/GrooveAngles.h"
#include "engineering/ProfileSelection.h"
#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace torqa {

namespace {

constexpr double kInch = 25.4;

// Diameter ratio of the driven pulley's pitch circle to the driver's by
// arrangement when the item sets no speed ratio: 2 for V-V, 3 for V-flat, 1/3
// for flat-V.
double DefaultDiameterRatio(int arrangement) {
    switch (arrangement) {
    case 1: return 2.0;
    case 2: return 3.0;
    case 3: return 1.0 / 3.0;
    default:
        RaiseError(CalculationError::kInvalidArgument, error_text::kNotAChoice,
                   {FieldCaption("Polias Perfil"), std::to_string(arrangement)});
    }
}

struct PulleyForms {
    double outside;
    double root;
    double nominal;
};

// Outside, root and nominal diameter of one pulley from its reference diameter.
PulleyForms FormsOf(const DriveRecord& r, double reference, bool flat) {
    PulleyForms f{};
    if (flat) {
        // A flat pulley carries the belt on its face: outside and root are the face diameter.
        f.outside = reference - 2 * r.BeltHeightBelowDatum;
        f.root = f.outside;
        f.nominal = NominalPulleyDiameter(r.BeltInstitution, f.outside);
    } else {
        f.outside = reference + 2 * r.GrooveHeightAboveDatum;
        f.root = reference - 2 * r.GrooveDepthBelowDatum;
        f.nominal = NominalPulleyDiameter(r.BeltInstitution, reference);
    }
    CheckedFinite(f.outside);
    CheckedFinite(f.root);
    return f;
}

}  // namespace

double NominalPulleyDiameter(int beltInstitution, double diameter) {
    const double unit = beltInstitution == 3 ? kInch : 1.0;
    return CheckedFinite(RoundSignificantValue(diameter / unit, 10));
}

void ComputePulleys(DriveRecord& r) {
    const double plo = r.PitchLineOffset;

    // 1. Driver diameter when the item leaves it to the stage: k times the pitch
    //    diameter of the minimum ideal pulley, so that the smaller pulley of the
    //    pair gets the minimum ideal size.
    if (r.DriverPulleyDiameter == 0) {
        double k = 1.0;
        if (r.PresetSpeedRatio) {
            if (r.DrivenSpeed > r.DriverSpeed) k = CheckedDivide(r.DrivenSpeed, r.DriverSpeed);
        } else if (r.DriverPulleyFlat) {
            k = 3.0;
        }
        r.DriverPulleyDiameter = CheckedFinite((r.MinIdealDiameter + 2 * plo) * k - 2 * plo);
    }
    const double d = r.DriverPulleyDiameter;

    // 2.-4. Driver pitch, outside, root and nominal diameters.
    r.DriverPulleyPitchDiameter = CheckedFinite(d + 2 * plo);
    const PulleyForms driver = FormsOf(r, d, r.DriverPulleyFlat);
    r.DriverPulleyOutsideDiameter = driver.outside;
    r.DriverPulleyRootDiameter = driver.root;
    r.DriverNominalDiameter = driver.nominal;

    // 5. Driven diameter, speed ratio and driven speed.
    if (r.PresetSpeedRatio) {
        r.SpeedRatio = CheckedDivide(r.DriverSpeed, r.DrivenSpeed);
        r.DrivenPulleyPitchDiameter = CheckedFinite(r.SpeedRatio * r.DriverPulleyPitchDiameter);
        r.DrivenPulleyDiameter = CheckedFinite(r.DrivenPulleyPitchDiameter - 2 * plo);
    } else {
        if (r.DrivenPulleyDiameter == 0)
            r.DrivenPulleyDiameter =
                CheckedFinite(r.DriverPulleyPitchDiameter * DefaultDiameterRatio(r.PulleyArrangement) - 2 * plo);
        r.DrivenPulleyPitchDiameter = CheckedFinite(r.DrivenPulleyDiameter + 2 * plo);
        r.SpeedRatio = CheckedDivide(r.DrivenPulleyPitchDiameter, r.DriverPulleyPitchDiameter);
        r.DrivenSpeed = CheckedDivide(r.DriverSpeed, r.SpeedRatio);
    }
    const double D = r.DrivenPulleyDiameter;

    // 6. Driven outside, root and nominal diameters.
    const PulleyForms driven = FormsOf(r, D, r.DrivenPulleyFlat);
    r.DrivenPulleyOutsideDiameter = driven.outside;
    r.DrivenPulleyRootDiameter = driven.root;
    r.DrivenNominalDiameter = driven.nominal;

    // 7. The speeds are final: recommend the profile for them again.
    PreselectProfile(r);

    // 8.-9. Groove angles in degrees by the family's groove tables, then in radians;
    //       a profile without gauge ball has no ball extension.
    ComputeGrooveAngles(r);
    r.DriverGrooveAngle = r.DriverGrooveAngle * kPi / 180;
    r.DrivenGrooveAngle = r.DrivenGrooveAngle * kPi / 180;
    r.GrooveAngleTolerance = r.GrooveAngleTolerance * kPi / 180;
    if (r.GaugeBallDiameter == 0) {
        r.DriverBallExtension = 0;
        r.DrivenBallExtension = 0;
    }

    // 10. Groove top widths.
    r.DriverGrooveTopWidth =
        CheckedFinite(2 * r.GrooveHeightAboveDatum * std::tan(r.DriverGrooveAngle / 2) + r.GrooveDatumWidth);
    r.DrivenGrooveTopWidth =
        CheckedFinite(2 * r.GrooveHeightAboveDatum * std::tan(r.DrivenGrooveAngle / 2) + r.GrooveDatumWidth);

    // 11.-13. Driven torque, speeds and effective pull.
    r.DrivenTorque = CheckedFinite(r.DriverTorque * r.SpeedRatio);
    r.DriverRimSpeed = CheckedFinite((r.DriverSpeed / 60) * kPi * (r.DriverPulleyOutsideDiameter / 1000));
    r.DrivenRimSpeed = CheckedFinite((r.DrivenSpeed / 60) * kPi * (r.DrivenPulleyOutsideDiameter / 1000));
    r.BeltSpeed = CheckedFinite((r.DriverSpeed / 60) * kPi * (r.DriverPulleyPitchDiameter / 1000));
    r.EffectivePull = CheckedDivide(r.DriverTorque, (r.DriverPulleyPitchDiameter / 1000) / 2);

    // 14. Idler, sized from the smaller pulley whether or not the drive has one.
    const double smaller = d < D ? d : D;
    const double factor = r.IdlerOnBeltBack ? 1.35 : 1.0;
    r.IdlerDiameter = CheckedFinite(factor * smaller > r.MinIdlerDiameter ? factor * smaller : r.MinIdlerDiameter);
    if (r.IdlerOnBeltBack) {
        // A flat roller on the belt back: its reference line is the belt's.
        r.IdlerOutsideDiameter = CheckedFinite(r.IdlerDiameter - 2 * r.BeltHeightAboveDatum);
        r.IdlerRootDiameter = r.IdlerOutsideDiameter;
    } else {
        r.IdlerOutsideDiameter = CheckedFinite(r.IdlerDiameter + 2 * r.GrooveHeightAboveDatum);
        r.IdlerRootDiameter = CheckedFinite(r.IdlerDiameter - 2 * r.GrooveDepthBelowDatum);
    }
    r.IdlerShaftDiameter =
        std::min(r.IdlerRootDiameter / 2, 0.7 * std::min(r.DriverShaftDiameter, r.DrivenShaftDiameter));

    // 15. Room the idler takes in the centre-distance estimate.
    switch (r.IdlerPosition) {
    case 1: r.IdlerAllowance = 0; break;
    case 2:
    case 4: r.IdlerAllowance = r.IdlerOutsideDiameter; break;
    case 3:
    case 5:
        r.IdlerAllowance = CheckedFinite(r.IdlerOutsideDiameter + (r.DriverPulleyFlat ? r.BeltHeight : 0.0) +
                                         (r.DrivenPulleyFlat ? r.BeltHeight : 0.0));
        break;
    default: break;
    }

    // 16. Recommended centre-distance range.
    r.MinCentreDistance = CheckedFinite(0.7 * (D + d) + r.IdlerAllowance);
    r.MaxCentreDistance = CheckedFinite(2 * (D + d) + r.IdlerAllowance);
}

}  // namespace torqa
