#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "epg/jet_tokens.h"

namespace recolino {

/// A value taken out of an INSERT statement, bound in place of its "?" so that every row of the
/// same shape runs through one compiled statement.
struct SqlParameter {
    enum class Kind { Integer, Real, Text };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;  ///< into the statement, or into an unescaped copy of its owner
};

/// A statement in SQLite's dialect. When parameterised, text holds "?" for every literal value.
struct SqliteStatement {
    std::string text;
    std::vector<SqlParameter> parameters;
    bool parameterised = false;
};

/// Turns statements written for the Jet engine into SQLite's dialect, outside string literals:
/// #mm/dd/yyyy[ hh:nn:ss]# become day numbers; FIRST(x) and LAST(x) become aggregates over the
/// table's stored order; Jet column types in CREATE TABLE become types that keep text as text
/// (AutoIncrement with its PRIMARY KEY becomes an auto-numbered rowid); trailing ";" go.
/// INSERT statements come back parameterised. Reuse one object to keep its buffers.
class JetSqlTranslator {
  public:
    /// Throws DbError for a date literal that is no date. The result refers to sql (and to this
    /// translator's buffers) until the next call.
    const SqliteStatement& Translate(std::string_view sql);

  private:
    void Reset(std::string_view sql, bool parameterised);
    static bool StartsWithInsert(std::string_view sql);
    /// One pass over an INSERT without keeping its tokens: the text between literals is copied
    /// in whole runs. False when the statement needs the token path (FIRST, LAST).
    bool TranslateInsert(std::string_view sql);
    void RememberInsertHead(std::string_view head);
    void Emit(const JetToken& token);
    void EmitValue(const JetToken& token);
    void EmitText(const JetToken& token);
    void EmitNumber(std::string_view number);
    void EmitReal(double value);

    std::vector<JetToken> tokens_;
    std::vector<std::size_t> aggregateDepths_;  ///< paren depths whose ")" gets ",rowid"
    std::size_t depth_ = 0;
    std::deque<std::string> unescaped_;  ///< texts with doubled quotes, made single (stable)
    std::size_t unescapedUsed_ = 0;
    SqliteStatement statement_;
    std::string insertHead_;  ///< the last INSERT's text before its first value
};

/// Maps the Jet column types of a CREATE TABLE to SQLite ones, in place on its tokens.
void MapCreateTableTypes(std::vector<JetToken>& tokens);

/// Day number of a "#mm/dd/yyyy#" or "#mm/dd/yyyy hh:nn:ss#" literal; throws DbError.
double JetDateValue(std::string_view literal);

}  // namespace recolino
