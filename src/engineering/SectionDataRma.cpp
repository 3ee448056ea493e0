// Section and groove tables of the inch belt families RMA IP-20 classical,
// RMA IP-22 narrow and RMA IP-23 light duty, in inches (masses in kg/m), and
// the reading of any family table into the record's units.

#include "engineering/SectionData.h"

namespace torqa::section_data {

namespace {

// Used by ReadSection to turn an inch table's lengths into mm.
constexpr double kMillimetresPerInch = 25.4;

// Rows hold seven positions, read by ReadSection through index − 1. IP-20 fills positions 3 to 7
// (A to E). D and E have no raw-edge name, and their raw mass and raw minimum diameter are zero.
FamilyTable MakeRmaIp20() {
    FamilyTable t;
    t.familyName = "RMA IP-20";
    // The RMA picture codes are the first two digits of the codes that FindFamilyTable maps to the
    // same table.
    t.pictureCode = "31";
    t.inches = true;
    t.nameWrapped = {"", "", "A", "B", "C", "D", "E"};
    t.nameRaw = {"", "", "AX", "BX", "CX", "", ""};
    t.topWidth = {0, 0, 0.5, 0.66, 0.88, 1.25, 1.5};
    t.heightWrapped = {0, 0, 0.31, 0.41, 0.53, 0.75, 0.91};
    t.heightRaw = t.heightWrapped;
    t.grooveDatumWidth = {0, 0, 0.418, 0.53, 0.757, 1.076, 1.267};
    t.spacingStandard = {0, 0, 0.625, 0.75, 1, 1.438, 1.75};
    t.spacingDeep = {0, 0, 0.75, 0.875, 1.25, 1.75, 2.062};
    t.spacingTolerance = {0, 0, 0.025, 0.025, 0.025, 0.025, 0.025};
    t.edgeStandard = {0, 0, 0.375, 0.5, 0.688, 0.875, 1.125};
    t.edgeDeep = {0, 0, 0.438, 0.562, 0.812, 1.062, 1.312};
    t.edgeTolerancePlus = {0, 0, 0.09, 0.12, 0.16, 0.22, 0.25};
    t.edgeToleranceMinus = {0, 0, -0.062, -0.065, -0.07, -0.08, 0};
    t.depthStandard = {0, 0, 0.46, 0.55, 0.75, 1.02, 1.27};
    t.depthDeep = {0, 0, 0.615, 0.73, 1.055, 1.435, 1.715};
    t.grooveHeightStandard = {0, 0, 0.25, 0.35, 0.4, 0.6, 0.8};
    t.grooveHeightDeep = {0, 0, 0.56, 0.71, 1.01, 1.43, 1.69};
    t.pitchLineOffset = {0, 0, 0.25, 0.35, 0.4, 0.6, 0.8};
    // The belt's height above the datum line is its pitch-line offset.
    t.heightAboveDatum = t.pitchLineOffset;
    t.minRecommendedWrapped = {0, 0, 3, 5.4, 9, 13, 21};
    t.minRecommendedRaw = {0, 0, 2.2, 4, 6.8, 0, 0};
    t.minIdeal = {0, 0, 4, 7, 12, 22, 32};
    t.massWrapped = {0, 0, 0.117, 0.19, 0.324, 0.634, 0.981};
    t.massRaw = {0, 0, 0.113, 0.172, 0.295, 0, 0};
    t.gaugeBall = {0, 0, 0.4375, 0.5625, 0.7812, 1.125, 1.3438};
    t.backIdler = {0, 0, 4.3, 6.5, 9.5, 13, 21};
    return t;
}

// RMA IP-22 works on the effective diameter: no pitch-line offset, no belt
// height above the reference diameter, no groove height for the standard groove.
FamilyTable MakeRmaIp22() {
    // Only positions 3 to 5 (3V, 5V, 8V) are filled. 8V has no raw-edge form: its raw name is
    // empty and its raw mass and raw minimum diameter are zero.
    FamilyTable t;
    t.familyName = "RMA IP-22";
    t.pictureCode = "32";
    t.inches = true;
    t.nameWrapped = {"", "", "3V", "5V", "8V", "", ""};
    t.nameRaw = {"", "", "3VX", "5VX", "", "", ""};
    t.topWidth = {0, 0, 0.38, 0.62, 1, 0, 0};
    t.heightWrapped = {0, 0, 0.31, 0.53, 0.91, 0, 0};
    t.heightRaw = t.heightWrapped;
    t.grooveDatumWidth = {0, 0, 0.35, 0.6, 1, 0, 0};
    t.spacingStandard = {0, 0, 0.406, 0.688, 1.125, 0, 0};
    t.spacingDeep = {0, 0, 0.5, 0.812, 1.312, 0, 0};
    t.spacingTolerance = {0, 0, 0.015, 0.015, 0.015, 0, 0};
    t.edgeStandard = {0, 0, 0.344, 0.5, 0.75, 0, 0};
    t.edgeDeep = {0, 0, 0.375, 0.562, 0.844, 0, 0};
    t.edgeTolerancePlus = {0, 0, 0.094, 0.125, 0.25, 0, 0};
    t.edgeToleranceMinus = {0, 0, -0.031, -0.047, -0.062, 0, 0};
    t.depthStandard = {0, 0, 0.34, 0.59, 0.99, 0, 0};
    t.depthDeep = {0, 0, 0.449, 0.75, 1.252, 0, 0};
    t.grooveHeightDeep = {0, 0, 0.218, 0.32, 0.524, 0, 0};
    t.minRecommendedWrapped = {0, 0, 2.65, 7.1, 12.5, 0, 0};
    t.minRecommendedRaw = {0, 0, 2.2, 4.4, 0, 0, 0};
    t.minIdeal = {0, 0, 3.65, 10.9, 20, 0, 0};
    t.massWrapped = {0, 0, 0.089, 0.224, 0.627, 0, 0};
    t.massRaw = {0, 0, 0.08, 0.207, 0, 0, 0};
    t.gaugeBall = {0, 0, 0.3438, 0.5938, 1, 0, 0};
    t.backIdler = {0, 0, 4.3, 10, 17, 0, 0};
    return t;
}

// RMA IP-23 light duty exists with wrapped edges only; its pitch line lies
// below the effective diameter (negative offset).
FamilyTable MakeRmaIp23() {
    // Positions 1 to 4 are filled. The raw-edge rows are never set, and FindFamilyTable maps only
    // the single code "331" to this table.
    FamilyTable t;
    t.familyName = "RMA IP-23";
    t.pictureCode = "33";
    t.inches = true;
    t.nameWrapped = {"2L", "3L", "4L", "5L", "", "", ""};
    t.topWidth = {0.25, 0.38, 0.5, 0.66, 0, 0, 0};
    t.heightWrapped = {0.16, 0.22, 0.31, 0.38, 0, 0, 0};
    t.heightRaw = t.heightWrapped;
    t.grooveDatumWidth = {0.24, 0.364, 0.49, 0.63, 0, 0, 0};
    t.spacingStandard = {0.328, 0.49, 0.625, 0.75, 0, 0, 0};
    t.spacingDeep = {0.343, 0.562, 0.75, 0.875, 0, 0, 0};
    t.spacingTolerance = {0.015, 0.015, 0.025, 0.025, 0, 0, 0};
    t.edgeStandard = {0.25, 0.28, 0.375, 0.5, 0, 0, 0};
    t.edgeDeep = {0.265, 0.36, 0.438, 0.562, 0, 0, 0};
    t.edgeTolerancePlus = {0.05, 0.07, 0.09, 0.12, 0, 0, 0};
    t.edgeToleranceMinus = {-0.031, -0.047, -0.062, -0.065, 0, 0, 0};
    t.depthStandard = {0.25, 0.406, 0.49, 0.58, 0, 0, 0};
    t.depthDeep = {0.31, 0.5, 0.615, 0.73, 0, 0, 0};
    t.grooveHeightDeep = {0.12, 0.188, 0.25, 0.3, 0, 0, 0};
    // ReadSection halves these after conversion: 4L's −0.1 in becomes −0.1 × 25.4 / 2 = −1.27 mm.
    t.pitchLineOffset = {-0.04, -0.06, -0.1, -0.16, 0, 0, 0};
    t.minRecommendedWrapped = {0.8, 1.5, 2.5, 3.5, 0, 0, 0};
    t.minIdeal = {1.4, 2.66, 4.2, 5.9, 0, 0, 0};
    t.massWrapped = {0.027, 0.06, 0.098, 0.147, 0, 0, 0};
    t.gaugeBall = {0.2188, 0.3125, 0.4375, 0.5625, 0, 0, 0};
    t.backIdler = {1.5, 2.5, 3.5, 4.7, 0, 0, 0};
    return t;
}

}  // namespace

// Each table is built once, on first call; function-local static initialisation is thread-safe,
// and the reference stays valid for the whole program.
const FamilyTable& RmaIp20() {
    static const FamilyTable table = MakeRmaIp20();
    return table;
}

const FamilyTable& RmaIp22() {
    static const FamilyTable table = MakeRmaIp22();
    return table;
}

const FamilyTable& RmaIp23() {
    static const FamilyTable table = MakeRmaIp23();
    return table;
}

// Each family answers to two codes, except RMA IP-23 with one. Any other text, empty included,
// gives nullptr, which callers must check.
const FamilyTable* FindFamilyTable(std::string_view code) {
    if (code == "111" || code == "112") return &Iso4184Classical();
    if (code == "211" || code == "212") return &Din2215Classical();
    if (code == "121" || code == "122") return &Iso4184Narrow();
    if (code == "221" || code == "222") return &Din7753Narrow();
    if (code == "131" || code == "132") return &Iso8419();
    if (code == "311" || code == "312") return &RmaIp20();
    if (code == "321" || code == "322") return &RmaIp22();
    if (code == "331") return &RmaIp23();
    return nullptr;
}

// index counts from 1. No check is made here, so callers must pass a position the rows hold.
// rawEdge selects the raw rows for the name, height, minimum diameter and mass; deepGroove selects
// the deep rows for spacing, edge distance, depth and groove height.
SectionValues ReadSection(const FamilyTable& t, int index, bool rawEdge, bool deepGroove) {
    const std::size_t i = static_cast<std::size_t>(index - 1);
    // Lengths of an inch table are converted; rows holding a difference of two
    // diameters are halved after conversion.
    const double scale = t.inches ? kMillimetresPerInch : 1.0;
    const auto length = [&](const Row& row) { return row[i] * scale; };
    // IP-20 B's pitch-line offset of 0.35 in gives 0.35 × 25.4 / 2 = 4.445 mm. Rows of a metric
    // table are returned as stored, unhalved.
    const auto half = [&](const Row& row) { return t.inches ? row[i] * scale / 2 : row[i]; };

    SectionValues v;
    v.profileName = rawEdge ? t.nameRaw[i] : t.nameWrapped[i];
    v.topWidth = length(t.topWidth);
    v.height = length(rawEdge ? t.heightRaw : t.heightWrapped);
    v.grooveDatumWidth = length(t.grooveDatumWidth);
    v.grooveSpacing = length(deepGroove ? t.spacingDeep : t.spacingStandard);
    v.grooveSpacingTolerance = length(t.spacingTolerance);
    v.grooveEdgeDistance = length(deepGroove ? t.edgeDeep : t.edgeStandard);
    v.edgeTolerancePlus = length(t.edgeTolerancePlus);
    v.edgeToleranceMinus = length(t.edgeToleranceMinus);
    v.grooveDepth = length(deepGroove ? t.depthDeep : t.depthStandard);
    v.grooveHeightAboveDatum = half(deepGroove ? t.grooveHeightDeep : t.grooveHeightStandard);
    v.pitchLineOffset = half(t.pitchLineOffset);
    v.heightAboveDatum = half(t.heightAboveDatum);
    v.minRecommendedDiameter = length(rawEdge ? t.minRecommendedRaw : t.minRecommendedWrapped);
    v.minIdealDiameter = length(t.minIdeal);
    // Mass is not scaled, since every table holds it in kg/m.
    v.massPerMetre = rawEdge ? t.massRaw[i] : t.massWrapped[i];
    v.gaugeBallDiameter = length(t.gaugeBall);
    v.backIdlerDiameter = length(t.backIdler);
    return v;
}

}  // namespace torqa::section_data
