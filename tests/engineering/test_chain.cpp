// Loading a drive item and running the calculation chain through CalculateDrive,
// on items of an in-memory item table.
#include "ChainTestItems.h"

#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "engineering/MemoryItemSource.h"
#include "engineering/ProfileSelection.h"
#include "engineering/SizeSeries.h"
#include "numeric/CalculationError.h"

#include "LanguageFileSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace torqa {
namespace {

using testing::AllNumbersFinite;
using testing::ClassicalItem;
using testing::DifferentFields;

// Runs CalculateDrive and returns the error number it raised (0 when none).
int ErrorOf(DriveRecord& record, DriveItemSource& source, int item) {
    // Only CalculationError is turned into a number; any other exception reaches the test
    // framework as a failure.
    try {
        CalculateDrive(record, source, item);
    } catch (const CalculationError& e) {
        return e.number();
    }
    return 0;
}

// Loads item 1 of `source` and computes the values that need only the inputs,
// as CalculateDrive does before the chain starts.
DriveRecord LoadedBasics(MemoryItemSource& source) {
    DriveRecord r;
    // Item numbers start at 1; the cursor index starts at 0.
    source.MoveToItem(1);
    LoadDriveItemInputs(r, source);
    BuildDisplayTexts(r);
    // The chart's provisional speed and the preselected profile come out of this step, before any
    // chain stage.
    ComputeDriveBasics(r);
    return r;
}

TEST(Chain, ComputesAClassicalItemToTheEnd) {
    MemoryItemSource source({ClassicalItem()});
    DriveRecord r;
    CalculateDrive(r, source, 1);
    EXPECT_TRUE(r.CalculationComplete);
    EXPECT_TRUE(LastCalculationCompleted(r));
    EXPECT_EQ(r.ItemTag, "P-101 Fan drive");
    EXPECT_EQ(r.BeltInstitution, 1);
    EXPECT_DOUBLE_EQ(r.DriverPower, 15.0);
    EXPECT_EQ(r.DriverModel, "W22 160M");
    EXPECT_EQ(r.DrivenApplicationText, "Ventilation");  // typed, not from the catalogue
    EXPECT_EQ(r.Pollutants, "00000000");
    // Driver torque: 15 kW at 1450 rpm with the literal pi.
    EXPECT_NEAR(r.DriverTorque, 15000.0 / (1450.0 * 2 * 3.14159265358979 / 60), 1e-12);
    EXPECT_GT(r.ServiceFactor, 0.0);
    // The design power is the driver power times the service factor.
    EXPECT_DOUBLE_EQ(r.DesignPower, 15.0 * r.ServiceFactor);
    // The range holds the first and last allowed profile index, here 1 to 7, as the two checks
    // below confirm.
    EXPECT_EQ(r.ProfileRange, "17");
    EXPECT_GE(r.ProfileIndex, 1);
    EXPECT_LE(r.ProfileIndex, 7);
    EXPECT_FALSE(r.ProfileName.empty());
    EXPECT_GT(r.DriverPulleyDiameter, 0.0);
    EXPECT_GT(r.DrivenPulleyDiameter, 0.0);
    EXPECT_GT(r.BeltLength, 0.0);
    EXPECT_GT(r.CentreDistance, 0.0);
    EXPECT_GE(r.BeltCount, 1);
    EXPECT_EQ(r.DriveStatusCode.size(), 3u);
    // The row has no inclination, so the default 180 applies.
    EXPECT_DOUBLE_EQ(r.Inclination, 180.0);
    EXPECT_TRUE(AllNumbersFinite(r));
    // The cursor stays on the item's row.
    EXPECT_EQ(source.CurrentIndex(), 0);
}

TEST(Chain, MinimumRootDiameterFollowsTheHubKeywayCorner) {
    // d 42, b 12, t2 3.3: 0.45 * 42^0.8 + 2 * sqrt(6^2 + 24.3^2).
    EXPECT_NEAR(MinimumRootDiameter(42, 12, 3.3), 0.45 * std::pow(42.0, 0.8) + 2 * std::sqrt(36 + 24.3 * 24.3), 1e-12);
    // 0.45 × 19.89 = 8.95, plus 2 × 25.03 = 50.06, gives 59.01.
    EXPECT_NEAR(MinimumRootDiameter(42, 12, 3.3), 59.009336, 1e-6);
    EXPECT_DOUBLE_EQ(MinimumRootDiameter(0, 0, 0), 0.0);
    // A negative shaft diameter raises instead of giving a number.
    EXPECT_THROW(MinimumRootDiameter(-1, 0, 0), CalculationError);

    MemoryItemSource source({ClassicalItem()});
    DriveRecord r;
    CalculateDrive(r, source, 1);
    // Each side uses its own shaft diameter, key width and hub keyway depth.
    EXPECT_DOUBLE_EQ(r.DriverMinRootDiameter,
                     MinimumRootDiameter(r.DriverShaftDiameter, r.DriverKeyWidth, r.DriverHubKeywayDepth));
    EXPECT_DOUBLE_EQ(r.DrivenMinRootDiameter,
                     MinimumRootDiameter(r.DrivenShaftDiameter, r.DrivenKeyWidth, r.DrivenHubKeywayDepth));
    EXPECT_GT(r.DriverKeyWidth, 0.0);  // ISO R773 key on a 42 mm shaft
}

TEST(Chain, ItemZeroChangesNothing) {
    MemoryItemSource source({ClassicalItem(), ClassicalItem()});
    // RowAt is 0-based, so this is the row of item 2.
    source.RowAt(1)["Motor Potência"] = 30.0;
    DriveRecord r;
    CalculateDrive(r, source, 2);
    // A full copy to compare field by field after the item-0 call.
    const DriveRecord before = r;
    const int moves = source.MoveCount();

    // Item 0 is a no-op: the record, the cursor and the move count stay as they are.
    CalculateDrive(r, source, 0);
    EXPECT_TRUE(DifferentFields(before, r).empty());
    EXPECT_EQ(source.MoveCount(), moves);  // the cursor was not touched
    EXPECT_EQ(source.CurrentIndex(), 1);

    // Also on an empty record and an empty table.
    MemoryItemSource empty;
    DriveRecord fresh;
    CalculateDrive(fresh, empty, 0);
    EXPECT_TRUE(DifferentFields(DriveRecord{}, fresh).empty());
    EXPECT_EQ(empty.MoveCount(), 0);
}

TEST(Chain, CursorIsLeftOnTheComputedRow) {
    MemoryItemSource source({ClassicalItem(), ClassicalItem(), ClassicalItem()});
    // RowAt(2) is item 3.
    source.RowAt(2)["TAG"] = std::string("third");
    DriveRecord r;
    CalculateDrive(r, source, 3);
    // The cursor rests on index item − 1.
    EXPECT_EQ(source.CurrentIndex(), 2);
    EXPECT_EQ(r.ItemTag, "third");
    // A later item-2 calculation moves the cursor back and reloads the row.
    CalculateDrive(r, source, 2);
    EXPECT_EQ(source.CurrentIndex(), 1);
    EXPECT_EQ(r.ItemTag, "P-101 Fan drive");
}

TEST(Chain, ItemBeyondTheLastRowHasNoCurrentRecord) {
    struct Case { int rows; int item; };
    // Items past the last row, an empty table and a negative item all count as no current row.
    for (const Case c : {Case{2, 3}, Case{2, 100}, Case{0, 1}, Case{2, -1}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, item " + std::to_string(c.item));
        MemoryItemSource source(std::vector<MemoryItemSource::Row>(static_cast<std::size_t>(c.rows), ClassicalItem()));
        DriveRecord r;
        r.ItemTag = "previous";
        EXPECT_EQ(ErrorOf(r, source, c.item), CalculationError::kNoCurrentRow);
        // The record keeps its earlier values when no row is found.
        EXPECT_EQ(r.ItemTag, "previous");
        EXPECT_FALSE(r.CalculationComplete);
    }
}

TEST(Chain, ProvisionalDrivenSpeedFeedsTheProfileChart) {
    // Without a given driven speed the chart sees DriverSpeed x 0.5, 1/3 or 3.
    struct Case { int arrangement; double provisional; };
    // From the driver speed of 1450: × 0.5, ÷ 3 and × 3 for arrangements 1, 2 and 3.
    for (const Case c : {Case{1, 725.0}, Case{2, 1450.0 / 3.0}, Case{3, 4350.0}}) {
        SCOPED_TRACE(c.arrangement);
        MemoryItemSource::Row row = ClassicalItem();
        // Both the ratio column and the driven speed column are emptied, so the loading step has
        // no given driven speed.
        row["Equip RelaçãoPré"] = 0.0;
        row.erase("Equip Rotação");
        row["Polias Perfil"] = static_cast<double>(c.arrangement);
        MemoryItemSource source({row});
        const DriveRecord basics = LoadedBasics(source);
        EXPECT_NEAR(basics.DrivenSpeed, c.provisional, 1e-9);

        // The profile chosen in loading is the chart's choice for that speed.
        DriveRecord chart = basics;
        // The chart is run on its own with the same provisional speed to compare its choice.
        chart.DrivenSpeed = c.provisional;
        PreselectProfile(chart);
        EXPECT_EQ(basics.ProfileIndex, chart.RecommendedProfileIndex);
    }
}

TEST(Chain, FlatDriverTripledSpeedChoosesDifferentlyFromTheFinalSpeed) {
    // Flat-V at 1450 rpm: the chart sees x = 4350 rpm, which for this power
    // lies outside the region of profile 4 (x < 3300) although 1450 lies inside.
    MemoryItemSource::Row row = ClassicalItem();
    row["Equip RelaçãoPré"] = 0.0;
    row.erase("Equip Rotação");
    row["Polias Perfil"] = 3.0;
    MemoryItemSource source({row});
    const DriveRecord basics = LoadedBasics(source);
    // ASSERT stops the test here if the provisional speed is not the tripled one.
    ASSERT_DOUBLE_EQ(basics.DrivenSpeed, 4350.0);

    DriveRecord at1450 = basics;
    at1450.DrivenSpeed = 1450.0;
    PreselectProfile(at1450);
    DriveRecord at4350 = basics;
    PreselectProfile(at4350);
    // Without this difference the test would not tell which speed the loading step used.
    ASSERT_NE(at1450.RecommendedProfileIndex, at4350.RecommendedProfileIndex);
    EXPECT_EQ(basics.ProfileIndex, at4350.RecommendedProfileIndex);

    // The pulleys stage replaces the provisional speed by the speed the given
    // diameters give (SpeedRatio = driver speed / driven speed).
    source.RowAt(0)["ØMotor"] = 200.0;
    source.RowAt(0)["ØEquip"] = 500.0;
    DriveRecord r;
    CalculateDrive(r, source, 1);
    EXPECT_NE(r.DrivenSpeed, 4350.0);
    // The final driven speed comes from the final ratio rather than the provisional 4350.
    EXPECT_NEAR(r.DrivenSpeed, r.DriverSpeed / r.SpeedRatio, 1e-9 * r.DrivenSpeed);
    EXPECT_NEAR(r.SpeedRatio, r.DrivenPulleyPitchDiameter / r.DriverPulleyPitchDiameter, 1e-12);
    EXPECT_LT(r.DrivenSpeed, 1450.0);
}

TEST(Chain, GivenDrivenSpeedIsKeptForTheChart) {
    MemoryItemSource source({ClassicalItem()});
    const DriveRecord basics = LoadedBasics(source);
    // The row's own driven speed reaches the chart unchanged.
    EXPECT_DOUBLE_EQ(basics.DrivenSpeed, 725.0);
}

TEST(Chain, GivenProfileIsHeldInsideTheRange) {
    // ISO 4184 narrow with wrapped edges offers the indices 2 to 5.
    struct Case { double given; int expected; };
    // Below the range gives 2, above it gives 5, values inside stay as given.
    for (const Case c : {Case{1, 2}, Case{7, 5}, Case{3, 3}, Case{2, 2}, Case{5, 5}}) {
        SCOPED_TRACE(c.given);
        MemoryItemSource::Row row = ClassicalItem();
        row["Norma"] = 2.0;
        row["Perfil"] = c.given;
        MemoryItemSource source({row});
        DriveRecord r;
        CalculateDrive(r, source, 1);
        EXPECT_EQ(r.ProfileRange, "25");
        EXPECT_EQ(r.ProfileIndex, c.expected);
    }
}

TEST(Chain, ProfileZeroTakesTheChartsRecommendation) {
    MemoryItemSource source({ClassicalItem()});
    const DriveRecord basics = LoadedBasics(source);
    DriveRecord chart = basics;
    PreselectProfile(chart);
    EXPECT_EQ(basics.ProfileIndex, chart.RecommendedProfileIndex);
    // A profile of 0 means the chart's recommendation, which is never 0.
    EXPECT_NE(basics.ProfileIndex, 0);
}

TEST(Chain, RecommendedProfileIsRefreshedForTheFinalSpeedsWhenAProfileIsGiven) {
    MemoryItemSource::Row row = ClassicalItem();
    row["Perfil"] = 6.0;
    row["Equip RelaçãoPré"] = 0.0;
    row.erase("Equip Rotação");
    row["Polias Perfil"] = 3.0;
    MemoryItemSource source({row});
    DriveRecord r;
    // Marker values that the chain must overwrite.
    r.RecommendedProfileIndex = 99;
    r.AlternativeProfileIndex = 99;
    // The given profile 6 is kept, while the recommendations are recomputed for the final speeds.
    CalculateDrive(r, source, 1);
    EXPECT_EQ(r.ProfileIndex, 6);

    DriveRecord chart = r;
    // Cleared so PreselectProfile computes both from the final record alone.
    chart.RecommendedProfileIndex = 0;
    chart.AlternativeProfileIndex = 0;
    PreselectProfile(chart);
    EXPECT_EQ(r.RecommendedProfileIndex, chart.RecommendedProfileIndex);
    EXPECT_EQ(r.AlternativeProfileIndex, chart.AlternativeProfileIndex);
    EXPECT_NE(r.RecommendedProfileIndex, 99);
}

TEST(Chain, InclinationWithoutValueIs180) {
    MemoryItemSource::Row row = ClassicalItem();
    MemoryItemSource source({row});
    DriveRecord r;
    // A leftover inclination is replaced by the default, not kept.
    r.Inclination = 45;
    CalculateDrive(r, source, 1);
    EXPECT_DOUBLE_EQ(r.Inclination, 180.0);

    // A value in the row is taken on the next calculation.
    source.RowAt(0)["Inclinação"] = 30.0;
    CalculateDrive(r, source, 1);
    EXPECT_DOUBLE_EQ(r.Inclination, 30.0);
}

TEST(Chain, OptionalFieldsWithoutValueTakeTheirDefaults) {
    MemoryItemSource source({ClassicalItem()});
    DriveRecord r;
    r.ItemTag = "old";
    r.DriverTypeIndex = 4;
    r.ProfileScaleMode = 3;
    r.InclinationScaleMode = 2;
    // Leftover values that the defaults must overwrite.
    r.DrivenApplicationIndex = 7;
    // Without a TAG value the tag becomes empty.
    source.RowAt(0).erase("TAG");
    source.MoveToItem(1);
    LoadDriveItemInputs(r, source);
    EXPECT_EQ(r.ItemTag, "");
    EXPECT_EQ(r.DriverTypeText, "");
    // The default driver type index is 1; the other scale modes and indices default to 0.
    EXPECT_EQ(r.DriverTypeIndex, 1);
    EXPECT_EQ(r.ProfileScaleMode, 0);
    EXPECT_EQ(r.InclinationScaleMode, 0);
    EXPECT_EQ(r.DrivenApplicationIndex, 0);
    EXPECT_EQ(r.ProfileIndex, 0);
    EXPECT_DOUBLE_EQ(r.BeltLength, 0.0);
    EXPECT_DOUBLE_EQ(r.DriverPulleyDiameter, 0.0);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyDiameter, 0.0);
    EXPECT_DOUBLE_EQ(r.Inclination, 180.0);
}

TEST(Chain, ScaleModesAreCarriedWithTheItem) {
    MemoryItemSource::Row row = ClassicalItem();
    const char* names[] = {"Perfil Grupo", "Comprimento Grupo", "ØMotor Grupo", "ØEquip Grupo", "Inclinação Grupo"};
    // The five scale-mode columns get 1 to 5 in order, so each can be told apart.
    for (int i = 0; i < 5; ++i) row[names[i]] = static_cast<double>(i + 1);
    MemoryItemSource source({row});
    DriveRecord r;
    CalculateDrive(r, source, 1);
    EXPECT_EQ(r.ProfileScaleMode, 1);
    EXPECT_EQ(r.LengthScaleMode, 2);
    EXPECT_EQ(r.DriverDiameterScaleMode, 3);
    EXPECT_EQ(r.DrivenDiameterScaleMode, 4);
    EXPECT_EQ(r.InclinationScaleMode, 5);
}

TEST(Chain, MissingDriverPowerFailsAfterTheFieldsBeforeItWereCopied) {
    MemoryItemSource::Row row = ClassicalItem();
    row.erase("Motor Potência");
    MemoryItemSource source({row});
    DriveRecord r;
    r.DriverPower = 77;
    r.DriverSpeed = 88;
    r.Pollutants = "previous";
    // Leftovers that show which fields the failed load overwrote.
    r.CalculationComplete = true;
    // The error names the field as the drive data sheet shows it, in the language in use.
    testing::LanguageFileSource portuguese(testing::LanguagesFolder() / "Portugues.lng");
    // The text source is process-wide and decides the language of the error text; it is reset to
    // nullptr after the check.
    SetTextSource(&portuguese);
    try {
        CalculateDrive(r, source, 1);
        ADD_FAILURE() << "expected a CalculationError";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.number(), CalculationError::kNoValue);
        EXPECT_EQ(e.description(), "O campo \"Motor - Potência\" não tem valor.");
    }
    SetTextSource(nullptr);
    // ItemTag through DriverLoadClass are the row's.
    EXPECT_EQ(r.ItemTag, "P-101 Fan drive");
    EXPECT_EQ(r.BeltInstitution, 1);
    EXPECT_EQ(r.TakeUpPosition, 3);
    EXPECT_EQ(r.IdlerPosition, 1);
    EXPECT_TRUE(r.DriverFromCatalogue);
    EXPECT_EQ(r.DriverTypeIndex, 1);
    EXPECT_EQ(r.DriverModel, "W22 160M");
    EXPECT_EQ(r.DriverLoadClass, 1);
    // DriverPower and everything after it keep the previous values.
    EXPECT_DOUBLE_EQ(r.DriverPower, 77.0);
    EXPECT_DOUBLE_EQ(r.DriverSpeed, 88.0);
    EXPECT_EQ(r.Pollutants, "previous");
    EXPECT_FALSE(r.CalculationComplete);
}

TEST(Chain, EveryRequiredFieldWithoutValueIsAnError) {
    // Each input in the list is erased once, so every column is tested.
    for (const DriveItemInput& input : DriveItemInputs()) {
        SCOPED_TRACE(std::string(input.column));
        MemoryItemSource::Row row = ClassicalItem();
        row["Perfil"] = 3.0;  // give every optional field a value first
        row["Comprimento"] = 1500.0;
        row["ØMotor"] = 125.0;
        row["ØEquip"] = 250.0;
        row["Inclinação"] = 20.0;
        // Only this one column is without a value.
        row.erase(std::string(input.column));
        MemoryItemSource source({row});
        DriveRecord r;
        const int error = ErrorOf(r, source, 1);
        // An input with a default must not fail with kNoValue.
        if (input.hasDefault) {
            // The default 0 of TakeUpDirection is no direction for an active
            // take-up, and a driven speed of 0 cannot be the given one: both
            // fail later, but not for want of a value.
            if (input.column == "Esticador Direção" || input.column == "Equip Rotação") {
                EXPECT_NE(error, 0);
                EXPECT_NE(error, CalculationError::kNoValue);
            } else {
                EXPECT_EQ(error, 0);
            }
        } else {
            // An input without a default must fail with kNoValue.
            EXPECT_EQ(error, CalculationError::kNoValue);
        }
    }
}

TEST(Chain, DriverSpeedZeroIsAnErrorNeverAnInfinity) {
    MemoryItemSource::Row row = ClassicalItem();
    // The driver speed 0 reaches a division in the torque.
    row["Motor Rotação"] = 0.0;
    MemoryItemSource source({row});
    DriveRecord r;
    EXPECT_EQ(ErrorOf(r, source, 1), CalculationError::kDivisionByZero);
    std::string bad;
    EXPECT_TRUE(AllNumbersFinite(r, &bad)) << bad;
    EXPECT_FALSE(r.CalculationComplete);
    EXPECT_DOUBLE_EQ(r.DriverSpeed, 0.0);  // the inputs were copied
}

TEST(Chain, DriverPowerZeroEndsInTheProfileChartsDivision) {
    // Design power 0: the chart divides by it (with a given profile, when the
    // pulleys stage runs the chart again with the final speeds).
    for (double profile : {0.0, 4.0}) {
        SCOPED_TRACE(profile);
        MemoryItemSource::Row row = ClassicalItem();
        row["Motor Potência"] = 0.0;
        row["Perfil"] = profile;
        MemoryItemSource source({row});
        DriveRecord r;
        EXPECT_EQ(ErrorOf(r, source, 1), CalculationError::kDivisionByZero);
        std::string bad;
        EXPECT_TRUE(AllNumbersFinite(r, &bad)) << bad;
        EXPECT_DOUBLE_EQ(r.DesignPower, 0.0);
        // The torque is 0 kW over a nonzero angular speed.
        EXPECT_DOUBLE_EQ(r.DriverTorque, 0.0);
        EXPECT_FALSE(r.CalculationComplete);
    }
}

TEST(Chain, UnsupportedCodesStopTheCalculation) {
    struct Case { const char* column; double value; };
    // Each value lies just past the codes the chain accepts for its column.
    for (const Case c : {Case{"Instituição", 4}, Case{"Norma", 3}, Case{"Borda", 3}, Case{"Polias Perfil", 4},
                         Case{"Roldana Posição", 6}, Case{"Perfil", 8}}) {
        SCOPED_TRACE(c.column);
        MemoryItemSource::Row row = ClassicalItem();
        row[c.column] = c.value;
        if (std::string(c.column) == "Norma") {  // DIN has two series only
            // Makes Norma 3 fail for the series, not for the institution.
            row["Instituição"] = 2.0;
        }
        MemoryItemSource source({row});
        DriveRecord r;
        r.ProfileName = "previous";
        EXPECT_EQ(ErrorOf(r, source, 1), CalculationError::kInvalidArgument);
        EXPECT_EQ(r.ProfileName, "previous");  // no stage ran
    }
    // RMA IP-23 has no raw-edge belts.
    MemoryItemSource::Row row = ClassicalItem();
    row["Instituição"] = 3.0;
    row["Norma"] = 3.0;
    row["Borda"] = 2.0;
    MemoryItemSource source({row});
    DriveRecord r;
    // Codes that are valid one by one but not together also raise kInvalidArgument.
    EXPECT_EQ(ErrorOf(r, source, 1), CalculationError::kInvalidArgument);
}

TEST(Chain, FieldValuesAreConvertedToTheirKinds) {
    MemoryItemSource::Row row = ClassicalItem();
    row["Instituição"] = std::string("1");     // a number as text
    row["Motor Carga"] = 1.5;                   // 16-bit integers round half to even
    row["Equip Carga"] = 2.5;
    row["Motor Cadastrado"] = std::string("True");
    row["TAG"] = 12.5;                          // a number in a text field
    MemoryItemSource source({row});
    DriveRecord r;
    source.MoveToItem(1);
    LoadDriveItemInputs(r, source);
    EXPECT_EQ(r.BeltInstitution, 1);
    // 1.5 rounds to 2 and 2.5 rounds to 2, half to even.
    EXPECT_EQ(r.DriverLoadClass, 2);
    EXPECT_EQ(r.DrivenLoadClass, 2);
    // The text "True" reads as true.
    EXPECT_TRUE(r.DriverFromCatalogue);
    // A number in a text field is written as its text, here "12.5".
    EXPECT_EQ(r.ItemTag, "12.5");

    struct Case { const char* column; ItemFieldValue value; int error; };
    const Case cases[] = {
        {"Motor Potência", std::string("abc"), kTypeMismatch},
        {"Motor Cadastrado", std::string("maybe"), kTypeMismatch},
        {"Dias", 40000.0, CalculationError::kOverflow},
        {"Motor Rotação", std::numeric_limits<double>::infinity(), CalculationError::kOverflow},
        {"Motor Rotação", std::numeric_limits<double>::quiet_NaN(), CalculationError::kOverflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        MemoryItemSource::Row bad = ClassicalItem();
        bad[c.column] = c.value;
        MemoryItemSource badSource({bad});
        DriveRecord b;
        EXPECT_EQ(ErrorOf(b, badSource, 1), c.error);
        // No infinity or NaN is left in the record by a failed load.
        EXPECT_TRUE(AllNumbersFinite(b));
    }
}

TEST(Chain, DisplayTextsAndFamilyFlagsAreBuilt) {
    MemoryItemSource::Row row = ClassicalItem();
    row["Norma"] = 2.0;
    row["Polias Perfil"] = 2.0;
    row["Roldana Posição"] = 3.0;
    row["Poluentes"] = std::string("10100000");
    MemoryItemSource source({row});
    DriveRecord r;
    CalculateDrive(r, source, 1);
    // rfind with position 0 tests that the text starts with the prefix.
    EXPECT_EQ(r.BeltStandardText.rfind("ISO 4184 - ", 0), 0u);
    EXPECT_EQ(r.PulleyStandardText, "ISO 4183");
    EXPECT_TRUE(r.DatumSystemFamily);
    EXPECT_TRUE(r.NarrowSectionFamily);
    // Polias Perfil 2 makes the driven pulley flat and leaves the driver grooved.
    EXPECT_TRUE(r.DrivenPulleyFlat);
    EXPECT_FALSE(r.DriverPulleyFlat);
    EXPECT_TRUE(r.IdlerOnBeltBack);
    // Two set pollutant flags are joined with ", ".
    EXPECT_NE(r.PollutantsText.find(", "), std::string::npos);
    EXPECT_EQ(r.DriverKeyStandardText.rfind("ISO R773 - ", 0), 0u);
    EXPECT_EQ(r.DrivenKeyStandardText.rfind("DIN 6885-1 - ", 0), 0u);
}

TEST(Chain, ReentryAfterAChangedSelectionMatchesAFreshCalculation) {
    // The selector changes one selection value and re-enters the chain; the
    // record must then be what a fresh calculation of an item holding that
    // value gives.
    MemoryItemSource::Row base = ClassicalItem();
    // Given values, so that each changed field below is an input of its own column.
    base["Perfil"] = 4.0;
    base["ØMotor"] = 140.0;
    base["ØEquip"] = 280.0;
    base["Comprimento"] = 1800.0;
    base["Inclinação"] = 30.0;

    struct Case {
        const char* name;
        void (*change)(DriveRecord&);
        // The chain entry point that follows the changed value.
        void (*reenter)(DriveRecord&);
        const char* column;
        double value;
    };
    const Case cases[] = {
        {"inclination", [](DriveRecord& r) { r.Inclination = 75; }, RunChainFromAdjustmentTravel, "Inclinação", 75},
        {"belt length", [](DriveRecord& r) { r.BeltLength = 2240; }, RunChainFromBeltGeometry, "Comprimento", 2240},
        {"driver diameter", [](DriveRecord& r) { r.DriverPulleyDiameter = 160; }, RunChainFromPulleys, "ØMotor", 160},
        {"profile", [](DriveRecord& r) { r.ProfileIndex = 5; }, RunChainFromLoadProfileData, "Perfil", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryItemSource source({base});
        DriveRecord reentered;
        CalculateDrive(reentered, source, 1);
        c.change(reentered);
        // Cleared so that the check below proves the re-entry sets the flag.
        reentered.CalculationComplete = false;
        c.reenter(reentered);
        EXPECT_TRUE(reentered.CalculationComplete);

        MemoryItemSource::Row changed = base;
        changed[c.column] = c.value;
        MemoryItemSource changedSource({changed});
        DriveRecord fresh;
        CalculateDrive(fresh, changedSource, 1);

        // DifferentFields lists the names of the fields whose values differ.
        const std::vector<std::string> diff = DifferentFields(fresh, reentered);
        std::string names;
        for (const std::string& n : diff) names += n + " ";
        EXPECT_TRUE(diff.empty()) << names;
    }
}

TEST(Chain, ReentryFailureClearsTheCompletionFlag) {
    MemoryItemSource source({ClassicalItem()});
    DriveRecord r;
    CalculateDrive(r, source, 1);
    ASSERT_TRUE(r.CalculationComplete);
    r.DesignPower = 0;  // the pulleys stage's chart divides by it
    EXPECT_THROW(RunChainFromPulleys(r), CalculationError);
    EXPECT_FALSE(r.CalculationComplete);
    // A failed re-entry leaves no infinity or NaN behind.
    EXPECT_TRUE(AllNumbersFinite(r));
}

TEST(Chain, ARecalculationOfTheSameItemGivesTheSameRecord) {
    MemoryItemSource source({ClassicalItem()});
    DriveRecord first;
    CalculateDrive(first, source, 1);
    DriveRecord second = first;
    CalculateDrive(second, source, 1);
    // A second calculation of the same item over the first result changes no field.
    EXPECT_TRUE(DifferentFields(first, second).empty());
}

// Counts the notices of undefined series keys.
class CountingReporter final : public SeriesReporter {
public:
    // Counts each notice and ignores its table and key.
    void UndefinedKey(SeriesTable, std::string_view, std::string_view) override { ++count; }
    int count = 0;
};

TEST(Chain, EveryCalculationIsANewSeriesPass) {
    CountingReporter reporter;
    SetSeriesReporter(&reporter);
    DriveRecord r;
    // Institution 9 and norm 9 name no series, so StandardBeltLengths reports an undefined key.
    r.BeltInstitution = 9;
    r.BeltNorm = 9;
    r.BeltEdge = 1;
    r.ProfileIndex = 1;
    StandardBeltLengths(r);  // an undefined key, reported once in this pass
    // A second lookup in the same pass is not reported again, so the count stays 1.
    StandardBeltLengths(r);
    const int before = reporter.count;
    EXPECT_EQ(before, 1);

    MemoryItemSource source({ClassicalItem()});
    DriveRecord computed;
    CalculateDrive(computed, source, 1);
    StandardBeltLengths(r);  // reported again: the calculation started a new pass
    EXPECT_EQ(reporter.count, before + 1);
    // A re-entry of the chain also starts a new pass.
    RunChainFromAdjustmentTravel(computed);
    StandardBeltLengths(r);
    EXPECT_EQ(reporter.count, before + 2);
    // Reset so later tests run without this reporter.
    SetSeriesReporter(nullptr);
}

TEST(Chain, ProcessWideRecordAndSource) {
    SetDriveItemSource(nullptr);
    // With no source set, item 0 is still a no-op.
    EXPECT_NO_THROW(CalculateDrive(0));
    try {
        CalculateDrive(1);
        FAIL() << "expected a CalculationError";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.number(), CalculationError::kNoCurrentRow);
    }

    MemoryItemSource source({ClassicalItem()});
    SetDriveItemSource(&source);
    EXPECT_EQ(CurrentDriveItemSource(), &source);
    CalculateDrive(1);
    EXPECT_EQ(CurrentDriveRecord().ItemTag, "P-101 Fan drive");
    EXPECT_TRUE(CurrentDriveRecord().CalculationComplete);
    // CurrentDriveRecord returns the same process-wide record on each call.
    EXPECT_EQ(&CurrentDriveRecord(), &CurrentDriveRecord());
    // Reset so later tests start with no process-wide source.
    SetDriveItemSource(nullptr);
}

}  // namespace
}  // namespace torqa

namespace torqa {
namespace {

TEST(Chain, ANonFiniteResultEndsTheCalculationAsAnOverflow) {
    MemoryItemSource source({testing::ClassicalItem()});
    DriveRecord r;
    CalculateDrive(r, source, 1);
    ASSERT_TRUE(r.CalculationComplete);
    // A caller that puts a NaN inclination in gets an error, never a NaN travel shown as done.
    r.Inclination = std::numeric_limits<double>::quiet_NaN();
    try {
        RunChainFromAdjustmentTravel(r);
        FAIL() << "expected a CalculationError";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.number(), CalculationError::kOverflow);
    }
    // The failure also clears the completion flag.
    EXPECT_FALSE(r.CalculationComplete);
}

}  // namespace
}  // namespace torqa

namespace torqa {
namespace {

// Records the names the loading step reads, in order.
class RecordingSource final : public DriveItemSource {
public:
    // Wraps a one-row MemoryItemSource and forwards every call to it.
    explicit RecordingSource(MemoryItemSource::Row row) : inner_({std::move(row)}) {}
    int RowCount() const override { return inner_.RowCount(); }
    void MoveToItem(int n) override { inner_.MoveToItem(n); }
    ItemFieldValue Field(std::string_view name) const override {
        // Field is const, which is why the list of reads is mutable.
        reads.emplace_back(name);
        return inner_.Field(name);
    }
    mutable std::vector<std::string> reads;

private:
    MemoryItemSource inner_;
};

TEST(Chain, FieldsAreReadOnceEachInInputOrder) {
    RecordingSource source(testing::ClassicalItem());
    DriveRecord r;
    CalculateDrive(r, source, 1);
    // One read per input: the chain stages read no field again after loading.
    ASSERT_EQ(source.reads.size(), 46u);
    std::size_t i = 0;
    // The reads follow DriveItemInputs in order.
    for (const DriveItemInput& input : DriveItemInputs()) EXPECT_EQ(source.reads[i++], input.column);
    EXPECT_EQ(source.reads.front(), "TAG");
    // The driver power column is read at position 15 and the driver diameter column at 38.
    EXPECT_EQ(source.reads[15], "Motor Potência");
    EXPECT_EQ(source.reads[38], "ØMotor");
    EXPECT_EQ(source.reads.back(), "Inclinação Grupo");
}

}  // namespace
}  // namespace torqa
