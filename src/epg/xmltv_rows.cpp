#include "epg/xmltv_rows.h"

#include <algorithm>

#include "epg/sql_literals.h"
#include "shell/numbers.h"

namespace recolino {

namespace {

/// Stored start times keep ten digits of the day fraction; half a second covers that.
constexpr TDateTime kSameStart = kOneSecond / 2;

}  // namespace

std::string GuideRowInsert(const std::string& channel, TDateTime start, int minutes,
                           const std::string& title, const std::string& description) {
    std::string sql;
    sql.reserve(160 + channel.size() + title.size() + description.size());
    sql +=
        "INSERT INTO TvProgram (ChannelName,StartDate,StartTime,Duration,Title,Description) "
        "VALUES ('";
    sql += SqlEscape(channel);
    sql += "',";
    sql += std::to_string(static_cast<long long>(DateOf(start)));
    sql += ',';
    sql += SqlTimeOfDay(start);
    sql += ',';
    sql += std::to_string(minutes);
    sql += ",'";
    sql += SqlEscape(title);
    sql += "','";
    sql += SqlEscape(description);
    sql += "');";
    return sql;
}

XmlTvRows::XmlTvRows(TDateTime lastEntry, LastStarts lastByChannel, Execute execute)
    : lastEntry_(lastEntry),
      lastByChannel_(std::move(lastByChannel)),
      execute_(std::move(execute)) {}

void XmlTvRows::Add(XmlTvProgramme&& programme) {
    const auto waiting = waiting_.find(programme.channel);
    if (waiting != waiting_.end()) {
        Append(waiting->second, programme.start);
        waiting_.erase(waiting);
    }
    if (programme.stop && *programme.stop > programme.start)
        Append(programme, *programme.stop);
    else
        waiting_.insert_or_assign(programme.channel, std::move(programme));
}

void XmlTvRows::Finish() {
    for (const auto& [channel, programme] : waiting_)
        Append(programme, programme.start);
    waiting_.clear();
}

void XmlTvRows::Append(const XmlTvProgramme& programme, std::int64_t stop) {
    const TDateTime start = FromUnixSeconds(programme.start);
    const auto channelLast = lastByChannel_.find(programme.channel);
    const TDateTime last = channelLast == lastByChannel_.end()
                               ? lastEntry_
                               : std::max(lastEntry_, channelLast->second);
    if (start <= last + kSameStart)
        return;
    const int minutes = stop > programme.start
                            ? static_cast<int>(RoundHalfAway((stop - programme.start) / 60.0))
                            : 0;
    execute_(
        GuideRowInsert(programme.channel, start, minutes, programme.title, programme.description));
    ++appended_;
}

}  // namespace recolino
