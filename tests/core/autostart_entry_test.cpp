#include "core/autostart_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/dvr_job_list.h"
#include "platform/fake/fake_autostart.h"
#include "platform/fake/fake_clock.h"
#include "shell/date_time.h"
#include "support/settings_test_environment.h"

namespace recolino {
namespace {

using Action = AutostartAction;

constexpr TDateTime kNow = 38097.5;  // 20.04.2004 12:00

TEST(ChooseAutostartActionTest, AppliesTheModesAndTheThreeHourTaskRule) {
    const std::optional<TDateTime> noTask;
    const TDateTime threeHours = 3 * kOneHour;
    struct Case {
        const char* name;
        int mode;
        bool present;
        bool hasJobs;
        std::optional<TDateTime> nextReactivation;
        Action expected;
    };
    const Case cases[] = {
        {"never, present", 0, true, true, noTask, Action::Delete},
        {"never, absent", 0, false, true, noTask, Action::Keep},
        {"always, absent", 1, false, false, noTask, Action::Write},
        {"always, present stays as it is", 1, true, true, noTask, Action::Keep},
        {"automatic, jobs", 2, false, true, noTask, Action::Write},
        {"automatic, jobs, present", 2, true, true, noTask, Action::Write},
        {"automatic, no jobs", 2, true, false, noTask, Action::Delete},
        {"automatic, task in exactly 3 h", 2, true, true, kNow + threeHours, Action::Delete},
        {"automatic, task in 3 h less 1 s", 2, true, true, kNow + threeHours - kOneSecond,
         Action::Write},
        {"automatic, task passed", 2, true, true, kNow - kOneHour, Action::Write},
        {"automatic, no jobs, task far ahead", 2, false, false, kNow + 2.0, Action::Delete},
        {"unknown mode", 7, true, false, noTask, Action::Keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseAutostartAction(c.mode, c.present, c.hasJobs, c.nextReactivation, kNow),
                  c.expected);
    }
}

class AutostartEntryTest : public ::testing::Test {
  protected:
    AutostartEntryTest() : jobs_(nullptr, true, "") {}

    AutostartEntry MakeEntry() {
        return AutostartEntry(
            autostart_, clock_, "/opt/my apps/recolino", "/home/u/my recordings",
            {[this] { return settings_.AutoStart; }, [this] { return nextReactivation_; },
             [this] { return settingsConfirmed_; }});
    }

    test::SettingsTestEnvironment environment_;
    platform::FakeClock clock_{kNow};
    platform::FakeAutostart autostart_;
    RecorderSettings settings_;
    std::optional<TDateTime> nextReactivation_;
    bool settingsConfirmed_ = true;
    TDvrJobList jobs_;
};

TEST_F(AutostartEntryTest, WrittenOnlyOnceTheFirstSettingsAreConfirmedWithTheProgramFolder) {
    AutostartEntry entry = MakeEntry();
    settingsConfirmed_ = false;  // the first start, the settings dialog not yet confirmed
    SetAutoStart(settings_, 1, entry, jobs_);
    EXPECT_FALSE(autostart_.IsPresent());
    autostart_.Write("/opt/other/recolino", {}, {});
    SetAutoStart(settings_, 0, entry, jobs_);
    EXPECT_TRUE(autostart_.IsPresent()) << "nor removed";
    autostart_.Delete();

    settingsConfirmed_ = true;
    SetAutoStart(settings_, 1, entry, jobs_);
    ASSERT_TRUE(autostart_.Current().has_value());
    EXPECT_EQ(
        *autostart_.Current(),
        (platform::FakeAutostart::Entry{
            "/opt/my apps/recolino", {"-minimize"}, {{"RECOLINO_HOME", "/home/u/my recordings"}}}));
}

TEST_F(AutostartEntryTest, AutomaticModeFollowsTheJobListAndTheTask) {
    AutostartEntry entry = MakeEntry();
    settings_.AutoStart = 2;
    entry.UpdateAutostartEntry(jobs_);
    EXPECT_FALSE(autostart_.IsPresent());

    ASSERT_GE(jobs_.AddJob(2, "1", "Tatort", kNow + 0.4, kNow + 0.3), 0);
    entry.UpdateAutostartEntry(jobs_);
    ASSERT_TRUE(autostart_.Current().has_value());
    EXPECT_EQ(autostart_.Current()->programPath, "/opt/my apps/recolino");

    // The reactivation task will start the program in four hours: the entry goes.
    nextReactivation_ = kNow + 4 * kOneHour;
    entry.UpdateAutostartEntry(jobs_);
    EXPECT_FALSE(autostart_.IsPresent());
}

TEST_F(AutostartEntryTest, SetAutoStartStoresTheModeAndAppliesIt) {
    AutostartEntry entry = MakeEntry();
    SetAutoStart(settings_, 1, entry, jobs_);
    EXPECT_EQ(settings_.AutoStart, 1);
    EXPECT_TRUE(autostart_.IsPresent());

    // "Always" leaves an existing entry as it is.
    autostart_.Write("/old/place/recolino", {"-minimize"}, {});
    SetAutoStart(settings_, 1, entry, jobs_);
    EXPECT_EQ(autostart_.Current()->programPath, "/old/place/recolino");
    EXPECT_EQ(autostart_.Writes(), 2);

    SetAutoStart(settings_, 0, entry, jobs_);
    EXPECT_EQ(settings_.AutoStart, 0);
    EXPECT_FALSE(autostart_.IsPresent());
}

}  // namespace
}  // namespace recolino
