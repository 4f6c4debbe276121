#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/power_api.h"
#include "platform/wake_task_api.h"
#include "power/bios_alarm.h"
#include "power/cmos_access.h"
#include "power/wake_log.h"
#include "power/wake_record.h"

namespace recolino {

enum class WakeTestAction { Suspend, PowerOff };

/// Seconds ahead a wake test wakes: time enough to suspend or shut down.
inline constexpr int kWakeTestLeadSeconds = 180;

/// What a wake test reaches the machine through. Not owned.
struct WakeTestServices {
    const platform::Clock& clock;
    TCmosAccess& cmos;
    TBiosAlarm& biosAlarm;
    platform::WakeTaskApi& tasks;
    platform::PowerApi& power;
    TWakeRecord& record;
    std::string taskName;  ///< the test's own task, so that the recordings' one stays
};

/// A wake-up on demand: set a few minutes ahead with one mechanism, then suspend or shut down;
/// the check at the resume or the next start reports it into the wake log.
class TWakeTest {
  public:
    explicit TWakeTest(WakeTestServices services);

    /// What the mechanism lacks on this machine; empty when it can be set.
    std::string Missing(WakeMechanism mechanism);
    /// Asks, sets the wake-up, remembers it as a test and starts the power change; false when
    /// declined or when a step failed (logged).
    bool Run(WakeMechanism mechanism, WakeTestAction action);
    /// Shows the result of a test when the machine is back, and removes the test's task.
    void Report(const WakeResult& result);

  private:
    bool SetWakeUp(WakeMechanism mechanism, TDateTime wakeAt);

    WakeTestServices services_;
};

}  // namespace recolino
