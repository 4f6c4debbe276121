#include "core/deleted_filter_jobs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/format_settings.h"

namespace recolino {
namespace {

using ::testing::ElementsAre;

class DeletedFilterJobsTest : public ::testing::Test {
  protected:
    void SetUp() override { SetCurrentFormat(FormatSettings::German()); }
};

TEST_F(DeletedFilterJobsTest, EntriesAreStartAndChannelStoredQuoted) {
    const std::string entry = DeletedFilterJobEntry(38097.8854166667, 3);
    EXPECT_EQ(entry, "38097,8854166667;3");
    EXPECT_EQ(JoinDeletedFilterJobs({entry, DeletedFilterJobEntry(38098.5, 12)}),
              "\"38097,8854166667;3\";\"38098,5;12\"");

    EXPECT_TRUE(IsDeletedFilterJob({"1;1", entry}, 3, 38097.8854166667));
    EXPECT_FALSE(IsDeletedFilterJob({entry}, 4, 38097.8854166667));
    EXPECT_FALSE(IsDeletedFilterJob({entry}, 3, 38097.89));
}

TEST_F(DeletedFilterJobsTest, LoadingKeepsOnlyWellFormedFutureEntries) {
    const std::string stored =
        "\"38097,9;3\";\"38097,5;3\";\"38098.5;+4\";\"38099;x\";\"38099;1;2\";\"morgen;5\";"
        "38099";
    EXPECT_THAT(LoadDeletedFilterJobs(stored, 38097.8), ElementsAre("38097,9;3", "38098.5;+4"));
    EXPECT_TRUE(LoadDeletedFilterJobs("", 38097.8).empty());
}

TEST_F(DeletedFilterJobsTest, StoredValueRoundTrips) {
    const std::vector<std::string> entries = {DeletedFilterJobEntry(38100.25, 7),
                                              DeletedFilterJobEntry(38101.75, -1)};
    EXPECT_EQ(LoadDeletedFilterJobs(JoinDeletedFilterJobs(entries), 38097.0), entries);
}

}  // namespace
}  // namespace recolino
