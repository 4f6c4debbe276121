#include "core/new_folder_defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/capture_file_name.h"
#include "core/dvr_setup_keys.h"
#include "shell/date_time.h"
#include "shell/ini_file.h"
#include "shell/paths.h"
#include "support/settings_test_environment.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

const std::string kSourceDir = RECOLINO_SOURCE_DIR;
const std::string kVideos = "/home/anna/Meine Videos";

class NewFolderDefaultsTest : public ::testing::Test {
  protected:
    std::string ExampleFile(const char* name) const {
        return kSourceDir + "/examples/ffmpeg-capture/" + name;
    }
    std::string CopiedScript() const { return ResolvePath("scripts/ffmpeg capture.vks"); }

    test::SettingsTestEnvironment env;
    RecorderSettings recorder;
    MainSettings main;
};

TEST_F(NewFolderDefaultsTest, ANewFolderRecordsWithTheShippedExampleIntoTheVideosFolder) {
    SetUpNewFolder({kSourceDir, kVideos}, recorder, main);

    EXPECT_EQ(recorder.CaptureSoftware,
              ExampleFile("recolino-ffmpeg-capture") + " --folder \"" + kVideos + "\"");
    EXPECT_EQ(recorder.DefaultCaptureScript, "ffmpeg capture.vks");
    EXPECT_EQ(test::ReadBytes(CopiedScript()), test::ReadBytes(ExampleFile("ffmpeg capture.vks")));
    EXPECT_FALSE(test::ReadBytes(CopiedScript()).empty());
    EXPECT_FALSE(recorder.UseTunerSoftware);
    EXPECT_EQ(recorder.TunerSoftware, "");
    EXPECT_EQ(main.RawRecSearchPaths, std::vector<std::string>{kVideos});
    EXPECT_EQ(MakeCaptureFileName(recorder.CaptureFileMask, "Tatort", "ARD", 1,
                                  EncodeDateTime(2026, 12, 14, 20, 15, 0)),
              "2026.12.14_20-15-00.ts");
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(NewFolderDefaultsTest, AScriptOfTheSameNameInTheFolderIsTheUsersAndStays) {
    ASSERT_TRUE(ForceDirectories(ResolvePath("scripts")));
    test::WriteBytes(CopiedScript(), "press a\r\n");
    SetUpNewFolder({kSourceDir, kVideos}, recorder, main);

    EXPECT_EQ(test::ReadBytes(CopiedScript()), "press a\r\n");
    EXPECT_EQ(recorder.DefaultCaptureScript, "ffmpeg capture.vks");
}

TEST_F(NewFolderDefaultsTest, WithoutTheShippedExampleNoCaptureProgramIsSet) {
    const test::TempDir emptyShipment;
    for (const std::string& shipped : {std::string(), emptyShipment.Path()}) {
        SCOPED_TRACE(shipped);
        RecorderSettings settings;
        SetUpNewFolder({shipped, kVideos}, settings, main);

        EXPECT_EQ(settings.CaptureSoftware, "");
        EXPECT_EQ(settings.DefaultCaptureScript, RecorderSettings().DefaultCaptureScript);
        EXPECT_FALSE(FileExists(CopiedScript()));
        EXPECT_FALSE(settings.UseTunerSoftware);
        EXPECT_EQ(main.RawRecSearchPaths, std::vector<std::string>{kVideos});
    }
}

TEST_F(NewFolderDefaultsTest, ASettingsFileWithoutProgramKeysNamesNoWindowsProgram) {
    IniFile ini;
    ini.WriteString(kDvrSetup, "StartEarlier", "4");
    ReadDvrSetupKeys(ini, recorder);

    EXPECT_EQ(recorder.CaptureSoftware, "");
    EXPECT_EQ(recorder.TunerSoftware, "");
    EXPECT_EQ(recorder.StartEarlier, 4);
    EXPECT_TRUE(recorder.UseTunerSoftware) << "only a new folder has its own defaults";
}

}  // namespace
}  // namespace recolino
