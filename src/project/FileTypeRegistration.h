#pragma once
// Makes the desktop know the project file type: a shared-mime-info package
// (application/x-torqa-project, files "*.tqa", a kind of plain text so that the
// desktop's search indexes their text) and a desktop entry that opens such files
// with this program. Both go to the user's XDG data folder and are rewritten only
// when their content changed (for instance after the program was moved); the
// desktop's databases are refreshed only then. Every error is ignored and nothing
// is shown: a user who cannot write there simply starts without the registration.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace torqa::project {

inline constexpr const char* kProjectMimeType = "application/x-torqa-project";
// File names of the package and the entry inside the data folder.
inline constexpr const char* kMimePackageFile = "mime/packages/kelvo-torqa.xml";
inline constexpr const char* kDesktopEntryFile = "applications/kelvo-torqa.desktop";

// Runs an external program with its arguments; its failure is the runner's to ignore.
using CommandRunner = std::function<void(const QString& program, const QStringList& arguments)>;

struct FileTypeRegistration {
    QString dataFolder;        // the XDG data folder ($XDG_DATA_HOME or ~/.local/share)
    QString programPath;       // the executable that opens project files
    QString applicationTitle;  // the type's name and the entry's name
};

struct RegistrationResult {
    bool mimePackageWritten = false;
    bool desktopEntryWritten = false;
};

// The content of the MIME package and of the desktop entry.
QByteArray MimePackageContent(const QString& typeName);
QByteArray DesktopEntryContent(const QString& programPath, const QString& applicationTitle);

// The program as the first word of a desktop entry's Exec line: always in double
// quotes, with ", `, $ and \ escaped inside them, every "%" doubled, and the
// backslashes of that text escaped once more as the entry's value needs.
QString DesktopExecProgram(const QString& programPath);

// Writes what changed and refreshes the matching database through `run`
// (update-mime-database <data>/mime, update-desktop-database <data>/applications).
RegistrationResult RegisterFileType(const FileTypeRegistration& registration, const CommandRunner& run);

// The start-up step: the registration of this program in the user's data folder,
// the databases refreshed in the background with their output discarded. Skipped
// when TORQA_NO_REGISTER is 1 or Qt's test mode is on, so tests never register.
void RegisterFileType();

// True when the start-up registration is to be skipped.
bool FileTypeRegistrationDisabled();

// Starts a program in the background, its output discarded; errors are ignored.
void RunDetachedQuietly(const QString& program, const QStringList& arguments);

}  // namespace torqa::project
