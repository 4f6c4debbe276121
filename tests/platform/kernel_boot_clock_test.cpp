#include "platform/linux/kernel_boot_clock.h"

#include <gtest/gtest.h>

#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/text_file.h"

namespace recolino::platform {
namespace {

/// The kernel's own account of the time since boot, in whole seconds.
std::int64_t ProcUptime() {
    const auto line = ReadFirstLine("/proc/uptime");
    if (!line)
        return -1;
    const std::vector<std::string> fields = Split(*line, '.');
    return StrToInt64Def(fields[0], -1);
}

TEST(KernelBootClockTest, AgreesWithTheKernelsUptime) {
    const std::int64_t before = ProcUptime();
    const std::int64_t since = KernelBootClock().SecondsSinceBoot();
    const std::int64_t after = ProcUptime();
    ASSERT_GE(before, 0);
    EXPECT_GE(since, before - 1);
    EXPECT_LE(since, after + 1);
    EXPECT_GT(since, 0);
}

}  // namespace
}  // namespace recolino::platform
