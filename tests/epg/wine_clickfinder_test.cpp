#include "epg/wine_clickfinder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fake/fake_command_runner.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Lines = std::vector<std::string>;

TEST(WinePathsTest, LinuxPathsGoThroughDriveZAndBackThroughDosdevices) {
    EXPECT_EQ(WinePathOf("/opt/recolino/bin/recolino"), "Z:\\opt\\recolino\\bin\\recolino");
    EXPECT_EQ(LinuxPathOf("/p", "Z:\\opt\\recolino"), "/p/dosdevices/z:/opt/recolino");
    EXPECT_EQ(LinuxPathOf("/p", "C:\\Programme\\TV.exe"), "/p/dosdevices/c:/Programme/TV.exe");
    EXPECT_EQ(LinuxPathOf("/p", "recolino"), "");
    EXPECT_EQ(WinePrefixFolder(std::nullopt, "/home/lino"), "/home/lino/.wine");
    EXPECT_EQ(WinePrefixFolder("", "/home/lino"), "/home/lino/.wine");
    EXPECT_EQ(WinePrefixFolder("/srv/tv", "/home/lino"), "/srv/tv");
}

TEST(WinePathsTest, GuideKeyIsFoundInEitherRegistryView) {
    struct Case {
        const char* name;
        Lines systemReg;
        std::optional<std::string> key;
    };
    const Case cases[] = {
        {"64-bit view",
         {"WINE REGISTRY Version 2", "[Software\\\\EWE\\\\TVGhost\\\\TVGhost] 1765000000",
          "\"AddOns\"=\"a\""},
         std::string(kClickFinderKey)},
        {"32-bit view, other case",
         {"[Software\\\\Wow6432Node\\\\ewe\\\\TVGhost\\\\TVGhost] 1765000000"},
         std::string(kClickFinderKey32)},
        {"only a sub key's sibling", {"[Software\\\\EWE\\\\TVGhost\\\\TVGhostX] 1"}, std::nullopt},
        {"absent", {"[Software\\\\Wine] 1"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GuideKeyInSystemReg(c.systemReg), c.key);
    }
}

TEST(WineRegistryTest, ReadsWhatRegQueryListsAndWritesThroughRegAdd) {
    platform::FakeCommandRunner runner;
    runner.respond = [](const Lines& arguments) {
        platform::CommandResult result{0, "", ""};
        const std::string& name = arguments.back();
        if (name == "AddOns") {
            result.Output =
                "\r\nHKEY_LOCAL_MACHINE\\Software\\X\r\n    AddOns    REG_SZ    a, b\r\n\r\n";
        } else if (name == "Mode") {
            result.Output = "HKEY_LOCAL_MACHINE\\Software\\X\n    mode    REG_DWORD    0x1f\n";
        } else if (name == "Empty") {
            result.Output = "HKEY_LOCAL_MACHINE\\Software\\X\n    Empty    REG_SZ    \n";
        } else {
            result.ExitCode = 1;
        }
        return result;
    };
    WineRegistry registry(runner);
    const auto root = platform::RegistryRoot::LocalMachine;
    EXPECT_EQ(registry.ReadString(root, "Software\\X", "AddOns"), "a, b");
    EXPECT_EQ(registry.ReadInteger(root, "Software\\X", "Mode"), 31);
    EXPECT_EQ(registry.ReadInteger(root, "Software\\X", "AddOns"), std::nullopt);
    EXPECT_TRUE(registry.ValueExists(root, "Software\\X", "Empty"));
    EXPECT_EQ(registry.ReadString(root, "Software\\X", "Empty"), "");
    EXPECT_EQ(registry.ReadString(root, "Software\\X", "Missing"), "");
    EXPECT_EQ(runner.calls.front(),
              (Lines{"wine", "reg", "query", "HKEY_LOCAL_MACHINE\\Software\\X", "/v", "AddOns"}));

    runner.calls.clear();
    registry.WriteString(root, "Software\\X", "ParameterFest", "");
    registry.WriteInteger(root, "Software\\X", "Mode", 3);
    registry.DeleteKey(root, "Software\\X\\AddOn_Recolino");
    EXPECT_EQ(runner.calls,
              (std::vector<Lines>{{"wine", "reg", "add", "HKEY_LOCAL_MACHINE\\Software\\X", "/v",
                                   "ParameterFest", "/t", "REG_SZ", "/d", "", "/f"},
                                  {"wine", "reg", "add", "HKEY_LOCAL_MACHINE\\Software\\X", "/v",
                                   "Mode", "/t", "REG_DWORD", "/d", "3", "/f"},
                                  {"wine", "reg", "delete",
                                   "HKEY_LOCAL_MACHINE\\Software\\X\\AddOn_Recolino", "/f"}}));
}

class WineClickFinderTest : public ::testing::Test {
  protected:
    void WriteSystemReg(const std::string& text) {
        test::WriteBytes(prefix.File("system.reg"), "WINE REGISTRY Version 2\r\n" + text);
    }

    test::TempDir prefix;
    platform::FakeCommandRunner runner;
};

TEST_F(WineClickFinderTest, WithoutTheGuideProgramsKeyWineIsNeverRun) {
    for (const char* systemReg : {"", "[Software\\\\Wine] 1\r\n"}) {
        SCOPED_TRACE(systemReg);
        if (*systemReg != '\0') {
            WriteSystemReg(systemReg);
        }
        WineClickFinder(runner, prefix.Path(), "/opt/recolino/recolino").Check();
        WineClickFinder(runner, prefix.Path(), "/opt/recolino/recolino").Remove();
        EXPECT_TRUE(runner.calls.empty());
    }
}

TEST_F(WineClickFinderTest, CheckRegistersTheLinuxProgramByItsDriveZPath) {
    WriteSystemReg("[Software\\\\Wow6432Node\\\\EWE\\\\TVGhost\\\\TVGhost] 1\r\n");
    const std::string guideKey = "HKEY_LOCAL_MACHINE\\" + std::string(kClickFinderKey32);
    runner.respond = [&guideKey](const Lines& arguments) {
        platform::CommandResult result{1, "", ""};
        if (arguments[2] == "query" && arguments[3] == guideKey) {
            result.ExitCode = 0;  // the guide's key exists, its add-on key does not
            result.Output = guideKey + "\r\n    AddOns    REG_SZ    a,b\r\n";
        } else if (arguments[2] == "add") {
            result.ExitCode = 0;
        }
        return result;
    };
    WineClickFinder(runner, prefix.Path(), "/opt/recolino/recolino").Check();
    const Lines commands = runner.CommandLines();
    EXPECT_NE(std::find(commands.begin(), commands.end(),
                        "wine reg add " + guideKey + " /v AddOns /t REG_SZ /d a,b,Recolino /f"),
              commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(),
                        "wine reg add " + guideKey +
                            "\\AddOn_Recolino /v ExeDateiname /t REG_SZ /d "
                            "Z:\\opt\\recolino\\recolino /f"),
              commands.end());
}

}  // namespace
}  // namespace recolino
