#include "ui/guide_broadcasts.h"

#include <exception>

#include "core/dvr.h"
#include "epg/epg.h"
#include "shell/log.h"

namespace recolino {

bool GuideBroadcasts::Available() const {
    return dynamic_cast<TEPG*>(dvr_.Epg()) != nullptr;
}

std::vector<Broadcast> GuideBroadcasts::BroadcastsOf(const std::string& channelName,
                                                     TDateTime day) {
    auto* guide = dynamic_cast<TEPG*>(dvr_.Epg());
    if (guide == nullptr)
        return {};
    TTelecastList list;
    try {
        guide->GetTCLByChannel(list, channelName, day);
    } catch (const std::exception& error) {
        LogError(error.what());
        return {};
    }
    std::vector<Broadcast> broadcasts;
    for (int i = 0; i < list.Count(); ++i) {
        const TTelecast& telecast = list.Telecast(i);
        broadcasts.push_back(
            {telecast.StartsAt, telecast.EndsAt, telecast.Title, telecast.Description});
    }
    return broadcasts;
}

}  // namespace recolino
