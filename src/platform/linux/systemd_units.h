#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/wake_task_api.h"

namespace recolino::platform {

/// The first line of every unit file the program writes; files without it are not ours and
/// are never changed or deleted.
inline constexpr std::string_view kUnitMarker =
    "# Written by Recolino for its reactivation task; rewritten whenever the jobs change.";

/// A unit name (without suffix) for a task name: letters, digits, ":", "_", "." and "-" stay,
/// every other byte becomes "\xNN" as systemd-escape writes it, so no task name can reach
/// another folder. Nothing when the name is empty or too long for a unit.
std::optional<std::string> UnitNameOf(std::string_view taskName);

/// "2026-05-03 20:09:00 Europe/Berlin": the local moment with its seconds dropped, in the given
/// time zone (left out when empty).
std::string OnCalendarValue(double wakeUp, std::string_view timeZone);

using EnvironmentList = std::vector<std::pair<std::string, std::string>>;

/// The service that starts the recorder with the task's parameters. Nothing when the program
/// path, a parameter or an environment value cannot be written into a unit.
std::optional<std::string> ServiceUnitText(const WakeTask& task, std::string_view program,
                                           const EnvironmentList& environment);
/// The timer that starts the service once at the wake-up moment.
std::string TimerUnitText(const WakeTask& task, std::string_view serviceName,
                          std::string_view timeZone);

}  // namespace recolino::platform
