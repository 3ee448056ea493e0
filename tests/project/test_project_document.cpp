/*
 * Exercises the document operations that work on the working record store: the item count that
 * follows cursor moves, deleting the current item behind a Yes/No box, stepping between items with
 * a beep at the limits, the add and select-data flow of the drive sheet, and opening the working
 * database. Each test reads state through the DocumentTest fixture's Document() and
 * WorkingDatabase(). It then checks what the messages and beeper recorders caught and the
 * main-window calls that a recording or scripted shell lists in order. Table-driven tests call
 * SetUp() again for each case.
 */
#include "ProjectTestSupport.h"

#include "project/ProjectFile.h"

#include <QTemporaryDir>

using namespace torqa;
using namespace torqa::project;
using namespace torqa::project::testing;
using platform::MessageAnswer;

namespace {

// True when the named call appears anywhere in the recorded list, for checks that care whether the
// main window was asked for something but not in which order.
bool Called(const std::vector<std::string>& calls, const char* what) {
    return std::find(calls.begin(), calls.end(), what) != calls.end();
}

}  // namespace

// ItemCount is not read live from the store: after AddNew and Update it still says 3, and only a
// cursor move refreshes it, so MoveLast gives 4 and, after Delete, Move(0) gives 3 again.
TEST_F(DocumentTest, ItemCountFollowsEveryCursorMove) {
    MakeItems(3);
    EXPECT_EQ(Document().ItemCount, 3);
    RecordStore& s = WorkingDatabase();
    s.AddNew();
    s.Update();
    EXPECT_EQ(Document().ItemCount, 3) << "refreshed when the cursor moves";
    s.MoveLast();
    EXPECT_EQ(Document().ItemCount, 4);
    s.Delete();
    s.Move(0);
    EXPECT_EQ(Document().ItemCount, 3);
}

// Each case holds the item count, the 1-based current item, the answer given to the box, and the
// expected current item, tags, tag under the cursor and modified flag. Deleting 2 of 3 keeps
// current 2, now on Item 3. Deleting 3 of 3 steps back to 2, deleting the only item leaves 0, and
// answering No keeps everything.
TEST_F(DocumentTest, DeleteFollowsTheEdgeCases) {
    struct Case {
        int count, current;
        MessageAnswer answer;
        int currentAfter;
        std::vector<std::string> tagsAfter;
        const char* tagUnderCursor;
        bool modified;
    } cases[] = {
        {3, 2, MessageAnswer::Yes, 2, {"Item 1", "Item 3"}, "Item 3", true},
        {3, 3, MessageAnswer::Yes, 2, {"Item 1", "Item 2"}, "Item 2", true},
        {3, 1, MessageAnswer::Yes, 1, {"Item 2", "Item 3"}, "Item 2", true},
        {1, 1, MessageAnswer::Yes, 0, {}, "", true},
        {3, 2, MessageAnswer::No, 2, {"Item 1", "Item 2", "Item 3"}, "Item 2", false},
    };
    for (const auto& c : cases) {
        SetUp();
        torqa::testing::RecordingShell shell;
        MakeItems(c.count);
        Document().CurrentItemNumber = c.current;
        // The cursor stands elsewhere: the command positions it on the current item itself.
        WorkingDatabase().MoveFirst();
        // One scripted answer, because the confirmation is the only box a delete without a
        // calculation error shows, which the size check below relies on.
        messages.shown.clear();
        messages.answers = {c.answer};

        DeleteDriveItem();

        const std::string where = std::to_string(c.current) + " of " + std::to_string(c.count);
        ASSERT_EQ(messages.shown.size(), 1u) << where;
        const auto& q = messages.shown[0];
        // The title carries the position, e.g. "Delete Item - Item 2 of 3". The text is two
        // language-file messages joined by a carriage return, in a warning box whose default is
        // No.
        EXPECT_EQ(q.title, QStringLiteral("Delete Item - Item %1 of %2").arg(c.current).arg(c.count)) << where;
        EXPECT_EQ(q.text, T(4121) + QLatin1Char('\r') + T(4122)) << where;
        EXPECT_EQ(q.icon, platform::MessageIcon::Warning);
        EXPECT_EQ(q.buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(q.defaultAnswer, MessageAnswer::No);

        EXPECT_EQ(Document().CurrentItemNumber, c.currentAfter) << where;
        EXPECT_EQ(Document().ItemCount, static_cast<int>(c.tagsAfter.size())) << where;
        EXPECT_EQ(Document().ProjectModified, c.modified) << where;
        if (c.tagsAfter.empty()) {
            EXPECT_TRUE(WorkingDatabase().IsBOF() && WorkingDatabase().IsEOF());
        } else {
            EXPECT_EQ(TagUnderCursor(), c.tagUnderCursor) << where;
        }
        EXPECT_EQ(Tags(), c.tagsAfter) << where;
        // A confirmed delete marks the window busy, redisplays through Exibir and ends idle; a
        // refused one makes no shell call.
        if (c.answer == MessageAnswer::Yes) {
            EXPECT_EQ(shell.calls, (std::vector<std::string>{"Busy", "Exibir", "Idle"})) << where;
        } else {
            EXPECT_TRUE(shell.calls.empty()) << where;
        }
    }
}

TEST_F(DocumentTest, DeleteWithoutItemsDoesNothing) {
    torqa::testing::RecordingShell shell;
    DeleteDriveItem();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(beeper.beeps.empty());
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_FALSE(Document().ProjectModified);
}

// The redisplay after the delete throws, yet the delete stands with one item left. The error shows
// as a second box carrying number 11 and the error's text, and the window still ends idle.
TEST_F(DocumentTest, DeleteReportsAnErrorOfTheCalculationAndKeepsGoing) {
    ScriptedShell shell;
    shell.onExibir = [] { throw CalculationError(CalculationError::kDivisionByZero, "Division by zero"); };
    MakeItems(2);
    messages.answers = {MessageAnswer::Yes};
    DeleteDriveItem();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, T(1009) + QStringLiteral(": 11\rDivision by zero"));
    EXPECT_EQ(messages.shown[1].title, T(1010));
    EXPECT_EQ(Document().ItemCount, 1);
    EXPECT_EQ(shell.calls.back(), "Idle") << "the main window is enabled again";
}

// As the table shows, indices 1 to 4 act as first, previous, next and last: on 1 of 3, index 3
// goes to 2 and 4 to 3; on 2 of 3, index 2 goes to 1. A move that cannot happen beeps once, as do
// all cover cases. Indices 0 and 5 neither move nor beep.
TEST_F(DocumentTest, GoToItemMovesOrBeeps) {
    struct Case { int count, current, index; bool cover; int currentAfter; bool beep; } cases[] = {
        {0, 0, 1, false, 0, true}, {0, 0, 2, false, 0, true}, {0, 0, 3, false, 0, true}, {0, 0, 4, false, 0, true},
        {3, 1, 1, false, 1, true}, {3, 1, 2, false, 1, true}, {3, 1, 3, false, 2, false}, {3, 1, 4, false, 3, false},
        {3, 3, 3, false, 3, true}, {3, 3, 4, false, 3, true}, {3, 3, 1, false, 1, false}, {3, 3, 2, false, 2, false},
        {3, 2, 2, false, 1, false}, {3, 2, 3, false, 3, false},
        {3, 2, 1, true, 2, true}, {3, 2, 3, true, 2, true}, {0, 0, 3, true, 0, true},
        {3, 2, 0, false, 2, false}, {3, 2, 5, false, 2, false},
    };
    for (const auto& c : cases) {
        SetUp();
        torqa::testing::RecordingShell shell;
        shell.coverActive = c.cover;
        MakeItems(c.count);
        Document().CurrentItemNumber = c.current;
        beeper.beeps.clear();
        GoToItem(c.index);
        const std::string where = "index " + std::to_string(c.index) + " on " + std::to_string(c.current) + " of " +
                                  std::to_string(c.count) + (c.cover ? " (cover)" : "");
        EXPECT_EQ(Document().CurrentItemNumber, c.currentAfter) << where;
        EXPECT_EQ(beeper.beeps, c.beep ? std::vector<int>{platform::kBeepDefault} : std::vector<int>{}) << where;
        // Only a real move redisplays through Exibir and leaves the cursor on the new current
        // item's row.
        const bool moved = c.currentAfter != c.current;
        EXPECT_EQ(Called(shell.calls, "Exibir"), moved) << where;
        if (moved) {
            EXPECT_EQ(TagUnderCursor(), "Item " + std::to_string(c.currentAfter)) << where;
        }
    }
}

// Add opens the sheet in adding mode, and Select Data does so only when there is no item. The
// selector follows only when the sheet stored a new item.
TEST_F(DocumentTest, AddOpensTheSheetInAddingModeAndThenTheSelector) {
    struct Case { bool add; bool sheetStores; int itemsBefore; bool selector; } cases[] = {
        {true, true, 2, true},    // Add, OK: the selector opens for the new item
        {true, false, 2, false},  // Add, Cancel: nothing more
        {false, true, 2, false},  // Select Data on an item that is only edited
        {false, true, 0, true},   // Select Data without items creates the first one
    };
    for (const auto& c : cases) {
        SetUp();
        ScriptedShell shell;
        MakeItems(c.itemsBefore);
        bool addingSeen = false;
        // The scripted sheet records whether adding mode was on when it opened, and when told to
        // store it appends a row tagged "new" and makes it the current item.
        shell.onDriveSheet = [&] {
            // What the sheet does: it sets AddingItem itself when there is no item.
            if (Document().CurrentItemNumber <= 0) Document().AddingItem = true;
            addingSeen = Document().AddingItem;
            if (!c.sheetStores) return;
            RecordStore& s = WorkingDatabase();
            if (Document().AddingItem) {
                s.AddNew();
                s.SetValue(field::Tag, QStringLiteral("new"));
                s.Update();
                s.MoveLast();
                Document().CurrentItemNumber = s.RecordCount();
            }
        };
        if (c.add) AddDriveItem();
        else ShowDriveSheet();
        EXPECT_EQ(addingSeen, c.add || c.itemsBefore == 0);
        EXPECT_FALSE(Document().AddingItem) << "cleared once the sheet has closed";
        EXPECT_EQ(Called(shell.calls, "ShowCadSelector"), c.selector) << c.add << c.sheetStores << c.itemsBefore;
    }
}

TEST_F(DocumentTest, ItemWindowsAreShownThroughTheMainWindow) {
    torqa::testing::RecordingShell shell;
    ShowCadSelector();
    ShowDriveStatus();
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"ShowCadSelector", "ShowDriveStatus"}));
}

// Each case first moves the cursor past the last row, so the call must position it itself. A
// current number of 2 or 3 stays, 7 is clamped to the last item 3 and 0 becomes 1. With every row
// deleted the number becomes 0.
TEST_F(DocumentTest, PositionOnCurrentItemKeepsTheInvariant) {
    MakeItems(3);
    struct Case { int current; int after; const char* tag; } cases[] = {{2, 2, "Item 2"}, {3, 3, "Item 3"}, {7, 3, "Item 3"}, {0, 1, "Item 1"}};
    for (const auto& c : cases) {
        Document().CurrentItemNumber = c.current;
        WorkingDatabase().MoveLast();
        WorkingDatabase().MoveNext();
        PositionOnCurrentItem();
        EXPECT_EQ(Document().CurrentItemNumber, c.after);
        EXPECT_EQ(TagUnderCursor(), c.tag);
    }
    WorkingDatabase().DeleteAllRows();
    Document().CurrentItemNumber = 2;
    PositionOnCurrentItem();
    EXPECT_EQ(Document().CurrentItemNumber, 0);
}

// An empty temporary folder fails with number 3024, and the binaries folder with a password given
// fails with 3031. Each gives one error box whose text starts with T(1011) and the numbered
// T(1009) line, ends with T(1012), and never contains the password.
TEST_F(DocumentTest, WorkingDatabaseFailureShowsTheMessageAndNeverThePassword) {
    QTemporaryDir dir;
    struct Case { QString folder; QString password; int number; } cases[] = {
        {dir.path(), QString(), 3024},
        {QStringLiteral(TORQA_BIN_DIR), QStringLiteral("hunter2-secret"), 3031},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        EXPECT_FALSE(OpenWorkingDatabase(c.folder, c.password));
        ASSERT_EQ(messages.shown.size(), 1u);
        const auto& m = messages.shown[0];
        EXPECT_EQ(m.title, T(1010));
        EXPECT_EQ(m.icon, platform::MessageIcon::Error);
        EXPECT_TRUE(m.text.startsWith(T(1011) + QStringLiteral("\r\r") + T(1009) + QStringLiteral(": %1\r").arg(c.number)))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("\r\r") + T(1012)));
        EXPECT_FALSE(m.text.contains(QStringLiteral("hunter2")));
    }
    EXPECT_TRUE(OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString()));
    EXPECT_EQ(Document().ItemCount, 0);
}

// The password is read from the Options section of the program settings. The settings folder is
// set to an empty string again at the end, so later tests do not read this temporary one.
TEST_F(DocumentTest, DatabasePasswordIsASettingEmptyByDefault) {
    QTemporaryDir dir;
    core::SetSettingsFolder(dir.path());
    EXPECT_EQ(DatabasePasswordSetting(), QString());
    core::SaveSetting(core::kProgramApplication, QStringLiteral("Options"), QStringLiteral("DatabasePassword"), QStringLiteral("pw"));
    EXPECT_EQ(DatabasePasswordSetting(), QStringLiteral("pw"));
    core::SetSettingsFolder(QString());
}

// Every listed message key and both captions must yield more than one character in each language
// file; AppSettings().IdiomaArquivo selects the file read.
TEST_F(DocumentTest, MessageTextsExistInBothLanguages) {
    for (const QString& file : {kEnglishFile, kPortugueseFile}) {
        core::AppSettings().IdiomaArquivo = file;
        for (int key : {1009, 1010, 1011, 1012, 1022, 1023, 1027, 1031, 1032, 1033, 4111, 4112, 4121, 4122})
            EXPECT_GT(Msg(key).size(), 1) << file.toStdString() << " msg " << key;
        EXPECT_GT(core::Translate(QStringLiteral("buttip"), 412).size(), 1);
        EXPECT_GT(core::Translate(QStringLiteral("lbl"), 211100, QString(), true).size(), 1);
    }
}
