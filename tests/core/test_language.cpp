/*
 * Checks how the start-up language file is chosen: which fixture files count as valid, the search
 * order when nothing usable is stored, when a stored choice is kept, and the failure path when no
 * file qualifies. The LanguageSelection fixture points the program folder at a fresh temporary
 * folder with an empty Languages subfolder and resets the settings and the INI cache, so each test
 * installs only the files it needs. Select feeds a stored choice and a user locale into
 * SelectLanguageFile and returns the result relative to that folder.
 */
#include "core/IniFile.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using namespace torqa::core;

namespace {

// Adjacent string literals are joined at compile time, so the fixture folder is one constant path.
const QString kData = QStringLiteral(TORQA_TEST_DATA_DIR "/core/languages");

// A program folder with a Languages folder holding copies of the named fixtures
// (fixture name -> name in the folder).
class LanguageSelection : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed temporary folder or mkdir stops the test here, before any global folder is
        // redirected.
        ASSERT_TRUE(program.isValid());
        ASSERT_TRUE(QDir(program.path()).mkdir("Languages"));
        SetProgramFolder(program.path());
        // Settings and the INI cache are global, so both are cleared to keep a previous test's
        // chosen file or cached INI data out of this one.
        ResetSettings();
        ResetIniCache();
    }
    void TearDown() override {
        // Undoes the global program folder and locale set during the test so later tests start
        // with neither.
        SetProgramFolder(QString());
        SetUserLocaleId(0);
        ResetSettings();
    }

    // Ends with a slash, so Folder() + name is the exact full-path form a stored choice has to
    // match.
    QString Folder() const { return program.path() + "/Languages/"; }

    void Install(const QString& fixture, const QString& as) const {
        // ASSERT in a void helper returns only from the helper; the streamed fixture name tells
        // which copy failed.
        ASSERT_TRUE(QFile::copy(kData + "/" + fixture, Folder() + as)) << fixture.toStdString();
    }

    // Runs the selection with a stored choice and a user locale; returns the chosen file name.
    QString Select(const QString& stored, int locale) {
        AppSettings().IdiomaArquivo = stored;
        SetUserLocaleId(locale);
        ok = SelectLanguageFile();
        const QString chosen = AppSettings().IdiomaArquivo;
        // The prefix is stripped only when the choice lies in Folder(), so an empty choice after a
        // failed selection comes back as "".
        return chosen.startsWith(Folder()) ? chosen.mid(Folder().size()) : chosen;
    }

    QTemporaryDir program;
    bool ok = false;
};

}  // namespace

TEST_F(LanguageSelection, TheFixturesAreWhatTheTestsExpect) {
    // validForSearch is the result with the second argument false, validAsChoice with it true;
    // only noid.lng differs, so the stricter form is the one that demands a LanguageID. The id
    // column shows LanguageIdOf reading the number even from files that fail validation, and
    // giving 0 when it is absent.
    struct Case { const char* file; bool validForSearch; bool validAsChoice; int id; } cases[] = {
        {"en1033.lng", true, true, 1033},
        {"pt1046.lng", true, true, 1046},
        {"de1031.lng", true, true, 1031},
        {"fr1036.lng", true, true, 1036},
        {"noid.lng", true, false, 0},
        {"build-decimal.lng", true, true, 1046},
        {"build-missing.lng", false, false, 1033},
        {"build-text.lng", false, false, 1033},
        {"build-other.lng", false, false, 1033},
        {"build-empty.lng", false, false, 1033},
        {"software-case.lng", false, false, 1033},
        {"ansi1046.lng", true, true, 1046},
    };
    for (const auto& c : cases) {
        const QString path = kData + "/" + c.file;
        EXPECT_EQ(IsValidLanguageFile(path, false), c.validForSearch) << c.file;
        EXPECT_EQ(IsValidLanguageFile(path, true), c.validAsChoice) << c.file;
        EXPECT_EQ(LanguageIdOf(path), c.id) << c.file;
    }
    // A missing path and a folder both count as invalid.
    EXPECT_FALSE(IsValidLanguageFile(kData + "/does-not-exist.lng", false));
    EXPECT_FALSE(IsValidLanguageFile(kData, false));  // a folder
}

TEST_F(LanguageSelection, SearchByLocaleThenEnglishThenFirstValid) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> files;  // fixture, installed name
        int locale;
        const char* chosen;
    } cases[] = {
        // the locale's file whatever the listing order
        {{{"en1033.lng", "a.lng"}, {"pt1046.lng", "b.lng"}}, 1046, "b.lng"},
        {{{"pt1046.lng", "a.lng"}, {"en1033.lng", "b.lng"}}, 1046, "a.lng"},
        {{{"en1033.lng", "a.lng"}, {"pt1046.lng", "b.lng"}}, 1033, "a.lng"},
        // no file for the locale: US English
        {{{"pt1046.lng", "a.lng"}, {"en1033.lng", "b.lng"}}, 1031, "b.lng"},
        {{{"en1033.lng", "a.lng"}, {"pt1046.lng", "b.lng"}}, 1031, "a.lng"},
        // a later English file replaces an earlier one
        {{{"en1033.lng", "a.lng"}, {"pt1046.lng", "b.lng"}, {"en1033.lng", "c.lng"}}, 1031, "c.lng"},
        // neither: the first valid file in listing order
        {{{"fr1036.lng", "a.lng"}, {"pt1046.lng", "b.lng"}}, 1031, "a.lng"},
        {{{"build-missing.lng", "a.lng"}, {"pt1046.lng", "b.lng"}, {"fr1036.lng", "c.lng"}}, 1031, "b.lng"},
        // a file without LanguageID can be found by the search
        {{{"noid.lng", "a.lng"}, {"fr1036.lng", "b.lng"}}, 1031, "a.lng"},
        // invalid build numbers and a differently written Software are never chosen
        {{{"build-text.lng", "a.lng"}, {"build-other.lng", "b.lng"}, {"build-empty.lng", "c.lng"},
          {"software-case.lng", "d.lng"}, {"fr1036.lng", "e.lng"}}, 1033, "e.lng"},
        // a build number written with a zero fraction passes
        {{{"build-decimal.lng", "a.lng"}}, 1046, "a.lng"},
        // only ".lng" files are listed, in any letter case
        {{{"en1033.lng", "a.txt"}, {"pt1046.lng", "B.LNG"}}, 1033, "B.LNG"},
    };
    // Numbers the rows from 1 so a failure message names the failing case.
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        // Each case gets an empty Languages folder so files installed for earlier rows cannot join
        // its search.
        QDir(Folder()).removeRecursively();
        QDir().mkpath(Folder());
        for (const auto& [fixture, name] : c.files) Install(fixture, name);
        // An empty stored choice forces the search; ok must be true whenever any valid file
        // exists, and the search records the folder it used, with its trailing slash.
        EXPECT_EQ(Select(QString(), c.locale), QString::fromLatin1(c.chosen)) << "case " << n;
        EXPECT_TRUE(ok) << "case " << n;
        EXPECT_EQ(AppSettings().LanguagesFolder, Folder());
    }
}

TEST_F(LanguageSelection, AValidStoredChoiceIsKept) {
    Install("en1033.lng", "English.lng");
    Install("pt1046.lng", "Portugues.lng");
    // The stored file is kept even when another file matches the locale: 1033 has English.lng
    // installed, yet Portugues.lng stays.
    EXPECT_EQ(Select(Folder() + "Portugues.lng", 1033), "Portugues.lng");
    EXPECT_EQ(Select(Folder() + "English.lng", 1046), "English.lng");
}

TEST_F(LanguageSelection, AnUnacceptableStoredChoiceIsDroppedAndTheSearchRuns) {
    Install("en1033.lng", "English.lng");
    Install("pt1046.lng", "Portugues.lng");
    Install("pt1046.lng", "Upper.LNG");
    Install("noid.lng", "NoId.lng");
    Install("build-text.lng", "BadBuild.lng");
    QTemporaryDir elsewhere;
    QFile::copy(kData + "/pt1046.lng", elsewhere.filePath("Portugues.lng"));
    QDir(program.path()).mkdir("Languages/sub");
    QFile::copy(kData + "/pt1046.lng", Folder() + "sub/Portugues.lng");
    // Every row must fall back to the search, which finds no file for 1031 and lands on
    // English.lng by its id 1033. Note Upper.LNG: the search accepts an upper-case extension, but
    // as a stored choice it is dropped.
    const QString cases[] = {
        elsewhere.filePath("Portugues.lng"),           // another folder (the program was moved)
        Folder() + "portugues.lng",                    // another letter case than the file system reports
        Folder() + "PORTUGUES.lng",
        Folder() + "Upper.LNG",                        // extension in upper case
        Folder() + "NoId.lng",                         // no LanguageID
        Folder() + "BadBuild.lng",                     // invalid build number
        Folder() + "Missing.lng",                      // no such file
        Folder() + "sub/Portugues.lng",                // not directly in the folder
        Folder() + "../Languages/Portugues.lng",       // not the folder followed by a name
        Folder() + "./Portugues.lng",
        Folder(),                                      // the folder itself
        Folder() + "sub",
        "Portugues.lng",                               // relative
        "relative/Languages/Portugues.lng",
    };
    for (const QString& stored : cases) {
        EXPECT_EQ(Select(stored, 1031), "English.lng") << stored.toStdString();
        EXPECT_TRUE(ok);
    }
}

TEST_F(LanguageSelection, AFileWithoutLanguageIdIsChosenOnceButNotKept) {
    Install("noid.lng", "NoId.lng");
    Install("fr1036.lng", "Z.lng");
    // No file for 1031 and none for 1033, so the first valid file in listing order wins even
    // without a LanguageID.
    EXPECT_EQ(Select(QString(), 1031), "NoId.lng");
    // Next start: the stored choice is dropped and the search finds it again.
    EXPECT_EQ(Select(Folder() + "NoId.lng", 1036), "Z.lng");
}

TEST_F(LanguageSelection, NoValidFileShowsTheFixedMessageAndFails) {
    Install("build-missing.lng", "a.lng");
    Install("software-case.lng", "b.lng");
    torqa::testing::ScriptedMessages messages;
    // Both files fail validation, so the stored a.lng is dropped and nothing replaces it.
    EXPECT_EQ(Select(Folder() + "a.lng", 1033), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(AppSettings().IdiomaArquivo, "");
    // Exactly one message is expected, captured by ScriptedMessages; its text separates lines with
    // carriage returns.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Kelvo Torqa 3.0");
    EXPECT_EQ(messages.shown[0].text,
              "No valid language file available! Please reinstall the software:\rKelvo Torqa 3.0\rVersion 3.00.0002");
    EXPECT_EQ(messages.shown[0].icon, torqa::platform::MessageIcon::Error);
    EXPECT_EQ(messages.shown[0].buttons, torqa::platform::MessageButtons::Ok);
}

TEST_F(LanguageSelection, AMissingLanguagesFolderFailsCleanly) {
    // The Languages folder itself is removed, not just emptied, and must still give a single
    // message and a failed selection.
    QDir(Folder()).removeRecursively();
    torqa::testing::ScriptedMessages messages;
    EXPECT_EQ(Select(QString(), 1033), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(LanguageSelection, AWindows1252FileIsReadInItsCodePage) {
    Install("ansi1046.lng", "Antigo.lng");
    EXPECT_EQ(Select(QString(), 1046), "Antigo.lng");
    // Translate reads from the file chosen just above, so Select must come first; the expected
    // accented text only matches if the bytes were decoded as Windows-1252.
    EXPECT_EQ(Translate("lbl", "5921101"), QString::fromUtf8("flexões"));
}

// Plain TEST without the fixture: it checks the files shipped in the source tree in place.
TEST(LanguageFiles, TheShippedFilesAreValidAndHoldTheTextsOfTheCore) {
    const QString folder = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/");
    struct Case { const char* file; int id; } files[] = {{"English.lng", 1033}, {"Portugues.lng", 1046}};
    const char* const keys[][2] = {{"lbl", "5921101"}, {"lbl", "5921102"}};
    for (const auto& f : files) {
        const QString path = folder + f.file;
        QFile raw(path);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        // Each shipped file must begin with the UTF-8 byte order mark.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << f.file;
        // Equal counts mean every line feed belongs to a CR LF pair, e.g. 3 of each; one bare line
        // feed would make 4 against 3.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << f.file;  // CRLF only
        EXPECT_TRUE(IsValidLanguageFile(path, true)) << f.file;
        EXPECT_EQ(LanguageIdOf(path), f.id);
        // Each listed key must be present with more than one character of text in every shipped
        // file.
        for (const auto& k : keys)
            EXPECT_GT(ReadIniString(path, k[0], k[1]).size(), 1) << f.file << " " << k[0] << "/" << k[1];
    }
}
