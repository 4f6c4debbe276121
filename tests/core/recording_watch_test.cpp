#include "core/recording_watch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/dvr_job.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_file_sizes.h"
#include "shell/date_time.h"
#include "shell/dvr_log.h"
#include "shell/paths.h"
#include "support/fake_recorder_steps.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

constexpr const char* kFile = "/rec/Film.ts";
constexpr const char* kSecondPart = "/rec/Film.01.ts";

TDateTime At(int hour, int minute, int second) {
    return EncodeDateTime(2026, 12, 14, hour, minute, second);
}

class RecordingWatchTest : public ::testing::Test {
  protected:
    RecordingWatchTest() {
        SetProgramFolder(dir_.Path());
        log_ = std::make_shared<TDvrLog>(clock, "lino.log", "");
        SetProgramLog(log_);
        clock.Set(At(20, 30, 0));
        capture.filePath = kFile;
        capture.running = true;
        job.JobName = "Film";
        job.Channel = 3;
    }
    ~RecordingWatchTest() override { SetProgramLog(nullptr); }

    void Begin(int stallSeconds = 30) { watch.Begin(job, stallSeconds); }

    /// One-second ticks; the file grows by a block each second while `growing`.
    void Tick(int seconds, const char* growing = nullptr) {
        for (int i = 0; i < seconds; ++i) {
            clock.AdvanceSeconds(1);
            if (growing != nullptr)
                sizes.sizes[growing] += 1000;
            watch.Look(job, capture.running);
        }
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        log_->CopyErrorsTo(errors);
        return errors;
    }
    int ErrorsContaining(const std::string& text) const {
        int count = 0;
        for (const std::string& line : Errors())
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    std::vector<std::string> Resumes() const {
        std::vector<std::string> resumes;
        for (const std::string& call : calls.calls)
            if (call.rfind("ResumeCapture", 0) == 0)
                resumes.push_back(call);
        return resumes;
    }

    test::TempDir dir_;
    std::shared_ptr<TDvrLog> log_;
    platform::FakeClock clock;
    platform::FakeFileSizes sizes;
    test::StepCalls calls;
    test::FakeCaptureSteps capture{calls};
    TDvrJob job;
    RecordingWatch watch{clock, sizes, capture};
};

TEST(PartFileNameTest, NumbersThePartsBeforeTheExtension) {
    struct Case {
        std::string path;
        int part;
        std::string expected;
    } const cases[] = {
        {"/rec/Film.ts", 0, "/rec/Film.ts"},
        {"/rec/Film.ts", 1, "/rec/Film.01.ts"},
        {"/rec/Film.ts", 12, "/rec/Film.12.ts"},
        {"/rec/2026.12.14_20-30.mkv", 2, "/rec/2026.12.14_20-30.02.mkv"},
        {"/rec.d/Film", 1, "/rec.d/Film.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.part));
        EXPECT_EQ(PartFileName(c.path, c.part), c.expected);
    }
}

TEST_F(RecordingWatchTest, AsksTheFileOnlyEveryFewSeconds) {
    Begin();
    Tick(20, kFile);
    EXPECT_EQ(sizes.probes, 4);
}

TEST_F(RecordingWatchTest, StallIsReportedOnceWithItsStartAndClosedWhenTheFileGrowsAgain) {
    Begin();
    Tick(10, kFile);  // last growth seen at 20:30:10
    Tick(60);
    EXPECT_EQ(ErrorsContaining("Aufnahme Film stockt seit 20:30:10"), 1);
    Tick(10, kFile);  // growth seen again at 20:31:15
    Tick(5, kFile);
    EXPECT_TRUE(Resumes().empty()) << "a capture that cannot resume is only reported";
    const std::vector<RecordingGap> gaps = watch.Finish();
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_NEAR(gaps[0].from, At(20, 30, 10), kOneSecond / 10);
    EXPECT_NEAR(gaps[0].to, At(20, 31, 15), kOneSecond / 10);
}

TEST_F(RecordingWatchTest, NoStallReportWhenTheCheckIsOff) {
    Begin(0);
    Tick(5, kFile);
    Tick(120);
    EXPECT_EQ(ErrorsContaining("stockt"), 0);
    EXPECT_TRUE(watch.Finish().empty());
}

TEST_F(RecordingWatchTest, EndedCommandCaptureIsStartedAgainOnTheNextPart) {
    capture.resumable = true;
    Begin();
    Tick(12, kFile);
    capture.running = false;
    Tick(1);  // 20:30:13
    EXPECT_EQ(ErrorsContaining("Aufnahmeprogramm von Film endete um 20:30:13 mit Status 1"), 1);
    ASSERT_EQ(Resumes(), std::vector<std::string>{std::string("ResumeCapture 3 ") + kSecondPart});
    Tick(20, kSecondPart);
    EXPECT_EQ(Resumes().size(), 1u);
    const std::vector<RecordingGap> gaps = watch.Finish();
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_NEAR(gaps[0].from, At(20, 30, 13), kOneSecond / 10) << "it grew up to the end";
    EXPECT_LE(gaps[0].to, At(20, 30, 20));
}

TEST_F(RecordingWatchTest, CaptureEndingAtOnceIsRestartedSpacedOnOneNewPart) {
    capture.resumable = true;
    capture.resumeRuns = false;
    Begin();
    Tick(3, kFile);
    capture.running = false;
    std::vector<TDateTime> restarts;
    for (int second = 0; second < 60; ++second) {
        const std::size_t before = Resumes().size();
        Tick(1);
        if (Resumes().size() > before)
            restarts.push_back(clock.Now());
    }
    ASSERT_GE(restarts.size(), 4u);
    EXPECT_LE(restarts.size(), 6u);
    for (std::size_t i = 1; i < restarts.size(); ++i)
        EXPECT_GE(restarts[i] - restarts[i - 1], 10 * kOneSecond - kOneSecond / 10);
    for (const std::string& resume : Resumes())
        EXPECT_EQ(resume, std::string("ResumeCapture 3 ") + kSecondPart)
            << "a part that never got a file is not skipped";
}

TEST_F(RecordingWatchTest, TicksDuringAResumeDoNotStartAnother) {
    capture.resumable = true;
    capture.duringResume = [this] {
        clock.AdvanceSeconds(10);  // the stop sequence of a stuck capture
        watch.Look(job, false);
    };
    Begin();
    Tick(12, kFile);
    capture.running = false;
    Tick(5);
    EXPECT_EQ(Resumes().size(), 1u);
}

}  // namespace
}  // namespace recolino
