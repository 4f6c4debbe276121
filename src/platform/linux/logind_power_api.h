#pragma once

#include <QDBusConnection>

#include "platform/power_api.h"

namespace recolino::platform {

/// Power actions through systemd-logind's D-Bus API (org.freedesktop.login1.Manager), never
/// interactive: logind's own policy decides. Before each action the matching Can* call tells
/// whether logind would allow it, so a refusal is logged with its reason. The sleep block is a
/// logind "sleep:shutdown" block inhibitor held as an open file descriptor.
class LogindPowerApi : public PowerApi {
  public:
    /// connection: the system bus, or a private bus in tests.
    explicit LogindPowerApi(QDBusConnection connection = QDBusConnection::systemBus());
    ~LogindPowerApi() override;
    LogindPowerApi(const LogindPowerApi&) = delete;
    LogindPowerApi& operator=(const LogindPowerApi&) = delete;

    bool Request(PowerRequest request) override;
    void HoldSleepBlock(bool hold) override;

  private:
    /// logind's answer to Can<Action>: "yes", "challenge", "no", "na", or empty on failure.
    QString Ask(const QString& action);
    bool Call(const QString& method, const QVariantList& arguments, QList<QVariant>* reply);

    QDBusConnection connection_;
    int inhibitor_ = -1;  ///< open while the sleep block is held
};

}  // namespace recolino::platform
