// The drive data sheet on the working item table: the new-item defaults, the
// round trip of the 36 fields with their no-value rules, damaged stored values,
// a failed store, the belts and pulleys tab's reactions and messages, the
// caption, the remembered tab and OK's checks.

#include "SheetsTestSupport.h"

#include "core/EngineBindings.h"
#include "core/HistoryList.h"
#include "core/Language.h"
#include "gui/IconRegistry.h"
#include "gui/TextSource.h"
#include "project/RecordStore.h"
#include "sheets/DriveSheetRules.h"
#include "sheets/FichaEntrada.h"
#include "sheets/HistoryField.h"
#include "sheets/SpinnerField.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <cmath>

namespace torqa::sheets::testing {
namespace {

using C = DriveSheetControls::Choice;
using T = DriveSheetControls::Text;
namespace f = project::field;

// Fixture whose one helper, AddItem, takes a whole new-item entry through OK. The tests then read
// the stored row, or clear AddingItem and build another FichaEntrada to see the same item in edit
// mode.
class DriveSheetTest : public DriveSheetTestBase {
protected:
    // Adds one item through the sheet with the given set-up; returns the row's values.
    project::ItemValues AddItem(const std::function<void(FichaEntrada&)>& setUp = {}) {
        // AddingItem is set before the sheet is built because the sheet settles on adding or
        // editing as it is constructed; every test here flips the flag ahead of each FichaEntrada
        // it creates.
        project::Document().AddingItem = true;
        FichaEntrada sheet;
        // The numbers are filled first so that a set-up which writes the same text boxes overrides
        // them. The numeric boxes start empty, as the first test shows.
        FillNumbers(sheet);
        if (setUp) setUp(sheet);
        sheet.OkButton()->click();
        // A refused entry fails here, so a test never reads a row without knowing that OK accepted
        // it.
        EXPECT_TRUE(sheet.EntryAccepted());
        // Accepting a new item makes it the current item, so this reads the row just stored; for
        // the first item that is row 1.
        return Row(project::Document().CurrentItemNumber);
    }

};

TEST_F(DriveSheetTest, AddingOnAFreshInstallationShowsTheFactoryDefaults) {
    FichaEntrada s;
    // No AddingItem is set here, yet the sheet adds, because the fixture's project holds no items.
    EXPECT_TRUE(s.Adding()) << "a project without items adds one";
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Drive Data - New Item"));
    EXPECT_EQ(s.SheetTitle(), QStringLiteral("Drive Data"));
    EXPECT_EQ(s.SelectedTab(), 1);
    EXPECT_EQ(s.windowIcon().pixmap(16).toImage(),
              gui::CurrentIcons().Picture(gui::ImageList::Icons16, QStringLiteral("Adicionar")).toImage());
    // Factory positions per choice. The two sources start at 1, the catalogue; both key standards
    // start at 2; the tensioner position starts at 1 and the start type and ventilation at 1;
    // every other choice starts at 0.
    const std::pair<C, int> expected[] = {
        {C::Institution, 0}, {C::Norm, 0},        {C::Edge, 0},       {C::PulleyArrangement, 0}, {C::Groove, 0},
        {C::Sense, 0},       {C::TensionerPosition, 1}, {C::TensionerDirection, 0}, {C::Idler, 0}, {C::MotorSource, 1},
        {C::MotorType, 0},   {C::MotorLoad, 0},   {C::MotorKey, 2},   {C::EquipSource, 1},       {C::EquipKey, 2},
        {C::StartType, 1},   {C::Ventilation, 1},
    };
    for (const auto& [choice, position] : expected) EXPECT_EQ(s.Position(choice), position) << static_cast<int>(choice);
    EXPECT_EQ(s.ApplicationNumber(), 1);
    EXPECT_EQ(s.EquipTypeNumber(), 8);
    // The equipment load has no fixed factory position. It follows from application 1 and machine
    // type 8 through EquipmentLoadPosition, so the test uses that rule rather than a number.
    EXPECT_EQ(s.Position(C::EquipLoad), EquipmentLoadPosition(1, 8));
    // With the catalogue as the motor source the load class is forced, so its choice is disabled;
    // with the predefined ratio clear the equipment speed box is disabled as well.
    EXPECT_FALSE(s.ChoiceEnabled(C::MotorLoad)) << "catalogue source: the class is forced";
    EXPECT_FALSE(s.PredefinedRatio());
    EXPECT_FALSE(s.TextBox(T::EquipSpeed)->isEnabled());
    // The round trip below maps the spinners to stored fields: 1 to Dias, 2 to Horas, 3 to
    // Partidas and 4 to Temperatura. Here they start at 5 days, 16 hours, 10 starts and 25
    // degrees.
    EXPECT_EQ(s.Spinner(1), 5);
    EXPECT_EQ(s.Spinner(2), 16);
    EXPECT_EQ(s.Spinner(3), 10);
    EXPECT_EQ(s.Spinner(4), 25);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(s.Pollutant(i), 0);
    EXPECT_EQ(s.UnitLabel(T::Power)->text(), QStringLiteral("kW"));
    EXPECT_EQ(s.UnitLabel(T::MotorShaft)->text(), QStringLiteral("mm"));
    EXPECT_EQ(s.UnitLabel(T::Tag)->text(), QStringLiteral("°C"));
    // The numeric text boxes start empty, which is why AddItem fills them before OK.
    for (T t : {T::Power, T::MotorSpeed, T::MotorShaft, T::EquipSpeed, T::EquipShaft}) EXPECT_EQ(s.GetText(t), QString());
}

TEST_F(DriveSheetTest, InchUnitsChooseTheAnsiKeyAndFahrenheitItsLimits) {
    // This unit setting makes the sheet use the ANSI key, position 3 in the key list checked at
    // 545. The temperature becomes Fahrenheit: 25 °C shows as 25 × 9/5 + 32 = 77, and the limits
    // become −31 and 140, which are −35 °C and 60 °C converted the same way.
    core::AppSettings().UnidadesMedida = QStringLiteral("2111112111");
    FichaEntrada s;
    EXPECT_EQ(s.Position(C::MotorKey), 3);
    EXPECT_EQ(s.Position(C::EquipKey), 3);
    EXPECT_EQ(s.Spinner(4), 77);
    EXPECT_EQ(s.SpinnerBox(4)->Minimum(), -31);
    EXPECT_EQ(s.SpinnerBox(4)->Maximum(), 140);
}

TEST_F(DriveSheetTest, EveryFieldMakesTheRoundTripThroughTheItemTable) {
    // One set-up touches every choice, text, spinner and pollutant, so that each of the stored
    // fields can be checked against what was entered.
    const project::ItemValues v = AddItem([](FichaEntrada& s) {
        s.SetText(T::Tag, QStringLiteral("Pump P-101"));
        s.SetPosition(C::Institution, kRma);
        s.SetPosition(C::Norm, 1);
        s.SetPosition(C::Edge, 1);
        s.SetPosition(C::Groove, 1);
        s.SetPosition(C::Sense, 1);
        s.SetPosition(C::TensionerPosition, 2);
        s.SetPosition(C::TensionerDirection, 3);
        s.SetPosition(C::Idler, 2);
        s.SetPosition(C::MotorSource, 0);
        s.SetText(T::MotorTypeText, QStringLiteral("Gas engine"));
        s.SetText(T::MotorFeatures, QStringLiteral("V8, 1500 rpm"));
        s.SetPosition(C::MotorLoad, 2);
        s.SetText(T::MotorSpeed, QStringLiteral("1480"));
        s.SetPosition(C::MotorKey, 1);
        s.SetPosition(C::EquipSource, 1);
        // SelectApplication and SelectEquipType take catalogue numbers, not list positions; the
        // stored EquipAplicacaoN and EquipTipoN come back as 12 and 3.
        s.SelectApplication(12);
        s.SelectEquipType(3);
        s.SetPredefinedRatio(true);
        s.SetText(T::EquipSpeed, QStringLiteral("740"));
        s.SetPosition(C::EquipKey, 3);
        s.SetSpinner(1, 6);
        s.SetSpinner(2, 20);
        s.SetSpinner(3, 0);
        s.SetPosition(C::StartType, 2);
        s.SetSpinner(4, 40);
        s.SetPosition(C::Ventilation, 3);
        s.SetPollutant(1, 1);
        s.SetPollutant(4, 1);
    });
    EXPECT_EQ(project::Document().ItemCount, 1);
    EXPECT_EQ(project::Document().CurrentItemNumber, 1);
    // Storing the new item marks the project as modified.
    EXPECT_TRUE(project::Document().ProjectModified);
    EXPECT_EQ(v[f::Tag].toString(), QStringLiteral("Pump P-101"));
    // Most stored choices are the list position plus one: Norm 1 is stored as 2 and
    // TensionerDirection 3 as 4. Reloading at 179 gives the positions back; Institution comes back
    // as 2.
    EXPECT_EQ(v[f::Instituicao].toInt(), 3);
    EXPECT_EQ(v[f::Norma].toInt(), 2);
    EXPECT_EQ(v[f::Borda].toInt(), 2);
    // PulleyArrangement was never set, yet the stored value is 1, because the narrow RMA norm
    // forces the V-V arrangement at position 0.
    EXPECT_EQ(v[f::PoliasPerfil].toInt(), 1) << "RMA IP-22 forces V-V";
    EXPECT_EQ(v[f::PoliasCanal].toInt(), 2);
    EXPECT_EQ(v[f::PoliasSentido].toInt(), 2);
    EXPECT_EQ(v[f::EsticadorPosicao].toInt(), 3);
    EXPECT_EQ(v[f::EsticadorDirecao].toInt(), 4);
    EXPECT_EQ(v[f::RoldanaPosicao].toInt(), 3);
    EXPECT_FALSE(v[f::MotorCadastrado].toBool());
    EXPECT_EQ(v[f::MotorTipo].toString(), QStringLiteral("Gas engine"));
    // With the history as motor source the typed type text is stored and the prime mover number is
    // left with no value.
    EXPECT_FALSE(v[f::MotorTipoN].isValid()) << "history source: no prime mover";
    EXPECT_EQ(v[f::MotorModelo].toString(), QStringLiteral("V8, 1500 rpm"));
    EXPECT_EQ(v[f::MotorCarga].toInt(), 3);
    // Power 7.5 and the shafts of 38 and 50 come from FillNumbers, since the set-up leaves those
    // boxes alone.
    EXPECT_DOUBLE_EQ(v[f::MotorPotencia].toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(v[f::MotorRotacao].toDouble(), 1480);
    EXPECT_DOUBLE_EQ(v[f::MotorEixo].toDouble(), 38);
    // The key standards are stored as the position itself, not plus one: MotorKey 1 is stored as 1
    // and EquipKey 3 as 3.
    EXPECT_EQ(v[f::MotorUniao].toInt(), 1);
    EXPECT_TRUE(v[f::EquipCadastrado].toBool());
    // A catalogue equipment source stores only the numbers. The application and type text fields
    // have no value, while the number fields hold 12 and 3.
    EXPECT_FALSE(v[f::EquipAplicacao].isValid());
    EXPECT_EQ(v[f::EquipAplicacaoN].toInt(), 12);
    EXPECT_FALSE(v[f::EquipTipo].isValid());
    EXPECT_EQ(v[f::EquipTipoN].toInt(), 3);
    // The stored equipment load is the position derived from application 12 and type 3, plus one,
    // like the other choices.
    EXPECT_EQ(v[f::EquipCarga].toInt(), EquipmentLoadPosition(12, 3) + 1);
    EXPECT_TRUE(v[f::EquipRelacaoPre].toBool());
    EXPECT_DOUBLE_EQ(v[f::EquipRotacao].toDouble(), 740);
    EXPECT_DOUBLE_EQ(v[f::EquipEixo].toDouble(), 50);
    EXPECT_EQ(v[f::EquipUniao].toInt(), 3);
    EXPECT_EQ(v[f::Dias].toInt(), 6);
    EXPECT_EQ(v[f::Horas].toInt(), 20);
    EXPECT_EQ(v[f::Partidas].toInt(), 0);
    EXPECT_EQ(v[f::PartidaTipo].toInt(), 3);
    EXPECT_DOUBLE_EQ(v[f::Temperatura].toDouble(), 40);
    EXPECT_EQ(v[f::Ventilacao].toInt(), 4);
    // The pollutants are stored as one eight-character string of digits, one digit per pollutant
    // in order. Reloading at 197 and 198 reads 1 and 2 back from the first and fourth digits.
    EXPECT_EQ(v[f::Poluentes].toString(), QStringLiteral("10020000"));
    // The history texts were committed quietly.
    EXPECT_EQ(core::HistoryEntries(core::AppSettings().DriveHistoryLists[0]), QStringList{"Pump P-101"});
    EXPECT_EQ(core::HistoryEntries(core::AppSettings().DriveHistoryLists[1]), QStringList{"Gas engine"});
    EXPECT_TRUE(core::AppSettings().DriveHistoryLists[3].isEmpty()) << "catalogue source: nothing committed";

    // Edited again, the sheet shows every value as stored.
    project::Document().AddingItem = false;
    // With AddingItem clear the sheet loads the current item, item 1, which the caption reports as
    // item 1 of 1.
    FichaEntrada s;
    EXPECT_FALSE(s.Adding());
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Drive Data - Item 1 of 1"));
    EXPECT_EQ(s.GetText(T::Tag), QStringLiteral("Pump P-101"));
    const std::pair<C, int> positions[] = {
        {C::Institution, 2}, {C::Norm, 1}, {C::Edge, 1}, {C::PulleyArrangement, 0}, {C::Groove, 1}, {C::Sense, 1},
        {C::TensionerPosition, 2}, {C::TensionerDirection, 3}, {C::Idler, 2}, {C::MotorSource, 0}, {C::MotorLoad, 2},
        {C::MotorKey, 1}, {C::EquipSource, 1}, {C::EquipKey, 3}, {C::StartType, 2}, {C::Ventilation, 3},
    };
    for (const auto& [choice, position] : positions) EXPECT_EQ(s.Position(choice), position) << static_cast<int>(choice);
    EXPECT_EQ(s.GetText(T::MotorTypeText), QStringLiteral("Gas engine"));
    EXPECT_EQ(s.GetText(T::MotorFeatures), QStringLiteral("V8, 1500 rpm"));
    // The stored double 7.5 is shown as the text 7.5, not padded with zeros.
    EXPECT_EQ(s.GetText(T::Power), QStringLiteral("7.5"));
    EXPECT_EQ(s.GetText(T::MotorSpeed), QStringLiteral("1480"));
    EXPECT_EQ(s.GetText(T::EquipSpeed), QStringLiteral("740"));
    EXPECT_EQ(s.ApplicationNumber(), 12);
    EXPECT_EQ(s.EquipTypeNumber(), 3);
    EXPECT_TRUE(s.PredefinedRatio());
    EXPECT_EQ(s.Spinner(1), 6);
    EXPECT_EQ(s.Spinner(2), 20);
    EXPECT_EQ(s.Spinner(3), 0);
    EXPECT_EQ(s.Spinner(4), 40);
    EXPECT_EQ(s.Pollutant(1), 1);
    EXPECT_EQ(s.Pollutant(4), 2);
    EXPECT_EQ(s.Pollutant(5), 0);
}

TEST_F(DriveSheetTest, ConditionalFieldsStoreNoValue) {
    const project::ItemValues v = AddItem([](FichaEntrada& s) {
        // With no tensioner chosen, the direction is disabled and is stored with no value.
        s.SetPosition(C::TensionerPosition, 0);
        // The speed box gets a text, but with the ratio box clear that text is neither checked nor
        // stored, so EquipRotacao has no value.
        s.SetText(T::EquipSpeed, QStringLiteral("not checked"));  // the ratio box is clear
        s.SetPosition(C::MotorSource, 0);
        s.SetText(T::MotorTypeText, QString());
        // Going from the history back to the catalogue drops the history texts. MotorTipo gets no
        // value and the prime mover number becomes 1.
        s.SetPosition(C::MotorSource, 1);  // back to the catalogue: the history texts are not stored
        s.SetText(T::MotorModel, QStringLiteral("IE3 132M 4p"));
        // A history equipment source stores the typed application text and leaves both equipment
        // numbers with no value.
        s.SetPosition(C::EquipSource, 0);
        s.SetText(T::EquipApplication, QStringLiteral("Water works"));
    });
    EXPECT_FALSE(v[f::EsticadorDirecao].isValid());
    EXPECT_FALSE(v[f::EquipRelacaoPre].toBool());
    EXPECT_FALSE(v[f::EquipRotacao].isValid());
    EXPECT_FALSE(v[f::MotorTipo].isValid());
    EXPECT_EQ(v[f::MotorTipoN].toInt(), 1);
    EXPECT_EQ(v[f::MotorModelo].toString(), QStringLiteral("IE3 132M 4p"));
    EXPECT_FALSE(v[f::EquipAplicacaoN].isValid());
    EXPECT_FALSE(v[f::EquipTipoN].isValid());
    EXPECT_EQ(v[f::EquipAplicacao].toString(), QStringLiteral("Water works"));
    EXPECT_FALSE(v[f::EquipTipo].isValid()) << "an empty text is no value";
    // The tag was never typed, and an empty text is stored as no value, like EquipTipo above.
    EXPECT_FALSE(v[f::Tag].isValid());

    // Loaded again, the direction keeps its default and the model goes to the catalogue text box.
    project::Document().AddingItem = false;
    // Reloading leaves the direction at its default position 0 and disabled, because position 0 of
    // the tensioner was loaded. The stored model text goes into the catalogue model box, leaving
    // the history features box empty.
    FichaEntrada s;
    EXPECT_EQ(s.Position(C::TensionerDirection), 0);
    EXPECT_FALSE(s.ChoiceEnabled(C::TensionerDirection));
    EXPECT_EQ(s.GetText(T::MotorModel), QStringLiteral("IE3 132M 4p"));
    EXPECT_EQ(s.GetText(T::MotorFeatures), QString());
}

TEST_F(DriveSheetTest, TheStoredChoicesBecomeTheNextNewItemsDefaults) {
    AddItem([](FichaEntrada& s) {
        s.SetPosition(C::Institution, kDin);
        s.SetPosition(C::Edge, 1);
        s.SetPosition(C::MotorSource, 0);
        s.SetPosition(C::EquipSource, 1);
        s.SelectApplication(4);
        s.SelectEquipType(2);
    });
    // Accepting the item records the chosen institution, edge, sources, application and type in
    // OpNovoItem. The next adding sheet below starts from those choices instead of the factory
    // ones.
    EXPECT_EQ(core::AppSettings().OpNovoItem, QStringLiteral("212101204002"));
    project::Document().AddingItem = true;
    FichaEntrada next;
    EXPECT_EQ(next.Position(C::Institution), kDin);
    EXPECT_EQ(next.Position(C::Edge), 1);
    EXPECT_EQ(next.Position(C::MotorSource), 0);
    EXPECT_EQ(next.ApplicationNumber(), 4);
    EXPECT_EQ(next.EquipTypeNumber(), 2);
}

TEST_F(DriveSheetTest, ADamagedNewItemSettingKeepsTheFactoryChoiceWhereItIsBad) {
    struct Case {
        const char* setting;
        int institution, norm, application, equipType;
    };
    const Case cases[] = {
        {"2", 1, 0, 1, 8},                 // too short: the rest stays factory
        {"9x9201201008", 0, 0, 1, 8},     // out of the list and not a digit
        {"332201999999", 2, 2, 1, 8},      // application 99 and type 999 do not exist
        {"000000000000", 0, 0, 1, 8},      // zeros give no position: the factory choice stays
    };
    // Each case writes its setting and builds a fresh adding sheet. Every field the setting cannot
    // supply keeps its factory value: institution and norm 0, application 1, type 8. The second
    // case's bad institution likewise falls back to 0.
    for (const Case& c : cases) {
        core::AppSettings().OpNovoItem = QString::fromLatin1(c.setting);
        project::Document().AddingItem = true;
        FichaEntrada s;
        EXPECT_EQ(s.Position(C::Institution), c.institution) << c.setting;
        EXPECT_EQ(s.Position(C::Norm), c.norm) << c.setting;
        EXPECT_EQ(s.ApplicationNumber(), c.application) << c.setting;
        EXPECT_EQ(s.EquipTypeNumber(), c.equipType) << c.setting;
    }
}

TEST_F(DriveSheetTest, DamagedStoredValuesLoadWithoutACrashAndKeepTheDefaults) {
    struct Case {
        const char* name;
        int field;
        QVariant value;
        std::function<void(FichaEntrada&)> check;
    };
    // Each case overwrites one stored field with a value that lies outside its list or range and
    // names the default the sheet must keep. The temperatures of 1e10, −1e10 and 1e308 lie past
    // the range of an int.
    const Case cases[] = {
        {"institution outside its list", f::Instituicao, 9, [](FichaEntrada& s) { EXPECT_EQ(s.Position(C::Institution), 0); }},
        {"negative norm", f::Norma, -3, [](FichaEntrada& s) { EXPECT_EQ(s.Position(C::Norm), 0); }},
        {"idler beyond the list", f::RoldanaPosicao, 40, [](FichaEntrada& s) { EXPECT_EQ(s.Position(C::Idler), 0); }},
        {"no key standard 12", f::MotorUniao, 12, [](FichaEntrada& s) { EXPECT_EQ(s.Position(C::MotorKey), 2); }},
        {"application 77", f::EquipAplicacaoN, 77, [](FichaEntrada& s) { EXPECT_EQ(s.ApplicationNumber(), 1); }},
        {"machine type 500", f::EquipTipoN, 500, [](FichaEntrada& s) { EXPECT_EQ(s.EquipTypeNumber(), 8); }},
        {"99 days", f::Dias, 99, [](FichaEntrada& s) { EXPECT_EQ(s.Spinner(1), 5); }},
        {"temperature far below the limit", f::Temperatura, -300.0, [](FichaEntrada& s) { EXPECT_EQ(s.Spinner(4), 25); }},
        {"temperature beyond any whole number", f::Temperatura, 1e10, [](FichaEntrada& s) { EXPECT_EQ(s.Spinner(4), 25); }},
        {"temperature below any whole number", f::Temperatura, -1e10, [](FichaEntrada& s) { EXPECT_EQ(s.Spinner(4), 25); }},
        {"temperature of 1e308", f::Temperatura, 1e308, [](FichaEntrada& s) { EXPECT_EQ(s.Spinner(4), 25); }},
        {"pollutant digits that are no digits", f::Poluentes, QStringLiteral("x9z"),
         [](FichaEntrada& s) { for (int i = 1; i <= 8; ++i) EXPECT_EQ(s.Pollutant(i), 0); }},
        {"a start type of 0", f::PartidaTipo, 0, [](FichaEntrada& s) { EXPECT_EQ(s.Position(C::StartType), 1); }},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty table and adds one fresh item, so the damaged value is
        // the only difference from a good row.
        project::WorkingDatabase().DeleteAllRows();
        project::RefreshItemCount();
        AddItem();
        WriteField(c.field, c.value);
        project::Document().AddingItem = false;
        FichaEntrada s;
        c.check(s);
        // The check lambda uses EXPECTs without a name; this line tags any failure so far with the
        // case that caused it.
        EXPECT_FALSE(HasFailure()) << c.name;
    }
}

// A stored number may need more characters than a user may type (12): it is
// shown whole, so that OK checks and stores the number that was stored.
TEST_F(DriveSheetTest, StoredNumbersLongerThanTheTypingLimitAreShownAndCheckedWhole) {
    struct Case {
        const char* name;
        const char* units;  // UnidadesMedida
        int field;
        T text;
        double stored;
        const char* shown;
        const char* afterOk;  // the field after OK's check
        bool accepted;
    };
    // The first four cases are out of range and need more than 12 characters. OK clamps them to
    // the limit (6 mm, 500 mm, 0.001 kW, 15000) and refuses. The next two fit their range and are
    // stored again unchanged. The last cannot be shown in rad/min at all, so the box is empty and
    // OK turns it into 0.
    const Case cases[] = {
        {"a tiny driver shaft", "1111111111", f::MotorEixo, T::MotorShaft, 1.2345678901e-5, "1.2345678901E-05", "6", false},
        {"a huge driven shaft", "1111111111", f::EquipEixo, T::EquipShaft, 1.2345678901e17, "1.2345678901E+17", "500", false},
        {"a tiny power", "1111111111", f::MotorPotencia, T::Power, 1.2345678901e-5, "1.2345678901E-05", "0.001", false},
        {"a huge speed", "1111111111", f::MotorRotacao, T::MotorSpeed, 4.5e200, "4.5E+200", "15000", false},
        {"a power in range with eleven digits", "1111111111", f::MotorPotencia, T::Power, 0.0012345678901,
         "0.0012345678901", "0.0012345678901", true},
        {"a shaft in inches with eleven digits", "2111111111", f::MotorEixo, T::MotorShaft, 0.39370079741 * 25.4,
         "0.39370079741", "0.39370079741", true},
        {"a speed beyond a double in rad/min", "1111211111", f::MotorRotacao, T::MotorSpeed, 1e308, "", "0", false},
    };
    for (const Case& c : cases) {
        project::WorkingDatabase().DeleteAllRows();
        project::RefreshItemCount();
        // The row is always written in the all-ones units; only the edit sheet sees the case's
        // units. The inch case therefore stores 0.39370079741 × 25.4 mm and expects it shown back
        // as 0.39370079741.
        core::AppSettings().UnidadesMedida = QStringLiteral("1111111111");
        AddItem();
        WriteField(c.field, c.stored);
        core::AppSettings().UnidadesMedida = QString::fromLatin1(c.units);
        // A snapshot taken before OK, so that a refused OK can be shown to have written nothing.
        const project::ItemValues before = Row(1);
        project::Document().AddingItem = false;
        FichaEntrada s;
        s.show();
        EXPECT_EQ(s.GetText(c.text), QString::fromLatin1(c.shown)) << c.name;
        shown.clear();
        s.OkButton()->click();
        EXPECT_EQ(s.GetText(c.text), QString::fromLatin1(c.afterOk)) << c.name;
        EXPECT_EQ(s.EntryAccepted(), c.accepted) << c.name;
        if (c.accepted) {
            // An accepted entry must store exactly the loaded double; a shortened text would store
            // a rounded value instead.
            EXPECT_DOUBLE_EQ(Row(1)[c.field].toDouble(), c.stored) << c.name << ": the value stored is the value loaded";
        } else {
            EXPECT_EQ(Row(1), before) << c.name << ": nothing stored";
            // A refused OK switches to tab 2, which holds these number fields.
            EXPECT_EQ(s.SelectedTab(), 2) << c.name;
        }
    }
    // Once the text fits the typing limit again, typing is held to it.
    core::AppSettings().UnidadesMedida = QStringLiteral("1111111111");
    project::Document().AddingItem = true;
    FichaEntrada s;
    // A long text set by code is kept whole. Once a short text replaces it, typing is cut at 12
    // characters again: of 17 digits typed only the first 12 remain.
    s.SetText(T::MotorShaft, QStringLiteral("1.2345678901E-05"));
    s.SetText(T::MotorShaft, QStringLiteral("6"));
    QLineEdit* shaft = s.TextBox(T::MotorShaft);
    shaft->selectAll();
    QTest::keyClicks(shaft, QStringLiteral("12345678901234567"));
    EXPECT_EQ(shaft->text(), QStringLiteral("123456789012"));
}

TEST_F(DriveSheetTest, AFailedStoreLeavesTheRowAsItWasAndTheSheetOpen) {
    AddItem();
    const project::ItemValues before = Row(1);
    {
        project::Document().AddingItem = false;
        FichaEntrada s;
        // Two edits are made, a valid tag and a bad shaft. The check at 389 then shows the failed
        // store wrote neither of them.
        s.SetText(T::Tag, QStringLiteral("changed"));
        s.SetText(T::MotorShaft, QStringLiteral("not a number"));
        messages.shown.clear();
        // The field is named as this sheet names it, in the language in use.
        core::LanguageFileTextSource engineTexts;
        torqa::SetTextSource(&engineTexts);
        EXPECT_FALSE(StoreDriveItem(s, false));
        torqa::SetTextSource(nullptr);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
        // The message is the translated lead text, a blank line, the error number and a sentence
        // that names the field and quotes the bad text, joined by carriage returns.
        EXPECT_EQ(messages.shown[0].text, gui::Tr(QStringLiteral("msg"), 4131) +
                                              QStringLiteral("\r\rError number: 3421\rThe field \"Driver - Shaft Diameter\" holds "
                                                             "\"not a number\", which is not a number."));
    }
    EXPECT_EQ(Row(1), before);
    EXPECT_EQ(project::Document().ItemCount, 1);

    // Through OK, with the table gone: the sheet stays open and enabled with the
    // focus where it was, and nothing is marked.
    project::Document().ProjectModified = false;
    project::Document().AddingItem = true;
    FichaEntrada s;
    s.show();
    // The sheet is made the active window so that setFocus takes effect and focusWidget reports
    // the focused box.
    QApplication::setActiveWindow(&s);
    FillNumbers(s);
    s.HistoryBox(1)->setFocus(Qt::MouseFocusReason);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    // Closing the working table makes the store behind OK fail, while the typed values are all
    // valid.
    project::CloseWorkingDatabase();
    s.OkButton()->click();
    EXPECT_FALSE(s.EntryAccepted());
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_FALSE(project::Document().ProjectModified);
    // The table is opened again for the tests that follow; ASSERT stops the test at once if that
    // fails.
    ASSERT_TRUE(project::OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString()));
}

TEST_F(DriveSheetTest, TheInstitutionKeepsTheFamilyAndTheSameChoiceChangesNothing) {
    FichaEntrada s;
    s.SetPosition(C::Norm, 2);  // ISO 8419
    s.SetPosition(C::Institution, kDin);
    // Changing the institution keeps the norm's family: the ISO norm at position 2 becomes DIN's
    // narrow norm at position 1, and the institution picture follows.
    EXPECT_EQ(s.Position(C::Norm), 1);
    EXPECT_EQ(s.ChoiceCombo(C::Norm)->currentText(), QStringLiteral("DIN 7753 - Narrow"));
    EXPECT_EQ(s.ImageKey(QStringLiteral("ImageCorreiasInstituição")), QStringLiteral("DIN"));
    s.SetPosition(C::Institution, kRma);
    EXPECT_EQ(s.Position(C::Norm), 1) << "RMA IP-22";
    // Picking the institution that is already selected does not reload the norm list, so the norm
    // stays at 1.
    s.SetPosition(C::Institution, kRma);
    EXPECT_EQ(s.Position(C::Norm), 1) << "the same institution again: the norm stays";
    s.SetPosition(C::Institution, kIso);
    EXPECT_EQ(s.Position(C::Norm), 2) << "ISO 8419";
    // Switching back to ISO returns to ISO 8419 at position 2 in a list of three norms.
    EXPECT_EQ(s.ChoiceCombo(C::Norm)->count(), 3);
}

TEST_F(DriveSheetTest, RmaIp23WithRawEdgesBlocksOk) {
    FichaEntrada s;
    s.show();
    s.SetPosition(C::Institution, kRma);
    s.SetPosition(C::Norm, 2);
    EXPECT_TRUE(s.ChoiceEnabled(C::PulleyArrangement)) << "RMA IP-23 keeps the arrangement free";
    // The beeps are cleared so that only the edge change below is counted.
    beeper.beeps.clear();
    s.SetPosition(C::Edge, 1);
    EXPECT_EQ(s.ProfilePictureKey(), QStringLiteral("RMA3B"));
    // RMA IP-23 with raw edges disables OK, hides information button 1 and shows warning button 2
    // on the edge toolbar.
    EXPECT_FALSE(s.OkButton()->isEnabled());
    EXPECT_FALSE(s.InfoButton(QStringLiteral("ToolbarCorreiasBorda"), 1)->isVisible());
    EXPECT_TRUE(s.InfoButton(QStringLiteral("ToolbarCorreiasBorda"), 2)->isVisible());
    EXPECT_EQ(PlainBeeps(), 1) << "one beep while the sheet is visible";
    s.ShowInfo(QStringLiteral("ToolbarCorreiasBorda"), 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].iconKey, QStringLiteral("Erro"));
    EXPECT_EQ(shown[0].beepType, 16);
    // The warning names the norm and the edge as bulleted lines, then a blank line, then the
    // closing text.
    EXPECT_EQ(shown[0].text.split(QLatin1Char('\r')),
              (QStringList{QStringLiteral("\u2022  RMA IP-23 - Light duty"), QStringLiteral("\u2022  Raw edge, moulded cogs"),
                           QString(), gui::Tr(QStringLiteral("inf"), 411391)}));
    s.SetPosition(C::Edge, 0);
    // Going back to edge 0 enables OK and brings information button 1 back.
    EXPECT_TRUE(s.OkButton()->isEnabled());
    EXPECT_TRUE(s.InfoButton(QStringLiteral("ToolbarCorreiasBorda"), 1)->isVisible());
}

TEST_F(DriveSheetTest, NarrowNormsForceVvPulleysAndTheWarningsFollowTheChoices) {
    FichaEntrada s;
    s.show();
    // Under the default norm this arrangement shows the arrangement warning button.
    s.SetPosition(C::PulleyArrangement, 2);
    EXPECT_TRUE(s.InfoButton(QStringLiteral("ToolbarPoliasPerfil"), 2)->isVisible());
    // A narrow norm forces arrangement 0 and disables the choice, which also hides the warning.
    s.SetPosition(C::Norm, 1);
    EXPECT_FALSE(s.ChoiceEnabled(C::PulleyArrangement));
    EXPECT_EQ(s.Position(C::PulleyArrangement), 0);
    EXPECT_FALSE(s.InfoButton(QStringLiteral("ToolbarPoliasPerfil"), 2)->isVisible());

    beeper.beeps.clear();
    s.SetPosition(C::TensionerPosition, 0);
    EXPECT_FALSE(s.ChoiceEnabled(C::TensionerDirection));
    EXPECT_EQ(s.ImageKey(QStringLiteral("ImageEsticadorDireção")), QStringLiteral("EsticadorPosição0"));
    EXPECT_TRUE(s.InfoButton(QStringLiteral("ToolbarEsticador"), 2)->isVisible());
    s.SetPosition(C::TensionerPosition, 2);
    EXPECT_EQ(s.ImageKey(QStringLiteral("ImageEsticadorDireção")), QStringLiteral("EsticadorDireção20"));
    s.SetPosition(C::TensionerPosition, 0);
    // The count is 2 because no tensioner was chosen twice, at 465 and at 471; the switch to
    // position 2 in between does not beep.
    EXPECT_EQ(PlainBeeps(), 2) << "every choice of no tensioner beeps";

    struct Idler {
        int position;
        bool warning;
    };
    // Only idler positions 3 and 4 show the warning, and each position selects its own picture by
    // number.
    for (const Idler i : {Idler{0, false}, Idler{1, false}, Idler{2, false}, Idler{3, true}, Idler{4, true}}) {
        s.SetPosition(C::Idler, i.position);
        EXPECT_EQ(s.InfoButton(QStringLiteral("ToolbarRoldana"), 2)->isVisible(), i.warning) << i.position;
        EXPECT_EQ(s.ImageKey(QStringLiteral("ImageRoldanaPosição")), QStringLiteral("Roldana%1").arg(i.position));
    }
}

TEST_F(DriveSheetTest, LoadingNeverBeeps) {
    // The stored item carries three choices that would each warn when picked by hand.
    AddItem([](FichaEntrada& s) {
        s.SetPosition(C::Idler, 4);
        s.SetPosition(C::TensionerPosition, 0);
        s.SetPollutant(5, 2);
    });
    beeper.beeps.clear();
    project::Document().AddingItem = false;
    FichaEntrada s;
    s.show();
    // Loading those choices sets the warning buttons without a single beep.
    EXPECT_TRUE(beeper.beeps.empty());
    EXPECT_TRUE(s.InfoButton(QStringLiteral("ToolbarRoldana"), 2)->isVisible());
}

TEST_F(DriveSheetTest, TheProfilePictureComesFromTheListThatSuitsItsWidth) {
    // The sheet as designed may grow to fit its texts with the font in use
    // (see the text width tests); the field-icon shift comes on top of that.
    FichaEntrada wide;
    // grown is the sheet's width minus its designed width of 9495/15 = 633 pixels.
    const int grown = wide.width() - 9495 / 15;
    EXPECT_GE(grown, 0);
    // The list of profile pictures is picked by ProfilePictureList from the picture box width; in
    // the designed box or wider it is list 1, with 324-pixel pictures.
    EXPECT_EQ(wide.ProfileList(), ProfilePictureList(wide.ProfilePicture()->width()));
    EXPECT_EQ(wide.ProfileList(), 1) << "324-pixel pictures in the box as designed, or wider";
    EXPECT_EQ(wide.ProfilePicture()->pixmap().width(), 324);
    // The buttons sit at their designed x plus the growth: OK at 7080/15 = 472, Cancel at 8280/15
    // = 552 and Defaults at (4560 + 4455 − 1095)/15 = 528.
    EXPECT_EQ(wide.OkButton()->x(), 7080 / 15 + grown);
    EXPECT_EQ(wide.CancelButton()->x(), 8280 / 15 + grown);
    EXPECT_EQ(wide.DefaultsButton()->x(), (4560 + 4455 - 1095) / 15 + grown);
    // Field icons are switched off before the second sheet is built, so only that sheet loses the
    // icon space.
    core::AppSettings().CamposComIcones = false;
    FichaEntrada narrow;
    // Without icons the picture box is 600/15 = 40 pixels narrower, so the list it gets may change
    // to the one with 284-pixel pictures.
    EXPECT_EQ(narrow.ProfilePicture()->width(), wide.ProfilePicture()->width() - 600 / 15) << "narrower by the shift";
    EXPECT_EQ(narrow.ProfileList(), ProfilePictureList(narrow.ProfilePicture()->width()));
    EXPECT_EQ(narrow.ProfilePicture()->pixmap().width(), narrow.ProfileList() == 1 ? 324 : 284);
    // The sheet loses 1200/15 = 80 pixels, and every bottom button moves left by the same amount
    // except the help toolbar, which stays at 120/15 = 8.
    EXPECT_EQ(narrow.width(), wide.width() - 1200 / 15) << "narrower by twice the field-icon shift";
    EXPECT_EQ(narrow.OkButton()->x(), wide.OkButton()->x() - 1200 / 15);
    EXPECT_EQ(narrow.CancelButton()->x(), wide.CancelButton()->x() - 1200 / 15);
    EXPECT_EQ(narrow.DefaultsButton()->x(), wide.DefaultsButton()->x() - 1200 / 15);
    EXPECT_EQ(narrow.HelpToolbar()->x(), 120 / 15) << "the help button stays";
    EXPECT_FALSE(narrow.Image(QStringLiteral("ImageTAG"))->isVisibleTo(&narrow));
    EXPECT_TRUE(narrow.ProfilePicture()->isVisibleTo(&narrow));
    // The information buttons still end flush with their fields' designed right edge.
    QToolBar* bar = narrow.InfoToolbar(QStringLiteral("ToolbarCorreiasNorma"));
    // The information toolbar starts exactly where the norm combo ends.
    EXPECT_EQ(narrow.ChoiceCombo(C::Norm)->x() + narrow.ChoiceCombo(C::Norm)->width(), bar->x());
}

TEST_F(DriveSheetTest, KeyStandardsAndTheSortedApplicationsWithTheirNumbers) {
    // Application names that sort in the reverse of catalogue order.
    class Names final : public gui::TextSource {
    public:
        // The text source is installed for the object's lifetime and removed in its destructor, so
        // sheets built after this test get the normal texts.
        Names() { gui::SetTextSource(this); }
        ~Names() override { gui::SetTextSource(nullptr); }
        QString Translate(const QString& section, const QString& key, const QString& replaced, bool strip) override {
            // Application k is named App (100 − k): application 1 is App 99 and application 20 is
            // App 80. Sorting by name therefore reverses catalogue order.
            if (section == QLatin1String("ind")) return QStringLiteral("App %1").arg(100 - key.toInt());
            // Machine type k is named Type (900 − k), so type 6 is Type 894.
            if (section.startsWith(QLatin1String("eqp"))) return QStringLiteral("Type %1").arg(900 - key.toInt());
            return core::Translate(section, key, replaced, strip);
        }
    } names;
    FichaEntrada s;
    QComboBox* motorKey = s.ChoiceCombo(C::MotorKey);
    ASSERT_EQ(motorKey->count(), 4);
    EXPECT_EQ(motorKey->itemText(0), QStringLiteral("No key"));
    EXPECT_EQ(motorKey->itemText(1), QStringLiteral("ISO R773 - Parallel key"));
    EXPECT_EQ(motorKey->itemText(3), QStringLiteral("ANSI B17.1 - Parallel key"));
    QComboBox* equipKey = s.ChoiceCombo(C::EquipKey);
    ASSERT_EQ(equipKey->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(equipKey->itemText(i), motorKey->itemText(i));

    QComboBox* apps = s.ApplicationCombo();
    // The twenty applications are sorted by name with App 80 first, and each item keeps its
    // catalogue number as data. That is how ApplicationNumber can still report 1 while App 99 is
    // shown.
    ASSERT_EQ(apps->count(), 20);
    EXPECT_EQ(apps->itemText(0), QStringLiteral("App 80")) << "alphabetical";
    EXPECT_EQ(apps->itemData(0).toInt(), 20) << "with its catalogue number";
    EXPECT_EQ(s.ApplicationNumber(), 1);
    EXPECT_EQ(apps->currentText(), QStringLiteral("App 99"));
    s.SelectApplication(12);
    // Application 12 offers six types. Selecting the application picks the alphabetically first
    // type, which is the highest number, 6.
    EXPECT_EQ(s.EquipTypeCombo()->count(), 6);
    EXPECT_EQ(s.EquipTypeNumber(), 6) << "the alphabetically first type, Type 894";
}

TEST_F(DriveSheetTest, InformationMessagesOfTheBeltsAndPulleysTab) {
    FichaEntrada s;
    // Button 1 on a toolbar opens its information message; button 2 is the warning, as used
    // elsewhere in this file.
    s.ShowInfo(QStringLiteral("ToolbarCorreiasNorma"), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Information"));
    EXPECT_EQ(shown[0].topic, QStringLiteral("Belts - Belt Standard"));
    EXPECT_EQ(shown[0].text.split(QLatin1Char('\r')).size(), 10);
    EXPECT_EQ(shown[0].pictureKey, QStringLiteral("Norma"));
    EXPECT_EQ(shown[0].beepType, 64);
    s.SetPosition(C::Institution, kRma);
    s.ShowInfo(QStringLiteral("ToolbarCorreiasNorma"), 1);
    // Each message is appended to shown, so the second call is read at index 1.
    const QStringList rma = shown[1].text.split(QLatin1Char('\r'));
    ASSERT_EQ(rma.size(), 14) << "RMA adds the light-duty block";
    EXPECT_EQ(rma[11], gui::Tr(QStringLiteral("lst"), 41125));

    s.ShowInfo(QStringLiteral("ToolbarRoldana"), 1);
    const QStringList idler = shown[2].text.split(QLatin1Char('\r'));
    ASSERT_EQ(idler.size(), 11);
    EXPECT_EQ(idler[3], QStringLiteral("1) Slack side, inside - ") + gui::Tr(QStringLiteral("inf"), 411932));
    EXPECT_EQ(idler[5], QStringLiteral("3) Tight side, inside - ") + gui::Tr(QStringLiteral("inf"), 411932));
    EXPECT_EQ(shown[2].topic, QStringLiteral("Idler Pulley"));

    s.SetPosition(C::PulleyArrangement, 2);
    s.ShowInfo(QStringLiteral("ToolbarPoliasPerfil"), 2);
    // The arrangement warning uses the exclamation icon and the picture of arrangement 2.
    EXPECT_EQ(shown[3].iconKey, QStringLiteral("Exclamação"));
    EXPECT_EQ(shown[3].beepType, 48);
    EXPECT_EQ(shown[3].pictureKey, QStringLiteral("PoliasPerfil3"));
    EXPECT_EQ(shown[3].text.split(QLatin1Char('\r')).size(), 16);
    // No message may put two bullets together, as an empty bulleted line would.
    for (const SheetMessage& m : shown) EXPECT_FALSE(m.text.contains(QStringLiteral("\u2022\u2022"))) << m.topic.toStdString();
}

TEST_F(DriveSheetTest, EditingCaptionAndTheRememberedTab) {
    // Five items are added and the current item is then set to 3, so the sheet edits item 3.
    for (int i = 0; i < 5; ++i) AddItem();
    project::Document().CurrentItemNumber = 3;
    project::Document().AddingItem = false;
    {
        FichaEntrada s;
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Drive Data - Item 3 of 5"));
        EXPECT_EQ(s.windowIcon().pixmap(16).toImage(),
                  gui::CurrentIcons().Picture(gui::ImageList::Icons16, QStringLiteral("Dados")).toImage());
        // Although the remembered tab is not yet set, the first edit sheet of a run opens on tab
        // 1.
        EXPECT_EQ(s.SelectedTab(), 1) << "the first sheet of a run opens on tab 1";
        s.SelectTab(3);
        s.OkButton()->click();
        EXPECT_TRUE(s.EntryAccepted());
    }
    // Accepting an edit stores the tab that was selected, tab 3, and keeps item 3 current without
    // adding a row.
    EXPECT_EQ(DriveSheetTab(), 3);
    EXPECT_EQ(project::Document().CurrentItemNumber, 3) << "editing keeps the item";
    EXPECT_EQ(project::Document().ItemCount, 5);
    {
        FichaEntrada s;
        EXPECT_EQ(s.SelectedTab(), 3);
        s.SelectTab(2);
        s.CancelButton()->click();
    }
    // Cancel does not store the tab selected before it, so the remembered tab stays 3.
    EXPECT_EQ(DriveSheetTab(), 3) << "Cancel leaves the remembered tab";
    project::Document().AddingItem = true;
    FichaEntrada adding;
    // An adding sheet always opens on tab 1, whatever tab is remembered.
    EXPECT_EQ(adding.SelectedTab(), 1);
}

TEST_F(DriveSheetTest, OkStopsAtTheFirstNumberOutOfRange) {
    project::Document().AddingItem = true;
    FichaEntrada s;
    s.show();
    FillNumbers(s);
    // Both power and driven shaft are out of range, but OK stops at the first bad field it checks.
    s.SetText(T::Power, QStringLiteral("5000"));
    s.SetText(T::EquipShaft, QStringLiteral("900"));
    s.OkButton()->click();
    EXPECT_FALSE(s.EntryAccepted());
    EXPECT_EQ(project::Document().ItemCount, 0) << "nothing stored";
    EXPECT_EQ(s.SelectedTab(), 2);
    ASSERT_EQ(shown.size(), 1u) << "only the power is reported";
    EXPECT_EQ(shown[0].topic, QStringLiteral("Power"));
    EXPECT_EQ(shown[0].title, QStringLiteral("Drive Data"));
    // The message gives the range as two bulleted lines, and the power text is clamped to its
    // highest value, 1000.
    EXPECT_EQ(shown[0].text, QStringLiteral("\u2022  Lowest value:  0.001 kW\r\u2022  Highest value:  1000 kW"));
    EXPECT_EQ(s.GetText(T::Power), QStringLiteral("1000"));
    EXPECT_EQ(s.GetText(T::EquipShaft), QStringLiteral("900")) << "later fields are not checked";

    // An empty field turns into 0 with a beep and no message.
    s.SetText(T::Power, QString());
    beeper.beeps.clear();
    s.OkButton()->click();
    EXPECT_EQ(s.GetText(T::Power), QStringLiteral("0"));
    EXPECT_EQ(PlainBeeps(), 1);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(DriveSheetTest, FahrenheitTemperaturesAreStoredInCelsius) {
    core::AppSettings().UnidadesMedida = QStringLiteral("1111112111");
    const project::ItemValues v = AddItem([](FichaEntrada& s) { s.SetSpinner(4, 100); });
    // 100 °F is stored as (100 − 32) × 5/9 = 37.777… °C.
    EXPECT_NEAR(v[f::Temperatura].toDouble(), 37.7777777777778, 1e-9);
    project::Document().AddingItem = false;
    FichaEntrada s;
    // Reloading converts the stored Celsius value back to the Fahrenheit 100 shown before.
    EXPECT_EQ(s.Spinner(4), 100);
}

TEST_F(DriveSheetTest, HelpTextOfTheSheet) {
    FichaEntrada s;
    s.ShowHelp();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Help"));
    EXPECT_EQ(shown[0].topic, QStringLiteral("Drive Data"));
    EXPECT_EQ(shown[0].pictureKey, QStringLiteral("Dados"));
    const QStringList lines = shown[0].text.split(QLatin1Char('\r'));
    // The help text has 22 lines, from a blank first line to the translated closing line at index
    // 21.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[21], gui::Tr(QStringLiteral("hlp"), 4190));
    EXPECT_FALSE(shown[0].text.contains(QStringLiteral("\u2022\u2022")));
}

}  // namespace
}  // namespace torqa::sheets::testing
