// Access files: any file opens as a table with its columns, row by row, or is refused as no
// Access database (or one without that table or column); nothing crashes, hangs or leaks.
#include <string>
#include <vector>

#include "epg/mdb_reader.h"
#include "fuzz_support.h"

using namespace recolino;

namespace {

/// The tables the seeds hold: every common column type (Jet 3), and non-ASCII text (Jet 4).
struct Table {
    const char* name;
    std::vector<std::string> columns;
};
const Table kTables[] = {
    {"Table1", {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
    {"Table", {"ID", "Unicode"}},
};
constexpr int kMaxRows = 10000;

void ReadTable(const std::string& path, const Table& table) {
    try {
        MdbTableReader reader(path, table.name, table.columns);
        for (int row = 0; row < kMaxRows && reader.Next(); ++row)
            fuzz::Check(reader.Row().size() == table.columns.size(),
                        "a row has every column asked for");
    } catch (const MdbError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    const std::string path = fuzz::WriteInputFile("fuzz.mdb", fuzz::Text(data, size));
    for (const Table& table : kTables)
        ReadTable(path, table);
    return 0;
}
