#include "shell/strings.h"

#include <gtest/gtest.h>

namespace recolino {
namespace {

TEST(StringsTest, TrimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\xC3\xA4"), "\xC3\xA4");  // UTF-8 bytes are no blanks
}

TEST(StringsTest, CaseFoldingCoversAsciiAndUmlauts) {
    EXPECT_EQ(ToLower("ÄÖÜ Straße ZDF"), "äöü straße zdf");
    EXPECT_EQ(ToUpper("äöü straße zdf"), "ÄÖÜ STRAßE ZDF");
    EXPECT_EQ(ToLower("Ãé"), "Ãé");      // other accented letters stay as they are...
    EXPECT_EQ(ToUpper("é"), "é");        // ...in both directions
    EXPECT_EQ(ToLower("\xC3"), "\xC3");  // a cut-off sequence does not run past the end
    EXPECT_TRUE(EqualsIgnoreCase("Müller", "MÜLLER"));
    EXPECT_FALSE(EqualsIgnoreCase("Müller", "Muller"));
    EXPECT_TRUE(StartsWithIgnoreCase("DVR_Setup", "dvr_"));
    EXPECT_FALSE(StartsWithIgnoreCase("DV", "dvr"));
}

TEST(StringsTest, FindIgnoreCaseGivesBytePositions) {
    EXPECT_EQ(FindIgnoreCase("Größe $JobName", "$jobname"), 8u);  // ö and ß take two bytes
    EXPECT_EQ(FindIgnoreCase("abcABC", "abc", 1), 3u);
    EXPECT_EQ(FindIgnoreCase("abc", "x"), std::string::npos);
    EXPECT_EQ(FindIgnoreCase("abc", "a", 10), std::string::npos);
}

TEST(StringsTest, ReplaceAllAndSplit) {
    EXPECT_EQ(ReplaceAll("a*|*b*|*", "*|*", "\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");  // no rescanning of inserted text
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(Split("a;;b;", ';'), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ';'), (std::vector<std::string>{""}));
}

TEST(StringsTest, FormatIsPrintf) {
    EXPECT_EQ(Format("%s: %d kB", "Datei", 42), "Datei: 42 kB");
    EXPECT_EQ(Format("%s", std::string(500, 'x').c_str()).size(), 500u);
}

TEST(StringsTest, FormatTextFillsPlaceholdersWithoutInterpretingValues) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* expected;
    } const cases[] = {
        {"Sender %s unbekannt", {"ZDF"}, "Sender ZDF unbekannt"},
        {"%s hat %d Dateien", {"Film", "3"}, "Film hat 3 Dateien"},
        {"%s und %s", {"%s", "b"}, "%s und b"},  // values are not scanned again
        {"%n %x %%s", {"a"}, "%n %x %a"},        // only %s and %d are placeholders
        {"%s und %s", {"nur eins"}, "nur eins und %s"},
        {"kein Platzhalter", {"x"}, "kein Platzhalter"},
        {"Ende %", {"x"}, "Ende %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatText(c.pattern, c.values), c.expected);
    }
}

}  // namespace
}  // namespace recolino
