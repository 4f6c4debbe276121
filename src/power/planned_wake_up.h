#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace recolino {

/// How the machine is woken.
enum class WakeMechanism {
    BiosAlarm,  ///< the alarm in the CMOS, through a CMOS profile; from power-off too
    RtcAlarm,   ///< the kernel's RTC alarm with the reactivation timer; from standby
};

/// A wake-up that was set. Moments are Unix seconds (UTC), so a change to or from summer time
/// between setting and waking does not count as being early or late.
struct PlannedWakeUp {
    WakeMechanism mechanism = WakeMechanism::BiosAlarm;
    std::string detail;  ///< the CMOS profile for the BIOS alarm
    std::int64_t wakeAt = 0;
    std::int64_t jobStart = 0;  ///< 0 for a wake test, which has no job
    std::string jobName;

    bool IsTest() const { return jobStart == 0; }
};

/// The mechanism as the logs and the wake log page name it, with its detail.
std::string MechanismText(WakeMechanism mechanism, const std::string& detail);
/// What to try when this mechanism keeps failing.
std::string MechanismAdvice(WakeMechanism mechanism);

/// One line of the program's wake-up files: mechanism, moments and names separated by tabs
/// (tabs and line ends in the names become blanks).
std::string PlannedLine(const PlannedWakeUp& planned);
/// Nothing when the line is not of that form.
std::optional<PlannedWakeUp> ParsePlannedLine(std::string_view line);

}  // namespace recolino
