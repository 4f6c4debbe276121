#include "power/wake_record.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "power/power_test_environment.h"
#include "shell/paths.h"

namespace recolino {
namespace {

PlannedWakeUp Planned(WakeMechanism mechanism, std::int64_t at, const std::string& job) {
    return {mechanism, mechanism == WakeMechanism::BiosAlarm ? "Award" : "", at, at + 180, job};
}

TEST(WakeRecordTest, OneWakeUpPerMechanismAndNoFileWhenNothingIsSet) {
    test::PowerTestEnvironment env;
    const std::string path = env.dir.File("WakeUp.txt");
    TWakeRecord record(path);
    record.Set(Planned(WakeMechanism::BiosAlarm, 1000, "Tatort"));
    record.Set(Planned(WakeMechanism::RtcAlarm, 2000, "Krimi; mit\tTab"));
    record.Set(Planned(WakeMechanism::BiosAlarm, 3000, "Polizeiruf"));

    const std::vector<PlannedWakeUp> entries = TWakeRecord(path).Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].mechanism, WakeMechanism::RtcAlarm);
    EXPECT_EQ(entries[0].jobName, "Krimi; mit Tab");
    EXPECT_EQ(entries[1].wakeAt, 3000);
    EXPECT_EQ(entries[1].jobStart, 3180);
    EXPECT_EQ(entries[1].detail, "Award");

    record.Clear(WakeMechanism::BiosAlarm);
    record.Clear(WakeMechanism::RtcAlarm);
    EXPECT_TRUE(record.Entries().empty());
    EXPECT_FALSE(FileExists(path));
}

/// A writer killed at any moment leaves the old record or the new one, never a broken file.
TEST(WakeRecordTest, SurvivesAKillWhileWriting) {
    test::PowerTestEnvironment env;
    const std::string path = env.dir.File("WakeUp.txt");
    TWakeRecord(path).Set(Planned(WakeMechanism::BiosAlarm, 0, "Tatort"));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            TWakeRecord record(path);
            for (std::int64_t i = 1;; ++i)
                record.Set(Planned(WakeMechanism::BiosAlarm, i, "Tatort"));
        }
        usleep(20000 + round * 7000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const std::vector<PlannedWakeUp> entries = TWakeRecord(path).Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].jobStart, entries[0].wakeAt + 180);
        EXPECT_EQ(entries[0].jobName, "Tatort");
        EXPECT_TRUE(env.Errors().empty());
    }
}

}  // namespace
}  // namespace recolino
