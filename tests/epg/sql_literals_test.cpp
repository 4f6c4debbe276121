#include "epg/sql_literals.h"

#include <gtest/gtest.h>

#include <string>

namespace recolino {
namespace {

TEST(SqlLiterals, DatesAreMonthFirstWithLiteralSlashes) {
    EXPECT_EQ(SqlDateTime(37499.9867153240), "#08/31/2002 23:40:52#");
    EXPECT_EQ(SqlDate(37499.9867153240), "#08/31/2002#");
    EXPECT_EQ(SqlDateTime(EncodeDate(2004, 1, 2)), "#01/02/2004 00:00:00#");
}

TEST(SqlLiterals, TextsAndPatterns) {
    struct Case {
        std::string text, escaped, pattern;
    } cases[] = {
        {"  *krimi*  ", "  *krimi*  ", "'%krimi%'"},
        {"a?c", "a?c", "'a_c'"},
        {"", "", "''"},
        {"Grey's Anatomy", "Grey''s Anatomy", "'Grey''s Anatomy'"},
        {"''", "''''", "''''''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SqlEscape(c.text), c.escaped);
        EXPECT_EQ(SqlLikePattern(c.text), c.pattern);
    }
}

}  // namespace
}  // namespace recolino
