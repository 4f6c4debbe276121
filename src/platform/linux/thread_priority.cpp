#include "platform/linux/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "shell/log.h"

namespace recolino::platform {

void LowerCurrentThreadPriority() {
    const id_t thread = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && setpriority(PRIO_PROCESS, thread, nice + kBelowNormalNiceSteps) == 0)
        return;
    LogError(std::string("Thread priority not lowered: ") + std::strerror(errno));
}

}  // namespace recolino::platform
