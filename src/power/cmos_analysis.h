#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/cmos_profile.h"
#include "core/recorder_steps.h"
#include "power/cmos_dump.h"
#include "shell/date_time.h"

namespace recolino {

/// The wake-up moment the user set in the BIOS setup.
struct CmosAlarmTarget {
    int day = 30;  ///< day of month, 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// What comparing a dump taken before setting the alarm in the BIOS with the CMOS afterwards
/// found.
struct CmosAnalysis {
    std::vector<std::string> lines;  ///< the result memo's lines, header first
    bool found = false;              ///< minute and day addresses were found
    TCmosProfile profile;            ///< the found addresses (valid when found)
};

/// Finds where the BIOS keeps its alarm: the changed addresses, whether the checksum is the
/// one at 62/63 (AMI layout) or elsewhere (Award layout), the bytes holding the wanted time
/// (binary, else BCD), the enable bit and the checksum. Reads nothing but the two dumps.
CmosAnalysis AnalyzeCmosAlarm(const CmosBytes& saved, const CmosBytes& live,
                              const CmosAlarmTarget& wanted);

/// The trimmed BIOS name, or "Auto Created Profile dd.mm.yyyy" when the BIOS tells none.
std::string AnalysisProfileName(std::string_view biosName, TDateTime today);

/// Replaces every profile of that name by the given one, sorts the list and selects it.
void StoreSelectedProfile(BiosSteps& bios, const std::string& name, const TCmosProfile& profile);

}  // namespace recolino
