#include "epg/user_sql_guard.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <string>

#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kInstructionsPerCheck = 1000;  ///< a few microseconds of the engine's work

}  // namespace

UserSqlGuard::UserSqlGuard(sqlite3* db, UserSqlLimits limits) : db_(db), limits_(limits) {
    // A single value larger than the memory limit fails at once, before it is built.
    const auto longest = std::min<std::size_t>(limits_.memoryBytes, INT_MAX);
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, static_cast<int>(longest));
    sqlite3_progress_handler(db_, kInstructionsPerCheck, &UserSqlGuard::OnProgress, this);
    Arm();
}

UserSqlGuard::~UserSqlGuard() {
    sqlite3_progress_handler(db_, 0, nullptr, nullptr);
}

void UserSqlGuard::Arm() {
    deadline_ = std::chrono::steady_clock::now() + limits_.time;
    // The engine's memory in use by the whole program; what else runs meanwhile (the guide's
    // page cache) stays far below the limit.
    memoryAtStart_ = sqlite3_memory_used();
    stoppedFor_.reset();
}

int UserSqlGuard::OnProgress(void* data) {
    auto& guard = *static_cast<UserSqlGuard*>(data);
    if (sqlite3_memory_used() - guard.memoryAtStart_ >
        static_cast<std::int64_t>(guard.limits_.memoryBytes))
        guard.stoppedFor_ = DbLimitExceeded::Limit::Memory;
    else if (std::chrono::steady_clock::now() >= guard.deadline_)
        guard.stoppedFor_ = DbLimitExceeded::Limit::Time;
    return guard.stoppedFor_ ? 1 : 0;
}

std::optional<DbLimitExceeded::Limit> UserSqlGuard::LimitHit(int result) const {
    if (result == SQLITE_INTERRUPT)
        return stoppedFor_;
    if (result == SQLITE_TOOBIG || result == SQLITE_NOMEM)
        return DbLimitExceeded::Limit::Memory;
    return std::nullopt;
}

DbLimitExceeded UserSqlGuard::Error(DbLimitExceeded::Limit limit) const {
    if (limit == DbLimitExceeded::Limit::Time) {
        const auto seconds = std::chrono::duration<double>(limits_.time).count();
        return DbLimitExceeded(
            limit, FormatText(TL("Dvr.Error.UserSqlTimeLimit",
                                 "Abfrage abgebrochen: Zeitlimit von %s s überschritten"),
                              {FloatToStr(seconds)}));
    }
    return DbLimitExceeded(
        limit, FormatText(TL("Dvr.Error.UserSqlMemoryLimit",
                             "Abfrage abgebrochen: Speicherlimit von %s MB überschritten"),
                          {std::to_string(limits_.memoryBytes >> 20)}));
}

}  // namespace recolino
