#pragma once
// Small services the project file and the working item table rest on: fresh
// temporary files, the locale-independent number text of project files, and the
// escaping that keeps a multi-line text on one INI line.

#include <QString>

#include <stdexcept>

namespace torqa::core {

// A file operation that failed; carries the error number and description the
// standard error box shows.
class FileError : public std::runtime_error {
public:
    static constexpr int kPathFileAccess = 75;  // "Path/File access error"

    FileError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }

private:
    int number_;
    QString description_;
};

// Creates a new, empty file with a unique name beginning with "KEL" in the
// system's temporary folder (the current folder when that is unusable) and
// returns its full path. The file is created atomically (no name is guessed and
// opened afterwards) and only its owner may read or write it (mode 0600).
// Throws FileError when no file can be created.
QString MakeTempFileName();

// The compact text of a number: an optional "-", an integer mantissa of 1 to 15
// digits not ending in 0, "E", "+" or "-" and the exponent; "0" for zero. The
// value is rounded to 15 significant digits first: 25.4 gives "254E-1", 1440
// "144E+1", 1/3 "333333333333333E-15". A value that is not finite (never a
// valid field value) gives "0".
QString FormatCompactNumber(double value);
// The same text as FormatCompactNumber, written to `out` (at least
// kCompactNumberChars long); returns the number of characters.
inline constexpr int kCompactNumberChars = 32;
int WriteCompactNumber(double value, char* out);

// Replaces tab (9), backspace (8), line feed (10) and carriage return (13) by
// the characters 19, 18, 20 and 23; every other character stays.
QString EscapeControlChars(QString text);

// The reverse: the characters 19, 18, 20 and 23 become 9, 8, 10 and 13.
QString UnescapeControlChars(QString text);

}  // namespace torqa::core
