#include "app/instance_receiver.h"

#include <QSocketNotifier>
#include <QTimer>
#include <utility>

namespace recolino {

namespace {

constexpr int kDeadlineCheckMilliseconds = 250;
constexpr int kReachabilityCheckMilliseconds = 2000;

}  // namespace

InstanceReceiver::InstanceReceiver(platform::InstanceChannel& channel, QObject* parent)
    : QObject(parent), channel_(channel) {
    const int descriptor = channel_.NotifyDescriptor();
    if (descriptor < 0)
        return;
    notifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { channel_.ProcessPending(); });
    // A sender that stops sending wakes nobody: its deadline is looked at on this beat.
    deadlines_ = new QTimer(this);
    connect(deadlines_, &QTimer::timeout, this, [this] { channel_.ProcessPending(); });
    deadlines_->start(kDeadlineCheckMilliseconds);
    // A timer runs when the loop is idle: the socket removed from outside is made again then.
    reachability_ = new QTimer(this);
    connect(reachability_, &QTimer::timeout, this, [this] { channel_.KeepReachable(); });
    reachability_->start(kReachabilityCheckMilliseconds);
}

void InstanceReceiver::Accept(platform::InstanceChannel::Handler handler) {
    channel_.SetHandler(std::move(handler));
}

void InstanceReceiver::Stop() {
    if (notifier_ != nullptr)
        notifier_->setEnabled(false);
    if (deadlines_ != nullptr)
        deadlines_->stop();
    if (reachability_ != nullptr)
        reachability_->stop();
    channel_.SetHandler({});
}

}  // namespace recolino
