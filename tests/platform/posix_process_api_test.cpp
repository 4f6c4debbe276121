#include "platform/linux/posix_process_api.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "support/temp_dir.h"

namespace recolino::platform {
namespace {

/// Polls in small steps until the process has ended; false after five seconds.
bool Ended(PosixProcessApi& processes, int processId) {
    for (int i = 0; i < 500; ++i) {
        if (!processes.IsRunning(processId)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(PosixProcessApi, ArgumentsReachTheProgramUntouchedWithoutAShell) {
    test::TempDir dir;
    PosixProcessApi processes;
    SpawnRequest request;
    request.program = "/bin/echo";
    request.arguments = {"a  b", "$HOME", "x;rm -rf y", "*"};
    request.outputFile = dir.File("out.txt");
    const SpawnResult result = processes.Spawn(request);
    ASSERT_TRUE(result.started) << result.error;
    ASSERT_TRUE(Ended(processes, result.processId));
    EXPECT_EQ(test::ReadBytes(dir.File("out.txt")), "a  b $HOME x;rm -rf y *\n");
    processes.Forget(result.processId);
}

TEST(PosixProcessApi, RunsInTheGivenFolderAndTruncatesTheOutputFile) {
    test::TempDir dir;
    test::WriteBytes(dir.File("out.txt"), "old content that is longer");
    PosixProcessApi processes;
    SpawnRequest request;
    request.program = "/bin/pwd";
    request.workingDirectory = dir.Path();
    request.outputFile = dir.File("out.txt");
    const SpawnResult result = processes.Spawn(request);
    ASSERT_TRUE(result.started) << result.error;
    ASSERT_TRUE(Ended(processes, result.processId));
    const std::string canonical = std::filesystem::canonical(dir.Path()).string();
    EXPECT_EQ(test::ReadBytes(dir.File("out.txt")), canonical + "\n");
}

TEST(PosixProcessApi, FailuresAreReportedNotRaised) {
    test::TempDir dir;
    PosixProcessApi processes;
    SpawnRequest request;
    request.program = dir.File("missing-program");
    SpawnResult result = processes.Spawn(request);
    EXPECT_FALSE(result.started);
    EXPECT_FALSE(result.outputFileFailed);
    EXPECT_FALSE(result.error.empty());

    request.program = "/bin/true";
    request.outputFile = dir.File("no-such-folder/out.txt");
    result = processes.Spawn(request);
    EXPECT_FALSE(result.started);
    EXPECT_TRUE(result.outputFileFailed);
}

TEST(PosixProcessApi, ErrorsJoinTheOutputFileAndTheEndIsKnownAfterwards) {
    test::TempDir dir;
    PosixProcessApi processes;
    SpawnRequest request;
    request.program = "/bin/sh";
    request.arguments = {"-c", "echo out; echo err >&2; exit 3"};
    request.outputFile = dir.File("log.txt");
    request.errorsToOutput = true;
    const SpawnResult result = processes.Spawn(request);
    ASSERT_TRUE(result.started) << result.error;
    ASSERT_TRUE(Ended(processes, result.processId));
    EXPECT_EQ(test::ReadBytes(dir.File("log.txt")), "out\nerr\n");
    const ProcessEnd end = processes.EndOf(result.processId);
    EXPECT_EQ(end.kind, ProcessEnd::Kind::Exited);
    EXPECT_EQ(end.code, 3);
}

TEST(PosixProcessApi, InterruptEndsAProgramBySigintEvenWhenThisProgramIgnoresIt) {
    PosixProcessApi processes;
    SpawnRequest request;
    request.program = "/bin/sleep";
    request.arguments = {"30"};
    // As a background job of a script starts it.
    const auto previous = std::signal(SIGINT, SIG_IGN);
    const SpawnResult result = processes.Spawn(request);
    std::signal(SIGINT, previous);
    ASSERT_TRUE(result.started) << result.error;
    processes.Interrupt(result.processId);
    ASSERT_TRUE(Ended(processes, result.processId));
    const ProcessEnd end = processes.EndOf(result.processId);
    EXPECT_EQ(end.kind, ProcessEnd::Kind::Signalled);
    EXPECT_EQ(end.code, 2);
}

TEST(PosixProcessApi, QuitRequestAndTerminationEndAProgram) {
    PosixProcessApi processes;
    for (bool terminate : {false, true}) {
        SCOPED_TRACE(terminate ? "terminate" : "quit");
        SpawnRequest request;
        request.program = "/bin/sleep";
        request.arguments = {"30"};
        const SpawnResult result = processes.Spawn(request);
        ASSERT_TRUE(result.started) << result.error;
        EXPECT_TRUE(processes.IsRunning(result.processId));
        if (terminate) {
            processes.Terminate(result.processId);
        } else {
            processes.RequestQuit(result.processId);
        }
        EXPECT_TRUE(Ended(processes, result.processId));
        const ProcessEnd end = processes.EndOf(result.processId);
        EXPECT_EQ(end.kind, ProcessEnd::Kind::Signalled);
        EXPECT_EQ(end.code, terminate ? SIGKILL : SIGTERM);
        processes.Forget(result.processId);
        EXPECT_EQ(processes.EndOf(result.processId).kind, ProcessEnd::Kind::Unknown);
    }
}

TEST(PosixProcessApi, ExitStatusAndStandardErrorAreKept) {
    test::TempDir dir;
    PosixProcessApi processes;
    SpawnRequest request;
    request.program = "/bin/sh";
    request.arguments = {"-c", "echo out; echo complaint >&2; exit 22"};
    request.outputFile = dir.File("out.txt");
    request.errorFile = dir.File("err.txt");
    const SpawnResult result = processes.Spawn(request);
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_EQ(processes.EndOf(result.processId).kind, ProcessEnd::Kind::Unknown);  // runs
    ASSERT_TRUE(Ended(processes, result.processId));
    const ProcessEnd end = processes.EndOf(result.processId);
    EXPECT_EQ(end.kind, ProcessEnd::Kind::Exited);
    EXPECT_EQ(end.code, 22);
    EXPECT_EQ(test::ReadBytes(dir.File("out.txt")), "out\n");
    EXPECT_EQ(test::ReadBytes(dir.File("err.txt")), "complaint\n");
    processes.Forget(result.processId);
}

TEST(PosixProcessApi, ListsProcessesFromTheProcFolder) {
    test::TempDir proc;
    std::filesystem::create_directories(proc.File("123"));
    std::filesystem::create_symlink("/usr/bin/Tuner.EXE", proc.File("123/exe"));
    std::filesystem::create_directories(proc.File("456"));
    test::WriteBytes(proc.File("456/cmdline"), std::string("/opt/capture\0-x\0", 16));
    std::filesystem::create_directories(proc.File("self"));
    PosixProcessApi processes(proc.Path());
    auto entries = processes.ListProcesses();
    std::sort(entries.begin(), entries.end(), [](const ProcessEntry& a, const ProcessEntry& b) {
        return a.processId < b.processId;
    });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].processId, 123);
    EXPECT_EQ(entries[0].executable, "/usr/bin/Tuner.EXE");
    EXPECT_EQ(entries[1].processId, 456);
    EXPECT_EQ(entries[1].executable, "/opt/capture");
}

TEST(PosixProcessApi, TheRealProcessListHoldsThisTest) {
    PosixProcessApi processes;
    const int self = static_cast<int>(getpid());
    const auto entries = processes.ListProcesses();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [self](const ProcessEntry& e) { return e.processId == self; }));
}

}  // namespace
}  // namespace recolino::platform
