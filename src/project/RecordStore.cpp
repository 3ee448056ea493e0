/*
 * Keeps the items of the open project in a private SQLite copy of a template database and offers a
 * cursor over them in item order, with an add/edit buffer and transactions. Open copies the
 * template to a temporary file, locks it, checks it, prepares the statements and loads the row
 * keys; Finalize undoes all of that and deletes the copy. The cursor moves over an in-memory list
 * of row keys and reads rows through a one-row cache; Delete leaves a gap, so that the next move
 * lands on the row that took the deleted row's place. Values are converted on entry to the type
 * their field kind keeps (ConvertForField), and each failure is raised as a StoreError whose
 * description is a text of the language file.
 */
#include "project/RecordStore.h"

#include "numeric/Numeric.h"
#include "core/FileServices.h"
#include "project/NumberText.h"
#include "project/ProjectMessages.h"
#include "project/TemplateDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>

namespace torqa::project {

namespace {

// Keys of the descriptions in section "msg" of the language files.
namespace text {
constexpr int kOverflow = 74003;
constexpr int kNoCurrentRow = 74006;
constexpr int kConversion = 74020;
constexpr int kFieldReadOnly = 74021;
constexpr int kNotOpen = 74022;
constexpr int kIoError = 74023;          // %1 the engine's message
constexpr int kDamaged = 74024;          // %1 the engine's message
constexpr int kLocked = 74025;           // %1 the engine's message
constexpr int kEngine = 74026;           // %1 the engine's message
constexpr int kNotATemplate = 74027;
constexpr int kInvalidPassword = 74028;
constexpr int kRowDeleted = 74029;
constexpr int kTemplateMissing = 74030;  // %1 the template's path
constexpr int kTemplateUnreadable = 74031;  // %1 the template's path, %2 the cause
constexpr int kNoTemporaryFile = 74032;  // %1 the cause
constexpr int kTemporaryFileUnwritable = 74033;  // %1 the cause
constexpr int kUpdateWithoutEdit = 74034;
constexpr int kNoSuchField = 74035;      // %1 the name or position asked for
}  // namespace text

// Raises a store error described by text `key` of the language file in use.
[[noreturn]] void Fail(int number, int key, const QStringList& arguments = {}) {
    // The error number and the text key are separate, so several numbers can share one text. Msg
    // fills the "%n" placeholders from `arguments`.
    throw StoreError(number, Msg(key, arguments).toStdString());
}

[[noreturn]] void FailConversion() { Fail(StoreError::kConversion, text::kConversion); }
[[noreturn]] void FailOverflow() { Fail(StoreError::kOverflow, text::kOverflow); }

// Why a file step failed, from the file's error and the system's error code.
QString FileCause(const QFileDevice& file, int systemError, bool reading) {
    return core::FileErrorOf(file, systemError, reading).description();
}

QByteArray Quoted(const char* name) {
    QByteArray q(name);
    // Embedded quotes are doubled, as SQL identifiers need: a"b becomes "a""b".
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

// Day 0 of the day scale the program uses for dates.
const QDate kDayZero(1899, 12, 30);

// Reads a text as one number ("." separator whatever the locale, blanks around it allowed).
double NumberFromText(QStringView text) {
    const auto n = ParseNumberText(text);
    // No number at all is a conversion error. A number too large for a double is reported
    // separately, as an overflow.
    if (!n) FailConversion();
    if (n->overflow) FailOverflow();
    return n->value;
}

// A number given to a numeric kind, from any variant that holds one.
double NumberFromVariant(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;  // a stored "yes" reads as -1 in a number
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double x = v.toDouble();
        // A stored infinity or NaN cannot be given to any numeric kind, so it counts as an
        // overflow.
        if (!std::isfinite(x)) FailOverflow();
        return x;
    }
    case QMetaType::QString: return NumberFromText(v.toString());
    case QMetaType::QByteArray: return NumberFromText(QString::fromUtf8(v.toByteArray()));
    // Whole days from 1899-12-30: 1900-01-01 gives 2. A date and time keeps only its date.
    case QMetaType::QDate: return static_cast<double>(kDayZero.daysTo(v.toDate()));
    case QMetaType::QDateTime: return static_cast<double>(kDayZero.daysTo(v.toDateTime().date()));
    default: FailConversion();
    }
}

QString TextFromVariant(const QVariant& v) {
    switch (v.typeId()) {
    // "True"/"False" are the words TruthWord reads back, so a yes/no value written as text returns
    // to a yes/no field unchanged.
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double x = v.toDouble();
        if (!std::isfinite(x)) FailOverflow();
        return QString::fromStdString(FormatPlainNumber(x));
    }
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default:
        if (!v.canConvert<QString>()) FailConversion();
        return v.toString();
    }
}

// A number given to a numeric kind, as that kind keeps it.
QVariant NumberForField(FieldKind kind, double x) {
    switch (kind) {
    case FieldKind::YesNo: return x != 0.0;
    case FieldKind::Integer: {
        // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), and the check runs after
        // rounding: 32767.5 rounds to 32768 and overflows.
        const double r = RoundHalfEven(x);
        if (r < -32768.0 || r > 32767.0) FailOverflow();
        return static_cast<int>(r);
    }
    case FieldKind::Double: return x;
    case FieldKind::Currency:
        if (std::fabs(x) > 922337203685477.0) FailOverflow();
        // A magnitude above the bound overflows; anything else is kept to four decimal places.
        return RoundDecimals(x, 4);
    case FieldKind::Date:
        // Years 100 to 9999, the range of the day scale.
        if (x < -657434.0 || x >= 2958466.0) FailOverflow();
        return x;
    default: FailConversion();
    }
}

// A text that reads "true" or "false" (blanks around it and letter case aside) for a yes/no field.
std::optional<bool> TruthWord(QStringView text) {
    const QStringView t = text.trimmed();
    // Blanks around it and letter case do not matter: " TRUE " is true. Any other word goes to the
    // number reading.
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

// True when ConvertForField would give the value back unchanged, so it needs no converting.
bool KeptAsItIs(FieldKind kind, const QVariant& v) {
    // An invalid variant is no value and is stored as NULL. Currency is not listed, so every
    // currency value goes through ConvertForField and its rounding, and an Int out of the 16-bit
    // range is sent there so that it raises the overflow.
    if (!v.isValid()) return true;
    switch (kind) {
    case FieldKind::YesNo: return v.typeId() == QMetaType::Bool;
    case FieldKind::Integer: {
        if (v.typeId() != QMetaType::Int) return false;
        const int x = v.toInt();
        return x >= -32768 && x <= 32767;
    }
    case FieldKind::Double: return v.typeId() == QMetaType::Double && std::isfinite(v.toDouble());
    case FieldKind::Date: {
        if (v.typeId() != QMetaType::Double) return false;
        const double x = v.toDouble();
        return x >= -657434.0 && x < 2958466.0;
    }
    case FieldKind::Text:
    case FieldKind::Memo: return v.typeId() == QMetaType::QString;
    default: return false;
    }
}

}  // namespace

QVariant ConvertTextForField(FieldKind kind, QStringView text) {
    switch (kind) {
    // The row key is given by the engine and can never be written.
    case FieldKind::RowKey: Fail(StoreError::kFieldReadOnly, text::kFieldReadOnly);
    case FieldKind::Text:
    case FieldKind::Memo: return text.toString();
    case FieldKind::YesNo:
        if (const auto word = TruthWord(text)) return *word;
        // A number reading decides the rest: "0" is false, "2" or "-1" is true, and "yes" is a
        // conversion error.
        return NumberFromText(text) != 0.0;
    default: return NumberForField(kind, NumberFromText(text));
    }
}

QVariant ConvertForField(FieldKind kind, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        // An invalid QVariant, or a null value of a kind other than text, is no value;
        // a text, even an empty one, is converted like any other text.
        if (!value.isValid() || value.typeId() != QMetaType::QString) return QVariant();
    }
    switch (kind) {
    case FieldKind::RowKey: Fail(StoreError::kFieldReadOnly, text::kFieldReadOnly);
    case FieldKind::Text:
    case FieldKind::Memo: return TextFromVariant(value);
    case FieldKind::YesNo:
        // A Bool is taken as it is. A text takes the word-then-number reading. Any other number is
        // true when it is not zero, so a yes read as -1 stays true.
        if (value.typeId() == QMetaType::Bool) return value.toBool();
        if (value.typeId() == QMetaType::QString) return ConvertTextForField(kind, value.toString());
        return NumberFromVariant(value) != 0.0;
    case FieldKind::Integer:
    case FieldKind::Double:
    case FieldKind::Currency:
    case FieldKind::Date: return NumberForField(kind, NumberFromVariant(value));
    }
    // Reached only for a kind that the switch above does not list.
    FailConversion();
}

// State behind the cursor. `keys` mirrors the table in item order and is the only thing moves use.
// The database is touched to read a row, write one or reload the keys.
struct RecordStore::Impl {
    enum class Mode { None, Adding, Editing };

    std::unique_ptr<QTemporaryFile> file;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectRow = nullptr;
    sqlite3_stmt* insertRow = nullptr;
    sqlite3_stmt* updateRow = nullptr;
    sqlite3_stmt* deleteRow = nullptr;
    sqlite3_stmt* selectAll = nullptr;

    std::vector<qint64> keys;  // row keys in item order
    // One past the largest order value loaded or given, so each insert sorts after every row.
    // Orders freed by deletes are not given again.
    qint64 nextOrder = 1;
    int pos = -1;       // -1 BOF, keys.size() EOF
    bool gap = false;   // the row at `pos` was deleted; the gap lies before keys[pos]
    Mode mode = Mode::None;
    ItemValues buffer;
    bool inTransaction = false;
    std::function<void()> listener;

    // One row, found by its key, so repeated reads of the current item cost no query. Every write
    // clears it before it steps.
    mutable bool cacheValid = false;
    mutable qint64 cacheKey = 0;
    mutable ItemValues cache;

    int count() const { return static_cast<int>(keys.size()); }

    void RequireOpen() const {
        if (!db) Fail(StoreError::kNotOpen, text::kNotOpen);
    }

    [[noreturn]] void FailEngine(int rc) const {
        // The connection's message is used while the database is open; before that, the generic
        // text of the result code.
        const QStringList msg{QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
        // The low byte is the primary code of an extended result: a disk-full error of any kind is
        // reported with the I/O text, and a busy or locked file with the locked text.
        const int primary = rc & 0xff;
        if (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN)
            Fail(StoreError::kIoError, text::kIoError, msg);
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) Fail(StoreError::kUnrecognisedDatabase, text::kDamaged, msg);
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) Fail(StoreError::kCannotOpen, text::kLocked, msg);
        Fail(StoreError::kEngine, text::kEngine, msg);
    }

    void Exec(const char* sql) const {
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) FailEngine(rc);
    }

    sqlite3_stmt* Prepare(const QByteArray& sql) const {
        sqlite3_stmt* st = nullptr;
        // Marked persistent because these statements are kept for the whole life of the open
        // store.
        const int rc = sqlite3_prepare_v3(db, sql.constData(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc != SQLITE_OK) FailEngine(rc);
        return st;
    }

    void Finalize() {
        // Statements must be finalized before sqlite3_close, which refuses to close a connection
        // with statements still open. Finalizing a null statement does nothing, so this also runs
        // after a half-done Open.
        for (sqlite3_stmt** st : {&selectRow, &insertRow, &updateRow, &deleteRow, &selectAll}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        if (db) sqlite3_close(db);
        db = nullptr;
        file.reset();  // deletes the working file
        keys.clear();
        pos = -1;
        gap = false;
        mode = Mode::None;
        inTransaction = false;
        cacheValid = false;
    }

    void LoadKeys() {
        keys.clear();
        // Rows with the same order value fall back to key order, so the list is stable.
        const QByteArray sql = "SELECT " + Quoted(kRowKeyColumn) + ", " + Quoted(kRowOrderColumn) + " FROM " +
                               Quoted(kItemTable) + " ORDER BY " + Quoted(kRowOrderColumn) + ", " + Quoted(kRowKeyColumn);
        sqlite3_stmt* st = Prepare(sql);
        nextOrder = 1;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            keys.push_back(sqlite3_column_int64(st, 0));
            nextOrder = std::max<qint64>(nextOrder, sqlite3_column_int64(st, 1) + 1);
        }
        sqlite3_finalize(st);
        // The statement is finalized before the check, so it does not leak when a step fails.
        if (rc != SQLITE_DONE) FailEngine(rc);
        pos = -1;
        gap = false;
        cacheValid = false;
    }

    void CheckTemplate(const QString& password) {
        // The template must be ours: its format number, the password digest it keeps and
        // the columns of table "Projeto" exactly as the field table gives them.
        const QByteArray infoSql = "SELECT \"Valor\" FROM " + Quoted(kTemplateInfoTable) + " WHERE \"Chave\" = ?";
        sqlite3_stmt* st = nullptr;
        // A database without the info table cannot prepare this query, and it is reported as not a
        // template rather than as an engine error.
        if (sqlite3_prepare_v2(db, infoSql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            Fail(StoreError::kUnrecognisedDatabase, text::kNotATemplate);
        }
        auto read = [&](const char* key) {
            // Reset before each bind so the one statement serves both keys. A missing key reads as
            // an empty array.
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
            QByteArray v;
            if (sqlite3_step(st) == SQLITE_ROW) v = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            return v;
        };
        const QByteArray format = read(kFormatKey);
        const QByteArray digest = read(kPasswordDigestKey);
        sqlite3_finalize(st);
        // The format is checked before the password, so a foreign database is never reported as a
        // wrong password.
        if (format != kTemplateFormat)
            Fail(StoreError::kUnrecognisedDatabase, text::kNotATemplate);
        // A template that keeps no digest rejects every password.
        if (digest.isEmpty() || digest != PasswordDigest(password)) Fail(StoreError::kInvalidPassword, text::kInvalidPassword);

        const QByteArray infoColumns = "PRAGMA table_info(" + Quoted(kItemTable) + ")";
        sqlite3_stmt* cols = Prepare(infoColumns);
        int n = 0;
        bool same = true;
        // The first kStoreFieldCount columns must match the field table in order, by name and
        // declared type (the row key as INTEGER), and be followed by exactly one more: the order
        // column. A further column makes `same` false, and a missing one makes the count differ.
        while (sqlite3_step(cols) == SQLITE_ROW) {
            const QByteArray name(reinterpret_cast<const char*>(sqlite3_column_text(cols, 1)));
            const QByteArray type(reinterpret_cast<const char*>(sqlite3_column_text(cols, 2)));
            if (n < kStoreFieldCount) {
                const FieldDef& f = DriveItemFieldTable()[static_cast<std::size_t>(n)];
                const QByteArray expected = n == 0 ? QByteArray("INTEGER") : QByteArray(DeclaredColumnType(f.kind));
                same = same && name == f.name && type.compare(expected, Qt::CaseInsensitive) == 0;
            } else {
                same = same && n == kStoreFieldCount && name == kRowOrderColumn;
            }
            ++n;
        }
        sqlite3_finalize(cols);
        if (!same || n != kStoreFieldCount + 1)
            Fail(StoreError::kUnrecognisedDatabase, text::kNotATemplate);
    }

    void PrepareStatements() {
        QByteArray columns, marks, sets;
        // Fields are listed in table order, and the separator goes before each field after
        // position 1. The bind index of each field is therefore its position, the order value of
        // an insert is parameter kStoreFieldCount, and so is the key of an update.
        for (const FieldDef& f : DriveItemFieldTable()) {
            if (f.position == 0) continue;
            if (f.position > 1) {
                columns += ", ";
                marks += ", ";
                sets += ", ";
            }
            columns += Quoted(f.name);
            marks += '?';
            sets += Quoted(f.name) + " = ?";
        }
        const QByteArray table = Quoted(kItemTable);
        const QByteArray key = Quoted(kRowKeyColumn);
        selectRow = Prepare("SELECT " + key + ", " + columns + " FROM " + table + " WHERE " + key + " = ?");
        insertRow = Prepare("INSERT INTO " + table + " (" + columns + ", " + Quoted(kRowOrderColumn) + ") VALUES (" + marks + ", ?)");
        updateRow = Prepare("UPDATE " + table + " SET " + sets + " WHERE " + key + " = ?");
        deleteRow = Prepare("DELETE FROM " + table + " WHERE " + key + " = ?");
        selectAll = Prepare("SELECT " + key + ", " + columns + " FROM " + table + " ORDER BY " + Quoted(kRowOrderColumn) + ", " + key);
    }

    void Bind(sqlite3_stmt* st, int index, FieldKind kind, const QVariant& v) const {
        int rc;
        if (!v.isValid()) {
            // An invalid variant is written as NULL, which ReadColumns reads back as an invalid
            // variant.
            rc = sqlite3_bind_null(st, index);
        } else {
            // Values hold the type their kind keeps (ConvertForField); they are read directly then.
            switch (kind) {
            case FieldKind::YesNo:
                rc = sqlite3_bind_int(st, index, (v.typeId() == QMetaType::Bool ? *static_cast<const bool*>(v.constData()) : v.toBool()) ? 1 : 0);
                break;
            case FieldKind::Integer:
                rc = sqlite3_bind_int(st, index, v.typeId() == QMetaType::Int ? *static_cast<const int*>(v.constData()) : v.toInt());
                break;
            case FieldKind::Double:
            case FieldKind::Currency:
            case FieldKind::Date:
                rc = sqlite3_bind_double(st, index,
                                         v.typeId() == QMetaType::Double ? *static_cast<const double*>(v.constData()) : v.toDouble());
                break;
            default: {
                const QByteArray utf8 = v.toString().toUtf8();
                // The UTF-8 bytes are a local array, so SQLite must copy them (SQLITE_TRANSIENT).
                rc = sqlite3_bind_text64(st, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            }
            }
        }
        if (rc != SQLITE_OK) FailEngine(rc);
    }

    void BindItem(sqlite3_stmt* st, const ItemValues& values) const {
        for (int p = 1; p < kStoreFieldCount; ++p)
            Bind(st, p, DriveItemFieldTable()[static_cast<std::size_t>(p)].kind, values[static_cast<std::size_t>(p)]);
    }

    // The reset and clearing run whatever the result, so a statement that failed is ready to be
    // used again. These statements return no rows, so anything but DONE is an error.
    void Step(sqlite3_stmt* st) const {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) FailEngine(rc);
    }

    // The new key is appended to `keys`. Its order value is the largest, so the list keeps
    // matching the table's item order, and no cursor index before it shifts.
    qint64 Insert(const ItemValues& values) {
        BindItem(insertRow, values);
        if (sqlite3_bind_int64(insertRow, kStoreFieldCount, nextOrder) != SQLITE_OK) FailEngine(SQLITE_ERROR);
        Step(insertRow);
        ++nextOrder;
        const qint64 key = sqlite3_last_insert_rowid(db);
        keys.push_back(key);
        return key;
    }

    // The values of the row a statement stands on (row key first, then the fields).
    static void ReadColumns(sqlite3_stmt* st, ItemValues& values) {
        // Column p holds field p (column 0 the row key), as both select statements list them.
        for (int p = 0; p < kStoreFieldCount; ++p) {
            QVariant& out = values[static_cast<std::size_t>(p)];
            if (sqlite3_column_type(st, p) == SQLITE_NULL) {
                out = QVariant();
                continue;
            }
            switch (DriveItemFieldTable()[static_cast<std::size_t>(p)].kind) {
            case FieldKind::RowKey: out = QVariant::fromValue<qint64>(sqlite3_column_int64(st, p)); break;
            // Any stored non-zero reads as true.
            case FieldKind::YesNo: out = sqlite3_column_int64(st, p) != 0; break;
            case FieldKind::Integer: out = sqlite3_column_int(st, p); break;
            case FieldKind::Double:
            case FieldKind::Currency:
            case FieldKind::Date: out = sqlite3_column_double(st, p); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, p));
                // The byte count is passed so that a text holding a NUL character is read in full.
                out = QString::fromUtf8(text, sqlite3_column_bytes(st, p));
            }
            }
        }
    }

    // The returned reference is the cache and is overwritten by the next Row call, so a caller
    // that keeps values must copy them.
    const ItemValues& Row(qint64 key) const {
        if (cacheValid && cacheKey == key) return cache;
        sqlite3_bind_int64(selectRow, 1, key);
        const int rc = sqlite3_step(selectRow);
        if (rc != SQLITE_ROW) {
            sqlite3_reset(selectRow);
            // A key in the list with no row in the table means the row was deleted under the
            // cursor.
            if (rc == SQLITE_DONE) Fail(StoreError::kRowDeleted, text::kRowDeleted);
            FailEngine(rc);
        }
        ReadColumns(selectRow, cache);
        sqlite3_reset(selectRow);
        cacheValid = true;
        cacheKey = key;
        return cache;
    }

    bool HasCurrent() const { return db && !gap && pos >= 0 && pos < count(); }

    void RequireCurrent() const {
        RequireOpen();
        // On a deleted row's gap the error says the row was deleted, not that there is no current
        // row.
        if (gap && pos >= 0) Fail(StoreError::kRowDeleted, text::kRowDeleted);
        if (!HasCurrent()) Fail(StoreError::kNoCurrentRow, text::kNoCurrentRow);
    }

    void MovedTo(int newPos) {
        // Moving drops a pending add or edit, as the store has always done.
        mode = Mode::None;
        gap = false;
        // Clamped to BOF (-1) or EOF (count). On an empty store both are -1, and BOF and EOF then
        // both hold through count() == 0. The listener is told of every move, including a move
        // that stays put.
        pos = std::clamp(newPos, -1, count());
        if (count() == 0) pos = -1;
        if (listener) listener();
    }
};

RecordStore::RecordStore() : d(std::make_unique<Impl>()) {}

RecordStore::~RecordStore() { d->Finalize(); }

void RecordStore::Open(const QString& templatePath, const QString& password) {
    // Closing first means a failed open leaves the store closed, never holding the previous
    // project.
    Close();
    const QFileInfo info(templatePath);
    if (!info.exists() || !info.isFile())
        Fail(StoreError::kFileNotFound, text::kTemplateMissing, {templatePath});
    QFile tpl(templatePath);
    // errno is cleared before each file step, so the cause read right after a failure belongs to
    // that step.
    errno = 0;
    if (!tpl.open(QIODevice::ReadOnly)) {
        const int cause = errno;
        Fail(StoreError::kCannotOpen, text::kTemplateUnreadable, {templatePath, FileCause(tpl, cause, true)});
    }
    const QByteArray bytes = tpl.readAll();
    tpl.close();

    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/KELXXXXXX.wdb"));
    errno = 0;
    if (!file->open()) {
        const int cause = errno;
        Fail(StoreError::kCannotOpen, text::kNoTemporaryFile, {FileCause(*file, cause, false)});
    }
    // Only the user may read or write the working copy.
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    errno = 0;
    if (file->write(bytes) != bytes.size() || !file->flush()) {
        const int cause = errno;
        Fail(StoreError::kIoError, text::kTemporaryFileUnwritable, {FileCause(*file, cause, false)});
    }
    const QString path = file->fileName();
    file->close();  // the file stays until the object is destroyed
    d->file = std::move(file);

    try {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &d->db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) d->FailEngine(rc);
        // One process, one connection: hold the file locked for the whole run; its journal
        // lives in memory because the working file is a scratch copy, never the user's data.
        d->Exec("PRAGMA locking_mode = EXCLUSIVE");
        d->Exec("PRAGMA journal_mode = MEMORY");
        d->Exec("PRAGMA synchronous = OFF");
        // In exclusive locking mode SQLite keeps a lock once it has taken one, so this empty write
        // transaction takes the exclusive lock now: a locked file fails here, not at the first
        // item written.
        d->Exec("BEGIN EXCLUSIVE");
        d->Exec("COMMIT");
        d->CheckTemplate(password);
        d->PrepareStatements();
        d->LoadKeys();
    } catch (...) {
        // Any failure after the copy exists closes the connection and deletes the copy before the
        // error goes on.
        d->Finalize();
        throw;
    }
}

void RecordStore::Close() { d->Finalize(); }

bool RecordStore::IsOpen() const { return d->db != nullptr; }

QString RecordStore::WorkingFilePath() const { return d->file ? d->file->fileName() : QString(); }

void RecordStore::MoveFirst() {
    d->RequireOpen();
    d->MovedTo(d->count() > 0 ? 0 : -1);
}

void RecordStore::MoveLast() {
    d->RequireOpen();
    // On an empty store -1 - 1... no: count() - 1 is -1, BOF.
    d->MovedTo(d->count() - 1);
}

void RecordStore::MoveNext() {
    d->RequireOpen();
    // On a gap, pos already indexes the row that took the deleted row's place. Keys [a,b,c] with b
    // deleted at pos 1 leave [a,c] with pos 1, so MoveNext lands on c and MovePrevious on a.
    // Without a gap, moving from EOF or on an empty store fails.
    if (!d->gap && (d->count() == 0 || d->pos >= d->count())) Fail(StoreError::kNoCurrentRow, text::kNoCurrentRow);
    d->MovedTo(d->gap ? d->pos : d->pos + 1);
}

void RecordStore::MovePrevious() {
    d->RequireOpen();
    if (!d->gap && (d->count() == 0 || d->pos < 0)) Fail(StoreError::kNoCurrentRow, text::kNoCurrentRow);
    d->MovedTo(d->pos - 1);
}

void RecordStore::Move(int rows) {
    d->RequireOpen();
    if (rows == 0) {
        // Stays on the row; on a deleted row's gap, the row that took its place (or the new last).
        d->MovedTo(d->gap ? std::min(d->pos, d->count() - 1) : d->pos);
        return;
    }
    // On a gap a forward move counts from the deleted row's old place. [a,b,c,d] with b deleted
    // gives [a,c,d] and pos 1: Move(1) gives base 0 and c, Move(2) gives d, and Move(-1) gives
    // base 1 and a. Targets beyond either end stop at BOF or EOF without an error, unlike MoveNext
    // and MovePrevious.
    const long long base = d->gap ? (rows > 0 ? d->pos - 1 : d->pos) : d->pos;
    const long long target = base + rows;
    d->MovedTo(static_cast<int>(std::clamp<long long>(target, -1, d->count())));
}

// A gap is neither BOF nor EOF, even after the last row was deleted, unless the store is empty.
bool RecordStore::IsBOF() const { return d->count() == 0 || (!d->gap && d->pos < 0); }

bool RecordStore::IsEOF() const { return d->count() == 0 || (!d->gap && d->pos >= d->count()); }

bool RecordStore::HasCurrentRow() const { return d->HasCurrent(); }

// Zero-based; -1 both at BOF/EOF and on a gap.
int RecordStore::AbsolutePosition() const { return d->HasCurrent() ? d->pos : -1; }

int RecordStore::RecordCount() const { return d->count(); }

void RecordStore::SetMoveListener(std::function<void()> listener) { d->listener = std::move(listener); }

void RecordStore::AddNew() {
    d->RequireOpen();
    // The cursor does not move. The row exists only after Update.
    d->buffer = ItemValues{};
    d->mode = Impl::Mode::Adding;
}

void RecordStore::Edit() {
    d->RequireCurrent();
    // The buffer is a copy, so edits are seen by Value but reach the table only through Update.
    d->buffer = d->Row(d->keys[static_cast<std::size_t>(d->pos)]);
    d->mode = Impl::Mode::Editing;
}

void RecordStore::Update() {
    d->RequireOpen();
    switch (d->mode) {
    case Impl::Mode::None: Fail(StoreError::kUpdateWithoutEdit, text::kUpdateWithoutEdit);
    case Impl::Mode::Adding: {
        const bool atEnd = !d->gap && d->pos >= d->count();
        d->Insert(d->buffer);
        // The new key is appended, so a cursor on a row or on a gap keeps its index. Only a cursor
        // at EOF must be moved to the new end.
        if (atEnd) d->pos = d->count();  // a cursor after the last row stays after it
        break;
    }
    case Impl::Mode::Editing: {
        // pos still holds the edited row: Edit needs a current row, and every move or Delete
        // resets the mode.
        const qint64 key = d->keys[static_cast<std::size_t>(d->pos)];
        d->BindItem(d->updateRow, d->buffer);
        sqlite3_bind_int64(d->updateRow, kStoreFieldCount, key);
        // The cache is cleared before the step, so a failed update cannot leave a stale row. The
        // mode is reset only on success, so after a failure the buffer can be written again or
        // cancelled.
        d->cacheValid = false;
        d->Step(d->updateRow);
        break;
    }
    }
    d->mode = Impl::Mode::None;
}

void RecordStore::CancelUpdate() {
    d->RequireOpen();
    if (d->mode == Impl::Mode::None) Fail(StoreError::kUpdateWithoutEdit, text::kUpdateWithoutEdit);
    d->mode = Impl::Mode::None;
}

void RecordStore::Delete() {
    d->RequireCurrent();
    d->mode = Impl::Mode::None;
    // The cursor keeps its index as a gap and the listener is not told: the next move decides
    // where it lands.
    const qint64 key = d->keys[static_cast<std::size_t>(d->pos)];
    sqlite3_bind_int64(d->deleteRow, 1, key);
    d->cacheValid = false;
    d->Step(d->deleteRow);
    d->keys.erase(d->keys.begin() + d->pos);
    d->gap = true;
}

void RecordStore::DeleteAllRows() {
    d->RequireOpen();
    d->Exec(("DELETE FROM " + Quoted(kItemTable)).constData());
    d->keys.clear();
    d->cacheValid = false;
    // nextOrder is kept, so rows added afterwards still get rising order values.
    d->MovedTo(-1);
}

bool RecordStore::IsEditing() const { return d->mode != Impl::Mode::None; }

void RecordStore::BeginTransaction() {
    d->RequireOpen();
    d->Exec("BEGIN");
    d->inTransaction = true;
}

void RecordStore::CommitTransaction() {
    d->RequireOpen();
    d->Exec("COMMIT");
    d->inTransaction = false;
}

void RecordStore::RollbackTransaction() {
    d->RequireOpen();
    // The rollback runs only while a transaction is open, since SQLite may already have ended it
    // after an error. The keys are reloaded because rows added or deleted inside the transaction
    // changed the list; LoadKeys puts the cursor at BOF, and the listener is told.
    if (sqlite3_get_autocommit(d->db) == 0) d->Exec("ROLLBACK");
    d->inTransaction = false;
    d->mode = Impl::Mode::None;
    d->LoadKeys();
    if (d->listener) d->listener();
}

bool RecordStore::InTransaction() const { return d->inTransaction; }

FieldKind RecordStore::Kind(int position) {
    const FieldDef* f = FieldAt(position);
    // An unknown position is reported with the position, before any state of the store is looked
    // at.
    if (!f) Fail(StoreError::kNoSuchField, text::kNoSuchField, {QString::number(position)});
    return f->kind;
}

int RecordStore::Position(const QString& name) {
    const int p = FieldPositionByName(name);
    if (p < 0) Fail(StoreError::kNoSuchField, text::kNoSuchField, {name});
    return p;
}

QVariant RecordStore::Value(int position) const {
    Kind(position);
    d->RequireOpen();
    // While adding or editing, the buffer is read, so values set but not yet written are seen.
    if (d->mode != Impl::Mode::None) return d->buffer[static_cast<std::size_t>(position)];
    d->RequireCurrent();
    return d->Row(d->keys[static_cast<std::size_t>(d->pos)])[static_cast<std::size_t>(position)];
}

QVariant RecordStore::Value(const QString& name) const { return Value(Position(name)); }

void RecordStore::SetValue(int position, const QVariant& value) {
    const FieldKind kind = Kind(position);
    d->RequireOpen();
    if (d->mode == Impl::Mode::None) Fail(StoreError::kUpdateWithoutEdit, text::kUpdateWithoutEdit);
    // The value is converted on entry, so the buffer holds the type its kind keeps, which Bind
    // then reads directly.
    d->buffer[static_cast<std::size_t>(position)] = ConvertForField(kind, value);
}

void RecordStore::SetValue(const QString& name, const QVariant& value) { SetValue(Position(name), value); }

ItemValues RecordStore::CurrentValues() const {
    d->RequireOpen();
    if (d->mode != Impl::Mode::None) return d->buffer;
    d->RequireCurrent();
    return d->Row(d->keys[static_cast<std::size_t>(d->pos)]);
}

std::vector<ItemValues> RecordStore::AllValues() const {
    d->RequireOpen();
    std::vector<ItemValues> rows(d->keys.size());
    // One pass in item order; the keys it meets are checked against the
    // cursor's list, and any difference falls back to reading row by row.
    bool same = true;
    std::size_t i = 0;
    int rc;
    while ((rc = sqlite3_step(d->selectAll)) == SQLITE_ROW) {
        // A row the list does not have, or one in a different place, stops the pass. The rows are
        // then read one by one from the keys, so the result always follows the cursor's order.
        if (i >= rows.size() || sqlite3_column_int64(d->selectAll, 0) != d->keys[i]) {
            same = false;
            break;
        }
        Impl::ReadColumns(d->selectAll, rows[i++]);
    }
    sqlite3_reset(d->selectAll);
    // An engine error counts only when the pass was not stopped on purpose.
    if (same && rc != SQLITE_DONE) d->FailEngine(rc);
    if (same && i == rows.size()) return rows;
    for (i = 0; i < rows.size(); ++i) rows[i] = d->Row(d->keys[i]);
    return rows;
}

void RecordStore::AppendRows(const std::vector<ItemValues>& rows) {
    d->RequireOpen();
    // Every value is checked and converted before any insert, so a bad value anywhere raises
    // before a row is written.
    d->mode = Impl::Mode::None;
    // Each value is checked before anything is written. Rows whose values are
    // already what their fields keep are written as they are; the others are
    // converted into `converted` (row index, converted values).
    std::vector<std::pair<std::size_t, ItemValues>> converted;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ItemValues& row = rows[r];
        bool kept = true;
        for (int p = 1; p < kStoreFieldCount && kept; ++p) kept = KeptAsItIs(Kind(p), row[static_cast<std::size_t>(p)]);
        if (kept) continue;
        ItemValues c;
        for (int p = 1; p < kStoreFieldCount; ++p)
            c[static_cast<std::size_t>(p)] = ConvertForField(Kind(p), row[static_cast<std::size_t>(p)]);
        converted.emplace_back(r, std::move(c));
    }
    // The batch opens its own transaction only when none is open. Inside a caller's transaction,
    // that caller's commit or RollbackTransaction decides.
    const bool own = sqlite3_get_autocommit(d->db) != 0;
    const bool atEnd = !d->gap && d->pos >= d->count();
    const std::size_t before = d->keys.size();
    if (own) d->Exec("BEGIN");
    try {
        auto next = converted.cbegin();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // `converted` is in row order, so one forward iterator merges it with the rows.
            if (next != converted.cend() && next->first == r) d->Insert((next++)->second);
            else d->Insert(rows[r]);
        }
        if (own) d->Exec("COMMIT");
    } catch (...) {
        if (own) {
            sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
            // Only an own transaction is rolled back here, and the keys its inserts appended are
            // dropped. Inside a caller's transaction the keys stay until RollbackTransaction
            // reloads them.
            d->keys.resize(before);
        }
        throw;
    }
    // As with Update, only a cursor at EOF follows the new end.
    if (atEnd) d->pos = d->count();
}

}  // namespace torqa::project
