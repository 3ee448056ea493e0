// Accepting and cancelling the selector: the nine fields of the selection
// written into the current item's row of the working item table, nothing
// written on cancel, and a failing store that leaves the row and the
// project's modified flag as they were and reports the error once.
#include "core/EngineBindings.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/DrawDrive.h"
#include "engineering/CalculationChain.h"
#include "engineering/ChainTestItems.h"
#include "engineering/DriveRecord.h"
#include "engineering/MemoryItemSource.h"
#include "platform/testing/Fakes.h"
#include "project/DriveItemFields.h"
#include "project/ProjectDocument.h"
#include "project/ProjectMessages.h"
#include "project/RecordStore.h"
#include "project/StoreError.h"
#include "selector/SelectionStore.h"
#include "selector/SelectorWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace torqa::selector {
namespace {

namespace f = project::field;

QApplication& App() {
    static int argc = 1;
    static char name[] = "selector_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        a->setStyle(QStringLiteral("Fusion"));
        return a;
    }();
    return *app;
}

// A cursor over the real one that fails at one step: "Edit", "Update" or the
// setting of the n-th field ("Set 1" .. "Set 9").
class FailingCursor final : public SelectionCursor {
public:
    FailingCursor(SelectionCursor& inner, std::string failAt) : inner_(inner), failAt_(std::move(failAt)) {}
    void Edit() override {
        Step("Edit");
        inner_.Edit();
    }
    void SetValue(const QString& field, const QVariant& value) override {
        Step("Set " + std::to_string(++sets_));
        inner_.SetValue(field, value);
    }
    void Update() override {
        Step("Update");
        inner_.Update();
    }
    void CancelUpdate() override {
        ++cancels;
        inner_.CancelUpdate();
    }
    bool IsEditing() const override { return inner_.IsEditing(); }
    int cancels = 0;

private:
    void Step(const std::string& step) {
        if (step == failAt_) throw project::StoreError(project::StoreError::kEngine, "The disk is full.");
    }
    SelectionCursor& inner_;
    std::string failAt_;
    int sets_ = 0;
};

class SelectionStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_BIN_DIR "/Languages/English.lng");
        auto& settings = core::AppSettings();
        settings.CadStatus = core::kDefaultCadStatus;
        settings.CadAvisos = core::kDefaultCadAvisos;
        settings.CadLuz = true;
        settings.CadLinhas = core::kDefaultCadLinhas;
        settings.CadCorpos = core::kDefaultCadCorpos;
        settings.CadTextos = core::kDefaultCadTextos;
        settings.CadTermos = core::kDefaultCadTermos;
        settings.CadFonteNome = drawing::DefaultCadFont().name;
        settings.CadFonteTamanho = 8;
        settings.TwipsPerPixelX = settings.TwipsPerPixelY = 15;
        core::InstallEngineBindings();
        SelectorPlacementMemory() = {};
        drawing::SetDrawingYield([] {});
        if (!project::WorkingDatabase().IsOpen()) {
            ASSERT_TRUE(project::OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString()));
        }
        project::RecordStore& store = project::WorkingDatabase();
        store.DeleteAllRows();
        // Two items; every field of the second is filled, so a field written
        // by mistake shows.
        for (int item = 1; item <= 2; ++item) {
            store.AddNew();
            store.SetValue(f::Tag, QStringLiteral("Item %1").arg(item));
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
        project::Document() = project::ProjectDocument{};
        project::Document().CurrentItemNumber = 2;
        project::RefreshItemCount();
        project::PositionOnCurrentItem();
        before = store.AllValues();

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
    void TearDown() override {
        drawing::SetDrawingYield({});
        drawing::DrawingBusyFlag() = false;
        core::AppSettings().IdiomaArquivo.clear();
    }

    // The row values the selection should leave: `rows` as before, with the
    // nine fields of the current item's row taken from `record`.
    std::vector<project::ItemValues> Expected() const {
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
    torqa::testing::ScriptedMessages messages;
};

TEST_F(SelectionStoreTest, TheNineFieldsAreWrittenInOrderAndNothingElse) {
    const std::array<int, 9> order = SelectionFieldPositions();
    const std::array<int, 9> expected = {f::ComprimentoGrupo, f::DiametroMotorGrupo, f::DiametroEquipGrupo,
                                         f::InclinacaoGrupo,  f::Perfil,             f::Comprimento,
                                         f::DiametroMotor,    f::DiametroEquip,      f::Inclinacao};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(std::count(order.begin(), order.end(), f::PerfilGrupo), 0);

    // The cursor has wandered to the first row: the store places it on the current item first.
    project::WorkingDatabase().MoveFirst();
    EXPECT_TRUE(StoreSelectionInWorkingTable(record));
    EXPECT_TRUE(project::Document().ProjectModified);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(project::WorkingDatabase().IsEditing());
    ExpectRows(project::WorkingDatabase().AllValues(), Expected());
}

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
        EXPECT_EQ(cursor.cancels, std::string(step) == "Edit" ? 0 : 1) << step;
        ExpectRows(project::WorkingDatabase().AllValues(), before);
        ASSERT_EQ(messages.shown.size(), 1u) << step;
        const platform::SystemMessage& m = messages.shown.front();
        EXPECT_EQ(m.title, project::Msg(1010));
        EXPECT_EQ(m.icon, platform::MessageIcon::Error);
        EXPECT_EQ(m.buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(m.text, project::Msg(4131) + QStringLiteral("\r\r") + project::Msg(1009) +
                              QStringLiteral(": 3000\rThe disk is full."));
    }
}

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
    void SetUp() override {
        SelectionStoreTest::SetUp();
        MemoryItemSource::Row row = ::torqa::testing::ClassicalItem();
        row["Equip RelaçãoPré"] = 0.0;
        source = std::make_unique<MemoryItemSource>(std::vector<MemoryItemSource::Row>{row, row});
        CalculateDrive(record, *source, 2);
        ASSERT_TRUE(LastCalculationCompleted(record));
    }
    SelectorEnvironment Env() {
        SelectorEnvironment env;
        env.record = &record;
        env.currentItem = 2;
        env.itemCount = 2;
        env.workArea = {0, 0, 800 * 15, 600 * 15};
        env.scrollBarSize = 17;
        env.calculateDrive = [this](int n) {
            events.push_back("calculate");
            CalculateDrive(record, *source, n);
        };
        env.activePageFingerprint = [] { return std::optional<QString>(drawing::DrawingSettingsFingerprint()); };
        env.refreshActivePage = [this] { events.push_back("refresh"); };
        env.showMessage = [this](const QString& title, const QString& topic, const QString& text, const QString& icon,
                                 const QString& picture, int beep) {
            shownMessages.push_back({title, topic, text, icon, picture, QString::number(beep)});
            imagesWhenShown = clipboard.imagesSet;
        };
        env.showProjectStatus = [](QWidget*) {};
        env.storeSelection = [this](const DriveRecord& r) {
            events.push_back("store");
            return storeResult = store(r);
        };
        return env;
    }
    static void ShowAndDraw(CadWindow& w) {
        w.show();
        QTRY_VERIFY(w.KeyPreview());
    }

    std::unique_ptr<MemoryItemSource> source;
    std::vector<std::string> events;
    std::vector<std::vector<QString>> shownMessages;
    torqa::testing::RecordingClipboard clipboard;
    torqa::testing::RecordingBeeper beeper;
    int imagesWhenShown = -1;
    std::function<bool(const DriveRecord&)> store = [](const DriveRecord& r) { return StoreSelectionInWorkingTable(r); };
    bool storeResult = false;
};

TEST_F(SelectorAcceptTest, AcceptWritesTheMovedSelectionThenClosesAndRefreshesThePage) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    QSlider* s = w.Slider(SliderId::Length);
    s->setValue(s->maximum());
    const DriveRecord chosen = record;
    QTest::keyClick(s, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isEnabled()) << "no input reaches the window once it accepts";
    EXPECT_EQ(events, (std::vector<std::string>{"store", "calculate", "refresh"}));
    EXPECT_TRUE(storeResult);
    EXPECT_TRUE(project::Document().ProjectModified);
    record = chosen;
    ExpectRows(project::WorkingDatabase().AllValues(), Expected());
}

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
        EXPECT_EQ(events, std::vector<std::string>{"calculate"});
        EXPECT_FALSE(project::Document().ProjectModified);
        ExpectRows(project::WorkingDatabase().AllValues(), before);
    }
}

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

TEST_F(SelectorAcceptTest, InformationShowsTheNotesOfTheWindow) {
    CadWindow w(nullptr, Env());
    ShowAndDraw(w);
    QAction* info = nullptr;
    for (QAction* a : w.Toolbar()->actions())
        if (a->objectName() == QStringLiteral("Informação")) info = a;
    ASSERT_NE(info, nullptr);
    info->trigger();
    ASSERT_EQ(shownMessages.size(), 1u);
    const std::vector<QString>& m = shownMessages.front();
    const QString b = QString(QChar(0x2022)) + QStringLiteral("  ");
    const auto inf = [](int key) { return core::Translate(QStringLiteral("inf"), key); };
    EXPECT_EQ(m[0], info->toolTip());
    EXPECT_EQ(m[1], core::Translate(QStringLiteral("lbl"), 411251).remove(QLatin1Char('&')));
    EXPECT_EQ(m[2], b + inf(4211) + "\r" + b + inf(4212) + "\r" + b + inf(4213) + "\r\r" + inf(4214));
    EXPECT_TRUE(inf(4211).startsWith(QStringLiteral("Drag a slider"))) << "the English notes, no placeholder";
    EXPECT_EQ(m[3], QStringLiteral("Informação"));
    EXPECT_EQ(m[4], QStringLiteral("Borda1"));
    EXPECT_EQ(m[5], QStringLiteral("64"));
    w.Cancel();
}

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
    EXPECT_TRUE(h(4229).startsWith(QStringLiteral("Select (Enter)"))) << "the English help, no placeholder";
    EXPECT_EQ(m[1], core::Translate(QStringLiteral("frm"), 42));
    EXPECT_EQ(m[3], QStringLiteral("Ajuda"));
    EXPECT_EQ(m[4], QStringLiteral("Transmissão"));
    EXPECT_EQ(m[5], QStringLiteral("64"));
    w.Cancel();
}

}  // namespace
}  // namespace torqa::selector
