#pragma once

#include <functional>
#include <string>

#include "core/recorder_settings.h"
#include "core/recorder_steps.h"
#include "platform/boot_menu.h"
#include "platform/power_api.h"

namespace recolino {

/// Puts the machine into the state a job asks for, after a count-down the user can cancel,
/// and chooses the system the boot menu starts next.
class TPowerActions : public PowerSteps {
  public:
    /// The recorder's job list, read when a reboot hands it to the autostart entry. The
    /// actions are made before the recorder and its list.
    using JobsSource = std::function<const TDvrJobList&()>;

    TPowerActions(const RecorderSettings& settings, platform::PowerApi& power,
                  platform::BootMenu& bootMenu, AutostartSteps& autostart, JobsSource jobs);

    /// kind 0 hibernate, 1 suspend, 2 reboot, 3 power off, 4 reboot into the secondary
    /// system, 5 reboot into the primary system. Unless confirmed, a count-down dialog asks
    /// first; the answer decides whether the action goes ahead.
    void PerformPowerAction(int kind, bool confirmed) override;
    /// Makes the boot menu start that entry next; an unknown entry changes nothing.
    void SetBootDefault(const std::string& bootEntry) override;
    /// True without a dual boot set up, and when the running system cannot be told (so the
    /// recorder never keeps rebooting into a system it cannot recognise).
    bool IsPrimaryOSRunning() override;

    bool RebootSystem();
    /// Keeps the desktop from suspending or shutting down the machine while a recording runs.
    void HoldRecordingSleepBlock(bool recording) override;

  private:
    bool UserLetsGoAhead(int kind);
    void Act(int kind);

    const RecorderSettings& settings_;
    platform::PowerApi& power_;
    platform::BootMenu& bootMenu_;
    AutostartSteps& autostart_;
    JobsSource jobs_;
};

}  // namespace recolino
