#pragma once
// The 8-bit code page of files made by earlier versions (Windows-1252). Every
// byte decodes to one character; the five bytes the code page leaves undefined
// decode to the control characters of the same number, so any file reads and
// writes back byte for byte.

#include <QByteArray>
#include <QString>

#include <string>

namespace torqa::core {

QString DecodeWindows1252(const QByteArray& bytes);

// True when every character of the text has a byte in the code page.
bool FitsWindows1252(const QString& text);

// Encodes the text; a character without a byte becomes "?" (callers check
// FitsWindows1252 first when nothing may be lost).
QByteArray EncodeWindows1252(const QString& text);

// Appends the bytes of the text to `out`; false (with `out` unusable for the
// text) as soon as a character has no byte in the code page.
bool AppendWindows1252(std::string& out, QStringView text);

}  // namespace torqa::core
