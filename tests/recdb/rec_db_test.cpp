#include "recdb/rec_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/odbc_init_error.h"
#include "epg/db_connection.h"
#include "support/settings_test_environment.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

const TDateTime kStart = EncodeDateTime(2026, 12, 14, 20, 15);

class RecDbTest : public ::testing::Test {
  protected:
    std::string DbFile() const { return env.Dir().File("RecDB.mdb"); }
    std::unique_ptr<TRecDB> Open() const { return std::make_unique<TRecDB>(DbFile()); }
    std::string File(const std::string& name, std::size_t bytes) const {
        test::WriteBytes(env.Dir().File(name), std::string(bytes, 'x'));
        return env.Dir().File(name);
    }
    long long RowCount() const {
        DbConnection reader(DbFile(), DbAccess::ReadOnly);
        DbQuery rows = reader.Query("SELECT COUNT(*) AS N FROM Recordings");
        return rows.Next() ? rows.Field("N").AsInteger() : -1;
    }
    /// A catalogue holding one recording with the given files and status, reopened.
    std::unique_ptr<TRecDB> ReopenedWith(const TRecFiles& files, int status,
                                         const std::string& title = "Tatort") {
        std::filesystem::remove(DbFile());
        {
            auto catalogue = Open();
            catalogue->BeginUpdate();
            TRecording& recording = catalogue->NewRecording();
            recording.SetFiles(files);
            recording.SetStatus(status);
            recording.SetTitle(title);
            catalogue->EndUpdate();
        }
        return Open();
    }

    test::SettingsTestEnvironment env;
};

TEST_F(RecDbTest, TextsWithQuotesSemicolonsUmlautsAndLineBreaksSurviveAReload) {
    const std::string title = "Tom's \"Abend\"; Teil 1\r\nÄrger über Öl";
    const std::string channel = "Das Erste'; DROP TABLE Recordings; --";
    const std::string description = "Zeile 1\r\nZeile 2 mit # und 'Zitat'";
    TRecFiles files;
    files.AddFile("/video/Tom's Film; #1.avi", 3'000'000'000);
    files.AddFile("/video/zwei\r\nZeilen.avi", 7);
    {
        auto catalogue = Open();
        TRecording& recording = catalogue->NewRecording();
        EXPECT_GE(recording.RecId(), 1);
        recording.SetTitle(title);
        recording.SetChannelName(channel);
        recording.SetDescription(description);
        recording.SetFiles(files);
        recording.SetRecStart(kStart);
        recording.SetRecEnd(kStart + 90 * kOneMinute);
        recording.SetSizekB(3'000'000);
        recording.SetStatus(kRecStatusArchived);
    }
    auto reopened = Open();
    ASSERT_EQ(reopened->Count(), 1);
    const TRecording& read = reopened->Recording(0);
    EXPECT_EQ(read.Title(), title);
    EXPECT_EQ(read.ChannelName(), channel);
    EXPECT_EQ(read.Description(), description);
    EXPECT_EQ(read.Files(), files);
    EXPECT_NEAR(read.RecStart(), kStart, kOneSecond / 2);
    EXPECT_NEAR(read.LastChange(), kStart + 90 * kOneMinute, kOneSecond / 2);
    EXPECT_EQ(read.SizekB(), 3'000'000);
    EXPECT_EQ(read.Status(), kRecStatusArchived);
}

TEST_F(RecDbTest, ChangesInsideABracketAreStoredOnceWhenItCloses) {
    auto catalogue = Open();
    catalogue->BeginUpdate();
    catalogue->BeginUpdate();
    TRecording& recording = catalogue->NewRecording();
    recording.SetTitle("Tatort");
    recording.SetChannelName("ARD");
    recording.SetRecStart(kStart);
    recording.SetRecEnd(kStart + 1);
    recording.SetSizekB(1500);
    catalogue->EndUpdate();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(catalogue->IsPending(recording));
    EXPECT_EQ(recording.RecId(), -1);
    catalogue->EndUpdate();
    EXPECT_FALSE(catalogue->IsPending(recording));
    EXPECT_EQ(RowCount(), 1);
    EXPECT_GE(recording.RecId(), 1);

    // A pending recording freed before the bracket closes is not written.
    catalogue->BeginUpdate();
    catalogue->NewRecording().SetTitle("verworfen");
    delete catalogue->Last();
    catalogue->EndUpdate();
    EXPECT_EQ(RowCount(), 1);
}

TEST_F(RecDbTest, DamagedRecordingsAreMarkedAndLogged) {
    const std::string a = File("a.avi", 10);
    const std::string b = File("b.avi", 20);
    const std::string lineFeed = File("zwei\nZeilen.avi", 30);
    const std::string crLf = File("drei\r\nZeilen\r.avi", 40);
    const std::string missing = env.Dir().File("weg.avi");
    const std::string sparse = env.Dir().File("gross.avi");
    test::WriteBytes(sparse, "");
    std::filesystem::resize_file(sparse, 3'000'000'000);  // sparse: no disk space taken
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::int64_t>> files;
        int status;
        bool damaged;
    } cases[] = {
        {"all present", {{a, 10}, {b, 20}}, 0, false},
        {"line breaks in the names", {{lineFeed, 30}, {crLf, 40}}, 0, false},
        {"above 2 GB", {{sparse, 3'000'000'000}}, 0, false},
        {"second missing", {{a, 10}, {missing, 5}}, 0, true},
        {"first missing", {{missing, 5}, {a, 10}}, 0, true},
        {"single missing", {{missing, 5}}, 0, false},
        {"two missing", {{missing, 5}, {missing + "2", 5}}, 0, true},
        {"wrong size", {{a, 11}}, 0, true},
        {"finished recordings are not looked at", {{a, 10}, {missing, 5}}, 1, false},
        {"no files", {}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env.Log().DeleteError(-1);
        TRecFiles files;
        for (const auto& [path, size] : c.files) {
            files.AddFile(path, size);
        }
        auto catalogue = ReopenedWith(files, c.status, "Der Herr der Ringe");
        const int expected = c.damaged ? kRecStatusDamaged : c.status;
        EXPECT_EQ(catalogue->Recording(0).Status(), expected);
        catalogue.reset();
        EXPECT_EQ(Open()->Recording(0).Status(), expected);  // stored too
        ASSERT_EQ(env.Errors().size(), c.damaged ? 1U : 0U);
        if (c.damaged) {
            EXPECT_NE(env.Errors()[0].find("RecDB: Aufnahme \"Der Herr d...\" möglicherweise "
                                           "beschädigt"),
                      std::string::npos)
                << env.Errors()[0];
        }
    }
}

TEST_F(RecDbTest, DeleteClearCompactAndCloseKeepMemoryAndFileInStep) {
    auto catalogue = Open();
    for (const char* title : {"eins", "zwei", "drei"}) {
        catalogue->NewRecording().SetTitle(title);
    }
    catalogue->Delete(1);
    EXPECT_EQ(RowCount(), 2);
    catalogue->Compact();
    ASSERT_EQ(catalogue->Count(), 2);
    EXPECT_EQ(catalogue->Recording(1).Title(), "drei");
    catalogue->Recording(1).SetTitle("drei!");  // the new connection works
    catalogue.reset();                          // closing keeps the rows

    catalogue = Open();
    ASSERT_EQ(catalogue->Count(), 2);
    EXPECT_EQ(catalogue->Recording(0).Title(), "eins");
    EXPECT_EQ(catalogue->Recording(1).Title(), "drei!");
    EXPECT_FALSE(CatalogueIsEmpty(DbFile()));
    catalogue->Clear();
    EXPECT_EQ(catalogue->Count(), 0);
    EXPECT_TRUE(CatalogueIsEmpty(DbFile()));
}

TEST_F(RecDbTest, AFileThatIsNoDatabaseIsSetAsideAndANewCatalogueStarts) {
    const std::string jet = std::string("\0\1\0\0Standard Jet DB\0", 21) + std::string(2000, '\0');
    test::WriteBytes(DbFile(), jet);
    std::unique_ptr<TRecDB> catalogue;
    ASSERT_NO_THROW(catalogue = Open());
    EXPECT_EQ(catalogue->Count(), 0);
    EXPECT_TRUE(CatalogueIsEmpty(DbFile()));
    EXPECT_EQ(test::ReadBytes(DbFile() + ".unreadable"), jet);
    ASSERT_EQ(env.Errors().size(), 1u);
    EXPECT_NE(env.Errors()[0].find("ist keine Datenbank - sie wurde in " + DbFile() +
                                   ".unreadable umbenannt"),
              std::string::npos)
        << env.Errors()[0];
}

TEST_F(RecDbTest, ACatalogueThatCannotBeMadeFailsAsDriverError) {
    EXPECT_THROW(TRecDB(File("plain", 1) + "/RecDB.mdb"), EOdbcInitError);
    EXPECT_FALSE(env.Errors().empty());
}

}  // namespace
}  // namespace recolino
