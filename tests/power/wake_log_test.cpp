#include "power/wake_log.h"

#include <gtest/gtest.h>

#include "power/power_test_environment.h"
#include "shell/text_file.h"

namespace recolino {
namespace {

WakeResult Result(WakeOutcome outcome, WakeMechanism mechanism, const std::string& detail,
                  std::int64_t at = 1000) {
    return {outcome, at, {mechanism, detail, at, at + 180, "Tatort"}};
}

TEST(WakeLogTest, KeepsTheLastThirtyAndReadsThemBack) {
    test::PowerTestEnvironment env;
    TWakeLog log(env.dir.File("WakeLog.txt"));
    for (int i = 0; i < 32; ++i)
        log.Add(Result(i % 4 == 0 ? WakeOutcome::NotWoken : WakeOutcome::OnTime,
                       WakeMechanism::BiosAlarm, "Profil\tmit Tab", 1000 + i));

    const std::vector<WakeResult> results = TWakeLog(env.dir.File("WakeLog.txt")).Entries();
    ASSERT_EQ(results.size(), 30u);
    EXPECT_EQ(results.front().cameUp, 1002);
    EXPECT_EQ(results.back().cameUp, 1031);
    EXPECT_EQ(results.back().planned.detail, "Profil mit Tab");
    EXPECT_DOUBLE_EQ(WokenShare(results), 23.0 / 30.0);
}

TEST(WakeLogTest, UnreadableLinesAreLoggedAndLeftOut) {
    test::PowerTestEnvironment env;
    const std::string path = env.dir.File("WakeLog.txt");
    ASSERT_TRUE(
        WriteTextLines(path, {"O\t1000\tBIOS\t1000\t1180\tP\tTatort", "X\t1\tBIOS\t1\t2\tP\tj",
                              "N\tabc\tRTC\t1\t2\t\tj", "garbage"}));
    const std::vector<WakeResult> results = TWakeLog(path).Entries();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].planned.jobName, "Tatort");
    EXPECT_EQ(env.Errors().size(), 3u);
}

TEST(WakeLogTest, RepeatedFailuresAreTheLastTwoOfOneMechanism) {
    const auto bios = [](WakeOutcome o, const char* profile = "A") {
        return Result(o, WakeMechanism::BiosAlarm, profile);
    };
    const auto rtc = [](WakeOutcome o) { return Result(o, WakeMechanism::RtcAlarm, ""); };
    constexpr auto kOk = WakeOutcome::OnTime;
    constexpr auto kLate = WakeOutcome::Late;
    constexpr auto kFail = WakeOutcome::NotWoken;
    struct Case {
        const char* name;
        std::vector<WakeResult> results;
        std::vector<std::string> failing;  ///< mechanism details
    };
    const Case cases[] = {
        {"twice", {bios(kOk), bios(kFail), bios(kFail)}, {"A"}},
        {"once", {bios(kFail), bios(kOk), bios(kFail)}, {}},
        {"late counts as woken", {bios(kFail), bios(kLate), bios(kFail)}, {}},
        {"other profile", {bios(kFail), bios(kFail, "B")}, {}},
        {"another mechanism between", {rtc(kFail), bios(kOk), rtc(kFail)}, {""}},
        {"both", {rtc(kFail), bios(kFail), rtc(kFail), bios(kFail)}, {"", "A"}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> failing;
        for (const PlannedWakeUp& planned : RepeatedFailures(c.results))
            failing.push_back(planned.detail);
        EXPECT_EQ(failing, c.failing);
    }
}

}  // namespace
}  // namespace recolino
