#include "control/scroll_lock_blinker.h"

#include "control/keystrokes.h"
#include "shell/date_time.h"

namespace recolino {

void ScrollLockBlinker::Blink() {
    if (!settings_.ScrollLockBlinking) {
        return;
    }
    if (DecodeTime(clock_.Now()).second % 2 == 0) {
        ToggleScrollLock(keyboard_);
        toggled_ = !toggled_;
    }
}

void ScrollLockBlinker::Reset() {
    if (settings_.ScrollLockBlinking && (keyboard_.IsScrollLockOn() || toggled_)) {
        ToggleScrollLock(keyboard_);
    }
    toggled_ = false;
}

}  // namespace recolino
