#pragma once

#include "core/cmos_profile.h"
#include "platform/clock.h"
#include "power/cmos_access.h"
#include "shell/date_time.h"

namespace recolino {

/// The RTC wake-up alarm in the CMOS, at the addresses of the selected profile. Only day of
/// month, hour, minute and second are stored; month and year are not.
class TBiosAlarm {
  public:
    TBiosAlarm(TCmosAccess& access, const TCmosProfiles& profiles, const platform::Clock& clock);

    /// Writes the alarm for moment t, switches it on and corrects the checksum. Nothing
    /// happens while no profile is selected.
    void SetBiosAlarm(TDateTime t);
    /// Switches the alarm off; only with a profile that has an enable byte and a checksum.
    void ClearBiosAlarm();
    /// The alarm as a moment of the current month; -1 when the CMOS cannot be opened, -2 when
    /// its bytes give no valid moment.
    TDateTime ReadBiosAlarm();
    /// The profile the alarm is written with; empty while none is selected.
    const std::string& ProfileName() const { return profiles_.SelectedName; }

  private:
    struct AlarmTime {
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    const TCmosProfile& Profile() const { return profiles_.Selected; }
    bool IsProfileSelected() const { return !profiles_.SelectedName.empty(); }
    /// The unsigned sum of the alarm's bytes that the checksum covers.
    int AlarmByteSum();
    void WriteAlarmTime(const AlarmTime& time);
    void SwitchAlarmOn();
    void CorrectChecksum(int delta);
    AlarmTime ReadAlarmTime();

    TCmosAccess& access_;
    const TCmosProfiles& profiles_;
    const platform::Clock& clock_;
};

}  // namespace recolino
