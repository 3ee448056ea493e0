// Torqa: design of V-belt drives.
#include "core/Language.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    torqa::core::DetectOperatingSystem();
    // Without a screen the logical resolution is the standard 96 dpi: 1440 / 96 twips per pixel.
    torqa::core::AppSettings().TwipsPerPixelX = 15.0f;
    torqa::core::AppSettings().TwipsPerPixelY = 15.0f;
    torqa::core::LoadSettings();
    if (!torqa::core::SelectLanguageFile()) return 1;
    return 0;
}
