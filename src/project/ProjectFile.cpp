#include "project/ProjectFile.h"

#include "core/FileServices.h"
#include "core/IniFile.h"
#include "core/Language.h"
#include "core/SystemFacts.h"
#include "core/Windows1252.h"
#include "engineering/DriveRecord.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"
#include "platform/AppShell.h"
#include "platform/MessageService.h"
#include "project/NumberText.h"
#include "project/ProjectMessages.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace torqa::project {

namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);

// ---- Reading: the file's INI text indexed once ------------------------------------------
// Same rules as the program's INI engine: names compared ignoring case, blanks
// (and NULs) around names and values trimmed, one pair of surrounding quotes
// removed from a value, the first occurrence of a key wins (also across
// repeated sections of one name), lines without "=" ignored.

// The index reads the text in its own units: the bytes of a Windows-1252 file
// (one byte, one character) or the characters of a decoded UTF-8 file. Every
// character the rules look at (blanks, NUL, brackets, "=", quotes, line ends)
// is ASCII, and no byte of 0x80 or above decodes to one, so the bytes split
// into lines, sections and pairs exactly as the decoded characters do; only
// the names and values are decoded, one by one.
inline char16_t Code(char c) { return static_cast<unsigned char>(c); }
inline char16_t Code(QChar c) { return c.unicode(); }

template <typename Unit>
struct Piece {
    const Unit* data = nullptr;
    qsizetype size = 0;

    bool isEmpty() const { return size == 0; }
    char16_t operator[](qsizetype i) const { return Code(data[i]); }
    char16_t front() const { return Code(data[0]); }
    char16_t back() const { return Code(data[size - 1]); }
    Piece mid(qsizetype from, qsizetype length) const { return {data + from, length}; }
    Piece mid(qsizetype from) const { return {data + from, size - from}; }
    qsizetype indexOf(char16_t c) const {
        for (qsizetype i = 0; i < size; ++i)
            if (Code(data[i]) == c) return i;
        return -1;
    }
    bool IsAscii() const {
        for (qsizetype i = 0; i < size; ++i)
            if (Code(data[i]) >= 0x80) return false;
        return true;
    }
};

bool IsBlankOrNul(char16_t c) { return c == u' ' || c == u'\t' || c == 0; }

template <typename Unit>
Piece<Unit> Trim(Piece<Unit> s) {
    qsizetype b = 0, e = s.size;
    while (b < e && IsBlankOrNul(s[b])) ++b;
    while (e > b && IsBlankOrNul(s[e - 1])) --e;
    return s.mid(b, e - b);
}

// The characters of a piece.
QString Decoded(Piece<char> p) { return core::DecodeWindows1252(QByteArray::fromRawData(p.data, p.size)); }
QString Decoded(Piece<QChar> p) { return QString(p.data, p.size); }

// The characters of a piece as a view: a piece of decoded text is one already;
// a short ASCII piece of bytes is widened into `buffer`, any other is decoded
// into `storage`.
using WideBuffer = std::array<char16_t, 64>;
QStringView Chars(Piece<QChar> p, WideBuffer&, QString&) { return QStringView(p.data, p.size); }
QStringView Chars(Piece<char> p, WideBuffer& buffer, QString& storage) {
    if (p.size <= qsizetype(buffer.size()) && p.IsAscii()) {
        for (qsizetype i = 0; i < p.size; ++i) buffer[static_cast<std::size_t>(i)] = Code(p.data[i]);
        return QStringView(buffer.data(), p.size);
    }
    storage = Decoded(p);
    return storage;
}

// Names compare as their case-folded forms; an ASCII name folds to its lower
// case (what case folding gives for ASCII) without the general tables.
template <typename Unit>
QString FoldName(Piece<Unit> name) {
    if (!name.IsAscii()) return Decoded(name).toCaseFolded();
    QString out(name.size, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < name.size; ++i) {
        const char16_t u = name[i];
        d[i] = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
    return out;
}

// Whether a name of the file is `key` (ASCII, as the program's keys are).
template <typename Unit>
bool IsKey(Piece<Unit> name, QLatin1StringView key) {
    if (name.IsAscii()) {
        if (name.size != key.size()) return false;
        for (qsizetype i = 0; i < name.size; ++i) {
            const char16_t a = name[i];
            const char16_t b = static_cast<unsigned char>(key[i].toLatin1());
            const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
            if (lower(a) != lower(b)) return false;
        }
        return true;
    }
    return FoldName(name) == QString(key).toCaseFolded();
}

// The text indexed once: for each section name (folded) the stretches of text
// its sections hold, in file order, so the pairs of repeated sections of one
// name follow each other. Pairs are read from the text as they are visited.
template <typename Unit>
class IniIndex {
public:
    struct Pair {
        Piece<Unit> key;
        Piece<Unit> value;
    };

    IniIndex(const Unit* text, qsizetype size) : text_(text), size_(size) {
        ForEachLine(0, size_, [this](Piece<Unit> line, qsizetype next) {
            const Piece<Unit> t = Trim(line);
            if (t.isEmpty() || t.front() != u'[') return;
            const qsizetype close = t.indexOf(u']');
            const Piece<Unit> name = Trim(close < 0 ? t.mid(1) : t.mid(1, close - 1));
            if (!stretches_.empty()) stretches_.back().end = line.data - text_;
            const int at = static_cast<int>(stretches_.size());
            stretches_.push_back({next, next, -1});
            Chain& chain = sections_[FoldName(name)];
            if (chain.last >= 0) stretches_[static_cast<std::size_t>(chain.last)].next = at;
            else chain.first = at;
            chain.last = at;
        });
        if (!stretches_.empty()) stretches_.back().end = size_;
        // A text that does not end with a line end was cut short, perhaps in the
        // middle of its last value (every line the program writes ends with one).
        if (size_ > 0 && Code(text_[size_ - 1]) != u'\r' && Code(text_[size_ - 1]) != u'\n') {
            qsizetype start = size_;
            while (start > 0 && Code(text_[start - 1]) != u'\r' && Code(text_[start - 1]) != u'\n') --start;
            cutLine_ = text_ + start;
        }
    }

    // True when a section of the folded name is in the text.
    bool HasSection(const QString& folded) const { return sections_.contains(folded); }

    // Calls `f` with the folded name of each section, once per name, in no particular order.
    template <typename F>
    void ForEachSectionName(F f) const {
        for (auto s = sections_.cbegin(); s != sections_.cend(); ++s) f(s.key());
    }

    // True when a piece lies on the last line of a text that was cut short.
    bool OnCutLine(Piece<Unit> piece) const { return cutLine_ != nullptr && piece.data >= cutLine_; }

    // Calls `f` with each pair of the sections whose folded name is `folded`, in
    // file order, while it returns true.
    template <typename F>
    void ForEachPair(const QString& folded, F f) const {
        const auto s = sections_.constFind(folded);
        if (s == sections_.cend()) return;
        bool more = true;
        for (int at = s->first; at >= 0 && more; at = stretches_[static_cast<std::size_t>(at)].next) {
            const Stretch& st = stretches_[static_cast<std::size_t>(at)];
            ForEachLine(st.begin, st.end, [&](Piece<Unit> line, qsizetype) {
                Pair p;
                if (more && ReadPair(line, p)) more = f(p);
            });
        }
    }

    // The value of the first occurrence of `key` in the section `folded`; nothing when missing.
    std::optional<Piece<Unit>> Get(const QString& folded, QLatin1StringView key) const {
        std::optional<Piece<Unit>> value;
        ForEachPair(folded, [&](const Pair& p) {
            if (!IsKey(p.key, key)) return true;
            value = p.value;
            return false;
        });
        return value;
    }
    // The same, decoded ("" when missing).
    QString GetText(const QString& folded, QLatin1StringView key) const {
        const auto v = Get(folded, key);
        return v ? Decoded(*v) : QString();
    }

private:
    struct Stretch {
        qsizetype begin = 0, end = 0;  // the text after a section's header line, to the next header
        int next = -1;                 // the next section of the same name
    };
    struct Chain {
        int first = -1, last = -1;
    };

    // Calls `f` with each line of text[begin, end) (without its line end) and the
    // position after its line end. CR LF, CR and LF all end a line.
    template <typename F>
    void ForEachLine(qsizetype begin, qsizetype end, F f) const {
        qsizetype start = begin;
        for (qsizetype i = begin; i <= end; ++i) {
            if (i < end && Code(text_[i]) != u'\r' && Code(text_[i]) != u'\n') continue;
            qsizetype next = i + 1;
            if (i < end && Code(text_[i]) == u'\r' && next < end && Code(text_[next]) == u'\n') ++next;
            if (i > start || i < end) f(Piece<Unit>{text_ + start, i - start}, next);
            i = next - 1;
            start = next;
        }
    }

    // A line "key = value" (not a section header): the key trimmed, the value
    // trimmed and without one pair of enclosing quotes.
    static bool ReadPair(Piece<Unit> line, Pair& p) {
        const Piece<Unit> t = Trim(line);
        if (t.isEmpty() || t.front() == u'[') return false;
        const qsizetype eq = t.indexOf(u'=');
        if (eq <= 0) return false;
        p.key = Trim(t.mid(0, eq));
        if (p.key.isEmpty()) return false;
        Piece<Unit> v = Trim(t.mid(eq + 1));
        if (v.size >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v = v.mid(1, v.size - 2);
        p.value = v;
        return true;
    }

    const Unit* text_;
    qsizetype size_;
    const Unit* cutLine_ = nullptr;  // the unfinished last line, when the text ends without a line end
    std::vector<Stretch> stretches_;
    QHash<QString, Chain> sections_;
};

// The field position a key names: exactly the digits of 1 to 46 (no character
// folds to a digit, so letter case plays no part); 0 for any other key.
template <typename Unit>
int FieldKeyPosition(Piece<Unit> key) {
    if (key.isEmpty() || key.size > 2 || key.front() == u'0') return 0;
    int n = 0;
    for (qsizetype i = 0; i < key.size; ++i) {
        const char16_t c = key[i];
        if (c < u'0' || c > u'9') return 0;
        n = n * 10 + (c - u'0');
    }
    return n < kStoreFieldCount ? n : 0;
}

// ---- Writing: the bytes the INI engine would write for a new file ------------------------
// Windows-1252 while every character fits; when one does not, the caller
// writes the file again in UTF-8 with a byte-order mark.

class IniWriter {
public:
    explicit IniWriter(bool utf8) : utf8_(utf8) {
        out_.reserve(1 << 16);
        if (utf8_) out_.append(kBom.constData(), static_cast<std::size_t>(kBom.size()));
    }

    bool Fits() const { return fits_; }
    QByteArray Bytes() const { return QByteArray(out_.data(), static_cast<qsizetype>(out_.size())); }

    void Section(const char* name) {
        out_ += '[';
        out_ += name;
        out_ += "]\r\n";
    }
    void ItemSection(qint64 item) {
        out_ += "[N";
        Number(item);
        out_ += "]\r\n";
    }

    // A line is a key, then one value.
    void Key(const char* key) {
        out_ += key;
        out_ += '=';
    }
    void Key(int key) {
        Number(key);
        out_ += '=';
    }
    void NumberValue(qint64 value) {
        Number(value);
        out_ += "\r\n";
    }
    void CompactValue(double value) {
        char buf[core::kCompactNumberChars];
        out_.append(buf, static_cast<std::size_t>(core::WriteCompactNumber(value, buf)));
        out_ += "\r\n";
    }
    // A text value, as core::EncodeIniValue writes it.
    void TextValue(QStringView value) {
        const bool quoted = NeedsQuotes(value);
        if (quoted) out_ += '"';
        Text(value);
        if (quoted) out_ += '"';
        out_ += "\r\n";
    }

private:
    template <typename Int>
    void Number(Int value) {
        char buf[24];
        out_.append(buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, value).ptr - buf));
    }

    // The checks of core::EncodeIniValue: a carriage return or line feed (written
    // as 23 and 20) is never a blank or a quote, so the original ends tell.
    static bool NeedsQuotes(QStringView v) {
        if (v.isEmpty()) return false;
        auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0); };
        const bool quotedAlready =
            v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front();
        return blank(v.front()) || blank(v.back()) || quotedAlready;
    }

    // The value on one line: carriage return as the character 23, line feed as 20.
    void Text(QStringView v) {
        const bool breaks = v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n'));
        QString oneLine;
        if (breaks) {
            oneLine = v.toString();
            for (QChar& c : oneLine) {
                if (c == QLatin1Char('\r')) c = QChar(23);
                else if (c == QLatin1Char('\n')) c = QChar(20);
            }
            v = oneLine;
        }
        if (utf8_) {
            const QByteArray bytes = v.toUtf8();
            out_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        } else if (fits_ && !core::AppendWindows1252(out_, v)) fits_ = false;
    }

    std::string out_;
    bool utf8_;
    bool fits_ = true;
};

// Keys of the header that hold text, in file order.
constexpr int kHeaderTextKeys[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};

std::int32_t DayNumberFromText(const QString& text) {
    const double d = RoundHalfEven(LeadingNumberText(text));
    if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(d);
}

// True when a project is open that a rejected file leaves as it was: one with a
// file, items or changes (not the empty, untitled project of a fresh start).
bool AProjectIsOpen() {
    const ProjectDocument& doc = Document();
    return !doc.ProjectPath.isEmpty() || doc.ProjectModified || doc.ItemCount > 0;
}

// Why a file could not be read: no permission, or the cause the system gives.
QString UnreadableCause(const QFile& file, int systemError) {
    // Qt reports a refused open as a general open error; the system tells the cause.
    const QByteArray path = QFile::encodeName(file.fileName());
    if (file.error() == QFileDevice::PermissionsError ||
        (::faccessat(AT_FDCWD, path.constData(), R_OK, AT_EACCESS) != 0 && errno == EACCES))
        return Msg(1025);
    return Msg(1026) + QLatin1Char('\r') + core::FileErrorOf(file, systemError, true).description();
}

// "msg" 1022, the path and the cause; when a project is open, that it stays as it was.
void ShowRejected(const QString& path, const QString& cause) {
    platform::SystemMessage m;
    m.title = core::ProgramTitle();
    m.text = Msg(1022) + QLatin1Char('\r') + path + QStringLiteral("\r\r") + cause;
    if (AProjectIsOpen()) m.text += QStringLiteral("\r\r") + Msg(1024);
    m.icon = platform::MessageIcon::Error;
    platform::CurrentMessageService().Show(m);
}

void ShowFileError(int messageKey, const QString& path, int number, const QString& description) {
    QString text = Msg(messageKey);
    if (!path.isNull()) text += QLatin1Char('\r') + path;
    ShowErrorBox(text + QStringLiteral("\r\r") + ErrorDetails(number, description));
}

// Texts of section "msg" the open of a file uses.
constexpr int kIncompleteFile = 74101;          // the file lacks parts
constexpr int kItemsWithoutValues = 74102;
constexpr int kItemsWithMissingValues = 74103;
constexpr int kCompleteTheItems = 74104;
constexpr int kMoreItems = 74105;               // %1 how many more
constexpr int kBadValuePlace = 74106;           // %1 item, %2 field caption, %3 key, %4 value
constexpr int kItemsBeyondCount = 74107;        // %1 the item count as written
constexpr int kKeepItemsBeyondCount = 74108;
constexpr int kMoreFields = 74109;              // %1 how many more

// The name of a copy a killed save left: the project's name, ".", and the six
// letters the atomic save puts in its temporary name.
bool IsSaveCopyName(const QString& name, const QString& prefix) {
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    }
    return true;
}

// True when the file begins as every project file this program writes does, so
// that a user's own file that only happens to have a copy's name (say
// "Pump.tqa.Readme") is never taken for one.
bool StartsAsOurProjectFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray head = file.read(64);
    if (head.startsWith(kBom)) head.remove(0, kBom.size());
    return head.startsWith(QByteArray("[Geral]\r\nSoftware=") + kSoftwareName + "\r\n");
}

QString UntitledName() {
    const QString name = core::Translate(QStringLiteral("lbl"), 211100, QString(), true);
    return name.size() <= 1 ? QStringLiteral("Untitled") : name;
}

}  // namespace

std::int32_t TodayDayNumber() { return static_cast<std::int32_t>(QDate(1899, 12, 30).daysTo(QDate::currentDate())); }

QString EncodeFieldText(FieldKind kind, const QVariant& value) {
    if (!value.isValid()) return QString();
    switch (kind) {
    case FieldKind::RowKey: return QString();
    case FieldKind::YesNo: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case FieldKind::Integer: return QString::number(value.toLongLong());
    case FieldKind::Double:
    case FieldKind::Currency: return core::FormatCompactNumber(value.toDouble());
    case FieldKind::Date: return QString::number(static_cast<qint64>(RoundHalfEven(value.toDouble())));
    case FieldKind::Memo: return core::EscapeControlChars(value.toString());
    case FieldKind::Text: return value.toString();
    }
    return QString();
}

QVariant DecodeFieldText(FieldKind kind, QStringView text) {
    switch (kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        // A one-line text that held a line break was written with the characters 23
        // and 20 in its place; it gets its line break back like a long text.
        return core::UnescapeControlChars(text.toString());
    default: return ConvertTextForField(kind, text);
    }
}

namespace {

// The item number a folded section name gives: "n" and the digits of a whole
// number from 1 (no leading zero, at most nine digits, as the item sections
// are named); 0 for any other name.
int ItemSectionNumber(const QString& folded) {
    if (folded.size() < 2 || folded.size() > 10 || folded.front() != QLatin1Char('n') || folded[1] == QLatin1Char('0'))
        return 0;
    int n = 0;
    for (qsizetype i = 1; i < folded.size(); ++i) {
        const char16_t c = folded[i].unicode();
        if (c < u'0' || c > u'9') return 0;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The item sections beyond the first `count` that hold a value of an item
// field: what an open leaves out and the next save would drop.
template <typename Unit>
ItemsBeyondCount ItemsBeyond(const IniIndex<Unit>& ini, int count) {
    ItemsBeyondCount beyond;
    ini.ForEachSectionName([&](const QString& folded) {
        const int n = ItemSectionNumber(folded);
        if (n <= count) return;
        bool holdsValue = false;
        ini.ForEachPair(folded, [&](const typename IniIndex<Unit>::Pair& p) {
            holdsValue = FieldKeyPosition(p.key) != 0 && !p.value.isEmpty();
            return !holdsValue;
        });
        if (holdsValue) beyond.items.push_back(n);
    });
    std::sort(beyond.items.begin(), beyond.items.end());
    return beyond;
}

template <typename Unit>
ProjectFileReadResult ParseIndexed(const IniIndex<Unit>& ini) {
    ProjectFileReadResult result;
    const QString geral = QStringLiteral("geral"), projeto = QStringLiteral("projeto");
    if (ini.GetText(geral, QLatin1StringView("Software")) != QLatin1String(kSoftwareName)) return result;
    const auto build = ParseNumberText(ini.GetText(geral, QLatin1StringView("ArquivoBuild")));
    if (!build || build->overflow || build->value != kFileFormatBuild) return result;
    const auto n = ParseNumberText(ini.GetText(projeto, QLatin1StringView("N")));
    if (!n || n->overflow) return result;
    const double count = RoundHalfEven(n->value);
    if (count > kMaxItemCount || count < 0) {
        // A negative count would open as an empty project whose save drops the item sections.
        result.status = ProjectFileStatus::BadItemCount;
        result.errorDescription = ini.GetText(projeto, QLatin1StringView("N")).left(40);
        return result;
    }
    const int items = static_cast<int>(count);

    ProjectFileContent& content = result.content;
    for (int key : kHeaderTextKeys) {
        const QByteArray name = QByteArray::number(key);
        content.info.SetText(key, core::UnescapeControlChars(ini.GetText(projeto, QLatin1StringView(name))));
    }
    content.info.Date = DayNumberFromText(ini.GetText(projeto, QLatin1StringView("4")));

    content.items.resize(static_cast<std::size_t>(items));
    WideBuffer buffer;
    QString storage;
    for (int i = 1; i <= items; ++i) {
        const QString section = QLatin1Char('n') + QString::number(i);
        // An item without its section opens empty (its number keeps the items after it in place).
        if (!ini.HasSection(section)) {
            result.incomplete.push_back({i, true, {}});
            continue;
        }
        // The first occurrence of each field key, then the fields in key order.
        std::array<Piece<Unit>, kStoreFieldCount> values{};
        std::array<bool, kStoreFieldCount> seen{};
        ini.ForEachPair(section, [&](const typename IniIndex<Unit>::Pair& p) {
            const int j = FieldKeyPosition(p.key);
            if (j != 0 && !seen[static_cast<std::size_t>(j)]) {
                seen[static_cast<std::size_t>(j)] = true;
                values[static_cast<std::size_t>(j)] = p.value;
            }
            return true;
        });
        ItemValues& row = content.items[static_cast<std::size_t>(i - 1)];
        IncompleteItem gaps{i, false, {}};
        bool anyValue = false;
        for (int j = 1; j < kStoreFieldCount; ++j) {
            const Piece<Unit> piece = values[static_cast<std::size_t>(j)];
            if (piece.isEmpty()) {
                if (FieldRequired(j)) gaps.missingFields.push_back(j);
                continue;
            }
            const FieldKind kind = RecordStore::Kind(j);
            try {
                if (kind == FieldKind::Text || kind == FieldKind::Memo) row[static_cast<std::size_t>(j)] = DecodeFieldText(kind, Decoded(piece));
                else row[static_cast<std::size_t>(j)] = DecodeFieldText(kind, Chars(piece, buffer, storage));
                anyValue = true;
            } catch (const StoreError& e) {
                // A value cut off where the file ends is missing, not wrong.
                if (ini.OnCutLine(piece)) {
                    gaps.missingFields.push_back(j);
                    continue;
                }
                result.status = ProjectFileStatus::BadValue;
                result.errorNumber = e.number();
                result.errorDescription = QString::fromStdString(e.description());
                result.errorItem = i;
                result.errorField = j;
                result.errorValue = Decoded(piece).left(40);
                result.content = {};
                result.incomplete.clear();
                return result;
            }
        }
        if (!anyValue) result.incomplete.push_back({i, true, {}});
        else if (!gaps.missingFields.empty()) result.incomplete.push_back(std::move(gaps));
    }
    result.beyondCount = ItemsBeyond(ini, items);
    if (!result.beyondCount.items.empty())
        result.beyondCount.count = ini.GetText(projeto, QLatin1StringView("N")).left(40);
    result.status = ProjectFileStatus::Ok;
    return result;
}

}  // namespace

ProjectFileReadResult ParseProjectFile(const QByteArray& bytes) {
    if (bytes.startsWith(kBom)) {
        const QString text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
        return ParseIndexed(IniIndex<QChar>(text.constData(), text.size()));
    }
    return ParseIndexed(IniIndex<char>(bytes.constData(), bytes.size()));
}

namespace {

// The number a stored value holds, read directly when it has the type the
// record store gives its kind.
qint64 IntegerOf(const QVariant& v) {
    return v.typeId() == QMetaType::Int ? *static_cast<const int*>(v.constData()) : v.toLongLong();
}
double DoubleOf(const QVariant& v) {
    return v.typeId() == QMetaType::Double ? *static_cast<const double*>(v.constData()) : v.toDouble();
}
bool BoolOf(const QVariant& v) { return v.typeId() == QMetaType::Bool ? *static_cast<const bool*>(v.constData()) : v.toBool(); }

// One field of an item, as EncodeFieldText writes it; nothing for a field without text.
void FieldLine(IniWriter& w, int position, FieldKind kind, const QVariant& value) {
    if (!value.isValid()) return;
    switch (kind) {
    case FieldKind::RowKey: return;
    case FieldKind::YesNo:
        w.Key(position);
        w.NumberValue(BoolOf(value) ? 1 : 0);
        return;
    case FieldKind::Integer:
        w.Key(position);
        w.NumberValue(IntegerOf(value));
        return;
    case FieldKind::Double:
    case FieldKind::Currency:
        w.Key(position);
        w.CompactValue(DoubleOf(value));
        return;
    case FieldKind::Date:
        w.Key(position);
        w.NumberValue(static_cast<qint64>(RoundHalfEven(DoubleOf(value))));
        return;
    case FieldKind::Memo:
    case FieldKind::Text: {
        const QString text = kind == FieldKind::Memo ? core::EscapeControlChars(value.toString()) : value.toString();
        if (text.isEmpty()) return;
        w.Key(position);
        w.TextValue(text);
        return;
    }
    }
}

void ComposeInto(IniWriter& w, const ProjectInfo& info, const std::vector<ItemValues>& items) {
    w.Section("Geral");
    w.Key("Software");
    w.TextValue(QString::fromLatin1(kSoftwareName));
    w.Key("ArquivoBuild");
    w.NumberValue(kFileFormatBuild);
    w.Section("Projeto");
    for (int key = 1; key <= ProjectInfo::kKeyCount; ++key) {
        if (key == ProjectInfo::kDateKey) {
            w.Key(key);
            w.NumberValue(info.Date);
            continue;
        }
        const QString value = info.Text(key);
        if (value.isEmpty()) continue;
        w.Key(key);
        w.TextValue(ProjectInfo::IsMultiLine(key) ? core::EscapeControlChars(value) : value);
    }
    w.Key("N");
    w.NumberValue(static_cast<qint64>(items.size()));
    std::array<FieldKind, kStoreFieldCount> kinds{};
    for (int j = 1; j < kStoreFieldCount; ++j) kinds[static_cast<std::size_t>(j)] = RecordStore::Kind(j);
    for (std::size_t i = 0; i < items.size(); ++i) {
        w.ItemSection(static_cast<qint64>(i + 1));
        for (int j = 1; j < kStoreFieldCount; ++j)
            FieldLine(w, j, kinds[static_cast<std::size_t>(j)], items[i][static_cast<std::size_t>(j)]);
    }
}

}  // namespace

QByteArray ComposeProjectFile(const ProjectInfo& info, const std::vector<ItemValues>& items) {
    IniWriter w(false);
    ComposeInto(w, info, items);
    if (w.Fits()) return w.Bytes();
    IniWriter utf8(true);
    ComposeInto(utf8, info, items);
    return utf8.Bytes();
}

bool FieldRequired(int position) {
    // The calculation's own list tells which fields have no default.
    static const std::array<bool, kStoreFieldCount> required = [] {
        std::array<bool, kStoreFieldCount> r{};
        for (const DriveItemInput& input : DriveItemInputs()) {
            const int p = FieldPositionByName(QString::fromUtf8(input.column.data(), static_cast<qsizetype>(input.column.size())));
            if (p > 0) r[static_cast<std::size_t>(p)] = !input.hasDefault;
        }
        return r;
    }();
    return position > 0 && position < kStoreFieldCount && required[static_cast<std::size_t>(position)];
}

namespace {

// At most this many item numbers (or runs of numbers) and item lines are listed; the rest is counted.
constexpr int kListedRuns = 20;
constexpr int kListedItems = 10;
constexpr int kListedFields = 6;

// Item numbers in ascending order as "2, 4–7, 9".
QString ItemNumberList(const std::vector<int>& numbers) {
    QStringList runs;
    std::size_t i = 0;
    int left = 0;
    while (i < numbers.size()) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (runs.size() == kListedRuns) {
            left = static_cast<int>(numbers.size() - i);
            break;
        }
        if (j - i >= 2) runs << QString::number(numbers[i]) + QChar(0x2013) + QString::number(numbers[j]);
        else
            for (std::size_t k = i; k <= j; ++k) runs << QString::number(numbers[k]);
        i = j + 1;
    }
    QString text = runs.join(QStringLiteral(", "));
    if (left > 0) text += QStringLiteral(", ") + Msg(kMoreItems, {QString::number(left)});
    return text;
}

}  // namespace

QString IncompleteFileText(const QString& path, const std::vector<IncompleteItem>& incomplete,
                           const ItemsBeyondCount& beyondCount) {
    std::vector<int> empty;
    QStringList lines;
    int unlisted = 0;
    for (const IncompleteItem& item : incomplete) {
        if (item.noValues) {
            empty.push_back(item.item);
            continue;
        }
        if (lines.size() == kListedItems) {
            ++unlisted;
            continue;
        }
        // The first fields by name, then how many more: the error box met later on
        // the item may name one of those.
        QStringList fields;
        for (int p : item.missingFields) {
            if (fields.size() == kListedFields) {
                const auto more = static_cast<int>(item.missingFields.size()) - kListedFields;
                fields << Msg(kMoreFields, {QString::number(more)});
                break;
            }
            fields << FieldCaption(p);
        }
        lines << Msg(4111) + QLatin1Char(' ') + QString::number(item.item) + QStringLiteral(": ") + fields.join(QStringLiteral("; "));
    }
    if (unlisted > 0) lines << Msg(kMoreItems, {QString::number(unlisted)});
    QString text = Msg(kIncompleteFile) + QLatin1Char('\r') + path;
    if (!empty.empty()) text += QStringLiteral("\r\r") + Msg(kItemsWithoutValues) + QLatin1Char('\r') + ItemNumberList(empty);
    if (!lines.isEmpty()) text += QStringLiteral("\r\r") + Msg(kItemsWithMissingValues) + QLatin1Char('\r') + lines.join(QLatin1Char('\r'));
    if (!beyondCount.items.empty())
        text += QStringLiteral("\r\r") + Msg(kItemsBeyondCount, {beyondCount.count}) + QLatin1Char('\r') +
                ItemNumberList(beyondCount.items);
    if (!incomplete.empty()) text += QStringLiteral("\r\r") + Msg(kCompleteTheItems);
    if (!beyondCount.items.empty()) text += QStringLiteral("\r\r") + Msg(kKeepItemsBeyondCount);
    return text;
}

int RemoveStaleSaveCopies(const QString& projectPath) {
    if (projectPath.isEmpty()) return 0;
    // The copies lie beside the file the save writes: a link's target.
    QStringList places{QFileInfo(projectPath).absoluteFilePath()};
    const QString target = QFileInfo(projectPath).canonicalFilePath();
    if (!target.isEmpty() && !places.contains(target)) places << target;
    int removed = 0;
    for (const QString& place : places) {
        const QFileInfo project(place);
        const QString prefix = project.fileName() + QLatin1Char('.');
        const QDir folder = project.absoluteDir();
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!IsSaveCopyName(name, prefix)) continue;
            const QFileInfo copy(folder.filePath(name));
            if (copy.isSymLink() || !copy.isFile() || copy.ownerId() != ::geteuid()) continue;
            if (!StartsAsOurProjectFile(copy.filePath())) continue;
            if (QFile::remove(copy.filePath())) ++removed;
        }
    }
    return removed;
}

bool SaveProject(const QString& path) {
    BusyScope busy;
    ProjectDocument& doc = Document();
    RecordStore& store = WorkingDatabase();

    std::vector<ItemValues> items;
    try {
        items = store.AllValues();
        // As after any walk over the rows, the cursor goes back to the current item.
        if (!items.empty()) PositionOnCurrentItem();
    } catch (const CalculationError& e) {
        busy.End();
        ShowFileError(1033, path, e.number(), QString::fromStdString(e.description()));
        return false;
    }
    const QByteArray bytes = ComposeProjectFile(doc.ProjectInfo, items);

    RemoveStaleSaveCopies(path);
    // The old file is replaced only once the new one is complete on disk.
    if (const auto failure = core::WriteWholeFile(path, bytes)) {
        busy.End();
        ShowFileError(1033, path, failure->number(), failure->description());
        return false;
    }

    busy.End();
    // Systems of the 9x family read INI files of at most 64,000 bytes; the save still counts.
    if (bytes.size() > kLargeFileBytes && core::SystemFacts().OsPlatformId < 2) {
        platform::SystemMessage m;
        m.title = core::ProgramTitle();
        m.text = Msg(1027);
        m.icon = platform::MessageIcon::Error;
        platform::CurrentMessageService().Show(m);
    }

    doc.ProjectPath = path;
    doc.ProjectTitle = QFileInfo(path).fileName();
    doc.ProjectModified = false;
    platform::CurrentShell().AtualizarMenuBarras();
    return true;
}

bool OpenProject(const QString& path) {
    ProjectFileReadResult read;
    {
        // Every message box waits until the window is enabled and the pointer restored.
        BusyScope busy;
        QFile file(path);
        errno = 0;
        if (!file.open(QIODevice::ReadOnly)) {
            const int cause = errno;
            busy.End();
            ShowRejected(path, UnreadableCause(file, cause));
            return false;
        }
        errno = 0;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            const int cause = errno;
            busy.End();
            ShowRejected(path, UnreadableCause(file, cause));
            return false;
        }
        read = ParseProjectFile(bytes);
        switch (read.status) {
        case ProjectFileStatus::Ok: break;
        case ProjectFileStatus::Rejected:
            busy.End();
            ShowRejected(path, Msg(1023));
            return false;
        case ProjectFileStatus::BadItemCount:
            busy.End();
            ShowRejected(path, Msg(1028).replace(QStringLiteral("%1"), read.errorDescription));
            return false;
        case ProjectFileStatus::BadValue: {
            // The store's description, then where the value stands: item, field and line.
            const QString where = Msg(kBadValuePlace, {QString::number(read.errorItem), FieldCaption(read.errorField),
                                                       QString::number(read.errorField), read.errorValue});
            busy.End();
            ShowFileError(1032, path, read.errorNumber, read.errorDescription + QLatin1Char('\r') + where);
            return false;
        }
        }

        ProjectDocument& doc = Document();
        RecordStore& store = WorkingDatabase();
        try {
            store.BeginTransaction();
            store.DeleteAllRows();
            store.AppendRows(read.content.items);
            store.CommitTransaction();
        } catch (const CalculationError& e) {
            try {
                if (store.IsOpen()) store.RollbackTransaction();
                PositionOnCurrentItem();
            } catch (const CalculationError&) {
            }
            busy.End();
            ShowFileError(1032, path, e.number(), QString::fromStdString(e.description()));
            return false;
        }

        doc.ProjectInfo = read.content.info;
        doc.CurrentItemNumber = 0;
        try {
            if (!read.content.items.empty()) doc.CurrentItemNumber = 1;
            store.MoveFirst();  // also refreshes ItemCount
        } catch (const CalculationError&) {
        }
        RefreshItemCount();
        doc.ProjectPath = path;
        doc.ProjectTitle = QFileInfo(path).fileName();
        doc.ProjectModified = false;
    }
    RemoveStaleSaveCopies(path);
    // The window names the file from now on, also while the warning below shows.
    platform::CurrentShell().ProjectReplaced();
    // What the file lacks or leaves out is said once, now, before its first item is shown.
    if (!read.incomplete.empty() || !read.beyondCount.items.empty()) {
        platform::SystemMessage m;
        m.title = core::ProgramTitle();
        m.text = IncompleteFileText(path, read.incomplete, read.beyondCount);
        m.icon = platform::MessageIcon::Warning;
        platform::CurrentMessageService().Show(m);
    }
    // The project is open; an error computing its first item is shown (once the window is
    // enabled again) but does not undo that. When the warning named that item, its
    // page shows the error without a second box.
    const QuietCalculationErrors quiet(!read.incomplete.empty() && read.incomplete.front().item == 1);
    ShowCurrentItem();
    return true;
}

bool NewProject() {
    {
        BusyScope busy;
        ProjectDocument& doc = Document();
        // The rows go first: when they cannot be cleared the open project stays
        // whole, header included, so a later save cannot write a blank header
        // over its file.
        try {
            RecordStore& store = WorkingDatabase();
            store.DeleteAllRows();
        } catch (const CalculationError& e) {
            busy.End();
            ShowFileError(1031, QString(), e.number(), QString::fromStdString(e.description()));
            return false;
        }
        doc.ProjectInfo = ProjectInfo{};
        doc.ProjectInfo.Date = TodayDayNumber();
        doc.CurrentItemNumber = 0;
        RefreshItemCount();
        doc.ProjectPath.clear();
        doc.ProjectTitle = UntitledName();
        doc.ProjectModified = false;
    }
    platform::CurrentShell().ProjectReplaced();
    ShowCurrentItem();
    return true;
}

}  // namespace torqa::project
