#include "control/script_files.h"

#include <gtest/gtest.h>

#include "control/capture_script.h"
#include "control/default_scripts.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_registry.h"
#include "shell/paths.h"
#include "shell/text_file.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Lines = std::vector<std::string>;

class ScriptFilesTest : public ::testing::Test {
  protected:
    ScriptFilesTest() : previousFolder_(ProgramFolder()) {
        SetProgramFolder(dir.Path());
        ForceDirectories(dir.File("scripts"));
    }
    ~ScriptFilesTest() override { SetProgramFolder(previousFolder_); }

    void WriteScript(const std::string& name, const Lines& lines) {
        ASSERT_TRUE(WriteTextLines(dir.File("scripts/" + name), lines));
    }

    test::TempDir dir;
    RecorderSettings settings;

  private:
    std::string previousFolder_;
};

TEST_F(ScriptFilesTest, TunerScriptFromTheNamedFileElseBuiltIn) {
    EXPECT_EQ(LoadTunerScript(settings), BuiltInTunerScript());
    WriteScript("Default Tuner Script.vks", {"type \"x\""});
    EXPECT_EQ(LoadTunerScript(settings), Lines{"type \"x\""});
    settings.DefaultTunerScript = "";
    EXPECT_EQ(LoadTunerScript(settings), BuiltInTunerScript());
}

TEST_F(ScriptFilesTest, CaptureScriptFromTheJobsFileElseTheDefault) {
    EXPECT_EQ(LoadCaptureScript(settings, ""), BuiltInCaptureScript());
    WriteScript("Default Capture Script.vks", {"press a"});
    WriteScript("Mine.vks", {"press b"});
    EXPECT_EQ(LoadCaptureScript(settings, ""), Lines{"press a"});
    EXPECT_EQ(LoadCaptureScript(settings, dir.File("scripts/Mine.vks")), Lines{"press b"});
    EXPECT_EQ(LoadCaptureScript(settings, dir.File("scripts/Gone.vks")), Lines{"press a"});
}

TEST_F(ScriptFilesTest, ListsOnlyScriptFiles) {
    WriteScript("b.vks", {});
    WriteScript("a.vks", {});
    WriteScript("notes.txt", {});
    Lines list = {"stale"};
    ListScripts(settings, list);
    EXPECT_EQ(list, (Lines{"a.vks", "b.vks"}));
}

TEST_F(ScriptFilesTest, CaptureScriptRunsOnlyForAJobInARecordersList) {
    platform::FakeKeyboard keyboard;
    platform::FakeClock clock;
    platform::FakeRegistry registry;
    const KeyScriptServices services{keyboard, clock, registry};
    WriteScript("Mine.vks", {"type $channel"});

    TDvrJob loose;
    loose.Channel = 7;
    loose.CaptureScript = "Mine.vks";
    EXPECT_FALSE(RunCaptureScript(loose, services, settings));
    EXPECT_TRUE(keyboard.Events().empty());

    test::FakeJobListOwner owner;
    TDvrJobList jobs(&owner, true, "");
    const int index = jobs.AddJob(7, "1", "Film", 38097.9, 38097.8);
    ASSERT_GE(index, 0);
    jobs.Job(index).CaptureScript = "Mine.vks";
    EXPECT_TRUE(RunCaptureScript(jobs.Job(index), services, settings));
    EXPECT_EQ(keyboard.Events(), (std::vector<platform::KeyEvent>{{'7', false}, {'7', true}}));
}

}  // namespace
}  // namespace recolino
