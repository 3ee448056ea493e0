#pragma once
// Shared set-up of the input sheet tests: one application object, the settings
// an empty store gives, the language files of the source tree, the working item
// table, and the recording fakes (beeper, system messages, main window, the
// program's message box and the clock).

#include "core/Settings.h"
#include "support/TestApplication.h"
#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"
#include "project/ProjectDocument.h"
#include "project/RecordStore.h"
#include "sheets/FichaEntrada.h"
#include "sheets/SheetMessages.h"
#include "sheets/SheetState.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace torqa::sheets::testing {

inline const QString kEnglishFile = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/English.lng");
inline const QString kPortugueseFile = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/Portugues.lng");

using torqa::testing::TestApp;

// The values LoadSettings gives an empty store, as far as the sheets read them.
inline void DefaultSheetSettings() {
    core::Settings& s = core::AppSettings();
    s.TwipsPerPixelX = s.TwipsPerPixelY = 15.0f;
    s.GuiasComIcones = true;
    s.GuiasIcones = 2;
    s.CamposComIcones = true;
    s.UnidadesMedida = core::kDefaultUnidadesMedida;
    s.AlgarismosSig = core::kDefaultAlgarismosSig;
    s.OpNovoItem = core::kDefaultOpNovoItem;
    s.OpNovoMotor = core::kDefaultOpNovoMotor;
    s.ProjectHistoryLists = {};
    s.DriveHistoryLists = {};
    s.IdiomaArquivo = kEnglishFile;
}

class FixedClock final : public platform::Clock {
public:
    FixedClock() { platform::SetClock(this); }
    ~FixedClock() override { platform::SetClock(nullptr); }
    QDateTime Now() const override { return now; }
    QDateTime now{QDate(2024, 3, 15), QTime(10, 30)};
};

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        core::ResetSettings();
        DefaultSheetSettings();
        core::DetectOperatingSystem();
        project::Document() = project::ProjectDocument{};
        ProjectSheetTab() = 0;
        DriveSheetTab() = 0;
        SetSheetMessageHook([this](const SheetMessage& m) { shown.push_back(m); });
    }
    void TearDown() override { SetSheetMessageHook({}); }

    // Beeps other than the information sound.
    int PlainBeeps() const {
        int n = 0;
        for (int b : beeper.beeps) n += b == platform::kBeepDefault;
        return n;
    }

    torqa::testing::RecordingBeeper beeper;
    torqa::testing::ScriptedMessages messages;
    torqa::testing::RecordingShell shell;
    FixedClock clock;
    std::vector<SheetMessage> shown;
};

// The drive sheet tests: an empty working item table, and the default locale
// put back to C after each test.
class DriveSheetTestBase : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        project::RecordStore& store = project::WorkingDatabase();
        if (!store.IsOpen()) {
            ASSERT_TRUE(project::OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString()));
        }
        store.DeleteAllRows();
        project::RefreshItemCount();
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        SheetTest::TearDown();
    }

    // The stored values of an item.
    static project::ItemValues Row(int item) {
        project::Document().CurrentItemNumber = item;
        project::PositionOnCurrentItem();
        return project::WorkingDatabase().CurrentValues();
    }

    // Writes one field of item 1 directly.
    static void WriteField(int field, const QVariant& value) {
        project::Document().CurrentItemNumber = 1;
        project::PositionOnCurrentItem();
        project::RecordStore& store = project::WorkingDatabase();
        store.Edit();
        store.SetValue(field, value);
        store.Update();
    }

    // The number fields a user must fill before OK.
    static void FillNumbers(FichaEntrada& s) {
        using T = DriveSheetControls::Text;
        s.SetText(T::Power, QStringLiteral("7.5"));
        s.SetText(T::MotorSpeed, QStringLiteral("1750"));
        s.SetText(T::MotorShaft, QStringLiteral("38"));
        s.SetText(T::EquipShaft, QStringLiteral("50"));
    }
};

}  // namespace torqa::sheets::testing
