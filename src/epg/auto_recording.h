#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/recorder_steps.h"

namespace recolino {

class TDVR;
class TDvrFilter;
class TEPG;
class TTelecast;
class TTelecastList;

/// The auto-recording check: every active filter's broadcasts become jobs carrying the
/// filter's letter. Filters the guide cannot run are switched off; every problem goes to the
/// error log, none opens a message box, since the check also runs unattended after an update.
class TAutoRecording : public AutoRecordingSteps {
  public:
    explicit TAutoRecording(TDVR& dvr);

    /// Filters 1 to 10 in order; nothing without a guide.
    void CheckFilters() override;

  private:
    void CheckEachFilter(TEPG& guide);
    /// The broadcasts of every active generic filter the guide runs, all from one pass over
    /// the guide (index: filter number - 1); null for the other filters, and for all when that
    /// pass failed.
    std::vector<std::unique_ptr<TTelecastList>> FetchGenericBroadcasts(TEPG& guide);
    /// False when the filter was switched off.
    bool FetchBroadcasts(TEPG& guide, TDvrFilter& filter, int number, TTelecastList& list);
    /// Plans the broadcasts; the names of channels without a number are collected.
    void PlanBroadcasts(const TTelecastList& list, int number,
                        std::vector<std::string>& unknownChannels);
    void PlanBroadcast(const TTelecast& telecast, int number,
                       std::vector<std::string>& unknownChannels);

    TDVR& dvr_;
};

/// The flags of a job made by filter number (1..10): the default flags and the letter A..J.
std::string FilterJobFlags(const std::string& defaultFlags, int number);

}  // namespace recolino
