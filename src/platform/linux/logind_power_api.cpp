#include "platform/linux/logind_power_api.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>

#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

QString ActionOf(PowerRequest request) {
    switch (request) {
        case PowerRequest::Hibernate:
            return QStringLiteral("Hibernate");
        case PowerRequest::Suspend:
            return QStringLiteral("Suspend");
        case PowerRequest::PowerOff:
            return QStringLiteral("PowerOff");
        case PowerRequest::Reboot:
            return QStringLiteral("Reboot");
    }
    return {};
}

std::string ReasonOf(const QString& answer) {
    return answer == QLatin1String("na")
               ? TL("LogError.Logind.NotSupported",
                    "dieser Rechner oder seine Einrichtung unterstützt es nicht")
               : TL("LogError.Logind.NotAllowed",
                    "die Richtlinie des Systems erlaubt es diesem Benutzer nicht");
}

}  // namespace

LogindPowerApi::LogindPowerApi(QDBusConnection connection) : connection_(std::move(connection)) {}

LogindPowerApi::~LogindPowerApi() {
    HoldSleepBlock(false);
}

bool LogindPowerApi::Call(const QString& method, const QVariantList& arguments,
                          QList<QVariant>* reply) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    const QDBusMessage answer = connection_.call(message);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        LogError(FormatText(TL("LogError.Logind.CallFailed", "logind-Aufruf %s fehlgeschlagen: %s"),
                            {method.toStdString(), answer.errorMessage().toStdString()}));
        return false;
    }
    if (reply != nullptr) {
        *reply = answer.arguments();
    }
    return true;
}

QString LogindPowerApi::Ask(const QString& action) {
    QList<QVariant> reply;
    if (!Call(QStringLiteral("Can") + action, {}, &reply) || reply.isEmpty()) {
        return {};
    }
    return reply.first().toString();
}

bool LogindPowerApi::Request(PowerRequest request) {
    const QString action = ActionOf(request);
    const QString answer = Ask(action);
    if (answer.isEmpty()) {
        return false;  // the failed call is logged already
    }
    // "challenge" would need a password dialog; the call below is not interactive, so logind
    // itself says whether the user may go ahead.
    if (answer != QLatin1String("yes") && answer != QLatin1String("challenge")) {
        LogError(FormatText(
            TL("LogError.Logind.Refused", "logind verweigert %s (Can%s antwortete \"%s\"): %s"),
            {action.toStdString(), action.toStdString(), answer.toStdString(), ReasonOf(answer)}));
        return false;
    }
    return Call(action, {false}, nullptr);
}

void LogindPowerApi::HoldSleepBlock(bool hold) {
    if (!hold) {
        if (inhibitor_ >= 0) {
            close(inhibitor_);
            inhibitor_ = -1;
        }
        return;
    }
    QList<QVariant> reply;
    if (inhibitor_ >= 0 ||
        !Call(QStringLiteral("Inhibit"),
              {QStringLiteral("sleep:shutdown"), QStringLiteral("Recolino"),
               QStringLiteral("Aufnahme läuft"), QStringLiteral("block")},
              &reply) ||
        reply.isEmpty()) {
        return;
    }
    const QDBusUnixFileDescriptor descriptor = reply.first().value<QDBusUnixFileDescriptor>();
    if (descriptor.isValid()) {
        inhibitor_ = dup(descriptor.fileDescriptor());
    }
}

}  // namespace recolino::platform
