#include "control/script_simulation.h"

#include <gtest/gtest.h>

#include "control/capture_registry.h"
#include "control/default_scripts.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_registry.h"
#include "shell/date_time.h"

namespace recolino {
namespace {

using Lines = std::vector<std::string>;

class ScriptSimulationTest : public ::testing::Test {
  protected:
    ScriptSimulationTest() {
        owner.channelNames[12] = "ZDF";
        owner.captureFileMask = "$channame_yyyy.mm.dd_hh-mm.avi";
        jobs.AddJob(12, "s1", "Tatort", EncodeDateTime(2026, 12, 14, 21, 45, 0),
                    EncodeDateTime(2026, 12, 14, 20, 15, 0));
    }

    ScriptSimulation Simulate(const Lines& script, const TDvrJob* job) {
        return SimulateKeyScript(script, job, keyboard, registry);
    }

    test::FakeJobListOwner owner;
    TDvrJobList jobs{&owner, true, ""};
    platform::FakeKeyboard keyboard;
    platform::FakeRegistry registry;
};

TEST_F(ScriptSimulationTest, DefaultScriptsShowWhatTheyWouldDoForTheFirstJob) {
    struct Case {
        const char* name;
        const Lines& script;
        bool multisegment;
        Lines actions;
    };
    const Lines captureStart = {"holding alt", "pressed f", "released alt", "pressed p",
                                "waiting for 4000 milliseconds"};
    const Lines captureEnd = {"pressed o",
                              "waiting for 300 milliseconds",
                              "pressed p",
                              "waiting for 300 milliseconds",
                              "pressed F2",
                              "waiting for 300 milliseconds",
                              "typed: ZDF_2026.12.14_20-15.avi",
                              "pressed enter",
                              "waiting for 300 milliseconds",
                              "pressed F6"};
    const Lines multisegmentOn = {"holding alt",  "pressed c",
                                  "released alt", "waiting for 1500 milliseconds",
                                  "pressed e",    "waiting for 1500 milliseconds"};
    auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    const Case cases[] = {
        {"tuner", BuiltInTunerScript(), false, {"typed: 12", "waiting for 3000 milliseconds"}},
        {"capture, multisegment off", BuiltInCaptureScript(), false,
         join({captureStart, multisegmentOn, captureEnd})},
        {"capture, multisegment on", BuiltInCaptureScript(), true,
         join({captureStart, captureEnd})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry.WriteInteger(platform::RegistryRoot::CurrentUser, kCaptureProgramKey,
                              kMultisegmentValue, c.multisegment ? 1 : 0);
        const ScriptSimulation result = Simulate(c.script, &jobs.Job(0));
        EXPECT_EQ(result.actions, c.actions);
        EXPECT_TRUE(result.errors.empty());
    }
    EXPECT_TRUE(keyboard.Events().empty()) << "a simulation sends no key";
}

TEST_F(ScriptSimulationTest, FaultyLinesAreListedWithTheirIndexAndTheRestRuns) {
    const ScriptSimulation result =
        Simulate({"; switch", "press f13", "type $channel", "jump x", "endif"}, &jobs.Job(0));
    EXPECT_EQ(result.actions, (Lines{"typed: 12"}));
    EXPECT_EQ(result.errors,
              (Lines{"bad parameter 1 in line 1", "unknown command \"jump\" in line 3",
                     "\"endif\" found but no machting \"if\" in line 4"}));
}

TEST_F(ScriptSimulationTest, WithoutAJobVariablesTypeTheirNames) {
    EXPECT_EQ(Simulate({"type $CaptureFileName"}, nullptr).actions,
              (Lines{"typed: $CaptureFileName"}));
}

TEST(ScriptTextTest, TrailingBlankLinesGoAndFileNamesLoseTheirFolder) {
    EXPECT_EQ(WithoutTrailingBlankLines({"press a", "", "type \"x\"", "  ", "\t", ""}),
              (Lines{"press a", "", "type \"x\""}));
    EXPECT_TRUE(WithoutTrailingBlankLines({" ", ""}).empty());
    EXPECT_EQ(ScriptFileNameOf("/home/lino/other/Sat.vks"), "Sat.vks");
    EXPECT_EQ(ScriptFileNameOf("C:\\Skripte\\Sat.vks"), "Sat.vks");
    EXPECT_EQ(ScriptFileNameOf("Sat.vks"), "Sat.vks");
}

}  // namespace
}  // namespace recolino
