#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/recorder_settings.h"
#include "core/recorder_steps.h"
#include "shell/date_time.h"

namespace recolino {

namespace platform {
class Autostart;
class Clock;
}  // namespace platform

/// What happens to the autostart entry.
enum class AutostartAction { Keep, Write, Delete };

/// The AutoStart rule: 0 never (delete), 1 always (write when absent), 2 while jobs are
/// planned (write; delete when the list is empty, or when the reactivation task runs at least
/// three hours from now, since the task then starts the program itself). A missing
/// nextReactivation means there is no task.
AutostartAction ChooseAutostartAction(int mode, bool present, bool hasJobs,
                                      std::optional<TDateTime> nextReactivation, TDateTime now);

/// Keeps the desktop's autostart entry ("<program> -minimize", in the program folder it runs
/// with now) in line with the AutoStart setting. The recorder calls it after every change of
/// the planned wake-ups, when the setting is read or set, and before the PC goes down. Nothing
/// is written or removed before the user has confirmed the first settings.
class AutostartEntry : public AutostartSteps {
  public:
    struct Sources {
        std::function<int()> mode;  ///< the AutoStart setting
        /// The reactivation task's next run; nothing when the task does not exist.
        std::function<std::optional<TDateTime>()> nextReactivation;
        /// The user has confirmed settings (the settings file exists): not the first start.
        std::function<bool()> settingsConfirmed;
    };

    /// programFolder: where the started program keeps its files, handed on as RECOLINO_HOME.
    AutostartEntry(platform::Autostart& autostart, const platform::Clock& clock,
                   std::string programPath, std::string programFolder, Sources sources);

    void UpdateAutostartEntry(const TDvrJobList& jobs) override;
    /// The rule for a list with or without jobs.
    void Apply(bool hasJobs);

  private:
    platform::Autostart& autostart_;
    const platform::Clock& clock_;
    std::string programPath_;
    std::string programFolder_;
    Sources sources_;
};

/// Stores the AutoStart mode and applies it at once (settings dialog).
void SetAutoStart(RecorderSettings& settings, int mode, AutostartSteps& autostart,
                  const TDvrJobList& jobs);

}  // namespace recolino
