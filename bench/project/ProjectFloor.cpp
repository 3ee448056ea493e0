/*
 * Carries out the floor's open and save with POSIX file calls and the SQLite C interface. The
 * constructor copies the template database into the work folder and prepares one insert and one
 * ordered select on "Projeto". Open and Save reuse those two statements and reset each after use,
 * so either can be called any number of times. Open parses the whole file in memory into per-item
 * arrays of views into its text and binds them by field kind. Save turns the selected rows back
 * into the same key=value text, and every file written goes to a temporary name first and is then
 * renamed into place.
 */
#include "ProjectFloor.h"

#include "project/DriveItemFields.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

namespace torqa::bench {

namespace {

using project::FieldKind;
using project::kStoreFieldCount;

// Positions index the field table directly, so callers keep them within 1..kStoreFieldCount-1.
FieldKind KindAt(int position) { return project::DriveItemFieldTable()[static_cast<std::size_t>(position)].kind; }

// Sizes the buffer from fstat and reads until it is full. A read that returns 0 or fails before
// then gives false; an empty file gives true with an empty out.
bool ReadWhole(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    out.resize(ok ? static_cast<std::size_t>(st.st_size) : 0);
    std::size_t done = 0;
    while (ok && done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok;
}

// Writes to path plus ".floor-new", syncs and closes it, then renames it over path, so path holds
// either its old bytes or all the new ones; a failure at any step leaves path untouched.
bool WriteSyncRename(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".floor-new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close is evaluated first, so the descriptor is closed even after a failed write or sync.
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(temp.c_str(), path.c_str()) == 0;
}

// Only spaces and tabs are trimmed; Open has already split the line breaks off.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void Append(std::string& out, long long v) {
    char buf[24];
    // 24 bytes hold any long long: at most 19 digits and a sign.
    out.append(buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
}

}  // namespace

// On any failure it returns early, leaving db_ or the statements null; Open and Save then return
// false, and the destructor's SQLite calls accept null handles.
ProjectFloor::ProjectFloor(const std::string& templatePath, const std::string& folder) {
    std::string bytes;
    const std::string path = folder + "/floor.wdb";
    if (!ReadWhole(templatePath, bytes) || !WriteSyncRename(path, bytes)) return;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
    // The working table's own settings: one exclusive connection, journal in memory.
    Exec(db_, "PRAGMA locking_mode = EXCLUSIVE");
    Exec(db_, "PRAGMA journal_mode = MEMORY");
    Exec(db_, "PRAGMA synchronous = OFF");
    // The first column always gets NULL and parameters 1..kStoreFieldCount follow, so parameter p
    // lands in column p; Open binds keys to the same numbers and the last parameter to the item's
    // order.
    std::string marks = "NULL";
    for (int p = 1; p <= kStoreFieldCount; ++p) marks += ", ?";
    const std::string insert = "INSERT INTO \"Projeto\" VALUES (" + marks + ")";
    sqlite3_prepare_v2(db_, insert.c_str(), -1, &insert_, nullptr);
    // SELECT * returns that same layout, so Save reads key p from column p.
    sqlite3_prepare_v2(db_, "SELECT * FROM \"Projeto\" ORDER BY \"Ordem\"", -1, &select_, nullptr);
}

ProjectFloor::~ProjectFloor() {
    sqlite3_finalize(insert_);
    sqlite3_finalize(select_);
    sqlite3_close(db_);
}

// Prepares a fresh statement on each call and gives -1 when it cannot count.
int ProjectFloor::RowCount() const {
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM \"Projeto\"", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

bool ProjectFloor::Open(const std::string& path) {
    if (!insert_) return false;
    std::string text;
    if (!ReadWhole(path, text)) return false;

    // Sections "N1", "N2", ... hold the items; keys 1..46 their fields.
    using Row = std::array<std::string_view, kStoreFieldCount>;
    // Each row holds views into text, indexed by key, and slot 0 is never filled; text outlives
    // every insert step, which the SQLITE_STATIC binding below relies on.
    std::vector<Row> rows;
    Row* row = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
        start = end + 1;
        // A CR LF pair counts as one break; a lone CR or LF also ends a line.
        if (start < text.size() && text[end] == '\r' && text[start] == '\n') ++start;
        if (line.empty()) continue;
        if (line.front() == '[') {
            // Any other header, such as "[Geral]" or "[Projeto]", leaves row null, so its keys are
            // skipped.
            row = nullptr;
            int item = 0;
            if (line.size() > 2 && line[1] == 'N' &&
                std::from_chars(line.data() + 2, line.data() + line.size(), item).ec == std::errc() && item >= 1) {
                // Rows grow to the highest item seen: [N1] then [N3] leaves an all-empty row 2,
                // inserted as all NULLs. A repeated section reuses its row, and later keys win.
                if (rows.size() < static_cast<std::size_t>(item)) rows.resize(static_cast<std::size_t>(item));
                row = &rows[static_cast<std::size_t>(item - 1)];
            }
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!row || eq == std::string_view::npos) continue;
        int key = 0;
        const std::string_view name = Trim(line.substr(0, eq));
        // Keys that are not numeric or lie outside 1..kStoreFieldCount-1 are ignored.
        if (std::from_chars(name.data(), name.data() + name.size(), key).ec != std::errc() || key < 1 || key >= kStoreFieldCount)
            continue;
        std::string_view value = Trim(line.substr(eq + 1));
        // Quotes are stripped only when both ends have one, so a value of a single quote stays.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        (*row)[static_cast<std::size_t>(key)] = value;
    }

    // The delete commits on its own before BEGIN, so a ROLLBACK below undoes only the inserts.
    if (!Exec(db_, "DELETE FROM \"Projeto\"") || !Exec(db_, "BEGIN")) return false;
    bool ok = true;
    long long order = 1;
    for (const Row& r : rows) {
        for (int p = 1; p < kStoreFieldCount && ok; ++p) {
            const std::string_view v = r[static_cast<std::size_t>(p)];
            int rc;
            // Every parameter is rebound for each row, so no value carries over from the previous
            // row.
            if (v.empty()) {
                rc = sqlite3_bind_null(insert_, p);
            } else {
                switch (KindAt(p)) {
                case FieldKind::YesNo:
                case FieldKind::Integer: {
                    int x = 0;
                    // If from_chars cannot parse the value, 0 is bound; trailing text is dropped,
                    // so "12x" binds 12.
                    std::from_chars(v.data(), v.data() + v.size(), x);
                    rc = sqlite3_bind_int(insert_, p, x);
                    break;
                }
                case FieldKind::Double:
                case FieldKind::Currency:
                case FieldKind::Date: {
                    double x = 0;
                    // from_chars ignores the locale, so "1,5" binds 1.
                    std::from_chars(v.data(), v.data() + v.size(), x);
                    rc = sqlite3_bind_double(insert_, p, x);
                    break;
                }
                default: rc = sqlite3_bind_text(insert_, p, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
                }
            }
            ok = rc == SQLITE_OK;
        }
        // The order is the row's place in rows, which is its section number.
        ok = ok && sqlite3_bind_int64(insert_, kStoreFieldCount, order++) == SQLITE_OK;
        ok = ok && sqlite3_step(insert_) == SQLITE_DONE;
        sqlite3_reset(insert_);
        if (!ok) break;
    }
    // A file with no item sections commits an empty table and returns true.
    return Exec(db_, ok ? "COMMIT" : "ROLLBACK") && ok;
}

bool ProjectFloor::Save(const std::string& path) {
    if (!select_) return false;
    std::string items;
    // Items are built apart from the header because the header's N= needs the count, which is
    // known only after the loop.
    items.reserve(1 << 20);
    long long count = 0;
    int rc;
    while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
        items += "[N";
        // Sections are renumbered 1, 2, 3 in select order, whatever numbers the file had.
        Append(items, ++count);
        items += "]\r\n";
        for (int p = 1; p < kStoreFieldCount; ++p) {
            const int type = sqlite3_column_type(select_, p);
            // NULL columns write no key, which matches Open binding NULL for a missing key.
            if (type == SQLITE_NULL) continue;
            Append(items, p);
            items += '=';
            switch (KindAt(p)) {
            case FieldKind::YesNo:
            case FieldKind::Integer: Append(items, sqlite3_column_int64(select_, p)); break;
            case FieldKind::Double:
            case FieldKind::Currency:
            case FieldKind::Date: {
                char buf[32];
                // Uses 15 significant digits in general format, so 980/3 + 1 is written as
                // 327.666666666667.
                const auto r = std::to_chars(buf, buf + sizeof buf, sqlite3_column_double(select_, p), std::chars_format::general, 15);
                items.append(buf, static_cast<std::size_t>(r.ptr - buf));
                break;
            }
            default:
                items.append(reinterpret_cast<const char*>(sqlite3_column_text(select_, p)),
                             static_cast<std::size_t>(sqlite3_column_bytes(select_, p)));
            }
            items += "\r\n";
        }
    }
    // Reset lets the next Save start from the first row; an error that ends the loop early writes
    // no file.
    sqlite3_reset(select_);
    if (rc != SQLITE_DONE) return false;
    std::string text = "[Geral]\r\nSoftware=Kelvo Torqa\r\nArquivoBuild=38780\r\n[Projeto]\r\n4=0\r\nN=";
    Append(text, count);
    text += "\r\n";
    text += items;
    return WriteSyncRename(path, text);
}

}  // namespace torqa::bench
