#include "control/process.h"

#include <gtest/gtest.h>

#include "control/command_arguments.h"
#include "control/process_helpers.h"
#include "control/process_window.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using platform::FakeProgram;
using platform::WindowInfo;
using Calls = std::vector<std::string>;

class ProcessTest : public ::testing::Test {
  protected:
    ProcessServices Services() { return {desktop, desktop, clock}; }
    std::unique_ptr<TProcess> Start(const std::string& program = "/opt/My Tuner/tuner",
                                    const std::string& parameters = "-c \"Das Erste\"") {
        return std::make_unique<TProcess>(Services(), program, "", parameters);
    }
    /// The calls after the spawn.
    Calls EndingCalls() const { return Calls(desktop.Calls().begin() + 1, desktop.Calls().end()); }
    std::string Id(long long id) const { return std::to_string(id); }

    platform::FakeDesktop desktop;
    platform::FakeClock clock{38097.0};
};

TEST(SplitCommandArguments, BlanksSeparateAndQuotesGroup) {
    struct Case {
        const char* text;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"", {}},
        {"  -nc  ", {"-nc"}},
        {"-o \"My Film.avi\" -x", {"-o", "My Film.avi", "-x"}},
        {"--name=\"a b\"c", {"--name=a bc"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"\" x", {"", "x"}},
        {"$HOME;rm", {"$HOME;rm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitCommandArguments(c.text), c.arguments);
    }
}

TEST_F(ProcessTest, StartsTheProgramWithSplitArgumentsInItsFolder) {
    auto process = Start(" /opt/My Tuner/tuner ");
    const platform::SpawnRequest& request = desktop.LastSpawned().request;
    EXPECT_EQ(request.program, "/opt/My Tuner/tuner");
    EXPECT_EQ(request.arguments, (std::vector<std::string>{"-c", "Das Erste"}));
    EXPECT_EQ(request.workingDirectory, "/opt/My Tuner");
    EXPECT_EQ(process->CommandLine(), "/opt/My Tuner/tuner -c \"Das Erste\"");
    EXPECT_EQ(process->MainThreadId(), process->ProcessId());
    EXPECT_NE(process->MainWindow(), 0u);
}

TEST_F(ProcessTest, EmptyParametersLeaveATrailingBlankAndNoFolderInheritsTheCallers) {
    auto process = Start("tuner", "");
    EXPECT_EQ(process->CommandLine(), "tuner ");
    EXPECT_TRUE(desktop.LastSpawned().request.arguments.empty());
    EXPECT_EQ(desktop.LastSpawned().request.workingDirectory, "");
}

TEST_F(ProcessTest, AFailedStartRaisesWithTheCommandLine) {
    desktop.FailSpawns("No such file or directory");
    try {
        Start();
        FAIL() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "Could not create process: /opt/My Tuner/tuner -c \"Das Erste\"");
    }
}

/// How freeing the object ends the program, by what the program answers to.
TEST_F(ProcessTest, FreeingEndsTheProgramStepByStep) {
    struct Case {
        const char* name;
        FakeProgram program;
        bool endsBeforeFree;
        Calls calls;  ///< "W" stands for the window, "P" for the process
        long long waitedMs;
    };
    FakeProgram closes;
    FakeProgram ignoresClose;
    ignoresClose.endsOnClose = false;
    FakeProgram ignoresAll = ignoresClose;
    ignoresAll.endsOnQuit = false;
    FakeProgram windowless;
    windowless.showsWindow = false;
    windowless.endsOnQuit = false;
    const Case cases[] = {
        {"ends on close", closes, false, {"close W", "forget P"}, 0},
        {"ends on quit", ignoresClose, false, {"close W", "quit P", "forget P"}, 3000},
        {"terminated", ignoresAll, false, {"close W", "quit P", "terminate P", "forget P"}, 6000},
        {"no window", windowless, false, {"quit P", "terminate P", "forget P"}, 3000},
        {"ended already", closes, true, {"forget P"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeDesktop fresh;
        desktop = fresh;
        desktop.SetProgram("prog", c.program);
        auto process = Start("prog", "");
        const std::string window = Id(static_cast<long long>(process->MainWindow()));
        const std::string pid = Id(process->ProcessId());
        if (c.endsBeforeFree) {
            desktop.EndProcess(process->ProcessId());
        }
        const long long waitedBefore = clock.WaitedMilliseconds();
        process.reset();
        Calls expected;
        for (std::string call : c.calls) {
            call.replace(call.size() - 1, 1, call.back() == 'W' ? window : pid);
            expected.push_back(call);
        }
        EXPECT_EQ(EndingCalls(), expected);
        EXPECT_GE(clock.WaitedMilliseconds() - waitedBefore, c.waitedMs);
        EXPECT_LT(clock.WaitedMilliseconds() - waitedBefore, c.waitedMs + 200);
    }
}

TEST_F(ProcessTest, AWindowlessProgramHasNoMainWindowAfterTheStartWait) {
    FakeProgram windowless;
    windowless.showsWindow = false;
    desktop.SetProgram("prog", windowless);
    auto process = Start("prog", "");
    EXPECT_EQ(process->MainWindow(), 0u);
    EXPECT_GE(clock.WaitedMilliseconds(), 15000);
    EXPECT_LT(clock.WaitedMilliseconds(), 15200);
}

TEST_F(ProcessTest, ReleaseWithoutClosingLeavesTheProgramRunning) {
    auto process = Start();
    const int pid = process->ProcessId();
    TProcess::ReleaseWithoutClosing(process);
    EXPECT_EQ(process, nullptr);
    EXPECT_TRUE(desktop.IsRunning(pid));
    EXPECT_EQ(EndingCalls(), Calls{"forget " + Id(pid)});
    TProcess::ReleaseWithoutClosing(process);  // a missing object is fine
}

TEST_F(ProcessTest, WaitForExit) {
    auto process = Start();
    EXPECT_FALSE(process->WaitForExit(500));
    EXPECT_GE(clock.WaitedMilliseconds(), 500);
    desktop.EndProcess(process->ProcessId());
    const long long waited = clock.WaitedMilliseconds();
    EXPECT_TRUE(process->WaitForExit(500));
    EXPECT_EQ(clock.WaitedMilliseconds(), waited);
    EXPECT_FALSE(process->IsRunning());
}

TEST_F(ProcessTest, MainWindowSearchesAgainWhenTheFirstWindowIsGone) {
    auto process = Start();
    const platform::WindowId first = process->MainWindow();
    desktop.EndProcess(process->ProcessId());  // removes the window...
    const platform::WindowId second =
        desktop.AddWindow(WindowInfo{0, process->ProcessId(), false, true, false});
    EXPECT_NE(second, first);
    EXPECT_EQ(process->MainWindow(), second);
}

TEST(FindProcessWindow, TakesTheFirstUnownedVisibleOrMinimisedWindowOfTheProcess) {
    platform::FakeDesktop desktop;
    desktop.AddWindow(WindowInfo{0, 7, false, false, true});                    // minimised: bottom
    desktop.AddWindow(WindowInfo{0, 8, false, true, false});                    // another process
    desktop.AddWindow(WindowInfo{0, 7, true, true, false});                     // owned dialog
    const auto top = desktop.AddWindow(WindowInfo{0, 7, false, false, false});  // hidden
    const auto windows = desktop.TopLevelWindows();
    ASSERT_EQ(windows.front().id, top);
    EXPECT_EQ(FindProcessWindow(desktop, 7), windows.back().id);
    EXPECT_EQ(FindProcessWindow(desktop, 0), 0u);
    EXPECT_EQ(FindProcessWindow(desktop, 9), 0u);

    platform::FakeDesktop onlyDialogs;
    onlyDialogs.AddWindow(WindowInfo{0, 7, true, true, false});
    onlyDialogs.AddWindow(WindowInfo{0, 7, false, false, false});
    EXPECT_EQ(FindProcessWindow(onlyDialogs, 7), 0u);
}

TEST(KillProcessesByName, ComparesOnlyTheFileNameIgnoringCase) {
    platform::FakeDesktop desktop;
    const int a = desktop.AddProcess("/usr/bin/Explorer.exe");
    const int b = desktop.AddProcess("/opt/other/EXPLORER.EXE");
    const int c = desktop.AddProcess("/usr/bin/explorer");
    EXPECT_TRUE(KillProcessesByName(desktop, "explorer.exe"));
    EXPECT_FALSE(desktop.IsRunning(a));
    EXPECT_FALSE(desktop.IsRunning(b));
    EXPECT_TRUE(desktop.IsRunning(c));
    EXPECT_FALSE(KillProcessesByName(desktop, "Explorer.exe"));
    EXPECT_FALSE(KillProcessesByName(desktop, "bin"));
}

TEST(RunCommandLine, SplitsTheProgramOffAndForgetsTheProcess) {
    platform::FakeDesktop desktop;
    platform::FakeClock clock;
    const RunCommandResult result =
        RunCommandLine({desktop, desktop, clock}, "  \"/opt/My Guide/guide\" -dump \"a b\"");
    ASSERT_TRUE(result.started);
    const auto& request = desktop.LastSpawned().request;
    EXPECT_EQ(request.program, "/opt/My Guide/guide");
    EXPECT_EQ(request.arguments, (std::vector<std::string>{"-dump", "a b"}));
    EXPECT_EQ(request.workingDirectory, "");  // the folder does not exist here
    EXPECT_EQ(desktop.Calls().back(), "forget " + std::to_string(result.processId));
    EXPECT_TRUE(desktop.IsRunning(result.processId));

    desktop.FailSpawns("gone");
    EXPECT_FALSE(RunCommandLine({desktop, desktop, clock}, "/bin/guide").started);
}

TEST(FileSizeOf, SizeOrMinusOne) {
    test::TempDir dir;
    test::WriteBytes(dir.File("empty"), "");
    test::WriteBytes(dir.File("five"), "12345");
    EXPECT_EQ(FileSizeOf(dir.File("missing")), -1);
    EXPECT_EQ(FileSizeOf(dir.File("empty")), 0);
    EXPECT_EQ(FileSizeOf(dir.File("five")), 5);
    EXPECT_EQ(FileSizeOf(dir.Path()), -1);
}

}  // namespace
}  // namespace recolino
