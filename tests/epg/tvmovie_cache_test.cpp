#include "epg/tvmovie_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "epg/db_connection.h"
#include "epg/mdb_reader.h"
#include "platform/linux/fork_child_runner.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// An Access file on which the Access library reads its catalog without end, its memory
/// growing all the while.
const std::string kDamagedFile = RECOLINO_SOURCE_DIR "/tests/fixtures/mdb/damaged-catalog.mdb";

class TvMovieCacheTest : public ::testing::Test {
  protected:
    std::string StoredStamp() const {
        DbConnection db(cacheFile, DbAccess::ReadOnly);
        DbQuery query = db.Query("SELECT Stamp FROM CacheSource");
        return query.Next() ? query.Field("Stamp").AsText() : "";
    }

    test::TempDir dir;
    const std::string accessFile = dir.File("tvdaten.mdb");
    const std::string cacheFile = dir.File("TvMovieCache.db");
    platform::ForkChildRunner children;
};

TEST_F(TvMovieCacheTest, AnUnreadableFileKeepsTheOldCopyAndIsTriedOncePerChangeAcrossRuns) {
    struct Case {
        const char* name;
        std::string source;  ///< copied as the Access file; empty: a text file
        std::string why;
    } const cases[] = {
        {"never finishes", kDamagedFile, "no answer after 1 s"},
        {"no Access file", "", accessFile + ": not an Access database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(accessFile);
        if (c.source.empty())
            test::WriteBytes(accessFile, "stands for ClickFinder's database");
        else
            fs::copy_file(c.source, accessFile);
        TvMovieCache::Create(cacheFile, "an older state");
        const platform::ChildLimits limits{1s, std::size_t{1} << 30};
        TvMovieCache cache(accessFile, cacheFile, children, limits);

        try {
            cache.Refresh();
            ADD_FAILURE() << "read without error";
        } catch (const MdbError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "TV Movie: " + accessFile + " could not be read (" + c.why + ")");
        }
        EXPECT_EQ(StoredStamp(), "an older state");
        EXPECT_FALSE(fs::exists(cacheFile + ".new"));
        EXPECT_FALSE(fs::exists(cacheFile + ".new-journal"));
        EXPECT_FALSE(cache.Refresh());  // this state of the file was tried already
        TvMovieCache restarted(accessFile, cacheFile, children, limits);
        EXPECT_FALSE(restarted.Refresh());  // also in the next run of the program
    }
}

}  // namespace
}  // namespace recolino
