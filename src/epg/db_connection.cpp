#include "epg/db_connection.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "epg/db_error.h"
#include "epg/db_file_check.h"
#include "epg/db_functions.h"

namespace recolino {

namespace {

constexpr int kBusyTimeoutMs = 5000;        ///< the worker and a filter query meeting briefly
constexpr std::size_t kCachedInserts = 16;  ///< INSERT shapes kept compiled
/// Filter queries scan the whole guide table; mapping the file spares copying every page.
constexpr const char* kMapFile = "PRAGMA mmap_size=268435456";

bool IsEmptyFile(const std::string& file) {
    std::error_code error;
    return std::filesystem::file_size(file, error) == 0 && !error;
}

/// The engine opens anything lazily; the first read tells whether the file is a database.
/// An empty file would pass as one, but nothing of ours writes one.
int CheckReadable(sqlite3* db, const std::string& file) {
    if (IsEmptyFile(file))
        return SQLITE_NOTADB;
    return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}

bool IsNotADatabase(int result) {
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
}

}  // namespace

DbConnection::DbConnection(const std::string& file, DbAccess access, UserSqlLimits limits)
    : file_(file) {
    // No mutex of SQLite's own: a connection serves one statement at a time, its users lock
    // when threads share it, and the lock taken on every column read of a scan cost a tenth.
    const bool readOnly = access != DbAccess::ReadWrite;
    const int flags =
        SQLITE_OPEN_NOMUTEX | (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DbError(message + ": " + file);
    }
    RegisterJetFunctions(db_);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_exec(db_, kMapFile, nullptr, nullptr, nullptr);
    if (readOnly)
        sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);  // no way to reach another, writable file
    const int readable = CheckReadable(db_, file);
    if (readable == SQLITE_OK) {
        if (access == DbAccess::UserSql)
            guard_ = std::make_unique<UserSqlGuard>(db_, limits);
        return;
    }
    const std::string message =
        IsNotADatabase(readable) ? sqlite3_errstr(SQLITE_NOTADB) : sqlite3_errmsg(db_);
    sqlite3_close(db_);
    if (IsNotADatabase(readable) && access == DbAccess::ReadWrite)
        throw DbNotADatabase(message + ": " + file, MoveUnreadableAside(file));
    throw DbError(message + ": " + file);
}

DbConnection::~DbConnection() {
    ClearCache();
    guard_.reset();
    sqlite3_close(db_);
}

void DbConnection::Execute(std::string_view sql) {
    if (guard_)
        guard_->Arm();
    const SqliteStatement& translated = translator_.Translate(sql);
    if (translated.parameterised) {
        BindAndRun(CachedStatement(translated.text), translated);
        return;
    }
    sqlite3_stmt* statement = Prepare(translated.text);
    try {
        RunToEnd(statement);
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
    sqlite3_finalize(statement);
}

DbQuery DbConnection::Query(std::string_view sql) {
    if (guard_)
        guard_->Arm();
    return DbQuery(db_, Prepare(translator_.Translate(sql).text), guard_.get());
}

void DbConnection::ReleaseMemory() {
    sqlite3_exec(db_, "PRAGMA mmap_size=0", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, kMapFile, nullptr, nullptr, nullptr);
    sqlite3_db_release_memory(db_);
}

void DbConnection::BeginBatch() {
    Execute("BEGIN");
}

void DbConnection::CommitBatch() {
    Execute("COMMIT");
}

void DbConnection::RollBackBatch() {
    if (InBatch())
        Execute("ROLLBACK");
}

bool DbConnection::InBatch() const {
    return sqlite3_get_autocommit(db_) == 0;
}

sqlite3_stmt* DbConnection::Prepare(const std::string& sql) const {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail) !=
        SQLITE_OK)
        throw DbError(sqlite3_errmsg(db_));
    // What follows the first statement must be nothing but blanks: one statement at a time.
    const std::string_view rest(tail, static_cast<std::size_t>(sql.c_str() + sql.size() - tail));
    if (statement == nullptr || rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        sqlite3_finalize(statement);
        throw DbError(statement == nullptr ? "empty statement"
                                           : "only one statement can be run at a time");
    }
    return statement;
}

sqlite3_stmt* DbConnection::CachedStatement(const std::string& sql) {
    if (const auto found = insertCache_.find(sql); found != insertCache_.end())
        return found->second;
    if (insertCache_.size() >= kCachedInserts)
        ClearCache();
    sqlite3_stmt* statement = Prepare(sql);
    insertCache_.emplace(sql, statement);
    return statement;
}

void DbConnection::BindAndRun(sqlite3_stmt* statement, const SqliteStatement& translated) {
    int index = 1;
    for (const SqlParameter& parameter : translated.parameters) {
        switch (parameter.kind) {
            case SqlParameter::Kind::Integer:
                sqlite3_bind_int64(statement, index, parameter.integer);
                break;
            case SqlParameter::Kind::Real:
                sqlite3_bind_double(statement, index, parameter.real);
                break;
            case SqlParameter::Kind::Text:
                // The text outlives the step; the bindings are cleared right after it.
                sqlite3_bind_text(statement, index, parameter.text.data(),
                                  static_cast<int>(parameter.text.size()), SQLITE_STATIC);
                break;
        }
        ++index;
    }
    try {
        RunToEnd(statement);
    } catch (...) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        throw;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void DbConnection::RunToEnd(sqlite3_stmt* statement) {
    int result;
    do {
        result = sqlite3_step(statement);
    } while (result == SQLITE_ROW);
    if (result != SQLITE_DONE)
        ThrowStepFailure(db_, result, guard_.get());
}

void DbConnection::ClearCache() {
    for (const auto& [text, statement] : insertCache_)
        sqlite3_finalize(statement);
    insertCache_.clear();
}

}  // namespace recolino
