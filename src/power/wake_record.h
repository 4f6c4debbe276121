#pragma once

#include <string>
#include <vector>

#include "power/planned_wake_up.h"

namespace recolino {

/// The wake-ups set at present, kept in a small file so that the next start (after a
/// power-off or a crash) can check whether the machine woke. At most one per mechanism. The
/// file is rewritten crash-safely on every change and removed when nothing is set.
class TWakeRecord {
  public:
    /// path: the file, usually data/WakeUp.txt under the program folder.
    explicit TWakeRecord(std::string path);

    /// Replaces the wake-up of the same mechanism.
    void Set(const PlannedWakeUp& planned);
    void Clear(WakeMechanism mechanism);
    /// What the file holds; a line that cannot be read is logged and left out.
    std::vector<PlannedWakeUp> Entries() const;
    void Replace(const std::vector<PlannedWakeUp>& entries);

  private:
    std::string path_;
};

}  // namespace recolino
