#include "project/ProjectFile.h"

#include "core/FileServices.h"
#include "core/IniFile.h"
#include "core/Language.h"
#include "core/SystemFacts.h"
#include "core/Windows1252.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"
#include "platform/AppShell.h"
#include "platform/MessageService.h"
#include "project/NumberText.h"
#include "project/ProjectMessages.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace torqa::project {

namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);
const QString kGeral = QStringLiteral("Geral");
const QString kProjeto = QStringLiteral("Projeto");

// ---- Reading: the file's INI text indexed once ------------------------------------------
// Same rules as the program's INI engine: names compared ignoring case, blanks
// (and NULs) around names and values trimmed, one pair of surrounding quotes
// removed from a value, the first occurrence of a key wins (also across
// repeated sections of one name), lines without "=" ignored.

bool IsBlankOrNul(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0); }

QStringView Trim(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && IsBlankOrNul(s[b])) ++b;
    while (e > b && IsBlankOrNul(s[e - 1])) --e;
    return s.mid(b, e - b);
}

class IniIndex {
public:
    explicit IniIndex(const QString& text) {
        QHash<QString, QString>* section = nullptr;
        qsizetype start = 0;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i <= n; ++i) {
            if (i < n && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) continue;
            AddLine(QStringView(text).mid(start, i - start), section);
            if (i < n && text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            start = i + 1;
        }
    }

    QString Get(const QString& section, const QString& key) const {
        const auto s = sections_.constFind(section.toCaseFolded());
        if (s == sections_.cend()) return QString();
        return s->value(key.toCaseFolded());
    }

private:
    void AddLine(QStringView raw, QHash<QString, QString>*& section) {
        const QStringView t = Trim(raw);
        if (t.isEmpty()) return;
        if (t.front() == QLatin1Char('[')) {
            const qsizetype close = t.indexOf(QLatin1Char(']'));
            const QStringView name = Trim(close < 0 ? t.mid(1) : t.mid(1, close - 1));
            section = &sections_[name.toString().toCaseFolded()];
            return;
        }
        if (!section) return;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq <= 0) return;
        const QStringView name = Trim(t.left(eq));
        if (name.isEmpty()) return;
        QStringView v = Trim(t.mid(eq + 1));
        if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        const QString key = name.toString().toCaseFolded();
        if (!section->contains(key)) section->insert(key, v.toString());
    }

    QHash<QString, QHash<QString, QString>> sections_;
};

// ---- Writing: the lines the INI engine would write for a new file -----------------------

class IniWriter {
public:
    void Section(const QString& name) {
        text_ += QLatin1Char('[');
        text_ += name;
        text_ += QLatin1String("]\r\n");
    }
    void Pair(const QString& key, const QString& value) {
        text_ += key;
        text_ += QLatin1Char('=');
        text_ += core::EncodeIniValue(value);  // as the INI engine writes it
        text_ += QLatin1String("\r\n");
    }
    QByteArray Bytes() const {
        if (core::FitsWindows1252(text_)) return core::EncodeWindows1252(text_);
        return kBom + text_.toUtf8();
    }

private:
    QString text_;
};

QString ItemSection(int item) { return QLatin1Char('N') + QString::number(item); }

// Keys of the header that hold text, in file order.
constexpr int kHeaderTextKeys[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};

std::int32_t DayNumberFromText(const QString& text) {
    const double d = RoundHalfEven(LeadingNumberText(text));
    if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(d);
}

// The error number and description of a failed file write.
std::pair<int, QString> FileErrorOf(const QFileDevice& file) {
    switch (file.error()) {
    case QFileDevice::PermissionsError: return {70, file.errorString()};
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError: return {57, file.errorString()};
    default: return {core::FileError::kPathFileAccess, file.errorString()};
    }
}

// True when a project is open that a rejected file leaves as it was: one with a
// file, items or changes (not the empty, untitled project of a fresh start).
bool AProjectIsOpen() {
    const ProjectDocument& doc = Document();
    return !doc.ProjectPath.isEmpty() || doc.ProjectModified || doc.ItemCount > 0;
}

// Why a file could not be read: no permission, or the system's own reason.
QString UnreadableCause(const QFile& file) {
    // Qt reports a refused open as a general open error; the system tells the cause.
    const QByteArray path = QFile::encodeName(file.fileName());
    if (file.error() == QFileDevice::PermissionsError ||
        (::faccessat(AT_FDCWD, path.constData(), R_OK, AT_EACCESS) != 0 && errno == EACCES))
        return Msg(1025);
    return Msg(1026) + QLatin1Char('\r') + file.errorString();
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

QVariant DecodeFieldText(FieldKind kind, const QString& text) {
    switch (kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        // A one-line text that held a line break was written with the characters 23
        // and 20 in its place; it gets its line break back like a long text.
        return core::UnescapeControlChars(text);
    default: return ConvertForField(kind, text);
    }
}

ProjectFileReadResult ParseProjectFile(const QByteArray& bytes) {
    ProjectFileReadResult result;
    const QString text = bytes.startsWith(kBom) ? QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3)
                                                : core::DecodeWindows1252(bytes);
    const IniIndex ini(text);

    if (ini.Get(kGeral, QStringLiteral("Software")) != QLatin1String(kSoftwareName)) return result;
    const auto build = ParseNumberText(ini.Get(kGeral, QStringLiteral("ArquivoBuild")));
    if (!build || build->overflow || build->value != kFileFormatBuild) return result;
    const auto n = ParseNumberText(ini.Get(kProjeto, QStringLiteral("N")));
    if (!n || n->overflow) return result;
    const double count = RoundHalfEven(n->value);
    if (count > kMaxItemCount || count < 0) {
        // A negative count would open as an empty project whose save drops the item sections.
        result.status = ProjectFileStatus::BadItemCount;
        result.errorDescription = ini.Get(kProjeto, QStringLiteral("N")).left(40);
        return result;
    }
    const int items = static_cast<int>(count);

    ProjectFileContent& content = result.content;
    for (int key : kHeaderTextKeys)
        content.info.SetText(key, core::UnescapeControlChars(ini.Get(kProjeto, QString::number(key))));
    content.info.Date = DayNumberFromText(ini.Get(kProjeto, QStringLiteral("4")));

    QString keys[kStoreFieldCount];
    for (int j = 1; j < kStoreFieldCount; ++j) keys[j] = QString::number(j);
    content.items.resize(static_cast<std::size_t>(items));
    for (int i = 1; i <= items; ++i) {
        const QString section = ItemSection(i);
        ItemValues& row = content.items[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j < kStoreFieldCount; ++j) {
            const QString value = ini.Get(section, keys[j]);
            if (value.isEmpty()) continue;
            try {
                row[static_cast<std::size_t>(j)] = DecodeFieldText(RecordStore::Kind(j), value);
            } catch (const StoreError& e) {
                result.status = ProjectFileStatus::BadValue;
                result.errorNumber = e.number();
                result.errorDescription = QString::fromStdString(e.description()) +
                                          QStringLiteral(" [%1] %2 = \"%3\"").arg(section, FieldName(j), value.left(40));
                result.content = {};
                return result;
            }
        }
    }
    result.status = ProjectFileStatus::Ok;
    return result;
}

QByteArray ComposeProjectFile(const ProjectInfo& info, const std::vector<ItemValues>& items) {
    IniWriter w;
    w.Section(kGeral);
    w.Pair(QStringLiteral("Software"), QString::fromLatin1(kSoftwareName));
    w.Pair(QStringLiteral("ArquivoBuild"), QString::number(kFileFormatBuild));
    w.Section(kProjeto);
    for (int key = 1; key <= ProjectInfo::kKeyCount; ++key) {
        if (key == ProjectInfo::kDateKey) {
            w.Pair(QStringLiteral("4"), QString::number(info.Date));
            continue;
        }
        const QString value = info.Text(key);
        if (value.isEmpty()) continue;
        w.Pair(QString::number(key), ProjectInfo::IsMultiLine(key) ? core::EscapeControlChars(value) : value);
    }
    w.Pair(QStringLiteral("N"), QString::number(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        w.Section(ItemSection(static_cast<int>(i + 1)));
        for (int j = 1; j < kStoreFieldCount; ++j) {
            const QString text = EncodeFieldText(RecordStore::Kind(j), items[i][static_cast<std::size_t>(j)]);
            if (!text.isEmpty()) w.Pair(QString::number(j), text);
        }
    }
    return w.Bytes();
}

bool SaveProject(const QString& path) {
    BusyScope busy;
    ProjectDocument& doc = Document();
    RecordStore& store = WorkingDatabase();

    std::vector<ItemValues> items;
    try {
        const int count = store.RecordCount();
        items.reserve(static_cast<std::size_t>(count));
        if (count > 0) {
            store.MoveFirst();
            for (int i = 0; i < count; ++i) {
                items.push_back(store.CurrentValues());
                if (i + 1 < count) store.MoveNext();
            }
            PositionOnCurrentItem();
        }
    } catch (const CalculationError& e) {
        busy.End();
        ShowFileError(1033, path, e.number(), QString::fromStdString(e.description()));
        return false;
    }
    const QByteArray bytes = ComposeProjectFile(doc.ProjectInfo, items);

    // The old file is replaced only once the new one is complete on disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const auto [number, description] = FileErrorOf(file);
        file.cancelWriting();
        busy.End();
        ShowFileError(1033, path, number, description);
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
        if (!file.open(QIODevice::ReadOnly)) {
            busy.End();
            ShowRejected(path, UnreadableCause(file));
            return false;
        }
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            busy.End();
            ShowRejected(path, UnreadableCause(file));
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
        case ProjectFileStatus::BadValue:
            busy.End();
            ShowFileError(1032, path, read.errorNumber, read.errorDescription);
            return false;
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
    // The project is open; an error computing its first item is shown (once the window is
    // enabled again) but does not undo that.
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
    ShowCurrentItem();
    return true;
}

}  // namespace torqa::project
