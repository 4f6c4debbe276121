#include "epg/xmltv_time.h"

#include <array>
#include <cctype>

#include "shell/date_time.h"
#include "shell/strings.h"

namespace recolino {

namespace {

constexpr std::int64_t kUnixEpochDay = 25569;  ///< day number of 1 January 1970
constexpr int kMaxOffsetMinutes = 14 * 60;

/// The number written by count digits at text[at]; -1 when one of them is no digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

struct ZoneName {
    const char* name;
    int minutesEast;
};

/// The zone names guide files use in place of an offset (the format's own example is "BST").
constexpr std::array<ZoneName, 26> kZoneNames = {{
    {"UTC", 0},    {"UT", 0},      {"GMT", 0},    {"Z", 0},      {"WET", 0},    {"WEST", 60},
    {"BST", 60},   {"CET", 60},    {"CEST", 120}, {"MET", 60},   {"MEST", 120}, {"EET", 120},
    {"EEST", 180}, {"NST", -210},  {"NDT", -150}, {"AST", -240}, {"ADT", -180}, {"EST", -300},
    {"EDT", -240}, {"CST", -360},  {"CDT", -300}, {"MST", -420}, {"MDT", -360}, {"PST", -480},
    {"PDT", -420}, {"AKST", -540},
}};

std::optional<int> ZoneNameSeconds(std::string_view text) {
    for (const ZoneName& zone : kZoneNames)
        if (EqualsIgnoreCase(text, zone.name))
            return zone.minutesEast * 60;
    return std::nullopt;
}

/// "+hhmm", "-hhmm" or a zone name as seconds east of UTC; an empty text is UTC.
std::optional<int> OffsetSeconds(std::string_view text) {
    if (text.empty())
        return 0;
    if (std::isalpha(static_cast<unsigned char>(text[0])))
        return ZoneNameSeconds(text);
    if (text.size() != 5 || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    const int hours = Digits(text, 1, 2);
    const int minutes = Digits(text, 3, 2);
    if (hours < 0 || minutes < 0 || minutes >= 60 || hours * 60 + minutes > kMaxOffsetMinutes)
        return std::nullopt;
    const int seconds = (hours * 60 + minutes) * 60;
    return text[0] == '-' ? -seconds : seconds;
}

}  // namespace

std::optional<std::int64_t> ParseXmlTvTime(std::string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    if (digits != 12 && digits != 14)
        return std::nullopt;
    std::string_view rest = text.substr(digits);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    const std::optional<int> offset = OffsetSeconds(rest);
    const int hour = Digits(text, 8, 2);
    const int minute = Digits(text, 10, 2);
    const int second = digits == 14 ? Digits(text, 12, 2) : 0;
    TDateTime day = 0;
    if (!offset || hour > 23 || minute > 59 || second > 59 ||
        !TryEncodeDate(Digits(text, 0, 4), Digits(text, 4, 2), Digits(text, 6, 2), day))
        return std::nullopt;
    const auto days = static_cast<std::int64_t>(day) - kUnixEpochDay;
    return days * 86400 + hour * 3600 + minute * 60 + second - *offset;
}

}  // namespace recolino
