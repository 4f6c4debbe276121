#pragma once

#include <string_view>
#include <vector>

namespace recolino {

/// The pieces of a statement as the Jet dialect writes it. Only what the translation to SQLite
/// needs is told apart; everything else is a symbol copied as it stands.
enum class JetTokenKind {
    Space,   ///< blanks, line breaks and comments
    Word,    ///< keyword, name or function
    Number,  ///< 12, 0.8541666666, 0.
    Text,    ///< 'single quoted', inner quotes doubled
    Quoted,  ///< "name", [name] or `name`
    Date,    ///< #mm/dd/yyyy# or #mm/dd/yyyy hh:nn:ss#
    Symbol,  ///< one other character
};

struct JetToken {
    JetTokenKind kind;
    std::string_view text;  ///< a view into the statement, delimiters included
};

/// The token that starts at pos, which lies inside the statement.
JetToken NextJetToken(std::string_view sql, std::size_t pos);

/// Splits the statement; the tokens' texts joined give it back unchanged.
void TokenizeJetSql(std::string_view sql, std::vector<JetToken>& tokens);

bool IsWord(const JetToken& token, std::string_view word);

}  // namespace recolino
