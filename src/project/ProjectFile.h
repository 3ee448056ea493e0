#pragma once
// The project file (".tqa"): INI text with [Geral] (Software, ArquivoBuild),
// [Projeto] (header keys 1 to 12 and N, the item count) and one section "N1",
// "N2", ... per item whose keys are the field positions 1 to 46.
//
// Reading is transactional: the whole file is read and checked first, then the
// header and the rows are replaced in one transaction; a rejected or unreadable
// file leaves the open document as it was. Saving writes through QSaveFile, so
// a failed save never damages the old file.
//
// Files are read as Windows-1252 unless they start with a UTF-8 byte-order
// mark; they are written in Windows-1252 when every character fits, else in
// UTF-8 with the mark.

#include "project/ProjectDocument.h"
#include "project/RecordStore.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace torqa::project {

inline constexpr const char* kSoftwareName = "Kelvo Torqa";
inline constexpr int kFileFormatBuild = 38780;
// A project file that counts more items is damaged.
inline constexpr int kMaxItemCount = 10000;
// Larger project files draw a warning ("msg" 1027) on systems of the 9x family.
inline constexpr int kLargeFileBytes = 64000;

// Open, save and new disable the main window and show the busy pointer while
// they run, and restore both before any message box shows.
//
// Writes the document to `path` (creating or replacing it) and makes it the
// project's file: ProjectPath, ProjectTitle, ProjectModified := false, then
// AtualizarMenuBarras. On failure shows "msg" 1033 with the path and the error
// (its real cause: a full disk, a folder that may not be written, ...),
// changes nothing in the document and leaves the old file as it was. The
// cursor is back on the current item afterwards. Complete copies left beside
// the file by an earlier save that was killed before its last step are removed
// first (RemoveStaleSaveCopies).
bool SaveProject(const QString& path);

// Replaces the document by the project in `path`. A file that is not a project
// file (Software, ArquivoBuild or N wrong) is rejected with "msg" 1022 and 1023,
// an unreadable one with 1022 and its cause (1025 no permission, else 1026 and
// the cause), one whose N is below 0 or above 10,000 with 1022 and 1028; "msg"
// 1024 follows when a project is open. A project file with a value that its
// field cannot take fails with "msg" 1032 and the error. Either way the document
// stays as it was and the result is false.
// A file that lacks parts (cut short, or fewer item sections than N says) still
// opens, so that its whole items can be used; one warning at open names the
// file, the items without any value (no section, or an empty one) and the items
// that lack values the calculation needs. A value cut off at the very end of the
// file counts as missing. Item sections with values beyond the count (N=2 with a
// section [N3], or N=2.5, which counts 2) are not opened, and the next save
// leaves them out: the same warning names them. Once the document holds the
// file's project, and before the warning shows, the main window is told
// (ProjectReplaced), so the caption names the file. On success item 1 is
// current, stale save copies of the file are removed, and Exibir runs on the
// active page; an error of that calculation is shown but does not fail the open.
bool OpenProject(const QString& path);

// Removes the copies a save killed before its final rename leaves beside the
// project file: regular files of the user named exactly as the project file
// followed by "." and six letters (the temporary name of the atomic save).
// Nothing else is touched. Gives the number of files removed.
int RemoveStaleSaveCopies(const QString& projectPath);

// Replaces the document by an empty, untitled project dated today, tells the
// main window (ProjectReplaced) and calls Exibir. On failure shows "msg" 1031
// and the error.
bool NewProject();

// The content of a project file, read and checked but not yet applied.
struct ProjectFileContent {
    ProjectInfo info;
    std::vector<ItemValues> items;  // values already converted to their fields' kinds
};

enum class ProjectFileStatus {
    Ok,
    Rejected,      // not a project file of this format
    BadItemCount,  // N below 0 or above 10,000; errorDescription holds N as written
    BadValue,      // a value that its field cannot take: errorNumber/errorDescription tell what, errorItem/errorField/errorValue where
};

// An item of a file that lacks parts: no values at all (no section, or an
// empty one), or a section without values that the calculation needs (or
// whose last value was cut off).
struct IncompleteItem {
    int item = 0;                    // 1-based
    bool noValues = false;           // opened with every field empty
    std::vector<int> missingFields;  // field positions, ascending (when it has values)
    bool operator==(const IncompleteItem&) const = default;
};

// Item sections a file holds beyond its item count: they are not opened, and
// a save of the project leaves them out.
struct ItemsBeyondCount {
    QString count;           // N as the file writes it (at most 40 characters)
    std::vector<int> items;  // the numbers of the sections beyond it that hold values, ascending
    bool operator==(const ItemsBeyondCount&) const = default;
};

struct ProjectFileReadResult {
    ProjectFileStatus status = ProjectFileStatus::Rejected;
    ProjectFileContent content;
    std::vector<IncompleteItem> incomplete;  // items that lack parts, in item order
    ItemsBeyondCount beyondCount;            // item sections with values that the count leaves out
    int errorNumber = 0;
    QString errorDescription;
    // Where a BadValue stands: item, field position and the value as written (at most 40 characters).
    int errorItem = 0;
    int errorField = 0;
    QString errorValue;
};

// True for a field the calculation cannot do without (it has no default when empty).
bool FieldRequired(int position);

// The warning an incomplete file gives at open: the file, the items without a
// section, the items with missing values, their fields named by their
// captions in the drive data sheet (the first few, then how many more), and
// the item sections beyond the item count that were not opened.
QString IncompleteFileText(const QString& path, const std::vector<IncompleteItem>& incomplete,
                           const ItemsBeyondCount& beyondCount = {});

// Reads and checks the bytes of a project file.
ProjectFileReadResult ParseProjectFile(const QByteArray& bytes);

// The bytes of a project file for a header and items (index 0 of each item is ignored).
QByteArray ComposeProjectFile(const ProjectInfo& info, const std::vector<ItemValues>& items);

// The text a value of `kind` is written as ("" for no value): yes/no "1"/"0",
// numbers in the compact form ("254E-1"), dates as whole day numbers, long
// texts with their control characters escaped.
QString EncodeFieldText(FieldKind kind, const QVariant& value);
// The value of a field read from its text; a text its kind cannot take raises StoreError.
QVariant DecodeFieldText(FieldKind kind, QStringView text);

// Today's day number on the project date scale.
std::int32_t TodayDayNumber();

}  // namespace torqa::project
