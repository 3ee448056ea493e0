#include "core/FileServices.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>

namespace torqa::core {

namespace {

// Creates KELxxxxxx in `folder`; returns the path or an empty text.
QString CreateIn(const QString& folder) {
    // QTemporaryFile opens the file with O_CREAT | O_EXCL and mode 0600, so the
    // name is never predicted and reopened by anyone else.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("KELXXXXXX")));
    file.setAutoRemove(false);
    if (!file.open()) return QString();
    const QString name = QFileInfo(file.fileName()).absoluteFilePath();
    file.close();
    return name;
}

}  // namespace

QString MakeTempFileName() {
    QString name = CreateIn(QDir::tempPath());
    if (name.isEmpty()) name = CreateIn(QStringLiteral("."));
    if (name.isEmpty())
        throw FileError(FileError::kPathFileAccess,
                        QStringLiteral("Path/File access error: no temporary file could be created in %1")
                            .arg(QDir::toNativeSeparators(QDir::tempPath())));
    return name;
}

int WriteCompactNumber(double value, char* out) {
    if (value == 0.0 || !std::isfinite(value)) {
        out[0] = '0';
        return 1;
    }
    // 15 significant digits, correctly rounded: d.dddddddddddddde[+-]x.
    char buf[kCompactNumberChars];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char* e = std::find(buf, r.ptr, 'e');
    // The digits without the point form an integer mantissa standing for
    // mantissa * 10^(exponent10 - 14); its trailing zeros move into the exponent.
    char digits[16];
    int n = 0;
    for (const char* p = buf; p != e; ++p)
        if (*p >= '0' && *p <= '9') digits[n++] = *p;
    int exponent10 = 0;
    if (e != r.ptr) std::from_chars(e + 1 + (e[1] == '+'), r.ptr, exponent10);
    int zeros = 0;
    while (zeros < n - 1 && digits[n - 1 - zeros] == '0') ++zeros;
    n -= zeros;
    const int exponent = exponent10 - 14 + zeros;
    int len = 0;
    if (value < 0) out[len++] = '-';
    std::memcpy(out + len, digits, static_cast<std::size_t>(n));
    len += n;
    out[len++] = 'E';
    out[len++] = exponent >= 0 ? '+' : '-';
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
    QString out = std::move(text);
    for (QChar& c : out) {
        switch (c.unicode()) {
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
            case 18: case 19: case 20: case 23: c = QChar(c.unicode() - 10); break;
            default: break;
        }
    }
    return out;
}

}  // namespace torqa::core
