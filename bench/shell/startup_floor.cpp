// The floor of the start-up benchmark: a bare Qt main window with a menu bar, a
// toolbar and a status bar, shown and painted, then ended through the
// normal clean-up. It reports like the program's start-up probe does:
//   cover-shown-ms <milliseconds from the start of main to the window painted>
//   window-paints <paint events the top-level windows received until then>
//   cover-shown-epoch-us <the wall clock then, in microseconds>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <chrono>
#include <cstdio>

namespace {

// Counts the paint events of top-level windows.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) ++paints;
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    PaintCounter counter;
    app.installEventFilter(&counter);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    for (const char* title : {"&File", "&Edit", "&View", "&Item", "&Tools", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 6; ++i) menu->addAction(QStringLiteral("Command %1").arg(i));
    }
    QToolBar* tools = window.addToolBar(QStringLiteral("Standard"));
    for (int i = 1; i <= 8; ++i) tools->addAction(QStringLiteral("Tool %1").arg(i));
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready")));
    window.setCentralWidget(new QLabel(QStringLiteral("Cover")));
    window.resize(800, 600);
    window.show();
    // The window system maps the window; its first picture reaches the screen.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window.repaint();

    std::printf("cover-shown-ms %.3f\n", sinceStart.nsecsElapsed() / 1e6);
    std::printf("window-paints %d\n", counter.paints);
    std::printf("cover-shown-epoch-us %lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
    std::fflush(stdout);
    return 0;
}
