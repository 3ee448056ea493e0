/*
 * Serves motor catalogue data as three parallel lists for a catalogue code and pole count: kW
 * ratings, matching HP ratings and frame sizes. A code is built from institution, frequency and
 * type indices, then found in the first hard-coded group that lists it; each group holds one run
 * per pole count. ExpandRun turns a run into '|'-terminated lists, pairing each kW value with its
 * HP rating from the rated-power table. ExpandedGroups expands every group once and caches the
 * result. The MotorChoice overloads reject negative indices before delegating, and SplitMotorList
 * turns a list back into entries.
 */
#include "engineering/MotorCatalogue.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace torqa {
namespace {

// The type suffix by type index, appended after the institution and frequency prefixes in
// MotorCatalogueCode.
constexpr std::array<std::string_view, kMotorTypeCount> kTypeCodes = {
    "1F_GA", "1F_GF", "3F_GA", "3F_GF", "3F_PF", "3F_XF", "3F_NF", "3F_IF", "3F_FF", "3F_AF", "3F_BF",
};

// Rated powers: each kW rating and the HP rating that goes with it. Both
// columns are catalogue data; neither is converted from the other.
constexpr RatedPowerPair kRatedPowers[] = {
    {"0.12", "0.16"},
    {"0.18", "0.25"},
    {"0.25", "0.33"},
    {"0.37", "0.5"},
    {"0.55", "0.75"},
    {"0.75", "1"},
    {"1.1", "1.5"},
    {"1.5", "2"},
    {"2.2", "3"},
    {"3", "4"},
    {"3.7", "5"},
    {"4", "5.5"},
    {"4.5", "6"},
    {"5.5", "7.5"},
    {"7.5", "10"},
    {"9.2", "12.5"},
    {"11", "15"},
    {"15", "20"},
    {"18.5", "25"},
    {"22", "30"},
    {"30", "40"},
    {"37", "50"},
    {"45", "60"},
    {"55", "75"},
    {"75", "100"},
    {"90", "125"},
    {"110", "150"},
    {"132", "175"},
    {"140", "185"},
    {"150", "200"},
    {"160", "220"},
    {"185", "250"},
    {"200", "270"},
    {"220", "300"},
    {"250", "340"},
    {"260", "350"},
    {"300", "400"},
    {"315", "430"},
    {"330", "450"},
    {"355", "475"},
    {"370", "500"},
    {"400", "535"},
    {"450", "600"},
    {"500", "670"},
    {"560", "750"},
    {"630", "845"},
    {"710", "950"},
};

// The motors of one pole count of a group: the run of the group's kW series
// from `firstKw` to `lastKw` without gaps, or, where the run skips values of
// the series, the kW values themselves; then the frame of each motor in order.
// No frames: the group has no motor at this pole count.
struct PoleRun {
    // Both ends of the run are inclusive positions in the group's kW series, and they are used
    // only while `kwValues` is null.
    const char* firstKw = nullptr;
    const char* lastKw = nullptr;
    // Space-separated kW values. When this is set, the series bounds are ignored.
    const char* kwValues = nullptr;
    // Space-separated frames, one per kW value in the same order. Null marks a pole count with no
    // motor.
    const char* frames = nullptr;
};

struct GroupData {
    // MotorCatalogueGroup compares a code against each non-null place here.
    std::array<const char*, 6> codes;  // unused places are null
    const char* kwSeries;              // null where every run lists its own kW values
    // MotorCatalogueEntries indexes these runs by pole-pair count minus one.
    std::array<PoleRun, kMotorPoleCount> runs;  // 2, 4, 6, 8 poles
};

// The catalogue groups, tested in this order; all codes of a group give the same lists.
constexpr GroupData kGroups[kMotorCatalogueGroupCount] = {
    // Group 1
    {{"IE5H1F_GF"},
     "0.12 0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3 3.7 5.5 7.5",
     {{
         {"0.12", "7.5", nullptr,  // 2 poles
          "56 63 63 71 71 80 80 90S 90L 100L 112M 132M 132M"},
         {"0.12", "7.5", nullptr,  // 4 poles
          "63 63 71 71 80 80 90S 90L 100L 112M 112M 132M 132M"},
         {"0.18", "1.5", nullptr,  // 6 poles
          "71 71 80 90S 90L 100L 100L"},
         {},  // 8 poles: no motor
     }}},
    // Group 2
    {{"IE5H3F_GA", "IE6H3F_GA"},
     nullptr,
     {{
         {nullptr, nullptr,  // 2 poles
          "11 15 18.5 22 30 37 45 55 75 90 110 132 150 160 200 220 250 315 355 400 450 500 560 630 710",
          "160M 160M 160L 160L 180M 180L 200M 200L 225M 250S 250M 280M 280M 315S 315M 315M 315M 315M 315L 315L 355S 355M 355L 355L 355L"},
         {nullptr, nullptr,  // 4 poles
          "11 15 18.5 22 30 37 45 55 75 90 110 132 140 160 200 220 250 315 355 400 450 500 560 630 710",
          "160M 160L 160L 180M 180L 200M 200L 225M 250S 250M 280S 280M 280M 315S 315S 315M 315L 315L 355S 355S 355M 355L 355L 355L 355L"},
         {nullptr, nullptr,  // 6 poles
          "11 15 18.5 22 30 37 45 55 75 90 110 132 160 185 200 250 315 355 400 450 500",
          "160L 180M 180L 200M 200L 225M 250S 250M 280S 280M 315S 315M 315M 315L 355S 355S 355S 355M 355M 355M 355L"},
         {nullptr, nullptr,  // 8 poles
          "11 15 18.5 22 30 37 45 55 75 90 110 132 160 185 200 250 315",
          "180M 180L 200M 200L 225M 250S 250M 280S 280M 315S 315M 315L 315L 355S 355S 355M 355L"},
     }}},
    // Group 3
    {{"IE5H3F_GF", "IE5H3F_XF", "IE5H3F_NF", "IE5H3F_IF", "IE5H3F_AF"},
     "0.12 0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3 4 5.5 7.5 11 15 18.5 22 30 37 45 55 75 90 110 132 160 200 250 315 355",
     {{
         {"0.12", "355", nullptr,  // 2 poles
          "63 63 63 71 71 80 80 90S 90L 100L 112M 132S 132S 160M 160M 160L 180M 200L 200L 225M 250M 280S 280M 315S 315M 315M 315L 355S 355M 355L"},
         {"0.12", "355", nullptr,  // 4 poles
          "63 63 71 71 80 80 90S 90L 100L 100L 112M 132S 132M 160M 160L 180M 180L 200L 225S 225M 250M 280S 280M 315S 315M 315M 315L 355S 355M 355L"},
         {"0.12", "250", nullptr,  // 6 poles
          "63 71 71 80 80 90S 90L 100L 112M 132S 132M 132M 160M 160L 180L 200L 200L 225M 250M 280S 280M 315S 315M 315M 315L 355S 355M 355L"},
         {"0.12", "200", nullptr,  // 8 poles
          "71 80 80 90S 90L 100L 100L 112M 132S 132M 160M 160M 160L 180L 200L 225S 225M 250M 280S 280M 315S 315M 315M 315L 355S 355M 355L"},
     }}},
    // Group 4
    {{"IE5H3F_FF"},
     "0.12 0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3 4 5.5 7.5 9.2 11 15 18.5 22",
     {{
         {"0.12", "22", nullptr,  // 2 poles
          "63 63 63 71 71 80 80 90S 90L 100L 112M 132S 132S 132M 160M 160M 160L 180M"},
         {"0.12", "22", nullptr,  // 4 poles
          "63 63 71 71 80 80 90S 90L 100L 100L 112M 132S 132M 132M 160M 160L 180M 180L"},
         {"0.12", "11", nullptr,  // 6 poles
          "63 71 71 80 80 90S 90L 100L 112M 132S 132M 132M 160M 160L 160L"},
         {"0.12", "7.5", nullptr,  // 8 poles
          "71 80 80 90S 90L 100L 100L 112M 132S 132M 160M 160M 160L"},
     }}},
    // Group 5
    {{"IE5H3F_BF"},
     "0.37 0.55 0.75 1.1 1.5 2.2 3 4 5.5 7.5 11 15 18.5 22 30 37 45 55 75 90 110 132 160 200 250 315 355",
     {{
         {"1.5", "355", nullptr,  // 2 poles
          "90S 90L 100L 112M 132S 132S 160M 160M 160L 180M 200L 200L 225M 250M 280S 280M 315S 315M 315M 315L 355S 355M 355L"},
         {"1.1", "355", nullptr,  // 4 poles
          "90S 90L 100L 100L 112M 132S 132M 160M 160L 180M 180L 200L 225S 225M 250M 280S 280M 315S 315M 315M 315L 355S 355M 355L"},
         {"0.75", "250", nullptr,  // 6 poles
          "90S 90L 100L 112M 132S 132M 132M 160M 160L 180L 200L 200L 225M 250M 280S 280M 315S 315M 315M 315L 355S 355M 355L"},
         {"0.37", "200", nullptr,  // 8 poles
          "90S 90L 100L 100L 112M 132S 132M 160M 160M 160L 180L 200L 225S 225M 250M 280S 280M 315S 315M 315M 315L 355S 355M 355L"},
     }}},
    // Group 6
    {{"IE6H1F_GF"},
     "0.12 0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3 3.7 5.5 7.5 9.2",
     {{
         {"0.12", "9.2", nullptr,  // 2 poles
          "63 63 63 71 80 80 90S 90L 100L 112M 112M 132S 132M 132M"},
         {"0.12", "9.2", nullptr,  // 4 poles
          "63 71 71 80 80 90S 90L 100L 112M 112M 132S 132M 132M 132M"},
         {},  // 6 poles: no motor
         {},  // 8 poles: no motor
     }}},
    // Group 7
    {{"IE6H3F_GF", "IE6H3F_AF"},
     "0.12 0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3 3.7 4.5 5.5 7.5 9.2 11 15 18.5 22 30 37 45 55 75 90 110 132 150 185 220 260 300 330 370",
     {{
         {"0.12", "260", nullptr,  // 2 poles
          "63 63 63 63 71 71 80 80 90S 90L 100L 112M 112M 132S 132M 132M 160M 160M 160L 200M 200L 225S 225M 250M 280S 280M 315S 315S 315M 355M 355M"},
         {"0.12", "370", nullptr,  // 4 poles
          "63 63 63 71 71 80 80 90S 90L 100L 100L 112M 112M 132S 132M 132M 160M 160L 180M 200M 200L 225S 225M 250M 280S 280M 315S 315S 315M 355M 355M 355M 355M 355M"},
         {"0.12", "330", nullptr,  // 6 poles
          "63 71 71 80 80 90S 90S 100L 100L 112M 132S 132S 132M 132M 160M 160M 160L 180L 200L 200L 225M 250S 250M 280S 280M 315S 315S 315M 355M 355M 355M 355M 355M"},
         {"0.12", "260", nullptr,  // 8 poles
          "71 80 80 90S 90L 90L 100L 112M 132S 132M 132M 160M 160M 160L 180M 180M 180L 200L 225S 225M 250S 250M 280S 280M 315S 315M 355M 355M 355M 355M 355M"},
     }}},
    // Group 8
    {{"IE6H3F_XF", "IE6H3F_IF"},
     "0.37 0.55 0.75 1.1 1.5 2.2 3 3.7 4.5 5.5 7.5 9.2 11 15 18.5 22 30 37 45 55 75 90 110 132 150 185 220 260 300 330 370",
     {{
         {"0.37", "260", nullptr,  // 2 poles
          "90S 90S 90S 90S 90S 90L 100L 100L 112M 132S 132M 132M 160M 160M 160L 180M 200M 200L 225S 225M 250M 280S 280M 315S 315S 315M 355M 355M"},
         {"0.37", "370", nullptr,  // 4 poles
          "90S 90S 90S 90S 90L 100L 100L 112M 112M 132S 132S 132M 132M 160M 160L 180M 200M 200L 225S 225M 250M 280S 280M 315S 315S 315M 355M 355M 355M 355M 355M"},
         {"0.37", "330", nullptr,  // 6 poles
          "90S 90S 90L 100L 100L 112M 132S 132S 132M 160M 160M 160M 160L 180M 180L 200L 200L 225M 250S 250M 280S 280M 315S 315S 315M 355M 355M 355M 355M 355M"},
         {"0.37", "220", nullptr,  // 8 poles
          "90L 90L 100L 112M 132S 132M 132M 160M 160M 160M 160L 180M 180M 180L 200L 225S 225M 250S 250M 280S 280M 315S 315M 355M 355M 355M 355M"},
     }}},
    // Group 9
    {{"IE6H3F_NF"},
     "0.37 0.55 0.75 1.1 1.5 2.2 3 3.7 4.5 5.5 7.5 9.2 11 15 18.5 22 30 37 45 55 75 90 110 132 150 185 220 260 300",
     {{
         {"0.37", "260", nullptr,  // 2 poles
          "90S 90S 90S 90S 90S 90S 90L 100L 112M 112M 132S 132M 132M 160M 160M 160L 200M 200L 225S 225M 250M 280S 280M 315S 315M 355M 355M 355M"},
         {"0.37", "300", nullptr,  // 4 poles
          "90S 90S 90S 90S 90S 90L 100L 100L 112M 112M 132S 132M 132M 160M 160L 180M 200M 200L 225S 225M 250M 280S 280M 315S 315M 355M 355M 355M 355M"},
         {"0.37", "260", nullptr,  // 6 poles
          "90S 90S 90S 90S 100L 100L 112M 132S 132S 132M 132M 160M 160M 160L 180L 200L 200L 225M 250S 250M 280S 280M 315S 315M 355M 355M 355M 355M"},
         {"0.37", "220", nullptr,  // 8 poles
          "90S 90L 90L 100L 112M 132S 132M 132M 160M 160M 160L 180M 180L 180L 200L 225S 225M 250S 250M 280S 280M 315S 315M 355M 355M 355M 355M"},
     }}},
    // Group 10
    {{"IE6H3F_FF"},
     "0.12 0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3 3.7 4.5 5.5 7.5 9.2 11 15 18.5 22",
     {{
         {"0.12", "22", nullptr,  // 2 poles
          "63 63 63 63 71 71 80 80 90S 90L 100L 112M 112M 132S 132M 132M 160M 160M 160L"},
         {"0.12", "18.5", nullptr,  // 4 poles
          "63 63 63 71 71 80 80 90S 90L 100L 100L 112M 112M 132S 132M 132M 160M 160L"},
         {"0.12", "15", nullptr,  // 6 poles
          "63 71 71 80 80 90S 90S 100L 100L 112M 132S 132S 132M 132M 160M 160M 160L"},
         {"0.12", "7.5", nullptr,  // 8 poles
          "71 80 80 90S 90L 90L 100L 112M 132S 132M 132M 160M 160M 160L"},
     }}},
    // Group 11
    {{"IE6H3F_BF"},
     "0.37 0.55 0.75 1.1 1.5 2.2 3 3.7 4.5 5.5 7.5 9.2 11 15 18.5 22 30 37 45 55 75 90 110 132 150 185 220 260 300 330 370",
     {{
         {"1.1", "260", nullptr,  // 2 poles
          "90S 90S 90S 90L 100L 112M 112M 132S 132M 132M 160M 160M 160L 200M 200L 225S 225M 250M 280S 280M 315S 315S 315M 355M 355M"},
         {"0.75", "370", nullptr,  // 4 poles
          "90S 90S 90S 90L 100L 100L 112M 112M 132S 132M 132M 160M 160L 180M 200M 200L 225S 225M 250M 280S 280M 315S 315S 315M 355M 355M 355M 355M 355M"},
         {"0.37", "330", nullptr,  // 6 poles
          "90S 90S 90S 90S 100L 100L 112M 132S 132S 132M 132M 160M 160M 160L 180L 200L 200L 225M 250S 250M 280S 280M 315S 315S 315M 355M 355M 355M 355M 355M"},
         {"0.37", "260", nullptr,  // 8 poles
          "90S 90L 90L 100L 112M 132S 132M 132M 160M 160M 160L 180M 180M 180L 200L 225S 225M 250S 250M 280S 280M 315S 315M 355M 355M 355M 355M 355M"},
     }}},
    // Group 12
    {{"NE5H1F_GA", "NE6H1F_GA"},
     "0.12 0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3.7 5.5 7.5",
     {{
         {"0.18", "7.5", nullptr,  // 2 poles
          "48 48 56 56 56 56 56H 182T 184T 213T 215T"},
         {"0.12", "7.5", nullptr,  // 4 poles
          "48 48 56 56 56 56 56H 56H 184T 184T 215T 215T"},
         {"0.12", "3.7", nullptr,  // 6 poles
          "48 56 56 56 56H 56H 184T 213T 213T 215T"},
         {},  // 8 poles: no motor
     }}},
    // Group 13
    {{"NE5H1F_GF", "NE6H1F_GF"},
     "0.12 0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3.7 5.5 7.5",
     {{
         {"0.12", "7.5", nullptr,  // 2 poles
          "42 42 48 56 56 56 56 56H 182T 184T 213T 215T"},
         {"0.12", "7.5", nullptr,  // 4 poles
          "48 48 56 56 56 56 56H 56H 184T 213T 215T 215T"},
         {"0.12", "3.7", nullptr,  // 6 poles
          "48 56 56 56 56H 56H 184T 213T 213T 215T"},
         {},  // 8 poles: no motor
     }}},
    // Group 14
    {{"NE5H3F_GA", "NE6H3F_GA"},
     "0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3.7 5.5 7.5 11 15 18.5 22 30 37 45 55 75 90 110 150 185 220 260 300 330 370",
     {{
         {"0.25", "370", nullptr,  // 2 poles
          "48 56 56 56 143T 145T 145T 182T 184T 213T 215T 254T 256T 284TS 286TS 324TS 326TS 364TS 365TS 404TS 405TS 444TS 445TS 447TS 447TS 449TS 449TS 449TS"},
         {"0.18", "330", nullptr,  // 4 poles
          "48 56 56 56 143T 145T 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 404T 405T 444T 445T 445T 447T 447T 449T 449T"},
         {"0.18", "220", nullptr,  // 6 poles
          "56 56 56 143T 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 404T 405T 444T 445T 445T 447T 449T 449T"},
         {"0.37", "150", nullptr,  // 8 poles
          "56 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 404T 405T 444T 445T 447T 447T 449T"},
     }}},
    // Group 15
    {{"NE5H3F_GF", "NE6H3F_GF", "NE5H3F_PF", "NE6H3F_PF", "NE5H3F_AF", "NE6H3F_AF"},
     "0.12 0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3.7 5.5 7.5 11 15 18.5 22 30 37 45 55 75 90 110 150 185 220 260 300 330 370",
     {{
         {"0.18", "370", nullptr,  // 2 poles
          "48 48 56 56 143T 143T 145T 182T 184T 213T 215T 254T 256T 284TS 286TS 324TS 326TS 364TS 365TS 405TS 444TS 445TS 447TS 447TS 449TS 449TS 449TS 586T 586T"},
         {"0.12", "370", nullptr,  // 4 poles
          "42 48 56 56 56 143T 145T 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 405T 444T 445T 447T 447T 449T 449T 586T 586T 586T"},
         {"0.12", "370", nullptr,  // 6 poles
          "48 56 56 56 56H 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 404T 405T 444T 445T 447T 447T 449T 449T 586T 586T 587T 587T"},
         {"0.18", "330", nullptr,  // 8 poles
          "56 56 56 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 404T 405T 444T 445T 447T 447T 449T 449T 586T 587T 587T 587T"},
     }}},
    // Group 16
    {{"NE5H3F_XF", "NE6H3F_XF", "NE5H3F_IF", "NE6H3F_IF"},
     "0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3.7 5.5 7.5 11 15 18.5 22 30 37 45 55 75 90 110 150 185 220 260 300 330 370",
     {{
         {"0.37", "260", nullptr,  // 2 poles
          "56 56 143T 143T 145T 182T 184T 213T 215T 254T 256T 284TS 286TS 324TS 326TS 364TS 365TS 405TS 444TS 445TS 447TS 449TS 586TS 586TS"},
         {"0.18", "370", nullptr,  // 4 poles
          "48 56 56 56 143T 145T 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 405T 444T 445T 447T 449T 586T 586T 587T 587T 587T"},
         {"0.25", "330", nullptr,  // 6 poles
          "56 56 143T 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 404T 405T 444T 445T 447T 449T 586T 587T 587T 587T 587T"},
         {"0.55", "260", nullptr,  // 8 poles
          "145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 404T 405T 444T 445T 447T 449T 586T 587T 587T 587T"},
     }}},
    // Group 17
    {{"NE5H3F_FF", "NE6H3F_FF"},
     "0.18 0.25 0.37 0.55 0.75 1.1 1.5 2.2 3.7 5.5 7.5 11 15 18.5 22 30 37 45 55",
     {{
         {"1.1", "37", nullptr,  // 2 poles
          "143T 145T 182T 184T 213T 215T 254T 256T 284TS 286TS 324TS 326TS"},
         {"0.18", "55", nullptr,  // 4 poles
          "56 56 56 56 143T 145T 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T"},
         {"0.25", "37", nullptr,  // 6 poles
          "56 56 56 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T"},
         {"0.75", "30", nullptr,  // 8 poles
          "182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T"},
     }}},
    // Group 18
    {{"NE5H3F_BF", "NE6H3F_BF"},
     "0.75 1.1 1.5 2.2 3.7 5.5 7.5 11 15 18.5 22 30 37 45 55 75 90 110 150 185 220 260 300",
     {{
         {"0.75", "300", nullptr,  // 2 poles
          "143T 143T 145T 182T 184T 213T 215T 254T 256T 284TS 286TS 324TS 326TS 364TS 365TS 405TS 444TS 445TS 447TS 447TS 449TS 449TS 449TS"},
         {"0.75", "260", nullptr,  // 4 poles
          "143T 145T 145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 405T 444T 445T 447T 447T 449T 449T"},
         {"0.75", "220", nullptr,  // 6 poles
          "145T 182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 404T 405T 444T 445T 447T 447T 449T 449T"},
         {"0.75", "185", nullptr,  // 8 poles
          "182T 184T 213T 215T 254T 256T 284T 286T 324T 326T 364T 365T 404T 405T 444T 445T 447T 447T 449T 449T"},
     }}},
};

// Splits on single or repeated spaces and skips leading and trailing ones. For example, "90S  90L
// " gives {"90S", "90L"}. A null text gives no words.
std::vector<std::string> Words(const char* text) {
    std::vector<std::string> words;
    if (!text) return words;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        // find returns npos for the last word, and min with the size turns that into the word's
        // end.
        const std::size_t end = std::min(rest.find(' '), rest.size());
        words.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    return words;
}

// Every entry is followed by a bar, so {"0.12", "0.18"} becomes "0.12|0.18|". An empty list
// becomes kNoMotorList instead.
std::string JoinList(const std::vector<std::string>& entries) {
    if (entries.empty()) return std::string(kNoMotorList);
    std::string text;
    for (const std::string& e : entries) text += e + '|';
    return text;
}

// Maps kW text to HP text and is built once on first call from kRatedPowers, whose constant data
// lives for the whole program. If a kW key repeats, emplace keeps the first pair.
const std::unordered_map<std::string_view, std::string_view>& HpOfKw() {
    static const auto map = [] {
        std::unordered_map<std::string_view, std::string_view> m;
        for (const RatedPowerPair& p : kRatedPowers) m.emplace(p.kw, p.hp);
        return m;
    }();
    return map;
}

// The three lists of one run. A run whose kW values, frames or HP pairs do
// not line up gives no motor rather than lists of different lengths.
MotorCatalogueLists ExpandRun(const GroupData& group, const PoleRun& run) {
    MotorCatalogueLists lists;
    // A run without frames yields default-constructed lists.
    if (!run.frames) return lists;
    std::vector<std::string> kw;
    if (run.kwValues) {
        // Explicit kW values are taken exactly as listed, in their own order.
        kw = Words(run.kwValues);
    } else {
        const std::vector<std::string> series = Words(group.kwSeries);
        // Example for group 1 at 6 poles: the positions of "0.18" and "1.5" in the series give
        // seven values, 0.18 through 1.5, matching the run's seven frames.
        const auto first = std::find(series.begin(), series.end(), run.firstKw);
        const auto last = std::find(series.begin(), series.end(), run.lastKw);
        // A bound missing from the series, or bounds in reverse order, gives default lists rather
        // than a partial run.
        if (first == series.end() || last == series.end() || last < first) return lists;
        // last + 1 makes the upper bound inclusive.
        kw.assign(first, last + 1);
    }
    const std::vector<std::string> frames = Words(run.frames);
    std::vector<std::string> hp;
    for (const std::string& k : kw) {
        const auto found = HpOfKw().find(k);
        // Every kW value needs a rated-power pair. If one is missing, the whole run is dropped.
        if (found == HpOfKw().end()) return lists;
        hp.emplace_back(found->second);
    }
    // The frame count must equal the kW count, so the kW, HP and frame lists always have the same
    // number of entries.
    if (kw.empty() || frames.size() != kw.size()) return lists;
    lists.kw = JoinList(kw);
    lists.hp = JoinList(hp);
    lists.frames = JoinList(frames);
    return lists;
}

using GroupLists = std::array<std::array<MotorCatalogueLists, kMotorPoleCount>, kMotorCatalogueGroupCount>;

const GroupLists& ExpandedGroups() {
    // The function-local static is initialised once, on first call. Every later lookup copies one
    // cell out of this table.
    static const GroupLists lists = [] {
        GroupLists l;
        for (int g = 0; g < kMotorCatalogueGroupCount; ++g)
            for (int p = 0; p < kMotorPoleCount; ++p) l[g][p] = ExpandRun(kGroups[g], kGroups[g].runs[p]);
        return l;
    }();
    return lists;
}

// This zero-based bounds check is shared by the code builder and the group lookups.
bool InRange(int position, int count) { return position >= 0 && position < count; }

}  // namespace

const std::array<std::string_view, kMotorTypeCount>& MotorTypeCodes() { return kTypeCodes; }

// Institution 0 gives "IE" and any other valid value "NE"; frequency 0 gives "5H", otherwise "6H".
// For example, (0, 0, 1) gives "IE5H1F_GF". Any index out of range returns an empty string, so the
// lookups find no group for it.
std::string MotorCatalogueCode(int institution, int frequency, int type) {
    if (!InRange(institution, kMotorInstitutionCount) || !InRange(frequency, kMotorFrequencyCount) ||
        !InRange(type, kMotorTypeCount))
        return {};
    std::string code = institution == 0 ? "IE" : "NE";
    code += frequency == 0 ? "5H" : "6H";
    code += kTypeCodes[type];
    return code;
}

// Returns the 1-based number of the first group, in kGroups order, that lists the code, or 0 when
// none does. For example, "IE6H3F_GA" gives 2.
int MotorCatalogueGroup(std::string_view code) {
    for (int g = 0; g < kMotorCatalogueGroupCount; ++g)
        for (const char* c : kGroups[g].codes)
            if (c && code == c) return g + 1;
    return 0;
}

std::vector<std::string> MotorCatalogueGroupCodes(int group) {
    std::vector<std::string> codes;
    // The group number is 1-based, and anything outside the groups returns an empty vector.
    if (!InRange(group - 1, kMotorCatalogueGroupCount)) return codes;
    for (const char* c : kGroups[group - 1].codes)
        if (c) codes.emplace_back(c);
    return codes;
}

// polePairs 1 to 4 stand for 2, 4, 6 and 8 poles. An unknown code or a pole-pair count outside
// that range returns default lists. So does "IE5H1F_GF" with 4 pole pairs, because group 1 has no
// 8-pole run.
MotorCatalogueLists MotorCatalogueEntries(std::string_view code, int polePairs) {
    const int group = MotorCatalogueGroup(code);
    if (group == 0 || !InRange(polePairs - 1, kMotorPoleCount)) return {};
    return ExpandedGroups()[group - 1][polePairs - 1];
}

bool LookupMotorCatalogue(const MotorChoice& choice, MotorCatalogueLists& lists) {
    // Any negative index returns false and leaves `lists` as it was. Otherwise the 0-based pole
    // index becomes a pole-pair count, and `lists` is overwritten with whatever the lookup
    // returns, even when that is empty.
    if (choice.institution < 0 || choice.frequency < 0 || choice.type < 0 || choice.poles < 0) return false;
    lists = MotorCatalogueEntries(MotorCatalogueCode(choice.institution, choice.frequency, choice.type),
                                  choice.poles + 1);
    return true;
}

MotorCatalogueNotice MotorCatalogueNoticeFor(std::string_view code, int polePairs) {
    // Error means no group lists the code. Warning means the looked-up kW list equals
    // kNoMotorList. Otherwise the result is None.
    if (MotorCatalogueGroup(code) == 0) return MotorCatalogueNotice::Error;
    return MotorCatalogueEntries(code, polePairs).kw == kNoMotorList ? MotorCatalogueNotice::Warning
                                                                     : MotorCatalogueNotice::None;
}

MotorCatalogueNotice MotorCatalogueNoticeFor(const MotorChoice& choice) {
    // Unlike LookupMotorCatalogue, an incomplete choice does not fail here: any negative index
    // simply gives None.
    if (choice.institution < 0 || choice.frequency < 0 || choice.type < 0 || choice.poles < 0)
        return MotorCatalogueNotice::None;
    return MotorCatalogueNoticeFor(MotorCatalogueCode(choice.institution, choice.frequency, choice.type),
                                   choice.poles + 1);
}

const std::vector<RatedPowerPair>& RatedPowerTable() {
    // A vector copy of kRatedPowers in table order, built once on first call.
    static const std::vector<RatedPowerPair> table(std::begin(kRatedPowers), std::end(kRatedPowers));
    return table;
}

// This is the inverse of JoinList. Each bar ends one entry and leading spaces are dropped, so
// "0.12| 0.18|" gives {"0.12", "0.18"}. Text after the last bar is not returned, so a list without
// any bar gives no entries.
std::vector<std::string> SplitMotorList(std::string_view list) {
    std::vector<std::string> fields;
    std::size_t bar;
    while ((bar = list.find('|')) != std::string_view::npos) {
        std::string_view field = list.substr(0, bar);
        const std::size_t start = field.find_first_not_of(' ');
        fields.emplace_back(start == std::string_view::npos ? std::string_view() : field.substr(start));
        list.remove_prefix(bar + 1);
    }
    return fields;
}

}  // namespace torqa
