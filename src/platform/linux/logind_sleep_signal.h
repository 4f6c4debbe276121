#pragma once

#include <QDBusConnection>
#include <QObject>

#include "platform/sleep_signal.h"

namespace recolino::platform {

/// logind's PrepareForSleep signal (org.freedesktop.login1.Manager): true before the machine
/// suspends or hibernates, false once it is back.
class LogindSleepSignal : public QObject, public SleepSignal {
    Q_OBJECT

  public:
    /// connection: the system bus, or a private bus in tests.
    explicit LogindSleepSignal(QDBusConnection connection = QDBusConnection::systemBus());

    void Watch(std::function<void(bool sleeping)> handler) override;

  private slots:
    void PrepareForSleep(bool sleeping);

  private:
    QDBusConnection connection_;
    std::function<void(bool sleeping)> handler_;
    bool connected_ = false;
};

}  // namespace recolino::platform
