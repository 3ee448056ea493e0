// File > Properties: the facts of the file, the window that shows them, and a
// missing file reported with "msg" 1713.
#include "ExtrasTestSupport.h"

#include "platform/testing/Fakes.h"
#include "gui/QtTranslations.h"
#include "shell/FileProperties.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace torqa;
using namespace torqa::shell;
using torqa::testing::ExtrasServices;

namespace {

// Creates the file with exactly `bytes` copies of 'x`, so the size the code under test reports can
// be compared with `bytes`. If the file cannot be opened, it returns an empty QString, which
// ReadFileFacts treats as a missing file.
QString WriteFile(const QTemporaryDir& dir, const QString& name, qint64 bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(QByteArray(bytes, 'x'));
    return path;
}

}  // namespace

// The text has nine slots: read, write and execute for owner, then group, then others. Each case
// sets bits so that the position of a letter shows which flag maps to that slot. For example,
// WriteOther alone gives "-------w-", and no bits at all give nine dashes.
TEST(FileProperties, PermissionText) {
    using P = QFileDevice;
    // Pairs a permission set with the nine-character text expected for it.
    struct Case {
        QFileDevice::Permissions p;
        const char* text;
    } cases[] = {
        {P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ReadOther, "rw-r--r--"},
        {P::ReadOwner | P::WriteOwner, "rw-------"},
        {P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup | P::ReadOther | P::ExeOther,
         "rwxr-xr-x"},
        {{}, "---------"},
        {P::WriteOther, "-------w-"},
    };
    for (const Case& c : cases) EXPECT_EQ(PermissionText(c.p), QString::fromUtf8(c.text));
}

TEST(FileProperties, FactsOfAFile) {
    QTemporaryDir dir;
    // The name has quotes, a dollar sign and parentheses, and must come back unchanged in f.name.
    // The size of 12601 bytes is over 1024, so it is large enough for the long size text.
    const QString path = WriteFile(dir, QStringLiteral("Drive 'A' $(x).tqa"), 12601);
    // The expected text below is "rw-r-----": the owner can read and write, the group can only
    // read, and others have nothing. The User flags add no slot of their own.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadUser | QFileDevice::WriteUser);
    const FileFacts f = ReadFileFacts(path);
    ASSERT_TRUE(f.exists);
    EXPECT_EQ(f.name, QStringLiteral("Drive 'A' $(x).tqa"));
    // The folder must equal the absolute form of the temporary folder, not the path as
    // QTemporaryDir wrote it.
    EXPECT_EQ(f.folder, QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(f.size, 12601);
    EXPECT_EQ(PermissionText(f.permissions), QStringLiteral("rw-r-----"));
    EXPECT_TRUE(f.modified.isValid());
    // The file was just written, so its modification time must be within an hour of now.
    EXPECT_LE(std::llabs(f.modified.secsTo(QDateTime::currentDateTime())), 3600);
    // Type name, MIME type and owner depend on the system, so the test only checks that they are
    // not empty.
    EXPECT_FALSE(f.typeName.isEmpty());
    EXPECT_FALSE(f.mimeType.isEmpty());
    EXPECT_FALSE(f.owner.isEmpty());
}

// A null path, a path that was never created and a folder all give exists == false, so a folder
// does not count as a file.
TEST(FileProperties, NoFactsForAMissingPathOrAFolder) {
    QTemporaryDir dir;
    EXPECT_FALSE(ReadFileFacts(QString()).exists);
    EXPECT_FALSE(ReadFileFacts(dir.filePath(QStringLiteral("missing.tqa"))).exists);
    EXPECT_FALSE(ReadFileFacts(dir.path()).exists);
}

// At 1024 bytes and above, the text ends with the exact count in parentheses, formatted by the
// language locale. Below 1024 it is only the count and the unit. For example, 1023 gives
// locale.toString(1023) + " bytes", and 0 gives exactly "0 bytes".
TEST(FileProperties, SizeTextGivesTheExactBytes) {
    const QLocale locale = gui::LanguageLocale();
    EXPECT_TRUE(SizeText(12601, QStringLiteral("bytes")).endsWith(QStringLiteral("(") + locale.toString(12601) +
                                                                  QStringLiteral(" bytes)")));
    EXPECT_EQ(SizeText(0, QStringLiteral("bytes")), QStringLiteral("0 bytes"));
    EXPECT_EQ(SizeText(1023, QStringLiteral("bytes")), locale.toString(1023) + QStringLiteral(" bytes"));
    EXPECT_TRUE(SizeText(1024, QStringLiteral("bytes")).endsWith(QStringLiteral("(") + locale.toString(1024) +
                                                                 QStringLiteral(" bytes)")));
}

TEST(FileProperties, DatesAndSizesFollowTheLanguageInUse) {
    // Loads the Portuguese language file, so the dialog formats numbers and dates with that
    // language's locale.
    ExtrasServices services{torqa::testing::RealLanguageFile("Portugues.lng")};
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("Bomba.tqa"), 1234567);
    const FileFacts facts = ReadFileFacts(path);
    FilePropertiesDialog dialog(nullptr, facts);
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // The size row for 1234567 bytes must end with the count grouped by dots, "(1.234.567 bytes)".
    EXPECT_TRUE(dialog.Value(931104).endsWith(QStringLiteral("(1.234.567 bytes)"))) << dialog.Value(931104).toStdString();
    // The short part starts with "1,", so the rounded size uses a comma as the decimal separator.
    EXPECT_TRUE(dialog.Value(931104).startsWith(QStringLiteral("1,"))) << dialog.Value(931104).toStdString();
    // The date row is the modification time in local time, in the short Brazilian format.
    EXPECT_EQ(dialog.Value(931106), brazil.toString(facts.modified.toLocalTime(), QLocale::ShortFormat));
    // A slash at index 2 means the text starts with a two-digit day or month before the separator.
    EXPECT_EQ(dialog.Value(931106).mid(2, 1), QStringLiteral("/"));  // dd/MM/yyyy
}

TEST(FileProperties, TheWindowShowsEveryFact) {
    ExtrasServices services;
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("Pump drive.tqa"), 2048);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                    QFileDevice::WriteUser);
    const FileFacts facts = ReadFileFacts(path);
    FilePropertiesDialog dialog(nullptr, facts);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Properties - Pump drive.tqa"));
    EXPECT_EQ(dialog.Value(931101), QStringLiteral("Pump drive.tqa"));
    EXPECT_EQ(dialog.Value(931102), facts.folder);
    EXPECT_EQ(dialog.Value(931103), facts.typeName);
    EXPECT_TRUE(dialog.Value(931104).contains(QStringLiteral(" bytes)")));
    EXPECT_EQ(dialog.Value(931106), gui::LanguageLocale().toString(facts.modified.toLocalTime(), QLocale::ShortFormat));
    EXPECT_FALSE(dialog.Value(931105).isEmpty());  // a time or "Not recorded"
    EXPECT_FALSE(dialog.Value(931107).isEmpty());
    // Only the owner read and write bits were set, so the text must be "rw-------".
    EXPECT_EQ(dialog.Value(931108), QStringLiteral("rw-------"));
    // The owner row must start with the owner name; more text may follow it.
    EXPECT_TRUE(dialog.Value(931109).startsWith(facts.owner));
    dialog.show();
    const QString folder = QStringLiteral(TORQA_BIN_DIR "/../screenshots");
    // mkpath creates the screenshot folder beside the build folder when it is missing, so the save
    // below can succeed.
    QDir().mkpath(folder);
    EXPECT_TRUE(dialog.grab().toImage().save(folder + QStringLiteral("/FileProperties.png")));
    // Every caption comes from the language file.
    for (int tag = 931101; tag <= 931109; ++tag) {
        // Each caption is the "lbl" translation keyed by the tag number. A size over 1 rejects
        // empty or one-character captions.
        const QString caption = core::Translate(QStringLiteral("lbl"), static_cast<long long>(tag));
        EXPECT_GT(caption.size(), 1) << tag;
        bool found = false;
        for (QLabel* l : dialog.findChildren<QLabel*>())
            if (l->property("tag").toString() == QString::number(tag)) found = l->text() == caption;
        EXPECT_TRUE(found) << tag;
    }
}

TEST(FileProperties, AMissingFileBeepsAndShowsMessage1713) {
    ExtrasServices services;
    // These two objects record shown messages and beeps, so the test can count them.
    torqa::testing::ScriptedMessages messages;
    torqa::testing::RecordingBeeper beeper;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone.tqa"));
    // The path was never created, so the call must beep once and show one error. Its title is
    // message 1010, and its text is message 1713, then a carriage return, then the path.
    ShowFileProperties(nullptr, path);
    EXPECT_EQ(beeper.beeps.size(), 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, core::Translate(QStringLiteral("msg"), 1010LL));
    EXPECT_EQ(messages.shown[0].text, core::Translate(QStringLiteral("msg"), 1713LL) + QLatin1Char('\r') + path);
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
}

TEST(FileProperties, TheWindowOpensModallyAndClosesWithOk) {
    ExtrasServices services;
    torqa::testing::ScriptedMessages messages;
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("x.tqa"), 10);
    QString seenName;
    // ShowFileProperties blocks in a modal dialog, so the checks must run inside its event loop. A
    // zero-delay timer fires once that loop runs: it reads the name row from the active modal
    // dialog and clicks the button named "CommandOK" to close it.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<FilePropertiesDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        seenName = d->Value(931101);
        if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("CommandOK"))) ok->click();
    });
    ShowFileProperties(nullptr, path);
    EXPECT_EQ(seenName, QStringLiteral("x.tqa"));
    // An existing file must open the window without any message.
    EXPECT_TRUE(messages.shown.empty());
}
