#include "power/planned_wake_up.h"

#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr char kSeparator = '\t';
constexpr char kBios[] = "BIOS";
constexpr char kRtc[] = "RTC";

std::string FieldText(std::string_view text) {
    return ReplaceAll(OneLine(text), "\t", " ");
}

std::optional<std::int64_t> ParseSeconds(const std::string& text) {
    if (!IsInteger(text))
        return std::nullopt;
    return StrToInt64Def(text);
}

}  // namespace

std::string PlannedLine(const PlannedWakeUp& planned) {
    const char* mechanism = planned.mechanism == WakeMechanism::RtcAlarm ? kRtc : kBios;
    return std::string(mechanism) + kSeparator + IntToStr(planned.wakeAt) + kSeparator +
           IntToStr(planned.jobStart) + kSeparator + FieldText(planned.detail) + kSeparator +
           FieldText(planned.jobName);
}

std::optional<PlannedWakeUp> ParsePlannedLine(std::string_view line) {
    const std::vector<std::string> fields = Split(line, kSeparator);
    if (fields.size() != 5 || (fields[0] != kBios && fields[0] != kRtc))
        return std::nullopt;
    const auto wakeAt = ParseSeconds(fields[1]);
    const auto jobStart = ParseSeconds(fields[2]);
    if (!wakeAt || !jobStart)
        return std::nullopt;
    return PlannedWakeUp{fields[0] == kRtc ? WakeMechanism::RtcAlarm : WakeMechanism::BiosAlarm,
                         fields[3], *wakeAt, *jobStart, fields[4]};
}

std::string MechanismText(WakeMechanism mechanism, const std::string& detail) {
    if (mechanism == WakeMechanism::RtcAlarm)
        return TL("Wake.Mechanism.Rtc", "RTC-Alarm mit Reaktivierungs-Timer");
    return TL("Wake.Mechanism.Bios", "BIOS-Alarm") + " (" + detail + ")";
}

std::string MechanismAdvice(WakeMechanism mechanism) {
    if (mechanism == WakeMechanism::RtcAlarm)
        return TL("Wake.Advice.Rtc",
                  "Wecken im BIOS einschalten (RTC/ACPI wake), den Helfer prüfen oder den "
                  "BIOS-Alarm mit einem CMOS-Profil versuchen.");
    return TL("Wake.Advice.Bios",
              "Ein anderes CMOS-Profil wählen (CMOS-Analyse), oder den RTC-Alarm mit dem "
              "Reaktivierungs-Timer (Flag r) versuchen.");
}

}  // namespace recolino
