#include "epg/db_value.h"

#include <charconv>

namespace recolino {

namespace {

template <class Number>
Number ParseNumber(const std::string& text) {
    Number number{};
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && *first == ' ')
        ++first;
    if (std::from_chars(first, last, number).ec != std::errc())
        return Number{};
    return number;
}

template <class Number>
std::string NumberText(Number number) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t number) const { return NumberText(number); }
    std::string operator()(double number) const { return NumberText(number); }
};

struct IntegerOf {
    std::int64_t operator()(std::monostate) const { return 0; }
    std::int64_t operator()(const std::string& text) const {
        return ParseNumber<std::int64_t>(text);
    }
    std::int64_t operator()(std::int64_t number) const { return number; }
    std::int64_t operator()(double number) const { return static_cast<std::int64_t>(number); }
};

struct FloatOf {
    double operator()(std::monostate) const { return 0; }
    double operator()(const std::string& text) const { return ParseNumber<double>(text); }
    double operator()(std::int64_t number) const { return static_cast<double>(number); }
    double operator()(double number) const { return number; }
};

}  // namespace

std::string DbValue::AsText() const {
    return std::visit(TextOf{}, value_);
}

std::int64_t DbValue::AsInteger() const {
    return std::visit(IntegerOf{}, value_);
}

double DbValue::AsFloat() const {
    return std::visit(FloatOf{}, value_);
}

}  // namespace recolino
