#include "app/window_close_watch.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace recolino {

namespace {

class CloseWatch : public QObject {
  public:
    CloseWatch(QWidget& window, std::function<void()> onClose)
        : QObject(&window), onClose_(std::move(onClose)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            onClose_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onClose_;
};

}  // namespace

void WatchWindowClose(QWidget& window, std::function<void()> onClose) {
    window.installEventFilter(new CloseWatch(window, std::move(onClose)));
}

}  // namespace recolino
