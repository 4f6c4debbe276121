#pragma once

#include <string>
#include <vector>

#include "shell/date_time.h"

namespace recolino {

class TDVR;
class TDvrJob;
class TTelecast;
class TTelecastList;

/// What the auto-recording check does with one broadcast a filter found.
enum class HitOutcome {
    BecomesJob,
    AlreadyPlanned,        ///< the same job exists
    RepeatOf,              ///< left out: it repeats an earlier broadcast of the list
    CollidesWith,          ///< another job is in the way
    ChannelWithoutNumber,  ///< the channel table does not know the channel
    DeletedByUser,         ///< the user deleted its job before
};

struct HitDecision {
    HitOutcome outcome = HitOutcome::BecomesJob;
    int channel = -1;
    TDateTime start = 0;  ///< of the job, margins included
    TDateTime stop = 0;
    const TDvrJob* collidingJob = nullptr;         ///< CollidesWith
    const TTelecast* repeatedBroadcast = nullptr;  ///< RepeatOf
};

/// The check's decision for a broadcast against the recorder's channels, settings and jobs as
/// they are now. Changes nothing.
HitDecision DecideHit(const TDVR& dvr, const TTelecast& telecast);

/// The check's decisions for a whole hit list, in its order; with ignoreRepeats a repeat of an
/// earlier broadcast is decided as such.
std::vector<HitDecision> DecideHits(const TDVR& dvr, const TTelecastList& hits, bool ignoreRepeats);

/// The decision in words, for the auto-recording dialog's hit list.
std::string HitDecisionText(const HitDecision& decision);

}  // namespace recolino
