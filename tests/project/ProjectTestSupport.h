#pragma once
// Shared set-up of the project document tests: the English language file, the
// working item table over the generated template, an empty document, and the
// recording fakes of the main window, the message box and the beeper.

#include "core/EngineBindings.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "numeric/CalculationError.h"
#include "platform/testing/Fakes.h"
#include "project/ProjectDocument.h"
#include "project/ProjectMessages.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace torqa::project::testing {

inline const QString kEnglishFile = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/English.lng");
inline const QString kPortugueseFile = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/Portugues.lng");

// A main window whose hooks a test can script (the recording fake cannot run code).
class ScriptedShell final : public platform::AppShell {
public:
    ScriptedShell() { platform::SetShell(this); }
    ~ScriptedShell() override { platform::SetShell(nullptr); }
    void Exibir() override {
        calls.push_back("Exibir");
        if (onExibir) onExibir();
    }
    void AtualizarMenuBarras() override { calls.push_back("AtualizarMenuBarras"); }
    void ProjectReplaced() override { calls.push_back("ProjectReplaced"); }
    void TraduzirPai() override { calls.push_back("TraduzirPai"); }
    void SetBusy(bool busy) override { calls.push_back(busy ? "Busy" : "Idle"); }
    bool ActivePageIsCover() const override { return false; }
    void ShowDriveSheet() override {
        calls.push_back("ShowDriveSheet");
        if (onDriveSheet) onDriveSheet();
    }
    void ShowCadSelector() override { calls.push_back("ShowCadSelector"); }
    void ShowDriveStatus() override { calls.push_back("ShowDriveStatus"); }
    void ShowProjectSheet() override { calls.push_back("ShowProjectSheet"); }
    std::vector<std::string> calls;
    std::function<void()> onExibir;
    std::function<void()> onDriveSheet;
};

// While it lives, the calculation's texts (error descriptions, field captions)
// come from the language file in use, as in the program.
class EngineTexts {
public:
    EngineTexts() { torqa::SetTextSource(&source_); }
    ~EngineTexts() { torqa::SetTextSource(nullptr); }
    EngineTexts(const EngineTexts&) = delete;
    EngineTexts& operator=(const EngineTexts&) = delete;

private:
    core::LanguageFileTextSource source_;
};

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Lines of a file given as text; each line ends with CR LF.
inline QByteArray Lines(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::AppSettings().IdiomaArquivo = kEnglishFile;
        core::DetectOperatingSystem();
        if (!WorkingDatabase().IsOpen()) {
            ASSERT_TRUE(OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString()));
        }
        WorkingDatabase().DeleteAllRows();
        Document() = ProjectDocument{};
        RefreshItemCount();
    }

    // Adds items tagged "Item 1", "Item 2", ... and makes the first current.
    void MakeItems(int n) {
        RecordStore& s = WorkingDatabase();
        for (int i = 1; i <= n; ++i) {
            s.AddNew();
            s.SetValue(field::Tag, QStringLiteral("Item %1").arg(i));
            s.Update();
        }
        Document().CurrentItemNumber = n > 0 ? 1 : 0;
        s.MoveFirst();
    }

    // Tags of the rows in order.
    std::vector<std::string> Tags() {
        std::vector<std::string> out;
        RecordStore& s = WorkingDatabase();
        const int count = s.RecordCount();
        if (count == 0) return out;
        s.MoveFirst();
        for (int i = 0; i < count; ++i) {
            out.push_back(s.Value(field::Tag).toString().toStdString());
            if (i + 1 < count) s.MoveNext();
        }
        PositionOnCurrentItem();
        return out;
    }

    std::string TagUnderCursor() { return WorkingDatabase().Value(field::Tag).toString().toStdString(); }

    static QString T(int key) { return Msg(key); }

    torqa::testing::ScriptedMessages messages;
    torqa::testing::RecordingBeeper beeper;
};

}  // namespace torqa::project::testing
