/*
 * Checks the file helpers: the compact number form (against fixed examples, a strtod round trip
 * and a reference built from snprintf over many values), the escaping of four control characters
 * to code points, the creation of private temporary files, and the mapping of a failed file step
 * to an error number and its text. The compact form is checked in both its QString and buffer
 * variants. Temporary files are also checked after the INI engine writes them. The description
 * tests switch the language file through AppSettings and reset settings at the end.
 */
#include "core/FileServices.h"
#include "core/IniFile.h"
#include "core/Language.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace torqa::core;

// The compact form rounds the number to 15 significant digits. It writes them as a whole mantissa,
// moves trailing zeros into a signed exponent and uses no decimal point. Zero of either sign is
// plain "0". For example, 1440 gives "144E+1".
TEST(FormatCompactNumber, Examples) {
    struct Case { double value; const char* text; } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {25.4, "254E-1"},
        {1440, "144E+1"},
        {0.1, "1E-1"},
        {100, "1E+2"},
        {5, "5E+0"},
        {-2.5, "-25E-1"},
        {1.0 / 3.0, "333333333333333E-15"},
        {28, "28E+0"},
        {0.000125, "125E-6"},
        {123456789012345678.0, "123456789012346E+3"},
        {7.5, "75E-1"},
        {1450, "145E+1"},
        {38, "38E+0"},
        {25, "25E+0"},
        {-0.000125, "-125E-6"},
        {2.0 / 3.0, "666666666666667E-15"},
        {999999999999999.9, "1E+15"},  // rounds up into the next decade
        {1e300, "1E+300"},
        {-1e-300, "-1E-300"},
    };
    // The value is streamed so that a failure shows which input broke.
    for (const auto& c : cases) EXPECT_EQ(FormatCompactNumber(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(FormatCompactNumber, NonFiniteValuesGiveZero) {
    EXPECT_EQ(FormatCompactNumber(std::numeric_limits<double>::infinity()), "0");
    // Infinity and NaN give "0", like zero, with no exponent.
    EXPECT_EQ(FormatCompactNumber(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(FormatCompactNumber, ReadsBackAsTheValueRoundedTo15Digits) {
    const double values[] = {25.4, 1.0 / 3.0, 3.14159265358979, -1234.5678, 6.02214076e23, 1.602e-19, 0.7456999};
    for (double v : values) {
        const QString t = FormatCompactNumber(v);
        // With no '.' and no ',', the text reads the same whatever the locale's decimal separator
        // is.
        EXPECT_FALSE(t.contains(QLatin1Char('.'))) << t.toStdString();
        EXPECT_FALSE(t.contains(QLatin1Char(','))) << t.toStdString();
        // strtod reads the E form; the relative tolerance of 1e-14 allows for the rounding to 15
        // digits.
        const double back = std::strtod(t.toLatin1().constData(), nullptr);
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << t.toStdString();
    }
}

namespace {

// The compact form built the plain way, from the C library's own correctly
// rounded 15-digit scientific text.
QString CompactByPrintf(double value) {
    // Reference form: zero and non-finite values give "0", as FormatCompactNumber does.
    if (value == 0.0 || !std::isfinite(value)) return QStringLiteral("0");
    char buf[64];
    // "%.14e" gives one digit before the point and 14 after, which is 15 correctly rounded
    // significant digits; the sign is added back at the end.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    QString mantissa;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa += QLatin1Char(*p);
    const int exponent10 = *p == 'e' ? std::atoi(p + 1) : 0;
    int zeros = 0;
    while (zeros < mantissa.size() - 1 && mantissa[mantissa.size() - 1 - zeros] == QLatin1Char('0')) ++zeros;
    mantissa.chop(zeros);
    // Worked example: 25.4 prints as 2.54000000000000e+01. The mantissa 254000000000000 loses 12
    // zeros, and the exponent is 1 - 14 + 12 = -1, giving "254E-1".
    const int exponent = exponent10 - 14 + zeros;
    return (value < 0 ? QStringLiteral("-") : QString()) + mantissa + QLatin1Char('E') +
           QLatin1Char(exponent >= 0 ? '+' : '-') + QString::number(std::abs(exponent));
}

}  // namespace

TEST(FormatCompactNumber, AgreesWithTheCLibraryRoundingEverywhere) {
    // Random bit patterns cover every exponent; whole numbers of 16 digits ending
    // in 5 are exact ties at 15 digits; subnormals and the extremes close the range.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::vector<double> values = {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(), 4.9e-324, 1e-310, 0.5, 1.5, 2.5};
    for (int i = 0; i < 200000; ++i) {
        // Linear congruential step; unsigned overflow wraps modulo 2^64.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        double v;
        // The raw bits become a double, so every exponent and the subnormals appear; infinities
        // and NaNs are skipped because they have their own test.
        std::memcpy(&v, &state, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    // Every k has 16 digits and ends in 5, e.g. 1000000000000005, so rounding to 15 digits is an
    // exact tie.
    for (long long k = 1000000000000005LL; k < 1000000000000005LL + 20000; k += 10) values.push_back(double(k));
    // Negative 16-digit whole numbers in steps of 5 alternate between ending in 0 and ending in 5,
    // covering ties with a sign.
    for (long long k = 9007199254740000LL; k < 9007199254740992LL; k += 5) values.push_back(-double(k));
    int mismatches = 0;
    for (double v : values) {
        // WriteCompactNumber fills a buffer of kCompactNumberChars and returns how many characters
        // it wrote, which serves as the string length.
        char buf[kCompactNumberChars];
        const QString written = QString::fromLatin1(buf, WriteCompactNumber(v, buf));
        const QString expected = CompactByPrintf(v);
        // Every mismatch is counted, but only the first five are reported, so a broken formatter
        // does not flood the log.
        if (written != expected && ++mismatches <= 5) ADD_FAILURE() << v << ": " << written.toStdString() << " != " << expected.toStdString();
        // The QString form must give exactly the text of the buffer form.
        if (FormatCompactNumber(v) != written && ++mismatches <= 5) ADD_FAILURE() << "FormatCompactNumber differs for " << v;
    }
    EXPECT_EQ(mismatches, 0);
}

// The cases show the mapping: CR becomes 23, LF becomes 20, tab becomes 19 and backspace becomes
// 18. Other control characters, such as 7 and 11, are left as they are.
TEST(EscapeControlChars, ReplacesTheFourControlCharacters) {
    struct Case { QString in, out; } cases[] = {
        {QString("a\r\nb"), QString("a") + QChar(23) + QChar(20) + "b"},
        {QString("\t\b"), QString(QChar(19)) + QChar(18)},
        {QString("plain text"), QString("plain text")},
        {QString(""), QString("")},
        {QString(QChar(7)) + QChar(11), QString(QChar(7)) + QChar(11)},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeControlChars(c.in), c.out);
}

TEST(EscapeControlChars, UnescapeGivesTheTextBack) {
    const QString text = QString::fromUtf8("Line 1\r\nLine 2\tTab\bBack • ção");
    EXPECT_EQ(UnescapeControlChars(EscapeControlChars(text)), text);
}

// Escaping leaves the codes 18, 19, 20 and 23 as they are, so unescaping turns them into
// backspace, tab, LF and CR. The round trip holds only for text without those codes.
TEST(EscapeControlChars, CodesAlreadyEscapedDoNotComeBackUnchanged) {
    const QString text = QString("x") + QChar(18) + QChar(19) + QChar(20) + QChar(23);
    EXPECT_EQ(EscapeControlChars(text), text);
    EXPECT_EQ(UnescapeControlChars(EscapeControlChars(text)), QString("x") + QChar(8) + QChar(9) + QChar(10) + QChar(13));
}

// Two calls must create two different empty files with the KEL prefix. Neither may give group or
// others the right to read or write.
TEST(MakeTempFileName, GivesDistinctEmptyPrivateFiles) {
    const QString a = MakeTempFileName();
    const QString b = MakeTempFileName();
    EXPECT_NE(a, b);
    for (const QString& name : {a, b}) {
        const QFileInfo info(name);
        EXPECT_TRUE(info.exists()) << name.toStdString();
        EXPECT_TRUE(info.isAbsolute());
        EXPECT_EQ(info.size(), 0);
        EXPECT_TRUE(info.fileName().startsWith("KEL")) << name.toStdString();
        // The paths are compared in absolute form, so the file must sit directly in
        // QDir::tempPath().
        EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
        EXPECT_TRUE(info.permissions() & QFile::WriteOwner);
        // MakeTempFileName leaves its files on disk, so the test removes them.
        QFile::remove(name);
    }
}

// After the INI engine writes into the temporary file, the group and other rights must still be
// off.
TEST(MakeTempFileName, StaysPrivateWhenWrittenThroughTheIniEngine) {
    const QString name = MakeTempFileName();
    ASSERT_TRUE(torqa::core::WriteIniString(name, "Geral", "Software", "Kelvo Torqa"));
    // Writes stay pending until flushed, so the flush is what puts the bytes on disk.
    ASSERT_TRUE(torqa::core::FlushIniWrites());
    const QFileInfo info(name);
    EXPECT_GT(info.size(), 0);
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    QFile::remove(name);
}

// A failed file step is numbered by its real cause: the system's error code
// when there is one, else the kind of error Qt reports.
TEST(FileErrorNumber, TheSystemsCauseDecidesElseQtsKindOfError) {
    // The reading flag matters only for ENOENT: a missing file to read gives 53, while a missing
    // folder on writing gives 76. Where the system code is 0, Qt's kind decides, e.g.
    // ResourceError gives 61 and WriteError gives 57.
    struct Case { const char* what; QFileDevice::FileError kind; int systemError; bool reading; int number; } cases[] = {
        {"disk full while writing", QFileDevice::ResourceError, ENOSPC, false, 61},
        {"quota used up", QFileDevice::WriteError, EDQUOT, false, 61},
        {"disk full, the code lost", QFileDevice::ResourceError, 0, false, 61},
        {"a short write, no code", QFileDevice::NoError, 0, false, 75},
        {"folder not writable (Qt: open error)", QFileDevice::OpenError, EACCES, false, 70},
        {"existing file not writable (Qt: write error)", QFileDevice::WriteError, EACCES, false, 70},
        {"read-only file system", QFileDevice::OpenError, EROFS, false, 70},
        {"not permitted", QFileDevice::RenameError, EPERM, false, 70},
        {"permissions, the code lost", QFileDevice::PermissionsError, 0, false, 70},
        {"missing folder", QFileDevice::OpenError, ENOENT, false, 76},
        {"missing file to read", QFileDevice::OpenError, ENOENT, true, 53},
        {"a file where a folder should be", QFileDevice::OpenError, ENOTDIR, false, 76},
        {"device failure", QFileDevice::WriteError, EIO, false, 57},
        {"write failure, the code lost", QFileDevice::WriteError, 0, false, 57},
        {"read failure, the code lost", QFileDevice::ReadError, 0, true, 57},
        {"too many open files", QFileDevice::ResourceError, EMFILE, false, 67},
        {"no device", QFileDevice::OpenError, ENXIO, false, 68},
        {"name too long", QFileDevice::OpenError, ENAMETOOLONG, false, 52},
        {"a folder in the file's place", QFileDevice::OpenError, EISDIR, false, 75},
        {"file too large", QFileDevice::WriteError, EFBIG, false, 75},
        {"anything else", QFileDevice::UnspecifiedError, 0, false, 75},
    };
    for (const Case& c : cases) EXPECT_EQ(FileErrorNumber(c.kind, c.systemError, c.reading), c.number) << c.what;
}

TEST(FileErrorNumber, EveryNumberIsDescribedInBothLanguages) {
    struct Case { int number; const char* english; const char* portuguese; } cases[] = {
        {52, "The file name is not valid or is too long.", "O nome do arquivo não é válido ou é longo demais."},
        {53, "File not found.", "Arquivo não encontrado."},
        {57, "Input/output error of the device.", "Erro de entrada/saída do dispositivo."},
        {61, "Disk full: there is no space left on the device.", "Disco cheio: não há mais espaço no dispositivo."},
        {67, "Too many files are open.", "Há arquivos abertos demais."},
        {68, "The device is not available.", "O dispositivo não está disponível."},
        {70, "Permission denied: you have no right to write (or read) this file or folder, or the disk is read-only.",
         "Permissão negada: você não tem direito de gravar (ou ler) este arquivo ou pasta, ou o disco é somente leitura."},
        {75, "Path/file access error.", "Erro de acesso ao caminho ou arquivo."},
        {76, "Path not found: the folder does not exist.", "Caminho não encontrado: a pasta não existe."},
    };
    const QString folder = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/");
    for (const Case& c : cases) {
        // The language file is set again for each case because one loop checks both languages.
        AppSettings().IdiomaArquivo = folder + QStringLiteral("English.lng");
        EXPECT_EQ(FileErrorDescription(c.number), QString::fromUtf8(c.english));
        // The system's own reason helps only where the number says little.
        EXPECT_EQ(FileErrorDescription(c.number, QStringLiteral("File too large")),
                  QString::fromUtf8(c.english) + (c.number == 75 ? QStringLiteral(" (File too large)") : QString()));
        AppSettings().IdiomaArquivo = folder + QStringLiteral("Portugues.lng");
        EXPECT_EQ(FileErrorDescription(c.number), QString::fromUtf8(c.portuguese));
    }
    // Restores the default settings so that later tests do not read the Portuguese file.
    ResetSettings();
}
