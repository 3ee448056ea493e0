#include "engineering/DriveValidation.h"

#include "numeric/CalculationError.h"

namespace torqa {
namespace {

[[noreturn]] void Unsupported(const std::string& description) {
    throw CalculationError(kUnsupportedDriveCode, description);
}

void RequireRange(int value, int lowest, int highest, const char* what, const char* meaning) {
    if (value < lowest || value > highest)
        Unsupported(std::string("Unsupported ") + what + " " + std::to_string(value) + " (expected " + meaning + ")");
}

std::string FamilyName(const std::string& familyCode) {
    static const char* const kNames[][2] = {
        {"11", "ISO 4184 classical"}, {"12", "ISO 4184 narrow"}, {"13", "ISO 8419"}, {"21", "DIN 2215"},
        {"22", "DIN 7753"},           {"31", "RMA IP-20"},       {"32", "RMA IP-22"}, {"33", "RMA IP-23"},
    };
    for (const auto& n : kNames)
        if (familyCode == n[0]) return n[1];
    return "family " + familyCode;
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
    RequireRange(r.BeltInstitution, 1, 3, "belt standards body", "1 ISO, 2 DIN or 3 RMA");
    if (r.BeltInstitution == 2)
        RequireRange(r.BeltNorm, 1, 2, "DIN belt series", "1 DIN 2215 or 2 DIN 7753");
    else if (r.BeltInstitution == 1)
        RequireRange(r.BeltNorm, 1, 3, "ISO belt series", "1 ISO 4184 classical, 2 ISO 4184 narrow or 3 ISO 8419");
    else
        RequireRange(r.BeltNorm, 1, 3, "RMA belt series", "1 RMA IP-20, 2 RMA IP-22 or 3 RMA IP-23");
    RequireRange(r.BeltEdge, 1, 2, "belt edge type", "1 wrapped or 2 raw edge");
    const std::string code = FamilyEdgeCode(r);
    if (!IsSupportedFamilyEdgeCode(code))
        Unsupported("Unsupported belt family: " + FamilyName(FamilyCode(r)) + " belts " +
                    (r.BeltEdge == 2 ? "with raw edges" : "with wrapped edges") + " (code " + code + ")");

    RequireRange(r.PulleyArrangement, 1, 3, "pulley arrangement", "1 V-V, 2 V-flat or 3 flat-V");
    RequireRange(r.GrooveVariant, 1, 2, "groove type", "1 standard or 2 deep groove");
    RequireRange(r.RotationDirection, 1, 2, "direction of rotation", "1 clockwise or 2 anticlockwise");
    RequireRange(r.TakeUpPosition, 1, 3, "take-up position", "1 none, 2 driver or 3 driven machine");
    if (r.TakeUpPosition == 1)
        RequireRange(r.TakeUpDirection, 0, 4, "take-up direction", "0 to 4");
    else
        RequireRange(r.TakeUpDirection, 1, 4, "take-up direction",
                     "1 automatic, 2 horizontal, 3 vertical or 4 along the centre line");
    RequireRange(r.IdlerPosition, 1, 5, "idler position", "1 to 5");
    RequireRange(r.DriverLoadClass, 1, 4, "driver load class", "1 to 4");
    RequireRange(r.DrivenLoadClass, 1, 4, "driven machine load class", "1 to 4");
    RequireRange(r.DriverKeyStandard, 0, 3, "driver key standard",
                 "0 none, 1 ISO R773, 2 DIN 6885-1 or 3 ANSI B17.1");
    RequireRange(r.DrivenKeyStandard, 0, 3, "driven machine key standard",
                 "0 none, 1 ISO R773, 2 DIN 6885-1 or 3 ANSI B17.1");
    RequireRange(r.StartType, 1, 3, "start type", "1 soft, 2 under full load or 3 reversing");
    RequireRange(r.Ventilation, 1, 4, "ventilation", "1 none to 4 strong air flow");
    RequireRange(r.ProfileIndex, 0, 7, "belt profile index", "0 to choose, or 1 to 7");

    bool pollutantsValid = r.Pollutants.size() >= 3;
    for (std::size_t i = 0; pollutantsValid && i < r.Pollutants.size(); ++i)
        pollutantsValid = r.Pollutants[i] >= '0' && r.Pollutants[i] <= '9';
    if (!pollutantsValid)
        Unsupported("Unsupported pollutants \"" + r.Pollutants + "\" (expected one digit per pollutant)");
}

}  // namespace torqa
