/*
 * Implements the shell's service interface by forwarding each call to the core, gui, project,
 * sheets and printing functions, so the shell reaches them only through Services(). Constructing
 * the object installs it as the global services, and destroying it uninstalls it only while it is
 * still the installed one. Project facts and drive status are read fresh from the project document
 * and the current drive record on every call; nothing is kept here between calls. Each print
 * command first points the print layout's PrintableForm at the page's adapter and only then opens
 * the printing window, which depends on that order.
 */
#include "shell/ProgramServices.h"

#include "shell/Dica.h"
#include "shell/FileProperties.h"
#include "shell/PrintableReportPage.h"
#include "shell/ShellLinks.h"
#include "shell/Sobre.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "engineering/StatusTexts.h"
#include "gui/IconRegistry.h"
#include "gui/LanguageDialog.h"
#include "gui/MessageBox.h"
#include "gui/QtTranslations.h"
#include "gui/TextSource.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"
#include "platform/AppShell.h"
#include "platform/MessageService.h"
#include "project/FileCommands.h"
#include "project/FileTypeRegistration.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/StoreError.h"
#include "sheets/FichaEntrada.h"
#include "sheets/FichaProjeto.h"
#include "printing/PageSetup.h"
#include "printing/Preview.h"
#include "printing/PrintLayout.h"


namespace torqa::shell {

ProgramServices::ProgramServices() { SetServices(this); }
// Uninstalls only when the global still points here, so destroying an older instance after a newer
// one was constructed leaves the newer one installed.
ProgramServices::~ProgramServices() {
    if (&Services() == this) SetServices(nullptr);
}

void ProgramServices::DetectOperatingSystem() { core::DetectOperatingSystem(); }
void ProgramServices::LoadSettings() { core::LoadSettings(); }
void ProgramServices::SaveSettings() { core::SaveSettings(); }
// Qt's own translations are installed only after a language file was chosen; a choice that fails
// or is cancelled returns false and leaves them as they were.
bool ProgramServices::SelectLanguageFile() {
    if (!core::SelectLanguageFile()) return false;
    gui::InstallQtTranslations();  // Qt's own texts in the same language
    return true;
}
void ProgramServices::RegisterFileType() { project::RegisterFileType(); }
bool ProgramServices::OpenWorkingDatabase() { return project::OpenWorkingDatabase(); }
void ProgramServices::CloseWorkingDatabase() { project::CloseWorkingDatabase(); }

// The text number becomes its decimal string key, e.g. section "mnu" with 5213 looks up "5213" in
// the current text source.
QString ProgramServices::Translate(const QString& section, int number, const QString& design, bool strip) {
    return gui::CurrentTextSource().Translate(section, QString::number(number), design, strip);
}

void ProgramServices::TranslateForm(QWidget* window) { gui::TranslateForm(window); }
void ProgramServices::ApplyInterfaceFont(QWidget* window) { gui::ApplyInterfaceFont(window); }

// The requested size picks the image list: up to 16 pixels uses the 16 list, 17 to 24 the 24 list,
// and anything larger (48, say) the 32 list. A key the list does not hold gives a null picture and
// so an empty icon.
QIcon ProgramServices::Icon(const QString& key, int pixels) {
    const gui::ImageList list = pixels <= 16   ? gui::ImageList::Icons16
                                : pixels <= 24 ? gui::ImageList::Icons24
                                               : gui::ImageList::Icons32;
    const QPixmap picture = gui::CurrentIcons().Picture(list, key);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

void ProgramServices::ShowMessage(const QString& title, const QString& topic, const QString& text,
                                  const QString& iconKey, const QString& pictureKey, int beepType) {
    gui::ShowMessage(title, topic, text, iconKey, pictureKey, beepType);
}

void ProgramServices::ShowLanguageDialog(QWidget* owner) {
    gui::LanguageDialog dialog(owner);
    dialog.exec();
}

// Without an installed options hook the call does nothing.
void ProgramServices::ShowOptions(QWidget* owner, int tab) {
    if (ShowOptionsHook show = GetShowOptionsHook()) show(owner, tab);
}

// Builds a snapshot of the project document on each call; the item tag is read only when an item
// is current (number above 0) and the working database is open with a current row.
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

// Only an untitled project (empty path) takes the title, so a saved project's title is never
// overwritten here.
void ProgramServices::SetUntitledProjectTitle(const QString& title) {
    project::ProjectDocument& doc = project::Document();
    if (doc.ProjectPath.isEmpty()) doc.ProjectTitle = title;
}

// A path from the command line may be relative; the project and the recent files keep it absolute.
void ProgramServices::OpenProject(const QString& path) { project::OpenProject(project::AbsoluteProjectPath(path)); }
void ProgramServices::NewProject() { project::NewProject(); }

bool ProgramServices::AskSaveChanges() { return project::AskSaveChanges(); }
void ProgramServices::StartNewProject() { project::StartNewProject(); }
void ProgramServices::ShowOpenProjectDialog() { project::ShowOpenProjectDialog(); }
void ProgramServices::SaveCurrentProject() { project::SaveCurrentProject(); }
void ProgramServices::ShowSaveProjectAsDialog() { project::ShowSaveProjectAsDialog(); }

// The menus and bars are refreshed after the open returns, whatever its outcome.
void ProgramServices::OpenRecentFile(int n) {
    project::OpenRecentFile(n);
    platform::CurrentShell().AtualizarMenuBarras();
}

namespace {

// The status of the current drive as the last calculation left it; nothing
// when that calculation did not run to its end (no stale status is shown).
gui::DriveStatusFacts CurrentDriveFacts() {
    gui::DriveStatusFacts f;
    const DriveRecord& r = CurrentDriveRecord();
    const project::ProjectDocument& doc = project::Document();
    f.itemNumber = doc.CurrentItemNumber;
    f.itemCount = doc.ItemCount;
    // The record is copied only when its last calculation completed and an item is current;
    // otherwise f.record keeps its default value, which the status callers below then see.
    if (LastCalculationCompleted(r) && doc.CurrentItemNumber != 0) f.record = r;
    return f;
}

// Codes starting with '1' belong to the project and go to the base ShellServices, e.g. "105" there
// and "204" to the drive record.
bool IsProjectCode(const QString& code) { return code.startsWith(QLatin1Char('1')); }

}  // namespace

// Reads the code through CurrentDriveFacts, so an incomplete calculation or no current item gives
// the default record's code.
QString ProgramServices::DriveStatusCode() { return QString::fromStdString(CurrentDriveFacts().record.DriveStatusCode); }

// Empty and project codes fall back to the base implementation; any other code is looked up
// against the current drive's record.
QString ProgramServices::StatusText(const QString& code) {
    if (code.isEmpty() || IsProjectCode(code)) return ShellServices::StatusText(code);
    return QString::fromStdString(torqa::StatusText(CurrentDriveFacts().record, code.toStdString(), false));
}

QString ProgramServices::StatusIconKey(const QString& code) {
    if (code.isEmpty() || IsProjectCode(code)) return ShellServices::StatusIconKey(code);
    return QString::fromStdString(torqa::StatusIconKey(CurrentDriveFacts().record, code.toStdString()));
}

void ProgramServices::ShowCadSelectorWindow(QWidget* owner) {
    if (ShowCadSelectorHook show = GetShowCadSelectorHook()) show(owner);
}

void ProgramServices::ShowDriveStatusWindow(QWidget* owner) {
    const gui::DriveStatusFacts facts = CurrentDriveFacts();
    if (facts.record.DriveStatusCode.empty()) return;  // nothing computed to show
    gui::ShowDriveStatus(owner, facts);
}

void ProgramServices::ShowTipOfTheDay(QWidget* owner) { shell::ShowTipOfTheDay(owner); }
void ProgramServices::ShowProjectSheet(QWidget* owner) { sheets::ShowProjectSheet(owner); }
void ProgramServices::ShowDriveSheetWindow(QWidget* owner) { sheets::ShowDriveSheetWindow(owner); }
void ProgramServices::ShowAboutBox(QWidget* owner) { shell::ShowAboutBox(owner); }
void ProgramServices::OpenWebEntry(int entry) { shell::OpenWebEntry(entry); }

// The last step of File > Send: the saved project file goes to the mail program.
void ProgramServices::SendProjectByMail() {
    // Sending and the properties window do nothing for an untitled project, whose path is empty;
    // the mail call gets only the path, with its other arguments empty.
    const QString path = project::Document().ProjectPath;
    if (!path.isEmpty()) shell::SendProjectByMail(QString(), path, QString(), QString());
}

void ProgramServices::ShowFileProperties(QWidget* owner) {
    const QString path = project::Document().ProjectPath;
    if (!path.isEmpty()) shell::ShowFileProperties(owner, path);
}

// File > Print, Printer Setup and Page Setup act on the page the main window shows.
void ProgramServices::PrintActiveForm(QWidget* owner, QWidget* page) {
    // The form must be set before the printing call, which acts on PrintLayout().PrintableForm; a
    // null page sets it to nullptr.
    printing::PrintLayout().PrintableForm = PrintableReportPage(page);
    printing::PrintActiveForm(owner);
}

void ProgramServices::ShowPrinterSetup(QWidget* owner, QWidget* page) {
    printing::PrintLayout().PrintableForm = PrintableReportPage(page);
    printing::ShowPrinterSetup(owner);
}

// Page setup and preview are owned by the page's top-level window, or by no window when page is
// null.
void ProgramServices::ShowPageSetup(QWidget* page) {
    printing::PrintLayout().PrintableForm = PrintableReportPage(page);
    printing::ShowPageSetup(page ? page->window() : nullptr);
}

void ProgramServices::ShowPrintPreview(QWidget* page) {
    printing::PrintLayout().PrintableForm = PrintableReportPage(page);
    printing::ShowPrintPreview(page ? page->window() : nullptr);
}

void ProgramServices::InitPreviewMargins() { printing::PreviewValues().showMargins = true; }

// These forward to the project module's own commands, unlike the ...Window variants above that
// take an owner widget.
void ProgramServices::AddDriveItem() { project::AddDriveItem(); }
void ProgramServices::DeleteDriveItem() { project::DeleteDriveItem(); }
void ProgramServices::GoToItem(int n) { project::GoToItem(n); }
void ProgramServices::ShowDriveSheet() { project::ShowDriveSheet(); }
void ProgramServices::ShowCadSelector() { project::ShowCadSelector(); }
void ProgramServices::ShowDriveStatus() { project::ShowDriveStatus(); }

}  // namespace torqa::shell
