#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "epg/db_error.h"

struct sqlite3;

namespace recolino {

/// What one statement of SQL the user wrote may take: a filter that counts without end or
/// builds a gigabyte must not hold the program.
struct UserSqlLimits {
    std::chrono::milliseconds time;
    std::size_t memoryBytes;
};
inline constexpr UserSqlLimits kUserSqlLimits{std::chrono::seconds(5), std::size_t{256} << 20};

/// Watches the statements of one connection for user SQL against its limits, through the
/// engine's progress handler and its longest-value limit; stops a statement past either.
class UserSqlGuard {
  public:
    UserSqlGuard(sqlite3* db, UserSqlLimits limits);
    ~UserSqlGuard();
    UserSqlGuard(const UserSqlGuard&) = delete;
    UserSqlGuard& operator=(const UserSqlGuard&) = delete;

    /// A statement starts: its time and memory are counted from now.
    void Arm();
    /// The limit a failed step with this result code ran into, if it was one.
    std::optional<DbLimitExceeded::Limit> LimitHit(int result) const;
    /// The error for a limit, saying which it was.
    DbLimitExceeded Error(DbLimitExceeded::Limit limit) const;

  private:
    static int OnProgress(void* guard);

    sqlite3* db_;
    UserSqlLimits limits_;
    std::chrono::steady_clock::time_point deadline_;
    std::int64_t memoryAtStart_ = 0;
    std::optional<DbLimitExceeded::Limit> stoppedFor_;
};

}  // namespace recolino
