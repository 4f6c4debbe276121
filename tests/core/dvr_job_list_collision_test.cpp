// The collision search begins near the asked span's time instead of at the head of the list;
// it must find what a walk over the whole list finds, however long the jobs are and however
// they were lengthened, moved or deleted afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>

#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "shell/date_time.h"
#include "shell/format_settings.h"

namespace recolino {
namespace {

constexpr std::int64_t kMarginSeconds = 60;

/// The plain walk from the head of the list: the first job, in list order, whose span comes
/// within a minute of the asked one and that is on another channel or a guide update.
const TDvrJob* WalkWholeList(const TDvrJobList& list, int channel, TDateTime start, TDateTime stop,
                             const TDvrJob* exclude, bool ignoreUpdateJobs) {
    const std::int64_t from = WholeSecondsOf(start);
    const std::int64_t to = WholeSecondsOf(stop);
    for (int i = 0; i < list.Count(); ++i) {
        const TDvrJob& job = list.Job(i);
        const std::int64_t jobStart = WholeSecondsOf(job.StartTime());
        const std::int64_t jobStop = WholeSecondsOf(job.StopTime);
        if (jobStart >= to + kMarginSeconds) {
            break;
        }
        const bool overlaps =
            (jobStart - kMarginSeconds < from && from < jobStop + kMarginSeconds) ||
            (from - kMarginSeconds < jobStart && jobStart < to + kMarginSeconds);
        const bool update = job.HasFlag('u');
        if (&job != exclude && overlaps && (job.Channel != channel || update) &&
            !(ignoreUpdateJobs && update)) {
            return &job;
        }
    }
    return nullptr;
}

class CollisionSearchTest : public ::testing::Test {
  protected:
    CollisionSearchTest() {
        SetCurrentFormat(FormatSettings::German());
        owner.now = day;
    }

    const TDateTime day = EncodeDate(2026, 12, 14);
    test::FakeJobListOwner owner;
};

TEST_F(CollisionSearchTest, ALongJobFarBackAndAJobLengthenedLaterAreFound) {
    TDvrJobList list(&owner, true, "");
    ASSERT_GE(list.AddJob(1, "1", "Drei Tage", day + 3, day), 0);
    for (int hour = 1; hour < 72; ++hour) {  // same channel: no collisions among them
        ASSERT_GE(list.AddJob(1, "1", "Kurz", day + (hour + 0.5) * kOneHour, day + hour * kOneHour),
                  0);
    }
    const TDvrJob* found = list.FindCollision(2, day + 2, day + 2 + kOneHour, nullptr, false);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->JobName, "Drei Tage");

    list.Delete(0);
    EXPECT_EQ(list.FindCollision(2, day + 4, day + 4 + kOneHour, nullptr, false), nullptr);
    TDvrJob& lengthened = list.Job(5);
    lengthened.StopTime = day + 5;
    lengthened.SetStartTime(lengthened.StartTime());
    EXPECT_EQ(list.FindCollision(2, day + 4, day + 4 + kOneHour, nullptr, false), &lengthened);
}

TEST_F(CollisionSearchTest, FindsWhatAWalkOverTheWholeListFinds) {
    std::mt19937 random(20261214);
    const auto minutes = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random) * kOneMinute;
    };
    const auto index = [&](const TDvrJobList& list) {
        return std::uniform_int_distribution<int>(0, list.Count() - 1)(random);
    };
    const auto expectSameAsWalk = [&](const TDvrJobList& list) {
        for (int query = 0; query < 40; ++query) {
            const int channel = 1 + query % 4;
            const TDateTime start = day + minutes(-1440, 15 * 1440);
            const TDateTime stop = start + minutes(-5, 600);
            const TDvrJob* exclude = query % 5 == 0 ? &list.Job(index(list)) : nullptr;
            const bool ignoreUpdateJobs = query % 2 == 0;
            ASSERT_EQ(list.FindCollision(channel, start, stop, exclude, ignoreUpdateJobs),
                      WalkWholeList(list, channel, start, stop, exclude, ignoreUpdateJobs))
                << "channel " << channel << ", " << start << " to " << stop;
        }
    };
    // Ways a listed job changes after it was added: its stop set anew together with its start,
    // moved (start first, then the stop, as rescheduling does), moved inside an update bracket,
    // deleted.
    const std::function<void(TDvrJobList&)> changes[] = {
        [&](TDvrJobList& list) {
            TDvrJob& job = list.Job(index(list));
            job.StopTime = job.StopTime + minutes(0, 2 * 1440);
            job.SetStartTime(job.StartTime());
        },
        [&](TDvrJobList& list) {
            TDvrJob& job = list.Job(index(list));
            const TDateTime shift = minutes(-600, 600);
            const TDateTime stop = job.StopTime;
            job.SetStartTime(job.StartTime() + shift);
            job.StopTime = stop + shift;
        },
        [&](TDvrJobList& list) {
            list.BeginUpdate();
            TDvrJob& job = list.Job(index(list));
            job.SetStartTime(job.StartTime() + minutes(-2880, 2880));
            expectSameAsWalk(list);  // unsorted now
            list.EndUpdate();
        },
        [&](TDvrJobList& list) { list.Delete(index(list)); },
    };
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        TDvrJobList list(&owner, true, "");
        // Mostly short jobs, every fortieth a day or more, every tenth a guide update; what
        // collides is refused.
        for (int i = 0; i < 300; ++i) {
            const TDateTime start = day + minutes(0, 14 * 1440);
            const TDateTime length = i % 40 == 0 ? minutes(1440, 3 * 1440) : minutes(1, 120);
            list.AddJob(1 + i % 4, i % 10 == 0 ? "u1" : "1", "Job", start + length, start);
        }
        expectSameAsWalk(list);
        for (int step = 0; step < 24 && list.Count() > 1; ++step) {
            changes[step % 4](list);
            expectSameAsWalk(list);
        }
    }
}

}  // namespace
}  // namespace recolino
