#include "core/HistoryList.h"

namespace torqa::core {

namespace {

QString Wrapped(const QString& text) { return kHistorySeparator + text + kHistorySeparator; }

// Cuts the oldest entry off a list that ends with a separator; returns the
// dropped entry. A list with a single separator left becomes empty.
QString DropOldest(QString& list) {
    list.chop(1);  // the final separator
    const qsizetype last = list.lastIndexOf(kHistorySeparator);
    const QString dropped = list.mid(last + 1);
    list.truncate(last + 1);  // last is -1 when no separator is left: the list becomes empty
    return dropped;
}

}  // namespace

QStringList HistoryEntries(const QString& list) {
    QStringList entries;
    const qsizetype first = list.indexOf(kHistorySeparator);
    const qsizetype last = list.lastIndexOf(kHistorySeparator);
    if (first < 0 || last <= first) return entries;
    qsizetype p = first;
    while (p + 1 < last) {
        const qsizetype start = p + 1;
        p = list.indexOf(kHistorySeparator, start);
        entries << list.mid(start, p - start).trimmed();
    }
    return entries;
}

bool HistoryContains(const QString& list, const QString& text) {
    return list.contains(Wrapped(text), Qt::CaseInsensitive);
}

HistoryAddResult HistoryAdd(const QString& list, const QString& text) {
    HistoryAddResult r{list, {}};
    if (text.isEmpty()) return r;
    const qsizetype old = r.list.indexOf(Wrapped(text), 0, Qt::CaseInsensitive);
    if (old >= 0) r.list.replace(old, text.size() + 2, QString(kHistorySeparator));
    if (!r.list.startsWith(kHistorySeparator)) r.list.prepend(kHistorySeparator);
    r.list.prepend(kHistorySeparator + text);
    // The list ends with a separator here unless a stored fragment trails it;
    // cut such a fragment first, since it was never an entry.
    while (r.list.size() > kHistoryListMaxLength) {
        if (!r.list.endsWith(kHistorySeparator)) {
            r.list.truncate(r.list.lastIndexOf(kHistorySeparator) + 1);
            continue;
        }
        r.dropped << DropOldest(r.list);
    }
    return r;
}

QString HistoryRemove(const QString& list, const QString& text) {
    QString out = list;
    const qsizetype at = out.indexOf(Wrapped(text), 0, Qt::CaseInsensitive);
    if (at >= 0) out.replace(at, text.size() + 2, QString(kHistorySeparator));
    return out;
}

QString CapHistoryList(const QString& list) {
    QString out = list;
    while (out.size() > kHistoryListMaxLength) {
        if (!out.endsWith(kHistorySeparator)) {
            out.truncate(out.lastIndexOf(kHistorySeparator) + 1);
            continue;
        }
        DropOldest(out);
    }
    return out;
}

QString StripControlCharacters(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 32) out += c;
    return out;
}

}  // namespace torqa::core
