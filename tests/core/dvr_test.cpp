#include "core/dvr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_file_sizes.h"
#include "platform/fake/fake_message_dialogs.h"
#include "platform/fake/fake_timer.h"
#include "shell/date_time.h"
#include "shell/dvr_dialog.h"
#include "shell/dvr_log.h"
#include "shell/format_settings.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "support/fake_recorder_steps.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using platform::mrCancel;
using platform::mrOk;
using test::StepCalls;

/// 14 December 2026 (a Monday) at the given time.
TDateTime At(int hour, int minute, int day = 14) {
    return EncodeDateTime(2026, 12, day, hour, minute, 0);
}

class DvrTest : public ::testing::Test {
  protected:
    DvrTest() {
        SetCurrentFormat(FormatSettings::German());
        SetProgramFolder(dir_.Path());
        log_ = std::make_shared<TDvrLog>(clock, "lino.log", "");
        SetProgramLog(log_);
        clock.Set(At(19, 0));
    }
    ~DvrTest() override {
        dvr.reset();
        SetProgramLog(nullptr);
    }

    /// watched: the recorder watches the capture files through `sizes`.
    void Create(bool watched = false) {
        dvr = std::make_unique<TDVR>(
            dir_.File("lino.ini"),
            RecorderServices{clock, timer, capture, power, wakeUp, autostart, bios, nullptr,
                             nullptr, machineStart, watched ? &sizes : nullptr});
        dvr->Settings.WaitStartRec = 5;
        dvr->OnStateChange = [this](int code, int) { notifications.push_back(code); };
    }

    int AddJob(int channel, const std::string& flags, TDateTime start, TDateTime stop) {
        return dvr->JobList().AddJob(channel, flags, "Film", stop, start);
    }

    /// Lets the clock run second by second up to the moment, ticking the recorder.
    void RunUntil(TDateTime moment) {
        while (clock.Now() < moment - kOneSecond / 2) {
            clock.AdvanceSeconds(1);
            timer.Fire();
        }
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        log_->CopyErrorsTo(errors);
        return errors;
    }
    std::string ProgramLogText() const { return test::ReadBytes(dir_.File("lino.log")); }
    int JobCount() const { return dvr->JobList().Count(); }
    const TDvrJob& Head() const { return dvr->JobList().Job(0); }

    test::TempDir dir_;
    platform::FakeClock clock;
    platform::FakeTimer timer;
    platform::FakeMessageDialogs dialogs;
    ScopedMessageDialogs attachedDialogs{dialogs};
    StepCalls calls;
    platform::FakeFileSizes sizes;
    test::FakeCaptureSteps capture{calls};
    test::FakePowerSteps power{calls};
    test::FakeWakeUpSteps wakeUp{calls};
    test::FakeAutostartSteps autostart{calls};
    test::FakeBiosSteps bios;
    std::shared_ptr<TDvrLog> log_;
    std::unique_ptr<TDVR> dvr;
    std::vector<int> notifications;
    TDateTime machineStart = 0;
};

std::vector<std::string> Only(const std::vector<std::string>& calls,
                              const std::vector<std::string>& prefixes) {
    std::vector<std::string> kept;
    for (const auto& call : calls) {
        for (const auto& prefix : prefixes) {
            if (call.rfind(prefix, 0) == 0) {
                kept.push_back(call);
                break;
            }
        }
    }
    return kept;
}

TEST_F(DvrTest, CreateReadsTheJobFileStartsTheTimerAndEndsIdle) {
    Create();
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    EXPECT_NE(ProgramLogText().find("Initialisierung abgeschlossen."), std::string::npos);
    AddJob(3, "1", At(20, 0), At(21, 0));
    dvr.reset();
    EXPECT_FALSE(timer.IsActive());
    EXPECT_NE(test::ReadBytes(dir_.File("joblist.lst")).find(";3;1;Film;"), std::string::npos);
    EXPECT_TRUE(test::ReadBytes(dir_.File("lino.ini")).find("[DVR_SETUP]") != std::string::npos);
}

TEST_F(DvrTest, AJobRunsFromStartToStopWithTheStepsInOrder) {
    Create();
    dvr->Settings.MuteLineIn = true;
    AddJob(3, "a1", At(20, 0), At(21, 0));
    dvr->Settings.PrimaryOS = "Debian";
    RunUntil(At(20, 0));
    EXPECT_EQ(dvr->State(), DVR_ST_Recording);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].seconds, 5);
    EXPECT_EQ(Only(calls.calls,
                   {"Read", "HddWakeUp", "ChangeChannel", "MuteLine", "SetBoot", "StartRec"}),
              (std::vector<std::string>{"ReadCaptureSettings", "ReadSpinDownTimeout", "HddWakeUp",
                                        "ChangeChannel 3", "MuteLine", "SetBootDefault Debian",
                                        "StartRec 3"}));
    EXPECT_GE(clock.WaitedMilliseconds(), 800);

    RunUntil(At(21, 0) + 2 * kOneSecond);
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    EXPECT_EQ(calls.CountOf("StopCapture recording"), 1);
    EXPECT_EQ(Only(calls.calls, {"HoldSleepBlock", "ReleaseSleepBlock"}),
              (std::vector<std::string>{"HoldSleepBlock", "ReleaseSleepBlock"}));
    EXPECT_EQ(JobCount(), 0);
    EXPECT_NE(std::find(notifications.begin(), notifications.end(), DVR_NT_RecordingDone),
              notifications.end());
    EXPECT_GT(capture.blinks, 3000);
    EXPECT_EQ(test::ReadBytes(dir_.File("joblist.lst")), "");
}

TEST_F(DvrTest, BackToBackJobsOnOneChannelMakeOneContinuousCapture) {
    Create();
    AddJob(3, "1", At(20, 0), At(21, 0));
    AddJob(3, "1", At(21, 0), At(22, 0));
    RunUntil(At(21, 0) + 30 * kOneSecond);
    EXPECT_EQ(dvr->State(), DVR_ST_Recording);
    EXPECT_EQ(JobCount(), 1);
    EXPECT_EQ(Head().StartTime(), At(21, 0));
    EXPECT_EQ(calls.CountOf("StartRec 3"), 1);
    EXPECT_FALSE(calls.Has("StopCapture recording"));
    RunUntil(At(22, 1));
    EXPECT_EQ(calls.CountOf("StartRec 3"), 1);
    EXPECT_EQ(calls.CountOf("StopCapture recording"), 1);
}

TEST_F(DvrTest, AnotherChannelStopsAndStartsAnewCapture) {
    Create();
    AddJob(3, "1", At(20, 0), At(21, 0));
    AddJob(5, "1", At(21, 2), At(22, 0));
    RunUntil(At(21, 1));
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    EXPECT_EQ(calls.CountOf("StopCapture recording"), 1);
    RunUntil(At(21, 3));
    EXPECT_EQ(dvr->State(), DVR_ST_Recording);
    EXPECT_EQ(Only(calls.calls, {"StartRec", "StopCapture"}),
              (std::vector<std::string>{"StartRec 3", "StopCapture recording", "StartRec 5"}));
}

TEST_F(DvrTest, PowerActionOnlyWhenTheNextJobStartsMoreThanTenMinutesLater) {
    struct Case {
        int gapMinutes;
        const char* flags;
        bool primaryRunning;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {9, "s1", true, {}},
        {11, "s1", true, {"PerformPowerAction 3"}},
        {11, "rs1", true, {"PerformPowerAction 1"}},  // SleepType 1: suspend
        {11, "1", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gapMinutes);
        calls.calls.clear();
        clock.Set(At(19, 0));
        Create();
        dvr->Settings.SleepType = 1;
        AddJob(3, c.flags, At(20, 0), At(21, 0));
        AddJob(5, "1", At(21, c.gapMinutes), At(22, 0));
        RunUntil(At(21, 0) + 2 * kOneSecond);
        EXPECT_EQ(Only(calls.calls, {"PerformPowerAction"}), c.expected);
        dvr.reset();
        std::remove(dir_.File("joblist.lst").c_str());
    }
}

TEST_F(DvrTest, InTheSecondarySystemAConfirmedRebootStopsTheTimerAndStaysBusy) {
    power.primaryRunning = false;
    Create();
    dvr->Settings.WaitShutdown = 10;
    AddJob(3, "s1", At(20, 0), At(21, 0));
    RunUntil(At(21, 0) + 2 * kOneSecond);
    EXPECT_TRUE(calls.Has("PerformPowerAction 5 confirmed"));
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(dvr->State(), DVR_ST_Busy);
    EXPECT_EQ(dialogs.Requests().back().text, "Primär System wird neugestartet...");
}

TEST_F(DvrTest, AJobStartedLateRunsAtOnceAndAMissedOneIsReportedAndDeleted) {
    clock.Set(At(20, 30));
    Create();
    AddJob(3, "1", At(20, 0), At(21, 0));
    RunUntil(At(20, 30) + kOneSecond);
    EXPECT_EQ(dvr->State(), DVR_ST_Recording);

    dvr.reset();
    calls.calls.clear();
    std::remove(dir_.File("joblist.lst").c_str());
    clock.Set(At(21, 10));
    Create();
    AddJob(3, "1", At(20, 0), At(21, 0));
    ASSERT_EQ(JobCount(), 1);
    RunUntil(At(21, 10) + kOneSecond);
    EXPECT_EQ(JobCount(), 0);
    EXPECT_FALSE(calls.Has("StartRec 3"));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Job wurde nicht ausgeführt: "), std::string::npos);
}

// The log line of a job that did not record says why, where the recorder can know it.
TEST_F(DvrTest, AMissedJobsLogLineSaysWhyWhereItCanBeKnown) {
    struct Case {
        const char* what;
        std::string flags;
        TDateTime machineStart;
        bool asleepMeanwhile;  ///< the recorder ran before and the clock jumped over the job
        bool tunerStarts;
        bool captureStarts;
        std::string ending;  ///< of the one error line
    };
    const Case cases[] = {
        {"booted after the start, no wake-up", "1", At(20, 50), false, true, true,
         "[1] (Grund: der PC war zur Startzeit aus, kein Wecken eingestellt)"},
        {"booted after the start with a BIOS alarm", "1c", At(20, 50), false, true, true,
         "[1c] (Grund: der PC war zur Startzeit aus)"},
        {"asleep over the start", "1r", 0, true, true, true,
         "[1r] (Grund: der PC war zur Startzeit aus)"},
        {"on, but the program was not running", "1", At(19, 0), false, true, true, "[1]"},
        {"the tuner program did not start", "1", 0, false, false, false,
         "(Grund: das Tuner-Programm ist nicht gestartet)"},
        {"the capture program did not start", "1", 0, false, true, false,
         "(Grund: das Aufnahmeprogramm ist nicht gestartet)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dvr.reset();
        std::remove(dir_.File("joblist.lst").c_str());
        log_ = std::make_shared<TDvrLog>(clock, "lino.log", "");
        SetProgramLog(log_);
        machineStart = c.machineStart;
        capture.tunerSucceeds = c.tunerStarts;
        capture.startSucceeds = c.captureStarts;
        const bool missed = c.captureStarts;
        clock.Set(missed && !c.asleepMeanwhile ? At(21, 10) : At(19, 58));
        Create();
        dvr->Settings.UseTunerSoftware = true;
        AddJob(3, c.flags, At(20, 0), At(21, 0));
        RunUntil(clock.Now() + 2 * kOneSecond);
        if (c.asleepMeanwhile)
            clock.Set(At(21, 10));
        RunUntil(missed ? clock.Now() + 2 * kOneSecond : At(20, 0) + 2 * kOneSecond);
        EXPECT_EQ(JobCount(), 0);
        const auto errors = Errors();
        ASSERT_FALSE(errors.empty());
        const std::string& line = errors.back();
        EXPECT_EQ(line.substr(line.size() - std::min(line.size(), c.ending.size())), c.ending)
            << line;
    }
}

TEST_F(DvrTest, AJobMissedBecauseTheMachineDidNotWakeSaysSo) {
    for (const bool didNotWake : {false, true}) {
        SCOPED_TRACE(didNotWake);
        dvr.reset();
        std::remove(dir_.File("joblist.lst").c_str());
        wakeUp.didNotWake = didNotWake;
        clock.Set(At(21, 10));
        Create();
        AddJob(3, "1", At(20, 0), At(21, 0));
        RunUntil(At(21, 10) + kOneSecond);

        const auto errors = Errors();
        ASSERT_FALSE(errors.empty());
        const bool said =
            errors.back().find("(Grund: der Rechner wurde nicht geweckt)") != std::string::npos;
        EXPECT_EQ(said, didNotWake) << errors.back();
    }
}

TEST_F(DvrTest, AWeeklyJobMissedForThreeWeeksIsReportedOnceAndMovesPastNow) {
    clock.Set(At(19, 0, 28) + 21);  // 18 January 2027, a Monday, 19:00
    Create();
    AddJob(3, "2", At(20, 0, 21), At(21, 0, 21));  // Monday 21 December 2026
    RunUntil(clock.Now() + 2 * kOneSecond);
    EXPECT_EQ(Errors().size(), 1u);
    ASSERT_EQ(JobCount(), 1);
    EXPECT_DOUBLE_EQ(Head().StartTime(), At(20, 0, 28) + 21);
    EXPECT_EQ(DayOfWeek(Head().StartTime()), 2);
    RunUntil(clock.Now() + 10 * kOneSecond);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(DvrTest, StopDuringAGuideUpdateCancelsAtTheNextTickAndEndsOnlyWhenTheThreadReports) {
    test::FakeAutoRecordingSteps autoRecording(calls);
    Create();
    dvr->SetEpg(std::make_unique<test::FakeGuideSteps>(calls, dvr.get()));
    dvr->SetAutoRecording(&autoRecording);
    AddJob(0, "u1", At(20, 0), At(20, 30));
    RunUntil(At(20, 0));
    EXPECT_EQ(dvr->State(), DVR_ST_UpdatingEpg);
    EXPECT_TRUE(calls.Has("StartUpdate"));
    EXPECT_EQ(dialogs.Requests().back().text, "EPG Update wird gestartet...");

    EXPECT_TRUE(dvr->MarkJobDone());
    RunUntil(At(20, 0) + kOneSecond);
    EXPECT_TRUE(calls.Has("CancelUpdate"));
    EXPECT_EQ(dvr->State(), DVR_ST_UpdatingEpg);

    notifications.clear();
    dvr->NotifyEpgEndUpdate();
    EXPECT_EQ(notifications, (std::vector<int>{DVR_NT_EpgUpdateDone, DVR_ST_Idle}));
    EXPECT_TRUE(calls.Has("CheckFilters"));
    RunUntil(At(20, 0) + 3 * kOneSecond);
    EXPECT_EQ(JobCount(), 0);
    EXPECT_THROW(dvr->NotifyEpgEndUpdate(), std::logic_error);
}

TEST_F(DvrTest, InstallsOnlyAGuideMadeForItself) {
    Create();
    const StepCalls otherRecorder;  // any other address stands for another recorder
    try {
        dvr->SetEpg(std::make_unique<test::FakeGuideSteps>(
            calls, reinterpret_cast<const TDVR*>(&otherRecorder)));
        ADD_FAILURE() << "installed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Error in TDVR.DvrClasses.SetEpg: not Owner");
    }
    EXPECT_EQ(dvr->Epg(), nullptr);
    dvr->SetEpg(std::make_unique<test::FakeGuideSteps>(calls, dvr.get()));
    EXPECT_NE(dvr->Epg(), nullptr);
}

TEST_F(DvrTest, GuideUpdateJobsWithoutAGuideOrRefusedAreDroppedAndNeverLeaveTheRecorderBusy) {
    for (bool withGuide : {false, true}) {
        SCOPED_TRACE(withGuide);
        clock.Set(At(19, 0));
        Create();
        if (withGuide) {
            auto guide = std::make_unique<test::FakeGuideSteps>(calls, dvr.get());
            guide->startSucceeds = false;
            dvr->SetEpg(std::move(guide));
        }
        AddJob(0, "u1", At(20, 0), At(20, 30));
        RunUntil(At(20, 0));
        EXPECT_EQ(dvr->State(), DVR_ST_Idle);
        EXPECT_EQ(JobCount(), 0);
        dvr.reset();
    }
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Kein EPG zugewiesen - Update abgebrochen"), std::string::npos);
    EXPECT_NE(errors[1].find("EPG Update läuft bereits"), std::string::npos);
}

TEST_F(DvrTest, AnUpdateNowStartsAtOnceWithoutACountDownOrWaitsBehindTheRecording) {
    Create();
    EXPECT_FALSE(dvr->CanUpdateGuideNow()) << "no guide";
    EXPECT_FALSE(dvr->UpdateGuideNow());
    EXPECT_EQ(JobCount(), 0);

    dvr->SetEpg(std::make_unique<test::FakeGuideSteps>(calls, dvr.get()));
    ASSERT_TRUE(dvr->UpdateGuideNow());
    EXPECT_EQ(dvr->State(), DVR_ST_UpdatingEpg);
    EXPECT_EQ(calls.CountOf("StartUpdate"), 1);
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_FALSE(dvr->CanUpdateGuideNow()) << "one runs";
    EXPECT_FALSE(dvr->UpdateGuideNow());
    dvr->NotifyEpgEndUpdate();
    RunUntil(At(19, 0) + kOneSecond);
    EXPECT_EQ(JobCount(), 0);

    dialogs.Answer(mrOk);
    AddJob(1, "1", At(19, 0) + kOneSecond, At(19, 30));
    RunUntil(At(19, 0) + 2 * kOneSecond);
    ASSERT_EQ(dvr->State(), DVR_ST_Recording);
    dialogs.ClearRequests();
    ASSERT_TRUE(dvr->UpdateGuideNow());
    EXPECT_EQ(calls.CountOf("StartUpdate"), 1) << "the recording goes first";
    RunUntil(At(19, 31) + kOneSecond);
    EXPECT_EQ(dvr->State(), DVR_ST_UpdatingEpg);
    EXPECT_EQ(calls.CountOf("StartUpdate"), 2);
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(DvrTest, QuickJobsStartWithoutACountDown) {
    Create();
    AddJob(0, "q1", At(19, 0), At(19, 30));
    RunUntil(At(19, 0) + kOneSecond);
    EXPECT_EQ(dvr->State(), DVR_ST_Recording);
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(DvrTest, ACancelledCountDownMovesARepeatingJobAndDeletesAOnceJob) {
    Create();
    AddJob(3, "4", At(20, 0), At(21, 0));
    AddJob(3, "1", At(20, 0), At(21, 0));
    dialogs.Answer(mrCancel);
    dialogs.Answer(mrCancel);
    RunUntil(At(20, 0) + 2 * kOneSecond);
    EXPECT_FALSE(calls.Has("StartRec 3"));
    ASSERT_EQ(JobCount(), 1);
    EXPECT_EQ(Head().Kind(), kKindDaily);
    EXPECT_DOUBLE_EQ(Head().StartTime(), At(20, 0, 15));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DvrTest, AJobDeletedOrChangedDuringItsCountDownIsDroppedAndNothingStartsEarly) {
    struct Case {
        const char* name;
        const char* flags;
        std::function<void(TDvrJobList&)> change;
    };
    const Case cases[] = {
        {"only job deleted", "1", [](TDvrJobList& jobs) { jobs.Delete(0); }},
        {"deleted, a later job waits", "1",
         [](TDvrJobList& jobs) {
             jobs.AddJob(5, "1", "Later", At(23, 30), At(22, 0));
             jobs.Delete(0);
         }},
        {"moved to tomorrow", "1",
         [](TDvrJobList& jobs) { jobs.Job(0).SetStartTime(At(20, 0, 15)); }},
        {"guide update deleted", "u1", [](TDvrJobList& jobs) { jobs.Delete(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.calls.clear();
        clock.Set(At(19, 0));
        Create();
        dvr->SetEpg(std::make_unique<test::FakeGuideSteps>(calls, dvr.get()));
        AddJob(3, c.flags, At(20, 0), At(21, 0));
        dialogs.OnShow([&](const platform::MessageRequest&) { c.change(dvr->JobList()); });
        RunUntil(At(20, 0) + 2 * kOneSecond);
        dialogs.OnShow({});
        EXPECT_EQ(dvr->State(), DVR_ST_Idle);
        EXPECT_TRUE(Only(calls.calls, {"StartRec", "StartUpdate", "ChangeChannel"}).empty());
        dvr.reset();
        std::remove(dir_.File("joblist.lst").c_str());
    }
}

TEST_F(DvrTest, AFinishedJobDeletedDuringTheRebootCountDownCancelsTheReboot) {
    power.primaryRunning = false;
    Create();
    dvr->Settings.WaitShutdown = 10;
    AddJob(3, "s1", At(20, 0), At(21, 0));
    RunUntil(At(20, 30));
    dialogs.OnShow([&](const platform::MessageRequest&) {
        dvr->JobList().AddJob(5, "1", "Later", At(23, 30), At(22, 0));
        dvr->JobList().Delete(0);
    });
    RunUntil(At(21, 0) + 2 * kOneSecond);
    EXPECT_FALSE(calls.Has("PerformPowerAction 5 confirmed"));
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    ASSERT_EQ(JobCount(), 1);
    EXPECT_EQ(Head().JobName, "Later");
}

TEST_F(DvrTest, ACountDownClosedByTheProgramsEndLeavesTheJobAsItWas) {
    Create();
    AddJob(3, "4", At(20, 0), At(21, 0));
    AddJob(5, "1", At(22, 0), At(23, 0));
    dialogs.Answer(platform::mrNone);
    RunUntil(At(20, 0));
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    EXPECT_FALSE(calls.Has("StartRec 3"));
    ASSERT_EQ(JobCount(), 2);
    EXPECT_DOUBLE_EQ(Head().StartTime(), At(20, 0));
}

TEST_F(DvrTest, TheCaptureProgramEndingFromOutsideFinishesTheJob) {
    Create();
    AddJob(3, "1", At(20, 0), At(21, 0));
    RunUntil(At(20, 5));
    capture.running = false;
    RunUntil(At(20, 5) + kOneSecond);
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    EXPECT_EQ(JobCount(), 0);
    EXPECT_NE(ProgramLogText().find("Externen Aufnahmeabbruch erkannt"), std::string::npos);
}

TEST_F(DvrTest, AnEndedCommandCaptureIsResumedAndItsGapKeptUntilTheStop) {
    Create(true);
    capture.resumable = true;
    capture.filePath = "/rec/Film.ts";
    AddJob(3, "1", At(20, 0), At(21, 0));
    const auto growUntil = [this](const std::string& file, TDateTime moment) {
        while (clock.Now() < moment - kOneSecond / 2) {
            sizes.sizes[file] += 1000;
            RunUntil(clock.Now() + kOneSecond);
        }
    };
    RunUntil(At(20, 0) + 2 * kOneSecond);
    growUntil("/rec/Film.ts", At(20, 1));
    capture.running = false;
    RunUntil(At(20, 1) + 5 * kOneSecond);
    EXPECT_EQ(dvr->State(), DVR_ST_Recording) << "the job goes on while its capture resumes";
    EXPECT_EQ(calls.CountOf("ResumeCapture 3 /rec/Film.01.ts"), 1);
    EXPECT_NE(dvr->RecordingTrouble().find("endete"), std::string::npos);
    EXPECT_EQ(std::count(notifications.begin(), notifications.end(), DVR_NT_RecordingTrouble), 1);
    growUntil("/rec/Film.01.ts", At(21, 0) + kOneSecond);
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    EXPECT_EQ(calls.CountOf("ResumeCapture 3 /rec/Film.01.ts"), 1);
    EXPECT_EQ(std::count(notifications.begin(), notifications.end(), DVR_NT_RecordingTrouble), 2)
        << "the trouble ends when the files grow again";
    ASSERT_EQ(dvr->LastRecordingGaps().size(), 1u);
    EXPECT_LT(dvr->LastRecordingGaps()[0].to, At(20, 1) + 15 * kOneSecond);
    const std::vector<std::string> errors = Errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.find("Aufnahmeprogramm von Film endete um 20:01:0") !=
                                       std::string::npos;
                            }),
              1);
}

TEST_F(DvrTest, TicksDuringACountDownReturnAtOnce) {
    Create();
    AddJob(3, "1", At(20, 0), At(21, 0));
    int nestedTicks = 0;
    dialogs.OnShow([&](const platform::MessageRequest&) {
        for (int i = 0; i < 5; ++i) {
            clock.AdvanceSeconds(1);
            timer.Fire();
            ++nestedTicks;
        }
    });
    RunUntil(At(20, 0));
    EXPECT_EQ(nestedTicks, 5);
    EXPECT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(calls.CountOf("StartRec 3"), 1);
}

TEST_F(DvrTest, AFailedStartDropsEvenARepeatingJobAndNamesItInTheErrorLog) {
    capture.startSucceeds = false;
    Create();
    AddJob(3, "2", At(20, 0), At(21, 0));
    RunUntil(At(20, 0) + kOneSecond);
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    EXPECT_EQ(JobCount(), 0);
    const auto errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Kanal"), std::string::npos);
    EXPECT_EQ(test::ReadBytes(dir_.File("joblist.lst")), "");
}

TEST_F(DvrTest, TheJobFileIsSavedAfterATickThatChangedJobs) {
    Create();
    AddJob(3, "4", At(20, 0), At(21, 0));
    dvr->JobList().SaveJobs();
    const std::string before = test::ReadBytes(dir_.File("joblist.lst"));
    RunUntil(At(21, 0) + 2 * kOneSecond);
    const std::string after = test::ReadBytes(dir_.File("joblist.lst"));
    EXPECT_NE(after, before);
    EXPECT_NE(after.find(FloatToStr(At(20, 0, 15))), std::string::npos);
}

TEST_F(DvrTest, ACountDownFindsTheJobFileCurrentAndWhatChangesDuringItIsWrittenAtOnce) {
    Create();
    TDvrJobList& jobs = dvr->JobList();
    jobs.AddJob(5, "1", "Verpasst", At(18, 30), At(18, 0));
    jobs.AddJob(3, "1", "Film", At(20, 0), At(19, 0));
    jobs.AddJob(5, "1", "Später", At(23, 0), At(22, 0));
    const auto jobFile = [&] { return test::ReadBytes(dir_.File("joblist.lst")); };
    std::string atCountDown;
    std::string afterDelete;
    std::string afterAdd;
    dialogs.OnShow([&](const platform::MessageRequest&) {
        atCountDown = jobFile();
        jobs.Delete(1);
        afterDelete = jobFile();
        jobs.AddJob(5, "1", "Neu", At(23, 50), At(23, 30));
        afterAdd = jobFile();
    });
    RunUntil(At(19, 0) + kOneSecond);  // one tick: the missed job goes, then the count-down

    EXPECT_EQ(atCountDown.find("Verpasst"), std::string::npos) << atCountDown;
    EXPECT_NE(atCountDown.find("Später"), std::string::npos);
    EXPECT_EQ(afterDelete.find("Später"), std::string::npos) << afterDelete;
    EXPECT_NE(afterAdd.find("Neu"), std::string::npos) << afterAdd;
    EXPECT_EQ(dvr->State(), DVR_ST_Recording);
}

TEST_F(DvrTest, AnEmptyListLeavesARunningCaptureAlone) {
    Create();
    AddJob(3, "1", At(20, 0), At(21, 0));
    RunUntil(At(20, 1));
    dvr->JobList().Delete(0);
    RunUntil(At(22, 0));
    EXPECT_EQ(dvr->State(), DVR_ST_Recording);
    EXPECT_FALSE(calls.Has("StopCapture recording"));
}

}  // namespace
}  // namespace recolino
