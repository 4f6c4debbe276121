#include "epg/auto_recording_decision.h"

#include "core/dvr.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "epg/telecast.h"
#include "shell/format_date_time.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

HitDecision DecideHit(const TDVR& dvr, const TTelecast& telecast) {
    HitDecision decision;
    decision.channel = dvr.Channels.FindChannel(telecast.ChannelName);
    if (decision.channel == -1) {
        decision.outcome = HitOutcome::ChannelWithoutNumber;
        return decision;
    }
    decision.start = telecast.StartsAt - dvr.Settings.StartEarlier * kOneMinute;
    decision.stop = telecast.EndsAt + dvr.Settings.StopLater * kOneMinute;
    const TDvrJobList& jobs = dvr.JobList();
    if (jobs.JobExists(decision.channel, decision.start, decision.stop))
        decision.outcome = HitOutcome::AlreadyPlanned;
    else if (dvr.IsDeletedFilterJob(decision.channel, decision.start))
        decision.outcome = HitOutcome::DeletedByUser;
    else if ((decision.collidingJob = jobs.FindCollision(decision.channel, decision.start,
                                                         decision.stop, nullptr, true)))
        decision.outcome = HitOutcome::CollidesWith;
    return decision;
}

std::vector<HitDecision> DecideHits(const TDVR& dvr, const TTelecastList& hits,
                                    bool ignoreRepeats) {
    const std::vector<int> originals =
        ignoreRepeats ? hits.RepeatedBroadcasts() : std::vector<int>(hits.Count(), -1);
    std::vector<HitDecision> decisions;
    for (int i = 0; i < hits.Count(); ++i) {
        const int original = originals[static_cast<std::size_t>(i)];
        if (original < 0) {
            decisions.push_back(DecideHit(dvr, hits.Telecast(i)));
            continue;
        }
        HitDecision repeat;
        repeat.outcome = HitOutcome::RepeatOf;
        repeat.repeatedBroadcast = &hits.Telecast(original);
        decisions.push_back(repeat);
    }
    return decisions;
}

std::string HitDecisionText(const HitDecision& decision) {
    switch (decision.outcome) {
        case HitOutcome::BecomesJob:
            return TL("F_AutoRecording.Result.BecomesJob", "wird Job");
        case HitOutcome::AlreadyPlanned:
            return TL("F_AutoRecording.Result.AlreadyPlanned", "bereits geplant");
        case HitOutcome::RepeatOf:
            return FormatText(TL("F_AutoRecording.Result.RepeatOf", "Wiederholung von: %s"),
                              {FormatDateTime("ddddd hh:nn", decision.repeatedBroadcast->StartsAt) +
                               " " + decision.repeatedBroadcast->Title});
        case HitOutcome::CollidesWith:
            return FormatText(TL("F_AutoRecording.Result.CollidesWith", "kollidiert mit: %s"),
                              {decision.collidingJob->JobName + " (" +
                               decision.collidingJob->DisplayText() + ")"});
        case HitOutcome::ChannelWithoutNumber:
            return TL("F_AutoRecording.Result.ChannelWithoutNumber", "Sender ohne Nummer");
        case HitOutcome::DeletedByUser:
            return TL("F_AutoRecording.Result.DeletedByUser", "vom Benutzer gelöscht");
    }
    return {};
}

}  // namespace recolino
