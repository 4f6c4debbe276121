#include "app/instance_receiver.h"

#include <QSocketNotifier>
#include <QTimer>
#include <utility>

namespace recolino {

namespace {

constexpr int kDeadlineCheckMilliseconds = 250;

}  // namespace

InstanceReceiver::InstanceReceiver(platform::InstanceChannel& channel, QObject* parent)
    : QObject(parent), channel_(channel) {
    const int descriptor = channel_.NotifyDescriptor();
    if (descriptor < 0)
        return;
    notifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InstanceReceiver::ProcessPending);
    // A sender that stops sending wakes nobody: its deadline is looked at on this beat.
    deadlines_ = new QTimer(this);
    deadlines_->setInterval(kDeadlineCheckMilliseconds);
    connect(deadlines_, &QTimer::timeout, this, &InstanceReceiver::ProcessPending);
}

void InstanceReceiver::Accept(platform::InstanceChannel::Handler handler) {
    channel_.SetHandler(std::move(handler));
}

void InstanceReceiver::Stop() {
    if (notifier_ != nullptr)
        notifier_->setEnabled(false);
    if (deadlines_ != nullptr)
        deadlines_->stop();
    channel_.SetHandler({});
}

void InstanceReceiver::ProcessPending() {
    channel_.ProcessPending();
    // The beat runs only while a sender is mid-message: an idle program sleeps until a peer
    // connects.
    if (!channel_.MessagesArriving())
        deadlines_->stop();
    else if (!deadlines_->isActive() && notifier_->isEnabled())
        deadlines_->start();
}

}  // namespace recolino
