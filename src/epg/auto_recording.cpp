#include "epg/auto_recording.h"

#include "core/dvr.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "epg/auto_recording_decision.h"
#include "epg/epg.h"
#include "epg/telecast.h"
#include "shell/dvr_log.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

}  // namespace

std::string FilterJobFlags(const std::string& defaultFlags, int number) {
    return defaultFlags + static_cast<char>('A' + number - 1);
}

TAutoRecording::TAutoRecording(TDVR& dvr) : dvr_(dvr) {}

void TAutoRecording::CheckFilters() {
    auto* guide = dynamic_cast<TEPG*>(dvr_.Epg());
    if (guide == nullptr)
        return;
    // A broad filter can make hundreds of jobs and collision lines: the job file and the error
    // log file are written once, when the check ends, and before it reports back.
    {
        const ErrorBurst collisions;
        const TDvrJobList::SaveHold hold(dvr_.JobList(), TDvrJobList::Held::EveryChange);
        CheckEachFilter(*guide);
    }
    guide->ReleaseMemory();
    dvr_.JobList().SaveHeldChanges();
}

void TAutoRecording::CheckEachFilter(TEPG& guide) {
    const std::vector<std::unique_ptr<TTelecastList>> generic = FetchGenericBroadcasts(guide);
    TTelecastList ownList;
    for (int number = 1; number <= static_cast<int>(dvr_.Filters.size()); ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        TDvrFilter& filter = dvr_.Filters[index];
        if (!filter.IsActive())
            continue;
        TTelecastList* list = generic[index].get();
        if (list == nullptr) {
            if (!FetchBroadcasts(guide, filter, number, ownList))
                continue;
            list = &ownList;
        }
        if (dvr_.Settings.IgnoreRepeats)
            list->RemoveRepeats();
        std::vector<std::string> unknownChannels;
        PlanBroadcasts(*list, number, unknownChannels);
        if (!unknownChannels.empty()) {
            LogError(FormatText(TL("F_AutoRecording.Error.ChannelsNotAssigned",
                                   "Autoaufnahme - Filter %d: Folgenden Sendern ist keine "
                                   "Nummer zugeordnet: %s"),
                                {IntToStr(number), JoinNames(unknownChannels)}));
        }
    }
}

std::vector<std::unique_ptr<TTelecastList>> TAutoRecording::FetchGenericBroadcasts(TEPG& guide) {
    std::vector<std::unique_ptr<TTelecastList>> found(dvr_.Filters.size());
    std::vector<const TDvrFilter*> filters;
    std::vector<TTelecastList*> lists;
    for (std::size_t i = 0; i < dvr_.Filters.size(); ++i) {
        const TDvrFilter& filter = dvr_.Filters[i];
        if (!filter.IsActive() || filter.FilterKind != fkGeneric ||
            !guide.IsFilterSupported(filter))
            continue;
        found[i] = std::make_unique<TTelecastList>();
        filters.push_back(&filter);
        lists.push_back(found[i].get());
    }
    try {
        guide.GetTCLByFilters(filters, lists);
    } catch (const std::exception&) {
        // Each filter then runs on its own and is switched off on its own error.
        return std::vector<std::unique_ptr<TTelecastList>>(found.size());
    }
    return found;
}

bool TAutoRecording::FetchBroadcasts(TEPG& guide, TDvrFilter& filter, int number,
                                     TTelecastList& list) {
    if (!guide.IsFilterSupported(filter)) {
        filter.Enabled = false;
        LogError(FormatText(TL("LogInfo.Error.FilterNotSupportedByEpg",
                               "Filter %d nicht kompatibel zu aktuellem EPG - Filter wurde "
                               "deaktiviert"),
                            {IntToStr(number)}));
        return false;
    }
    try {
        guide.GetTCLByFilter(list, filter);
    } catch (const std::exception&) {
        filter.Enabled = false;
        LogError(FormatText(
            TL("LogInfo.Error.SqlFilterInvalid", "Error in Filter %d - Filter wurde deaktiviert"),
            {IntToStr(number)}));
        return false;
    }
    return true;
}

void TAutoRecording::PlanBroadcasts(const TTelecastList& list, int number,
                                    std::vector<std::string>& unknownChannels) {
    for (int i = 0; i < list.Count(); ++i)
        PlanBroadcast(list.Telecast(i), number, unknownChannels);
}

void TAutoRecording::PlanBroadcast(const TTelecast& telecast, int number,
                                   std::vector<std::string>& unknownChannels) {
    const HitDecision decision = DecideHit(dvr_, telecast);
    TDvrJobList& jobs = dvr_.JobList();
    switch (decision.outcome) {
        case HitOutcome::BecomesJob:
            jobs.AddJob(decision.channel, FilterJobFlags(jobs.DefaultFlags, number), telecast.Title,
                        decision.stop, decision.start);
            break;
        case HitOutcome::ChannelWithoutNumber:
            unknownChannels.push_back(telecast.ChannelName);
            break;
        case HitOutcome::CollidesWith:
            LogError("Autorec: " + TL("F_EditJob.Error.CollisionWith", "Aufnahme kollidiert mit:") +
                     " " + decision.collidingJob->JobName + " (" +
                     decision.collidingJob->DisplayText() + ")");
            break;
        case HitOutcome::AlreadyPlanned:
        case HitOutcome::RepeatOf:
        case HitOutcome::DeletedByUser:
            break;
    }
}

}  // namespace recolino
