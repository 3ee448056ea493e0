#pragma once
// The belt section and pulley groove tables of every belt family, one list per
// quantity with an entry for each of the seven aligned profile positions. An
// empty name or a 0 marks a position the family or edge type does not offer.
//
// Metric tables hold mm and kg/m. Inch tables (the RMA families) hold inches
// and kg/m; their rows of groove height above datum, pitch-line offset and belt
// height above datum hold differences of two diameters, so their values are
// halved after conversion. Reading a table through ReadSection converts.

#include <array>
#include <string_view>

namespace torqa::section_data {

using Row = std::array<double, 7>;
using Names = std::array<std::string_view, 7>;

struct FamilyTable {
    std::string_view familyName;   // e.g. "ISO 4184" for messages
    std::string_view pictureCode;  // pulley picture family code
    bool inches = false;           // lengths in inch, converted when read

    Names nameWrapped{};
    Names nameRaw{};
    Row topWidth{};
    Row heightWrapped{};
    Row heightRaw{};
    Row heightAboveDatum{};
    Row grooveDatumWidth{};
    Row spacingStandard{};
    Row spacingDeep{};
    Row spacingTolerance{};
    Row edgeStandard{};
    Row edgeDeep{};
    Row edgeTolerancePlus{};
    Row edgeToleranceMinus{};
    Row depthStandard{};
    Row depthDeep{};
    Row grooveHeightStandard{};
    Row grooveHeightDeep{};
    Row pitchLineOffset{};
    Row minRecommendedWrapped{};
    Row minRecommendedRaw{};
    Row minIdeal{};
    Row massWrapped{};
    Row massRaw{};
    Row gaugeBall{};
    Row backIdler{};
};

// The tables by family.
const FamilyTable& Iso4184Classical();
const FamilyTable& Din2215Classical();
const FamilyTable& Iso4184Narrow();
const FamilyTable& Din7753Narrow();
const FamilyTable& Iso8419();
const FamilyTable& RmaIp20();
const FamilyTable& RmaIp22();
const FamilyTable& RmaIp23();

// The table of a family-and-edge code ("111" ... "331"); nullptr for a code
// without a table (for example "332", light duty with raw edges).
const FamilyTable* FindFamilyTable(std::string_view familyAndEdgeCode);

// The values of one profile position in the record's units (mm, kg/m).
struct SectionValues {
    std::string_view profileName;
    double topWidth = 0;
    double height = 0;
    double heightAboveDatum = 0;
    double grooveDatumWidth = 0;
    double grooveSpacing = 0;
    double grooveSpacingTolerance = 0;
    double grooveEdgeDistance = 0;
    double edgeTolerancePlus = 0;
    double edgeToleranceMinus = 0;
    double grooveDepth = 0;
    double grooveHeightAboveDatum = 0;
    double pitchLineOffset = 0;
    double minRecommendedDiameter = 0;
    double minIdealDiameter = 0;
    double massPerMetre = 0;
    double gaugeBallDiameter = 0;
    double backIdlerDiameter = 0;
};

// Reads position `index` (1..7) of a table; `rawEdge` picks the raw-edge lists,
// `deepGroove` the deep-groove lists. The index must lie in 1..7.
SectionValues ReadSection(const FamilyTable& table, int index, bool rawEdge, bool deepGroove);

}  // namespace torqa::section_data
