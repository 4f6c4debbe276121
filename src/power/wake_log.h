#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "power/planned_wake_up.h"

namespace recolino {

enum class WakeOutcome {
    OnTime,    ///< up before the job needed it
    Late,      ///< up, but after the moment the job should have started
    NotWoken,  ///< came up long after the planned moment: by hand, or not at all
};

/// One checked wake-up.
struct WakeResult {
    WakeOutcome outcome = WakeOutcome::OnTime;
    std::int64_t cameUp = 0;  ///< Unix seconds the machine came up
    PlannedWakeUp planned;

    /// Seconds the machine came up after the planned moment; negative when early.
    std::int64_t Deviation() const { return cameUp - planned.wakeAt; }
    bool Woke() const { return outcome != WakeOutcome::NotWoken; }
};

/// The last results of checked wake-ups, oldest first, in a file beside the wake-up record.
class TWakeLog {
  public:
    static constexpr std::size_t kKept = 30;

    explicit TWakeLog(std::string path);

    void Add(const WakeResult& result);
    /// At most kKept, oldest first; lines that cannot be read are left out.
    std::vector<WakeResult> Entries() const;

  private:
    std::string path_;
};

/// The result in a few words for the wake log page: on time (seconds early or late), late, or
/// not woken.
std::string OutcomeText(const WakeResult& result);

/// Share of the results in which the machine woke, 0 to 1; 0 for none.
double WokenShare(const std::vector<WakeResult>& results);
/// The mechanisms (with their detail) whose last two results both failed, in order of first
/// appearance.
std::vector<PlannedWakeUp> RepeatedFailures(const std::vector<WakeResult>& results);

}  // namespace recolino
