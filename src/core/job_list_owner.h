#pragma once

#include <string>

#include "shell/date_time.h"

namespace recolino {

/// What the job list and its jobs ask of the recorder that owns them.
class JobListOwner {
  public:
    virtual ~JobListOwner() = default;

    /// The present moment, from the recorder's clock.
    virtual TDateTime Now() const = 0;
    /// The channel table's name for a channel number; empty when it has none.
    virtual std::string ChannelNameOf(int channel) const = 0;
    /// The setting the capture file names are made from.
    virtual std::string CaptureFileMask() const = 0;
    /// Remembers a deleted auto-recording job (entry text of DeletedFilterJobEntry) so the
    /// filters do not bring it back.
    virtual void AddDeletedFilterJob(const std::string& entry) = 0;

    /// BIOS alarm for the first job with 'c', reactivation for the first job with 'r'.
    virtual void SetUpNextWakeUp() = 0;
    virtual void ClearBiosAlarm() = 0;
    /// The reactivation task exists / delete it.
    virtual bool TaskExists() = 0;
    virtual void DeleteTask() = 0;
    /// Brings the desktop's autostart entry in line with the jobs.
    virtual void UpdateAutostartEntry() = 0;
};

}  // namespace recolino
