#pragma once

#include <optional>

#include "shell/date_time.h"

namespace recolino {

class TDvrJob;
class TDvrJobList;

/// What the job editor's OK checks look at.
struct JobCheckInput {
    TDateTime start = 0;
    TDateTime stop = 0;
    TDateTime now = 0;
    int channel = -1;  ///< -1 when no channel is chosen
    const TDvrJobList& jobs;
    const TDvrJob* editedJob = nullptr;  ///< left out of the collision search
    /// The stop of the guide broadcast chosen in the editor, when there is one.
    std::optional<TDateTime> broadcastStop;
    int stopLater = 0;  ///< minutes added to a broadcast's stop
    /// A guide update is never refused for a collision: it moves behind what is in its way.
    bool guideUpdate = false;
};

struct JobCheckResult {
    bool accepted = false;
    /// The user chose to record the whole broadcast: the editor's new stop.
    std::optional<TDateTime> correctedStop;
    /// Refused for a collision, and the user chose to open this colliding job instead.
    const TDvrJob* jobToOpen = nullptr;
};

/// The seven checks before a job is taken, in order: blocking errors for a stop before the
/// start, a stop in the past, less than 10 seconds and a collision; questions for more than
/// 4 hours, a start more than 7 days ahead, and a chosen broadcast that would be cut off. A
/// collision names every job in the way and offers to open the first.
/// Errors and questions go through the message dialogs and wait for the user.
JobCheckResult CheckJob(const JobCheckInput& input);

}  // namespace recolino
