/*
 * Tests Translate, which looks up a text by section and key in the language file named by
 * AppSettings().IdiomaArquivo. The fixture writes a small UTF-8 file with a byte-order mark and
 * CRLF line ends into a temporary folder, points the setting at it, and restores the previous
 * setting in TearDown. The cases fix the fallbacks. A key whose leading number is 0 gives question
 * marks, and a missing or empty text gives bullets, each repeated as many times as the characters
 * of the replaced text, with at least one.
 */
#include "core/IniFile.h"
#include "core/Language.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace torqa::core;

namespace {

// One bullet, the expected result of a miss whose replaced text is empty.
const QString kBullet(QChar(0x2022));

class TranslateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("Test.lng");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The byte-order mark comes first, so the reader must skip it before the first section.
        // "Empty=" gives a value that counts as missing.
        f.write(QByteArray("\xEF\xBB\xBF", 3) +
                QString::fromUtf8("[General]\r\nSoftware=Kelvo Torqa\r\nLanguageBuild=38780\r\nLanguageID=1046\r\n"
                                  "[msg]\r\n1009=Erro\r\n1010=Atenção\r\nEmpty=\r\n0=zero key\r\n"
                                  "[mnu]\r\n5101=&Idioma\r\n5102=&Salvar && sair\r\n"
                                  "[lbl]\r\n5921101=flexões\r\n")
                    .toUtf8());
        f.close();
        // Saved before the overwrite so TearDown can restore it.
        saved = AppSettings().IdiomaArquivo;
        AppSettings().IdiomaArquivo = file;
    }
    void TearDown() override { AppSettings().IdiomaArquivo = saved; }

    QTemporaryDir dir;
    QString file;
    QString saved;
};

}  // namespace

TEST_F(TranslateTest, FoundTextsAndPlaceholders) {
    // Section names match regardless of case ("MSG"). With the strip flag set, every '&' is
    // removed, so "&Salvar && sair" becomes "Salvar  sair" with two spaces.
    struct Case { const char* section; const char* key; const char* replaced; bool strip; QString result; } cases[] = {
        {"msg", "1009", "", false, "Erro"},
        {"MSG", "1010", "whatever", false, QString::fromUtf8("Atenção")},
        {"lbl", "5921101", "", false, QString::fromUtf8("flexões")},
        {"mnu", "5101", "", false, "&Idioma"},
        {"mnu", "5101", "", true, "Idioma"},           // strip flag removes the access-key marker
        {"mnu", "5102", "", true, "Salvar  sair"},
        // key whose leading number is 0: question marks, as many as the replaced text
        {"msg", "0", "abc", false, "???"},
        {"msg", "", "", false, "?"},
        {"msg", "abc", "four", false, "????"},
        {"msg", "00", "", false, "?"},
        // missing or empty text: bullets
        {"msg", "4242", "Cancelar", false, QString(8, QChar(0x2022))},
        {"msg", "4242", "", false, kBullet},
        {"nosection", "1009", "ab", false, QString(2, QChar(0x2022))},
        {"mnu", "5101x", "", false, "&Idioma"},         // the key text is used unchanged: "5101x" is not "5101"
    };
    // The last case: leading number 5101 is not 0, but the key "5101x" is missing.
    cases[13].result = kBullet;
    // Row 13's expected text was overwritten with one bullet just above, so "5101x" counts as a
    // miss.
    for (const auto& c : cases)
        EXPECT_EQ(Translate(c.section, c.key, QString::fromUtf8(c.replaced), c.strip), c.result)
            << c.section << "/" << c.key;
}

TEST_F(TranslateTest, NumericKeyOverload) {
    EXPECT_EQ(Translate("msg", 1009), "Erro");
    EXPECT_EQ(Translate("msg", 0, "abc"), "???");
    // 99999 is missing, so the result is two bullets, one per character of "xy".
    EXPECT_EQ(Translate("msg", 99999, "xy"), QString(2, QChar(0x2022)));
}

TEST_F(TranslateTest, EveryCallReadsTheFileInUse) {
    EXPECT_EQ(Translate("msg", "1009"), "Erro");
    const QString other = dir.filePath("Other.lng");
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\r\nSoftware=Kelvo Torqa\r\n[msg]\r\n1009=Error\r\n");
    f.close();
    // The new path takes effect on the very next call with no reload step, so no text is kept
    // between calls.
    AppSettings().IdiomaArquivo = other;
    EXPECT_EQ(Translate("msg", "1009"), "Error");
    // An empty setting means no file at all, so every lookup is a miss: four bullets for "abcd".
    AppSettings().IdiomaArquivo.clear();
    EXPECT_EQ(Translate("msg", "1009", "abcd"), QString(4, QChar(0x2022)));
}

TEST_F(TranslateTest, LongTextsAreCutTo1000Characters) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::Append));
    // The appended section follows [lbl]; its 1500 characters read back as exactly 1000.
    f.write("[hlp]\r\n1=" + QByteArray(1500, 'h') + "\r\n");
    f.close();
    EXPECT_EQ(Translate("hlp", "1").size(), 1000);
}
