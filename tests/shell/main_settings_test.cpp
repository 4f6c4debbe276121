#include "shell/main_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/dvr_log.h"
#include "shell/ini_file.h"
#include "shell/paths.h"
#include "shell/settings_ini.h"
#include "shell/translator.h"
#include "support/settings_test_environment.h"

namespace recolino {
namespace {

const std::string kFullFile =
    std::string(RECOLINO_SOURCE_DIR) + "/tests/fixtures/settings/full.ini";

IniFile IniOf(const std::vector<std::string>& lines) {
    return IniFile(lines);
}

class MainSettingsTest : public ::testing::Test {
  protected:
    ~MainSettingsTest() override { SetLanguageFile(""); }

    void InstallLanguage(const std::string& fileName) {
        ForceDirectories(env.Dir().File("language"));
        test::WriteBytes(env.Dir().File("language/" + fileName), ";Sprache\r\n");
    }

    test::SettingsTestEnvironment env;
};

TEST_F(MainSettingsTest, MissingFileGivesDefaultsAndConfiguresTheLog) {
    const MainSettings settings =
        LoadMainSettings(env.Dir().File("lino.ini"), env.Log(), "en_GB.UTF-8");

    EXPECT_EQ(settings, MainSettings());
    EXPECT_TRUE(env.Log().IsEnabled());
    EXPECT_EQ(env.Log().LogFile(), "lino.log");
    EXPECT_EQ(env.Log().ErrorLogFile(), "Errors.log");
    EXPECT_EQ(env.Log().MaxErrorEntries(), 400);
    EXPECT_EQ(env.Log().MaxLogSizekB(), 0);
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(MainSettingsTest, FullFileRoundTripsEveryKey) {
    InstallLanguage("English.lng");
    IniFile file;
    ASSERT_TRUE(file.Load(kFullFile));

    const MainSettings settings = ReadMainSettings(file, env.Log(), "de_DE.UTF-8");

    MainSettings expected;
    expected.ChanListNamesOnly = false;
    expected.LvJobListColumns = "20;15;15;10;30;10";
    expected.RecDBEnabled = false;
    expected.RecDBFile = "D:\\Aufnahmen\\RecDB.mdb";
    expected.TrayMode = false;
    expected.UseTaskScheduler = true;
    expected.RawRecSearchPaths = {"/video/roh", "D:\\Capture"};
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(LanguageFile(), "language\\English.lng");
    EXPECT_FALSE(env.Log().IsEnabled());
    EXPECT_EQ(env.Log().LogFile(), "protokoll.log");
    EXPECT_EQ(env.Log().MaxErrorEntries(), 50);
    EXPECT_EQ(env.Log().MaxLogSizekB(), 100);

    IniFile written;
    WriteMainSettings(written, settings, env.Log());
    const std::vector<std::string> sections = {"Settings", "RawRecSearchPaths", "Log"};
    EXPECT_EQ(written.Sections(), sections);
    EXPECT_EQ(test::LinesOf(written, sections), test::LinesOf(file, sections));
}

TEST_F(MainSettingsTest, OlderPlacesOfKeysWinWhilePresent) {
    InstallLanguage("English.lng");
    InstallLanguage("Italiano.lng");
    const IniFile file =
        IniOf({"[Settings]", "UseTaskScheduler=0", "LangFile=English.lng", "[DVR_SETUP]",
               "UseTaskScheduler=1", "LangFile=language\\Italiano.lng"});

    EXPECT_TRUE(ReadMainSettings(file, env.Log(), "de_DE").UseTaskScheduler);
    EXPECT_EQ(LanguageFile(), "language\\Italiano.lng");
}

TEST_F(MainSettingsTest, RawRecSearchPathsAreRewrittenWhole) {
    IniFile file = IniOf({"[RawRecSearchPaths]", "0=/a", "1=/b", "2=/c"});
    MainSettings settings = ReadMainSettings(file, env.Log(), "de");
    ASSERT_EQ(settings.RawRecSearchPaths, (std::vector<std::string>{"/a", "/b", "/c"}));

    settings.RawRecSearchPaths = {"/neu"};
    WriteMainSettings(file, settings, env.Log());
    EXPECT_EQ(file.Keys("RawRecSearchPaths"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(file.ReadString("RawRecSearchPaths", "0", ""), "/neu");
}

TEST_F(MainSettingsTest, FileOfAnOlderVersionLosesEverySectionAtTheSave) {
    struct Case {
        std::vector<std::string> versionLines;
        bool dropped;
    } cases[] = {
        {{"[Settings]", "LINO_Version=2.50"}, true},
        {{"[DVR_SETUP]", "LINO_Version=2.50"}, true},  // the older place of the key
        {{"[Settings]", "LINO_Version="}, true},
        {{"[Settings]", "LINO_Version=3.01.188"}, false},
        {{"[Settings]", "LINO_Version=3.10"}, false},
        {{}, false},  // no version: counts as this one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionLines.empty() ? "none" : c.versionLines[1]);
        std::vector<std::string> lines = c.versionLines;
        lines.insert(lines.end(), {"[Channels]", "5=5", "[Fremd]", "x=1"});
        IniFile file = IniOf(lines);

        WriteMainSettings(file, MainSettings(), env.Log());

        EXPECT_EQ(file.SectionExists("Channels"), !c.dropped);
        EXPECT_EQ(file.SectionExists("Fremd"), !c.dropped);
        EXPECT_EQ(file.ReadString("Settings", "LINO_Version", ""), kProgramVersion);
    }
}

TEST_F(MainSettingsTest, CorruptFileGivesDefaultsIsLoggedAndKept) {
    const std::string path = env.Dir().File("lino.ini");
    const char binary[] =
        "\x7f"
        "ELF\x02\x01\x00\x00\n[Settings]\nTrayMode=0\n\xff\xfe";
    const std::string garbage(binary, sizeof(binary) - 1);
    for (const std::string& content : {garbage, std::string("kein ini\r\nTrayMode=0\r\n")}) {
        SCOPED_TRACE(content.substr(0, 4));
        test::WriteBytes(path, content);

        EXPECT_EQ(LoadMainSettings(path, env.Log(), "de"), MainSettings());
        EXPECT_TRUE(env.HasError(path + ".bad"));
        EXPECT_EQ(test::ReadBytes(path + ".bad"), content);

        ASSERT_TRUE(SaveMainSettings(path, MainSettings(), env.Log()));
        IniFile saved;
        ASSERT_TRUE(saved.Load(path));
        EXPECT_TRUE(saved.ReadBool("Settings", "TrayMode", false));
    }
}

}  // namespace
}  // namespace recolino
