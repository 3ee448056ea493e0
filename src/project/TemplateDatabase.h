#pragma once
// The template database "tpl.wdb": an empty table "Projeto" (row key, the 46
// item fields, the row-order column) and the SHA-256 digest of the password
// it was made with. The build generates it; the working item table is a
// private copy of it.

#include <QByteArray>
#include <QString>

namespace torqa::project {

inline constexpr const char* kTemplateFileName = "tpl.wdb";
// Table of facts about the template; it keeps the format number and the password digest.
inline constexpr const char* kTemplateInfoTable = "Modelo";
inline constexpr const char* kPasswordDigestKey = "SenhaSHA256";
inline constexpr const char* kFormatKey = "Formato";
inline constexpr const char* kTemplateFormat = "1";

// Lower-case hexadecimal SHA-256 digest of the password's UTF-8 bytes.
QByteArray PasswordDigest(const QString& password);

// The statement that creates table "Projeto"; every column name comes from the field table.
QByteArray ItemTableDefinition();

// Writes a new template at `path` (replacing a file there). On failure returns
// false and puts a description into `error` (never the password).
bool CreateTemplateDatabase(const QString& path, const QString& password, QString* error);

}  // namespace torqa::project
