/*
 * Checks the motor catalogue end to end: forming a code from institution, frequency and type
 * positions, mapping the 44 codes onto 18 groups or onto no motors, the kW, HP and frame lists a
 * group yields for one to four pole pairs, the rated power pairs those lists draw from, and the
 * choice lookup and notice built on top. AllCodes enumerates every code and drives most tests,
 * while kGroupTable, kCodesWithoutMotors and kRuns hold the expected values. Lists are strings of
 * '|'-terminated fields read back through SplitMotorList; an empty list is a lone "|" in each of
 * the three strings, equal to a default MotorCatalogueLists.
 */
#include "engineering/MotorCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace torqa {
namespace {

// Every code the sheet can form: 2 institutions x 2 frequencies x 11 types.
std::vector<std::string> AllCodes() {
    // Institution is the outer loop and type the inner one, so the codes come in four blocks of
    // 11, IEC 50 Hz first; 2 x 2 x 11 = 44.
    std::vector<std::string> codes;
    for (int i = 0; i < kMotorInstitutionCount; ++i)
        for (int f = 0; f < kMotorFrequencyCount; ++f)
            for (int t = 0; t < kMotorTypeCount; ++t) codes.push_back(MotorCatalogueCode(i, f, t));
    return codes;
}

// strtod with no end pointer reads the leading number and gives 0 for text that holds none; the
// lists need numeric comparison because as strings "11" sorts before "7.5".
double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// One row of the group table; its codes are in the exact order MotorCatalogueGroupCodes must
// return, because the tests compare whole vectors and use the first code to stand for the group.
struct GroupCodes {
    int group;
    std::vector<std::string> codes;
};

// The catalogue's group table.
const std::vector<GroupCodes> kGroupTable = {
    {1, {"IE5H1F_GF"}},
    {2, {"IE5H3F_GA", "IE6H3F_GA"}},
    {3, {"IE5H3F_GF", "IE5H3F_XF", "IE5H3F_NF", "IE5H3F_IF", "IE5H3F_AF"}},
    {4, {"IE5H3F_FF"}},
    {5, {"IE5H3F_BF"}},
    {6, {"IE6H1F_GF"}},
    {7, {"IE6H3F_GF", "IE6H3F_AF"}},
    {8, {"IE6H3F_XF", "IE6H3F_IF"}},
    {9, {"IE6H3F_NF"}},
    {10, {"IE6H3F_FF"}},
    {11, {"IE6H3F_BF"}},
    {12, {"NE5H1F_GA", "NE6H1F_GA"}},
    {13, {"NE5H1F_GF", "NE6H1F_GF"}},
    {14, {"NE5H3F_GA", "NE6H3F_GA"}},
    {15, {"NE5H3F_GF", "NE6H3F_GF", "NE5H3F_PF", "NE6H3F_PF", "NE5H3F_AF", "NE6H3F_AF"}},
    {16, {"NE5H3F_XF", "NE6H3F_XF", "NE5H3F_IF", "NE6H3F_IF"}},
    {17, {"NE5H3F_FF", "NE6H3F_FF"}},
    {18, {"NE5H3F_BF", "NE6H3F_BF"}},
};

// The six codes in no group; together with the 38 grouped codes they make up all 44.
const std::set<std::string> kCodesWithoutMotors = {"IE5H1F_GA", "IE6H1F_GA", "IE5H3F_PF",
                                                   "IE6H3F_PF", "NE5H3F_NF", "NE6H3F_NF"};

TEST(MotorCatalogue, CodesFollowThePositionsOfTheThreeLists) {
    struct Case {
        int institution, frequency, type;
        const char* code;
    };
    const Case cases[] = {
        {0, 0, 3, "IE5H3F_GF"},  // the sheet's factory choice
        {0, 0, 0, "IE5H1F_GA"}, {0, 1, 10, "IE6H3F_BF"}, {1, 0, 6, "NE5H3F_NF"},
        {1, 1, 1, "NE6H1F_GF"}, {1, 1, 4, "NE6H3F_PF"},
        // A position outside its list forms no code.
        {-1, 0, 0, ""}, {2, 0, 0, ""}, {0, 2, 0, ""}, {0, 0, 11, ""}, {0, 0, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MotorCatalogueCode(c.institution, c.frequency, c.type), c.code);
    }
    const std::vector<std::string> all = AllCodes();
    EXPECT_EQ(all.size(), 44u);
    // Putting the codes into a set still leaves 44 only if none repeats.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 44u);
    for (const std::string& code : all) EXPECT_EQ(code.size(), 9u) << code;
}

// Checks each group's code list exactly, then that every code is either grouped or listed as
// having no motors, never both and never neither.
TEST(MotorCatalogue, EveryCodeBelongsToItsGroupOrHasNoMotors) {
    std::map<std::string, int> expected;
    for (const GroupCodes& g : kGroupTable) {
        EXPECT_EQ(MotorCatalogueGroupCodes(g.group), g.codes) << "group " << g.group;
        for (const std::string& code : g.codes) expected[code] = g.group;
    }
    // The group lists hold 38 codes in total, so a map with 38 keys also shows that no code sits
    // in two groups.
    EXPECT_EQ(expected.size(), 38u);
    for (const std::string& code : AllCodes()) {
        SCOPED_TRACE(code);
        const auto found = expected.find(code);
        const bool withoutMotors = kCodesWithoutMotors.count(code) == 1;
        // Comparing with NE against the negation makes this an equality: a code is missing from
        // the map exactly when it is listed as having no motors.
        EXPECT_NE(found == expected.end(), !withoutMotors);
        // Ungrouped codes must report group 0.
        EXPECT_EQ(MotorCatalogueGroup(code), found == expected.end() ? 0 : found->second);
    }
    // The comparison is exact and case-sensitive.
    EXPECT_EQ(MotorCatalogueGroup("ie5h3f_gf"), 0);
    EXPECT_EQ(MotorCatalogueGroup("IE5H3F_GF "), 0);
    EXPECT_EQ(MotorCatalogueGroup(""), 0);
    // Group numbers outside 1..18 have no codes.
    EXPECT_TRUE(MotorCatalogueGroupCodes(0).empty());
    EXPECT_TRUE(MotorCatalogueGroupCodes(19).empty());
}

// The lists depend only on the group, so each grouped code is compared with its group's first
// code, while codes in group 0 get the empty lists.
TEST(MotorCatalogue, AllCodesOfAGroupGiveTheSameListsAtEveryPoleCount) {
    for (const std::string& code : AllCodes()) {
        const int group = MotorCatalogueGroup(code);
        for (int pairs = 1; pairs <= 4; ++pairs) {
            SCOPED_TRACE(code + " pole pairs " + std::to_string(pairs));
            const MotorCatalogueLists lists = MotorCatalogueEntries(code, pairs);
            if (group == 0) {
                EXPECT_EQ(lists, MotorCatalogueLists{});
                EXPECT_EQ(lists.kw, "|");
                EXPECT_EQ(lists.hp, "|");
                EXPECT_EQ(lists.frames, "|");
            } else {
                EXPECT_EQ(lists, MotorCatalogueEntries(MotorCatalogueGroupCodes(group).front(), pairs));
            }
        }
    }
}

// Under NEMA both frequency codes of a type always share a group and lists; under IEC they share a
// group only at type positions 0, 2 and 4.
TEST(MotorCatalogue, FrequenciesShareAGroupUnderNemaAndForIecTypeThreeOnly) {
    for (int type = 0; type < kMotorTypeCount; ++type) {
        SCOPED_TRACE("type position " + std::to_string(type));
        const std::string nema50 = MotorCatalogueCode(1, 0, type), nema60 = MotorCatalogueCode(1, 1, type);
        const std::string iec50 = MotorCatalogueCode(0, 0, type), iec60 = MotorCatalogueCode(0, 1, type);
        for (int pairs = 1; pairs <= 4; ++pairs)
            EXPECT_EQ(MotorCatalogueEntries(nema50, pairs), MotorCatalogueEntries(nema60, pairs));
        EXPECT_EQ(MotorCatalogueGroup(nema50), MotorCatalogueGroup(nema60));
        // Two codes without motors both report group 0 and so count as sharing.
        const bool iecShares = MotorCatalogueGroup(iec50) == MotorCatalogueGroup(iec60);
        // Types 1 and 5 have no IEC motors at either frequency; type 3 shares group 2.
        EXPECT_EQ(iecShares, type == 0 || type == 2 || type == 4);
    }
    // IEC types 4, 6, 7, 8 and 10 share group 3 at 50 Hz but not at 60 Hz.
    for (const char* code : {"IE5H3F_XF", "IE5H3F_NF", "IE5H3F_IF", "IE5H3F_AF"})
        for (int pairs = 1; pairs <= 4; ++pairs)
            EXPECT_EQ(MotorCatalogueEntries(code, pairs), MotorCatalogueEntries("IE5H3F_GF", pairs)) << code;
    // At 60 Hz these two codes sit in groups 9 and 8, and at 4 poles their lists differ.
    EXPECT_NE(MotorCatalogueEntries("IE6H3F_NF", 2), MotorCatalogueEntries("IE6H3F_XF", 2));
}

// The runs of every group and pole count: motor count, first and last kW,
// first and last frame (no motor: count 0).
struct RunCase {
    // poles is the pole count 2, 4, 6 or 8; the lookup takes pole pairs, half of it.
    int group, poles, count;
    const char *firstKw, *lastKw, *firstFrame, *lastFrame;
};
// 18 groups times 4 pole counts make the 72 rows; the counts add up to 1493 motors and five rows
// are empty.
const RunCase kRuns[] = {
    {1, 2, 13, "0.12", "7.5", "56", "132M"},
    {1, 4, 13, "0.12", "7.5", "63", "132M"},
    {1, 6, 7, "0.18", "1.5", "71", "100L"},
    {1, 8, 0, "", "", "", ""},
    {2, 2, 25, "11", "710", "160M", "355L"},
    {2, 4, 25, "11", "710", "160M", "355L"},
    {2, 6, 21, "11", "500", "160L", "355L"},
    {2, 8, 17, "11", "315", "180M", "355L"},
    {3, 2, 30, "0.12", "355", "63", "355L"},
    {3, 4, 30, "0.12", "355", "63", "355L"},
    {3, 6, 28, "0.12", "250", "63", "355L"},
    {3, 8, 27, "0.12", "200", "71", "355L"},
    {4, 2, 18, "0.12", "22", "63", "180M"},
    {4, 4, 18, "0.12", "22", "63", "180L"},
    {4, 6, 15, "0.12", "11", "63", "160L"},
    {4, 8, 13, "0.12", "7.5", "71", "160L"},
    {5, 2, 23, "1.5", "355", "90S", "355L"},
    {5, 4, 24, "1.1", "355", "90S", "355L"},
    {5, 6, 23, "0.75", "250", "90S", "355L"},
    {5, 8, 24, "0.37", "200", "90S", "355L"},
    {6, 2, 14, "0.12", "9.2", "63", "132M"},
    {6, 4, 14, "0.12", "9.2", "63", "132M"},
    {6, 6, 0, "", "", "", ""},
    {6, 8, 0, "", "", "", ""},
    {7, 2, 31, "0.12", "260", "63", "355M"},
    {7, 4, 34, "0.12", "370", "63", "355M"},
    {7, 6, 33, "0.12", "330", "63", "355M"},
    {7, 8, 31, "0.12", "260", "71", "355M"},
    {8, 2, 28, "0.37", "260", "90S", "355M"},
    {8, 4, 31, "0.37", "370", "90S", "355M"},
    {8, 6, 30, "0.37", "330", "90S", "355M"},
    {8, 8, 27, "0.37", "220", "90L", "355M"},
    {9, 2, 28, "0.37", "260", "90S", "355M"},
    {9, 4, 29, "0.37", "300", "90S", "355M"},
    {9, 6, 28, "0.37", "260", "90S", "355M"},
    {9, 8, 27, "0.37", "220", "90S", "355M"},
    {10, 2, 19, "0.12", "22", "63", "160L"},
    {10, 4, 18, "0.12", "18.5", "63", "160L"},
    {10, 6, 17, "0.12", "15", "63", "160L"},
    {10, 8, 14, "0.12", "7.5", "71", "160L"},
    {11, 2, 25, "1.1", "260", "90S", "355M"},
    {11, 4, 29, "0.75", "370", "90S", "355M"},
    {11, 6, 30, "0.37", "330", "90S", "355M"},
    {11, 8, 28, "0.37", "260", "90S", "355M"},
    {12, 2, 11, "0.18", "7.5", "48", "215T"},
    {12, 4, 12, "0.12", "7.5", "48", "215T"},
    {12, 6, 10, "0.12", "3.7", "48", "215T"},
    {12, 8, 0, "", "", "", ""},
    {13, 2, 12, "0.12", "7.5", "42", "215T"},
    {13, 4, 12, "0.12", "7.5", "48", "215T"},
    {13, 6, 10, "0.12", "3.7", "48", "215T"},
    {13, 8, 0, "", "", "", ""},
    {14, 2, 28, "0.25", "370", "48", "449TS"},
    {14, 4, 28, "0.18", "330", "48", "449T"},
    {14, 6, 25, "0.18", "220", "56", "449T"},
    {14, 8, 21, "0.37", "150", "56", "449T"},
    {15, 2, 29, "0.18", "370", "48", "586T"},
    {15, 4, 30, "0.12", "370", "42", "586T"},
    {15, 6, 30, "0.12", "370", "48", "587T"},
    {15, 8, 28, "0.18", "330", "56", "587T"},
    {16, 2, 24, "0.37", "260", "56", "586TS"},
    {16, 4, 29, "0.18", "370", "48", "587T"},
    {16, 6, 27, "0.25", "330", "56", "587T"},
    {16, 8, 23, "0.55", "260", "145T", "587T"},
    {17, 2, 12, "1.1", "37", "143T", "326TS"},
    {17, 4, 19, "0.18", "55", "56", "365T"},
    {17, 6, 16, "0.25", "37", "56", "365T"},
    {17, 8, 12, "0.75", "30", "182T", "365T"},
    {18, 2, 23, "0.75", "300", "143T", "449TS"},
    {18, 4, 22, "0.75", "260", "143T", "449T"},
    {18, 6, 21, "0.75", "220", "145T", "449T"},
    {18, 8, 20, "0.75", "185", "182T", "449T"},
};

TEST(MotorCatalogue, EveryRunHasItsCountAndEnds) {
    ASSERT_EQ(std::size(kRuns), 72u);
    int total = 0;
    int empty = 0;
    for (const RunCase& r : kRuns) {
        SCOPED_TRACE("group " + std::to_string(r.group) + ", " + std::to_string(r.poles) + " poles");
        const MotorCatalogueLists lists =
            MotorCatalogueEntries(MotorCatalogueGroupCodes(r.group).front(), r.poles / 2);
        const std::vector<std::string> kw = SplitMotorList(lists.kw);
        const std::vector<std::string> frames = SplitMotorList(lists.frames);
        // An empty run splits into one empty field rather than none, so it is checked whole
        // against the default lists instead of by count.
        if (r.count == 0) {
            EXPECT_EQ(lists, MotorCatalogueLists{});
            ++empty;
            continue;
        }
        ASSERT_EQ(kw.size(), static_cast<std::size_t>(r.count));
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(r.count));
        EXPECT_EQ(kw.front(), r.firstKw);
        EXPECT_EQ(kw.back(), r.lastKw);
        EXPECT_EQ(frames.front(), r.firstFrame);
        EXPECT_EQ(frames.back(), r.lastFrame);
        total += r.count;
    }
    EXPECT_EQ(total, 1493);
    EXPECT_EQ(empty, 5);
}

// Scans every group and pole count directly rather than through kRuns, so the same empty slots and
// the same 1493 total show that kRuns covers the whole catalogue.
TEST(MotorCatalogue, ExactlyFiveSlotsOfGroupsHaveNoMotor) {
    std::set<std::pair<int, int>> empty;
    int total = 0;
    for (int g = 1; g <= kMotorCatalogueGroupCount; ++g)
        for (int pairs = 1; pairs <= 4; ++pairs) {
            const MotorCatalogueLists lists = MotorCatalogueEntries(MotorCatalogueGroupCodes(g).front(), pairs);
            if (lists.kw == "|") {
                EXPECT_EQ(lists, MotorCatalogueLists{});
                empty.insert({g, 2 * pairs});
            }
            // A lone "|" splits into one empty field, so one is taken off for an empty slot to
            // count zero motors there.
            total += static_cast<int>(SplitMotorList(lists.frames).size()) - (lists.kw == "|" ? 1 : 0);
        }
    const std::set<std::pair<int, int>> expected = {{1, 8}, {6, 6}, {6, 8}, {12, 8}, {13, 8}};
    EXPECT_EQ(empty, expected);
    EXPECT_EQ(total, 1493);
}

// Across every code and pole count, the three lists run side by side, each kW value is a rated
// pair with its HP partner at the same position, and kW and HP both strictly rise.
TEST(MotorCatalogue, ListsAlignPowersRiseAndEveryPairIsARatedPair) {
    std::map<std::string, std::string> pairs;
    // Maps each rated kW text to its HP text; the final check compares the kW values met in the
    // lists against this map's size.
    for (const RatedPowerPair& p : RatedPowerTable()) pairs[std::string(p.kw)] = std::string(p.hp);
    std::set<std::string> usedKw;
    for (const std::string& code : AllCodes())
        for (int pairsOfPoles = 1; pairsOfPoles <= 4; ++pairsOfPoles) {
            SCOPED_TRACE(code + " pole pairs " + std::to_string(pairsOfPoles));
            const MotorCatalogueLists lists = MotorCatalogueEntries(code, pairsOfPoles);
            const std::vector<std::string> kw = SplitMotorList(lists.kw);
            const std::vector<std::string> hp = SplitMotorList(lists.hp);
            const std::vector<std::string> frames = SplitMotorList(lists.frames);
            // The sizes are compared before empty lists are skipped; an empty slot splits into one
            // field in each list, so it passes too.
            ASSERT_EQ(kw.size(), hp.size());
            ASSERT_EQ(kw.size(), frames.size());
            if (lists.kw == "|") continue;
            for (std::size_t i = 0; i < kw.size(); ++i) {
                ASSERT_EQ(pairs.count(kw[i]), 1u) << kw[i];
                EXPECT_EQ(hp[i], pairs[kw[i]]) << kw[i];
                if (i > 0) {
                    // A strict rise also rules out a rating listed twice in one run.
                    EXPECT_LT(Number(kw[i - 1]), Number(kw[i]));
                    EXPECT_LT(Number(hp[i - 1]), Number(hp[i]));
                }
                usedKw.insert(kw[i]);
            }
        }
    // Every rating of the table is offered by some motor.
    EXPECT_EQ(usedKw.size(), pairs.size());
}

// The order is fixed too: each kW and its HP must sit at the same index as here.
TEST(MotorCatalogue, RatedPowerTableHoldsTheFortySevenPairs) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"0.12", "0.16"}, {"0.18", "0.25"}, {"0.25", "0.33"}, {"0.37", "0.5"}, {"0.55", "0.75"},
        {"0.75", "1"},    {"1.1", "1.5"},   {"1.5", "2"},     {"2.2", "3"},    {"3", "4"},
        {"3.7", "5"},     {"4", "5.5"},     {"4.5", "6"},     {"5.5", "7.5"},  {"7.5", "10"},
        {"9.2", "12.5"},  {"11", "15"},     {"15", "20"},     {"18.5", "25"},  {"22", "30"},
        {"30", "40"},     {"37", "50"},     {"45", "60"},     {"55", "75"},    {"75", "100"},
        {"90", "125"},    {"110", "150"},   {"132", "175"},   {"140", "185"},  {"150", "200"},
        {"160", "220"},   {"185", "250"},   {"200", "270"},   {"220", "300"},  {"250", "340"},
        {"260", "350"},   {"300", "400"},   {"315", "430"},   {"330", "450"},  {"355", "475"},
        {"370", "500"},   {"400", "535"},   {"450", "600"},   {"500", "670"},  {"560", "750"},
        {"630", "845"},   {"710", "950"},
    };
    ASSERT_EQ(RatedPowerTable().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(RatedPowerTable()[i].kw, expected[i].first);
        EXPECT_EQ(RatedPowerTable()[i].hp, expected[i].second);
    }
}

// Frames from IE codes must be exactly the IEC set and frames from NE codes exactly the NEMA set,
// so every frame listed is used and nothing else appears.
TEST(MotorCatalogue, FramesAreThoseOfTheirStandard) {
    const std::set<std::string> iec = {"56",   "63",   "71",   "80",   "90S",  "90L",  "100L", "112M", "132S", "132M",
                                       "160M", "160L", "180M", "180L", "200M", "200L", "225S", "225M", "250S", "250M",
                                       "280S", "280M", "315S", "315M", "315L", "355S", "355M", "355L"};
    const std::set<std::string> nema = {"42",    "48",   "56",    "56H",  "143T",  "145T", "182T",  "184T",
                                        "213T",  "215T", "254T",  "256T", "284T",  "284TS", "286T", "286TS",
                                        "324T",  "324TS", "326T", "326TS", "364T", "364TS", "365T", "365TS",
                                        "404T",  "404TS", "405T", "405TS", "444T", "444TS", "445T", "445TS",
                                        "447T",  "447TS", "449T", "449TS", "586T", "586TS", "587T"};
    // A repeated literal would shrink its set, so these counts guard the expected sets themselves.
    ASSERT_EQ(iec.size(), 28u);
    ASSERT_EQ(nema.size(), 39u);
    std::set<std::string> usedIec, usedNema;
    for (const std::string& code : AllCodes())
        for (int pairs = 1; pairs <= 4; ++pairs) {
            const MotorCatalogueLists lists = MotorCatalogueEntries(code, pairs);
            if (lists.frames == "|") continue;
            for (const std::string& frame : SplitMotorList(lists.frames))
                (code.starts_with("IE") ? usedIec : usedNema).insert(frame);
        }
    EXPECT_EQ(usedIec, iec);
    EXPECT_EQ(usedNema, nema);
}

TEST(MotorCatalogue, WorkedExamples) {
    // The factory choice: IEC, type 4, 50 Hz, 4 poles.
    {
        const MotorCatalogueLists l = MotorCatalogueEntries("IE5H3F_GF", 2);
        const auto kw = SplitMotorList(l.kw), hp = SplitMotorList(l.hp), fr = SplitMotorList(l.frames);
        ASSERT_EQ(kw.size(), 30u);
        EXPECT_EQ(kw.front() + " " + hp.front() + " " + fr.front(), "0.12 0.16 63");
        EXPECT_EQ(kw.back() + " " + hp.back() + " " + fr.back(), "355 475 355L");
        // Each of the first four entries is four characters plus its '|', so 20 characters hold
        // exactly them.
        EXPECT_EQ(l.kw.substr(0, 20), "0.12|0.18|0.25|0.37|");
    }
    // IEC type 3 at 2 poles, and its 6-pole run that skips 140, 150 and 220 kW.
    {
        const MotorCatalogueLists l = MotorCatalogueEntries("IE6H3F_GA", 1);
        const auto kw = SplitMotorList(l.kw), hp = SplitMotorList(l.hp), fr = SplitMotorList(l.frames);
        ASSERT_EQ(kw.size(), 25u);
        EXPECT_EQ(kw.front() + " " + hp.front() + " " + fr.front(), "11 15 160M");
        EXPECT_EQ(kw.back() + " " + hp.back() + " " + fr.back(), "710 950 355L");
        const std::string six = MotorCatalogueEntries("IE5H3F_GA", 3).kw;
        // The '|' on both sides matches whole entries only, so a run going 132, 160, 185, 200, 250
        // shows the skipped ratings are absent.
        EXPECT_NE(six.find("|132|160|185|200|250|"), std::string::npos) << six;
    }
    // 4.5 kW (6 HP) exists only at 60 Hz under IEC.
    EXPECT_NE(MotorCatalogueEntries("IE6H3F_GF", 2).kw.find("|4.5|"), std::string::npos);
    EXPECT_EQ(MotorCatalogueEntries("IE5H3F_GF", 2).kw.find("|4.5|"), std::string::npos);
    // Pole pairs outside 1..4 give no motor.
    EXPECT_EQ(MotorCatalogueEntries("IE5H3F_GF", 0), MotorCatalogueLists{});
    EXPECT_EQ(MotorCatalogueEntries("IE5H3F_GF", 5), MotorCatalogueLists{});
}

// MotorChoice holds institution, frequency and type positions and a pole index where 1 means 2
// pole pairs, as the comparison with "IE5H3F_GF" at 2 pairs shows; -1 marks a field as missing.
TEST(MotorCatalogue, LookupLeavesTheListsWhileAChoiceIsMissing) {
    const MotorCatalogueLists before{"1|", "2|", "X|"};
    const MotorChoice missing[] = {
        {-1, 0, 3, 1}, {0, -1, 3, 1}, {0, 0, -1, 1}, {0, 0, 3, -1}, {-1, -1, -1, -1},
    };
    for (const MotorChoice& c : missing) {
        MotorCatalogueLists lists = before;
        // A missing field makes the lookup return false and leave the lists exactly as they were.
        EXPECT_FALSE(LookupMotorCatalogue(c, lists));
        EXPECT_EQ(lists, before);
        EXPECT_EQ(MotorCatalogueNoticeFor(c), MotorCatalogueNotice::None);
    }
    MotorCatalogueLists lists = before;
    EXPECT_TRUE(LookupMotorCatalogue({0, 0, 3, 1}, lists));
    EXPECT_EQ(lists, MotorCatalogueEntries("IE5H3F_GF", 2));
    // A code without motors replaces what the lists held.
    lists = before;
    // {0, 0, 0, 1} forms "IE5H1F_GA", a code without motors: the lookup still succeeds and empties
    // the lists.
    EXPECT_TRUE(LookupMotorCatalogue({0, 0, 0, 1}, lists));
    EXPECT_EQ(lists, MotorCatalogueLists{});
}

// Error for a code in no group, Warning for a grouped code whose pole count has no motors, None
// otherwise.
TEST(MotorCatalogue, NoticeComesFromTheCatalogue) {
    for (const std::string& code : AllCodes())
        for (int pairs = 1; pairs <= 4; ++pairs) {
            SCOPED_TRACE(code + " pole pairs " + std::to_string(pairs));
            MotorCatalogueNotice expected = MotorCatalogueNotice::None;
            // The group check comes first because codes without motors also yield "|" lists and
            // would otherwise count as warnings.
            if (kCodesWithoutMotors.count(code))
                expected = MotorCatalogueNotice::Error;
            else if (MotorCatalogueEntries(code, pairs).kw == "|")
                expected = MotorCatalogueNotice::Warning;
            EXPECT_EQ(MotorCatalogueNoticeFor(code, pairs), expected);
        }
    // IEC type 1: error at every frequency and pole count; IEC type 2 at 50 Hz, 8 poles: warning.
    EXPECT_EQ(MotorCatalogueNoticeFor(MotorChoice{0, 1, 0, 0}), MotorCatalogueNotice::Error);
    EXPECT_EQ(MotorCatalogueNoticeFor(MotorChoice{0, 0, 1, 3}), MotorCatalogueNotice::Warning);
    // The same code at index 2, that is 6 poles, has seven motors and gets no notice.
    EXPECT_EQ(MotorCatalogueNoticeFor(MotorChoice{0, 0, 1, 2}), MotorCatalogueNotice::None);
    // NEMA type 1 at 8 poles is a group without motors there: a warning, not an error.
    EXPECT_EQ(MotorCatalogueNoticeFor(MotorChoice{1, 0, 0, 3}), MotorCatalogueNotice::Warning);
}

// Fields end at each '|': leading spaces are dropped, text after the last '|' is ignored, empty
// text gives no fields and "|" gives one empty field.
TEST(MotorCatalogue, SplittingListTexts) {
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"|", {""}},
        {"", {}},
        {"0.12|18.5|", {"0.12", "18.5"}},
        {"  2900| 1440|  960|", {"2900", "1440", "960"}},
        {"63|90S|tail", {"63", "90S"}},
        {"||", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitMotorList(c.text), c.fields) << c.text;
}

}  // namespace
}  // namespace torqa
