// The rating, tension, check and travel stages on many generated drives:
// each either finishes with finite numbers and well-formed codes or raises a
// CalculationError, never leaving an infinity or NaN behind.
#include "engineering/AdjustmentTravel.h"
#include "engineering/BeltRating.h"
#include "engineering/DriveRecord.h"
#include "engineering/DriveStatus.h"
#include "engineering/Tensions.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <type_traits>

namespace torqa {
namespace {

// One belt family the generator can draw: its institution, norm and edge numbers, the inclusive
// range first..last of profile indices it offers, whether it is narrow-section, and the pulley
// picture code copied into each drive.
struct Family {
    int institution, norm, edge, first, last;
    bool narrow;
    const char* picture;
};

// Family, edge and the profile indices each offers.
constexpr Family kFamilies[] = {
    {1, 1, 1, 1, 7, false, "11"}, {1, 1, 2, 1, 5, false, "11"}, {1, 2, 1, 2, 5, true, "12"},
    {1, 2, 2, 2, 5, true, "12"},  {1, 3, 1, 3, 5, true, "32"},  {1, 3, 2, 3, 4, true, "32"},
    {2, 1, 1, 1, 7, false, "11"}, {2, 2, 2, 2, 5, true, "12"},  {3, 1, 1, 3, 7, false, "31"},
    {3, 1, 2, 3, 5, false, "31"}, {3, 2, 1, 3, 5, true, "32"},  {3, 2, 2, 3, 4, true, "32"},
    {3, 3, 1, 1, 4, false, "33"},
};

// True only for three characters: the slot character, a digit from 1 to 3, then any decimal digit;
// for slot '4', "412" passes while "442" and "41" fail. The cast to unsigned char keeps
// std::isdigit defined for negative char values.
bool IsCode(const std::string& code, char slot) {
    return code.size() == 3 && code[0] == slot && code[1] >= '1' && code[1] <= '3' && std::isdigit(static_cast<unsigned char>(code[2]));
}

// Draws 4000 random drives and runs the four stages in pipeline order. Drives that finish must
// have counts, factors, travels and status codes in range, and every double field must stay finite
// whether or not a stage raised.
TEST(LateStagesProperty, FinishOrRaiseWithoutNonFiniteValues) {
    // A fixed seed gives the same 4000 drives on every run, so a failure reported with its drive
    // index can be replayed.
    std::mt19937_64 random(20261214);
    // The real draw is half-open [lo, hi) while the integer draw includes both ends, so pick(1, 3)
    // yields 1, 2 or 3.
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };

    int finished = 0, raised = 0;
    for (int i = 0; i < 4000; ++i) {
        const Family& f = kFamilies[pick(0, std::size(kFamilies) - 1)];
        DriveRecord r;
        r.BeltInstitution = static_cast<std::int16_t>(f.institution);
        r.BeltNorm = static_cast<std::int16_t>(f.norm);
        r.BeltEdge = static_cast<std::int16_t>(f.edge);
        r.NarrowSectionFamily = f.narrow;
        r.ProfileIndex = static_cast<std::int16_t>(pick(f.first, f.last));
        // Built from the family's ends, e.g. a family offering profiles 3 to 5 gives "35".
        r.ProfileRange = std::to_string(f.first) + std::to_string(f.last);
        r.RecommendedProfileIndex = static_cast<std::int16_t>(pick(f.first, f.last));
        r.AlternativeProfileIndex = static_cast<std::int16_t>(pick(f.first, f.last));
        r.PulleyPictureFamilyCode = f.picture;
        r.PulleyArrangement = static_cast<std::int16_t>(pick(1, 3));
        // Arrangement 3 flattens the driver pulley, 2 the driven one and 1 neither, so the two
        // flags are never both set.
        r.DriverPulleyFlat = r.PulleyArrangement == 3;
        r.DrivenPulleyFlat = r.PulleyArrangement == 2;
        r.GrooveVariant = static_cast<std::int16_t>(pick(1, 2));
        r.IdlerPosition = static_cast<std::int16_t>(pick(1, 5));
        r.IdlerOnBeltBack = r.IdlerPosition == 3 || r.IdlerPosition == 5;
        r.PresetSpeedRatio = pick(0, 1) == 1;
        // Roughly one drive in 21 gets zero power; DesignPower is a multiple of it and so is zero
        // too.
        r.DriverPower = pick(0, 20) == 0 ? 0 : uniform(0.1, 400);
        r.DesignPower = r.DriverPower * uniform(1, 2.2);
        // Roughly one drive in 51, about 78 of the 4000, gets zero speed, which makes BeltSpeed
        // and DrivenSpeed zero.
        r.DriverSpeed = pick(0, 50) == 0 ? 0 : uniform(100, 6000);
        r.DriverPulleyPitchDiameter = uniform(20, 2000);
        r.DrivenPulleyPitchDiameter = uniform(20, 2000);
        r.DriverPulleyDiameter = r.DriverPulleyPitchDiameter;
        r.DrivenPulleyDiameter = r.DrivenPulleyPitchDiameter;
        r.DriverPulleyOutsideDiameter = r.DriverPulleyDiameter + 6;
        r.DrivenPulleyOutsideDiameter = r.DrivenPulleyDiameter + 6;
        r.DriverPulleyRootDiameter = r.DriverPulleyDiameter - 20;
        r.DrivenPulleyRootDiameter = r.DrivenPulleyDiameter - 20;
        // Both pitch diameters are at least 20, so the ratio is finite and positive; driver 100
        // with driven 300 gives 3 and a driven speed a third of the driver's.
        r.SpeedRatio = r.DrivenPulleyPitchDiameter / r.DriverPulleyPitchDiameter;
        r.DrivenSpeed = r.DriverSpeed / r.SpeedRatio;
        // A driver pitch diameter of 100 at speed 1500 gives about 7.85.
        r.BeltSpeed = kPi * r.DriverPulleyPitchDiameter * r.DriverSpeed / 60000;
        r.DriverRimSpeed = r.BeltSpeed;
        r.DrivenRimSpeed = r.BeltSpeed;
        r.EffectivePull = r.BeltSpeed > 0 ? r.DriverPower * 1000 / r.BeltSpeed : 0;
        r.CentreDistance = uniform(50, 8000);
        // When the diameters differ by two centre distances or more, |half| reaches 1 and asin
        // would return NaN, so the angle is pinned at plus or minus pi/2; pitch 20 and 2000 at
        // distance 50 gives half = 19.8, a driver wrap of 0 and a driven wrap of 2 pi.
        const double half = (r.DrivenPulleyPitchDiameter - r.DriverPulleyPitchDiameter) / (2 * r.CentreDistance);
        r.SpanAngle = std::fabs(half) >= 1 ? std::copysign(kPi / 2, half) : std::asin(half);
        r.DriverWrapAngle = kPi - 2 * r.SpanAngle;
        r.DrivenWrapAngle = kPi + 2 * r.SpanAngle;
        r.BeltLength = uniform(200, 20000);
        r.SpanLength = uniform(10, 8000);
        r.BeltMassPerMetre = uniform(0.02, 1.2);
        r.GrooveSpacing = uniform(8, 45);
        r.GrooveSpacingTolerance = uniform(0, 1);
        r.GrooveEdgeDistance = uniform(6, 30);
        r.EdgeDistanceTolerancePlus = uniform(0, 2);
        r.EdgeDistanceToleranceMinus = uniform(-2, 2);
        r.MinRecommendedDiameter = uniform(20, 500);
        r.MinIdealDiameter = r.MinRecommendedDiameter * uniform(1, 1.3);
        r.MaxRecommendedSpeed = uniform(1000, 8000);
        r.MaxAdmissibleSpeed = r.MaxRecommendedSpeed * uniform(1, 1.5);
        r.MaxRecommendedBeltSpeed = uniform(20, 50);
        r.MinCentreDistance = uniform(50, 1000);
        r.MaxCentreDistance = r.MinCentreDistance * uniform(1, 5);
        r.IdlerOutsideDiameter = uniform(0, 300);
        r.IdlerDriverCentreDistance = uniform(0, 3000);
        r.IdlerDrivenCentreDistance = uniform(0, 3000);
        r.InstallationAllowance = uniform(0, 100);
        r.TakeUpAllowance = uniform(0, 200);
        r.NominalBeltLength = std::round(r.BeltLength);
        r.DriverNominalDiameter = std::round(r.DriverPulleyDiameter);
        r.DrivenNominalDiameter = std::round(r.DrivenPulleyDiameter);
        r.Inclination = uniform(0, 360);
        r.TakeUpPosition = static_cast<std::int16_t>(pick(1, 3));
        // Take-up position 1 always gets direction 0; the others draw a direction from 1 to 4.
        r.TakeUpDirection = static_cast<std::int16_t>(r.TakeUpPosition == 1 ? 0 : pick(1, 4));

        // A CalculationError from any stage skips the later stages and the range checks, but not
        // the finiteness check below.
        try {
            ComputeBeltRating(r);
            ComputeTensions(r);
            EvaluateDriveStatus(r);
            ComputeAdjustmentTravel(r);
            ++finished;
            EXPECT_GE(r.BeltCount, 1);
            EXPECT_LE(r.BeltCount, 1000);
            EXPECT_GE(r.ArcFactor, 0);
            EXPECT_GE(r.PowerRating, 0);
            EXPECT_GE(r.HorizontalInstallationTravel, 0);
            EXPECT_GE(r.VerticalInstallationTravel, 0);
            EXPECT_TRUE(IsCode(r.ProfileStatusCode, '3')) << r.ProfileStatusCode;
            EXPECT_TRUE(IsCode(r.LengthStatusCode, '4')) << r.LengthStatusCode;
            EXPECT_TRUE(IsCode(r.DriverPulleyStatusCode, '5')) << r.DriverPulleyStatusCode;
            EXPECT_TRUE(IsCode(r.DrivenPulleyStatusCode, '6')) << r.DrivenPulleyStatusCode;
            EXPECT_TRUE(r.DriveStatusCode == "210" || r.DriveStatusCode[1] > '1') << r.DriveStatusCode;
        } catch (const CalculationError&) {
            ++raised;
        }
        // Only fields of type double are inspected; the name and drive index in the message point
        // at what went non-finite.
        ForEachDriveRecordField(r, [&](std::string_view name, const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
                EXPECT_TRUE(std::isfinite(value)) << name << " of drive " << i;
            }
        });
    }
    // At least three quarters of the drives must finish.
    EXPECT_GT(finished, 3000);
    EXPECT_GT(raised, 0);  // the zero driver speeds
}

}  // namespace
}  // namespace torqa
