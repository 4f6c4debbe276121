#include "control/command_stop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/linux/posix_process_api.h"
#include "platform/linux/system_clock.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using platform::FakeProgram;

struct StopCase {
    const char* name;
    bool endsOnInterrupt;
    bool endsOnQuit;
    CommandStopStep step;
    std::vector<std::string> requests;
    long long waitedMs;
};

TEST(StopCommandProcess, InterruptsThenTerminatesAfterTenThenKillsAfterTwentySeconds) {
    const StopCase cases[] = {
        {"ends on SIGINT", true, true, CommandStopStep::Interrupt, {"interrupt"}, 0},
        {"ignores SIGINT", false, true, CommandStopStep::Terminate, {"interrupt", "quit"}, 10000},
        {"ignores SIGINT and SIGTERM",
         false,
         false,
         CommandStopStep::Kill,
         {"interrupt", "quit", "terminate"},
         20000},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeDesktop desktop;
        platform::FakeClock clock;
        FakeProgram program;
        program.showsWindow = false;
        program.endsOnInterrupt = c.endsOnInterrupt;
        program.endsOnQuit = c.endsOnQuit;
        desktop.SetProgram("/usr/bin/rec", program);
        const int id = desktop.Spawn({"/usr/bin/rec", {}, "", "", false, ""}).processId;

        EXPECT_EQ(StopCommandProcess(desktop, clock, id), c.step);
        std::vector<std::string> expected = {"spawn /usr/bin/rec"};
        for (const std::string& request : c.requests)
            expected.push_back(request + " " + std::to_string(id));
        EXPECT_EQ(desktop.Calls(), expected);
        EXPECT_EQ(clock.WaitedMilliseconds(), c.waitedMs);
        EXPECT_FALSE(desktop.IsRunning(id));
    }
}

TEST(StopCommandProcess, ProgramThatHasEndedIsLeftAlone) {
    platform::FakeDesktop desktop;
    platform::FakeClock clock;
    const int id = desktop.Spawn({"/usr/bin/rec", {}, "", "", false, ""}).processId;
    desktop.EndProcess(id, 1);
    EXPECT_EQ(StopCommandProcess(desktop, clock, id), CommandStopStep::AlreadyEnded);
    EXPECT_EQ(desktop.Calls().size(), 1u);
}

/// Real stand-ins: one finishes its file on SIGINT as ffmpeg does, one ignores SIGINT.
TEST(StopCommandProcess, RealProgramsGetTheSignalsInTurn) {
    test::TempDir dir;
    const std::string script = dir.File("stand-in.sh");
    test::WriteBytes(script,
                     "#!/bin/sh\n"
                     "trap \"$1\" INT\n"
                     "trap 'echo terminated > \"$2\"; exit 143' TERM\n"
                     "echo running > \"$2\"\n"
                     "while :; do sleep 0.05; done\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    struct RealCase {
        const char* onInterrupt;
        CommandStopStep step;
        const char* fileAfter;
    };
    const RealCase cases[] = {
        {"echo finished > \"$2\"; exit 255", CommandStopStep::Interrupt, "finished\n"},
        {"", CommandStopStep::Terminate, "terminated\n"},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.onInterrupt);
        platform::PosixProcessApi processes;
        platform::SystemClock clock;
        const std::string file = dir.File("state");
        std::filesystem::remove(file);
        const platform::SpawnResult started =
            processes.Spawn({script, {c.onInterrupt, file}, dir.Path(), "", false, ""});
        ASSERT_TRUE(started.started) << started.error;
        for (int i = 0; i < 100 && test::ReadBytes(file).empty(); ++i)
            clock.Wait(20);

        EXPECT_EQ(StopCommandProcess(processes, clock, started.processId, {300, 3000}), c.step);
        EXPECT_EQ(test::ReadBytes(file), c.fileAfter);
        EXPECT_NE(processes.EndOf(started.processId).kind, platform::ProcessEnd::Kind::Unknown);
    }
}

}  // namespace
}  // namespace recolino
