// The start-up measurement's yardstick: a bare Qt program with a tray icon and an empty
// window, nothing else. bench/startup_measure.sh starts it beside the recorder.
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkRed);
    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.show();
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
