/*
 * Lists the drive item columns the loader copies into the record, derives family codes and flags
 * from the record's numeric inputs, and fills the record's display texts. DriveItemInputs gives
 * the ordered column list the loader walks; BuildDisplayTexts then runs on the loaded record,
 * reading inputs such as the family digits, groove variant and catalogue flags, and calling the
 * flag setters between the texts. All translated texts come from Translate, either from the "lst"
 * and "opt" sections or from the equipment catalogue sections, so they follow the installed
 * TextSource.
 */
#include "engineering/DriveRecord.h"

#include "engineering/EquipmentCatalogue.h"
#include "engineering/TextSource.h"

namespace torqa {
namespace {

using R = DriveRecord;

// hasDefault false marks a column that must hold a value; its defaultValue of 0 is only filled in
// to complete the struct.
DriveItemInput Required(std::string_view field, std::string_view column, DriveFieldPointer member) {
    return DriveItemInput{field, column, member, false, 0.0};
}

// Numbers default to 0 unless a value is given; in the list below only Inclination passes one
// (kDefaultInclination).
DriveItemInput Optional(std::string_view field, std::string_view column, DriveFieldPointer member,
                        double defaultValue = 0.0) {
    return DriveItemInput{field, column, member, true, defaultValue};
}

// Builds the "lst" key by appending the decimal text of the digit to the prefix. For example,
// prefix "4113" with BeltEdge 2 gives key "41132".
std::string Lst(const std::string& prefix, std::int16_t digit) {
    return Translate("lst", prefix + std::to_string(digit));
}

}  // namespace

// The static list is built once, on the first call. Its order is the copy order, so a required
// column without value stops the load with every earlier entry already copied. There are 46
// entries, matching the header.
const std::vector<DriveItemInput>& DriveItemInputs() {
    static const std::vector<DriveItemInput> inputs = {
        Optional("ItemTag", "TAG", &R::ItemTag),
        Required("BeltInstitution", "Instituição", &R::BeltInstitution),
        Required("BeltNorm", "Norma", &R::BeltNorm),
        Required("BeltEdge", "Borda", &R::BeltEdge),
        Required("PulleyArrangement", "Polias Perfil", &R::PulleyArrangement),
        Required("GrooveVariant", "Polias Canal", &R::GrooveVariant),
        Required("RotationDirection", "Polias Sentido", &R::RotationDirection),
        Required("TakeUpPosition", "Esticador Posição", &R::TakeUpPosition),
        Optional("TakeUpDirection", "Esticador Direção", &R::TakeUpDirection),
        Required("IdlerPosition", "Roldana Posição", &R::IdlerPosition),
        Required("DriverFromCatalogue", "Motor Cadastrado", &R::DriverFromCatalogue),
        Optional("DriverTypeText", "Motor Tipo", &R::DriverTypeText),
        Optional("DriverTypeIndex", "Motor TipoN", &R::DriverTypeIndex),
        Optional("DriverModel", "Motor Modelo", &R::DriverModel),
        Required("DriverLoadClass", "Motor Carga", &R::DriverLoadClass),
        Required("DriverPower", "Motor Potência", &R::DriverPower),
        Required("DriverSpeed", "Motor Rotação", &R::DriverSpeed),
        Required("DriverShaftDiameter", "Motor Eixo", &R::DriverShaftDiameter),
        Required("DriverKeyStandard", "Motor União", &R::DriverKeyStandard),
        Required("DrivenFromCatalogue", "Equip Cadastrado", &R::DrivenFromCatalogue),
        Optional("DrivenApplicationText", "Equip Aplicação", &R::DrivenApplicationText),
        Optional("DrivenApplicationIndex", "Equip AplicaçãoN", &R::DrivenApplicationIndex),
        Optional("DrivenTypeText", "Equip Tipo", &R::DrivenTypeText),
        Optional("DrivenTypeIndex", "Equip TipoN", &R::DrivenTypeIndex),
        Required("DrivenLoadClass", "Equip Carga", &R::DrivenLoadClass),
        Required("PresetSpeedRatio", "Equip RelaçãoPré", &R::PresetSpeedRatio),
        Optional("DrivenSpeed", "Equip Rotação", &R::DrivenSpeed),
        Required("DrivenShaftDiameter", "Equip Eixo", &R::DrivenShaftDiameter),
        Required("DrivenKeyStandard", "Equip União", &R::DrivenKeyStandard),
        Required("DaysPerWeek", "Dias", &R::DaysPerWeek),
        Required("HoursPerDay", "Horas", &R::HoursPerDay),
        Required("StartsPerHour", "Partidas", &R::StartsPerHour),
        Required("StartType", "Partida Tipo", &R::StartType),
        Required("AmbientTemperature", "Temperatura", &R::AmbientTemperature),
        Required("Ventilation", "Ventilação", &R::Ventilation),
        Required("Pollutants", "Poluentes", &R::Pollutants),
        Optional("ProfileIndex", "Perfil", &R::ProfileIndex),
        Optional("BeltLength", "Comprimento", &R::BeltLength),
        Optional("DriverPulleyDiameter", "ØMotor", &R::DriverPulleyDiameter),
        Optional("DrivenPulleyDiameter", "ØEquip", &R::DrivenPulleyDiameter),
        Optional("Inclination", "Inclinação", &R::Inclination, kDefaultInclination),
        Optional("ProfileScaleMode", "Perfil Grupo", &R::ProfileScaleMode),
        Optional("LengthScaleMode", "Comprimento Grupo", &R::LengthScaleMode),
        Optional("DriverDiameterScaleMode", "ØMotor Grupo", &R::DriverDiameterScaleMode),
        Optional("DrivenDiameterScaleMode", "ØEquip Grupo", &R::DrivenDiameterScaleMode),
        Optional("InclinationScaleMode", "Inclinação Grupo", &R::InclinationScaleMode),
    };
    return inputs;
}

// The decimal digits are joined with no separator. Only single-digit values give a two-character
// code; BeltInstitution 1 with BeltNorm 12 gives "112", which IsKnownFamilyCode rejects.
std::string FamilyCode(const DriveRecord& record) {
    return std::to_string(record.BeltInstitution) + std::to_string(record.BeltNorm);
}

std::string FamilyEdgeCode(const DriveRecord& record) {
    return FamilyCode(record) + std::to_string(record.BeltEdge);
}

bool IsKnownFamilyCode(const std::string& code) {
    return code == "11" || code == "12" || code == "13" || code == "21" || code == "22" || code == "31" ||
           code == "32" || code == "33";
}

void SetFamilySystemFlags(DriveRecord& record) {
    const std::string code = FamilyCode(record);
    if (!IsKnownFamilyCode(code)) return;  // an unknown family keeps the previous flags
    // Of the eight known codes, "13", "32" and "33" are not datum families, and "12", "13", "22"
    // and "32" are narrow. For example, "13" sets DatumSystemFamily false and NarrowSectionFamily
    // true.
    record.DatumSystemFamily = code == "11" || code == "12" || code == "21" || code == "22" || code == "31";
    record.NarrowSectionFamily = code == "12" || code == "13" || code == "22" || code == "32";
}

void SetPulleyFlatFlags(DriveRecord& record) {
    // Arrangement 1, or any value other than 2 and 3, leaves both pulleys not flat.
    record.DriverPulleyFlat = record.PulleyArrangement == 3;
    record.DrivenPulleyFlat = record.PulleyArrangement == 2;
}

void SetIdlerFlag(DriveRecord& record) {
    record.IdlerOnBeltBack = record.IdlerPosition == 3 || record.IdlerPosition == 5;
}

// Takes int, so the std::int16_t key standards of the record widen without loss.
std::string KeyStandardName(int standard) {
    switch (standard) {
    case 1: return "ISO R773";
    case 2: return "DIN 6885-1";
    case 3: return "ANSI B17.1";
    default: return std::string();
    }
}

namespace {

// A known code gives its standard name, " - ", and the translated text of that entry's key. For
// example, "22" gives "DIN 7753 - " followed by the text of key "41122". An unknown code gives
// only the text of key "41120".
std::string BeltStandardText(const std::string& code) {
    struct Entry { const char* code; const char* standard; const char* key; };
    static const Entry kEntries[] = {
        {"11", "ISO 4184", "41121"},  {"12", "ISO 4184", "41123"},  {"13", "ISO 8419", "41124"},
        {"21", "DIN 2215", "41121"},  {"22", "DIN 7753", "41122"},  {"31", "RMA IP-20", "41121"},
        {"32", "RMA IP-22", "41122"}, {"33", "RMA IP-23", "41125"},
    };
    for (const Entry& e : kEntries)
        if (code == e.code) return std::string(e.standard) + " - " + Translate("lst", e.key);
    return Translate("lst", "41120");
}

// "31" and "32" return their names untranslated and ignore the groove variant. The other known
// codes wrap the name in parentheses when GrooveVariant is not 1, so "21" with variant 2 gives
// "(DIN 2217)". Unknown codes fall back to key "41120".
std::string PulleyStandardText(const std::string& code, std::int16_t grooveVariant) {
    if (code == "31") return "RMA IP-20";
    if (code == "32") return "RMA IP-22";
    std::string standard;
    if (code == "11" || code == "12") standard = "ISO 4183";
    else if (code == "13") standard = "ISO 5290";
    else if (code == "21") standard = "DIN 2217";
    else if (code == "22") standard = "DIN 2211";
    else if (code == "33") standard = "RMA IP-23";
    else return Translate("lst", "41120");
    return grooveVariant != 1 ? "(" + standard + ")" : standard;
}

// 0, meaning no key, and every value KeyStandardName does not name give the text of key "41280"
// alone.
std::string KeyStandardText(std::int16_t standard) {
    const std::string name = KeyStandardName(standard);
    if (name.empty()) return Translate("lst", "41280");
    return name + " - " + Translate("lst", "41281");
}

// Each character other than '0', at 1-based position k, adds the "opt" text of key 413400 + k,
// joined by ", ". For example, "01000010" gives the texts of 413402 and 413407. A string that is
// empty or all '0' gives the text of key 413400.
std::string PollutantsText(const std::string& pollutants) {
    std::string text;
    for (std::size_t k = 1; k <= pollutants.size(); ++k) {
        if (pollutants[k - 1] == '0') continue;
        if (!text.empty()) text += ", ";
        text += Translate("opt", std::to_string(413400 + k), std::string(), true);
    }
    if (text.empty()) text = Translate("opt", "413400", std::string(), true);
    return text;
}

}  // namespace

// Each text reads only loaded inputs; the flag setters between the texts write flags that no text
// here reads. The family code is computed once and shared by both standard texts.
void BuildDisplayTexts(DriveRecord& r) {
    const std::string code = FamilyCode(r);
    r.BeltStandardText = BeltStandardText(code);
    SetFamilySystemFlags(r);
    r.BeltEdgeText = Lst("4113", r.BeltEdge);
    SetPulleyFlatFlags(r);
    r.GrooveVariantText = Lst("4115", r.GrooveVariant);
    r.PulleyStandardText = PulleyStandardText(code, r.GrooveVariant);
    r.RotationDirectionText = Lst("4116", r.RotationDirection);
    r.TakeUpPositionText = Lst("4117", r.TakeUpPosition);
    // With no take-up (position 1) the direction text is cleared instead of being looked up.
    r.TakeUpDirectionText = r.TakeUpPosition == 1 ? std::string() : Lst("4118", r.TakeUpDirection);
    r.IdlerPositionText = Lst("4119", r.IdlerPosition);
    SetIdlerFlag(r);
    // A driver not taken from the catalogue keeps the type text copied from the item row.
    if (r.DriverFromCatalogue) r.DriverTypeText = Lst("4121", r.DriverTypeIndex);
    r.DriverLoadClassText = Lst("4125", r.DriverLoadClass);
    r.DriverKeyStandardText = KeyStandardText(r.DriverKeyStandard);
    if (r.DrivenFromCatalogue) {
        r.DrivenApplicationText =
            Translate(std::string(kEquipmentApplicationSection), std::to_string(r.DrivenApplicationIndex));
        // The type text is looked up in the section chosen by the application index, so the same
        // type index can give different texts under different applications.
        r.DrivenTypeText =
            Translate(EquipmentTypeSection(r.DrivenApplicationIndex), std::to_string(r.DrivenTypeIndex));
    }
    r.DrivenLoadClassText = Lst("4125", r.DrivenLoadClass);
    r.DrivenKeyStandardText = KeyStandardText(r.DrivenKeyStandard);
    r.StartTypeText = Lst("4132", r.StartType);
    r.VentilationText = Lst("4133", r.Ventilation);
    r.PollutantsText = PollutantsText(r.Pollutants);
}

}  // namespace torqa
