// Pictures of the selector window on the items of project files, for looking
// at: each item as the window opens, and the first item with its length slider
// at three positions. Usage: torqa-selector-shot OUTDIR [--language=FILE.lng] FILE.tqa...
#include "core/EngineBindings.h"
#include "core/Settings.h"
#include "drawing/DrawDrive.h"
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "numeric/CalculationError.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/WorkingItemSource.h"
#include "selector/SelectorWindow.h"
#include "shell/ProgramServices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSlider>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Drops the program name, so the first remaining argument is the output folder.
    QStringList args = QCoreApplication::arguments().mid(1);
    // Needs the output folder and at least one more argument. If the only one left is a --language
    // option, no project is shot.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: torqa-selector-shot OUTDIR [--language=FILE.lng] FILE.tqa...\n");
        return 2;
    }
    const QString folder = args.takeFirst();
    QDir().mkpath(folder);
    torqa::shell::ProgramServices services;
    auto& s = torqa::core::AppSettings();
    s.IdiomaArquivo = QStringLiteral(TORQA_BIN_DIR "/Languages/English.lng");
    // Scans backwards so takeAt does not skip entries. The earliest --language wins, and removing
    // each one leaves only project paths in args.
    for (int i = args.size() - 1; i >= 0; --i)
        if (args[i].startsWith(QStringLiteral("--language="))) s.IdiomaArquivo = args.takeAt(i).mid(11);
    torqa::core::InstallEngineBindings();
    torqa::selector::InstallSelectorWindow();
    torqa::SetDriveItemSource(&torqa::project::WorkingItemSource());
    if (!torqa::project::OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString())) return 1;
    // The language's base name starts each file name. For example, English.lng gives
    // "English-item1.png".
    const QString language = QFileInfo(s.IdiomaArquivo).completeBaseName();
    for (const QString& project : args) {
        if (!torqa::project::OpenProject(project)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(project));
            return 1;
        }
        torqa::DriveItemSource& source = torqa::project::WorkingItemSource();
        for (int n = 1; n <= source.RowCount(); ++n) {
            try {
                // An error is printed, and the window is still opened on whatever the calculation
                // left.
                torqa::CalculateDrive(n);
            } catch (const torqa::CalculationError& e) {
                std::printf("item %d: %s\n", n, e.description().c_str());
            }
            torqa::selector::SelectorEnvironment env = torqa::selector::ProgramSelectorEnvironment();
            env.currentItem = n;
            env.itemCount = source.RowCount();
            // A 1280 by 960 area, with each dimension multiplied by 15.
            env.workArea = {0, 0, 1280 * 15, 960 * 15};
            torqa::selector::CadWindow window(nullptr, env);
            window.show();
            // Several event-loop passes let the new window be laid out and painted before it is
            // grabbed.
            for (int k = 0; k < 5; ++k) app.processEvents();
            const QString base = QDir(folder).filePath(QStringLiteral("%1-item%2").arg(language).arg(n));
            window.grab().save(base + QStringLiteral(".png"));
            std::printf("%s.png\n", qPrintable(base));
            if (n == 1) {
                QSlider* length = window.Slider(torqa::selector::SliderId::Length);
                // The slider's minimum, midpoint and maximum. For a range of 0 to 100 these are 0,
                // 50 and 100, with integer division rounding the midpoint down.
                const int positions[] = {length->minimum(), (length->minimum() + length->maximum()) / 2,
                                         length->maximum()};
                for (int i = 0; i < 3; ++i) {
                    length->setValue(positions[i]);
                    for (int k = 0; k < 3; ++k) app.processEvents();
                    // Names the three slider pictures -length1 to -length3 after the item picture.
                    window.grab().save(base + QStringLiteral("-length%1.png").arg(i + 1));
                }
            }
            // Closes the window through its own cancel path before it is destroyed at the end of
            // the loop body.
            window.Cancel();
        }
    }
    torqa::project::CloseWorkingDatabase();
    return 0;
}
