#pragma once
// Recording fakes of the platform seams, for tests. Each installs itself while
// it lives and restores the default when destroyed.

#include "platform/AppShell.h"
#include "platform/Beeper.h"
#include "platform/MessageService.h"

#include <QString>
#include <deque>
#include <string>
#include <vector>

namespace torqa::testing {

class RecordingBeeper final : public platform::Beeper {
public:
    RecordingBeeper() { platform::SetBeeper(this); }
    ~RecordingBeeper() override { platform::SetBeeper(nullptr); }
    void Beep(int type) override { beeps.push_back(type); }
    std::vector<int> beeps;
};

class ScriptedMessages final : public platform::MessageService {
public:
    ScriptedMessages() { platform::SetMessageService(this); }
    ~ScriptedMessages() override { platform::SetMessageService(nullptr); }
    platform::MessageAnswer Show(const platform::SystemMessage& m) override {
        shown.push_back(m);
        if (answers.empty()) return m.defaultAnswer;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<platform::SystemMessage> shown;
    std::deque<platform::MessageAnswer> answers;  // given in order; the default answer when empty
};

class RecordingShell final : public platform::AppShell {
public:
    RecordingShell() { platform::SetShell(this); }
    ~RecordingShell() override { platform::SetShell(nullptr); }
    void Exibir() override { calls.push_back("Exibir"); }
    void AtualizarMenuBarras() override { calls.push_back("AtualizarMenuBarras"); }
    void TraduzirPai() override { calls.push_back("TraduzirPai"); }
    void SetBusy(bool busy) override { calls.push_back(busy ? "Busy" : "Idle"); }
    bool ActivePageIsCover() const override { return coverActive; }
    void ShowDriveSheet() override { calls.push_back("ShowDriveSheet"); }
    void ShowCadSelector() override { calls.push_back("ShowCadSelector"); }
    void ShowDriveStatus() override { calls.push_back("ShowDriveStatus"); }
    void ShowProjectSheet() override { calls.push_back("ShowProjectSheet"); }
    std::vector<std::string> calls;
    bool coverActive = false;
};

}  // namespace torqa::testing
