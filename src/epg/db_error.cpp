#include "epg/db_error.h"

namespace recolino {

DbError::DbError(std::string_view engineMessage)
    : std::runtime_error("[Recolino][SQLite] " + std::string(engineMessage)) {}

DbNotADatabase::DbNotADatabase(std::string_view engineMessage, std::string movedTo)
    : DbError(engineMessage), movedTo_(std::move(movedTo)) {}

DbLimitExceeded::DbLimitExceeded(Limit limit, std::string_view text)
    : DbError(text), limit_(limit) {}

}  // namespace recolino
