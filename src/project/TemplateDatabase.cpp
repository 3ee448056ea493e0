/*
 * Builds the template database with SQLite. ItemTableDefinition assembles the item table's CREATE
 * statement from the field table, quoting every identifier. CreateTemplateDatabase then creates
 * the file and, inside one transaction, makes that table, an index on the row-order column and the
 * info table, and stores the format number and the password digest. If any step fails, the partly
 * written file is deleted.
 */
#include "project/TemplateDatabase.h"

#include "project/DriveItemFields.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

namespace torqa::project {

QByteArray PasswordDigest(const QString& password) {
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Quotes an SQL identifier by doubling each embedded double quote and wrapping the result in
// double quotes, so ab"c becomes "ab""c".
static QByteArray Quoted(const char* name) {
    QByteArray q(name);
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

QByteArray ItemTableDefinition() {
    QByteArray sql = "CREATE TABLE " + Quoted(kItemTable) + " (";
    for (const FieldDef& f : DriveItemFieldTable()) {
        // The comma is left out only before an entry whose position is 0, so the column list has
        // no leading separator.
        if (f.position > 0) sql += ", ";
        sql += Quoted(f.name) + ' ' + DeclaredColumnType(f.kind);
    }
    sql += ", " + Quoted(kRowOrderColumn) + " INTEGER NOT NULL)";
    return sql;
}

bool CreateTemplateDatabase(const QString& path, const QString& password, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // An existing file is removed first so the template starts empty; if it cannot be removed,
    // nothing is written.
    if (QFile::exists(path) && !QFile::remove(path)) return fail(QStringLiteral("cannot replace %1").arg(path));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // The handle can be null when SQLite could not allocate it, so the message falls back to
        // fixed text.
        QString why = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return fail(why);
    }
    auto exec = [&](const QByteArray& sql) { return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK; };
    // The && chain stops at the first failing statement, and nothing has been committed at that
    // point.
    bool ok = exec("BEGIN") && exec(ItemTableDefinition()) &&
              exec("CREATE INDEX \"ProjetoOrdem\" ON " + Quoted(kItemTable) + " (" + Quoted(kRowOrderColumn) + ")") &&
              exec("CREATE TABLE " + Quoted(kTemplateInfoTable) + " (\"Chave\" TEXT PRIMARY KEY, \"Valor\" TEXT NOT NULL)");
    if (ok) {
        sqlite3_stmt* st = nullptr;
        const QByteArray insert = "INSERT INTO " + Quoted(kTemplateInfoTable) + " VALUES (?, ?)";
        ok = sqlite3_prepare_v2(db, insert.constData(), -1, &st, nullptr) == SQLITE_OK;
        const QByteArray digest = PasswordDigest(password);
        const std::pair<const char*, QByteArray> rows[] = {{kFormatKey, kTemplateFormat}, {kPasswordDigestKey, digest}};
        for (const auto& [key, value] : rows) {
            if (!ok) break;
            // Each row resets the one prepared insert before it is bound again; SQLITE_TRANSIENT
            // makes SQLite copy the bound text.
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, value.constData(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
    }
    ok = ok && exec("COMMIT");
    // The error text is read before sqlite3_close, because closing frees the handle it comes from.
    QString why = ok ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    if (!ok) {
        QFile::remove(path);
        return fail(why);
    }
    return true;
}

}  // namespace torqa::project
