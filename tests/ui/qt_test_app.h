#pragma once

#include <QApplication>

namespace recolino::test {

/// The one QApplication of a UI test program (offscreen platform, set by ctest), created on
/// first use and named like the program so titles read "Recolino - ...". It is never destroyed:
/// a static one would go at exit after Qt's own statics, and its clean-up routines then crash
/// under xcb.
inline QApplication& QtTestApp() {
    static int argc = 1;
    static char name[] = "recolino-ui-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Recolino"));
    return *app;
}

}  // namespace recolino::test
