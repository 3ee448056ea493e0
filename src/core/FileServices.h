#pragma once
// Small services the project file and the working item table rest on: fresh
// temporary files, the locale-independent number text of project files, and the
// escaping that keeps a multi-line text on one INI line.

#include <QFileDevice>
#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace torqa::core {

// A file operation that failed; carries the error number and description the
// standard error box shows.
class FileError : public std::runtime_error {
public:
    // Error numbers of file operations.
    static constexpr int kBadFileName = 52;     // a name the system refuses (too long, invalid)
    static constexpr int kFileNotFound = 53;
    static constexpr int kDeviceIo = 57;        // the device failed to read or write
    static constexpr int kDiskFull = 61;        // no space left (or the user's quota used up)
    static constexpr int kTooManyFiles = 67;
    static constexpr int kDeviceUnavailable = 68;
    static constexpr int kPermissionDenied = 70;  // no right to write (or read), or a read-only file system
    static constexpr int kPathFileAccess = 75;  // any other cause
    static constexpr int kPathNotFound = 76;

    FileError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }

private:
    int number_;
    QString description_;
};

// The error number of a failed file operation. The system's own error code
// (errno, captured right after the failing call) tells the cause when there is
// one; else the kind of error Qt reports: a permissions error 70, a resource
// error (what Qt reports when the disk is full) 61, a write or read error 57,
// anything else 75. A missing file is 53 when it was to be read, 76 (its
// folder is missing) when it was to be written.
int FileErrorNumber(QFileDevice::FileError kind, int systemError, bool reading = false);

// The description of a file error number, from the language file in use. For
// 75, whose number says little, the system's own reason follows when given.
QString FileErrorDescription(int number, const QString& systemReason = QString());

// The error of a failed step on `file`: its number (FileErrorNumber, with the
// system's error code taken right after the failing call) and its description.
FileError FileErrorOf(const QFileDevice& file, int systemError, bool reading = false);

// Writes `bytes` to `path` through a temporary file that is renamed over it
// once complete, so the old file stays whole whatever happens, and gives the
// error when that fails. Every write goes straight to the file: a short write
// (a nearly full disk) is followed by another, whose failure tells the real
// cause. (Buffered, the data would be written only when the file is committed,
// and a failure there can pass unreported, leaving a cut-off file in place of
// the old one.) With `directWriteFallback` a file in a folder where no
// temporary file can be made is written in place.
std::optional<FileError> WriteWholeFile(const QString& path, const QByteArray& bytes, bool directWriteFallback = false);

// Creates a new, empty file with a unique name beginning with "KEL" in the
// system's temporary folder (the current folder when that is unusable) and
// returns its full path. The file is created atomically (no name is guessed and
// opened afterwards) and only its owner may read or write it (mode 0600).
// Throws FileError when no file can be created.
QString MakeTempFileName();

// Where a file the user has not placed yet goes (a new project's Save As, the
// PDF printer's output): the user's documents folder when it exists, else the
// home folder (a new account may have no documents folder yet).
QString UserDocumentsFolder();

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
