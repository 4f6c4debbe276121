#include "ui/qt_clock.h"

#include <QEventLoop>
#include <QTimer>

namespace recolino {

void QtClock::Wait(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace recolino
