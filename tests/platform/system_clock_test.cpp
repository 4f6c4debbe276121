#include "platform/linux/system_clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "shell/date_time.h"

namespace recolino::platform {
namespace {

TEST(SystemClockTest, NowIsTheLocalMomentOfTheSystemTime) {
    SystemClock clock;
    const TDateTime before = FromUnixSeconds(std::time(nullptr));
    const TDateTime now = clock.Now();
    const TDateTime after = FromUnixSeconds(std::time(nullptr) + 1);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(SystemClockTest, WaitLetsTheClockMoveOn) {
    SystemClock clock;
    const TDateTime start = clock.Now();
    clock.Wait(30);
    // The clock counts milliseconds, so 30 ms of waiting show as at least 29.
    EXPECT_GE(clock.Now() - start, 0.029 * kOneSecond);
}

}  // namespace
}  // namespace recolino::platform
