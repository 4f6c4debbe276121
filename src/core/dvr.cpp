#include "core/dvr.h"

#include <stdexcept>

#include "core/deleted_filter_jobs.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/guide_update_job.h"
#include "core/odbc_init_error.h"
#include "core/reschedule.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "shell/dvr_dialog.h"
#include "shell/dvr_log.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kTickMilliseconds = 1000;
constexpr int kChannelSwitchSettleMilliseconds = 800;
/// A power action runs only when the next job starts later than this after a run.
constexpr TDateTime kPowerActionGap = 600 * kOneSecond;
/// Ticks further apart than this mean the machine slept between them; outside programs and
/// count-downs hold a tick up far less.
constexpr TDateTime kAsleepGap = 120 * kOneSecond;

std::string JobFilePathBeside(const std::string& settingsPath) {
    return ResolvePath("joblist.lst", ExtractFileDir(settingsPath));
}

}  // namespace

TDVR::TDVR(std::string settingsPath, RecorderServices services)
    : ownSettings_(services.settings ? nullptr : std::make_unique<RecorderSettings>()),
      Settings(services.settings ? *services.settings : *ownSettings_),
      settingsPath_(std::move(settingsPath)),
      services_(services),
      watch_(services.fileSizes != nullptr
                 ? std::make_unique<RecordingWatch>(services.clock, *services.fileSizes,
                                                    services.capture)
                 : nullptr) {
    state_ = DVR_ST_Busy;
    jobs_ = std::make_unique<TDvrJobList>(this, true, JobFilePathBeside(settingsPath_));
    LoadSettings();
    // The list was loaded before the settings that name the reactivation task and hold the
    // AutoStart mode; both waited until now, the task first.
    settingsRead_ = true;
    jobs_->DropStaleTask();
    UpdateAutostartEntry();
    services_.timer.Start(kTickMilliseconds, [this] { Tick(); });
    LogInfo(TL("LogInfo.InitCompleted", "Initialisierung abgeschlossen."));
    SetState(DVR_ST_Idle);
}

TDVR::~TDVR() {
    services_.timer.Stop();
    guide_.reset();  // ends its worker before anything it reads goes
    SaveSettings();
    jobs_.reset();  // writes joblist.lst
}

void TDVR::SetState(int state) {
    const bool recording = state == DVR_ST_Recording;
    if (recording != (state_ == DVR_ST_Recording)) {
        services_.power.HoldRecordingSleepBlock(recording);
    }
    state_ = state;
    NotifyStateChange(state);
}

void TDVR::NotifyStateChange(int code) {
    if (OnStateChange)
        OnStateChange(code, 0);
}

bool TDVR::MarkJobDone() {
    if (state_ != DVR_ST_Recording && state_ != DVR_ST_UpdatingEpg)
        return false;
    if (jobs_->Count() > 0)
        Head().AddFlag('d');
    return true;
}

void TDVR::NotifyEpgEndUpdate() {
    if (state_ != DVR_ST_UpdatingEpg) {
        throw std::logic_error("TDVR.NotifyEpgEndUpdate: Status<>DVR_ST_UpdatingEpg");
    }
    MarkJobDone();
    NotifyStateChange(DVR_NT_EpgUpdateDone);
    CheckFilters();
    SetState(DVR_ST_Idle);
}

void TDVR::CheckFilters() {
    if (autoRecording_)
        autoRecording_->CheckFilters();
}

void TDVR::SetEpg(std::unique_ptr<GuideSteps> guide) {
    if (guide && guide->Owner() != this)
        throw std::logic_error("Error in TDVR.DvrClasses.SetEpg: not Owner");
    guide_ = std::move(guide);
    if (state_ == DVR_ST_UpdatingEpg) {
        // The replaced guide's run ended without its notification: the job is over.
        MarkJobDone();
        SetState(DVR_ST_Idle);
    }
}

bool TDVR::UpdateGuideNow() {
    if (!CanUpdateGuideNow())
        return false;
    const int index = AddGuideUpdateNow(*jobs_, Now());
    if (index == 0 && state_ == DVR_ST_Idle) {
        SetState(DVR_ST_Busy);
        StartGuideUpdate();
    }
    return index >= 0;
}

bool TDVR::RescheduleJob(TDvrJob& job, bool force) {
    return recolino::RescheduleJob(job, force, Now());
}

bool TDVR::IsDeletedFilterJob(int channel, TDateTime start) const {
    return recolino::IsDeletedFilterJob(DeletedFilterJobs, channel, start);
}

// ---- the tick -------------------------------------------------------------------------------

void TDVR::Tick() {
    const TDateTime now = Now();
    NoteTickGap(now);
    TickJobs(now);
    // Errors of this tick, or logged since the last one, reach the error log file at once.
    SaveProgramLogErrors();
}

void TDVR::NoteTickGap(TDateTime now) {
    if (lastTick_ != 0 && now - lastTick_ > kAsleepGap) {
        asleepFrom_ = lastTick_;
        asleepUntil_ = now;
    }
    lastTick_ = now;
}

void TDVR::TickJobs(TDateTime now) {
    if (state_ == DVR_ST_Busy || jobs_->Count() == 0)
        return;
    if (state_ == DVR_ST_Idle && HeadWaits(now))
        return;  // most ticks: nothing is due before the head's start
    TickDecision decision;
    RunTickSteps(decision);
    FinishTick(decision);
}

bool TDVR::HeadWaits(TDateTime now) const {
    // The same questions, in the same order, as the steps below ask them.
    const TDvrJob& head = jobs_->Job(0);
    if (head.HasFlag('d'))
        return false;
    return now < head.StopTime && now < head.StartTime();
}

void TDVR::RunTickSteps(TickDecision& decision) {
    // One tick may move, delete and re-sort jobs in several steps: the job file is written
    // once, at its end, or before a count-down or a capture start lets other things run.
    const TDvrJobList::SaveHold hold(*jobs_);
    if (state_ == DVR_ST_Recording)
        TickRecording();
    if (state_ == DVR_ST_UpdatingEpg)
        TickGuideUpdate();
    if (state_ == DVR_ST_Idle && jobs_->Count() > 0 && Head().HasFlag('d')) {
        TickAfterRun(decision);
    }
    if (state_ == DVR_ST_Idle && jobs_->Count() > 0 && Now() >= Head().StopTime) {
        TickMissedJobs(decision);
    }
    if (state_ == DVR_ST_Idle && jobs_->Count() > 0 && Now() >= Head().StartTime()) {
        TickDueJob(decision);
    }
    if (decision.changed) {
        jobs_->SaveJobs();
    } else {
        jobs_->SaveHeldChanges();
    }
}

void TDVR::TickRecording() {
    services_.capture.ScrollLockBlink();
    TDvrJob& head = Head();
    const bool captureRuns = services_.capture.IsCaptureRunning();
    const bool running = Now() < head.StopTime && !head.HasFlag('d');
    if (running && watch_)
        LookAtCapture(head, captureRuns);
    if (running && (captureRuns || (watch_ && services_.capture.CaptureResumable()))) {
        services_.capture.HddWakeUp();
        return;
    }
    if (captureRuns && SecondJobTakesOver()) {
        // One continuous capture: the recording now belongs to the next job.
        DeleteHead();
        return;
    }
    if (!captureRuns)
        LogInfo(TL("DVR.Msg.ExtAbortDetected", "Externen Aufnahmeabbruch erkannt"));
    const TDvrJobList::SaveHoldLift lift(*jobs_);  // closing the capture program takes a while
    StopRec();
    Head().AddFlag('d');
}

void TDVR::LookAtCapture(TDvrJob& head, bool captureRuns) {
    const std::string before = watch_->Trouble();
    watch_->Look(head, captureRuns);
    if (watch_->Trouble() != before)
        NotifyStateChange(DVR_NT_RecordingTrouble);
}

bool TDVR::SecondJobTakesOver() const {
    if (jobs_->Count() < 2)
        return false;
    const TDvrJob& head = jobs_->Job(0);
    const TDvrJob& second = jobs_->Job(1);
    return second.Channel == head.Channel && second.StartTime() - Now() < kOneMinute;
}

void TDVR::TickGuideUpdate() {
    const TDvrJob& head = Head();
    if (Now() >= head.StopTime || head.HasFlag('d')) {
        if (guide_)
            guide_->CancelUpdate();
    }
}

void TDVR::TickAfterRun(TickDecision& decision) {
    SetState(DVR_ST_Busy);
    const HeadSnapshot finished = SnapshotHead();
    const TDvrJob& head = Head();
    if (!IgnoreShutdownFlag && head.HasFlag('s') &&
        (jobs_->Count() == 1 || jobs_->Job(1).StartTime() - Now() > kPowerActionGap)) {
        ChoosePowerAction(head, decision);
    }
    if (!HeadUnchanged(finished)) {
        // The finished job was deleted or edited during the reboot count-down: what was
        // decided for it no longer holds.
        decision = {};
        SetState(DVR_ST_Idle);
        return;
    }
    if (decision.powerAction == kPowerRebootPrimary) {
        // Stays busy with the timer off until the program is started again.
        services_.timer.Stop();
        return;
    }
    if (!RescheduleJob(Head(), true))
        DeleteHead();
    decision.changed = true;
    SetUpNextWakeUp();
    SetState(DVR_ST_Idle);
}

void TDVR::ChoosePowerAction(const TDvrJob& head, TickDecision& decision) {
    if (services_.power.IsPrimaryOSRunning()) {
        decision.powerAction = head.HasFlag('r') ? Settings.SleepType : kPowerOff;
        return;
    }
    const auto answer = CountDown(TL("DVR.Msg.PrimaryReboot", "Primär System wird neugestartet..."),
                                  Settings.WaitShutdown);
    if (answer == platform::mrOk) {
        decision.confirmed = true;
        decision.powerAction = kPowerRebootPrimary;
    }
}

void TDVR::TickMissedJobs(TickDecision& decision) {
    SetState(DVR_ST_Busy);
    const ErrorBurst missedJobs;  // after weeks off there may be a thousand
    jobs_->BeginUpdate();
    for (int i = 0; i < jobs_->Count(); ++i) {
        TDvrJob& job = jobs_->Job(i);
        if (Now() >= job.StopTime) {
            if (job.HasFlag('u')) {
                LogError(TL("Dvr.Error.EpgUpdateNotExecuted", "EPG Update wurde nicht ausgeführt"));
            } else {
                LogError(WithMissedJobCause(
                    FormatText(TL("Dvr.Error.JobNotExecuted", "Job wurde nicht ausgeführt: %s"),
                               {job.DisplayText()}),
                    MissedFacts(job)));
            }
        }
        RescheduleJob(job, false);
    }
    while (jobs_->Count() > 0 && Now() >= Head().StopTime)
        DeleteHead();
    jobs_->EndUpdate();
    decision.changed = true;
    SetUpNextWakeUp();
    SetState(DVR_ST_Idle);
}

MissedJobFacts TDVR::MissedFacts(const TDvrJob& job) const {
    MissedJobFacts facts;
    facts.machineOffAtStart =
        MachineOffAt(job.StartTime(), services_.machineStart, asleepFrom_, asleepUntil_);
    facts.wakeUpSet = job.HasFlag('c') || job.HasFlag('r');
    facts.machineDidNotWake = services_.wakeUp.MachineDidNotWakeFor(job);
    return facts;
}

void TDVR::TickDueJob(TickDecision& decision) {
    SetState(DVR_ST_Busy);
    if (Head().HasFlag('u')) {
        StartGuideUpdate();
        return;
    }
    if (Now() >= Head().StopTime) {
        SkipHead(decision);
        return;
    }
    const HeadSnapshot due = SnapshotHead();
    const platform::ModalResult answer = ConfirmRecording(Head());
    // A job deleted or changed during the count-down is dropped quietly (a changed one gets
    // its own count-down); no answer at all means the program is ending: the job stays.
    if (!HeadUnchanged(due) || answer == platform::mrNone) {
        SetState(DVR_ST_Idle);
        return;
    }
    if (answer != platform::mrOk) {
        SkipHead(decision);
        return;
    }
    StartRecording(decision, due);
}

void TDVR::StartGuideUpdate() {
    if (!guide_) {
        DeleteHead();
        SetState(DVR_ST_Idle);
        LogError(TL("DVR.Error.NoEpgAssignedUpdateCanceled",
                    "Kein EPG zugewiesen - Update abgebrochen"));
        return;
    }
    const HeadSnapshot due = SnapshotHead();
    const auto answer =
        Head().HasFlag('q')
            ? platform::mrOk
            : CountDown(TL("DVR.Msg.StartingEpgUpdate", "EPG Update wird gestartet..."),
                        Settings.WaitStartRec);
    if (!HeadUnchanged(due) || answer == platform::mrNone) {
        SetState(DVR_ST_Idle);
        return;
    }
    if (answer != platform::mrOk) {
        DeleteHead();
        SetState(DVR_ST_Idle);
        return;
    }
    if (!StartGuideRun()) {
        // The guide refused because an update still runs: never stay busy.
        LogError(TL("DVR.Error.EpgUpdateAlreadyRunning",
                    "EPG Update läuft bereits - Update-Job wurde gelöscht"));
        DeleteHead();
        SetState(DVR_ST_Idle);
        return;
    }
    SetState(DVR_ST_UpdatingEpg);
}

bool TDVR::StartGuideRun() {
    try {
        return guide_->StartUpdate();
    } catch (const std::logic_error& error) {
        LogError(error.what());
        return false;
    }
}

platform::ModalResult TDVR::ConfirmRecording(const TDvrJob& head) {
    if (head.HasFlag('q'))
        return platform::mrOk;
    const std::string text =
        FormatText(TL("DVR.Msg.RecordStartCountdown", "Aufnahme von %s wird gestartet..."),
                   {head.ChannelName()});
    return CountDown(text, Settings.WaitStartRec);
}

platform::ModalResult TDVR::CountDown(const std::string& text, int seconds) {
    const TDvrJobList::SaveHoldLift lift(*jobs_);  // its message loop lets others in
    return DvrConfirm(text, seconds);
}

void TDVR::StartRecording(TickDecision& decision, const HeadSnapshot& due) {
    const TDvrJobList::SaveHoldLift lift(*jobs_);  // the outside programs may take seconds
    CaptureSteps& capture = services_.capture;
    capture.ReadCaptureSettings();
    capture.ReadSpinDownTimeout();
    capture.HddWakeUp();
    const bool tunerFailed = Settings.UseTunerSoftware && !capture.ChangeChannel(&Head());
    services_.clock.Wait(kChannelSwitchSettleMilliseconds);
    if (!HeadUnchanged(due)) {
        SetState(DVR_ST_Idle);
        return;
    }
    if (Settings.MuteLineIn && !capture.GetLineMuteValue())
        capture.MuteLine();
    if (Head().HasFlag('a'))
        services_.power.SetBootDefault(Settings.PrimaryOS);
    startingHead_ = true;
    const bool started = StartRec(Head());
    startingHead_ = false;
    if (!started) {
        // A repeating job whose capture could not start is lost: name it in the log.
        MissedJobFacts facts;
        facts.failedStart = tunerFailed ? FailedStart::TunerProgram : FailedStart::CaptureProgram;
        LogError(WithMissedJobCause(FormatText(TL("DVR.Error.JobDroppedAfterFailedStart",
                                                  "Job wurde nach gescheitertem Aufnahmestart "
                                                  "gelöscht: %s"),
                                               {Head().DisplayText()}),
                                    facts));
        DeleteHead();
        decision.changed = true;
        SetState(DVR_ST_Idle);
    }
}

void TDVR::SkipHead(TickDecision& decision) {
    if (!RescheduleJob(Head(), true))
        DeleteHead();
    decision.changed = true;
    SetState(DVR_ST_Idle);
}

void TDVR::FinishTick(const TickDecision& decision) {
    if (decision.changed) {
        NotifyStateChange(state_);
    }
    if (decision.powerAction != kPowerNone) {
        services_.power.PerformPowerAction(decision.powerAction, decision.confirmed);
    }
}

// ---- capture start and stop -----------------------------------------------------------------

bool TDVR::StartRec(TDvrJob& job) {
    if (!services_.capture.StartRec(job))
        return false;
    if (watch_)
        watch_->Begin(job, Settings.RecordingStallSeconds);
    SetState(DVR_ST_Recording);
    return true;
}

bool TDVR::StopRec() {
    const bool wasRecording = state_ == DVR_ST_Recording;
    services_.capture.StopCapture(wasRecording);
    if (watch_ && wasRecording)
        lastGaps_ = watch_->Finish();
    if (wasRecording)
        NotifyStateChange(DVR_NT_RecordingDone);
    if (state_ == DVR_ST_UpdatingEpg) {
        LogInfo(TL("Dvr.EpgUpdateCompleted", "EPG Update und Filter Check beendet"));
    } else {
        LogInfo(TL("LogInfo.RecordStopped", "Aufnahme gestoppt."));
    }
    SetState(DVR_ST_Idle);
    return wasRecording;
}

// ---- settings -------------------------------------------------------------------------------

RecorderSettingsData TDVR::SettingsData() {
    return {Settings, Channels, Filters, DeletedFilterJobs, services_.bios.CmosProfiles()};
}

void TDVR::LoadSettings() {
    LoadRecorderSettings(settingsPath_, SettingsData(), *this, Now());
    jobs_->DefaultFlags = Settings.DefaultJobFlags;
}

void TDVR::SaveSettings() {
    if (!SaveRecorderSettings(settingsPath_, SettingsData(), *this)) {
        LogError(FormatText(
            TL("Dvr.Error.SettingsNotSaved", "Einstellungen konnten nicht gespeichert werden: %s"),
            {settingsPath_}));
    }
}

void TDVR::SelectCmosProfile(const std::string& name) {
    services_.bios.SelectCmosProfile(name);
}

std::string TDVR::GetBiosName() {
    return services_.bios.GetBiosName();
}

void TDVR::CreateGuide(GuideSource source) {
    try {
        if (!IsDatabaseUseEnabled())
            throw EOdbcInitError(TL("Dvr.Error.OdbcInit", "Fehler bei DB-Treiber Initialisierung"));
        SetEpg(services_.guides ? services_.guides->MakeGuide(*this, source) : nullptr);
    } catch (const EOdbcInitError& error) {
        SetEpg(nullptr);
        // A bad guide file leaves the other databases (the recordings catalogue) in use.
        if (dynamic_cast<const EOdbcFileError*>(&error) == nullptr)
            DisableDatabaseUse();
        LogError(std::string(error.what()) + " - " +
                 TL("Dvr.Msg.EpgDisabled", "EPG wurde deaktiviert"));
    }
}

TDvrJob& TDVR::Head() {
    return jobs_->Job(0);
}

TDVR::HeadSnapshot TDVR::SnapshotHead() {
    const TDvrJob& head = Head();
    return {&head, head.StartTime(), head.StopTime, head.Channel};
}

bool TDVR::HeadUnchanged(const HeadSnapshot& snapshot) const {
    if (jobs_->Count() == 0)
        return false;
    const TDvrJob& head = jobs_->Job(0);
    return &head == snapshot.job && head.StartTime() == snapshot.start &&
           head.StopTime == snapshot.stop && head.Channel == snapshot.channel;
}

bool TDVR::HeadInUse() const {
    return startingHead_ || state_ == DVR_ST_Recording || state_ == DVR_ST_UpdatingEpg;
}

void TDVR::DeleteHead() {
    jobs_->Delete(0);
}

// ---- job list owner -------------------------------------------------------------------------

TDateTime TDVR::Now() const {
    return services_.clock.Now();
}

std::string TDVR::ChannelNameOf(int channel) const {
    return Channels.ChannelNameOf(channel);
}

void TDVR::AddDeletedFilterJob(const std::string& entry) {
    DeletedFilterJobs.push_back(entry);
}

void TDVR::SetUpNextWakeUp() {
    services_.wakeUp.SetUpNextWakeUp(*jobs_);
}

void TDVR::ClearBiosAlarm() {
    services_.wakeUp.ClearBiosAlarm();
}

bool TDVR::TaskExists() {
    return settingsRead_ && services_.wakeUp.TaskExists();
}

void TDVR::DeleteTask() {
    services_.wakeUp.DeleteTask();
}

void TDVR::UpdateAutostartEntry() {
    if (settingsRead_)
        services_.autostart.UpdateAutostartEntry(*jobs_);
}

}  // namespace recolino
