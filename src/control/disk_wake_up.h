#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/recorder_settings.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "shell/date_time.h"

namespace recolino {

/// Keeps the capture disks from spinning down during a recording (setting PreventHDDSleep) by
/// creating and deleting a small file in the capture folder and the spill folders.
/// Creates and deletes the empty file "lino_HddWakeUp" in the folder; failures are ignored.
void TouchWakeUpFile(const std::string& folder);

class DiskWakeUp {
  public:
    /// The "drive" of a folder: here its mount point; empty when it has none.
    using DriveOf = std::function<std::string(const std::string& folder)>;
    /// Wakes the disk of a folder up.
    using TouchFolder = std::function<void(const std::string& folder)>;

    DiskWakeUp(const RecorderSettings& settings, platform::Registry& registry,
               platform::Clock& clock, DriveOf driveOf, TouchFolder touch);

    /// The capture program's spill folders and capture folder. Without a spill count the list
    /// stays empty and the capture folder keeps its value.
    void ReadCaptureSettings();
    /// The power scheme's disk spin-down time-out (0 when unreadable), and from it the wake-up
    /// interval: time-out - 60 s above 120 s, else 60 s.
    void ReadSpinDownTimeout();
    /// Touches the folders when enabled, the time-out is above 60 s and more than the interval
    /// has passed since the last time.
    void HddWakeUp();

    const std::vector<std::string>& SpillFolders() const { return spillFolders_; }
    const std::string& CaptureFolder() const { return captureFolder_; }
    int SpinDownTimeoutSeconds() const { return spinDownSeconds_; }
    int WakeUpIntervalSeconds() const { return intervalSeconds_; }

  private:
    bool IsDue() const;
    void TouchFolders();

    const RecorderSettings& settings_;
    platform::Registry& registry_;
    platform::Clock& clock_;
    DriveOf driveOf_;
    TouchFolder touch_;
    std::vector<std::string> spillFolders_;  ///< the entries as stored: "a,b,folder"
    std::string captureFolder_;
    int spinDownSeconds_ = 0;
    int intervalSeconds_ = 60;
    TDateTime lastWakeUp_ = 0;  ///< 0: never
};

}  // namespace recolino
