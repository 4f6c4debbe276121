#pragma once

#include "core/recorder_settings.h"
#include "platform/clock.h"
#include "platform/keyboard_api.h"

namespace recolino {

/// Blinks the Scroll Lock light while a recording runs (setting ScrollLockBlinking).
class ScrollLockBlinker {
  public:
    ScrollLockBlinker(const RecorderSettings& settings, platform::KeyboardApi& keyboard,
                      platform::Clock& clock)
        : settings_(settings), keyboard_(keyboard), clock_(clock) {}

    /// Every tick of a recording: toggles the light in even seconds of the time of day.
    void Blink();
    /// At the end of a recording: one toggle when the light is on or was toggled an odd
    /// number of times.
    void Reset();

  private:
    const RecorderSettings& settings_;
    platform::KeyboardApi& keyboard_;
    platform::Clock& clock_;
    bool toggled_ = false;  ///< toggled an odd number of times
};

}  // namespace recolino
