#pragma once
// The one open project: its header, the working item table with its single
// cursor, the identity of its file, the modified flag, the current item and
// the item count; and the item commands of the main window (add, delete, edit
// data, selector, status, move between items).
//
// Windows are reached through the main window's seam (platform::AppShell):
// the drive data sheet, the CAD selector, the status view and the active
// page's Exibir.

#include "project/RecordStore.h"

#include <QString>

#include <cstdint>

namespace torqa::project {

// The project header: 12 values, numbered as their keys in the project file.
struct ProjectInfo {
    QString From;            // 1 sender
    QString To;              // 2 addressee
    QString Title;           // 3 project title
    std::int32_t Date = 0;   // 4 day number (day 0 = 30 December 1899)
    QString ID;              // 5 project number
    QString Revision;        // 6
    QString Footnote;        // 7 may span several lines
    QString Description;     // 8
    QString Category;        // 9
    QString Status;          // 10
    QString Comments;        // 11 may span several lines
    QString AdditionalInfo;  // 12 may span several lines

    static constexpr int kKeyCount = 12;
    static constexpr int kDateKey = 4;
    // The text value with key 1-3 or 5-12 ("" for 4 and other keys).
    QString Text(int key) const;
    // Sets the text value with key 1-3 or 5-12; other keys are ignored.
    void SetText(int key, const QString& value);
    // Keys 7, 11 and 12 may hold line breaks.
    static bool IsMultiLine(int key) { return key == 7 || key == 11 || key == 12; }

    bool operator==(const ProjectInfo&) const = default;
};

// The process-wide document.
struct ProjectDocument {
    ::torqa::project::ProjectInfo ProjectInfo;
    QString ProjectPath;    // full path of the project file; empty when never saved or opened
    QString ProjectTitle;   // display name: the file name, or the untitled name
    bool ProjectModified = false;
    std::int32_t CurrentItemNumber = 0;  // 1-based row of the current item; 0 when none
    std::int32_t ItemCount = 0;          // rows of the working item table
    bool AddingItem = false;             // the drive data sheet is open for a new item
    bool CreatingProject = false;        // the project sheet is open for a new project
};

ProjectDocument& Document();

// The working item table (table "Projeto" of the private database).
RecordStore& WorkingDatabase();

// Creates the working item table from the template "tpl.wdb" in the program's
// folder (core::ProgramFolder()) with the DatabasePassword setting. On failure
// shows "msg" 1011, the error and "msg" 1012 in the error box and returns false:
// the caller then ends the program, as nothing can run without the table.
bool OpenWorkingDatabase();
// The same with the folder of the template and the password given.
bool OpenWorkingDatabase(const QString& programFolder, const QString& password);
// Releases and deletes the working file (the main window's unload); errors are ignored.
void CloseWorkingDatabase();

// The DatabasePassword setting ("" by default): application "Kelvo\Torqa\3.0",
// section "Options", key "DatabasePassword".
QString DatabasePasswordSetting();

// ItemCount := row count of the working item table. Runs on every cursor move.
void RefreshItemCount();

// Moves the cursor to the row of CurrentItemNumber (first row, then forward
// CurrentItemNumber - 1 rows). A number beyond the rows is brought back to the
// last row, and 0 when there are none.
void PositionOnCurrentItem();

// Item commands of the main window.
void AddDriveItem();      // AddingItem := true, then ShowDriveSheet
void ShowDriveSheet();    // the drive data sheet; afterwards the selector when an item was added
void ShowCadSelector();   // the CAD selector
void ShowDriveStatus();   // the status view of the current item
void DeleteDriveItem();   // deletes the current item after the question "msg" 4121/4122
// Moves to another item: 1 first, 2 previous, 3 next, 4 last. Beeps when the
// move is not possible or the active page is the cover page.
void GoToItem(int index);

}  // namespace torqa::project
