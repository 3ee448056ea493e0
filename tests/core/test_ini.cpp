/*
 * Tests the INI engine through ReadIniString, WriteIniString, FlushIniWrites and ResetIniCache,
 * along with the Windows-1252 helpers and EncodeIniValue. Each fixture test works in its own
 * temporary folder and starts and ends with an empty cache. Writes stay pending until a flush (or
 * a write with all four arguments empty) puts them on disk, and reads see pending values first.
 * The cases cover the lookup rules, line ends and value caps. They also cover the choice between
 * Windows-1252 and UTF-8 with a byte order mark, in-place edits that keep every other line, and
 * failed flushes that leave the old file whole.
 */
#include "core/IniFile.h"
#include "core/Windows1252.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace torqa::core;

namespace {

class IniTest : public ::testing::Test {
protected:
    // The folder must exist before any file is made in it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The cache is emptied at the start, so pending writes or cached files from an earlier
        // test cannot leak in.
        ResetIniCache();
    }
    // Cleared again so that no cached state about this test's folder outlives the test.
    void TearDown() override { ResetIniCache(); }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Writes raw bytes into the folder and returns the path. The QFile closes at scope end, so the
    // bytes are on disk before the test reads them. EXPECT_TRUE is used because the ASSERT_ macros
    // need a void function.
    QString Make(const char* name, const QByteArray& bytes) const {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // Returns the raw file content, or empty bytes when the file cannot be opened.
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    // The folder and its files are removed when the fixture is destroyed after each test.
    QTemporaryDir dir;
};

// The UTF-8 byte order mark; the explicit length keeps it at three bytes.
const QByteArray kBom("\xEF\xBB\xBF", 3);

}  // namespace

TEST_F(IniTest, ReadingFollowsTheProfileRules) {
    const QString file = Make("read.ini",
                              "; a comment line\r\n"
                              "orphan=before any section\r\n"
                              "[Geral]\r\n"
                              "Software=Kelvo Torqa\r\n"
                              "  Padded  =   value with blanks   \r\n"
                              "Quoted=\"  keeps inner blanks  \"\r\n"
                              "Single='single quoted'\r\n"
                              "HalfQuote=\"only at the start\r\n"
                              "Inner=a \"b\" c\r\n"
                              "line without equals sign\r\n"
                              "Twice=first\r\n"
                              "Twice=second\r\n"
                              "Empty=\r\n"
                              "Equals=a=b=c\r\n"
                              "[ Spaced Section ]\r\n"
                              "Key=spaced\r\n"
                              "[geral]\r\n"
                              "Later=from the repeated section\r\n"
                              "Twice=third\r\n");
    // Lookups ignore case and surrounding blanks in names. A quote pair is removed only when the
    // value starts and ends with the same quote, and the first copy of a key wins. A key that
    // exists only in a repeated section is still found. Lines before the first header belong to no
    // section, not even the empty one.
    struct Case { const char* section; const char* key; const char* value; } cases[] = {
        {"Geral", "Software", "Kelvo Torqa"},
        {"GERAL", "SOFTWARE", "Kelvo Torqa"},         // names ignore letter case
        {"geral", "software", "Kelvo Torqa"},
        {"Geral", "Padded", "value with blanks"},      // blanks around names and values trimmed
        {" Geral ", " Padded ", "value with blanks"},
        {"Geral", "Quoted", "  keeps inner blanks  "}, // one pair of quotes removed
        {"Geral", "Single", "single quoted"},
        {"Geral", "HalfQuote", "\"only at the start"},
        {"Geral", "Inner", "a \"b\" c"},
        {"Geral", "Twice", "first"},                   // first occurrence wins
        {"Geral", "Empty", ""},
        {"Geral", "Equals", "a=b=c"},
        {"Spaced Section", "Key", "spaced"},
        {"Geral", "Later", "from the repeated section"},
        {"Geral", "line without equals sign", ""},     // not a key
        {"Geral", "Missing", ""},
        {"Missing", "Software", ""},
        {"Geral", "orphan", ""},
        {"", "orphan", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadIniString(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key)), QString::fromUtf8(c.value))
            << c.section << "/" << c.key;
}

TEST_F(IniTest, MissingFileGivesEmptyText) {
    EXPECT_EQ(ReadIniString(Path("nothing.ini"), "A", "B"), QString());
    // An empty path behaves like a missing file.
    EXPECT_EQ(ReadIniString(QString(), "A", "B"), QString());
}

TEST_F(IniTest, LineEndsOfAnyKindAreRead) {
    // LF-only and CR-only files; the CR file has no final line end.
    const QString lf = Make("lf.ini", "[S]\nA=1\nB=2\n");
    const QString cr = Make("cr.ini", "[S]\rA=1\rB=2");
    for (const QString& f : {lf, cr}) {
        EXPECT_EQ(ReadIniString(f, "S", "A"), "1");
        EXPECT_EQ(ReadIniString(f, "S", "B"), "2");
    }
}

// Values are cut to 1000 characters by default and with kIniLanguageValueLimit. kIniWholeValue
// returns all 1200 characters, and a value of exactly 1000 is kept whole.
TEST_F(IniTest, ValueLengthIsCappedForLanguageFilesOnly) {
    const QString longValue(1200, QLatin1Char('x'));
    const QString file = Make("long.ini", "[S]\r\nK=" + longValue.toLatin1() + "\r\nShort=abc\r\n");
    EXPECT_EQ(ReadIniString(file, "S", "K"), longValue.left(1000));  // language-file default
    EXPECT_EQ(ReadIniString(file, "S", "K", kIniLanguageValueLimit).size(), 1000);
    EXPECT_EQ(ReadIniString(file, "S", "K", kIniWholeValue), longValue);
    EXPECT_EQ(ReadIniString(file, "S", "Short", kIniWholeValue), "abc");
    const QString exactly(1000, QLatin1Char('y'));
    const QString file2 = Make("exact.ini", "[S]\r\nK=" + exactly.toLatin1() + "\r\n");
    EXPECT_EQ(ReadIniString(file2, "S", "K"), exactly);
}

TEST_F(IniTest, EncodingIsWindows1252UnlessTheFileHasAByteOrderMark) {
    // "Ação €" in Windows-1252 and in UTF-8.
    const QString expected = QString::fromUtf8("A\xC3\xA7\xC3\xA3o \xE2\x82\xAC \xE2\x80\xA2");
    const QString ansi = Make("ansi.ini", QByteArray("[S]\r\nK=A\xE7\xE3o \x80 \x95\r\n"));
    const QString utf8 = Make("utf8.ini", kBom + "[S]\r\nK=" + expected.toUtf8() + "\r\n");
    // Without the mark, UTF-8 bytes are read as Windows-1252 characters.
    const QString noMark = Make("nomark.ini", "[S]\r\nK=\xC3\xA7\r\n");
    EXPECT_EQ(ReadIniString(ansi, "S", "K"), expected);
    EXPECT_EQ(ReadIniString(utf8, "S", "K"), expected);
    // Each of the two UTF-8 bytes becomes one Windows-1252 character, giving two characters
    // instead of one.
    EXPECT_EQ(ReadIniString(noMark, "S", "K"), QString::fromUtf8("\xC3\x83\xC2\xA7"));
}

TEST_F(IniTest, WritingCreatesFileSectionsAndKeysInOrderOfFirstWriting) {
    const QString file = Path("new.ini");
    WriteIniString(file, "Geral", "Software", "Kelvo Torqa");
    WriteIniString(file, "Geral", "ArquivoBuild", "38780");
    WriteIniString(file, "Projeto", "3", "Title");
    WriteIniString(file, "Projeto", "4", "40000");
    WriteIniString(file, "Geral", "Extra", "at the end of its section");
    WriteIniString(file, "N1", "1", "tag");
    // A write with all four arguments empty flushes the pending writes and reports success.
    ASSERT_TRUE(WriteIniString("", "", "", ""));  // flush
    // Keys keep the order in which they were first written within their section; a key written
    // later to an earlier section goes to the end of that section, not to the end of the file.
    EXPECT_EQ(Bytes(file),
              QByteArray("[Geral]\r\nSoftware=Kelvo Torqa\r\nArquivoBuild=38780\r\nExtra=at the end of its section\r\n"
                         "[Projeto]\r\n3=Title\r\n4=40000\r\n"
                         "[N1]\r\n1=tag\r\n"));
}

TEST_F(IniTest, AWriteReplacesInPlaceAndKeepsEveryOtherLine) {
    const QString file = Make("edit.ini",
                              "; kept comment\r\n"
                              "[First]\r\n"
                              "A=1\r\n"
                              "B = 2\r\n"
                              "\r\n"
                              "[Second]\r\n"
                              "C=3\r\n");
    // The lookup ignores case, and the rewritten line loses the blanks around '=', so "B = 2"
    // becomes "B=22".
    WriteIniString(file, "first", "b", "22");
    // A new key goes after the section's last key, ahead of the blank line that ends [First].
    WriteIniString(file, "FIRST", "New", "n");
    WriteIniString(file, "Second", "C", "33");
    // A section that is not in the file is appended at the end.
    WriteIniString(file, "Third", "D", "4");
    ASSERT_TRUE(FlushIniWrites());
    EXPECT_EQ(Bytes(file),
              QByteArray("; kept comment\r\n[First]\r\nA=1\r\nB=22\r\nNew=n\r\n\r\n[Second]\r\nC=33\r\n[Third]\r\nD=4\r\n"));
}

TEST_F(IniTest, PendingWritesAreReadBackBeforeFlushAndReachTheDiskOnFlush) {
    const QString file = Path("pending.ini");
    WriteIniString(file, "S", "K", "v");
    EXPECT_EQ(ReadIniString(file, "S", "K"), "v");
    // Nothing reaches the disk before a flush, yet the read already sees the pending value.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(WriteIniString(QString(), QString(), QString(), QString()));
    EXPECT_TRUE(QFile::exists(file));
    // Once the cache is cleared, the value must come from the file.
    ResetIniCache();
    EXPECT_EQ(ReadIniString(file, "S", "K"), "v");
}

TEST_F(IniTest, AFileChangedOnDiskIsReadAgain) {
    const QString file = Make("changing.ini", "[S]\r\nK=old\r\n");
    EXPECT_EQ(ReadIniString(file, "S", "K"), "old");
    Make("changing.ini", "[S]\r\nK=new\r\n");
    // There is no ResetIniCache between the two file writes, so the engine must notice the changed
    // file on its own.
    EXPECT_EQ(ReadIniString(file, "S", "K"), "new");
}

TEST_F(IniTest, IncompleteArgumentsWriteNothing) {
    const QString file = Path("nothing-written.ini");
    WriteIniString(file, "", "K", "v");
    WriteIniString(file, "S", "", "v");
    WriteIniString("", "S", "K", "v");
    FlushIniWrites();
    // An empty section, key or path writes nothing, so the file is never created.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(IniTest, WrittenValuesReadBackUnchanged) {
    const QString file = Path("roundtrip.ini");
    // The values include ends the reader would trim or unquote, a value with '=', ';' and
    // brackets, characters beyond ASCII, and 1500 characters, which is past the 1000-character
    // default cap.
    const QString values[] = {
        "plain",
        "",
        "  leading and trailing blanks  ",
        "\ttab at the start",
        "\"quoted\"",
        "'single'",
        "\"",
        "a = b ; c [d]",
        QString::fromUtf8("Ação • € ™ ÿ"),
        QString(1500, QLatin1Char('z')),
    };
    int i = 0;
    for (const QString& v : values) WriteIniString(file, "S", QString::number(++i), v);
    ASSERT_TRUE(FlushIniWrites());
    ResetIniCache();
    i = 0;
    // kIniWholeValue is needed for the 1500-character value.
    for (const QString& v : values) EXPECT_EQ(ReadIniString(file, "S", QString::number(++i), kIniWholeValue), v) << i;
}

TEST_F(IniTest, ARawLineBreakNeverSplitsAValue) {
    const QString file = Path("breaks.ini");
    WriteIniString(file, "S", "Text", "first line\r\nsecond=line\rthird\nfourth");
    WriteIniString(file, "S", "After", "x");
    ASSERT_TRUE(FlushIniWrites());
    const QByteArray bytes = Bytes(file);
    // Exactly three CRLF pairs (the section header and the two key lines) show that no break from
    // the value reached the file raw.
    EXPECT_EQ(bytes.count("\r\n"), 3);  // section line and two key lines
    EXPECT_EQ(bytes.count('\r'), 3);
    EXPECT_EQ(bytes.count('\n'), 3);
    ResetIniCache();
    // The breaks come back as the escape characters 23 and 20.
    const QString expected = QString("first line") + QChar(23) + QChar(20) + "second=line" + QChar(23) + "third" +
                             QChar(20) + "fourth";
    EXPECT_EQ(ReadIniString(file, "S", "Text"), expected);
    EXPECT_EQ(ReadIniString(file, "S", "After"), "x");
    // There is no key "second", so the "second=line" part did not become a line of its own.
    EXPECT_EQ(ReadIniString(file, "S", "second"), "");
}

TEST_F(IniTest, AFileIsWrittenInWindows1252WhenEveryCharacterFits) {
    const QString file = Path("ansi-out.ini");
    WriteIniString(file, "S", "K", QString::fromUtf8("Ação € •"));
    ASSERT_TRUE(FlushIniWrites());
    // Every character fits Windows-1252, so the file has no mark and one byte per character.
    EXPECT_EQ(Bytes(file), QByteArray("[S]\r\nK=A\xE7\xE3o \x80 \x95\r\n"));
}

// One character outside Windows-1252 makes the whole file UTF-8 with the mark, including the plain
// value written first.
TEST_F(IniTest, AFileIsWrittenInUtf8WithMarkWhenACharacterDoesNotFit) {
    const QString file = Path("utf8-out.ini");
    const QString greek = QString::fromUtf8("Ação αβγ 漢字 😀");
    WriteIniString(file, "S", "A", "plain");
    WriteIniString(file, "S", "K", greek);
    ASSERT_TRUE(FlushIniWrites());
    const QByteArray bytes = Bytes(file);
    EXPECT_TRUE(bytes.startsWith(kBom));
    EXPECT_EQ(bytes, kBom + QByteArray("[S]\r\nA=plain\r\nK=") + greek.toUtf8() + "\r\n");
    ResetIniCache();
    EXPECT_EQ(ReadIniString(file, "S", "K"), greek);
}

TEST_F(IniTest, AUtf8FileStaysUtf8) {
    const QString file = Make("stays.ini", kBom + "[S]\r\nK=old\r\n");
    WriteIniString(file, "S", "K", "new");
    ASSERT_TRUE(FlushIniWrites());
    // The new value would fit Windows-1252, but a file that has the mark keeps it.
    EXPECT_EQ(Bytes(file), kBom + "[S]\r\nK=new\r\n");
}

TEST_F(IniTest, EveryWindows1252ByteSurvivesARoundTrip) {
    QByteArray all;
    // Bytes 32 to 255; the control range below 32 is left out of the check.
    for (int b = 32; b < 256; ++b) all.append(static_cast<char>(b));
    const QString decoded = DecodeWindows1252(all);
    EXPECT_TRUE(FitsWindows1252(decoded));
    EXPECT_EQ(EncodeWindows1252(decoded), all);
    EXPECT_EQ(decoded[0x80 - 32], QChar(0x20AC));
    EXPECT_EQ(decoded[0x95 - 32], QChar(0x2022));
    // 0x81 has no Windows-1252 character, so it decodes to U+0081 and encodes back to the same
    // byte.
    EXPECT_EQ(decoded[0x81 - 32], QChar(0x81));
    EXPECT_FALSE(FitsWindows1252(QString::fromUtf8("α")));
}

TEST_F(IniTest, AFailedFlushIsReportedAndKeepsTheChanges) {
    // The folder does not exist, so the file cannot be written.
    const QString file = dir.filePath("missing-folder/file.ini");
    WriteIniString(file, "S", "K", "v");
    EXPECT_FALSE(FlushIniWrites());
    // The failed flush keeps the change pending, so it still reads back.
    EXPECT_EQ(ReadIniString(file, "S", "K"), "v");
    ResetIniCache();
}

// A disk that fills up while the file is written: the flush fails and the
// file keeps its old content, never a cut-off one.
TEST_F(IniTest, AFlushOnAFullDiskFailsAndLeavesTheOldFileWhole) {
    const QString file = Make("full.ini", "[S]\r\nK=old\r\n");
    WriteIniString(file, "S", "K", QString(3000, QLatin1Char('v')));
    bool flushed;
    {
        // The size limit holds only inside this block and is lifted before the checks run.
        torqa::testing::FileSizeLimit limit(100);
        flushed = FlushIniWrites();
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(Bytes(file), QByteArray("[S]\r\nK=old\r\n"));
    // Only the original file is left in the folder, hidden files included, so no partly written
    // copy remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("full.ini")});
    ResetIniCache();
}

TEST_F(IniTest, AProjectSizedFileIsWrittenAndReadBackWhole) {
    const QString file = Path("big.tqa");
    // 3000 sections of 46 keys each: 138000 values, plus the two keys written first.
    const int items = 3000, fields = 46;
    WriteIniString(file, "Geral", "Software", "Kelvo Torqa");
    WriteIniString(file, "Projeto", "N", QString::number(items));
    for (int i = 1; i <= items; ++i)
        for (int j = 1; j <= fields; ++j)
            WriteIniString(file, QString("N%1").arg(i), QString::number(j), QString("%1.%2").arg(i).arg(j));
    ASSERT_TRUE(FlushIniWrites());
    ResetIniCache();
    EXPECT_EQ(ReadIniString(file, "Projeto", "N", kIniWholeValue), "3000");
    int wrong = 0;
    // The sections are looked up as "n1", "n2" and so on, which checks case-blind lookup at this
    // size.
    for (int i = 1; i <= items; ++i)
        for (int j = 1; j <= fields; ++j)
            if (ReadIniString(file, QString("n%1").arg(i), QString::number(j), kIniWholeValue) != QString("%1.%2").arg(i).arg(j))
                ++wrong;
    EXPECT_EQ(wrong, 0);
    // Section N3001 was never written.
    EXPECT_EQ(ReadIniString(file, QString("N%1").arg(items + 1), "1"), "");
}

TEST_F(IniTest, RepeatedSectionsAndTrailingBlankLines) {
    // [A] appears twice, the second time as [a], with two blank lines after its first copy.
    const QString file = Make("repeat.ini", "[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\nx=ignored\r\n");
    // x is in both copies; the first one wins.
    EXPECT_EQ(ReadIniString(file, "A", "x"), "1");
    EXPECT_EQ(ReadIniString(file, "A", "z"), "3");  // found in the repeated section
    WriteIniString(file, "a", "z", "33");            // rewritten where it stands
    WriteIniString(file, "A", "w", "4");             // new key: end of the first [A], before its blank lines
    ASSERT_TRUE(FlushIniWrites());
    EXPECT_EQ(Bytes(file), QByteArray("[A]\r\nx=1\r\nw=4\r\n\r\n\r\n[B]\r\ny=2\r\n[a]\r\nz=33\r\nx=ignored\r\n"));
}

TEST_F(IniTest, DamagedFilesNeverFail) {
    QByteArray junk;
    // The factor is odd, so each run of 256 bytes holds every byte value, line ends and brackets
    // included, before the real content starts.
    for (int i = 0; i < 4096; ++i) junk.append(static_cast<char>((i * 7919) % 256));
    const QString file = Make("junk.ini", junk + "\r\n[S]\r\nK=v\r\n[unclosed\r\n=novalue\r\n[]\r\nE=x\r\n");
    EXPECT_EQ(ReadIniString(file, "S", "K"), "v");
    // A header without ']' opens no section.
    EXPECT_EQ(ReadIniString(file, "unclosed", ""), "");
    EXPECT_EQ(ReadIniString(file, "", "E"), "x");  // "[]" is a section with an empty name
    // Bytes that are not valid UTF-8 in a marked file do not stop the rest of the value from being
    // read.
    const QString utf8 = Make("badutf8.ini", kBom + QByteArray("[S]\r\nK=\xFF\xFE ok\r\n"));
    EXPECT_TRUE(ReadIniString(utf8, "S", "K").endsWith(" ok"));
    // A folder path reads as empty.
    EXPECT_EQ(ReadIniString(dir.path(), "S", "K"), "");  // a folder, not a file
    const QString empty = Make("empty.ini", QByteArray());
    EXPECT_EQ(ReadIniString(empty, "S", "K"), "");
}

// EncodeIniValue turns line breaks into the codes 23 and 20. It wraps a value in double quotes
// when the value starts or ends with a blank, a tab or char 0, or starts and ends with the same
// quote, so the reader's removal of one pair gives the value back. "\"q'" and a lone '"' stay as
// they are.
TEST(IniValueEncoding, ValuesStayOnOneLineAndKeepTheirEnds) {
    struct Case {
        QString value, written;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a") + QChar(23) + QChar(20) + QStringLiteral("b")},
        {QStringLiteral(" lead"), QStringLiteral("\" lead\"")},
        {QStringLiteral("tail\t"), QStringLiteral("\"tail\t\"")},
        {QStringLiteral("x") + QChar(0), QStringLiteral("\"x") + QChar(0) + QStringLiteral("\"")},
        {QStringLiteral("'q'"), QStringLiteral("\"'q'\"")},
        {QStringLiteral("\"q\""), QStringLiteral("\"\"q\"\"")},
        {QStringLiteral("\"q'"), QStringLiteral("\"q'")},
        {QStringLiteral("\""), QStringLiteral("\"")},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeIniValue(c.value), c.written) << c.value.toStdString();
}
