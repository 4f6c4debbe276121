#pragma once

#include <memory>
#include <string>

#include "app/guide_factory.h"
#include "app/late_bound_steps.h"
#include "control/disk_wake_up.h"
#include "core/dvr.h"
#include "power/bios_alarm.h"
#include "power/bios_profiles.h"
#include "power/cmos_access.h"

namespace recolino {

namespace platform {
class Autostart;
class BootMenu;
class CmosPorts;
class KeyboardApi;
class MixerApi;
class PowerApi;
class ProcessApi;
class Registry;
class SystemInfo;
class WakeTaskApi;
class UiDispatcher;
class WindowApi;
}  // namespace platform

class AutostartEntry;
class TAutoRecording;
class TPowerActions;
class TunerCaptureControl;
class TWakeUp;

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
};

/// The recorder (TDVR.Create) together with the step objects that carry out its decisions.
/// The steps must outlive the recorder: its owner (the main window) frees it first, and an
/// assembly that still holds it frees it before the steps.
class RecorderAssembly {
  public:
    RecorderAssembly(std::string settingsPath, PlatformServices services);
    ~RecorderAssembly();
    RecorderAssembly(const RecorderAssembly&) = delete;
    RecorderAssembly& operator=(const RecorderAssembly&) = delete;

    /// Valid until the recorder is taken.
    TDVR& Recorder() { return *recorder_; }
    /// Hands the recorder to its owner, whose freeing it is TDVR.Destroy.
    std::unique_ptr<TDVR> TakeRecorder() { return std::move(recorder_); }

    PowerSteps& Power();
    BiosSteps& Bios() { return bios_; }
    /// The CMOS port access; -RemoveIodriver removes its driver.
    TCmosAccess& Cmos() { return cmos_; }

  private:
    void MakeSteps();
    void BindSteps();

    PlatformServices services_;
    TCmosAccess cmos_;
    TBiosProfiles bios_;
    TBiosAlarm biosAlarm_;
    RecorderGuideFactory guides_;
    LateCaptureSteps lateCapture_;
    LatePowerSteps latePower_;
    LateWakeUpSteps lateWakeUp_;
    LateAutostartSteps lateAutostart_;
    std::unique_ptr<AutostartEntry> autostart_;
    std::unique_ptr<TWakeUp> wakeUp_;
    std::unique_ptr<TPowerActions> power_;
    std::unique_ptr<TunerCaptureControl> capture_;
    std::unique_ptr<TAutoRecording> autoRecording_;
    std::unique_ptr<TDVR> recorder_;  ///< last, so that it goes before the steps it calls
};

}  // namespace recolino
