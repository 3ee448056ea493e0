// Every application and machine type of the driven-machine catalogue has a name
// in both shipped language files, each section holds exactly the catalogue's
// types, and no name repeats within an application (the sheet finds a type's
// catalogue number by its text).
#include "core/EngineBindings.h"
#include "core/IniFile.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "engineering/DriveRecord.h"
#include "engineering/EquipmentCatalogue.h"
#include "engineering/TextSource.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

using namespace torqa;

namespace {

// Folder of the shipped language files, built from the TORQA_SOURCE_DIR define. It ends in a slash
// so that a file name appends directly, as in kLanguages + "English.lng".
const QString kLanguages = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/");

// The raw layout of a language file: how often each section header occurs and
// the key names of each section (first occurrence), compared ignoring case as
// the INI engine does.
struct FileLayout {
    // Maps each lower-cased section name to the number of headers with that name; a count of 2 or
    // more means the section repeats.
    QHash<QString, int> sectionCount;
    // Key names in file order, taken only from the first copy of each section: a key is recorded
    // only while its section's count is still 1.
    QHash<QString, QStringList> keys;
    // Set when the file starts with the UTF-8 byte order mark; the mark is cut off before the text
    // is decoded.
    bool bom = false;
    // True when every "\n" is part of a "\r\n" pair, so there are no bare LF line ends; a file
    // with no line ends at all also counts.
    bool crlfOnly = false;
};

// A file that cannot be opened gives an empty layout, so the section checks then fail on a count
// of 0 instead of stopping the test.
FileLayout ReadLayout(const QString& path) {
    FileLayout layout;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return layout;
    QByteArray bytes = file.readAll();
    layout.bom = bytes.startsWith("\xEF\xBB\xBF");
    if (layout.bom) bytes.remove(0, 3);
    layout.crlfOnly = bytes.count("\n") == bytes.count("\r\n");
    QString section;
    // Lines are split on "\r\n" only; lines before the first header are filed under the empty
    // section name.
    for (QString line : QString::fromUtf8(bytes).split(QStringLiteral("\r\n"))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // The header text is trimmed and lower-cased, so "[ Ind ]" and "[ind]" are counted as
            // one section.
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            ++layout.sectionCount[section];
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // eq > 0 skips lines without '=' and lines that start with it. Keys in the second and
        // later copies of a section are dropped because its count is then above 1.
        if (eq > 0 && layout.sectionCount.value(section) == 1) layout.keys[section] << line.left(eq).trimmed();
    }
    return layout;
}

// "1,2,…,count", the key list a section must have.
std::string Numbers(int count) {
    QStringList keys;
    // Numbers(3) gives "1,2,3"; Numbers(0) gives an empty string.
    for (int i = 1; i <= count; ++i) keys << QString::number(i);
    return keys.join(QLatin1Char(',')).toStdString();
}

std::string KeysOf(const FileLayout& layout, const QString& section) {
    // Joined the same way as Numbers, so the comparison fails on a missing, extra, repeated or
    // out-of-order key; an absent section gives "".
    return layout.keys.value(section).join(QLatin1Char(',')).toStdString();
}

// Each test runs once for each shipped language file, given as the parameter.
class CatalogueTexts : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        path = kLanguages + QString::fromUtf8(GetParam());
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        // The INI cache is reset before the language file is chosen, so the texts are read from
        // this parameter's file.
        core::ResetIniCache();
        // Translate takes its texts from the file named here; the tests compare its results with
        // ReadIniString on the same path.
        core::AppSettings().IdiomaArquivo = path;
    }
    void TearDown() override {
        // Clears the text source and the chosen language, so the next test or parameter starts
        // from default settings.
        torqa::SetTextSource(nullptr);
        core::ResetSettings();
    }

    // The text the program shows; fails the test when it is the missing-text placeholder.
    QString Name(const QString& section, int key) const {
        const QString text = core::Translate(section, key);
        // Any text with at most one non-blank character counts as missing, so a genuine one-letter
        // name would also fail here.
        EXPECT_GT(text.trimmed().size(), 1) << GetParam() << " [" << section.toStdString() << "] " << key;
        return text;
    }

    QString path;
};

TEST_P(CatalogueTexts, EveryApplicationHasADistinctName) {
    // The catalogue constant gives the section name as a pointer and a length, not as a terminated
    // string.
    const QString ind = QString::fromUtf8(kEquipmentApplicationSection.data(), kEquipmentApplicationSection.size());
    QSet<QString> seen;
    for (int n = 1; n <= kEquipmentApplicationCount; ++n) {
        // Case-folded, so "Pumps" and "pumps" count as the same name.
        const QString name = Name(ind, n).toCaseFolded();
        EXPECT_FALSE(seen.contains(name)) << GetParam() << " application " << n << " repeats " << name.toStdString();
        seen.insert(name);
    }
    // Key count + 1 must be absent, so an extra application in the file beyond the catalogue fails
    // here.
    EXPECT_EQ(core::ReadIniString(path, ind, QString::number(kEquipmentApplicationCount + 1)).toStdString(), "");
}

TEST_P(CatalogueTexts, EveryTypeHasANameAndNoNameRepeatsWithinItsApplication) {
    int total = 0;
    for (int n = 1; n <= kEquipmentApplicationCount; ++n) {
        const QString section = QString::fromStdString(EquipmentTypeSection(n));
        // k is the catalogue's own type count for application n, and the file must match it
        // exactly.
        const int k = EquipmentTypeCount(n);
        QHash<QString, int> seen;
        for (int i = 1; i <= k; ++i) {
            const QString name = Name(section, i);
            // simplified() also collapses inner runs of blanks, so "Belt  conveyor" and "belt
            // conveyor" are reported as one name.
            const QString folded = name.simplified().toCaseFolded();
            EXPECT_FALSE(seen.contains(folded))
                << GetParam() << " " << section.toStdString() << ": types " << seen.value(folded) << " and " << i
                << " are both \"" << name.toStdString() << "\"";
            // The first index is kept so that a repeat failure names both type numbers.
            seen.insert(folded, i);
            // No access-key marker: the name is shown as it stands in lists and on the report.
            EXPECT_FALSE(name.contains(QLatin1Char('&'))) << GetParam() << " " << section.toStdString() << " " << i;
        }
        EXPECT_EQ(core::ReadIniString(path, section, QString::number(k + 1)).toStdString(), "")
            << GetParam() << " " << section.toStdString() << " has more types than its digit string";
        total += k;
    }
    // 396 is the catalogue's total count of machine types over all applications; any change to an
    // EquipmentTypeCount moves this figure.
    EXPECT_EQ(total, 396);
}

TEST_P(CatalogueTexts, EachSectionOccursOnceAndHoldsExactlyTheCatalogueKeys) {
    const FileLayout layout = ReadLayout(path);
    // The shipped files must start with the byte order mark and use only CRLF line ends.
    EXPECT_TRUE(layout.bom) << GetParam();
    EXPECT_TRUE(layout.crlfOnly) << GetParam();
    // A second copy of a section would be ignored by the program (the first one wins).
    EXPECT_EQ(layout.sectionCount.value(QStringLiteral("ind")), 1) << GetParam();
    // The [ind] section must list exactly the keys 1 to kEquipmentApplicationCount, in that order.
    EXPECT_EQ(KeysOf(layout, QStringLiteral("ind")), Numbers(kEquipmentApplicationCount)) << GetParam();
    for (int n = 1; n <= kEquipmentApplicationCount; ++n) {
        const QString section = QString::fromStdString(EquipmentTypeSection(n));
        EXPECT_EQ(layout.sectionCount.value(section), 1) << GetParam() << " " << section.toStdString();
        EXPECT_EQ(KeysOf(layout, section), Numbers(EquipmentTypeCount(n)))
            << GetParam() << " " << section.toStdString();
    }
}

TEST_P(CatalogueTexts, TheDriveRecordShowsTheCatalogueNames) {
    // The engine bindings are installed before BuildDisplayTexts runs; TearDown clears the text
    // source afterwards.
    core::InstallEngineBindings();
    // Pairs from several applications, including type 61 of application 1, checked against direct
    // Translate calls.
    struct Case { int application; int type; } cases[] = {{1, 1}, {1, 61}, {12, 3}, {20, 11}};
    for (const auto& c : cases) {
        DriveRecord r;
        r.DrivenFromCatalogue = true;
        r.DrivenApplicationIndex = static_cast<std::int16_t>(c.application);
        r.DrivenTypeIndex = static_cast<std::int16_t>(c.type);
        // With DrivenFromCatalogue set, both display texts must equal the catalogue names for the
        // two indexes.
        BuildDisplayTexts(r);
        EXPECT_EQ(QString::fromStdString(r.DrivenApplicationText),
                  core::Translate(QStringLiteral("ind"), c.application));
        EXPECT_EQ(QString::fromStdString(r.DrivenTypeText),
                  core::Translate(QStringLiteral("eqp%1").arg(c.application), c.type));
        EXPECT_GT(QString::fromStdString(r.DrivenTypeText).size(), 1) << c.application << "/" << c.type;
    }
}

// The name generator cuts the extension, so the runs are labelled English and Portugues; a '.' is
// not allowed in gtest parameter names.
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, CatalogueTexts, ::testing::Values("English.lng", "Portugues.lng"),
                         [](const auto& info) {
                             const std::string file = info.param;
                             return file.substr(0, file.find('.'));
                         });

TEST(CatalogueTranslation, BothLanguagesNameTheSameMachinesInTheirOwnWords) {
    // Both files are read directly through ReadIniString, so no language setting or fixture is
    // needed.
    const QString en = kLanguages + QStringLiteral("English.lng");
    const QString pt = kLanguages + QStringLiteral("Portugues.lng");
    // With 396 types, types * 9 / 10 is 3564 / 10 = 356 in integer division, so at least 357 type
    // names must differ between the two files.
    int translated = 0, types = 0;
    for (int n = 1; n <= kEquipmentApplicationCount; ++n) {
        const QString section = QString::fromStdString(EquipmentTypeSection(n));
        // types is counted in the loop header, so it equals the catalogue total when the loops
        // end.
        for (int i = 1; i <= EquipmentTypeCount(n); ++i, ++types)
            if (core::ReadIniString(en, section, QString::number(i)) !=
                core::ReadIniString(pt, section, QString::number(i)))
                ++translated;
    }
    // A few technical names are the same in both languages; the rest must be translated.
    EXPECT_GT(translated, types * 9 / 10);
    // One known pair confirms that the entries are not shifted between the two files.
    EXPECT_EQ(core::ReadIniString(en, QStringLiteral("eqp12"), QStringLiteral("3")), QStringLiteral("Hydro-extractor"));
    EXPECT_EQ(core::ReadIniString(pt, QStringLiteral("eqp12"), QStringLiteral("3")),
              QString::fromUtf8("Centrífuga (hidroextrator)"));
}

}  // namespace
