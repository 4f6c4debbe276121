#include "epg/xmltv_rows.h"

#include <charconv>

#include "epg/sql_literals.h"
#include "shell/numbers.h"

namespace recolino {

namespace {

/// Stored start times keep ten digits of the day fraction; half a second covers that.
constexpr TDateTime kSameStart = kOneSecond / 2;
/// Broadcasts further ahead are taken for a grabber's mistake: no guide lists them.
constexpr TDateTime kFarAheadDays = 365;

/// A day number with all its digits, for statements.
std::string SqlReal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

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

XmlTvRows::XmlTvRows(TDateTime now, std::int64_t lastStoredRow, Execute execute)
    : now_(now), lastStoredRow_(lastStoredRow), execute_(std::move(execute)) {}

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
    RemoveReplacedRows();
}

void XmlTvRows::Append(const XmlTvProgramme& programme, std::int64_t stop) {
    const TDateTime start = FromUnixSeconds(programme.start);
    if (start <= now_ + kSameStart)
        return;
    if (start > now_ + kFarAheadDays) {
        ++farAhead_;
        return;
    }
    const int minutes = stop > programme.start
                            ? static_cast<int>(RoundHalfAway((stop - programme.start) / 60.0))
                            : 0;
    execute_(
        GuideRowInsert(programme.channel, start, minutes, programme.title, programme.description));
    ++appended_;
    const auto [first, isNew] = firstStarts_.try_emplace(programme.channel, start);
    if (!isNew && start < first->second)
        first->second = start;
}

/// One pass over the table: a temporary table of the file's first start per channel, and the
/// rows stored before this import that lie at or after it.
void XmlTvRows::RemoveReplacedRows() {
    if (lastStoredRow_ <= 0 || firstStarts_.empty())
        return;
    execute_(
        "CREATE TEMP TABLE IF NOT EXISTS XmlTvFirstStarts(Channel TEXT PRIMARY KEY,"
        "FirstStart REAL)");
    execute_("DELETE FROM temp.XmlTvFirstStarts");
    for (const auto& [channel, first] : firstStarts_)
        execute_("INSERT INTO temp.XmlTvFirstStarts (Channel,FirstStart) VALUES ('" +
                 SqlEscape(channel) + "'," + SqlReal(first - kSameStart) + ")");
    execute_("DELETE FROM TvProgram WHERE rowid<=" + std::to_string(lastStoredRow_) +
             " AND StartDate+StartTime>=(SELECT FirstStart FROM temp.XmlTvFirstStarts "
             "WHERE Channel=TvProgram.ChannelName)");
}

}  // namespace recolino
