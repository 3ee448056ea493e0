#pragma once
// The desktop implementations of the platform seams, for the running program:
// the system beep, the desktop message box, the desktop's file and web
// hand-over, the screen, the common dialogs and the clipboard.

#include "platform/Beeper.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"
#include "platform/PlatformShell.h"
#include "platform/ScreenFacts.h"

#include <QRect>
#include <QSize>

class QWidget;

namespace torqa::gui {

class DesktopBeeper final : public platform::Beeper {
public:
    void Beep(int type) override;
};

class DesktopMessageService final : public platform::MessageService {
public:
    platform::MessageAnswer Show(const platform::SystemMessage& message) override;
};

class DesktopShell final : public platform::PlatformShell {
public:
    // Both run the desktop's opener (xdg-open) and report through `failed`
    // when it cannot open the page or file.
    bool OpenUrl(const QString& url, const platform::HandOverFailed& failed) override;
    bool OpenFile(const QString& path, const platform::HandOverFailed& failed) override;
    bool ShowFileProperties(const QString& path) override;
};

class DesktopScreen final : public platform::ScreenFacts {
public:
    QRect WorkArea() const override;
    double LogicalDpiX() const override;
    double LogicalDpiY() const override;
    int SmallIconWidth() const override;
    platform::WindowMetrics Metrics() const override;
};

class DesktopFileDialogs final : public platform::FileDialogs {
public:
    std::optional<QString> OpenFile(const platform::FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const platform::FileDialogRequest& request) override;
    std::optional<int> ChooseColor(int initial) override;
    std::optional<platform::FontFacts> ChooseFont(const platform::FontFacts& initial) override;
};

class DesktopClipboard final : public platform::Clipboard {
public:
    void Clear() override;
    void SetText(const QString& text) override;
    QString Text() const override;
    bool SetImage(const QImage& image) override;
    bool HasImage() const override;
};

// The window a message box or a common dialog belongs to: the dialog in front,
// else the active window, else the program's main window; none before any shows.
QWidget* OwnerWindow();

// The size the Open and Save dialogs open at in a work area: wide and tall
// enough to read their columns, at most 960 × 600, inside the work area.
QSize FileDialogSize(const QRect& workArea);

// Installs all of the above for the rest of the run (the application calls it
// once its application object exists).
void InstallDesktopSeams();

// The filter text of the language files ("Text|*.ext|Text|*.*") as a Qt dialog filter.
QString DialogFilter(const QString& filter);

}  // namespace torqa::gui
