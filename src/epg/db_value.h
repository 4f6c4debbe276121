#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace recolino {

/// One column value of a result row: empty (SQL NULL), text, whole number or a real number
/// (dates and times are day numbers).
class DbValue {
  public:
    using Variant = std::variant<std::monostate, std::string, std::int64_t, double>;

    DbValue() = default;
    explicit DbValue(Variant value) : value_(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const Variant& Value() const { return value_; }

    /// Numbers in their shortest form with "." as decimal point; NULL gives "".
    std::string AsText() const;
    /// Text is read as a whole number (0 when it is none); reals are truncated.
    std::int64_t AsInteger() const;
    /// Text is read as a number with "." (0 when it is none); NULL gives 0.
    double AsFloat() const;

  private:
    Variant value_;
};

}  // namespace recolino
