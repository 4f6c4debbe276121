#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/channel_table.h"
#include "core/dvr_filter.h"
#include "core/dvr_states.h"
#include "core/job_list_owner.h"
#include "core/missed_job_cause.h"
#include "core/recorder_settings.h"
#include "core/recorder_settings_file.h"
#include "core/recorder_steps.h"
#include "core/recording_watch.h"
#include "platform/message_dialogs.h"
#include "shell/date_time.h"
#include "shell/singleton.h"

namespace recolino {

namespace platform {
class Clock;
class FileSizeProbe;
class Timer;
}  // namespace platform

class TDvrJob;
class TDvrJobList;

/// What the recorder is given: its clock and timer, and the step objects that know how each
/// outside action is done on this machine.
struct RecorderServices {
    platform::Clock& clock;
    platform::Timer& timer;
    CaptureSteps& capture;
    PowerSteps& power;
    WakeUpSteps& wakeUp;
    AutostartSteps& autostart;
    BiosSteps& bios;
    GuideFactory* guides = nullptr;  ///< none: no programme guide in this run
    /// The settings the recorder reads and writes, shared with the step objects made before
    /// it; none: the recorder keeps its own.
    RecorderSettings* settings = nullptr;
    /// When the machine last started; 0: not known. A job due before it was missed because
    /// the machine was off.
    TDateTime machineStart = 0;
    /// Asks the sizes of the capture files; none: recordings are not watched.
    platform::FileSizeProbe* fileSizes = nullptr;
};

/// The recorder: owns the job list, the channel table, the filters and the settings, and runs
/// the head job of the list from a one-second tick.
class TDVR : public TSingleton<TDVR>, public JobListOwner, private RecorderSettingsHooks {
    /// The settings of a recorder given none; before Settings, which may refer to them.
    std::unique_ptr<RecorderSettings> ownSettings_;

  public:
    /// Reads joblist.lst beside the settings file and every recorder setting, then starts
    /// the timer.
    TDVR(std::string settingsPath, RecorderServices services);
    /// Stops the timer first, then writes the settings and the job file.
    ~TDVR() override;

    int State() const { return state_; }
    void SetState(int state);
    void NotifyStateChange(int code);
    /// The one listener: (code, 0).
    std::function<void(int, int)> OnStateChange;

    TDvrJobList& JobList() { return *jobs_; }
    const TDvrJobList& JobList() const { return *jobs_; }

    /// STOP: marks the running job done; the next tick ends the run. False when idle.
    bool MarkJobDone();
    /// The head job is being started, recorded or updated: it must stay in the list.
    bool HeadInUse() const;
    /// The guide's update thread has ended (handed over on the UI thread).
    void NotifyEpgEndUpdate();
    /// Moves a repeating job to its next occurrence; false when the caller should delete it.
    bool RescheduleJob(TDvrJob& job, bool force);
    bool IsDeletedFilterJob(int channel, TDateTime start) const;

    /// The gaps of the last recording that ended; empty when its files grew throughout.
    const std::vector<RecordingGap>& LastRecordingGaps() const { return lastGaps_; }
    /// What is wrong with the running recording's capture; empty when nothing is.
    std::string RecordingTrouble() const { return watch_ ? watch_->Trouble() : std::string(); }

    /// The one-second tick.
    void Tick();

    /// Installs the programme guide (none: update jobs are dropped with an error), destroying
    /// the previous one. A guide made for another recorder is refused (std::logic_error).
    void SetEpg(std::unique_ptr<GuideSteps> guide);
    GuideSteps* Epg() const { return guide_.get(); }
    /// A guide is set and no update runs: one may be started now.
    bool CanUpdateGuideNow() const { return guide_ && state_ != DVR_ST_UpdatingEpg; }
    /// Plans a guide update from now on and, when nothing else is due or running, starts it
    /// at once without a count-down; otherwise it waits its turn. False when none can start.
    bool UpdateGuideNow();
    void SetAutoRecording(AutoRecordingSteps* autoRecording) { autoRecording_ = autoRecording; }
    /// Turns guide entries matching the filters into jobs (nothing without auto-recording).
    void CheckFilters();

    /// Writes the recorder's part of the settings file now (settings and channel dialogs).
    void SaveSettings();

    bool IgnoreShutdownFlag = false;  ///< the main window's "Shutdown-Flag ignorieren"
    RecorderSettings& Settings;
    ChannelTable Channels;
    std::array<TDvrFilter, 10> Filters;
    std::vector<std::string> DeletedFilterJobs;  ///< entries "start;channel"

    // JobListOwner
    TDateTime Now() const final;
    std::string ChannelNameOf(int channel) const override;
    std::string CaptureFileMask() const override { return Settings.CaptureFileMask; }
    void AddDeletedFilterJob(const std::string& entry) override;
    void SetUpNextWakeUp() override;
    void ClearBiosAlarm() override;
    bool TaskExists() override;
    void DeleteTask() override;
    void UpdateAutostartEntry() override;

  private:
    /// What one tick decides on its way.
    struct TickDecision {
        int powerAction = kPowerNone;
        bool confirmed = false;
        bool changed = false;
    };
    /// The head as a count-down or a wait found it. The list may change meanwhile (commands,
    /// the main window, filters); afterwards the tick goes on only with this very job.
    struct HeadSnapshot {
        const TDvrJob* job = nullptr;
        TDateTime start = 0;
        TDateTime stop = 0;
        int channel = 0;
    };

    void TickJobs(TDateTime now);
    /// Idle, and the head is neither done nor due nor over.
    bool HeadWaits(TDateTime now) const;
    /// Ticks far apart: the machine slept in between (or the program was held up).
    void NoteTickGap(TDateTime now);
    /// Why a job that should have started at start did not, as far as the recorder knows.
    MissedJobFacts MissedFacts(const TDvrJob& job) const;
    void RunTickSteps(TickDecision& decision);
    void TickRecording();
    void TickGuideUpdate();
    void TickAfterRun(TickDecision& decision);
    void ChoosePowerAction(const TDvrJob& head, TickDecision& decision);
    void TickMissedJobs(TickDecision& decision);
    void TickDueJob(TickDecision& decision);
    void StartGuideUpdate();
    bool StartGuideRun();
    platform::ModalResult ConfirmRecording(const TDvrJob& head);
    /// DvrConfirm, after writing what the tick changed so far.
    platform::ModalResult CountDown(const std::string& text, int seconds);
    void StartRecording(TickDecision& decision, const HeadSnapshot& due);
    HeadSnapshot SnapshotHead();
    /// The snapshot's job is still the head, with the same times and channel.
    bool HeadUnchanged(const HeadSnapshot& snapshot) const;
    void SkipHead(TickDecision& decision);
    void FinishTick(const TickDecision& decision);

    bool StartRec(TDvrJob& job);
    bool StopRec();
    void DeleteHead();
    bool SecondJobTakesOver() const;
    /// The watch's look; a new or cleared trouble is reported to the listener.
    void LookAtCapture(TDvrJob& head, bool captureRuns);
    TDvrJob& Head();

    void LoadSettings();
    RecorderSettingsData SettingsData();

    // RecorderSettingsHooks
    void SelectCmosProfile(const std::string& name) override;
    std::string GetBiosName() override;
    void CreateGuide(GuideSource source) override;

    std::string settingsPath_;
    RecorderServices services_;
    int state_ = DVR_ST_Busy;
    TDateTime lastTick_ = 0;
    TDateTime asleepFrom_ = 0;  ///< the last gap between ticks, when there was one
    TDateTime asleepUntil_ = 0;
    bool startingHead_ = false;  ///< between a confirmed start and StartRec's end
    bool settingsRead_ = false;  ///< the task and autostart checks wait for the settings
    std::unique_ptr<TDvrJobList> jobs_;
    std::unique_ptr<GuideSteps> guide_;
    AutoRecordingSteps* autoRecording_ = nullptr;
    std::unique_ptr<RecordingWatch> watch_;
    std::vector<RecordingGap> lastGaps_;  ///< none without a file size probe
};

}  // namespace recolino
