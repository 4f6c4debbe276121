#pragma once

#include <QTimer>
#include <functional>

#include "platform/timer.h"

namespace recolino {

/// The recorder's repeating timer on the UI thread's event loop.
class QtTimer : public platform::Timer {
  public:
    QtTimer();

    void Start(int intervalMilliseconds, std::function<void()> onTick) override;
    void Stop() override;
    bool IsActive() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
    std::function<void()> onTick_;
};

}  // namespace recolino
