#include "shell/ProgramServices.h"

#include "shell/Dica.h"
#include "shell/FileProperties.h"
#include "shell/ShellLinks.h"
#include "shell/Sobre.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "platform/AppShell.h"
#include "platform/MessageService.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/StoreError.h"

#include <QApplication>
#include <QFileDialog>

namespace torqa::shell {

ProgramServices::ProgramServices() { SetServices(this); }
ProgramServices::~ProgramServices() {
    if (&Services() == this) SetServices(nullptr);
}

void ProgramServices::DetectOperatingSystem() { core::DetectOperatingSystem(); }
void ProgramServices::LoadSettings() { core::LoadSettings(); }
void ProgramServices::SaveSettings() { core::SaveSettings(); }
bool ProgramServices::SelectLanguageFile() { return core::SelectLanguageFile(); }
bool ProgramServices::OpenWorkingDatabase() { return project::OpenWorkingDatabase(); }
void ProgramServices::CloseWorkingDatabase() { project::CloseWorkingDatabase(); }

QString ProgramServices::Translate(const QString& section, int number, const QString& design, bool strip) {
    return core::Translate(section, static_cast<long long>(number), design, strip);
}

ProjectFacts ProgramServices::Project() {
    const project::ProjectDocument& doc = project::Document();
    ProjectFacts f;
    f.path = doc.ProjectPath;
    f.title = doc.ProjectTitle;
    f.modified = doc.ProjectModified;
    f.currentItem = doc.CurrentItemNumber;
    f.itemCount = doc.ItemCount;
    if (f.currentItem > 0) {
        try {
            project::RecordStore& store = project::WorkingDatabase();
            if (store.IsOpen() && store.HasCurrentRow()) f.currentItemTag = store.Value(QStringLiteral("TAG")).toString();
        } catch (const std::exception&) {
            // The tag is only shown; a row that cannot be read leaves it empty.
        }
    }
    return f;
}

void ProgramServices::SetUntitledProjectTitle(const QString& title) {
    project::ProjectDocument& doc = project::Document();
    if (doc.ProjectPath.isEmpty()) doc.ProjectTitle = title;
}

void ProgramServices::OpenProject(const QString& path) { project::OpenProject(path); }
void ProgramServices::NewProject() { project::NewProject(); }

bool ProgramServices::SaveAs() {
    QWidget* owner = QApplication::activeWindow();
    const QString filter = QStringLiteral("Kelvo Torqa (*.tqa)");
    QString path = QFileDialog::getSaveFileName(owner, QString(), project::Document().ProjectPath, filter);
    if (path.isEmpty()) return false;
    if (!path.endsWith(QStringLiteral(".tqa"), Qt::CaseInsensitive)) path += QStringLiteral(".tqa");
    return project::SaveProject(path);
}

bool ProgramServices::SaveOrAsk() {
    const QString path = project::Document().ProjectPath;
    if (!path.isEmpty()) return project::SaveProject(path);
    return SaveAs();
}

bool ProgramServices::AskSaveChanges() {
    const project::ProjectDocument& doc = project::Document();
    if (!doc.ProjectModified) return false;
    platform::SystemMessage m;
    m.title = QString::fromUtf8(kApplicationTitle);
    m.text = Translate(QStringLiteral("msg"), 1051, QStringLiteral("Save changes?")) + QLatin1Char('\r') + doc.ProjectTitle;
    m.icon = platform::MessageIcon::Warning;
    m.buttons = platform::MessageButtons::YesNoCancel;
    m.defaultAnswer = platform::MessageAnswer::Yes;
    switch (platform::CurrentMessageService().Show(m)) {
    case platform::MessageAnswer::Cancel: return true;
    case platform::MessageAnswer::No: return false;
    default:
        // A save that was cancelled or failed cancels the action that asked for it.
        return !SaveOrAsk();
    }
}

void ProgramServices::StartNewProject() {
    if (AskSaveChanges()) return;
    project::NewProject();
    project::Document().CreatingProject = true;
    platform::CurrentShell().ShowProjectSheet();
}

void ProgramServices::ShowOpenProjectDialog() {
    if (AskSaveChanges()) return;
    const QString filter = QStringLiteral("Kelvo Torqa (*.tqa)");
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filter);
    if (!path.isEmpty()) project::OpenProject(path);
}

void ProgramServices::SaveCurrentProject() { SaveOrAsk(); }
void ProgramServices::ShowSaveProjectAsDialog() { SaveAs(); }

void ProgramServices::OpenRecentFile(int n) {
    if (n < 1 || n > 9) return;
    if (AskSaveChanges()) return;
    const QString path = core::AppSettings().RecentFiles[n - 1];
    if (!path.isEmpty()) project::OpenProject(path);
    platform::CurrentShell().AtualizarMenuBarras();
}

void ProgramServices::AddDriveItem() { project::AddDriveItem(); }
void ProgramServices::DeleteDriveItem() { project::DeleteDriveItem(); }
void ProgramServices::GoToItem(int n) { project::GoToItem(n); }
void ProgramServices::ShowDriveSheet() { project::ShowDriveSheet(); }
void ProgramServices::ShowCadSelector() { project::ShowCadSelector(); }
void ProgramServices::ShowDriveStatus() { project::ShowDriveStatus(); }

void ProgramServices::ShowTipOfTheDay(QWidget* owner) { shell::ShowTipOfTheDay(owner); }
void ProgramServices::SendProjectByMail() { SendCurrentProjectByMail(); }
void ProgramServices::ShowFileProperties(QWidget* owner) {
    const QString path = Project().path;
    if (!path.isEmpty()) shell::ShowFileProperties(owner, path);
}
void ProgramServices::OpenWebEntry(int entry) { shell::OpenWebEntry(entry); }
void ProgramServices::ShowAboutBox(QWidget* owner) { shell::ShowAboutBox(owner); }

}  // namespace torqa::shell
