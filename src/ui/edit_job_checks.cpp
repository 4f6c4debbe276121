#include "ui/edit_job_checks.h"

#include <string>
#include <vector>

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "shell/dvr_dialog.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/edit_job_times.h"

namespace recolino {

namespace {

using platform::DialogKind;

constexpr long long kMsPerHour = 3'600'000;
constexpr long long kMsPerWeek = 7 * 24 * kMsPerHour;
constexpr long long kShortestMs = 10'000;
constexpr long long kLongestMs = 4 * kMsPerHour;
constexpr long long kFarAheadMs = kMsPerWeek;

void ShowError(const std::string& text) {
    DvrError(text, -1);
}

bool AskYesNo(const std::string& text) {
    return ShowDvrDialog(text, DialogKind::Confirmation, platform::mbYes | platform::mbNo,
                         platform::mbYes, -1, false) == platform::mrYes;
}

std::string SureQuestion(const std::string& text) {
    return text + "\r\n\r\n" + TL("F_EditJob.Msg.AreYouSure", "Sind Sie sicher ?");
}

/// Checks 1 to 3: errors that keep the dialog open.
bool TimesAreUsable(const JobCheckInput& input) {
    const long long duration = MillisecondsBetween(input.start, input.stop);
    if (duration <= 0) {
        ShowError(TL("F_EditJob.Msg.EndBeforeStart", "Endzeit liegt VOR Startzeit!"));
        return false;
    }
    if (MillisecondsBetween(input.now, input.stop) <= 0) {
        ShowError(TL("F_EditJob.Msg.RecordInThePast", "Aufnahme liegt in der Vergangenheit !"));
        return false;
    }
    if (duration < kShortestMs) {
        ShowError(TL("F_EditJob.Msg.DurationTooShort", "Aufnahmedauer ist zu kurz !"));
        return false;
    }
    return true;
}

/// Check 4: guide-update jobs are left out; they make way when the job is added. Every job in
/// the way is named with its channel and times (margins included); the user may open the
/// first instead.
std::optional<JobCheckResult> RefusedForCollision(const JobCheckInput& input) {
    const std::vector<TDvrJob*> others =
        input.jobs.FindCollisions(input.channel, input.start, input.stop, input.editedJob, true);
    if (others.empty()) {
        return std::nullopt;
    }
    std::string text = TL("F_EditJob.Msg.CollisionWith", "Aufnahme kollidiert mit:");
    for (const TDvrJob* other : others) {
        text +=
            (others.size() == 1 ? " " : "\r\n- ") + other->JobName + "\r\n" + other->DisplayText();
    }
    text += "\r\n\r\n" + FormatText(TL("F_EditJob.Msg.OpenCollidingJob",
                                       "Den kollidierenden Job \"%s\" öffnen?"),
                                    {others.front()->JobName});
    const bool open =
        ShowDvrDialog(text, DialogKind::Confirmation, platform::mbYes | platform::mbNo,
                      platform::mbNo, -1, false) == platform::mrYes;
    JobCheckResult refused;
    if (open) {
        refused.jobToOpen = others.front();
    }
    return refused;
}

/// Checks 5 and 6: unusual but possible, so the user decides.
bool UnusualTimesConfirmed(const JobCheckInput& input) {
    const long long duration = MillisecondsBetween(input.start, input.stop);
    if (duration > kLongestMs && !AskYesNo(SureQuestion(FormatText(
                                     TL("F_EditJob.Msg.DurationTooLong",
                                        "Aufnahmedauer ist ungewöhnlich lang (über %d Stunden) !"),
                                     {IntToStr(duration / kMsPerHour)})))) {
        return false;
    }
    const long long ahead = MillisecondsBetween(input.now, input.start);
    return ahead <= kFarAheadMs ||
           AskYesNo(SureQuestion(FormatText(
               TL("F_EditJob.Msg.RecordFarInFuture", "Aufnahme beginnt erst in über %d Wochen !"),
               {IntToStr(ahead / kMsPerWeek)})));
}

/// Check 7: a chosen broadcast that ends after the job.
JobCheckResult BroadcastCovered(const JobCheckInput& input) {
    if (!input.broadcastStop || MillisecondsBetween(input.stop, *input.broadcastStop) <= 0) {
        return {true, std::nullopt};
    }
    const platform::ModalResult answer = ShowDvrDialog(
        TL("F_EditJob.Msg.CorrectEndTimeForSelTC",
           "Ausgewählte Sendung wird nicht vollstaendig aufgezeichnet - Endzeit anpassen ?"),
        DialogKind::Warning, platform::mbYes | platform::mbNo | platform::mbCancel, platform::mbYes,
        -1, false);
    switch (answer) {
        case platform::mrYes:
            return {true, *input.broadcastStop + input.stopLater * kOneMinute};
        case platform::mrNo:
            return {true, std::nullopt};
        default:
            return {};
    }
}

}  // namespace

JobCheckResult CheckJob(const JobCheckInput& input) {
    if (!TimesAreUsable(input)) {
        return {};
    }
    if (!input.guideUpdate) {
        if (std::optional<JobCheckResult> refused = RefusedForCollision(input)) {
            return *refused;
        }
    }
    if (!UnusualTimesConfirmed(input)) {
        return {};
    }
    return BroadcastCovered(input);
}

}  // namespace recolino
