// The pulleys and belt geometry stages on the real section data of every
// family, edge type and profile the drive data sheet offers.
#include "engineering/BeltGeometry.h"
#include "engineering/DriveRecord.h"
#include "engineering/GrooveAngles.h"
#include "engineering/ProfileData.h"
#include "engineering/ProfileSelection.h"
#include "engineering/Pulleys.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

namespace torqa {
namespace {

// Visits every field through ForEachDriveRecordField and tests only the double fields; the if
// constexpr skips other types at compile time. It leaves in bad the name of the last non-finite
// field found.
bool AllNumbersFinite(const DriveRecord& r, std::string& bad) {
    bool ok = true;
    ForEachDriveRecordField(r, [&](std::string_view name, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
            if (!std::isfinite(value)) {
                ok = false;
                bad = std::string(name);
            }
        }
    });
    return ok;
}

// A belt family given by its institution, norm and edge codes.
struct Family {
    int institution, norm, edge;
};

// Fifteen code triples; institution 3 with norm 3 appears only with edge 1.
const Family kFamilies[] = {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {1, 3, 1}, {1, 3, 2}, {2, 1, 1}, {2, 1, 2},
                            {2, 2, 1}, {2, 2, 2}, {3, 1, 1}, {3, 1, 2}, {3, 2, 1}, {3, 2, 2}, {3, 3, 1}};

// The library helpers derive the flat flags, the idler flag and the profile range, so each call
// must follow the codes it reads. The torque is 11 kW over the angular speed of 1460 rpm, about
// 71.95 N·m, and the design power is 1.2 × the rated 11 kW.
DriveRecord Item(const Family& f, int profile, int arrangement, int idler, int groove) {
    DriveRecord r;
    r.BeltInstitution = static_cast<std::int16_t>(f.institution);
    r.BeltNorm = static_cast<std::int16_t>(f.norm);
    r.BeltEdge = static_cast<std::int16_t>(f.edge);
    r.ProfileIndex = static_cast<std::int16_t>(profile);
    r.GrooveVariant = static_cast<std::int16_t>(groove);
    r.PulleyArrangement = static_cast<std::int16_t>(arrangement);
    SetPulleyFlatFlags(r);
    r.IdlerPosition = static_cast<std::int16_t>(idler);
    SetIdlerFlag(r);
    SetProfileRange(r);
    r.DriverPower = 11;
    r.DesignPower = 13.2;
    r.DriverSpeed = 1460;
    r.DriverTorque = 11 * 1000 / (1460 * 2 * kPi / 60);
    r.DriverShaftDiameter = 42;
    r.DrivenShaftDiameter = 55;
    r.Inclination = 180;
    return r;
}

// Profile 3 only serves to fill ProfileRange. Every profile within its bounds must then have a
// groove table for the family and edge code.
TEST(PulleysOnProfileData, EveryOfferedProfileHasGrooveData) {
    for (const Family& f : kFamilies) {
        DriveRecord r = Item(f, 3, 1, 1, 1);
        int lowest = 0, highest = 0;
        ASSERT_TRUE(ProfileRangeBounds(r.ProfileRange, lowest, highest)) << FamilyEdgeCode(r);
        for (int profile = lowest; profile <= highest; ++profile)
            EXPECT_TRUE(HasGrooveTable(FamilyEdgeCode(r), profile)) << FamilyEdgeCode(r) << " " << profile;
    }
}

// Runs the profile data, pulleys and belt geometry stages in that order. It covers every offered
// profile, arrangements 1 to 3, idlers 1 to 5 and grooves 1 to 2, and each failure message names
// its combination.
TEST(PulleysOnProfileData, StagesGiveFiniteConsistentRecords) {
    for (const Family& f : kFamilies) {
        int lowest = 0, highest = 0;
        ASSERT_TRUE(ProfileRangeBounds(Item(f, 3, 1, 1, 1).ProfileRange, lowest, highest));
        for (int profile = lowest; profile <= highest; ++profile) {
            for (int arrangement = 1; arrangement <= 3; ++arrangement) {
                for (int idler = 1; idler <= 5; ++idler) {
                    for (int groove = 1; groove <= 2; ++groove) {
                        DriveRecord r = Item(f, profile, arrangement, idler, groove);
                        const std::string where = FamilyEdgeCode(r) + " profile " + std::to_string(profile) +
                                                  " arrangement " + std::to_string(arrangement) + " idler " +
                                                  std::to_string(idler) + " groove " + std::to_string(groove);
                        LoadProfileData(r);
                        ComputePulleys(r);
                        ComputeBeltGeometry(r);
                        std::string bad;
                        EXPECT_TRUE(AllNumbersFinite(r, bad)) << where << ": " << bad;
                        EXPECT_GT(r.BeltLength, 0) << where;
                        EXPECT_GT(r.CentreDistance, 0) << where;
                        // The two wrap angles fill the full circle. The belt length must satisfy
                        // 2C + π/2 (D + d) + (D − d)² / 4C to a relative 1e-9.
                        EXPECT_NEAR(r.DriverWrapAngle + r.DrivenWrapAngle, 2 * kPi, 1e-12) << where;
                        EXPECT_NEAR(r.BeltLength,
                                    2 * r.CentreDistance + kPi / 2 * (r.DrivenPulleyDiameter + r.DriverPulleyDiameter) +
                                        std::pow(r.DrivenPulleyDiameter - r.DriverPulleyDiameter, 2) /
                                            (4 * r.CentreDistance),
                                    1e-9 * r.BeltLength)
                            << where;
                        // rfind with start 0 passes only when the designation begins with the
                        // profile name and a space.
                        EXPECT_EQ(r.BeltDesignation.rfind(r.ProfileName + " ", 0), 0u) << where;
                        EXPECT_GE(r.TakeUpAllowance, 0) << where;
                        EXPECT_GE(r.InstallationAllowance, 0) << where;
                        // The span position is only checked against its bounds when that range is
                        // not empty.
                        if (r.IdlerSpanPositionMin <= r.IdlerSpanPositionMax) {
                            EXPECT_GE(r.IdlerSpanPosition, r.IdlerSpanPositionMin) << where;
                            EXPECT_LE(r.IdlerSpanPosition, r.IdlerSpanPositionMax) << where;
                        }
                        EXPECT_EQ(r.PulleyPictureFamilyCode, PulleyPictureFamilyCodeFor(FamilyEdgeCode(r))) << where;
                    }
                }
            }
        }
    }
}

// Setting the driver to 9 in by hand and re-running both stages must keep that diameter, its
// nominal value and the family picture code.
TEST(PulleysOnProfileData, ReEntryAtThePulleysKeepsThePictureCodeAndSelection) {
    DriveRecord r = Item({3, 2, 1}, 4, 1, 1, 1);
    LoadProfileData(r);
    ComputePulleys(r);
    ComputeBeltGeometry(r);
    const std::string code = r.PulleyPictureFamilyCode;
    ASSERT_EQ(code, "32");
    // A diameter slider sets the nominal and reference diameter and re-enters here.
    r.DriverNominalDiameter = 9;
    r.DriverPulleyDiameter = 9 * 25.4;
    ComputePulleys(r);
    ComputeBeltGeometry(r);
    EXPECT_EQ(r.PulleyPictureFamilyCode, code);
    EXPECT_EQ(r.DriverNominalDiameter, 9);
    EXPECT_DOUBLE_EQ(r.DriverPulleyDiameter, 9 * 25.4);
}

}  // namespace
}  // namespace torqa
