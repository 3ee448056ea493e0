#pragma once
// The common dialogs: open and save a file, choose a colour, choose a font.
// Each answers nothing when the user cancels. Tests install scripted answers.

#include "platform/ScreenFacts.h"

#include <QString>
#include <optional>

namespace torqa::platform {

struct FileDialogRequest {
    QString title;
    QString folder;            // initial folder
    QString fileName;          // initial file name
    QString filter;            // "Description|*.ext|Description|*.*" pairs as the language files give them
    int filterIndex = 1;       // 1-based
    QString defaultExtension;  // without the dot
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
    // Colour as R + 256 G + 65536 B.
    virtual std::optional<int> ChooseColor(int initial) = 0;
    // The face, its style (bold, italic) and the size; no effects (underline,
    // strike-out), which nothing in the program draws.
    virtual std::optional<FontFacts> ChooseFont(const FontFacts& initial) = 0;
};

// The process-wide dialogs; until the application installs its own, every dialog is cancelled.
FileDialogs& CurrentFileDialogs();
void SetFileDialogs(FileDialogs* dialogs);

}  // namespace torqa::platform
