// Section and groove tables of the metric belt families: ISO 4184 classical and
// narrow, their DIN 2215 and DIN 7753 counterparts, and ISO 8419. Values in mm
// and kg/m, used unchanged.

#include "engineering/SectionData.h"

namespace torqa::section_data {

namespace {

FamilyTable MakeIso4184Classical() {
    // Rows that are not assigned, such as the edge tolerances, the pitch-line offset and the gauge
    // ball here, keep their zero defaults; a gauge ball of 0 later clears the ball extensions in
    // the pulleys stage.
    FamilyTable t;
    t.familyName = "ISO 4184";
    t.pictureCode = "11";
    t.nameWrapped = {"Y", "Z", "A", "B", "C", "D", "E"};
    // Raw-edge classical belts exist only at positions 1 to 5; the empty names at 6 and 7 make the
    // profile data stage raise its error for those positions.
    t.nameRaw = {"YX", "ZX", "AX", "BX", "CX", "", ""};
    t.topWidth = {6, 10, 13, 17, 22, 32, 40};
    t.heightWrapped = {4, 6, 8, 11, 14, 20, 25};
    // The copy takes the wrapped heights already set on the line above, so these two assignments
    // must stay in this order.
    t.heightRaw = t.heightWrapped;
    t.heightAboveDatum = {1.6, 2, 2.75, 3.5, 4.8, 8.1, 9.6};
    t.grooveDatumWidth = {5.3, 8.5, 11, 14, 19, 27, 32};
    t.spacingStandard = {8, 12, 15, 19, 25.5, 37, 44.5};
    t.spacingDeep = {8.7, 14, 18, 23, 31, 44.5, 52.4};
    t.spacingTolerance = {0.3, 0.3, 0.3, 0.4, 0.5, 0.6, 0.7};
    t.edgeStandard = {6, 7, 9, 11.5, 16, 23, 28};
    t.edgeDeep = {6.5, 9, 11.5, 14.5, 20, 27, 33.3};
    t.depthStandard = {6.3, 9, 11.45, 14.3, 19.1, 28, 33};
    t.depthDeep = {7.9, 11, 15.2, 18.8, 26.3, 38, 44.8};
    // The standard groove height equals the belt height above datum in this table.
    t.grooveHeightStandard = {1.6, 2, 2.75, 3.5, 4.8, 8.1, 9.6};
    t.grooveHeightDeep = {3.2, 4, 6.5, 8, 12, 18.1, 21.4};
    t.minRecommendedWrapped = {28, 50, 75, 125, 200, 355, 500};
    t.minRecommendedRaw = {20, 40, 63, 90, 140, 0, 0};
    t.minIdeal = {45, 71, 106, 180, 315, 560, 800};
    t.massWrapped = {0.027, 0.062, 0.108, 0.184, 0.308, 0.629, 0.986};
    t.massRaw = {0.025, 0.06, 0.092, 0.169, 0.264, 0, 0};
    t.backIdler = {56, 90, 110, 160, 230, 355, 500};
    return t;
}

// DIN 2215 equals ISO 4184 classical except for these rows; its edge distance
// deviation is plus or minus the same amount.
FamilyTable MakeDin2215Classical() {
    // Starts from a full copy of the ISO table, so pictureCode "11", the names, widths, spacings
    // and every row not replaced below carry over unchanged.
    FamilyTable t = MakeIso4184Classical();
    t.familyName = "DIN 2215";
    t.heightAboveDatum = {1.6, 2, 2.8, 3.5, 4.8, 8.1, 12};
    t.edgeStandard = {6, 8, 10, 12.5, 17, 24, 29};
    t.edgeTolerancePlus = {0.5, 0.6, 0.6, 0.8, 1, 2, 2};
    // Copied after the plus row is set, so both deviations are equal; assigning it first would
    // copy the zeros of the ISO table instead.
    t.edgeToleranceMinus = t.edgeTolerancePlus;
    t.depthStandard = {7, 11, 13.8, 17.5, 23.8, 28, 33};
    t.depthDeep = {8.6, 13, 18, 22.5, 31.5, 38, 44.8};
    t.grooveHeightStandard = {1.6, 2, 2.8, 3.5, 4.8, 8.1, 12};
    t.grooveHeightDeep = {3.2, 4, 6.5, 8, 12, 18.1, 23.8};
    return t;
}

FamilyTable MakeIso4184Narrow() {
    FamilyTable t;
    t.familyName = "ISO 4184";
    t.pictureCode = "12";
    // Narrow belts use positions 2 to 5 only; positions 1, 6 and 7 hold empty names and zeros in
    // every row.
    t.nameWrapped = {"", "SPZ", "SPA", "SPB", "SPC", "", ""};
    t.nameRaw = {"", "XPZ", "XPA", "XPB", "XPC", "", ""};
    t.topWidth = {0, 9.7, 12.7, 16.3, 22, 0, 0};
    t.heightWrapped = {0, 8, 10, 13, 18, 0, 0};
    // The raw-edge height differs from the wrapped one at position 3 (9 against 10), so it is
    // listed instead of copied.
    t.heightRaw = {0, 8, 9, 13, 18, 0, 0};
    t.heightAboveDatum = {0, 2, 2.75, 3.5, 4.8, 0, 0};
    t.grooveDatumWidth = {0, 8.5, 11, 14, 19, 0, 0};
    t.spacingStandard = {0, 12, 15, 19, 25.5, 0, 0};
    t.spacingDeep = {0, 14, 18, 23, 31, 0, 0};
    t.spacingTolerance = {0, 0.3, 0.3, 0.4, 0.5, 0, 0};
    t.edgeStandard = {0, 7, 9, 11.5, 16, 0, 0};
    t.edgeDeep = {0, 9, 11.5, 14.5, 20, 0, 0};
    t.depthStandard = {0, 11, 13.75, 17.5, 23.8, 0, 0};
    t.depthDeep = {0, 13, 18, 22.5, 31.5, 0, 0};
    t.grooveHeightStandard = {0, 2, 2.75, 3.5, 4.8, 0, 0};
    t.grooveHeightDeep = {0, 4, 6.5, 8, 12, 0, 0};
    t.minRecommendedWrapped = {0, 63, 90, 140, 224, 0, 0};
    t.minRecommendedRaw = {0, 50, 63, 100, 160, 0, 0};
    t.minIdeal = {0, 80, 118, 200, 335, 0, 0};
    t.massWrapped = {0, 0.07, 0.114, 0.192, 0.365, 0, 0};
    t.massRaw = {0, 0.067, 0.109, 0.187, 0.344, 0, 0};
    t.backIdler = {0, 125, 150, 200, 300, 0, 0};
    return t;
}

// DIN 7753 equals ISO 4184 narrow except for these rows.
FamilyTable MakeDin7753Narrow() {
    // Same pattern as DIN 2215: the deep-groove depth and height rows stay those of ISO narrow.
    FamilyTable t = MakeIso4184Narrow();
    t.familyName = "DIN 7753";
    t.heightAboveDatum = {0, 2, 2.8, 3.5, 4.8, 0, 0};
    t.edgeStandard = {0, 8, 10, 12.5, 17, 0, 0};
    t.edgeTolerancePlus = {0, 0.6, 0.6, 0.8, 1, 0, 0};
    t.edgeToleranceMinus = t.edgeTolerancePlus;
    t.depthStandard = {0, 11, 13.8, 17.5, 23.8, 0, 0};
    t.grooveHeightStandard = {0, 2, 2.8, 3.5, 4.8, 0, 0};
    return t;
}

// ISO 8419 works on the effective diameter: the belt and the standard groove
// have no height above the reference diameter.
FamilyTable MakeIso8419() {
    // heightAboveDatum, grooveHeightStandard and pitchLineOffset are never assigned and stay 0;
    // only deep grooves get a height above the reference diameter.
    FamilyTable t;
    t.familyName = "ISO 8419";
    t.pictureCode = "32";
    t.nameWrapped = {"", "", "9N", "15N", "25N", "", ""};
    // Raw-edge belts are offered only at positions 3 and 4.
    t.nameRaw = {"", "", "9NX", "15NX", "", "", ""};
    t.topWidth = {0, 0, 9, 15, 25, 0, 0};
    t.heightWrapped = {0, 0, 8, 13, 23, 0, 0};
    t.heightRaw = t.heightWrapped;
    t.grooveDatumWidth = {0, 0, 8.9, 15.2, 25.4, 0, 0};
    t.spacingStandard = {0, 0, 10.3, 17.5, 28.6, 0, 0};
    t.spacingDeep = {0, 0, 12.7, 20.6, 33.3, 0, 0};
    t.spacingTolerance = {0, 0, 0.25, 0.25, 0.4, 0, 0};
    t.edgeStandard = {0, 0, 9, 13, 19, 0, 0};
    t.edgeDeep = {0, 0, 9.5, 14.3, 21.4, 0, 0};
    t.depthStandard = {0, 0, 8.9, 15.2, 25.4, 0, 0};
    t.depthDeep = {0, 0, 11.7, 19.3, 32.1, 0, 0};
    t.grooveHeightDeep = {0, 0, 2.8, 4.1, 6.7, 0, 0};
    // Of the tables in this file, only this one sets a gauge ball diameter.
    t.gaugeBall = {0, 0, 9, 14.7, 25, 0, 0};
    t.minRecommendedWrapped = {0, 0, 67, 180, 315, 0, 0};
    t.minRecommendedRaw = {0, 0, 56, 112, 0, 0, 0};
    t.minIdeal = {0, 0, 90, 280, 500, 0, 0};
    t.massWrapped = {0, 0, 0.068, 0.197, 0.544, 0, 0};
    t.massRaw = {0, 0, 0.064, 0.183, 0, 0, 0};
    t.backIdler = {0, 0, 110, 250, 430, 0, 0};
    return t;
}

}  // namespace

// Each table is built once, on the first call, as a function-local static, and every later call
// returns the same reference.
const FamilyTable& Iso4184Classical() {
    static const FamilyTable table = MakeIso4184Classical();
    return table;
}

const FamilyTable& Din2215Classical() {
    static const FamilyTable table = MakeDin2215Classical();
    return table;
}

const FamilyTable& Iso4184Narrow() {
    static const FamilyTable table = MakeIso4184Narrow();
    return table;
}

const FamilyTable& Din7753Narrow() {
    static const FamilyTable table = MakeDin7753Narrow();
    return table;
}

const FamilyTable& Iso8419() {
    static const FamilyTable table = MakeIso8419();
    return table;
}

}  // namespace torqa::section_data
