// Renders drawings into PNG files for a person to look at:
//   torqa-render primitives OUTDIR   the drawing primitives, lighting on and off
//   torqa-render drives OUTDIR [--language=FILE.lng] FILE.tqa...   every item of the projects, drive and tensioning
//                                         views, at 1280 x 1024
#include "core/Settings.h"
#include "drawing/DrawDrive.h"
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "numeric/CalculationError.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/WorkingItemSource.h"
#include "drawing/CadStyle.h"
#include "drawing/Colours.h"
#include "drawing/ImageSurface.h"
#include "drawing/Primitives.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

using namespace torqa::drawing;

// Fills the whole surface with the general class's fill colour, so each run of the light loop in
// RenderPrimitives starts from a clear picture on the reused surface.
void DrawPrimitives(ImageSurface& s) {
    const CadStyle& style = CurrentCadStyle();
    s.SetBackColor(style.FillColours[kClassGeneral]);
    s.Cls();
    // Pulley-like rings, a shaft and a key, in the classes' colours.
    DrawShadedDisc(s, 120, 120, 100, 20, style.LineColours[kClassDriverPulley], style.FillColours[kClassDriverPulley]);
    DrawShadedDisc(s, 120, 120, 20, 0, style.LineColours[kClassDriverShaft], style.FillColours[kClassDriverShaft]);
    DrawShadedBox(s, 113, 90, 127, 105, style.LineColours[kClassDriverShaft], style.FillColours[kClassDriverShaft]);
    DrawCentreMark(s, 120, 120, style.LineColours[kClassGeneral]);
    DrawShadedDisc(s, 330, 120, 70, 15, style.LineColours[kClassDrivenPulley], style.FillColours[kClassDrivenPulley]);
    DrawShadedDisc(s, 480, 120, 40, 0, style.LineColours[kClassIdlerPulley], style.FillColours[kClassIdlerPulley]);
    // Boxes: wide, tall and square.
    DrawShadedBox(s, 20, 250, 200, 300, style.LineColours[kClassBelts], style.FillColours[kClassBelts]);
    DrawShadedBox(s, 220, 230, 260, 330, style.LineColours[kClassBelts], style.FillColours[kClassBelts]);
    DrawShadedBox(s, 280, 250, 340, 310, style.LineColours[kClassBelts], style.FillColours[kClassBelts]);
    // Arrowheads every 45 degrees around a centre, filled solid.
    ArrowSize() = 9;
    s.SetFillStyle(kFillSolid);
    s.SetFillColor(style.LineColours[kClassGeneral]);
    for (int k = 0; k < 8; ++k) {
        // The angle is k quarter-turns in radians. For k = 2, t is 90 degrees and the tip is (450,
        // 230): y subtracts the sine because image y grows downwards.
        const double t = k * 3.14159265358979 / 4;
        const double x = 450 + 50 * std::cos(t), y = 280 - 50 * std::sin(t);
        s.Line(450, 280, x, y, style.LineColours[kClassGeneral]);
        DrawArrowHead(s, x, y, style.LineColours[kClassGeneral], t);
    }
    s.SetFillStyle(kFillTransparent);
    // A filled quad (a belt span) and the shadows of draw mode 9 over it.
    s.SetFillStyle(kFillSolid);
    s.SetFillColor(ShadeColour(style.FillColours[kClassBelts]));
    // The quad's corners (20,360), (20,380), (300,420) and (300,400) make a slanted band 20 pixels
    // high, filled with the shaded belt colour set just above.
    FillQuad(s, 20, 360, 20, 380, 300, 420, 300, 400, style.LineColours[kClassBelts], nullptr);
    // In mask-pen mode the two circles are drawn over the band. Their centres are 50 apart with
    // radius 40, so they overlap between x 130 and 160, which shows how the mode combines
    // overlapping shapes.
    s.SetDrawMode(kDrawMaskPen);
    s.SetFillColor(RGBColour(240, 240, 240));
    s.Circle(120, 390, 40, RGBColour(220, 220, 220));
    s.Circle(170, 390, 40, RGBColour(220, 220, 220));
    s.SetDrawMode(kDrawCopyPen);
    s.SetFillStyle(kFillTransparent);
    s.SetDrawStyle(kPenDot);
    s.Circle(480, 120, 30, style.LineColours[kClassIdlerPulley]);
    // A dotted arc from 45 to 315 degrees, 270 degrees in all, inside the driven ring. The dot
    // style is set back to solid next so later drawing is not dotted.
    s.Arc(330, 120, 55, style.LineColours[kClassBelts], 3.14159265358979 / 4, 7 * 3.14159265358979 / 4);
    s.SetDrawStyle(kPenSolid);
}

// Draws the same picture twice on one surface, with lighting on and then off. Each PNG path is
// printed once it is written.
int RenderPrimitives(const QString& folder) {
    ImageTextMeasurer label;
    ImageSurface surface(560, 460);
    auto& settings = torqa::core::AppSettings();
    for (bool light : {true, false}) {
        // ApplyCadStyle reads CadLuz from the settings, so the flag must be set before the style
        // is applied for each pass.
        settings.CadLuz = light;
        ApplyCadStyle(surface, label);
        DrawPrimitives(surface);
        const QString path = QDir(folder).filePath(light ? QStringLiteral("primitives-light.png")
                                                         : QStringLiteral("primitives-flat.png"));
        // Returns at the first failed save, so if the lit picture cannot be written the flat one
        // is never tried.
        if (!surface.Image().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

// Status icons for looking at: a disc in the level's colour with a mark.
class ToolIcons final : public StatusIconSource {
public:
    // Ignores everything in the key except its prefix. A key starting "Erro" gets red, one
    // starting "Exclama" gets amber, and any other key gets green.
    QImage Picture(int sizeDigit, const QString& key) const override {
        const int size = StatusIconSize(sizeDigit);
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = key.startsWith(QStringLiteral("Erro")) ? QColor(200, 30, 30)
                              : key.startsWith(QStringLiteral("Exclama")) ? QColor(230, 170, 0)
                                                                          : QColor(30, 150, 60);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        // The disc is inset by one pixel on each side so its antialiased edge stays inside the
        // image.
        p.drawEllipse(1, 1, size - 2, size - 2);
        // The bar's thickness is an eighth of the icon. For a 16-pixel icon it is 2 pixels wide
        // and runs from x 4.8 to 11.2 at mid height.
        p.setPen(QPen(Qt::white, size / 8.0));
        p.drawLine(QPointF(size * 0.3, size * 0.5), QPointF(size * 0.7, size * 0.5));
        return image;
    }
};

int RenderDrives(const QString& folder, const QStringList& projects) {
    // Static, so the icon object outlives this call that installs it as the status icon source.
    static ToolIcons icons;
    SetStatusIconSource(&icons);
    if (!torqa::project::OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString())) {
        std::fprintf(stderr, "cannot open the working item table\n");
        return 1;
    }
    ImageTextMeasurer label;
    ImageSurface surface(1280, 1024);
    SetDrawingYield([] {});
    int failures = 0;
    for (const QString& project : projects) {
        if (!torqa::project::OpenProject(project)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(project));
            ++failures;
            continue;
        }
        torqa::DriveRecord& record = torqa::CurrentDriveRecord();
        torqa::DriveItemSource& source = torqa::project::WorkingItemSource();
        // Output names start with the project's name, with spaces turned into hyphens. For
        // example, "Kelvo Torqa Sample.tqa" gives "Kelvo-Torqa-Sample".
        const QString base = QFileInfo(project).completeBaseName().replace(QLatin1Char(' '), QLatin1Char('-'));
        for (int n = 1; n <= source.RowCount(); ++n) {
            try {
                torqa::CalculateDrive(record, source, n);
            } catch (const torqa::CalculationError& e) {
                // A failed calculation does not skip the item. The views are still drawn from the
                // record, which holds whatever the chain had set before it stopped.
                std::printf("%s item %d: %s (drawn as far as computed)\n", qPrintable(base), n, e.description().c_str());
            }
            // The drive and tensioning pages, then the selector's drive view with its icons.
            for (const char* view : {"drive", "tension", "selector"}) {
                const bool tensioning = QByteArray(view) == "tension";
                ApplyCadStyle(surface, label);
                auto& avisos = torqa::core::AppSettings().CadAvisos;
                // Keeps the user's CadAvisos, because the report-page style below changes its
                // first character.
                const QString kept = avisos;
                if (QByteArray(view) != "selector") {
                    // As the report pages do: the style, then the style without icons.
                    avisos[0] = QLatin1Char('0');
                    ApplyCadStyle(surface, label);
                    // Restores the warnings setting, so the next view and the next item start from
                    // the same setting.
                    avisos = kept;
                }
                TensioningDrawingMode() = tensioning;
                DrawDrive(surface, label, record);
                // Reset after each drawing, so only the "tension" view is ever drawn in tensioning
                // mode.
                TensioningDrawingMode() = false;
                const QString path = QDir(folder).filePath(QStringLiteral("%1-item%2-%3.png").arg(base).arg(n).arg(view));
                // A failed save is counted, and the path is still printed. Any failure makes the
                // tool return 1 once every project is done.
                if (!surface.Image().save(path)) ++failures;
                std::printf("%s\n", qPrintable(path));
            }
        }
    }
    torqa::project::CloseWorkingDatabase();
    return failures == 0 ? 0 : 1;
}

// Puts every drawing setting to the program's defaults, so the pictures do not depend on any
// earlier values. Fifteen twips per pixel is the 96-dpi screen ratio.
void UseDefaultDrawingSettings() {
    auto& s = torqa::core::AppSettings();
    s.TwipsPerPixelX = s.TwipsPerPixelY = 15;
    s.CadStatus = torqa::core::kDefaultCadStatus;
    s.CadAvisos = torqa::core::kDefaultCadAvisos;
    s.CadLuz = true;
    s.CadLinhas = torqa::core::kDefaultCadLinhas;
    s.CadCorpos = torqa::core::kDefaultCadCorpos;
    s.CadTextos = torqa::core::kDefaultCadTextos;
    s.CadTermos = torqa::core::kDefaultCadTermos;
    s.UnidadesMedida = torqa::core::kDefaultUnidadesMedida;
    s.AlgarismosSig = torqa::core::kDefaultAlgarismosSig;
    const CadFont font = DefaultCadFont();
    s.CadFonteNome = font.name;
    s.CadFonteTamanho = static_cast<std::int16_t>(font.size);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Must be set before the application object is built, because the platform is chosen when it
    // is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // At least a drawing kind and an output folder must follow the program name.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: torqa-render primitives|drives OUTDIR [--language=FILE.lng] [FILE.tqa...]\n");
        return 2;
    }
    UseDefaultDrawingSettings();
    // The texts come from a language file: English unless --language=FILE is given.
    QStringList rest = args.mid(3);
    torqa::core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_BIN_DIR) + QStringLiteral("/Languages/English.lng");
    // Scans backwards so that removeAt does not shift entries still to be visited. With two
    // --language options the earlier one is read last and wins. The 11 in mid(11) is the length of
    // "--language=".
    for (int i = rest.size() - 1; i >= 0; --i)
        if (rest[i].startsWith(QStringLiteral("--language="))) {
            torqa::core::AppSettings().IdiomaArquivo = rest[i].mid(11);
            rest.removeAt(i);
        }
    const QString folder = args.at(2);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    if (args.at(1) == QStringLiteral("primitives")) return RenderPrimitives(folder);
    if (args.at(1) == QStringLiteral("drives")) {
        QStringList projects = rest;
        // With no project files given, draws the installed sample project and a test project from
        // the source tree.
        if (projects.isEmpty())
            projects = {QStringLiteral(TORQA_BIN_DIR) + QStringLiteral("/Kelvo Torqa Sample.tqa"),
                        QStringLiteral(TORQA_SOURCE_DIR) + QStringLiteral("/tests/data/tools/mixed_families.tqa")};
        return RenderDrives(folder, projects);
    }
    std::fprintf(stderr, "unknown drawing: %s\n", qPrintable(args.at(1)));
    return 2;
}
