/*
 * Tests the drive-item field table, opening of the template database and the RecordStore cursor,
 * edit, conversion, transaction and bulk-row operations. The fixture opens the generated template
 * with the empty password, so each StoreTest starts on an empty working copy, and rows are added
 * through the AddNew, SetValue and Update sequence. Error paths are checked by the number carried
 * in the StoreError that a call raises. One test switches the language file in the shared settings
 * and resets them at its end so that later tests see the defaults again.
 */
#include "core/Settings.h"
#include "project/DriveItemFields.h"
#include "project/RecordStore.h"
#include "project/TemplateDatabase.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QPoint>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace torqa::project;

namespace {

// Path to the template generated into the build directory. Every StoreTest opens it, and the
// working-copy test checks by digest that its bytes never change.
const QString kTemplate = QStringLiteral(TORQA_BIN_DIR "/tpl.wdb");

// Runs `f` and gives the number of the StoreError it raised, 0 when none.
int ErrorOf(const std::function<void()>& f) {
    // Only StoreError is caught here. Any other exception escapes to gtest, which reports the test
    // as failed rather than returning a number.
    try {
        f();
    } catch (const StoreError& e) {
        return e.number();
    }
    return 0;
}

// SHA-256 of the whole file contents, or an empty array when the file cannot be opened for
// reading. Comparing digests taken before and after shows whether the file was written.
QByteArray FileDigest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Each test gets a fresh RecordStore opened on the template, so the item table starts with zero
// rows.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { store.Open(kTemplate, QString()); }

    // Each tag becomes one saved row with only its TAG set. AddNew leaves the cursor where it was,
    // so callers move explicitly before reading.
    void AddTags(std::initializer_list<const char*> tags) {
        for (const char* t : tags) {
            store.AddNew();
            store.SetValue(field::Tag, QString::fromUtf8(t));
            store.Update();
        }
    }
    // Reads TAG from the current row. It throws StoreError when the cursor is on BOF, EOF or a
    // deleted row.
    QString TagHere() const { return store.Value(field::Tag).toString(); }

    RecordStore store;
};

}  // namespace

// Covers the fields whose names carry accents or Ø and checks three things for each: the position,
// the exact name, the kind, and that the name maps back to the same position.
TEST(DriveItemFields, PositionsNamesAndKindsOfTheFieldsWithAccents) {
    struct Case { int pos; const char* name; FieldKind kind; } cases[] = {
        {0, "Chave", FieldKind::RowKey},
        {1, "TAG", FieldKind::Text},
        {2, "Instituição", FieldKind::Integer},
        {8, "Esticador Posição", FieldKind::Integer},
        {9, "Esticador Direção", FieldKind::Integer},
        {11, "Motor Cadastrado", FieldKind::YesNo},
        {16, "Motor Potência", FieldKind::Double},
        {17, "Motor Rotação", FieldKind::Double},
        {19, "Motor União", FieldKind::Integer},
        {22, "Equip AplicaçãoN", FieldKind::Integer},
        {26, "Equip RelaçãoPré", FieldKind::YesNo},
        {34, "Temperatura", FieldKind::Double},
        {35, "Ventilação", FieldKind::Integer},
        {36, "Poluentes", FieldKind::Text},
        {37, "Perfil", FieldKind::Integer},
        {39, "ØMotor", FieldKind::Double},
        {40, "ØEquip", FieldKind::Double},
        {41, "Inclinação", FieldKind::Double},
        {42, "Perfil Grupo", FieldKind::Integer},
        {44, "ØMotor Grupo", FieldKind::Integer},
        {46, "Inclinação Grupo", FieldKind::Integer},
    };
    // Names are built with fromUtf8, so the comparison is against the exact Unicode text and not a
    // Latin-1 reading of the source bytes.
    for (const auto& c : cases) {
        const FieldDef* f = FieldAt(c.pos);
        ASSERT_NE(f, nullptr) << c.pos;
        EXPECT_EQ(f->position, c.pos);
        EXPECT_EQ(FieldName(c.pos), QString::fromUtf8(c.name)) << c.pos;
        EXPECT_EQ(f->kind, c.kind) << c.pos;
        EXPECT_EQ(FieldPositionByName(QString::fromUtf8(c.name)), c.pos) << c.name;
    }
}

// The four counted kinds sum to 6 + 3 + 10 + 27 = 46, and the row key at position 0 makes 47. This
// agrees with FieldCount() on an open store and with FieldAt(47) being out of range.
TEST(DriveItemFields, EveryPositionOnceAndKindCounts) {
    const auto& table = DriveItemFieldTable();
    int text = 0, yesNo = 0, dbl = 0, whole = 0;
    for (int p = 0; p < kStoreFieldCount; ++p) {
        EXPECT_EQ(table[static_cast<std::size_t>(p)].position, p);
        // If two positions shared a name, the lookup could return only one of them, so the round
        // trip would fail for the other.
        EXPECT_EQ(FieldPositionByName(FieldName(p)), p) << "names are unique";
        switch (table[static_cast<std::size_t>(p)].kind) {
        case FieldKind::Text: ++text; break;
        case FieldKind::YesNo: ++yesNo; break;
        case FieldKind::Double: ++dbl; break;
        case FieldKind::Integer: ++whole; break;
        // The row key and any kind not counted above fall here. The four expected counts therefore
        // leave exactly one position, the key, uncounted.
        default: break;
        }
    }
    EXPECT_EQ(text, 6);    // 1, 12, 14, 21, 23, 36
    EXPECT_EQ(yesNo, 3);   // 11, 20, 26
    EXPECT_EQ(dbl, 10);    // 16-18, 27, 28, 34, 38-41
    EXPECT_EQ(whole, 27);
    // Only positions 0 to 46 have a definition, and a position on either side gives nullptr rather
    // than throwing.
    EXPECT_EQ(FieldAt(-1), nullptr);
    EXPECT_EQ(FieldAt(47), nullptr);
}

TEST(DriveItemFields, NamesCompareIgnoringCase) {
    // Matching ignores case, including ç, ã and Ø against ø, but nothing else is loosened. A
    // trailing space, the empty name and a name outside the table all give -1.
    struct Case { const char* name; int pos; } cases[] = {
        {"tag", 1}, {"INSTITUIÇÃO", 2}, {"ømotor", 39}, {"øequip grupo", 45}, {"Ordem", -1}, {"", -1}, {"TAG ", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldPositionByName(QString::fromUtf8(c.name)), c.pos) << c.name;
}

// The selection fields 37 to 46 report a default that the calculation reads when they hold no
// value. Position 41 is the only one whose default is not zero. Other fields, such as text at 1
// and 36 or the double at 16, have no default.
TEST(DriveItemFields, DefaultsTheCalculationReadsForSelectionFields) {
    struct Case { int pos; std::optional<double> value; } cases[] = {
        {37, 0.0}, {38, 0.0}, {39, 0.0}, {40, 0.0}, {41, 180.0}, {42, 0.0}, {43, 0.0}, {44, 0.0}, {45, 0.0}, {46, 0.0},
        {1, std::nullopt}, {16, std::nullopt}, {36, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NoValueDefault(c.pos), c.value) << c.pos;
}

// The template must already exist before the tests run, and it must open with an empty item table
// of 47 fields.
TEST(TemplateDatabase, GeneratedTemplateHoldsTheItemTableAndOpensWithTheEmptyPassword) {
    ASSERT_TRUE(QFileInfo::exists(kTemplate));
    RecordStore s;
    s.Open(kTemplate, QString());
    EXPECT_TRUE(s.IsOpen());
    EXPECT_EQ(s.RecordCount(), 0);
    EXPECT_EQ(s.FieldCount(), 47);
}

// A template is made in a temporary directory with a non-empty password. Only the exact text opens
// it: the empty password, a prefix and an uppercase variant are all rejected.
TEST(TemplateDatabase, PasswordMustAgreeAndIsNeverInTheMessage) {
    QTemporaryDir dir;
    const QString tpl = dir.filePath("tpl.wdb");
    QString error;
    ASSERT_TRUE(CreateTemplateDatabase(tpl, QStringLiteral("s3cret-Ø"), &error)) << error.toStdString();
    struct Case { const char* password; int error; } cases[] = {
        {"s3cret-Ø", 0}, {"", StoreError::kInvalidPassword}, {"s3cret", StoreError::kInvalidPassword}, {"S3CRET-Ø", StoreError::kInvalidPassword},
    };
    for (const auto& c : cases) {
        RecordStore s;
        try {
            s.Open(tpl, QString::fromUtf8(c.password));
            // This line is reached only when Open did not throw, so only the case that expects no
            // error may get here.
            EXPECT_EQ(c.error, 0) << c.password;
        } catch (const StoreError& e) {
            EXPECT_EQ(e.number(), c.error) << c.password;
            // Even the ASCII prefix of the password must not appear in the message. A failed Open
            // also leaves the store closed.
            EXPECT_EQ(std::string(e.what()).find("s3cret"), std::string::npos);
            EXPECT_FALSE(s.IsOpen());
        }
    }
    // The generated template was made with the empty password.
    RecordStore s;
    // Any non-empty password fails on the generated template.
    EXPECT_EQ(ErrorOf([&] { s.Open(kTemplate, QStringLiteral("x")); }), StoreError::kInvalidPassword);
}

// Four unusable files are built: random bytes, an SQLite file with a table of the right name but
// the wrong columns, one of our templates with a renamed column, and a zero-length file. Paths
// that do not exist are also tried.
TEST(TemplateDatabase, MissingDamagedOrForeignTemplatesAreErrors) {
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.wdb");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 copies of one byte do not form an SQLite header, so the file cannot be read as a
        // database.
        f.write(QByteArray(4096, '\x5a'));
    }
    const QString foreign = dir.filePath("foreign.wdb");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.toUtf8().constData(), &db), SQLITE_OK);
        // This file shares the item table's name but has only two columns, so the table name alone
        // does not make a file recognised.
        sqlite3_exec(db, "CREATE TABLE Projeto (Chave INTEGER PRIMARY KEY, TAG TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // A template of ours whose item table lost a column.
    const QString altered = dir.filePath("altered.wdb");
    ASSERT_TRUE(CreateTemplateDatabase(altered, QString(), nullptr));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(altered.toUtf8().constData(), &db), SQLITE_OK);
        // One renamed column is enough for the file to be rejected, even though every other part
        // of it came from CreateTemplateDatabase.
        ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE Projeto RENAME COLUMN \"ØMotor\" TO \"OMotor\"", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const QString empty = dir.filePath("empty.wdb");
    // The temporary QFile is destroyed at the end of this statement, which leaves a zero-length
    // file on disk.
    QFile(empty).open(QIODevice::WriteOnly);
    struct Case { QString path; int error; } cases[] = {
        {dir.filePath("missing.wdb"), StoreError::kFileNotFound},
        {dir.path(), StoreError::kFileNotFound},
        {garbage, StoreError::kUnrecognisedDatabase},
        {foreign, StoreError::kUnrecognisedDatabase},
        {altered, StoreError::kUnrecognisedDatabase},
        {empty, StoreError::kUnrecognisedDatabase},
    };
    for (const auto& c : cases) {
        RecordStore s;
        EXPECT_EQ(ErrorOf([&] { s.Open(c.path, QString()); }), c.error) << c.path.toStdString();
        // A failed Open leaves no working file behind, so WorkingFilePath stays empty.
        EXPECT_FALSE(s.IsOpen());
        EXPECT_TRUE(s.WorkingFilePath().isEmpty());
    }
}

// The store works on a copy that is placed in the system temp directory, has a name starting with
// KEL and is readable only by its owner. It is deleted by Close, after which any move throws
// kNotOpen.
TEST_F(StoreTest, WorksOnAPrivateLockedCopyThatIsDeletedOnClose) {
    const QByteArray before = FileDigest(kTemplate);
    const QString path = store.WorkingFilePath();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_NE(QFileInfo(path).canonicalFilePath(), QFileInfo(kTemplate).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("KEL")));
    // Both sides go through absolute paths so that a relative or oddly written temp path still
    // compares equal.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // Masking out the owner bits must leave nothing, which means no group or other read or write
    // permission is set.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    AddTags({"A", "B"});
    EXPECT_EQ(FileDigest(kTemplate), before) << "the template is never written";

    // Another connection can neither read nor write the locked working file.
    sqlite3* other = nullptr;
    // Opening succeeds because SQLite touches the file lazily. The lock only shows when the
    // statement below runs and fails.
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_NE(sqlite3_exec(other, "SELECT count(*) FROM Projeto", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    store.Close();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(ErrorOf([&] { store.MoveFirst(); }), StoreError::kNotOpen);
}

// On an empty table the absolute moves (MoveFirst, MoveLast and Move by any count) succeed and do
// nothing. Single steps and row access throw kNoCurrentRow, and saving, cancelling or setting a
// value without AddNew or Edit throws kUpdateWithoutEdit.
TEST_F(StoreTest, EmptyTableIsBeforeAndAfterAndHasNoCurrentRow) {
    EXPECT_TRUE(store.IsBOF());
    EXPECT_TRUE(store.IsEOF());
    EXPECT_EQ(store.AbsolutePosition(), -1);
    struct Case { const char* what; std::function<void()> op; int error; } cases[] = {
        {"MoveFirst", [&] { store.MoveFirst(); }, 0},
        {"MoveLast", [&] { store.MoveLast(); }, 0},
        {"Move 0", [&] { store.Move(0); }, 0},
        {"Move 3", [&] { store.Move(3); }, 0},
        {"MoveNext", [&] { store.MoveNext(); }, StoreError::kNoCurrentRow},
        {"MovePrevious", [&] { store.MovePrevious(); }, StoreError::kNoCurrentRow},
        {"Value", [&] { store.Value(1); }, StoreError::kNoCurrentRow},
        {"Edit", [&] { store.Edit(); }, StoreError::kNoCurrentRow},
        {"Delete", [&] { store.Delete(); }, StoreError::kNoCurrentRow},
        {"Update", [&] { store.Update(); }, StoreError::kUpdateWithoutEdit},
        {"CancelUpdate", [&] { store.CancelUpdate(); }, StoreError::kUpdateWithoutEdit},
        {"SetValue", [&] { store.SetValue(1, QStringLiteral("x")); }, StoreError::kUpdateWithoutEdit},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.op), c.error) << c.what;
        // None of the calls, whether it failed or not, may leave the empty table's BOF or EOF
        // state.
        EXPECT_TRUE(store.IsBOF() && store.IsEOF()) << c.what;
    }
}

// Stepping past the last row sets EOF, and a further MoveNext throws. MovePrevious from EOF
// returns to the last row. Stepping before the first row sets BOF but not EOF.
TEST_F(StoreTest, CursorMovesOverTheRowsInItemOrder) {
    AddTags({"A", "B", "C"});
    EXPECT_EQ(store.RecordCount(), 3);
    store.MoveFirst();
    EXPECT_EQ(TagHere(), "A");
    EXPECT_FALSE(store.IsBOF());
    store.MoveNext();
    EXPECT_EQ(TagHere(), "B");
    store.MoveNext();
    EXPECT_EQ(TagHere(), "C");
    store.MoveNext();
    EXPECT_TRUE(store.IsEOF());
    EXPECT_EQ(ErrorOf([&] { store.MoveNext(); }), StoreError::kNoCurrentRow);
    EXPECT_EQ(ErrorOf([&] { store.Value(1); }), StoreError::kNoCurrentRow);
    store.MovePrevious();
    EXPECT_EQ(TagHere(), "C");
    store.MoveFirst();
    store.MovePrevious();
    EXPECT_TRUE(store.IsBOF());
    EXPECT_FALSE(store.IsEOF());
    EXPECT_EQ(ErrorOf([&] { store.MovePrevious(); }), StoreError::kNoCurrentRow);
    store.MoveNext();
    EXPECT_EQ(TagHere(), "A");
    store.MoveLast();
    EXPECT_EQ(TagHere(), "C");
    // AbsolutePosition is zero-based, so the third row reports 2.
    EXPECT_EQ(store.AbsolutePosition(), 2);
}

// Move is relative to the current row, here B at index 1. Index 1 + 2 = 3 equals the row count and
// lands on EOF. Index 1 - 2 = -1 lands on BOF. Counts beyond either end also stop there without
// error.
TEST_F(StoreTest, MoveByRowsFromTheSecondRow) {
    AddTags({"A", "B", "C"});
    struct Case { int rows; const char* tag; bool bof, eof; } cases[] = {
        {0, "B", false, false}, {1, "C", false, false}, {-1, "A", false, false},
        {2, "", false, true}, {5, "", false, true}, {-2, "", true, false}, {-100000, "", true, false},
    };
    for (const auto& c : cases) {
        store.MoveFirst();
        store.MoveNext();
        store.Move(c.rows);
        EXPECT_EQ(store.IsBOF(), c.bof) << c.rows;
        EXPECT_EQ(store.IsEOF(), c.eof) << c.rows;
        if (!c.bof && !c.eof) {
            EXPECT_EQ(TagHere(), c.tag) << c.rows;
        }
    }
    // From before the first row and after the last.
    store.MoveFirst();
    // BOF acts as index -1, so Move(2) reaches index 1, which is B. EOF acts as index 3, so
    // Move(-1) below reaches index 2, which is C.
    store.MovePrevious();
    store.Move(2);
    EXPECT_EQ(TagHere(), "B");
    store.MoveLast();
    store.MoveNext();
    store.Move(-1);
    EXPECT_EQ(TagHere(), "C");
}

TEST_F(StoreTest, EveryMoveNotifies) {
    AddTags({"A", "B"});
    int moves = 0;
    int countSeen = -1;
    // The listener reads the store from inside the callback, so the store must be in a consistent
    // state by the time it is notified.
    store.SetMoveListener([&] {
        ++moves;
        countSeen = store.RecordCount();
    });
    store.MoveFirst();
    store.MoveNext();
    // Move(0) counts as a move even though the row does not change.
    store.Move(0);
    store.MovePrevious();
    store.MoveLast();
    EXPECT_EQ(moves, 5);
    store.Delete();  // deleting does not move; the caller moves by 0 to refresh
    EXPECT_EQ(moves, 5);
    store.Move(0);
    EXPECT_EQ(moves, 6);
    // The listener ran after the delete and saw the reduced count, 2 - 1 = 1.
    EXPECT_EQ(countSeen, 1);
}

TEST_F(StoreTest, AddNewStartsEmptyAndLeavesTheCursorWhereItWas) {
    AddTags({"A", "B"});
    store.MoveFirst();
    store.AddNew();
    // A pending add has no values at all, not even the row key.
    for (int p = 0; p < kStoreFieldCount; ++p) EXPECT_FALSE(store.Value(p).isValid()) << p;
    store.Update();
    EXPECT_EQ(store.RecordCount(), 3);
    // After saving the add, the cursor is back on A, where it was before AddNew.
    EXPECT_EQ(TagHere(), "A");
    store.MoveLast();
    // The loop starts at 1 because position 0, the key, is given a value when the row is saved.
    for (int p = 1; p < kStoreFieldCount; ++p) EXPECT_TRUE(store.IsNull(p)) << p;
    EXPECT_TRUE(store.Value(0).isValid()) << "the saved row has its key";
}

// While editing, Value returns the pending value. CancelUpdate restores the stored one, and Update
// stores it and ends the edit, so a second Update has no edit to save. Field names in SetValue
// ignore case.
TEST_F(StoreTest, EditUpdateAndCancel) {
    AddTags({"A"});
    store.MoveFirst();
    store.Edit();
    store.SetValue(QStringLiteral("TAG"), QStringLiteral("changed"));
    EXPECT_EQ(TagHere(), "changed") << "reading while editing gives the pending value";
    store.CancelUpdate();
    EXPECT_EQ(TagHere(), "A");
    store.Edit();
    store.SetValue(QStringLiteral("tag"), QStringLiteral("kept"));
    store.Update();
    EXPECT_EQ(TagHere(), "kept");
    EXPECT_EQ(ErrorOf([&] { store.Update(); }), StoreError::kUpdateWithoutEdit);
    // An add cancelled leaves the table as it was.
    store.AddNew();
    store.SetValue(1, QStringLiteral("new"));
    store.CancelUpdate();
    // The cancelled add never reached the table, so the count stays at the single row.
    EXPECT_EQ(store.RecordCount(), 1);
    // Moving drops a pending edit.
    store.Edit();
    store.SetValue(1, QStringLiteral("dropped"));
    // A pending edit is dropped by any move, even a move by 0, and the stored value stays.
    store.Move(0);
    EXPECT_FALSE(store.IsEditing());
    EXPECT_EQ(TagHere(), "kept");
}

TEST_F(StoreTest, DeleteLeavesAGapThatMovesResolve) {
    // After a delete the cursor rests on a gap at the deleted index. Move(0) lands on the row now
    // at that index, or on the new last row when the gap was at the end. For example, deleting C
    // at index 2 of A, B, C and then calling Move(0) lands on B. MoveNext goes to the row that
    // followed the deleted one and MovePrevious to the row before it.
    struct Case { int deleteAt; int then; const char* tag; bool bof, eof; } cases[] = {
        // then: 0 Move(0), 1 MoveNext, -1 MovePrevious
        {1, 0, "C", false, false}, {1, 1, "C", false, false}, {1, -1, "A", false, false},
        {2, 0, "B", false, false}, {2, 1, "", false, true}, {2, -1, "B", false, false},
        {0, 0, "B", false, false}, {0, -1, "", true, false},
    };
    for (const auto& c : cases) {
        // The same store is used by every case, so the table is emptied before the three rows are
        // added again.
        store.DeleteAllRows();
        AddTags({"A", "B", "C"});
        store.MoveFirst();
        store.Move(c.deleteAt);
        store.Delete();
        EXPECT_EQ(store.RecordCount(), 2);
        // On the gap, reading a value or deleting again throws kRowDeleted, which is a different
        // number from the no-current-row case.
        EXPECT_EQ(ErrorOf([&] { store.Value(1); }), StoreError::kRowDeleted);
        EXPECT_EQ(ErrorOf([&] { store.Delete(); }), StoreError::kRowDeleted);
        if (c.then == 0) store.Move(0);
        if (c.then == 1) store.MoveNext();
        if (c.then == -1) store.MovePrevious();
        EXPECT_EQ(store.IsBOF(), c.bof) << c.deleteAt << " " << c.then;
        EXPECT_EQ(store.IsEOF(), c.eof) << c.deleteAt << " " << c.then;
        if (!c.bof && !c.eof) {
            EXPECT_EQ(TagHere(), c.tag) << c.deleteAt << " " << c.then;
        }
    }
}

TEST_F(StoreTest, DeletingFromTheLastRowBackwardsEmptiesTheTable) {
    AddTags({"A", "B", "C", "D"});
    store.MoveLast();
    int guard = 0;
    // Each pass deletes the current row and steps to the row before it, so four rows take four
    // passes. After A at index 0 is deleted, MovePrevious reaches BOF and ends the loop. The guard
    // caps the loop at nine passes.
    while (!store.IsBOF() && ++guard < 10) {
        store.Delete();
        store.MovePrevious();
    }
    EXPECT_EQ(store.RecordCount(), 0);
    // Deleting the only row and moving by 0 leaves an empty table without error.
    AddTags({"X"});
    store.MoveFirst();
    store.Delete();
    // Moving by 0 from the gap left in a now-empty table gives BOF and EOF with no error.
    store.Move(0);
    EXPECT_EQ(store.RecordCount(), 0);
    EXPECT_TRUE(store.IsBOF() && store.IsEOF());
}

// Values are set by name, with any case, or by position, and are converted to the field's kind.
// Text "30" becomes the double 30, and a bool stays a bool. A field that was never set reads back
// as an invalid QVariant.
TEST_F(StoreTest, FieldsByNameAndPositionWithKinds) {
    store.AddNew();
    store.SetValue(QString::fromUtf8("ØMotor"), 125.5);
    store.SetValue(QString::fromUtf8("inclinação"), QStringLiteral("30"));
    store.SetValue(field::MotorCadastrado, true);
    store.SetValue(field::Tag, QString::fromUtf8("Ventilador Ø ç ã €"));
    store.Update();
    store.MoveFirst();
    EXPECT_DOUBLE_EQ(store.Value(39).toDouble(), 125.5);
    EXPECT_EQ(store.Value(39).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(store.Value(QString::fromUtf8("Inclinação")).toDouble(), 30.0);
    EXPECT_EQ(store.Value(11).typeId(), QMetaType::Bool);
    EXPECT_TRUE(store.Value(11).toBool());
    EXPECT_EQ(store.Value(1).toString(), QString::fromUtf8("Ventilador Ø ç ã €"));
    EXPECT_FALSE(store.Value(QStringLiteral("Perfil")).isValid()) << "no value";
    EXPECT_TRUE(store.Value(0).isValid());
    // Kind and Position are static and come from the field table, so they need no open store.
    EXPECT_EQ(RecordStore::Kind(0), FieldKind::RowKey);
    EXPECT_EQ(RecordStore::Kind(36), FieldKind::Text);
    EXPECT_EQ(RecordStore::Position(QString::fromUtf8("Equip RelaçãoPré")), 26);

    struct Case { const char* what; std::function<void()> op; int error; } cases[] = {
        {"unknown name", [&] { store.Value(QStringLiteral("Motor")); }, StoreError::kNoSuchField},
        {"position 47", [&] { store.Value(47); }, StoreError::kNoSuchField},
        {"position -1", [&] { store.Value(-1); }, StoreError::kNoSuchField},
        {"kind of 47", [&] { RecordStore::Kind(47); }, StoreError::kNoSuchField},
        {"write row key", [&] { store.Edit(); store.SetValue(0, 5); }, StoreError::kFieldReadOnly},
        {"write unknown name", [&] { store.Edit(); store.SetValue(QStringLiteral("Ordem"), 5); }, StoreError::kNoSuchField},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.op), c.error) << c.what;
        // Some cases start an edit before they fail, and cancelling it lets the next case start
        // with no pending change.
        if (store.IsEditing()) store.CancelUpdate();
    }
}

// What the store says of its errors reads in the language in use.
TEST_F(StoreTest, ItsErrorsAreDescribedInTheLanguageInUse) {
    // The description, not what(), carries the localised text. An op that throws nothing yields a
    // string that matches neither language.
    auto descriptionOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const StoreError& e) {
            return QString::fromStdString(e.description());
        }
        return QStringLiteral("no error");
    };
    // The missing path appears verbatim at the end of both messages.
    const QString missing = QStringLiteral("/no/such/tpl.wdb");
    struct Case { const char* what; std::function<void()> op; const char* english; const char* portuguese; } cases[] = {
        {"unknown field", [&] { store.Value(QStringLiteral("Motor")); }, "The working item table has no field \"Motor\".",
         "A tabela de itens de trabalho não tem o campo \"Motor\"."},
        {"no current row", [&] { store.Value(1); }, "There is no current item.", "Não há item atual."},
        {"a text for a number", [&] { store.AddNew(); store.SetValue(field::Dias, QStringLiteral("abc")); },
         "Data type conversion error: the value does not suit the kind of its field.",
         "Erro de conversão de tipo de dados: o valor não serve para o tipo do seu campo."},
        {"a number too large", [&] { store.AddNew(); store.SetValue(field::Dias, 99999); },
         "Overflow: a value is too large for the calculation or for its field.",
         "Estouro: um valor é grande demais para o cálculo ou para o seu campo."},
        {"update without edit", [&] { store.Update(); }, "An item was saved or cancelled without being added or edited.",
         "Um item foi gravado ou cancelado sem ter sido incluído ou editado."},
        {"missing template", [&] { RecordStore other; other.Open(missing, QString()); },
         "The template database was not found: /no/such/tpl.wdb", "O banco de dados modelo não foi encontrado: /no/such/tpl.wdb"},
        {"wrong password", [&] { RecordStore other; other.Open(kTemplate, QStringLiteral("x")); },
         "The database password setting does not match the template database.",
         "A senha do banco de dados nas configurações não corresponde ao banco de dados modelo."},
    };
    // Each pass points IdiomaArquivo at one language file and raises every error again under that
    // setting.
    for (const bool english : {true, false}) {
        torqa::core::AppSettings().IdiomaArquivo =
            QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/") + (english ? QStringLiteral("English.lng") : QStringLiteral("Portugues.lng"));
        for (const auto& c : cases) {
            EXPECT_EQ(descriptionOf(c.op), QString::fromUtf8(english ? c.english : c.portuguese)) << c.what;
            // The conversion and overflow cases leave a pending add. It must be cancelled before
            // the next case, so that the update-without-edit case really has no edit.
            if (store.IsEditing()) store.CancelUpdate();
        }
    }
    // The settings are shared, so they are reset to keep later tests from reading the Portuguese
    // file.
    torqa::core::ResetSettings();
}

TEST_F(StoreTest, ValuesAreCheckedAgainstTheFieldKind) {
    // Dias is a 16-bit whole number. Text is trimmed, and halves round to even: 5.5 gives 6, 4.5
    // gives 4 and 2.5 gives 2. The range -32768 to 32767 holds, so 32768 and 40000 overflow. A
    // double accepts an exponent but not a decimal comma. A flag takes 1, -1, 0 or a true or false
    // word. A number put into a text field becomes text. An empty QVariant stays empty for any
    // kind.
    struct Case { const char* field; QVariant in; QVariant out; int error; } cases[] = {
        {"Dias", QStringLiteral("5"), 5, 0},
        {"Dias", QStringLiteral(" 7 "), 7, 0},
        {"Dias", QStringLiteral("5.5"), 6, 0},
        {"Dias", QStringLiteral("4.5"), 4, 0},
        {"Dias", 2.5, 2, 0},
        {"Dias", QStringLiteral("abc"), {}, StoreError::kConversion},
        {"Dias", QStringLiteral(""), {}, StoreError::kConversion},
        {"Dias", QStringLiteral("5 days"), {}, StoreError::kConversion},
        {"Dias", 40000, {}, StoreError::kOverflow},
        {"Dias", QStringLiteral("-32768"), -32768, 0},
        {"Dias", QStringLiteral("32768"), {}, StoreError::kOverflow},
        {"Motor Potência", QStringLiteral("75E-1"), 7.5, 0},
        {"Motor Potência", QStringLiteral("7.5"), 7.5, 0},
        {"Motor Potência", QStringLiteral("7,5"), {}, StoreError::kConversion},
        {"Motor Potência", QStringLiteral("1e999"), {}, StoreError::kOverflow},
        {"Motor Potência", 3, 3.0, 0},
        {"Motor Cadastrado", QStringLiteral("1"), true, 0},
        {"Motor Cadastrado", QStringLiteral("0"), false, 0},
        {"Motor Cadastrado", QStringLiteral("-1"), true, 0},
        {"Motor Cadastrado", QStringLiteral("True"), true, 0},
        {"Motor Cadastrado", QStringLiteral("false"), false, 0},
        {"Motor Cadastrado", 0, false, 0},
        {"Motor Cadastrado", QStringLiteral("yes"), {}, StoreError::kConversion},
        {"TAG", 7.5, QStringLiteral("7.5"), 0},
        {"TAG", QStringLiteral(""), QStringLiteral(""), 0},
        {"Poluentes", QStringLiteral("00000000"), QStringLiteral("00000000"), 0},
        {"TAG", QVariant(), QVariant(), 0},
        {"Dias", QVariant(), QVariant(), 0},
    };
    // All cases edit the single row. A failed case cancels its edit, so the row keeps the value
    // from the last case that succeeded.
    AddTags({"row"});
    store.MoveFirst();
    for (const auto& c : cases) {
        store.Edit();
        const int error = ErrorOf([&] { store.SetValue(QString::fromUtf8(c.field), c.in); });
        EXPECT_EQ(error, c.error) << c.field << " " << c.in.toString().toStdString();
        if (error == 0) {
            store.Update();
            const QVariant got = store.Value(QString::fromUtf8(c.field));
            EXPECT_EQ(got.isValid(), c.out.isValid()) << c.field << " " << c.in.toString().toStdString();
            if (c.out.isValid()) {
                // The text forms are compared so that a whole number stored in a different integer
                // type still matches the expected int.
                EXPECT_EQ(got.toString(), c.out.toString()) << c.field << " " << c.in.toString().toStdString();
            }
        } else {
            store.CancelUpdate();
        }
    }
}

// Currency rounds to four decimals: 1.23456 gives 1.2346 and 2.00005 gives 2.0. A date becomes a
// day count, 40000 for the QDate shown, and the same count is accepted as text. A count as large
// as 1e9 is out of range. A QPoint has no numeric form, so it throws.
TEST(ConvertForField, CurrencyAndDateKinds) {
    EXPECT_DOUBLE_EQ(ConvertForField(FieldKind::Currency, 1.23456).toDouble(), 1.2346);
    EXPECT_DOUBLE_EQ(ConvertForField(FieldKind::Currency, QStringLiteral("2.00005")).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(ConvertForField(FieldKind::Date, QDate(2009, 7, 6)).toDouble(), 40000.0);
    EXPECT_DOUBLE_EQ(ConvertForField(FieldKind::Date, QStringLiteral("40000")).toDouble(), 40000.0);
    EXPECT_THROW(ConvertForField(FieldKind::Date, 1e9), StoreError);
    EXPECT_THROW(ConvertForField(FieldKind::Double, QVariant::fromValue(QPoint(1, 2))), StoreError);
    // A memo keeps its CR LF pair unchanged.
    EXPECT_EQ(ConvertForField(FieldKind::Memo, QStringLiteral("a\r\nb")).toString(), QStringLiteral("a\r\nb"));
}

// The rollback undoes both the emptying of the table and the three adds that followed, so A and B
// return in their order.
TEST_F(StoreTest, RollbackRestoresTheRows) {
    AddTags({"A", "B"});
    store.BeginTransaction();
    store.DeleteAllRows();
    AddTags({"X", "Y", "Z"});
    EXPECT_EQ(store.RecordCount(), 3);
    store.RollbackTransaction();
    EXPECT_EQ(store.RecordCount(), 2);
    store.MoveFirst();
    EXPECT_EQ(TagHere(), "A");
    store.MoveNext();
    EXPECT_EQ(TagHere(), "B");
    // After a rollback new rows still go to the end.
    AddTags({"C"});
    store.MoveLast();
    EXPECT_EQ(TagHere(), "C");
}

// Every value is converted before any row is written. The "five" in the third row therefore leaves
// the table at its one row, without B or C.
TEST_F(StoreTest, AppendRowsChecksEveryValueBeforeWriting) {
    AddTags({"A"});
    std::vector<ItemValues> rows(3);
    rows[0][field::Tag] = QStringLiteral("B");
    rows[1][field::Tag] = QStringLiteral("C");
    rows[1][field::Dias] = QStringLiteral("5");
    rows[2][field::Tag] = QStringLiteral("D");
    rows[2][field::Dias] = QStringLiteral("five");
    EXPECT_EQ(ErrorOf([&] { store.AppendRows(rows); }), StoreError::kConversion);
    EXPECT_EQ(store.RecordCount(), 1);
    rows.pop_back();
    // With the bad row removed, both rows go in, giving 1 + 2 = 3.
    store.AppendRows(rows);
    EXPECT_EQ(store.RecordCount(), 3);
    store.MoveLast();
    EXPECT_EQ(TagHere(), "C");
    EXPECT_EQ(store.Value(field::Dias).toInt(), 5);
}

TEST_F(StoreTest, AppendRowsStoresReadyValuesAsTheyAreAndConvertsTheOthers) {
    // Values of their field's own type go in unchanged; any other type is
    // converted, and a value its field cannot take fails the whole append.
    struct Case { const char* what; int field; QVariant in; QVariant out; int error; } cases[] = {
        {"whole number", field::Dias, 5, 5, 0},
        {"whole number at the limit", field::Dias, -32768, -32768, 0},
        {"whole number beyond 16 bits", field::Dias, 40000, {}, StoreError::kOverflow},
        {"half rounds to even", field::Dias, 2.5, 2, 0},
        {"text for a whole number", field::Dias, QStringLiteral(" 7 "), 7, 0},
        {"double", field::MotorPotencia, 7.5, 7.5, 0},
        {"whole number for a double", field::MotorPotencia, 3, 3.0, 0},
        {"not a number", field::MotorPotencia, std::nan(""), {}, StoreError::kOverflow},
        {"infinity", field::MotorPotencia, std::numeric_limits<double>::infinity(), {}, StoreError::kOverflow},
        {"flag", field::MotorCadastrado, true, true, 0},
        {"number for a flag", field::MotorCadastrado, 2, true, 0},
        {"word for a flag", field::MotorCadastrado, QStringLiteral("False"), false, 0},
        {"text", field::Tag, QStringLiteral("T-1"), QStringLiteral("T-1"), 0},
        {"number for a text", field::Tag, 7.5, QStringLiteral("7.5"), 0},
        {"no value", field::Dias, QVariant(), QVariant(), 0},
    };
    // Each case starts from an empty table, so the value under test goes into the second row. A
    // failing case must leave zero rows, which shows the valid first row was not written either.
    // NaN and infinity count as overflow for a double.
    for (const auto& c : cases) {
        store.DeleteAllRows();
        std::vector<ItemValues> rows(2);
        rows[0][field::Tag] = QStringLiteral("first");
        // ItemValues is indexed by field position, so every position other than the one set here
        // stays invalid.
        rows[1][c.field] = c.in;
        const int error = ErrorOf([&] { store.AppendRows(rows); });
        EXPECT_EQ(error, c.error) << c.what;
        if (error != 0) {
            EXPECT_EQ(store.RecordCount(), 0) << c.what;
            continue;
        }
        // This is an ASSERT because reading the last row of a table with the wrong count would
        // check the wrong value.
        ASSERT_EQ(store.RecordCount(), 2) << c.what;
        store.MoveLast();
        const QVariant got = store.Value(c.field);
        EXPECT_EQ(got.isValid(), c.out.isValid()) << c.what;
        if (c.out.isValid()) {
            EXPECT_EQ(got.toString(), c.out.toString()) << c.what;
        }
    }
}

// AllValues returns only stored rows in item order. The deleted B is left out, and C shows its
// stored tag rather than the pending one. The call does not move the cursor or end the edit.
TEST_F(StoreTest, AllValuesGivesEveryRowInItemOrderAndLeavesTheCursor) {
    AddTags({"A", "B", "C", "D"});
    store.MoveFirst();
    store.MoveNext();
    store.Delete();  // B
    std::vector<ItemValues> more(2);
    more[0][field::Tag] = QStringLiteral("E");
    more[0][field::MotorPotencia] = 7.5;
    more[1][field::Tag] = QStringLiteral("F");
    store.AppendRows(more);
    store.MoveFirst();
    store.MoveNext();  // C
    store.Edit();
    store.SetValue(field::Tag, QStringLiteral("pending"));

    const std::vector<ItemValues> all = store.AllValues();
    std::vector<std::string> tags;
    for (const ItemValues& v : all) tags.push_back(v[field::Tag].toString().toStdString());
    EXPECT_EQ(tags, (std::vector<std::string>{"A", "C", "D", "E", "F"})) << "stored rows only, in item order";
    EXPECT_DOUBLE_EQ(all[3][field::MotorPotencia].toDouble(), 7.5);
    // F was appended without a motor power, so that position stays invalid.
    EXPECT_FALSE(all[4][field::MotorPotencia].isValid());
    EXPECT_TRUE(store.IsEditing()) << "the pending edit stays";
    EXPECT_EQ(store.AbsolutePosition(), 1);
    store.CancelUpdate();

    // The same values as a walk over the rows.
    store.MoveFirst();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ItemValues here = store.CurrentValues();
        // CurrentValues must agree with AllValues at every position, including the key at 0.
        for (int p = 0; p < kStoreFieldCount; ++p) EXPECT_EQ(here[p], all[i][p]) << i << " " << p;
        // The last row does not step forward, so the cursor never reaches EOF while values are
        // being read.
        if (i + 1 < all.size()) store.MoveNext();
    }
    store.DeleteAllRows();
    // An empty table gives an empty vector, not an error.
    EXPECT_TRUE(store.AllValues().empty());
}

// For every field kind except the row key, converting a text directly must give the same error
// number, the same value and the same QVariant type as passing that text as a value. The texts
// cover padding with spaces and tabs, exponents, a comma, out-of-range numbers and true or false
// words.
TEST(ConvertTextForField, AgreesWithConvertingTheTextAsAValue) {
    const char* texts[] = {"5", " 7 ", "5.5", "-32768", "32768", "75E-1", "1D2", "7,5", "abc", "", "1e999", "1e-999",
                           "True", " false ", "yes", "-1", "0", "40000", "2958466", "00000000", "\t3\t"};
    for (int p = 1; p < kStoreFieldCount; ++p) {
        const FieldKind kind = RecordStore::Kind(p);
        for (const char* t : texts) {
            const QString text = QString::fromLatin1(t);
            QVariant viaValue, viaText;
            const int valueError = ErrorOf([&] { viaValue = ConvertForField(kind, text); });
            const int textError = ErrorOf([&] { viaText = ConvertTextForField(kind, text); });
            EXPECT_EQ(textError, valueError) << p << " '" << t << "'";
            EXPECT_EQ(viaText, viaValue) << p << " '" << t << "'";
            EXPECT_EQ(viaText.typeId(), viaValue.typeId()) << p << " '" << t << "'";
        }
    }
    // The row key stays read-only on the text path too.
    EXPECT_EQ(ErrorOf([] { ConvertTextForField(FieldKind::RowKey, u"1"); }), StoreError::kFieldReadOnly);
    // The text path rounds currency to four decimals, just as ConvertForField does.
    EXPECT_DOUBLE_EQ(ConvertTextForField(FieldKind::Currency, u"2.00005").toDouble(), 2.0);
}
