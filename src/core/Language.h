#pragma once
// Language files and Translate. Every text the user sees (apart from a few fixed
// start-up and internal-error messages) comes from the language file in use: an
// INI file with the extension ".lng" in the Languages folder beside the
// program, with a [General] section that identifies it and text sections keyed
// by decimal numbers.

#include <QString>

namespace torqa::core {

// The build number a language file must carry.
inline constexpr int kLanguageBuild = 38780;
inline constexpr int kEnglishLocaleId = 1033;

// The text stored under `key` of `section` in the language file in use
// (AppSettings().IdiomaArquivo), read anew at every call. `replaced` is the text
// the translation takes the place of; only its length is used. With `strip`
// every "&" is removed from the text found. Never fails:
//  - a key whose leading number is 0 (also empty or not a number) gives as many
//    "?" as `replaced` has characters, at least one;
//  - a missing or empty text gives as many bullets "•" (U+2022).
// So a result of at most one character tells a caller that the text is missing.
QString Translate(const QString& section, const QString& key, const QString& replaced = QString(),
                  bool strip = false);
QString Translate(const QString& section, long long key, const QString& replaced = QString(),
                  bool strip = false);

// The Languages folder of a program folder, with a trailing "/".
QString LanguagesFolderOf(const QString& programFolder);

// True when the file is a valid language file: [General] "Software" is exactly
// "Kelvo Torqa" and "LanguageBuild" reads as 38780; with `requireLanguageId`
// also the leading number of "LanguageID" is not 0. An unreadable file is not valid.
bool IsValidLanguageFile(const QString& path, bool requireLanguageId);

// The leading number of the file's "LanguageID", rounded (0 when none).
int LanguageIdOf(const QString& path);

// Chooses the language file at start-up: sets AppSettings().LanguagesFolder and
// keeps AppSettings().IdiomaArquivo when it names a valid file directly in that
// folder (exact name, ".lng" in lower case, non-zero LanguageID); else searches
// the folder for the user's locale, then US English (1033), then the first valid
// file. When no file is valid it shows the fixed "No valid language file
// available!" message through the MessageService and returns false: the caller
// then ends the program.
bool SelectLanguageFile();

}  // namespace torqa::core
