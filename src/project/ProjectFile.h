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
// AtualizarMenuBarras. On failure shows "msg" 1033 with the path and the error,
// changes nothing in the document and leaves the old file as it was. The cursor
// is back on the current item afterwards.
bool SaveProject(const QString& path);

// Replaces the document by the project in `path`. A file that is not a project
// file (Software, ArquivoBuild or N wrong) is rejected with "msg" 1022 and 1023,
// an unreadable one with 1022 and its cause (1025 no permission, else 1026 and
// the system's reason), one whose N is below 0 or above 10,000 with 1022 and
// 1028; "msg" 1024 follows when a project is open. A project file with a value that its field
// cannot take fails with "msg" 1032 and the error. Either way the document stays
// as it was and the result is false. On success item 1 is current and Exibir
// runs on the active page; an error of that calculation is shown but does not
// fail the open.
bool OpenProject(const QString& path);

// Replaces the document by an empty, untitled project dated today and calls
// Exibir. On failure shows "msg" 1031 and the error.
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
    BadValue,      // a value that its field cannot take; errorNumber/errorDescription tell which
};

struct ProjectFileReadResult {
    ProjectFileStatus status = ProjectFileStatus::Rejected;
    ProjectFileContent content;
    int errorNumber = 0;
    QString errorDescription;
};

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
