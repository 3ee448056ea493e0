#include "shell/ProgramServices.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "platform/AppShell.h"
#include "platform/MessageService.h"

namespace torqa::shell {

ProgramServices::ProgramServices() { SetServices(this); }
ProgramServices::~ProgramServices() {
    if (&Services() == this) SetServices(nullptr);
}

void ProgramServices::DetectOperatingSystem() { core::DetectOperatingSystem(); }
void ProgramServices::LoadSettings() { core::LoadSettings(); }
void ProgramServices::SaveSettings() { core::SaveSettings(); }
bool ProgramServices::SelectLanguageFile() { return core::SelectLanguageFile(); }

QString ProgramServices::Translate(const QString& section, int number, const QString& design, bool strip) {
    return core::Translate(section, static_cast<long long>(number), design, strip);
}

ProjectFacts ProgramServices::Project() { return project_; }

void ProgramServices::SetUntitledProjectTitle(const QString& title) {
    if (project_.path.isEmpty()) project_.title = title;
}

void ProgramServices::NewProject() {
    project_ = ProjectFacts{};
    QString untitled = Translate(QStringLiteral("lbl"), 211100, QStringLiteral("Untitled"), true);
    project_.title = untitled.size() <= 1 ? QStringLiteral("Untitled") : untitled;
    platform::CurrentShell().Exibir();
}

bool ProgramServices::AskSaveChanges() {
    if (!project_.modified) return false;
    platform::SystemMessage m;
    m.title = QString::fromUtf8(kApplicationTitle);
    m.text = Translate(QStringLiteral("msg"), 1051, QStringLiteral("Save changes?")) + QLatin1Char('\r') + project_.title;
    m.icon = platform::MessageIcon::Warning;
    m.buttons = platform::MessageButtons::YesNoCancel;
    m.defaultAnswer = platform::MessageAnswer::Yes;
    switch (platform::CurrentMessageService().Show(m)) {
    case platform::MessageAnswer::Cancel: return true;
    case platform::MessageAnswer::No: return false;
    default: SaveCurrentProject(); return Project().modified;
    }
}

}  // namespace torqa::shell
