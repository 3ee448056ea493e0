#pragma once
// The one application object of a window test program: offscreen, with the
// Fusion style so sizes and pixels do not depend on the desktop's style.

#include <QApplication>

namespace torqa::testing {

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "torqa_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        a->setStyle(QStringLiteral("Fusion"));
        return a;
    }();
    return *app;
}

}  // namespace torqa::testing
