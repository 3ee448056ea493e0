/*
 * Creates temporary files, maps failed file operations to the program's error numbers and texts,
 * and writes files whole. It also writes numbers as a compact mantissa-and-exponent text and swaps
 * four control characters for others and back. WriteWholeFile and FileErrorOf both rest on
 * FileErrorNumber, which uses errno first and Qt's error kind second; FileErrorDescription
 * supplies the text.
 */
#include "core/FileServices.h"

#include "core/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <cerrno>

namespace torqa::core {

namespace {

// Creates KELxxxxxx in `folder`; returns the path or an empty text.
QString CreateIn(const QString& folder) {
    // QTemporaryFile opens the file with O_CREAT | O_EXCL and mode 0600, so the
    // name is never predicted and reopened by anyone else.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("KELXXXXXX")));
    // The file must outlive the QTemporaryFile object; only its name is returned.
    file.setAutoRemove(false);
    // An empty result makes MakeTempFileName try the next folder.
    if (!file.open()) return QString();
    const QString name = QFileInfo(file.fileName()).absoluteFilePath();
    file.close();
    return name;
}

}  // namespace

QString MakeTempFileName() {
    QString name = CreateIn(QDir::tempPath());
    if (name.isEmpty()) name = CreateIn(QStringLiteral("."));
    // The error names the system's temporary folder, even when the current folder failed as well.
    if (name.isEmpty())
        throw FileError(FileError::kPathFileAccess,
                        Translate(QStringLiteral("msg"), 74036).arg(QDir::toNativeSeparators(QDir::tempPath())));
    return name;
}

QString UserDocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location may be empty or may not exist as a folder.
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

int FileErrorNumber(QFileDevice::FileError kind, int systemError, bool reading) {
    // A nonzero errno decides alone; only 0 falls through to Qt's kind of error.
    switch (systemError) {
    case 0: break;
    case ENOSPC:
    case EDQUOT: return FileError::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return FileError::kPermissionDenied;
    case ENOENT: return reading ? FileError::kFileNotFound : FileError::kPathNotFound;
    case ENOTDIR: return FileError::kPathNotFound;
    case EIO: return FileError::kDeviceIo;
    case EMFILE:
    case ENFILE: return FileError::kTooManyFiles;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return FileError::kDeviceUnavailable;
    case ENAMETOOLONG:
    case EILSEQ: return FileError::kBadFileName;
    default: return FileError::kPathFileAccess;
    }
    switch (kind) {
    case QFileDevice::PermissionsError: return FileError::kPermissionDenied;
    case QFileDevice::ResourceError: return FileError::kDiskFull;
    case QFileDevice::WriteError:
    case QFileDevice::ReadError: return FileError::kDeviceIo;
    default: return FileError::kPathFileAccess;
    }
}

FileError FileErrorOf(const QFileDevice& file, int systemError, bool reading) {
    const int number = FileErrorNumber(file.error(), systemError, reading);
    // Without an error recorded by Qt the reason stays empty, and FileErrorDescription adds
    // nothing to the text.
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    return FileError(number, FileErrorDescription(number, reason));
}

std::optional<FileError> WriteWholeFile(const QString& path, const QByteArray& bytes, bool directWriteFallback) {
    QSaveFile file(path);
    file.setDirectWriteFallback(directWriteFallback);
    // Cleared before each call, so a value left over from an earlier call is never taken as this
    // failure's cause.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return FileErrorOf(file, errno);
    for (qint64 done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        // A write that writes nothing also ends the loop; otherwise `done` would never grow.
        if (n <= 0) {
            const FileError failure = FileErrorOf(file, errno);
            // The failure is taken before cancelWriting, whose own calls could change errno;
            // cancelling discards the temporary file, so the old file is never replaced.
            file.cancelWriting();
            return failure;
        }
        done += n;
    }
    errno = 0;
    // The rename happens in commit; when it fails, the old file stays as it was.
    if (!file.commit()) return FileErrorOf(file, errno);
    return std::nullopt;
}

QString FileErrorDescription(int number, const QString& systemReason) {
    // The texts are keyed 74000 + the error number.
    QString text = Translate(QStringLiteral("msg"), 74000 + number);
    // For example, 75 with the reason "X" gives the text of 74075 followed by " (X)".
    if (number == FileError::kPathFileAccess && !systemReason.isEmpty()) text += QStringLiteral(" (") + systemReason + QLatin1Char(')');
    return text;
}

int WriteCompactNumber(double value, char* out) {
    if (value == 0.0 || !std::isfinite(value)) {
        out[0] = '0';
        return 1;
    }
    // 15 significant digits, correctly rounded: d.dddddddddddddde[+-]x.
    char buf[kCompactNumberChars];
    // Precision 14 after the point gives 15 significant digits; fabs leaves the sign to be written
    // separately. For 25.4 the text is "2.54000000000000e+01".
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char* e = std::find(buf, r.ptr, 'e');
    // The digits without the point form an integer mantissa standing for
    // mantissa * 10^(exponent10 - 14); its trailing zeros move into the exponent.
    char digits[16];
    int n = 0;
    for (const char* p = buf; p != e; ++p)
        if (*p >= '0' && *p <= '9') digits[n++] = *p;
    int exponent10 = 0;
    // from_chars accepts no leading '+', so it is skipped. For 25.4, exponent10 is 1.
    if (e != r.ptr) std::from_chars(e + 1 + (e[1] == '+'), r.ptr, exponent10);
    int zeros = 0;
    while (zeros < n - 1 && digits[n - 1 - zeros] == '0') ++zeros;
    n -= zeros;
    // For 25.4 this is 1 - 14 + 12 = -1, giving "254E-1".
    const int exponent = exponent10 - 14 + zeros;
    int len = 0;
    if (value < 0) out[len++] = '-';
    std::memcpy(out + len, digits, static_cast<std::size_t>(n));
    len += n;
    out[len++] = 'E';
    out[len++] = exponent >= 0 ? '+' : '-';
    // The exponent's digits follow the sign already written; the returned length counts everything
    // from the start of `out`.
    len = static_cast<int>(std::to_chars(out + len, out + kCompactNumberChars, std::abs(exponent)).ptr - out);
    return len;
}

QString FormatCompactNumber(double value) {
    char buf[kCompactNumberChars];
    return QString::fromLatin1(buf, WriteCompactNumber(value, buf));
}

QString EscapeControlChars(QString text) {
    // Only a text that holds one of the characters is copied.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() == 8 || c.unicode() == 9 || c.unicode() == 10 || c.unicode() == 13; }))
        return text;
    // Moving the by-value parameter changes the characters without another copy.
    QString out = std::move(text);
    for (QChar& c : out) {
        switch (c.unicode()) {
            // Each code is raised by 10: 8→18, 9→19, 10→20, 13→23.
            case 8: case 9: case 10: case 13: c = QChar(c.unicode() + 10); break;
            default: break;
        }
    }
    return out;
}

QString UnescapeControlChars(QString text) {
    // Only a text that holds one of the characters is copied.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() == 18 || c.unicode() == 19 || c.unicode() == 20 || c.unicode() == 23; }))
        return text;
    QString out = std::move(text);
    for (QChar& c : out) {
        switch (c.unicode()) {
            // Each code is lowered by 10: 18→8, 19→9, 20→10, 23→13.
            case 18: case 19: case 20: case 23: c = QChar(c.unicode() - 10); break;
            default: break;
        }
    }
    return out;
}

}  // namespace torqa::core
