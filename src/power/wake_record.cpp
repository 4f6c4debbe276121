#include "power/wake_record.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "power/wake_file.h"

namespace recolino {

TWakeRecord::TWakeRecord(std::string path) : path_(std::move(path)) {
    RemoveStaleTemporaryFiles(path_);
}

void TWakeRecord::Set(const PlannedWakeUp& planned) {
    std::vector<PlannedWakeUp> entries = Entries();
    std::erase_if(entries,
                  [&](const PlannedWakeUp& e) { return e.mechanism == planned.mechanism; });
    entries.push_back(planned);
    Replace(entries);
}

void TWakeRecord::Clear(WakeMechanism mechanism) {
    std::vector<PlannedWakeUp> entries = Entries();
    const auto removed =
        std::erase_if(entries, [&](const PlannedWakeUp& e) { return e.mechanism == mechanism; });
    if (removed > 0)
        Replace(entries);
}

std::vector<PlannedWakeUp> TWakeRecord::Entries() const {
    return ReadWakeFile(path_, ParsePlannedLine);
}

void TWakeRecord::Replace(const std::vector<PlannedWakeUp>& entries) {
    if (entries.empty()) {
        std::remove(path_.c_str());
        return;
    }
    std::vector<std::string> lines;
    for (const PlannedWakeUp& planned : entries)
        lines.push_back(PlannedLine(planned));
    WriteWakeFile(path_, lines);
}

}  // namespace recolino
