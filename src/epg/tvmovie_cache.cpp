#include "epg/tvmovie_cache.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <variant>
#include <vector>

#include "epg/db_connection.h"
#include "epg/db_utilities.h"
#include "epg/mdb_reader.h"
#include "epg/sql_literals.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/text_file.h"

namespace recolino {

namespace {

namespace fs = std::filesystem;

/// Beside the copy: the Access file and the state of it that could not be read.
constexpr const char* kFailedSuffix = ".failed";

const std::vector<std::string> kColumns{
    "Datum", "Uhrzeit",       "SenderKennung", "Sendung",    "KurzBeschreibung", "Beschreibung",
    "Dauer", "Originaltitel", "Regie",         "Darsteller", "KurzKritik"};

constexpr const char* kCreateTable =
    "CREATE TABLE tvdaten(Datum date,Uhrzeit time,SenderKennung string(255),Sendung memo,"
    "KurzBeschreibung memo,Beschreibung memo,Dauer string(255),Originaltitel memo,Regie memo,"
    "Darsteller memo,KurzKritik memo)";

std::string Literal(const DbValue::Variant& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return "'" + SqlEscape(*text) + "'";
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&value)) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *real);
        return std::string(buffer, result.ptr);
    }
    return "NULL";
}

std::string InsertOf(const std::vector<DbValue::Variant>& row) {
    std::string columns;
    std::string values;
    for (std::size_t i = 0; i < row.size(); ++i) {
        columns += (i ? "," : "") + kColumns[i];
        values += (i ? "," : "") + Literal(row[i]);
    }
    return "INSERT INTO tvdaten (" + columns + ") VALUES (" + values + ")";
}

/// Copies tvdaten into a new cache file; runs in the child process, so it logs nothing.
void CopyTvDaten(const std::string& accessFile, const std::string& cacheFile,
                 const std::string& stamp) {
    MdbTableReader reader(accessFile, "tvdaten", kColumns);
    TvMovieCache::Create(cacheFile, stamp);
    DbConnection db(cacheFile, DbAccess::ReadWrite);
    db.BeginBatch();
    while (reader.Next())
        db.Execute(InsertOf(reader.Row()));
    db.CommitBatch();
}

/// Why reading stopped, for the log line.
std::string FailureOf(const platform::ChildResult& result, const platform::ChildLimits& limits) {
    switch (result.outcome) {
        case platform::ChildOutcome::TimedOut:
            return "no answer after " +
                   std::to_string(
                       std::chrono::duration_cast<std::chrono::seconds>(limits.time).count()) +
                   " s";
        case platform::ChildOutcome::OutOfMemory:
            return "it needed more than " + std::to_string(limits.memoryBytes >> 20) +
                   " MB of memory";
        default:
            return result.message;
    }
}

void RemoveUnfinished(const std::string& cacheFile) {
    std::error_code ignored;
    fs::remove(cacheFile, ignored);
    fs::remove(cacheFile + "-journal", ignored);  // left by a child killed while writing
}

}  // namespace

TvMovieCache::TvMovieCache(std::string accessFile, std::string cacheFile,
                           platform::ChildRunner& children, platform::ChildLimits limits)
    : accessFile_(std::move(accessFile)),
      cacheFile_(std::move(cacheFile)),
      children_(children),
      limits_(limits) {}

std::string TvMovieCache::StampOf(const std::string& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    const auto size = fs::file_size(file, error);
    if (error)
        return "";
    return std::to_string(time.time_since_epoch().count()) + ":" + std::to_string(size);
}

void TvMovieCache::Create(const std::string& cacheFile, const std::string& stamp) {
    std::error_code ignored;
    fs::remove(cacheFile, ignored);
    ForceDirectories(ExtractFileDir(cacheFile));
    CreateAccessDatabase("TvMovie", "TV Movie data read by Recolino", cacheFile);
    DbConnection db(cacheFile, DbAccess::ReadWrite);
    db.Execute(kCreateTable);
    db.Execute("CREATE TABLE CacheSource(Stamp string(255))");
    db.Execute("INSERT INTO CacheSource (Stamp) VALUES ('" + SqlEscape(stamp) + "')");
}

void TvMovieCache::EnsureExists(const std::string& cacheFile) {
    if (!StoredStamp(cacheFile))
        Create(cacheFile, "");
}

bool TvMovieCache::Refresh(const std::atomic<bool>* stop) {
    std::lock_guard<std::mutex> lock(lock_);
    const std::string stamp = StampOf(accessFile_);
    if (triedStamp_.empty())
        triedStamp_ = StoredStamp(cacheFile_).value_or("");
    if (stamp.empty() || stamp == triedStamp_)
        return false;
    triedStamp_ = stamp;
    if (accessFile_ + "\t" + stamp == FailedState())
        return false;  // failed in an earlier run already, and logged then
    return Build(stamp, stop);
}

std::optional<std::string> TvMovieCache::StoredStamp(const std::string& cacheFile) {
    if (!fs::exists(cacheFile))
        return std::nullopt;
    try {
        DbConnection db(cacheFile, DbAccess::ReadOnly);
        DbQuery query = db.Query("SELECT Stamp FROM CacheSource");
        return query.Next() ? std::optional(query.Field("Stamp").AsText()) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // no usable copy: make it again
    }
}

std::string TvMovieCache::FailedState() const {
    const auto lines = ReadTextLines(cacheFile_ + kFailedSuffix);
    return lines && !lines->empty() ? lines->front() : "";
}

void TvMovieCache::RememberFailure(const std::string& state) const {
    WriteTextLines(cacheFile_ + kFailedSuffix, {state});
}

bool TvMovieCache::Build(const std::string& stamp, const std::atomic<bool>* stop) {
    const std::string building = cacheFile_ + ".new";
    platform::ChildLimits limits = limits_;
    limits.stop = stop;
    const platform::ChildResult result =
        children_.Run([&] { CopyTvDaten(accessFile_, building, stamp); }, limits);
    if (result.outcome != platform::ChildOutcome::Finished)
        RemoveUnfinished(building);
    if (result.outcome == platform::ChildOutcome::Stopped) {
        // Not the file's fault: the next start reads it again.
        LogInfo("TV Movie: reading " + accessFile_ + " stopped, the program is ending");
        return false;
    }
    if (result.outcome != platform::ChildOutcome::Finished) {
        RememberFailure(accessFile_ + "\t" + stamp);
        throw MdbError("TV Movie: " + accessFile_ + " could not be read (" +
                       FailureOf(result, limits_) + ")");
    }
    fs::rename(building, cacheFile_);
    std::error_code ignored;
    fs::remove(cacheFile_ + kFailedSuffix, ignored);
    LogInfo("TV Movie: " + accessFile_ + " read into " + cacheFile_);
    return true;
}

}  // namespace recolino
