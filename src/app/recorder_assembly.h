#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/guide_factory.h"
#include "control/capture_kind_choice.h"
#include "control/command_capture_control.h"
#include "control/disk_wake_up.h"
#include "control/tuner_capture_control.h"
#include "core/autostart_entry.h"
#include "core/dvr.h"
#include "core/recorder_settings.h"
#include "power/bios_alarm.h"
#include "power/bios_profiles.h"
#include "power/cmos_access.h"
#include "power/power_actions.h"
#include "power/wake_check.h"
#include "power/wake_log.h"
#include "power/wake_record.h"
#include "power/wake_test.h"
#include "power/wake_up.h"

namespace recolino {

namespace platform {
class Autostart;
class BootClock;
class BootMenu;
class CmosPorts;
class KeyboardApi;
class MixerApi;
class PowerApi;
class ProcessApi;
class Registry;
class SleepSignal;
class SystemInfo;
class WakeTaskApi;
class FileSizeProbe;
class UiDispatcher;
class WindowApi;
}  // namespace platform

class TAutoRecording;

/// What the recorder reaches the machine through: the Linux objects in the program, fakes in
/// tests. Owned elsewhere; they outlive the assembly.
struct PlatformServices {
    platform::Clock& clock;  ///< the GUI clock, whose waits keep the window alive
    platform::Timer& timer;
    platform::ProcessApi& processes;
    platform::WindowApi& windows;
    platform::KeyboardApi& keyboard;
    platform::MixerApi& mixer;
    platform::Registry& registry;
    platform::PowerApi& power;
    platform::BootMenu& bootMenu;
    platform::CmosPorts& cmosPorts;
    platform::WakeTaskApi& wakeTasks;
    platform::SystemInfo& systemInfo;
    platform::Autostart& autostart;
    DiskWakeUp::DriveOf driveOf;  ///< a folder's mount point, for the disk wake-up
    std::string programPath;      ///< the executable the autostart entry starts
    platform::UiDispatcher& ui;   ///< receives the end of each guide update
    /// The guide worker's own process, window and keyboard objects (not shared with the
    /// user-interface thread); none: guide sources that run outside programs are not made.
    const GuideProgramServices* guidePrograms = nullptr;
    /// The time since boot, for checking the wake-ups; none: they are not checked.
    const platform::BootClock* bootClock = nullptr;
};

/// What the command kind of tuner and capture needs beyond the platform. Left empty, an X
/// display counts as reachable and commands run in the user's videos folder.
struct CommandKindServices {
    std::function<bool()> hasWindowDisplay;
    /// The catalogue's recording folders (RawRecSearchPaths); commands run in the first.
    std::function<std::vector<std::string>()> catalogueFolders;
    /// Asks the sizes of capture files; none: recordings are not watched.
    platform::FileSizeProbe* fileSizes = nullptr;
};

/// The recorder (TDVR.Create) together with the step objects that carry out its decisions.
/// The assembly owns the settings the recorder and its steps share, so the steps are made
/// first and the recorder is constructed with them. The steps must outlive the recorder: its
/// owner (the main window) frees it first, and an assembly that still holds it frees it
/// before the steps.
class RecorderAssembly {
  public:
    RecorderAssembly(std::string settingsPath, PlatformServices services,
                     CommandKindServices commandKind = {});
    ~RecorderAssembly();
    RecorderAssembly(const RecorderAssembly&) = delete;
    RecorderAssembly& operator=(const RecorderAssembly&) = delete;

    /// Valid until the recorder is taken.
    TDVR& Recorder() { return *recorder_; }
    /// Hands the recorder to its owner, whose freeing it is TDVR.Destroy.
    std::unique_ptr<TDVR> TakeRecorder() { return std::move(recorder_); }

    PowerSteps& Power() { return power_; }
    BiosSteps& Bios() { return bios_; }
    /// Makes the guide the settings ask for (the settings dialog replaces it this way).
    GuideFactory& Guides() { return guides_; }
    /// The CMOS port access; -RemoveIodriver removes its driver.
    TCmosAccess& Cmos() { return cmos_; }
    /// The results of the checked wake-ups.
    const TWakeLog& WakeLog() const { return wakeLog_; }
    /// The wake test on demand.
    TWakeTest& WakeTest() { return wakeTest_; }
    /// Checks the wake-up the machine came up for, warns about a mechanism that keeps failing,
    /// and checks again after every resume. Before the recorder's first tick, so that a job
    /// missed for want of a wake-up says so. Nothing without a boot clock.
    void CheckWakeUps(platform::SleepSignal& sleep);

  private:
    AutostartEntry::Sources AutostartSources(const std::string& settingsPath);
    CommandServices CommandsOf(CommandKindServices& commandKind);
    /// When the machine last started (now less the time since boot); 0 when not known.
    TDateTime MachineStart() const;
    /// Reports the wake tests among the results and sets the recordings' wake-ups again,
    /// which a test replaced.
    void FinishWakeTests(const std::vector<WakeResult>& results);

    PlatformServices services_;
    platform::FileSizeProbe* fileSizes_;
    RecorderSettings settings_;
    TCmosAccess cmos_;
    TBiosProfiles bios_;
    TBiosAlarm biosAlarm_;
    RecorderGuideFactory guides_;
    AutostartEntry autostart_;
    TWakeRecord wakeRecord_;
    TWakeLog wakeLog_;
    std::optional<TWakeCheck> wakeCheck_;
    TWakeUp wakeUp_;
    TWakeTest wakeTest_;
    TunerCaptureControl windowCapture_;
    CommandCaptureControl commandCapture_;
    CaptureKindChoice capture_;
    TPowerActions power_;
    const TDvrJobList* jobs_ = nullptr;       ///< the recorder's list, which outlives its taking
    const ChannelTable* channels_ = nullptr;  ///< the recorder's table, likewise
    std::unique_ptr<TAutoRecording> autoRecording_;  ///< outlives the recorder that calls it
    std::unique_ptr<TDVR> recorder_;  ///< last, so that it goes before the steps it calls
};

}  // namespace recolino
