// CMOS profiles from the settings, with the alarm writer and reader on a CMOS of any content:
// any profile text is read or refused, and with a profile whose bytes do not overlap, an alarm
// written reads back as the same moment.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/cmos_profile.h"
#include "fuzz_support.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_cmos_ports.h"
#include "power/alarm_bytes.h"
#include "power/bios_alarm.h"
#include "power/cmos_access.h"
#include "shell/date_time.h"

using namespace recolino;

namespace {

/// The profile's bytes are distinct CMOS addresses outside the clock, so writing one leaves the
/// others alone.
bool BytesApart(const TCmosProfile& p) {
    std::vector<int> addresses = {p.DayAddress, p.HourAddress, p.MinuteAddress};
    if (p.HasSecond())
        addresses.push_back(p.SecondAddress);
    if (p.HasEnable())
        addresses.push_back(p.EnableAddress);
    if (p.HasChecksum())
        addresses.insert(addresses.end(), {p.ChecksumHighAddress, p.ChecksumLowAddress});
    const std::set<int> distinct(addresses.begin(), addresses.end());
    return distinct.size() == addresses.size() && *distinct.begin() >= 14 &&
           *distinct.rbegin() <= 127;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    fuzz::InputReader input(data, size);
    TCmosProfiles profiles;
    profiles.SelectedName = "Fuzz";
    if (!ParseCmosProfile(input.Piece(), profiles.Selected))
        return 0;
    TCmosProfile reread;
    fuzz::Check(ParseCmosProfile(CmosProfileText(profiles.Selected), reread) &&
                    CmosProfileText(reread) == CmosProfileText(profiles.Selected),
                "a profile's text reads back as the profile");

    platform::FakeCmosPorts ports;
    for (std::uint8_t& byte : ports.bytes)
        byte = input.Byte();
    platform::FakeClock clock(EncodeDateTime(2004, 4, 20, 12, 0));
    TCmosAccess access(ports, clock);
    TBiosAlarm alarm(access, profiles, clock);
    alarm.ReadBiosAlarm();
    alarm.SetBiosAlarm(input.Double());  // any moment a job file may hold
    alarm.ClearBiosAlarm();

    const TDateTime moment = EncodeDateTime(2004, 4, input.Int(1, 30), input.Int(0, 23),
                                            input.Int(0, 59), input.Int(0, 59));
    alarm.SetBiosAlarm(moment);
    if (BytesApart(profiles.Selected)) {
        const TDateTime expected = profiles.Selected.HasSecond()
                                       ? moment
                                       : moment - DecodeTime(moment).second * kOneSecond;
        fuzz::Check(std::abs(alarm.ReadBiosAlarm() - expected) < kOneSecond / 2,
                    "an alarm reads back as written");
    }
    return 0;
}
