#pragma once

// The yardstick of the guide import benchmarks: the rows inserted with one prepared statement
// and bound values in one transaction, as fast as SQLite takes them.
#include <sqlite3.h>

#include <chrono>
#include <string>

namespace recolino::bench {

/// Wall-clock seconds from construction to Stop().
class WallSeconds {
  public:
    double Stop() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Inserts rows whose fields are channel, day (whole), time (day fraction), minutes, title and
/// description into a new table of the file; returns what the Watch measured over the loop.
template <typename Watch = WallSeconds, typename Rows>
auto InsertRowsRaw(const Rows& rows, const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE TvProgram(ChannelName TEXT,StartDate REAL,StartTime REAL,"
                 "Duration INTEGER,Title TEXT,Description TEXT)",
                 nullptr, nullptr, nullptr);
    const Watch watch;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO TvProgram (ChannelName,StartDate,StartTime,Duration,Title,"
                       "Description) VALUES (?,?,?,?,?,?)",
                       -1, &insert, nullptr);
    for (const auto& row : rows) {
        sqlite3_bind_text(insert, 1, row.channel.data(), static_cast<int>(row.channel.size()),
                          SQLITE_STATIC);
        sqlite3_bind_int64(insert, 2, row.day);
        sqlite3_bind_double(insert, 3, row.time);
        sqlite3_bind_int64(insert, 4, row.minutes);
        sqlite3_bind_text(insert, 5, row.title.data(), static_cast<int>(row.title.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(insert, 6, row.description.data(),
                          static_cast<int>(row.description.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const auto measured = watch.Stop();
    sqlite3_close(db);
    return measured;
}

}  // namespace recolino::bench
