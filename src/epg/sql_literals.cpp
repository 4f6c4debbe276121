#include "epg/sql_literals.h"

#include <charconv>

#include "shell/strings.h"

namespace recolino {

namespace {

std::string DatePart(TDateTime moment) {
    const DateParts date = DecodeDate(moment);
    return Format("%02d/%02d/%04d", date.month, date.day, date.year);
}

}  // namespace

std::string SqlDate(TDateTime moment) {
    return "#" + DatePart(moment) + "#";
}

std::string SqlDateTime(TDateTime moment) {
    const TimeParts time = DecodeTime(moment);
    return "#" + DatePart(moment) + Format(" %02d:%02d:%02d#", time.hour, time.minute, time.second);
}

std::string SqlTimeOfDay(TDateTime moment) {
    char digits[32];
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, TimeOf(moment), std::chars_format::fixed);
    const std::string_view text(digits, static_cast<std::size_t>(end.ptr - digits));
    const std::size_t point = text.find('.');
    return "0." + std::string(point == std::string_view::npos ? "" : text.substr(point + 1, 10));
}

std::string SqlEscape(std::string_view text) {
    return ReplaceAll(text, "'", "''");
}

std::string SqlLikePattern(std::string_view text) {
    std::string pattern = "'";
    for (const char c : Trim(text)) {
        if (c == '*')
            pattern += '%';
        else if (c == '?')
            pattern += '_';
        else if (c == '\'')
            pattern += "''";
        else
            pattern += c;
    }
    return pattern + "'";
}

}  // namespace recolino
