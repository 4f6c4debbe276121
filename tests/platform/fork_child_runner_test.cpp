#include "platform/linux/fork_child_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace recolino::platform {
namespace {

using namespace std::chrono_literals;

std::size_t OwnResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t residentPages = 0;
    statm >> pages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

/// Room for 16 MB more than this test program holds: the child starts with its pages.
ChildLimits SmallLimits(std::chrono::milliseconds time = 300ms) {
    return {time, OwnResidentBytes() + 16 * kMegabyte};
}

/// Touches memory in steps until it holds 1 GB, then waits: only the memory watch ends it in
/// time.
void EatMemory() {
    std::vector<std::unique_ptr<char[]>> chunks;
    for (std::size_t held = 0; held < 1024 * kMegabyte; held += 8 * kMegabyte) {
        chunks.push_back(std::make_unique<char[]>(8 * kMegabyte));
        std::memset(chunks.back().get(), 1, 8 * kMegabyte);
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(30s);
}

TEST(ForkChildRunnerTest, ReportsHowTheChildEndedAndLeavesNoChildBehind) {
    struct Case {
        const char* name;
        std::function<void()> work;
        ChildOutcome outcome;
        std::string message;
        std::chrono::milliseconds time = 300ms;
    } const cases[] = {
        {"returns", [] {}, ChildOutcome::Finished, ""},
        {"throws", [] { throw std::runtime_error("no table tvdaten"); }, ChildOutcome::Failed,
         "no table tvdaten"},
        {"throws without a text", [] { throw 7; }, ChildOutcome::Failed, "unknown error"},
        {"ends itself", [] { _exit(3); }, ChildOutcome::Failed, "ended with exit code 3"},
        {"crashes", [] { std::abort(); }, ChildOutcome::Failed, "ended by signal 6"},
        {"never returns", [] { std::this_thread::sleep_for(30s); }, ChildOutcome::TimedOut, ""},
        // Time enough to touch the memory on a slow machine.
        {"eats memory", EatMemory, ChildOutcome::OutOfMemory, "", 5s},
    };
    ForkChildRunner runner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildResult result = runner.Run(c.work, SmallLimits(c.time));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message, c.message);
        int status = 0;
        EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);  // reaped, killed or not
        EXPECT_EQ(errno, ECHILD);
    }
}

TEST(ForkChildRunnerTest, AChildIsKilledAsSoonAsItsStopTurnsTrue) {
    std::atomic<bool> stop = false;
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(100ms);
        stop = true;
    });
    ChildLimits limits = SmallLimits(30s);
    limits.stop = &stop;
    const ChildResult result =
        ForkChildRunner().Run([] { std::this_thread::sleep_for(30s); }, limits);
    stopper.join();
    EXPECT_EQ(result.outcome, ChildOutcome::Stopped);  // long before its time was up
    int status = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
}

TEST(ForkChildRunnerTest, TheWorkRunsInAnotherProcessAndItsFilesStay) {
    test::TempDir dir;
    const std::string file = dir.File("pid");
    ForkChildRunner runner;
    const ChildResult result =
        runner.Run([&file] { std::ofstream(file) << getpid(); }, SmallLimits());
    ASSERT_EQ(result.outcome, ChildOutcome::Finished);
    pid_t childPid = 0;
    std::ifstream(file) >> childPid;
    EXPECT_GT(childPid, 0);
    EXPECT_NE(childPid, getpid());
}

TEST(ForkChildRunnerTest, WhatTheChildPrintsStaysOutOfTheProgramsOutput) {
    ForkChildRunner runner;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const ChildResult result = runner.Run(
        [] {
            std::fputs("noise", stdout);
            std::fputs("noise", stderr);
            std::fflush(nullptr);
        },
        SmallLimits());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(result.outcome, ChildOutcome::Finished);
}

/// Gone, or left for somebody else to reap.
bool HasEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    return !(stat >> pidField >> name >> state) || state == "Z";
}

TEST(ForkChildRunnerTest, TheChildDiesWithTheProgram) {
    test::TempDir dir;
    const std::string file = dir.File("pid");
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        ForkChildRunner runner;
        runner.Run(
            [&file] {
                std::ofstream(file) << getpid();
                std::this_thread::sleep_for(30s);
            },
            {60s, std::size_t{1} << 30});
        _exit(0);
    }
    pid_t child = 0;
    for (int i = 0; i < 500 && child == 0; ++i) {
        std::this_thread::sleep_for(10ms);
        std::ifstream(file) >> child;
    }
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    ASSERT_GT(child, 0);
    bool ended = false;
    for (int i = 0; i < 500 && !ended; ++i) {
        std::this_thread::sleep_for(10ms);
        ended = HasEnded(child);
    }
    EXPECT_TRUE(ended);
    if (!ended)
        kill(child, SIGKILL);
}

TEST(ForkChildRunnerTest, ALongErrorTextComesBackShortened) {
    ForkChildRunner runner;
    const ChildResult result =
        runner.Run([] { throw std::runtime_error(std::string(100000, 'x')); }, SmallLimits());
    EXPECT_EQ(result.outcome, ChildOutcome::Failed);
    EXPECT_GT(result.message.size(), 100u);
    EXPECT_LT(result.message.size(), 5000u);
}

}  // namespace
}  // namespace recolino::platform
