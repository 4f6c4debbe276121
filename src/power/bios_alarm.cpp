#include "power/bios_alarm.h"

#include <string>

#include "power/alarm_bytes.h"
#include "shell/dvr_dialog.h"
#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kErrorSeconds = 20;

std::string CmosAccessErrorText() {
    return TL("DVR.Error.AccessingCMOS", "Fehler beim Zugriff auf das CMOS !");
}

}  // namespace

TBiosAlarm::TBiosAlarm(TCmosAccess& access, const TCmosProfiles& profiles,
                       const platform::Clock& clock)
    : access_(access), profiles_(profiles), clock_(clock) {}

void TBiosAlarm::SetBiosAlarm(TDateTime t) {
    if (!IsProfileSelected()) {
        return;
    }
    TCmosAccessScope scope(access_);
    if (!scope.IsOpen()) {
        DvrError(CmosAccessErrorText(), kErrorSeconds, true);
        LogError(CmosAccessErrorText());
        return;
    }
    const int sumBefore = AlarmByteSum();
    const DateParts date = DecodeDate(t);
    const TimeParts time = DecodeTime(t);
    WriteAlarmTime({date.day, time.hour, time.minute, time.second});
    SwitchAlarmOn();
    CorrectChecksum(AlarmByteSum() - sumBefore);
    LogInfo(TL("LogInfo.BIOSAlarmSet", "BIOS-WakeUpTime gesetzt auf:") + " " +
            FormatDateTime("c", t));
}

void TBiosAlarm::ClearBiosAlarm() {
    if (!IsProfileSelected() || !Profile().HasEnable() || !Profile().HasChecksum()) {
        return;
    }
    TCmosAccessScope scope(access_);
    if (!scope.IsOpen()) {
        return;
    }
    const std::uint8_t oldByte = access_.ReadCmos(Profile().EnableAddress);
    const auto newByte = static_cast<std::uint8_t>(oldByte & ~Profile().EnableFlags);
    access_.WriteCmos(Profile().EnableAddress, newByte);
    CorrectChecksum(newByte - oldByte);
}

TDateTime TBiosAlarm::ReadBiosAlarm() {
    TCmosAccessScope scope(access_);
    if (!scope.IsOpen()) {
        DvrError(CmosAccessErrorText(), kErrorSeconds, true);
        return -1;
    }
    const AlarmTime alarm = ReadAlarmTime();
    return AlarmMoment(clock_.Now(), alarm.day, alarm.hour, alarm.minute, alarm.second);
}

int TBiosAlarm::AlarmByteSum() {
    const TCmosProfile& p = Profile();
    int sum = access_.ReadCmos(p.DayAddress) + access_.ReadCmos(p.HourAddress) +
              access_.ReadCmos(p.MinuteAddress);
    if (p.HasSecond()) {
        sum += access_.ReadCmos(p.SecondAddress);
    }
    if (p.EnableAddress > 0) {
        sum += access_.ReadCmos(p.EnableAddress);
    }
    return sum;
}

void TBiosAlarm::WriteAlarmTime(const AlarmTime& time) {
    const TCmosProfile& p = Profile();
    // BCD bytes replace the old ones whole; binary ones keep the bits around the value.
    auto timeByte = [&](int address, int value) {
        return p.IsBcd() ? ToBcd(value) : BinaryTimeByte(access_.ReadCmos(address), value);
    };
    const std::uint8_t day =
        p.IsBcd() ? ToBcd(time.day)
                  : BinaryDayByte(access_.ReadCmos(p.DayAddress), time.day, p.DayStartBit);
    access_.WriteCmos(p.DayAddress, day);
    access_.WriteCmos(p.HourAddress, timeByte(p.HourAddress, time.hour));
    access_.WriteCmos(p.MinuteAddress, timeByte(p.MinuteAddress, time.minute));
    if (p.HasSecond()) {
        access_.WriteCmos(p.SecondAddress, timeByte(p.SecondAddress, time.second));
    }
}

void TBiosAlarm::SwitchAlarmOn() {
    const TCmosProfile& p = Profile();
    if (p.HasEnable()) {
        access_.WriteCmos(p.EnableAddress, static_cast<std::uint8_t>(
                                               access_.ReadCmos(p.EnableAddress) | p.EnableFlags));
    }
}

void TBiosAlarm::CorrectChecksum(int delta) {
    const TCmosProfile& p = Profile();
    if (!p.HasChecksum()) {
        return;
    }
    const int checksum =
        access_.ReadCmos(p.ChecksumHighAddress) * 256 + access_.ReadCmos(p.ChecksumLowAddress);
    const std::uint16_t corrected = CorrectedChecksum(checksum, delta);
    access_.WriteCmos(p.ChecksumHighAddress, static_cast<std::uint8_t>(corrected >> 8));
    access_.WriteCmos(p.ChecksumLowAddress, static_cast<std::uint8_t>(corrected & 0xFF));
}

TBiosAlarm::AlarmTime TBiosAlarm::ReadAlarmTime() {
    const TCmosProfile& p = Profile();
    const std::uint8_t day = access_.ReadCmos(p.DayAddress);
    const std::uint8_t hour = access_.ReadCmos(p.HourAddress);
    const std::uint8_t minute = access_.ReadCmos(p.MinuteAddress);
    const std::uint8_t second = p.HasSecond() ? access_.ReadCmos(p.SecondAddress) : 0;
    if (p.IsBcd()) {
        return {FromBcd(day), FromBcd(hour), FromBcd(minute), FromBcd(second)};
    }
    return {DayOfDayByte(day, p.DayStartBit), hour & 0x1F, minute & 0x3F, second & 0x3F};
}

}  // namespace recolino
