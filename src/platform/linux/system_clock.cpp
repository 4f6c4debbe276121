#include "platform/linux/system_clock.h"

#include <chrono>
#include <thread>

#include "shell/date_time.h"

namespace recolino::platform {

double SystemClock::Now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    // Floor division, so moments before 1970 keep a positive millisecond part.
    const long long seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    const long long millisecond = ms - seconds * 1000;
    return FromUnixSeconds(seconds) + static_cast<double>(millisecond) * kOneSecond / 1000.0;
}

void SystemClock::Wait(int milliseconds) {
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

}  // namespace recolino::platform
