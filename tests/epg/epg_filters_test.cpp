#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "epg/db_error.h"
#include "epg/epg.h"
#include "filter_test_support.h"

namespace recolino {
namespace {

using test::At;
using test::InsertRow;
using test::Phrases;
using Lines = std::vector<std::string>;

class EpgFiltersTest : public ::testing::Test, public test::FilterTestGuide {};

TEST_F(EpgFiltersTest, TwoPhrasesGiveTwoConditionLinesBetweenHeadAndTail) {
    const TDvrFilter filter = Phrases({{0, "Tatort"}, {4, "Kommissar"}});
    Lines conditions;
    guide->GenericFilterToSqlQuery(conditions, filter);
    EXPECT_EQ(conditions,
              (Lines{"(Title LIKE '%Tatort%') AND ",
                     "(ChannelName LIKE '%Kommissar%' OR Title LIKE '%Kommissar%' OR Description "
                     "LIKE '%Kommissar%')"}));
    Lines query;
    guide->BuildFilterQuery(filter, query);
    EXPECT_EQ(query, (Lines{"SELECT *", "FROM TvProgram",
                            "WHERE (StartDate+StartTime > #12/14/2026 19:00:00#) AND",
                            conditions[0], conditions[1], "ORDER BY StartDate, StartTime"}));
}

TEST_F(EpgFiltersTest, PhrasesFindBroadcastsAfterNowInStartOrder) {
    Store({InsertRow("ZDF", At(21, 0), "60", "Tatort: Köln"),
           InsertRow("ARD", At(20, 15), "90", "Tatort: Münster"),
           InsertRow("ARD", At(18, 0), "90", "Tatort: already begun"),
           InsertRow("ARD", At(22, 0), "30", "Tatxyzort"),
           InsertRow("ARD", At(22, 30), "30", "O'Brien ermittelt", "Mit Übermut"),
           InsertRow("KiKA", At(23, 0), "30", "Tom & Jerry")});
    const struct {
        TDvrFilter filter;
        Lines titles;
    } cases[] = {
        {Phrases({{0, "tatort"}}), {"Tatort: Münster", "Tatort: Köln"}},
        {Phrases({{0, "Tat?rt"}}), {"Tatort: Münster", "Tatort: Köln"}},
        {Phrases({{0, "Tat*ort"}}), {"Tatort: Münster", "Tatort: Köln", "Tatxyzort"}},
        {Phrases({{0, "o'brien"}}), {"O'Brien ermittelt"}},
        {Phrases({{1, "übermut"}}), {"O'Brien ermittelt"}},
        {Phrases({{3, "kika"}, {0, "&"}}), {"Tom & Jerry"}},
        {Phrases({{4, "ARD"}, {0, "tatort"}}), {"Tatort: Münster"}},
        {Phrases({{0, "nowhere"}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.Lines.front());
        EXPECT_EQ(TitlesOf(c.filter), c.titles);
    }
}

TEST_F(EpgFiltersTest, SupportDependsOnKindAndSearchableColumns) {
    const struct {
        const char* what;
        TDvrFilter filter;
        bool supported;
    } cases[] = {
        {"generic", Phrases({{0, "a"}, {1, "b"}, {3, "c"}, {4, "d"}}), true},
        {"cast phrase", Phrases({{0, "Tatort"}, {2, "Schweiger"}}), false},
        {"unknown type", Phrases({{7, "x"}}), false},
        {"SQL", TDvrFilter(fkSql, {"Title='x'"}), true},
        {"TV Movie SQL", TDvrFilter(fkTvMovieSql, {"Sendung='x'"}), false},
        {"undefined", TDvrFilter(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(guide->IsFilterSupported(c.filter), c.supported);
        Lines query{"left over"};
        guide->BuildFilterQuery(c.filter, query);
        EXPECT_EQ(query.empty(), !c.supported);
        if (!c.supported) {
            EXPECT_THROW(TitlesOf(c.filter), std::runtime_error);
        }
    }
}

TEST_F(EpgFiltersTest, SqlFilterLinesRunReadOnlyBetweenHeadAndTail) {
    Store(
        {InsertRow("ARD", At(20, 15), "90", "Tatort"), InsertRow("ZDF", At(21, 0), "60", "heute")});
    EXPECT_EQ(TitlesOf(TDvrFilter(fkSql, {"ChannelName='ZDF'", "OR Duration=90"})),
              (Lines{"Tatort", "heute"}));
    for (const char* line :
         {"1=1; DELETE FROM TvProgram", "1=1) OR (DELETE FROM TvProgram)", "Title LIKE"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(TitlesOf(TDvrFilter(fkSql, {line})), DbError);
    }
    EXPECT_EQ(TitlesOf(TDvrFilter(fkSql, {"1=1"})).size(), 2u);  // nothing was deleted
}

/// "start channel title" of every broadcast of the list, in its order.
Lines BroadcastsOf(const TTelecastList& list) {
    Lines broadcasts;
    for (int i = 0; i < list.Count(); ++i) {
        const TTelecast& telecast = list.Telecast(i);
        broadcasts.push_back(std::to_string(telecast.StartsAt) + " " + telecast.ChannelName + " " +
                             telecast.Title);
    }
    return broadcasts;
}

TEST_F(EpgFiltersTest, OnePassGivesEveryFilterWhatItsOwnQueryGives) {
    Store({InsertRow("ZDF", At(21, 0), "60", "Tatort: Köln", "Zugspitze"),
           InsertRow("ARD", At(21, 0), "60", "Tatort: Kiel"),  // same start, stored later
           InsertRow("ARD", At(20, 15), "90", "Tatort: Münster", "Ein ÜBERMÜTIGER Kommissar"),
           InsertRow("ARD", At(18, 0), "90", "Tatort: already begun"),
           InsertRow("ARD", At(22, 30), "30", "O'Brien ermittelt", "100% Übermut"),
           InsertRow("KiKA", At(23, 0), "30", "Tom & Jerry"),
           "INSERT INTO TvProgram (ChannelName,StartDate,StartTime,Duration,Title) VALUES "
           "('ARD'," +
               std::to_string(static_cast<int>(At(23, 30))) + "," +
               std::to_string(TimeOf(At(23, 30))) + ",30,'Tatort ohne Text')"});
    const std::vector<TDvrFilter> filters = {
        Phrases({{0, "tatort"}}),
        Phrases({{1, "übermut"}}),
        Phrases({{4, "ARD"}, {0, "tat?rt"}}),
        Phrases({{4, "tatort"}}),  // a row without description is found by its title
        Phrases({{3, "kika"}, {0, "&"}}),
        Phrases({{0, "o'brien"}, {1, "100%"}}),
        Phrases({{1, "zug*spitze"}}),
        Phrases({{1, ""}}),  // '%%' matches an empty description, not a missing one
        Phrases({{0, "nowhere"}}),
    };
    std::vector<const TDvrFilter*> filterPointers;
    for (const TDvrFilter& filter : filters)
        filterPointers.push_back(&filter);
    const auto lists = test::OnePassLists(*guide, filterPointers);
    for (std::size_t i = 0; i < filters.size(); ++i) {
        SCOPED_TRACE(filters[i].Lines.front());
        TTelecastList own;
        guide->GetTCLByFilter(own, filters[i]);
        EXPECT_EQ(BroadcastsOf(*lists[i]), BroadcastsOf(own));
    }
    const auto at = [](TDateTime start) { return std::to_string(start); };
    EXPECT_EQ(
        BroadcastsOf(*lists[0]),
        (Lines{at(At(20, 15)) + " ARD Tatort: Münster", at(At(21, 0)) + " ZDF Tatort: Köln",
               at(At(21, 0)) + " ARD Tatort: Kiel", at(At(23, 30)) + " ARD Tatort ohne Text"}));
    EXPECT_EQ(lists[3]->Count(), 4);
    EXPECT_EQ(lists[lists.size() - 2]->Count(), 5);
    EXPECT_EQ(lists.back()->Count(), 0);
}

TEST_F(EpgFiltersTest, OnePassSeesRowsAddedAndNotRowsDeletedSinceTheLastPass) {
    const TDvrFilter filter = Phrases({{0, "tatort"}});
    const auto titles = [&] { return BroadcastsOf(*test::OnePassLists(*guide, {&filter})[0]); };
    Store({InsertRow("ARD", At(20, 15), "90", "Tatort: Alt")});
    EXPECT_EQ(titles(), (Lines{std::to_string(At(20, 15)) + " ARD Tatort: Alt"}));
    Store({InsertRow("ZDF", At(21, 0), "60", "Tatort: Neu"),
           "DELETE FROM TvProgram WHERE Title='Tatort: Alt'"});
    EXPECT_EQ(titles(), (Lines{std::to_string(At(21, 0)) + " ZDF Tatort: Neu"}));
}

TEST_F(EpgFiltersTest, OnePassTakesOnlyGenericFiltersTheGuideRuns) {
    Store({InsertRow("ARD", At(20, 15), "90", "Tatort")});
    const TDvrFilter generic = Phrases({{0, "tatort"}});
    for (const TDvrFilter& other :
         {TDvrFilter(fkSql, {"Title='Tatort'"}), Phrases({{2, "Schweiger"}}), TDvrFilter()}) {
        TTelecastList first, second;
        EXPECT_THROW(guide->GetTCLByFilters({&generic, &other}, {&first, &second}),
                     std::runtime_error);
    }
}

struct Broadcast {
    std::string title;
    TDateTime start;
    std::string description = "";
    std::string channel = "ARD";
};

void Add(TTelecastList& list, const Broadcast& broadcast, int minutes = 90) {
    TTelecast& telecast = list.AddTelecast();
    telecast.Title = broadcast.title;
    telecast.ChannelName = broadcast.channel;
    telecast.StartsAt = broadcast.start;
    telecast.EndsAt = broadcast.start + minutes * kOneMinute;
    telecast.Description = broadcast.description;
}

TEST(RemoveRepeatsTest, OnlyLateRerunsWithoutADescriptionOfTheirOwnAreDropped) {
    const std::string longText(80, 'x');
    const std::string umlauts = std::string(79, 'x') + "ü";  // 80 characters, 81 bytes
    const struct {
        const char* what;
        Broadcast later;
        bool repeat;
    } cases[] = {
        {"next day, same hour", {"Krimi", At(20, 15, 15)}, false},
        {"late night, no description", {"Krimi", At(1, 30, 15)}, true},
        {"late night, same description", {"Krimi", At(1, 30, 15), "Ein Fall"}, true},
        {"late night, own long description", {"Krimi", At(1, 30, 15), longText}, false},
        {"own description of 80 characters", {"Krimi", At(1, 30, 15), umlauts}, false},
        {"within 2 hours of the end", {"Krimi", At(22, 0)}, false},
        {"other channel", {"Krimi", At(1, 30, 15), "", "ZDF"}, false},
        {"title differs in case", {"KRIMI", At(1, 30, 15)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTelecastList list;
        Add(list, {"Krimi", At(20, 15), "Ein Fall"});
        Add(list, c.later);
        Add(list, {"Other", At(2, 0, 15)});
        list.RemoveRepeats();
        EXPECT_EQ(list.Count(), c.repeat ? 2 : 3);
        EXPECT_EQ(list.Telecast(list.Count() - 1).Title, "Other");
    }
}

TEST(RemoveRepeatsTest, EveryRepeatOfAnEarlierBroadcastGoes) {
    TTelecastList list;
    for (const TDateTime start : {At(20, 15), At(1, 30, 15), At(3, 30, 15), At(20, 15, 15)})
        Add(list, {"Krimi", start}, 60);
    list.RemoveRepeats();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Telecast(1).StartsAt, At(20, 15, 15));
}

TEST(RemoveRepeatsTest, MixedSeriesKeepTheirOrderAndADroppedRepeatDropsNothing) {
    TTelecastList list;
    Add(list, {"Krimi", At(20, 15)});
    Add(list, {"Quiz", At(20, 15), "", "ZDF"});
    Add(list, {"Krimi", At(1, 30, 15)});            // repeat of the first
    Add(list, {"Quiz", At(1, 30, 15), "", "ZDF"});  // repeat of the second
    Add(list, {"Krimi", At(19, 0, 15)});            // would repeat the dropped 1:30, not the 20:15
    list.RemoveRepeats();
    std::vector<std::string> kept;
    for (int i = 0; i < list.Count(); ++i)
        kept.push_back(list.Telecast(i).Title + " " + std::to_string(list.Telecast(i).StartsAt));
    EXPECT_EQ(kept, (std::vector<std::string>{"Krimi " + std::to_string(At(20, 15)),
                                              "Quiz " + std::to_string(At(20, 15)),
                                              "Krimi " + std::to_string(At(19, 0, 15))}));
}

}  // namespace
}  // namespace recolino
