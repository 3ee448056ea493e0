/*
 * Moves one drive item between the sheet's controls and the working item table. LoadDriveItem
 * first sets every control to its new-item default, taken from the factory digits and then from
 * the saved new-item text. Unless adding, it then overwrites each control with the current row's
 * field whenever that field holds a usable value. StoreDriveItem goes the other way: it commits
 * the typed history texts, saves the current choices as the next new-item text, and converts every
 * control into its stored form (1-based positions, SI numbers, Celsius, no value for empty texts).
 * It writes all of them in one transaction. Both reach the sheet only through DriveSheetControls,
 * whose SetPosition runs the list's reactions, so the order of the calls matters.
 */
#include "sheets/DriveItemStore.h"

#include "core/Settings.h"
#include "core/Units.h"
#include "engineering/ErrorTexts.h"
#include "project/ProjectDocument.h"
#include "project/ProjectMessages.h"
#include "project/RecordStore.h"
#include "project/StoreError.h"
#include "sheets/DriveSheetRules.h"

#include <QVariant>

#include <cmath>
#include <optional>

namespace torqa::sheets {

namespace {

using C = DriveSheetControls::Choice;
using T = DriveSheetControls::Text;
namespace f = project::field;

// A stored whole number; nothing for no value, a text that is no number or a non-finite value.
std::optional<int> WholeValue(const QVariant& v) {
    // Stored numbers may come back as texts or as doubles. The value is cut toward zero, so 2.9
    // gives 2 and -2.9 gives -2. Anything beyond 1e9 in size is refused before the cast, so the
    // result always fits an int.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::abs(d) > 1e9) return std::nullopt;
    return static_cast<int>(std::trunc(d));
}

// Like WholeValue but keeps the fraction; used for the SI values of the number fields and for the
// stored Celsius temperature.
std::optional<double> NumberValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Sets the position given by a new-item group (factory first, then the setting).
void ApplyGroup(DriveSheetControls& s, C choice, NewItemGroup group, const QString& setting) {
    // Factory digits come first. A setting that is too short, holds a non-digit or names a
    // position outside the list (SetPosition then returns false) leaves the factory position
    // standing; a valid setting overrides it.
    for (const QString& text : {kFactoryNewItem, setting})
        if (const auto p = NewItemPosition(text, group)) s.SetPosition(choice, *p);
}

// These groups hold catalogue numbers, not positions, so the position NewItemPosition returns is
// turned back into the number: a group "07" gives position 6 and selects catalogue number 7.
void ApplyCatalogueGroup(DriveSheetControls& s, NewItemGroup group, const QString& setting) {
    for (const QString& text : {kFactoryNewItem, setting}) {
        if (const auto p = NewItemPosition(text, group)) {
            if (group == NewItemGroup::Application)
                s.SelectApplication(*p + 1);
            else
                s.SelectEquipType(*p + 1);
        }
    }
}

// The key standard the length unit suggests: DIN 6885-1 for mm, ANSI B17.1 for inches.
int DefaultKeyStandard(const QString& lengthLabel) {
    // Returns a position in the key standard list, not a standard number; any other length unit
    // gives position 0.
    if (lengthLabel == QLatin1String("mm")) return 2;
    if (lengthLabel == QLatin1String("in")) return 3;
    return 0;
}

}  // namespace

// The defaults come first so that each control holds a valid choice even when the row lacks the
// field. Their order follows the reactions: the institution refills the norm list before the norm
// is chosen, and norm and edge may force the pulley arrangement before it is reset. The two source
// lists enable or disable the load classes before those are tested and set.
void LoadDriveItem(DriveSheetControls& s, bool adding) {
    const QString setting = core::AppSettings().OpNovoItem;
    // 1. New-item defaults.
    ApplyGroup(s, C::Institution, NewItemGroup::Institution, setting);
    ApplyGroup(s, C::Norm, NewItemGroup::Norm, setting);
    ApplyGroup(s, C::Edge, NewItemGroup::Edge, setting);
    s.SetPosition(C::PulleyArrangement, 0);
    s.SetPosition(C::Groove, 0);
    s.SetPosition(C::Sense, 0);
    s.SetPosition(C::TensionerDirection, 0);
    // The tensioner position is set after its direction so that its reaction enables or disables
    // the direction list and redraws the direction picture for the default.
    s.SetPosition(C::TensionerPosition, 1);
    s.SetPosition(C::Idler, 0);
    ApplyGroup(s, C::MotorSource, NewItemGroup::MotorSource, setting);
    ApplyGroup(s, C::MotorType, NewItemGroup::MotorType, setting);
    // A disabled load list belongs to a catalogue source, whose type reaction has already forced
    // the class; only an editable list is reset.
    if (s.ChoiceEnabled(C::MotorLoad)) s.SetPosition(C::MotorLoad, 0);
    const QString lengthLabel = core::UnitLabel(core::kQuantityLength);
    s.SetUnitLabels(core::UnitLabel(core::kQuantityPower), core::UnitLabel(core::kQuantitySpeed), lengthLabel,
                    core::UnitLabel(core::kQuantityTemperature));
    s.SetPosition(C::MotorKey, DefaultKeyStandard(lengthLabel));
    ApplyGroup(s, C::EquipSource, NewItemGroup::EquipSource, setting);
    // Application before type: selecting an application refills the type list that the type number
    // is then looked up in.
    ApplyCatalogueGroup(s, NewItemGroup::Application, setting);
    ApplyCatalogueGroup(s, NewItemGroup::EquipType, setting);
    if (s.ChoiceEnabled(C::EquipLoad)) s.SetPosition(C::EquipLoad, 0);
    // Off by default, which disables the driven speed field through the sheet's ratio reaction.
    s.SetPredefinedRatio(false);
    s.SetPosition(C::EquipKey, DefaultKeyStandard(lengthLabel));
    // The temperature unit is the whole part of its factor. The spinner limits must be in place
    // before ResetOperatingConditions sets its default, because SetSpinner refuses a value outside
    // them.
    const int unit = static_cast<int>(core::UnitFactor(core::kQuantityTemperature));
    const auto [low, high] = TemperatureLimits(unit);
    s.SetTemperatureLimits(low, high);
    s.ResetOperatingConditions();
    // Adding stops here: a new item shows only the defaults.
    if (adding) return;

    // 2. The current row, field by field.
    project::RecordStore& store = project::WorkingDatabase();
    project::ItemValues v;
    // A closed table or a missing current row leaves the defaults without an error; a
    // CalculationError on the way does the same.
    try {
        if (!store.IsOpen()) return;
        project::PositionOnCurrentItem();
        if (!store.HasCurrentRow()) return;
        v = store.CurrentValues();
    } catch (const CalculationError&) {
        return;  // nothing to load: the defaults stand
    }
    // Lists are stored 1-based, so a stored 3 chooses position 2. A stored 0 gives -1, which
    // SetPosition refuses, leaving the default.
    auto position = [&](int field, C choice) {
        if (const auto n = WholeValue(v[field])) s.SetPosition(choice, *n - 1);
    };
    // The source fields are stored as true/false. The absolute value maps both 1 and -1 to
    // position 1 (catalogue), and 0 to position 0 (history lists).
    auto absolute = [&](int field, C choice) {
        if (const auto n = WholeValue(v[field])) s.SetPosition(choice, std::abs(*n));
    };
    // Unlike the number fields, any stored text is shown, including an empty one.
    auto text = [&](int field, T t) {
        if (v[field].isValid() && !v[field].isNull()) s.SetText(t, v[field].toString());
    };
    // Stored numbers are SI and are multiplied by the unit factor for display. A product beyond
    // the range of a double gives an empty text, which then empties the field.
    auto number = [&](int field, T t, core::Quantity q) {
        if (const auto n = NumberValue(v[field])) s.SetText(t, ShownNumber(*n, core::UnitFactor(q)));
    };

    text(f::Tag, T::Tag);
    position(f::Instituicao, C::Institution);
    position(f::Norma, C::Norm);
    position(f::Borda, C::Edge);
    position(f::PoliasPerfil, C::PulleyArrangement);
    position(f::PoliasCanal, C::Groove);
    position(f::PoliasSentido, C::Sense);
    position(f::EsticadorPosicao, C::TensionerPosition);
    position(f::EsticadorDirecao, C::TensionerDirection);
    position(f::RoldanaPosicao, C::Idler);
    absolute(f::MotorCadastrado, C::MotorSource);
    text(f::MotorTipo, T::MotorTypeText);
    position(f::MotorTipoN, C::MotorType);
    // The model text goes to the catalogue model box only when the stored source is the catalogue,
    // matching the box StoreDriveItem took it from.
    const auto motorSource = WholeValue(v[f::MotorCadastrado]);
    text(f::MotorModelo, motorSource && std::abs(*motorSource) == 1 ? T::MotorModel : T::MotorFeatures);
    if (s.ChoiceEnabled(C::MotorLoad)) position(f::MotorCarga, C::MotorLoad);
    number(f::MotorPotencia, T::Power, core::kQuantityPower);
    number(f::MotorRotacao, T::MotorSpeed, core::kQuantitySpeed);
    number(f::MotorEixo, T::MotorShaft, core::kQuantityLength);
    // Key standards are stored as positions themselves (not plus one), so no shift is applied
    // here.
    if (const auto n = WholeValue(v[f::MotorUniao])) s.SetPosition(C::MotorKey, *n);
    absolute(f::EquipCadastrado, C::EquipSource);
    text(f::EquipAplicacao, T::EquipApplication);
    // Application and type are stored as catalogue numbers. Selecting the application first
    // refills the type list that the type number is searched in.
    if (const auto n = WholeValue(v[f::EquipAplicacaoN])) s.SelectApplication(*n);
    text(f::EquipTipo, T::EquipTypeText);
    if (const auto n = WholeValue(v[f::EquipTipoN])) s.SelectEquipType(*n);
    if (s.ChoiceEnabled(C::EquipLoad)) position(f::EquipCarga, C::EquipLoad);
    // Any non-zero value, such as -1 or 1, turns the predefined ratio on.
    if (const auto n = WholeValue(v[f::EquipRelacaoPre])) s.SetPredefinedRatio(std::abs(*n) != 0);
    number(f::EquipRotacao, T::EquipSpeed, core::kQuantitySpeed);
    number(f::EquipEixo, T::EquipShaft, core::kQuantityLength);
    if (const auto n = WholeValue(v[f::EquipUniao])) s.SetPosition(C::EquipKey, *n);
    // Reads Dias and the two field numbers after it into spinners 1 to 3; SetSpinner ignores a
    // value outside a spinner's limits.
    for (int i = 0; i < 3; ++i)
        if (const auto n = WholeValue(v[f::Dias + i])) s.SetSpinner(i + 1, *n);
    position(f::PartidaTipo, C::StartType);
    // Celsius is converted to the display unit and rounded. A value outside the spinner's current
    // limits is refused by SetSpinner.
    if (const auto t = NumberValue(v[f::Temperatura]))
        if (const auto shown = ShownTemperature(*t, unit)) s.SetSpinner(4, *shown);
    position(f::Ventilacao, C::Ventilation);
    // One digit per box, the first for box 1. A short text sets only the boxes it covers, and a
    // digit other than 0, 1 or 2 leaves its box alone (a non-digit has digitValue -1). For example
    // "0120" sets boxes 1 to 4 to 0, 1, 2 and 0.
    if (v[f::Poluentes].isValid()) {
        const QString digits = v[f::Poluentes].toString();
        for (int i = 1; i <= 8 && i <= digits.size(); ++i) {
            const int d = digits.at(i - 1).digitValue();
            if (d >= 0 && d <= 2) s.SetPollutant(i, d);
        }
    }
}

namespace {

// An empty text is stored as no value rather than as an empty string.
QVariant TextOrNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// Positions become 1-based. No choice (-1) becomes no value, so a later load leaves that list at
// its default.
QVariant PositionPlusOne(int position) { return position < 0 ? QVariant() : QVariant(position + 1); }

// The SI value of the number field at `position`; a text that is no number
// fails the store, naming the field by its caption.
QVariant SiValue(int position, const QString& text, core::Quantity q) {
    // The number is divided by the unit factor to get back to SI: with a factor of 1000, a shown
    // 25 stores 0.025.
    const std::optional<double> n = ReadLocaleNumber(text);
    if (!n)
        throw project::StoreError(project::StoreError::kConversion,
                                  project::Msg(error_text::kNotANumber, {project::FieldCaption(position), text}).toStdString());
    return *n / core::UnitFactor(q);
}

}  // namespace

// Steps 1 and 2 change the history lists and the settings before the row is written, so they stand
// even when the store fails.
bool StoreDriveItem(DriveSheetControls& s, bool adding) {
    // 1. The typed history texts.
    s.CommitHistory(1);
    // History texts 2 to 5 are committed only for a source on history lists (position 0); with the
    // catalogue, those history boxes are hidden.
    if (s.Position(C::MotorSource) == 0) {
        s.CommitHistory(2);
        s.CommitHistory(3);
    }
    if (s.Position(C::EquipSource) == 0) {
        s.CommitHistory(4);
        s.CommitHistory(5);
    }
    // 2. The defaults of the next new item.
    NewItemChoices choices;
    choices.institution = s.Position(C::Institution);
    choices.norm = s.Position(C::Norm);
    choices.edge = s.Position(C::Edge);
    choices.motorSource = s.Position(C::MotorSource);
    choices.motorType = s.Position(C::MotorType);
    choices.equipSource = s.Position(C::EquipSource);
    // Application and type are saved as catalogue numbers, not positions, matching how
    // ApplyCatalogueGroup reads them back.
    choices.application = s.ApplicationNumber();
    choices.equipType = s.EquipTypeNumber();
    core::AppSettings().OpNovoItem = BuildNewItemText(choices);

    // 3. The row, in one transaction.
    project::RecordStore& store = project::WorkingDatabase();
    project::ProjectDocument& doc = project::Document();
    // Records whether the transaction was started. A failure while building the values, such as a
    // number that does not convert, happens before BeginTransaction, so nothing is rolled back.
    bool begun = false;
    try {
        const bool motorCatalogue = s.Position(C::MotorSource) == 1;
        const bool equipCatalogue = s.Position(C::EquipSource) == 1;
        const int unit = static_cast<int>(core::UnitFactor(core::kQuantityTemperature));
        project::ItemValues v;
        v[f::Tag] = TextOrNull(s.GetText(T::Tag));
        v[f::Instituicao] = PositionPlusOne(s.Position(C::Institution));
        v[f::Norma] = PositionPlusOne(s.Position(C::Norm));
        v[f::Borda] = PositionPlusOne(s.Position(C::Edge));
        v[f::PoliasPerfil] = PositionPlusOne(s.Position(C::PulleyArrangement));
        v[f::PoliasCanal] = PositionPlusOne(s.Position(C::Groove));
        v[f::PoliasSentido] = PositionPlusOne(s.Position(C::Sense));
        v[f::EsticadorPosicao] = PositionPlusOne(s.Position(C::TensionerPosition));
        // The direction means nothing without a tensioner, so position 0 stores no value.
        v[f::EsticadorDirecao] =
            s.Position(C::TensionerPosition) == 0 ? QVariant() : PositionPlusOne(s.Position(C::TensionerDirection));
        v[f::RoldanaPosicao] = PositionPlusOne(s.Position(C::Idler));
        // Stored as a bool: true for the catalogue (position 1), false otherwise, including no
        // choice.
        v[f::MotorCadastrado] = motorCatalogue;
        // The two forms exclude each other: the free text is stored only for history lists, and
        // the type position only for the catalogue.
        v[f::MotorTipo] = motorCatalogue ? QVariant() : TextOrNull(s.GetText(T::MotorTypeText));
        v[f::MotorTipoN] = motorCatalogue ? PositionPlusOne(s.Position(C::MotorType)) : QVariant();
        v[f::MotorModelo] = TextOrNull(s.GetText(motorCatalogue ? T::MotorModel : T::MotorFeatures));
        // Stored even when the list is disabled, where the type reaction chose the class.
        v[f::MotorCarga] = PositionPlusOne(s.Position(C::MotorLoad));
        v[f::MotorPotencia] = SiValue(f::MotorPotencia, s.GetText(T::Power), core::kQuantityPower);
        v[f::MotorRotacao] = SiValue(f::MotorRotacao, s.GetText(T::MotorSpeed), core::kQuantitySpeed);
        v[f::MotorEixo] = SiValue(f::MotorEixo, s.GetText(T::MotorShaft), core::kQuantityLength);
        // Key standards are stored as plain positions, with no choice stored as 0.
        v[f::MotorUniao] = std::max(0, s.Position(C::MotorKey));
        v[f::EquipCadastrado] = equipCatalogue;
        v[f::EquipAplicacao] = equipCatalogue ? QVariant() : TextOrNull(s.GetText(T::EquipApplication));
        v[f::EquipAplicacaoN] = equipCatalogue && s.ApplicationNumber() > 0 ? QVariant(s.ApplicationNumber()) : QVariant();
        v[f::EquipTipo] = equipCatalogue ? QVariant() : TextOrNull(s.GetText(T::EquipTypeText));
        v[f::EquipTipoN] = equipCatalogue && s.EquipTypeNumber() > 0 ? QVariant(s.EquipTypeNumber()) : QVariant();
        v[f::EquipCarga] = PositionPlusOne(s.Position(C::EquipLoad));
        v[f::EquipRelacaoPre] = s.PredefinedRatio();
        // The driven speed is stored only with a predefined ratio; without one its field is
        // disabled and is not checked.
        v[f::EquipRotacao] = s.PredefinedRatio() ? SiValue(f::EquipRotacao, s.GetText(T::EquipSpeed), core::kQuantitySpeed) : QVariant();
        v[f::EquipEixo] = SiValue(f::EquipEixo, s.GetText(T::EquipShaft), core::kQuantityLength);
        v[f::EquipUniao] = std::max(0, s.Position(C::EquipKey));
        v[f::Dias] = s.Spinner(1);
        v[f::Horas] = s.Spinner(2);
        v[f::Partidas] = s.Spinner(3);
        v[f::PartidaTipo] = PositionPlusOne(s.Position(C::StartType));
        // Converted back to Celsius: a shown 77 in Fahrenheit stores (77 - 32) / 1.8 = 25.
        v[f::Temperatura] = StoredTemperature(s.Spinner(4), unit);
        v[f::Ventilacao] = PositionPlusOne(s.Position(C::Ventilation));
        QString pollutants;
        // One digit per box in box order: box 2 checked (1) and box 5 marked (2) give "01002000".
        for (int i = 1; i <= 8; ++i) pollutants += QString::number(s.Pollutant(i));
        v[f::Poluentes] = pollutants;

        // All conversions are done by now; from here only the store itself can fail.
        store.BeginTransaction();
        begun = true;
        if (adding) {
            store.AddNew();
        } else {
            project::PositionOnCurrentItem();
            store.Edit();
        }
        // Fields 1 to 36 are written in order, each from its own slot in v.
        for (int field = 1; field <= 36; ++field) store.SetValue(field, v[static_cast<size_t>(field)]);
        store.Update();
        store.CommitTransaction();
        begun = false;
        // The new row is taken to be the last one, so its number is the record count.
        if (adding) {
            store.MoveLast();
            doc.CurrentItemNumber = store.RecordCount();
        }
        project::RefreshItemCount();
        return true;
    } catch (const CalculationError& e) {
        try {
            // The edit is cancelled before the rollback, and the rollback happens only if this
            // call began the transaction.
            if (store.IsEditing()) store.CancelUpdate();
            if (begun && store.InTransaction()) store.RollbackTransaction();
            project::RefreshItemCount();
            project::PositionOnCurrentItem();
        } catch (const CalculationError&) {
            // The row is as it was; the cursor is placed again by the next command.
        }
        // Message 4131 heads the number and description of the error that stopped the store.
        project::ShowErrorBox(project::Msg(4131) + QStringLiteral("\r\r") +
                              project::ErrorDetails(e.number(), QString::fromStdString(e.description())));
        return false;
    }
}

}  // namespace torqa::sheets
