#pragma once

#include <utility>

#include "platform/sleep_signal.h"

namespace recolino::platform {

/// Sends the sleep and resume signal when the test says so.
class FakeSleepSignal : public SleepSignal {
  public:
    void Watch(std::function<void(bool sleeping)> handler) override {
        handler_ = std::move(handler);
    }
    void Send(bool sleeping) {
        if (handler_)
            handler_(sleeping);
    }

  private:
    std::function<void(bool sleeping)> handler_;
};

}  // namespace recolino::platform
