/*
 * Fills the tension and shaft-load fields of a DriveRecord in one pass. Later steps read fields
 * written earlier: the static tension feeds the test forces and the static shaft load. The
 * tight-side and slack-side tensions feed the running load and its angle.
 */
#include "engineering/Tensions.h"

#include "engineering/DriveRecord.h"
#include "numeric/Numeric.h"

#include <cmath>

namespace torqa {

namespace {

constexpr double kStandardGravity = 9.80665;  // m/s²

}  // namespace

void ComputeTensions(DriveRecord& r) {
    const double beltCount = r.BeltCount;
    // Effective pull of the design power, N; only needed where the arc factor is positive.
    auto effectivePull = [&r] { return CheckedDivide(r.DesignPower * 1000, r.BeltSpeed); };

    r.CentrifugalTension = CheckedFinite(r.BeltMassPerMetre * r.BeltSpeed * r.BeltSpeed);
    r.TotalCentrifugalTension = CheckedFinite(beltCount * r.CentrifugalTension);

    if (r.ArcFactor > 0) {
        // For an arc factor of 1, a pull of 1000 N over 2 belts and 10 N centrifugal tension: 1.5
        // × 500 / 2 + 10 = 385 N per belt.
        const double perBelt = CheckedDivide(effectivePull(), beltCount);
        r.StaticTension =
            CheckedFinite(CheckedDivide(2.5 - r.ArcFactor, r.ArcFactor) * perBelt / 2 + r.CentrifugalTension);
    } else {
        r.StaticTension = 0;
    }
    r.TotalStaticTension = CheckedFinite(beltCount * r.StaticTension);

    // The test deflection is 1/64 of the span.
    r.Deflection = r.SpanLength / 64;

    // A single belt scales the mass term of the test force by span over belt length.
    const double spanFactor = r.BeltCount > 1 ? 1.0 : CheckedDivide(r.SpanLength, r.BeltLength);
    const double edgeFactor = r.BeltEdge == 1 ? 20.0 : 28.0;
    const double massTerm = kStandardGravity * r.BeltMassPerMetre * edgeFactor * spanFactor;
    r.MinDeflectionForce = CheckedFinite((r.StaticTension + massTerm) / 16);
    r.MaxDeflectionForce = CheckedFinite((1.5 * r.StaticTension + massTerm) / 16);

    const double cosSpan = std::cos(r.SpanAngle);
    const double sinSpan = std::sin(r.SpanAngle);
    r.StaticShaftLoad = CheckedFinite(2 * r.TotalStaticTension * cosSpan);

    if (r.ArcFactor > 0) {
        const double pull = effectivePull();
        // With an arc factor of 1 and a pull of 1000 N, the tight side is 1250 N and the slack
        // side is 250 N. Their difference is always the pull itself.
        r.TightSideTension = CheckedFinite(CheckedDivide(1.25, r.ArcFactor) * pull);
        r.SlackSideTension = CheckedFinite(CheckedDivide(1.25 - r.ArcFactor, r.ArcFactor) * pull);
    } else {
        r.TightSideTension = 0;
        r.SlackSideTension = 0;
    }

    const double sum = r.TightSideTension + r.SlackSideTension;
    const double difference = r.TightSideTension - r.SlackSideTension;
    const double along = sum * cosSpan;
    const double across = difference * sinSpan;
    r.DynamicShaftLoad = CheckedSqrt(CheckedFinite(along * along + across * across));

    // A cosine that rounds to 0, as at π/2, would make the tangent blow up. That case and a zero
    // tension sum fall back to half the span angle.
    if (RoundDecimals(cosSpan, 10) != 0 && sum != 0)
        r.DynamicShaftLoadAngle = std::atan(CheckedDivide(difference, sum) * std::tan(r.SpanAngle));
    else
        r.DynamicShaftLoadAngle = r.SpanAngle / 2;
}

}  // namespace torqa
