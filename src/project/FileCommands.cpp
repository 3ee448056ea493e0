#include "project/FileCommands.h"

#include "core/FileServices.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "platform/AppShell.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/ProjectMessages.h"

#include <QDir>
#include <QFileInfo>

namespace torqa::project {

namespace {

// The place the file dialogs start from; empty until their first use in this run.
QString gInitialPath;

const QString kExtensionWithoutDot = QStringLiteral("tqa");

QString Flt(int key) { return core::Translate(QStringLiteral("flt"), key); }

// Yes, No or Cancel on a question about the project's changes, Yes the default.
platform::MessageAnswer AskAboutChanges(int messageKey) {
    platform::SystemMessage m;
    m.title = core::ProgramTitle();
    m.text = Msg(messageKey) + QLatin1Char('\r') + Document().ProjectTitle;
    m.icon = platform::MessageIcon::Warning;
    m.buttons = platform::MessageButtons::YesNoCancel;
    m.defaultAnswer = platform::MessageAnswer::Yes;
    return platform::CurrentMessageService().Show(m);
}

void EnsureInitialPath() {
    if (!gInitialPath.isEmpty()) return;
    const ProjectDocument& doc = Document();
    const auto& recent = core::AppSettings().RecentFiles;
    if (!doc.ProjectPath.isEmpty())
        gInitialPath = doc.ProjectPath;
    else if (!recent[0].isEmpty())
        gInitialPath = recent[0];
    else
        gInitialPath = core::ProgramFolder();
}

platform::FileDialogRequest DialogRequest(const QString& fileName, const QString& filter) {
    EnsureInitialPath();
    platform::FileDialogRequest r;
    r.folder = FileDialogStartFolder();
    r.fileName = fileName;
    r.filter = filter;
    r.filterIndex = 1;
    r.defaultExtension = kExtensionWithoutDot;
    return r;
}

// True when two paths name the same folder.
bool SameFolder(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

void ShowMissingRecentFile(const QString& entry) {
    platform::SystemMessage m;
    m.title = core::ProgramTitle();
    m.text = Msg(1021) + QLatin1Char('\r') + entry;
    m.icon = platform::MessageIcon::Error;
    platform::CurrentMessageService().Show(m);
}

}  // namespace

bool AskSaveChanges() {
    if (!Document().ProjectModified) return false;
    switch (AskAboutChanges(1051)) {
    case platform::MessageAnswer::No: return false;
    case platform::MessageAnswer::Yes:
        // The user wants the changes kept: when they were not saved, the action waits.
        return !SaveCurrentProject();
    default: return true;  // Cancel, or the box closed without an answer
    }
}

bool StartNewProject() {
    if (AskSaveChanges()) return false;
    if (!NewProject()) return false;
    Document().CreatingProject = true;
    platform::CurrentShell().ShowProjectSheet();
    return true;
}

bool ShowOpenProjectDialog() {
    if (AskSaveChanges()) return false;
    const auto chosen = platform::CurrentFileDialogs().OpenFile(DialogRequest(QString(), OpenDialogFilter()));
    if (!chosen || chosen->isEmpty()) return false;
    const QString path = AbsoluteProjectPath(*chosen);
    gInitialPath = path;
    return OpenProject(path);
}

bool OpenRecentFile(int entry) {
    if (entry < 1 || entry > 9) return false;
    // The entry's file is taken before the question: a save made on Yes puts the
    // saved file first in the list and shifts the entry the user chose.
    const QString path = core::AppSettings().RecentFiles[static_cast<std::size_t>(entry - 1)];
    if (AskSaveChanges()) return false;
    if (path.isEmpty() || !RecentFileExists(path)) {
        ShowMissingRecentFile(path);
        auto& files = core::AppSettings().RecentFiles;
        int place = entry;
        if (!path.isEmpty()) {
            place = 0;
            for (int n = 1; n <= 9 && place == 0; ++n)
                if (files[static_cast<std::size_t>(n - 1)] == path) place = n;
        }
        RemoveRecentFile(files, place);
        platform::CurrentShell().AtualizarMenuBarras();
        return false;
    }
    return OpenProject(path);
}

bool SaveCurrentProject() {
    const QString path = Document().ProjectPath;
    if (!path.isEmpty() && CanSaveInPlace(path)) return SaveProject(path);
    return ShowSaveProjectAsDialog();
}

bool ShowSaveProjectAsDialog() {
    platform::FileDialogRequest request = DialogRequest(Document().ProjectPath, SaveDialogFilter());
    // A project never saved is not proposed for the program's folder (the place of
    // the program and its sample, seldom the user's to write): it starts among the
    // user's documents.
    if (Document().ProjectPath.isEmpty() && SameFolder(request.folder, core::ProgramFolder()))
        request.folder = core::UserDocumentsFolder();
    const auto chosen = platform::CurrentFileDialogs().SaveFile(request);
    if (!chosen || chosen->isEmpty()) return false;
    const QString path = AbsoluteProjectPath(*chosen);
    gInitialPath = path;
    return SaveProject(path);
}

bool CanSaveInPlace(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile()) return false;
    // Read-only: no write permission for this user, or none for anybody (which
    // also holds for an administrator, who could write it anyway).
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!file.isWritable() || !(file.permissions() & kAnyWrite)) return false;
    // The new content is written beside the file and then renamed over it.
    const QFileInfo target(file.canonicalFilePath());
    return QFileInfo(target.absolutePath()).isWritable();
}

bool RecentFileExists(const QString& path) {
    // A hidden file is not listed, so it counts as missing.
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

void RemoveRecentFile(std::array<QString, 9>& files, int entry) {
    if (entry < 1 || entry > 9) return;
    for (int n = entry; n < 9; ++n) files[static_cast<std::size_t>(n - 1)] = files[static_cast<std::size_t>(n)];
    files[8].clear();
}

QString OpenDialogFilter() {
    const QString pattern = QLatin1Char('*') + QLatin1String(kProjectExtension);
    return Flt(11) + QLatin1Char('|') + pattern + QLatin1Char('|') + Flt(10) + QStringLiteral("|*.*");
}

QString SaveDialogFilter() {
    return Flt(12) + QStringLiteral("|*") + QLatin1String(kProjectExtension);
}

QString FileDialogInitialPath() { return gInitialPath; }

QString FileDialogStartFolder() {
    if (gInitialPath.isEmpty()) return QString();
    const QFileInfo place(gInitialPath);
    if (place.isDir()) return gInitialPath;
    return place.absolutePath();
}

void ResetFileDialogState() { gInitialPath.clear(); }

QString AbsoluteProjectPath(const QString& path) {
    if (path.isEmpty()) return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace torqa::project
