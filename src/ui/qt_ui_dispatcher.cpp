#include "ui/qt_ui_dispatcher.h"

#include <QMetaObject>

namespace recolino {

void QtUiDispatcher::Post(std::function<void()> fn) {
    QMetaObject::invokeMethod(&receiver_, std::move(fn), Qt::QueuedConnection);
}

}  // namespace recolino
