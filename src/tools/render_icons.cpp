// Build tool: writes the program's icon as PNG files for the desktop's icon theme,
// <folder>/<size>x<size>/apps/<name>.png, drawn by the same code as the window's icon.
//   recolino-render-icons FOLDER NAME SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdlib>
#include <iostream>
#include <string>

#include "ui/lino_icons.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " FOLDER NAME SIZE..." << std::endl;
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int n = 3; n < argc; ++n) {
        const int size = std::atoi(argv[n]);
        const QString subfolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = subfolder + QStringLiteral("/") + name + QStringLiteral(".png");
        if (size <= 0 || !QDir().mkpath(subfolder) ||
            !recolino::LinoIconPixmap("LINO_NORMAL", size).save(file, "PNG")) {
            std::cerr << "cannot write " << file.toStdString() << std::endl;
            return 1;
        }
    }
    return 0;
}
