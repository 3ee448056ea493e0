// The start-up sequence, the splash and the command line.
#include "ShellTestSupport.h"

#include "shell/Pai.h"
#include "shell/ReportPage.h"
#include "shell/Splash.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>

using namespace torqa;
using namespace torqa::shell;
using torqa::testing::RecordingServices;

namespace {

// Progress values and the cover event go into the same log as the service calls, so one vector
// shows the whole interleaved order. Without keep, the returned window is destroyed when the
// function returns. The result is a copy of the calls logged so far.
std::vector<std::string> RunAndRecord(RecordingServices& services, const QString& commandLine,
                                      std::unique_ptr<Pai>* keep = nullptr, bool splash = false) {
    StartupOptions options;
    options.showSplash = splash;
    // The callbacks capture services by reference, so they are only valid while RunStartup runs
    // inside this call.
    options.onProgress = [&](int v) { services.Log("progress " + std::to_string(v)); };
    options.onCoverShown = [&] { services.Log("cover shown"); };
    auto pai = RunStartup(commandLine, options);
    if (keep) *keep = std::move(pai);
    return services.calls;
}

// Records the paint events a window receives and the area they cover.
class PaintRecorder : public QObject {
public:
    // Installing the filter starts counting at once. Qt removes the filter automatically when the
    // recorder is destroyed.
    explicit PaintRecorder(QWidget* window) : window_(window) { window->installEventFilter(this); }
    int paints = 0;
    QRegion area;

protected:
    // Returning false lets the paint still reach the widget. The recorder only counts paints and
    // unions their regions.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            ++paints;
            area += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QWidget* window_;
};

// What the screen shows of a window.
QImage OnScreen(QWidget& w) { return w.screen()->grabWindow(w.winId()).toImage(); }

}  // namespace

// Settings load right after the system is detected. Progress steps 1 to 5 follow the service
// steps, and 6 to 10 come with no service calls. The cover, the new project and the tip come last,
// in that order.
TEST(Startup, StepsRunInOrderWithTenProgressSteps) {
    RecordingServices services;
    services.Settings().DicaDoDia = true;
    // The settings are loaded after the screen metrics are known.
    float tppAtLoad = 0;
    // Reading TwipsPerPixelX at load time shows that the screen metrics were stored before the
    // settings were read. At 96 dpi that is 1440 / 96 = 15.
    services.onLoadSettings = [&] { tppAtLoad = core::AppSettings().TwipsPerPixelX; };
    std::unique_ptr<Pai> pai;
    const auto calls = RunAndRecord(services, QString(), &pai);
    const std::vector<std::string> expected{
        "DetectOperatingSystem", "LoadSettings",   "progress 1", "SelectLanguageFile", "progress 2",
        "RegisterFileType",      "progress 3",     "InitPreviewMargins", "progress 4", "OpenWorkingDatabase",
        "progress 5",            "progress 6",     "progress 7", "progress 8", "progress 9", "progress 10",
        "cover shown",           "NewProject",     "ShowTipOfTheDay"};
    EXPECT_EQ(calls, expected);
    EXPECT_FLOAT_EQ(tppAtLoad, 15.0f);  // offscreen screens report 96 dpi
    ASSERT_TRUE(pai);
    EXPECT_TRUE(pai->isVisible());
    EXPECT_EQ(pai->ActivePageIndex(), kCapa);
    // All five report pages exist and carry ReportPageName(i) as their object names. Only the
    // cover page is visible.
    for (int i = 1; i <= 5; ++i) {
        ASSERT_NE(pai->Page(i), nullptr);
        EXPECT_EQ(pai->Page(i)->isVisible(), i == kCapa) << i;
        EXPECT_EQ(pai->Page(i)->objectName(), ReportPageName(i));
    }
    // With an empty command line the window title names an untitled project.
    EXPECT_EQ(pai->windowTitle(), QStringLiteral("Kelvo Torqa 3.0 - Untitled"));
}

TEST(Startup, ProgressReachesMaximumWithLastPage) {
    RecordingServices services;
    std::unique_ptr<Pai> pai;
    std::vector<std::pair<int, int>> pagesAtProgress;  // progress value, pages loaded then
    StartupOptions options;
    options.showSplash = true;
    // At each step this counts the report pages of any Pai among the top-level windows. It also
    // checks that a visible splash shows the same value out of 10.
    options.onProgress = [&](int v) {
        int loaded = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Pai*>(w))
                for (int i = 1; i <= 5; ++i) loaded += p->Page(i) ? 1 : 0;
        pagesAtProgress.emplace_back(v, loaded);
        // The splash shows the same value, out of ten.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<Splash*>(w)) {
                EXPECT_EQ(s->Progress(), v);
                EXPECT_EQ(s->ProgressMaximum(), 10);
                EXPECT_TRUE(s->isVisible());
            }
    };
    pai = RunStartup(QString(), options);
    ASSERT_EQ(pagesAtProgress.size(), 10u);
    // Index 4 holds value 5 with no pages yet. Values 6 through 10 each add one page, reaching all
    // five at 10.
    EXPECT_EQ(pagesAtProgress[4], std::make_pair(5, 0));
    EXPECT_EQ(pagesAtProgress[5], std::make_pair(6, 1));
    EXPECT_EQ(pagesAtProgress[9], std::make_pair(10, 5));
    // The splash is gone once start-up is over.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<Splash*>(w), nullptr);
}

TEST(Startup, MissingLanguageFileOrWorkingTableEndsTheProgram) {
    {
        RecordingServices services;
        services.languageOk = false;
        // {false, {}, {}} turns the splash off and sets no callbacks. A failed step returns no
        // window, and that step is the last call logged, so nothing after it runs.
        EXPECT_EQ(RunStartup(QString(), {false, {}, {}}), nullptr);
        EXPECT_EQ(services.calls.back(), "SelectLanguageFile");
    }
    {
        RecordingServices services;
        services.databaseOk = false;
        EXPECT_EQ(RunStartup(QString(), {false, {}, {}}), nullptr);
        EXPECT_EQ(services.calls.back(), "OpenWorkingDatabase");
    }
}

TEST(Startup, CommandLineCases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("drive.tqa");
    const QString blanks = dir.filePath("my drive project.tqa");
    for (const QString& f : {plain, blanks}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Geral]\r\n");
    }
    // opens means the path was handed to the project, and accepted is the fake project's answer.
    // newProject means start-up fell back to a fresh project. A quoted path is not unquoted, so it
    // is not opened, and a refused file still ends with a new project.
    struct Case { QString what; QString commandLine; bool opens; bool accepted; bool newProject; };
    const Case cases[] = {
        {"existing file", plain, true, true, false},
        {"path with blanks", blanks, true, true, false},
        {"missing file", dir.filePath("missing.tqa"), false, false, true},
        {"folder", dir.path(), false, false, true},
        {"quoted path", QLatin1Char('"') + plain + QLatin1Char('"'), false, false, true},
        {"file the project refuses", plain, true, false, true},
        {"no command line", QString(), false, false, true},
    };
    for (const Case& c : cases) {
        RecordingServices services;
        // openAccepts makes the fake project accept or refuse whatever is opened.
        services.openAccepts = c.accepted;
        std::unique_ptr<Pai> pai;
        RunAndRecord(services, c.commandLine, &pai);
        ASSERT_TRUE(pai) << c.what.toStdString();
        // openedPaths holds the command line exactly as given, with no normalising of the path.
        EXPECT_EQ(services.openedPaths, c.opens ? QStringList{c.commandLine} : QStringList{}) << c.what.toStdString();
        const bool newProject =
            std::find(services.calls.begin(), services.calls.end(), "NewProject") != services.calls.end();
        EXPECT_EQ(newProject, c.newProject) << c.what.toStdString();
        EXPECT_EQ(pai->ActivePageIndex(), kCapa);
        // Every case leaves the cover active and the project unmodified, even after a file was
        // opened.
        EXPECT_FALSE(services.project.modified);
    }
}

TEST(Startup, CommandLineIsTheWholeArgumentText) {
    // The program name is always skipped, and the remaining words are joined with single blanks.
    // Quotes stay as they are.
    EXPECT_EQ(CommandLinePath({"torqa"}), QString());
    EXPECT_EQ(CommandLinePath({"torqa", "/p/my drive.tqa"}), QStringLiteral("/p/my drive.tqa"));
    // A path split by a shell into words comes back as typed with single blanks.
    EXPECT_EQ(CommandLinePath({"torqa", "/p/my", "drive.tqa"}), QStringLiteral("/p/my drive.tqa"));
    EXPECT_EQ(CommandLinePath({"torqa", "\"/p/x.tqa\""}), QStringLiteral("\"/p/x.tqa\""));
}

TEST(Startup, TipOfTheDayFollowsItsSetting) {
    for (bool tip : {false, true}) {
        RecordingServices services;
        services.Settings().DicaDoDia = tip;
        std::unique_ptr<Pai> pai;
        const auto calls = RunAndRecord(services, QString(), &pai);
        const bool shown = std::find(calls.begin(), calls.end(), "ShowTipOfTheDay") != calls.end();
        EXPECT_EQ(shown, tip);
        if (shown) {
            // When the tip is shown it is the very last call, after NewProject.
            EXPECT_EQ(calls.back(), "ShowTipOfTheDay");  // after the project was made
        }
    }
}

TEST(Splash, DrawingAndTexts) {
    torqa::testing::TestApp();
    Splash splash(15.0f, 15.0f);
    EXPECT_EQ(splash.size(), QSize(401, 249));
    EXPECT_EQ(splash.softwareLabel()->text(), QStringLiteral("Kelvo Torqa 3.0\nVersion 3.00.0002"));
    EXPECT_EQ(splash.softwareLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(splash.ProgressMaximum(), 10);
    EXPECT_EQ(splash.Progress(), 0);
    // The title artwork is right-aligned with a margin two pixels narrower than the logo's.
    EXPECT_EQ(splash.logoImage()->geometry(), QRect(16, 16, 88, 112));
    EXPECT_EQ(splash.titleImage()->x(), 401 - 112 - 16 + 2);
    // The edition sits under the artwork: right edge 1 pixel left of the artwork's, top 1 pixel below.
    const QRect t = splash.titleImage()->geometry();
    const QRect e = splash.editionLabel()->geometry();
    // x + width is one past the last pixel, so the two right edges are compared the same way.
    EXPECT_EQ(e.x() + e.width(), t.x() + t.width() - 1);
    EXPECT_EQ(e.y(), t.y() + t.height() + 1);

    const QImage img = splash.grab().toImage();
    const int top = splash.GradientTop();
    // 128 = 16 + 112, the logo's bottom. The band then spans n = 249 - 128 = 121 rows, and
    // SplashGradientColour(i, n) gives row i of it.
    EXPECT_EQ(top, 128);
    const int n = 249 - top;
    // Border, then the gradient: white at the logo's bottom, light blue at the window's bottom.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(0, 87, 153));
    EXPECT_EQ(img.pixelColor(400, 248), QColor(0, 87, 153));
    EXPECT_EQ(img.pixelColor(200, 248), QColor(0, 87, 153));
    EXPECT_EQ(img.pixelColor(5, top), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(5, top + 60), SplashGradientColour(60, n));
    EXPECT_EQ(img.pixelColor(5, 247), SplashGradientColour(119, n));
    EXPECT_EQ(img.pixelColor(5, 60), QColor(255, 255, 255));  // above the band: white
    splash.SetProgress(7);
    EXPECT_EQ(splash.Progress(), 7);
}

// ShowAndPaint puts the splash on screen first. Each SetProgress must then paint exactly once,
// synchronously, inside the bar's rectangle, and the change must be visible on screen.
TEST(Splash, EachProgressStepReachesTheScreenRepaintingOnlyTheBar) {
    torqa::testing::TestApp();
    Splash splash(15.0f, 15.0f);
    splash.ShowAndPaint();
    const auto* bar = splash.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    const QRect barArea = bar->geometry();
    // Grabbing from the screen by window id shows what has really been flushed, unlike grab(),
    // which would render the widget afresh.
    QImage shown = OnScreen(splash);
    ASSERT_EQ(shown.size(), splash.size());
    // Column 5, rows 200 to 239, lies inside the gradient band below the bar's sides. It serves as
    // a sample that must stay untouched.
    const QImage gradientBefore = shown.copy(5, 200, 1, 40);
    for (int v = 1; v <= 10; ++v) {
        // A new recorder for each step keeps the counts per step. The old one is destroyed at the
        // end of the iteration, which removes its filter.
        PaintRecorder recorder(&splash);
        splash.SetProgress(v);
        // Painted at once, without events running, and no more than the bar's area.
        EXPECT_GE(recorder.paints, 1) << v;
        EXPECT_LE(recorder.paints, 1) << v;
        EXPECT_TRUE(QRegion(barArea).contains(recorder.area.boundingRect())) << v;
        const QImage now = OnScreen(splash);
        // Every value from 1 to 10 must change the bar's pixels, so no step is swallowed.
        EXPECT_NE(now.copy(barArea), shown.copy(barArea)) << "step " << v << " shows on the bar";
        EXPECT_EQ(now.copy(5, 200, 1, 40), gradientBefore) << "the gradient stays as it was";
        shown = now;
    }
    // The background under the bar is the splash's own: white above the band, gradient in it.
    EXPECT_EQ(shown.pixelColor(5, 60), QColor(255, 255, 255));
    // After the tenth step the splash's own background still shows white above the band and the
    // gradient inside it.
    EXPECT_EQ(shown.pixelColor(5, 247), SplashGradientColour(119, 249 - splash.GradientTop()));
}
