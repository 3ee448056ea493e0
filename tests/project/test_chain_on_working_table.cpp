// CalculateDrive on rows of the working item table, read through the record
// store: the project is opened from a project file by the project document.
#include "ProjectTestSupport.h"

#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "engineering/ProfileSelection.h"
#include "project/ProjectFile.h"
#include "project/WorkingItemSource.h"

#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace torqa::project::testing {
namespace {

using Item = std::map<QString, QVariant>;

// A complete ISO 4184 classical item: 15 kW at 1450 rpm to 725 rpm, V-V.
Item ClassicalItem() {
    // The keys must equal the item table's column names byte for byte, accents included, because
    // ToValues looks each one up by name. Tests remove a key to leave that field without a value.
    return Item{
        {"TAG", "P-101 Fan drive"},  {"Instituição", 1},        {"Norma", 1},
        {"Borda", 1},                {"Polias Perfil", 1},      {"Polias Canal", 1},
        {"Polias Sentido", 1},       {"Esticador Posição", 3},  {"Esticador Direção", 1},
        {"Roldana Posição", 1},      {"Motor Cadastrado", true}, {"Motor TipoN", 1},
        {"Motor Modelo", "W22 160M"}, {"Motor Carga", 1},        {"Motor Potência", 15.0},
        {"Motor Rotação", 1450.0},   {"Motor Eixo", 42.0},      {"Motor União", 1},
        {"Equip Cadastrado", false}, {"Equip Aplicação", "Ventilation"}, {"Equip Tipo", "Centrifugal fan"},
        {"Equip Carga", 2},          {"Equip RelaçãoPré", true}, {"Equip Rotação", 725.0},
        {"Equip Eixo", 48.0},        {"Equip União", 2},        {"Dias", 5},
        {"Horas", 8},                {"Partidas", 2},           {"Partida Tipo", 1},
        {"Temperatura", 25.0},       {"Ventilação", 2},         {"Poluentes", "00000000"},
    };
}

// Puts each value at its column's position, converted to that column's kind. Positions whose key
// is absent keep their default-constructed value, which is how an erased field reaches the file as
// having no value.
ItemValues ToValues(const Item& item) {
    ItemValues values;
    for (const auto& [name, value] : item) {
        const int position = RecordStore::Position(name);
        values[static_cast<std::size_t>(position)] = ConvertForField(RecordStore::Kind(position), value);
    }
    return values;
}

class ChainOnWorkingTable : public DocumentTest {
protected:
    // Writes the items to a project file and opens it through the project document.
    void OpenItems(const std::vector<Item>& items) {
        // The rows go through a real project file and OpenProject, so they pass the same loading a
        // user's file does. The count check stops the test early if any item was lost.
        std::vector<ItemValues> rows;
        for (const Item& item : items) rows.push_back(ToValues(item));
        const QString path = dir.filePath(QStringLiteral("items.tqa"));
        ASSERT_TRUE(WriteBytes(path, ComposeProjectFile(ProjectInfo{}, rows)));
        ASSERT_TRUE(OpenProject(path));
        ASSERT_EQ(Document().ItemCount, static_cast<int>(items.size()));
    }

    // Returns the CalculationError's number, or 0 when CalculateDrive finishes. Any other
    // exception is left to fail the test.
    int ErrorOf(int item) {
        try {
            CalculateDrive(record, WorkingItemSource(), item);
        } catch (const CalculationError& e) {
            return e.number();
        }
        return 0;
    }

    // dir keeps the project file alive for the fixture. record is reused across calls within a
    // test, so a test can inspect what a failed or empty call left in it.
    QTemporaryDir dir;
    DriveRecord record;
};

// The second item differs in tag and power, so reading a neighbouring row would show.
// AbsolutePosition counts from 0: item 2 is row 1. Inclination is 180 because ClassicalItem gives
// none.
TEST_F(ChainOnWorkingTable, ComputesTheItemAndLeavesTheCursorOnItsRow) {
    Item second = ClassicalItem();
    second["TAG"] = "second";
    second["Motor Potência"] = 30.0;
    OpenItems({ClassicalItem(), second, ClassicalItem()});
    CalculateDrive(record, WorkingItemSource(), 2);
    EXPECT_TRUE(record.CalculationComplete);
    EXPECT_EQ(record.ItemTag, "second");
    EXPECT_DOUBLE_EQ(record.DriverPower, 30.0);
    EXPECT_EQ(record.BeltInstitution, 1);
    EXPECT_TRUE(record.DriverFromCatalogue);
    EXPECT_FALSE(record.DrivenFromCatalogue);
    EXPECT_EQ(record.Pollutants, "00000000");
    EXPECT_DOUBLE_EQ(record.Inclination, 180.0);
    EXPECT_EQ(WorkingDatabase().AbsolutePosition(), 1);
    EXPECT_EQ(TagUnderCursor(), "second");
    EXPECT_GE(record.BeltCount, 1);
    EXPECT_EQ(WorkingItemSource().RowCount(), 3);
}

// Item 1 is computed first and the cursor is then moved to the last row (position 1 of two). Item
// 0 must leave both that cursor and every checked record field as they were.
TEST_F(ChainOnWorkingTable, ItemZeroChangesNothing) {
    OpenItems({ClassicalItem(), ClassicalItem()});
    CalculateDrive(record, WorkingItemSource(), 1);
    WorkingDatabase().MoveLast();
    const DriveRecord before = record;
    CalculateDrive(record, WorkingItemSource(), 0);
    EXPECT_EQ(WorkingDatabase().AbsolutePosition(), 1);  // the cursor stayed where it was
    EXPECT_EQ(record.ItemTag, before.ItemTag);
    EXPECT_EQ(record.DriveStatusCode, before.DriveStatusCode);
    EXPECT_EQ(record.BeltLength, before.BeltLength);
    EXPECT_EQ(record.CalculationComplete, before.CalculationComplete);
}

// 3021 is expected for an item past the last row, for a negative item, and for any item once the
// table has no rows.
TEST_F(ChainOnWorkingTable, ItemBeyondTheRowsHasNoCurrentRecord) {
    OpenItems({ClassicalItem(), ClassicalItem()});
    EXPECT_EQ(ErrorOf(3), 3021);
    EXPECT_EQ(ErrorOf(-5), 3021);
    EXPECT_FALSE(record.CalculationComplete);
    WorkingDatabase().DeleteAllRows();
    EXPECT_EQ(ErrorOf(1), 3021);
}

// With no preset ratio and no driven speed, ComputeDriveBasics gives 4350 here, three times the
// driver's 1450 rpm. The chain's steps run by hand so the profile it picked can be compared with
// the chart's pick for a copy of the record.
TEST_F(ChainOnWorkingTable, ProvisionalDrivenSpeedOfAFlatDriver) {
    Item item = ClassicalItem();
    item["Equip RelaçãoPré"] = false;
    item.erase("Equip Rotação");
    item["Polias Perfil"] = 3;
    OpenItems({item});
    WorkingItemSource().MoveToItem(1);
    LoadDriveItemInputs(record, WorkingItemSource());
    BuildDisplayTexts(record);
    ComputeDriveBasics(record);
    EXPECT_DOUBLE_EQ(record.DrivenSpeed, 4350.0);
    DriveRecord chart = record;
    PreselectProfile(chart);
    // Matching the chart at 4350 while differing at 1450 shows the profile was chosen from the
    // provisional speed, not the driver's.
    EXPECT_EQ(record.ProfileIndex, chart.RecommendedProfileIndex);
    // At 1450 rpm the chart would choose another profile.
    chart.DrivenSpeed = 1450.0;
    PreselectProfile(chart);
    EXPECT_NE(record.ProfileIndex, chart.RecommendedProfileIndex);
}

// Given profiles 1, 7 and 3 come out as 2, 5 and 3: the low one is raised, the high one lowered,
// and the one in between kept. RecommendedProfileIndex is set to 99 before each call, so a
// recommendation that is not refreshed fails the comparison.
TEST_F(ChainOnWorkingTable, GivenProfileIsClampedAndTheRecommendationRefreshed) {
    std::vector<Item> items;
    for (int given : {1, 7, 3}) {
        Item item = ClassicalItem();
        item["Norma"] = 2;  // ISO 4184 narrow, range "25"
        item["Perfil"] = given;
        items.push_back(item);
    }
    OpenItems(items);
    const int expected[] = {2, 5, 3};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        record.RecommendedProfileIndex = 99;
        CalculateDrive(record, WorkingItemSource(), n);
        EXPECT_EQ(record.ProfileRange, "25");
        EXPECT_EQ(record.ProfileIndex, expected[n - 1]);
        DriveRecord chart = record;
        PreselectProfile(chart);
        EXPECT_EQ(record.RecommendedProfileIndex, chart.RecommendedProfileIndex);
    }
}

// Item 1 is computed after item 2, so its 180 shows the default replacing the earlier 35, not a
// value carried over in the reused record.
TEST_F(ChainOnWorkingTable, InclinationFromTheRowOr180) {
    Item inclined = ClassicalItem();
    inclined["Inclinação"] = 35.0;
    OpenItems({ClassicalItem(), inclined});
    CalculateDrive(record, WorkingItemSource(), 2);
    EXPECT_DOUBLE_EQ(record.Inclination, 35.0);
    CalculateDrive(record, WorkingItemSource(), 1);
    EXPECT_DOUBLE_EQ(record.Inclination, 180.0);
}

// Power and speed are preset to 77 and 88. Error 94 is raised before they are written, while tag,
// take-up position, model and load class, read earlier, already hold the row's values.
TEST_F(ChainOnWorkingTable, MissingDriverPowerIsAnErrorAfterTheFieldsBeforeIt) {
    Item item = ClassicalItem();
    item.erase("Motor Potência");
    OpenItems({item});
    record.DriverPower = 77;
    record.DriverSpeed = 88;
    EXPECT_EQ(ErrorOf(1), 94);
    EXPECT_EQ(record.ItemTag, "P-101 Fan drive");
    EXPECT_EQ(record.TakeUpPosition, 3);
    EXPECT_EQ(record.DriverModel, "W22 160M");
    EXPECT_EQ(record.DriverLoadClass, 1);
    EXPECT_DOUBLE_EQ(record.DriverPower, 77.0);
    EXPECT_DOUBLE_EQ(record.DriverSpeed, 88.0);
    EXPECT_FALSE(record.CalculationComplete);
}

// The case of a damaged file opened in the Portuguese program: the open says
// which item lacks what, and the calculation's error names the same field the
// same way, both as the drive data sheet shows it, in Portuguese.
TEST_F(ChainOnWorkingTable, AMissingFieldIsNamedAsTheSheetShowsItInTheLanguageInUse) {
    // The language is switched before EngineTexts is built, so the message from opening and the
    // calculation's error text both come from the Portuguese file. The next test's SetUp selects
    // English again, even if an ASSERT leaves this one early.
    core::AppSettings().IdiomaArquivo = kPortugueseFile;
    EngineTexts texts;
    Item item = ClassicalItem();
    item.erase("Motor Carga");
    OpenItems({ClassicalItem(), item});
    // Only the damaged second item is reported when the file is opened. The intact first item adds
    // no message.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QString::fromUtf8("\rItem 2: Motor - Característica da Carga\r")))
        << messages.shown[0].text.toStdString();
    try {
        CalculateDrive(record, WorkingItemSource(), 2);
        ADD_FAILURE() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.number(), CalculationError::kNoValue);
        EXPECT_EQ(e.description(), "O campo \"Motor - Característica da Carga\" não tem valor.");
    }
    core::AppSettings().IdiomaArquivo = kEnglishFile;
}

// The first item has zero speed and the second zero power. Both must stop with kDivisionByZero,
// and afterwards every double field in the record must be finite; fields of other types are not
// checked.
TEST_F(ChainOnWorkingTable, ZeroSpeedOrPowerIsAnErrorAndNeverAnInfinity) {
    Item stopped = ClassicalItem();
    stopped["Motor Rotação"] = 0.0;
    Item idle = ClassicalItem();
    idle["Motor Potência"] = 0.0;
    OpenItems({stopped, idle});
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ErrorOf(n), CalculationError::kDivisionByZero);
        bool finite = true;
        ForEachDriveRecordField(record, [&](std::string_view, const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) finite = finite && std::isfinite(v);
        });
        EXPECT_TRUE(finite);
    }
}

// The count of input columns holding a value must equal the number of keys in ClassicalItem, so
// each key reaches exactly one input. The later checks show a true flag read as 1.0, an absent
// column as no value, and an unknown name as an exception.
TEST_F(ChainOnWorkingTable, FieldNamesReachEveryColumn) {
    OpenItems({ClassicalItem()});
    WorkingItemSource().MoveToItem(1);
    int withValue = 0;
    for (const DriveItemInput& input : DriveItemInputs())
        if (!HasNoValue(WorkingItemSource().Field(input.column))) ++withValue;
    EXPECT_EQ(withValue, static_cast<int>(ClassicalItem().size()));
    EXPECT_EQ(std::get<std::string>(WorkingItemSource().Field("Poluentes")), "00000000");
    EXPECT_DOUBLE_EQ(std::get<double>(WorkingItemSource().Field("Motor Cadastrado")), 1.0);
    EXPECT_TRUE(HasNoValue(WorkingItemSource().Field("ØMotor")));
    EXPECT_THROW(WorkingItemSource().Field("No such field"), CalculationError);
}

}  // namespace
}  // namespace torqa::project::testing

namespace torqa::project::testing {
namespace {

// Inputs are matched to FieldAt positions counted from 1, in the order DriveItemInputs gives them.
// The final count makes sure no table field is left without an input.
TEST(ChainFieldNames, EveryInputIsAColumnOfTheItemTableInPositionOrder) {
    int position = 0;
    for (const DriveItemInput& input : DriveItemInputs()) {
        ++position;
        const FieldDef* field = FieldAt(position);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(std::string_view(field->name), input.column);  // byte for byte, accents included
        // A field without value has a default exactly where the item table gives one
        // (the selection fields) or where the record's inputs do (texts and codes that may be empty).
        if (const auto fallback = NoValueDefault(position)) {
            EXPECT_TRUE(input.hasDefault) << field->name;
            EXPECT_DOUBLE_EQ(input.defaultValue, *fallback) << field->name;
        }
    }
    EXPECT_EQ(position, kDriveItemFieldCount);
}

}  // namespace
}  // namespace torqa::project::testing
