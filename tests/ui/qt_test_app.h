#pragma once

#include <QApplication>

namespace recolino::test {

/// The one QApplication of a UI test program (offscreen platform, set by ctest), created on
/// first use and named like the program so titles read "Recolino - ...".
inline QApplication& QtTestApp() {
    static int argc = 1;
    static char name[] = "recolino-ui-test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Recolino"));
    return app;
}

}  // namespace recolino::test
