/*
 * Checks the coded inputs of a drive item one field at a time and stops at the first bad one by
 * raising a CalculationError with number kUnsupportedDriveCode. Each range check goes through
 * RequireRange, which names the field by its data-sheet caption. The family-and-edge pair is
 * checked against a fixed list right after the edge, and the pollutant text is checked last. The
 * order matters: the checks that come later rely on the values that earlier checks have already
 * accepted.
 */
#include "engineering/DriveValidation.h"

#include "engineering/ErrorTexts.h"
#include "engineering/TextSource.h"
#include "numeric/CalculationError.h"

namespace torqa {
namespace {

// An input outside its codes, named by its field's caption.
void RequireRange(int value, int lowest, int highest, std::string_view column) {
    // Both bounds are inclusive. With bounds 1 and 3, the values 1, 2 and 3 pass, while 0 and 4
    // raise an error whose message holds the caption and the bad value.
    if (value < lowest || value > highest)
        RaiseError(kUnsupportedDriveCode, error_text::kNotAChoice, {FieldCaption(column), std::to_string(value)});
}

// The standard of a belt family, as the belt lists name it.
std::string StandardName(const std::string& familyCode) {
    // Maps a family code to the standard its belt lists cite. Several codes share one name, for
    // example "11" and "12".
    static const char* const kNames[][2] = {
        {"11", "ISO 4184"}, {"12", "ISO 4184"}, {"13", "ISO 8419"}, {"21", "DIN 2215"},
        {"22", "DIN 7753"}, {"31", "RMA IP-20"}, {"32", "RMA IP-22"}, {"33", "RMA IP-23"},
    };
    for (const auto& n : kNames)
        if (familyCode == n[0]) return n[1];
    // A code that is not in the table is returned as it is, so the message still names something.
    return familyCode;
}

}  // namespace

bool IsSupportedFamilyEdgeCode(const std::string& code) {
    static const char* const kCodes[] = {"111", "112", "121", "122", "131", "132", "211", "212",
                                         "221", "222", "311", "312", "321", "322", "331"};
    for (const char* c : kCodes)
        if (code == c) return true;
    return false;
}

void ValidateDriveCodes(const DriveRecord& r) {
    RequireRange(r.BeltInstitution, 1, 3, "Instituição");
    // The series bound depends on the body, which the line before has already accepted. Body 2
    // allows series 1 to 2, and the other bodies allow 1 to 3.
    RequireRange(r.BeltNorm, 1, r.BeltInstitution == 2 ? 2 : 3, "Norma");
    RequireRange(r.BeltEdge, 1, 2, "Borda");
    const std::string code = FamilyEdgeCode(r);
    // The edge is already known to be 1 or 2, so the list key "4113" followed by the edge digit
    // names a real edge type in the message.
    if (!IsSupportedFamilyEdgeCode(code))
        RaiseError(kUnsupportedDriveCode, error_text::kUnsupportedEdge,
                   {StandardName(FamilyCode(r)), Translate("lst", "4113" + std::to_string(r.BeltEdge))});

    RequireRange(r.PulleyArrangement, 1, 3, "Polias Perfil");
    RequireRange(r.GrooveVariant, 1, 2, "Polias Canal");
    RequireRange(r.RotationDirection, 1, 2, "Polias Sentido");
    RequireRange(r.TakeUpPosition, 1, 3, "Esticador Posição");
    // Without a take-up the direction is not stored (0); with one it is 1 to 4.
    RequireRange(r.TakeUpDirection, r.TakeUpPosition == 1 ? 0 : 1, 4, "Esticador Direção");
    RequireRange(r.IdlerPosition, 1, 5, "Roldana Posição");
    RequireRange(r.DriverLoadClass, 1, 4, "Motor Carga");
    RequireRange(r.DrivenLoadClass, 1, 4, "Equip Carga");
    RequireRange(r.DriverKeyStandard, 0, 3, "Motor União");
    RequireRange(r.DrivenKeyStandard, 0, 3, "Equip União");
    RequireRange(r.StartType, 1, 3, "Partida Tipo");
    RequireRange(r.Ventilation, 1, 4, "Ventilação");
    RequireRange(r.ProfileIndex, 0, 7, "Perfil");

    // Text shorter than three characters fails. Every character, not only the first three, must be
    // a digit. The message quotes the text so that empty or blank input stays visible.
    bool pollutantsValid = r.Pollutants.size() >= 3;
    for (std::size_t i = 0; pollutantsValid && i < r.Pollutants.size(); ++i)
        pollutantsValid = r.Pollutants[i] >= '0' && r.Pollutants[i] <= '9';
    if (!pollutantsValid)
        RaiseError(kUnsupportedDriveCode, error_text::kNotAChoice, {FieldCaption("Poluentes"), "\"" + r.Pollutants + "\""});
}

}  // namespace torqa
