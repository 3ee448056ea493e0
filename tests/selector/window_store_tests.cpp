// Accepting and cancelling the selector: the nine fields of the selection
// written into the current item's row of the working item table, nothing
// written on cancel, and a failing store that leaves the row and the
// project's modified flag as they were and reports the error once. Then the
// selector's commands: copy, information, help, the options window around a
// kept selection, colours, font and lighting of the drawing, the focus and
// status commands.
#include "core/EngineBindings.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/DrawDrive.h"
#include "engineering/BeltGeometry.h"
#include "engineering/CalculationChain.h"
#include "engineering/ChainTestItems.h"
#include "engineering/DriveRecord.h"
#include "engineering/MemoryItemSource.h"
#include "engineering/StatusTexts.h"
#include "platform/testing/Fakes.h"
#include "project/DriveItemFields.h"
#include "project/ProjectDocument.h"
#include "project/ProjectMessages.h"
#include "project/RecordStore.h"
#include "project/StoreError.h"
#include "selector/SelectionStore.h"
#include "selector/SelectorCommands.h"
#include "selector/SelectorWindow.h"
#include "selector/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace torqa::selector {
namespace {

namespace f = project::field;

// A cursor over the real one that fails at one step: "Edit", "Update" or the
// setting of the n-th field ("Set 1" .. "Set 9").
class FailingCursor final : public SelectionCursor {
public:
    // Wraps a real cursor and throws a StoreError at the named step before forwarding, so the
    // inner cursor never carries out the step that fails. The error has kind kEngine and the text
    // "The disk is full.".
    FailingCursor(SelectionCursor& inner, std::string failAt) : inner_(inner), failAt_(std::move(failAt)) {}
    void Edit() override {
        Step("Edit");
        inner_.Edit();
    }
    // Field writes are numbered by call, so "Set 5" fails on the fifth value written, whichever
    // field that is. The counter advances even on the failing call.
    void SetValue(const QString& field, const QVariant& value) override {
        Step("Set " + std::to_string(++sets_));
        inner_.SetValue(field, value);
    }
    void Update() override {
        Step("Update");
        inner_.Update();
    }
    // CancelUpdate never throws here. It only counts and forwards, so a test can check how often
    // the store backed out of an edit.
    void CancelUpdate() override {
        ++cancels;
        inner_.CancelUpdate();
    }
    bool IsEditing() const override { return inner_.IsEditing(); }
    int cancels = 0;

private:
    // Compares the step name with failAt_. A name that never occurs, such as "Set 10", simply
    // never fails.
    void Step(const std::string& step) {
        if (step == failAt_) throw project::StoreError(project::StoreError::kEngine, "The disk is full.");
    }
    SelectionCursor& inner_;
    std::string failAt_;
    int sets_ = 0;
};

// The toolbar button of that key.
QAction* ToolbarAction(CadWindow& w, const char* key) {
    // Searches the window's toolbar actions by object name and returns null when no action has
    // that name.
    for (QAction* a : w.Toolbar()->actions())
        if (a->objectName() == QString::fromUtf8(key)) return a;
    return nullptr;
}

class SelectionStoreTest : public ::testing::Test {
protected:
    // Every test starts from the same two rows. The working database is opened at most once per
    // process and then reused, emptied and refilled, and the project document is reset with item 2
    // current.
    void SetUp() override {
        testing::StartSelectorWindowTest();
        // OpenWorkingDatabase runs only while the database is closed, so later tests in the same
        // run reuse the open one and just clear its rows.
        if (!project::WorkingDatabase().IsOpen()) {
            ASSERT_TRUE(project::OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString()));
        }
        project::RecordStore& store = project::WorkingDatabase();
        // Deleting every row first keeps the count at two, whatever an earlier test left behind.
        store.DeleteAllRows();
        // Two items; every field of the second is filled, so a field written
        // by mistake shows.
        for (int item = 1; item <= 2; ++item) {
            store.AddNew();
            store.SetValue(f::Tag, QStringLiteral("Item %1").arg(item));
            // Position 0 is skipped here and in ExpectRows. The tag gets "Item n"; text and memo
            // fields get "t" plus their position, and every other field gets 1.
            for (int position = 1; position < store.FieldCount(); ++position) {
                if (position == f::Tag) continue;
                switch (project::RecordStore::Kind(position)) {
                case project::FieldKind::Text:
                case project::FieldKind::Memo: store.SetValue(position, QStringLiteral("t%1").arg(position)); break;
                default: store.SetValue(position, 1); break;
                }
            }
            store.Update();
        }
        // A fresh document starts with ProjectModified false, which the failure and cancel tests
        // compare against. Item 2 is then made current and the store is placed on its row.
        project::Document() = project::ProjectDocument{};
        project::Document().CurrentItemNumber = 2;
        project::RefreshItemCount();
        project::PositionOnCurrentItem();
        // This snapshot is what every test that must change nothing compares the rows with.
        before = store.AllValues();

        // The nine selection values all differ from the 1 held by every number field, so a write
        // that lands in the wrong field, or one that never happens, shows in ExpectRows.
        record.LengthScaleMode = 21;
        record.DriverDiameterScaleMode = 22;
        record.DrivenDiameterScaleMode = 11;
        record.InclinationScaleMode = 34;
        record.ProfileIndex = 3;
        record.BeltLength = 2360.5;
        record.DriverPulleyDiameter = 224;
        record.DrivenPulleyDiameter = 450.25;
        record.Inclination = 37.5;
    }
    void TearDown() override { testing::EndSelectorWindowTest(); }

    // The row values the selection should leave: `rows` as before, with the
    // nine fields of the current item's row taken from `record`.
    std::vector<project::ItemValues> Expected() const {
        // Index 1 is the second row, the current item 2. Only its nine selection fields change;
        // every other value stays as in before.
        std::vector<project::ItemValues> rows = before;
        project::ItemValues& row = rows[1];
        row[f::ComprimentoGrupo] = record.LengthScaleMode;
        row[f::DiametroMotorGrupo] = record.DriverDiameterScaleMode;
        row[f::DiametroEquipGrupo] = record.DrivenDiameterScaleMode;
        row[f::InclinacaoGrupo] = record.InclinationScaleMode;
        row[f::Perfil] = record.ProfileIndex;
        row[f::Comprimento] = record.BeltLength;
        row[f::DiametroMotor] = record.DriverPulleyDiameter;
        row[f::DiametroEquip] = record.DrivenPulleyDiameter;
        row[f::Inclinacao] = record.Inclination;
        return rows;
    }

    // Compares the rows field by field, numbers by value.
    static void ExpectRows(const std::vector<project::ItemValues>& actual,
                           const std::vector<project::ItemValues>& expected) {
        // ASSERT_EQ returns from this helper on a size mismatch, so the loops never index past
        // either vector.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t r = 0; r < actual.size(); ++r)
            for (int p = 1; p < project::kStoreFieldCount; ++p) {
                const QVariant& a = actual[r][static_cast<std::size_t>(p)];
                const QVariant& e = expected[r][static_cast<std::size_t>(p)];
                const project::FieldKind kind = project::RecordStore::Kind(p);
                if (kind == project::FieldKind::Text || kind == project::FieldKind::Memo)
                    EXPECT_EQ(a.toString(), e.toString()) << "row " << r + 1 << " field " << project::FieldName(p).toStdString();
                else
                    EXPECT_DOUBLE_EQ(a.toDouble(), e.toDouble())
                        << "row " << r + 1 << " field " << project::FieldName(p).toStdString();
            }
    }

    std::vector<project::ItemValues> before;
    DriveRecord record;
    // Collects, in order, the messages the code under test shows, so a test can count them and
    // read their title, icon, buttons and text.
    torqa::testing::ScriptedMessages messages;
};

// The nine positions must be the four ...Grupo fields followed by Perfil, Comprimento,
// DiametroMotor, DiametroEquip and Inclinacao, in that order. PerfilGrupo is never written.
TEST_F(SelectionStoreTest, TheNineFieldsAreWrittenInOrderAndNothingElse) {
    const std::array<int, 9> order = SelectionFieldPositions();
    const std::array<int, 9> expected = {f::ComprimentoGrupo, f::DiametroMotorGrupo, f::DiametroEquipGrupo,
                                         f::InclinacaoGrupo,  f::Perfil,             f::Comprimento,
                                         f::DiametroMotor,    f::DiametroEquip,      f::Inclinacao};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(std::count(order.begin(), order.end(), f::PerfilGrupo), 0);

    // The cursor has wandered to the first row: the store places it on the current item first.
    project::WorkingDatabase().MoveFirst();
    // A successful store sets the project's modified flag, shows no message, leaves the store out
    // of edit mode and changes only the current row's nine fields.
    EXPECT_TRUE(StoreSelectionInWorkingTable(record));
    EXPECT_TRUE(project::Document().ProjectModified);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(project::WorkingDatabase().IsEditing());
    ExpectRows(project::WorkingDatabase().AllValues(), Expected());
}

// Each round fails at one step: at the edit, at the first, fifth or last field written, or at the
// update. The flag is cleared and the cursor repositioned every round, so each round starts the
// way the first did.
TEST_F(SelectionStoreTest, AFailingStoreKeepsTheRowAndTheFlagAndShowsTheErrorOnce) {
    const char* steps[] = {"Edit", "Set 1", "Set 5", "Set 9", "Update"};
    for (const char* step : steps) {
        messages.shown.clear();
        project::Document().ProjectModified = false;
        project::PositionOnCurrentItem();
        RecordStoreCursor real(project::WorkingDatabase());
        FailingCursor cursor(real, step);
        EXPECT_FALSE(StoreSelection(cursor, record, project::Document().ProjectModified)) << step;
        EXPECT_FALSE(project::Document().ProjectModified) << step;
        EXPECT_FALSE(project::WorkingDatabase().IsEditing()) << step;
        // Only a failure after Edit backs out of the edit. CancelUpdate then runs exactly once,
        // and it does not run when Edit itself threw; either way the store is not left editing.
        EXPECT_EQ(cursor.cancels, std::string(step) == "Edit" ? 0 : 1) << step;
        ExpectRows(project::WorkingDatabase().AllValues(), before);
        ASSERT_EQ(messages.shown.size(), 1u) << step;
        const platform::SystemMessage& m = messages.shown.front();
        EXPECT_EQ(m.title, project::Msg(1010));
        EXPECT_EQ(m.icon, platform::MessageIcon::Error);
        EXPECT_EQ(m.buttons, platform::MessageButtons::Ok);
        // The expected text is Msg(4131), a blank line, Msg(1009) with the number 3000, and then
        // the error's own text, joined by carriage returns.
        EXPECT_EQ(m.text, project::Msg(4131) + QStringLiteral("\r\r") + project::Msg(1009) +
                              QStringLiteral(": 3000\rThe disk is full."));
    }
}

// With every row deleted there is no current row. The store fails, shows one message that opens
// like the failure message above, leaves the flag clear and adds no row.
TEST_F(SelectionStoreTest, AStoreWithoutACurrentRowFailsAndChangesNothing) {
    project::WorkingDatabase().DeleteAllRows();
    project::RefreshItemCount();
    EXPECT_FALSE(StoreSelectionInWorkingTable(record));
    EXPECT_FALSE(project::Document().ProjectModified);
    EXPECT_EQ(project::WorkingDatabase().RecordCount(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.front().text.startsWith(project::Msg(4131) + QStringLiteral("\r\r")));
}

// The window over the working item table: the drive computed from a chain item,
// the store the program's own.
class SelectorAcceptTest : public SelectionStoreTest {
protected:
    // The item source holds the same classical item twice, with "Equip RelaçãoPré" set to 0. The
    // record is computed from item 2, the current one, before any window opens.
    void SetUp() override {
        SelectionStoreTest::SetUp();
        MemoryItemSource::Row row = ::torqa::testing::ClassicalItem();
        row["Equip RelaçãoPré"] = 0.0;
        source = std::make_unique<MemoryItemSource>(std::vector<MemoryItemSource::Row>{row, row});
        CalculateDrive(record, *source, 2);
        ASSERT_TRUE(LastCalculationCompleted(record));
    }
    // Each callback records what it did. calculateDrive, refreshActivePage and storeSelection push
    // event names in call order; showMessage keeps all six arguments, with the beep as text;
    // project status does nothing unless a test replaces it. The work area is 800 x 600 pixels at
    // 15 units to a pixel.
    SelectorEnvironment Env() {
        SelectorEnvironment env;
        env.record = &record;
        env.currentItem = 2;
        env.itemCount = 2;
        env.workArea = {0, 0, 800 * 15, 600 * 15};
        env.scrollBarSize = 17;
        // Recomputes the record from the test source for whatever item number the window passes.
        env.calculateDrive = [this](int n) {
            events.push_back("calculate");
            CalculateDrive(record, *source, n);
        };
        env.activePageFingerprint = [] { return std::optional<QString>(drawing::DrawingSettingsFingerprint()); };
        env.refreshActivePage = [this] { events.push_back("refresh"); };
        env.showMessage = [this](const QString& title, const QString& topic, const QString& text, const QString& icon,
                                 const QString& picture, int beep) {
            shownMessages.push_back({title, topic, text, icon, picture, QString::number(beep)});
            // Notes how many images the clipboard had received when the message appeared, so the
            // copy test can tell that the picture was placed before the message.
            imagesWhenShown = clipboard.imagesSet;
        };
        env.showProjectStatus = [](QWidget*) {};
        env.storeSelection = [this](const DriveRecord& r) {
            events.push_back("store");
            // Calls the replaceable store and keeps its result, so a test can swap in a failing
            // store and still see what the window got back.
            return storeResult = store(r);
        };
        return env;
    }
    // QTRY_VERIFY processes events until KeyPreview turns true or the timeout passes. The tests
    // treat that point as the window being shown and drawn.
    static void ShowAndDraw(CadWindow& w) {
        w.show();
        QTRY_VERIFY(w.KeyPreview());
    }

    std::unique_ptr<MemoryItemSource> source;
    std::vector<std::string> events;
    std::vector<std::vector<QString>> shownMessages;
    torqa::testing::RecordingClipboard clipboard;
    torqa::testing::RecordingBeeper beeper;
    // A value of -1 means no message has been shown yet.
    int imagesWhenShown = -1;
    // By default the selection goes into the working table through the program's own store.
    std::function<bool(const DriveRecord&)> store = [](const DriveRecord& r) { return StoreSelectionInWorkingTable(r); };
    bool storeResult = false;
};

TEST_F(SelectorAcceptTest, AcceptWritesTheMovedSelectionThenClosesAndRefreshesThePage) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    QSlider* s = w.Slider(SliderId::Length);
    s->setValue(s->maximum());
    // The record after the slider move holds the selection that must end up in the row.
    const DriveRecord chosen = record;
    // Return on the slider accepts the selection. The window then stores, recalculates the current
    // item and refreshes the page, in that order, and ends hidden and disabled.
    QTest::keyClick(s, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isEnabled()) << "no input reaches the window once it accepts";
    EXPECT_EQ(events, (std::vector<std::string>{"store", "calculate", "refresh"}));
    EXPECT_TRUE(storeResult);
    EXPECT_TRUE(project::Document().ProjectModified);
    // The recalculation after the store rewrites record from the item source, so the chosen values
    // are put back before Expected() builds the row from them.
    record = chosen;
    ExpectRows(project::WorkingDatabase().AllValues(), Expected());
}

// An RMA IP-20 length on the 0.1 in interval around the switch of the offset
// rows at 210 in, accepted: the row keeps the belt the slider showed and the
// drawing was computed with. B 210.1 in is the nominal length of no belt: the
// slider shows, and the row gets, the belt of 210.
TEST_F(SelectorAcceptTest, AnRmaClassicalLengthAroundTheOffsetRowSwitchIsStoredAsShown) {
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    // Each case gives a profile, a slider position in tenths of an inch, and the text the thumb
    // must show.
    struct Case {
        int profile;
        int position;  // tenths of an inch
        const char* shown;
    };
    // For C, D and E the last position still showing 210 is 2120, 2125 and 2135, and the next
    // tenth jumps straight to 212.1, 212.6 and 213.6. An A belt at 2101 keeps 210.1.
    const Case cases[] = {
        {3, 2101, "A 210.1"}, {4, 2101, "B 210"},   {4, 2116, "B 211.6"}, {5, 2120, "C 210"},
        {5, 2121, "C 212.1"}, {6, 2125, "D 210"},   {6, 2126, "D 212.6"}, {7, 2135, "E 210"},
        {7, 2136, "E 213.6"}, {7, 2100, "E 210"},
    };
    for (const Case& c : cases) {
        MemoryItemSource::Row row = ::torqa::testing::ClassicalItem();
        row["Equip RelaçãoPré"] = 0.0;
        // The row is rebuilt per case with "Instituição" 3, the case's profile and "Comprimento
        // Grupo" 31, the same "31" that is later given to NominalBeltLengthFor.
        row["Instituição"] = 3.0;
        row["Perfil"] = static_cast<double>(c.profile);
        row["Comprimento Grupo"] = 31.0;
        source = std::make_unique<MemoryItemSource>(std::vector<MemoryItemSource::Row>{row, row});
        CalculateDrive(record, *source, 2);
        ASSERT_TRUE(LastCalculationCompleted(record));
        CadWindow w(nullptr, Env());
        ShowAndDraw(w);
        QSlider* s = w.Slider(SliderId::Length);
        s->setValue(c.position);
        // The slider must accept the position exactly; otherwise the case would test a
        // neighbouring length.
        ASSERT_EQ(s->value(), c.position);
        const QString shown = w.ThumbText(SliderId::Length);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
        // The thumb text matches the record's belt designation, so the drawing made after the move
        // shows the same belt.
        EXPECT_EQ(shown, QString::fromStdString(record.BeltDesignation)) << "the drive drawn";
        w.Select();
        ASSERT_TRUE(storeResult) << c.shown;
        const double stored = project::WorkingDatabase().AllValues()[1][f::Comprimento].toDouble();
        // Turning the stored length back into a nominal length for group "31" and this profile,
        // then formatting it with a full stop, must give the thumb text again. This shows the row
        // holds the belt shown rather than the raw slider position.
        EXPECT_EQ(shown, QString::fromStdString(
                             BeltDesignationText(record.ProfileName, NominalBeltLengthFor("31", c.profile, stored, 0), ".")))
            << "the length stored";
    }
    // A default-constructed QLocale copies the default in force at the time, so this restores the
    // default from before the test.
    QLocale::setDefault(previous);
}

// The three ways to cancel are Cancel(), Escape on a slider and the Cancel button. The unary plus
// turns each captureless lambda into a plain function pointer, so the braced list has a single
// element type.
TEST_F(SelectorAcceptTest, CancelWritesNothing) {
    for (const auto cancel : {+[](CadWindow& w) { w.Cancel(); },
                              +[](CadWindow& w) { QTest::keyClick(w.Slider(SliderId::Length), Qt::Key_Escape); },
                              +[](CadWindow& w) { w.CancelButton()->click(); }}) {
        events.clear();
        CadWindow w(nullptr, Env());
        ShowAndDraw(w);
        QSlider* s = w.Slider(SliderId::Length);
        s->setValue(s->maximum());
        cancel(w);
        EXPECT_EQ(w.result(), QDialog::Rejected);
        // Cancelling still recalculates the current item once, as accepting does, but it neither
        // stores nor refreshes the page.
        EXPECT_EQ(events, std::vector<std::string>{"calculate"});
        EXPECT_FALSE(project::Document().ProjectModified);
        ExpectRows(project::WorkingDatabase().AllValues(), before);
    }
}

// The store fails at Update. The window still closes as accepted and runs its usual sequence, and
// the failed store has shown its one message and left the row and flag as they were.
TEST_F(SelectorAcceptTest, AFailedStoreStillClosesAndRefreshesWithTheRowUnchanged) {
    store = [](const DriveRecord& r) {
        project::PositionOnCurrentItem();
        RecordStoreCursor real(project::WorkingDatabase());
        FailingCursor cursor(real, "Update");
        return StoreSelection(cursor, r, project::Document().ProjectModified);
    };
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    w.SelectButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(events, (std::vector<std::string>{"store", "calculate", "refresh"}));
    EXPECT_FALSE(storeResult);
    EXPECT_FALSE(project::Document().ProjectModified);
    EXPECT_EQ(messages.shown.size(), 1u);
    ExpectRows(project::WorkingDatabase().AllValues(), before);
}

// Select is called from inside the drawing's yield hook, and the guard limits that to the first
// yield. The store waits until the drawing returns, then runs once, followed by the recalculation
// and the refresh.
TEST_F(SelectorAcceptTest, AnAcceptDuringADrawingStoresOnceRightAfterIt) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    bool asked = false;
    drawing::SetDrawingYield([&] {
        if (asked) return;
        asked = true;
        w.Select();  // Enter during the drawing's yield
        EXPECT_TRUE(events.empty()) << "deferred while the drawing runs";
    });
    w.RedrawSelectorDrawing();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(events, (std::vector<std::string>{"store", "calculate", "refresh"}));
    EXPECT_TRUE(project::Document().ProjectModified);
}

// Ctrl+C copies the drawing. The message arguments are, in order, title, topic, text, icon name,
// picture name and beep, as Env() stores them. The image reaches the clipboard once before the
// message and once after it, with two clears in all.
TEST_F(SelectorAcceptTest, CopyPutsTheDrawingOnTheClipboardSaysSoAndPutsItThereAgain) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    QTest::keyClick(w.Slider(SliderId::Length), Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(shownMessages.size(), 1u);
    const std::vector<QString>& m = shownMessages.front();
    EXPECT_EQ(m[0], core::Translate(QStringLiteral("buttip"), 913));
    EXPECT_EQ(m[2], project::Msg(4222));
    EXPECT_EQ(m[3], QStringLiteral("Informação"));
    EXPECT_EQ(m[4], QStringLiteral("Copiar"));
    EXPECT_EQ(m[5], QStringLiteral("64"));
    EXPECT_EQ(imagesWhenShown, 1) << "the picture is on the clipboard before the message";
    EXPECT_EQ(clipboard.imagesSet, 2) << "and once more after it";
    EXPECT_EQ(clipboard.clears, 2);
    EXPECT_TRUE(clipboard.HasImage());
    EXPECT_TRUE(beeper.beeps.empty());

    struct Case {
        const char* name;
        bool accepts, offers;
    } cases[] = {{"the clipboard refuses the picture", false, true}, {"no bitmap offered", true, false}};
    for (const Case& c : cases) {
        shownMessages.clear();
        beeper.beeps.clear();
        clipboard.acceptImages = c.accepts;
        clipboard.offersImages = c.offers;
        w.CopyDrawing();
        EXPECT_TRUE(shownMessages.empty()) << c.name;
        EXPECT_EQ(beeper.beeps.size(), 1u) << c.name;
    }
    w.Cancel();
}

// The notes are three lines from keys 4211 to 4213, each opened by a bullet and two spaces, then a
// blank line and the unbulleted 4214. The topic is label 411251 with its ampersand removed, and
// the title is the action's own tooltip.
TEST_F(SelectorAcceptTest, InformationShowsTheNotesOfTheWindow) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    QAction* info = ToolbarAction(w, "Informação");
    ASSERT_NE(info, nullptr);
    info->trigger();
    ASSERT_EQ(shownMessages.size(), 1u);
    const std::vector<QString>& m = shownMessages.front();
    const QString b = QString(QChar(0x2022)) + QStringLiteral("  ");
    const auto inf = [](int key) { return core::Translate(QStringLiteral("inf"), key); };
    EXPECT_EQ(m[0], info->toolTip());
    EXPECT_EQ(m[1], core::Translate(QStringLiteral("lbl"), 411251).remove(QLatin1Char('&')));
    EXPECT_EQ(m[2], b + inf(4211) + "\r" + b + inf(4212) + "\r" + b + inf(4213) + "\r\r" + inf(4214));
    // The text starting in English shows that the language file is loaded and the key resolves to
    // real text.
    EXPECT_TRUE(inf(4211).startsWith(QStringLiteral("The power rating is"))) << "the English notes, no placeholder";
    EXPECT_EQ(m[3], QStringLiteral("Informação"));
    EXPECT_EQ(m[4], QStringLiteral("Borda1"));
    EXPECT_EQ(m[5], QStringLiteral("64"));
    w.Cancel();
}

// F1 on a slider shows the help from the hlp section: a heading, five bulleted lines, a paragraph
// with five numbered steps and a closing line, and two final paragraphs, each separated by a blank
// line.
TEST_F(SelectorAcceptTest, F1ShowsTheHelpText) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    QTest::keyClick(w.Slider(SliderId::Length), Qt::Key_F1);
    ASSERT_EQ(shownMessages.size(), 1u);
    const std::vector<QString>& m = shownMessages.front();
    const QString b = QString(QChar(0x2022)) + QStringLiteral("  ");
    const auto h = [](int key) { return core::Translate(QStringLiteral("hlp"), key); };
    const QString expected = "\r" + h(4210) + "\r" + b + h(4211) + "\r" + b + h(4212) + "\r" + b + h(4213) + "\r" + b +
                             h(4214) + "\r" + b + h(4215) + "\r\r" + h(4220) + "\r1) " + h(4221) + "\r2) " + h(4222) +
                             "\r3) " + h(4223) + "\r4) " + h(4224) + "\r5) " + h(4225) + "\r" + h(4226) + "\r\r" +
                             h(4227) + "\r\r" + h(4229);
    EXPECT_EQ(m[2], expected);
    EXPECT_TRUE(h(4229).startsWith(QStringLiteral("OK (Enter)"))) << "the English help, no placeholder";
    EXPECT_EQ(m[1], core::Translate(QStringLiteral("frm"), 42));
    EXPECT_EQ(m[3], QStringLiteral("Ajuda"));
    EXPECT_EQ(m[4], QStringLiteral("Transmissão"));
    EXPECT_EQ(m[5], QStringLiteral("64"));
    w.Cancel();
}

// The help's last line names the two text buttons as they read, with their keys.
TEST_F(SelectorAcceptTest, TheHelpNamesTheTextButtonsAsTheyReadInEveryLanguage) {
    for (const char* file : {"English.lng", "Portugues.lng"}) {
        core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_BIN_DIR "/Languages/") + QLatin1String(file);
        CadWindow w(nullptr, Env());
        ShowAndDraw(w);
        const QString select = w.SelectButton()->text().trimmed();
        const QString cancel = w.CancelButton()->text().trimmed();
        const auto key = [](int code) { return core::Translate(QStringLiteral("kbd"), code); };
        const QString last = core::Translate(QStringLiteral("hlp"), 4229);
        EXPECT_TRUE(last.startsWith(select + QStringLiteral(" (") + key(13) + QLatin1Char(')'))) << file << ": " << last.toStdString();
        EXPECT_TRUE(last.contains(cancel + QStringLiteral(" (") + key(27) + QLatin1Char(')'))) << file << ": " << last.toStdString();
        w.Cancel();
    }
}

// ---------------------------------------------------------------------------
// What the commands compute.

TEST(SelectorCommandModel, TheColourClassOfThePartUnderTheMouse) {
    // Nothing under the mouse, and -1, give class 1, the background's. Codes 1 to 8 are their own
    // classes, the belt cross-section 22 shares class 2 with the spans, and the four status icons
    // have no class, so the colour commands beep over them.
    struct Case {
        const char* what;
        int hit;
        std::optional<int> colourClass;
    } cases[] = {
        {"nothing under the mouse: the general class (the background)", 0, 1},
        {"a hit code below zero counts as nothing", -1, 1},
        {"inclination gauge", 1, 1},
        {"belt spans", 2, 2},
        {"driver pulley", 3, 3},
        {"driven pulley", 4, 4},
        {"driver shaft", 5, 5},
        {"driven shaft", 6, 6},
        {"idler pulley", 7, 7},
        {"idler shaft", 8, 8},
        {"belt cross-section belongs to the belts", 22, 2},
        {"profile status icon", 300, std::nullopt},
        {"length status icon", 400, std::nullopt},
        {"driver status icon", 500, std::nullopt},
        {"driven status icon", 600, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ColourClassOfHit(c.hit), c.colourClass) << c.what;
}

// The text is eight fields of eight digits, with class k at characters 8k - 8 to 8k - 1. Class 3
// is therefore mid(16, 8), class 8 the last eight characters and class 1 the first eight, and a
// colour is written zero-padded to eight digits.
TEST(SelectorCommandModel, AColourReplacesExactlyItsField) {
    const QString text = core::kDefaultCadLinhas;
    ASSERT_EQ(text.size(), 64);
    // R 255, G 128, B 0 for class 3: 255 + 256 x 128 = 33023 in characters 17 to 24.
    const QString changed = WithColourField(text, core::kDefaultCadLinhas, 3, 255 + 256 * 128);
    EXPECT_EQ(changed.mid(16, 8), QStringLiteral("00033023"));
    EXPECT_EQ(changed.left(16), text.left(16));
    EXPECT_EQ(changed.mid(24), text.mid(24));
    EXPECT_EQ(WithColourField(text, text, 8, 16777215).right(8), QStringLiteral("16777215"));
    EXPECT_EQ(WithColourField(text, text, 1, 0).left(8), QStringLiteral("00000000"));

    // A damaged, short text: the fields before the chosen one keep the colours
    // the drawing was reading (a partial field as far as it went, a missing one
    // the factory colour); the chosen field is written; nothing is lost.
    const QString defaults = core::kDefaultCadCorpos;
    const QString shortText = QStringLiteral("00000255") + QStringLiteral("0001");
    // For the short text, field 1 "00000255" is kept, the partial "0001" becomes "00000001", the
    // absent field 3 takes the default's field 3, and field 4 receives 65280, giving 32
    // characters.
    const QString completed = WithColourField(shortText, defaults, 4, 65280);
    ASSERT_EQ(completed.size(), 32);
    EXPECT_EQ(completed.mid(0, 8), QStringLiteral("00000255"));
    EXPECT_EQ(completed.mid(8, 8), QStringLiteral("00000001"));
    EXPECT_EQ(completed.mid(16, 8), defaults.mid(16, 8));
    EXPECT_EQ(completed.mid(24, 8), QStringLiteral("00065280"));
    // Classes 1 to 3 read the same colours before and after, so completing the text does not
    // change what the drawing shows.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(ColourOfClass(completed, defaults, k), ColourOfClass(shortText, defaults, k)) << "class " << k;

    // A field that is not a colour reads as the factory colour of its class.
    const QString letters = QStringLiteral("abcdefgh") + text.mid(8);
    // A field made of letters reads as field 1 of the defaults passed in, which here is the
    // unchanged text.
    EXPECT_EQ(ColourOfClass(letters, text, 1), *drawing::ColourField(text, 1));
}

// Point sizes are rounded half to even (9.5 to 10, 8.5 to 8, 10.5 to 10, 11.5 to 12) and then kept
// within 1..2048, so 0.3 and NaN give 1 and 5000 gives 2048. Family and italic pass through;
// weight 700 makes the font bold and 400 does not.
TEST(SelectorCommandModel, TheFontSizeIsRoundedHalfToEvenAndKeptUsable) {
    struct Case {
        double size;
        int expected;
    } cases[] = {{9.5, 10}, {8.5, 8}, {10.5, 10}, {11.5, 12}, {12.0, 12}, {7.4, 7},
                 {0.3, 1}, {5000.0, 2048}, {std::nan(""), 1}};
    for (const Case& c : cases) {
        platform::FontFacts answer;
        answer.family = QStringLiteral("DejaVu Serif");
        answer.pointSize = c.size;
        answer.weight = 700;
        answer.italic = true;
        const DrawingFontChoice font = DrawingFontFromAnswer(answer);
        EXPECT_EQ(font.size, c.expected) << c.size;
        EXPECT_EQ(font.name, QStringLiteral("DejaVu Serif"));
        EXPECT_TRUE(font.bold);
        EXPECT_TRUE(font.italic);
    }
    platform::FontFacts light;
    light.weight = 400;
    light.pointSize = 8;
    EXPECT_FALSE(DrawingFontFromAnswer(light).bold);
}

// Focus goes to the part's slider: the gauge to the angle slider, the spans to length, each pulley
// to its diameter slider, the cross-section to profile. A driven pulley with its slider disabled
// gets a beep instead. Every other code gets the default-constructed focus, which the window test
// shows as the drawing.
TEST(SelectorCommandModel, SelectComponentFocusTable) {
    const ComponentFocus drawingFocus{};
    struct Case {
        const char* what;
        int hit;
        bool drivenEnabled;
        ComponentFocus expected;
    } cases[] = {
        {"inclination gauge", 1, true, {FocusTarget::Slider, SliderId::Angle}},
        {"belt spans", 2, true, {FocusTarget::Slider, SliderId::Length}},
        {"driver pulley", 3, true, {FocusTarget::Slider, SliderId::DriverDiameter}},
        {"driven pulley", 4, true, {FocusTarget::Slider, SliderId::DrivenDiameter}},
        {"driven pulley with a preset speed ratio", 4, false, {FocusTarget::Beep, SliderId::DrivenDiameter}},
        {"belt cross-section", 22, true, {FocusTarget::Slider, SliderId::Profile}},
        {"nothing", 0, true, drawingFocus},
        {"driver shaft", 5, true, drawingFocus},
        {"driven shaft", 6, true, drawingFocus},
        {"idler pulley", 7, true, drawingFocus},
        {"idler shaft", 8, true, drawingFocus},
        {"a status icon", 500, true, drawingFocus},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectComponentFocus(c.hit, c.drivenEnabled), c.expected) << c.what;
}

// ---------------------------------------------------------------------------
// The commands in the window.

class SelectorCommandTest : public SelectorAcceptTest {
protected:
    // One point of the drawing for every hit code the drawing shows.
    static std::map<int, QPoint> PointsByHitCode(const CadWindow& w, const DriveRecord& r) {
        // Samples every second pixel from (1, 1) row by row. emplace keeps the first point found
        // for each code, so each code maps to its topmost, then leftmost, sampled pixel.
        std::map<int, QPoint> points;
        const QSize size = w.Drawing()->size();
        for (int y = 1; y < size.height(); y += 2)
            for (int x = 1; x < size.width(); x += 2) points.emplace(HitCodeAt(w.Regions(), r.IdlerPosition, x, y), QPoint(x, y));
        return points;
    }
    // Feeds a mouse move at the point to the drawing, after which the window's current hit code is
    // that point's code.
    static void Point(CadWindow& w, const QPoint& p) { w.DrawingMouseMove(p.x(), p.y()); }
    torqa::testing::ScriptedFileDialogs dialogs;
};

// For every drawn part code and each of the three colour entries, the dialog must open on the
// field's current colour. The chosen colour must then replace exactly that field of the entry's
// settings text, and the drawing must be redrawn once.
TEST_F(SelectorCommandTest, EachColourEntryWritesTheFieldOfThePartUnderTheMouse) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    const std::map<int, QPoint> points = PointsByHitCode(w, record);
    // The drawing must show codes 0 to 6, 22 and the four status icons; the idler codes 7 and 8
    // are not needed here.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 22, 300, 400, 500, 600})
        ASSERT_TRUE(points.count(code)) << "the drawing shows hit code " << code;

    const std::array<ColourText, 3> entries = {ColourText::Lines, ColourText::Fills, ColourText::Texts};
    for (const auto& [code, at] : points) {
        if (code >= 300) continue;
        for (int entry = 1; entry <= 3; ++entry) {
            // Takes a reference into the settings, so assigning before back at the end of each
            // round undoes the colour just written.
            QString& text = ColourSettingsText(entries[static_cast<std::size_t>(entry - 1)]);
            const QString before = text;
            const int k = *ColourClassOfHit(code);
            // For the driver pulley (3) with entry 2: 655360 + 512 + 3 = 655875, a colour
            // different for each code and entry, so a write to the wrong field or text shows.
            const int chosen = 65536 * 10 + 256 * entry + code;  // a colour no field holds
            Point(w, at);
            ASSERT_EQ(w.CurrentHitCode(), code);
            dialogs.colorRequests.clear();
            dialogs.colorAnswers = {chosen};
            const int draws = w.DrawCount();
            w.ColourAction(entry)->trigger();
            ASSERT_EQ(dialogs.colorRequests.size(), 1u) << "hit " << code << " entry " << entry;
            EXPECT_EQ(dialogs.colorRequests.front(), *drawing::ColourField(before, k)) << "starts on field " << k;
            EXPECT_EQ(text.mid(8 * k - 8, 8), QStringLiteral("%1").arg(chosen, 8, 10, QLatin1Char('0')))
                << "hit " << code << " entry " << entry;
            EXPECT_EQ(text.left(8 * k - 8) + text.mid(8 * k), before.left(8 * k - 8) + before.mid(8 * k))
                << "the other fields stay";
            EXPECT_EQ(w.DrawCount(), draws + 1) << "redrawn with the new colour";
            text = before;
        }
    }
    EXPECT_TRUE(beeper.beeps.empty());

    // A cancelled dialog changes nothing and redraws nothing.
    Point(w, points.at(3));
    // Over the driver pulley, a cancelled dialog (no answer) must leave CadLinhas and the draw
    // count alone.
    const QString lines = core::AppSettings().CadLinhas;
    const int draws = w.DrawCount();
    dialogs.colorAnswers = {std::nullopt};
    w.ColourAction(1)->trigger();
    EXPECT_EQ(core::AppSettings().CadLinhas, lines);
    EXPECT_EQ(w.DrawCount(), draws);

    // Over a status icon: one beep, no dialog.
    for (int code : {300, 400, 500, 600}) {
        // Over each status icon the fill entry beeps once and never opens the dialog, because the
        // icons have no colour class.
        beeper.beeps.clear();
        dialogs.colorRequests.clear();
        Point(w, points.at(code));
        ASSERT_EQ(w.CurrentHitCode(), code);
        w.ColourAction(2)->trigger();
        EXPECT_EQ(beeper.beeps.size(), 1u) << code;
        EXPECT_TRUE(dialogs.colorRequests.empty()) << code;
    }
    w.Cancel();
}

// Fill over empty space writes field 1 of CadCorpos, the background, and the dialog starts on the
// factory colour. The value 255 + 256 x 128 = 33023 puts red in the low byte and green in the
// next, so the pixel turns (255, 128, 0). The change stays in the settings after the selection is
// cancelled.
TEST_F(SelectorCommandTest, AFillColourOverTheEmptyDrawingChangesTheBackground) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    const QPoint empty = PointsByHitCode(w, record).at(0);
    Point(w, empty);
    dialogs.colorAnswers = {255 + 256 * 128};  // orange
    w.ColourAction(2)->trigger();
    EXPECT_EQ(dialogs.colorRequests.front(), *drawing::ColourField(core::kDefaultCadCorpos, 1));
    EXPECT_EQ(core::AppSettings().CadCorpos.left(8), QStringLiteral("00033023"));
    EXPECT_EQ(w.DrawingImage().pixelColor(empty), QColor(255, 128, 0));
    w.Cancel();
    EXPECT_EQ(core::AppSettings().CadCorpos.left(8), QStringLiteral("00033023"))
        << "a cancelled selection keeps the style change";
}

// Each answer is stored rounded half to even, with bold and italic taken from the answer. The
// request asks for scalable fonts only, the window redraws once, and the settings fingerprint then
// contains the stored size.
TEST_F(SelectorCommandTest, TheFontEntryAsksWithTheDrawingFontAndStoresTheRoundedSize) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    core::Settings& s = core::AppSettings();
    const QString family = s.CadFonteNome;
    struct Case {
        double answer;
        int stored;
    } cases[] = {{9.5, 10}, {8.5, 8}, {14.0, 14}};
    for (const Case& c : cases) {
        platform::FontFacts answer;
        answer.family = family;
        answer.pointSize = c.answer;
        answer.weight = 700;
        answer.italic = true;
        dialogs.fontRequests.clear();
        dialogs.fontAnswers = {answer};
        const int draws = w.DrawCount();
        w.FontAction()->trigger();
        ASSERT_EQ(dialogs.fontRequests.size(), 1u);
        EXPECT_TRUE(dialogs.fontRequests.front().scalableOnly);
        EXPECT_EQ(s.CadFonteTamanho, c.stored) << c.answer;
        EXPECT_TRUE(s.CadFonteNegrito);
        EXPECT_TRUE(s.CadFonteItalico);
        EXPECT_EQ(w.DrawCount(), draws + 1);
        EXPECT_EQ(drawing::DrawingSettingsFingerprint().contains(QString::number(c.stored)), true);
    }
    // The next request starts from what was stored.
    dialogs.fontRequests.clear();
    // A cancelled request (nullopt answer) still asks starting from the stored family, size 14,
    // weight 700 and italic, and then changes and redraws nothing.
    dialogs.fontAnswers = {std::nullopt};
    const int draws = w.DrawCount();
    w.FontAction()->trigger();
    ASSERT_EQ(dialogs.fontRequests.size(), 1u);
    const platform::FontFacts& asked = dialogs.fontRequests.front();
    EXPECT_EQ(asked.family, family);
    EXPECT_EQ(asked.pointSize, 14.0);
    EXPECT_EQ(asked.weight, 700);
    EXPECT_TRUE(asked.italic);
    EXPECT_EQ(s.CadFonteTamanho, 14) << "cancelled: nothing changes";
    EXPECT_EQ(w.DrawCount(), draws) << "and nothing is redrawn";
    w.Cancel();
}

// Lighting starts on. Toggling turns CadLuz and the check off and the pulleys lose their shading;
// toggling back restores both and gives the very same pixels again.
TEST_F(SelectorCommandTest, LightingTogglesTheCheckAndRedrawsTheShading) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    core::Settings& s = core::AppSettings();
    ASSERT_TRUE(s.CadLuz);
    EXPECT_TRUE(w.LightingAction()->isChecked());
    const QImage lit = w.DrawingImage().copy();
    w.LightingAction()->trigger();
    EXPECT_FALSE(s.CadLuz);
    EXPECT_FALSE(w.LightingAction()->isChecked());
    EXPECT_NE(w.DrawingImage(), lit) << "the pulleys lose their shading";
    w.LightingAction()->trigger();
    EXPECT_TRUE(s.CadLuz);
    EXPECT_TRUE(w.LightingAction()->isChecked());
    EXPECT_EQ(w.DrawingImage(), lit);
    w.Cancel();
}

// The lighting entry fires from inside the drawing's yield. It must not change the setting while
// the drawing runs, and the drawing stays marked busy meanwhile.
TEST_F(SelectorCommandTest, AStyleCommandChosenDuringADrawingRunsAfterIt) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    const bool lit = core::AppSettings().CadLuz;
    bool asked = false;
    drawing::SetDrawingYield([&] {
        if (asked) return;
        asked = true;
        w.LightingAction()->trigger();  // the menu entry comes in while the drawing yields
        EXPECT_EQ(core::AppSettings().CadLuz, lit) << "nothing changes inside the drawing";
        EXPECT_TRUE(drawing::DrawingBusyFlag()) << "and the drawing stays marked busy";
    });
    const int draws = w.DrawCount();
    w.RedrawSelectorDrawing();
    // Empties the yield hook before the deferred command's own redraw.
    drawing::SetDrawingYield([] {});
    ASSERT_TRUE(asked);
    // The interrupted drawing counts once when it returns.
    EXPECT_EQ(w.DrawCount(), draws + 1);
    // The deferred command runs from the event loop, so QTRY_COMPARE processes events until the
    // setting flips; the command then redraws once more.
    QTRY_COMPARE(core::AppSettings().CadLuz, !lit);
    EXPECT_EQ(w.LightingAction()->isChecked(), !lit);
    EXPECT_EQ(w.DrawCount(), draws + 2) << "redrawn once with the new lighting";
    w.Cancel();
}

TEST_F(SelectorCommandTest, SelectComponentMovesTheFocusToThePartsSlider) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    // The window is activated so that focus moves show in QApplication::focusWidget.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const std::map<int, QPoint> points = PointsByHitCode(w, record);
    struct Case {
        int hit;
        QWidget* focus;
    } cases[] = {{1, w.Slider(SliderId::Angle)},          {2, w.Slider(SliderId::Length)},
                 {3, w.Slider(SliderId::DriverDiameter)}, {4, w.Slider(SliderId::DrivenDiameter)},
                 {22, w.Slider(SliderId::Profile)},       {0, w.Drawing()},
                 {5, w.Drawing()},                        {6, w.Drawing()},
                 {300, w.Drawing()}};
    for (const Case& c : cases) {
        // Focus starts away from the target, on the length slider or, when that slider is the
        // target, on the angle slider, so a move that does not happen shows.
        w.Slider(SliderId::Length)->setFocus();
        if (c.focus == w.Slider(SliderId::Length)) w.Slider(SliderId::Angle)->setFocus();
        Point(w, points.at(c.hit));
        w.SelectItemAction()->trigger();
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << "hit " << c.hit;
    }
    EXPECT_TRUE(beeper.beeps.empty());

    // The driven slider disabled (a preset speed ratio): a beep, the focus stays.
    w.Slider(SliderId::DrivenDiameter)->setEnabled(false);
    // With the driven slider disabled, the command over the driven pulley beeps once and leaves
    // the focus on the length slider.
    w.Slider(SliderId::Length)->setFocus();
    Point(w, points.at(4));
    w.SelectItemAction()->trigger();
    EXPECT_EQ(beeper.beeps.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w.Slider(SliderId::Length));
    w.Cancel();
}

// Each of the three project-status routes must call showProjectStatus with the selector (object
// name "CAD") as owner, while the record still holds the length the slider chose. Component status
// over the length icon shows that icon's status text; over a pulley it moves the focus to the
// drawing and shows no message.
TEST_F(SelectorCommandTest, ComponentAndProjectStatusCommands) {
    std::vector<double> lengthsSeen;
    SelectorEnvironment env = Env();
    env.showProjectStatus = [&](QWidget* owner) {
        events.push_back(owner && owner->objectName() == QStringLiteral("CAD") ? "status over the selector" : "status");
        lengthsSeen.push_back(record.BeltLength);
    };
    CadWindow w(nullptr, env);
    ShowAndDraw(w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QSlider* s = w.Slider(SliderId::Length);
    s->setValue(s->maximum());
    // This is the length the slider left in the record, which every status call must see.
    const double moved = record.BeltLength;

    // Project status from the toolbar, F4 and the status menu: the drive as the selector left it.
    ToolbarAction(w, "Status")->trigger();
    QTest::keyClick(s, Qt::Key_F4);
    // The second entry of the status menu opens the project status.
    w.StatusMenu()->actions().at(1)->trigger();
    EXPECT_EQ(events, std::vector<std::string>(3, "status over the selector"));
    EXPECT_EQ(lengthsSeen, std::vector<double>(3, moved));

    // Component status: over a status icon its message; elsewhere the focus goes to the drawing.
    const std::map<int, QPoint> points = PointsByHitCode(w, record);
    Point(w, points.at(400));
    w.ComponentStatusAction()->trigger();
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0][2], QString::fromStdString(StatusText(record, record.LengthStatusCode, true)));
    s->setFocus();
    Point(w, points.at(3));
    w.ComponentStatusAction()->trigger();
    EXPECT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w.Drawing());
    w.Cancel();
}

// showOptions plays an OK in the options window: it changes the background field of CadCorpos,
// enlarges the main toolbar's icons and recomputes the record from the stored item. The selector
// must then put back its own unsaved selection, recompute from it and redraw with the new
// settings.
TEST_F(SelectorCommandTest, OptionsKeepTheSelectionAndApplyTheNewSettings) {
    QMainWindow owner;
    auto* mainBar = owner.addToolBar(QStringLiteral("Padrão"));
    mainBar->setIconSize(QSize(24, 24));
    SelectorEnvironment env = Env();
    KeptSelection whileOpen;
    env.showOptions = [&](QWidget* over) {
        events.push_back(over && over->objectName() == QStringLiteral("CAD") ? "options over the selector" : "options");
        // OK: the settings change and the main window's page recomputes the stored item.
        core::AppSettings().CadCorpos.replace(0, 8, QStringLiteral("00065535"));  // yellow background
        mainBar->setIconSize(QSize(32, 32));
        CalculateDrive(record, *source, 2);
        // Keeps what the record held right after that recalculation, to show that it differed from
        // the selection.
        whileOpen = KeepSelection(record);
    };
    // The owner's main toolbar sets the selector toolbar's icon size: 24 at the start and 32 after
    // the options.
    CadWindow w(&owner, env);
    ShowAndDraw(w);
    EXPECT_EQ(w.Toolbar()->iconSize(), QSize(24, 24));
    // Reads the length scale menu's captions, so they can be compared before and after the
    // options.
    const auto menuTexts = [&w] {
        QStringList texts;
        for (QAction* a : w.PrepareScaleMenu(SliderId::Length)->actions()) texts << a->text();
        return texts;
    };
    const QStringList captions = menuTexts();

    // Unsaved slider changes.
    QSlider* length = w.Slider(SliderId::Length);
    QSlider* driver = w.Slider(SliderId::DriverDiameter);
    length->setValue(length->maximum());
    driver->setValue(driver->maximum());
    // The kept selection, the nominal length, the centre distance and the slider positions are
    // what the options round must leave untouched.
    const KeptSelection chosen = KeepSelection(record);
    const double nominal = record.NominalBeltLength;
    const double centre = record.CentreDistance;
    const int lengthPosition = length->value(), driverPosition = driver->value();

    const QPoint empty = PointsByHitCode(w, record).at(0);
    ToolbarAction(w, "Opções")->trigger();
    EXPECT_EQ(events, std::vector<std::string>{"options over the selector"});
    ASSERT_NE(whileOpen, chosen) << "the page refresh put the stored item into the record";
    EXPECT_EQ(KeepSelection(record), chosen) << "the ten values are put back";
    EXPECT_DOUBLE_EQ(record.NominalBeltLength, nominal);
    EXPECT_DOUBLE_EQ(record.CentreDistance, centre) << "and the chain recomputed from them";
    EXPECT_EQ(length->value(), lengthPosition) << "the sliders keep their positions";
    EXPECT_EQ(driver->value(), driverPosition);
    // 65535 is red 255 plus 256 x 255 green, so the empty point turns (255, 255, 0).
    EXPECT_EQ(w.DrawingImage().pixelColor(empty), QColor(255, 255, 0)) << "drawn with the new settings";
    EXPECT_EQ(w.Toolbar()->iconSize(), QSize(32, 32)) << "the toolbar follows the main toolbar's icon size";
    EXPECT_EQ(menuTexts(), captions) << "the scale menus keep their captions";
    // Options never store anything: the rows and the modified flag stay as before.
    ExpectRows(project::WorkingDatabase().AllValues(), before);
    EXPECT_FALSE(project::Document().ProjectModified);

    // The component menu's entry does the same.
    events.clear();
    // The component menu's options entry, triggered over empty space, takes the same path with the
    // same result.
    Point(w, empty);
    w.OptionsAction()->trigger();
    EXPECT_EQ(events, std::vector<std::string>{"options over the selector"});
    EXPECT_EQ(KeepSelection(record), chosen);
    w.Cancel();
    ExpectRows(project::WorkingDatabase().AllValues(), before);
}

}  // namespace
}  // namespace torqa::selector
