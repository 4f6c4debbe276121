// SQL in the Jet dialect (the guide's statements and the users' SQL filters) and the literal
// functions that write values into it: any statement translates or is refused with a database
// error, the same way every time; a text or moment written as a literal comes back as the
// same value.
#include <cmath>
#include <string>
#include <vector>

#include "epg/db_error.h"
#include "epg/jet_sql.h"
#include "epg/jet_tokens.h"
#include "epg/sql_literals.h"
#include "fuzz_support.h"
#include "shell/date_time.h"

using namespace recolino;

namespace {

/// The translation as plain values, to compare two runs.
struct Translation {
    bool refused = false;
    std::string text;
    std::vector<std::string> values;

    bool operator==(const Translation&) const = default;
};

Translation Translate(JetSqlTranslator& translator, std::string_view sql) {
    Translation result;
    try {
        const SqliteStatement& statement = translator.Translate(sql);
        result.text = statement.text;
        for (const SqlParameter& parameter : statement.parameters) {
            result.values.push_back(std::to_string(static_cast<int>(parameter.kind)) + ":" +
                                    std::to_string(parameter.integer) + ":" +
                                    std::to_string(parameter.real) + ":" +
                                    std::string(parameter.text));
        }
    } catch (const DbError&) {
        result.refused = true;
    }
    return result;
}

void CheckStatement(JetSqlTranslator& translator, std::string_view sql) {
    std::vector<JetToken> tokens;
    TokenizeJetSql(sql, tokens);
    std::string joined;
    for (const JetToken& token : tokens)
        joined += token.text;
    fuzz::Check(joined == sql, "the tokens give the statement back");

    const Translation first = Translate(translator, sql);
    Translate(translator, "INSERT INTO T VALUES ('x''y', 1, 2.5)");  // reuses the buffers
    fuzz::Check(Translate(translator, sql) == first, "a statement translates the same every time");
}

bool IsOneText(std::string_view literal) {
    std::vector<JetToken> tokens;
    TokenizeJetSql(literal, tokens);
    return tokens.size() == 1 && tokens[0].kind == JetTokenKind::Text;
}

void CheckTextLiterals(JetSqlTranslator& translator, const std::string& text) {
    fuzz::Check(IsOneText(SqlLikePattern(text)), "a search pattern is one text literal");
    const std::string literal = "'" + SqlEscape(text) + "'";
    fuzz::Check(IsOneText(literal), "an escaped text is one text literal");
    const std::string sql = "INSERT INTO T (A) VALUES (" + literal + ")";
    const SqliteStatement& insert = translator.Translate(sql);  // refers to sql
    fuzz::Check(insert.parameters.size() == 1 &&
                    insert.parameters[0].kind == SqlParameter::Kind::Text &&
                    insert.parameters[0].text == text,
                "an escaped text is stored as it was");
}

void CheckDateLiterals(TDateTime moment) {
    // Moments of the guide's years; the last half millisecond of 9999 rounds into year 10000.
    if (!(moment >= 0 && moment < kEndOfMoments - kOneDay))
        return;
    const double withTime = JetDateValue(SqlDateTime(moment));
    fuzz::Check(std::fabs(withTime - moment) < kOneSecond,
                "a date and time literal reads back to the second");
    // Both literals round the moment to the millisecond first.
    fuzz::Check(JetDateValue(SqlDate(moment)) == std::floor(withTime),
                "a date literal reads back as the day of the moment");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    fuzz::InputReader input(data, size);
    JetSqlTranslator translator;
    CheckDateLiterals(input.Double());
    CheckTextLiterals(translator, input.Piece());
    CheckStatement(translator, input.Rest());
    return 0;
}
