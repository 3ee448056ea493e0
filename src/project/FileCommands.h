#pragma once
// The File menu's commands on the whole project: New, Open, a recent file, Save,
// Save As, and the question whether to save a modified project before New, Open,
// a recent file, Send or closing the program.
//
// Every command gives a result its caller acts on. In particular a save that the
// user asked for and that did not happen (the save failed, or its Save As dialog
// was cancelled) cancels the action that asked for it, so the changes are never
// dropped behind the user's back.
//
// The file dialogs and the message boxes are reached through the platform seams
// (platform::FileDialogs, platform::MessageService); the main window through
// platform::AppShell. Open, save and new disable the main window while they run
// (ProjectFile.h).

#include <QString>

#include <array>

namespace torqa::project {

// The project file extension, with its dot.
inline constexpr const char* kProjectExtension = ".tqa";

// Asks "msg" 1051 with the project's name (Yes, No, Cancel) when the project is
// modified. Gives true when the pending action must be cancelled: Cancel, or Yes
// and the project was not saved (its save failed or the Save As was cancelled).
// No, and an unmodified project, give false.
bool AskSaveChanges();

// File > New: the save question, a new project, then the project sheet in its
// new-project mode. True when the new project was created.
bool StartNewProject();

// File > Open: the save question, the Open dialog, then the chosen project.
// True when a project was opened; a cancelled dialog shows nothing.
bool ShowOpenProjectDialog();

// A recent-file entry of the File menu (1 to 9): the save question, then the
// project of that entry. An entry whose file is gone is reported with "msg" 1021
// and the path and removed from the list (the entries below move up). True when
// the project was opened.
bool OpenRecentFile(int entry);

// File > Save: writes the project to its file when that file may be written in
// place, else runs Save As. True when the project was saved.
bool SaveCurrentProject();

// File > Save As: the Save dialog, then the project written to the chosen file.
// True when saved; a cancelled dialog shows nothing and gives false.
bool ShowSaveProjectAsDialog();

// ---- Parts the commands are made of (public for the tests and the shell) --------------

// True when the project may be written to `path` in place: an existing regular
// file (also through a symbolic link) that the user may write, in a folder where
// the replacement file can be made. A read-only file, a folder, a device, a
// missing file or a file in a read-only folder goes through Save As instead.
bool CanSaveInPlace(const QString& path);

// True when `path` names an existing regular file that is not hidden (a recent
// entry that can be opened; a hidden file is not listed and counts as missing).
bool RecentFileExists(const QString& path);

// Removes entry `entry` (1 to 9) of the list: the entries below move up one place
// and entry 9 becomes empty. Other numbers change nothing.
void RemoveRecentFile(std::array<QString, 9>& files, int entry);

// The filters of the Open dialog (project files and all files) and of the Save
// dialog (project files only), as "Description|patterns|..." pairs; the dialog
// shows each pattern after its description.
QString OpenDialogFilter();
QString SaveDialogFilter();

// The initial place of the file dialogs: set on first use in the run from the
// project's path, else entry 1 of the recent files, else the program's folder;
// afterwards it follows the last chosen file (a full file path). Save As of a
// project that has no file yet starts in the user's documents folder (the home
// folder when there is none) instead of the program's folder.
QString FileDialogInitialPath();
// The folder the dialogs start in: the initial place itself when it is a folder,
// else the folder of the file it names.
QString FileDialogStartFolder();
// Forgets the initial place (a new run; used by tests).
void ResetFileDialogState();

// An absolute, cleaned form of a path a project is opened or saved under, so that
// the recent-file list never holds a path relative to the folder of one run.
QString AbsoluteProjectPath(const QString& path);

}  // namespace torqa::project
