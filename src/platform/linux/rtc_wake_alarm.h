#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/linux/helper_client.h"

namespace recolino::platform {

/// Whether /etc/adjtime lines say the hardware clock keeps local time (third line "LOCAL").
bool RtcKeepsLocalTime(const std::vector<std::string>& adjtimeLines);
/// The seconds the RTC alarm is armed with for a UTC moment: the RTC counts its own time, so a
/// clock in local time needs the moment shifted by the local UTC offset.
std::int64_t RtcAlarmSeconds(std::int64_t utcSeconds, bool rtcKeepsLocalTime);

/// The kernel's RTC wake alarm (<sysfsRoot>/class/rtc/rtc0/wakealarm), armed through the
/// helper. A machine without that alarm is logged once.
class RtcWakeAlarm {
  public:
    explicit RtcWakeAlarm(HelperClient& helper, std::string sysfsRoot = "/sys",
                          std::string adjtimePath = "/etc/adjtime");

    bool Set(std::int64_t utcSeconds);
    bool Clear();

  private:
    bool CheckPresent();

    HelperClient& helper_;
    std::string wakeAlarmPath_;
    std::string adjtimePath_;
    bool missingReported_ = false;
};

}  // namespace recolino::platform
