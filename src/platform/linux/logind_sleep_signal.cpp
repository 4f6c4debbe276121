#include "platform/linux/logind_sleep_signal.h"

#include <QDBusError>
#include <utility>

#include "shell/log.h"

namespace recolino::platform {

LogindSleepSignal::LogindSleepSignal(QDBusConnection connection)
    : connection_(std::move(connection)) {}

void LogindSleepSignal::Watch(std::function<void(bool sleeping)> handler) {
    handler_ = std::move(handler);
    if (connected_)
        return;
    connected_ = connection_.connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(PrepareForSleep(bool)));
    if (!connected_) {
        LogError("logind's sleep signal cannot be watched: " +
                 connection_.lastError().message().toStdString() +
                 "; wake-ups after a resume are not checked");
    }
}

void LogindSleepSignal::PrepareForSleep(bool sleeping) {
    if (handler_)
        handler_(sleeping);
}

}  // namespace recolino::platform
