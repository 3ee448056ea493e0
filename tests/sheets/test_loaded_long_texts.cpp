// Texts the program loads into a sheet may be longer than what a user may type
// into their fields (a project file written by hand or by another program, a
// remembered entry). They are shown and stored whole until the user edits the
// field; what the user types stays bounded.

#include "SheetsTestSupport.h"

#include "core/HistoryList.h"
#include "project/ProjectFile.h"
#include "project/RecordStore.h"
#include "sheets/FichaEntrada.h"
#include "sheets/FichaProjeto.h"
#include "sheets/HistoryField.h"
#include "sheets/MultiLineBox.h"
#include "sheets/TypingLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace torqa::sheets::testing {
namespace {

using C = DriveSheetControls::Choice;
using T = DriveSheetControls::Text;
namespace f = project::field;

const QChar S = core::kHistorySeparator;

// A text of `n` characters without blanks at its ends, so that trimming leaves
// it alone, and that differs along its length, so that a cut shows.
QString LongText(int n, char first = 'a') {
    QString text;
    for (int i = 0; i < n; ++i) text += (i % 10 == 9) ? QChar(u'-') : QChar(static_cast<char16_t>(first + i % 26));
    return text;
}

// -- the rule itself ------------------------------------------------------------------

TEST(LimitInEffectTest, AProgramTextSetsItsLengthAndTheUsersEditingGivesTheTypingLimitBack) {
    struct Case {
        const char* name;
        int current;
        int length;
        bool programText;
        int expected;
    };
    const Case cases[] = {
        {"a loaded text within the limit", 50, 20, true, 50},
        {"a loaded text as long as the limit", 50, 50, true, 50},
        {"a loaded text beyond the limit", 50, 73, true, 73},
        {"a shorter loaded text replaces a longer one", 73, 60, true, 60},
        {"a loaded text within the limit after a longer one", 73, 10, true, 50},
        {"the user shortens a loaded text, still beyond the limit", 73, 72, false, 73},
        {"the user shortens a loaded text to the limit", 73, 50, false, 50},
        {"the user shortens a loaded text below the limit", 73, 12, false, 50},
        {"the user types within the limit", 50, 30, false, 50},
        {"the user pastes beyond the limit", 50, 60, false, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(LimitInEffect(50, c.current, c.length, c.programText), c.expected) << c.name;
}

// -- the project sheet ---------------------------------------------------------------

class LoadedProjectTextTest : public SheetTest {};

// Each limited field of the project sheet, loaded longer than its limit, comes
// back whole after OK, with no beep, and becomes its history entry whole.
TEST_F(LoadedProjectTextTest, OkStoresEveryLongLoadedValueWhole) {
    struct Case {
        const char* name;
        int key;        // ProjectInfo key (file key of [Projeto])
        int combo;      // ComboH index, 0 for a multi-line box
        int multiLine;  // TextMultilinha index, 0 for a combo
        int limit;
        int loaded;
    };
    const Case cases[] = {
        {"from", 1, 1, 0, 50, 71},
        {"to", 2, 2, 0, 50, 51},
        {"title", 3, 3, 0, 50, 73},
        {"project number", 5, 4, 0, 25, 40},
        {"revision", 6, 5, 0, 25, 26},
        {"footnote", 7, 0, 1, 1000, 1200},
        {"description", 8, 6, 0, 100, 180},
        {"category", 9, 7, 0, 50, 64},
        {"status", 10, 8, 0, 50, 99},
        {"comments", 11, 0, 2, 1000, 1511},
        {"additional information", 12, 0, 3, 1000, 1001},
    };
    for (const Case& c : cases) {
        project::Document() = project::ProjectDocument{};
        core::AppSettings().ProjectHistoryLists = {};
        beeper.beeps.clear();
        const QString loaded = LongText(c.loaded);
        project::Document().ProjectInfo.SetText(c.key, loaded);
        project::Document().ProjectInfo.Date = 45000;
        const project::ProjectInfo before = project::Document().ProjectInfo;

        FichaProjeto sheet;
        sheet.show();
        if (c.combo) {
            EXPECT_EQ(sheet.Combo(c.combo)->MaxLength(), c.limit) << c.name;
            EXPECT_EQ(sheet.Combo(c.combo)->currentText(), loaded) << c.name << ": shown whole";
            EXPECT_EQ(sheet.Combo(c.combo)->lineEdit()->cursorPosition(), 0) << c.name << ": from its beginning";
        } else {
            EXPECT_EQ(sheet.MultiLine(c.multiLine)->MaxLength(), c.limit) << c.name;
            EXPECT_EQ(sheet.MultiLine(c.multiLine)->Text(), loaded) << c.name << ": shown whole";
        }
        sheet.OkButton()->click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(project::Document().ProjectInfo.Text(c.key), loaded) << c.name << ": stored whole";
        for (int key = 1; key <= project::ProjectInfo::kKeyCount; ++key)
            EXPECT_EQ(project::Document().ProjectInfo.Text(key), before.Text(key)) << c.name << ", key " << key;
        EXPECT_EQ(project::Document().ProjectInfo.Date, before.Date) << c.name;
        EXPECT_TRUE(beeper.beeps.empty()) << c.name << ": no beep";
        if (c.combo) {
            EXPECT_EQ(core::AppSettings().ProjectHistoryLists[static_cast<size_t>(c.combo - 1)], S + loaded + S)
                << c.name << ": remembered whole";
        }
    }
}

TEST_F(LoadedProjectTextTest, LeavingAComboWithALongLoadedTextOnlyTrimsIt) {
    project::Document().ProjectInfo.Title = QStringLiteral("  ") + LongText(73) + QStringLiteral(" ");
    FichaProjeto sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    sheet.Combo(3)->setFocus();
    sheet.Combo(2)->setFocus();
    EXPECT_EQ(sheet.Combo(3)->currentText(), LongText(73));
    sheet.OkButton()->click();
    EXPECT_EQ(project::Document().ProjectInfo.Title, LongText(73));
    EXPECT_EQ(PlainBeeps(), 0);
}

// The user's editing of a field that holds a long loaded text stays bounded:
// a typed character is refused with a beep and a paste is cut to the length
// loaded; once the user brings the text within the field's limit, that limit holds.
TEST_F(LoadedProjectTextTest, TheUsersEditingOfALongLoadedComboTextIsBounded) {
    const QString loaded = LongText(73);
    project::Document().ProjectInfo.Title = loaded;
    FichaProjeto sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    HistoryCombo* title = sheet.Combo(3);
    title->setFocus();
    title->lineEdit()->end(false);

    QTest::keyClicks(title, QStringLiteral("x"));
    EXPECT_EQ(title->currentText(), loaded) << "a full field refuses a typed character";
    EXPECT_EQ(PlainBeeps(), 1);

    QApplication::clipboard()->setText(QStringLiteral("0123456789"));
    title->lineEdit()->paste();
    EXPECT_EQ(title->currentText(), loaded) << "a paste is cut to the length loaded";
    EXPECT_EQ(PlainBeeps(), 2);

    // Two characters less, two may be typed again: the loaded length is the limit.
    QTest::keyClick(title, Qt::Key_Backspace);
    QTest::keyClick(title, Qt::Key_Backspace);
    QTest::keyClicks(title, QStringLiteral("xyz"));
    EXPECT_EQ(title->currentText(), loaded.left(71) + QStringLiteral("xy"));
    EXPECT_EQ(PlainBeeps(), 3);

    // Shortened below the limit, the field's own limit holds from then on.
    title->lineEdit()->selectAll();
    QTest::keyClicks(title, QStringLiteral("Short"));
    QTest::keyClicks(title, LongText(60));
    EXPECT_EQ(title->currentText(), QStringLiteral("Short") + LongText(45));
    EXPECT_EQ(PlainBeeps(), 3 + 15);
    title->lineEdit()->clear();
    QApplication::clipboard()->setText(LongText(60));
    title->lineEdit()->paste();
    EXPECT_EQ(title->currentText(), LongText(50));
    EXPECT_EQ(PlainBeeps(), 3 + 15 + 1);
    sheet.OkButton()->click();
    EXPECT_EQ(project::Document().ProjectInfo.Title, LongText(50));
}

TEST_F(LoadedProjectTextTest, TheUsersEditingOfALongLoadedMultiLineTextIsBounded) {
    const QString loaded = LongText(1511);
    project::Document().ProjectInfo.Comments = loaded;
    FichaProjeto sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    sheet.SelectTab(2);
    MultiLineBox* comments = sheet.MultiLine(2);
    comments->setFocus();

    // Typed in the middle of the full box, the character is refused and the end of the text stays.
    QTextCursor middle = comments->textCursor();
    middle.setPosition(700);
    comments->setTextCursor(middle);
    QTest::keyClicks(comments, QStringLiteral("X"));
    EXPECT_EQ(comments->Text(), loaded);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    comments->paste();
    EXPECT_EQ(comments->Text(), loaded) << "no room for a paste either";

    // Shortened by three, three characters of a paste go in where it was pasted.
    QTextCursor cut = comments->textCursor();
    cut.setPosition(100);
    cut.setPosition(103, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    comments->setTextCursor(cut);
    comments->paste();
    EXPECT_EQ(comments->Text(), loaded.left(100) + QStringLiteral("pas") + loaded.mid(103));

    // Replaced by a short text, the box takes 1,000 characters again.
    comments->selectAll();
    QTest::keyClicks(comments, QStringLiteral("Short"));
    QApplication::clipboard()->setText(LongText(1200, 'A'));
    comments->paste();
    EXPECT_EQ(comments->Text(), QStringLiteral("Short") + LongText(995, 'A'));
    sheet.OkButton()->click();
    EXPECT_EQ(project::Document().ProjectInfo.Comments, QStringLiteral("Short") + LongText(995, 'A'));
}

// The list commands empty the field without passing through its change rule;
// the field's own limit holds afterwards all the same.
TEST_F(LoadedProjectTextTest, AFieldEmptiedByAListCommandTakesItsOwnLimitAgain) {
    core::AppSettings().ProjectHistoryLists[2] = S + QStringLiteral("Pump house") + S;
    project::Document().ProjectInfo.Title = LongText(73);
    FichaProjeto sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    messages.answers = {platform::MessageAnswer::Yes};
    sheet.History(3)->RunCommand(kClearList);
    HistoryCombo* title = sheet.Combo(3);
    ASSERT_EQ(title->currentText(), QString());
    QApplication::clipboard()->setText(LongText(60));
    title->lineEdit()->paste();
    EXPECT_EQ(title->currentText(), LongText(50));
    EXPECT_EQ(PlainBeeps(), 1);
}

// A remembered entry longer than the field (kept whole when a long loaded text
// was confirmed) is shown whole when the user picks it.
TEST_F(LoadedProjectTextTest, ARememberedEntryLongerThanTheFieldIsShownWholeWhenPicked) {
    const QString entry = LongText(73);
    core::AppSettings().ProjectHistoryLists[2] = S + entry + S;
    FichaProjeto sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    HistoryCombo* title = sheet.Combo(3);
    title->setFocus();
    QTest::keyClick(title, Qt::Key_Down);
    EXPECT_EQ(title->currentText(), entry);
    EXPECT_EQ(PlainBeeps(), 0);
    sheet.OkButton()->click();
    EXPECT_EQ(project::Document().ProjectInfo.Title, entry);
}

// -- the drive data sheet ------------------------------------------------------------

class LoadedDriveTextTest : public DriveSheetTestBase {
protected:
    // Adds item 1 through the sheet with the given motor and machine sources.
    static void AddItem(int motorSource, int equipSource) {
        project::Document().AddingItem = true;
        FichaEntrada sheet;
        FillNumbers(sheet);
        sheet.SetPosition(C::MotorSource, motorSource);
        sheet.SetPosition(C::EquipSource, equipSource);
        sheet.OkButton()->click();
        ASSERT_TRUE(sheet.EntryAccepted());
    }
};

// Each limited text of the drive data sheet, loaded longer than its limit,
// comes back whole after OK, with no beep.
TEST_F(LoadedDriveTextTest, OkStoresEveryLongLoadedTextWhole) {
    struct Case {
        const char* name;
        int field;
        T text;
        int combo;        // ComboH index, 0 for the catalogue model box
        int motorSource;  // 0 history lists, 1 catalogue
        int equipSource;
        int limit;
        int loaded;
    };
    const Case cases[] = {
        {"tag", f::Tag, T::Tag, 1, 1, 1, 25, 69},
        {"motor type", f::MotorTipo, T::MotorTypeText, 2, 0, 1, 50, 77},
        {"motor model from the history lists", f::MotorModelo, T::MotorFeatures, 3, 0, 1, 50, 93},
        {"motor model from the catalogue", f::MotorModelo, T::MotorModel, 0, 1, 1, 50, 93},
        {"application", f::EquipAplicacao, T::EquipApplication, 4, 1, 0, 50, 51},
        {"equipment type", f::EquipTipo, T::EquipTypeText, 5, 1, 0, 50, 88},
    };
    for (const Case& c : cases) {
        project::WorkingDatabase().DeleteAllRows();
        project::RefreshItemCount();
        AddItem(c.motorSource, c.equipSource);
        const QString loaded = LongText(c.loaded);
        WriteField(c.field, loaded);
        const project::ItemValues before = Row(1);
        beeper.beeps.clear();

        project::Document().AddingItem = false;
        FichaEntrada sheet;
        sheet.show();
        EXPECT_EQ(sheet.GetText(c.text), loaded) << c.name << ": shown whole";
        const int limit = c.combo ? sheet.HistoryBox(c.combo)->MaxLength() : TypingLimit(sheet.TextBox(T::MotorModel));
        EXPECT_EQ(limit, c.limit) << c.name;
        sheet.OkButton()->click();
        ASSERT_TRUE(sheet.EntryAccepted()) << c.name;
        const project::ItemValues after = Row(1);
        EXPECT_EQ(after[c.field].toString(), loaded) << c.name << ": stored whole";
        for (size_t field = 1; field < after.size(); ++field)
            EXPECT_TRUE(after[field] == before[field]) << c.name << ", field " << field << ": "
                                                       << after[field].toString().toStdString() << " was "
                                                       << before[field].toString().toStdString();
        EXPECT_TRUE(beeper.beeps.empty()) << c.name << ": no beep";
    }
}

// The catalogue model box: a long loaded model refuses what is typed beyond it,
// and once shortened below 50 characters, 50 is its limit again.
TEST_F(LoadedDriveTextTest, TheUsersEditingOfALongLoadedModelIsBounded) {
    AddItem(1, 1);
    const QString loaded = LongText(93);
    WriteField(f::MotorModelo, loaded);
    project::Document().AddingItem = false;
    FichaEntrada sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    sheet.SelectTab(2);
    QLineEdit* model = sheet.TextBox(T::MotorModel);
    model->setFocus();
    model->end(false);
    QTest::keyClicks(model, QStringLiteral("x"));
    EXPECT_EQ(model->text(), loaded);
    model->home(false);
    QTest::keyClicks(model, QStringLiteral("y"));
    EXPECT_EQ(model->text(), loaded) << "nor at the start";

    model->selectAll();
    QTest::keyClicks(model, QStringLiteral("IE3"));
    QTest::keyClicks(model, LongText(60));
    EXPECT_EQ(model->text(), QStringLiteral("IE3") + LongText(47));
    sheet.OkButton()->click();
    ASSERT_TRUE(sheet.EntryAccepted());
    EXPECT_EQ(Row(1)[f::MotorModelo].toString(), QStringLiteral("IE3") + LongText(47));
}

// The motor sheet writes its model text into the catalogue model box; a longer
// one (a language file with longer names) is kept whole as well.
TEST_F(LoadedDriveTextTest, ALongModelHandedOverByTheMotorSheetIsKeptWhole) {
    project::Document().AddingItem = true;
    FichaEntrada sheet;
    FillNumbers(sheet);
    sheet.SetPosition(C::MotorSource, 1);
    const QString model = QStringLiteral("NEMA - ") + LongText(55);
    sheet.SetMotorModelText(model);
    EXPECT_EQ(sheet.GetText(T::MotorModel), model);
    sheet.OkButton()->click();
    ASSERT_TRUE(sheet.EntryAccepted());
    EXPECT_EQ(Row(1)[f::MotorModelo].toString(), model);
}

// As a user meets it: open a project file with long texts, confirm
// both sheets without touching a field, save, and the file keeps them whole.
TEST_F(LoadedDriveTextTest, AProjectFileKeepsItsLongTextsThroughBothSheetsAndSave) {
    AddItem(0, 0);
    project::ItemValues item = Row(1);
    const QString title = LongText(73);
    const QString comments = LongText(1511, 'A');
    const QString tag = LongText(69, 'k');
    const QString model = LongText(93, 'm');
    item[f::Tag] = tag;
    item[f::MotorModelo] = model;
    project::ProjectInfo info;
    info.Title = title;
    info.Comments = comments;
    info.Date = 45000;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long texts.tqa"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(project::ComposeProjectFile(info, {item}));
    }
    ASSERT_TRUE(project::OpenProject(path));
    {
        FichaProjeto sheet;
        sheet.OkButton()->click();
    }
    {
        project::Document().AddingItem = false;
        FichaEntrada sheet;
        sheet.OkButton()->click();
        ASSERT_TRUE(sheet.EntryAccepted());
    }
    ASSERT_TRUE(project::SaveProject(path));

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const project::ProjectFileReadResult read = project::ParseProjectFile(saved.readAll());
    ASSERT_EQ(read.status, project::ProjectFileStatus::Ok);
    EXPECT_EQ(read.content.info.Title, title);
    EXPECT_EQ(read.content.info.Comments, comments);
    ASSERT_EQ(read.content.items.size(), 1u);
    EXPECT_EQ(read.content.items[0][f::Tag].toString(), tag);
    EXPECT_EQ(read.content.items[0][f::MotorModelo].toString(), model);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(PlainBeeps(), 0);
}

// The header lines of a project file as written: key and value, in file order.
QStringList HeaderLines(const QByteArray& file) {
    QStringList lines;
    bool inside = false;
    for (const QByteArray& line : file.split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.startsWith(QLatin1Char('['))) inside = text.compare(QStringLiteral("[Projeto]"), Qt::CaseInsensitive) == 0;
        else if (inside && !text.isEmpty()) lines << text;
    }
    return lines;
}

// The sample project, whose footnote and comments hold line breaks, through the
// project sheet's OK without an edit and a save: its header is written as it
// was read, line breaks included.
TEST_F(LoadedDriveTextTest, TheSampleHeaderComesBackFromTheSheetAsItWasWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sample.tqa"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QStringList before = HeaderLines(original.readAll());
    original.close();
    ASSERT_TRUE(before.join(QString()).contains(QChar(23))) << "the sample has line breaks";

    ASSERT_TRUE(project::OpenProject(path));
    {
        FichaProjeto sheet;
        sheet.OkButton()->click();
    }
    ASSERT_TRUE(project::SaveProject(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(HeaderLines(saved.readAll()), before);
}

}  // namespace
}  // namespace torqa::sheets::testing
