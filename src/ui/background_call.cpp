#include "ui/background_call.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <exception>
#include <thread>

namespace recolino {

void RunWhileUiWaits(const std::function<void()>& work) {
    QEventLoop loop;
    std::exception_ptr failure;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    // Keyboard and mouse wait, so no second action starts while the first is still running.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    QGuiApplication::restoreOverrideCursor();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace recolino
