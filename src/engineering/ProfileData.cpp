// The profile data stage: section and groove data from the family tables, the
// smallest pulley and idler diameters, the speed limits of the profile and the
// largest recommended speed of the smaller pulley.

#include "engineering/ProfileData.h"

#include "engineering/DriveRecord.h"
#include "engineering/SectionData.h"
#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <array>

namespace torqa {

namespace {

using SpeedList = std::array<double, 7>;

struct SpeedGroup {
    double beltSpeed;  // largest recommended belt speed, m/s
    SpeedList practicableWrapped;
    SpeedList practicableRaw;
    SpeedList admissibleWrapped;
    SpeedList admissibleRaw;
};

// Classical belts: ISO 4184 and DIN 2215 classical and RMA IP-20.
constexpr SpeedGroup kClassical{
    30,
    {25000, 11260, 7970, 4430, 3290, 1910, 990},
    {25000, 12420, 6680, 6200, 5730, 0, 0},
    {32650, 14720, 10300, 6630, 4490, 2630, 2050},
    {32140, 16320, 8560, 7880, 6870, 0, 0},
};

// Narrow belts on datum diameters: ISO 4184 and DIN 7753 narrow.
constexpr SpeedGroup kNarrow{
    40,
    {0, 8500, 6170, 4470, 3100, 0, 0},
    {0, 13700, 10620, 7920, 7100, 0, 0},
    {0, 12070, 8720, 6320, 4280, 0, 0},
    {0, 18650, 14490, 10520, 9500, 0, 0},
};

// Narrow belts on effective diameters: ISO 8419 and RMA IP-22.
constexpr SpeedGroup kNarrowEffective{
    40,
    {0, 0, 9900, 5110, 2730, 0, 0},
    {0, 0, 15000, 9030, 0, 0, 0},
    {0, 0, 12520, 6500, 3500, 0, 0},
    {0, 0, 17610, 10710, 0, 0, 0},
};

// Light-duty belts (RMA IP-23): one list for both edge types.
constexpr SpeedGroup kLightDuty{
    30,
    {10500, 7050, 6400, 3680, 0, 0, 0},
    {10500, 7050, 6400, 3680, 0, 0, 0},
    {14040, 9450, 7380, 5220, 0, 0, 0},
    {14040, 9450, 7380, 5220, 0, 0, 0},
};

const SpeedGroup* FindSpeedGroup(const std::string& familyCode) {
    if (familyCode == "11" || familyCode == "21" || familyCode == "31") return &kClassical;
    if (familyCode == "12" || familyCode == "22") return &kNarrow;
    if (familyCode == "13" || familyCode == "32") return &kNarrowEffective;
    if (familyCode == "33") return &kLightDuty;
    return nullptr;
}

// The rim speed permitted for iron pulleys, m/s.
constexpr double kIronRimSpeed = 33.02;

}  // namespace

std::string PulleyPictureFamilyCodeFor(const std::string& familyAndEdgeCode) {
    const auto* table = section_data::FindFamilyTable(familyAndEdgeCode);
    return table ? std::string(table->pictureCode) : std::string();
}

bool SpeedLimitsFor(const std::string& familyCode, int beltEdge, int profileIndex,
                    ProfileSpeedLimits& limits) {
    const SpeedGroup* group = FindSpeedGroup(familyCode);
    if (!group || profileIndex < 1 || profileIndex > 7) return false;
    const std::size_t i = static_cast<std::size_t>(profileIndex - 1);
    const bool wrapped = beltEdge == 1;
    limits.maxRecommendedBeltSpeed = group->beltSpeed;
    limits.maxPracticableSpeed = wrapped ? group->practicableWrapped[i] : group->practicableRaw[i];
    limits.maxAdmissibleSpeed = wrapped ? group->admissibleWrapped[i] : group->admissibleRaw[i];
    return true;
}

double BeltSpeedLimit(double beltSpeed, double referenceDiameter, double pitchLineOffset) {
    const double pitchDiameter = referenceDiameter + 2 * pitchLineOffset;
    return CheckedFinite(CheckedDivide(CheckedDivide(beltSpeed, pitchDiameter / 1000), kPi) * 60);
}

double RimSpeedLimit(double referenceDiameter, double grooveHeightAboveDatum) {
    const double outsideDiameter = referenceDiameter + 2 * grooveHeightAboveDatum;
    return CheckedFinite(CheckedDivide(CheckedDivide(kIronRimSpeed, outsideDiameter / 1000), kPi) * 60);
}

void LoadProfileData(DriveRecord& record) {
    const std::string code = FamilyEdgeCode(record);
    const section_data::FamilyTable* table = section_data::FindFamilyTable(code);
    if (!table) {
        RaiseError(CalculationError::kInvalidArgument, error_text::kNoBeltData, {code, std::to_string(record.ProfileIndex)});
    }
    const int index = record.ProfileIndex;
    const bool rawEdge = record.BeltEdge != 1;
    const bool deepGroove = record.GrooveVariant != 1;
    if (index < 1 || index > 7) {
        RaiseError(CalculationError::kInvalidArgument, error_text::kNoBeltData, {code, std::to_string(index)});
    }
    const section_data::SectionValues v = section_data::ReadSection(*table, index, rawEdge, deepGroove);
    if (v.profileName.empty()) {
        RaiseError(CalculationError::kInvalidArgument, error_text::kNoBeltData, {code, std::to_string(index)});
    }
    ProfileSpeedLimits speeds;
    const bool hasSpeeds = SpeedLimitsFor(FamilyCode(record), record.BeltEdge, index, speeds);

    // Section and groove data, in the order the tables list them.
    record.ProfileName = std::string(v.profileName);
    record.BeltTopWidth = v.topWidth;
    record.BeltHeight = v.height;
    record.GrooveDatumWidth = v.grooveDatumWidth;
    record.GrooveSpacing = v.grooveSpacing;
    record.GrooveSpacingTolerance = v.grooveSpacingTolerance;
    record.GrooveEdgeDistance = v.grooveEdgeDistance;
    record.EdgeDistanceTolerancePlus = v.edgeTolerancePlus;
    record.EdgeDistanceToleranceMinus = v.edgeToleranceMinus;
    record.GrooveDepth = v.grooveDepth;
    record.GrooveHeightAboveDatum = v.grooveHeightAboveDatum;
    record.PitchLineOffset = v.pitchLineOffset;
    record.BeltHeightAboveDatum = v.heightAboveDatum;
    record.MinRecommendedDiameter = v.minRecommendedDiameter;
    record.MinIdealDiameter = v.minIdealDiameter;
    record.BeltMassPerMetre = v.massPerMetre;
    record.GaugeBallDiameter = v.gaugeBallDiameter;
    // A flat idler on the belt back has its own minimum; a grooved idler
    // follows the smallest recommended pulley.
    record.MinIdlerDiameter = record.IdlerOnBeltBack ? v.backIdlerDiameter : v.minRecommendedDiameter;
    record.PulleyPictureFamilyCode = std::string(table->pictureCode);

    record.GrooveDepthBelowDatum = record.GrooveDepth - record.GrooveHeightAboveDatum;
    record.BeltHeightBelowDatum = record.BeltHeight - record.BeltHeightAboveDatum;

    if (hasSpeeds) {
        record.MaxRecommendedBeltSpeed = speeds.maxRecommendedBeltSpeed;
        record.MaxPracticableSpeed = speeds.maxPracticableSpeed;
        record.MaxAdmissibleSpeed = speeds.maxAdmissibleSpeed;
    }

    // The largest recommended speed of the smaller pulley: the practicable
    // speed, lowered to the speed at which a pulley of the smallest recommended
    // diameter reaches the largest belt speed at its pitch line, and to the
    // speed at which its outside diameter reaches the iron rim speed.
    record.MaxRecommendedSpeed = record.MaxPracticableSpeed;
    const double beltSpeedLimit = BeltSpeedLimit(record.MaxRecommendedBeltSpeed, record.MinRecommendedDiameter,
                                                 record.PitchLineOffset);
    if (record.MaxRecommendedSpeed > beltSpeedLimit) record.MaxRecommendedSpeed = beltSpeedLimit;
    const double rimSpeedLimit = RimSpeedLimit(record.MinRecommendedDiameter, record.GrooveHeightAboveDatum);
    if (record.MaxRecommendedSpeed > rimSpeedLimit) record.MaxRecommendedSpeed = rimSpeedLimit;
    record.MaxRecommendedSpeed = CheckedFinite(record.MaxRecommendedSpeed);
}

}  // namespace torqa
