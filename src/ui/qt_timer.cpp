#include "ui/qt_timer.h"

#include <utility>

namespace recolino {

QtTimer::QtTimer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTick_) {
            onTick_();
        }
    });
}

void QtTimer::Start(int intervalMilliseconds, std::function<void()> onTick) {
    onTick_ = std::move(onTick);
    timer_.start(intervalMilliseconds);
}

void QtTimer::Stop() {
    timer_.stop();
}

}  // namespace recolino
