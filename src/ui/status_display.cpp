#include "ui/status_display.h"

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "shell/numbers.h"
#include "shell/settings_ini.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr std::size_t kTrayTipCharacters = 63;
constexpr long long kMillisecondsPerMinute = 60'000;
constexpr long long kMillisecondsPerHour = 60 * kMillisecondsPerMinute;

/// The first count characters of UTF-8 text (continuation bytes do not count).
std::string Utf8Left(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == count) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

struct TimeDisplayPlan {
    std::string prefix;
    std::optional<TDateTime> remaining;
};

std::optional<TimeDisplayPlan> PlanTimeDisplay(int state, const TDvrJobList& jobs, TDateTime now) {
    const TDvrJob* head = jobs.Count() > 0 ? &jobs.Job(0) : nullptr;
    switch (state) {
        case DVR_ST_Recording:
            return TimeDisplayPlan{
                TL("F_Main.Txt.RecTimeLeft", "aktuelle Aufnahme läuft noch:"),
                head != nullptr ? std::optional(head->StopTime - now) : std::nullopt};
        case DVR_ST_UpdatingEpg:
            return TimeDisplayPlan{
                TL("F_Main.Txt.UpdateTimeLeft", "EPG-Update läuft noch:"),
                head != nullptr ? std::optional(head->StopTime - now) : std::nullopt};
        case DVR_ST_Idle:
            if (head == nullptr) {
                return TimeDisplayPlan{TL("F_Main.Txt.NoJobsPlanned", "keine Aufnahmen geplant"),
                                       std::nullopt};
            }
            return TimeDisplayPlan{TL("F_Main.Txt.IdleTimeLeft", "Zeit bis zur nächsten Aufnahme:"),
                                   head->StartTime() - now};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<StateLook> LookOfState(int code) {
    switch (code) {
        case DVR_ST_Idle:
            return StateLook{TL("F_Main.Txt.Ready", "bereit"), true, true, false, true, false,
                             std::string(kIconNormal)};
        case DVR_ST_Busy:
            return StateLook{TL("F_Main.Txt.Busy", "Busy"), true, false, false, false, false, ""};
        case DVR_ST_Recording:
            return StateLook{TL("F_Main.Txt.Recording", "Aufnahme läuft"),
                             false,
                             false,
                             true,
                             false,
                             true,
                             std::string(kIconRecording)};
        case DVR_ST_UpdatingEpg:
            return StateLook{TL("F_Main.Txt.UpdatingEPG", "EPG Update läuft"),
                             false,
                             false,
                             true,
                             false,
                             true,
                             std::string(kIconUpdatingEpg)};
        default:
            return std::nullopt;
    }
}

std::string StatusPanelText(std::string_view statusText) {
    return "Status:    " + std::string(statusText);
}

std::string TrayToolTip(std::string_view text) {
    return Utf8Left("Recolino v" + std::string(kProgramVersion) + " " + std::string(text),
                    kTrayTipCharacters);
}

std::optional<std::string> TimeDisplayText(int state, const TDvrJobList& jobs, TDateTime now) {
    const std::optional<TimeDisplayPlan> plan = PlanTimeDisplay(state, jobs, now);
    if (!plan) {
        return std::nullopt;
    }
    // A start that has passed but has not begun yet shows the prefix alone.
    if (!plan->remaining || *plan->remaining < 0) {
        return plan->prefix;
    }
    return plan->prefix + "   " + RemainingTimeText(*plan->remaining);
}

std::string RemainingTimeText(TDateTime remaining) {
    // Whole milliseconds first, so that day fractions like 2 h 5 min do not truncate to 4 min.
    const long long ms = RoundHalfAway(remaining * 86'400'000.0);
    const long long hours = ms / kMillisecondsPerHour;
    const long long minutes = (ms % kMillisecondsPerHour) / kMillisecondsPerMinute;
    if (hours >= 1) {
        return FormatText(TL("F_Main.Txt.HoursAndMinsLeft", "%d Stunden, %d Minuten"),
                          {IntToStr(hours), IntToStr(minutes)});
    }
    if (minutes < 1) {
        return FormatText(TL("F_Main.Txt.SecondsLeft", "%d Sekunden"),
                          {IntToStr(RoundHalfAway(remaining * 86'400.0))});
    }
    return FormatText(TL("F_Main.Txt.MinsLeft", "%d Minuten"), {IntToStr(minutes)});
}

std::string ErrorPageCaption(int count) {
    return TL("F_Main.Txt.Errors", "Errors") + " (" + IntToStr(count) + ")";
}

}  // namespace recolino
