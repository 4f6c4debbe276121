#include "core/channel_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/strings.h"

namespace recolino {
namespace {

ChannelTable TableOf(const std::vector<ChannelTable::Line>& lines) {
    ChannelTable table;
    table.Assign(lines);
    return table;
}

std::vector<std::string> TextsOf(const std::vector<ChannelListEntry>& entries) {
    std::vector<std::string> texts;
    for (const ChannelListEntry& entry : entries) {
        texts.push_back(entry.Text);
    }
    return texts;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return ToLower(a) < ToLower(b);
}

std::vector<int> NumbersOf(const std::vector<ChannelListEntry>& entries) {
    std::vector<int> numbers;
    for (const ChannelListEntry& entry : entries) {
        numbers.push_back(entry.Channel);
    }
    return numbers;
}

TEST(ChannelTableTest, KeepsLinesSortedByLineTextIgnoringCase) {
    ChannelTable table = TableOf({{2, "zdf"}, {10, "Arte"}, {1, "ARD"}});
    table.SetChannel(1, "Das Erste");  // replaces, does not add
    table.SetChannel(3, "3sat");

    std::vector<int> order;
    for (const ChannelTable::Line& line : table.Lines()) {
        order.push_back(line.Number);
    }
    // "10=arte" < "1=das erste" because "0" sorts before "=".
    EXPECT_EQ(order, (std::vector<int>{10, 1, 2, 3}));
    EXPECT_EQ(table.ChannelNameOf(1), "Das Erste");
    EXPECT_EQ(table.ChannelNameOf(4), "");
}

TEST(ChannelTableTest, FindChannelMatchesNormalisedNamesThenLongestBeginning) {
    // Table order (by line text): 10, 11, 12, 2, 3, 4, 7, 8.
    const ChannelTable table = TableOf({{2, "zdf"},
                                        {3, "Das-Erste"},
                                        {4, "ProSieben"},
                                        {7, "Sat Gold"},
                                        {10, "Sat.1"},
                                        {11, "RTL II"},
                                        {12, "RTL"},
                                        {8, "Ö1"}});
    struct Case {
        const char* query;
        int expected;
    } cases[] = {
        {"ZDF", 2},
        {"Das Erste", 3},
        {"  das:erste!(HD)?", 3 /* longest beginning "daserste" */},
        {"Pro7 Austria", 4},  // shares "pro"
        {"Sat Comedy", 10},   // "sat" with Sat.1 and Sat Gold: first in table order
        {"RTL", 12},          // exact beats the longer beginning of RTL II met first
        {"r.t.l.", 12},       // punctuation is ignored
        {"Xyz", -1},
        {"Z", -1},   // one shared character is not enough
        {"Ö3", -1},  // "Ö" is one character though two bytes
        {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(table.FindChannel(c.query), c.expected);
    }
}

TEST(ChannelTableTest, EmptyTableFindsNothingAndFillsNothing) {
    const ChannelTable table;
    EXPECT_EQ(table.FindChannel("ZDF"), -1);
    EXPECT_TRUE(table.FillChannelList(true, LessIgnoringCase).empty());
    EXPECT_TRUE(table.FillChannelList(false, LessIgnoringCase).empty());
}

TEST(ChannelTableTest, ChannelListIsSortedByItsTextInTheGivenOrder) {
    const ChannelTable table = TableOf({{2, "ZDF"}, {10, "arte"}, {0, ""}, {3, "Das Erste"}});

    const auto numbered = table.FillChannelList(false, LessIgnoringCase);
    EXPECT_EQ(TextsOf(numbered),
              (std::vector<std::string>{"    0    -    ", "    2    -    ZDF",
                                        "    3    -    Das Erste", "   10    -    arte"}));
    EXPECT_EQ(NumbersOf(numbered), (std::vector<int>{0, 2, 3, 10}));

    const auto names = table.FillChannelList(true, LessIgnoringCase);
    EXPECT_EQ(TextsOf(names), (std::vector<std::string>{"", "arte", "Das Erste", "ZDF"}));
    EXPECT_EQ(NumbersOf(names), (std::vector<int>{0, 10, 3, 2}));

    const auto reversed = table.FillChannelList(
        true, [](const std::string& a, const std::string& b) { return LessIgnoringCase(b, a); });
    EXPECT_EQ(TextsOf(reversed), (std::vector<std::string>{"ZDF", "Das Erste", "arte", ""}));
}

TEST(ChannelTableTest, ChannelDefinitionsFollowTableOrder) {
    const auto entries = TableOf({{2, "ZDF"}, {10, "arte"}}).FillChannelDefinitions();
    EXPECT_EQ(TextsOf(entries), (std::vector<std::string>{"   10               (arte)",
                                                          "    2               (ZDF)"}));
    EXPECT_EQ(NumbersOf(entries), (std::vector<int>{10, 2}));
}

TEST(ChannelTableTest, DefinitionEntriesReadBackAsTheirLines) {
    struct Case {
        ChannelTable::Line line;
        const char* text;
    };
    const Case cases[] = {
        {{3, "Bayerisches Fernsehen Süd"}, "    3               (Bayerisches Fernsehen Süd)"},
        {{12, "Das (neue) Erste"}, "   12               (Das (neue) Erste)"},
        {{7, ""}, "    7"},
        {{-1, "Ä"}, "   -1               (Ä)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChannelDefinitionText(c.line), c.text);
        const ChannelTable::Line back = ReadChannelDefinition(c.text);
        EXPECT_EQ(back.Number, c.line.Number);
        EXPECT_EQ(back.Name, c.line.Name);
    }
    EXPECT_EQ(ReadChannelDefinition(" 5 (").Name, "") << "an entry without a closing character";
}

TEST(ChannelTableTest, AssignKeepsTheFirstNameOfANumberListedTwice) {
    const ChannelTable table = TableOf({{3, "3sat"}, {1, "ARD"}, {3, "Drei"}});
    EXPECT_EQ(table.Lines().size(), 2u);
    EXPECT_EQ(table.ChannelNameOf(3), "3sat");
}

TEST(ChannelTableTest, RemovePlaceholdersDropsOnlyNamesEqualToTheirNumber) {
    ChannelTable table = TableOf({{5, "5"}, {6, "ARD"}, {7, ""}, {8, "8 HD"}});
    table.RemovePlaceholders();
    EXPECT_EQ(table.ChannelNameOf(5), "");
    EXPECT_EQ(table.Lines().size(), 3u);
}

TEST(ChannelTableTest, AddressesAndGuideIdsBelongToListedChannelsOnly) {
    ChannelTable table = TableOf({{1, "ARD"}, {2, "ZDF"}, {3, "ZDF HD"}});
    EXPECT_FALSE(table.SetAddress(9, "http://nobody"));
    EXPECT_TRUE(table.SetAddress(1, "http://a"));
    EXPECT_TRUE(table.SetGuideId(2, "zdf.de"));
    EXPECT_TRUE(table.SetGuideId(3, "zdf.de"));
    EXPECT_EQ(table.AddressOf(1), "http://a");
    EXPECT_EQ(table.AddressOf(9), "");
    // Of two channels with one id the first in table order names it.
    EXPECT_EQ(table.ChannelNamesByGuideId().at("zdf.de"), "ZDF");

    table.SetChannel(1, "Das Erste");  // renaming keeps the address
    EXPECT_EQ(table.AddressOf(1), "http://a");
    table.Assign({{2, "ZDF"}});  // channels that go take their address and id with them
    EXPECT_EQ(table.AddressOf(1), "");
    EXPECT_EQ(table.GuideIds().size(), 1u);
    table.SetAddress(2, "udp://x");
    table.SetAddress(2, "");  // an empty address removes it
    EXPECT_TRUE(table.Addresses().empty());
}

}  // namespace
}  // namespace recolino
