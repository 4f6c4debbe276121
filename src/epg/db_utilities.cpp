#include "epg/db_utilities.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "epg/db_error.h"
#include "epg/sql_literals.h"

namespace recolino {

namespace {

/// Closes the handle however the work on it ends.
class SqliteHandle {
  public:
    SqliteHandle(const std::string& file, int flags) {
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) == SQLITE_OK)
            return;
        // The engine hands out a handle even when opening fails; no destructor will close it.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DbError(message);
    }
    ~SqliteHandle() { sqlite3_close(db_); }
    SqliteHandle(const SqliteHandle&) = delete;
    SqliteHandle& operator=(const SqliteHandle&) = delete;

    void Run(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail();
    }

  private:
    DbError Error() const {
        return DbError(db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
    }
    [[noreturn]] void Fail() const { throw Error(); }

    sqlite3* db_ = nullptr;
};

std::string TemporaryName(const std::string& file) {
    return std::filesystem::path(file).replace_extension(".$$$").string();
}

}  // namespace

bool CreateAccessDatabase(const std::string&, const std::string&, const std::string& file) {
    if (std::filesystem::exists(file))
        return false;
    try {
        SqliteHandle db(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        db.Run("PRAGMA user_version = 1");  // writes the header: the file is a database now
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool DatabaseEngineWorks() {
    try {
        SqliteHandle db(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        db.Run("SELECT 1");
        return true;
    } catch (const DbError&) {
        return false;
    }
}

void CompactAccessDatabase(const std::string& file) {
    const std::string temporary = TemporaryName(file);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (!std::filesystem::exists(file))
        throw DbError("unable to open database file: " + file);
    try {
        SqliteHandle db(file, SQLITE_OPEN_READWRITE);
        db.Run("VACUUM INTO '" + SqlEscape(temporary) + "'");
    } catch (const DbError&) {
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, ignored);
        throw DbError("compacted copy not moved into place: " + error.message());
    }
}

}  // namespace recolino
