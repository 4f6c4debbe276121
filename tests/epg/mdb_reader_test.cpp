#include "epg/mdb_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/date_time.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Value = DbValue::Variant;
using Row = std::vector<Value>;

const std::string kFixtures = RECOLINO_SOURCE_DIR "/../shared/fixtures/mdb";

class MdbReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kFixtures))
            GTEST_SKIP() << "Access fixtures not found in " << kFixtures;
    }
    static std::vector<Row> ReadAll(const std::string& file, const std::string& table,
                                    const std::vector<std::string>& columns) {
        MdbTableReader reader(kFixtures + "/" + file, table, columns);
        std::vector<Row> rows;
        while (reader.Next())
            rows.push_back(reader.Row());
        return rows;
    }
};

TEST_F(MdbReaderTest, ReadsEveryCommonColumnTypeOfAJet3File) {
    const std::vector<Row> rows =
        ReadAll("access97-types.mdb", "Table1", {"a", "B", "C", "D", "E", "F", "G", "H", "I"});
    const std::vector<Row> expected{
        {std::string("a"), std::string("b"), std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, 0.0,
         EncodeDate(1981, 12, 12), 0.0, std::int64_t{0}},
        {std::string("abcdefg"), std::string("hijklmnop"), std::int64_t{2}, std::int64_t{222},
         std::int64_t{333333333}, 444.555, EncodeDate(1974, 9, 21), 3.5, std::int64_t{1}}};
    EXPECT_EQ(rows, expected);
}

TEST_F(MdbReaderTest, ReadsNonAsciiTextOfAJet4FileAsUtf8) {
    const std::vector<Row> rows = ReadAll("access2003-unicode.mdb", "Table", {"Unicode"});
    std::vector<std::string> texts;
    for (const Row& row : rows)
        texts.push_back(std::get<std::string>(row[0]));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ääkkösiä"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ümlaut"), texts.end());
}

TEST_F(MdbReaderTest, MissingFileTableOrColumnIsAnError) {
    test::TempDir dir;
    test::WriteBytes(dir.File("text.mdb"), std::string(4096, 'x'));
    struct Case {
        std::string file;
        std::string table;
        std::string column;
        std::string message;
    } const cases[] = {
        {dir.File("text.mdb"), "tvdaten", "Datum", "not an Access database"},
        {dir.File("missing.mdb"), "tvdaten", "Datum", "not an Access database"},
        {kFixtures + "/access97-types.mdb", "tvdaten", "Datum", "no table tvdaten"},
        {kFixtures + "/access97-types.mdb", "Table1", "Datum", "has no column Datum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.table);
        try {
            MdbTableReader reader(c.file, c.table, {"A", c.column});
            ADD_FAILURE() << "no error";
        } catch (const MdbError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace recolino
