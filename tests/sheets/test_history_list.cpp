// The history list model: the text form, adding, removing, the length cap and
// stored texts in another shape.

#include "core/HistoryList.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace torqa::core {
namespace {

// Checks the functions that work on a history list stored as one string of entries between
// separators, newest first. The table cases write the separator as "|" and convert it through L.
// Reading, adding, containment and removal are tested, with matches made without regard to case.
// Other tests check the kHistoryListMaxLength cap, which is met by dropping the oldest whole
// entries, the trimming of over-long stored lists, and the stripping of control characters.
const QChar S = kHistorySeparator;

// A list written with "|" for the separator.
QString L(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('|'), S); }

struct EntriesCase {
    const char* name;
    const char* list;
    QStringList entries;
};

// Only text between the first and the last separator counts. An empty entry inside the list is
// kept, but "||" yields no entries.
TEST(HistoryEntries, ReadsTheEntriesBetweenTheFirstAndTheLastSeparator) {
    const EntriesCase cases[] = {
        {"empty list", "", {}},
        {"a lone separator", "|", {}},
        {"no separator at all", "abc", {}},
        {"two entries, newest first", "|b|a|", {"b", "a"}},
        {"blanks around an entry are dropped", "|  b  |a|", {"b", "a"}},
        {"text before the first and after the last separator is not shown", "lead|b|a|tail", {"b", "a"}},
        {"an empty entry between two separators", "|b||a|", {"b", "", "a"}},
        {"only two separators", "||", {}},
    };
    // Passing c.name to the failure message says which case failed.
    for (const EntriesCase& c : cases) EXPECT_EQ(HistoryEntries(L(c.list)), c.entries) << c.name;
}

struct AddCase {
    const char* name;
    const char* before;
    const char* text;
    const char* after;
};

// A list without a leading separator gets one, which turns its leading fragment into the
// oldest-but-one entry. An empty text leaves the list as it is.
TEST(HistoryAdd, MakesTheTextTheNewestEntryOnceIgnoringCase) {
    const AddCase cases[] = {
        {"to an empty list", "", "abc", "|abc|"},
        {"in front of older entries", "|b|a|", "c", "|c|b|a|"},
        {"an entry in another case leaves, the new spelling comes first", "|x|ABC|y|", "abc", "|abc|x|y|"},
        {"the newest entry again", "|abc|x|", "ABC", "|ABC|x|"},
        {"a list without a leading separator gets one", "frag|a|", "b", "|b|frag|a|"},
        {"an empty text changes nothing", "|a|", "", "|a|"},
    };
    for (const AddCase& c : cases) EXPECT_EQ(HistoryAdd(L(c.before), QString::fromUtf8(c.text)).list, L(c.after)) << c.name;
}

// A full list of 40-character entries, numbered from the newest.
QString FullList(int entries, QStringList* texts = nullptr) {
    QString list;
    for (int i = 0; i < entries; ++i) {
        // Each text is "entry NNNN " padded with 'x' to 40 characters. With its separator each
        // costs 41, so n entries make a list of n * 41 + 1 characters.
        const QString text = QStringLiteral("entry %1 ").arg(i, 4, 10, QLatin1Char('0')).leftJustified(40, QLatin1Char('x'));
        if (texts) *texts << text;
        list += S + text;
    }
    return list + S;
}

TEST(HistoryAdd, DropsTheOldestWholeEntriesToStayWithinTheCap) {
    QStringList texts;
    // The full list is 9964 characters. A 50-character add costs 51, making 10015, which is over
    // the 10000 cap, so the oldest 41-character entry leaves and 9974 remain.
    const QString full = FullList(243, &texts);  // 243 * 41 + 1 = 9964 characters
    ASSERT_LE(full.size(), kHistoryListMaxLength);
    const HistoryAddResult r = HistoryAdd(full, QString(50, QLatin1Char('n')));
    EXPECT_LE(r.list.size(), kHistoryListMaxLength);
    EXPECT_TRUE(r.list.endsWith(S));
    EXPECT_TRUE(r.list.startsWith(S + QString(50, QLatin1Char('n')) + S));
    // 9964 + 51 = 10015: the oldest entry of 41 characters leaves.
    EXPECT_EQ(r.dropped, (QStringList{texts[242]}));
    EXPECT_EQ(r.list.size(), 9964 + 51 - 41);
    const QStringList kept = HistoryEntries(r.list);
    EXPECT_EQ(kept.size(), 243);
    EXPECT_EQ(kept.last(), texts[241]) << "entries are dropped whole, never shortened";

    // Two long additions in a row drop two more.
    const HistoryAddResult again = HistoryAdd(HistoryAdd(r.list, QString(50, QLatin1Char('m'))).list, QString(50, QLatin1Char('k')));
    EXPECT_LE(again.list.size(), kHistoryListMaxLength);
    EXPECT_EQ(HistoryEntries(again.list).last(), texts[239]);
}

TEST(HistoryAdd, AListExactlyAtTheCapKeepsEveryEntry) {
    QString list = FullList(243);  // 9964
    // 9964 + 36 lands exactly on the cap, and nothing is dropped, so a list equal to the cap is
    // allowed.
    const HistoryAddResult r = HistoryAdd(list, QString(35, QLatin1Char('z')));  // + 36 = 10000
    EXPECT_EQ(r.list.size(), kHistoryListMaxLength);
    EXPECT_TRUE(r.dropped.isEmpty());
}

TEST(HistoryContainsAndRemove, CompareWithoutRegardToCase) {
    EXPECT_TRUE(HistoryContains(L("|abc|x|"), QStringLiteral("ABC")));
    EXPECT_FALSE(HistoryContains(L("|abcd|x|"), QStringLiteral("abc"))) << "only whole entries";
    EXPECT_FALSE(HistoryContains(L("abc|x|"), QStringLiteral("abc"))) << "a leading fragment is no entry";
    EXPECT_EQ(HistoryRemove(L("|x|abc|y|"), QStringLiteral("Abc")), L("|x|y|"));
    // Removing the only entry leaves a lone separator.
    EXPECT_EQ(HistoryRemove(L("|abc|"), QStringLiteral("abc")), L("|"));
    EXPECT_EQ(HistoryRemove(L("|x|y|"), QStringLiteral("z")), L("|x|y|")) << "not an entry: unchanged";
}

TEST(CapHistoryList, BringsStoredListsWithinTheCap) {
    QStringList texts;
    // 250 entries make 10251 characters. Keeping the 243 newest gives 9964, while 244 would give
    // 10005, which is over the cap.
    const QString full = FullList(250, &texts);  // 10251 characters
    const QString capped = CapHistoryList(full);
    EXPECT_LE(capped.size(), kHistoryListMaxLength);
    EXPECT_TRUE(capped.endsWith(S));
    EXPECT_EQ(HistoryEntries(capped), texts.mid(0, 243));

    EXPECT_EQ(CapHistoryList(L("|a|b|")), L("|a|b|")) << "a short list stays as stored";
    EXPECT_EQ(CapHistoryList(QString(20000, QLatin1Char('q'))), QString()) << "no separator: nothing to keep";
    // 9000 characters end partway into entry 219 (219 * 41 = 8979). A separator follows, then 5000
    // 't' with no closing separator, 14001 characters in all.
    const QString tail = full.left(9000) + S + QString(5000, QLatin1Char('t'));
    const QString cut = CapHistoryList(tail);
    EXPECT_LE(cut.size(), kHistoryListMaxLength);
    EXPECT_FALSE(cut.contains(QLatin1Char('t') + QString(100, QLatin1Char('t')))) << "the trailing fragment goes first";
}

TEST(StripControlCharacters, RemovesEverythingBelowCode32) {
    // The history separator is itself a control character, so it is removed along with the tab, CR
    // and LF. Characters above code 32, such as the en dash, stay.
    EXPECT_EQ(StripControlCharacters(QString(QStringLiteral("a")) + S + QStringLiteral("b\tc\r\nd")), QStringLiteral("abcd"));
    EXPECT_EQ(StripControlCharacters(QStringLiteral("Motor 7,5 kW – IE3")), QStringLiteral("Motor 7,5 kW – IE3"));
}

}  // namespace
}  // namespace torqa::core
