/*
 * Holds the single project document and its working item table as function-local statics, created
 * on first use, and carries out the item commands on them. Once OpenWorkingDatabase has set the
 * table's move listener, it calls RefreshItemCount, which keeps ItemCount in step with the rows.
 * The item commands first bring the cursor to CurrentItemNumber through PositionOnCurrentItem,
 * then show the item or open a window through the main window's seam.
 */
#include "project/ProjectDocument.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "numeric/CalculationError.h"
#include "platform/AppShell.h"
#include "platform/Beeper.h"
#include "platform/MessageService.h"
#include "project/ProjectMessages.h"
#include "project/TemplateDatabase.h"

#include <QDir>

namespace torqa::project {

// Key 4 is the Date, an integer, so it falls to the default like any unknown key and gives an
// empty text.
QString ProjectInfo::Text(int key) const {
    switch (key) {
    case 1: return From;
    case 2: return To;
    case 3: return Title;
    case 5: return ID;
    case 6: return Revision;
    case 7: return Footnote;
    case 8: return Description;
    case 9: return Category;
    case 10: return Status;
    case 11: return Comments;
    case 12: return AdditionalInfo;
    default: return QString();
    }
}

void ProjectInfo::SetText(int key, const QString& value) {
    switch (key) {
    case 1: From = value; break;
    case 2: To = value; break;
    case 3: Title = value; break;
    case 5: ID = value; break;
    case 6: Revision = value; break;
    case 7: Footnote = value; break;
    case 8: Description = value; break;
    case 9: Category = value; break;
    case 10: Status = value; break;
    case 11: Comments = value; break;
    case 12: AdditionalInfo = value; break;
    default: break;
    }
}

ProjectDocument& Document() {
    static ProjectDocument document;
    return document;
}

RecordStore& WorkingDatabase() {
    static RecordStore store;
    return store;
}

QString DatabasePasswordSetting() {
    return core::GetSetting(core::kProgramApplication, QStringLiteral("Options"), QStringLiteral("DatabasePassword"), QString());
}

bool OpenWorkingDatabase() { return OpenWorkingDatabase(core::ProgramFolder(), DatabasePasswordSetting()); }

bool OpenWorkingDatabase(const QString& programFolder, const QString& password) {
    RecordStore& store = WorkingDatabase();
    try {
        // The move listener is detached while the file opens and attached only after Open returns,
        // so a failed open leaves no listener; the count is then refreshed once by hand.
        store.SetMoveListener(nullptr);
        store.Open(QDir(programFolder).filePath(QString::fromLatin1(kTemplateFileName)), password);
        store.SetMoveListener([] { RefreshItemCount(); });
        RefreshItemCount();
        return true;
    } catch (const CalculationError& e) {
        // The parts of the error box are joined by "\r\r", which puts a blank line between each of
        // the three parts.
        ShowErrorBox(Msg(1011) + QStringLiteral("\r\r") + ErrorDetails(e.number(), QString::fromStdString(e.description())) +
                     QStringLiteral("\r\r") + Msg(1012));
        return false;
    }
}

void CloseWorkingDatabase() {
    // The listener is removed first so that RefreshItemCount is not called from a table that is
    // being closed.
    WorkingDatabase().SetMoveListener(nullptr);
    WorkingDatabase().Close();
}

void RefreshItemCount() { Document().ItemCount = WorkingDatabase().IsOpen() ? WorkingDatabase().RecordCount() : 0; }

void PositionOnCurrentItem() {
    ProjectDocument& doc = Document();
    RecordStore& store = WorkingDatabase();
    const int count = store.RecordCount();
    // For example, 5 rows with CurrentItemNumber 8 give 5, then MoveFirst and Move(4); 3 rows with
    // number 0 give 1, and the cursor stays on the first row.
    if (doc.CurrentItemNumber > count) doc.CurrentItemNumber = count;
    if (doc.CurrentItemNumber < 0) doc.CurrentItemNumber = 0;
    if (doc.CurrentItemNumber == 0 && count > 0) doc.CurrentItemNumber = 1;
    store.MoveFirst();
    if (doc.CurrentItemNumber > 1) store.Move(doc.CurrentItemNumber - 1);
}

void AddDriveItem() {
    Document().AddingItem = true;
    ShowDriveSheet();
}

void ShowDriveSheet() {
    // Comparing against the number from before the sheet tells whether the sheet added an item:
    // only a greater CurrentItemNumber opens the CAD selector.
    const std::int32_t before = Document().CurrentItemNumber;
    platform::CurrentShell().ShowDriveSheet();
    // The sheet is modal; once it has closed it no longer stands for a new item.
    Document().AddingItem = false;
    if (Document().CurrentItemNumber > before) ShowCadSelector();
}

void ShowCadSelector() { platform::CurrentShell().ShowCadSelector(); }

void ShowDriveStatus() { platform::CurrentShell().ShowDriveStatus(); }

void DeleteDriveItem() {
    ProjectDocument& doc = Document();
    RecordStore& store = WorkingDatabase();
    // Without an open table or any row there is nothing to delete, and no question is asked.
    if (!store.IsOpen() || store.RecordCount() == 0) return;
    try {
        // Act on the current item's row whatever moved the cursor since.
        PositionOnCurrentItem();
        const int count = store.RecordCount();
        platform::SystemMessage question;
        question.title = core::Translate(QStringLiteral("buttip"), 412) + QStringLiteral(" - ") + Msg(4111) + QLatin1Char(' ') +
                         QString::number(doc.CurrentItemNumber) + QLatin1Char(' ') + Msg(4112) + QLatin1Char(' ') +
                         QString::number(count);
        question.text = Msg(4121) + QLatin1Char('\r') + Msg(4122);
        question.icon = platform::MessageIcon::Warning;
        question.buttons = platform::MessageButtons::YesNo;
        question.defaultAnswer = platform::MessageAnswer::No;
        if (platform::CurrentMessageService().Show(question) != platform::MessageAnswer::Yes) return;

        BusyScope busy;
        // Deleting the last row moves the number back one: with 3 rows and item 3 current, item 2
        // becomes current. Deleting item 2 of 3 keeps the number, which then names the former item
        // 3.
        if (count == doc.CurrentItemNumber) doc.CurrentItemNumber -= 1;
        store.Delete();
        store.Move(0);  // stays on the row that took the deleted one's place; refreshes ItemCount
        doc.ProjectModified = true;
        ShowCurrentItem();
    } catch (const CalculationError& e) {
        ShowCalculationError(e);
    }
}

void GoToItem(int index) {
    ProjectDocument& doc = Document();
    platform::AppShell& shell = platform::CurrentShell();
    if (shell.ActivePageIsCover()) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        return;
    }
    const std::int32_t n = WorkingDatabase().IsOpen() ? WorkingDatabase().RecordCount() : 0;
    std::int32_t& c = doc.CurrentItemNumber;
    auto beep = [] { platform::CurrentBeeper().Beep(platform::kBeepDefault); };
    // Example with 4 items: from item 4, next (3) and last (4) beep; from item 1, first (1) and
    // previous (2) beep. An unknown index returns without a beep.
    switch (index) {
    case 1:
        if (c >= 2) c = 1;
        else return beep();
        break;
    case 2:
        if (c < 2) return beep();
        c -= 1;
        break;
    case 3:
        if (c < n) c += 1;
        else return beep();
        break;
    case 4:
        if (c >= n) return beep();
        c = n;
        break;
    default:
        return;
    }
    // When positioning fails, the error is shown and the item is not shown again, although
    // CurrentItemNumber already holds the new number.
    try {
        PositionOnCurrentItem();
    } catch (const CalculationError& e) {
        ShowCalculationError(e);
        return;
    }
    ShowCurrentItem();
}

}  // namespace torqa::project
