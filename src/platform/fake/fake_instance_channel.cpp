#include "platform/fake/fake_instance_channel.h"

#include <utility>

namespace recolino::platform {

FakeInstanceChannel::~FakeInstanceChannel() {
    if (bus_.running == this)
        bus_.running = nullptr;
}

InstanceRole FakeInstanceChannel::ClaimOrForward(const InstanceMessage& message,
                                                 InstanceAnswer* answer) {
    if (bus_.lockBusy)
        return InstanceRole::LockTimeout;
    if (bus_.running == nullptr) {
        bus_.running = this;
        return InstanceRole::First;
    }
    if (bus_.answer <= 0)
        return InstanceRole::Refused;
    bus_.running->queue_.push_back(message);
    if (answer != nullptr)
        *answer = bus_.reply;
    return InstanceRole::Forwarded;
}

bool FakeInstanceChannel::RunWhileAlone(const std::function<void()>& work) {
    if (bus_.lockBusy || bus_.running != nullptr)
        return false;
    work();
    return true;
}

void FakeInstanceChannel::SetHandler(Handler handler) {
    handler_ = std::move(handler);
    Deliver();
}

void FakeInstanceChannel::Deliver() {
    DeliverQueued(queue_, handler_);
}

}  // namespace recolino::platform
