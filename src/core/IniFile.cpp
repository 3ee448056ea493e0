#include "core/IniFile.h"

#include "core/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace torqa::core {

namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);

enum class LineKind { Other, Section, Pair };

struct Line {
    QString raw;           // the line as it stands in the file, without its line end
    LineKind kind = LineKind::Other;
    QString name;          // section name or key, trimmed
    QString value;         // value, trimmed and unquoted (pairs only)
};

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString TrimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (IsBlank(s[b]) || s[b] == QChar(0))) ++b;
    while (e > b && (IsBlank(s[e - 1]) || s[e - 1] == QChar(0))) --e;
    return s.mid(b, e - b);
}

Line ParseLine(const QString& raw) {
    Line l;
    l.raw = raw;
    const QString t = TrimBlanks(raw);
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        l.kind = LineKind::Section;
        l.name = TrimBlanks(close < 0 ? t.mid(1) : t.mid(1, close - 1));
        return l;
    }
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0) return l;
    l.name = TrimBlanks(t.left(eq));
    if (l.name.isEmpty()) return l;
    QString v = TrimBlanks(t.mid(eq + 1));
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    l.kind = LineKind::Pair;
    l.value = v;
    return l;
}

struct Document {
    std::vector<Line> lines;
    bool utf8 = false;  // the file had a byte-order mark

    static Document Parse(const QByteArray& bytes) {
        Document d;
        QString text;
        if (bytes.startsWith(kBom)) {
            d.utf8 = true;
            text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
        } else {
            text = DecodeWindows1252(bytes);
        }
        qsizetype start = 0;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                d.lines.push_back(ParseLine(text.mid(start, i - start)));
                if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
                start = i + 1;
            }
        }
        if (start < n) d.lines.push_back(ParseLine(text.mid(start)));
        return d;
    }

    bool SameName(const QString& a, const QString& b) const {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }

    // Index of the first pair `key` in a section named `section`, searching the
    // sections of that name in file order.
    std::optional<std::size_t> Find(const QString& section, const QString& key) const {
        bool inSection = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            if (l.kind == LineKind::Section) {
                inSection = SameName(l.name, section);
            } else if (inSection && l.kind == LineKind::Pair && SameName(l.name, key)) {
                return i;
            }
        }
        return std::nullopt;
    }

    void Set(const QString& section, const QString& key, const QString& encodedValue) {
        if (auto i = Find(section, key)) {
            Line& l = lines[*i];
            l = ParseLine(l.name + QLatin1Char('=') + encodedValue);
            return;
        }
        // The end of the first section of that name: after its last non-empty line.
        std::optional<std::size_t> insertAt;
        bool inSection = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            if (l.kind == LineKind::Section) {
                if (insertAt) break;
                inSection = SameName(l.name, section);
                if (inSection) insertAt = i + 1;
            } else if (inSection && !TrimBlanks(l.raw).isEmpty()) {
                insertAt = i + 1;
            }
        }
        const Line pair = ParseLine(key + QLatin1Char('=') + encodedValue);
        if (insertAt) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), pair);
        } else {
            lines.push_back(ParseLine(QLatin1Char('[') + section + QLatin1Char(']')));
            lines.push_back(pair);
        }
    }

    QByteArray Serialize() const {
        QString text;
        for (const Line& l : lines) {
            text += l.raw;
            text += QLatin1String("\r\n");
        }
        if (!utf8 && FitsWindows1252(text)) return EncodeWindows1252(text);
        return kBom + text.toUtf8();
    }
};

// Keeps a value on one line and makes it read back unchanged.
QString EncodeValue(const QString& value) {
    QString v = value;
    for (QChar& c : v) {
        if (c == QLatin1Char('\r')) c = QChar(23);
        else if (c == QLatin1Char('\n')) c = QChar(20);
    }
    if (v.isEmpty()) return v;
    const bool blankAtEnds = IsBlank(v.front()) || IsBlank(v.back()) || v.front() == QChar(0) ||
                             v.back() == QChar(0);
    const bool quotedAlready = v.size() >= 2 &&
                               (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
                               v.back() == v.front();
    if (blankAtEnds || quotedAlready) return QLatin1Char('"') + v + QLatin1Char('"');
    return v;
}

// Names must not break the line structure either.
QString EncodeName(const QString& name) {
    QString n = TrimBlanks(name);
    for (QChar& c : n) {
        if (c == QLatin1Char('\r')) c = QChar(23);
        else if (c == QLatin1Char('\n')) c = QChar(20);
    }
    return n;
}

struct Entry {
    QByteArray bytes;  // the file content the document was parsed from (clean entries)
    Document doc;
    bool dirty = false;
};

class Engine {
public:
    ~Engine() { Flush(); }

    QString Read(const QString& file, const QString& section, const QString& key, int maxLength) {
        std::lock_guard lock(mutex_);
        const Document* doc = Load(file);
        if (!doc) return QString();
        const auto i = doc->Find(TrimBlanks(section), TrimBlanks(key));
        if (!i) return QString();
        QString v = doc->lines[*i].value;
        if (maxLength >= 0 && v.size() > maxLength) {
            qsizetype cut = maxLength;
            if (cut > 0 && v[cut - 1].isHighSurrogate()) --cut;
            v.truncate(cut);
        }
        return v;
    }

    void Write(const QString& file, const QString& section, const QString& key, const QString& value) {
        std::lock_guard lock(mutex_);
        const QString path = PathKey(file);
        auto it = entries_.find(path);
        if (it == entries_.end() || !it->second.dirty) {
            Entry e;
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) e.doc = Document::Parse(f.readAll());
            e.dirty = true;
            entries_[path] = std::move(e);
            it = entries_.find(path);
        }
        it->second.doc.Set(EncodeName(section), EncodeName(key), EncodeValue(value));
    }

    bool Flush() {
        std::lock_guard lock(mutex_);
        bool ok = true;
        for (auto& [path, e] : entries_) {
            if (!e.dirty) continue;
            const QByteArray bytes = e.doc.Serialize();
            QSaveFile out(path);
            out.setDirectWriteFallback(true);
            if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) {
                e.bytes = bytes;
                e.dirty = false;
            } else {
                ok = false;
            }
        }
        return ok;
    }

    void Reset() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    static QString PathKey(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

    // The document of a file: pending writes when there are any, else the file as
    // it is now on disk (parsed again only when its content changed).
    const Document* Load(const QString& file) {
        const QString path = PathKey(file);
        auto it = entries_.find(path);
        if (it != entries_.end() && it->second.dirty) return &it->second.doc;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return nullptr;
        QByteArray bytes = f.readAll();
        if (it != entries_.end() && it->second.bytes == bytes) return &it->second.doc;
        if (it == entries_.end() && entries_.size() >= kMaxCleanEntries) DropCleanEntries();
        Entry& e = entries_[path];
        e.doc = Document::Parse(bytes);
        e.bytes = std::move(bytes);
        e.dirty = false;
        return &e.doc;
    }

    void DropCleanEntries() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.dirty) ++it;
            else it = entries_.erase(it);
        }
    }

    static constexpr std::size_t kMaxCleanEntries = 32;
    std::mutex mutex_;
    std::map<QString, Entry> entries_;
};

Engine& TheEngine() {
    static Engine engine;
    return engine;
}

}  // namespace

QString ReadIniString(const QString& file, const QString& section, const QString& key, int maxLength) {
    if (file.isEmpty()) return QString();
    return TheEngine().Read(file, section, key, maxLength);
}

bool WriteIniString(const QString& file, const QString& section, const QString& key, const QString& value) {
    if (file.isEmpty() && section.isEmpty() && key.isEmpty() && value.isEmpty()) return FlushIniWrites();
    if (file.isEmpty() || TrimBlanks(section).isEmpty() || TrimBlanks(key).isEmpty()) return true;
    TheEngine().Write(file, section, key, value);
    return true;
}

bool FlushIniWrites() { return TheEngine().Flush(); }

void ResetIniCache() { TheEngine().Reset(); }

}  // namespace torqa::core
