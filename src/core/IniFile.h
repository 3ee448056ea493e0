#pragma once
// The INI engine for project and language files, with the semantics of the
// classic Windows profile functions:
//  - section and key names are compared ignoring letter case;
//  - blanks around names and values are trimmed, and one pair of surrounding
//    quotes (double or single) is removed from a value;
//  - the first occurrence of a key wins; lines without "=" are ignored;
//  - a write replaces the value in place, a new key goes to the end of its
//    section and a new section to the end of the file; lines are written with CRLF.
// Encoding: a file that starts with a UTF-8 byte-order mark is UTF-8, any other
// file is Windows-1252. A written file is Windows-1252 when every character
// fits, else UTF-8 with a byte-order mark (a file that already had the mark
// stays UTF-8), so no character is ever lost.
//
// Writes are kept in memory until they are flushed: by WriteIniString with all
// four arguments empty, by FlushIniWrites, or at the end of the process. Reads
// through ReadIniString see pending writes; anything else that opens the file
// (a copy, another program) must flush first.

#include <QString>

namespace torqa::core {

// Longest value a language-file lookup returns (the classic 1,001-character buffer).
inline constexpr int kIniLanguageValueLimit = 1000;
// Reads a value whole (project files).
inline constexpr int kIniWholeValue = -1;

// The value of `key` in `section` of `file`, at most `maxLength` characters
// (kIniWholeValue: no limit); "" when the file, section or key is missing or
// the file cannot be read.
QString ReadIniString(const QString& file, const QString& section, const QString& key,
                      int maxLength = kIniLanguageValueLimit);

// Sets `key` of `section` in `file` to `value`, creating the file, section and
// key as needed. A value is always written on one line: a carriage return
// becomes the character 23 and a line feed the character 20 (as
// EscapeControlChars does), and a value that would lose blanks or quotes when
// read back is written inside double quotes. With all four arguments empty it
// only flushes pending writes. Other calls with an empty file, section or key do
// nothing. Returns false when a flush could not write a file.
bool WriteIniString(const QString& file, const QString& section, const QString& key,
                    const QString& value);

// A value as WriteIniString writes it: on one line (carriage return as the
// character 23, line feed as 20), inside double quotes when it would otherwise
// lose blanks or NULs at its ends or a pair of enclosing quotes when read back.
QString EncodeIniValue(const QString& value);

// Writes every pending change to disk; false when a file could not be written
// (its changes stay pending).
bool FlushIniWrites();

// Forgets every cached file and drops pending writes (for tests that replace
// files behind the engine's back).
void ResetIniCache();

}  // namespace torqa::core
