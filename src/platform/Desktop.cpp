// Default implementations of the desktop seams, used until the application
// installs the real ones (and by programs and tests that never do).
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/PlatformShell.h"
#include "platform/ScreenFacts.h"

#include <random>

namespace torqa::platform {

namespace {

// Every request fails by returning false; the failure callback is never called.
class RefusingShell final : public PlatformShell {
public:
    bool OpenUrl(const QString&, const HandOverFailed&) override { return false; }
    bool OpenFile(const QString&, const HandOverFailed&) override { return false; }
    bool ShowFileProperties(const QString&) override { return false; }
};

class PlainScreen final : public ScreenFacts {
public:
    // A fixed 96 dpi screen, which makes both twip conversions 1440 / 96 = 15 twips per pixel.
    QRect WorkArea() const override { return QRect(0, 0, 1280, 984); }
    double LogicalDpiX() const override { return 96.0; }
    double LogicalDpiY() const override { return 96.0; }
    int SmallIconWidth() const override { return 16; }
    WindowMetrics Metrics() const override { return {}; }
};

// Every dialog acts as cancelled by returning no value.
class CancellingDialogs final : public FileDialogs {
public:
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<int> ChooseColor(int) override { return std::nullopt; }
    std::optional<FontFacts> ChooseFont(const FontFacts&) override { return std::nullopt; }
};

// Keeps text only in this object; pictures are refused, and HasImage is always false.
class PrivateClipboard final : public Clipboard {
public:
    void Clear() override { text_.clear(); }
    void SetText(const QString& text) override { text_ = text; }
    QString Text() const override { return text_; }
    bool SetImage(const QImage&) override { return false; }
    bool HasImage() const override { return false; }

private:
    QString text_;
};

class SystemClock final : public Clock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

class StandardRandom final : public Random {
public:
    // Seeded from the current time in milliseconds, cut down to unsigned, so each run gives a
    // different sequence until Seed is called.
    StandardRandom() : engine_(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch())) {}
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void Seed(unsigned seed) override { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

// Each seam pointer starts at its default object; the installers put the default back when given
// nullptr, so the Current functions never dereference null. An installed object is only pointed
// to, so it must outlive its installation.
RefusingShell gRefusingShell;
PlatformShell* gShell = &gRefusingShell;
PlainScreen gPlainScreen;
ScreenFacts* gScreen = &gPlainScreen;
CancellingDialogs gCancellingDialogs;
FileDialogs* gDialogs = &gCancellingDialogs;
PrivateClipboard gPrivateClipboard;
Clipboard* gClipboard = &gPrivateClipboard;
SystemClock gSystemClock;
Clock* gClock = &gSystemClock;
StandardRandom gStandardRandom;
Random* gRandom = &gStandardRandom;

}  // namespace

PlatformShell& CurrentPlatformShell() { return *gShell; }
void SetPlatformShell(PlatformShell* shell) { gShell = shell ? shell : &gRefusingShell; }

ScreenFacts& CurrentScreenFacts() { return *gScreen; }
void SetScreenFacts(ScreenFacts* facts) { gScreen = facts ? facts : &gPlainScreen; }

// A DPI of zero or less falls back to 15, the 96 dpi value, rather than dividing by zero.
float TwipsPerPixelX() {
    const double dpi = gScreen->LogicalDpiX();
    return dpi > 0 ? static_cast<float>(1440.0 / dpi) : 15.0f;
}

float TwipsPerPixelY() {
    const double dpi = gScreen->LogicalDpiY();
    return dpi > 0 ? static_cast<float>(1440.0 / dpi) : 15.0f;
}

FileDialogs& CurrentFileDialogs() { return *gDialogs; }
void SetFileDialogs(FileDialogs* dialogs) { gDialogs = dialogs ? dialogs : &gCancellingDialogs; }

Clipboard& CurrentClipboard() { return *gClipboard; }
void SetClipboard(Clipboard* clipboard) { gClipboard = clipboard ? clipboard : &gPrivateClipboard; }

Clock& CurrentClock() { return *gClock; }
void SetClock(Clock* clock) { gClock = clock ? clock : &gSystemClock; }
Random& CurrentRandom() { return *gRandom; }
void SetRandom(Random* random) { gRandom = random ? random : &gStandardRandom; }

}  // namespace torqa::platform
