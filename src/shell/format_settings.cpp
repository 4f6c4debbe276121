#include "shell/format_settings.h"

#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace recolino {

namespace {

/// The first of the environment variables that is set and not empty, or "".
std::string_view FirstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

/// Locale names such as "en_GB.UTF-8" select English; everything else (German, C, POSIX,
/// unknown languages) keeps the program's German defaults.
bool IsEnglishLocale(std::string_view locale) {
    return locale.size() >= 2 && (locale[0] == 'e' || locale[0] == 'E') &&
           (locale[1] == 'n' || locale[1] == 'N');
}

FormatSettings& Current() {
    static FormatSettings current = FormatSettings::German();
    return current;
}

}  // namespace

FormatSettings FormatSettings::German() {
    FormatSettings settings;
    settings.ShortDateFormat = "dd.mm.yyyy";
    settings.LongDateFormat = "dddd, d. mmmm yyyy";
    settings.ShortTimeFormat = "hh:nn";
    settings.LongTimeFormat = "hh:nn:ss";
    settings.DateSeparator = '.';
    settings.TimeSeparator = ':';
    settings.DecimalSeparator = ',';
    settings.TimeAMString = "AM";
    settings.TimePMString = "PM";
    settings.ShortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    settings.LongDayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                             "Donnerstag", "Freitag", "Samstag"};
    settings.ShortMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    settings.LongMonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    return settings;
}

FormatSettings FormatSettings::English() {
    // British order (day first), so dates typed by the user read the same way as under German.
    FormatSettings settings;
    settings.ShortDateFormat = "dd/mm/yyyy";
    settings.LongDateFormat = "dddd, d mmmm yyyy";
    settings.ShortTimeFormat = "hh:nn";
    settings.LongTimeFormat = "hh:nn:ss";
    settings.DateSeparator = '/';
    settings.TimeSeparator = ':';
    settings.DecimalSeparator = '.';
    settings.TimeAMString = "AM";
    settings.TimePMString = "PM";
    settings.ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    settings.LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
    settings.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    settings.LongMonthNames = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
    return settings;
}

FormatSettings FormatSettings::FromEnvironment() {
    // POSIX precedence: LC_ALL over the category variable over LANG.
    const std::string_view timeLocale = FirstSetVariable({"LC_ALL", "LC_TIME", "LANG"});
    const std::string_view numberLocale = FirstSetVariable({"LC_ALL", "LC_NUMERIC", "LANG"});
    FormatSettings settings = IsEnglishLocale(timeLocale) ? English() : German();
    settings.DecimalSeparator = IsEnglishLocale(numberLocale) ? '.' : ',';
    return settings;
}

const FormatSettings& CurrentFormat() {
    return Current();
}

void SetCurrentFormat(const FormatSettings& settings) {
    Current() = settings;
}

}  // namespace recolino
