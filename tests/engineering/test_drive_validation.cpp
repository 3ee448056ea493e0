#include "engineering/DriveValidation.h"
#include "numeric/CalculationError.h"

#include <gtest/gtest.h>

namespace torqa {
namespace {

DriveRecord ValidItem() {
    DriveRecord r;
    r.BeltInstitution = 1;
    r.BeltNorm = 1;
    r.BeltEdge = 1;
    r.PulleyArrangement = 1;
    r.GrooveVariant = 1;
    r.RotationDirection = 1;
    r.TakeUpPosition = 1;
    r.TakeUpDirection = 0;
    r.IdlerPosition = 1;
    r.DriverLoadClass = 1;
    r.DrivenLoadClass = 2;
    r.DriverKeyStandard = 1;
    r.DrivenKeyStandard = 0;
    r.StartType = 1;
    r.Ventilation = 1;
    r.Pollutants = "00000000";
    return r;
}

TEST(ValidateDriveCodes, EverySupportedFamilyAndEdgePasses) {
    int supported = 0;
    for (std::int16_t institution = 1; institution <= 3; ++institution) {
        for (std::int16_t norm = 1; norm <= 3; ++norm) {
            for (std::int16_t edge = 1; edge <= 2; ++edge) {
                DriveRecord r = ValidItem();
                r.BeltInstitution = institution;
                r.BeltNorm = norm;
                r.BeltEdge = edge;
                const std::string code = FamilyEdgeCode(r);
                const bool expected = !(institution == 2 && norm == 3) && code != "332";
                EXPECT_EQ(IsSupportedFamilyEdgeCode(code), expected) << code;
                if (expected) {
                    EXPECT_NO_THROW(ValidateDriveCodes(r)) << code;
                    ++supported;
                } else {
                    EXPECT_THROW(ValidateDriveCodes(r), CalculationError) << code;
                }
            }
        }
    }
    EXPECT_EQ(supported, 15);
}

TEST(ValidateDriveCodes, UnsupportedCodesAreCalculationErrorsWithAClearDescription) {
    struct Case {
        const char* what;
        void (*change)(DriveRecord&);
        const char* mentions;
    };
    const Case cases[] = {
        {"RMA IP-23 with raw edges", [](DriveRecord& r) { r.BeltInstitution = 3; r.BeltNorm = 3; r.BeltEdge = 2; },
         "RMA IP-23 belts with raw edges (code 332)"},
        {"institution 4", [](DriveRecord& r) { r.BeltInstitution = 4; }, "standards body 4"},
        {"institution 0", [](DriveRecord& r) { r.BeltInstitution = 0; }, "standards body 0"},
        {"DIN series 3", [](DriveRecord& r) { r.BeltInstitution = 2; r.BeltNorm = 3; }, "DIN belt series 3"},
        {"ISO series 4", [](DriveRecord& r) { r.BeltNorm = 4; }, "ISO belt series 4"},
        {"edge 3", [](DriveRecord& r) { r.BeltEdge = 3; }, "belt edge type 3"},
        {"arrangement 4", [](DriveRecord& r) { r.PulleyArrangement = 4; }, "pulley arrangement 4"},
        {"groove 3", [](DriveRecord& r) { r.GrooveVariant = 3; }, "groove type 3"},
        {"rotation 0", [](DriveRecord& r) { r.RotationDirection = 0; }, "direction of rotation 0"},
        {"take-up position 4", [](DriveRecord& r) { r.TakeUpPosition = 4; }, "take-up position 4"},
        {"take-up without direction", [](DriveRecord& r) { r.TakeUpPosition = 2; r.TakeUpDirection = 0; },
         "take-up direction 0"},
        {"take-up direction 5", [](DriveRecord& r) { r.TakeUpPosition = 3; r.TakeUpDirection = 5; },
         "take-up direction 5"},
        {"idler 6", [](DriveRecord& r) { r.IdlerPosition = 6; }, "idler position 6"},
        {"driver load 5", [](DriveRecord& r) { r.DriverLoadClass = 5; }, "driver load class 5"},
        {"driven load 0", [](DriveRecord& r) { r.DrivenLoadClass = 0; }, "driven machine load class 0"},
        {"driver key 4", [](DriveRecord& r) { r.DriverKeyStandard = 4; }, "driver key standard 4"},
        {"driven key -1", [](DriveRecord& r) { r.DrivenKeyStandard = -1; }, "driven machine key standard -1"},
        {"start type 4", [](DriveRecord& r) { r.StartType = 4; }, "start type 4"},
        {"ventilation 5", [](DriveRecord& r) { r.Ventilation = 5; }, "ventilation 5"},
        {"profile 8", [](DriveRecord& r) { r.ProfileIndex = 8; }, "profile index 8"},
        {"pollutants short", [](DriveRecord& r) { r.Pollutants = "01"; }, "pollutants \"01\""},
        {"pollutants letters", [](DriveRecord& r) { r.Pollutants = "0a000000"; }, "pollutants \"0a000000\""},
    };
    for (const Case& c : cases) {
        DriveRecord r = ValidItem();
        c.change(r);
        try {
            ValidateDriveCodes(r);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const CalculationError& e) {
            EXPECT_EQ(e.number(), kUnsupportedDriveCode) << c.what;
            EXPECT_NE(e.description().find(c.mentions), std::string::npos) << c.what << ": " << e.description();
        }
    }
}

TEST(ValidateDriveCodes, InRangeValuesPass) {
    DriveRecord r = ValidItem();
    r.TakeUpPosition = 2;
    r.TakeUpDirection = 4;
    r.IdlerPosition = 5;
    r.DriverLoadClass = 4;
    r.DrivenKeyStandard = 3;
    r.StartType = 3;
    r.Ventilation = 4;
    r.ProfileIndex = 7;
    r.PulleyArrangement = 3;
    r.GrooveVariant = 2;
    r.RotationDirection = 2;
    r.Pollutants = "22222222";
    EXPECT_NO_THROW(ValidateDriveCodes(r));
}

}  // namespace
}  // namespace torqa
