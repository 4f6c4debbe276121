#include "platform/linux/posix_command_runner.h"

#include <gtest/gtest.h>

namespace recolino::platform {
namespace {

TEST(PosixCommandRunnerTest, CollectsBothOutputsAndTheExitCode) {
    PosixCommandRunner runner;
    const CommandResult result = runner.Run({"sh", "-c", "printf out; printf err >&2; exit 3"});
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_EQ(result.Output, "out");
    EXPECT_EQ(result.Errors, "err");
}

TEST(PosixCommandRunnerTest, LargeOutputsOnBothStreamsDoNotBlock) {
    PosixCommandRunner runner;
    const CommandResult result =
        runner.Run({"sh", "-c", "head -c 300000 /dev/zero >&2; head -c 200000 /dev/zero"});
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.Output.size(), 200000u);
    EXPECT_EQ(result.Errors.size(), 300000u);
}

TEST(PosixCommandRunnerTest, ArgumentsReachTheProgramUnchanged) {
    PosixCommandRunner runner;
    const CommandResult result = runner.Run({"printf", "%s|", "a b;$(id)", "*"});
    EXPECT_EQ(result.Output, "a b;$(id)|*|");
}

TEST(PosixCommandRunnerTest, MissingProgramIsNoCrash) {
    PosixCommandRunner runner;
    const CommandResult result = runner.Run({"recolino-no-such-program"});
    EXPECT_EQ(result.ExitCode, -1);
    EXPECT_NE(result.Errors.find("recolino-no-such-program"), std::string::npos);
    EXPECT_EQ(runner.Run({}).ExitCode, -1);
}

}  // namespace
}  // namespace recolino::platform
