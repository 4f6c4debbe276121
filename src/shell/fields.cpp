#include "shell/fields.h"

#include <algorithm>

namespace recolino {

char* WriteQuotedField(char* out, std::string_view value, char separator) {
    // One pass: the values are short, two searches would cost more than the look itself.
    const bool needsQuotes =
        value.empty() || std::any_of(value.begin(), value.end(),
                                     [separator](char c) { return c == separator || c == '"'; });
    if (!needsQuotes) {
        return std::copy(value.begin(), value.end(), out);
    }
    *out++ = '"';
    for (const char c : value) {
        *out++ = c;
        if (c == '"') {
            *out++ = '"';
        }
    }
    *out++ = '"';
    return out;
}

void AppendQuotedField(std::string& line, std::string_view value, char separator) {
    const std::size_t start = line.size();
    line.resize(start + QuotedFieldRoom(value.size()));
    char* const end = WriteQuotedField(line.data() + start, value, separator);
    line.resize(static_cast<std::size_t>(end - line.data()));
}

std::string QuoteField(std::string_view value, char separator) {
    std::string quoted;
    AppendQuotedField(quoted, value, separator);
    return quoted;
}

std::vector<std::string> SplitFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    if (line.empty()) {
        return fields;
    }
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';  // a doubled quote inside a quoted stretch
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

int FieldCount(std::string_view line, char separator) {
    return static_cast<int>(SplitFields(line, separator).size());
}

std::string GetField(std::string_view line, int n, char separator) {
    std::vector<std::string> fields = SplitFields(line, separator);
    if (n < 1 || n > static_cast<int>(fields.size())) {
        return {};
    }
    return std::move(fields[static_cast<std::size_t>(n - 1)]);
}

void SetField(std::string& line, int n, std::string_view value, char separator) {
    if (n < 1) {
        return;
    }
    std::vector<std::string> fields = SplitFields(line, separator);
    if (static_cast<int>(fields.size()) < n) {
        fields.resize(static_cast<std::size_t>(n));
    }
    fields[static_cast<std::size_t>(n - 1)] = std::string(value);
    line = JoinFields(fields, separator);
}

void AppendField(std::string& line, std::string_view value, char separator) {
    if (!line.empty()) {
        line += separator;
    }
    AppendQuotedField(line, value, separator);
}

std::string JoinFields(const std::vector<std::string>& values, char separator) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            line += separator;
        }
        AppendQuotedField(line, values[i], separator);
    }
    return line;
}

}  // namespace recolino
