#pragma once

#include <QObject>

#include "platform/ui_dispatcher.h"

namespace recolino {

/// Hands work to the Qt event loop of the thread that made this object (the UI thread).
class QtUiDispatcher : public platform::UiDispatcher {
  public:
    void Post(std::function<void()> fn) override;

  private:
    QObject receiver_;  ///< lives on the UI thread; queued calls run there
};

}  // namespace recolino
