#pragma once

#include <array>
#include <string>

namespace recolino {

/// The user's date, time and number formats. Format strings use the codes of FormatDateTime.
struct FormatSettings {
    std::string ShortDateFormat;
    std::string LongDateFormat;
    std::string ShortTimeFormat;
    std::string LongTimeFormat;
    char DateSeparator = '.';
    char TimeSeparator = ':';
    char DecimalSeparator = ',';
    std::string TimeAMString;
    std::string TimePMString;
    std::array<std::string, 7> ShortDayNames;  ///< index 0 = Sunday
    std::array<std::string, 7> LongDayNames;
    std::array<std::string, 12> ShortMonthNames;  ///< index 0 = January
    std::array<std::string, 12> LongMonthNames;

    static FormatSettings German();
    static FormatSettings English();
    /// From LC_TIME / LC_NUMERIC / LANG of the environment; German when they say nothing useful.
    static FormatSettings FromEnvironment();
};

/// The process-wide formats every formatting function uses by default: German until start-up
/// sets FormatSettings::FromEnvironment(), so tests see the same formats on every machine.
const FormatSettings& CurrentFormat();
void SetCurrentFormat(const FormatSettings& settings);

}  // namespace recolino
