// Imports the reference guide through the database layer (one INSERT text per broadcast, as the
// guide sources write them) and, in the same run, through a raw prepared-statement loop over
// the same rows; prints both times and their ratio. Run by hand:
//   python3 ../shared/bench/gen_guide.py --forms tsv --out /tmp/guide/guide
//   build-rel/bench/guide_import_bench /tmp/guide/guide.tsv
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "epg/db_connection.h"
#include "epg/db_utilities.h"
#include "epg/sql_literals.h"
#include "shell/date_time.h"
#include "shell/strings.h"

namespace {

using namespace recolino;

constexpr const char* kCreate =
    "CREATE TABLE TvProgram(ChannelName string(50),StartDate date,StartTime time,"
    "Duration integer,Title string,Description memo)";

struct Row {
    std::string channel, title, description;
    int day = 0;
    double time = 0;
    int minutes = 0;
    std::string insert;  ///< the statement a source executes for it
};

int Minutes(const std::string& hhmm) {
    return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2));
}

/// "0." and the first ten digits of the day fraction, as the sources write the time.
std::string TimeDigits(double fraction) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10f", fraction);
    std::string digits = std::string(buffer).substr(2, 10);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return "0." + digits;
}

std::vector<Row> ReadGuide(const std::string& tsv) {
    std::vector<Row> rows;
    std::ifstream in(tsv);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() < 6)
            continue;
        Row row;
        row.channel = f[0];
        row.day =
            static_cast<int>(EncodeDate(std::stoi(f[1].substr(0, 4)), std::stoi(f[1].substr(5, 2)),
                                        std::stoi(f[1].substr(8, 2))));
        const int start = Minutes(f[2]);
        row.time = start / 1440.0;
        row.minutes = (Minutes(f[3]) - start + 1440) % 1440;
        row.title = f[4];
        row.description = f[5];
        row.insert =
            "INSERT INTO TvProgram (ChannelName,StartDate,StartTime,Duration,Title,"
            "Description) VALUES ('" +
            SqlEscape(row.channel) + "'," + std::to_string(row.day) + "," + TimeDigits(row.time) +
            "," + std::to_string(row.minutes) + ",'" + SqlEscape(row.title) + "','" +
            SqlEscape(row.description) + "');";
        rows.push_back(std::move(row));
    }
    return rows;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double ImportThroughLayer(const std::vector<Row>& rows, const std::string& file) {
    CreateAccessDatabase("EPG-DataBase", "bench", file);
    DbConnection db(file, DbAccess::ReadWrite);
    db.Execute(kCreate);
    const auto start = std::chrono::steady_clock::now();
    db.BeginBatch();
    for (const Row& row : rows)
        db.Execute(row.insert);
    db.CommitBatch();
    return Seconds(start);
}

double ImportRaw(const std::vector<Row>& rows, const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE TvProgram(ChannelName TEXT,StartDate REAL,StartTime REAL,"
                 "Duration INTEGER,Title TEXT,Description TEXT)",
                 nullptr, nullptr, nullptr);
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO TvProgram (ChannelName,StartDate,StartTime,Duration,Title,"
                       "Description) VALUES (?,?,?,?,?,?)",
                       -1, &insert, nullptr);
    for (const Row& row : rows) {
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
    const double seconds = Seconds(start);
    sqlite3_close(db);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string tsv = argc > 1 ? argv[1] : "/tmp/guide/guide.tsv";
    const std::vector<Row> rows = ReadGuide(tsv);
    if (rows.empty()) {
        std::fprintf(stderr, "no broadcasts read from %s (see the comment at the top)\n",
                     tsv.c_str());
        return 1;
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "recolino-guide-import-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const double raw = ImportRaw(rows, (dir / "raw.db").string());
    const double layer = ImportThroughLayer(rows, (dir / "EPG.mdb").string());
    std::filesystem::remove_all(dir);
    std::printf("broadcasts: %zu\n", rows.size());
    std::printf("raw prepared insert loop: %.0f ms\n", raw * 1000);
    std::printf("database layer, INSERT text per row: %.0f ms\n", layer * 1000);
    std::printf("ratio: %.2f\n", layer / raw);
    return 0;
}
