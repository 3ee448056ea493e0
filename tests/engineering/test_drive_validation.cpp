/*
 * Checks ValidateDriveCodes and IsSupportedFamilyEdgeCode against a baseline record from
 * ValidItem, which each test copies and then alters only in the fields under test. The first test
 * walks all 18 combinations of standards body, belt standard and edge, and expects only the
 * supported ones to pass. The second changes one or two fields per case and expects a
 * CalculationError whose number and English description name the rejected field. The third sets
 * accepted values just inside the rejected ones, and the description test reads its text through
 * an English language file installed as the text source.
 */
#include "engineering/DriveValidation.h"
#include "numeric/CalculationError.h"

#include "LanguageFileSource.h"

#include <gtest/gtest.h>

namespace torqa {
namespace {

// Every coded field holds a value ValidateDriveCodes accepts, so a test that changes one field
// tests only that field's check. TakeUpDirection 0 is accepted here alongside TakeUpPosition 1,
// while a case below rejects direction 0 with position 2.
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
    // Eight digit characters; a shorter string such as "01" or a letter as in "0a000000" is
    // rejected, and "22222222" passes in the last test.
    r.Pollutants = "00000000";
    return r;
}

TEST(ValidateDriveCodes, EverySupportedFamilyAndEdgePasses) {
    int supported = 0;
    // 3 bodies × 3 standards × 2 edges gives 18 records.
    for (std::int16_t institution = 1; institution <= 3; ++institution) {
        for (std::int16_t norm = 1; norm <= 3; ++norm) {
            for (std::int16_t edge = 1; edge <= 2; ++edge) {
                DriveRecord r = ValidItem();
                r.BeltInstitution = institution;
                r.BeltNorm = norm;
                r.BeltEdge = edge;
                // The code is the digits of body, standard and edge, so body 3, standard 3, edge 2
                // gives "332", the raw-edge RMA IP-23 case that the next test rejects.
                const std::string code = FamilyEdgeCode(r);
                // Two exclusions: body 2 with standard 3 under either edge, and "332" alone; every
                // other code must be supported and pass validation.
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
    // 18 combinations less 2 for body 2 with standard 3 and 1 for "332" leaves 15.
    EXPECT_EQ(supported, 15);
}

TEST(ValidateDriveCodes, UnsupportedCodesAreCalculationErrorsWithAClearDescription) {
    struct Case {
        const char* what;
        void (*change)(DriveRecord&);
        const char* description;  // in English; a field named by its caption in the drive data sheet
    };
    // Rejected values bracket the accepted ranges, e.g. bodies 0 and 4 around 1..3;
    // InRangeValuesPass sets the value one step inside many of these, such as idler 5 against 6
    // and profile 7 against 8.
    const Case cases[] = {
        {"RMA IP-23 with raw edges", [](DriveRecord& r) { r.BeltInstitution = 3; r.BeltNorm = 3; r.BeltEdge = 2; },
         "RMA IP-23 belts are not made with the edge type \"Raw edge, moulded cogs\"."},
        {"institution 4", [](DriveRecord& r) { r.BeltInstitution = 4; }, "The field \"Belts - Standards Body\" holds 4, which is not one of its choices."},
        {"institution 0", [](DriveRecord& r) { r.BeltInstitution = 0; }, "The field \"Belts - Standards Body\" holds 0, which is not one of its choices."},
        {"DIN series 3", [](DriveRecord& r) { r.BeltInstitution = 2; r.BeltNorm = 3; }, "The field \"Belts - Belt Standard\" holds 3, which is not one of its choices."},
        {"ISO series 4", [](DriveRecord& r) { r.BeltNorm = 4; }, "The field \"Belts - Belt Standard\" holds 4, which is not one of its choices."},
        {"edge 3", [](DriveRecord& r) { r.BeltEdge = 3; }, "The field \"Belts - Edge\" holds 3, which is not one of its choices."},
        {"arrangement 4", [](DriveRecord& r) { r.PulleyArrangement = 4; }, "The field \"Pulleys - Pulley Arrangement\" holds 4, which is not one of its choices."},
        {"groove 3", [](DriveRecord& r) { r.GrooveVariant = 3; }, "The field \"Pulleys - Groove\" holds 3, which is not one of its choices."},
        {"rotation 0", [](DriveRecord& r) { r.RotationDirection = 0; }, "The field \"Pulleys - Sense of Rotation\" holds 0, which is not one of its choices."},
        {"take-up position 4", [](DriveRecord& r) { r.TakeUpPosition = 4; }, "The field \"Tensioning - Moving Pulley\" holds 4, which is not one of its choices."},
        {"take-up without direction", [](DriveRecord& r) { r.TakeUpPosition = 2; r.TakeUpDirection = 0; },
         "The field \"Tensioning - Direction of Travel\" holds 0, which is not one of its choices."},
        {"take-up direction 5", [](DriveRecord& r) { r.TakeUpPosition = 3; r.TakeUpDirection = 5; },
         "The field \"Tensioning - Direction of Travel\" holds 5, which is not one of its choices."},
        {"idler 6", [](DriveRecord& r) { r.IdlerPosition = 6; }, "The field \"Idler Pulley - Position\" holds 6, which is not one of its choices."},
        {"driver load 5", [](DriveRecord& r) { r.DriverLoadClass = 5; }, "The field \"Driver - Load Character\" holds 5, which is not one of its choices."},
        {"driven load 0", [](DriveRecord& r) { r.DrivenLoadClass = 0; }, "The field \"Driven Machine - Load Character\" holds 0, which is not one of its choices."},
        {"driver key 4", [](DriveRecord& r) { r.DriverKeyStandard = 4; }, "The field \"Driver - Shaft Key\" holds 4, which is not one of its choices."},
        {"driven key -1", [](DriveRecord& r) { r.DrivenKeyStandard = -1; }, "The field \"Driven Machine - Shaft Key\" holds -1, which is not one of its choices."},
        {"start type 4", [](DriveRecord& r) { r.StartType = 4; }, "The field \"Starts - Start Type\" holds 4, which is not one of its choices."},
        {"ventilation 5", [](DriveRecord& r) { r.Ventilation = 5; }, "The field \"Environment - Ventilation\" holds 5, which is not one of its choices."},
        {"profile 8", [](DriveRecord& r) { r.ProfileIndex = 8; }, "The field \"Belt profile chosen in the selection window\" holds 8, which is not one of its choices."},
        {"pollutants short", [](DriveRecord& r) { r.Pollutants = "01"; }, "The field \"Pollutants\" holds \"01\", which is not one of its choices."},
        {"pollutants letters", [](DriveRecord& r) { r.Pollutants = "0a000000"; }, "The field \"Pollutants\" holds \"0a000000\", which is not one of its choices."},
    };
    // Descriptions are compared as exact English text, so the English language file is installed
    // as the text source before any call.
    testing::LanguageFileSource english(testing::LanguagesFolder() / "English.lng");
    SetTextSource(&english);
    for (const Case& c : cases) {
        DriveRecord r = ValidItem();
        c.change(r);
        try {
            ValidateDriveCodes(r);
            // Reached only when no exception is thrown; ADD_FAILURE records the failure and lets
            // the loop go on with the remaining cases.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const CalculationError& e) {
            // Every unsupported code shares one error number; only the description tells the
            // fields apart.
            EXPECT_EQ(e.number(), kUnsupportedDriveCode) << c.what;
            EXPECT_EQ(e.description(), c.description) << c.what;
        }
    }
    // english is a local object, so the text source that points at it is cleared before the test
    // ends and the object goes away.
    SetTextSource(nullptr);
}

// Each value sits one step inside a value rejected above: take-up direction 4 below 5, idler 5
// below 6, driver load 4 below 5, driven key 3 against the rejected key 4, start type 3,
// ventilation 4, profile 7, arrangement 3 and groove 2; take-up position 2 passes with a non-zero
// direction.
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
