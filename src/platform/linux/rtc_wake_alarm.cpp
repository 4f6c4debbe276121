#include "platform/linux/rtc_wake_alarm.h"

#include <ctime>

#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/text_file.h"

namespace recolino::platform {

bool RtcKeepsLocalTime(const std::vector<std::string>& adjtimeLines) {
    return adjtimeLines.size() >= 3 && Trim(adjtimeLines[2]) == "LOCAL";
}

std::int64_t RtcAlarmSeconds(std::int64_t utcSeconds, bool rtcKeepsLocalTime) {
    if (!rtcKeepsLocalTime) {
        return utcSeconds;
    }
    const std::time_t moment = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&moment, &local);
    return utcSeconds + local.tm_gmtoff;
}

RtcWakeAlarm::RtcWakeAlarm(HelperClient& helper, std::string sysfsRoot, std::string adjtimePath)
    : helper_(helper),
      wakeAlarmPath_(std::move(sysfsRoot) + "/class/rtc/rtc0/wakealarm"),
      adjtimePath_(std::move(adjtimePath)) {}

bool RtcWakeAlarm::CheckPresent() {
    if (FileExists(wakeAlarmPath_)) {
        return true;
    }
    if (!missingReported_) {
        missingReported_ = true;
        LogError(wakeAlarmPath_ +
                 " does not exist: this machine has no RTC wake alarm, so the reactivation "
                 "cannot wake it from standby");
    }
    return false;
}

bool RtcWakeAlarm::Set(std::int64_t utcSeconds) {
    if (!CheckPresent()) {
        return false;
    }
    const bool local =
        RtcKeepsLocalTime(ReadTextLines(adjtimePath_).value_or(std::vector<std::string>{}));
    HelperCommand command;
    command.Operation = HelperOperation::RtcWake;
    command.Epoch = RtcAlarmSeconds(utcSeconds, local);
    return helper_.Run(command).Succeeded();
}

bool RtcWakeAlarm::Clear() {
    if (!CheckPresent()) {
        return false;
    }
    HelperCommand command;
    command.Operation = HelperOperation::RtcClear;
    return helper_.Run(command).Succeeded();
}

}  // namespace recolino::platform
