// Opens the motor sheet alone over an empty owner window, for looking at it.
//   sheets_motor_view [--language FILE] [--new-motor DIGITS] [--units DIGITS]
//                     [--no-icons] [--manual] [--grab PNG]
// With --grab the window is saved as a picture and the tool ends; otherwise
// the sheet stays open until it is closed, and what OK hands over is printed.

#include "core/Settings.h"
#include "sheets/motor/FichaMotor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

// Prints each motor field that OK hands over as a "field: text" line on standard output, and
// offers the key standard texts from MotorKeyStandardTexts as the list the sheet picks from.
class PrintingDriveSheet final : public torqa::sheets::MotorDriveSheetFields {
public:
    QStringList MotorKeyStandardEntries() const override { return torqa::sheets::MotorKeyStandardTexts(); }
    void SetMotorModelText(const QString& t) override { Print("model", t); }
    void SetMotorPowerText(const QString& t) override { Print("power", t); }
    void SetMotorSpeedText(const QString& t) override { Print("speed", t); }
    void SetMotorShaftText(const QString& t) override { Print("shaft", t); }
    void SetMotorKeyStandardText(const QString& t) override { Print("key standard", t); }

private:
    // A new stream is opened on stdout for each call; Qt::endl flushes it, so each line appears as
    // soon as the field is written.
    static void Print(const char* field, const QString& text) {
        QTextStream(stdout) << field << ": " << text << Qt::endl;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStringLiteral("Fusion"));
    auto& settings = torqa::core::AppSettings();
    // The settings are put back to their defaults before the arguments are read, so any option
    // given on the command line overrides them.
    settings.CamposComIcones = true;
    settings.UnidadesMedida = torqa::core::kDefaultUnidadesMedida;
    settings.AlgarismosSig = torqa::core::kDefaultAlgarismosSig;
    settings.OpNovoMotor = torqa::core::kDefaultOpNovoMotor;
    QString language = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/English.lng");
    QString grab;
    bool manual = false;
    const QStringList args = app.arguments();
    // An option that takes a value consumes the next argument. When no argument follows, next is
    // an empty QString. Unknown arguments are ignored.
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        // The comma operator assigns the value and then steps past it in one statement.
        if (a == QLatin1String("--language")) language = next, ++i;
        else if (a == QLatin1String("--new-motor")) settings.OpNovoMotor = next, ++i;
        else if (a == QLatin1String("--units")) settings.UnidadesMedida = next, ++i;
        else if (a == QLatin1String("--grab")) grab = next, ++i;
        else if (a == QLatin1String("--no-icons")) settings.CamposComIcones = false;
        else if (a == QLatin1String("--manual")) manual = true;
    }
    const QFileInfo file(language);
    // The folder is taken from the language file's own folder, kept with a trailing slash, and the
    // file is stored as an absolute path.
    settings.LanguagesFolder = file.absolutePath() + QLatin1Char('/');
    settings.IdiomaArquivo = file.absoluteFilePath();

    QWidget owner;
    owner.resize(900, 700);
    owner.show();
    PrintingDriveSheet drive;
    torqa::sheets::MotorSheetLauncher launcher(drive, &owner);
    torqa::sheets::FichaMotor& sheet = launcher.Sheet();
    // With --manual the padlock is clicked before the sheet is shown, so it opens with automatic
    // selection released.
    if (manual) sheet.ClickPadlock();
    // For a picture, the sheet is shown without Open. The 300 ms timer lets the event loop lay it
    // out and paint it before the grab, then quit ends exec, whose result is the exit code.
    if (!grab.isEmpty()) {
        sheet.show();
        QTimer::singleShot(300, &app, [&] {
            sheet.grab().save(grab);
            app.quit();
        });
        return app.exec();
    }
    // Open returns once the sheet is hidden, and the tool then ends without entering app.exec.
    launcher.Open();
    return 0;
}
