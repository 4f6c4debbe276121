#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace recolino {

/// A failure of the database engine. The text is "[Recolino][SQLite] " and the engine's own
/// message; dialogs that show only the engine's words cut after the first "] ".
class DbError : public std::runtime_error {
  public:
    explicit DbError(std::string_view engineMessage);
};

/// The file exists but is no database of ours (garbage, cut short, an old Access file). It has
/// been renamed aside by the time this is thrown; movedTo names where it went.
class DbNotADatabase : public DbError {
  public:
    DbNotADatabase(std::string_view engineMessage, std::string movedTo);
    const std::string& MovedTo() const { return movedTo_; }

  private:
    std::string movedTo_;
};

/// SQL the user wrote ran past one of its limits and was stopped; the text says which.
class DbLimitExceeded : public DbError {
  public:
    enum class Limit { Time, Memory };
    DbLimitExceeded(Limit limit, std::string_view text);
    Limit Which() const { return limit_; }

  private:
    Limit limit_;
};

}  // namespace recolino
