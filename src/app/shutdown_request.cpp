#include "app/shutdown_request.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/message_dialogs.h"

namespace recolino {

namespace {

/// Milliseconds between two looks at whether the UI thread is back in its main loop.
constexpr int kRetryMilliseconds = 100;

}  // namespace

ShutDownRequest::ShutDownRequest(std::function<void()> closeDown, QObject* parent)
    : QObject(parent), closeDown_(std::move(closeDown)) {}

void ShutDownRequest::Request() {
    requested_ = true;
    // From the main loop itself, never inside the caller (a signal notifier, a nested loop).
    QTimer::singleShot(0, this, [this] { TryNow(); });
}

void ShutDownRequest::CloseModalWithoutAnswer() {
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog closed this way answers "none", never Cancel: a count-down's job stays as it
    // was instead of counting as run.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(platform::mrNone);
    else if (modal != nullptr)
        modal->close();
}

void ShutDownRequest::TryNow() {
    if (done_)
        return;
    if (QThread::currentThread()->loopLevel() > 1) {
        CloseModalWithoutAnswer();
        QTimer::singleShot(kRetryMilliseconds, this, [this] { TryNow(); });
        return;
    }
    done_ = true;
    closeDown_();
    QCoreApplication::quit();
}

}  // namespace recolino
