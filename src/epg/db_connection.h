#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "epg/db_query.h"
#include "epg/jet_sql.h"
#include "epg/user_sql_guard.h"

struct sqlite3;
struct sqlite3_stmt;

namespace recolino {

enum class DbAccess {
    ReadWrite,  ///< the program's own statements
    ReadOnly,   ///< reading only: it can never change or attach anything
    UserSql,    ///< SQL the user wrote: read-only, and stopped past its time or memory limit
};

/// One open database file and the statements run on it, one at a time (the caller locks when
/// threads share it). Statements are written in the Jet dialect and translated on the way in.
class DbConnection {
  public:
    /// Opens an existing file. A file that is no database throws DbNotADatabase after being
    /// renamed aside (ReadWrite only; the name it got is logged); other failures throw DbError.
    /// limits: what UserSql statements may take; the other kinds have none.
    DbConnection(const std::string& file, DbAccess access, UserSqlLimits limits = kUserSqlLimits);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    /// A statement without result set (CREATE TABLE, INSERT, UPDATE, DELETE). INSERTs of one
    /// shape share one compiled statement, so bulk imports cost little more than bound inserts.
    void Execute(std::string_view sql);
    /// A SELECT; its rows are read through the returned query.
    DbQuery Query(std::string_view sql);

    /// Everything executed until CommitBatch goes in one transaction (bulk imports).
    void BeginBatch();
    void CommitBatch();
    /// Undoes everything since BeginBatch; nothing when the engine ended the batch itself (it
    /// rolls back on its own after some failures, a full disk among them).
    void RollBackBatch();
    bool InBatch() const;

    /// Gives back what reading left behind: the file mapping, which keeps every page a scan
    /// touched resident, and the engine's page cache. The next read maps the file anew. Only
    /// between statements.
    void ReleaseMemory();

    const std::string& File() const { return file_; }

  private:
    sqlite3_stmt* Prepare(const std::string& sql) const;
    sqlite3_stmt* CachedStatement(const std::string& sql);
    void BindAndRun(sqlite3_stmt* statement, const SqliteStatement& translated);
    void RunToEnd(sqlite3_stmt* statement);
    void ClearCache();

    std::string file_;
    sqlite3* db_ = nullptr;
    JetSqlTranslator translator_;
    std::unordered_map<std::string, sqlite3_stmt*> insertCache_;
    std::unique_ptr<UserSqlGuard> guard_;  ///< UserSql only
};

}  // namespace recolino
