#include "app/instance_receiver.h"

#include <QSocketNotifier>
#include <utility>

namespace recolino {

InstanceReceiver::InstanceReceiver(platform::InstanceChannel& channel, QObject* parent)
    : QObject(parent), channel_(channel) {
    const int descriptor = channel_.NotifyDescriptor();
    if (descriptor < 0)
        return;
    notifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { channel_.ProcessPending(); });
}

void InstanceReceiver::Accept(platform::InstanceChannel::Handler handler) {
    channel_.SetHandler(std::move(handler));
}

void InstanceReceiver::Stop() {
    if (notifier_ != nullptr)
        notifier_->setEnabled(false);
    channel_.SetHandler({});
}

}  // namespace recolino
