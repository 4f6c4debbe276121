#include "epg/db_connection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "epg/db_error.h"
#include "epg/db_utilities.h"
#include "epg/sql_literals.h"
#include "shell/date_time.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using namespace std::chrono_literals;

constexpr const char* kGuideTable =
    "CREATE TABLE TvProgram(ChannelName string(50),StartDate date,StartTime time,"
    "Duration integer,Title string,Description memo)";
constexpr const char* kRecordingsTable =
    "CREATE TABLE Recordings(RecID AutoIncrement,ChannelName string(50),LastChange DateTime,"
    "RecStart DateTime,RecEnd DateTime,Title string,Description memo,Status integer,"
    "SizekB integer,Files memo,PRIMARY KEY (RecID))";

class DbConnectionTest : public ::testing::Test {
  protected:
    DbConnectionTest() {
        EXPECT_TRUE(CreateAccessDatabase("EPG-DataBase", "test", file_));
        db_ = std::make_unique<DbConnection>(file_, DbAccess::ReadWrite);
        db_->Execute(kGuideTable);
    }

    void InsertBroadcast(const std::string& channel, TDateTime start, const std::string& title) {
        db_->Execute(
            "INSERT INTO TvProgram (ChannelName,StartDate,StartTime,Duration,Title,"
            "Description) VALUES ('" +
            SqlEscape(channel) + "'," + std::to_string(static_cast<int>(start)) + "," +
            std::to_string(TimeOf(start)) + ",30,'" + SqlEscape(title) + "','');");
    }

    std::vector<std::string> Column(const std::string& sql, const std::string& field) {
        std::vector<std::string> values;
        DbQuery query = db_->Query(sql);
        while (query.Next())
            values.push_back(query.Field(field).AsText());
        return values;
    }

    test::TempDir dir_;
    std::string file_ = dir_.File("EPG.mdb");
    std::unique_ptr<DbConnection> db_;
};

using Texts = std::vector<std::string>;

TEST_F(DbConnectionTest, DateTimeLiteralSelectsByDayNumber) {
    const TDateTime literal = EncodeDateTime(2002, 8, 31, 23, 40, 52);
    InsertBroadcast("ARD", literal - kOneSecond, "before");
    InsertBroadcast("ARD", literal + kOneSecond, "after");
    InsertBroadcast("ARD", EncodeDateTime(2002, 9, 1, 0, 10), "next day");
    EXPECT_EQ(
        Column("SELECT Title FROM TvProgram WHERE StartDate+StartTime < #08/31/2002 23:40:52#",
               "title"),
        Texts{"before"});
    EXPECT_EQ(
        Column("SELECT * FROM TvProgram WHERE StartDate=#08/31/2002# ORDER BY StartTime", "Title"),
        (Texts{"before", "after"}));
    // Inside a text literal a date stays text.
    EXPECT_EQ(Column("SELECT '#08/31/2002#' AS T", "T"), Texts{"#08/31/2002#"});
    EXPECT_THROW(db_->Query("SELECT #31/08/2002# AS T"), DbError);
}

TEST_F(DbConnectionTest, FirstAndLastFollowTheStoredOrder) {
    EXPECT_EQ(Column("SELECT FIRST(Title) AS F FROM TvProgram", "F"), Texts{""});
    InsertBroadcast("ZDF", EncodeDateTime(2004, 4, 21, 20, 15), "middle");
    InsertBroadcast("ARD", EncodeDateTime(2004, 4, 22, 20, 15), "late");
    InsertBroadcast("3sat", EncodeDateTime(2004, 4, 20, 20, 15), "early");
    DbQuery query = db_->Query(
        "SELECT FIRST(Title) AS F, LAST(Title) AS L, Last ( ChannelName ) AS C, Count(*) AS N "
        "FROM TvProgram;");
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Field("F").AsText(), "middle");
    EXPECT_EQ(query.Field("L").AsText(), "early");
    EXPECT_EQ(query.Field("C").AsText(), "3sat");
    EXPECT_EQ(query.Field("N").AsInteger(), 3);
}

TEST_F(DbConnectionTest, JetTypesKeepTextAsTextAndDatesAsDayNumbers) {
    InsertBroadcast("007", EncodeDateTime(2004, 4, 20, 20, 15), "007");
    db_->Execute("UPDATE TvProgram SET Duration = '90' WHERE Title = '007'");
    DbQuery query = db_->Query("SELECT * FROM TvProgram");
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Field("Title").Value(), DbValue::Variant(std::string("007")));
    EXPECT_EQ(query.Field("ChannelName").Value(), DbValue::Variant(std::string("007")));
    EXPECT_EQ(query.Field("StartDate").Value(), DbValue::Variant(EncodeDate(2004, 4, 20)));
    EXPECT_EQ(query.Field("Duration").Value(), DbValue::Variant(std::int64_t{90}));
}

TEST_F(DbConnectionTest, AutoIncrementNumbersRowsAndNeverReusesNumbers) {
    db_->Execute(kRecordingsTable);
    const std::string insert =
        "INSERT INTO Recordings (ChannelName,LastChange,RecStart,RecEnd,Title,Description,"
        "Status,SizekB,Files) VALUES ('ARD',#04/20/2004 20:15:00#,#04/20/2004 20:15:00#,"
        "#04/20/2004 21:00:00#,'Tatort','',0,0,'');";
    db_->Execute(insert);
    db_->Execute(insert);
    EXPECT_EQ(Column("SELECT LAST(RecId) AS LastRecId FROM Recordings", "LastRecId"), Texts{"2"});
    db_->Execute("DELETE FROM Recordings WHERE RecID=2");
    db_->Execute(insert);
    EXPECT_EQ(Column("SELECT RecID FROM Recordings ORDER BY RecID", "RecID"), (Texts{"1", "3"}));
    EXPECT_EQ(Column("SELECT RecEnd-RecStart AS D FROM Recordings WHERE RecID=1", "D"),
              Texts{"0.03125"});
}

TEST_F(DbConnectionTest, LikeIgnoresCaseForUmlautsInStatements) {
    InsertBroadcast("ARD", EncodeDateTime(2004, 4, 20, 20, 15), "Ärger im Revier");
    InsertBroadcast("ARD", EncodeDateTime(2004, 4, 20, 21, 15), "ÜBERMÜTIG");
    InsertBroadcast("ARD", EncodeDateTime(2004, 4, 20, 22, 15), "Grey's Anatomy");
    EXPECT_EQ(Column("SELECT Title FROM TvProgram WHERE Title LIKE 'ä%'", "Title"),
              Texts{"Ärger im Revier"});
    EXPECT_EQ(Column("SELECT Title FROM TvProgram WHERE Title LIKE '%übermütig%'", "Title"),
              Texts{"ÜBERMÜTIG"});
    EXPECT_EQ(Column("SELECT Title FROM TvProgram WHERE Title LIKE " + SqlLikePattern("grey's*"),
                     "Title"),
              Texts{"Grey's Anatomy"});
}

TEST_F(DbConnectionTest, ErrorsCarryTheSourcePrefixAndTheEngineText) {
    struct Case {
        std::string sql, message;
    } cases[] = {
        {"SELECT Titel FROM TvProgram", "[Recolino][SQLite] no such column: Titel"},
        {"SELECT 1; SELECT 2", "[Recolino][SQLite] only one statement can be run at a time"},
        {"  ;  ", "[Recolino][SQLite] empty statement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            db_->Query(c.sql);
            ADD_FAILURE() << "no error";
        } catch (const DbError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST_F(DbConnectionTest, InsertsOfDifferentShapesAndValuesStayApart) {
    InsertBroadcast("A'B", EncodeDateTime(2004, 4, 20, 0, 0), "it''s");
    db_->Execute("INSERT INTO TvProgram (Title,StartTime) VALUES ('x',0.)");
    db_->Execute("INSERT INTO TvProgram (Title) VALUES ('y')");
    db_->Execute("INSERT INTO TvProgram (ChannelName,Title,Duration) VALUES ('c;--','z',-5)");
    EXPECT_EQ(Column("SELECT ChannelName FROM TvProgram", "ChannelName"),
              (Texts{"A'B", "", "", "c;--"}));
    EXPECT_EQ(Column("SELECT Title FROM TvProgram", "Title"), (Texts{"it''s", "x", "y", "z"}));
    EXPECT_EQ(Column("SELECT Duration FROM TvProgram", "Duration"), (Texts{"30", "", "", "-5"}));
    EXPECT_EQ(Column("SELECT StartTime FROM TvProgram WHERE Title='x'", "StartTime"), Texts{"0"});
}

TEST_F(DbConnectionTest, ReadOnlyConnectionCannotChangeAnything) {
    InsertBroadcast("ARD", EncodeDateTime(2004, 4, 20, 20, 15), "Tatort");
    DbConnection user(file_, DbAccess::ReadOnly);
    const std::string attempts[] = {
        "SELECT * FROM TvProgram WHERE (1=1); DROP TABLE TvProgram; --)",
        "DROP TABLE TvProgram",
        "DELETE FROM TvProgram",
        "ATTACH DATABASE '" + dir_.File("other.db") + "' AS other",
    };
    for (const std::string& sql : attempts) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(user.Query(sql).Next(), DbError);
    }
    EXPECT_EQ(Column("SELECT Title FROM TvProgram", "Title"), Texts{"Tatort"});
    EXPECT_FALSE(std::filesystem::exists(dir_.File("other.db")));
}

TEST_F(DbConnectionTest, UserSqlStopsPastItsTimeOrMemoryLimitAndSaysWhich) {
    InsertBroadcast("ARD", EncodeDateTime(2004, 4, 20, 20, 15), "Tatort");
    constexpr const char* kEndless =
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c";
    struct Case {
        const char* sql;
        DbLimitExceeded::Limit limit;
        const char* words;
        std::chrono::milliseconds time;
    };
    const Case cases[] = {
        {kEndless, DbLimitExceeded::Limit::Time, "Zeitlimit", 300ms},
        {"SELECT length(randomblob(1000000000)) AS n", DbLimitExceeded::Limit::Memory,
         "Speicherlimit von 16 MB", 300ms},
        {"SELECT length(hex(zeroblob(10000000))) AS n", DbLimitExceeded::Limit::Memory,
         "Speicherlimit", 300ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        DbConnection user(file_, DbAccess::UserSql, {c.time, 16u << 20});
        try {
            user.Query(c.sql).Next();
            ADD_FAILURE() << "not stopped";
        } catch (const DbLimitExceeded& error) {
            EXPECT_EQ(error.Which(), c.limit);
            EXPECT_NE(std::string(error.what()).find(c.words), std::string::npos) << error.what();
        }
        // Every statement gets its limits anew: the next one runs.
        DbQuery query = user.Query("SELECT Title FROM TvProgram");
        ASSERT_TRUE(query.Next());
        EXPECT_EQ(query.Field("Title").AsText(), "Tatort");
    }
    // The program's own reading connections have no such limits.
    DbConnection own(file_, DbAccess::ReadOnly);
    DbQuery big = own.Query("SELECT length(randomblob(20000000)) AS n");
    ASSERT_TRUE(big.Next());
    EXPECT_EQ(big.Field("n").AsInteger(), 20000000);
}

TEST_F(DbConnectionTest, BatchKeepsRowsWhenCommitted) {
    db_->BeginBatch();
    EXPECT_TRUE(db_->InBatch());
    InsertBroadcast("ARD", EncodeDateTime(2004, 4, 20, 20, 15), "Tatort");
    db_->CommitBatch();
    EXPECT_FALSE(db_->InBatch());
    DbConnection other(file_, DbAccess::ReadOnly);
    DbQuery query = other.Query("SELECT Count(*) AS N FROM TvProgram");
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Field("N").AsInteger(), 1);
}

TEST(DbConnectionFile, NonDatabaseFileIsMovedAsideAndKept) {
    struct Case {
        std::string name, bytes;
    } cases[] = {
        {"garbage", std::string(3000, 'x')},
        {"empty", ""},
        {"access", std::string("\0\1\0\0Standard Jet DB\0", 21) + std::string(2000, '\0')},
        {"cut short", std::string("SQLite format 3\0", 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string file = dir.File("EPG.mdb");
        test::WriteBytes(file, c.bytes);
        test::WriteBytes(file + ".unreadable", "an earlier one");
        try {
            DbConnection db(file, DbAccess::ReadWrite);
            ADD_FAILURE() << "opened";
        } catch (const DbNotADatabase& error) {
            EXPECT_EQ(error.MovedTo(), file + ".unreadable-2");
            EXPECT_EQ(test::ReadBytes(error.MovedTo()), c.bytes);
            EXPECT_EQ(test::ReadBytes(file + ".unreadable"), "an earlier one");
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    }
}

TEST(DbConnectionFile, MissingFileIsAnErrorAndNotCreated) {
    test::TempDir dir;
    EXPECT_THROW(DbConnection(dir.File("none.mdb"), DbAccess::ReadWrite), DbError);
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.mdb")));
}

}  // namespace
}  // namespace recolino
