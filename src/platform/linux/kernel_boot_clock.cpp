#include "platform/linux/kernel_boot_clock.h"

#include <time.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "shell/log.h"

namespace recolino::platform {

std::int64_t KernelBootClock::SecondsSinceBoot() const {
    timespec since{};
    if (clock_gettime(CLOCK_BOOTTIME, &since) != 0) {
        LogError(std::string("The time since boot cannot be read: ") + std::strerror(errno));
        return -1;
    }
    return since.tv_sec;
}

}  // namespace recolino::platform
