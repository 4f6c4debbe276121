#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/boot_clock.h"
#include "platform/clock.h"
#include "power/wake_log.h"
#include "power/wake_record.h"

namespace recolino {

/// Seconds around a planned wake-up that still count as that wake-up: a machine may come up
/// this much early (minute-wise alarms, BIOS clocks that drift) ...
inline constexpr std::int64_t kWakeEarlySeconds = 600;
/// ... and this much late while still in time for the job (the wake-up lead) ...
inline constexpr std::int64_t kWakeOnTimeSeconds = 180;
/// ... or late but still woken by the alarm; later than that it was switched on by hand.
inline constexpr std::int64_t kWakeLateSeconds = 1800;

/// How a machine that came up at cameUp stands to a planned wake-up.
enum class WakeJudgement {
    Pending,     ///< not due yet: keep it
    WasRunning,  ///< the machine was up at that moment: nothing to judge
    Judged,      ///< woke or did not: a result
};
/// upSince: the machine was running until then (the moment it went to sleep), if known.
WakeJudgement JudgeWakeUp(const PlannedWakeUp& planned, std::int64_t cameUp, std::int64_t now,
                          std::optional<std::int64_t> upSince);
WakeOutcome OutcomeOf(std::int64_t cameUp, std::int64_t wakeAt);

/// Checks every coming-up of the machine against the wake-ups that were set: at start against
/// the boot moment, after a resume against the moment of the resume. Each result goes into
/// the program log and the wake log.
class TWakeCheck {
  public:
    TWakeCheck(const platform::Clock& clock, const platform::BootClock& boot, TWakeRecord& record,
               TWakeLog& log);

    /// At start: the machine came up at now minus the time since boot. The results judged.
    std::vector<WakeResult> CheckAtStart();
    /// The machine is about to sleep; wake-ups planned before now are no longer due.
    void NoteSleep();
    /// Back from suspend or hibernation: the machine came up now.
    std::vector<WakeResult> CheckAtResume();
    /// A warning in the error log for each mechanism that failed twice in a row.
    void WarnRepeatedFailures() const;
    /// The wake-up for this job (name, start as Unix seconds) was checked and the machine had
    /// not woken for it.
    bool DidNotWakeFor(const std::string& jobName, std::int64_t jobStart) const;

  private:
    std::vector<WakeResult> Check(std::int64_t cameUp, std::optional<std::int64_t> upSince);
    void Report(const WakeResult& result);
    std::int64_t NowSeconds() const;

    const platform::Clock& clock_;
    const platform::BootClock& boot_;
    TWakeRecord& record_;
    TWakeLog& log_;
    std::optional<std::int64_t> asleepSince_;
    std::vector<PlannedWakeUp> notWoken_;
};

}  // namespace recolino
