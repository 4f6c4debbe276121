#pragma once

#include <deque>
#include <vector>

#include "platform/instance_channel.h"

namespace recolino::platform {

class FakeInstanceChannel;

/// What the channels of one user and display share (the real channel's runtime folder), with
/// failure injection.
struct FakeInstanceBus {
    FakeInstanceChannel* running = nullptr;  ///< the copy that receives, if any
    bool lockBusy = false;                   ///< the start lock stays taken: LockTimeout
    int answer = 1;                          ///< the running copy's answer; <= 0 drops the message
    InstanceAnswer reply;  ///< what the running copy says it did with a forwarded message
};

/// Channels talking through a FakeInstanceBus in one test. A forwarded message waits in the
/// running copy's queue until ProcessPending() or SetHandler() delivers it, as on the socket.
class FakeInstanceChannel : public InstanceChannel {
  public:
    explicit FakeInstanceChannel(FakeInstanceBus& bus) : bus_(bus) {}
    ~FakeInstanceChannel() override;
    FakeInstanceChannel(const FakeInstanceChannel&) = delete;
    FakeInstanceChannel& operator=(const FakeInstanceChannel&) = delete;

    InstanceRole ClaimOrForward(const InstanceMessage& message,
                                InstanceAnswer* answer = nullptr) override;
    bool RunWhileAlone(const std::function<void()>& work) override;
    void SetHandler(Handler handler) override;
    int NotifyDescriptor() const override { return -1; }
    void ProcessPending() override { Deliver(); }

    /// The messages received and not yet delivered.
    const std::deque<InstanceMessage>& Queued() const { return queue_; }

  private:
    void Deliver();

    FakeInstanceBus& bus_;
    std::deque<InstanceMessage> queue_;
    Handler handler_;
};

}  // namespace recolino::platform
