/*
 * Checks the drive record and the texts derived from it. A default record holds only zero or empty
 * values, its field names are unique, and the item-input table has a fixed shape.
 * BuildDisplayTexts fills the display texts and family flags from coded inputs. The display tests
 * install a text source that echoes section and key, so each expected string shows which
 * translation was asked for. SetTextSource sets that source globally, so the fixture removes it
 * again in TearDown. The last test runs with no source and checks the placeholder texts Translate
 * returns instead.
 */
#include "engineering/DriveRecord.h"
#include "engineering/TextSource.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

namespace torqa {
namespace {

TEST(DriveRecord, StartsEmpty) {
    DriveRecord record;
    int fields = 0;
    // The visitor gets each field with its own type, so strings are checked for emptiness and
    // every other type against its value-initialised form.
    ForEachDriveRecordField(record, [&](std::string_view name, const auto& value) {
        ++fields;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) EXPECT_TRUE(value.empty()) << name;
        else EXPECT_EQ(value, T{}) << name;
    });
    // Catches a visitor that skips most fields without pinning the exact field count.
    EXPECT_GT(fields, 200);
}

TEST(DriveRecord, FieldNamesAreUnique) {
    DriveRecord record;
    std::set<std::string_view> names;
    ForEachDriveRecordField(record, [&](std::string_view name, const auto&) {
        // insert reports false in second for a name already seen, and the streamed name shows
        // which one repeats.
        EXPECT_TRUE(names.insert(name).second) << name;
    });
}

TEST(DriveRecord, ItemInputsAreTheFortySixColumnsWithTheirDefaults) {
    const auto& inputs = DriveItemInputs();
    ASSERT_EQ(inputs.size(), 46u);
    EXPECT_EQ(inputs.front().field, "ItemTag");
    EXPECT_EQ(inputs.back().field, "InclinationScaleMode");
    // Only Inclination is expected to carry a default, 180, read from the column "Inclinação"; for
    // the other entries hasDefault is not checked, only that their default value is zero.
    for (const auto& input : inputs) {
        if (input.field == "Inclination") {
            EXPECT_TRUE(input.hasDefault);
            EXPECT_EQ(input.defaultValue, 180.0);
            EXPECT_EQ(input.column, "Inclinação");
        } else {
            EXPECT_EQ(input.defaultValue, 0.0) << input.field;
        }
    }
}

}  // namespace
}  // namespace torqa

namespace torqa {
namespace {

// Answers every lookup with "section/key", the strip flag marked, so a test
// can see which text was asked for.
class EchoTextSource : public TextSource {
public:
    // The fallback text argument is ignored, so the echo depends only on section, key and the
    // strip flag.
    std::string Translate(const std::string& section, const std::string& key, const std::string&,
                          bool strip) const override {
        return section + "/" + key + (strip ? "!" : "");
    }
};

class DisplayTexts : public ::testing::Test {
protected:
    // SetTextSource keeps a pointer to a fixture member, so clearing it in TearDown keeps a later
    // test from reaching the destroyed echo_.
    void SetUp() override { SetTextSource(&echo_); }
    void TearDown() override { SetTextSource(nullptr); }

    // Mixes texts typed by the user (the driver type and both driven texts) with coded choices, so
    // one pass shows which texts BuildDisplayTexts keeps and which it rebuilds from codes.
    static DriveRecord Item() {
        DriveRecord r;
        r.BeltInstitution = 1;
        r.BeltNorm = 2;
        r.BeltEdge = 2;
        r.PulleyArrangement = 2;
        r.GrooveVariant = 1;
        r.RotationDirection = 2;
        r.TakeUpPosition = 3;
        r.TakeUpDirection = 1;
        r.IdlerPosition = 3;
        r.DriverTypeText = "own motor";
        r.DriverLoadClass = 1;
        r.DriverKeyStandard = 2;
        r.DrivenApplicationText = "own application";
        r.DrivenTypeText = "own machine";
        r.DrivenLoadClass = 4;
        r.DrivenKeyStandard = 0;
        r.StartType = 3;
        r.Ventilation = 4;
        // One character per pollutant option; here the first and third are marked.
        r.Pollutants = "10100000";
        return r;
    }

    EchoTextSource echo_;
};

TEST_F(DisplayTexts, BuiltFromTheInputs) {
    DriveRecord r = Item();
    BuildDisplayTexts(r);
    // The institution picks the standard's name, and the translated norm text follows after a
    // dash.
    EXPECT_EQ(r.BeltStandardText, "ISO 4184 - lst/41123");
    EXPECT_EQ(r.BeltEdgeText, "lst/41132");
    EXPECT_EQ(r.GrooveVariantText, "lst/41151");
    EXPECT_EQ(r.PulleyStandardText, "ISO 4183");
    EXPECT_EQ(r.RotationDirectionText, "lst/41162");
    EXPECT_EQ(r.TakeUpPositionText, "lst/41173");
    EXPECT_EQ(r.TakeUpDirectionText, "lst/41181");
    EXPECT_EQ(r.IdlerPositionText, "lst/41193");
    // Without a catalogue choice the typed texts stay as they were.
    EXPECT_EQ(r.DriverTypeText, "own motor");
    EXPECT_EQ(r.DriverLoadClassText, "lst/41251");
    EXPECT_EQ(r.DriverKeyStandardText, "DIN 6885-1 - lst/41281");
    EXPECT_EQ(r.DrivenApplicationText, "own application");
    EXPECT_EQ(r.DrivenTypeText, "own machine");
    EXPECT_EQ(r.DrivenLoadClassText, "lst/41254");
    EXPECT_EQ(r.DrivenKeyStandardText, "lst/41280");
    EXPECT_EQ(r.StartTypeText, "lst/41323");
    EXPECT_EQ(r.VentilationText, "lst/41334");
    // Each marked position becomes key 41340 followed by its position, counted from 1, translated
    // with strip set; the texts are joined by a comma and a space.
    EXPECT_EQ(r.PollutantsText, "opt/413401!, opt/413403!");
    EXPECT_TRUE(r.DatumSystemFamily);
    EXPECT_TRUE(r.NarrowSectionFamily);
    EXPECT_FALSE(r.DriverPulleyFlat);
    // PulleyArrangement 2 flattens only the driven pulley, and IdlerPosition 3 puts the idler on
    // the belt back, as FamilyFlags checks directly.
    EXPECT_TRUE(r.DrivenPulleyFlat);
    EXPECT_TRUE(r.IdlerOnBeltBack);
}

TEST_F(DisplayTexts, CatalogueChoicesReplaceTheStoredTexts) {
    DriveRecord r = Item();
    // With the catalogue flags set, the indices decide and the typed texts are overwritten.
    r.DriverFromCatalogue = true;
    r.DriverTypeIndex = 4;
    r.DrivenFromCatalogue = true;
    r.DrivenApplicationIndex = 12;
    r.DrivenTypeIndex = 3;
    BuildDisplayTexts(r);
    EXPECT_EQ(r.DriverTypeText, "lst/41214");
    EXPECT_EQ(r.DrivenApplicationText, "ind/12");
    // The driven type is looked up in a section named after the application index, 12 here.
    EXPECT_EQ(r.DrivenTypeText, "eqp12/3");
}

TEST_F(DisplayTexts, NoTakeUpAndNoPollutants) {
    DriveRecord r = Item();
    r.TakeUpPosition = 1;
    // TakeUpPosition 1 empties the take-up direction text, clearing the stale "old" rather than
    // keeping it.
    r.TakeUpDirection = 0;
    r.TakeUpDirectionText = "old";
    r.Pollutants = "00000000";
    BuildDisplayTexts(r);
    EXPECT_EQ(r.TakeUpDirectionText, "");
    // With no position marked, key 413400 is the only text.
    EXPECT_EQ(r.PollutantsText, "opt/413400!");
}

TEST_F(DisplayTexts, BeltAndPulleyStandardsByFamily) {
    struct Case {
        int institution, norm, groove;
        const char* belt;
        const char* pulley;
        bool datum, narrow;
    };
    // The parentheses around a pulley standard follow neither the groove nor the institution
    // alone: RMA with groove 2 stays bare for norms 1 and 2 but not for norm 3.
    const Case cases[] = {
        {1, 1, 1, "ISO 4184 - lst/41121", "ISO 4183", true, false},
        {1, 2, 2, "ISO 4184 - lst/41123", "(ISO 4183)", true, true},
        {1, 3, 2, "ISO 8419 - lst/41124", "(ISO 5290)", false, true},
        {2, 1, 2, "DIN 2215 - lst/41121", "(DIN 2217)", true, false},
        {2, 2, 1, "DIN 7753 - lst/41122", "DIN 2211", true, true},
        {3, 1, 2, "RMA IP-20 - lst/41121", "RMA IP-20", true, false},
        {3, 2, 2, "RMA IP-22 - lst/41122", "RMA IP-22", false, true},
        {3, 3, 2, "RMA IP-23 - lst/41125", "(RMA IP-23)", false, false},
    };
    for (const Case& c : cases) {
        DriveRecord r = Item();
        r.BeltInstitution = static_cast<std::int16_t>(c.institution);
        r.BeltNorm = static_cast<std::int16_t>(c.norm);
        r.GrooveVariant = static_cast<std::int16_t>(c.groove);
        BuildDisplayTexts(r);
        EXPECT_EQ(r.BeltStandardText, c.belt);
        EXPECT_EQ(r.PulleyStandardText, c.pulley);
        EXPECT_EQ(r.DatumSystemFamily, c.datum) << c.belt;
        EXPECT_EQ(r.NarrowSectionFamily, c.narrow) << c.belt;
    }
}

TEST_F(DisplayTexts, UnknownFamilyKeepsThePreviousFamilyFlags) {
    DriveRecord r = Item();
    // Institution 4 lies outside the listed families: both standard texts fall back to key 41120
    // and the preset family flags are left untouched.
    r.BeltInstitution = 4;
    r.DatumSystemFamily = false;
    r.NarrowSectionFamily = true;
    BuildDisplayTexts(r);
    EXPECT_EQ(r.BeltStandardText, "lst/41120");
    EXPECT_EQ(r.PulleyStandardText, "lst/41120");
    EXPECT_FALSE(r.DatumSystemFamily);
    EXPECT_TRUE(r.NarrowSectionFamily);
}

TEST(FamilyFlags, PulleyArrangementAndIdler) {
    struct Case {
        std::int16_t arrangement;
        bool driverFlat, drivenFlat;
    };
    // Arrangement 2 flattens only the driven pulley, 3 only the driver, and 1 neither.
    for (const Case c : {Case{1, false, false}, Case{2, false, true}, Case{3, true, false}}) {
        DriveRecord r;
        r.PulleyArrangement = c.arrangement;
        SetPulleyFlatFlags(r);
        EXPECT_EQ(r.DriverPulleyFlat, c.driverFlat) << c.arrangement;
        EXPECT_EQ(r.DrivenPulleyFlat, c.drivenFlat) << c.arrangement;
    }
    // Of positions 1 to 5, only 3 and 5 put the idler on the belt back.
    for (std::int16_t position = 1; position <= 5; ++position) {
        DriveRecord r;
        r.IdlerPosition = position;
        SetIdlerFlag(r);
        EXPECT_EQ(r.IdlerOnBeltBack, position == 3 || position == 5) << position;
    }
}

TEST(FamilyCodes, DigitsJoinedAsText) {
    DriveRecord r;
    r.BeltInstitution = 3;
    r.BeltNorm = 3;
    r.BeltEdge = 1;
    // Each code is the decimal digits of institution, norm and, for the edge code, edge, written
    // one after another.
    EXPECT_EQ(FamilyCode(r), "33");
    EXPECT_EQ(FamilyEdgeCode(r), "331");
    r.BeltInstitution = 1;
    r.BeltNorm = 1;
    r.BeltEdge = 2;
    EXPECT_EQ(FamilyEdgeCode(r), "112");
}

TEST(PlaceholderTexts, BulletsOrQuestionMarksAsLongAsTheReplacedText) {
    // Without a text source Translate returns placeholders: "?" for section msg and bullets for
    // section lst, one per character of the third argument and at least one.
    SetTextSource(nullptr);
    EXPECT_EQ(Translate("msg", "0", "abc"), "???");
    EXPECT_EQ(Translate("msg", "", ""), "?");
    EXPECT_EQ(Translate("lst", "41121", "Cancelar"), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
    EXPECT_EQ(Translate("lst", "41121", ""), "\u2022");
    EXPECT_EQ(Translate("lst", "41121", "Ação"), "\u2022\u2022\u2022\u2022");  // characters, not bytes
}

}  // namespace
}  // namespace torqa
