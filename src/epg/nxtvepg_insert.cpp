#include "epg/nxtvepg_insert.h"

#include <charconv>
#include <cmath>

#include "epg/sql_literals.h"
#include "shell/numbers.h"

namespace recolino {

namespace {

constexpr std::size_t kTimeDigits = 10;

std::string Quoted(std::string_view text) {
    return "'" + SqlEscape(text) + "'";
}

}  // namespace

std::string TimeDigits(TDateTime timeOfDay) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, timeOfDay, std::chars_format::fixed);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return "";
    return std::string(text.substr(point + 1, kTimeDigits));
}

std::string TvProgramInsert(std::string_view channel, TDateTime start, int minutes,
                            std::string_view title, std::string_view description) {
    const double day = std::floor(start);
    return "INSERT INTO TvProgram (ChannelName,StartDate,StartTime,Duration,Title,Description) "
           "VALUES (" +
           Quoted(channel) + "," + IntToStr(static_cast<long long>(day)) + ",0." +
           TimeDigits(start - day) + "," + IntToStr(minutes) + "," + Quoted(title) + "," +
           Quoted(description) + ");";
}

bool IsLaterToTheSecond(TDateTime moment, TDateTime reference) {
    return RoundHalfAway(moment / kOneSecond) > RoundHalfAway(reference / kOneSecond);
}

}  // namespace recolino
