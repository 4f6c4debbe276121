#pragma once

#include <memory>
#include <string>

#include "core/cmos_profile.h"
#include "core/recorder_settings_file.h"

namespace recolino {

class TDVR;
class TDvrJob;
class TDvrJobList;

/// The recorder's tick decides what happens; these objects know how it is done on this
/// machine. The recorder owns one of each and calls them from the tick on the UI thread.

/// Tuner and capture program, line-in mute, Scroll Lock, disk wake-up.
class CaptureSteps {
  public:
    virtual ~CaptureSteps() = default;

    /// Runs the tuner script for the job (or none); true when the script was run.
    virtual bool ChangeChannel(const TDvrJob* job) = 0;
    /// Starts the capture program and types the job's capture script into it; true when the
    /// capture runs. The recorder sets its state to recording afterwards.
    virtual bool StartRec(TDvrJob& job) = 0;
    /// Ends the capture program (restore, Escape, close) when wasRecording, resets Scroll Lock
    /// and unmutes the line input. The recorder handles state, notification and log line.
    virtual void StopCapture(bool wasRecording) = 0;
    /// The capture program started by StartRec still runs.
    virtual bool IsCaptureRunning() const = 0;
    /// How the capture program ended, for the log ("1", "Signal 9"); "?" when not known.
    virtual std::string CaptureEndStatus() const { return "?"; }
    /// The full path of the job's capture file; empty when this kind does not know it.
    virtual std::string CaptureFilePath(const TDvrJob& /*job*/) const { return {}; }
    /// This kind can start a stalled or ended capture again on its own.
    virtual bool CaptureResumable() const { return false; }
    /// Ends the capture program if it still runs and starts it again writing to partPath;
    /// true when it runs.
    virtual bool ResumeCapture(TDvrJob& /*job*/, const std::string& /*partPath*/) { return false; }

    virtual void ReadCaptureSettings() = 0;
    /// Reads the disk spin-down time-out (seconds) and derives the disk wake-up interval.
    virtual void ReadSpinDownTimeout() = 0;
    virtual void HddWakeUp() = 0;
    virtual bool GetLineMuteValue() = 0;
    virtual void MuteLine() = 0;
    /// Called every tick while recording.
    virtual void ScrollLockBlink() = 0;
};

/// Power actions after a job and the boot menu.
class PowerSteps {
  public:
    virtual ~PowerSteps() = default;

    /// kind: 0 hibernate, 1 suspend, 2 reboot, 3 power off, 4 reboot into the secondary system,
    /// 5 reboot into the primary system. confirmed: the count-down was already answered.
    virtual void PerformPowerAction(int kind, bool confirmed) = 0;
    virtual void SetBootDefault(const std::string& bootEntry) = 0;
    /// True when the running system is the primary one (or no dual boot is set up).
    virtual bool IsPrimaryOSRunning() = 0;
    /// Keeps the desktop from suspending or shutting down the machine while recording.
    virtual void HoldRecordingSleepBlock(bool recording) = 0;
};

/// BIOS alarm and reactivation timer for the coming jobs.
class WakeUpSteps {
  public:
    virtual ~WakeUpSteps() = default;

    /// BIOS alarm for the first job with 'c', reactivation for the first job with 'r'.
    virtual void SetUpNextWakeUp(const TDvrJobList& jobs) = 0;
    virtual void ClearBiosAlarm() = 0;
    virtual bool TaskExists() = 0;
    virtual void DeleteTask() = 0;
    /// The job's wake-up was checked when the machine came up, and it had not woken.
    virtual bool MachineDidNotWakeFor(const TDvrJob& job) const = 0;
};

/// The BIOS alarm's CMOS profiles and the BIOS identification. The object keeps the profile
/// list and the active profile for the recorder's lifetime; the settings read and write them.
class BiosSteps {
  public:
    virtual ~BiosSteps() = default;

    virtual TCmosProfiles& CmosProfiles() = 0;
    /// Makes the named profile the active one; an unknown name is reported and leaves none.
    virtual void SelectCmosProfile(const std::string& name) = 0;
    /// The present BIOS identification; empty on machines that do not tell.
    virtual std::string GetBiosName() = 0;
    /// The present BIOS's release date as the machine tells it; empty when it does not.
    virtual std::string GetBiosDate() = 0;
};

/// The programme guide's update, when a guide is configured. The recorder owns it.
class GuideSteps {
  public:
    virtual ~GuideSteps() = default;

    /// Starts the update thread; false (or a std::logic_error) when an update already runs.
    virtual bool StartUpdate() = 0;
    virtual void CancelUpdate() = 0;
    /// The recorder the guide was made for; another recorder refuses to install it.
    virtual const TDVR* Owner() const = 0;
};

/// Makes the guide a setting asks for. Throws EOdbcInitError when its database cannot be set
/// up; nullptr when this build has no such source.
class GuideFactory {
  public:
    virtual ~GuideFactory() = default;
    virtual std::unique_ptr<GuideSteps> MakeGuide(TDVR& owner, GuideSource source) = 0;
};

/// Turns guide entries matching the auto-recording filters into jobs.
class AutoRecordingSteps {
  public:
    virtual ~AutoRecordingSteps() = default;
    virtual void CheckFilters() = 0;
};

/// Keeps the desktop's autostart entry in line with the AutoStart setting and the jobs.
class AutostartSteps {
  public:
    virtual ~AutostartSteps() = default;
    virtual void UpdateAutostartEntry(const TDvrJobList& jobs) = 0;
};

}  // namespace recolino
