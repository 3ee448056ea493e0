// Saves pictures of the input sheets into a folder, for looking at them:
//   sheet_shots <folder> [pt]
// Not a test: it checks nothing.

#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "project/ProjectDocument.h"
#include "sheets/FichaEntrada.h"
#include "sheets/FichaProjeto.h"
#include "sheets/SheetState.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

using namespace torqa;

namespace {

// Shows the widget and processes pending events so it is laid out and painted before grab()
// renders it; the image format follows the file's extension.
void Save(QWidget& w, const QString& path) {
    w.show();
    QApplication::processEvents();
    w.grab().save(path);
    w.hide();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Without a folder argument it exits with code 2 before writing anything.
    if (argc < 2) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Only the exact second argument "pt" selects Portuguese; anything else gives English.
    const bool pt = argc > 2 && QString::fromLatin1(argv[2]) == QLatin1String("pt");
    QDir().mkpath(folder);
    // These values match DefaultSheetSettings in the test support, except that the history lists
    // are left as they are.
    core::Settings& s = core::AppSettings();
    s.TwipsPerPixelX = s.TwipsPerPixelY = 15.0f;
    s.GuiasComIcones = true;
    s.GuiasIcones = 2;
    s.CamposComIcones = true;
    s.UnidadesMedida = core::kDefaultUnidadesMedida;
    s.AlgarismosSig = core::kDefaultAlgarismosSig;
    s.OpNovoItem = core::kDefaultOpNovoItem;
    s.OpNovoMotor = core::kDefaultOpNovoMotor;
    s.IdiomaArquivo = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/") +
                      (pt ? QStringLiteral("Portugues.lng") : QStringLiteral("English.lng"));
    core::DetectOperatingSystem();
    const QString suffix = pt ? QStringLiteral("-pt") : QStringLiteral("-en");

    project::ProjectInfo& info = project::Document().ProjectInfo;
    info.From = QStringLiteral("Kelvo Engineering");
    info.To = QStringLiteral("Paper Mill Três Rios");
    info.Title = QStringLiteral("Pulper drive");
    info.ID = QStringLiteral("P-2024-017");
    info.Revision = QStringLiteral("B");
    info.Footnote = QStringLiteral("Confidential");
    info.Comments = QStringLiteral("Replaces the drive of 1998.");
    // The project tab is set before each sheet is built, giving one picture for tab 1 and one for
    // tab 2.
    for (int tab = 1; tab <= 2; ++tab) {
        sheets::ProjectSheetTab() = tab;
        sheets::FichaProjeto sheet;
        Save(sheet, folder + QStringLiteral("/projeto-tab%1").arg(tab) + suffix + QStringLiteral(".png"));
    }
    // An empty ProjectInfo with CreatingProject set gives the new-project picture; the flag is
    // cleared again afterwards.
    project::Document().CreatingProject = true;
    info = project::ProjectInfo{};
    {
        sheets::FichaProjeto sheet;
        Save(sheet, folder + QStringLiteral("/projeto-new") + suffix + QStringLiteral(".png"));
    }
    project::Document().CreatingProject = false;
    // Two passes, with and without field icons, each over tabs 1 to 3, give six pictures; for
    // example, tab 2 without icons in Portuguese is saved as entrada-tab2-noicons-pt.png.
    for (bool icons : {true, false}) {
        s.CamposComIcones = icons;
        for (int tab = 1; tab <= 3; ++tab) {
            sheets::DriveSheetTab() = tab;
            project::Document().AddingItem = false;
            sheets::FichaEntrada sheet;
            sheet.SelectTab(tab);
            Save(sheet, folder + QStringLiteral("/entrada-tab%1%2").arg(tab).arg(icons ? "" : "-noicons") + suffix +
                            QStringLiteral(".png"));
        }
    }
    // Returns 0 whether or not the pictures were saved.
    return 0;
}
