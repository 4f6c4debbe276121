#include "epg/db_query.h"

#include <sqlite3.h>

#include "epg/db_error.h"
#include "epg/user_sql_guard.h"
#include "shell/strings.h"

namespace recolino {

void ThrowStepFailure(sqlite3* db, int result, const UserSqlGuard* guard) {
    if (guard != nullptr) {
        if (const std::optional<DbLimitExceeded::Limit> limit = guard->LimitHit(result))
            throw guard->Error(*limit);
    }
    throw DbError(sqlite3_errmsg(db));
}

DbQuery::DbQuery(sqlite3* db, sqlite3_stmt* statement, const UserSqlGuard* guard)
    : db_(db), statement_(statement), guard_(guard) {
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i)
        names_.emplace_back(sqlite3_column_name(statement_, i));
}

DbQuery::~DbQuery() {
    sqlite3_finalize(statement_);
}

DbQuery::DbQuery(DbQuery&& other) noexcept
    : db_(other.db_),
      statement_(other.statement_),
      guard_(other.guard_),
      names_(std::move(other.names_)) {
    other.statement_ = nullptr;
}

bool DbQuery::Next() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    ThrowStepFailure(db_, result, guard_);
}

DbValue DbQuery::Field(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (EqualsIgnoreCase(names_[i], name))
            return Field(static_cast<int>(i));
    }
    throw DbError("no such field in the result: " + std::string(name));
}

DbValue DbQuery::Field(int index) const {
    switch (sqlite3_column_type(statement_, index)) {
        case SQLITE_INTEGER:
            return DbValue(static_cast<std::int64_t>(sqlite3_column_int64(statement_, index)));
        case SQLITE_FLOAT:
            return DbValue(sqlite3_column_double(statement_, index));
        case SQLITE_NULL:
            return DbValue();
        default: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, index));
            return DbValue(text == nullptr ? std::string() : std::string(text, size));
        }
    }
}

std::optional<std::string_view> DbQuery::TextView(int index) const {
    if (sqlite3_column_type(statement_, index) == SQLITE_NULL)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, index));
    return text == nullptr ? std::string_view() : std::string_view(text, size);
}

}  // namespace recolino
