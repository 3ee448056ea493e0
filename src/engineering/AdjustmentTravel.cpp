#include "engineering/AdjustmentTravel.h"

#include "engineering/DriveRecord.h"
#include "engineering/TextSource.h"
#include "numeric/Numeric.h"

#include <cmath>
#include <string>

namespace torqa {

namespace {

constexpr int kAutomatic = 1;
constexpr int kHorizontal = 2;
constexpr int kVertical = 3;
constexpr int kAlongCentreLine = 4;

double Radians(double degrees) { return degrees * kPi / 180; }

// Travel that shortens the centre distance c to c - allowance by moving along
// one axis, where `along` is the offset of the shafts on that axis and
// `across` the offset on the other one; `alongRounded` is the cosine or sine
// of that axis rounded to 10 decimals. When the shortened distance cannot be
// reached on that axis the whole offset is the travel.
double InstallationTravel(double c, double allowance, double along, double across, double alongRounded) {
    const double shortened = c - allowance;
    if (across * across > shortened * shortened) return std::fabs(alongRounded * c);
    const double travel = std::fabs(along) - CheckedSqrt(shortened * shortened - across * across);
    return travel < 0 ? 0 : travel;
}

// Travel that lengthens the centre distance c by `allowance` along one axis.
double TakeUpTravel(double c, double allowance, double along, double across) {
    const double lengthened = c + allowance;
    return CheckedSqrt(CheckedFinite(lengthened * lengthened - across * across)) - std::fabs(along);
}

}  // namespace

int ResolveTakeUpDirection(int takeUpDirection, double inclinationDegrees) {
    if (takeUpDirection != kAutomatic) return takeUpDirection;
    const double cosine = std::fabs(std::cos(Radians(inclinationDegrees)));
    return RoundDecimals(cosine, 6) >= std::sqrt(2.0) / 2 ? kHorizontal : kVertical;
}

void ComputeAdjustmentTravel(DriveRecord& r) {
    const double a = Radians(r.Inclination);
    const double c = r.CentreDistance;
    const double t = r.TakeUpAllowance;
    const double i = r.InstallationAllowance;
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    const double horizontalOffset = c * cosA;
    const double verticalOffset = c * sinA;

    const int direction = ResolveTakeUpDirection(r.TakeUpDirection, r.Inclination);
    if (r.TakeUpDirection == kAutomatic)
        r.TakeUpDirectionText = Translate("lst", "4118" + std::to_string(direction));

    r.TakeUpArrangement = CheckedToInt16((r.TakeUpPosition - 1) * 10.0 + direction);

    r.HorizontalTakeUpTravel = TakeUpTravel(c, t, horizontalOffset, verticalOffset);
    r.HorizontalInstallationTravel = InstallationTravel(c, i, horizontalOffset, verticalOffset, RoundDecimals(cosA, 10));
    r.VerticalTakeUpTravel = TakeUpTravel(c, t, verticalOffset, horizontalOffset);
    r.VerticalInstallationTravel = InstallationTravel(c, i, verticalOffset, horizontalOffset, RoundDecimals(sinA, 10));

    switch (direction) {
        case kHorizontal: r.AdjustmentTravel = r.HorizontalInstallationTravel + r.HorizontalTakeUpTravel; break;
        case kVertical: r.AdjustmentTravel = r.VerticalInstallationTravel + r.VerticalTakeUpTravel; break;
        case kAlongCentreLine: r.AdjustmentTravel = i + t; break;
        default: r.AdjustmentTravel = 0; break;
    }
}

}  // namespace torqa
