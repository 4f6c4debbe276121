#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "epg/db_value.h"

namespace recolino {

/// An Access file that cannot be read as asked: no Access database, no such table or column.
class MdbError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Reads chosen columns of one table of an Access (Jet 3 or Jet 4) file, row by row, without
/// ever writing it. Values: empty for NULL, whole numbers for the integer and yes/no types,
/// reals for floating, currency and date columns (dates as the stored day numbers, days since
/// 30 December 1899), UTF-8 text for text and memo columns.
class MdbTableReader {
  public:
    /// Throws MdbError when the file, the table or one of the columns (names compared without
    /// regard to case) is missing.
    MdbTableReader(const std::string& file, const std::string& table,
                   const std::vector<std::string>& columns);
    ~MdbTableReader();
    MdbTableReader(const MdbTableReader&) = delete;
    MdbTableReader& operator=(const MdbTableReader&) = delete;

    /// Moves to the next row; false at the end.
    bool Next();
    /// The current row's values in the order the columns were asked for.
    const std::vector<DbValue::Variant>& Row() const { return row_; }

  private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    std::vector<DbValue::Variant> row_;
};

}  // namespace recolino
