#pragma once

#include <string>

#include "platform/command_runner.h"
#include "platform/linux/rtc_wake_alarm.h"
#include "platform/linux/systemd_units.h"
#include "platform/wake_task_api.h"

namespace recolino::platform {

struct SystemdWakeTaskConfig {
    std::string unitFolder;  ///< the user's unit folder, see DefaultUserUnitFolder
    std::string program;     ///< the recorder's executable, started by the task
    /// Carried into the service so the started copy finds the running one and its program
    /// folder (DISPLAY, RECOLINO_HOME, ...).
    EnvironmentList environment;
    std::string timeZone;  ///< for OnCalendar=; empty: the user manager's local time
};

/// The reactivation task in two parts, because a user's timer cannot wake a sleeping machine:
/// a user timer + service pair named after the task that starts the recorder at the moment,
/// and the kernel's RTC wake alarm armed for the same moment. A missing user manager or helper
/// is logged once; the other part still works.
class SystemdWakeTaskApi : public WakeTaskApi {
  public:
    SystemdWakeTaskApi(SystemdWakeTaskConfig config, CommandRunner& runner, RtcWakeAlarm& rtc);

    bool Create(const WakeTask& task) override;
    bool Delete(const std::string& name) override;
    /// Both unit files exist and were written by the program.
    bool Exists(const std::string& name) override;
    double NextRunTime(const std::string& name) override;
    /// 0 when the user's service manager answers.
    int StartSchedulingService() override;

  private:
    std::string UnitPath(const std::string& unitName, const char* suffix) const;
    bool WriteUnits(const WakeTask& task, const std::string& unitName);
    CommandResult Systemctl(std::vector<std::string> arguments);

    SystemdWakeTaskConfig config_;
    CommandRunner& runner_;
    RtcWakeAlarm& rtc_;
    bool managerReported_ = false;
};

/// $XDG_CONFIG_HOME/systemd/user, or ~/.config/systemd/user.
std::string DefaultUserUnitFolder();
/// The local time zone's name ("Europe/Berlin") from the TZ variable's value (may be null),
/// <etcRoot>/timezone or the <etcRoot>/localtime link: the first that names a zone of the
/// zone database. Empty when none does.
std::string LocalTimeZoneName(const char* tzVariable, const std::string& etcRoot = "/etc",
                              const std::string& zoneInfoFolder = "/usr/share/zoneinfo");

}  // namespace recolino::platform
