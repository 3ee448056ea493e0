// Standard and commercial size series: lookups by key, the readers of a series
// text, the per-institution series and the reporting of undefined keys.

#include "engineering/BeltGeometry.h"
#include "engineering/DriveRecord.h"
#include "engineering/SizeSeries.h"
#include "engineering/SizeSeriesData.h"

#include "LanguageFileSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace torqa {
namespace {

// One undefined-key report as the recording reporter received it, held in owning strings so a
// record does not depend on how long the views passed to the reporter stay valid.
struct Notice {
    SeriesTable table;
    std::string key;
    std::string message;
};

// Keeps every UndefinedKey call in arrival order, so a test can check which table and key were
// reported, with which message, and count how many reports a pass produced.
class RecordingReporter : public SeriesReporter {
public:
    void UndefinedKey(SeriesTable table, std::string_view key, std::string_view message) override {
        notices.push_back({table, std::string(key), std::string(message)});
    }
    std::vector<Notice> notices;
};

// Installs a recording reporter for one test and starts a fresh pass.
class SizeSeries : public ::testing::Test {
protected:
    // The reporter is installed before the pass starts, and BeginSeriesPass forgets keys already
    // reported, so reports left by an earlier test cannot hold back the reports this test expects.
    void SetUp() override {
        SetSeriesReporter(&reporter);
        BeginSeriesPass();
    }
    // The reporter is a member of the fixture and the text source in Key1118 is a local of the
    // test body, so both are cleared before they go. The fresh pass keeps remembered keys from
    // leaking into the next test, including plain TEST cases that have no fixture.
    void TearDown() override {
        SetSeriesReporter(nullptr);
        SetTextSource(nullptr);
        BeginSeriesPass();
    }
    RecordingReporter reporter;
};

// Sets only the four fields the series keys are built from. BeltLengthSeriesKey writes them one
// after another as institution, norm, edge, profile: (1, 1, 2, 2) gives "1122" and (4, 1, 1, 3)
// gives "4113". The values are narrowed to int16_t.
DriveRecord MakeRecord(int institution, int norm, int edge, int profile) {
    DriveRecord r;
    r.BeltInstitution = static_cast<std::int16_t>(institution);
    r.BeltNorm = static_cast<std::int16_t>(norm);
    r.BeltEdge = static_cast<std::int16_t>(edge);
    r.ProfileIndex = static_cast<std::int16_t>(profile);
    return r;
}

// Splits a series text into its entry texts, checking its form on the way:
// "|" first, every entry right-aligned in five characters and followed by "|".
std::vector<std::string> EntryTexts(std::string_view series) {
    std::vector<std::string> entries;
    // An empty text stands for a key with no series. It gives no entries and is not checked,
    // because the form rules below would fail on it.
    if (series.empty()) return entries;
    EXPECT_EQ(series.front(), '|') << series;
    // After the leading "|", each entry takes exactly six characters: five for the value and one
    // closing "|". For example, "|   20| 22.4|" has 13 characters, and (13 - 1) / 6 gives 2
    // entries.
    EXPECT_EQ((series.size() - 1) % 6, 0u) << series;
    // The bound at + 6 <= size leaves unread any tail shorter than one whole entry; the modulo
    // check above has already flagged such a tail.
    for (std::size_t at = 1; at + 6 <= series.size(); at += 6) {
        const std::string_view field = series.substr(at, 5);
        EXPECT_EQ(series[at + 5], '|') << series;
        // A trailing space would mean the value is left-aligned or shorter than its field; right
        // alignment puts a digit in the last column.
        EXPECT_NE(field.back(), ' ') << series;
        const auto first = field.find_first_not_of(' ');
        EXPECT_NE(first, std::string_view::npos) << series;
        // An all-blank field has already failed the check above. Skipping it keeps an empty text
        // out of the entries, where strtod would turn it into a silent 0.
        if (first == std::string_view::npos) continue;
        const std::string_view digits = field.substr(first);
        // Only digits and the decimal point may appear, so a sign, an exponent or letters inside a
        // field fail here rather than being read as part of a number.
        EXPECT_EQ(digits.find_first_not_of("0123456789."), std::string_view::npos) << series;
        entries.emplace_back(digits);
    }
    return entries;
}

// Converts each checked entry text with strtod. The results feed the count, order and membership
// checks below, so the series form is always checked before any value is used.
std::vector<double> Entries(std::string_view series) {
    std::vector<double> values;
    for (const std::string& text : EntryTexts(series)) values.push_back(std::strtod(text.c_str(), nullptr));
    return values;
}

// Builds a series text from entry texts of up to five characters each, padding them on the left:
// "22.4" becomes " 22.4|". The form matches what EntryTexts accepts, and an empty list gives the
// empty text of a key with no series.
std::string SeriesText(const std::vector<std::string>& entries) {
    std::string text;
    if (entries.empty()) return text;
    text = "|";
    for (const std::string& e : entries) text += std::string(5 - e.size(), ' ') + e + "|";
    return text;
}

// Splits a comma-separated list and drops only leading spaces, so "20, 22.4" gives "20" and
// "22.4". Trailing spaces would stay in an item and push it out of alignment in SeriesText.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> items;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        item.erase(0, item.find_first_not_of(' '));
        items.push_back(item);
    }
    return items;
}

TEST(SeriesReaders, FirstAndLastEntries) {
    struct Case {
        std::string text;
        double first, last;
    };
    // The readers are more lenient than EntryTexts. Spaces around the text are ignored; fields
    // need not be five wide ("|abc|  12|"); and a field that does not read as a number gives 0 in
    // its own position rather than moving on to the next field, so "|  12|abc|" has a last value
    // of 0. Any text with no entries gives 0 from both readers.
    const std::vector<Case> cases = {
        {"|   20| 22.4|", 20, 22.4},
        {"||", 0, 0},
        {"", 0, 0},
        {"|", 0, 0},
        {"  ", 0, 0},
        {"| 2.50|100.0|", 2.5, 100},
        {"|  200|", 200, 200},
        {"   |  200|  224|  250|   ", 200, 250},
        {"|   63| 2500|", 63, 2500},
        {"|abc|  12|", 0, 12},
        {"|  12|abc|", 12, 0},
        {"|  |  |", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FirstTableValue(c.text), c.first) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(LastTableValue(c.text), c.last) << '"' << c.text << '"';
    }
}

// For ISO classical Y, the commercial ranges reach beyond the standard ones. Standard lengths run
// 200 to 500 and commercial lengths 255 to 915; standard pulleys start at 20 but commercial ones
// at 28.
TEST_F(SizeSeries, Key1111IsoClassicalY) {
    const DriveRecord r = MakeRecord(1, 1, 1, 1);
    EXPECT_EQ(BeltLengthSeriesKey(r), "1111");
    EXPECT_EQ(StandardBeltLengths(r), "|  200|  224|  250|  280|  315|  355|  400|  450|  500|");
    EXPECT_DOUBLE_EQ(MinStandardBeltLength(r), 200);
    EXPECT_DOUBLE_EQ(MaxStandardBeltLength(r), 500);
    EXPECT_EQ(StandardPulleyDiameters(r),
              SeriesText(Split("20, 22.4, 25, 28, 31.5, 35.5, 40, 45, 50, 56, 63, 71, 80, 90, 100, 112, 125")));
    EXPECT_DOUBLE_EQ(MinStandardPulleyDiameter(r), 20);
    EXPECT_DOUBLE_EQ(MaxStandardPulleyDiameter(r), 125);
    EXPECT_DOUBLE_EQ(MinCommercialPulleyDiameter(r), 28);
    EXPECT_DOUBLE_EQ(MaxCommercialPulleyDiameter(r), 125);
    EXPECT_DOUBLE_EQ(MinCommercialBeltLength(r), 255);
    EXPECT_DOUBLE_EQ(MaxCommercialBeltLength(r), 915);
    EXPECT_TRUE(reporter.notices.empty());
}

TEST_F(SizeSeries, Key2113DinClassicalAHasNoStandardLengths) {
    const DriveRecord r = MakeRecord(2, 1, 1, 3);
    // The key exists but its standard series is empty. The empty notices list shows that an empty
    // series, unlike an undefined key, is not reported.
    EXPECT_EQ(StandardBeltLengths(r), "");
    EXPECT_DOUBLE_EQ(MinStandardBeltLength(r), 0);
    EXPECT_DOUBLE_EQ(MaxStandardBeltLength(r), 0);
    EXPECT_TRUE(reporter.notices.empty());
    // Institution 2 reads the same commercial length series as key "1113", so the DIN and ISO keys
    // of one profile share their commercial lengths.
    EXPECT_EQ(CommercialBeltLengths(r), SeriesForKey(SeriesTable::CommercialBeltLengths, "1113"));
    EXPECT_FALSE(CommercialBeltLengths(r).empty());
    EXPECT_DOUBLE_EQ(MinCommercialBeltLength(r), 289);
    EXPECT_DOUBLE_EQ(MaxCommercialBeltLength(r), 5614);
    EXPECT_DOUBLE_EQ(MinStandardPulleyDiameter(r), 71);
    EXPECT_DOUBLE_EQ(MaxStandardPulleyDiameter(r), 630);
    EXPECT_TRUE(reporter.notices.empty());
}

TEST_F(SizeSeries, RawEdgeBeltsUseThePulleySeriesOfTheWrappedKey) {
    const DriveRecord zx = MakeRecord(1, 1, 2, 2);
    EXPECT_EQ(BeltLengthSeriesKey(zx), "1122");
    // For a raw-edge belt the pulley key puts edge 1 in place of edge 2, so "1122" reads the
    // pulley tables under "1112", while its belt lengths stay under "1122".
    EXPECT_EQ(PulleyDiameterSeriesKey(zx), "1112");
    EXPECT_EQ(StandardPulleyDiameters(zx), SeriesForKey(SeriesTable::StandardPulleyDiameters, "1112"));
    EXPECT_EQ(CommercialPulleyDiameters(zx), SeriesForKey(SeriesTable::CommercialPulleyDiameters, "1112"));
    EXPECT_DOUBLE_EQ(MinStandardPulleyDiameter(zx), 50);
    EXPECT_DOUBLE_EQ(MaxStandardPulleyDiameter(zx), 630);
    EXPECT_DOUBLE_EQ(MinCommercialPulleyDiameter(zx), 40);
    EXPECT_DOUBLE_EQ(MaxCommercialPulleyDiameter(zx), 800);
    // Its belt lengths are those of the raw-edge key.
    EXPECT_DOUBLE_EQ(MinStandardBeltLength(zx), 405);
    EXPECT_DOUBLE_EQ(MinCommercialBeltLength(zx), 312);
    EXPECT_DOUBLE_EQ(MaxCommercialBeltLength(zx), 2520);
    EXPECT_TRUE(reporter.notices.empty());
}

TEST_F(SizeSeries, RmaIp20AndIp23HaveNoStandardPulleySeries) {
    // Institution 3 with norm 1 and profiles 3 to 7, and with norm 3 and profiles 1 to 4, has no
    // standard pulley series. Every one of these still has a commercial series.
    for (int profile : {3, 4, 5, 6, 7}) {
        const DriveRecord r = MakeRecord(3, 1, 1, profile);
        EXPECT_EQ(StandardPulleyDiameters(r), "") << profile;
        EXPECT_DOUBLE_EQ(MinStandardPulleyDiameter(r), 0);
        EXPECT_DOUBLE_EQ(MaxStandardPulleyDiameter(r), 0);
        EXPECT_FALSE(CommercialPulleyDiameters(r).empty()) << profile;
    }
    for (int profile : {1, 2, 3, 4}) {
        const DriveRecord r = MakeRecord(3, 3, 1, profile);
        EXPECT_EQ(StandardPulleyDiameters(r), "") << profile;
        EXPECT_FALSE(CommercialPulleyDiameters(r).empty()) << profile;
    }
    EXPECT_TRUE(reporter.notices.empty());

    const DriveRecord a = MakeRecord(3, 1, 1, 3);
    EXPECT_DOUBLE_EQ(MinCommercialPulleyDiameter(a), 3);
    EXPECT_DOUBLE_EQ(MaxCommercialPulleyDiameter(a), 37.6);
    // Nineteen characters are the leading "|" plus three six-character entries, so this compares
    // the first three values in their two-decimal text form.
    EXPECT_EQ(CommercialPulleyDiameters(a).substr(0, 19), "| 3.00| 3.20| 3.40|");
    // A raw-edge AX uses the same pulley series.
    EXPECT_EQ(CommercialPulleyDiameters(MakeRecord(3, 1, 2, 3)), CommercialPulleyDiameters(a));
    // RMA IP-22 keeps the inch text form with two decimals.
    EXPECT_EQ(StandardPulleyDiameters(MakeRecord(3, 2, 1, 3)).substr(0, 19), "| 2.65| 2.80| 3.00|");
    EXPECT_DOUBLE_EQ(MaxStandardPulleyDiameter(MakeRecord(3, 2, 1, 3)), 33.5);
}

TEST_F(SizeSeries, NarrowXpcCommercialLengthsEndAt5000) {
    // The same key under institutions 1 and 2 ends at 5000. Searching for "| 5000|" with both bars
    // checks that 5000 is a whole entry and not part of a longer value.
    for (int institution : {1, 2}) {
        const DriveRecord r = MakeRecord(institution, 2, 2, 5);
        EXPECT_DOUBLE_EQ(MaxCommercialBeltLength(r), 5000);
        EXPECT_NE(CommercialBeltLengths(r).find("| 5000|"), std::string_view::npos);
        EXPECT_DOUBLE_EQ(MinCommercialBeltLength(r), 1700);
    }
}

TEST_F(SizeSeries, Key1118IsUndefinedInEveryTable) {
    // With the English language file as the text source, the reported messages come from that
    // file. The four calls below produce one report each, in the order the tables are asked for.
    testing::LanguageFileSource english(testing::LanguagesFolder() / "English.lng");
    SetTextSource(&english);
    const DriveRecord r = MakeRecord(1, 1, 1, 8);
    EXPECT_EQ(StandardBeltLengths(r), "");
    EXPECT_EQ(CommercialBeltLengths(r), "");
    EXPECT_EQ(StandardPulleyDiameters(r), "");
    EXPECT_EQ(CommercialPulleyDiameters(r), "");
    ASSERT_EQ(reporter.notices.size(), 4u);
    // The messages read in the language in use (English here).
    const std::vector<std::pair<SeriesTable, std::string>> expected = {
        {SeriesTable::StandardBeltLengths, "The table of standard belt lengths is not defined for this belt."},
        {SeriesTable::CommercialBeltLengths, "The table of commercial belt lengths is not defined for this belt."},
        {SeriesTable::StandardPulleyDiameters, "The table of standard pulley diameters is not defined for this belt."},
        {SeriesTable::CommercialPulleyDiameters, "The table of commercial pulley diameters is not defined for this belt."},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reporter.notices[i].table, expected[i].first);
        EXPECT_EQ(reporter.notices[i].key, "1118");
        EXPECT_EQ(reporter.notices[i].message, expected[i].second);
        // UndefinedKeyMessage gives the same text that went to the reporter, so the message can be
        // rebuilt from the table alone.
        EXPECT_EQ(UndefinedKeyMessage(expected[i].first), expected[i].second);
    }
    // The accessors give 0, and within this pass nothing is reported again.
    EXPECT_DOUBLE_EQ(MinStandardBeltLength(r), 0);
    EXPECT_DOUBLE_EQ(MaxStandardBeltLength(r), 0);
    EXPECT_DOUBLE_EQ(MinCommercialBeltLength(r), 0);
    EXPECT_DOUBLE_EQ(MaxCommercialBeltLength(r), 0);
    EXPECT_DOUBLE_EQ(MinStandardPulleyDiameter(r), 0);
    EXPECT_DOUBLE_EQ(MaxStandardPulleyDiameter(r), 0);
    EXPECT_DOUBLE_EQ(MinCommercialPulleyDiameter(r), 0);
    EXPECT_DOUBLE_EQ(MaxCommercialPulleyDiameter(r), 0);
    // Eight accessor calls on the four already-reported pairs leave the count at 4: within a pass,
    // each table and key pair is reported at most once, whichever accessor reaches it.
    EXPECT_EQ(reporter.notices.size(), 4u);

    // Another undefined key is reported in the same pass.
    EXPECT_EQ(StandardBeltLengths(MakeRecord(1, 2, 1, 1)), "");
    // Profile 1 is not offered for norm 2 (that family starts at profile 2), so "1211" is a new
    // undefined key and adds a fifth report.
    ASSERT_EQ(reporter.notices.size(), 5u);
    EXPECT_EQ(reporter.notices[4].key, "1211");

    // A new pass reports each key again, once.
    BeginSeriesPass();
    EXPECT_DOUBLE_EQ(MaxCommercialPulleyDiameter(r), 0);
    EXPECT_DOUBLE_EQ(MinCommercialPulleyDiameter(r), 0);
    // After the new pass, Max and Min on the same table and key together add a single report, not
    // two.
    ASSERT_EQ(reporter.notices.size(), 6u);
    EXPECT_EQ(reporter.notices[5].table, SeriesTable::CommercialPulleyDiameters);
}

TEST_F(SizeSeries, UndefinedKeysWithoutAReporterAreQuiet) {
    // With no reporter installed, undefined keys produce nothing. Key "0000" from an all-zero
    // record likewise gives 0 without failing.
    SetSeriesReporter(nullptr);
    EXPECT_EQ(CurrentSeriesReporter(), nullptr);
    EXPECT_EQ(StandardBeltLengths(MakeRecord(4, 1, 1, 3)), "");
    EXPECT_DOUBLE_EQ(MaxCommercialBeltLength(MakeRecord(0, 0, 0, 0)), 0);
    SetSeriesReporter(&reporter);
    EXPECT_EQ(CurrentSeriesReporter(), &reporter);
    // Keys seen while no reporter was installed are still reported once it is.
    EXPECT_EQ(StandardBeltLengths(MakeRecord(4, 1, 1, 3)), "");
    // Only one report arrives, for "4113". A key met while no reporter was installed is therefore
    // not remembered as already reported.
    ASSERT_EQ(reporter.notices.size(), 1u);
    EXPECT_EQ(reporter.notices[0].key, "4113");
    // A damaged negative index builds a key that no table holds.
    EXPECT_EQ(CommercialBeltLengths(MakeRecord(1, 1, 1, -1)), "");
    ASSERT_EQ(reporter.notices.size(), 2u);
    // The -1 profile is written with its sign, giving a five-character key. Every table key has
    // four characters, so this key is always undefined.
    EXPECT_EQ(reporter.notices[1].key, "111-1");
}

TEST_F(SizeSeries, PulleyDiameterLimitsAndGeneralSeries) {
    // The pulley limits and the general pulley series depend on the institution: ISO and DIN give
    // the same millimetre values for this record.
    for (int institution : {1, 2}) {
        const DriveRecord r = MakeRecord(institution, 1, 1, 3);
        EXPECT_EQ(PulleyDiameterLimits(r), "|   63| 2500|");
        EXPECT_DOUBLE_EQ(MinPulleyDiameter(r), 63);
        EXPECT_DOUBLE_EQ(MaxPulleyDiameter(r), 2500);
        EXPECT_EQ(PulleyDiameterSeries(r),
                  "|   63|   80|   90|  100|  125|  140|  150|  160|  180|  200|  224|  250|  280|  315|  355|"
                  "  400|  450|  500|  560|  630|");
        EXPECT_DOUBLE_EQ(MinPulleyDiameterSeries(r), 63);
        EXPECT_DOUBLE_EQ(MaxPulleyDiameterSeries(r), 630);
    }
    const DriveRecord rma = MakeRecord(3, 2, 1, 3);
    // Institution 3 is in inches. "100.0" still fits the five-character field by keeping one
    // decimal.
    EXPECT_EQ(PulleyDiameterLimits(rma), "| 2.50|100.0|");
    EXPECT_DOUBLE_EQ(MinPulleyDiameter(rma), 2.5);
    EXPECT_DOUBLE_EQ(MaxPulleyDiameter(rma), 100);
    EXPECT_EQ(PulleyDiameterSeries(rma),
              "| 4.00| 5.00| 6.00| 7.00| 8.00| 9.00|10.00|11.00|12.00|14.00|16.00|18.00|20.00|24.00|");
    EXPECT_DOUBLE_EQ(MinPulleyDiameterSeries(rma), 4);
    EXPECT_DOUBLE_EQ(MaxPulleyDiameterSeries(rma), 24);
    // Institutions with no entry give empty texts and 0 readers. The empty notices list afterwards
    // shows that these lookups never report.
    for (int institution : {0, 4, -1}) {
        const DriveRecord r = MakeRecord(institution, 1, 1, 3);
        EXPECT_EQ(PulleyDiameterLimits(r), "");
        EXPECT_EQ(PulleyDiameterSeries(r), "");
        EXPECT_DOUBLE_EQ(MinPulleyDiameter(r), 0);
        EXPECT_DOUBLE_EQ(MaxPulleyDiameterSeries(r), 0);
    }
    EXPECT_TRUE(reporter.notices.empty());
}

// Every profile a family and edge type offer has a key in all four tables.
TEST_F(SizeSeries, EveryOfferedProfileHasAKeyInEveryTable) {
    struct Family {
        int institution, norm, edge, firstProfile, lastProfile;
    };
    const std::vector<Family> families = {
        {1, 1, 1, 1, 7}, {2, 1, 1, 1, 7}, {1, 1, 2, 1, 5}, {2, 1, 2, 1, 5}, {1, 2, 1, 2, 5},
        {2, 2, 1, 2, 5}, {1, 2, 2, 2, 5}, {2, 2, 2, 2, 5}, {1, 3, 1, 3, 5}, {1, 3, 2, 3, 4},
        {3, 1, 1, 3, 7}, {3, 1, 2, 3, 5}, {3, 2, 1, 3, 5}, {3, 2, 2, 3, 4}, {3, 3, 1, 1, 4},
    };
    int combinations = 0;
    for (const Family& f : families) {
        for (int p = f.firstProfile; p <= f.lastProfile; ++p) {
            const DriveRecord r = MakeRecord(f.institution, f.norm, f.edge, p);
            SCOPED_TRACE(BeltLengthSeriesKey(r));
            EXPECT_TRUE(SeriesKeyDefined(SeriesTable::StandardBeltLengths, BeltLengthSeriesKey(r)));
            EXPECT_TRUE(SeriesKeyDefined(SeriesTable::CommercialBeltLengths, BeltLengthSeriesKey(r)));
            EXPECT_TRUE(SeriesKeyDefined(SeriesTable::StandardPulleyDiameters, PulleyDiameterSeriesKey(r)));
            EXPECT_TRUE(SeriesKeyDefined(SeriesTable::CommercialPulleyDiameters, PulleyDiameterSeriesKey(r)));
            // The commercial series are never empty.
            EXPECT_FALSE(CommercialBeltLengths(r).empty());
            EXPECT_FALSE(CommercialPulleyDiameters(r).empty());
            StandardBeltLengths(r);
            StandardPulleyDiameters(r);
            ++combinations;
        }
    }
    EXPECT_EQ(combinations, 62);
    EXPECT_TRUE(reporter.notices.empty());
}

// Every series of every table has the text form and ascends; every key stands
// in one row only.
TEST(SizeSeriesTables, TextFormAscendingAndUniqueKeys) {
    // The pulley tables hold 37 keys: the 62 combinations less the 25 raw-edge ones, since those
    // read their pulley series under the wrapped-edge key.
    const std::vector<std::pair<SeriesTable, std::size_t>> tables = {
        {SeriesTable::StandardBeltLengths, 62},
        {SeriesTable::CommercialBeltLengths, 62},
        {SeriesTable::StandardPulleyDiameters, 37},
        {SeriesTable::CommercialPulleyDiameters, 37},
    };
    for (const auto& [table, keyCount] : tables) {
        std::set<std::string_view> keys;
        for (const auto& entry : series_data::Entries(table)) {
            SCOPED_TRACE(std::string(entry.key));
            EXPECT_EQ(entry.key.size(), 4u);
            // insert returns false as its second member when the key is already in the set, so a
            // key listed in two rows fails here.
            EXPECT_TRUE(keys.insert(entry.key).second) << "key listed twice";
            const std::vector<double> values = Entries(entry.series);
            EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
            // Together with is_sorted, finding no equal neighbours means the entries strictly
            // ascend.
            EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "repeated entry";
            if (!values.empty()) {
                EXPECT_DOUBLE_EQ(FirstTableValue(entry.series), values.front());
                EXPECT_DOUBLE_EQ(LastTableValue(entry.series), values.back());
            }
        }
        EXPECT_EQ(keys.size(), keyCount);
    }
}

TEST(SizeSeriesTables, StandardBeltLengthsAsListed) {
    struct Case {
        const char* key;
        std::size_t count;
        double first, last;
    };
    // A count of 0 marks a key whose standard series is empty, such as "2111". Both readers then
    // give 0.
    const std::vector<Case> cases = {
        {"1111", 9, 200, 500},     {"1121", 9, 200, 500},     {"1117", 11, 4660, 16800},
        {"1212", 16, 630, 3550},   {"2222", 16, 630, 3550},   {"2215", 17, 2000, 12500},
        {"1225", 6, 2000, 3550},   {"1313", 31, 630, 3550},   {"1324", 35, 1270, 9000},
        {"1315", 29, 2540, 12700}, {"2111", 0, 0, 0},         {"2125", 0, 0, 0},
        {"3113", 19, 26, 128},     {"3124", 26, 35, 300},     {"3117", 14, 180, 660},
        {"3213", 31, 250, 1400},   {"3224", 35, 500, 3550},   {"3215", 29, 1000, 5000},
        {"3311", 13, 80, 200},     {"3312", 42, 140, 600},    {"3313", 73, 180, 1000},
        {"3314", 66, 250, 1000},
    };
    for (const Case& c : cases) {
        const std::string_view series = SeriesForKey(SeriesTable::StandardBeltLengths, c.key);
        EXPECT_EQ(Entries(series).size(), c.count) << c.key;
        EXPECT_DOUBLE_EQ(FirstTableValue(series), c.first) << c.key;
        EXPECT_DOUBLE_EQ(LastTableValue(series), c.last) << c.key;
    }
}

TEST(SizeSeriesTables, PulleyDiametersAsListed) {
    struct Case {
        SeriesTable table;
        const char* key;
        std::size_t count;
        double first, last;
    };
    const auto S = SeriesTable::StandardPulleyDiameters;
    const auto C = SeriesTable::CommercialPulleyDiameters;
    // Pulley entries go as low as 0.96, still within the five-character field. S "3313" is empty,
    // matching the RMA keys with no standard pulley series.
    const std::vector<Case> cases = {
        {S, "1117", 20, 500, 2500}, {S, "1215", 25, 224, 2000}, {S, "1313", 30, 67, 800},
        {S, "2111", 14, 28, 125},   {S, "2215", 22, 224, 2000}, {S, "3214", 31, 7.1, 71},
        {S, "3215", 24, 12.5, 99},  {S, "3313", 0, 0, 0},       {C, "2111", 14, 28, 125},
        {C, "2212", 40, 40, 800},   {C, "1214", 49, 56, 1250},  {C, "1315", 19, 315, 1800},
        {C, "3117", 17, 18, 80},    {C, "3214", 31, 4.4, 50},   {C, "3311", 14, 1.1, 4.9},
        {C, "3312", 45, 0.96, 17.66}, {C, "3313", 54, 1.3, 18}, {C, "3314", 49, 1.7, 18.4},
    };
    for (const Case& c : cases) {
        const std::string_view series = SeriesForKey(c.table, c.key);
        EXPECT_EQ(Entries(series).size(), c.count) << c.key;
        EXPECT_DOUBLE_EQ(FirstTableValue(series), c.first) << c.key;
        EXPECT_DOUBLE_EQ(LastTableValue(series), c.last) << c.key;
    }
    EXPECT_EQ(SeriesForKey(C, "3311"), SeriesText(Split("1.1, 1.25, 1.4, 1.56, 1.76, 1.96, 2.2, 2.5, 2.8, 3.16, "
                                                        "3.5, 3.9, 4.4, 4.9")));
}

// The commercial belt lengths: exact count, first and last entry of every key,
// the two series given in full, and the key's standard lengths between the
// ends (where the count leaves room for them).
TEST(SizeSeriesTables, CommercialBeltLengthsKeepTheCatalogueBounds) {
    struct Row {
        std::vector<std::string> keys;
        std::size_t count;
        double first, last;
    };
    // Each row groups keys that share one series, so the 40 rows are the 40 distinct series. The
    // keys of all rows add up to the table's 62.
    const std::vector<Row> rows = {
        {{"1111", "1121", "2111", "2121"}, 31, 255, 915},
        {{"1112", "2112"}, 330, 270, 2530},
        {{"1113", "2113"}, 511, 289, 5614},
        {{"1114", "2114"}, 753, 610, 12032},
        {{"1115", "2115"}, 727, 1010, 15060},
        {{"1116", "2116"}, 292, 2075, 16840},
        {{"1117", "2117"}, 63, 3080, 16865},
        {{"1122", "2122"}, 264, 312, 2520},
        {{"1123", "2123"}, 272, 440, 4145},
        {{"1124", "2124"}, 271, 610, 4818},
        {{"1125", "2125"}, 209, 1058, 5018},
        {{"1212", "2212"}, 164, 487, 3550},
        {{"1213", "2213"}, 184, 647, 5100},
        {{"1214", "2214"}, 118, 1250, 10000},
        {{"1215", "2215"}, 55, 2000, 13500},
        {{"1222", "2222"}, 225, 512, 3550},
        {{"1223", "2223"}, 225, 550, 4500},
        {{"1224", "2224"}, 113, 1000, 5070},
        {{"1225", "2225"}, 22, 1700, 5000},
        {{"1313"}, 32, 635, 3810},
        {{"1314", "1324"}, 35, 1270, 9017},
        {{"1315"}, 31, 2540, 14986},
        {{"1323"}, 31, 635, 3556},
        {{"3113"}, 131, 15, 258},
        {{"3114"}, 205, 20, 553},
        {{"3115"}, 199, 38, 480},
        {{"3116"}, 44, 88, 660},
        {{"3117"}, 17, 144, 660},
        {{"3123"}, 93, 19, 180},
        {{"3124"}, 111, 24, 300},
        {{"3125"}, 42, 51, 360},
        {{"3213"}, 33, 250, 1500},
        {{"3214"}, 35, 500, 3550},
        {{"3215"}, 31, 1000, 5900},
        {{"3223"}, 35, 250, 1500},
        {{"3224"}, 64, 450, 3550},
        {{"3311"}, 30, 80, 460},
        {{"3312"}, 80, 110, 760},
        {{"3313"}, 113, 150, 1000},
        {{"3314"}, 84, 220, 1020},
    };
    const std::string fullY =
        "255, 265, 275, 280, 285, 295, 315, 330, 335, 345, 350, 354, 365, 367, 387, 390, 395, 415, 440, 465, "
        "510, 515, 545, 555, 565, 575, 595, 615, 655, 865, 915";
    const std::string full3311 =
        "80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 270, 280, "
        "290, 300, 310, 320, 340, 350, 360, 380, 460";

    std::size_t keys = 0;
    std::size_t entries = 0;
    std::set<std::string_view> distinct;
    for (const Row& row : rows) {
        // The series is read once per row, so the entry total counts each distinct series once,
        // however many keys share it.
        const std::string_view shared = SeriesForKey(SeriesTable::CommercialBeltLengths, row.keys.front());
        distinct.insert(shared);
        const std::vector<double> values = Entries(shared);
        entries += values.size();
        for (const std::string& key : row.keys) {
            SCOPED_TRACE(key);
            ++keys;
            const std::string_view series = SeriesForKey(SeriesTable::CommercialBeltLengths, key);
            EXPECT_EQ(series, shared) << "keys of one row share one series";
            EXPECT_EQ(values.size(), row.count);
            EXPECT_DOUBLE_EQ(FirstTableValue(series), row.first);
            EXPECT_DOUBLE_EQ(LastTableValue(series), row.last);
            EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
            EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
        }
        // The Y row is compared in full and skips the standard-length check: its list has 354 but
        // not the standard 355 that lies between its ends.
        if (row.keys.front() == "1111") {
            EXPECT_EQ(shared, SeriesText(Split(fullY)));
            continue;
        }
        // This row is compared in full and then also goes through the standard-length check below,
        // since it does not skip ahead.
        if (row.keys.front() == "3311") {
            EXPECT_EQ(shared, SeriesText(Split(full3311)));
        }
        // Standard lengths of the row's keys between the ends are listed; where
        // the catalogue count leaves no room (ISO 8419 9N raw edge and 15N),
        // a standard length right next to an end is stood for by that end.
        std::set<double> required;
        for (const std::string& key : row.keys) {
            for (double v : Entries(SeriesForKey(SeriesTable::StandardBeltLengths, key))) {
                if (v >= row.first && v <= row.last) required.insert(v);
            }
        }
        // The two ends count as required entries too, so a series that loses its first or last
        // value is caught even when no standard length sits there.
        required.insert(row.first);
        required.insert(row.last);
        std::vector<double> missing;
        for (double v : required) {
            if (!std::binary_search(values.begin(), values.end(), v)) missing.push_back(v);
        }
        // If the required values outnumber the row's entry count, the series cannot hold them all.
        // Exactly the surplus must then be missing, and no more.
        const std::size_t overflow = required.size() > row.count ? required.size() - row.count : 0;
        EXPECT_EQ(missing.size(), overflow) << "standard lengths left out";
        for (double v : missing) {
            // Each missing value must lie within 1 % of the nearer end. For example, a missing
            // 1000 passes only if an end lies less than 10 away from it.
            EXPECT_LT(std::min(std::abs(v - row.first), std::abs(v - row.last)), v * 0.01) << v;
        }
    }
    EXPECT_EQ(keys, 62u);
    EXPECT_EQ(distinct.size(), 40u);
    // 6305 is the sum of the entry counts over the 40 distinct series, each counted once.
    EXPECT_EQ(entries, 6305u);
    EXPECT_EQ(series_data::Entries(SeriesTable::CommercialBeltLengths).size(), 62u);
}

// Every standard and commercial length of an RMA IP-20 belt is the nominal
// length of a belt: the length it gives is designated with it again (just
// above 210 in a nominal length of no belt would be designated 210).
TEST(SizeSeriesTables, EveryRmaClassicalLengthNamesABelt) {
    for (SeriesTable table : {SeriesTable::StandardBeltLengths, SeriesTable::CommercialBeltLengths}) {
        for (const auto& entry : series_data::Entries(table)) {
            // Keys starting "31" are institution 3 with norm 1. The profile digit is the fourth
            // character, which works because every key has four digits.
            if (entry.key.substr(0, 2) != "31") continue;
            const int profile = entry.key[3] - '0';
            for (double nominal : Entries(entry.series)) {
                // Each listed length is turned into a belt length and then back into a nominal
                // length. The round trip must return the same nominal within 1e-9, or the listed
                // value names no belt.
                const double length = BeltLengthFromNominal("31", profile, nominal, 0);
                EXPECT_NEAR(NominalBeltLengthFor("31", profile, length, 0), nominal, 1e-9)
                    << "key " << entry.key << ", " << nominal;
            }
        }
    }
}

}  // namespace
}  // namespace torqa
