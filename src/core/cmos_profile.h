#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// Where a BIOS keeps its RTC wake-up alarm in CMOS (addresses 0..127) and how it is coded.
/// An address or flag mask of 0 or less means "none".
struct TCmosProfile {
    int DayAddress = 0;
    int HourAddress = 0;
    int MinuteAddress = 0;
    int SecondAddress = -1;
    int ChecksumHighAddress = -1;  ///< high byte of the extended-CMOS checksum
    int ChecksumLowAddress = -1;
    int BcdMode = -1;     ///< 1 or more: the alarm bytes are BCD; 0 or less: binary
    int DayStartBit = 0;  ///< binary mode: the day of month takes 5 bits from this bit (0..3)
    int EnableAddress = -1;
    int EnableFlags = 0;  ///< bits set in the enable byte to switch the alarm on

    bool IsBcd() const { return BcdMode >= 1; }
    bool HasSecond() const { return SecondAddress > 0; }
    bool HasChecksum() const { return ChecksumHighAddress > 0 && ChecksumLowAddress > 0; }
    bool HasEnable() const { return EnableAddress > 0 && EnableFlags > 0; }
};

/// One entry of the settings section [CMOS-PROFILES]: the name and the profile's text form,
/// e.g. "85,86,87,88,125,126". Names never contain "=".
struct TCmosProfileEntry {
    std::string Name;
    std::string Value;
};
using TCmosProfileList = std::vector<TCmosProfileEntry>;

/// The recorder's profiles (in reading order) and the one in use.
struct TCmosProfiles {
    TCmosProfileList List;
    std::string SelectedName;  ///< empty: the BIOS alarm is not used
    TCmosProfile Selected;     ///< fields of the selected profile; kept when a selection fails
};

/// Reads the comma-separated text form. The first three fields must be integers and the day
/// start bit 0..3 (false otherwise, profile unchanged); later fields that are not integers,
/// and missing trailing fields, take their defaults.
bool ParseCmosProfile(std::string_view text, TCmosProfile& profile);
/// All ten fields, BCD mode written as "1" or "0".
std::string CmosProfileText(const TCmosProfile& profile);

/// The two Award profiles used when the settings hold none.
TCmosProfileList BuiltInCmosProfiles();
/// The profiles as read from the settings: entries with a blank name dropped, the built-ins
/// when none remain.
TCmosProfileList CmosProfilesFromEntries(TCmosProfileList entries);
/// Sorts the profiles by their "name=value" text, ignoring case, as the profile dialog shows
/// them.
void SortCmosProfiles(TCmosProfileList& profiles);
/// Index of the profile of that name (ignoring case; the last match wins), -1 when none.
int FindCmosProfile(const TCmosProfileList& profiles, std::string_view name);

}  // namespace recolino
