#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "epg/db_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace recolino {

class UserSqlGuard;

/// Throws the error of a failed step: DbLimitExceeded when the guard (if any) stopped it,
/// else DbError with the engine's message.
[[noreturn]] void ThrowStepFailure(sqlite3* db, int result, const UserSqlGuard* guard);

/// The rows of one SELECT, read forward once; columns are found by name without regard to
/// case. Made by DbConnection::Query; the connection must outlive it.
class DbQuery {
  public:
    /// guard: the limits of user SQL on the connection, if it has them.
    DbQuery(sqlite3* db, sqlite3_stmt* statement, const UserSqlGuard* guard = nullptr);
    ~DbQuery();
    DbQuery(DbQuery&& other) noexcept;
    DbQuery(const DbQuery&) = delete;
    DbQuery& operator=(const DbQuery&) = delete;
    DbQuery& operator=(DbQuery&&) = delete;

    /// Moves to the next row (the first on the first call); false at the end.
    bool Next();
    /// A column of the current row; throws DbError for a name the result does not have.
    DbValue Field(std::string_view name) const;
    DbValue Field(int index) const;
    /// A column as SQLite reads it as text (as LIKE does), without copying it: valid until the
    /// next row. None for NULL.
    std::optional<std::string_view> TextView(int index) const;
    int FieldCount() const { return static_cast<int>(names_.size()); }

  private:
    sqlite3* db_;
    sqlite3_stmt* statement_;
    const UserSqlGuard* guard_;
    std::vector<std::string> names_;
};

}  // namespace recolino
