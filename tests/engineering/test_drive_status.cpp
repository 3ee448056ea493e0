// Design checks and status codes: slots 3 to 6, the overall slot 2 and the
// listed-size flags.
#include "engineering/DriveRecord.h"
#include "engineering/DriveStatus.h"
#include "engineering/SizeSeries.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace torqa {
namespace {

// ISO 4184 classical B, wrapped, V-V, inside every limit.
DriveRecord InLimits() {
    // Every value sits inside its limit, so each test can push one field across one limit and
    // watch a single slot change. SpeedRatio 2 is 1450 / 725, and BeltSpeed 11.388 is π × 150 ×
    // 1450 / 60000 for the 150 mm driver.
    DriveRecord r;
    r.BeltInstitution = 1;
    r.BeltNorm = 1;
    r.BeltEdge = 1;
    r.NarrowSectionFamily = false;
    // Profile, recommendation and alternative are all 4, so the chart check passes; with
    // ProfileRange "17" the speed tests treat a smaller profile as available.
    r.ProfileIndex = 4;
    r.ProfileRange = "17";
    r.RecommendedProfileIndex = 4;
    r.AlternativeProfileIndex = 4;
    r.DriverSpeed = 1450;
    r.DrivenSpeed = 725;
    r.PresetSpeedRatio = false;
    r.IdlerPosition = 1;
    r.IdlerOnBeltBack = false;
    // Both minimum diameters stay below the 150 mm driver, and both speed limits stay above 1450.
    r.MinRecommendedDiameter = 125;
    r.MinIdealDiameter = 140;
    r.MaxRecommendedSpeed = 5000;
    r.MaxAdmissibleSpeed = 8000;
    r.MaxRecommendedBeltSpeed = 30;
    r.BeltHeight = 11;
    r.DriverPulleyDiameter = 150;
    r.DrivenPulleyDiameter = 300;
    r.DriverPulleyOutsideDiameter = 157;
    r.DrivenPulleyOutsideDiameter = 307;
    r.DriverPulleyRootDiameter = 122;
    r.DrivenPulleyRootDiameter = 272;
    r.SpeedRatio = 2;
    r.BeltSpeed = 11.388;
    r.DriverRimSpeed = 11.7;
    r.DrivenRimSpeed = 11.7;
    r.IdlerOutsideDiameter = 0;
    r.MinCentreDistance = 300;
    r.MaxCentreDistance = 900;
    r.DriverMinRootDiameter = 60;
    r.DrivenMinRootDiameter = 70;
    r.CentreDistance = 500;
    // 0.15 is (300 − 150) / (2 × 500), so the driver wraps less than half a turn and the driven
    // pulley more by the same amount.
    r.DriverWrapAngle = kPi - 2 * std::asin(0.15);
    r.DrivenWrapAngle = kPi + 2 * std::asin(0.15);
    r.InstallationAllowance = 20;
    r.TakeUpAllowance = 40;
    // Five belts stay below the 19 at which BeltCountRemarks first sees a remark.
    r.BeltCount = 5;
    // Non-zero; a zero rating triggers the no-rating codes tested below.
    r.PowerRating = 4.355;
    r.PeakPowerBeltSpeed = 44.9;
    r.NominalBeltLength = 1950;     // a standard length of key 1114
    r.DriverNominalDiameter = 150;  // a standard diameter of key 1114
    r.DrivenNominalDiameter = 315;
    r.ProjectStatusCode = "121";
    r.ProjectStatusDetail = "";
    return r;
}

// Codes and details of slots 3 to 6, then the overall code, in the order ExpectCodes compares
// them.
struct Expected {
    const char* profile;
    const char* profileDetail;
    const char* length;
    const char* lengthDetail;
    const char* driver;
    const char* driverDetail;
    const char* driven;
    const char* drivenDetail;
    const char* drive;
};

// The overall detail is always expected empty, so every passing test also shows that a stale
// overall detail was cleared.
void ExpectCodes(const DriveRecord& r, const Expected& e, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(r.ProfileStatusCode, e.profile);
    EXPECT_EQ(r.ProfileStatusDetail, e.profileDetail);
    EXPECT_EQ(r.LengthStatusCode, e.length);
    EXPECT_EQ(r.LengthStatusDetail, e.lengthDetail);
    EXPECT_EQ(r.DriverPulleyStatusCode, e.driver);
    EXPECT_EQ(r.DriverPulleyStatusDetail, e.driverDetail);
    EXPECT_EQ(r.DrivenPulleyStatusCode, e.driven);
    EXPECT_EQ(r.DrivenPulleyStatusDetail, e.drivenDetail);
    EXPECT_EQ(r.DriveStatusCode, e.drive);
    EXPECT_EQ(r.DriveStatusDetail, "");
}

TEST(DriveStatus, DesignInsideAllLimits) {
    DriveRecord r = InLimits();
    r.DriveStatusDetail = "931";  // stale detail of an earlier pass
    EvaluateDriveStatus(r);
    ExpectCodes(r, {"310", "", "410", "", "510", "", "610", "", "210"}, "in limits");
    // All three nominal sizes are found in their series, so the combined flag is set as well.
    EXPECT_TRUE(r.LengthIsListed);
    EXPECT_TRUE(r.DriverDiameterIsListed);
    EXPECT_TRUE(r.DrivenDiameterIsListed);
    EXPECT_TRUE(r.AllSizesListed);
    // The project slot belongs to the main window.
    EXPECT_EQ(r.ProjectStatusCode, "121");
}

// One named change to the in-limits design, with the code and detail it must leave in the slot
// under test.
struct SlotCase {
    const char* name;
    std::function<void(DriveRecord&)> change;
    const char* code;
    const char* detail;
};

// The member pointers select which slot's code and detail are compared, so every slot test shares
// this runner; each case starts from a fresh InLimits record, so no change leaks into the next
// case.
void RunSlotCases(const std::vector<SlotCase>& cases, std::string DriveRecord::*code,
                  std::string DriveRecord::*detail) {
    for (const SlotCase& c : cases) {
        DriveRecord r = InLimits();
        c.change(r);
        EvaluateDriveStatus(r);
        EXPECT_EQ(r.*code, c.code) << c.name;
        EXPECT_EQ(r.*detail, c.detail) << c.name;
    }
}

TEST(DriveStatus, ProfileAgainstTheChart) {
    // Builds a change that sets recommendation, alternative and actual profile index together.
    auto chart = [](int rec, int alt, int p) {
        return [=](DriveRecord& r) {
            r.RecommendedProfileIndex = static_cast<std::int16_t>(rec);
            r.AlternativeProfileIndex = static_cast<std::int16_t>(alt);
            r.ProfileIndex = static_cast<std::int16_t>(p);
        };
    };
    // With R = A, one step off gives 311 and two steps 321. When R and A differ, any profile
    // between them passes in either order, and one step outside already gives 321. Detail 931
    // marks a profile above the chart, 932 one below.
    RunSlotCases(
        {
            {"R=A=3, P=4", chart(3, 3, 4), "311", "931"},
            {"R=A=3, P=5", chart(3, 3, 5), "321", "931"},
            {"R=A=3, P=2", chart(3, 3, 2), "311", "932"},
            {"R=A=3, P=1", chart(3, 3, 1), "321", "932"},
            {"R=A=3, P=3", chart(3, 3, 3), "310", ""},
            {"R=3, A=4, P=2", chart(3, 4, 2), "321", "932"},
            {"R=3, A=4, P=3", chart(3, 4, 3), "310", ""},
            {"R=3, A=4, P=4", chart(3, 4, 4), "310", ""},
            {"R=3, A=4, P=5", chart(3, 4, 5), "321", "931"},
            {"R=5, A=3, P=4", chart(5, 3, 4), "310", ""},
            {"R=5, A=3, P=6", chart(5, 3, 6), "321", "931"},
        },
        &DriveRecord::ProfileStatusCode, &DriveRecord::ProfileStatusDetail);
}

TEST(DriveStatus, ShaftSpeedAgainstTheProfileLimits) {
    // Switches to norm 2 with profile 2 and range "25", the setting the case names call the
    // smallest narrow profile.
    auto narrowSmallest = [](DriveRecord& r) {
        r.BeltNorm = 2;
        r.NarrowSectionFamily = true;
        r.ProfileRange = "25";
        r.ProfileIndex = 2;
        r.RecommendedProfileIndex = 2;
        r.AlternativeProfileIndex = 2;
    };
    // The larger of driver and driven speed is compared with MaxRecommendedSpeed (equal passes)
    // and then with MaxAdmissibleSpeed. The second digit goes from 2 to 3 past the admissible
    // limit, and the last from 2 to 3 when no smaller profile exists. The detail is then 933, or
    // 934 for a narrow wrapped belt.
    RunSlotCases(
        {
            {"above recommended, smaller profile exists", [](DriveRecord& r) { r.MaxRecommendedSpeed = 1400; },
             "322", "931"},
            {"exactly recommended", [](DriveRecord& r) { r.MaxRecommendedSpeed = 1450; }, "310", ""},
            {"above recommended, smallest classical",
             [](DriveRecord& r) {
                 r.MaxRecommendedSpeed = 1400;
                 r.ProfileRange = "47";
             },
             "323", "933"},
            {"above recommended, smallest narrow wrapped",
             [&](DriveRecord& r) {
                 narrowSmallest(r);
                 r.MaxRecommendedSpeed = 1400;
             },
             "323", "934"},
            {"above recommended, smallest narrow raw edge",
             [&](DriveRecord& r) {
                 narrowSmallest(r);
                 r.BeltEdge = 2;
                 r.MaxRecommendedSpeed = 1400;
             },
             "323", "933"},
            {"above admissible, smaller profile exists",
             [](DriveRecord& r) {
                 r.MaxRecommendedSpeed = 1000;
                 r.MaxAdmissibleSpeed = 1400;
             },
             "332", "931"},
            {"above admissible, smallest narrow wrapped",
             [&](DriveRecord& r) {
                 narrowSmallest(r);
                 r.MaxRecommendedSpeed = 1000;
                 r.MaxAdmissibleSpeed = 1400;
             },
             "333", "934"},
            {"speed-up drive judged by the driven speed",
             [](DriveRecord& r) {
                 r.DriverSpeed = 1000;
                 r.DrivenSpeed = 3000;
                 r.MaxRecommendedSpeed = 2000;
             },
             "322", "931"},
            {"reduction drive judged by the driver speed",
             [](DriveRecord& r) {
                 r.DriverSpeed = 3000;
                 r.DrivenSpeed = 1000;
                 r.MaxRecommendedSpeed = 2000;
             },
             "322", "931"},
            {"equal speeds below the limit",
             [](DriveRecord& r) {
                 r.DriverSpeed = 2000;
                 r.DrivenSpeed = 2000;
                 r.MaxRecommendedSpeed = 2000;
             },
             "310", ""},
            {"admissible overrides a belt-count remark",
             [](DriveRecord& r) {
                 // Thirty belts alone would give 324; the admissible-speed result replaces it.
                 r.BeltCount = 30;
                 r.MaxAdmissibleSpeed = 1400;
             },
             "332", "931"},
        },
        &DriveRecord::ProfileStatusCode, &DriveRecord::ProfileStatusDetail);
}

TEST(DriveStatus, BeltCountRemarks) {
    // The default speed is InLimits' 11.388, well below the peak 44.9, so only the count decides
    // the code.
    auto belts = [](int n, double v = 11.388) {
        return [=](DriveRecord& r) {
            r.BeltCount = static_cast<std::int16_t>(n);
            r.BeltSpeed = v;
        };
    };
    // Up to 18 belts pass, 19 to 48 give 324, 49 to 999 give 335 and 1000 gives 336; above the
    // peak the 19-belt code becomes 334 with detail 961. The 324 detail follows the chart: 962
    // when the profile equals the recommendation or the alternative, 931 above or between them,
    // 932 below.
    RunSlotCases(
        {
            {"18 belts", belts(18), "310", ""},
            {"19 belts", belts(19), "324", "962"},
            {"19 belts above the peak speed", belts(19, 45), "334", "961"},
            {"48 belts", belts(48), "324", "962"},
            {"49 belts", belts(49), "335", "962"},
            {"999 belts", belts(999), "335", "962"},
            {"1000 belts", belts(1000), "336", "962"},
            {"19 belts, profile below the chart",
             [](DriveRecord& r) {
                 r.BeltCount = 19;
                 r.ProfileIndex = 3;
                 r.RecommendedProfileIndex = 5;
                 r.AlternativeProfileIndex = 5;
             },
             "324", "932"},
            {"19 belts, profile above the chart",
             [](DriveRecord& r) {
                 r.BeltCount = 19;
                 r.ProfileIndex = 6;
                 r.RecommendedProfileIndex = 4;
                 r.AlternativeProfileIndex = 5;
             },
             "324", "931"},
            {"19 belts, profile between recommendation and alternative",
             [](DriveRecord& r) {
                 r.BeltCount = 19;
                 r.ProfileIndex = 4;
                 r.RecommendedProfileIndex = 3;
                 r.AlternativeProfileIndex = 5;
             },
             "324", "931"},
            {"19 belts, profile is the alternative",
             [](DriveRecord& r) {
                 r.BeltCount = 19;
                 r.ProfileIndex = 5;
                 r.RecommendedProfileIndex = 4;
                 r.AlternativeProfileIndex = 5;
             },
             "324", "962"},
        },
        &DriveRecord::ProfileStatusCode, &DriveRecord::ProfileStatusDetail);
}

TEST(DriveStatus, SpeedRemarkOfTheBeltCount) {
    struct Case {
        double v, vpk, vmax;
        bool narrow;
        const char* detail;
    };
    const Case cases[] = {
        {45, 44.9, 30, false, "961"},    // above the peak
        {26, 44.9, 30, false, "962"},    // below 0.9 Vmax with Vmax < Vpk
        {26, 30, 30, false, "965"},      // below 0.9 Vmax with Vmax = Vpk
        {26, 30, 40, true, "965"},       // below 0.9 Vmax with Vmax > Vpk
        {35, 44.9, 30, true, "966"},     // between 0.9 Vmax and 0.9 Vpk, narrow
        {35, 44.9, 30, false, "965"},    // the same, classical
        {41, 44.9, 30, true, "986"},     // near the peak, narrow
        {41, 44.9, 30, false, "983"},    // near the peak, classical
        {44.9, 44.9, 30, false, "983"},  // exactly at the peak
    };
    // Twenty belts keep the design in the 324 band, so only the speed remark varies. With Vmax 30
    // the 0.9 Vmax threshold is 27, and with Vpk 44.9 the 0.9 Vpk threshold is 40.41, which puts
    // 26, 35 and 41 in the bands the case comments name.
    for (const Case& c : cases) {
        DriveRecord r = InLimits();
        r.BeltCount = 20;
        r.BeltSpeed = c.v;
        r.PeakPowerBeltSpeed = c.vpk;
        r.MaxRecommendedBeltSpeed = c.vmax;
        r.NarrowSectionFamily = c.narrow;
        EvaluateDriveStatus(r);
        EXPECT_EQ(r.ProfileStatusDetail, c.detail) << c.v << " " << c.vpk << " " << c.vmax << " " << c.narrow;
    }
}

TEST(DriveStatus, LightDutyWithSeveralBelts) {
    // Institution 3, norm 3, range "14" and peak 25.3 set up the light-duty family; 0.9 × 25.3 =
    // 22.77, so speed 20 is slow, 23 near the peak and 26 above it.
    auto lightDuty = [](int belts, double v, int p, int rec, int alt) {
        return [=](DriveRecord& r) {
            r.BeltInstitution = 3;
            r.BeltNorm = 3;
            r.ProfileRange = "14";
            r.BeltCount = static_cast<std::int16_t>(belts);
            r.BeltSpeed = v;
            r.PeakPowerBeltSpeed = 25.3;
            r.ProfileIndex = static_cast<std::int16_t>(p);
            r.RecommendedProfileIndex = static_cast<std::int16_t>(rec);
            r.AlternativeProfileIndex = static_cast<std::int16_t>(alt);
        };
    };
    // Two belts give 312 when the profile is the recommendation or the alternative, one belt stays
    // at 310, and a chart or speed result reached later replaces the 312.
    RunSlotCases(
        {
            {"two belts, P = R, slow", lightDuty(2, 20, 2, 2, 2), "312", "965"},
            {"two belts, P = R, near the peak", lightDuty(2, 23, 2, 2, 2), "312", "983"},
            {"two belts, P = A, above the peak", lightDuty(2, 26, 3, 2, 3), "312", "961"},
            {"one belt", lightDuty(1, 20, 2, 2, 2), "310", ""},
            {"two belts, P off the chart", lightDuty(2, 20, 4, 2, 2), "321", "931"},
            {"a later check overwrites it",
             [&](DriveRecord& r) {
                 lightDuty(2, 20, 2, 2, 2)(r);
                 r.MaxRecommendedSpeed = 1000;
             },
             "322", "931"},
        },
        &DriveRecord::ProfileStatusCode, &DriveRecord::ProfileStatusDetail);
}

TEST(DriveStatus, BeltLengthAndCentreDistance) {
    // CentreDistance 500 equal to the minimum passes, above a maximum of 400 gives 412, and above
    // 1.5 × 300 = 450 gives 422 (1.5 × 400 = 600 is not passed). InstallationAllowance 268 and
    // CentreDistance 232 meet the same number: 500 − 268 = 232 = 78.5 + 153.5, the sum of the
    // outside radii, which yields 421 and 431.
    RunSlotCases(
        {
            {"below the minimum", [](DriveRecord& r) { r.MinCentreDistance = 501; }, "411", "944"},
            {"at the minimum", [](DriveRecord& r) { r.MinCentreDistance = 500; }, "410", ""},
            {"above the maximum", [](DriveRecord& r) { r.MaxCentreDistance = 400; }, "412", "943"},
            {"above 1.5 x maximum", [](DriveRecord& r) { r.MaxCentreDistance = 300; }, "422", "945"},
            {"belt speed above the recommended", [](DriveRecord& r) { r.BeltSpeed = 31; }, "423", "963"},
            {"belt speed above the peak, 40 m/s or more",
             [](DriveRecord& r) {
                 // Raising MaxRecommendedBeltSpeed to 50 keeps 45 below it, so this 423 comes from
                 // passing the peak 44.9, with detail 964 instead of 963.
                 r.BeltSpeed = 45;
                 r.MaxRecommendedBeltSpeed = 50;
             },
             "423", "964"},
            {"idler on the back too close",
             [](DriveRecord& r) {
                 r.IdlerPosition = 3;
                 r.IdlerOnBeltBack = true;
                 // 78.5 and 153.5 are half the outside diameters 157 and 307; reaching the centre
                 // distance exactly already counts as too close.
                 r.IdlerOutsideDiameter = 268;  // 78.5 + 153.5 + 268 = 500
             },
             "427", "944"},
            {"idler on the back with a flat pulley's belt height",
             [](DriveRecord& r) {
                 r.IdlerPosition = 5;
                 r.IdlerOnBeltBack = true;
                 r.DrivenPulleyFlat = true;
                 // The 11 is BeltHeight, added because DrivenPulleyFlat is set; without it, as in
                 // the next case, 492 leaves room.
                 r.IdlerOutsideDiameter = 260;  // 492 + 11 > 500
             },
             "427", "944"},
            {"idler on the back with room",
             [](DriveRecord& r) {
                 r.IdlerPosition = 3;
                 r.IdlerOnBeltBack = true;
                 r.IdlerOutsideDiameter = 260;
             },
             "410", ""},
            {"no room to put the belts on", [](DriveRecord& r) { r.InstallationAllowance = 268; }, "421", "944"},
            {"no rating, slower than the peak", [](DriveRecord& r) { r.PowerRating = 0; }, "432", "952"},
            {"no rating, at the peak",
             [](DriveRecord& r) {
                 // Without a rating the code depends on belt speed: 11.388 below the peak gives
                 // 432 with 952, and exactly 44.9 already gives 433 with 964.
                 r.PowerRating = 0;
                 r.BeltSpeed = 44.9;
             },
             "433", "964"},
            {"inside idler meets the driver",
             [](DriveRecord& r) {
                 r.IdlerPosition = 2;
                 r.IdlerOutsideDiameter = 100;
                 // A distance equal to the two radii counts as meeting.
                 r.IdlerDriverCentreDistance = 128.5;  // (100 + 157) / 2
                 r.IdlerDrivenCentreDistance = 400;
             },
             "437", "944"},
            {"inside idler meets the driven pulley",
             [](DriveRecord& r) {
                 r.IdlerPosition = 4;
                 r.IdlerOutsideDiameter = 100;
                 r.IdlerDriverCentreDistance = 300;
                 // 203 is just under (100 + 307) / 2 = 203.5.
                 r.IdlerDrivenCentreDistance = 203;
             },
             "437", "944"},
            {"inside idler with room",
             [](DriveRecord& r) {
                 r.IdlerPosition = 2;
                 r.IdlerOutsideDiameter = 100;
                 r.IdlerDriverCentreDistance = 300;
                 // 300 from each pulley clears both half-diameter sums, 128.5 and 203.5.
                 r.IdlerDrivenCentreDistance = 300;
             },
             "410", ""},
            {"pulleys overlap", [](DriveRecord& r) { r.CentreDistance = 232; }, "431", "944"},
        },
        &DriveRecord::LengthStatusCode, &DriveRecord::LengthStatusDetail);
}

double ToDegrees(double radians) { return radians * 180 / kPi; }

// The largest wrap angle in radians that converts to at most `degrees`; for
// 210 degrees it converts to exactly 210 (no angle converts to exactly 250).
double WrapAngleOf(double degrees) {
    // Starts from the direct conversion and steps down one representable double at a time until
    // the result no longer exceeds the target. It then steps up while the next double still
    // converts within it, ending on the largest such angle. 10.0 only gives nextafter a direction
    // above every angle used here.
    double angle = degrees * kPi / 180;
    while (ToDegrees(angle) > degrees) angle = std::nextafter(angle, 0.0);
    while (ToDegrees(std::nextafter(angle, 10.0)) <= degrees) angle = std::nextafter(angle, 10.0);
    return angle;
}

// The smallest wrap angle that converts to more than `degrees`.
double WrapAngleAbove(double degrees) { return std::nextafter(WrapAngleOf(degrees), 10.0); }

TEST(DriveStatus, WrapAngleConversionAtTheLimits) {
    // Pins the helpers' boundaries, so the wrap cases below sit on 210 and 250 exactly and one
    // representable angle past them.
    EXPECT_EQ(ToDegrees(WrapAngleOf(210)), 210.0);
    EXPECT_LT(ToDegrees(std::nextafter(WrapAngleOf(210), 0.0)), 210.0);
    EXPECT_LE(ToDegrees(WrapAngleOf(250)), 250.0);
    EXPECT_GT(ToDegrees(WrapAngleAbove(250)), 250.0);
}

TEST(DriveStatus, DriverPulley) {
    // Arrangement 3 flattens the driver, and wrap 230 lies inside the flat range, so the ratio is
    // the only thing varied.
    auto flatDriver = [](double ratio, bool preset) {
        return [=](DriveRecord& r) {
            r.PulleyArrangement = 3;
            r.DriverPulleyFlat = true;
            r.DriverWrapAngle = WrapAngleOf(230);
            r.SpeedRatio = ratio;
            r.PresetSpeedRatio = preset;
        };
    };
    auto wrap = [&](double angle) {
        return [=](DriveRecord& r) {
            // Ratio 0.3 is under 1/3, so only the wrap angle can raise a remark.
            flatDriver(0.3, false)(r);
            r.DriverWrapAngle = angle;
        };
    };
    // A flat driver's wrap must lie within 210 to 250 inclusive (525/941 below, 526/942 above),
    // and its ratio may not pass 1/3 (535) or 1 (536); a preset ratio turns detail 955 into 985.
    // Rim speed above 33.02 gives 522 and above 50.8 gives 532.
    RunSlotCases(
        {
            {"below the ideal diameter", [](DriveRecord& r) { r.MinIdealDiameter = 160; }, "511", "952"},
            {"below the ideal diameter at speed",
             [](DriveRecord& r) {
                 // BeltSpeed 27 removes the 511 ideal-diameter remark of the case before.
                 r.MinIdealDiameter = 160;
                 r.BeltSpeed = 27;
             },
             "510", ""},
            {"rim speed above 33.02", [](DriveRecord& r) { r.DriverRimSpeed = 33.1; }, "522", "953"},
            {"rim speed exactly 33.02", [](DriveRecord& r) { r.DriverRimSpeed = 33.02; }, "510", ""},
            {"below the recommended diameter", [](DriveRecord& r) { r.MinRecommendedDiameter = 160; }, "521",
             "952"},
            {"flat, wrap just below 210", wrap(std::nextafter(WrapAngleOf(210), 0.0)), "525", "941"},
            {"flat, wrap exactly 210", wrap(WrapAngleOf(210)), "510", ""},
            {"flat, wrap up to 250", wrap(WrapAngleOf(250)), "510", ""},
            {"flat, wrap just above 250", wrap(WrapAngleAbove(250)), "526", "942"},
            {"rim speed above 50.8", [](DriveRecord& r) { r.DriverRimSpeed = 51; }, "532", "954"},
            {"no rating on a small pulley",
             [](DriveRecord& r) {
                 // With no rating the small-pulley code rises from 521 to 531.
                 r.PowerRating = 0;
                 r.MinRecommendedDiameter = 160;
             },
             "531", "952"},
            {"flat driver, ratio above 1/3", flatDriver(0.5, false), "535", "955"},
            {"flat driver, ratio above 1/3, preset", flatDriver(0.5, true), "535", "985"},
            {"flat driver, ratio exactly 1/3", flatDriver(1.0 / 3, false), "510", ""},
            {"flat driver, ratio above 1", flatDriver(1.5, false), "536", "955"},
            {"flat driver, ratio above 1, preset", flatDriver(1.5, true), "536", "985"},
            {"root diameter too small", [](DriveRecord& r) { r.DriverMinRootDiameter = 123; }, "533", "952"},
            {"too small and root too small: the last check wins",
             [](DriveRecord& r) {
                 // 160 alone gives 521 and 123 alone 533; together the root check, run later,
                 // leaves 533.
                 r.MinRecommendedDiameter = 160;
                 r.DriverMinRootDiameter = 123;
             },
             "533", "952"},
        },
        &DriveRecord::DriverPulleyStatusCode, &DriveRecord::DriverPulleyStatusDetail);
}

TEST(DriveStatus, DrivenPulley) {
    auto ratio = [](double value, int edge, bool preset) {
        return [=](DriveRecord& r) {
            r.SpeedRatio = value;
            r.BeltEdge = static_cast<std::int16_t>(edge);
            r.PresetSpeedRatio = preset;
        };
    };
    auto flatDriven = [](double value, bool preset) {
        // Arrangement 2 flattens the driven pulley, and 230 lies inside the accepted wrap range.
        return [=](DriveRecord& r) {
            r.PulleyArrangement = 2;
            r.DrivenPulleyFlat = true;
            r.DrivenWrapAngle = WrapAngleOf(230);
            r.SpeedRatio = value;
            r.PresetSpeedRatio = preset;
        };
    };
    auto wrap = [&](double angle) {
        return [=](DriveRecord& r) {
            // Ratio 3.5 is not below 3, so only the wrap angle matters.
            flatDriven(3.5, false)(r);
            r.DrivenWrapAngle = angle;
        };
    };
    // Rim-speed remarks here carry 964. The ratio must stay within 1/10 to 10 for edge 1 or 1/12
    // to 12 for edge 2, with 951 above and 952 below, or 981 and 982 when preset; 0.09 passes on
    // edge 2 since 1/12 ≈ 0.0833. A flat driven pulley gives 635 below ratio 3 and 636 below 1.
    RunSlotCases(
        {
            {"below the ideal diameter", [](DriveRecord& r) { r.MinIdealDiameter = 310; }, "611", "952"},
            {"rim speed above 33.02", [](DriveRecord& r) { r.DrivenRimSpeed = 34; }, "622", "964"},
            {"below the recommended diameter", [](DriveRecord& r) { r.MinRecommendedDiameter = 310; }, "621",
             "952"},
            {"flat, wrap below 210", wrap(200 * kPi / 180), "625", "941"},
            {"flat, wrap just below 210", wrap(std::nextafter(WrapAngleOf(210), 0.0)), "625", "941"},
            {"flat, wrap exactly 210", wrap(WrapAngleOf(210)), "610", ""},
            {"flat, wrap up to 250", wrap(WrapAngleOf(250)), "610", ""},
            {"flat, wrap just above 250", wrap(WrapAngleAbove(250)), "626", "942"},
            {"flat, wrap above 250", wrap(260 * kPi / 180), "626", "942"},
            {"rim speed above 50.8", [](DriveRecord& r) { r.DrivenRimSpeed = 60; }, "632", "964"},
            {"no rating on a small pulley",
             [](DriveRecord& r) {
                 r.PowerRating = 0;
                 // The 300 mm driven pulley is below 310 with no rating, so 631 replaces 621.
                 r.MinRecommendedDiameter = 310;
             },
             "631", "952"},
            {"ratio exactly 10, wrapped", ratio(10, 1, false), "610", ""},
            {"ratio above 10, wrapped", ratio(10.01, 1, false), "634", "951"},
            {"ratio above 10, wrapped, preset", ratio(10.01, 1, true), "634", "981"},
            {"ratio exactly 12, raw edge", ratio(12, 2, false), "610", ""},
            {"ratio above 12, raw edge", ratio(12.5, 2, false), "634", "951"},
            {"ratio exactly 1/10, wrapped", ratio(0.1, 1, false), "610", ""},
            {"ratio below 1/10, wrapped", ratio(0.099, 1, false), "634", "952"},
            {"ratio below 1/10, wrapped, preset", ratio(0.099, 1, true), "634", "982"},
            {"ratio below 1/12, raw edge", ratio(0.08, 2, false), "634", "952"},
            {"ratio 0.09 with raw edge is allowed", ratio(0.09, 2, false), "610", ""},
            {"flat driven, ratio exactly 3", flatDriven(3, false), "610", ""},
            {"flat driven, ratio below 3", flatDriven(2.9, false), "635", "955"},
            {"flat driven, ratio below 3, preset", flatDriven(2.9, true), "635", "985"},
            {"flat driven, ratio below 1", flatDriven(0.9, false), "636", "955"},
            {"root diameter too small", [](DriveRecord& r) { r.DrivenMinRootDiameter = 280; }, "633", "952"},
        },
        &DriveRecord::DrivenPulleyStatusCode, &DriveRecord::DrivenPulleyStatusDetail);
}

TEST(DriveStatus, OverallCodeIsTheFirstOfTheHighestLevel) {
    struct Case {
        const char *s3, *s4, *s5, *s6, *overall;
    };
    const Case cases[] = {
        {"310", "410", "510", "610", "210"},
        {"310", "411", "511", "610", "210"},  // level 1 is not above level 1
        {"310", "421", "521", "610", "421"},  // equal levels: the earlier slot
        {"310", "421", "510", "631", "631"},
        {"321", "421", "532", "610", "532"},
        {"323", "431", "510", "610", "431"},  // 323 is a warning, 431 an error
        {"333", "431", "510", "610", "333"},
        {"312", "410", "510", "622", "622"},
    };
    // The second digit of each code is its level: the highest level wins, ties go to the earliest
    // slot in the order 3, 4, 5, 6, and with every level at 1 the result is 210.
    for (const Case& c : cases) EXPECT_EQ(DriveOverallStatusCode(c.s3, c.s4, c.s5, c.s6), c.overall) << c.overall;
}

TEST(DriveStatus, OverallCodeFromTheChecks) {
    {
        DriveRecord r = InLimits();
        r.MinCentreDistance = 501;  // 411
        r.MinIdealDiameter = 160;   // 511
        EvaluateDriveStatus(r);
        // Both remarks are level 1, so the overall code stays 210 although two slots carry
        // details.
        ExpectCodes(r, {"310", "", "411", "944", "511", "952", "610", "", "210"}, "411 and 511");
    }
    {
        DriveRecord r = InLimits();
        r.InstallationAllowance = 268;  // 421
        r.MinRecommendedDiameter = 160; // 521 (the driven pulley is 300 mm)
        EvaluateDriveStatus(r);
        // Both codes are level 2, so the earlier slot's 421 wins.
        ExpectCodes(r, {"310", "", "421", "944", "521", "952", "610", "", "421"}, "421 and 521");
    }
    {
        DriveRecord r = InLimits();
        r.InstallationAllowance = 268;  // 421
        r.DrivenMinRootDiameter = 280;  // 633
        EvaluateDriveStatus(r);
        // 633 is level 3 and beats the level-2 421.
        ExpectCodes(r, {"310", "", "421", "944", "510", "", "633", "952", "633"}, "421 and 633");
    }
}

TEST(DriveStatus, ListedSizesCompareNumbers) {
    struct Case {
        const char* series;
        double size;
        bool listed;
    };
    // Series are numbers between bars, padded with spaces, and each entry is compared as a number:
    // "2.50" matches 2.5, and "1200" does not match 200 although it contains that text. An empty
    // series, or bars without entries, lists nothing, not even 0.
    const Case cases[] = {
        {"| 2.50|100.0|", 2.5, true},
        {"| 2.50|100.0|", 100, true},
        {"| 2.80| 3.00| 3.15|", 3, true},
        {"| 2.65| 2.80|", 2.65, true},
        {"| 2.65| 2.80|", 2.65 + 1e-13, true},  // the size is rounded to 10 significant digits
        {"| 2.65| 2.80|", 2.6501, false},
        {"| 1200| 1250|", 200, false},
        {"|  200|  224|", 1250.5, false},
        {"| 1250| 1400|", 1250.5, false},
        {"| 1250| 1400|", 1400, true},
        {"", 200, false},
        {"|", 0, false},
        {"||", 0, false},
        {"|  922|", 922.0000000001, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsListedSize(c.series, c.size), c.listed) << c.series << " " << c.size;
}

TEST(DriveStatus, ListedFlagsOfTheDrive) {
    {
        // Each block moves one nominal size off its series; AllSizesListed holds only while the
        // length and both diameters are listed.
        DriveRecord r = InLimits();
        r.NominalBeltLength = 1951;
        EvaluateDriveStatus(r);
        EXPECT_FALSE(r.LengthIsListed);
        EXPECT_TRUE(r.DriverDiameterIsListed);
        EXPECT_TRUE(r.DrivenDiameterIsListed);
        EXPECT_FALSE(r.AllSizesListed);
    }
    {
        DriveRecord r = InLimits();
        r.DriverNominalDiameter = 151;
        EvaluateDriveStatus(r);
        EXPECT_TRUE(r.LengthIsListed);
        EXPECT_FALSE(r.DriverDiameterIsListed);
        EXPECT_FALSE(r.AllSizesListed);
    }
    {
        DriveRecord r = InLimits();
        r.DrivenNominalDiameter = 301.5;
        EvaluateDriveStatus(r);
        EXPECT_FALSE(r.DrivenDiameterIsListed);
        EXPECT_FALSE(r.AllSizesListed);
    }
    {
        // RMA IP-22 3V: diameters in inches written with two decimals.
        DriveRecord r = InLimits();
        r.BeltInstitution = 3;
        r.BeltNorm = 2;
        r.ProfileIndex = 3;
        r.ProfileRange = "35";
        r.RecommendedProfileIndex = 3;
        r.AlternativeProfileIndex = 3;
        // 2.8 and 5.6 match the two-decimal entries through the numeric comparison.
        r.DriverNominalDiameter = 2.8;
        r.DrivenNominalDiameter = 5.6;
        r.NominalBeltLength = 500;
        EvaluateDriveStatus(r);
        EXPECT_TRUE(r.DriverDiameterIsListed);
        EXPECT_TRUE(r.DrivenDiameterIsListed);
        EXPECT_TRUE(r.LengthIsListed);
        EXPECT_TRUE(r.AllSizesListed);
    }
    {
        // DIN 2215 has no standard lengths: the commercial series decides alone.
        DriveRecord r = InLimits();
        r.BeltInstitution = 2;
        r.ProfileIndex = 3;
        // This family's standard series is empty, so the length flag follows the commercial series
        // alone: its first entry is listed, and half a unit above it is not.
        ASSERT_EQ(StandardBeltLengths(r), "");
        const double commercial = FirstTableValue(CommercialBeltLengths(r));
        ASSERT_GT(commercial, 0);
        r.NominalBeltLength = commercial;
        r.DriverNominalDiameter = 100;
        r.DrivenNominalDiameter = 200;
        EvaluateDriveStatus(r);
        EXPECT_TRUE(r.LengthIsListed);
        r.NominalBeltLength = commercial + 0.5;
        EvaluateDriveStatus(r);
        EXPECT_FALSE(r.LengthIsListed);
    }
    {
        // A key without series counts every size as not listed.
        DriveRecord r = InLimits();
        r.ProfileIndex = 8;
        // Even sizes listed in InLimits turn unlisted under profile 8.
        EvaluateDriveStatus(r);
        EXPECT_FALSE(r.LengthIsListed);
        EXPECT_FALSE(r.DriverDiameterIsListed);
        EXPECT_FALSE(r.DrivenDiameterIsListed);
        EXPECT_FALSE(r.AllSizesListed);
    }
}

TEST(DriveStatus, NothingOfAnEarlierPassSurvives) {
    DriveRecord r = InLimits();
    // Three remarks at once: 1000 belts (336), no rating (432) and an unlisted length; 336 and 432
    // share level 3, so the earlier slot sets the overall code.
    r.BeltCount = 1000;
    r.PowerRating = 0;
    r.NominalBeltLength = 1951;
    EvaluateDriveStatus(r);
    EXPECT_EQ(r.ProfileStatusCode, "336");
    EXPECT_EQ(r.LengthStatusCode, "432");
    EXPECT_EQ(r.DriveStatusCode, "336");
    EXPECT_FALSE(r.AllSizesListed);

    const DriveRecord fresh = InLimits();
    // Only the three changed fields are restored, so the second pass reaches the in-limits result
    // only if it resets every code, detail and flag the first pass set.
    r.BeltCount = fresh.BeltCount;
    r.PowerRating = fresh.PowerRating;
    r.NominalBeltLength = fresh.NominalBeltLength;
    EvaluateDriveStatus(r);
    ExpectCodes(r, {"310", "", "410", "", "510", "", "610", "", "210"}, "second pass");
    EXPECT_TRUE(r.AllSizesListed);
}

}  // namespace
}  // namespace torqa
