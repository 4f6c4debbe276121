#include "shell/fields.h"

#include <gtest/gtest.h>

namespace recolino {
namespace {

using Fields = std::vector<std::string>;

TEST(FieldsTest, ValuesSurviveJoinAndSplit) {
    const Fields cases[] = {
        {"38097,8854166667", "38097,9479166667", "3", "rcs1", "Tatort; Teil 2", "", ""},
        {"a\"b", "\"", "\"\"", ";", "\";\""},
        {""},
        {"", ""},
        {"ä;ö", "ü"},
    };
    for (const Fields& values : cases) {
        const std::string line = JoinFields(values);
        SCOPED_TRACE(line);
        EXPECT_EQ(SplitFields(line), values);
        EXPECT_EQ(FieldCount(line), static_cast<int>(values.size()));
    }
}

TEST(FieldsTest, TheJobLineExampleIsWrittenAsKnown) {
    const Fields job = {
        "38097,8854166667", "38097,9479166667", "3", "rcs1", "Tatort; Teil 2", "", ""};
    EXPECT_EQ(JoinFields(job),
              "38097,8854166667;38097,9479166667;3;rcs1;\"Tatort; Teil 2\";\"\";\"\"");
}

TEST(FieldsTest, QuotingOnlyWhenNeeded) {
    EXPECT_EQ(QuoteField("Tatort"), "Tatort");
    EXPECT_EQ(QuoteField(""), "\"\"");
    EXPECT_EQ(QuoteField("a;b"), "\"a;b\"");
    EXPECT_EQ(QuoteField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(QuoteField("a;b", ','), "a;b");
    EXPECT_EQ(QuoteField("a,b", ','), "\"a,b\"");
}

TEST(FieldsTest, QuotesAreHonouredAnywhereInAField) {
    struct Case {
        const char* line;
        Fields fields;
    } const cases[] = {
        {"", {}},
        {";", {"", ""}},
        {"a;", {"a", ""}},
        {"ab\"c;d\"e;f", {"abc;de", "f"}},
        {"\"a\"\"b\";c", {"a\"b", "c"}},
        {"x\"\"y", {"xy"}},  // an empty quoted stretch inside a field
        {"\"open;to the end", {"open;to the end"}},
        {" a ; b ", {" a ", " b "}},  // blanks belong to the value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitFields(c.line), c.fields);
    }
    EXPECT_EQ(SplitFields("a,\"b,c\";d", ','), (Fields{"a", "b,c;d"}));
}

TEST(FieldsTest, GetAndSetCountFromOne) {
    const std::string line = "a;\"b;c\";d";
    EXPECT_EQ(GetField(line, 1), "a");
    EXPECT_EQ(GetField(line, 2), "b;c");
    EXPECT_EQ(GetField(line, 4), "");
    EXPECT_EQ(GetField(line, 0), "");

    std::string edited = line;
    SetField(edited, 3, "x\"y");
    EXPECT_EQ(edited, "a;\"b;c\";\"x\"\"y\"");
    SetField(edited, 5, "e");
    EXPECT_EQ(SplitFields(edited), (Fields{"a", "b;c", "x\"y", "", "e"}));
    SetField(edited, 0, "ignored");
    EXPECT_EQ(FieldCount(edited), 5);

    std::string empty;
    SetField(empty, 2, "b");
    EXPECT_EQ(empty, "\"\";b");
}

TEST(FieldsTest, AppendAddsOneField) {
    std::string line;
    AppendField(line, "");
    EXPECT_EQ(SplitFields(line), (Fields{""}));
    AppendField(line, "a;b");
    AppendField(line, "c");
    EXPECT_EQ(line, "\"\";\"a;b\";c");
}

}  // namespace
}  // namespace recolino
