#include "core/dvr_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/format_settings.h"
#include "shell/strings.h"

namespace recolino {
namespace {

class DvrFilterTest : public ::testing::Test {
  protected:
    DvrFilterTest() { SetCurrentFormat(FormatSettings::German()); }
};

TEST_F(DvrFilterTest, TextFormReadsKindLinesAndStateAndWritesItBack) {
    struct Case {
        const char* text;
        TFilterKind kind;
        bool enabled;
        std::vector<std::string> lines;
    } cases[] = {
        {"Krimi;0;0;Tatort;4;Kommissar", fkGeneric, true, {"0;Tatort", "4;Kommissar"}},
        {"Krimi;-1;0;Tatort", fkGeneric, false, {"0;Tatort"}},
        {"Phrasen;0;1;\"a;b\";2;\"Er sagt \"\"ja\"\"\"",
         fkGeneric,
         true,
         {"1;\"a;b\"", "2;\"Er sagt \"\"ja\"\"\""}},
        {"Sport;0;10;\"Title LIKE '%Fußball;WM%'\";AND Genre='Sport'",
         fkSql,
         true,
         {"Title LIKE '%Fußball;WM%'", "AND Genre='Sport'"}},
        {"\"\";-1;9;Sendung LIKE '%Tatort%'", fkTvMovieSql, false, {"Sendung LIKE '%Tatort%'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TDvrFilter filter;
        EXPECT_TRUE(filter.FromText(c.text));
        EXPECT_EQ(filter.FilterKind, c.kind);
        EXPECT_EQ(filter.Enabled, c.enabled);
        EXPECT_EQ(filter.Lines, c.lines);
        EXPECT_EQ(filter.ToText(), c.text);
    }
}

TEST_F(DvrFilterTest, FromTextEdgeForms) {
    struct Case {
        const char* text;
        bool understood;
        TFilterKind kind;
        std::string name;
        std::size_t lineCount;
        bool enabled;
    } cases[] = {
        {"Krimi;0", true, fkUndefined, "", 0, true},  // two fields: empty slot
        {"", true, fkUndefined, "", 0, true},
        {"Krimi;0;0;Tatort;4", true, fkGeneric, "Krimi", 1, true},  // type without phrase
        {"Krimi;0;11;a;b", true, fkUndefined, "Krimi", 2, true},    // unknown kind code
        {"Krimi;0;10", true, fkSql, "Krimi", 0, true},
        {"Krimi;an;0;Tatort", false, fkGeneric, "Krimi", 1, false},  // unreadable state: off
        {"Krimi;0;x;Tatort", false, fkUndefined, "Krimi", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TDvrFilter filter(fkSql, {"old line"});
        filter.Name = "old name";
        EXPECT_EQ(filter.FromText(c.text), c.understood);
        EXPECT_EQ(filter.FilterKind, c.kind);
        EXPECT_EQ(filter.Name, c.name);
        EXPECT_EQ(filter.Lines.size(), c.lineCount);
        EXPECT_EQ(filter.Enabled, c.enabled);
    }
}

TEST_F(DvrFilterTest, ValidityAndActivity) {
    TDvrFilter filter(fkGeneric, {"0;Tatort"});
    EXPECT_TRUE(filter.IsValid());
    EXPECT_TRUE(filter.IsActive());
    filter.Enabled = false;
    EXPECT_TRUE(filter.IsValid());
    EXPECT_FALSE(filter.IsActive());
    EXPECT_FALSE(TDvrFilter(fkGeneric).IsValid());
    EXPECT_FALSE(TDvrFilter(fkUndefined, {"x"}).IsValid());
}

TEST_F(DvrFilterTest, ToTextMarksFiltersThatDoNotRunAsOff) {
    TDvrFilter noLines(fkGeneric);
    noLines.Name = "Leer";
    EXPECT_EQ(noLines.ToText(), "Leer;-1;0");
    EXPECT_EQ(noLines.ActiveValue, -1);

    TDvrFilter undefined;
    EXPECT_EQ(undefined.ToText(), "\"\";-1;-1");
}

// What the settings file gets (undefined slots are not written; the value comes back trimmed)
// reads back as the same text. A generic filter without phrases used to lose its name and kind,
// and a phrase with edge blanks that became the last field lost them, on the second save.
TEST_F(DvrFilterTest, WrittenTextReadsBackToTheSameText) {
    const char* const texts[] = {
        "[Krimi;Sett0;0",    "Krimi;0;0",         "Krimi;0;0;Tatort;4",      "Krimi;0;10",
        "Krimi;an;0;Tatort", "Krimi;0;9;\"a;b\"", "Krimi;0;0;\"Tatort \";1", ";;0;\x01;m",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TDvrFilter first;
        first.FromText(text);
        const std::string written = first.ToText();
        TDvrFilter second;
        EXPECT_TRUE(second.FromText(Trim(written)));
        EXPECT_EQ(second.FilterKind, first.FilterKind);
        EXPECT_EQ(second.Name, first.Name);
        EXPECT_EQ(second.ToText(), written);
    }
}

TEST_F(DvrFilterTest, FilterSwitchedOnAgainIsStoredAsOn) {
    TDvrFilter filter;
    ASSERT_TRUE(filter.FromText("Krimi;-1;0;Tatort"));
    filter.Enabled = true;  // the check mark in the filter list
    EXPECT_EQ(filter.ToText(), "Krimi;0;0;Tatort");

    TDvrFilter reread;
    ASSERT_TRUE(reread.FromText(filter.ToText()));
    EXPECT_TRUE(reread.IsActive());
}

}  // namespace
}  // namespace recolino
