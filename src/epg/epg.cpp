#include "epg/epg.h"

#include <algorithm>

#include "core/dvr.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/odbc_init_error.h"
#include "epg/db_error.h"
#include "epg/db_utilities.h"
#include "epg/sql_literals.h"
#include "platform/clock.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

// No index beside the table: the filter queries read it whole either way. An index on the start
// covering channel and title halves the title searches, but SQLite then walks every query in
// start order and seeks each row for the description searches, which costs them more than the
// titles gain; so the scans stay and the LIKE they run is made cheap (jet_like.h).
constexpr const char* kCreateGuideTable =
    "CREATE TABLE TvProgram(ChannelName string(50),StartDate date,StartTime time,"
    "Duration integer,Title string,Description memo)";
constexpr int kDefaultMinutes = 120;  ///< a broadcast without a usable length

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string sql;
    for (const std::string& line : lines)
        sql += line + "\n";
    return sql;
}

}  // namespace

int DurationMinutes(std::string_view text) {
    const std::string trimmed = Trim(text);
    const int minutes = StrToIntDef(trimmed.substr(0, trimmed.find(' ')), 0);
    return minutes == 0 ? kDefaultMinutes : minutes;
}

std::string ChannelLikePattern(std::string_view name) {
    std::string pattern(name);
    std::replace_if(
        pattern.begin(), pattern.end(),
        [](char c) { return std::string_view(" :.-;!()$#/").find(c) != std::string_view::npos; },
        '*');
    return SqlLikePattern(pattern + "*");
}

TEPG::TEPG(TDVR* owner, bool createIfMissing, const std::string& file, EpgServices services)
    : owner_(owner), services_(services) {
    try {
        OpenDatabase(file, createIfMissing);
        ReadOwnerSettings();
    } catch (const std::exception&) {
        const std::string message =
            TL("Dvr.Error.OdbcInitEpg", "Fehler bei DB-Treiber Initialisierung (EPG)");
        if (DatabaseEngineWorks())
            throw EOdbcFileError(message);
        throw EOdbcInitError(message);
    }
    worker_ = std::thread([this] { Execute(); });
}

TEPG::~TEPG() {
    StopWorker();
}

void TEPG::CreateDatabase(const std::string& file) {
    ForceDirectories(ExtractFileDir(file));
    CreateAccessDatabase("EPG-DataBase", "EPG-DataBase created by Recolino", file);
    DbConnection(file, DbAccess::ReadWrite).Execute(kCreateGuideTable);
}

void TEPG::OpenDatabase(const std::string& file, bool createIfMissing) {
    SetDatabaseFile(file);
    if (createIfMissing && !FileExists(dbFile_))
        CreateDatabase(dbFile_);
    std::lock_guard<std::mutex> lock(dbLock_);
    try {
        Connection();  // proves the file opens
    } catch (const DbNotADatabase& error) {
        // An old Access file or garbage has been set aside (logged); the guide goes on with
        // a new empty file in this run.
        if (!createIfMissing || error.MovedTo().empty())
            throw;
        CreateDatabase(dbFile_);
        Connection();
    }
}

void TEPG::SetDatabaseFile(const std::string& file) {
    std::lock_guard<std::mutex> lock(dbLock_);
    if (batchOpen_) {
        // Half an import in the old file is no guide, and its rest has no place in the new one.
        RollBackLocked();
        importLost_ = true;
    }
    db_.reset();
    dbFile_ = ResolvePath(file);
}

int TEPG::SecondsLeft() {
    const TDateTime stop = updateStop_;
    if (!updating_ || stop == 0)
        return 0;
    return static_cast<int>(RoundHalfAway((stop - Now()) / kOneSecond));
}

void TEPG::CompactDatabase() {
    std::lock_guard<std::mutex> lock(dbLock_);
    db_.reset();  // the next statement opens the compacted file
    CompactAccessDatabase(dbFile_);
}

TDateTime TEPG::GetLastEntryTime() {
    const std::optional<TDateTime> last = StoredStart(StoredRow::Last);
    return last ? std::max(*last, Now()) : Now();
}

void TEPG::GetTCLByChannel(TTelecastList& list, const std::string& channel, TDateTime day) {
    std::vector<std::string> lines{
        "SELECT * FROM TvProgram",
        "WHERE ChannelName='" + SqlEscape(channel) + "' AND StartDate=" + SqlDate(day),
        "ORDER BY StartTime"};
    FillTelecastList(list, lines);
    if (list.Count() > 0)
        return;
    lines[1] =
        "WHERE ChannelName LIKE " + ChannelLikePattern(channel) + " AND StartDate=" + SqlDate(day);
    FillTelecastList(list, lines);
}

void TEPG::FillTelecastList(TTelecastList& list, const std::vector<std::string>& lines,
                            SqlOrigin origin) {
    list.Clear();
    if (lines.empty())
        return;
    ForEachRow(
        JoinLines(lines), [this, &list](const DbQuery& row) { AppendTelecast(list, row); }, origin);
}

void TEPG::ExpireOldEntries() {
    const int days = ExpireDays();
    if (days <= 0)
        return;
    const TDateTime limit = Now() - days;
    const std::optional<TDateTime> first = StoredStart(StoredRow::First);
    if (!first || *first >= limit)
        return;
    ExecuteSql("DELETE FROM TvProgram WHERE StartDate+StartTime < " + SqlDateTime(limit));
    CompactDatabase();
}

TDateTime TEPG::Now() const {
    return services_.clock.Now();
}

void TEPG::ExecuteSql(std::string_view sql) {
    std::lock_guard<std::mutex> lock(dbLock_);
    DbConnection& db = Connection();
    if (importing_ && !batchOpen_) {
        db.BeginBatch();
        batchOpen_ = true;
    }
    db.Execute(sql);
}

void TEPG::ForEachRow(std::string_view sql, const std::function<void(const DbQuery&)>& onRow,
                      SqlOrigin origin) {
    if (origin == SqlOrigin::User) {
        // Reads the guide as the last finished import left it; a running import's transaction
        // may keep it waiting up to the engine's busy time-out.
        DbConnection userSql(dbFile_, DbAccess::UserSql, services_.userSql);
        DbQuery query = userSql.Query(sql);
        while (query.Next())
            onRow(query);
        return;
    }
    std::lock_guard<std::mutex> lock(dbLock_);
    DbQuery query = Connection().Query(sql);
    while (query.Next())
        onRow(query);
}

void TEPG::ReleaseMemory() {
    {
        std::lock_guard<std::mutex> lock(dbLock_);
        if (!db_ || batchOpen_)
            return;
        db_->ReleaseMemory();
    }
    if (services_.returnFreedMemory)
        services_.returnFreedMemory();
}

DbConnection& TEPG::Connection() {
    if (!db_)
        db_ = std::make_unique<DbConnection>(dbFile_, DbAccess::ReadWrite);
    return *db_;
}

void TEPG::CommitImport() {
    std::lock_guard<std::mutex> lock(dbLock_);
    CommitLocked();
}

void TEPG::CommitLocked() {
    if (!batchOpen_)
        return;
    if (importLost_) {
        RollBackLocked();
        return;
    }
    batchOpen_ = false;
    try {
        db_->CommitBatch();
    } catch (const std::exception&) {
        db_->RollBackBatch();  // a failed commit (full disk) leaves the transaction open
        throw;
    }
}

void TEPG::DiscardImport() {
    std::lock_guard<std::mutex> lock(dbLock_);
    RollBackLocked();
}

void TEPG::RollBackLocked() {
    if (!batchOpen_)
        return;
    batchOpen_ = false;
    if (db_)
        db_->RollBackBatch();
}

std::optional<TDateTime> TEPG::StoredStart(StoredRow which) {
    // The row itself, found by its rowid: Jet's FIRST and LAST would read the whole table.
    const std::string pick = which == StoredRow::First ? "MIN" : "MAX";
    std::optional<TDateTime> start;
    ForEachRow("SELECT StartDate,StartTime FROM TvProgram WHERE rowid=(SELECT " + pick +
                   "(rowid) FROM TvProgram)",
               [&start](const DbQuery& row) {
                   start = row.Field("StartDate").AsFloat() + row.Field("StartTime").AsFloat();
               });
    return start;
}

void TEPG::AppendTelecast(TTelecastList& list, const DbQuery& row) {
    TTelecast& telecast = list.AddTelecast();
    telecast.ChannelName = row.Field("ChannelName").AsText();
    telecast.Description = ReplaceAll(row.Field("Description").AsText(), "<br>", "\r\n");
    telecast.ShortDescription = telecast.Description;
    telecast.StartsAt = row.Field("StartDate").AsFloat() + row.Field("StartTime").AsFloat();
    telecast.EndsAt =
        BroadcastEnd(telecast.StartsAt, DurationMinutes(row.Field("Duration").AsText()));
    telecast.Title = row.Field("Title").AsText();
}

}  // namespace recolino
