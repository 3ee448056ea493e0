#pragma once
// A history list: the entries a free-text field remembers, newest first, kept
// as one text. Every entry is preceded by the separator (character 22) and the
// last one is followed by it: separator, "b", separator, "a", separator. No two
// entries are equal when compared ignoring case, and the whole text is at most
// 10,000 characters long.
//
// Texts read from the settings store may be in any shape. They are read
// without assumptions: text before the first separator and after the last one
// is never an entry, and a list too long is cut to whole entries.

#include <QString>
#include <QStringList>

namespace torqa::core {

inline constexpr QChar kHistorySeparator = QChar(22);
inline constexpr int kHistoryListMaxLength = 10000;

// The entries between the first and the last separator, in list order
// (newest first), each trimmed of blanks; an entry left empty is kept as "".
QStringList HistoryEntries(const QString& list);

// True when the list holds separator + text + separator, ignoring case.
bool HistoryContains(const QString& list, const QString& text);

// What adding an entry did.
struct HistoryAddResult {
    QString list;          // the new list
    QStringList dropped;   // entries dropped from the end to keep the length, oldest last
};

// Makes `text` the newest entry, spelled as given: an old copy in any case
// leaves the list, a list that does not begin with a separator gets one, and
// the oldest whole entries are dropped while the text is longer than the cap.
// An empty text changes nothing.
HistoryAddResult HistoryAdd(const QString& list, const QString& text);

// Removes the first entry equal to `text` ignoring case; the list is unchanged
// when it holds no such entry.
QString HistoryRemove(const QString& list, const QString& text);

// A stored list brought within the cap: while it is longer than the cap, the
// text after its last separator and then its oldest whole entries are cut off;
// a long text without any separator becomes empty.
QString CapHistoryList(const QString& list);

// The text without control characters (codes below 32), so that the separator
// can never enter a list from a typed or pasted text.
QString StripControlCharacters(const QString& text);

}  // namespace torqa::core
