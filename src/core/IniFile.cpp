#include "core/IniFile.h"

#include "core/FileServices.h"
#include "core/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>
#include <time.h>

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

// A file as sections of lines. Lines before the first section form a section
// without a header that no name matches. Each section indexes the first line
// of each key, so lookups and writes do not scan the file.
struct Section {
    bool hasHeader = false;
    Line header;
    std::vector<Line> body;
    QHash<QString, std::size_t> firstKey;  // case-folded key -> index in body
    std::size_t endOfContent = 0;          // body index after its last non-blank line

    void Add(Line l) {
        if (l.kind == LineKind::Pair) {
            const QString folded = l.name.toCaseFolded();
            if (!firstKey.contains(folded)) firstKey.insert(folded, body.size());
        }
        const bool blank = TrimBlanks(l.raw).isEmpty();
        body.push_back(std::move(l));
        if (!blank) endOfContent = body.size();
    }
};

struct Document {
    std::vector<Section> sections;
    QHash<QString, std::vector<std::size_t>> byName;  // case-folded section name -> sections in file order
    bool utf8 = false;  // the file had a byte-order mark

    void AddLine(Line l) {
        if (l.kind == LineKind::Section) {
            Section sec;
            sec.hasHeader = true;
            sec.header = std::move(l);
            byName[sec.header.name.toCaseFolded()].push_back(sections.size());
            sections.push_back(std::move(sec));
            return;
        }
        if (sections.empty()) sections.emplace_back();  // the part before the first section
        sections.back().Add(std::move(l));
    }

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
                d.AddLine(ParseLine(text.mid(start, i - start)));
                if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
                start = i + 1;
            }
        }
        if (start < n) d.AddLine(ParseLine(text.mid(start)));
        return d;
    }

    // The first line of `key` in the sections named `section`, in file order.
    const Line* Find(const QString& section, const QString& key) const {
        const auto it = byName.constFind(section.toCaseFolded());
        if (it == byName.cend()) return nullptr;
        const QString folded = key.toCaseFolded();
        for (std::size_t si : *it) {
            const Section& sec = sections[si];
            const auto k = sec.firstKey.constFind(folded);
            if (k != sec.firstKey.cend()) return &sec.body[*k];
        }
        return nullptr;
    }

    void Set(const QString& section, const QString& key, const QString& encodedValue) {
        const QString sectionFolded = section.toCaseFolded();
        const QString keyFolded = key.toCaseFolded();
        auto it = byName.find(sectionFolded);
        if (it != byName.end()) {
            for (std::size_t si : *it) {
                Section& sec = sections[si];
                const auto k = sec.firstKey.constFind(keyFolded);
                if (k != sec.firstKey.cend()) {
                    Line& l = sec.body[*k];
                    l = ParseLine(l.name + QLatin1Char('=') + encodedValue);
                    return;
                }
            }
            // A new key goes to the end of the first section of that name, before
            // any blank lines that follow its content (no key moves).
            Section& sec = sections[it->front()];
            const std::size_t at = sec.endOfContent;
            sec.body.insert(sec.body.begin() + static_cast<std::ptrdiff_t>(at),
                            ParseLine(key + QLatin1Char('=') + encodedValue));
            sec.firstKey.insert(keyFolded, at);
            sec.endOfContent = at + 1;
            return;
        }
        AddLine(ParseLine(QLatin1Char('[') + section + QLatin1Char(']')));
        AddLine(ParseLine(key + QLatin1Char('=') + encodedValue));
    }

    QByteArray Serialize() const {
        QString text;
        for (const Section& sec : sections) {
            if (sec.hasHeader) {
                text += sec.header.raw;
                text += QLatin1String("\r\n");
            }
            for (const Line& l : sec.body) {
                text += l.raw;
                text += QLatin1String("\r\n");
            }
        }
        if (!utf8 && FitsWindows1252(text)) return EncodeWindows1252(text);
        return kBom + text.toUtf8();
    }
};

// Names must not break the line structure either.
QString EncodeName(const QString& name) {
    QString n = TrimBlanks(name);
    for (QChar& c : n) {
        if (c == QLatin1Char('\r')) c = QChar(23);
        else if (c == QLatin1Char('\n')) c = QChar(20);
    }
    return n;
}

// What the file system tells about a file: enough to notice a replaced or
// rewritten file without reading it.
struct Signature {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec mtime{};
    timespec ctime{};

    static std::optional<Signature> Of(const QString& path) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
        Signature s;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.size = st.st_size;
        s.mtime = st.st_mtim;
        s.ctime = st.st_ctim;
        return s;
    }

    bool operator==(const Signature& o) const {
        return device == o.device && inode == o.inode && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

timespec Now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

// File times advance in coarse steps, so a file changed within the same step
// keeps its times. A signature is trusted only when its last change lies well
// before the moment the content was read; otherwise the content is compared.
bool SettledBefore(const Signature& s, const timespec& readAt) {
    const timespec& last = s.ctime.tv_sec > s.mtime.tv_sec ? s.ctime : s.mtime;
    return last.tv_sec + 2 < readAt.tv_sec;  // two seconds: also the coarsest file systems (FAT)
}

struct Entry {
    QByteArray bytes;  // the file content the document was parsed from (clean entries)
    Signature signature;
    bool trusted = false;  // the signature alone tells that the file is unchanged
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
        const Line* line = doc->Find(TrimBlanks(section), TrimBlanks(key));
        if (!line) return QString();
        QString v = line->value;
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
            // Start from the file as it is now (or from nothing when it does not exist).
            const Document* current = Load(file);
            Entry e;
            if (current) e.doc = *current;
            e.dirty = true;
            entries_[path] = std::move(e);
            it = entries_.find(path);
        }
        it->second.doc.Set(EncodeName(section), EncodeName(key), EncodeIniValue(value));
    }

    bool Flush() {
        std::lock_guard lock(mutex_);
        bool ok = true;
        for (auto& [path, e] : entries_) {
            if (!e.dirty) continue;
            const QByteArray bytes = e.doc.Serialize();
            if (!WriteWholeFile(path, bytes, true)) {
                e.bytes = bytes;
                e.signature = Signature::Of(path).value_or(Signature{});
                e.trusted = false;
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
        const timespec readAt = Now();
        const auto signature = Signature::Of(path);
        if (!signature) return nullptr;
        if (it != entries_.end() && it->second.trusted && it->second.signature == *signature) return &it->second.doc;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return nullptr;
        QByteArray bytes = f.readAll();
        if (it == entries_.end() || it->second.bytes != bytes) {
            if (it == entries_.end() && entries_.size() >= kMaxCleanEntries) DropCleanEntries();
            Entry& e = entries_[path];
            e.doc = Document::Parse(bytes);
            e.bytes = std::move(bytes);
            e.dirty = false;
            it = entries_.find(path);
        }
        it->second.signature = *signature;
        it->second.trusted = SettledBefore(*signature, readAt);
        return &it->second.doc;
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

QString EncodeIniValue(const QString& value) {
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

}  // namespace torqa::core
