#include "core/cmos_profile.h"

#include <algorithm>
#include <array>

#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

constexpr int kFieldCount = 10;
constexpr int kRequiredFields = 3;
constexpr int kLastDayStartBit = 3;

/// The record's fields in text order.
std::array<int*, kFieldCount> FieldsOf(TCmosProfile& p) {
    return {&p.DayAddress,          &p.HourAddress,        &p.MinuteAddress, &p.SecondAddress,
            &p.ChecksumHighAddress, &p.ChecksumLowAddress, &p.BcdMode,       &p.DayStartBit,
            &p.EnableAddress,       &p.EnableFlags};
}

}  // namespace

bool ParseCmosProfile(std::string_view text, TCmosProfile& profile) {
    std::vector<std::string> parts = Split(text, ',');
    for (std::string& part : parts) {
        part = Trim(part);
    }
    for (int i = 0; i < kRequiredFields; ++i) {
        if (i >= static_cast<int>(parts.size()) || !IsInteger(parts[i])) {
            return false;
        }
    }
    TCmosProfile parsed;
    std::array<int*, kFieldCount> fields = FieldsOf(parsed);
    const int given = std::min(kFieldCount, static_cast<int>(parts.size()));
    for (int i = 0; i < given; ++i) {
        *fields[i] = StrToIntDef(parts[i], *fields[i]);
    }
    // The day's five bits must lie inside the day byte.
    if (parsed.DayStartBit < 0 || parsed.DayStartBit > kLastDayStartBit) {
        return false;
    }
    profile = parsed;
    return true;
}

std::string CmosProfileText(const TCmosProfile& profile) {
    TCmosProfile copy = profile;
    copy.BcdMode = profile.IsBcd() ? 1 : 0;
    std::string text;
    for (int* field : FieldsOf(copy)) {
        text += (text.empty() ? "" : ",") + IntToStr(*field);
    }
    return text;
}

TCmosProfileList BuiltInCmosProfiles() {
    return {{"Award Modular BIOS v4.51PG", "85,86,87,88,125,126"},
            {"Award Modular BIOS v6.00PG", "85,86,87,88,123,124"}};
}

TCmosProfileList CmosProfilesFromEntries(TCmosProfileList entries) {
    std::erase_if(entries, [](const TCmosProfileEntry& e) { return Trim(e.Name).empty(); });
    return entries.empty() ? BuiltInCmosProfiles() : entries;
}

void SortCmosProfiles(TCmosProfileList& profiles) {
    auto line = [](const TCmosProfileEntry& e) { return ToLower(e.Name + "=" + e.Value); };
    std::stable_sort(
        profiles.begin(), profiles.end(),
        [&](const TCmosProfileEntry& a, const TCmosProfileEntry& b) { return line(a) < line(b); });
}

int FindCmosProfile(const TCmosProfileList& profiles, std::string_view name) {
    for (int i = static_cast<int>(profiles.size()) - 1; i >= 0; --i) {
        if (EqualsIgnoreCase(profiles[i].Name, name)) {
            return i;
        }
    }
    return -1;
}

}  // namespace recolino
