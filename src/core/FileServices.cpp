#include "core/FileServices.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>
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

QString FormatCompactNumber(double value) {
    if (value == 0.0 || !std::isfinite(value)) return QStringLiteral("0");
    // 15 significant digits: d.dddddddddddddde[+-]x, correctly rounded.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    QString mantissa;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa += QLatin1Char(*p);
    const int exponent10 = (*p == 'e') ? std::atoi(p + 1) : 0;
    // The 15-digit integer mantissa stands for mantissa * 10^(exponent10 - 14).
    int zeros = 0;
    while (zeros < mantissa.size() - 1 && mantissa[mantissa.size() - 1 - zeros] == QLatin1Char('0')) ++zeros;
    mantissa.chop(zeros);
    const int exponent = exponent10 - 14 + zeros;
    QString out;
    if (value < 0) out += QLatin1Char('-');
    out += mantissa;
    out += QLatin1Char('E');
    out += exponent >= 0 ? QLatin1Char('+') : QLatin1Char('-');
    out += QString::number(std::abs(exponent));
    return out;
}

QString EscapeControlChars(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
            case 8: case 9: case 10: case 13: c = QChar(c.unicode() + 10); break;
            default: break;
        }
    }
    return out;
}

QString UnescapeControlChars(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
            case 18: case 19: case 20: case 23: c = QChar(c.unicode() - 10); break;
            default: break;
        }
    }
    return out;
}

}  // namespace torqa::core
