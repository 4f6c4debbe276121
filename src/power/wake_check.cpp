#include "power/wake_check.h"

#include <utility>

#include "shell/date_time.h"
#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

std::string MomentText(std::int64_t unixSeconds) {
    return FormatDateTime("c", FromUnixSeconds(unixSeconds));
}

std::string ResultText(const WakeResult& result) {
    const std::int64_t deviation = result.Deviation();
    const std::string mechanism = MechanismText(result.planned.mechanism, result.planned.detail);
    const std::string planned = MomentText(result.planned.wakeAt);
    switch (result.outcome) {
        case WakeOutcome::OnTime:
            return FormatText(
                deviation < 0 ? TL("LogInfo.WokeEarly",
                                   "Wecken hat funktioniert (%s): geplant %s, %s s zu früh.")
                              : TL("LogInfo.WokeOnTime",
                                   "Wecken hat funktioniert (%s): geplant %s, %s s später."),
                {mechanism, planned, IntToStr(deviation < 0 ? -deviation : deviation)});
        case WakeOutcome::Late:
            return FormatText(
                TL("LogInfo.WokeLate", "Wecken zu spät (%s): geplant %s, %s s zu spät."),
                {mechanism, planned, IntToStr(deviation)});
        case WakeOutcome::NotWoken:
            break;
    }
    return FormatText(
        TL("LogInfo.DidNotWake", "System wurde nicht geweckt (%s): geplant %s, gestartet %s."),
        {mechanism, planned, MomentText(result.cameUp)});
}

}  // namespace

WakeOutcome OutcomeOf(std::int64_t cameUp, std::int64_t wakeAt) {
    const std::int64_t late = cameUp - wakeAt;
    if (late <= kWakeOnTimeSeconds)
        return WakeOutcome::OnTime;
    return late <= kWakeLateSeconds ? WakeOutcome::Late : WakeOutcome::NotWoken;
}

WakeJudgement JudgeWakeUp(const PlannedWakeUp& planned, std::int64_t cameUp, std::int64_t now,
                          std::optional<std::int64_t> upSince) {
    if (upSince && planned.wakeAt <= *upSince)
        return WakeJudgement::WasRunning;
    if (planned.wakeAt <= cameUp + kWakeEarlySeconds)
        return WakeJudgement::Judged;
    // Came up well before it: due later, unless that moment has passed while the machine ran.
    return planned.wakeAt <= now ? WakeJudgement::WasRunning : WakeJudgement::Pending;
}

TWakeCheck::TWakeCheck(const platform::Clock& clock, const platform::BootClock& boot,
                       TWakeRecord& record, TWakeLog& log)
    : clock_(clock), boot_(boot), record_(record), log_(log) {}

std::int64_t TWakeCheck::NowSeconds() const {
    return ToUnixSeconds(clock_.Now());
}

std::vector<WakeResult> TWakeCheck::CheckAtStart() {
    const std::int64_t sinceBoot = boot_.SecondsSinceBoot();
    if (sinceBoot < 0)
        return {};  // logged by the boot clock
    return Check(NowSeconds() - sinceBoot, std::nullopt);
}

void TWakeCheck::NoteSleep() {
    asleepSince_ = NowSeconds();
}

std::vector<WakeResult> TWakeCheck::CheckAtResume() {
    const std::optional<std::int64_t> upSince = std::exchange(asleepSince_, std::nullopt);
    return Check(NowSeconds(), upSince);
}

std::vector<WakeResult> TWakeCheck::Check(std::int64_t cameUp,
                                          std::optional<std::int64_t> upSince) {
    const std::int64_t now = NowSeconds();
    std::vector<PlannedWakeUp> pending;
    std::vector<WakeResult> judged;
    for (const PlannedWakeUp& planned : record_.Entries()) {
        switch (JudgeWakeUp(planned, cameUp, now, upSince)) {
            case WakeJudgement::Pending:
                pending.push_back(planned);
                break;
            case WakeJudgement::WasRunning:
                break;
            case WakeJudgement::Judged:
                judged.push_back({OutcomeOf(cameUp, planned.wakeAt), cameUp, planned});
                Report(judged.back());
                break;
        }
    }
    record_.Replace(pending);
    if (judged.empty()) {
        LogInfo(
            FormatText(TL("LogInfo.UpWithoutWakeUp", "System gestartet (%s), kein Wecken fällig."),
                       {MomentText(cameUp)}));
    }
    return judged;
}

void TWakeCheck::Report(const WakeResult& result) {
    if (result.Woke())
        LogInfo(ResultText(result));
    else
        LogError(ResultText(result));
    log_.Add(result);
    if (!result.Woke())
        notWoken_.push_back(result.planned);
}

void TWakeCheck::WarnRepeatedFailures() const {
    for (const PlannedWakeUp& failing : RepeatedFailures(log_.Entries())) {
        LogError(FormatText(TL("LogError.WakeFailedTwice",
                               "Wecken ist zweimal nacheinander fehlgeschlagen (%s). %s"),
                            {MechanismText(failing.mechanism, failing.detail),
                             MechanismAdvice(failing.mechanism)}));
    }
}

bool TWakeCheck::DidNotWakeFor(const std::string& jobName, std::int64_t jobStart) const {
    for (const PlannedWakeUp& planned : notWoken_) {
        if (planned.jobName == jobName && planned.jobStart == jobStart)
            return true;
    }
    return false;
}

}  // namespace recolino
