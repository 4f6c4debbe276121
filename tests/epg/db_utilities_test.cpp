#include "epg/db_utilities.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "epg/db_connection.h"
#include "epg/db_error.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

int Count(const std::string& file) {
    DbConnection db(file, DbAccess::ReadOnly);
    DbQuery query = db.Query("SELECT Count(*) AS N FROM T");
    return query.Next() ? static_cast<int>(query.Field("N").AsInteger()) : -1;
}

TEST(DbUtilities, CreateMakesAnEmptyDatabaseAndNeverOverwrites) {
    test::TempDir dir;
    const std::string file = dir.File("EPG.mdb");
    ASSERT_TRUE(CreateAccessDatabase("EPG-DataBase", "created by a test", file));
    DbConnection(file, DbAccess::ReadWrite).Execute("CREATE TABLE T(A integer)");
    EXPECT_FALSE(CreateAccessDatabase("EPG-DataBase", "again", file));
    EXPECT_EQ(Count(file), 0);
    EXPECT_FALSE(CreateAccessDatabase("x", "no folder", dir.File("missing/EPG.mdb")));
}

TEST(DbUtilities, CompactKeepsTheRowsAndReplacesAStaleTemporaryFile) {
    test::TempDir dir;
    const std::string file = dir.File("EPG.mdb");
    ASSERT_TRUE(CreateAccessDatabase("EPG-DataBase", "", file));
    {
        DbConnection db(file, DbAccess::ReadWrite);
        db.Execute("CREATE TABLE T(A memo)");
        for (int i = 0; i < 200; ++i)
            db.Execute("INSERT INTO T (A) VALUES ('" + std::string(1000, 'a') + "')");
        db.Execute("DELETE FROM T WHERE rowid > 3");
    }
    test::WriteBytes(dir.File("EPG.$$$"), "stale");
    const auto before = std::filesystem::file_size(file);
    CompactAccessDatabase(file);
    EXPECT_LT(std::filesystem::file_size(file), before);
    EXPECT_EQ(Count(file), 3);
    EXPECT_FALSE(std::filesystem::exists(dir.File("EPG.$$$")));
}

TEST(DbUtilities, FailedCompactLeavesTheFileAsItWas) {
    test::TempDir dir;
    const std::string file = dir.File("EPG.mdb");
    test::WriteBytes(file, "not a database at all, but someone's file");
    EXPECT_THROW(CompactAccessDatabase(file), DbError);
    EXPECT_EQ(test::ReadBytes(file), "not a database at all, but someone's file");
    EXPECT_FALSE(std::filesystem::exists(dir.File("EPG.$$$")));
    EXPECT_THROW(CompactAccessDatabase(dir.File("missing.mdb")), DbError);
}

}  // namespace
}  // namespace recolino
