/*
 * Test helpers for the shell. TestApp creates one offscreen QApplication that lives for the whole
 * run. RecordingServices installs itself as the shell's services for its lifetime: it resets the
 * settings to the values an empty store loads, logs each call by name in order, and answers from
 * public fields a test sets beforehand. LanguageServices differs only in translating through
 * core::Translate and the language file in use.
 */
#pragma once
// Helpers of the shell tests: one application object for all widget tests, and
// recording shell services that log every call in order and give scripted answers.

#include "core/Language.h"
#include "core/Settings.h"
#include "shell/ShellServices.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace torqa::testing {

// The argument count and vector are static because QApplication keeps references to them for as
// long as it lives. The application is created once, on the first call, and never deleted.
inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "shell_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // The platform variable must be set before the QApplication is constructed, so that
        // widgets need no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

class RecordingServices : public shell::ShellServices {
public:
    // The order matters: the application exists first, the settings are reset and then overwritten
    // with defaults, and only then are the services made visible to shell code.
    RecordingServices() {
        TestApp();
        core::ResetSettings();
        DefaultSettings();
        shell::SetServices(this);
    }
    // Unregistering keeps shell code from reaching a destroyed object after the test ends.
    ~RecordingServices() override { shell::SetServices(nullptr); }

    // The values LoadSettings gives an empty store.
    static void DefaultSettings() {
        core::Settings& s = core::AppSettings();
        // With 15 twips per pixel, sizes in twips are pixels × 15; the window default is 640 × 480
        // pixels.
        s.TwipsPerPixelX = s.TwipsPerPixelY = 15.0f;
        s.MainWindowLeft = 0;
        s.MainWindowTop = 0;
        s.MainWindowWidth = 640 * 15;
        s.MainWindowHeight = 480 * 15;
        s.MainWindowAutoFit = true;
        // Each band array holds four entries, one per band, at the same index.
        s.BandPositions = {1, 2, 3, 4};
        s.BandNewRows = {false, false, true, false};
        s.BandWidths = {440 * 15, 99999 * 15, 440 * 15, 99999 * 15};
        s.BandVisible = {true, true, true, true};
        s.BandCaptions = {false, true, false, true};
        s.BandIconSizes = {2, 2, 2, 2};
        s.BarraStatusPai = true;
        s.BarraStatusIcones = 2;
        s.DicaDoDia = false;
        s.FileCount = 5;
    }

    void Log(const std::string& call) { calls.push_back(call); }

    void DetectOperatingSystem() override { Log("DetectOperatingSystem"); }
    void LoadSettings() override {
        Log("LoadSettings");
        if (onLoadSettings) onLoadSettings();
    }
    void SaveSettings() override {
        Log("SaveSettings");
        // Keeps a copy of the settings as they were when SaveSettings was called, so tests can
        // inspect them later.
        savedAtSave = core::AppSettings();
    }
    bool SelectLanguageFile() override {
        Log("SelectLanguageFile");
        return languageOk;
    }
    void RegisterFileType() override { Log("RegisterFileType"); }
    void InitPreviewMargins() override { Log("InitPreviewMargins"); }
    bool OpenWorkingDatabase() override {
        Log("OpenWorkingDatabase");
        return databaseOk;
    }
    void CloseWorkingDatabase() override { Log("CloseWorkingDatabase"); }
    void ShowTipOfTheDay(QWidget*) override { Log("ShowTipOfTheDay"); }
    shell::TwipsRect WorkArea() override { return workArea; }
    bool FontAvailable(const QString& family) override { return fonts.contains(family); }

    // With translateKeys off the design text comes back unchanged. With it on, section "mnu" and
    // number 5 give "&[mnu 5]", or "[mnu 5]" when strip is set.
    QString Translate(const QString& section, int number, const QString& design, bool strip) override {
        if (!translateKeys) return design;
        QString t = QStringLiteral("[%1 %2]").arg(section).arg(number);
        if (!strip) t = QLatin1Char('&') + t;
        return t;
    }

    shell::ProjectFacts Project() override { return project; }
    void SetUntitledProjectTitle(const QString& title) override {
        // A saved project keeps its own title; only an untitled one takes the new title.
        if (project.path.isEmpty()) project.title = title;
    }
    // The call is logged and the path recorded even when openAccepts is false. Only an accepted
    // open changes the project, titled by its last path segment: "/x/y/plan.tqa" gives "plan.tqa".
    void OpenProject(const QString& path) override {
        Log("OpenProject " + path.toStdString());
        openedPaths << path;
        if (openAccepts) {
            project.path = path;
            project.title = path.section(QLatin1Char('/'), -1);
        }
    }
    void NewProject() override {
        Log("NewProject");
        // Clears every project fact, including the path, before setting the title.
        project = {};
        project.title = QStringLiteral("Untitled");
    }
    bool AskSaveChanges() override {
        Log("AskSaveChanges");
        // Returns cancelClose, so true makes the caller cancel the close.
        return cancelClose;
    }
    void StartNewProject() override { Log("StartNewProject"); }
    void ShowOpenProjectDialog() override { Log("ShowOpenProjectDialog"); }
    void SaveCurrentProject() override { Log("SaveCurrentProject"); }
    void ShowSaveProjectAsDialog() override { Log("ShowSaveProjectAsDialog"); }
    void OpenRecentFile(int n) override { Log("OpenRecentFile " + std::to_string(n)); }
    void AddDriveItem() override { Log("AddDriveItem"); }
    void DeleteDriveItem() override { Log("DeleteDriveItem"); }
    void GoToItem(int n) override { Log("GoToItem " + std::to_string(n)); }
    void ShowDriveSheet() override { Log("ShowDriveSheet"); }
    void ShowCadSelector() override { Log("ShowCadSelector"); }
    void ShowDriveStatus() override { Log("ShowDriveStatus"); }
    void ShowProjectSheet(QWidget*) override { Log("ShowProjectSheet"); }
    void ShowDriveSheetWindow(QWidget*) override { Log("ShowDriveSheetWindow"); }
    void ShowCadSelectorWindow(QWidget*) override { Log("ShowCadSelectorWindow"); }
    void ShowDriveStatusWindow(QWidget*) override { Log("ShowDriveStatusWindow"); }
    void ShowPrinterSetup(QWidget*, QWidget*) override { Log("ShowPrinterSetup"); }
    void ShowPageSetup(QWidget*) override { Log("ShowPageSetup"); }
    void ShowPrintPreview(QWidget*) override { Log("ShowPrintPreview"); }
    void PrintActiveForm(QWidget*, QWidget*) override { Log("PrintActiveForm"); }
    void SendProjectByMail() override { Log("SendProjectByMail"); }
    void ShowFileProperties(QWidget*) override { Log("ShowFileProperties"); }
    void ShowLanguageDialog(QWidget*) override { Log("ShowLanguageDialog"); }
    void ShowOptions(QWidget*, int tab) override { Log("ShowOptions " + std::to_string(tab)); }
    void OpenWebEntry(int e) override { Log("OpenWebEntry " + std::to_string(e)); }
    void ShowAboutBox(QWidget*) override { Log("ShowAboutBox"); }
    struct Message {
        QString title, topic, text, iconKey, pictureKey;
        int beep = 0;
    };
    void ShowMessage(const QString& title, const QString& topic, const QString& text, const QString& iconKey,
                     const QString& pictureKey, int beep) override {
        Log("ShowMessage");
        messages.push_back({title, topic, text, iconKey, pictureKey, beep});
    }
    QString DriveStatusCode() override { return driveStatusCode; }
    // Records the key and size asked for and returns an empty icon.
    QIcon Icon(const QString& key, int pixels) override {
        iconRequests.emplace_back(key, pixels);
        return {};
    }
    std::vector<std::pair<QString, int>> iconRequests;
    std::vector<Message> messages;
    QString driveStatusCode;

    std::vector<std::string> calls;
    std::function<void()> onLoadSettings;
    core::Settings savedAtSave;
    // With an empty path, SetUntitledProjectTitle may rename the project until a path is set.
    shell::ProjectFacts project{QString(), QStringLiteral("Untitled"), false, 0, 0, QString()};
    QStringList openedPaths;
    QStringList fonts;
    // A 1280 × 1000 pixel work area, expressed in twips.
    shell::TwipsRect workArea{0, 0, 1280 * 15, 1000 * 15};
    bool languageOk = true;
    bool databaseOk = true;
    bool openAccepts = true;
    bool cancelClose = false;
    bool translateKeys = false;
};

// Recording services whose texts come from the language file in use (the
// setting IdiomaArquivo), as the program's own services give them.
struct LanguageServices : RecordingServices {
    // The text comes from the language file named by the IdiomaArquivo setting, not from the key
    // pattern of the base class.
    QString Translate(const QString& section, int number, const QString& design, bool strip) override {
        return core::Translate(section, static_cast<long long>(number), design, strip);
    }
};

}  // namespace torqa::testing
