#include "platform/linux/thread_priority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace recolino::platform {
namespace {

int NiceOfThread(pid_t thread) {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

TEST(ThreadPriorityTest, LowersOnlyTheCallingThread) {
    const pid_t program = gettid();
    const int before = NiceOfThread(program);
    int workerBefore = 0;
    int workerAfter = 0;
    std::thread worker([&] {
        workerBefore = NiceOfThread(gettid());
        LowerCurrentThreadPriority();
        workerAfter = NiceOfThread(gettid());
    });
    worker.join();
    EXPECT_EQ(workerAfter, std::min(workerBefore + kBelowNormalNiceSteps, 19));
    EXPECT_EQ(NiceOfThread(program), before);
}

}  // namespace
}  // namespace recolino::platform
