#include "epg/jet_sql.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

namespace recolino {
namespace {

/// The parameters as "i:5", "r:0.25" or "t:text", in order.
std::vector<std::string> Described(const SqliteStatement& statement) {
    std::vector<std::string> described;
    for (const SqlParameter& parameter : statement.parameters) {
        switch (parameter.kind) {
            case SqlParameter::Kind::Integer:
                described.push_back("i:" + std::to_string(parameter.integer));
                break;
            case SqlParameter::Kind::Real: {
                char buffer[32];
                const auto written = std::to_chars(buffer, buffer + sizeof buffer, parameter.real);
                described.push_back("r:" + std::string(buffer, written.ptr));
                break;
            }
            case SqlParameter::Kind::Text:
                described.push_back("t:" + std::string(parameter.text));
                break;
        }
    }
    return described;
}

TEST(JetSqlTranslator, InsertsOfOneImportShareTheirHeadButEachIsTranslatedWhole) {
    // One translator in sequence, as an import uses it: each statement may start like the one
    // before, so the text before the first value is taken over unscanned where that is sound.
    struct Case {
        const char* sql;
        const char* text;
        std::vector<std::string> parameters;
    } cases[] = {
        {"INSERT INTO t (a,b) VALUES ('x',1);", "INSERT INTO t (a,b) VALUES (?,?)", {"t:x", "i:1"}},
        {"INSERT INTO t (a,b) VALUES ('it''s',0.8541666666) ; ",
         "INSERT INTO t (a,b) VALUES (?,?)",
         {"t:it's", "r:0.8541666666"}},
        {"INSERT INTO t (a,b) VALUES ('c;--',#04/20/2004#)",
         "INSERT INTO t (a,b) VALUES (?,?)",
         {"t:c;--", "r:38097"}},
        {"INSERT INTO t (a,b) VALUES (0.,1234567890.123456)",
         "INSERT INTO t (a,b) VALUES (?,?)",
         {"r:0", "r:1234567890.123456"}},
        // A head ending inside what may become a comment is not taken over.
        {"INSERT INTO t (a) VALUES (b -'1')", "INSERT INTO t (a) VALUES (b -?)", {"t:1"}},
        {"INSERT INTO t (a) VALUES (b --'1'\n)", "INSERT INTO t (a) VALUES (b --'1'\n)", {}},
        {"INSERT INTO t (a) SELECT FIRST(b) FROM u",
         "INSERT INTO t (a) SELECT jet_first(b,rowid) FROM u",
         {}},
        {"INSERT INTO t (a,b) VALUES (LAST,2)", "INSERT INTO t (a,b) VALUES (LAST,?)", {"i:2"}},
    };
    JetSqlTranslator translator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const SqliteStatement& statement = translator.Translate(c.sql);
        EXPECT_TRUE(statement.parameterised);
        EXPECT_EQ(statement.text, c.text);
        EXPECT_EQ(Described(statement), c.parameters);
    }
}

TEST(JetSqlTranslator, DecimalsBecomeRealParametersOfExactlyTheirValue) {
    const char* const numbers[] = {"0.1",     "0.8541666666",       "0.0000000000001",
                                   "12.5000", "123456789012345.",   "0.33333333333333",
                                   "7.",      "0.1234567890123456", "1e-3"};
    JetSqlTranslator translator;
    for (const std::string number : numbers) {
        SCOPED_TRACE(number);
        double expected = 0;
        std::from_chars(number.data(), number.data() + number.size(), expected);
        const SqliteStatement& statement =
            translator.Translate("INSERT INTO t (a) VALUES (" + number + ")");
        ASSERT_EQ(statement.parameters.size(), 1u);
        EXPECT_EQ(statement.parameters[0].kind, SqlParameter::Kind::Real);
        EXPECT_EQ(statement.parameters[0].real, expected);
    }
}

}  // namespace
}  // namespace recolino
