#include "epg/mdb_reader.h"

#include <mdbtools.h>

#include <cstring>

#include "shell/strings.h"

namespace recolino {

namespace {

constexpr std::size_t kBindSize = 1 << 18;  ///< the longest memo text read, in bytes
constexpr double kCurrencyScale = 10000.0;  ///< currency is stored in ten-thousandths

struct BoundColumn {
    MdbColumn* column = nullptr;
    std::vector<char> text;
    int length = 0;
};

/// The column's number counted from 1, as binding counts; 0 when the table has none.
int FindColumn(MdbTableDef* table, const std::string& name) {
    for (unsigned int i = 0; i < table->num_cols; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        if (EqualsIgnoreCase(column->name, name))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

struct MdbTableReader::Handle {
    MdbHandle* mdb = nullptr;
    MdbTableDef* table = nullptr;
    std::vector<BoundColumn> columns;

    ~Handle() {
        if (table != nullptr)
            mdb_free_tabledef(table);
        if (mdb != nullptr)
            mdb_close(mdb);
    }

    /// The column's value in the row just fetched; fixed-size values straight from the page.
    DbValue::Variant ValueOf(const BoundColumn& bound) const {
        const MdbColumn& column = *bound.column;
        void* page = mdb->pg_buf;
        const int start = column.cur_value_start;
        const bool present = column.cur_value_len > 0;
        switch (column.col_type) {
            case MDB_BOOL:
                return std::int64_t{std::strcmp(bound.text.data(), "1") == 0 ? 1 : 0};
            case MDB_BYTE:
                return present ? DbValue::Variant(std::int64_t{mdb_get_byte(page, start)})
                               : DbValue::Variant();
            case MDB_INT:
                return present ? DbValue::Variant(std::int64_t{mdb_get_int16(page, start)})
                               : DbValue::Variant();
            case MDB_LONGINT:
                return present ? DbValue::Variant(std::int64_t{mdb_get_int32(page, start)})
                               : DbValue::Variant();
            case MDB_FLOAT:
                return present ? DbValue::Variant(double{mdb_get_single(page, start)})
                               : DbValue::Variant();
            case MDB_DOUBLE:
            case MDB_DATETIME:
                return present ? DbValue::Variant(mdb_get_double(page, start)) : DbValue::Variant();
            case MDB_MONEY: {
                if (!present)
                    return {};
                std::int64_t cents = 0;
                std::memcpy(&cents, static_cast<unsigned char*>(page) + start, sizeof cents);
                return static_cast<double>(cents) / kCurrencyScale;
            }
            default:
                return std::string(bound.text.data(), static_cast<std::size_t>(bound.length));
        }
    }
};

MdbTableReader::MdbTableReader(const std::string& file, const std::string& table,
                               const std::vector<std::string>& columns)
    : handle_(std::make_unique<Handle>()) {
    Handle& h = *handle_;
    h.mdb = mdb_open(file.c_str(), MDB_NOFLAGS);
    if (h.mdb == nullptr || mdb_read_catalog(h.mdb, MDB_TABLE) == nullptr)
        throw MdbError(file + ": not an Access database");
    mdb_set_bind_size(h.mdb, kBindSize);
    std::string tableName = table;
    h.table = mdb_read_table_by_name(h.mdb, tableName.data(), MDB_TABLE);
    if (h.table == nullptr)
        throw MdbError(file + ": no table " + table);
    mdb_read_columns(h.table);
    mdb_rewind_table(h.table);
    h.columns.resize(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        BoundColumn& bound = h.columns[i];
        const int number = FindColumn(h.table, columns[i]);
        if (number == 0)
            throw MdbError(file + ": table " + table + " has no column " + columns[i]);
        bound.column = static_cast<MdbColumn*>(g_ptr_array_index(h.table->columns, number - 1));
        bound.text.assign(kBindSize + 1, '\0');
        mdb_bind_column(h.table, number, bound.text.data(), &bound.length);
    }
    row_.resize(columns.size());
}

MdbTableReader::~MdbTableReader() = default;

bool MdbTableReader::Next() {
    if (!mdb_fetch_row(handle_->table))
        return false;
    for (std::size_t i = 0; i < row_.size(); ++i)
        row_[i] = handle_->ValueOf(handle_->columns[i]);
    return true;
}

}  // namespace recolino
