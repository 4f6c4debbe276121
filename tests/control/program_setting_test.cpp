#include "control/program_setting.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace recolino {
namespace {

struct SplitCase {
    const char* setting;
    const char* program;
    const char* parameters;
};

TEST(SplitProgramSetting, ExtensionRule) {
    const SplitCase cases[] = {
        {"C:\\Programme\\VirtualDub\\VirtualDub.exe", "C:\\Programme\\VirtualDub\\VirtualDub.exe",
         ""},
        {"C:\\Program Files\\Tuner\\tuner.EXE -nc -x", "C:\\Program Files\\Tuner\\tuner.EXE",
         " -nc -x"},
        {"  C:\\x.bat  /q ", "C:\\x.bat", "  /q"},
        {"C:\\a.cmd b.exe c", "C:\\a.cmd", " b.exe c"},
        {"C:\\Progs\\my.exefile -x", "C:\\Progs\\my.exefile -x", ""},
        {"C:\\a.exec\\b.exe -x", "C:\\a.exec\\b.exe -x", ""},  // only the first ".exe" counts
        {"C:\\run.vbs", "C:\\run.vbs", ""},
        {"tuner -c 5", "tuner -c 5", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.setting);
        const ProgramSetting split = SplitProgramSetting(c.setting);
        EXPECT_EQ(split.program, c.program);
        EXPECT_EQ(split.parameters, c.parameters);
    }
}

TEST(SplitProgramSetting, AnExecutableFileBeforeABlankEndsTheProgram) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    fs::create_directory(dir.File("My Tuner"));
    const std::string program = dir.File("My Tuner/tuner");
    test::WriteBytes(program, "");
    test::WriteBytes(dir.File("My"), "");  // a plain file, not executable: no split there
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);

    const ProgramSetting split = SplitProgramSetting(dir.File("My Tuner/tuner -c 5"));
    EXPECT_EQ(split.program, program);
    EXPECT_EQ(split.parameters, " -c 5");
}

TEST(SplitProgramSetting, ABareCommandNameIsFoundOnTheSearchPath) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    fs::create_directory(dir.File("bin"));
    const std::string vlc = dir.File("bin/vlc");
    test::WriteBytes(vlc, "");
    fs::permissions(vlc, fs::perms::owner_exec, fs::perm_options::add);
    test::WriteBytes(dir.File("bin/plain"), "");  // not executable: not a program
    const std::string searchPath = dir.File("none") + ":" + dir.File("bin");
    const SplitCase cases[] = {
        {"vlc", vlc.c_str(), ""},
        {"vlc --intf dummy", vlc.c_str(), " --intf dummy"},
        {"obs --startrecording", "obs --startrecording", ""},
        {"plain -x", "plain -x", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.setting);
        const ProgramSetting split = SplitProgramSetting(c.setting, searchPath);
        EXPECT_EQ(split.program, c.program);
        EXPECT_EQ(split.parameters, c.parameters);
    }
}

}  // namespace
}  // namespace recolino
